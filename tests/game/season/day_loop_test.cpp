// The day loop's stops and plays, the daily update's calendar, the season
// start's passes and the career-start date, on the small test world.
#include "game/model/match_report.h"
#include "game/season/league_fixtures.h"
#include "game/season/promotions.h"
#include "game/season/season_end.h"
#include "game/season/season_match_day.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/fixtures_of_day.h"
#include "day_loop_support.h"

#include <filesystem>

namespace {

constexpr int kEnglishLeague = 11;
constexpr int kSpanishLeague = 21;

TEST(ProgressThrottle, RedrawsScreenChangesAlwaysAndTheRestByTime)
{
    TProgressThrottle throttle(50);
    struct Step {
        int percent;
        long long now;
        bool due;
    };
    const Step steps[] = {
        {10, 1000, true},  // the first call draws
        {20, 1010, false}, // too soon
        {30, 1050, true},  // 50 ms on
        {30, 1200, false}, // nothing new to show
        {0, 1201, true},   // back to the screen: always
        {100, 1202, true}, // finished: always
        {40, 1203, false},
        {40, 1260, true},
    };
    for (const Step& s : steps) EXPECT_EQ(throttle.Due(s.percent, s.now), s.due) << s.percent << " at " << s.now;
}

class DayLoopTest : public DayLoopCareerTest {
protected:
    // Only these competitions run, with fixtures made now.
    void onlyCompetitions(std::initializer_list<int> comps)
    {
        std::string list;
        for (int id : comps) list += (list.empty() ? "" : ",") + std::to_string(id);
        exec("UPDATE competition SET simulate = CASE WHEN id IN (" + list + ") THEN 1 ELSE 0 END");
        setUpWorld();
        exec("DELETE FROM shortlist");
        for (int id : comps) {
            SelectCompetitionsAll(1);
            const TCompetition::Ptr comp = TCompetition::SelectCompetition(id);
            ASSERT_TRUE(comp);
            CreateFixtures(*comp);
        }
    }
    // The first match day (skip: of those after it).
    TDateTime firstFixtureDate(int comp, int skip = 0)
    {
        TStatement st = db.Prepare("SELECT DISTINCT dateYY, dateMM, dateDD FROM fixtures" + std::to_string(comp) +
                                   " ORDER BY dateYY, dateMM, dateDD LIMIT 1 OFFSET " + std::to_string(skip));
        EXPECT_TRUE(st.Ok() && st.Next());
        return TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2));
    }
    int onDay(int comp, const TDateTime& d, const std::string& condition)
    {
        return value("SELECT count() FROM fixtures" + std::to_string(comp) + " WHERE dateYY = " +
                     std::to_string(d.Year) + " AND dateMM = " + std::to_string(d.Month) +
                     " AND dateDD = " + std::to_string(d.Day) + " AND " + condition);
    }
    // Each row of the league table agrees with its club's played fixtures.
    void expectTableMatchesFixtures(int comp)
    {
        const std::string f = "fixtures" + std::to_string(comp);
        TStatement st = db.Prepare("SELECT clubid, played, won, drawn, lost, \"for\", against, points FROM league" +
                                   std::to_string(comp));
        int rows = 0;
        while (st.Ok() && st.Next()) {
            ++rows;
            const std::string club = std::to_string(st.Int(0));
            const std::string mine = "(hometeam = " + club + " OR awayteam = " + club + ") AND result = 1";
            const std::string own = "CASE WHEN hometeam = " + club + " THEN score1 ELSE score2 END";
            const std::string other = "CASE WHEN hometeam = " + club + " THEN score2 ELSE score1 END";
            SCOPED_TRACE("club " + club);
            EXPECT_EQ(st.Int(1), value("SELECT count() FROM " + f + " WHERE " + mine));
            EXPECT_EQ(st.Int(2), value("SELECT count() FROM " + f + " WHERE " + mine + " AND " + own + " > " + other));
            EXPECT_EQ(st.Int(3), value("SELECT count() FROM " + f + " WHERE " + mine + " AND " + own + " = " + other));
            EXPECT_EQ(st.Int(4), value("SELECT count() FROM " + f + " WHERE " + mine + " AND " + own + " < " + other));
            EXPECT_EQ(st.Int(5), value("SELECT total(" + own + ") FROM " + f + " WHERE " + mine));
            EXPECT_EQ(st.Int(6), value("SELECT total(" + other + ") FROM " + f + " WHERE " + mine));
            EXPECT_EQ(st.Int(7), 3 * st.Int(2) + st.Int(3));
        }
        EXPECT_GT(rows, 0);
    }
};

