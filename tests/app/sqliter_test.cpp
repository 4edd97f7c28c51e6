/*
 * Checks the SQLite wrapper: open modes, queries, bound statements, undoing of failed batches and
 * the cache of compiled statements. Query runs one or more statements and keeps the rows in public
 * lists, while TStatement steps through rows one at a time and hands its compiled statement back
 * when destroyed. Scopes therefore matter: several blocks exist to end a statement before the next
 * check. The fixture opens a fresh in-memory database for each test, and tests that need a real
 * file use a temporary folder. SqlCounters runs on across connections, so tests compare
 * differences.
 */
#include "app/notify.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

std::string gNotified;
void recordNotify(const std::string& text, bool) { gNotified += text; }

// The table name is joined into the SQL because a name cannot be a bound parameter. -1 means that
// the query gave no row, which keeps a failure apart from the 0 of an empty table.
int countRows(TSQLiter& d, const std::string& table)
{
    TStatement st(d, "SELECT COUNT(*) FROM " + table);
    return st.Next() ? st.Int(0) : -1;
}

class SQLiterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running without a database.
        ASSERT_EQ(d.Open(":memory:"), SQLITE_OK);
        ASSERT_EQ(d.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, value REAL, note TEXT);"), 0);
    }
    TSQLiter d;
};

} // namespace

