/*
 * Checks how many clubs a competition can expect, worked out by following its promotion places
 * back to divisions, groups or earlier knock-out rounds. Competitions, clubs and places are
 * written to the database, and the counting call loads the places into the shared
 * TPromotionPlace::list. The run-once list is a second global, read from an ini file, and together
 * with the game date it decides when such a competition counts for nothing and is deleted. The
 * last part covers when a competition is complete, which that deletion waits for.
 */
#include "game/season/promotion_places.h"

#include "cups_test_support.h"
#include "game/season/run_once.h"
#include "game/season/season_end.h"
#include "support/test_support.h"

using namespace seasontest;
using namespace cupstest;

class PromotionPlacesTest : public SeasonTest {
protected:
    void TearDown() override
    {
        // The run-once list is global and would otherwise reach into the next test.
        listRunOnceComps.clear();
        SeasonTest::TearDown();
    }
};

TEST_F(PromotionPlacesTest, EntrantCountsByPlaceCode)
{
    addNation(1, 1, 50);
    addCompetition({.id = 10, .groups = 1});
    addCompetition({.id = 11, .groups = 3});
    addCompetition({.id = 12, .type = 0, .groups = 1});
    addCompetition({.id = 20, .type = 1, .rounds = 3});
    addClubs(100, 6, 1, 10);
    addClubs(200, 16, 1, 12);
    // Three rounds halve 16 to 8, 4 and 2, which gives the 2 expected for codes 103 and 104 below.
    addPlace(1, 12, 100, 20); // 16 entrants into a 3-round qualifier
    // The rounds belong to the target competition. They matter when keep is 0: six clubs and one
    // round give 3, while keep 1 leaves all 6.
    const struct {
        int place, parent, rounds, keep, expected;
    } cases[] = {
        {100, 10, 1, 1, 6},  // every club of the division
        {100, 10, 1, 0, 3},  // halved once for the target's one round
        {2, 11, 1, 1, 3},    // one per group of the parent
        {95, 10, 1, 1, 1},   // from the bottom, one per group
        {102, 10, 1, 1, 1},  {105, 10, 1, 1, 1}, {106, 10, 1, 1, 1},
        {103, 20, 1, 1, 2},  // 16 halved three times
        {104, 20, 1, 1, 2},
    };
    int id = 30;
    for (const auto& c : cases) {
        // A new target for each case keeps the places of earlier cases out of its count.
        addCompetition({.id = id, .type = 1, .rounds = c.rounds});
        addPlace(100 + id, c.parent, c.place, id);
        EXPECT_EQ(GetNoofTeamsInRound(id, c.keep), c.expected) << "place " << c.place;
        // With keep set, the places found stay in the list for the caller, here the single one
        // just added.
        if (c.keep) {
            ASSERT_EQ(TPromotionPlace::list.Count(), 1u);
            EXPECT_EQ(TPromotionPlace::list[0]->m_ParentId, c.parent);
        }
        ++id;
    }
    EXPECT_EQ(GetNoofTeamsInRound(99, 1), 0); // nothing points at it
}

TEST_F(PromotionPlacesTest, PlacesThatLoopBackEnd)
{
    addCompetition({.id = 40, .type = 1, .rounds = 1});
    addCompetition({.id = 41, .type = 1, .rounds = 1});
    // Each competition takes the winner of the other, so following the places without a stop would
    // never end. What matters is that the call returns; the number itself is left open.
    addPlace(1, 41, 103, 40);
    addPlace(2, 40, 103, 41);
    addPlace(3, 10, 2, 41);
    EXPECT_GE(GetNoofTeamsInRound(40, 1), 0);
}

TEST_F(PromotionPlacesTest, LoadersKeepTableOrder)
{
    // The arguments are the row's id, the parent, the place code and the target.
    addPlace(5, 10, 3, 20);
    addPlace(2, 10, 1, 21);
    addPlace(7, 11, 1, 20);
    SelectPromotionPlacesByParentId(10, 1);
    ASSERT_EQ(TPromotionPlace::list.Count(), 2u);
    // The 0 adds to the places already loaded, two plus one. The loader by target starts afresh
    // and finds the rows 5 and 7, in that order.
    SelectPromotionPlacesByParentId(11, 0);
    EXPECT_EQ(TPromotionPlace::list.Count(), 3u);
    SelectPromotionPlacesByPromotionToId(20);
    ASSERT_EQ(TPromotionPlace::list.Count(), 2u);
    EXPECT_EQ(TPromotionPlace::list[1]->m_ParentId, 11);
}

TEST_F(PromotionPlacesTest, RunOnceListAndItsEntrants)
{
    testsupport::TempDir dir;
    const std::string path = dir.str() + "RunOnceComps.ini";
    // Mixes both kinds of line ending with an empty last line, which is read as 0.
    testsupport::writeFile(path, "12\r\n40\n\n");
    SetUpRunOnceComps(path);
    EXPECT_EQ(CompInRunOnceList(12), 1);
    EXPECT_EQ(CompInRunOnceList(40), 1);
    EXPECT_EQ(CompInRunOnceList(41), 0);
    EXPECT_EQ(CompInRunOnceList(0), 1); // the trailing empty line
    // A missing file must also drop the entries read before.
    SetUpRunOnceComps(dir.str() + "missing.ini");
    EXPECT_TRUE(listRunOnceComps.empty());

    testsupport::writeFile(path, "40\n");
    SetUpRunOnceComps(path);
    addNation(1, 1, 50);
    addCompetition({.id = 40, .locale = 1, .type = 1, .rounds = 1});
    // Both clubs name competition 40 as their continental entry, so they count without any
    // promotion place.
    addClub(1, 1, 10, 80, 40);
    addClub(2, 1, 10, 70, 40);
    addPlace(1, 10, 1, 40);
    EXPECT_EQ(GetNoofTeamsInRound(40, 1), 3); // two entered in advance, one by place
    dateGame.Set_DateTimeSerial(CSTARTYEAR + 1, 6, 1, 12, 0, 0);
    EXPECT_EQ(GetNoofTeamsInRound(40, 1), 0);

    // The year after the start year the competition and its links go.
    addPlace(2, 40, 103, 41);
    DoContinentalPromotionsForNonSimulatedNations(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM competition WHERE id = 40"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM promotionplaces WHERE parentid = 40"), 0);
}

