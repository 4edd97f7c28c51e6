/*
 * Checks the round-robin league creator: who meets whom, how rounds and ids are numbered, and
 * which dates are used around breaks and international matches. Each test adds clubs and a
 * CompRow, runs CreateFixturesLeague or the CreateFixtures dispatcher, then reads the rows back
 * from the database. International matches have to be stored before the league is created, since
 * the creator looks for free days among them. Later tests cover the edges: too few clubs, a
 * calendar with no free day, the start year of the next edition, and a league that waits for teams
 * from its parent.
 */
#include "game/season/league_fixtures.h"

#include "season_test_support.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

using namespace seasontest;

namespace {

class LeagueFixtures : public SeasonTest {
protected:
    // Both nations share continent 6, so a qualifier based there concerns nation 1, whose clubs
    // fill the leagues below.
    void SetUp() override
    {
        SeasonTest::SetUp();
        addNation(1, 6, 80);
        addNation(2, 6, 70);
    }
    // A national-team qualifier of nation 1's continent with the given fixtures.
    void addInternationals(const std::vector<std::tuple<int, int, int, int, int>>& games)
    {
        // Each tuple is year, month, day, home and away, and ids count up from 1. Competition 51
        // and its table are created here, so call this once per database.
        CompRow q;
        q.id = 51;
        q.name = "Qualifying";
        q.locale = 1;
        q.level = 1;
        q.based = 6;
        addCompetition(q);
        CreateFixturesTable(51);
        int id = 0;
        for (const auto& [y, m, d, h, a] : games) addFixture(51, ++id, y, m, d, h, a);
    }
    // Each ordered pair's meetings and each round's fixtures.
    static void checkAllPlayAll(const std::vector<Row>& rows, const std::vector<int>& teams, int rounds)
    {
        // The key is ordered, home first, so home and away meetings are counted apart. The insert
        // into a round's set reports false when a team already plays in that round, which catches
        // double bookings.
        std::map<std::pair<int, int>, int> met;
        std::map<int, std::set<int>> playing;
        for (const auto& r : rows) {
            ++met[{r.home, r.away}];
            EXPECT_TRUE(playing[r.round].insert(r.home).second) << "round " << r.round;
            EXPECT_TRUE(playing[r.round].insert(r.away).second) << "round " << r.round;
        }
        for (int a : teams)
            for (int b : teams)
                if (a != b) {
                    // Indexing creates a zero for a pair that never met, so a missing meeting
                    // fails the comparison. With 4 rounds each side must host twice; with an odd
                    // number such as 3 only the total is checked, as the hosting cannot be even.
                    const int both = met[{a, b}] + met[{b, a}];
                    EXPECT_EQ(both, rounds) << a << " v " << b;
                    if (rounds % 2 == 0) EXPECT_EQ(met[std::make_pair(a, b)], rounds / 2) << a << " v " << b;
                }
    }
};

} // namespace

TEST_F(LeagueFixtures, TwentyClubsPlayThirtyEightRoundsOnFreeMatchDays)
{
    addClubs(101, 20, 1, 11);
    CompRow s;
    s.id = 11;
    s.midmonth = 12;
    s.midweek = 3;
    s.midduration = 2; // 15 to 29 December
    auto comp = addCompetition(s);
    // Nation 1's qualifiers, and an open qualifier of its continent.
    addInternationals({{2008, 9, 6, 1, 2}, {2008, 10, 11, 2, 1}, {2008, 11, 15, -1, -2}, {2009, 3, 28, 2, 9}});

    CreateFixturesLeague(*comp);
    const auto rows = fixtures(11);
    // 20 clubs each host the 19 others once: 20 x 19 = 380, in 38 rounds of 10.
    ASSERT_EQ(rows.size(), 380u);
    std::vector<int> teams;
    for (int i = 101; i <= 120; ++i) teams.push_back(i);
    checkAllPlayAll(rows, teams, 2);

    std::map<int, int> perRound;
    std::map<int, int> roundDay;
    for (const auto& r : rows) {
        ++perRound[r.round];
        // The position in the vector plus one, so ids must run from 1 without gaps in the order
        // the rows are read.
        EXPECT_EQ(r.id, &r - &rows[0] + 1);
        EXPECT_EQ(r.matchtype, 1);
        EXPECT_EQ(r.leg, 0);
        EXPECT_EQ(r.group, 0);
        EXPECT_TRUE(r.weekday() == 6 || r.weekday() == 3) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_FALSE(r.y == 2008 && r.m == 12 && r.d >= 15 && r.d <= 29) << "in the break";
        for (const auto& intl : fixtures(51)) {
            // Nation 9 plays nation 2 on 28 March, which does not involve nation 1, so that date
            // is left out of the distance check. The open match -1 v -2 stays in: either place
            // could still go to nation 1.
            if (intl.home == 9 || intl.away == 9) continue;
            EXPECT_GE(std::abs(r.day() - intl.day()), 3) << "round " << r.round;
        }
        roundDay[r.round] = r.day();
    }
    EXPECT_EQ(perRound.size(), 38u);
    for (const auto& [round, n] : perRound) EXPECT_EQ(n, 10) << round;
    for (int r = 2; r <= 38; ++r) EXPECT_LT(roundDay[r - 1], roundDay[r]);
    // A match of another nation is no reason to move: 28 March 2009 is used.
    const bool march28 = std::any_of(rows.begin(), rows.end(), [](const Row& r) {
        return r.y == 2009 && r.m == 3 && r.d == 28;
    });
    EXPECT_TRUE(march28);
    EXPECT_EQ(leagueRows(11).size(), 20u);
}

