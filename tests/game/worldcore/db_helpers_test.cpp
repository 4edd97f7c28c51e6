/*
 * Checks the helpers that read and write one value by table and column name, and the batches that
 * group such writes. Names become part of the SQL text and so must be on a list of known names,
 * while values are bound. A read that finds nothing gives 0 or an empty string, and a write that
 * is refused returns a nonzero code. A write commits by itself when no transaction is open and
 * otherwise becomes part of the open one, which is why several tests check DbInTransaction after a
 * scope ends.
 */
#include "app/sqliter.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_update.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

namespace {

// Two clubs with different strengths let each test see that a write to one row has left the other
// alone.
class DbHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The division is an explicit NULL, used below for the case of a row that exists but holds
        // no value.
        w.insert("club", {{"id", 1LL}, {"name", std::string("Rovers")}, {"strength", 70LL}, {"division", nullptr}});
        w.insert("club", {{"id", 2LL}, {"name", std::string("Athletic")}, {"strength", 55LL}});
        // A row with id 0 must never be read: ids below 1 are "none".
        w.insert("club", {{"id", 0LL}, {"name", std::string("Nobody")}, {"strength", 99LL}});
        // A fraction and a negative number, for the checks on whole parts and signs.
        w.insert("stadium", {{"id", 4LL}, {"name", std::string("Park")}, {"latitude", 3.75}, {"capacity", -12LL}});
    }
    testsupport::WorldDb w;
};

} // namespace

TEST_F(DbHelpersTest, ReadsGiveEmptyValuesForMissingIdsRowsNullsAndColumns)
{
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 70);
    EXPECT_EQ(GetDatabaseString("name", "club", 2), "Athletic");
    EXPECT_FLOAT_EQ(GetDatabaseFloat("latitude", "stadium", 4), 3.75f);
    // The whole part of a stored float; a sign is kept.
    EXPECT_EQ(GetDatabaseInt("latitude", "stadium", 4), 3);
    EXPECT_EQ(GetDatabaseInt("capacity", "stadium", 4), -12);

    // Each case has a different reason for finding nothing, and all of them must look the same to
    // the caller in each of the three types.
    struct Case {
        const char* what;
        const char* column;
        const char* table;
        int id;
    } cases[] = {
        {"id 0", "strength", "club", 0},
        {"negative id", "strength", "club", -1},
        {"missing row", "strength", "club", 77},
        {"NULL value", "division", "club", 1},
        {"column the table lacks", "wage", "club", 1},
        {"column not on the list", "nosuchcolumn", "club", 1},
        {"table not on the list", "name", "club; DROP TABLE club", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetDatabaseInt(c.column, c.table, c.id), 0);
        EXPECT_EQ(GetDatabaseFloat(c.column, c.table, c.id), 0.0f);
        EXPECT_EQ(GetDatabaseString(c.column, c.table, c.id), "");
    }
    // Rows 0, 1 and 2 are still there, so the SQL in the last table name was not run.
    EXPECT_EQ(w.count("club"), 3);
}

TEST_F(DbHelpersTest, WritesBindValuesSoQuotesAndAccentsSurvive)
{
    // Both kinds of quote, letters outside ASCII and a statement end: pasted into the SQL text
    // this would break it, bound it is plain data.
    const std::string name = "O'Neil's \"Élan\" Ñ; DROP TABLE club; --";
    EXPECT_EQ(UpdateDatabaseString("club", "name", name, 2), 0);
    EXPECT_EQ(GetDatabaseString("name", "club", 2), name);
    EXPECT_EQ(GetDatabaseString("name", "club", 1), "Rovers");
    EXPECT_EQ(w.count("club"), 3);

    EXPECT_EQ(UpdateDatabaseInt("club", "strength", 81, 1), 0);
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 81);
    EXPECT_EQ(GetDatabaseInt("strength", "club", 2), 55);

    // Floats go in as the shortest text of the 4-byte value: a quarter stays a quarter.
    EXPECT_EQ(UpdateDatabaseFloat("stadium", "latitude", 0.25f, 4), 0);
    EXPECT_EQ(GetDatabaseString("latitude", "stadium", 4), "0.25");
    EXPECT_EQ(UpdateDatabaseFloat("stadium", "latitude", 18.288f, 4), 0);
    EXPECT_EQ(GetDatabaseFloat("latitude", "stadium", 4), 18.288f);
    // Plain widening of the 4-byte value gives a double slightly off 18.288, which would be stored
    // with a tail of extra digits.
    EXPECT_EQ(DbFloat(18.288f), 18.288);
}

