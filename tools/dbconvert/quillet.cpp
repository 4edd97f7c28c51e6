/*
 * Opens a folder's world database, copies it aside, adds the columns it lacks, brings values into
 * range and rebuilds the name tables from text lists. RunQuillet makes one Converter, whose run()
 * takes the steps in a fixed order and stops at the first that fails; the steps share its
 * connection and output stream. The schema changes, the clamps and the name tables are three
 * separate transactions, so a failure in a later one leaves the earlier ones committed. A second
 * run finds the columns present and skips their first filling.
 */
#include "tools/dbconvert/quillet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/datetime.h"
#include "app/sqliter.h"
#include "app/text_file.h"

namespace {

// The sixteen skills in the order the upgrade treats them.
constexpr std::array<const char*, 16> kSkills = {
    "tackling", "shooting", "passing", "dribbling", "heading", "crossing", "setpiece", "control",
    "pace", "acceleration", "strength", "stamina", "positioning", "vision", "flair", "weakfoot"};

struct NewColumn {
    std::string name;
    const char* type;
};

// Gives 23 columns: a float twin for each of the sixteen skills, named by adding F ("pace" becomes
// "paceF"), and seven more. upgrade() builds its UPDATE statements from the same skill names and
// suffix, so the two must change together.
std::vector<NewColumn> newPersonColumns()
{
    std::vector<NewColumn> cols;
    for (const char* s : kSkills)
        cols.push_back({std::string(s) + "F", "FLOAT"});
    cols.push_back({"potentialF", "FLOAT"});
    cols.push_back({"selectionno", "INTEGER"});
    cols.push_back({"globalrankF", "FLOAT"});
    cols.push_back({"desiredclub", "INTEGER"});
    cols.push_back({"freekickorder", "INTEGER"});
    cols.push_back({"cornerorder", "INTEGER"});
    cols.push_back({"penaltyorder", "INTEGER"});
    return cols;
}

// Nationalities 1 to this are pruned when they have too few names.
constexpr int kPrunedNationalities = 220;
constexpr int kFewestNames = 15;

// Serves a single run. The output stream is held by reference and must outlive the object.
class Converter {
public:
    Converter(const std::filesystem::path& folder, std::ostream& out) : folder_(folder), out_(out) {}

    // The checks come before the backup and the backup before the first write, so a run that ends
    // in one of them leaves the database as it was.
    int run()
    {
        out_ << "Quillet 1.3\n";
        const auto dbPath = folder_ / "TVL4.db";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(dbPath, ec)) {
            out_ << "no database file found: " << dbPath.string() << "\n";
            return kQuilletNoDatabase;
        }
        // isWorld() queries the connection, so it must stand after the test of Open, where it is
        // skipped if opening failed.
        if (db_.Open(dbPath.string(), 1, TSQLiter::OpenMode::MustExist) != SQLITE_OK || !isWorld()) {
            out_ << "not a world database: " << dbPath.string() << " (" << db_.LastError() << ")\n";
            return kQuilletNoDatabase;
        }
        if (!backup(folder_ / "TVL4.bak"))
            return kQuilletFailed;
        if (!upgrade() || !importNameLists())
            return kQuilletFailed;
        // SQLite refuses VACUUM inside a transaction, so it has to wait until the name import has
        // committed. It also gives back the pages freed by the dropped tables.
        if (!exec("VACUUM"))
            return kQuilletFailed;
        db_.Close();
        out_ << "Done.\n";
        return kQuilletDone;
    }

private:
    std::filesystem::path folder_;
    std::ostream& out_;
    TSQLiter db_;

    // Reports a failure but does not roll back; a caller that has begun a transaction must do that
    // itself.
    bool exec(const std::string& sql)
    {
        if (db_.Execute(sql) == SQLITE_OK)
            return true;
        out_ << "failed: " << sql << ": " << db_.LastError() << "\n";
        return false;
    }

    // Runs the statements as one transaction; any failure undoes them all.
    bool batch(const std::vector<std::string>& statements)
    {
        // On a database that already has every column the first batch is empty, which counts as
        // success.
        if (statements.empty())
            return true;
        if (!exec("BEGIN"))
            return false;
        for (const auto& s : statements) {
            if (!exec(s)) {
                // SQLite's schema changes are transactional too, so this also takes back columns
                // added earlier in the batch. It bypasses exec() because the failure has already
                // been reported.
                db_.Execute("ROLLBACK");
                return false;
            }
        }
        return exec("COMMIT");
    }

