// The person store: changes held in memory, logged, replayed after a crash,
// undone with their transaction, and folded into the rows.
#include "app/sqliter.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/row_update.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PersonStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PersonStore().SetWriteThrough(false);
        for (long long id : {1LL, 2LL, 3LL})
            w.insert("person", {{"id", id}, {"tacklingF", 40.0 + static_cast<double>(id)}, {"potentialF", 60.0},
                                {"determination", 50LL}, {"loyalty", 10LL}, {"simulate", 1LL}});
    }
    void TearDown() override
    {
        PersonStore().SetGuard(false);
        PersonStore().SetWriteThrough(true);
    }
    // The row's own value, past the store.
    std::string row(const std::string& column, int id)
    {
        const TPersonStore::TSqlScope raw(false);
        return GetDatabaseString(column, "person", id);
    }
    std::string rowUnfolded(const std::string& column, int id)
    {
        const TPersonStore::TOverlayRead raw;
        TStatement st = db.Prepare("SELECT " + column + " FROM person WHERE id = ?", id);
        return st.Next() ? st.Text(0) : "-";
    }
    int logRows()
    {
        TStatement st = db.Prepare("SELECT count(*) FROM personlog");
        return st.Next() ? st.Int(0) : -1;
    }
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
        const TPersonStore::TLogScope day;
        s.Set(1, TPersonStore::TacklingF, 41.25);
        s.Set(2, TPersonStore::Determination, 51);
        s.Set(3, TPersonStore::TacklingF, 43.0); // as it was: nothing to log
    }
    UpdateDatabaseInt("person", "loyalty", 12, 3);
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
    s.Set(1, TPersonStore::PotentialF, 61.5); // committed on its own
    db.Query("BEGIN;");
    s.Set(1, TPersonStore::PotentialF, 70.0);
    s.Set(2, TPersonStore::PotentialF, 70.0);
    db.Query("ROLLBACK;");
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::PotentialF), 61.5);
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::PotentialF), 60.0);
    // The same for a write batch undone inside the day's transaction.
    db.Query("BEGIN;");
    {
        const TPersonStore::TLogScope day;
        s.Set(3, TPersonStore::PotentialF, 62.0);
        TDbBatch inner;
        s.Set(3, TPersonStore::PotentialF, 99.0);
        s.Set(1, TPersonStore::PotentialF, 99.0);
        inner.Rollback();
        EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::PotentialF), 61.5);
    }
    db.Query("COMMIT;");
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::PotentialF), 62.0);
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::PotentialF), 62.0);
}

TEST_F(PersonStoreTest, ARowMadeOrRemovedIsTheTruthForItsId)
{
    TPersonStore& s = PersonStore();
    s.Set(2, TPersonStore::TacklingF, 80.0);
    w.exec("DELETE FROM person WHERE id = 2");
    EXPECT_TRUE(std::isnan(s.Value(2, TPersonStore::TacklingF)));
    w.insert("person", {{"id", 2LL}, {"tacklingF", 20.0}});
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::TacklingF), 20.0);
    s.Set(1, TPersonStore::TacklingF, 30.0); // logs the forgetting of 2 too
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::TacklingF), 20.0);
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 30.0);
}

TEST_F(PersonStoreTest, RowWritesOfTheColumnsGoToTheStore)
{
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
    EXPECT_EQ(row("tacklingF", 1), "33.5");
    EXPECT_DOUBLE_EQ(PersonStore().Value(3, TPersonStore::Loyalty), 7);
}

TEST_F(PersonStoreTest, TheGuardRefusesSqlOnTheColumnsOutsideTheStore)
{
    TPersonStore& s = PersonStore();
    s.SetGuard(true);
    s.ClearGuardViolations();
    s.Set(1, TPersonStore::VisionF, 50.0);
    EXPECT_FALSE(db.Prepare("SELECT visionF FROM person WHERE id = 1").Ok());
    EXPECT_NE(db.Execute("UPDATE person SET loyalty = 3 WHERE id = 2"), SQLITE_OK);
    ASSERT_EQ(s.GuardViolations().size(), 2u);
    EXPECT_EQ(s.GuardViolations()[0], "read person.visionF");
    EXPECT_EQ(s.GuardViolations()[1], "write person.loyalty");
    // Other columns, reads the reader overlays, and SQL in a scope pass.
    s.ClearGuardViolations();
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
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::Loyalty), 11);
}

TEST_F(PersonStoreTest, ADamagedLogRowWithAHugeIdIsPassedOver)
{
    // One packed change (id, column, value) naming a person who does not
    // exist, with an id near the store's limit, beside a sound one.
    const std::int32_t ids[2] = {40'000'000, 1};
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
        sqlite3_bind_blob(st.Handle(), 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        ASSERT_EQ(st.Run(), SQLITE_OK);
    }
    reopen();
    TPersonStore& s = PersonStore();
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 44.5);
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::Determination), 52);
    EXPECT_TRUE(std::isnan(s.Value(40'000'000, TPersonStore::TacklingF))) << "nobody of that id";
    EXPECT_LT(s.IdRoom(), 1000u) << "the arrays grew to the damaged id";
}