TEST_F(DayLoopTest, AFollowedFixtureDayStopsBeforeItsMatchesAndIsPlayedFromTheFixturesScreen)
{
    makeUser(5);
    onlyCompetitions({kEnglishLeague});
    const TDateTime first = firstFixtureDate(kEnglishLeague);
    dateGame = TDateTime::Add("D", -1, first);

    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(first));
    EXPECT_EQ(bFixturesToday, 1);
    EXPECT_EQ(host_.screens.back(), "fixturescreen");
    EXPECT_EQ(onDay(kEnglishLeague, first, "result = 0"), 4);

    // Play pressed on another screen only brings the fixtures screen up.
    host_.SetScreen("homescreen");
    const std::size_t shown = host_.screens.size();
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(first));
    EXPECT_EQ(host_.screens.size(), shown + 1);
    EXPECT_EQ(onDay(kEnglishLeague, first, "result = 0"), 4);

    // From the fixtures screen the day is played and the loop stops after it.
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(first));
    EXPECT_EQ(bFixturesToday, 0);
    EXPECT_EQ(onDay(kEnglishLeague, first, "result = 1"), 4);
    EXPECT_EQ(host_.screens.back(), "fixturescreen");
    expectTableMatchesFixtures(kEnglishLeague);
    EXPECT_GE(host_.saves, 4);
}

TEST_F(DayLoopTest, ADayNobodyFollowsIsPlayedWithoutAStop)
{
    makeUser(5);
    gFixtureSwitch = 0; // the user's region: England and Europe
    onlyCompetitions({kSpanishLeague});
    dateGame = firstFixtureDate(kSpanishLeague);
    PlayMatches(dateGame);
    // The next Sunday brings no news: the loop plays it and goes on to
    // Monday, which stops it.
    const TDateTime second = firstFixtureDate(kSpanishLeague, 1);
    ASSERT_EQ(TDateTime::WeekDay(second), 0);
    dateGame = TDateTime::Add("D", -1, second);
    exec("UPDATE personhealth SET freetime = 10 WHERE id = " + std::to_string(PlayerId));

    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(TDateTime::Add("D", 1, second)));
    EXPECT_EQ(onDay(kSpanishLeague, second, "result = 0"), 0);
    EXPECT_EQ(host_.screens.back(), "homescreen");
    EXPECT_EQ(value("SELECT freetime FROM personhealth WHERE id = " + std::to_string(PlayerId)), 100);
    expectTableMatchesFixtures(kSpanishLeague);
}

TEST_F(DayLoopTest, FixturesLeftByAnIncidentStopArePlayedBeforeTheDateMovesOn)
{
    makeUser(5);
    gFixtureSwitch = 0;
    onlyCompetitions({kSpanishLeague});
    dateGame = firstFixtureDate(kSpanishLeague);
    PlayMatches(dateGame);
    const TDateTime first = firstFixtureDate(kSpanishLeague, 1);
    dateGame = TDateTime::Add("D", -1, first);
    host_.incidentDue = true;

    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(first));
    EXPECT_EQ(host_.screens.back(), "incidentscreen");
    const int waiting = onDay(kSpanishLeague, first, "result = 0");
    EXPECT_GT(waiting, 0);

    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), ymd(TDateTime::Add("D", 1, first)));
    EXPECT_EQ(onDay(kSpanishLeague, first, "result = 0"), 0);
    // Played as match-day results, with table rows: not marked played as
    // they stood.
    EXPECT_EQ(value("SELECT sum(played) FROM league21"), 4 * waiting);
    EXPECT_GT(value("SELECT sum(score1 + score2) FROM fixtures21"), 0);
    expectTableMatchesFixtures(kSpanishLeague);
}

