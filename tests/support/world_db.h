#pragma once
// A small career database for tests: the world schema (data/Database/Sources/
// schema.sql) upgraded to the column list of tests/tools/world_columns.txt,
// plus the career tables that a new career adds (per-person tables, gamedata,
// gameoptions, relations, finances). Rows are added by the test.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace testsupport {

using DbValue = std::variant<std::nullptr_t, long long, double, std::string>;

// Opens the program's `db` on the new database and closes it again when the
// object goes. onDisk makes it a file in a temporary folder (for tests that
// reopen it), else it lives in memory.
class WorldDb {
public:
    explicit WorldDb(bool onDisk = false);
    // A copy of the built test world (TVL_TEST_WORLD) with the career tables
    // added, in a temporary folder.
    static std::unique_ptr<WorldDb> TestWorldCopy();
    // The same from another world database file.
    static std::unique_ptr<WorldDb> CopyOf(const std::string& source);
    ~WorldDb();
    WorldDb(const WorldDb&) = delete;
    WorldDb& operator=(const WorldDb&) = delete;

    // Runs SQL written by the test; fails the test when it fails.
    void exec(const std::string& sql);
    // INSERT INTO table (columns) VALUES (bound values).
    void insert(const std::string& table, std::initializer_list<std::pair<const char*, DbValue>> values);
    // The per-competition tables as the game creates them.
    void createFixturesTable(int competitionId);
    void createLeagueTable(int competitionId);
    // The seven per-person rows with zeros (health: energy 100, confidence 75).
    void addPersonRows(int personId);
    // Every row of a table as text, one line per row, columns joined by "|",
    // ordered by the first column: for before/after comparisons.
    std::string dump(const std::string& table);
    // Number of rows.
    int count(const std::string& table);
    const std::string& path() const { return path_; }

private:
    struct FromFile {};
    WorldDb(FromFile, const std::string& source);
    std::string dir_;
    std::string path_;
};

// Language texts the model's tests rely on ("Team", "None", ability names).
void loadTestTexts();

} // namespace testsupport