TEST_F(DbHelpersTest, IdZeroWritesNothingAndEveryRowTakesTheExplicitForm)
{
    // With a second row a write meant for one id can be told from a write to all.
    w.exec("INSERT INTO gamedata (id, resting) VALUES (2, 1);");
    // Id 0 does not mean every row: the call fails and both rows keep their values. Writing to all
    // takes the AllRows functions below.
    EXPECT_NE(UpdateDatabaseInt("gamedata", "resting", 5, 0), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 1), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 2), 1);

    // A missing value also reads as 0, so 1 is written first; only then does the 0 read back below
    // prove a write.
    EXPECT_EQ(UpdateDatabaseInt("gamedata", "resting", 1, 1), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 1), 1);
    EXPECT_EQ(UpdateDatabaseInt("gamedata", "resting", 0, 1), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 1), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 2), 1);

    EXPECT_EQ(UpdateDatabaseIntAllRows("gamedata", "resting", 7), 0);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 1), 7);
    EXPECT_EQ(GetDatabaseInt("resting", "gamedata", 2), 7);
    EXPECT_EQ(UpdateDatabaseStringAllRows("gamedata", "version", "4.07'b"), 0);
    EXPECT_EQ(GetDatabaseString("version", "gamedata", 2), "4.07'b");
}

TEST_F(DbHelpersTest, UnlistedNamesAreRefusedAndChangeNothing)
{
    // The dump takes in the whole table, so a change in any row or column would show.
    const std::string before = w.dump("club");
    // Joined into the SQL unchecked, this name would set two columns at once.
    EXPECT_NE(UpdateDatabaseInt("club", "strength=0, name", 1, 1), 0);
    EXPECT_NE(UpdateDatabaseInt("club; DELETE FROM club", "strength", 1, 1), 0);
    // Set returns the object for chaining and so cannot report the bad name; Run does.
    EXPECT_NE(TRowUpdate("club").Set("name\"", std::string("x")).Run(1), 0);
    EXPECT_EQ(w.dump("club"), before);
}

TEST(DbNames, ListsAndPerCompetitionTables)
{
    EXPECT_TRUE(IsKnownTable("person"));
    EXPECT_TRUE(IsKnownTable("fixtures12"));
    EXPECT_TRUE(IsKnownTable("league7"));
    // In turn: no number, a leading zero, a minus sign, a letter after the digits, a capital, a
    // trailing character and nothing at all.
    for (const char* bad : {"fixtures", "fixtures012", "league-1", "league12a", "Person", "fixtures12;", ""})
        EXPECT_FALSE(IsKnownTable(bad)) << bad;
    EXPECT_TRUE(IsKnownColumn("for"));
    EXPECT_FALSE(IsKnownColumn("for\""));
    EXPECT_EQ(FixturesTableName(12), "fixtures12");
    EXPECT_EQ(LeagueTableName(3), "league3");
    // The brackets let SQLite take an SQL keyword as a column name.
    EXPECT_EQ(QuoteName("for"), "[for]");
}

TEST_F(DbHelpersTest, TheColumnForIsQuoted)
{
    // A per-competition table with an id and a column named like an SQL word.
    w.exec("CREATE TABLE league9 (id INTEGER PRIMARY KEY, \"for\" INTEGER);"
           "INSERT INTO league9 VALUES (3, 10);");
    EXPECT_EQ(GetDatabaseInt("for", "league9", 3), 10);
    EXPECT_EQ(UpdateDatabaseInt("league9", "for", 12, 3), 0);
    EXPECT_EQ(GetDatabaseInt("for", "league9", 3), 12);
}

