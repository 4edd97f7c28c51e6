// Quillet on small fixture databases: schema upgrade, copies and clamps, name
// lists, a second run, and the faults it must not repeat.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/sqliter.h"
#include "support/test_support.h"
#include "tools/dbconvert/quillet.h"

namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Reads the first column of the first row. A statement that does not prepare or has no row gives
// -1, so a broken query does not pass for a count of 0.
int intOf(TSQLiter& db, const std::string& sql)
{
    auto st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Int(0) : -1;
}

// The same for a float column, with -1 again standing for no result.
double realOf(TSQLiter& db, const std::string& sql)
{
    auto st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Double(0) : -1;
}

// A name list as the Windows tool's files were: Latin-1, a header line, CR LF.
void writeList(const fs::path& dir, const std::string& file, const std::vector<std::string>& names)
{
    // Names are written byte for byte, so the caller supplies them in Latin-1 already. An empty
    // list of names leaves a file with nothing but its header.
    std::string text = "header line\r\n";
    for (const auto& n : names)
        text += n + "\r\n";
    writeFile(dir / file, text);
}

// Gives stem1 up to stemN, so the number of names in a list can be set exactly on either side of a
// limit.
std::vector<std::string> numbered(const std::string& stem, int n)
{
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(stem + std::to_string(i));
    return v;
}

