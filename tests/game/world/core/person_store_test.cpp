// The person store: changes held in memory, logged, replayed after a crash,
// undone with their transaction, and folded into the rows.
#include "app/sqliter.h"
#include "game/world/core/db_batch.h"
#include "game/world/core/db_helpers.h"
#include "game/world/core/person_store.h"
#include "game/world/core/row_update.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every test gets three fresh persons with ids 1 to 3. The tests work by comparing two views of
// the same person: what the store answers through Value and the GetDatabase helpers, and what the
// row itself still holds, read with rowUnfolded.
class PersonStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With write-through off, a Set leaves the person row as it is until a fold, and the tests
        // depend on that gap. TearDown switches it back on because PersonStore() outlives the
        // single test.
        PersonStore().SetWriteThrough(false);
        for (long long id : {1LL, 2LL, 3LL})
            w.insert("person", {{"id", id}, {"tacklingF", 40.0 + static_cast<double>(id)}, {"potentialF", 60.0},
                                {"determination", 50LL}, {"loyalty", 10LL}, {"simulate", 1LL}});
    }
    void TearDown() override
    {
        // Done here rather than at the end of the guard test, so that the guard also goes off when
        // an ASSERT leaves that test early.
        PersonStore().SetGuard(false);
        PersonStore().SetWriteThrough(true);
    }
    // The row's own value, past the store.
    std::string row(const std::string& column, int id)
    {
        const TPersonStore::TSqlScope raw(false);
        return GetDatabaseString(column, "person", id);
    }
    // Prepares its own statement instead of using a helper that would answer from the store. The
    // column text is pasted into the SQL, so an expression such as typeof(determination) works
    // too. A missing row gives "-", which no expected value equals.
    std::string rowUnfolded(const std::string& column, int id)
    {
        const TPersonStore::TOverlayRead raw;
        TStatement st = db.Prepare("SELECT " + column + " FROM person WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "-";
    }
    // count(*) gives a row even for an empty table, so -1 means that the statement itself failed,
    // for instance because the log table has not been made yet.
    int logRows()
    {
        TStatement st = db.Prepare("SELECT count(*) FROM personlog");
        return st.Next() ? st.Int(0) : -1;
    }
    // Opens the same file again without calling Fold first, so unfolded changes have to come back
    // from the log. MustExist keeps a wrong path from passing as a new, empty database.
    void reopen()
    {
        const std::string path = w.path();
        db.Close();
        ASSERT_EQ(db.Open(path, 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
    }
    testsupport::WorldDb w{true};
};

} // namespace

TEST_F(PersonStoreTest, ChangesAreLoggedReplayedAfterACrashAndFolded)
{
    TPersonStore& s = PersonStore();
    {
        // Changes made while this scope lives are gathered into one log row. The block has to
        // close before the log is counted.
        const TPersonStore::TLogScope day;
        s.Set(1, TPersonStore::TacklingF, 41.25);
        s.Set(2, TPersonStore::Determination, 51);
        s.Set(3, TPersonStore::TacklingF, 43.0); // as it was: nothing to log
    }
    UpdateDatabaseInt("person", "loyalty", 12, 3);
    // Three changes but two rows: one for the whole day block and one for the loyalty update made
    // outside it.
    EXPECT_EQ(logRows(), 2);
    // The rows keep their numbers; every reader sees the store's.
    EXPECT_EQ(rowUnfolded("tacklingF", 1), "41.0");
    EXPECT_EQ(GetDatabaseString("tacklingF", "person", 1), "41.25");
    EXPECT_EQ(GetDatabaseInt("determination", "person", 2), 51);
    EXPECT_EQ(GetDatabaseString("determination", "person", 2), "51");
    EXPECT_EQ(GetDatabaseInt("loyalty", "person", 3), 12);

    // A program killed now: the next opening replays the log.
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 41.25);
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::Determination), 51);
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::Loyalty), 12);
    // Fold moves the values into the rows and empties the log, so the second reopening below has
    // only the rows to read from.
    s.Fold();
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(rowUnfolded("tacklingF", 1), "41.25");
    // Whole numbers stay whole in their integer columns.
    EXPECT_EQ(rowUnfolded("typeof(determination)", 2), "integer");
    EXPECT_EQ(rowUnfolded("loyalty", 3), "12");
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 41.25);
}

