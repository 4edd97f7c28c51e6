/*
 * Takes match reports from single events to the finished newspaper story. Events are added to a
 * report, FinalizeReport copies in the match figures and saves a text file, LoadMatchReport reads
 * that file back, and WriteUpMatchReport makes the headline and the justified body lines. Some
 * tests run this whole path with the shipped templates, others call one step with short templates
 * of their own. They share the person row in the database, the random seed and the clock
 * gMillisecs, which has to move on between two events of the same type or the second is dropped.
 */
#include "game/model/match_report.h"

#include "app/random.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/model/person.h"
#include "report_fakes.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>

namespace {

// Reports are saved into a temporary save folder; templates come from the
// built data folder unless a test writes its own.
class MatchReportTest : public ReportTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the folder swap here lies wholly
        // inside its lifetime.
        ReportTest::SetUp();
        folders_.Save(save.str());
        SeedRnd(7);
    }
    void TearDown() override
    {
        folders_.Restore();
        ReportTest::TearDown();
    }
    // A language folder "zz" of one-line templates.
    void useTemplates(const std::vector<std::pair<std::string, std::string>>& files)
    {
        // From here on templates are looked up in the temporary folder, so one that a test does
        // not list is missing, and the step that wants it adds no line.
        gAppLoc = langs.str();
        SetCurrentLocale("zz");
        for (const auto& [name, text] : files)
            testsupport::writeFile(langs.path() / "Languages/zz/Newspaper" / name, text + "\r\n");
    }
    void setPerson(const std::string& column, int value)
    {
        // Person 10 is the user. The row has to be changed before the report step that reads it,
        // because the report looks the person up in the database.
        world->exec("UPDATE person SET " + column + " = " + std::to_string(value) + " WHERE id = 10");
    }
    testsupport::TempDir save, langs;
    // Each character is 6 wide, so the width of a line is its length times 6 and can be worked out
    // by hand.
    TFixedPitchMeasure font{6};

private:
    testsupport::FolderSwap folders_;
};

// Gives the final figures for clubs 1 and 2, the same pair the tests pass to CreateMatchReport.
// Apart from the score they are fixed, with the user as man of the match.
TMatchStats stats(int score1, int score2)
{
    TMatchStats s;
    s.clubId1 = 1;
    s.clubId2 = 2;
    s.score1 = score1;
    s.score2 = score2;
    s.shots1 = 7;
    s.shots2 = 4;
    s.passes1 = 40;
    s.passes2 = 31;
    s.manOfTheMatch = 10;
    return s;
}

} // namespace

TEST(MatchEventLine, WritesTheFileOrderWithATrailingComma)
{
    TMatchEvent e;
    e.m_EventType = 6;
    e.m_GoalDist = 20;
    e.m_KickPower = 85;
    e.m_KickType = 1;
    e.m_MatchTime = 23;
    e.m_PassCount = 3;
    e.m_PlayerId1 = 1234;
    e.m_PlayerId2 = 1250;
    e.m_Score1 = 1;
    e.m_Score2 = 0;
    // Ten numbers, each followed by a comma. The order is that of the file and not that of
    // AddEvent's arguments: distance, power and kick type come before the time.
    EXPECT_EQ(e.ToLine(), "6,20,85,1,23,3,1234,1250,1,0,");
    // Fields after the tenth are ignored, so the line written back equals the first one.
    const TMatchEvent back = TMatchEvent::FromLine("6,20,85,1,23,3,1234,1250,1,0,extra,7");
    EXPECT_EQ(back.ToLine(), e.ToLine());
    // A field that is no number reads as 0, a negative one is kept, and the seven fields missing
    // from this short line become 0.
    EXPECT_EQ(TMatchEvent::FromLine("13,x,-4").ToLine(), "13,0,-4,0,0,0,0,0,0,0,");
}

