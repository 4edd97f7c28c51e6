// The match screen's texts on an engine at a pause (two clubs of our own
// making): team panels, clock, statistics, squad and player rows; the
// tactics markers; the numbers given back to the footballers taken off.
#include "app/globals.h"
#include "app/locale.h"
#include "game/match/core/match_engine.h"
#include "game/match/window/match_screen.h"
#include "game/match/window/window_match.h"
#include "game/screens/message_box.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/model_codes.h"
#include "game/model/person.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Shared stage for the tests: one engine wired to a fixture and two clubs that the test object
// owns, so a test changes the club, fixture or engine fields and asks a text function for the
// result. GoogleTest builds a new object for each test, so scores and squads never carry over.
class MatchScreenTextTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. Expected texts are looked up with
    // GetLocaleText, and the leave questions are searched for English words, so the language file
    // has to be loaded first.
    static void SetUpTestSuite() { LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf"); }
    void SetUp() override
    {
        engine_ = std::make_unique<TMatchEngine>();
        engine_->fixture = &fixture_;
        engine_->Club1 = &home_;
        engine_->Club2 = &away_;
        engine_->matchstatus = TMatchEngine::kMenu;
        home_.m_Name = "Home";
        away_.m_Name = "Away";
    }
    // A squad member (quick: never written to a database).
    std::shared_ptr<TPerson> Member(TClub& club, int id, int selectionNo, int squadNo = 0)
    {
        auto p = std::make_shared<TPerson>();
        p->m_Id = id;
        p->m_FirstName = "Ann";
        p->m_LastName = "Player" + std::to_string(id);
        p->m_SelectionNo = selectionNo;
        p->m_SquadNumber = squadNo;
        p->m_QuickPlayer = 1;
        // The squad and the caller hold the same person, so a test can go on changing the returned
        // pointer after he has joined the club.
        club.l_Squad.Append(p);
        return p;
    }

    TFixture fixture_;
    TClub home_, away_;
    // Declared last and so destroyed first: the engine goes while the fixture and clubs it points
    // to still exist.
    std::unique_ptr<TMatchEngine> engine_;
};

TEST_F(MatchScreenTextTest, PossessionRowsRoundToAHundredAndOnTargetIsTheOtherKeepersSaves)
{
    // Home and away always add up to 100. Without any possession the home side shows 0 and the
    // away side the remaining 100, so nothing is divided by zero. A share of 30 in 90 shows as 32
    // and 60 in 90 as 68, not the nearest whole percentages 33 and 67.
    struct Case {
        int p1, p2;
        std::string home, away;
    };
    for (const Case& c : {Case{0, 0, "0", "100"}, Case{30, 60, "32", "68"}, Case{60, 30, "68", "32"}}) {
        engine_->possession1 = c.p1;
        engine_->possession2 = c.p2;
        const auto rows = MatchStatsRows(*engine_);
        // An ASSERT, because the next line indexes the rows and must not run on a shorter list.
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{GetLocaleText("Possession"), c.home, c.away})) << c.p1;
    }
    // Column 1 is home and column 2 away. The home keeper's 4 saves are the away side's shots on
    // target, so the numbers appear crossed over in row 2.
    engine_->saves1 = 4;
    engine_->saves2 = 1;
    home_.m_SubsUsed = 2;
    const auto rows = MatchStatsRows(*engine_);
    EXPECT_EQ(rows[2][1], "1");
    EXPECT_EQ(rows[2][2], "4");
    EXPECT_EQ(rows[12], (std::vector<std::string>{GetLocaleText("Subs Used"), "2", "0"}));
}