namespace {

// The daily health step as one UPDATE over the rows wrote it: the reference
// the store's own arithmetic must match to the last bit.
std::string referenceHealthStep(const std::string& table)
{
    const std::string alcohol1 = "(CASE WHEN alcohol > 0 THEN alcohol - (alcohol*0.25) ELSE alcohol END)";
    const std::string alcohol = "(CASE WHEN " + alcohol1 + " < 2.5 THEN 0 ELSE " + alcohol1 + " END)";
    const std::string drugs1 = "(CASE WHEN drugs > 0 THEN drugs - 4 ELSE drugs END)";
    const std::string energy1 = "(CASE WHEN injurylength < 1 THEN energy+(10-(" + alcohol + "*0.1)) ELSE energy END)";
    const std::string length = "(CASE WHEN injurylength > 0 THEN injurylength-1 ELSE injurylength END)";
    return "UPDATE " + table + " SET gambling = CASE WHEN gambling > 0 THEN (gambling - 1) ELSE gambling END, "
           "alcohol = " + alcohol + ", drugs = CASE WHEN " + drugs1 + " < 0 THEN 0 ELSE " + drugs1 + " END, "
           "energy = CASE WHEN " + energy1 + " < 1 THEN 1 WHEN " + energy1 + " > 100 THEN 100 ELSE " + energy1 +
           " END, injurylength = " + length + ", injurytype = CASE WHEN injurytype > 0 AND " + length +
           " = 0 THEN 0 ELSE injurytype END, confidence = CASE WHEN confidence < 5 THEN ?1 ELSE confidence END "
           "WHERE gambling > 0 OR alcohol <> 0 OR drugs <> 0 OR energy < 1 OR energy > 100 "
           "OR (injurylength < 1 AND energy IS NOT 100) OR injurylength > 0 "
           "OR (injurytype > 0 AND injurylength = 0) OR confidence < 5";
}

std::string healthRows(const std::string& table)
{
    const TPersonStore::TSqlScope rows(false);
    std::string out;
    TStatement st = db.Prepare("SELECT id, quote(energy), quote(freetime), quote(confidence), quote(gambling), "
                               "quote(alcohol), quote(drugs), quote(injurytype), quote(injurylength) FROM " +
                               table + " ORDER BY id");
    while (st.Next()) {
        for (int c = 0; c < 9; ++c) out += st.Text(c) + " ";
        out += "\n";
    }
    return out;
}

} // namespace

TEST_F(PersonStoreTest, TheDailyHealthStepIsOneLogEntryAndEqualsTheRowsUpdate)
{
    // energy, confidence, gambling, alcohol, drugs, injury type, injury length;
    // "N" a NULL.
    const char* const cases[] = {
        "100, 75, 0, 0, 0, 0, 0",      // nothing to do
        "42.5, 3, 7, 11.3, 9, 0, 0",   // everything wears off, confidence raised
        "95, 50, 0, 2.9, 3, 0, 0",     // alcohol below 2.5 ends, drugs below 0 end
        "0.5, 50, 0, 100, 0, 0, 0",    // energy clamped up
        "140, 50, 0, 0, 0, 0, 0",      // and down
        "60, 50, 0, 0, 0, 2, 1",       // the injury ends today
        "60, 50, 0, 0, 0, 3, 9.5",     // an injury goes on: no energy back
        "60, 50, 0, 0, 0, 1, 0",       // an injury type left behind
        "N, 50, 1, 0, 0, 0, 0",        // NULL energy stays NULL
        "70, N, N, N, 5, N, N",        // NULLs elsewhere
        "99.999, 4.99, 0.5, 0.001, -3, 0, -2",
    };
    w.exec("DELETE FROM personhealth");
    int id = 1;
    for (const char* c : cases) {
        std::string values = c;
        for (std::size_t at = 0; (at = values.find('N', at)) != std::string::npos; at += 4) values.replace(at, 1, "NULL");
        const std::string v = "(" + std::to_string(id++) + ", " + values.substr(0, values.find(',')) + ", 80" +
                              values.substr(values.find(',')) + ")";
        w.exec("INSERT INTO personhealth (id, energy, freetime, confidence, gambling, alcohol, drugs, injurytype, "
               "injurylength) VALUES " + v);
    }
    {
        const TPersonStore::TSqlScope rows(false);
        w.exec("CREATE TABLE healthref AS SELECT * FROM personhealth");
    }
    PersonStore().Unload();

    TPersonStore& s = PersonStore();
    const int logBefore = logRows();
    for (int day = 0; day < 3; ++day) {
        const TPersonStore::TLogScope scope;
        s.HealthDay(12 + day);
        TStatement ref = db.Prepare(referenceHealthStep("healthref"), 12 + day);
        ASSERT_EQ(ref.Run(), SQLITE_OK);
    }
    EXPECT_EQ(logRows() - std::max(logBefore, 0), 3) << "one row a day, however many rows changed";
    // A kill now: the opening runs the logged steps again on the same numbers.
    reopen();
    EXPECT_EQ(healthRows("personhealth"), healthRows("healthref"));
    // A health row made later is one the next step goes over too.
    w.exec("INSERT INTO personhealth VALUES(500, 50, 80, 2, 0, 0, 0, 0, 0)");
    w.exec("INSERT INTO healthref VALUES(500, 50, 80, 2, 0, 0, 0, 0, 0)");
    s.HealthDay(9);
    TStatement ref = db.Prepare(referenceHealthStep("healthref"), 9);
    ASSERT_EQ(ref.Run(), SQLITE_OK);
    EXPECT_DOUBLE_EQ(s.Value(500, TPersonStore::Energy), 60);
    reopen();
    EXPECT_EQ(healthRows("personhealth"), healthRows("healthref"));
}

