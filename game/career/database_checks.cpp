#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/career/save_game.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/person_store.h"

#include <charconv>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Corrections of shipped rows, one a line of "Database/Corrections.txt":
//   <table> <column> <value> <key column>=<value> [<key column>=<value> ...]
// e.g. "competition duration 7 id=360" or
//      "promotionplaces place 103 parentid=8 promotiontoid=26".
// Only whole numbers; tables from a fixed list, columns those the table has
// that are on the program's list of column names.
// Lines starting with "#" are comments.

namespace {

const char* const kTables[] = {"competition", "promotionplaces", "club", "nation", "stadium", "continent"};

bool toInt(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end;
}

std::set<std::string> columnsOf(const std::string& table)
{
    std::set<std::string> cols;
    TStatement st = db.Prepare("SELECT name FROM pragma_table_info(?)", table);
    while (st.Ok() && st.Next()) cols.insert(st.Text(0));
    return cols;
}

struct TCorrection {
    std::string table, column;
    long long value = 0;
    std::vector<std::pair<std::string, long long>> keys;
};

// Names come from the fixed table list and the table's own column list, never
// from the file's text.
bool parse(const std::string& line, TCorrection& c)
{
    std::istringstream in(line);
    std::string table, column, value;
    if (!(in >> table >> column >> value)) return false;
    const char* knownTable = nullptr;
    for (const char* t : kTables)
        if (table == t) knownTable = t;
    if (!knownTable) return false;
    const auto cols = columnsOf(knownTable);
    auto known = cols.find(column);
    if (known == cols.end() || !IsKnownColumn(*known) || !toInt(value, c.value)) return false;
    c.table = knownTable;
    c.column = *known;
    std::string key;
    while (in >> key) {
        const auto eq = key.find('=');
        if (eq == std::string::npos) return false;
        auto keyColumn = cols.find(key.substr(0, eq));
        long long keyValue = 0;
        if (keyColumn == cols.end() || !IsKnownColumn(*keyColumn) || !toInt(key.substr(eq + 1), keyValue)) return false;
        c.keys.emplace_back(*keyColumn, keyValue);
    }
    return !c.keys.empty();
}

} // namespace

int DoDatabaseChecks()
{
    std::vector<std::string> lines;
    if (!ReadTextLines(gAppLoc + "Database/Corrections.txt", lines)) return 0;
    std::vector<TCorrection> corrections;
    for (const auto& line : lines) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        TCorrection c;
        if (parse(line, c)) corrections.push_back(std::move(c));
        else AppLog("DoDatabaseChecks: line not used: " + line);
    }
    if (corrections.empty()) return 0;
    // A correction may name any column of person: the store's numbers are
    // folded first and read anew after.
    const TPersonStore::TSqlScope rows(true);
    db.Query("BEGIN;");
    for (const auto& c : corrections) {
        std::string sql = "UPDATE " + c.table + " SET " + QuoteName(c.column) + " = ? WHERE ";
        for (size_t i = 0; i < c.keys.size(); ++i) sql += (i ? " AND " : "") + QuoteName(c.keys[i].first) + " = ?";
        TStatement st = db.Prepare(sql);
        if (!st.Ok()) continue;
        st.Bind(1, c.value);
        for (size_t i = 0; i < c.keys.size(); ++i) st.Bind(static_cast<int>(i) + 2, c.keys[i].second);
        st.Run();
    }
    db.Query("COMMIT;");
    return 0;
}
