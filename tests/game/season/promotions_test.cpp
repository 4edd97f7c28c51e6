/*
 * Applies promotion places to finished competitions and checks where the clubs end up: in another
 * division, a knock-out draw, a pool or a continental competition. Each test builds standings or
 * fixtures first, then the places, and calls DoPromotionPlaces for the parent competition; two go
 * through PromoteClub or CheckSeasonComplete instead. Results are read back from the club, league
 * and fixtures tables. Unplayed matches matter as much as played ones, because they hold a
 * promotion back.
 */
#include "game/season/promotions.h"

#include "cups_test_support.h"
#include "game/season/promote_club.h"
#include "game/season/season_end.h"

using namespace seasontest;
using namespace cupstest;

// Nation 1 is there from the start, since the clubs of these tests belong to it.
class PromotionsTest : public SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        addNation(1, 1, 50);
    }
    // A finished league whose clubs first..first+n-1 finish in id order.
    void league(int id, int first, int n, int region = 0)
    {
        addCompetition({.id = id, .region = region});
        addClubs(first, n, 1, id);
        CreateLeagueTable(id);
        // Points fall by two per club, 30, 28, 26 and so on, so the order never depends on a tie.
        for (int i = 0; i < n; ++i) putStanding(id, first + i, 1, 10, 30 - 2 * i, 20 - i, 10 + i);
    }
};

TEST_F(PromotionsTest, ThreeUpThreeDownByCodesFromTheBottom)
{
    league(70, 100, 8);
    league(71, 200, 8);
    // Codes 97 to 99 count from the bottom. In a league of eight they pick the clubs 105, 106 and
    // 107.
    addPlace(1, 70, 97, 71);
    addPlace(2, 70, 98, 71);
    addPlace(3, 70, 99, 71);
    addPlace(4, 71, 1, 70);
    addPlace(5, 71, 2, 70);
    addPlace(6, 71, 3, 70);
    DoPromotionPlaces(70, 1);
    // The relegated clubs already have division 71 by now, but the promoted ones must still be 200
    // to 202, the top of the final table.
    DoPromotionPlaces(71, 1);
    for (int c = 100; c < 105; ++c) EXPECT_EQ(clubInt("division", c), 70) << c;
    for (int c = 105; c < 108; ++c) EXPECT_EQ(clubInt("division", c), 71) << c;
    for (int c = 200; c < 203; ++c) EXPECT_EQ(clubInt("division", c), 70) << c;
    for (int c = 203; c < 208; ++c) EXPECT_EQ(clubInt("division", c), 71) << c;
    // Without the domestic flag a national league moves nobody's division.
    exec("UPDATE club SET division = 70 WHERE id = 107");
    DoPromotionPlaces(70, 0);
    EXPECT_EQ(clubInt("division", 107), 70);
}

TEST_F(PromotionsTest, PlayOffWinnerPromotedThroughCode103)
{
    league(70, 100, 4);
    addCompetition({.id = 80, .type = 1, .rounds = 1, .legs = 2});
    addClubs(300, 2, 1, 71);
    CreateFixturesTable(80);
    // Club 300 wins the first leg 1-0 and loses the second 0-2, so a winner taken from the first
    // leg alone would be the wrong one.
    putFixture(80, {1, 2009, 5, 1, 1, 4, 1, 300, 301, 1, 1, 0});
    putFixture(80, {2, 2009, 5, 8, 1, 5, 2, 301, 300, 1, 2, 0}); // 301 wins 2-1 on aggregate
    addPlace(1, 80, 103, 70);
    DoPromotionPlaces(80, 0);
    EXPECT_EQ(clubInt("division", 301), 70);
    EXPECT_EQ(clubInt("division", 300), 71);
}

TEST_F(PromotionsTest, KnockOutFinalistsIntoAKnockOutAndAnUndecidedFinal)
{
    addCompetition({.id = 80, .type = 1, .rounds = 1, .legs = 1});
    addCompetition({.id = 81, .type = 1, .rounds = 1});
    addClubs(300, 4, 1, 71);
    CreateFixturesTable(80);
    CreateFixturesTable(81);
    putFixture(80, {1, 2009, 5, 1, 1, 2, 1, 300, 301, 1, 0, 2});
    // The negative team numbers are open slots, which the two finalists are to fill.
    putFixture(81, {1, 2009, 6, 1, 1, 3, 1, -1, -2, 0});
    addPlace(1, 80, 100, 81); // both finalists
    DoPromotionPlaces(80, 0);
    Row r = fixture(81, 1);
    // Compared as a set because either finalist may be drawn at home.
    EXPECT_EQ(std::set<int>({r.home, r.away}), std::set<int>({300, 301}));

    // A drawn final waiting for its replay applies no place of its winner.
    exec("UPDATE fixtures81 SET hometeam = -1, awayteam = -2");
    // The final now stands at 0-0, and the unplayed replay that follows leaves it without a
    // winner.
    exec("UPDATE fixtures80 SET score2 = 0");
    putFixture(80, {2, 2009, 5, 4, 1, 3, 3, 301, 300, 0});
    DoPromotionPlaces(80, 0);
    EXPECT_EQ(fixture(81, 1).home, -1);
    // 103 queues the replay's id as a pending entrant that waits for it.
    addPlace(2, 80, 103, 81);
    exec("DELETE FROM promotionplaces WHERE id = 1");
    DoPromotionPlaces(80, 0);
    r = fixture(81, 1);
    // The replay has id 2. It sits in the home slot with result -1 or in the away slot with -2, so
    // the sign tells which side is waiting.
    EXPECT_TRUE((r.home == 2 && r.result == -1) || (r.away == 2 && r.result == -2));
}

