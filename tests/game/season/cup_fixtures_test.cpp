/*
 * Checks how a knock-out is cut into rounds and ties, and which fixture rows the generators then
 * write for clubs and national teams. The arithmetic is tested first, without a database, because
 * the later tests take their expected row counts from it. Those tests build nations, clubs and a
 * competition row, set the number of places in world_.entrants before calling a generator, and
 * read the rows back. A positive side is a drawn club; a negative one is a placeholder for a side
 * not yet known. The draw is random, so the tests check properties of it and not fixed pairings.
 */
#include "game/season/cup_fixtures.h"

#include "game/season/league_fixtures.h"
#include "season_test_support.h"

#include <map>
#include <set>

using namespace seasontest;

TEST(KnockoutRounds, RoundsForEntrants)
{
    // Up to 512 entrants the count is the smallest number of doublings that reaches them, and at
    // least 1: 9 entrants need 4 rounds, as 8 < 9 <= 16. Above that another rule holds: 513 gives
    // 22, not 10.
    const int cases[][2] = {{0, 1},   {1, 1},   {2, 1},   {3, 2},   {4, 2},   {5, 3},    {8, 3},    {9, 4},
                            {16, 4},  {17, 5},  {32, 5},  {33, 6},  {257, 9}, {512, 9},  {513, 22}, {600, 24}};
    for (const auto& c : cases) EXPECT_EQ(GetNoofRoundsKO(c[0]), c[1]) << c[0];
}

TEST(KnockoutRounds, TiesPerRound)
{
    const struct {
        int entrants, rounds;
        std::vector<int> ties;
    } cases[] = {
        {16, 0, {8, 4, 2, 1}}, {5, 0, {1, 2, 1}},    {3, 0, {1, 1}},  {20, 0, {4, 8, 4, 2, 1}},
        {2, 0, {1}},           {1, 0, {1}},          {0, 0, {0}},     {16, 2, {8, 4}},
        {5, 3, {3, 2, 1}},     {4, 4, {2, 1, 0, 0}}, {6, -1, {2, 2, 1}},
    };
    // With rounds at 0 or below, round 1 only trims the field to a power of two: 20 entrants play
    // 4 ties, and the 4 winners join 12 others for 8 ties. A given number of rounds halves from
    // the start instead, rounding up, so 5 over 3 rounds gives 3, 2, 1. Rounds after the single
    // last tie get 0, as in 4 over 4.
    for (const auto& c : cases) EXPECT_EQ(KnockoutTies(c.entrants, c.rounds), c.ties) << c.entrants;
    EXPECT_EQ(KnockoutTies(600, 0).size(), 24u);
}

// With as many rounds as needed every place of every round is taken: the
// first round's winners and the entrants that go straight to round 2 fill
// it exactly, and each later round holds the winners before it.
TEST(KnockoutRounds, NoEmptyPlaceForAnyEntrantCount)
{
    for (int q = 2; q <= 300; ++q) {
        const auto ties = KnockoutTies(q, 0);
        ASSERT_FALSE(ties.empty());
        // Entrants that skip round 1. For 5 there is 1 tie, so 5 - 2 = 3 skip it, and 1 winner + 3
        // fill the 2 ties of round 2. Two entrants have no second round, hence the size check
        // below.
        const int byes = q - 2 * ties[0];
        EXPECT_GE(byes, 0) << q;
        if (ties.size() > 1) EXPECT_EQ(ties[0] + byes, 2 * ties[1]) << q;
        else EXPECT_EQ(byes, 0) << q;
        for (std::size_t r = 2; r < ties.size(); ++r) EXPECT_EQ(ties[r - 1], 2 * ties[r]) << q;
        EXPECT_EQ(ties.back(), 1) << q;
    }
}