TEST_F(DayLoopTest, TheLoopStopsWhereTheHostEndsIt)
{
    struct EndsOn : RecordingDayLoopHost {
        int until = 0;
        bool StopAfterDay() override { return dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day >= until; }
    } host;
    host.until = 20080603;
    SetDayLoopHost(&host);
    onlyCompetitions({});
    dateGame = TDateTime::FromDate(2008, 6, 1); // a Sunday; Monday would stop anyway
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), 20080602);
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), 20080603);
    SetDayLoopHost(&host_);
}

TEST_F(DayLoopTest, DailyUpdateCalendar)
{
    onlyCompetitions({});
    makeUser(5);
    exec("UPDATE person SET dobmonth = 6, dobday = 13 WHERE id = " + std::to_string(PlayerId));
    struct Day {
        int y, m, d;
        int result;
        int finances, freeTime;
        const char* news; // a news text the day adds, "" none
    };
    const Day days[] = {
        {2008, 6, 11, 0, 0, 0, ""},                    // Wednesday in the window
        {2008, 6, 9, 1, 0, 1, ""},                     // Monday: free time
        {2008, 6, 13, 1, 1, 0, "Happy birthday"},      // Friday and his birthday
        {2008, 12, 25, 1, 0, 0, "Merry Christmas"},    // Thursday
        {2008, 8, 24, 1, 0, 0, "closes in a week"},
        {2008, 8, 30, 1, 0, 0, "closes tomorrow"},
        {2008, 9, 1, 1, 0, 1, "has closed"},           // a Monday too
        {2009, 1, 1, 1, 0, 0, "window is open"},
        {2008, 9, 3, 0, 0, 0, ""},                     // window shut
    };
    for (const Day& day : days) {
        SCOPED_TRACE(std::to_string(day.y) + "-" + std::to_string(day.m) + "-" + std::to_string(day.d));
        exec("DELETE FROM news");
        dateGame = TDateTime::FromDate(day.y, day.m, day.d);
        EXPECT_EQ(DoDailyUpdate(), day.result);
        EXPECT_EQ(newsMentions("weekly finances have been updated"), day.finances == 1);
        EXPECT_EQ(newsMentions("free time for the week has been updated"), day.freeTime == 1);
        if (*day.news) EXPECT_TRUE(newsMentions(day.news));
    }
}

TEST_F(DayLoopTest, FridayPaysTheWeekAndMondayRenewsTheFreeTime)
{
    onlyCompetitions({});
    makeUser(5);
    const std::string user = std::to_string(PlayerId);
    exec("UPDATE personhealth SET freetime = 10 WHERE id = " + user);
    dateGame = TDateTime::FromDate(2008, 10, 9); // a Thursday, no window news
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), 20081010);
    EXPECT_NE(value("SELECT cash FROM finances WHERE id = " + user), 500);
    EXPECT_TRUE(newsMentions("weekly finances have been updated"));
    PlayTime(0);
    EXPECT_EQ(ymd(dateGame), 20081013);
    EXPECT_EQ(value("SELECT freetime FROM personhealth WHERE id = " + user), 100);
}

TEST_F(DayLoopTest, InjuryRecoveryIsNews)
{
    onlyCompetitions({});
    makeUser(5);
    exec("UPDATE personhealth SET injurylength = 1, injurytype = 2 WHERE id = " + std::to_string(PlayerId));
    dateGame = TDateTime::FromDate(2008, 10, 8);
    DoDailyUpdate();
    EXPECT_TRUE(newsMentions("recovered from your injury"));
}