TEST_F(PromotionsTest, PoolFedByRegionPassesItsBestOnAtOnce)
{
    league(90, 100, 6);
    addCompetition({.id = 91, .locale = 0, .type = 3, .region = 1});
    addCompetition({.id = 92});
    CreateLeagueTable(91);
    // The stadiums lie at latitudes 40 to 45, so that the clubs spread over more than one region.
    for (int i = 0; i < 6; ++i) {
        db_->insert("stadium", {{"id", 10 + i}, {"latitude", 40.0 + i}, {"longitude", 1.0}});
        exec("UPDATE club SET stadium = " + std::to_string(10 + i) + " WHERE id = " + std::to_string(100 + i));
    }
    addPlace(1, 90, 108, 91);
    // The pool's own place must be applied within the single call for league 90 below.
    addPlace(2, 91, 1, 92);
    DoPromotionPlaces(90, 1);
    const auto pool = leagueRows(91);
    ASSERT_FALSE(pool.empty());
    int best = 0;
    for (int c = 100; c < 106; ++c) {
        const bool inRegion = clubInt("region", c) == 1;
        EXPECT_EQ(pool.count(c) == 1, inRegion) << c;
        if (inRegion && !best) best = c; // clubs finish in id order
    }
    // At least one club must be outside the region, or the check of each club would prove nothing
    // about the selection.
    EXPECT_LT(pool.size(), 6u);
    EXPECT_EQ(count("SELECT points FROM league91 WHERE clubid = " + std::to_string(best)),
              30 - 2 * (best - 100)); // the league record carried
    EXPECT_EQ(clubInt("division", best), 92);
}

TEST_F(PromotionsTest, GroupChoiceAndSeparation)
{
    addCompetition({.id = 95, .type = 2, .groups = 3});
    CreateLeagueTable(95);
    CreateFixturesTable(95);
    const struct {
        std::vector<int> sizes;
        // The smallest group gets the club, and among equals the one with the lowest number: sizes
        // 4, 4, 3 give group 3, and 4, 4, 4 give group 1.
        int expected;
    } cases[] = {{{4, 4, 3}, 3}, {{4, 4, 4}, 1}, {{3, 4, 4}, 1}};
    for (const auto& c : cases) {
        exec("DELETE FROM league95");
        exec("DELETE FROM fixtures95");
        int club = 500;
        for (int g = 0; g < 3; ++g)
            for (int i = 0; i < c.sizes[g]; ++i) putStanding(95, club++, g + 1, 0, 0);
        // The open slot is moved to the expected group, so the new club must take it over as home
        // team as well as enter the table.
        putFixture(95, {1, 2009, 1, 1, 1, 1, 0, -1, -2, 0});
        exec("UPDATE fixtures95 SET groupno = " + std::to_string(c.expected));
        const TLeague entry;
        PromoteClub(600, 95, 2, &entry, -1, -1, -1, 0);
        EXPECT_EQ(leagueRows(95)[600], c.expected);
        EXPECT_EQ(fixture(95, 1).home, 600);
    }
}

TEST_F(PromotionsTest, ContinentalEntriesRebuiltFromFinalTables)
{
    league(70, 100, 4);
    addCompetition({.id = 99, .locale = 1, .based = 1, .type = 1, .rounds = 1});
    CreateFixturesTable(70);
    putFixture(70, {1, 2009, 5, 1, 1, 1, 0, 100, 101, 1});
    // Club 103 finished last and holds an old entry, which the rebuild must clear while the
    // winner, club 100, gets its own.
    exec("UPDATE club SET continentalcompetition1 = 99 WHERE id = 103");
    addPlace(1, 70, 1, 99);
    CheckSeasonComplete({"1"});
    EXPECT_EQ(clubInt("continentalcompetition1", 100), 99);
    EXPECT_EQ(clubInt("continentalcompetition1", 103), 0);

    // A cup of the nation still running leaves the entries alone.
    addCompetition({.id = 60, .type = 1, .rounds = 1});
    CreateFixturesTable(60);
    // This cup match has no result, so the nation's season is not over. The old entry set again
    // for club 103 must then survive.
    putFixture(60, {1, 2009, 6, 1, 1, 2, 1, 101, 102, 0});
    exec("UPDATE club SET continentalcompetition1 = 99 WHERE id = 103");
    CheckSeasonComplete({"1"});
    EXPECT_EQ(clubInt("continentalcompetition1", 103), 99);
}