TEST(SQLiterOpen, MissingFileHandlingDependsOnMode)
{
    testsupport::TempDir dir;
    gNotified.clear();
    // The old handler is put back at the end. The checks in between use EXPECT, which does not
    // leave the test early.
    const NotifyHandler old = SetNotifyHandler(recordNotify);
    TSQLiter d;
    EXPECT_EQ(d.Open(":memory:"), SQLITE_OK);
    EXPECT_EQ(gNotified, "");

    const std::string career = dir.str() + "Career.db";
    // MustExist neither creates the file nor notifies; the caller learns of the failure from the
    // result and LastError.
    EXPECT_EQ(d.Open(career, 0, TSQLiter::OpenMode::MustExist), SQLITE_CANTOPEN);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(career));
    EXPECT_FALSE(d.LastError().empty());
    EXPECT_EQ(gNotified, "");

    // The default mode reports the missing file and then creates it.
    EXPECT_EQ(d.Open(career), SQLITE_OK);
    EXPECT_EQ(gNotified, "no database file found:\n" + career);
    EXPECT_EQ(d.Query("CREATE TABLE t (a);"), 0);
    d.Close();
    EXPECT_TRUE(std::filesystem::exists(career));
    EXPECT_EQ(d.Open(career, 0, TSQLiter::OpenMode::MustExist), SQLITE_OK);

    // Opens over a connection that is still open: Open replaces it without a Close first.
    EXPECT_EQ(d.Open(career, 0, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    EXPECT_NE(d.Query("INSERT INTO t VALUES (1);"), SQLITE_OK);
    SetNotifyHandler(old);
}

// A look into a closed WAL-mode save leaves nothing beside it, whatever its
// name holds (URI characters included), and changes nothing.
TEST(SQLiterOpen, ImmutableLeavesNoFilesBesideAWalDatabase)
{
    testsupport::TempDir dir;
    // In a URI, ? would start the parameters, # would cut the name and %20 would become a blank,
    // so the second name works only if these characters are escaped.
    for (const std::string name : {"Career.db", "Odd ?immutable=0&mode=rw #%20name.db"}) {
        const std::string career = dir.str() + name;
        {
            // The end of this block closes the only connection. SQLite then moves the WAL contents
            // into the database and deletes the WAL file, so the row is in the main file for the
            // look below.
            TSQLiter d;
            ASSERT_EQ(d.Open(career), SQLITE_OK);
            ASSERT_EQ(d.Query("PRAGMA journal_mode = WAL; CREATE TABLE t (a); INSERT INTO t VALUES (7);"), 0);
        }
        ASSERT_FALSE(std::filesystem::exists(career + "-wal"));
        TSQLiter look;
        ASSERT_EQ(look.Open(career, 1, TSQLiter::OpenMode::Immutable), SQLITE_OK) << name;
        EXPECT_EQ(countRows(look, "t"), 1);
        EXPECT_NE(look.Query("INSERT INTO t VALUES (1);"), SQLITE_OK);
        look.Close();
        EXPECT_FALSE(std::filesystem::exists(career + "-wal")) << name;
        EXPECT_FALSE(std::filesystem::exists(career + "-shm")) << name;
    }
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    // One database for each name and nothing else, such as a file under a shortened name.
    EXPECT_EQ(files, 2u);
    TSQLiter missing;
    EXPECT_NE(missing.Open(dir.str() + "None.db", 1, TSQLiter::OpenMode::Immutable), SQLITE_OK);
}

TEST_F(SQLiterTest, QueryCollectsRows)
{
    ASSERT_EQ(d.Query("INSERT INTO person (name, value) VALUES ('A', 1.5); "
                      "INSERT INTO person (name) VALUES ('B');"), 0);
    ASSERT_EQ(d.Query("SELECT id, name, value FROM person ORDER BY id;"), 0);
    EXPECT_EQ(d.query_num_cols, 3);
    EXPECT_EQ(d.query_num_records, 2);
    ASSERT_EQ(d.query_col_list.size(), 3u);
    EXPECT_EQ(d.query_col_list[1], "name");
    ASSERT_EQ(d.query_val_list.size(), 6u);
    // Values lie row after row: the second row's third of 3 columns is index 1 * 3 + 2 = 5.
    EXPECT_EQ(d.query_val_list[5], ""); // NULL
    // The first call moves to the first row; 0 says that there are no more.
    EXPECT_EQ(d.NextRecord(), 1);
    EXPECT_EQ(d.F("name"), "A");
    EXPECT_EQ(d.NextRecord(), 1);
    EXPECT_EQ(d.F("name"), "B");
    EXPECT_EQ(d.NextRecord(), 0);
    EXPECT_EQ(d.F("nosuch"), "");

    EXPECT_EQ(d.Query("BEGIN;"), 0);
    // A statement without columns clears the lists of the query before it.
    EXPECT_TRUE(d.query_col_list.empty());
    EXPECT_TRUE(d.query_val_list.empty());
    EXPECT_EQ(d.Query("COMMIT;"), 0);

    EXPECT_NE(d.Query("SELECT nosuch FROM person;"), 0);
    ASSERT_EQ(d.Query("SELECT name FROM person;"), 0);
    ASSERT_EQ(d.query_col_list.size(), 1u);
    EXPECT_EQ(d.query_col_list[0], "name");
}

TEST_F(SQLiterTest, PreparedStatementsAndP)
{
    ASSERT_EQ(d.Query("INSERT INTO person (name, note) VALUES ('Jos\xC3\xA9', NULL);"), 0);
    EXPECT_EQ(d.PrepareQuery("SELEKT nonsense"), nullptr);
    EXPECT_FALSE(d.LastError().empty());
    sqlite3_stmt* st = d.PrepareQuery("SELECT name, note FROM person");
    ASSERT_NE(st, nullptr);
    ASSERT_EQ(d.StepQuery(st), SQLITE_ROW);
    EXPECT_EQ(d.P(st, "name"), "José");
    // TextLen counts characters; in UTF-8 this name takes 5 bytes.
    EXPECT_EQ(TextLen(d.P(st, "name")), 4);
    EXPECT_EQ(d.P(st, "note"), "");   // NULL
    EXPECT_EQ(d.P(st, "nosuch"), ""); // missing column
    EXPECT_EQ(d.P(st, "NAME"), "");   // names compare exactly
    EXPECT_EQ(d.StepQuery(st), SQLITE_DONE);
    EXPECT_EQ(d.FinalizeQuery(st), SQLITE_OK);
    // st is gone after FinalizeQuery. A null statement is accepted and reads as empty.
    EXPECT_EQ(d.P(nullptr, "name"), "");
}

TEST_F(SQLiterTest, TextDecodingOfStoredValues)
{
    // é as UTF-8 is one character; U+2029 reads as a line feed; a stray
    // Latin-1 byte becomes its character instead of breaking the text.
    ASSERT_EQ(d.Execute("INSERT INTO person (id, name) VALUES (1, ?)", "é"), 0);
    ASSERT_EQ(d.Execute("INSERT INTO person (id, name) VALUES (2, ?)", "a\u2029b"), 0);
    // The cast puts the bytes 4A E9 into a TEXT value without checking them.
    ASSERT_EQ(d.Query("INSERT INTO person (id, name) VALUES (3, CAST(X'4AE9' AS TEXT));"), 0);
    struct Case { int id; std::string want; int len; };
    // Lengths count characters after decoding: U+2029 takes 3 bytes but becomes one line feed, so
    // the second text has length 3.
    const Case cases[] = {{1, "é", 1}, {2, "a\nb", 3}, {3, "Jé", 2}};
    for (const auto& c : cases) {
        TStatement st = d.Prepare("SELECT name FROM person WHERE id = ?", c.id);
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(d.P(st.Handle(), "name"), c.want);
        EXPECT_EQ(st.Text("name"), c.want);
        EXPECT_EQ(TextLen(st.Text(0)), c.len);
    }
}

TEST_F(SQLiterTest, BoundParametersCarryOutsideText)
{
    // Bound values are not parsed as SQL, so the quotes and the DROP TABLE are stored as plain
    // text.
    const std::string names[] = {"O'Neil", "Robert'); DROP TABLE person;--", "Ölçer \"x\""};
    for (const auto& n : names)
        ASSERT_EQ(d.Execute("INSERT INTO person (name, value, note) VALUES (?, ?, ?)", n, 2.5, nullptr), 0);
    EXPECT_EQ(countRows(d, "person"), 3);
    for (const auto& n : names) {
        TStatement st = d.Prepare("SELECT name, value, note FROM person WHERE name = ?", n);
        ASSERT_TRUE(st.Next()) << n;
        EXPECT_EQ(st.Text("name"), n);
        EXPECT_EQ(st.Double("value"), 2.5);
        EXPECT_TRUE(st.IsNull("note"));
        EXPECT_FALSE(st.Next());
    }

    TStatement ins(d, "INSERT INTO person (id, name, value, note) VALUES (:id, :name, :value, :note)");
    ASSERT_TRUE(ins.Ok());
    // 5000000000 does not fit in 32 bits, so an int anywhere on the way in or out would change it.
    EXPECT_EQ(ins.Bind(":id", 5000000000LL), SQLITE_OK);
    EXPECT_EQ(ins.Bind(":name", std::string("x")), SQLITE_OK);
    EXPECT_EQ(ins.Bind(":value", 7), SQLITE_OK);
    // An empty optional is bound as NULL, which Text reads as an empty string.
    EXPECT_EQ(ins.Bind(":note", std::optional<std::string>()), SQLITE_OK);
    // An unknown parameter name is reported by Bind alone; the insert below still runs.
    EXPECT_EQ(ins.Bind(":nosuch", 1), SQLITE_RANGE);
    EXPECT_EQ(ins.Run(), SQLITE_OK);
    EXPECT_EQ(d.LastInsertRowId(), 5000000000LL);

    TStatement sel = d.Prepare("SELECT id, value, note FROM person WHERE id = ?", 5000000000LL);
    ASSERT_TRUE(sel.Next());
    EXPECT_EQ(sel.Int64(0), 5000000000LL);
    EXPECT_EQ(sel.Int("value"), 7);
    EXPECT_EQ(sel.Text("note"), "");
    EXPECT_EQ(sel.ColumnCount(), 3);
    EXPECT_EQ(sel.ColumnName(1), "value");
    EXPECT_EQ(sel.ColumnIndex("nosuch"), -1);
    EXPECT_EQ(sel.Text(9), "");

    // Reuse with Reset.
    TStatement cnt(d, "SELECT COUNT(*) FROM person WHERE value > ?");
    // Parameters count from 1, columns from 0. Of the values 2.5, 2.5, 2.5 and 7 only the 7 is
    // above 3; all 4 are above 0.
    cnt.Bind(1, 3.0);
    ASSERT_TRUE(cnt.Next());
    EXPECT_EQ(cnt.Int(0), 1);
    // SQLite refuses to bind while a statement is in the middle of its rows, so Reset comes first.
    cnt.Reset();
    cnt.Bind(1, 0);
    ASSERT_TRUE(cnt.Next());
    EXPECT_EQ(cnt.Int(0), 4);

    TStatement bad(d, "SELECT * FROM nosuch");
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Step(), SQLITE_MISUSE);
    EXPECT_NE(d.Execute("INSERT INTO nosuch VALUES (?)", 1), SQLITE_OK);
}