// googletest builds a new fixture for each test, so every test starts with its own temporary
// folder, a database not yet upgraded and a fresh set of name lists. Tests call run() to convert
// the folder and then open the database themselves to look at the result.
class QuilletTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path names() const { return dir.path() / "Names"; }

    void SetUp() override
    {
        // Fixes the date that the tool stores, so the creation date can be compared with a
        // constant instead of the current day.
        setenv("SOURCE_DATE_EPOCH", "1212278400", 1);   // 1 June 2008
        TSQLiter db;
        ASSERT_EQ(db.Open((dir.path() / "TVL4.db").string(), 1), SQLITE_OK);
        ASSERT_EQ(db.Query(readFile(testsupport::sourceDir() + "/data/Database/Sources/schema.sql")), SQLITE_OK) << db.LastError();
        // The values are picked for the checks that follow: club status 3 lies below the floor of
        // 10 while 80 stays as it is, and nation 221 lies outside the nationalities whose short
        // lists are pruned.
        ASSERT_EQ(db.Query("INSERT INTO nation (id, name, nationality) VALUES (1, 'Fixland', 'Fixish'), (2, 'Shortland', 'Shortish'),"
                           " (3, 'Eireland', 'Eirish'), (221, 'Farland', 'Farish');"
                           "INSERT INTO club (id, name, nation, financialstatus) VALUES (1, 'Fix Rovers', 1, 3), (2, 'Rich Town', 1, 80);"
                           "INSERT INTO competition (id, name) VALUES (1, 'Fix League');"),
                  SQLITE_OK) << db.LastError();
        // id, classification, dobyear, tackling, shooting, potential
        const char* people[] = {"1, 0, 1990, 0, 150, 95", "2, 0, 1981, 50, 60, 40", "3, 2, 1960, 70, 70, 70", "4, 0, 1997, 40, 40, 120"};
        for (const char* p : people) {
            std::istringstream in(p);
            // Only the first six columns differ between the people. The other skills are all 50,
            // and modified starts at 7 so that its reset to 0 can be seen.
            ASSERT_EQ(db.Query(std::string("INSERT INTO person (id, classification, dobyear, tackling, shooting, potential, club,"
                                           " passing, heading, crossing, dribbling, setpiece, weakfoot, flair, control, pace,"
                                           " acceleration, strength, stamina, positioning, vision, modified) VALUES (") +
                               p + ", 1, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 7)"),
                      SQLITE_OK)
                << db.LastError();
        }
        fs::create_directory(names());
        // The counts sit on both sides of the limit: a list of 15 names is kept and one of 14 is
        // dropped. First names and last names are given opposite outcomes to show that each table
        // is judged alone.
        writeList(names(), "FixlandFNames.dat", numbered("Fixname", 15));
        writeList(names(), "FixlandLNames.dat", numbered("Fixsur", 14));
        writeList(names(), "ShortlandFNames.dat", numbered("Short", 14));
        writeList(names(), "ShortlandLNames.dat", numbered("Shortsur", 20));
        std::vector<std::string> irish = numbered("Eire", 14);
        // An apostrophe would end an SQL string early if the name were pasted into a statement
        // without escaping.
        irish.push_back("D'Arcy");
        irish.push_back("\xD3 Briain");   // Latin-1 O acute
        // The file name begins with a small "e" although the nation is Eireland. With the two
        // names added above, the list holds 16 and stays over the limit.
        writeList(names(), "eirelandLNames.dat", irish);
        writeList(names(), "EirelandFnames.dat", numbered("Wrong", 20));   // wrong letter case: ignored
        writeList(names(), "NowhereFNames.dat", numbered("Lost", 20));     // no such nation
        writeList(names(), "FarlandFNames.dat", numbered("Far", 3));       // beyond the pruned range
        writeList(names(), "EirelandFNames.dat", {});                      // header only
    }

    // Runs the conversion inside the test process and returns its result code. The tool's messages
    // are handed over only when the caller passes a string.
    int run(std::string* log = nullptr)
    {
        std::ostringstream out;
        const int rc = RunQuillet(dir.path(), out);
        if (log)
            *log = out.str();
        return rc;
    }

    // Turns the schema and every table row into one text, so two states of the database can be
    // compared with a single check. It opens the file read-only so that looking cannot change it.
    std::string dump()
    {
        TSQLiter db;
        db.Open((dir.path() / "TVL4.db").string(), 1, TSQLiter::OpenMode::ReadOnly);
        std::string out;
        auto tables = db.Prepare("SELECT name, sql FROM sqlite_master ORDER BY name");
        while (tables.Next()) {
            out += tables.Text(0) + ": " + tables.Text(1) + "\n";
            // Only tables have rows to list. Other entries, such as an index, add just their name
            // and definition.
            if (tables.Text(1).rfind("CREATE TABLE", 0) != 0)
                continue;
            auto rows = db.Prepare("SELECT * FROM " + tables.Text(0));
            while (rows.Next()) {
                for (int c = 0; c < rows.ColumnCount(); ++c)
                    out += rows.Text(c) + "|";
                out += "\n";
            }
        }
        return out;
    }
};

