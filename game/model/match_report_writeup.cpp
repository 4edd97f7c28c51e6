// The newspaper write-up of a match report.
#include "game/model/match_report.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/text.h"
#include "app/sqliter.h"
#include "game/ports.h"
#include "game/model/nation.h"
#include "game/worldcore/db_helpers.h"
#include "game/model/text_placeholders.h"

#include <cstdlib>

namespace {

// Lets the article be wrapped and justified when no newspaper page has set a font.
const TFixedPitchMeasure kHeadlessFont;

// The replacement is an argument and so is worked out even when the placeholder is absent.
// GetDetails tests for itself where working it out may draw a random number.
std::string replaced(std::string text, const char* what, const std::string& by)
{
    return text.find(what) == std::string::npos ? text : TextReplace(text, what, by);
}

// lang-keys: the words are keys
std::string shotPowerWord(int power)
{
    // The bounds of the draw below must follow the number of words: 1 to 6 less 1 gives the
    // indexes 0 to 5.
    static const char* const kTop[] = {"rocket", "ferocious", "blistering", "awesome", "trail-blazing", "almighty"};
    // The limits are exclusive, so 90 is still "wicked" and 91 draws one of the top words.
    // Anything from 10 down, negative values included, ends as "delicate".
    if (power > 90) return kTop[Rand(1, 6) - 1];
    if (power > 80) return "wicked";
    if (power > 70) return "powerful";
    if (power > 60) return "hard";
    if (power > 50) return "strong";
    if (power > 40) return "firm";
    if (power > 30) return "precise";
    if (power > 20) return "soft";
    if (power > 10) return "deft";
    return "delicate";
}

// A kind of kick the report has no word for is just a shot: the
// placeholder must not reach the page.
// lang-keys
std::string shotTypeWord(int kick)
{
    switch (kick) {
    case 0: return "clumsy kick";
    case 1: return "shot";
    case 2: return "low shot";
    case 3: return "lobbed shot";
    case 4: return "tap";
    case 5:
    case 6: return Rand(1, 2) == 1 ? "headed shot" : "header";
    case 7: return "looping header";
    default: return "shot";
    }
}

// Turns a rating into the section tag of a template file. The tests run upwards, so a tag names
// only the lower edge of its band: 5 and 6 give "rating>4", 7 gives "rating>6". Outside 0 to 10
// the tag is empty, and the callers then print no rating line. The tags must match those listed in
// TemplateFiles.
std::string ratingTag(int rating)
{
    if (rating < 0 || rating > 10) return {};
    if (rating <= 2) return "rating<3";
    if (rating <= 4) return "rating>2";
    if (rating <= 6) return "rating>4";
    if (rating <= 8) return "rating>6";
    return "rating>8";
}

// Substitutes making their debut have one band fewer at the bottom: a 2 gives "rating<5" here but
// "rating<3" in ratingTag.
std::string subDebutTag(int rating)
{
    if (rating < 0 || rating > 10) return {};
    if (rating <= 4) return "rating<5";
    if (rating <= 6) return "rating>4";
    if (rating <= 8) return "rating>6";
    return "rating>8";
}

// Must be kept in step with the replacements in GetHeadLine, since TemplatePlaceholders reports
// this list as what a headline may contain.
const std::vector<std::string> kHeadlineMarks = {"$winningclubname", "$losingclubname", "$score1", "$score2",
                                                 "$winninggoaltally"};
// The counterpart for GetDetails: a placeholder added there belongs here too. The goal tally is
// absent because GetDetails does not fill it.
const std::vector<std::string> kEventMarks = {"$shotpower", "$shottype",          "$matchtime",
                                              "$player1",   "$player2",           "$score1",
                                              "$score2",    "$passcount",         "$goaldistanceyards",
                                              "$goaldistancemetres", "$winningclubname", "$losingclubname"};

} // namespace

// Starts and substitute appearances are added together, so 20 and 5 give 25.
// GetMyPlayerPerformance takes a result of 1 as a debut, which means the stored totals must
// already include the reported match when the article is written.
int TMatchReport::Appearances(int personId, int level)
{
    auto played = [&](const char* table) {
        return GetDatabaseInt("started", table, personId) + GetDatabaseInt("sub", table, personId);
    };
    if (level == 1) return played("personstatsinternational");
    if (level != 0) return 0;
    // Career appearances less those for earlier clubs.
    int earlier = 0;
    if (db.IsOpen())
        for (TStatement st = db.Prepare("SELECT started, sub FROM personstatsclubhistory"); st.Ok() && st.Next();)
            earlier += st.Int(0) + st.Int(1);
    return played("personstatscareer") - earlier;
}

