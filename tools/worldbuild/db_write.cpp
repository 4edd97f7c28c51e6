/*
 * Turns a World held in memory into a SQLite database file. The schema text is run first, then the
 * tables are filled inside one transaction, and the finished file is moved to its final name.
 * Tables kept as raw rows share one generic path that picks the binding from the declared column
 * type; nations, clubs and persons are bound by hand in the order of their column lists. Failures
 * are thrown as SourceError, which leaves the final name untouched.
 */
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/worldbuild/world.h"

namespace {

// Owns the connection, hence no copying: two owners would close the same handle twice. fail() adds
// SQLite's message for the latest call on this connection, so call it straight after the call that
// failed.
class Db {
public:
    explicit Db(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail("cannot create " + path);
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Runs every statement in the string, which is what lets a whole schema go through one call.
    // SQLite allocates the error text, so it is copied and freed before the throw.
    void exec(const std::string& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "?";
            sqlite3_free(err);
            throw SourceError("SQL failed: " + msg);
        }
    }

    sqlite3* handle() { return db_; }
    [[noreturn]] void fail(const std::string& what) { throw SourceError(what + ": " + sqlite3_errmsg(db_)); }

private:
    sqlite3* db_ = nullptr;
};

// One prepared INSERT whose values are always bound, never pasted.
class Insert {
public:
    // Columns id and name give "INSERT INTO t (id, name) VALUES (?, ?)". The order of the columns
    // is the order in which values must be bound later. Table and column names are pasted into the
    // SQL, unlike the values. The object keeps a reference to db and must not outlive it.
    Insert(Db& db, const std::string& table, const std::vector<std::string>& columns) : db_(db)
    {
        std::string sql = "INSERT INTO " + table + " (";
        std::string marks;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? ", " : "") + columns[i];
            marks += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            db.fail("cannot prepare " + sql);
    }
    // The statement has to be finalized before its connection closes, since sqlite3_close refuses
    // while one is still open. Keeping each Insert local to a function called during the Db's life
    // ensures that order.
    ~Insert() { sqlite3_finalize(stmt_); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& integer(long long v)
    {
        // SQLite numbers parameters from 1, so n_ is raised before use. Each binder returns the
        // object, so a row can be written as a chain of calls.
        sqlite3_bind_int64(stmt_, ++n_, v);
        return *this;
    }
    Insert& real(double v)
    {
        sqlite3_bind_double(stmt_, ++n_, v);
        return *this;
    }
    Insert& text(const std::string& v)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go away
        // before run().
        sqlite3_bind_text(stmt_, ++n_, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Executes the row and readies the statement for the next one. A reset alone keeps the old
    // bindings, so they are cleared too: a value left out then becomes NULL instead of repeating
    // the previous row's. Setting n_ to 0 makes the next bind start at the first column again.
    void run()
    {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            db_.fail("insert failed");
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        n_ = 0;
    }

private:
    Db& db_;
    sqlite3_stmt* stmt_ = nullptr;
    int n_ = 0;
};

// Declared type of every column of a table, upper-cased.
std::map<std::string, std::string> columnTypes(Db& db, const std::string& table)
{
    std::map<std::string, std::string> types;
    sqlite3_stmt* st = nullptr;
    const std::string sql = "PRAGMA table_info(" + table + ")";
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        db.fail(sql);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const unsigned char* t = sqlite3_column_text(st, 2);
        std::string type = t ? reinterpret_cast<const char*>(t) : "";
        for (auto& ch : type)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        types[name] = type;
    }
    sqlite3_finalize(st);
    return types;
}

// A table taken row by row from its CSV: every CSV column must be a column of
// the table, and numbers are bound as numbers.
void insertRows(Db& db, const std::string& table, const std::vector<RawRow>& rows)
{
    // Nothing to insert, and rows.front() below needs at least one row.
    if (rows.empty())
        return;
    const auto types = columnTypes(db, table);
    std::vector<std::string> columns;
    // The first row alone decides the columns. Binding goes by position, so later rows must hold
    // the same columns in the same order.
    for (const auto& [c, v] : rows.front()) {
        if (!types.count(c))
            throw SourceError(table + ": the sources name a column '" + c + "' the schema does not have");
        columns.push_back(c);
    }
    Insert ins(db, table, columns);
    for (const auto& row : rows) {
        for (const auto& [c, v] : row) {
            const std::string& type = types.at(c);
            const std::string where = table + "." + c;
            // A substring test, so INTEGER and SMALLINT both match INT, and FLOA catches FLOAT. An
            // empty cell in a number column becomes 0; in a column of another type it stays an
            // empty text.
            if (type.find("INT") != std::string::npos)
                ins.integer(v.empty() ? 0 : parseInteger(v, where));
            else if (type.find("FLOA") != std::string::npos || type.find("REAL") != std::string::npos)
                ins.real(v.empty() ? 0.0 : parseReal(v, where));
            else
                ins.text(v);
        }
        ins.run();
    }
}

void bindKits(Insert& ins, const std::array<Kit, 4>& kits)
{
    // Four kits of five values each fill the 20 columns that kitColumns() names, so the order of
    // kits and of the values within one must match it.
    for (const auto& k : kits)
        for (int v : k)
            ins.integer(v);
}

std::vector<std::string> kitColumns()
{
    // Joins each kind with each part, kind by kind: homekittype, homekitshirtcol1 and so on, up to
    // keeperkitsockscol.
    std::vector<std::string> cols;
    for (const char* kind : {"home", "away", "third", "keeper"})
        for (const char* part : {"kittype", "kitshirtcol1", "kitshirtcol2", "kitshortscol", "kitsockscol"})
            cols.push_back(std::string(kind) + part);
    return cols;
}

void insertNations(Db& db, const World& w)
{
    // The list holds 11 columns here, 20 for the kits and 3 at the end, 34 in all. The loop below
    // must bind exactly as many, in this order; a new column needs its value added at the same
    // place.
    std::vector<std::string> cols = {"id", "name", "shortname", "tla", "nationality", "continent",
                                     "rivalnation1", "rivalnation2", "rivalnation3", "strength", "stadium"};
    for (auto& c : kitColumns())
        cols.push_back(c);
    for (const char* c : {"climate", "skincolour1", "skincolour2"})
        cols.push_back(c);
    Insert ins(db, "nation", cols);
    for (const auto& [id, n] : w.nations) {
        ins.integer(id).text(n.name).text(n.shortName).text(n.tla).text(n.nationality).integer(n.continent);
        for (int r : n.rivals)
            ins.integer(r);
        ins.integer(n.strength).integer(n.stadium);
        bindKits(ins, n.kits);
        ins.integer(n.climate).integer(n.skin1).integer(n.skin2);
        ins.run();
    }
}

void insertClubs(Db& db, const World& w)
{
    // As with nations, names and bindings run in step: 16 columns, the 20 kit columns, then
    // bteamof and region.
    std::vector<std::string> cols = {"id", "name", "shortname", "sixlettername", "nickname", "nation", "strength", "stadium",
                                     "rivalclub1", "rivalclub2", "rivalclub3", "financialstatus", "fanloyalty", "division",
                                     "continentalcompetition1", "continentalcompetition2"};
    for (auto& c : kitColumns())
        cols.push_back(c);
    cols.push_back("bteamof");
    cols.push_back("region");
    Insert ins(db, "club", cols);
    for (const auto& [id, c] : w.clubs) {
        ins.integer(id).text(c.name).text(c.shortName).text(c.sixLetterName).text(c.nickname).integer(c.nation)
            .integer(c.strength).integer(c.stadium);
        for (int r : c.rivals)
            ins.integer(r);
        ins.integer(c.financialStatus).integer(c.fanLoyalty).integer(c.division).integer(c.continental1).integer(c.continental2);
        bindKits(ins, c.kits);
        // The last value is region, written as 0 for every club.
        ins.integer(c.bTeamOf).integer(0);
        ins.run();
    }
}

void insertPersons(Db& db, const World& w)
{
    // The bindings below follow this list one for one, 72 values a row. SQLite does not notice two
    // integers swapped, so change both places together.
    const std::vector<std::string> cols = {
        "id", "firstname", "lastname", "knownname", "classification", "nationality", "secondnationality", "club",
        "favouriteclub", "dislikedclub", "dobyear", "dobmonth", "dobday", "joinedclubyear", "joinedclubmonth",
        "joinedclubday", "contractstartyear", "contractstartmonth", "contractstartday", "contractendyear",
        "contractendmonth", "contractendday", "foot", "position", "secondposition", "side", "tackling", "shooting",
        "passing", "heading", "crossing", "dribbling", "setpiece", "weakfoot", "flair", "control", "pace",
        "acceleration", "strength", "stamina", "positioning", "vision", "potential", "consistency", "aggression",
        "determination", "height", "weight", "haircol", "hairstyle", "skincol", "eyecol", "bootcol", "ego",
        "flamboyance", "intelligence", "loyalty", "tacticalability", "motivation", "preferredformation",
        "keepercoaching", "intcaps", "intgoals", "squadno", "prefsquadno", "placeofbirth", "joinedas", "squadstatus",
        "internationalstatus", "onloanto", "loanlength", "modified"};
    Insert ins(db, "person", cols);
    for (const auto& p : w.persons) {
        ins.integer(p.id).text(p.firstName).text(p.lastName).text(p.knownName).integer(p.classification)
            .integer(p.nationality).integer(p.secondNationality).integer(p.club).integer(p.favouriteClub)
            .integer(p.dislikedClub);
        // Four dates of three numbers fill the twelve columns from dobyear to contractendday, each
        // as year, month, day.
        for (const auto* date : {&p.dob, &p.joined, &p.contractStart, &p.contractEnd})
            for (int v : *date)
                ins.integer(v);
        ins.integer(p.foot).integer(p.position).integer(p.secondPosition).integer(p.side);
        // The skills fill the 16 columns from tackling to vision, so their order in the array must
        // be the order of those names.
        for (int s : p.skills)
            ins.integer(s);
        ins.integer(p.potential).integer(p.consistency).integer(p.aggression).integer(p.determination)
            .integer(p.height).integer(p.weight).integer(p.hairCol).integer(p.hairStyle).integer(p.skinCol)
            .integer(p.eyeCol).integer(p.bootCol).integer(p.ego).integer(p.flamboyance).integer(p.intelligence)
            .integer(p.loyalty).integer(p.tacticalAbility).integer(p.motivation).integer(p.preferredFormation)
            .integer(p.keeperCoaching).integer(p.intCaps).integer(p.intGoals).integer(p.squadNo).integer(p.prefSquadNo)
            .text(p.placeOfBirth).integer(p.joinedAs).integer(p.squadStatus).integer(p.internationalStatus)
            .integer(p.onLoanTo).integer(p.loanLength).integer(0);
        ins.run();
    }
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

void writeWorld(const World& w, const std::string& schemaPath, const std::string& path)
{
    // The work is done under a temporary name in the same folder, so the final step is a plain
    // rename and a failed run never leaves a half-filled file at path.
    const std::string temp = path + ".tmp";
    // A temporary file left by an earlier failed run would still hold its tables and clash with
    // the schema. Removing a file that is not there is no error.
    std::filesystem::remove(temp);
    {
        Db db(temp);
        // Without a journal SQLite cannot roll back, which costs nothing here: after a failure the
        // temporary file is simply thrown away by the next run.
        db.exec("PRAGMA journal_mode = OFF");
        db.exec(readText(schemaPath));
        // One transaction around all the inserts; otherwise SQLite would commit after each row,
        // which is far slower.
        db.exec("BEGIN");
        insertRows(db, "continent", w.continentRows);
        insertNations(db, w);
        insertRows(db, "stadium", w.stadiumRows);
        insertClubs(db, w);
        insertRows(db, "competition", w.competitionRows);
        insertRows(db, "promotionplaces", w.placeRows);
        insertRows(db, "formation", w.formationRows);
        insertPersons(db, w);
        db.exec("COMMIT");
    }
    // Reached only when every step above succeeded, and after the block has closed the connection,
    // so the file is complete and no longer open. An existing file at path is replaced.
    std::filesystem::rename(temp, path);
}