TEST_F(SQLiterTest, FailingBatchLeavesNothingBehind)
{
    // The third statement fails, so the rows a and b are taken back and c is not reached.
    const int rc = d.Query("INSERT INTO person (name) VALUES ('a');"
                           "INSERT INTO person (name) VALUES ('b');"
                           "INSERT INTO nosuch VALUES (1);"
                           "INSERT INTO person (name) VALUES ('c');");
    EXPECT_EQ(rc, SQLITE_ERROR);
    EXPECT_NE(d.LastError().find("nosuch"), std::string::npos) << d.LastError();
    EXPECT_EQ(countRows(d, "person"), 0);

    // A constraint failure at run time too.
    EXPECT_EQ(d.Query("INSERT INTO person (id) VALUES (1); INSERT INTO person (id) VALUES (1);"),
              SQLITE_CONSTRAINT);
    EXPECT_EQ(countRows(d, "person"), 0);

    // Inside the caller's transaction only the failing batch is undone.
    ASSERT_EQ(d.Query("BEGIN;"), 0);
    ASSERT_EQ(d.Query("INSERT INTO person (name) VALUES ('kept');"), 0);
    // The row x is undone but the caller's transaction stays open, so the COMMIT after it still
    // works.
    EXPECT_NE(d.Query("INSERT INTO person (name) VALUES ('x'); INSERT INTO nosuch VALUES (1);"), 0);
    ASSERT_EQ(d.Query("COMMIT;"), 0);
    EXPECT_EQ(countRows(d, "person"), 1);

    // A batch that manages its own transaction still works.
    ASSERT_EQ(d.Query("BEGIN; INSERT INTO person (name) VALUES ('y'); COMMIT;"), 0);
    ASSERT_EQ(d.Query("INSERT INTO person (name) VALUES ('z'); COMMIT;"), SQLITE_ERROR); // no transaction open
    // The rows are kept, y and z. A batch with its own COMMIT is not undone as a whole: z had
    // already been committed by itself when the COMMIT failed.
    EXPECT_EQ(countRows(d, "person"), 3);
    // Autocommit is 1 only while no transaction or savepoint is open.
    EXPECT_EQ(sqlite3_get_autocommit(d.Handle()), 1);

    // A good batch commits and leaves no savepoint open.
    ASSERT_EQ(d.Query("INSERT INTO person (name) VALUES ('1'); INSERT INTO person (name) VALUES ('2'); -- end"), 0);
    EXPECT_EQ(countRows(d, "person"), 5);
    EXPECT_EQ(sqlite3_get_autocommit(d.Handle()), 1);
}