// The fallback lives as long as the program, so the returned reference is valid with or without a
// page font.
const IFontMeasure& TMatchReport::bodyFont() const { return m_NewsFont2 ? *m_NewsFont2 : kHeadlessFont; }

// The same id can mean a club or a nation, and the level decides which. At any other level the
// name is empty.
std::string TMatchReport::GetShortTeamName(int id, int level) const
{
    if (level == 0) return World().GetClubNameFromId(id, 1);
    if (level == 1) return TNation::GetNationNameFromId(id, 1);
    return {};
}

// A shoot-out outranks the goals: 1-1 with penalties 3-4 makes team 2 the winner. When both pairs
// are level team 1 keeps the winner's place, so the texts for a draw still get two different sides
// to name.
int TMatchReport::GetWinningLosingClubNames()
{
    bool team1Wins = true;
    if (m_penscore1 != m_penscore2)
        team1Wins = m_penscore1 > m_penscore2;
    else if (m_matchscore1 != m_matchscore2)
        team1Wins = m_matchscore1 > m_matchscore2;
    const std::string name1 = GetShortTeamName(m_ClubId1, m_MatchLevel);
    const std::string name2 = GetShortTeamName(m_ClubId2, m_MatchLevel);
    m_WinningClubName = team1Wins ? name1 : name2;
    m_LosingClubName = team1Wins ? name2 : name1;
    return 0;
}

// Penalties are tested first, so 2-2 with 5-4 on penalties is not filed as a draw. After that the
// margin decides: 1 or 2 goals are normal, 3 or 4 heavy, 5 and more crushing. A 4-1 between rivals
// gives "Report_Headline_HeavyScoreRivals.txt". Rivalry makes no difference to a draw or a
// shoot-out.
std::string TMatchReport::HeadlineFile(int score1, int score2, int pens1, int pens2, bool rivals)
{
    if (pens1 != pens2) return "Report_Headline_Penalties.txt";
    if (score1 == score2) return "Report_Headline_Draw.txt";
    const int d = std::abs(score1 - score2);
    const char* base = d < 3 ? "NormalScore" : d < 5 ? "HeavyScore" : "CrushingScore";
    return std::string("Report_Headline_") + base + (rivals ? "Rivals" : "") + ".txt";
}

int TMatchReport::GetHeadLine()
{
    // Repeating this after WriteUpMatchReport does no harm, as the names depend only on the stored
    // result; it lets the headline be made on its own.
    GetWinningLosingClubNames();
    const bool rivals = GetDatabaseInt("rivalclub1", "club", m_ClubId1) == m_ClubId2;
    std::string line = GetRandomLine(HeadlineFile(m_matchscore1, m_matchscore2, m_penscore1, m_penscore2, rivals), 0);
    line = replaced(line, "$winningclubname", m_WinningClubName);
    line = replaced(line, "$losingclubname", m_LosingClubName);
    line = replaced(line, "$score1", IntToText(m_matchscore1));
    line = replaced(line, "$score2", IntToText(m_matchscore2));
    // The larger score is the winner's whichever team it was: 1-3 fills in 3.
    if (m_matchscore1 != m_matchscore2)
        line = replaced(line, "$winninggoaltally", IntToText(std::max(m_matchscore1, m_matchscore2)));
    // Capitals come from ReplaceTextModifiers: upper-casing first would hide
    // the career placeholders from it.
    ReplaceTextModifiers(line, 1);
    m_HeadLine = line;
    return 0;
}