TEST_F(MatchReportTest, ReportRoundTripsThroughItsFile)
{
    auto r = TMatchReport::CreateMatchReport(1, 2);
    EXPECT_EQ(r->m_DateJulian, TDateTime::Conv_Date2Julian(dateGame));
    gMillisecs = 1000;
    // The arguments run type, minute, both scores, both players, passes, kick type, power,
    // distance. The saved line is therefore ordered differently: 6,20,85,1,23,3 and so on.
    r->AddEvent(6, 23, 1, 0, 1234, 1250, 3, 1, 85, 20);
    gMillisecs = 2000;
    r->AddEvent(13, 40, 1, 0, 10, 0, 0, 2, 50, 14);
    // This event comes at the same millisecond as the one before it, but its type differs, so it
    // is kept.
    r->AddEvent(9, 41, 1, 0, 1250, 0, 0, 0, 0, 0);
    TMatchFigures me;
    me.appearance = 1;
    me.saves = 4;
    me.rating = 8;
    me.age = 17;
    TMatchStats s = stats(-1, 3); // a negative value survives the file too
    // Finalizing also writes the file, which carries the user's id 10 in its name.
    r->FinalizeReport(&me, s);

    const std::string path = save.str() + "Images/Temp/Report10.txt";
    ASSERT_TRUE(std::filesystem::exists(path));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    // The file has 49 lines of figures followed by one line for each of the three events, so the
    // first event is at index 49. Adding a saved figure moves both numbers.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[3], "-1");
    EXPECT_EQ(lines[49], "6,20,85,1,23,3,1234,1250,1,0,");
    EXPECT_NE(testsupport::readFile(path).find("\r\n"), std::string::npos);

    auto loaded = TMatchReport::LoadMatchReport();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_matchscore1, -1);
    EXPECT_EQ(loaded->m_matchscore2, 3);
    EXPECT_EQ(loaded->m_MySaves, 4);
    EXPECT_EQ(loaded->m_MyAge, 17);
    EXPECT_EQ(loaded->m_ManOfTheMatch, 10);
    EXPECT_EQ(loaded->m_DateJulian, r->m_DateJulian);
    ASSERT_EQ(loaded->l_MatchReport->size(), 3u);
    EXPECT_EQ((*loaded->l_MatchReport)[0].ToLine(), "6,20,85,1,23,3,1234,1250,1,0,");
    EXPECT_EQ(loaded->saveincidents, 1);

    // Freeing deletes the file and the match picture.
    testsupport::writeFile(save.path() / "Images/Temp/MatchPix10.png", "png");
    loaded->FreeMatchReport();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(save.path() / "Images/Temp/MatchPix10.png"));
    // With the file gone, loading gives a null pointer and not an empty report.
    EXPECT_EQ(TMatchReport::LoadMatchReport(), nullptr);
}