TEST_F(LeagueFixtures, NineteenClubsLeaveOneOutEachRoundWithConsecutiveIds)
{
    addClubs(101, 19, 1, 11);
    CompRow s;
    s.id = 11;
    CreateFixturesLeague(*addCompetition(s));
    const auto rows = fixtures(11);
    // An odd field is scheduled as if it had 20 slots, giving 2 x 19 = 38 rounds with 9 matches
    // and one club resting. The resting club's pairing must take no id, or the numbering would
    // show gaps.
    ASSERT_EQ(rows.size(), 19u * 18u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, static_cast<int>(i) + 1);
    std::map<int, int> perRound;
    for (const auto& r : rows) ++perRound[r.round];
    EXPECT_EQ(perRound.size(), 38u);
    for (const auto& [round, n] : perRound) EXPECT_EQ(n, 9);
}

TEST_F(LeagueFixtures, EveryPairMeetsRoundsTimesForSeveralSizes)
{
    const struct {
        int clubs, rounds;
    } cases[] = {{2, 2}, {3, 2}, {4, 4}, {7, 1}, {10, 2}, {16, 3}, {25, 2}};
    // Every case gets its own competition id and a block of club ids from id x 100, so the cases
    // can share one database without mixing clubs.
    int compId = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.clubs) + " clubs, rounds " + std::to_string(c.rounds));
        ++compId;
        addClubs(compId * 100, c.clubs, 1, compId);
        CompRow s;
        s.id = compId;
        s.rounds = c.rounds;
        CreateFixturesLeague(*addCompetition(s));
        const auto rows = fixtures(compId);
        // An odd number of clubs needs one more slot for the club that rests. Seven clubs with one
        // round use 8 slots, so 21 fixtures end in round 7; 25 clubs with two rounds use 26 slots
        // and end in round 50.
        const int slots = c.clubs % 2 == 0 ? c.clubs : c.clubs + 1;
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.clubs * (c.clubs - 1) / 2 * c.rounds));
        std::vector<int> teams;
        for (int i = 0; i < c.clubs; ++i) teams.push_back(compId * 100 + i);
        checkAllPlayAll(rows, teams, c.rounds);
        int lastRound = 0;
        for (const auto& r : rows) lastRound = std::max(lastRound, r.round);
        EXPECT_EQ(lastRound, (slots - 1) * c.rounds);
    }
}

TEST_F(LeagueFixtures, NoClubOrOneClubGivesNoFixtures)
{
    CompRow s;
    s.id = 11;
    CreateFixturesLeague(*addCompetition(s));
    EXPECT_TRUE(fixtures(11).empty());
    EXPECT_EQ(count("SELECT count() FROM league11"), 0);

    // A single club still gets its league row, although it has nobody to play.
    addClub(5, 1, 12, 50);
    s.id = 12;
    CreateFixturesLeague(*addCompetition(s));
    EXPECT_TRUE(fixtures(12).empty());
    EXPECT_EQ(leagueRows(12).size(), 1u);
}

TEST_F(LeagueFixtures, ShortSeasonsPlayMidweekAndSecondary99MeansSaturdaysOnly)
{
    addClubs(101, 10, 1, 11);
    addClubs(201, 10, 1, 12);
    CompRow s;
    s.id = 11;
    s.duration = 3; // 13 weeks less 2 spare for 18 match days
    s.rounds = 2;
    CreateFixturesLeague(*addCompetition(s));
    // Ten clubs need 18 match days, but only 11 weeks are usable, so Saturdays alone cannot hold
    // them.
    int midweek = 0;
    for (const auto& r : fixtures(11)) midweek += r.weekday() == 3;
    EXPECT_GT(midweek, 0);

    // The row keeps its short duration and two rounds, so the lack of room is the same, yet no
    // match may move to midweek.
    s.id = 12;
    s.secondary = 99;
    CreateFixturesLeague(*addCompetition(s));
    for (const auto& r : fixtures(12)) EXPECT_EQ(r.weekday(), 6);
}