TEST(SQLiterJournal, SafeJournalIsWal)
{
    testsupport::TempDir dir;
    TSQLiter d;
    // WAL needs a database file; an in-memory database would keep its own journal mode.
    ASSERT_EQ(d.Open(dir.str() + "c.db", 1), SQLITE_OK);
    ASSERT_EQ(d.SetSafeJournal(), SQLITE_OK);
    TStatement jm(d, "PRAGMA journal_mode");
    ASSERT_TRUE(jm.Next());
    EXPECT_EQ(jm.Text(0), "wal");
    TStatement sy(d, "PRAGMA synchronous");
    ASSERT_TRUE(sy.Next());
    EXPECT_EQ(sy.Int(0), 1); // NORMAL
}

TEST(SQLiterGlobal, ProgramWideObjectStartsClosed)
{
    // Relies on db having been left closed by whatever ran earlier in the same process.
    EXPECT_FALSE(db.IsOpen());
    EXPECT_NE(db.Query("SELECT 1;"), SQLITE_OK);
    EXPECT_EQ(db.PrepareQuery("SELECT 1"), nullptr);
}

TEST_F(SQLiterTest, SwapExchangesConnectionsWithoutClosingThem)
{
    TSQLiter other;
    // An in-memory database vanishes when its connection closes, so finding the rows after a swap
    // shows that the connection itself moved.
    ASSERT_EQ(other.Open(":memory:"), SQLITE_OK);
    ASSERT_EQ(other.Query("CREATE TABLE club (id INTEGER); INSERT INTO club VALUES (1), (2);"), 0);
    ASSERT_EQ(d.Query("INSERT INTO person (name) VALUES ('A')"), 0);

    d.Swap(other);
    EXPECT_EQ(countRows(d, "club"), 2);
    EXPECT_EQ(countRows(other, "person"), 1);
    d.Swap(other);
    EXPECT_EQ(countRows(d, "person"), 1);
    EXPECT_EQ(countRows(other, "club"), 2);

    // With a closed object: the open connection moves over and back.
    TSQLiter closed;
    closed.Swap(d);
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(countRows(closed, "person"), 1);
    closed.Swap(d);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_FALSE(closed.IsOpen());
}