TEST_F(PersonStoreTest, ARolledBackTransactionTakesItsChangesBack)
{
    TPersonStore& s = PersonStore();
    // Made before BEGIN, so this is the value the rollback must return to: 61.5, not the 60.0
    // still standing in the row.
    s.Set(1, TPersonStore::PotentialF, 61.5); // committed on its own
    db.Query("BEGIN;");
    s.Set(1, TPersonStore::PotentialF, 70.0);
    s.Set(2, TPersonStore::PotentialF, 70.0);
    db.Query("ROLLBACK;");
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::PotentialF), 61.5);
    // Person 2 had no earlier change, so undoing his takes him back to the row's own 60.0.
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::PotentialF), 60.0);
    // The same for a write batch undone inside the day's transaction.
    db.Query("BEGIN;");
    {
        const TPersonStore::TLogScope day;
        s.Set(3, TPersonStore::PotentialF, 62.0);
        // The batch starts after person 3 was set to 62.0 in the same log scope. Its rollback must
        // take back just the two 99.0 values and leave the 62.0 to be logged with the day.
        TDbBatch inner;
        s.Set(3, TPersonStore::PotentialF, 99.0);
        s.Set(1, TPersonStore::PotentialF, 99.0);
        inner.Rollback();
        EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::PotentialF), 61.5);
    }
    // The log scope has closed by now, so its change is committed with the transaction. The
    // reopening then shows that the log carries 62.0 and not the undone 99.0.
    db.Query("COMMIT;");
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::PotentialF), 62.0);
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::PotentialF), 62.0);
}

TEST_F(PersonStoreTest, ARowMadeOrRemovedIsTheTruthForItsId)
{
    TPersonStore& s = PersonStore();
    // Leaves a change in the log for a row that is about to go. It must not come back when another
    // person takes the same id.
    s.Set(2, TPersonStore::TacklingF, 80.0);
    w.exec("DELETE FROM person WHERE id = 2");
    // NaN is the store's answer for an id that has no person.
    EXPECT_TRUE(std::isnan(s.Value(2, TPersonStore::TacklingF)));
    w.insert("person", {{"id", 2LL}, {"tacklingF", 20.0}});
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::TacklingF), 20.0);
    // The 80.0 for person 2 is still in the log. Without the logged forgetting, the replay would
    // lay it over the new row's 20.0.
    s.Set(1, TPersonStore::TacklingF, 30.0); // logs the forgetting of 2 too
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::TacklingF), 20.0);
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 30.0);
}

TEST_F(PersonStoreTest, RowWritesOfTheColumnsGoToTheStore)
{
    // One update mixes both kinds of column: lastname is written to the row, while tacklingF and
    // determination go to the store and leave the row at 41.0.
    TRowUpdate u("person");
    u.Set("tacklingF", 33.5f).Set("determination", 44).Set("lastname", std::string("Ode"));
    EXPECT_EQ(u.Run(1), SQLITE_OK);
    EXPECT_EQ(GetDatabaseString("lastname", "person", 1), "Ode");
    EXPECT_EQ(rowUnfolded("tacklingF", 1), "41.0");
    EXPECT_FLOAT_EQ(GetDatabaseFloat("tacklingF", "person", 1), 33.5f);
    EXPECT_EQ(GetDatabaseInt("determination", "person", 1), 44);
    // Every row at once: folded first, the rows written, read anew.
    EXPECT_EQ(UpdateDatabaseIntAllRows("person", "loyalty", 7), SQLITE_OK);
    EXPECT_EQ(row("loyalty", 2), "7");
    // The 33.5 was held only by the store until the update of all rows. Finding it in the row
    // shows that pending changes were folded and not lost when the store read the rows anew.
    EXPECT_EQ(row("tacklingF", 1), "33.5");
    EXPECT_DOUBLE_EQ(PersonStore().Value(3, TPersonStore::Loyalty), 7);
}