namespace {

class CupFixtures : public SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        addNation(1, 6, 80);
    }
    // A national cup (id 14) fed by all clubs of division 11 (n of them),
    // with q places.
    TCompetition::Ptr nationalCup(int clubs, int q, int legs = 0, int rounds = 0)
    {
        // Club ids run upwards from 101, so 16 clubs are 101 to 116. The number of clubs and the
        // number of places q are set apart, which lets a test have too few clubs or too many.
        addClubs(101, clubs, 1, 11);
        addPlace(1, 11, 100, 14);
        world_.entrants[14] = q;
        CompRow s;
        s.id = 14;
        s.type = 1;
        s.startmonth = 10;
        s.startweek = 1;
        s.duration = 7;
        s.brk = 5;
        s.primary = 6;
        s.secondary = 2;
        s.groups = 0;
        s.rounds = rounds;
        s.legs = legs;
        s.status = 3;
        return addCompetition(s);
    }
    // A negative leg takes the rows of both legs. The order of fixtures() is kept, and the tests
    // rely on it when they compare the i-th first leg with the i-th second leg.
    std::vector<Row> roundRows(int comp, int round, int leg = -1)
    {
        std::vector<Row> out;
        for (const auto& r : fixtures(comp))
            if (r.round == round && (leg < 0 || r.leg == leg)) out.push_back(r);
        return out;
    }
};

} // namespace

TEST_F(CupFixtures, InternationalKnockOutDatesAndPlaceholders)
{
    world_.entrants[54] = 8;
    CompRow s;
    s.id = 54;
    s.locale = 2;
    s.level = 1;
    s.based = 0;
    s.type = 1;
    s.startyear = 2009;
    s.startmonth = 6;
    s.startweek = 4;
    s.legs = 2;
    s.rounds = 0;
    CreateFixturesInternationalKO(*addCompetition(s));
    const auto rows = fixtures(54);
    ASSERT_EQ(rows.size(), 14u);
    // Eight entrants play 4 + 2 + 1 ties over two legs, 14 rows. Placeholders start again at -1 in
    // each round, and a second leg swaps the sides of its first. The second legs of a round are a
    // week apart, 30 June to 21 July in round 1, and the next round opens three days after the
    // last of them, on 24 July.
    const struct {
        int round, leg, home, away, m, d, type;
    } expected[] = {
        {1, 1, -1, -2, 6, 22, 4}, {1, 1, -3, -4, 6, 22, 4}, {1, 1, -5, -6, 6, 23, 4}, {1, 1, -7, -8, 6, 23, 4},
        {1, 2, -2, -1, 6, 30, 5}, {1, 2, -4, -3, 7, 7, 5},  {1, 2, -6, -5, 7, 14, 5}, {1, 2, -8, -7, 7, 21, 5},
        {2, 1, -1, -2, 7, 24, 4}, {2, 1, -3, -4, 7, 24, 4}, {2, 2, -2, -1, 7, 31, 5}, {2, 2, -4, -3, 8, 7, 5},
        {3, 1, -1, -2, 8, 10, 4}, {3, 2, -2, -1, 8, 17, 5},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        EXPECT_EQ(rows[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].round, e.round);
        EXPECT_EQ(rows[i].leg, e.leg);
        EXPECT_EQ(rows[i].home, e.home);
        EXPECT_EQ(rows[i].away, e.away);
        EXPECT_EQ(rows[i].matchtype, e.type);
        EXPECT_EQ(rows[i].date(), TDateTime::FromDate(2009, e.m, e.d));
    }
}

TEST_F(CupFixtures, InternationalKnockOutOfFiveLeavesNoEmptyPlace)
{
    world_.entrants[54] = 5;
    CompRow s;
    s.id = 54;
    s.level = 1;
    s.type = 1;
    s.rounds = 0;
    CreateFixturesInternationalKO(*addCompetition(s));
    // Five entrants play 1, 2 and 1 ties. Rounding up from the start would give 3 ties in round 1
    // and leave one side there with nobody to fill it.
    ASSERT_EQ(roundRows(54, 1).size(), 1u);
    ASSERT_EQ(roundRows(54, 2).size(), 2u);
    ASSERT_EQ(roundRows(54, 3).size(), 1u);
    for (const auto& r : fixtures(54)) EXPECT_EQ(r.matchtype, 3);
}

