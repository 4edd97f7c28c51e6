// Shirt numbers and squad status on a career made from the small test world.
// Club 1's players are persons 1..22 (keepers 1-3, defenders 4-10,
// midfielders 11-17, forwards 18-22), its manager 23.
#include "game/worldcore/db_helpers.h"
#include "game/world/squad_numbers.h"
#include "test_world_career.h"

namespace {

class SquadNumbersTest : public TestWorldCareer {
protected:
    int number(int id) { return GetDatabaseInt("squadno", "person", id); }
    void setNumber(int id, int n) { exec("UPDATE person SET squadno = " + std::to_string(n) + " WHERE id = " + std::to_string(id)); }
    // Numberless extra players of club 1 with ids from 2001.
    void addPlayers(int count, int firstNumber)
    {
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
             ") INSERT INTO person (id, club, classification, position, squadno, onloanto, simulate) "
             "SELECT 2000 + i, 1, 0, 5, CASE WHEN " + std::to_string(firstNumber) + " > 0 THEN " +
             std::to_string(firstNumber) + " + i - 1 ELSE 0 END, 0, 1 FROM n");
    }
    int numberless(int club)
    {
        return value("SELECT COUNT(*) FROM person WHERE club = " + std::to_string(club) +
                     " AND classification < 2 AND squadno < 1");
    }
};

} // namespace

TEST_F(SquadNumbersTest, DuplicatesGoToTheLowestIdOrTheUser)
{
    ASSERT_EQ(number(9), 7);
    ASSERT_EQ(number(5), 3);
    // Person 5 takes 7 from person 9, who gets the lowest free number (3).
    setNumber(5, 7);
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(number(5), 7);
    EXPECT_EQ(number(9), 3);

    // The user keeps his number whatever his id.
    setNumber(5, 3);
    setNumber(9, 3);
    PlayerId = 9;
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(number(9), 3);
    EXPECT_EQ(number(5), 7); // the free number 7 (person 9's old one)

    // Three holders: the lowest id keeps it; the others are numbered in
    // position order (defender 9 before midfielder 12).
    PlayerId = 0;
    setNumber(9, 7);
    setNumber(12, 7);
    ASSERT_EQ(number(5), 7);
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(number(5), 7);
    EXPECT_EQ(number(9), 3);
    EXPECT_EQ(number(12), 10);
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT squadno FROM person WHERE club = 1 AND classification < 2 "
                    "GROUP BY squadno HAVING COUNT(*) > 1)"),
              0);
}

TEST_F(SquadNumbersTest, NumberlessPlayersGetFreeNumbersInPositionOrder)
{
    // Persons 1..13 only: 1, 2 and 5..13 hold 1..11, keeper 3 and defender 4 none.
    exec("UPDATE person SET club = 0 WHERE club = 1 AND classification < 2 AND id > 13");
    const int held[] = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 11; ++i) setNumber(held[i], i + 1);
    setNumber(3, 0);
    setNumber(4, 0);
    const auto statements = UpdateSquadNumbers(1);
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], "UPDATE person SET squadno = 12 WHERE id = 3");
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(number(3), 12); // the keeper first, whatever suits him
    EXPECT_EQ(number(4), 13);
    EXPECT_TRUE(UpdateSquadNumbers(1).empty());
}

TEST_F(SquadNumbersTest, TooManyNumberlessOrTooFewShirts)
{
    // 91 numberless players: nobody is numbered.
    addPlayers(91, 0);
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(numberless(1), 91);
    exec("DELETE FROM person WHERE id > 2000");

    // Club 1 holds 1..21 and 25; 74 more hold 26..99, and four have none:
    // 22, 23 and 24 are handed out, the fourth stays without.
    addPlayers(74, 26);
    exec("INSERT INTO person (id, club, classification, position, squadno, onloanto) VALUES "
         "(3001, 1, 0, 3, 0, 0), (3002, 1, 0, 3, 0, 0), (3003, 1, 0, 3, 0, 0), (3004, 1, 0, 3, 0, 0)");
    CheckForDuplicateSquadNumbers(1);
    EXPECT_EQ(numberless(1), 1);
    EXPECT_EQ(value("SELECT MAX(squadno) FROM person WHERE id > 3000"), 24);
}