// Opens the article with a verdict on the match. Both limits of a tier must be passed: 3 goals
// with 9 shots reach the top one, 3 goals with 8 shots the middle one, and 3 goals with 4 shots
// count as dull. Praise for the passing is added only above the dull tier.
int TMatchReport::GetSummary()
{
    const int goals = m_matchscore1 + m_matchscore2;
    const int shots = m_shots1 + m_shots2;
    const int passes = m_passes1 + m_passes2;
    if (goals > 2 && shots > 8) {
        AddToSummary(GetRandomLine("Report_Summary_HugelyEntertaining.txt", 1));
        if (passes > 50) AddToSummary(GetRandomLine("Report_Summary_GoodPassing.txt", 1));
    } else if (goals > 1 && shots > 4) {
        AddToSummary(GetRandomLine("Report_Summary_Entertaining.txt", 1));
        if (passes > 50) AddToSummary(GetRandomLine("Report_Summary_GoodPassing.txt", 1));
    } else {
        AddToSummary(GetRandomLine("Report_Summary_Dull.txt", 1));
    }
    // The limit on passes keeps this complaint from appearing beside the praise for good passing,
    // which needs more than 50.
    if (m_freekicks1 + m_freekicks2 > 10 && passes <= 50)
        AddToSummary(GetRandomLine("Report_Summary_TooManyFreeKicks.txt", 1));
    if (m_yellowcards1 + m_yellowcards2 + m_redcards1 + m_redcards2 > 5)
        AddToSummary(GetRandomLine("Report_Summary_TooManyCards.txt", 1));
    return 0;
}

// Returns the raw template line with its placeholders still in place for GetDetails to fill.
// Whether a finish reads as a draw or a win depends on the final score of the report, not on the
// score stored in the event. A type without a case, such as half-time, gives an empty text.
std::string TMatchReport::eventText(const TMatchEvent& e) const
{
    const bool draw = m_matchscore1 == m_matchscore2;
    switch (e.m_EventType) {
    case 1:
    case 2: return GetRandomLine(draw ? "Report_Summary_FullTimeDraw.txt" : "Report_Summary_FullTimeWin.txt", 0);
    case 3: return GetRandomLine("Report_Summary_Penalties.txt", 0);
    case 4: return GetRandomLine(draw ? "Report_Summary_AwayGoalsDraw.txt" : "Report_Summary_AwayGoalsWin.txt", 0);
    case 5: return GetRandomLine("Report_Summary_Aggregate.txt", 0);
    case kEventGoal: return GetRandomLine("Report_Details_GoalScored.txt", 1);
    case kEventOwnGoal: return GetRandomLine("Report_Details_OwnGoal.txt", 1);
    case kEventRedCard: return GetRandomLine("Report_Details_CardRed.txt", 1);
    case kEventYellowCard: return GetRandomLine("Report_Details_CardYellow.txt", 1);
    case kEventSecondYellow: return GetRandomLine("Report_Details_CardSecondYellow.txt", 1);
    case kEventPost: return GetRandomLine("Report_Details_GoalMissedPost.txt", 1);
    case kEventBar: return GetRandomLine("Report_Details_GoalMissedBar.txt", 1);
    case kEventSave: return GetRandomLine("Report_Details_GoalMissedSave.txt", 1);
    default: return {};
    }
}

// Adds the events in the order they were recorded. The winner's and loser's names must have been
// set before, because they are filled into the lines here.
int TMatchReport::GetDetails()
{
    if (!l_MatchReport) return 0;
    const int playerId = PlayerId;
    const int goals = m_matchscore1 + m_matchscore2;
    TWorldPort& people = World();
    for (const TMatchEvent& e : *l_MatchReport) {
        // From type 8 on, cards and near misses, an event is told only when the user is one of its
        // two persons. Goals, own goals and the finishing events pass whoever was involved.
        if (e.m_PlayerId1 != playerId && e.m_PlayerId2 != playerId && e.m_EventType >= 8) continue;
        // The user's paragraph leads into the full-time line of every kind of finish.
        if (e.m_EventType >= 1 && e.m_EventType <= 5 && m_MyAppearance > 0) GetMyPlayerPerformance();
        std::string text = eventText(e);
        // Tested before the call because shotPowerWord may draw a random number; without the test,
        // lines that lack the placeholder would use up draws as well.
        if (text.find("$shotpower") != std::string::npos)
            text = TextReplace(text, "$shotpower", GetLocaleText(shotPowerWord(e.m_KickPower)));
        if (text.find("$shottype") != std::string::npos)
            text = TextReplace(text, "$shottype", GetLocaleText(shotTypeWord(e.m_KickType)));
        text = replaced(text, "$matchtime", IntToText(e.m_MatchTime));
        // An id of 0 or less stands for no person, and the placeholder is then removed instead of
        // being looked up.
        text = replaced(text, "$player1", e.m_PlayerId1 > 0 ? people.GetPersonName(e.m_PlayerId1, 1) : std::string());
        text = replaced(text, "$player2", e.m_PlayerId2 > 0 ? people.GetPersonName(e.m_PlayerId2, 1) : std::string());
        text = replaced(text, "$score1", IntToText(e.m_Score1));
        text = replaced(text, "$score2", IntToText(e.m_Score2));
        text = replaced(text, "$passcount", IntToText(e.m_PassCount));
        text = replaced(text, "$goaldistanceyards", IntToText(e.m_GoalDist));
        // The stored distance is in yards, and a yard is 0.9144 metres: 20 yards become 18.288
        // before formatting.
        text = replaced(text, "$goaldistancemetres",
                        FloatToText(static_cast<float>(static_cast<float>(e.m_GoalDist) * 0.9144f)));
        text = replaced(text, "$winningclubname", m_WinningClubName);
        text = replaced(text, "$losingclubname", m_LosingClubName);

        const bool nearMiss = e.m_EventType == kEventPost || e.m_EventType == kEventBar || e.m_EventType == kEventSave;
        // In a match with many goals the near misses are left out: 3-2 makes 5 goals, so shots
        // against the post or bar and saves are not told.
        if (goals > 4) {
            if (!nearMiss) AddToSummary(text);
        } else if (saveincidents > 4) {
            if (Rand(1, 2) == 1) AddToSummary(text);
        } else {
            AddToSummary(text);
        }
    }
    return 0;
}

