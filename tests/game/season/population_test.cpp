// Squads topped up in the places they lack most, one manager per club, and
// the two-step retirement, on a copy of the small test world.
#include "game/model/person_generation.h"
#include "game/season/population.h"
#include "game/world/person_selections.h"
#include "game/world/person_tables.h"
#include "game/world/temp_person_table.h"
#include "season_career_support.h"

#include <map>

namespace {

// Pairs a set of counters with the position and side that should be filled next.
struct NeedCase {
    const char* name;
    TSquadCounters counters;
    int position, side;
};

// Starting from equal counts lets a case lower one or two places and know that nothing else is
// short.
TSquadCounters allOf(int n)
{
    TSquadCounters c;
    c.gk = c.dl = c.dr = c.dc = c.dm = c.ml = c.mr = c.mc = c.am = c.f = n;
    return c;
}

} // namespace

TEST(SquadCounters, MostNeededSlotFollowsThePriority)
{
    // Three in every other place do not outweigh a missing keeper.
    TSquadCounters noKeeper = allOf(3);
    noKeeper.gk = 0;
    TSquadCounters noLeftBack = allOf(1);
    noLeftBack.dl = 0;
    // With dm and am at zero the answer is still a second keeper, so neither of them counts as
    // short while the other places have one.
    TSquadCounters oneEach = allOf(1);
    oneEach.dm = oneEach.am = 0; // their need starts a level later
    // With two everywhere else, the missing am is finally the greatest need and gives position 6
    // with side 2.
    TSquadCounters twoEachButAm = allOf(2);
    twoEachButAm.am = 0;
    const NeedCase cases[] = {
        {"empty squad: a keeper", TSquadCounters{}, 1, 2},
        {"no keeper among many", noKeeper, 1, 2},
        {"left back before the wings", noLeftBack, 3, 0},
        {"one of everything: second keeper", oneEach, 1, 2},
        {"level 2 done: attacking midfielder", twoEachButAm, 6, 2},
    };
    for (const auto& c : cases) {
        // Zero is not an expected answer for the position, so a call that writes nothing fails the
        // check.
        int position = 0, side = 0;
        c.counters.MostNeeded(position, side);
        EXPECT_EQ(position, c.position) << c.name;
        EXPECT_EQ(side, c.side) << c.name;
    }
    // Both arguments are passed by reference and keep their values when no place is short. With
    // nine in each place, 4 and 1 must come back unchanged.
    int position = 4, side = 1; // nothing short at level 5: the last choice stays
    allOf(9).MostNeeded(position, side);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(side, 1);
}

TEST(SquadCounters, CountsBothPositionsBySide)
{
    TSquadCounters c;
    c.Count(3, 6); // D on all sides
    c.Count(4, 4); // DM left and centre
    c.Count(2, 0); // SW is a centre-back
    c.Count(8, 1);
    // The defender on all sides adds one each to dl, dr and dc, and the sweeper adds one more to
    // dc. That makes 4 in total, 2 of them in dc.
    EXPECT_EQ(c.dl + c.dr + c.dc, 4);
    EXPECT_EQ(c.dc, 2);
    EXPECT_EQ(c.dm, 1);
    EXPECT_EQ(c.ml + c.mc, 2);
    EXPECT_EQ(c.f, 1);
}