TEST_F(SquadNumbersTest, ChosenNumberSuitsThePosition)
{
    // Club 1 holds 1..10 and 12..20; person 100 (another club) signs.
    for (int id = 1; id <= 22; ++id) setNumber(id, id <= 10 ? id : id <= 19 ? id + 1 : 0);
    setNumber(22, 60); // above 50: never counts as held
    struct Case {
        int position, expected;
    };
    const Case cases[] = {{1, 21}, {2, 11}, {3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 11}, {8, 11}, {0, 0}, {9, 0}};
    for (const auto& c : cases) {
        exec("UPDATE person SET position = " + std::to_string(c.position) + " WHERE id = 100");
        EXPECT_EQ(ChooseSquadNumber(100, 1), c.expected) << "position " << c.position;
    }

    // An empty club: the lowest each position may wear; 9 and 10 only for forwards.
    const Case empty[] = {{1, 1}, {2, 2}, {3, 2}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 8}};
    for (const auto& c : empty) {
        exec("UPDATE person SET position = " + std::to_string(c.position) + " WHERE id = 100");
        EXPECT_EQ(ChooseSquadNumber(100, 29999), c.expected) << "position " << c.position;
        EXPECT_EQ(World().ChooseSquadNumber(100, 29999), c.expected);
    }
    exec("UPDATE person SET squadno = 0 WHERE club = 1");
    for (int n = 1; n <= 8; ++n) setNumber(n, n);
    exec("UPDATE person SET position = 3 WHERE id = 100");
    EXPECT_EQ(ChooseSquadNumber(100, 1), 11);
    exec("UPDATE person SET position = 7 WHERE id = 100");
    EXPECT_EQ(ChooseSquadNumber(100, 1), 9);
}

TEST_F(SquadNumbersTest, PreferredNumberAndWholeWorldRepair)
{
    PlayerId = 11;
    PlayerClubId = 1;
    const std::string before = world_->dump("person");
    CheckMyPreferredSquadNo(); // he asked for none
    EXPECT_EQ(world_->dump("person"), before);

    ASSERT_EQ(number(9), 7);
    const int old = number(11);
    exec("UPDATE person SET prefsquadno = 7 WHERE id = 11");
    CheckMyPreferredSquadNo();
    EXPECT_EQ(number(11), 7);
    EXPECT_EQ(number(9), old); // the only free number below the rest

    // Doubled and missing numbers all over the world are repaired.
    PlayerId = 0;
    exec("UPDATE person SET squadno = 4 WHERE club IN (2, 17) AND id % 3 = 0");
    exec("UPDATE person SET squadno = 0 WHERE club = 32");
    CheckForDuplicateSquadNumbersAll();
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT club, squadno FROM person WHERE classification < 2 AND club > 0 "
                    "GROUP BY club, squadno HAVING COUNT(*) > 1)"),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE classification < 2 AND club > 0 AND squadno < 1"), 0);
}

TEST_F(SquadNumbersTest, SquadStatusByRank)
{
    // Twenty persons at club 1: 18 players, the manager (23) and the coach (680).
    exec("UPDATE person SET club = 0 WHERE club = 1 AND id BETWEEN 19 AND 22");
    ASSERT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1"), 20);
    exec("UPDATE person SET globalrankF = id, squadstatus = 0 WHERE club = 1");
    exec("UPDATE person SET squadstatus = 5 WHERE id = 17"); // fourth best
    World().RefreshSquadStatus(1);
    EXPECT_EQ(GetDatabaseInt("squadstatus", "person", 680), 2);
    EXPECT_EQ(GetDatabaseInt("squadstatus", "person", 17), 5);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1 AND squadstatus = 1"), 13);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1 AND squadstatus = 0"), 5);
    // The five lowest ranks are 1..5.
    EXPECT_EQ(value("SELECT MAX(id) FROM person WHERE club = 1 AND squadstatus = 0"), 5);
}