// The two tags name the section and, where one is wanted, the age block within it; an empty second
// tag asks for no age block. The count replaces "%i" before the text joins the article.
void TMatchReport::addMyLine(const std::string& file, const std::string& tag1, const std::string& tag2, int count)
{
    std::string line = GetRandomLine(file, 1, tag1, tag2);
    line = replaced(line, "%i", IntToText(count));
    AddToSummary(line);
}

// Writes the paragraph on the user: first the debut or the rating, then the figures that stand
// out, then a remark on the opponent. Figures without a branch add nothing, so one goal or one
// assist goes unmentioned.
int TMatchReport::GetMyPlayerPerformance()
{
    AppLog("GetMyPlayerPerformance");
    const int playerId = PlayerId;
    const int clubId = PlayerClubId;
    // A player of 17 gets the tag and one of 18 does not. The age comes from the report, so it is
    // that of the match.
    const std::string age = m_MyAge < 18 ? "age<18" : "";
    const int appearances = Appearances(playerId, m_MatchLevel);

    if (appearances == 1) {
        const bool sub = m_MySubbedOn > 0;
        const std::string tag = sub ? subDebutTag(m_MyRating) : ratingTag(m_MyRating);
        std::string file;
        if (m_MatchLevel == 0) file = sub ? "Report_MyDebut_Club_Sub.txt" : "Report_MyDebut_Club.txt";
        if (m_MatchLevel == 1) file = sub ? "Report_MyDebut_International_Sub.txt" : "Report_MyDebut_International.txt";
        // A rating outside 0 to 10 or a level other than 0 and 1 leaves nothing to ask a template
        // for, and the empty text adds no words.
        AddToSummary(tag.empty() || file.empty() ? std::string() : GetRandomLine(file, 1, tag));
    } else {
        const std::string tag = ratingTag(m_MyRating);
        // The lowest band is requested without the age block, whatever the player's age.
        if (!tag.empty()) addMyLine("Report_MyRating.txt", tag, tag == "rating<3" ? "" : age, m_MyRating);
    }

    // A count of -1, the default in TMatchFigures, marks a player whose saves are not judged, and
    // he is described by goals, assists, tackles and passes instead. For the others the higher
    // limit is tested first: 8 saves give "saves>7", 5 give "saves>2", and 1 or 2 give no line.
    if (m_MySaves > -1) {
        if (m_MySaves == 0) addMyLine("Report_MySaves.txt", "saves=0", "", 0);
        else if (m_MySaves >= 8) addMyLine("Report_MySaves.txt", "saves>7", age, m_MySaves);
        else if (m_MySaves >= 3) addMyLine("Report_MySaves.txt", "saves>2", age, m_MySaves);
    } else {
        // The line for no goals can only reach positions from 7 up, because anyone else enters
        // this block only after scoring.
        if (GetDatabaseInt("position", "person", playerId) >= 7 || m_MyGoals > 0) {
            if (m_MyGoals == 0) addMyLine("Report_MyGoals.txt", "goals=0", "", 0);
            else if (m_MyGoals == 2) addMyLine("Report_MyGoals.txt", "goals=2", "", 2);
            else if (m_MyGoals == 3) addMyLine("Report_MyGoals.txt", "goals=3", "", 3);
            else if (m_MyGoals >= 4) addMyLine("Report_MyGoals.txt", "goals>3", "", m_MyGoals);
        }
        if (m_MyAssists == 2) addMyLine("Report_MyAssists.txt", "assists=2", "", 2);
        else if (m_MyAssists >= 3) addMyLine("Report_MyAssists.txt", "assists>2", "", m_MyAssists);
        if (m_MyTackles >= 9) addMyLine("Report_MyTackles.txt", "tackles>8", age, m_MyTackles);
        else if (m_MyTackles >= 5) addMyLine("Report_MyTackles.txt", "tackles>5", "", m_MyTackles);
        // No passes and two or more are each worth a line; exactly one is passed over. From 11 on
        // the higher section is used.
        if (m_MyPasses == 0) addMyLine("Report_MyPasses.txt", "passes=0", age, 0);
        else if (m_MyPasses >= 11) addMyLine("Report_MyPasses.txt", "passes>10", "", m_MyPasses);
        else if (m_MyPasses >= 2) addMyLine("Report_MyPasses.txt", "passes>1", age, m_MyPasses);
    }

    const int favourite = GetDatabaseInt("favouriteclub", "person", playerId);
    const int disliked = GetDatabaseInt("dislikedclub", "person", playerId);
    // True for a club that plays in this match and is not the user's own. With clubs 12 and 30 and
    // the user at 12, a favourite of 30 counts and a favourite of 12 does not.
    auto opponent = [&](int club) { return (club == m_ClubId1 || club == m_ClubId2) && club != clubId; };
    // The favourite club takes precedence, so at most one of the two remarks is printed.
    if (favourite > 0 && opponent(favourite))
        AddToSummary(GetRandomLine("Report_MyFavouriteClub.txt", 1));
    else if (disliked > 0 && opponent(disliked))
        AddToSummary(GetRandomLine("Report_MyDislikedClub.txt", 1));
    return 0;
}