TEST_F(MatchReportTest, SameEventTypeWithinHalfASecondIsIgnoredPerReport)
{
    auto r = TMatchReport::CreateMatchReport(1, 2);
    struct Step {
        long long at;
        int type;
    };
    // A goal, the same goal again 400 ms on (ignored), a save 100 ms after
    // that (kept), another goal 600 ms after the first (kept).
    for (const Step& s : {Step{5000, 6}, Step{5400, 6}, Step{5500, 13}, Step{5600, 6}}) {
        gMillisecs = s.at;
        r->AddEvent(s.type, 10, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    ASSERT_EQ(r->l_MatchReport->size(), 3u);
    // A new report does not inherit the last one's memory.
    auto next = TMatchReport::CreateMatchReport(1, 2);
    // The clock still stands at 5600, the very moment of the last report's goal, so this goal
    // would be dropped if the memory were shared between reports.
    next->AddEvent(6, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(next->l_MatchReport->size(), 1u);
}

TEST_F(MatchReportTest, AReportWithItsOwnClockTimesEventsByItWhateverTheProgramsClock)
{
    auto r = TMatchReport::CreateMatchReport(1, 2);
    long long matchClock = 0;
    // The report's own clock reads matchClock by reference, so each value set in the loop is what
    // the next AddEvent sees.
    r->m_Clock = [&matchClock] { return matchClock; };
    gMillisecs = 7000; // standing still, as it does in a match played without a window
    // Two goals a match minute apart both count; the same goal again in the next step does not.
    for (long long at : {10000LL, 10010LL, 70000LL}) {
        matchClock = at;
        r->AddEvent(6, 10, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    // The goal at 10010 falls 10 ms after the first and is dropped; the one at 70000 is kept.
    // Timed by gMillisecs, all three would fall at 7000 and only one would remain.
    EXPECT_EQ(r->l_MatchReport->size(), 2u);
}

TEST(MatchReportHeadline, FileByResult)
{
    struct Case {
        int s1, s2, p1, p2;
        bool rivals;
        const char* file;
    };
    // The goal difference picks the file, whichever side won: 2 is normal, 3 and 4 are heavy, 5
    // and 7 are crushing. A drawn match between rivals still uses the plain draw file, and a
    // shoot-out takes precedence over the draw.
    const Case cases[] = {
        {2, 0, 0, 0, false, "Report_Headline_NormalScore.txt"},
        {0, 2, 0, 0, true, "Report_Headline_NormalScoreRivals.txt"},
        {3, 0, 0, 0, false, "Report_Headline_HeavyScore.txt"},
        {5, 1, 0, 0, false, "Report_Headline_HeavyScore.txt"},
        {1, 5, 0, 0, true, "Report_Headline_HeavyScoreRivals.txt"},
        {6, 1, 0, 0, false, "Report_Headline_CrushingScore.txt"},
        {0, 7, 0, 0, true, "Report_Headline_CrushingScoreRivals.txt"},
        {1, 1, 0, 0, true, "Report_Headline_Draw.txt"},
        {1, 1, 4, 3, false, "Report_Headline_Penalties.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TMatchReport::HeadlineFile(c.s1, c.s2, c.p1, c.p2, c.rivals), c.file) << c.s1 << "-" << c.s2;
}

TEST_F(MatchReportTest, HeadlineNamesTheShootOutWinnerAndKeepsTheTallyOnADraw)
{
    useTemplates({{"Report_Headline_Penalties.txt", "$winningclubname beat $losingclubname"},
                  {"Report_Headline_Draw.txt", "$winninggoaltally for $playername"}});
    auto r = TMatchReport::CreateMatchReport(1, 2);
    r->m_matchscore1 = r->m_matchscore2 = 1;
    // The score is level, so the shoot-out decides who won: 3-4 makes club 2, Athletic, the
    // winner.
    r->m_penscore1 = 3;
    r->m_penscore2 = 4;
    r->GetHeadLine();
    EXPECT_EQ(r->m_HeadLine, "ATHLETIC BEAT ROVERS");
    r->m_penscore1 = r->m_penscore2 = 0;
    r->GetHeadLine();
    // A draw has no winning tally, so that placeholder stays while the player's name is filled in.
    // Upper case is applied to the whole line afterwards, which is why the placeholder appears in
    // capitals.
    EXPECT_EQ(r->m_HeadLine, "$WINNINGGOALTALLY FOR DANNY OKAFOR");
}

TEST_F(MatchReportTest, EventLinesFillTheirPlaceholders)
{
    useTemplates({{"Report_Details_GoalScored.txt", "$player1 from $goaldistanceyards ($goaldistancemetres) "
                                                    "$shotpower $shottype $matchtime $score1-$score2 $passcount"},
                  {"Report_Details_CardYellow.txt", "card for $player1"},
                  {"Report_Details_GoalMissedSave.txt", "save"}});
    auto r = TMatchReport::CreateMatchReport(1, 2);
    r->m_NewsFont2 = &font;
    r->AddEvent(6, 23, 1, 0, 1234, 1250, 3, 1, 85, 20);
    gMillisecs = 1000;
    r->AddEvent(9, 30, 1, 0, 1250, 0, 0, 0, 0, 0); // someone else's card: no line
    r->AddEvent(13, 31, 1, 0, 10, 0, 0, 0, 0, 0);  // involves the user: a line
    r->GetDetails();
    ASSERT_EQ(r->l_Summary.size(), 1u);
    // The distance of 20 yards at 0.9144 metres each is 18.288 metres, printed as a float with
    // nine digits. Power 85 becomes "wicked" and kick type 1 becomes "shot". Each template's text
    // ends in three dots and a blank, and both events join in one paragraph.
    EXPECT_EQ(r->l_Summary[0], "Varga from 20 (18.2880001) wicked shot 23 1-0 3... save... ");
}

TEST_F(MatchReportTest, OpeningLinesFollowGoalsShotsPassesAndFouls)
{
    useTemplates({{"Report_Summary_HugelyEntertaining.txt", "HUGE"},
                  {"Report_Summary_GoodPassing.txt", "PASSING"},
                  {"Report_Summary_Entertaining.txt", "FUN"},
                  {"Report_Summary_Dull.txt", "DULL"},
                  {"Report_Summary_TooManyFreeKicks.txt", "FOULS"},
                  {"Report_Summary_TooManyCards.txt", "CARDS"}});
    struct Case {
        int goals, shots, passes, freekicks, cards;
        const char* text;
    };
    // Goals and shots choose the first line, and the lines on passing, free kicks and cards are
    // added to it. 51 passes earn the passing line and 40 do not. A dull match stops after its
    // first line, although its 60 passes would be enough for praise.
    const Case cases[] = {
        {3, 9, 51, 0, 0, "HUGE... PASSING... "},
        {3, 9, 40, 12, 0, "HUGE... FOULS... "},
        {2, 5, 60, 0, 6, "FUN... PASSING... CARDS... "},
        {1, 20, 60, 11, 0, "DULL... "},
    };
    for (const Case& c : cases) {
        auto r = TMatchReport::CreateMatchReport(1, 2);
        r->m_matchscore1 = c.goals;
        r->m_shots1 = c.shots;
        r->m_passes1 = c.passes;
        r->m_freekicks1 = c.freekicks;
        // The cards go to the second side while the other figures go to the first, so a rule that
        // looked at one side only would miss one or the other.
        r->m_yellowcards2 = c.cards;
        r->GetSummary();
        ASSERT_EQ(r->l_Summary.size(), 1u);
        EXPECT_EQ(r->l_Summary[0], c.text);
    }
}

TEST_F(MatchReportTest, UsersParagraphPicksLinesByHisFigures)
{
    // An entry is a condition line, a text line and a closing slash. The %i in a text is replaced
    // by the figure that the file is about.
    useTemplates({{"Report_MyRating.txt", "rating>6\nGOOD\n/\nage<18\nYOUNG\n/"},
                  {"Report_MyGoals.txt", "goals=0\nBLANK\n/\ngoals=2\nBRACE %i\n/"},
                  {"Report_MyPasses.txt", "passes>10\nPASSES %i\n/"},
                  {"Report_MyDebut_Club_Sub.txt", "rating>8\nSUB DEBUT\n/"}});
    auto paragraph = [&](int position, int goals, int age) {
        // The position is read from the database, so it must be stored before the paragraph is
        // written.
        setPerson("position", position);
        auto r = TMatchReport::CreateMatchReport(1, 2);
        // Minus one keeps the lines about saves out; 0, as used further down, stands for a keeper
        // who made none.
        r->m_MySaves = -1;
        r->m_MyRating = 7;
        r->m_MyGoals = goals;
        r->m_MyPasses = 12;
        r->m_MyAge = age;
        r->GetMyPlayerPerformance();
        return r->l_Summary.empty() ? std::string() : r->l_Summary[0];
    };
    EXPECT_EQ(paragraph(5, 0, 20), "GOOD... PASSES 12... ");        // a midfielder who did not score
    EXPECT_EQ(paragraph(8, 0, 20), "GOOD... BLANK... PASSES 12... "); // a forward who did not
    // Both rating entries hold here, since 7 is above 6 and 17 is below 18, yet the file gives
    // only one line, the young player's.
    EXPECT_EQ(paragraph(5, 2, 17), "YOUNG... BRACE 2... PASSES 12... ");

    // One match in the whole career makes this the debut. Having come on as a substitute selects
    // the Sub file, whose condition holds with a rating of 9. Its line takes the place of the
    // usual rating line, which would have matched too.
    world->exec("UPDATE personstatscareer SET started = 1, sub = 0 WHERE id = 10");
    auto r = TMatchReport::CreateMatchReport(1, 2);
    r->m_MySubbedOn = 1;
    r->m_MyRating = 9;
    r->m_MySaves = 0; // a keeper with no saves: only the "saves=0" line, missing here
    r->GetMyPlayerPerformance();
    ASSERT_EQ(r->l_Summary.size(), 1u);
    EXPECT_EQ(r->l_Summary[0], "SUB DEBUT... ");
}

TEST_F(MatchReportTest, BodyLinesFitAndAreJustified)
{
    auto r = TMatchReport::CreateMatchReport(1, 2);
    r->m_NewsFont2 = &font;
    r->AddToSummary("The quick brown fox jumps over the lazy dog while the crowd roars and the referee checks his "
                    "watch once more before blowing for time... ");
    r->AddToSummary("Then $playername walked over to the fans, who chanted his name long into the night... ");
    r->AddToSummary(std::string(70, 'x')); // one word wider than the column
    r->AddToSummary("and the end.");
    r->JustifySummary();
    ASSERT_GT(r->l_Summary.size(), 3u);
    // Widening goes in steps of one blank, so a justified line may end up to one blank short of
    // the column.
    const int target = TMatchReport::kBodyWidth - font.TextWidth(" ");
    for (std::size_t i = 0; i < r->l_Summary.size(); ++i) {
        const std::string& line = r->l_Summary[i];
        // A line of one word has no gap to widen and may even be wider than the column, so neither
        // limit applies to it. The last line keeps its natural width and is spared the lower
        // limit.
        const bool oneWord = line.find(' ') == std::string::npos;
        if (!oneWord) EXPECT_LE(font.TextWidth(line), TMatchReport::kBodyWidth) << line;
        if (i + 1 < r->l_Summary.size() && !oneWord) EXPECT_GE(font.TextWidth(line), target) << line;
    }
    // Lines are joined with a blank, so a phrase broken across two lines can still be found.
    std::string body;
    for (const std::string& line : r->l_Summary) body += line + " ";
    EXPECT_NE(body.find("Okafor walked"), std::string::npos); // placeholders filled on the way in
}

TEST(TextLayout, JustifyingALineWithoutABlankEnds)
{
    TFixedPitchMeasure font(6);
    EXPECT_EQ(JustifyLine("unbreakable", 370, font), "unbreakable");
    EXPECT_EQ(JustifyLine(" lead", 370, font), " lead"); // the only blank is the first character
    EXPECT_EQ(JustifyLine("a b c", 54, font), "a   b   c"); // blanks go to each gap in turn
    // The text starts 30 wide and each added blank brings 6, first gap first: 36, 42, 48, 54. At
    // 48 the first gap has therefore received one blank more than the second.
    EXPECT_EQ(JustifyLine("a b c", 48, font), "a   b  c");
    EXPECT_EQ(JustifyLine("a b c", 42, font), "a  b  c");
    EXPECT_EQ(JustifyLine("a b c", 30, font), "a b c");
    // A font whose blank has no width cannot widen anything: still ends.
    struct NoBlank : IFontMeasure {
        int TextWidth(const std::string& t) const override
        {
            int n = 0;
            for (char c : t) n += c == ' ' ? 0 : 6;
            return n;
        }
    } zero;
    // The line is 12 wide both before and after the first added blank. As nothing was gained,
    // widening stops there and does not run on towards 370.
    EXPECT_EQ(JustifyLine("a b", 370, zero), "a  b");
}

TEST_F(MatchReportTest, ShippedTemplatesWriteUpAWholeMatch)
{
    for (int seed = 1; seed <= 20; ++seed) {
        // Each seed draws other template lines, and the figures below vary with it by remainder:
        // goals run from 0 to 4, tackles from 0 to 11, the rating from 0 to 10 and the age from 16
        // to 19.
        SeedRnd(static_cast<std::uint64_t>(seed));
        setPerson("position", 8);
        setPerson("favouriteclub", 2);
        auto r = TMatchReport::CreateMatchReport(1, 2);
        r->m_NewsFont2 = &font;
        for (int t : {6, 7, 8, 9, 10, 11, 12, 13, 0}) {
            // One second between events is more than the half second in which a repeated type is
            // dropped.
            gMillisecs += 1000;
            r->AddEvent(t, 10 + t, 1, 0, 10, 1250, 4, seed % 9, seed * 5, 18);
        }
        gMillisecs += 1000;
        // The closing event runs through types 1 to 5, each of them four times in twenty seeds.
        r->AddEvent(1 + seed % 5, 90, 2, 1, 0, 0, 0, 0, 0, 0);
        TMatchFigures me;
        me.appearance = 1;
        me.goals = seed % 5;
        me.assists = seed % 4;
        me.tackles = seed % 12;
        me.passes = seed;
        me.rating = seed % 11;
        me.age = 16 + seed % 4;
        TMatchStats s = stats(2, 1);
        s.pens1 = seed % 2;
        r->FinalizeReport(&me, s);
        r->WriteUpMatchReport();
        EXPECT_FALSE(r->m_HeadLine.empty());
        EXPECT_EQ(r->m_HeadLine, TextUpper(r->m_HeadLine));
        ASSERT_GT(r->l_Summary.size(), 3u);
        for (const std::string& line : r->l_Summary) {
            EXPECT_LE(font.TextWidth(line), TMatchReport::kBodyWidth) << line;
            // A dollar sign or %i left in a line means that a template uses a placeholder which
            // nothing filled.
            EXPECT_EQ(line.find('$'), std::string::npos) << line;
            EXPECT_EQ(line.find("%i"), std::string::npos) << line;
        }
    }
}

// The shipped templates write up what happened: no headline or line says
// the loser travelled when he was at home (a home defeat, an away win),
// and a user who won tackles is never said to have had no ball, only no
// pass. Every seed draws other lines; enough seeds draw them all.
TEST_F(MatchReportTest, HeadlineAndStoryAgreeWithTheMatch)
{
    struct Case {
        const char* what;
        int userClub, score1, score2;
        TMatchFigures me;
        // These phrases must be written in lower case, because the story is lowered before the
        // search. The pattern in always is matched against the body in its original case.
        std::vector<std::string> never;
        std::optional<std::regex> always;
    };
    TMatchFigures played;
    played.appearance = 1;
    played.rating = 5;
    played.passes = 12;
    played.age = 24;
    // Copies the ordinary player and then changes three figures, so appearance and rating stay the
    // same for both.
    TMatchFigures tackler = played;
    tackler.tackles = 7;
    tackler.passes = 0;
    tackler.age = 16;
    const std::vector<std::string> travel = {"trip home", "long journey", "on the road", "travelling"};
    const Case cases[] = {
        {"a 0-3 home defeat", 1, 0, 3, played, travel, std::nullopt},
        {"a 1-2 away win", 2, 1, 2, played, travel, std::nullopt},
        {"7 tackles and no pass", 1, 1, 1, tackler,
         {"got on the ball", "off the pace", "touched the ball", "had a kick", "never had the ball"},
         std::regex("7 (tackles|strong challenges)")},
    };
    setPerson("position", 5);
    for (const Case& c : cases) {
        // The user's club decides whose story is told: club 2 played away, so the 1-2 result is
        // his away win.
        PlayerClubId = c.userClub;
        for (int seed = 1; seed <= 100; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            SeedRnd(static_cast<std::uint64_t>(seed));
            auto r = TMatchReport::CreateMatchReport(1, 2);
            r->m_NewsFont2 = &font;
            gMillisecs += 1000;
            r->AddEvent(1, 90, c.score1, c.score2, 0, 0, 0, 0, 0, 0);
            TMatchStats st = stats(c.score1, c.score2);
            TMatchFigures me = c.me;
            r->FinalizeReport(&me, st);
            r->WriteUpMatchReport();
            std::string body;
            for (const std::string& line : r->l_Summary) body += line + " ";
            // Justifying widens the gaps between words, so runs of blanks are reduced to one.
            // Without this a phrase with a widened gap would slip past the search.
            body = std::regex_replace(body, std::regex(" +"), " ");
            const std::string story = TextLower(r->m_HeadLine + " | " + body);
            for (const std::string& phrase : c.never) EXPECT_EQ(story.find(phrase), std::string::npos) << story;
            if (c.always) EXPECT_TRUE(std::regex_search(body, *c.always)) << story;
        }
    }
    // The club id is a global, so it is set back to club 1 for whatever runs next.
    PlayerClubId = 1;
}

TEST_F(MatchReportTest, FinalizingCopiesThePersonsMatchFigures)
{
    TPerson me;
    me.m_MatchAppearance = 1;
    me.m_MatchGoals = 2;
    me.m_MatchSaves = -1;
    me.m_MatchRating = 9;
    me.m_DateOfBirth = TDateTime::FromDate(1992, 6, 1);
    auto r = TMatchReport::CreateMatchReport(1, 2);
    r->FinalizeReport(&me, stats(3, 1));
    EXPECT_EQ(r->m_MyGoals, 2);
    EXPECT_EQ(r->m_MySaves, -1);
    EXPECT_EQ(r->m_MyRating, 9);
    // The birthday on 1 June had not come round yet in March, so 2009 less 1992 gives 17, less one
    // is 16.
    EXPECT_EQ(r->m_MyAge, 16); // on 14 March 2009
    EXPECT_EQ(r->m_matchscore1, 3);
    // Without a person the user's figures stay as they were.
    auto other = TMatchReport::CreateMatchReport(1, 2);
    // FinalizeReport also accepts a pointer to match figures, so a bare nullptr would be
    // ambiguous; the cast selects the version for a person.
    other->FinalizeReport(static_cast<const TPerson*>(nullptr), stats(0, 0));
    EXPECT_EQ(other->m_MyAppearance, 0);
}