TEST_F(DayLoopTest, TheNewspaperButtonShowsReportsOneOrTwoDaysOld)
{
    onlyCompetitions({});
    makeUser(5);
    dateGame = TDateTime::FromDate(2008, 10, 8);
    EXPECT_EQ(CheckNewspaperButton(), 0); // no report yet
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    for (const auto& [age, shown] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
        auto report = TMatchReport::CreateMatchReport(5, 6);
        report->m_DateJulian = today - age;
        report->SaveMatchReport();
        EXPECT_EQ(CheckNewspaperButton(), shown) << age << " days old";
        EXPECT_EQ(host_.NewspaperButtonShown(), shown == 1);
    }
}

TEST_F(DayLoopTest, TheWindowsOpeningRebuildsTheShortlists)
{
    onlyCompetitions({});
    dateGame = TDateTime::FromDate(2009, 1, 1);
    EXPECT_EQ(value("SELECT count() FROM shortlist"), 0);
    EXPECT_EQ(CheckTransferWindow(), 1);
    EXPECT_GT(value("SELECT count() FROM shortlist"), 0);
}

TEST_F(DayLoopTest, TheInternationalPassRunsOnceAYearWithTheYearlyJobs)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1 WHERE level = 1");
    // A pool of eight horses, none on the market: the yearly jobs offer some.
    exec("DROP TABLE IF EXISTS horse");
    exec("CREATE TABLE horse (id INTEGER PRIMARY KEY, name TEXT, energy FLOAT, health FLOAT, strength FLOAT, "
         "form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER, form5 INTEGER, prize INTEGER, owned INTEGER, "
         "lastran INTEGER)");
    for (int i = 1; i <= 8; ++i) exec("INSERT INTO horse VALUES(NULL, 'Horse', 100, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0)");
    const auto forSale = [&] { return value("SELECT count() FROM horse WHERE owned = -1"); };
    for (const auto& [y, m, d] : std::vector<std::tuple<int, int, int>>{{2008, 6, 2}, {2008, 7, 1}}) {
        dateGame = TDateTime::FromDate(y, m, d);
        SetUpInternationals();
    }
    EXPECT_EQ(forSale(), 0);
    EXPECT_EQ(value("SELECT count() FROM sqlite_master WHERE name = 'fixtures51'"), 0);

    const int strengths = value("SELECT sum(strength * id) FROM nation");
    dateGame = TDateTime::FromDate(2008, 6, 1);
    CheckSeasonStart(0);
    EXPECT_GE(forSale(), 1);
    EXPECT_NE(value("SELECT sum(strength * id) FROM nation"), strengths);
    // Qualifiers for 2008 and the finals of 2009 are made now; each moved on
    // by its own edition.
    for (int id : {51, 52, 53, 54}) {
        SCOPED_TRACE(id);
        EXPECT_GT(value("SELECT count() FROM fixtures" + std::to_string(id)), 0);
    }
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 51"), 2010);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 53"), 2011);
    // Nothing of the clubs' competitions starts on the international day.
    EXPECT_EQ(value("SELECT count() FROM sqlite_master WHERE name = 'fixtures11'"), 0);
}

TEST_F(DayLoopTest, TheNationalPassStartsTheSeasonsOfItsMonth)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1 WHERE level = 0 AND locale = 0");
    dateGame = TDateTime::FromDate(2008, 6, 15);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT count() FROM sqlite_master WHERE name = 'fixtures11'"), 0);
    // The English and Spanish seasons start in August: they are made on the
    // first of July.
    dateGame = TDateTime::FromDate(2008, 7, 1);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT count() FROM fixtures11"), 56);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2009);
    EXPECT_GT(value("SELECT count() FROM fixtures21"), 0);
    EXPECT_GT(value("SELECT count() FROM fixtures14"), 0);
}