TEST_F(MatchScreenTextTest, TeamPanelsShowNamesScoresLegsAndTheShootOutWinner)
{
    // One letter more than the 20 that fit, so that the cut shows.
    const std::string long21 = "Abcdefghijklmnopqrstu";
    struct Case {
        std::string name1, short1, name2, short2;
        int leg, resultType, pens1, pens2;
        std::string team1, team2;
    };
    // With m_Leg 2 the first leg's scores appear in brackets and change sides: home gets leg1scr2,
    // 4, and away gets leg1scr1, 3. "H" is not used there because "Home" fits. With result type 3
    // a "p" stands beside the score of the side with more penalties: 5 to 4 marks home, 3 to 4
    // marks away.
    const Case cases[] = {
        // A long name without a short name is cut; each side its own short name.
        {long21, "", long21, "Short", 0, 1, 0, 0, long21.substr(0, 20) + "  2", "1  Short"},
        {"Home", "H", "Away", "", 2, 1, 0, 0, "Home (4) 2", "1 (3) Away"},
        {"Home", "", "Away", "", 1, 3, 5, 4, "Home  2 p", "1  Away"},
        {"Home", "", "Away", "", 1, 3, 3, 4, "Home  2", "p 1  Away"},
    };
    // These scores stay the same for all cases, so only names, leg and penalties change the texts.
    engine_->matchscore1 = 2;
    engine_->matchscore2 = 1;
    engine_->leg1scr1 = 3;
    engine_->leg1scr2 = 4;
    for (const Case& c : cases) {
        home_.m_Name = c.name1;
        home_.m_ShortName = c.short1;
        away_.m_Name = c.name2;
        away_.m_ShortName = c.short2;
        fixture_.m_Leg = c.leg;
        fixture_.m_ResultType = c.resultType;
        engine_->penscore1 = c.pens1;
        engine_->penscore2 = c.pens2;
        const TScoreTexts t = ScoreTexts(*engine_);
        EXPECT_EQ(t.team1, c.team1);
        EXPECT_EQ(t.team2, c.team2);
    }
}

TEST_F(MatchScreenTextTest, ClockAndStateTextsFollowTheMatchState)
{
    struct Case {
        int status, half, minute, type;
        std::string state, clock;
    };
    const std::string mins = " " + GetLocaleText("tla_minutes");
    // In the kMenu state the half and minute choose the text: half 1 at minute 0 is the kick-off,
    // half 2 at minute 50 a pause, half 0 the end. Match type 8 shows challenge_time instead of
    // the minute, and the word for seconds moves to the state text.
    const Case cases[] = {
        {TMatchEngine::kMenu, 1, 0, 0, GetLocaleText("Kick Off"), "0" + mins},
        {TMatchEngine::kMenu, 2, 50, 0, GetLocaleText("Paused"), "50" + mins},
        {TMatchEngine::kMenu, 0, 90, 0, GetLocaleText("Finished"), "90" + mins},
        {TMatchEngine::kPlaying, 1, 12, 0, GetLocaleText("Playing"), "12" + mins},
        {TMatchEngine::kPlaying, 1, 0, 8, GetLocaleText("seconds"), "42"},
    };
    engine_->challenge_time = 42;
    for (const Case& c : cases) {
        engine_->matchstatus = c.status;
        engine_->half = c.half;
        engine_->matchmin = c.minute;
        fixture_.m_MatchType = c.type;
        EXPECT_EQ(MatchStateText(*engine_), c.state) << c.status << " " << c.half;
        EXPECT_EQ(GetMatchTimeString(*engine_), c.clock);
    }
    // If both keys gave the same text, the first two cases could not tell a kick-off from a pause.
    EXPECT_NE(GetLocaleText("Kick Off"), GetLocaleText("Paused"));
}

TEST_F(MatchScreenTextTest, SquadRowsDashWhatWasNotPlayedAndMarkTheCaptainOutsideQuickMatches)
{
    auto keeper = Member(home_, 1, 0);
    keeper->m_MatchAppearance = 1;
    // Selection number 0 is the keeper, whose m_MatchGoals is not shown as goals scored: this row
    // has a dash, and the player statistics show the same 1 as "-1".
    keeper->m_MatchGoals = 1;
    keeper->m_MatchRating = 7;
    keeper->m_MatchCaptain = 1;
    keeper->m_EnergyF = 87.9f;
    auto sub = Member(home_, 2, 12);
    // A rating without an appearance must still come out as a dash.
    sub->m_MatchRating = 6;
    auto striker = Member(home_, 3, 9);
    striker->m_MatchAppearance = 1;
    striker->m_MatchGoals = 2;
    striker->m_MatchRating = 8;
    const std::string captain = " (" + GetLocaleText("sla_captain") + ")";
    // The columns are an empty first cell, name, energy, goals and rating. Energy loses its
    // fraction, so 87.9 reads 87 and not 88. The last argument is true for a quick match, which
    // drops the captain's mark.
    EXPECT_EQ(SquadRow(*keeper, home_, false), (std::vector<std::string>{"", "A.Player1" + captain, "87", "-", "7"}));
    EXPECT_EQ(SquadRow(*keeper, home_, true)[1], "A.Player1");
    EXPECT_EQ(SquadRow(*sub, home_, false), (std::vector<std::string>{"", "A.Player2", "50", "-", "-"}));
    EXPECT_EQ(SquadRow(*striker, home_, false), (std::vector<std::string>{"", "A.Player3", "50", "2", "8"}));
    // Taken off in the 3D match, before full time counts his appearance.
    auto off = Member(home_, 4, 101);
    off->m_MatchSubbedOff = 30;
    off->m_MatchGoals = 1;
    // m_MatchSubbedOff alone is enough to show his goal, though m_MatchAppearance is still 0.
    EXPECT_EQ(SquadRow(*off, home_, false)[3], "1");
}