TEST_F(SQLiterTest, StatementCacheCompilesOnceAndHandsBackAResetStatement)
{
    ASSERT_EQ(d.Query("INSERT INTO person (id, name) VALUES (1, 'A'), (2, 'B'), (3, 'C');"), 0);
    const std::string sql = "SELECT name FROM person WHERE id >= ? ORDER BY id";
    // Earlier statements may already be in the cache, so only the difference counts.
    const int kept = d.CachedStatements();
    {
        TStatement st = d.Prepare(sql, 1);
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(st.Text(0), "A"); // left in the middle of its rows
    }
    EXPECT_EQ(d.CachedStatements(), kept + 1);
    const long long compiled = SqlCounters().prepares;
    {
        // The same text: not compiled again, from its first row, the old binding gone.
        TStatement unbound(d, sql);
        // An unbound parameter is NULL, and id >= NULL matches no row; the old binding 1 would
        // have given A.
        EXPECT_FALSE(unbound.Next());
        TStatement again = d.Prepare(sql, 2); // in use twice at once: a second one is compiled
        ASSERT_TRUE(again.Next());
        EXPECT_EQ(again.Text(0), "B");
    }
    EXPECT_EQ(SqlCounters().prepares, compiled + 1);
    // Each pass hands its statement back before the next one asks for it, so none of them
    // compiles.
    for (int i = 0; i < 3; ++i) {
        TStatement st = d.Prepare(sql, 3);
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(st.Text(0), "C");
    }
    EXPECT_EQ(d.Query("SELECT COUNT(*) AS n FROM person"), 0);
    EXPECT_EQ(d.Query("SELECT COUNT(*) AS n FROM person"), 0);
    // F reads the first row without a NextRecord call. Query uses the cache as well: its first run
    // compiled and its second did not, which brings the count to 2.
    EXPECT_EQ(d.F("n"), "3");
    EXPECT_EQ(SqlCounters().prepares, compiled + 2);
}

TEST_F(SQLiterTest, SchemaChangesLeaveNoStaleStatement)
{
    {
        // SELECT * gets its list of columns when compiled, so a copy kept from before the ALTER
        // would still know 4.
        TStatement st(d, "SELECT * FROM person");
        EXPECT_EQ(st.ColumnCount(), 4);
    }
    ASSERT_GT(d.CachedStatements(), 0);
    ASSERT_EQ(d.Execute("ALTER TABLE person ADD COLUMN extra INTEGER DEFAULT 7"), SQLITE_OK);
    // The change empties the cache, including the statement that made it.
    EXPECT_EQ(d.CachedStatements(), 0);
    ASSERT_EQ(d.Execute("INSERT INTO person (id, name) VALUES (1, 'A')"), SQLITE_OK);
    {
        // Still on its row when the block ends. It has to end there, since SQLite does not drop a
        // table while a statement is reading from the database.
        TStatement st(d, "SELECT * FROM person");
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(st.ColumnCount(), 5);
        EXPECT_EQ(st.Int("extra"), 7);
    }
    // A table dropped and made again with other columns, through Query too.
    ASSERT_EQ(d.Query("DROP TABLE person"), 0);
    EXPECT_EQ(d.CachedStatements(), 0);
    ASSERT_EQ(d.Query("CREATE TABLE person (id INTEGER PRIMARY KEY, club INTEGER); INSERT INTO person VALUES (4, 9);"),
              0);
    TStatement st(d, "SELECT * FROM person");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.ColumnName(1), "club");
    EXPECT_EQ(st.Int(1), 9);
}