TEST_F(QuilletTest, UpgradesTheSchemaAndCopiesAndClampsTheSkills)
{
    std::string log;
    ASSERT_EQ(run(&log), kQuilletDone) << log;
    TSQLiter db;
    ASSERT_EQ(db.Open((dir.path() / "TVL4.db").string(), 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    // 72 shipped columns, then the 23 new ones and simulate, in this order.
    auto cols = db.Prepare("SELECT name FROM pragma_table_info('person') WHERE cid >= 72 ORDER BY cid");
    std::string added;
    while (cols.Next())
        added += cols.Text(0) + " ";
    // SQLite counts columns from 0, so cid 72 is the first one after the 72 shipped columns. The
    // order is part of the check, not just the presence of the names.
    EXPECT_EQ(added, "tacklingF shootingF passingF dribblingF headingF crossingF setpieceF controlF paceF accelerationF strengthF "
                     "staminaF positioningF visionF flairF weakfootF potentialF selectionno globalrankF desiredclub freekickorder "
                     "cornerorder penaltyorder simulate ");
    for (const char* t : {"nation", "club", "competition"})
        EXPECT_EQ(intOf(db, std::string("SELECT count(*) FROM pragma_table_info('") + t + "') WHERE name = 'simulate'"), 1) << t;
    // The copy is taken before the clamps: 0 ends at 1 and 150 at 100 in both columns.
    EXPECT_EQ(intOf(db, "SELECT tackling FROM person WHERE id = 1"), 1);
    EXPECT_EQ(realOf(db, "SELECT tacklingF FROM person WHERE id = 1"), 1.0);
    EXPECT_EQ(intOf(db, "SELECT shooting FROM person WHERE id = 1"), 100);
    EXPECT_EQ(realOf(db, "SELECT shootingF FROM person WHERE id = 1"), 100.0);
    EXPECT_EQ(realOf(db, "SELECT passingF FROM person WHERE id = 2"), 50.0);
    // Potential capped by age: born 1990 at most 85, 1981 at most 8.5, 1997 only by 100.
    EXPECT_EQ(realOf(db, "SELECT potentialF FROM person WHERE id = 1"), 85.0);
    // The source potentials are 95, 40 and 120, so each of the three is lowered: to 85 and 8.5 by
    // the age caps, and to 100 by the general limit.
    EXPECT_EQ(realOf(db, "SELECT potentialF FROM person WHERE id = 2"), 8.5);
    EXPECT_EQ(realOf(db, "SELECT potentialF FROM person WHERE id = 4"), 100.0);
    // Managers keep no rank or potential.
    EXPECT_EQ(realOf(db, "SELECT potentialF FROM person WHERE id = 3"), 0.0);
    EXPECT_EQ(realOf(db, "SELECT globalrankF FROM person WHERE id = 3"), 0.0);
    // The four order columns are checked through their sum, and 396 is 4 * 99.
    EXPECT_EQ(intOf(db, "SELECT selectionno + freekickorder + cornerorder + penaltyorder FROM person WHERE id = 2"), 396);
    EXPECT_EQ(intOf(db, "SELECT max(modified) FROM person"), 0);
    EXPECT_EQ(intOf(db, "SELECT financialstatus FROM club WHERE id = 1"), 10);
    EXPECT_EQ(intOf(db, "SELECT financialstatus FROM club WHERE id = 2"), 80);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM sqlite_master WHERE name = 'clubindex'"), 1);
    // Dated from SOURCE_DATE_EPOCH as the game counts days (1 June 2008).
    TSQLiter probe;
    // This count is 13 higher than the standard Julian day number of the same date, 2454619, so a
    // standard conversion cannot simply be put in its place.
    EXPECT_EQ(intOf(db, "SELECT creationdate FROM dbinfo WHERE id = 1"), 2454632);
    // A copy of the database as it was.
    EXPECT_TRUE(fs::exists(dir.path() / "TVL4.bak"));
}

TEST_F(QuilletTest, RebuildsTheNameTablesFromTheLists)
{
    ASSERT_EQ(run(), kQuilletDone);
    TSQLiter db;
    ASSERT_EQ(db.Open((dir.path() / "TVL4.db").string(), 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    struct Case { const char* table; int nationality; int count; };
    // Each row gives a table, a nationality and the number of names that must be left after
    // pruning.
    const Case cases[] = {
        {"firstname", 1, 15},   // 15 names stay
        {"lastname", 1, 0},     // 14 go, whatever the first names did
        {"firstname", 2, 0},
        {"lastname", 2, 20},
        {"lastname", 3, 16},    // matched case-insensitively; apostrophe kept
        {"firstname", 3, 0},    // "Fnames" and a header-only list add nothing
        {"firstname", 221, 3},  // beyond the pruned nationalities
    };
    for (const auto& c : cases)
        EXPECT_EQ(intOf(db, std::string("SELECT count(*) FROM ") + c.table + " WHERE nationality = " + std::to_string(c.nationality)),
                  c.count)
            << c.table << " " << c.nationality;
    // The doubled apostrophe is SQL's way of writing a single one, so this looks for the name
    // D'Arcy.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM lastname WHERE lastname = 'D''Arcy'"), 1);
    // The list holds the single Latin-1 byte D3, which becomes the two bytes C3 93.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM lastname WHERE lastname = '\xC3\x93 Briain'"), 1);   // UTF-8 in the database
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM firstname WHERE firstname LIKE 'Lost%' OR firstname LIKE 'Wrong%'"), 0);
    // The compiler turns \r into a real carriage return, so this finds names that kept part of
    // their CR LF line end.
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM lastname WHERE lastname LIKE '%\r%'"), 0);
}

TEST_F(QuilletTest, ASecondRunChangesNothing)
{
    ASSERT_EQ(run(), kQuilletDone);
    // A changed float skill must survive: the integer is not copied again.
    {
        TSQLiter db;
        ASSERT_EQ(db.Open((dir.path() / "TVL4.db").string(), 1), SQLITE_OK);
        // The integer passing skill is still 50, so copying it a second time would replace 63.5
        // and show up in the dump. The braces end this connection before the tool opens the file
        // again.
        ASSERT_EQ(db.Query("UPDATE person SET passingF = 63.5 WHERE id = 2"), SQLITE_OK);
    }
    // Taken after the manual change, so the comparison covers that change as well as everything
    // the first run wrote.
    const std::string before = dump();
    std::string log;
    ASSERT_EQ(run(&log), kQuilletDone) << log;
    EXPECT_EQ(dump(), before);
    EXPECT_NE(log.find("already upgraded"), std::string::npos) << log;
}

TEST_F(QuilletTest, AMissingDatabaseIsAnErrorAndNoFileAppears)
{
    // By default SQLite creates a missing file when it is opened for writing, so the tool must
    // notice the absence without leaving an empty database or a backup behind.
    fs::remove(dir.path() / "TVL4.db");
    std::string log;
    EXPECT_EQ(run(&log), kQuilletNoDatabase);
    EXPECT_FALSE(fs::exists(dir.path() / "TVL4.db"));
    EXPECT_FALSE(fs::exists(dir.path() / "TVL4.bak"));
    EXPECT_NE(log.find("no database file found"), std::string::npos) << log;
}

TEST_F(QuilletTest, AFileThatIsNoWorldDatabaseIsLeftAlone)
{
    // The file exists but is not an SQLite database. The result code is the same as for a missing
    // file, and the content must stay byte for byte.
    writeFile(dir.path() / "TVL4.db", "not a database at all");
    EXPECT_EQ(run(), kQuilletNoDatabase);
    EXPECT_EQ(readFile(dir.path() / "TVL4.db"), "not a database at all");
}

TEST_F(QuilletTest, WithoutNameListsTheOldTablesStay)
{
    ASSERT_EQ(run(), kQuilletDone);
    // The first run has already filled the name tables. With the folder gone, the second run has
    // nothing to rebuild them from, so the 15 first names must still be there and the log must say
    // they were kept.
    fs::remove_all(names());
    std::string log;
    ASSERT_EQ(run(&log), kQuilletDone);
    TSQLiter db;
    ASSERT_EQ(db.Open((dir.path() / "TVL4.db").string(), 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    EXPECT_EQ(intOf(db, "SELECT count(*) FROM firstname WHERE nationality = 1"), 15);
    EXPECT_NE(log.find("kept"), std::string::npos) << log;
}

TEST(QuilletProgram, RunsInItsWorkingFolderAndReportsAMissingDatabase)
{
    TempDir dir;
    // Runs the real program from inside the temporary folder, since it is given no path. Its
    // output goes to a file there and stays out of the test log.
    const std::string cmd = "cd '" + dir.str() + "' && '" + testsupport::binDir() + "/quillet' > out.txt";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, and WEXITSTATUS has a meaning only if the process ended
    // normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kQuilletNoDatabase);
    EXPECT_FALSE(fs::exists(dir.path() / "TVL4.db"));
}

} // namespace
