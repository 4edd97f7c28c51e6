/*
 * Builds a throwaway career database for a test and opens the program's global db on it. One route
 * runs the schema script, adds the columns named in a list file and then the career tables; the
 * other copies a finished world file and adds only the career tables. The object owns its
 * temporary folder, if it has one, and its destructor closes db before deleting that folder. The
 * helpers all work through the one global connection, so two of these objects alive at once would
 * share it, and the first to go would close it for both.
 */
#include "world_db.h"

#include "app/locale.h"
#include "app/sqliter.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

// The unit tests of single jobs set up and look at rows with their own SQL:
// the person store writes its numbers through to the rows at once (set when
// a test program starts; defined in test_support.cpp). Tests of the store,
// of the day loop's log and of its crashes turn it off.
bool WriteThroughPersonStore();

namespace {

// Initialising this constant is what makes the call, so including this file in a test program is
// enough to get write-through without a line in each test.
const bool gWriteThrough = WriteThroughPersonStore();

// The tables a career adds to the world database.
const char* const kCareerTables = R"SQL(
CREATE TABLE personhealth (id INTEGER UNIQUE NOT NULL PRIMARY KEY, energy FLOAT, freetime FLOAT, confidence FLOAT, gambling FLOAT, alcohol FLOAT, drugs FLOAT, injurytype FLOAT, injurylength FLOAT);
CREATE TABLE personcontract (id INTEGER UNIQUE NOT NULL PRIMARY KEY, wage INTEGER, goalbonus INTEGER, assistbonus INTEGER, cleansheetbonus INTEGER, minfee INTEGER, bigclub INTEGER, managerjob INTEGER, relegation INTEGER, transferlisted INTEGER);
CREATE TABLE personstatsleague (id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER);
CREATE TABLE personstatscup (id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER);
CREATE TABLE personstatscontinent (id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER);
CREATE TABLE personstatsinternational (id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER, selected INTEGER);
CREATE TABLE personstatscareer (id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, form2 INTEGER, form3 INTEGER, form4 INTEGER);
CREATE TABLE gamedata (id INTEGER UNIQUE NOT NULL PRIMARY KEY, playerid INTEGER, year INTEGER, month INTEGER, day INTEGER, startyear INTEGER, startmonth INTEGER, startday INTEGER, bFixturesToday INTEGER, gFixtureSwitch INTEGER, stablesize INTEGER, lastnrg INTEGER, resting INTEGER, version TEXT, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT, spare5 FLOAT, spare6 FLOAT);
INSERT INTO gamedata VALUES (1, 0, 2008, 6, 1, 2008, 6, 1, 0, 1, 0, 0, 0, '4.07', 0, 0, '0', '0', 0.0, 0.0);
CREATE TABLE finances (id INTEGER UNIQUE NOT NULL PRIMARY KEY, cash INTEGER, spendfamily INTEGER, spendfriends INTEGER, spendgirlfriend INTEGER, spendlifestyle INTEGER, spendcharity INTEGER, shirtsales INTEGER);
CREATE TABLE relations (id INTEGER UNIQUE NOT NULL PRIMARY KEY, relationship FLOAT, lastaction INTEGER, details INTEGER, lastspendtime INTEGER);
INSERT INTO relations VALUES (1, 50, 0, 0, 0), (2, 50, 0, 0, 0), (3, 50, 0, 0, 0), (4, 0, 0, 0, 0), (5, 50, 0, 0, 0), (6, 50, 0, 0, 0), (7, 0, 0, 0, 0), (8, 0, 0, 0, 0), (9, 0, 0, 0, 0), (10, 0, 0, 0, 0), (11, 0, 0, 0, 0);
CREATE TABLE gameoptions (id INTEGER UNIQUE NOT NULL PRIMARY KEY, opvolumemusic INTEGER, opvolumefx INTEGER, col1 TEXT, col2 TEXT, col3 TEXT, col4 TEXT, oppanelalpha FLOAT, opcurrency TEXT, optraining3D INTEGER, buttontips INTEGER, spare1 INTEGER, spare2 INTEGER, spare3 TEXT, spare4 TEXT);
INSERT INTO gameoptions VALUES (1, 50, 50, 'C2CFF5', 'B9F597', 'FFFFFF', '5078DC', 0.75, 'GBP', 1, 1, 1, 0, '0', '0');
)SQL";

// Throws rather than using a gtest assertion because the constructors build on it: an ASSERT here
// would only return from run, and the constructor would carry on with a half-made schema. Code
// called from test bodies uses exec instead.
void run(const std::string& sql)
{
    const int rc = db.Query(sql);
    // The SQL is cut to 200 characters because a single call can carry a whole schema script.
    if (rc != SQLITE_OK) throw std::runtime_error("test database: " + db.LastError() + "\n" + sql.substr(0, 200));
}

std::set<std::string> columnsOf(const std::string& table)
{
    std::set<std::string> cols;
    TStatement st(db, "SELECT name FROM pragma_table_info(?)");
    st.Bind(1, table);
    while (st.Next()) cols.insert(st.Text(0));
    return cols;
}