TEST_F(PromotionPlacesTest, ARunOnceCompetitionStillPlayedOnItsDeletionDayStaysUntilComplete)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.str() + "RunOnceComps.ini", "40\n");
    SetUpRunOnceComps(dir.str() + "RunOnceComps.ini");
    addNation(1, 1, 50);
    addCompetition({.id = 40, .locale = 1, .type = 1, .rounds = 2});
    addPlace(1, 40, 103, 41);
    // The fixtures table must exist before matches are put in, and it is what shows that the
    // competition is still being played.
    CreateFixturesTable(40);
    // Its semi-finals are played, its final is in February.
    putFixture(40, {1, 2008, 12, 1, 1, 0, 0, 1, 2, 1});
    putFixture(40, {2, 2008, 12, 1, 1, 0, 0, 3, 4, 1});
    putFixture(40, {3, 2009, 2, 10, 2, 0, 0, 1, 3, 0});
    dateGame.Set_DateTimeSerial(CSTARTYEAR + 1, 1, 1, 12, 0, 0);
    DoContinentalPromotionsForNonSimulatedNations(1);
    // The date alone would allow the deletion, but the unplayed final holds back both the
    // competition and its links.
    EXPECT_EQ(count("SELECT COUNT(*) FROM competition WHERE id = 40"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM promotionplaces WHERE parentid = 40"), 1);
    // Played: the next set-up day takes it away, in a later year too.
    exec("UPDATE fixtures40 SET result = 1");
    dateGame.Set_DateTimeSerial(CSTARTYEAR + 2, 1, 1, 12, 0, 0);
    DoContinentalPromotionsForNonSimulatedNations(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM competition WHERE id = 40"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM promotionplaces WHERE parentid = 40"), 0);
}

TEST_F(PromotionPlacesTest, CompetitionCompleteModes)
{
    addCompetition({.id = 10});
    addCompetition({.id = 11});
    // Competition 12 gets no fixtures of its own. Whether it is complete follows from the
    // competitions that feed it.
    addCompetition({.id = 12, .type = 3});
    CreateFixturesTable(10);
    CreateFixturesTable(11);
    EXPECT_EQ(CompetitionComplete(10, 0), 1); // no fixtures yet
    EXPECT_EQ(CompetitionComplete(10, 1), 1);
    putFixture(10, {1, 2008, 8, 1, 1, 1, 0, 1, 2, 0});
    // The later match is played and the earlier one is not, so mode 0 reports complete and mode 1
    // does not.
    putFixture(10, {2, 2008, 9, 1, 2, 1, 0, 2, 1, 1});
    EXPECT_EQ(CompetitionComplete(10, 0), 1); // only the latest-dated fixture counts
    EXPECT_EQ(CompetitionComplete(10, 1), 0); // part played
    putFixture(11, {1, 2008, 8, 1, 1, 1, 0, 1, 2, 1});
    addPlace(1, 10, 1, 12);
    addPlace(2, 11, 1, 12);
    // Competition 10 passes mode 0 when asked directly, yet as a feeder its open August match
    // still counts.
    EXPECT_EQ(CompetitionComplete(12, 0), 0); // one feeder still running
    exec("UPDATE fixtures10 SET result = 1");
    EXPECT_EQ(CompetitionComplete(12, 0), 1);
}

TEST_F(PromotionPlacesTest, EntrantCountsOfTheTestWorld)
{
    useTestWorld();
    SetUpRunOnceComps(std::string(TVL_TEST_WORLD_SOURCES) + "RunOnceComps.ini");
    const int first = count("SELECT COUNT(*) FROM club WHERE division = 11");
    const int second = count("SELECT COUNT(*) FROM club WHERE division = 12");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(GetNoofTeamsInRound(14, 1), first + second); // the cup takes both divisions
    EXPECT_EQ(GetNoofTeamsInRound(13, 1), 4);              // places 3 to 6 of the second division
    EXPECT_EQ(GetNoofTeamsInRound(11, 1), 2 + 1);          // two promoted, one play-off winner
    EXPECT_EQ(TPromotionPlace::list.Count(), 3u);
    const int entered = count("SELECT COUNT(*) FROM club WHERE continentalcompetition1 = 34");
    EXPECT_EQ(CompInRunOnceList(34), 1);
    // Clubs entered in advance are the lower limit, since promotion places may add more.
    EXPECT_GE(GetNoofTeamsInRound(34, 1), entered);
    dateGame.Set_DateTimeSerial(CSTARTYEAR + 1, 6, 1, 12, 0, 0);
    EXPECT_EQ(GetNoofTeamsInRound(34, 1), 0);
}