TEST(SQLiterCache, ClosingFinalizesEveryCachedStatement)
{
    testsupport::TempDir dir;
    const std::string path = dir.str() + "cache.db";
    TSQLiter a;
    ASSERT_EQ(a.Open(path, 1), SQLITE_OK);
    // Set before the switch to WAL, so that SQLite keeps the exclusive lock until the connection
    // closes.
    ASSERT_EQ(a.Query("PRAGMA locking_mode = EXCLUSIVE;"), 0);
    ASSERT_EQ(a.SetSafeJournal(), 0);
    ASSERT_EQ(a.Query("CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER);"), 0);
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(a.Execute("INSERT INTO t VALUES (?, ?)", i, i * 10), SQLITE_OK);
    ASSERT_EQ(countRows(a, "t"), 3);
    // On the heap, so that it can be destroyed at a chosen point after Close.
    auto held = std::make_unique<TStatement>(a, "SELECT v FROM t ORDER BY id"); // outlives the close
    ASSERT_GT(a.CachedStatements(), 0);
    a.Close();
    EXPECT_EQ(a.CachedStatements(), 0);
    held.reset(); // finalized, not handed to a closed connection's cache
    // A statement left unfinalized would keep the connection, and its
    // exclusive lock, alive.
    TSQLiter b;
    ASSERT_EQ(b.Open(path, 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
    EXPECT_EQ(b.Execute("INSERT INTO t VALUES (4, 40)"), SQLITE_OK) << b.LastError();
    EXPECT_EQ(countRows(b, "t"), 4);
}

TEST_F(SQLiterTest, TextsRunOnceDoNotPileUpInTheCacheButBusyOnesStay)
{
    ASSERT_EQ(d.Query("INSERT INTO person (id, name) VALUES (1, 'A');"), 0);
    const std::string busy = "SELECT name FROM person WHERE id = ?";
    // Stays on its row during the updates, so trimming the cache must not touch it.
    TStatement held(d, "SELECT id FROM person"); // out of the cache the whole time
    ASSERT_TRUE(held.Next());
    for (int i = 0; i < 5000; ++i) {
        // SQL with a literal value: a new text each time.
        ASSERT_EQ(d.Execute("UPDATE person SET value = " + std::to_string(i) + " WHERE id = 1"), SQLITE_OK);
        // At most 10 new texts come between two uses of the busy one, far fewer than the limit of
        // 1024, so it stays among the recently used.
        if (i % 10 == 0) {
            TStatement st = d.Prepare(busy, 1);
            ASSERT_TRUE(st.Next());
            EXPECT_EQ(st.Text(0), "A");
        }
        // 5000 different texts pass through, so older ones have to be dropped on the way.
        ASSERT_LE(d.CachedStatements(), 1024);
    }
    const long long compiled = SqlCounters().prepares;
    {
        TStatement st = d.Prepare(busy, 1);
        ASSERT_TRUE(st.Next());
    }
    EXPECT_EQ(SqlCounters().prepares, compiled); // still kept
    EXPECT_EQ(held.Int(0), 1);
    // Assigning an empty statement releases the old one into the cache.
    held = TStatement();
    const long long again = SqlCounters().prepares;
    TStatement st(d, "SELECT id FROM person");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(SqlCounters().prepares, again); // handed back to its kept slot
}