TEST_F(PersonStoreTest, TheGuardRefusesSqlOnTheColumnsOutsideTheStore)
{
    TPersonStore& s = PersonStore();
    s.SetGuard(true);
    s.ClearGuardViolations();
    // A change through the store itself is no violation, so the list below holds two entries and
    // not three.
    s.Set(1, TPersonStore::VisionF, 50.0);
    EXPECT_FALSE(db.Prepare("SELECT visionF FROM person WHERE id = 1").Ok());
    EXPECT_NE(db.Execute("UPDATE person SET loyalty = 3 WHERE id = 2"), SQLITE_OK);
    // An ASSERT, because the next lines index the list and must not run on a shorter one.
    ASSERT_EQ(s.GuardViolations().size(), 2u);
    EXPECT_EQ(s.GuardViolations()[0], "read person.visionF");
    EXPECT_EQ(s.GuardViolations()[1], "write person.loyalty");
    // Other columns, reads the reader overlays, and SQL in a scope pass.
    s.ClearGuardViolations();
    // vision and visionF are different columns, and just the second belongs to the store.
    EXPECT_TRUE(db.Prepare("SELECT lastname, vision FROM person WHERE id = 1").Ok());
    {
        const TPersonStore::TOverlayRead overlaid;
        EXPECT_TRUE(db.Prepare("SELECT * FROM person WHERE id = 1").Ok());
    }
    {
        const TPersonStore::TSqlScope rows(true);
        EXPECT_EQ(db.Execute("UPDATE person SET loyalty = loyalty + 1"), SQLITE_OK);
    }
    EXPECT_TRUE(s.GuardViolations().empty());
    // 10 + 1 = 11: the store has taken up what the SQL did to the rows, and the refused update to
    // 3 left no trace.
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::Loyalty), 11);
}

TEST_F(PersonStoreTest, ADamagedLogRowWithAHugeIdIsPassedOver)
{
    // One packed change (id, column, value) naming a person who does not
    // exist, with an id near the store's limit, beside a sound one.
    const std::int32_t ids[2] = {40'000'000, 1};
    // Each change is packed into 13 bytes, 4 for the id, 1 for the column and 8 for the value, so
    // this blob is 26 bytes long. The layout must match what the store's replay reads.
    std::string blob;
    for (std::int32_t id : ids) {
        const double value = 44.5;
        blob.append(reinterpret_cast<const char*>(&id), 4);
        blob.push_back(static_cast<char>(TPersonStore::TacklingF));
        blob.append(reinterpret_cast<const char*>(&value), 8);
    }
    {
        const TPersonStore::TLogScope day;
        PersonStore().Set(2, TPersonStore::Determination, 52); // makes the log table
    }
    {
        const TPersonStore::TSqlScope raw(false);
        TStatement st = db.Prepare("INSERT INTO personlog (changes) VALUES (?)");
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes while binding.
        sqlite3_bind_blob(st.Handle(), 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(st.Run(), SQLITE_OK);
    }
    reopen();
    TPersonStore& s = PersonStore();
    // The sound change comes after the damaged one in the same blob, so the replay must skip a
    // single change and not give up the rest of the row.
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 44.5);
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::Determination), 52);
    EXPECT_TRUE(std::isnan(s.Value(40'000'000, TPersonStore::TacklingF))) << "nobody of that id";
    // Arrays sized by the damaged id would need room for 40 million persons, where the highest
    // real id is 3.
    EXPECT_LT(s.IdRoom(), 1000u) << "the arrays grew to the damaged id";
}