TEST_F(CupFixtures, SixteenClubsOverTwoLegsPlayFourRounds)
{
    CreateFixturesClubKO(*nationalCup(16, 16, 2));
    std::set<int> firstRound;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        const auto first = roundRows(14, round, 1), second = roundRows(14, round, 2);
        // Each round halves the ties: 16 >> 1 is 8, then 4, 2 and 1.
        ASSERT_EQ(first.size(), static_cast<std::size_t>(16 >> round));
        ASSERT_EQ(second.size(), first.size());
        for (const auto& r : first) {
            EXPECT_EQ(r.date(), first[0].date());
            // First legs must fall on the cup's primary day, 6. Second legs may also use the
            // secondary day, 2, but all ties of a leg still share one date.
            EXPECT_EQ(r.weekday(), 6);
            EXPECT_EQ(r.matchtype, 4);
        }
        for (std::size_t i = 0; i < second.size(); ++i) {
            EXPECT_EQ(second[i].date(), second[0].date());
            EXPECT_TRUE(second[i].weekday() == 6 || second[i].weekday() == 2);
            EXPECT_GT(second[i].day(), first[0].day());
            EXPECT_EQ(second[i].matchtype, 5);
            // The second leg is the first the other way round.
            EXPECT_EQ(second[i].home, first[i].away);
            EXPECT_EQ(second[i].away, first[i].home);
        }
        if (round == 1) {
            for (const auto& r : first) {
                firstRound.insert(r.home);
                firstRound.insert(r.away);
            }
        } else {
            // Only round 1 is drawn from clubs; later sides stay open until results are in.
            for (const auto& r : first) EXPECT_TRUE(r.home < 0 && r.away < 0);
        }
    }
    // Eight ties have 16 sides, so 16 different ids from 101 to 116 mean that every club was drawn
    // exactly once.
    EXPECT_EQ(firstRound.size(), 16u);
    EXPECT_EQ(*firstRound.begin(), 101);
    EXPECT_EQ(*firstRound.rbegin(), 116);
}

// Clubs still to come stand as placeholders -1, -2, ... with a real club
// against each of them while there are clubs enough, both legs alike.
TEST_F(CupFixtures, DummiesBecomePlaceholdersEachFacingAClub)
{
    for (const auto& [clubs, places] : std::vector<std::pair<int, int>>{{13, 16}, {4, 8}, {5, 8}, {3, 4}}) {
        // Several seeds are tried because a bad pairing might show up in only some draws. The
        // database is renewed each time, as nationalCup() adds the same club and competition ids
        // again.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(clubs) + " of " + std::to_string(places) + ", seed " + std::to_string(seed));
            freshDb();
            SeedRnd(seed);
            CreateFixturesClubKO(*nationalCup(clubs, places, 2));
            const auto first = roundRows(14, 1, 1), second = roundRows(14, 1, 2);
            std::set<int> open, real;
            for (const auto& r : first) {
                EXPECT_FALSE(r.home < 0 && r.away < 0) << r.home << " v " << r.away;
                for (int side : {r.home, r.away}) (side < 0 ? open : real).insert(side);
            }
            EXPECT_EQ(static_cast<int>(real.size()), clubs);
            // For 13 clubs in 16 places this expects three different placeholders, the lowest -3
            // and the highest -1, so exactly -3, -2 and -1. With the 13 clubs they make up all 16
            // sides, which rules out a club drawn twice.
            EXPECT_EQ(static_cast<int>(open.size()), places - clubs);
            EXPECT_EQ(*open.begin(), -(places - clubs));
            EXPECT_EQ(*open.rbegin(), -1);
            for (std::size_t i = 0; i < second.size(); ++i) {
                EXPECT_EQ(second[i].home, first[i].away);
                EXPECT_EQ(second[i].away, first[i].home);
            }
        }
    }
}

TEST_F(CupFixtures, MoreClubsThanPlacesLeavesTheLastDrawnOut)
{
    CreateFixturesClubKO(*nationalCup(10, 8));
    std::set<int> placed;
    for (const auto& r : roundRows(14, 1)) {
        placed.insert(r.home);
        placed.insert(r.away);
    }
    // Two of the ten clubs get no tie. Eight different ids above 100 show that no place went to a
    // placeholder or twice to one club.
    EXPECT_EQ(placed.size(), 8u);
    for (int team : placed) EXPECT_GT(team, 100);
}

// Five clubs: one tie in round 1, three clubs straight into round 2, whose
// last place waits for the round-1 winner.
TEST_F(CupFixtures, OddEntrantCountSendsTheRestStraightToRoundTwo)
{
    CreateFixturesClubKO(*nationalCup(5, 5));
    const auto one = roundRows(14, 1), two = roundRows(14, 2);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    std::set<int> clubs;
    int open = 0;
    for (const auto& r : one)
        for (int side : {r.home, r.away}) EXPECT_TRUE(clubs.insert(side).second && side > 0);
    // Round 2 has four sides: three clubs and one placeholder. Sharing the set with round 1 makes
    // insert() fail if a club that plays in round 1 also turns up here.
    for (const auto& r : two)
        for (int side : {r.home, r.away}) {
            if (side < 0) ++open;
            else EXPECT_TRUE(clubs.insert(side).second);
        }
    EXPECT_EQ(clubs.size(), 5u);
    EXPECT_EQ(open, 1);
    ASSERT_EQ(roundRows(14, 3).size(), 1u);
}