TEST_F(DbHelpersTest, NextIdIsHighestPlusOne)
{
    EXPECT_EQ(GetNextId("news"), 1) << "missing table";
    w.exec("CREATE TABLE news (id INTEGER UNIQUE NOT NULL PRIMARY KEY, date INTEGER, content TEXT, type INTEGER);");
    EXPECT_EQ(GetNextId("news"), 1);
    // The ids are out of order and have gaps; 41 is the highest, so the next is 42 and the gaps
    // are not filled.
    w.exec("INSERT INTO news (id) VALUES (3), (41), (7);");
    EXPECT_EQ(GetNextId("news"), 42);
    // The table exists now and its next id is 42, so the 1 shows that the name was refused.
    EXPECT_EQ(GetNextId("news; DROP TABLE news"), 1);
}

TEST_F(DbHelpersTest, AWriterInsideACallersTransactionNeitherCommitsNorEndsIt)
{
    ASSERT_EQ(db.Query("BEGIN;"), 0);
    EXPECT_EQ(UpdateDatabaseInt("club", "strength", 1, 1), 0);
    EXPECT_EQ(UpdateDatabaseString("club", "name", "Gone", 2), 0);
    EXPECT_TRUE(DbInTransaction()) << "the writer ended the caller's transaction";
    // Inside the transaction its own uncommitted write is already visible.
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 1);
    ASSERT_EQ(db.Query("ROLLBACK;"), 0);
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 70);
    EXPECT_EQ(GetDatabaseString("name", "club", 2), "Athletic");

    // The same inside a batch of the program's own.
    {
        TDbBatch outer;
        UpdateDatabaseInt("club", "strength", 2, 1);
        {
            // Ends without a call to Rollback, which keeps its write, but only as part of the
            // outer batch. The outer rollback then undoes both and the strengths are 70 and 55
            // again.
            TDbBatch inner;
            UpdateDatabaseInt("club", "strength", 3, 2);
        }
        EXPECT_TRUE(DbInTransaction());
        outer.Rollback();
    }
    EXPECT_FALSE(DbInTransaction());
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 70);
    EXPECT_EQ(GetDatabaseInt("strength", "club", 2), 55);

    // On its own a writer commits.
    EXPECT_EQ(UpdateDatabaseInt("club", "strength", 4, 1), 0);
    EXPECT_FALSE(DbInTransaction());
    // SQLite refuses a BEGIN while a transaction is open, so this succeeds only if the write above
    // has ended its own. The ROLLBACK then has nothing to undo and the 4 stays.
    ASSERT_EQ(db.Query("BEGIN; ROLLBACK;"), 0);
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 4);
}

TEST_F(DbHelpersTest, AWriteThatFailsLeavesTheCallersEarlierWork)
{
    TDbBatch outer;
    UpdateDatabaseInt("club", "strength", 9, 1);
    EXPECT_NE(UpdateDatabaseInt("club", "wage", 1, 1), 0); // listed column, but not in club
    // Keeps the batch's work; the failed write has undone no more than itself, so the 9 written
    // before it remains.
    outer.Release();
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 9);
}

TEST_F(DbHelpersTest, AJoiningBatchIsTheCallersTransactionOrItsOwn)
{
    {
        TDbBatch outer;
        {
            TDbBatch joined = TDbBatch::Join();
            EXPECT_FALSE(joined.Active()); // no savepoint of its own
            UpdateDatabaseInt("club", "strength", 2, 1);
        }
        EXPECT_TRUE(DbInTransaction());
        outer.Rollback(); // the caller's undo takes the joined writes too
    }
    EXPECT_FALSE(DbInTransaction());
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 70);

    {
        // No transaction is open here, so Join starts one, and the end of the scope commits it.
        TDbBatch own = TDbBatch::Join();
        EXPECT_TRUE(own.Active());
        UpdateDatabaseInt("club", "strength", 3, 1);
        EXPECT_TRUE(DbInTransaction());
    }
    EXPECT_FALSE(DbInTransaction()); // committed on its own
    EXPECT_EQ(GetDatabaseInt("strength", "club", 1), 3);
}