// Prepares clubs of a known size by releasing players to club 0, which stands for no club, so that
// generation has an exact gap to fill.
class PopulationTest : public SeasonCareerTest {
protected:
    int clubWithPlayers()
    {
        // Takes the lowest club id with at least 16 players, so that cutting down to 14 or 16 is
        // possible and the choice is the same on each run.
        return value("SELECT club FROM person WHERE classification = 0 AND club > 0 GROUP BY club "
                     "HAVING COUNT(*) >= 16 ORDER BY club LIMIT 1");
    }
    int players(int club)
    {
        return value("SELECT COUNT(*) FROM person WHERE classification = 0 AND club = " + std::to_string(club));
    }
    // Leaves the club n players, keepers first out when asked.
    void keepPlayers(int club, int n, bool dropKeepers)
    {
        const std::string c = std::to_string(club);
        // Keepers go before the cut below, so that the n players who stay are counted without
        // them.
        if (dropKeepers) exec("UPDATE person SET club = 0 WHERE club = " + c + " AND position = 1");
        // LIMIT -1 means no limit in SQLite, so OFFSET skips the n lowest ids and the rest are
        // released. Persons stay in the table with club 0, and a club that has fewer than n
        // players is left as it is.
        exec("UPDATE person SET club = 0 WHERE id IN (SELECT id FROM person WHERE club = " + c +
             " AND classification = 0 ORDER BY id LIMIT -1 OFFSET " + std::to_string(n) + ")");
    }
};

// Youngsters of 16 to 20 come through.
TEST_F(PopulationTest, SquadOfFourteenGetsTwoWithAKeeperFirst)
{
    const int club = clubWithPlayers();
    ASSERT_GT(club, 0);
    keepPlayers(club, 14, true);
    // Confirms that 14 players were left after the keepers went, since the two expected newcomers
    // depend on it.
    ASSERT_EQ(players(club), 14);
    // Read before generation, this id marks the border: persons at or above it are new, and the
    // first one created gets exactly this id.
    const int next = GetNextPersonID();
    SetUpTempPersonTable();
    // A second argument of 0 makes the first one a club id, and 1 makes it a nation id, as in the
    // nation pool test.
    CheckPlayerGeneration(club, 0, 1);
    EXPECT_EQ(players(club), 16);
    EXPECT_EQ(value("SELECT position FROM person WHERE id = " + std::to_string(next)), 1);
    // One count covers a missing first name, a person not simulated and a birth year out of range.
    // In 2008, for instance, the years 1988 to 1992 would pass.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE id >= " + std::to_string(next) + " AND (firstname = '' OR "
                    "simulate <> 1 OR dobyear < " + std::to_string(dateGame.Year - 20) + " OR dobyear > " +
                    std::to_string(dateGame.Year - 16) + ")"),
              0);
}

TEST_F(PopulationTest, FullSquadGetsNobodyAndTheMinimumIsTunable)
{
    const int club = clubWithPlayers();
    keepPlayers(club, 16, false);
    SetUpTempPersonTable();
    CheckPlayerGeneration(club, 0, 1);
    EXPECT_EQ(players(club), 16);
    // The minimum is a global, so it is put back before the check. Raising it from 16 to 20 must
    // bring exactly four more players.
    cMinSquadCount = 20;
    CheckPlayerGeneration(club, 0, 1);
    cMinSquadCount = 16;
    EXPECT_EQ(players(club), 20);
}

TEST_F(PopulationTest, EveryClubEndsWithOneManagerAndAFullSquad)
{
    // One club with two managers, one with none.
    const auto clubs = ids("SELECT id FROM club ORDER BY id");
    ASSERT_GE(clubs.size(), 2u);
    // Classifications 1 and 2 both count as managers, so both are released to leave the first club
    // with none.
    exec("UPDATE person SET club = 0 WHERE classification IN (1, 2) AND club = " + std::to_string(clubs[0]));
    // The spare manager must not already be at the second club, or the move would not give it two.
    // One just released from the first club will do as well.
    const int spare = value("SELECT id FROM person WHERE classification = 2 AND club <> " + std::to_string(clubs[1]) +
                            " LIMIT 1");
    exec("UPDATE person SET club = " + std::to_string(clubs[1]) + " WHERE id = " + std::to_string(spare));
    // Gives the existing persons their rows first, so the last check, which looks at ids from next
    // upwards, concerns what generation itself created.
    CreatePersonDataAll();
    const int next = GetNextPersonID();

    CheckPlayerGenerationAll(0);

    // Counts the clubs whose number of managers is not one, which catches both a gap left open and
    // a surplus manager not removed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM club WHERE (SELECT COUNT(*) FROM person WHERE person.club = club.id AND "
                    "classification IN (1, 2)) <> 1"),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM club WHERE (SELECT COUNT(*) FROM person WHERE person.club = club.id AND "
                    "classification = 0) < 16"),
              0);
    // The new persons have their career rows.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE id >= " + std::to_string(next) +
                    " AND id NOT IN (SELECT id FROM personcontract)"),
              0);
}