TEST_F(CupFixtures, AwkwardEntrantCountsEnd)
{
    for (int q : {0, 1, 25, 7}) {
        SCOPED_TRACE(q);
        freshDb();
        auto comp = nationalCup(q, q);
        CreateFixturesClubKO(*comp);
        // Each tie knocks out one side, so 25 clubs give 9 + 8 + 4 + 2 + 1 = 24 rows and 7 give 6.
        // A single club still gets one row, with only one side filled, and no clubs give none.
        const auto ties = KnockoutTies(q, 0);
        int expected = 0;
        for (int t : ties) expected += t;
        EXPECT_EQ(static_cast<int>(fixtures(14).size()), q == 0 ? 0 : expected);
        std::set<int> placed;
        for (const auto& r : fixtures(14))
            for (int side : {r.home, r.away})
                if (side > 0) EXPECT_TRUE(placed.insert(side).second);
        EXPECT_EQ(static_cast<int>(placed.size()), q);
    }
}

// A continental knock-out draws the clubs entered for it.
TEST_F(CupFixtures, ContinentalKnockOutDrawsItsEnteredClubs)
{
    for (int i = 0; i < 4; ++i) addClub(300 + i, 1, 11, 70 - i, 33);
    world_.entrants[33] = 4;
    CompRow s;
    s.id = 33;
    s.locale = 1;
    s.based = 6;
    s.type = 1;
    s.rounds = 0;
    s.legs = 1;
    s.startyear = 2009;
    s.startmonth = 2;
    s.startweek = 3;
    s.duration = 3;
    // CreateFixtures chooses the generator from the competition's row, unlike the tests above that
    // call one directly. With legs at 1 the ties get match type 2.
    CreateFixtures(*addCompetition(s));
    std::set<int> placed;
    for (const auto& r : roundRows(33, 1)) {
        EXPECT_EQ(r.matchtype, 2);
        placed.insert(r.home);
        placed.insert(r.away);
    }
    EXPECT_EQ(placed, (std::set<int>{300, 301, 302, 303}));
    EXPECT_EQ(roundRows(33, 2).size(), 1u);
}

// International matches of continent 6 on every day for two years: no day
// is free for a cup, a continental group stage or a national-team group
// stage of that continent; each search gives up after a year and the
// schedules are still written.
TEST_F(CupFixtures, GeneratorsEndWhenNoDayIsFree)
{
    addNation(12, 6, 70);
    CompRow busy;
    busy.id = 52;
    busy.locale = 1;
    busy.level = 1;
    busy.based = 6;
    busy.startyear = 2007;
    addCompetition(busy);
    CreateFixturesTable(52);
    TDateTime d = TDateTime::FromDate(2008, 7, 1);
    // The 730 days run from 1 July 2008 to 30 June 2010, long enough that a search starting some
    // months in still finds no gap within its year.
    for (int i = 1; i <= 730; ++i, d = AddDays(d, 1)) addFixture(52, i, d.Year, d.Month, d.Day, 1, 12);

    auto cup = nationalCup(8, 8, 2);
    CreateFixturesClubKO(*cup);
    // Eight clubs play 4 + 2 + 1 ties over two legs, so all 14 rows must be there even though no
    // date was free.
    EXPECT_EQ(fixtures(14).size(), 14u);

    for (int i = 0; i < 4; ++i) addClub(300 + i, 1, 12, 70 - i, 31);
    world_.entrants[31] = 4;
    CompRow continental;
    continental.id = 31;
    continental.locale = 1;
    continental.based = 6;
    CreateFixtures(*addCompetition(continental));
    // Four clubs meet each other home and away: 4 * 3 = 12 matches.
    EXPECT_EQ(fixtures(31).size(), 12u);

    CompRow qualifying;
    qualifying.id = 51;
    qualifying.locale = 1;
    qualifying.level = 1;
    qualifying.based = 6;
    qualifying.startmonth = 9;
    qualifying.duration = 22;
    CreateFixtures(*addCompetition(qualifying));
    EXPECT_EQ(fixtures(51).size(), 2u); // nations 1 and 12, home and away
}