// Keeps the article one flowing paragraph: the last line is taken back, the new text is joined to
// it and the result is wrapped again. Earlier lines are not touched. Nothing is inserted between
// the two, so a gap between sentences has to come with the texts.
int TMatchReport::AddToSummary(const std::string& text)
{
    std::string joined = text;
    // Done before the join so that only the new text is processed, not the line that already went
    // through it.
    ReplaceTextModifiers(joined, 0);
    if (!l_Summary.empty()) {
        joined = l_Summary.back() + joined;
        l_Summary.pop_back();
    }
    for (std::string& line : WrapWords(joined, kBodyWidth, bodyFont())) l_Summary.push_back(std::move(line));
    return 0;
}

int TMatchReport::JustifySummary()
{
    const IFontMeasure& font = bodyFont();
    // One space is held back from the width: with a space 4 wide the lines are stretched to 366 of
    // the 370.
    const int target = kBodyWidth - font.TextWidth(" ");
    // The last line stays as it is, like the end of any justified paragraph. Writing the test as i
    // + 1 also keeps an empty summary from wrapping the unsigned size below 0.
    for (std::size_t i = 0; i + 1 < l_Summary.size(); ++i) l_Summary[i] = JustifyLine(l_Summary[i], target, font);
    return 0;
}

// Builds the headline and body from a finished or loaded report. The names come before the details
// that print them, and justification comes last, because AddToSummary would otherwise wrap a line
// that is already stretched. Without an event list nothing is written. The summary is not emptied
// first, so a second run on the same report adds to the earlier article.
int TMatchReport::WriteUpMatchReport()
{
    if (!l_MatchReport) return 0;
    GetWinningLosingClubNames();
    GetHeadLine();
    GetSummary();
    GetDetails();
    JustifySummary();
    return 0;
}