TEST_F(DayLoopTest, TheCareerStartsThreeDaysBeforeTheClubsFirstFixture)
{
    makeUser(5);
    onlyCompetitions({kEnglishLeague});
    const TDateTime first = firstFixtureDate(kEnglishLeague);
    struct Case {
        int daysBefore; // game date relative to the first fixture
        int expectBefore;
    };
    // Up to three days ahead nothing moves; further ahead the date walks
    // forward; a first fixture already behind moves the date back.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{10, 3}, Case{-5, 3}}) {
        SCOPED_TRACE(c.daysBefore);
        dateGame = TDateTime::Add("D", -c.daysBefore, first);
        SetSeasonStartDate();
        EXPECT_EQ(TDateTime::Diff("D", dateGame, first), c.expectBefore);
    }
}

TEST_F(DayLoopTest, WithoutAFixtureTheCareerWaitsForTheSeasonToBeMade)
{
    makeUser(5);
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1 WHERE id = 11");
    dateGame = TDateTime::FromDate(2008, 7, 20);
    SetSeasonStartDate();
    const TDateTime first = firstFixtureDate(kEnglishLeague);
    EXPECT_EQ(TDateTime::Diff("D", dateGame, first), 3);

    // A club that never plays is waited for two years at most.
    exec("UPDATE competition SET simulate = 0");
    exec("DROP TABLE fixtures11");
    dateGame = TDateTime::FromDate(2008, 7, 20);
    SetSeasonStartDate();
    EXPECT_EQ(ymd(dateGame), ymd(TDateTime::Add("D", 732, TDateTime::FromDate(2008, 7, 20))));
}

TEST_F(DayLoopTest, CareerStartKeepsTheUsersAgeAndSetsHisPotential)
{
    struct Case {
        int born, month;
        int dobYear; // after the start
        float potential;
    };
    // Born in December 1990 he is 18 on the career's first day and 17 on
    // the date the season starts: his birth year moves so that he stays 18.
    for (const Case c : {Case{1990, 12, 1989, 80}, Case{1985, 3, 1985, 33}}) {
        SCOPED_TRACE(c.born);
        exec("UPDATE competition SET startyear = 2008 WHERE id = 11");
        makeUser(5);
        onlyCompetitions({kEnglishLeague});
        exec("UPDATE person SET dobyear = " + std::to_string(c.born) + ", dobmonth = " + std::to_string(c.month) +
             ", dobday = 1, potentialF = 33 WHERE id = " + std::to_string(PlayerId));
        dateGame = TDateTime::FromDate(2008, 6, 1);
        CheckViewObjects();
        CheckSeasonStart(1);
        EXPECT_EQ(value("SELECT dobyear FROM person WHERE id = " + std::to_string(PlayerId)), c.dobYear);
        EXPECT_EQ(value("SELECT potentialF FROM person WHERE id = " + std::to_string(PlayerId)),
                  static_cast<int>(c.potential));
        EXPECT_EQ(TDateTime::Diff("D", dateGame, firstFixtureDate(kEnglishLeague)), 3);
        EXPECT_EQ(overdueFixtures(), 0);
    }
}

// A catch-up that plays overdue fixtures of one competition must leave a
// competition that finished the day before alone.
class CountingMatchDay : public TSeasonMatchDay {
public:
    std::vector<int> settled;
    void DoPromotionPlaces(int compId, int domestic) override
    {
        settled.push_back(compId);
        TSeasonMatchDay::DoPromotionPlaces(compId, domestic);
    }
};

TEST_F(DayLoopTest, TheCatchUpDoesNotSettleACompetitionTwice)
{
    CountingMatchDay matchDay;
    SetMatchDaySeams(&matchDay);
    onlyCompetitions({kEnglishLeague, kSpanishLeague});
    exec("UPDATE competition SET simulate = 0 WHERE id = 21");
    dateGame = firstFixtureDate(kEnglishLeague);
    for (int days = 0; days < 400 && CheckFixturesFinished(kEnglishLeague) == 0; ++days) {
        PlayMatches(dateGame);
        dateGame = TDateTime::Add("D", 1, dateGame);
    }
    ASSERT_EQ(std::count(matchDay.settled.begin(), matchDay.settled.end(), kEnglishLeague), 1);
    // The Spanish league was left behind: the fault check plays it.
    exec("UPDATE competition SET simulate = 1 WHERE id = 21");
    ASSERT_GT(overdueFixtures(), 0);
    DoFixtureFaultCheck();
    EXPECT_EQ(overdueFixtures(), 0);
    EXPECT_EQ(std::count(matchDay.settled.begin(), matchDay.settled.end(), kEnglishLeague), 1);
    SetMatchDaySeams(nullptr);
}

} // namespace