TEST_F(MatchScreenTextTest, PlayerStatisticsListHomeAwayOrBothWithASeparatorRow)
{
    auto keeper = Member(home_, 1, 0, 1);
    keeper->m_MatchAppearance = 1;
    keeper->m_MatchGoals = 1;
    keeper->m_MatchPasses = 12;
    Member(home_, 2, 11, 14); // an unused substitute
    auto off = Member(home_, 3, 101, 23); // taken off: listed for his appearance
    off->m_MatchAppearance = 1;
    Member(home_, 4, 99, 30); // not in the squad
    auto awayStar = Member(away_, 5, 4, 5);
    awayStar->m_MatchAppearance = 1;
    awayStar->m_MatchMOTM = 1;
    // Any squad number would now be hidden, which is why the away player was given number 5 above.
    away_.m_NationalTeam = 7;

    // The last argument picks the list: 0 home, 1 away, 2 both. Three of the four home members are
    // listed, since number 99 without an appearance is left out.
    const auto home = PlayerStatsRows(&home_, &away_, 0);
    ASSERT_EQ(home.size(), 3u);
    EXPECT_EQ(home[0].texts, (std::vector<std::string>{"", "(01) A.Player1", "-1", "0", "0", "12", "0", "0", "0", "0"}));
    EXPECT_EQ(home[1].texts[1], "(14) A.Player2");
    EXPECT_EQ(home[1].texts[2], "-");
    EXPECT_EQ(home[1].texts[9], "-");
    EXPECT_EQ(home[2].personId, 3);

    const auto away = PlayerStatsRows(&home_, &away_, 1);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].texts[1], "A.Player5") << "a national team shows no squad numbers";
    EXPECT_TRUE(away[0].motm);

    const auto both = PlayerStatsRows(&home_, &away_, 2);
    // Three home rows, one separator and one away row. The separator has a single empty text and
    // person id 0, so it can be told from a footballer's row.
    ASSERT_EQ(both.size(), 5u);
    EXPECT_EQ(both[3].texts, std::vector<std::string>{""});
    EXPECT_EQ(both[3].personId, 0);
    EXPECT_EQ(both[4].personId, 5);
}