// Adds what quillet adds: every listed column the schema lacks, in list order.
void upgradeColumns()
{
    std::istringstream in(readFile(sourceDir() + "/tests/tools/world_columns.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // A line reads table.column:type. For "club.stars:INTEGER" the dot is at 4 and the colon
        // at 10, so the table is "club", the column is the 5 characters from position 5, "stars",
        // and the type is all that follows the colon, spaces included. A line lacking either mark
        // is passed over silently.
        const auto dot = line.find('.'), colon = line.find(':');
        if (dot == std::string::npos || colon == std::string::npos) continue;
        const std::string table = line.substr(0, dot), column = line.substr(dot + 1, colon - dot - 1);
        const std::string type = line.substr(colon + 1);
        // Read afresh for each line, because an earlier line may have created the table or widened
        // it. The first line for a new table creates it with that single column, later lines
        // append to it, and a repeated line changes nothing.
        const auto cols = columnsOf(table);
        // SQLite has no tables without columns, so an empty set can only mean that the table is
        // missing.
        if (cols.empty())
            run("CREATE TABLE " + table + " (" + column + " " + type + ");");
        else if (!cols.count(column))
            run("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type + ";");
    }
}

} // namespace

namespace {
std::string makeTempDir()
{
    // mkdtemp overwrites the six X's in this buffer with a unique suffix and creates the folder,
    // so the string must be writable and holds the real name only after the call. Test programs
    // running side by side get separate folders.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tvlworld-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    return tmpl;
}
} // namespace

WorldDb::WorldDb(bool onDisk)
{
    if (onDisk) {
        dir_ = makeTempDir();
        path_ = dir_ + "/Career.db";
    } else {
        // SQLite's name for a private database in memory. dir_ stays empty, which tells the
        // destructor that there is nothing to delete.
        path_ = ":memory:";
    }
    if (db.Open(path_, 1) != SQLITE_OK) throw std::runtime_error("cannot open " + path_);
    // The order counts: the column upgrade alters tables that the schema creates. The career
    // tables use plain CREATE TABLE, so neither the schema nor the column list may define one of
    // them already, or run throws.
    run(readFile(sourceDir() + "/data/Database/Sources/schema.sql"));
    upgradeColumns();
    run(kCareerTables);
}

// The empty FromFile argument only selects this overload. The type and the constructor are
// private, so other code comes in through TestWorldCopy or CopyOf.
WorldDb::WorldDb(FromFile, const std::string& source)
{
    dir_ = makeTempDir();
    path_ = dir_ + "/Career.db";
    // Tests write to the copy and the source stays as it was. copy_file throws when the source
    // cannot be read.
    std::filesystem::copy_file(source, path_);
    if (db.Open(path_, 1, TSQLiter::OpenMode::MustExist) != SQLITE_OK) throw std::runtime_error("cannot open " + path_);
    // The column list is not applied on this route, so the world tables have just the columns of
    // the source file. A source that already holds career tables makes this throw.
    run(kCareerTables);
}

std::unique_ptr<WorldDb> WorldDb::TestWorldCopy()
{
    // std::make_unique cannot reach the private constructor; a new expression inside a member
    // function can.
    return std::unique_ptr<WorldDb>(new WorldDb(FromFile{}, TVL_TEST_WORLD));
}

std::unique_ptr<WorldDb> WorldDb::CopyOf(const std::string& source)
{
    return std::unique_ptr<WorldDb>(new WorldDb(FromFile{}, source));
}

WorldDb::~WorldDb()
{
    // Closing comes first so that SQLite has let go of the file before its folder is removed.
    db.Close();
    if (!dir_.empty()) {
        // With an error code, remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
}

// A failed ASSERT marks the test as failed but returns from exec alone, so the calling test runs
// on. Wrap the call in ASSERT_NO_FATAL_FAILURE where later steps depend on it.
void WorldDb::exec(const std::string& sql)
{
    ASSERT_EQ(db.Query(sql), SQLITE_OK) << db.LastError() << "\n" << sql;
}

// Builds one placeholder per value and binds the values afterwards, so text needs no escaping. The
// pairs id and name for table club give INSERT INTO club ("id", "name") VALUES (?, ?). The table
// name goes in as written, and columns not listed get their defaults.
void WorldDb::insert(const std::string& table, std::initializer_list<std::pair<const char*, DbValue>> values)
{
    std::string cols, marks;
    for (const auto& [name, value] : values) {
        // The quotes allow column names that are SQL keywords.
        cols += (cols.empty() ? "" : ", ") + std::string("\"") + name + "\"";
        marks += marks.empty() ? "?" : ", ?";
    }
    TStatement st(db, "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")");
    ASSERT_TRUE(st.Ok()) << db.LastError() << " (" << table << ")";
    int i = 0;
    for (const auto& [name, value] : values) {
        // SQLite numbers parameters from 1, so i grows before the bind.
        ++i;
        // The visitor hands Bind the type the variant really holds, so overload resolution picks
        // the right binding for null, integer, real or text.
        std::visit([&](const auto& v) { st.Bind(i, v); }, value);
    }
    ASSERT_EQ(st.Run(), SQLITE_OK) << db.LastError() << " (" << table << ")";
}

// Index names share one namespace across a SQLite database, so they carry the table name: id 3
// gives fixtures3, dateindexfixtures3 and roundindexfixtures3. A second call with the same id
// fails the test.
void WorldDb::createFixturesTable(int id)
{
    const std::string t = "fixtures" + std::to_string(id);
    exec("CREATE TABLE " + t + " (id INTEGER UNIQUE NOT NULL PRIMARY KEY, dateYY INTEGER, dateMM INTEGER, "
         "dateDD INTEGER, round INTEGER, groupno INTEGER, matchtype INTEGER, leg INTEGER, hometeam INTEGER, "
         "awayteam INTEGER, result INTEGER, resulttype INTEGER, score1 INTEGER, score2 INTEGER, pens1 INTEGER, "
         "pens2 INTEGER, prevgroup INTEGER, rank INTEGER, prevcompid INTEGER);"
         "CREATE INDEX dateindex" + t + " ON " + t + " (dateYY, dateMM, dateDD);"
         "CREATE INDEX roundindex" + t + " ON " + t + " (round);");
}

// clubid is the primary key, so a club has at most one row in a league table, whatever its
// groupno.
void WorldDb::createLeagueTable(int id)
{
    exec("CREATE TABLE league" + std::to_string(id)
         + " (clubid INTEGER UNIQUE NOT NULL PRIMARY KEY, groupno INTEGER, played INTEGER, won INTEGER, "
           "drawn INTEGER, lost INTEGER, for INTEGER, against INTEGER, points INTEGER);");
}

// The contract row is not blank: wage 1000 and bonuses of 100 for a goal, 50 for an assist and 20
// for a clean sheet. An id that already has rows breaks the primary key and fails the test.
void WorldDb::addPersonRows(int id)
{
    const std::string n = std::to_string(id);
    // One zero for each of the nineteen columns from started to form4. The inserts name no
    // columns, so the counts must match: a column added to a stats table in kCareerTables needs
    // its value here too. The international table also has selected, hence its extra zero.
    const std::string zeros = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    exec("INSERT INTO personhealth VALUES(" + n + ", 100.0, 100, 75, 0, 0, 0, 0, 0);"
         "INSERT INTO personcontract VALUES(" + n + ", 1000, 100, 50, 20, 0, 0, 0, 0, 0);"
         "INSERT INTO personstatsleague VALUES(" + n + zeros + ");"
         "INSERT INTO personstatscup VALUES(" + n + zeros + ");"
         "INSERT INTO personstatscontinent VALUES(" + n + zeros + ");"
         "INSERT INTO personstatsinternational VALUES(" + n + zeros + ", 0);"
         "INSERT INTO personstatscareer VALUES(" + n + zeros + ");");
}

std::string WorldDb::dump(const std::string& table)
{
    std::string out;
    // Rows that tie on the first column have no fixed order, so comparisons need a table whose
    // first column is unique, such as an id.
    TStatement st(db, "SELECT * FROM " + table + " ORDER BY 1");
    while (st.Next()) {
        for (int c = 0; c < st.ColumnCount(); ++c) {
            if (c) out += "|";
            if (!st.IsNull(c)) {
                // Type-exact: 7 and 7.0 differ, and a text "7" differs from both.
                const int type = sqlite3_column_type(st.Handle(), c);
                // The type is fetched before Text because converting a value to text can change
                // what sqlite3_column_type reports. A row of integer 7, real 7, text 7 and null
                // comes out as 7|7.0f|'7'|NULL.
                out += type == SQLITE_TEXT ? "'" + st.Text(c) + "'" : st.Text(c);
                if (type == SQLITE_FLOAT) out += "f";
            } else {
                out += "NULL";
            }
        }
        out += "\n";
    }
    return out;
}

// COUNT gives one row even for an empty table, so 0 means empty and -1 means that the query itself
// gave nothing, as with an unknown table.
int WorldDb::count(const std::string& table)
{
    TStatement st(db, "SELECT COUNT(*) FROM " + table);
    return st.Next() ? st.Int(0) : -1;
}

// Key and text are the same word, so a test can expect the key itself wherever the model looks up
// one of these texts.
void loadTestTexts()
{
    for (const char* key : {"Team", "None", "Tackling", "Shooting", "Passing", "Heading", "Crossing", "Dribbling",
                            "SetPiece", "WeakFoot", "Flair", "Control", "Pace", "Acceleration", "Strength", "Stamina",
                            "Positioning", "Vision", "Potential", "Consistency", "Aggression", "Determination",
                            "Bravery", "Handling", "Agility", "Aerial", "Reflexes", "Organisation", "GK", "SW", "D",
                            "DM", "M", "AM", "F", "S", "sla_Left", "sla_Right", "sla_Center", "Not Listed",
                            "Listed", "Listed For Loan", "On Loan", "Retiring"})
        AddLocaleText(key, key, "en");
}

} // namespace testsupport