// Tells which placeholders the code fills for a file, going by its name; rfind with position 0
// tests for a prefix. The answers have to follow the code that fills the lines: headlines
// GetHeadLine, events and finishes GetDetails, and the user's figures addMyLine.
std::vector<std::string> TMatchReport::TemplatePlaceholders(const std::string& file)
{
    if (file.rfind("Report_Headline_", 0) == 0) {
        // Equal goals leave the tally unfilled: a draw or a shoot-out has none.
        if (file == "Report_Headline_Draw.txt" || file == "Report_Headline_Penalties.txt")
            return {"$winningclubname", "$losingclubname", "$score1", "$score2"};
        return kHeadlineMarks;
    }
    if (file.rfind("Report_Details_", 0) == 0 || file == "Report_Summary_FullTimeWin.txt" ||
        file == "Report_Summary_FullTimeDraw.txt" || file == "Report_Summary_Penalties.txt" ||
        file == "Report_Summary_Aggregate.txt" || file == "Report_Summary_AwayGoalsWin.txt" ||
        file == "Report_Summary_AwayGoalsDraw.txt")
        return kEventMarks;
    if (file.rfind("Report_My", 0) == 0) {
        // These lines go straight to AddToSummary without passing through addMyLine, so a "%i" in
        // them would not be filled.
        if (file.rfind("Report_MyDebut", 0) == 0 || file == "Report_MyFavouriteClub.txt" ||
            file == "Report_MyDislikedClub.txt")
            return {};
        return {"%i"};
    }
    return {};
}

// The catalogue of what the write-up may request, built on the first call and shared afterwards. A
// new file name or tag in the code above needs its entry here as well. The files in the first
// group have a single section with an empty tag.
const std::vector<TMatchReport::TTemplateUse>& TMatchReport::TemplateFiles()
{
    static const std::vector<TTemplateUse> files = [] {
        std::vector<TTemplateUse> v;
        for (const char* f :
             {"Report_Headline_Penalties.txt", "Report_Headline_NormalScore.txt",
              "Report_Headline_NormalScoreRivals.txt", "Report_Headline_HeavyScore.txt",
              "Report_Headline_HeavyScoreRivals.txt", "Report_Headline_CrushingScore.txt",
              "Report_Headline_CrushingScoreRivals.txt", "Report_Headline_Draw.txt",
              "Report_Summary_HugelyEntertaining.txt", "Report_Summary_GoodPassing.txt",
              "Report_Summary_Entertaining.txt", "Report_Summary_Dull.txt", "Report_Summary_TooManyFreeKicks.txt",
              "Report_Summary_TooManyCards.txt", "Report_Summary_FullTimeDraw.txt", "Report_Summary_FullTimeWin.txt",
              "Report_Summary_Penalties.txt", "Report_Summary_Aggregate.txt", "Report_Summary_AwayGoalsDraw.txt",
              "Report_Summary_AwayGoalsWin.txt", "Report_Details_GoalScored.txt", "Report_Details_OwnGoal.txt",
              "Report_Details_CardRed.txt", "Report_Details_CardYellow.txt", "Report_Details_CardSecondYellow.txt",
              "Report_Details_GoalMissedPost.txt", "Report_Details_GoalMissedBar.txt",
              "Report_Details_GoalMissedSave.txt", "Report_MyFavouriteClub.txt", "Report_MyDislikedClub.txt"})
            v.push_back({f, {""}, false});
        // These are the bands of ratingTag, which is why the list serves the ordinary rating file
        // as well as the two debut files. The shorter list below holds the bands of subDebutTag.
        const std::vector<std::string> debut = {"rating<3", "rating>2", "rating>4", "rating>6", "rating>8"};
        const std::vector<std::string> subDebut = {"rating<5", "rating>4", "rating>6", "rating>8"};
        v.push_back({"Report_MyDebut_Club.txt", debut, false});
        v.push_back({"Report_MyDebut_International.txt", debut, false});
        v.push_back({"Report_MyDebut_Club_Sub.txt", subDebut, false});
        v.push_back({"Report_MyDebut_International_Sub.txt", subDebut, false});
        v.push_back({"Report_MyRating.txt", debut, true});
        v.push_back({"Report_MySaves.txt", {"saves=0", "saves>2", "saves>7"}, true});
        v.push_back({"Report_MyGoals.txt", {"goals=0", "goals=2", "goals=3", "goals>3"}, false});
        v.push_back({"Report_MyAssists.txt", {"assists=2", "assists>2"}, false});
        v.push_back({"Report_MyTackles.txt", {"tackles>5", "tackles>8"}, true});
        v.push_back({"Report_MyPasses.txt", {"passes=0", "passes>1", "passes>10"}, true});
        return v;
    }();
    return files;
}