TEST_F(PersonStoreTest, TheGuardRefusesSqlOnTheHealthColumns)
{
    TPersonStore& s = PersonStore();
    s.SetGuard(true);
    w.exec("INSERT OR IGNORE INTO personhealth VALUES(1, 100.0, 100, 75, 0, 0, 0, 0, 0)");
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::Energy), 100); // the store in use
    s.ClearGuardViolations();
    EXPECT_FALSE(db.Prepare("SELECT energy FROM personhealth WHERE id = 1").Ok());
    EXPECT_NE(db.Execute("UPDATE personhealth SET injurylength = 3 WHERE id = 2"), SQLITE_OK);
    ASSERT_EQ(s.GuardViolations().size(), 2u);
    EXPECT_EQ(s.GuardViolations()[0], "read personhealth.energy");
    EXPECT_EQ(s.GuardViolations()[1], "write personhealth.injurylength");
    s.ClearGuardViolations();
    // The helpers read and write through the store.
    UpdateDatabaseFloat("personhealth", "energy", 55.5f, 1);
    EXPECT_FLOAT_EQ(GetDatabaseFloat("energy", "personhealth", 1), 55.5f);
    EXPECT_TRUE(s.GuardViolations().empty());
}

TEST_F(PersonStoreTest, AStatementPreparedAgainAfterASchemaChangeLosesNothing)
{
    // SQLite undoes and runs again a statement prepared before a table was
    // made; the store's changes not logged yet outlive that.
    TPersonStore& s = PersonStore();
    TStatement write = db.Prepare("UPDATE person SET lastname = 'Ode' WHERE id = 2");
    {
        const TPersonStore::TLogScope day;
        s.Set(1, TPersonStore::TacklingF, 45.5);
        w.exec("CREATE TABLE madetoday (a)");
        ASSERT_EQ(write.Run(), SQLITE_OK);
        EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 45.5);
    }
    reopen();
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::TacklingF), 45.5);
}

// The rank is held like the abilities; one column folded for some persons
// lets SQL sort them by it, and a replay after a crash sets the same numbers.
TEST_F(PersonStoreTest, OneColumnFoldedForSomePersonsIsSortedBySqlAndReplayedTheSame)
{
    TPersonStore& s = PersonStore();
    {
        const TPersonStore::TLogScope day;
        s.Set(1, TPersonStore::GlobalRankF, 300.5);
        s.Set(2, TPersonStore::GlobalRankF, 100.25);
        s.Set(3, TPersonStore::GlobalRankF, 200.0);
        s.Set(3, TPersonStore::TacklingF, 44.5);
    }
    EXPECT_NE(rowUnfolded("globalrankF", 1), "300.5");
    EXPECT_EQ(GetDatabaseString("globalrankF", "person", 2), "100.25");
    s.FoldColumn(TPersonStore::GlobalRankF, {1, 3});
    EXPECT_EQ(rowUnfolded("globalrankF", 1), "300.5");
    EXPECT_EQ(rowUnfolded("globalrankF", 3), "200.0");
    EXPECT_EQ(rowUnfolded("tacklingF", 3), "43.0"); // the other columns wait for the fold
    std::string order;
    {
        const TPersonStore::TOverlayRead folded;
        TStatement st = db.Prepare("SELECT id FROM person WHERE id <> 2 ORDER BY globalrankF DESC");
        while (st.Next()) order += std::to_string(st.Int(0));
    }
    EXPECT_EQ(order, "13");
    EXPECT_EQ(logRows(), 1); // the log keeps the changes until the whole fold

    reopen();
    EXPECT_DOUBLE_EQ(s.Value(1, TPersonStore::GlobalRankF), 300.5);
    EXPECT_DOUBLE_EQ(s.Value(2, TPersonStore::GlobalRankF), 100.25);
    EXPECT_DOUBLE_EQ(s.Value(3, TPersonStore::TacklingF), 44.5);
    s.Fold();
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(rowUnfolded("globalrankF", 2), "100.25");
    EXPECT_EQ(rowUnfolded("tacklingF", 3), "44.5");

    // The guard knows the rank as one of the store's columns.
    s.SetGuard(true);
    s.ClearGuardViolations();
    TStatement st = db.Prepare("SELECT globalrankF FROM person WHERE id = 1");
    EXPECT_FALSE(st.Ok());
    ASSERT_EQ(s.GuardViolations().size(), 1u);
    EXPECT_EQ(s.GuardViolations()[0], "read person.globalrankF");
}