// The skip or quit question of each kind of match, filled as the message
// box fills it: a career match names where the skip goes (to the end, or
// to the user's coming on when he waits on the bench), the others what is
// left; none holds an empty argument or a placeholder.
TEST_F(MatchScreenTextTest, TheSkipAndQuitQuestionsNameWhatTheyDoInEveryKindOfMatch)
{
    // PlayerId is a global that says which person is the user, so it is saved here and put back at
    // the end.
    const int oldId = PlayerId;
    PlayerId = 7;
    auto user = Member(home_, 7, 12);
    struct Case {
        const char* kind;
        int matchType, quick;
        int userSelection;
        const char* key;
        const char* words; // in the question
    };
    // Training and challenge cases also set quick to 1, so the match type has to be looked at
    // before the quick flag. In a career match only the user's place on the bench changes the
    // wording.
    const Case cases[] = {
        {"career, the user on the pitch", 0, 0, 5, "CMESSAGE_SKIP", "final whistle"},
        {"career, the user on the bench", 1, 0, 12, "CMESSAGE_SKIP", "brought on"},
        {"career, the user not in the squad", 3, 0, 99, "CMESSAGE_SKIP", "final whistle"},
        {"quick match", 3, 1, 99, "CMESSAGE_QUIT_QUICKMATCH", "quick match"},
        {"indoor training", 6, 1, 5, "CMESSAGE_QUIT_TRAINING", "training"},
        {"outdoor training", 7, 1, 5, "CMESSAGE_QUIT_TRAINING", "training"},
        {"challenge", 8, 1, 5, "CMESSAGE_QUIT_CHALLENGE", "challenge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fixture_.m_MatchType = c.matchType;
        engine_->quickmatch = c.quick;
        user->m_SelectionNo = c.userSelection;
        const TMatchLeaveQuestion q = MatchLeaveQuestion(*engine_);
        EXPECT_EQ(q.key, c.key);
        EXPECT_TRUE(IsQuestionKey(q.key)) << "asked with Yes and No";
        const std::string text = GetLocaleText(q.key);
        // A text with a $file placeholder needs an argument; without one the question would have a
        // gap.
        if (text.find("$file") != std::string::npos) EXPECT_FALSE(q.file.empty());
        const std::string shown = FillMessageText(text, q.file, "", 0);
        EXPECT_NE(shown.find(c.words), std::string::npos) << shown;
        EXPECT_EQ(shown.find('$'), std::string::npos) << shown;
        // A space before the question mark is the trace an empty argument would leave at the end
        // of a sentence.
        EXPECT_EQ(shown.find(" ?"), std::string::npos) << shown;
    }
    // The rematch question is asked without an argument.
    EXPECT_EQ(GetLocaleText("CMESSAGE_REPLAYMATCH").find('$'), std::string::npos);
    // The checks above are EXPECTs, which let the test run on, so a failed one still reaches this
    // line.
    PlayerId = oldId;
}

TEST(TacPlayerTest, MarkersGlideByThreeTimesTheGameSpeedAndMayDither)
{
    struct Case {
        float x, desx, speed;
        std::vector<float> xs;
    };
    // A step is three times the speed. At speed 2 it is 6: from 10 the marker goes to 4, then past
    // the target to -2, and being 2 away it stays there. It is never snapped onto the target, so 9
    // is also final for a target of 10.
    const Case cases[] = {
        {0, 9, 1, {3, 6, 9, 9}},       // arrives on the spot
        {0, 10, 1, {3, 6, 9, 9}},      // one step short: stays in reach
        {10, 0, 2, {4, -2, -2, -2}},  // dithers around the target
        {5, 5, 1, {5, 5}},
    };
    for (const Case& c : cases) {
        TTacPlayer t;
        t.x = c.x;
        t.desx = c.desx;
        // Already on its target, so y must hold still while x moves.
        t.y = 7;
        t.desy = 7;
        for (float expected : c.xs) {
            t.Update(c.speed);
            EXPECT_FLOAT_EQ(t.x, expected) << c.x << " to " << c.desx;
            EXPECT_FLOAT_EQ(t.y, 7);
        }
    }
}

TEST_F(MatchScreenTextTest, TakenOffFootballersGetTheLowestFreeNumbersFromTheBenchOnEachHisOwn)
{
    struct Case {
        const char* what;
        std::set<int> empty;       // numbers 0..15 no one holds
        std::vector<int> reserves; // numbers above 15 held
        int first, second;         // the numbers the two taken off get
    };
    // In the first case 11 to 16 and 18 are held, so the free numbers are 17 and 19, while 3 and 7
    // stay empty. In the second case 12 and 14 are free on the bench and are used before 17.
    const Case cases[] = {
        {"holes in the eleven are not filled", {3, 7}, {16, 18, 99, 99}, 17, 19},
        {"the bench places the substitutes left", {12, 14}, {16}, 12, 14},
    };
    for (const Case& c : cases) {
        TClub club;
        engine_->Club1 = &club;
        for (int n = 0; n <= Selection::LastSub; ++n)
            if (c.empty.count(n) == 0) Member(club, 500 + n, n, n + 1);
        int id = 600;
        for (int n : c.reserves) {
            Member(club, id, n, id - 560);
            ++id;
        }
        // The text engine marks its first taken off 100: the lower squad
        // number is handed out first.
        auto first = Member(club, 101, 101, 8);
        auto second = Member(club, 102, 100, 20);
        // The first man holds 101 and squad number 8, the second 100 and squad number 20. Handing
        // out by selection number would swap the two results.
        engine_->ResetSubSelectionNumbers();
        EXPECT_EQ(first->m_SelectionNo, c.first) << c.what;
        EXPECT_EQ(second->m_SelectionNo, c.second) << c.what;
        // Members who are not selected share one number, as the two 99s do, so they are left out
        // before checking that each remaining number has one holder.
        std::multiset<int> numbers;
        for (const auto& p : club.l_Squad)
            if (p->m_SelectionNo != Selection::NotSelected) numbers.insert(p->m_SelectionNo);
        for (int n : numbers) EXPECT_EQ(numbers.count(n), 1u) << c.what << ": " << n;
        // The local club ends with this pass of the loop, so the engine must let go of it first.
        engine_->Club1 = &home_;
    }
}

} // namespace