namespace {

TEST_F(DayLoopTest, APlayOffStillRunningOnItsSetUpDayIsMadeOnTheNextPass)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1, startyear = 2009 WHERE id = 11;"
         "UPDATE competition SET simulate = 1, startyear = 2010 WHERE id = 13;");
    // Last season's play-off: its final's second leg falls on 1 July.
    world_->createFixturesTable(13);
    exec("INSERT INTO fixtures13 (id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam, result) "
         "VALUES (1, 2009, 6, 27, 1, 4, 1, 11, 12, 1), (2, 2009, 7, 1, 1, 5, 2, 12, 11, 0)");
    dateGame = TDateTime::FromDate(2009, 7, 1);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 13"), 2010);
    // The league the play-off feeds waits for its final.
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2009);
    exec("UPDATE fixtures13 SET result = 1, score1 = 1");

    dateGame = TDateTime::FromDate(2009, 8, 1);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 13"), 2011);
    EXPECT_GT(value("SELECT count() FROM fixtures13 WHERE dateYY = 2010 AND result = 0"), 0);
    // The league is made once, after the final.
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2010);
    dateGame = TDateTime::FromDate(2009, 9, 1);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 13"), 2011);
}

} // namespace

namespace {

// Last season's play-off, pushed wholly past its set-up day (a summer
// tournament took its dates), finishes in August: the next one is made on
// the first pass after that, before the leagues that fill it end.
TEST_F(DayLoopTest, APlayOffPushedPastItsSetUpDayIsMadeBeforeItsLeagueEnds)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1, startyear = 2009 WHERE id IN (11, 12);"
         "UPDATE competition SET simulate = 1, startyear = 2009 WHERE id = 14;"
         "UPDATE competition SET simulate = 1, startyear = 2010 WHERE id = 13;");
    world_->createFixturesTable(13);
    exec("INSERT INTO fixtures13 (id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam, result) "
         "VALUES (1, 2009, 7, 4, 1, 4, 1, 11, 12, 1), (2, 2009, 8, 8, 1, 5, 2, 12, 11, 0)");
    auto startYear = [&](int comp) {
        return value("SELECT startyear FROM competition WHERE id = " + std::to_string(comp));
    };
    // Every day of July and August: the divisions whose clubs the play-off
    // moves wait for it, at the latest until the eve of their first day.
    for (TDateTime day = TDateTime::FromDate(2009, 7, 1); day.Month < 9; day = TDateTime::Add("D", 1, day)) {
        dateGame = day;
        CheckSeasonStart(0);
        EXPECT_EQ(startYear(13), 2010) << day.Month << "-" << day.Day;
        if (day.Month == 8 && day.Day == 6) EXPECT_EQ(startYear(12), 2009);
    }
    EXPECT_EQ(startYear(12), 2010); // made on the eve of its first day
    EXPECT_EQ(startYear(14), 2010);
    exec("UPDATE fixtures13 SET result = 1, score1 = 1");

    dateGame = TDateTime::FromDate(2009, 9, 1);
    CheckSeasonStart(0);
    EXPECT_EQ(startYear(13), 2011);
    EXPECT_EQ(value("SELECT count() FROM fixtures13 WHERE dateYY = 2010 AND (hometeam < 0 OR awayteam < 0)"),
              value("SELECT count() FROM fixtures13"));
    // Nothing else is made early, and the play-off only once.
    EXPECT_EQ(startYear(12), 2010);
    EXPECT_EQ(startYear(14), 2010);
    for (int month : {10, 11, 12}) {
        dateGame = TDateTime::FromDate(2009, month, 1);
        CheckSeasonStart(0);
    }
    EXPECT_EQ(startYear(13), 2011);

    // The second division's end fills its open places.
    SelectCompetitionsAll(1);
    DoPromotionPlaces(12, 1);
    EXPECT_EQ(value("SELECT count() FROM fixtures13 WHERE round = 1 AND (hometeam < 0 OR awayteam < 0)"), 0);
}

} // namespace