    // The name is compared case-sensitively, and a query that cannot be prepared counts as a
    // missing table.
    bool hasTable(const std::string& table)
    {
        auto st = db_.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", table);
        return st.Ok() && st.Next();
    }

    std::set<std::string> columns(const std::string& table)
    {
        std::set<std::string> cols;
        auto st = db_.Prepare("SELECT name FROM pragma_table_info(?)", table);
        while (st.Ok() && st.Next())
            cols.insert(st.Text(0));
        return cols;
    }

    bool isWorld() { return hasTable("person") && hasTable("nation") && hasTable("club") && hasTable("competition"); }

    bool backup(const std::filesystem::path& to)
    {
        std::error_code ec;
        // An earlier backup is replaced, so the file holds the state before the latest run, not
        // before the first. A missing file is no error here.
        std::filesystem::remove(to, ec);
        sqlite3* dest = nullptr;
        bool ok = sqlite3_open(to.string().c_str(), &dest) == SQLITE_OK;
        if (ok) {
            sqlite3_backup* b = sqlite3_backup_init(dest, "main", db_.Handle(), "main");
            // A page count of -1 copies the whole database in one step, and only SQLITE_DONE means
            // that the copy is complete.
            ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
            // The call stands left of && so that the backup object is released even when the step
            // failed. Finishing a null backup returns SQLITE_OK, so the earlier result has to be
            // kept in ok.
            ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
        }
        // SQLite wants the handle closed even after a failed open; closing a null handle does
        // nothing.
        sqlite3_close(dest);
        if (!ok)
            out_ << "cannot write the backup " << to.string() << "\n";
        else
            out_ << "Backup: " << to.filename().string() << "\n";
        return ok;
    }