// International fixtures of nation 1 on every day for two years: no day is
// free, every search gives up after a year and the league still gets its
// fixtures, on its primary weekday.
TEST_F(LeagueFixtures, NoFreeDateStillEnds)
{
    std::vector<std::tuple<int, int, int, int, int>> every;
    TDateTime d = TDateTime::FromDate(2008, 7, 1);
    for (int i = 0; i < 730; ++i, d = AddDays(d, 1)) every.emplace_back(d.Year, d.Month, d.Day, 1, 2);
    addInternationals(every);
    addClubs(101, 4, 1, 11);
    CompRow s;
    s.id = 11;
    CreateFixturesLeague(*addCompetition(s));
    const auto rows = fixtures(11);
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& r : rows) EXPECT_EQ(r.weekday(), 6);
}

TEST_F(LeagueFixtures, DispatcherMovesTheStartYearOnByOneEdition)
{
    addClubs(101, 4, 1, 11);
    const struct {
        int id, type, duration, brk;
        bool runOnce;
        int startYear;
    } cases[] = {
        {11, 0, 9, 3, false, 2009}, {12, 1, 20, 4, false, 2010}, {13, 1, 30, 6, false, 2011},
        {14, 1, 40, 8, false, 2012}, {15, 1, 20, 4, true, 2}, {16, 3, 1, 11, false, 2009},
    };
    // Duration plus brk is a multiple of 12 in each case, and the start year moves on by that many
    // years: 9 + 3 gives one, so 2009, and 40 + 8 gives four, so 2012. Competition 15 has the same
    // 24 months as 12, but as a run-once competition it must end at 2 and not 2010.
    for (const auto& c : cases) {
        if (c.runOnce) seams_.runOnce.insert(c.id);
        CompRow s;
        s.id = c.id;
        s.type = c.type;
        s.duration = c.duration;
        s.brk = c.brk;
        auto comp = addCompetition(s);
        CreateFixtures(*comp);
        // The new year has to reach both the object in memory and the stored row, or the two would
        // disagree about the next edition.
        EXPECT_EQ(comp->m_StartYear, c.startYear) << c.id;
        EXPECT_EQ(count("SELECT startyear FROM competition WHERE id = " + std::to_string(c.id)), c.startYear);
    }
    EXPECT_EQ(fixtures(11).size(), 12u);
    // A pool gets an empty table and no fixtures.
    EXPECT_EQ(count("SELECT count() FROM league16"), 0);
    EXPECT_EQ(count("SELECT count() FROM sqlite_master WHERE name = 'fixtures16'"), 0);
}

TEST_F(LeagueFixtures, ContinuationWaitsForItsQualifiersAfterItsParent)
{
    CompRow parent;
    parent.id = 21;
    addCompetition(parent);
    CreateFixturesTable(21);
    // The latest counted match is on 16 May. If the replay on 20 June counted too, the start would
    // move into July.
    addFixture(21, 1, 2009, 5, 2, 1, 2, 1, 0, 1);
    addFixture(21, 2, 2009, 5, 16, 1, 2, 2, 0, 0);
    addFixture(21, 3, 2009, 6, 20, 1, 2, 2, 3, 0); // a replay does not count
    addPlace(1, 21, 1, 22);
    addPlace(2, 21, 2, 22);
    addPlace(3, 21, 3, 22);
    world_.entrants[22] = 3;
    CompRow s;
    s.id = 22;
    s.type = 4;
    s.rounds = 2;
    auto comp = addCompetition(s);
    // The start month is still unset before the creator runs; the creator works it out from the
    // parent's fixtures.
    EXPECT_EQ(comp->m_StartMonth, 0);

    CreateFixturesLeague(*comp);
    // 16 May + 14 days = 30 May: week 5, day 29; the first Saturday after it.
    EXPECT_EQ(comp->m_StartYear, 2009);
    EXPECT_EQ(comp->m_StartMonth, 5);
    EXPECT_EQ(comp->m_StartWeek, 5);
    const auto rows = fixtures(22);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.front().date(), TDateTime::FromDate(2009, 5, 30));
    std::set<int> sides;
    for (const auto& r : rows) {
        sides.insert(r.home);
        sides.insert(r.away);
    }
    // All three places are open until the parent is decided, so the sides are placeholders and the
    // league table has no rows yet. Three sides meeting twice give the 6 fixtures.
    EXPECT_EQ(sides, (std::set<int>{-3, -2, -1}));
    EXPECT_EQ(count("SELECT count() FROM league22"), 0);
}