namespace {

// A summer tournament pushed last season's play-off final past the first
// division's set-up day: the division waits for the final and is drawn on
// the day after it, with the winner, at its full size.
TEST_F(DayLoopTest, ALeagueWaitsForThePlayOffThatFeedsIt)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1, startyear = 2009 WHERE id IN (11, 12);"
         "UPDATE competition SET simulate = 1, startyear = 2010 WHERE id = 13;");
    const int size = value("SELECT count() FROM club WHERE division = 11");
    const int size2 = value("SELECT count() FROM club WHERE division = 12");
    const int winner = value("SELECT min(id) FROM club WHERE division = 12");
    // One club went down; the play-off's winner is still to come up.
    exec("UPDATE club SET division = 12 WHERE id = (SELECT max(id) FROM club WHERE division = 11)");
    world_->createFixturesTable(13);
    exec("INSERT INTO fixtures13 (id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam, result) "
         "VALUES (1, 2009, 6, 27, 1, 4, 1, " + std::to_string(winner) + ", 99, 1), "
         "(2, 2009, 7, 3, 1, 5, 2, 99, " + std::to_string(winner) + ", 0)");
    for (int day : {1, 2, 3}) {
        dateGame = TDateTime::FromDate(2009, 7, day);
        CheckSeasonStart(0);
        EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2009) << "day " << day;
    }
    // The second division waits too: the play-off takes its winner from it.
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 12"), 2009);
    // The final is played and its winner promoted.
    exec("UPDATE fixtures13 SET result = 1, score1 = 0, score2 = 1;"
         "UPDATE club SET division = 11 WHERE id = " + std::to_string(winner));
    dateGame = TDateTime::FromDate(2009, 7, 4);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2010);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 12"), 2010);
    EXPECT_EQ(value("SELECT count() FROM league11"), size);
    EXPECT_EQ(value("SELECT count() FROM league12"), size2);
    EXPECT_EQ(value("SELECT count() FROM league11 WHERE clubid = " + std::to_string(winner)), 1);
    EXPECT_EQ(value("SELECT min(dateYY * 10000 + dateMM * 100 + dateDD) FROM fixtures11") / 100, 200908);
    // Made once.
    dateGame = TDateTime::FromDate(2009, 7, 5);
    CheckSeasonStart(0);
    EXPECT_EQ(value("SELECT startyear FROM competition WHERE id = 11"), 2010);
}

// A feeder that never finishes does not keep the league from its season.
TEST_F(DayLoopTest, ALeagueIsDrawnTheDayBeforeItsStartWhateverItsFeeders)
{
    onlyCompetitions({});
    exec("UPDATE competition SET simulate = 1, startyear = 2009 WHERE id = 11;"
         "UPDATE competition SET simulate = 1, startyear = 2010 WHERE id = 13;");
    world_->createFixturesTable(13);
    exec("INSERT INTO fixtures13 (id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam, result) "
         "VALUES (1, 2009, 6, 27, 1, 4, 1, 1, 2, 1), (2, 2009, 9, 3, 1, 5, 2, 2, 1, 0)");
    TDateTime day = TDateTime::FromDate(2009, 7, 1);
    int drawnOn = 0;
    for (int i = 0; i < 45 && drawnOn == 0; ++i, day = TDateTime::Add("D", 1, day)) {
        dateGame = day;
        CheckSeasonStart(0);
        if (value("SELECT startyear FROM competition WHERE id = 11") == 2010)
            drawnOn = day.Year * 10000 + day.Month * 100 + day.Day;
    }
    // The division starts in its second week of August.
    EXPECT_EQ(drawnOn, 20090807);
}

} // namespace