    // The day is taken in UTC, so the machine's time zone does not matter: an epoch of 86400 gives
    // 2 January 1970.
    static int conversionDay()
    {
        std::time_t t = std::time(nullptr);
        if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
            char* end = nullptr;
            const long long v = std::strtoll(epoch, &end, 10);
            // The whole text must be a number that is not negative; "12x" or "-5" leaves the
            // clock's time in use.
            if (end != epoch && *end == '\0' && v >= 0)
                t = static_cast<std::time_t>(v);
        }
        std::tm utc{};
        gmtime_r(&t, &utc);
        return TDateTime::Conv_Date2Julian(TDateTime::FromDate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday));
    }

    // Works in two batches because the second reads and clamps columns that the first may have to
    // create. The dbinfo row is written before either and stays even if they fail.
    bool upgrade()
    {
        // The conversion date; a database converted before keeps its date.
        if (!exec("CREATE TABLE IF NOT EXISTS dbinfo (id INTEGER UNIQUE NOT NULL PRIMARY KEY, creationdate INTEGER)"))
            return false;
        if (db_.Execute("INSERT OR IGNORE INTO dbinfo VALUES(1, ?)", conversionDay()) != SQLITE_OK) {
            out_ << "failed to date the database: " << db_.LastError() << "\n";
            return false;
        }

        // New person columns; a skill's float twin is filled from the integer
        // only when the column is new, so a second run copies nothing again.
        const auto have = columns("person");
        // The statements run in the order they are pushed, so every ALTER must precede the UPDATE
        // that fills its column. The list of added names decides which columns get a first value.
        std::vector<std::string> added, statements;
        for (const auto& c : newPersonColumns()) {
            if (!have.count(c.name)) {
                statements.push_back("ALTER TABLE person ADD COLUMN " + c.name + " " + c.type);
                added.push_back(c.name);
            }
        }
        auto isNew = [&](const std::string& c) { return std::find(added.begin(), added.end(), c) != added.end(); };
        for (const char* s : kSkills)
            if (isNew(std::string(s) + "F"))
                statements.push_back(std::string("UPDATE person SET ") + s + "F = " + s);
        if (isNew("potentialF"))
            statements.push_back("UPDATE person SET potentialF = potential");
        // Added columns start as NULL. These four get 99 instead, while desiredclub and
        // globalrankF are left NULL at this point.
        for (const char* c : {"selectionno", "freekickorder", "cornerorder", "penaltyorder"})
            if (isNew(c))
                statements.push_back(std::string("UPDATE person SET ") + c + " = 99");
        // The new selectionno column serves as the mark of a first upgrade, so later runs leave
        // the modified flags alone.
        if (isNew("selectionno"))
            statements.push_back("UPDATE person SET modified = 0");
        for (const char* table : {"nation", "person", "club", "competition"}) {
            if (!columns(table).count("simulate")) {
                statements.push_back(std::string("ALTER TABLE ") + table + " ADD COLUMN simulate INTEGER");
                // The table's name is put in front to tell the four simulate columns apart in the
                // list. With nothing present beforehand the count comes to 23 + 4 = 27.
                added.push_back(std::string(table) + ".simulate");
            }
        }
        if (!batch(statements))
            return false;
        out_ << (added.empty() ? "Schema already upgraded\n" : "Added " + std::to_string(added.size()) + " columns\n");

        // Caps and clamps: repeating them changes nothing.
        statements.clear();
        // Must run before the clamps to 0 and 100 below, as the cap can fall outside them. Born in
        // 1990: 27 - 17 = 10, so at most 85. Born in 1975: 27 - 32 = -5, so -42.5, which the later
        // clamp lifts to 0.
        statements.push_back("UPDATE person SET potentialF = ((27-(2007-dobyear)) * 8.5) WHERE potentialF > ((27-(2007-dobyear)) * 8.5)");
        statements.push_back("CREATE INDEX IF NOT EXISTS clubindex ON person (club)");
        statements.push_back("CREATE INDEX IF NOT EXISTS personrankindex ON person (globalrankF)");
        // A NULL rank does not satisfy the first test but is still set to 0 where classification
        // is above 1; elsewhere it stays NULL.
        statements.push_back("UPDATE person SET globalrankF = 0 WHERE globalrankF < 0 OR classification > 1");
        statements.push_back("UPDATE person SET potentialF = 0 WHERE potentialF < 0 OR classification > 1");
        statements.push_back("UPDATE person SET potentialF = 100 WHERE potentialF > 100");
        // The integer skills and their float twins are clamped apart, since an existing twin is
        // not copied again and may differ. NULL meets neither comparison and stays.
        for (const char* s : kSkills)
            statements.push_back(std::string("UPDATE person SET ") + s + " = 1 WHERE " + s + " < 1");
        for (const char* s : kSkills)
            statements.push_back(std::string("UPDATE person SET ") + s + " = 100 WHERE " + s + " > 100");
        for (const char* s : kSkills)
            statements.push_back(std::string("UPDATE person SET ") + s + "F = 1 WHERE " + s + "F < 1");
        for (const char* s : kSkills)
            statements.push_back(std::string("UPDATE person SET ") + s + "F = 100 WHERE " + s + "F > 100");
        statements.push_back("UPDATE club SET financialstatus = 10 WHERE financialstatus < 10");
        return batch(statements);
    }

    // The content of one list file, with its nation already resolved to an id.
    struct NameList {
        bool first = true;   // FNames or LNames
        int nation = 0;
        std::vector<std::string> names;
    };

    // Case-insensitive match on the nation's name; '%' and '_' in a file name
    // are taken literally.
    int nationId(const std::string& name)
    {
        std::string pattern;
        for (char c : name) {
            // A name such as "A_B" becomes "A\_B"; the backslash is escaped too because it is the
            // escape character of the query below.
            if (c == '%' || c == '_' || c == '\\')
                pattern += '\\';
            pattern += c;
        }
        auto st = db_.Prepare("SELECT id FROM nation WHERE name LIKE ? ESCAPE '\\'", pattern);
        // Returns 0 when nothing matches or the query fails, which the import takes as no nation.
        return st.Ok() && st.Next() ? st.Int(0) : 0;
    }

    // Returns true when there is nothing to import, so that a missing Names folder does not fail
    // the run. A single list that cannot be matched or read is reported and skipped.
    bool importNameLists()
    {
        const auto dir = folder_ / "Names";
        std::error_code ec;
        std::vector<std::string> entries;
        // The error_code forms do not throw. A missing folder gives the end iterator with ec set,
        // and an error halfway ends the loop, so both reach the check below.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            entries.push_back(it->path().filename().string());
        if (ec) {
            out_ << "cannot list " << dir.string() << ": the name tables are kept\n";
            return true;
        }
        // Directory order is unspecified; sorting makes the rows go in in the same order each
        // time.
        std::sort(entries.begin(), entries.end());

        // Every list is read before the tables are touched.
        std::vector<NameList> lists;
        static const std::string kFirst = "FNames.dat", kLast = "LNames.dat";
        auto endsWith = [](const std::string& s, const std::string& tail) {
            // The length test must come first, as the unsigned subtraction would wrap round for a
            // name shorter than the tail.
            return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
        };
        for (const auto& e : entries) {
            NameList list;
            std::string nation;
            if (endsWith(e, kFirst)) {
                nation = e.substr(0, e.size() - kFirst.size());
            } else if (endsWith(e, kLast)) {
                nation = e.substr(0, e.size() - kLast.size());
                list.first = false;
            } else {
                continue;
            }
            list.nation = nationId(nation);
            if (list.nation <= 0) {
                out_ << "no nation for " << e << "\n";
                continue;
            }
            std::vector<std::string> lines;
            if (!ReadTextLines((dir / e).string(), lines, TextEncoding::Latin1)) {
                out_ << "cannot read " << e << "\n";
                continue;
            }
            // Starts at 1: the first line of a list is not taken as a name. Blank lines are
            // skipped.
            for (std::size_t i = 1; i < lines.size(); ++i)
                if (!lines[i].empty())
                    list.names.push_back(lines[i]);
            lists.push_back(std::move(list));
        }
        // Without this the rebuild below would replace the existing names with empty tables.
        if (lists.empty()) {
            out_ << "no name lists in " << dir.string() << ": the name tables are kept\n";
            return true;
        }

        if (!exec("BEGIN"))
            return false;
        auto fail = [&]() {
            db_.Execute("ROLLBACK");
            return false;
        };
        // Dropping a table drops its indexes as well, so the index names are free to be created
        // again.
        for (const char* s : {"DROP TABLE IF EXISTS firstname", "DROP TABLE IF EXISTS lastname",
                              "CREATE TABLE firstname (firstname TEXT, nationality INTEGER)",
                              "CREATE TABLE lastname (lastname TEXT, nationality INTEGER)",
                              "CREATE INDEX firstnameindex ON firstname (nationality)",
                              "CREATE INDEX lastnameindex ON lastname (nationality)"})
            if (!exec(s))
                return fail();
        // Prepared only now because SQLite compiles a statement against tables that must already
        // exist.
        TStatement insFirst(db_, "INSERT INTO firstname VALUES(?, ?)");
        TStatement insLast(db_, "INSERT INTO lastname VALUES(?, ?)");
        if (!insFirst.Ok() || !insLast.Ok())
            return fail();
        int firstCount = 0, lastCount = 0;
        for (const auto& list : lists) {
            TStatement& ins = list.first ? insFirst : insLast;
            for (const auto& name : list.names) {
                // SQLite rejects binding to a statement that has run and not been reset.
                ins.Reset(true);
                ins.BindAll(name, list.nation);
                if (ins.Run() != SQLITE_OK) {
                    out_ << "failed to add the name " << name << ": " << db_.LastError() << "\n";
                    return fail();
                }
                ++(list.first ? firstCount : lastCount);
            }
        }
        insFirst.Finalize();
        insLast.Finalize();

        // Nationalities with too few names lose them: first and last names apart.
        int pruned = 0;
        for (const char* table : {"firstname", "lastname"}) {
            const std::string t = table;
            for (int n = 1; n <= kPrunedNationalities; ++n) {
                auto count = db_.Prepare("SELECT count() FROM " + t + " WHERE nationality = ?", n);
                // A failed count reads as 0, so the nation keeps its names.
                const int c = count.Ok() && count.Next() ? count.Int(0) : 0;
                count.Finalize();
                // 14 names are deleted and 15 kept. Nationalities with none are passed over, so
                // they do not add to the number reported.
                if (c > 0 && c < kFewestNames) {
                    if (db_.Execute("DELETE FROM " + t + " WHERE nationality = ?", n) != SQLITE_OK)
                        return fail();
                    ++pruned;
                }
            }
        }
        if (!exec("COMMIT"))
            return false;
        // The name totals were counted at insertion and still include the names pruned afterwards.
        out_ << "Names: " << firstCount << " first and " << lastCount << " last names from " << lists.size()
             << " lists; " << pruned << " short lists dropped\n";
        return true;
    }
};

} // namespace

int RunQuillet(const std::filesystem::path& folder, std::ostream& out)
{
    return Converter(folder, out).run();
}