TEST_F(PopulationTest, NationPoolIsFilledWithoutAClub)
{
    // A nation added here has no persons yet, so the 16 found afterwards were all generated.
    exec("INSERT INTO nation (id, name, continent, strength) VALUES (99, 'Newland', 6, 40)");
    SetUpTempPersonTable();
    CheckPlayerGeneration(99, 1, 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE nationality = 99 AND club = 0"), 16);
    CheckPlayerGeneration(98, 1, 1); // no such nation: nothing
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE nationality = 98"), 0);
}

// Adds the tables from which a retired player must vanish and gives everyone a contract row, where
// the announcement is kept. Birth years are levelled so that age plays no part until a test sets
// it.
class RetirementTest : public PopulationTest {
protected:
    void SetUp() override
    {
        PopulationTest::SetUp();
        exec("CREATE TABLE shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, stage INTEGER)");
        exec("CREATE TABLE contractoffer (id INTEGER PRIMARY KEY, playerid INTEGER, clubid INTEGER)");
        CreatePersonDataAll();
        // Nobody is old unless a test says so.
        exec("UPDATE person SET dobyear = 1985");
    }
    int exists(int id) { return value("SELECT COUNT(*) FROM person WHERE id = " + std::to_string(id)); }
    // A value of 4 means that retirement is announced, and 0 that no mark is set.
    int mark(int id) { return value("SELECT transferlisted FROM personcontract WHERE id = " + std::to_string(id)); }
};

TEST_F(RetirementTest, NothingRetiresInTheFirstSeason)
{
    exec("UPDATE person SET dobyear = 1950");
    // The ids 1 to 19 are marked, so the count of 19 at the end shows that no mark was carried out
    // and none was added, although everyone was born in 1950.
    exec("UPDATE personcontract SET transferlisted = 4 WHERE id < 20");
    const int before = value("SELECT COUNT(*) FROM person");
    DoPlayerRetirement();
    EXPECT_EQ(value("SELECT COUNT(*) FROM person"), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personcontract WHERE transferlisted = 4"), 19);
}

TEST_F(RetirementTest, AnnouncedOneYearCarriedOutTheNext)
{
    // The four players take one role each: one leaves the game, one becomes a manager, one belongs
    // to the user and one is merely old.
    const auto players = ids("SELECT id FROM person WHERE classification = 0 AND club > 0 ORDER BY id LIMIT 4");
    const int leaver = players[0], toManager = players[1], user = players[2], veteran = players[3];
    const int manager = value("SELECT id FROM person WHERE classification = 2 AND club > 0 LIMIT 1");
    const int club = value("SELECT club FROM person WHERE id = " + std::to_string(toManager));
    exec("UPDATE person SET intelligence = 50 WHERE id = " + std::to_string(leaver));
    // Intelligence 80 against 50 is what separates the future manager from the leaver. Position 1
    // makes him a keeper, which the check on keepercoaching relies on.
    exec("UPDATE person SET intelligence = 80, position = 1 WHERE id = " + std::to_string(toManager));
    exec("UPDATE person SET dobyear = 1940 WHERE id IN (" + std::to_string(user) + ", " + std::to_string(veteran) +
         ")");
    exec("UPDATE person SET dobyear = 1930 WHERE id = " + std::to_string(manager));
    // These three carry the mark as if announced a year earlier. The veteran does not, so this run
    // may only announce him and must not remove him.
    exec("UPDATE personcontract SET transferlisted = 4 WHERE id IN (" + std::to_string(leaver) + ", " +
         std::to_string(toManager) + ", " + std::to_string(user) + ")");
    exec("INSERT INTO shortlist VALUES (1, " + std::to_string(leaver) + ", 2, 0)");
    exec("INSERT INTO contractoffer VALUES (1, " + std::to_string(leaver) + ", 3)");
    // Makes this player the user's own footballer, who is exempt although he is both marked and 69
    // years old in 2009.
    PlayerId = user;
    // Moves past the first season, in which nothing would retire.
    dateGame.Set_DateSerial(2009, 6, 1);

    DoPlayerRetirement();

    EXPECT_EQ(exists(leaver), 0);
    // The statistics rows must go with the person.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsleague WHERE id = " + std::to_string(leaver)), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM shortlist"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM contractoffer"), 0);
    // Intelligence 80: stays as his club's new manager, coaching keepers.
    EXPECT_EQ(value("SELECT classification FROM person WHERE id = " + std::to_string(toManager)), 2);
    EXPECT_EQ(value("SELECT club FROM person WHERE id = " + std::to_string(toManager)), club);
    EXPECT_GT(value("SELECT keepercoaching FROM person WHERE id = " + std::to_string(toManager)), 50);
    // The mark is cleared on the change of job, or the new manager would be due to retire at the
    // next run.
    EXPECT_EQ(mark(toManager), 0);
    // The user's footballer stays, unmarked, however old.
    EXPECT_EQ(exists(user), 1);
    EXPECT_EQ(mark(user), 0);
    // Over 43 always announced; an old manager by chance only, so not checked.
    EXPECT_EQ(mark(veteran), 4);
    EXPECT_TRUE(newsMentions("retire"));
}

TEST_F(RetirementTest, AnnouncementChancesByAge)
{
    dateGame.Set_DateSerial(2010, 6, 1);
    exec("UPDATE person SET dobyear = 1975 WHERE classification = 0"); // 35
    const int n = value("SELECT COUNT(*) FROM person WHERE classification = 0");
    DoPlayerRetirement();
    // No mark was set beforehand, so this counts the announcements of the single run above. For
    // 700 players the bounds are 87 and 350, around an expected 175.
    const int marked = value("SELECT COUNT(*) FROM personcontract WHERE transferlisted = 4");
    // About one in four of some 700 players; far from none and from all.
    EXPECT_GT(marked, n / 8);
    EXPECT_LT(marked, n / 2);
}

TEST_F(RetirementTest, AVeteranNoClubSignedIsAnnounced)
{
    struct Case {
        int club, simulate, age, mark;
    };
    // The first row is the one to be announced. The next two each change one condition, an age one
    // year lower or a person not simulated, and the last is a player of 34 with a club. None of
    // them depends on chance.
    const Case cases[] = {{0, 1, kVeteranAge, 4}, {0, 1, kVeteranAge - 1, 0}, {0, 0, kVeteranAge, 0}, {1, 1, 34, 0}};
    const auto players = ids("SELECT id FROM person WHERE classification = 0 ORDER BY id LIMIT 4");
    ASSERT_EQ(players.size(), 4u);
    dateGame.Set_DateSerial(2010, 6, 1);
    // Age is the difference of years alone, so with 2010 as the current year the birth year is
    // 2010 minus the wanted age.
    for (size_t i = 0; i < 4; ++i)
        exec("UPDATE person SET club = " + std::to_string(cases[i].club) + ", simulate = " +
             std::to_string(cases[i].simulate) + ", dobyear = " + std::to_string(2010 - cases[i].age) +
             " WHERE id = " + std::to_string(players[i]));
    DoPlayerRetirement();
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mark(players[i]), cases[i].mark);
    }
}
