/*
 * Reads and writes single values of the career database by table and column name. Both directions
 * check the names first and then ask TPersonStore::ColumnOf whether the store keeps that column. A
 * number with an id goes into the store, and a read looks there for a changed value before it
 * turns to the row. The rest becomes SQL with quoted names and bound values, and such a write runs
 * inside a TDbBatch. The public readers convert what readText gives them, and the writers pass
 * writeValue an id, or none for every row.
 */
#include "game/worldcore/db_helpers.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/person_store.h"

#include <type_traits>

#include <charconv>
#include <optional>

namespace {

// Must run before SQL is built from the names, because QuoteName adds brackets and checks nothing
// itself.
bool namesKnown(const char* who, std::string_view table, std::string_view column)
{
    if (IsKnownTable(table) && IsKnownColumn(column)) return true;
    AppLog(std::string(who) + ": unknown table or column " + std::string(table) + "." + std::string(column),
           LOG_ERROR);
    return false;
}

// The value as text, as the program reads values: NULL gives "".
std::optional<std::string> readText(const char* who, std::string_view column, std::string_view table, int id)
{
    if (id < 1 || !namesKnown(who, table, column)) return std::nullopt;
    const int stored = TPersonStore::ColumnOf(table, column);
    double value = 0;
    // A number written by writeValue goes to the store and not to the row, so a changed value
    // there is newer than what SELECT would find.
    if (stored >= 0 && PersonStore().Changed(id, stored, value)) return TPersonStore::Text(stored, value);
    // Lives until the function returns, so it spans preparing, stepping and reading the statement.
    const TPersonStore::TOverlayRead held;
    TStatement st = db.Prepare("SELECT " + QuoteName(column) + " FROM " + QuoteName(table) + " WHERE id=?", id);
    if (!st.Ok() || !st.Next()) return std::nullopt;
    return st.Text(0);
}

template <typename V>
int writeValue(const char* who, std::string_view table, std::string_view column, const V& value,
               std::optional<int> id)
{
    if (!namesKnown(who, table, column)) return SQLITE_MISUSE;
    const int stored = TPersonStore::ColumnOf(table, column);
    // Text must be kept out at compile time, since the cast to double below would not compile for
    // it.
    if constexpr (!std::is_convertible_v<V, std::string_view>) {
        if (stored >= 0 && id) {
            // No statement runs on this path, so SQLITE_OK does not tell whether a row with that
            // id exists.
            PersonStore().Set(*id, stored, static_cast<double>(value));
            return SQLITE_OK;
        }
    }
    // Every row, or text: the rows themselves, with the store folded first.
    std::optional<TPersonStore::TSqlScope> sqlScope;
    // Declared before the batch and so destroyed after it: the scope still holds while the
    // savepoint is released or rolled back.
    if (stored >= 0) sqlScope.emplace(true);
    std::string sql = "UPDATE " + QuoteName(table) + " SET " + QuoteName(column) + "=?";
    if (id) sql += " WHERE id=?";
    TDbBatch batch;
    TStatement st(db, sql);
    int rc = st.Ok() ? st.Bind(1, value) : db.ErrorCode();
    // The second placeholder exists only when the WHERE clause was added. The first failing step
    // keeps its code in rc and the later ones are skipped.
    if (rc == SQLITE_OK && id) rc = st.Bind(2, *id);
    if (rc == SQLITE_OK) rc = st.Run();
    if (rc != SQLITE_OK) {
        // Logged before the rollback, which runs SQL on the same connection and could replace the
        // error text.
        AppLog(std::string(who) + ": " + std::string(table) + "." + std::string(column) + ": " + db.LastError(),
               LOG_ERROR);
        batch.Rollback();
    }
    return rc;
}

// To writeValue an optional holding 0 is still an id, so 0 would not mean every row; stopping it
// here puts the mistake in the log.
int refuseIdZero(const char* who, std::string_view table, std::string_view column)
{
    AppLog(std::string(who) + ": id 0 for " + std::string(table) + "." + std::string(column)
               + " ignored (every row is written only by the AllRows form)",
           LOG_ERROR);
    return SQLITE_MISUSE;
}

} // namespace

std::string DbIdList(const std::vector<int>& ids)
{
    std::string out = "[";
    // The size is above 1 once a first id stands behind the bracket: 4 and 9 give "[4", then
    // "[4,9". An empty list gives "[]".
    for (const int id : ids) out += (out.size() > 1 ? "," : "") + std::to_string(id);
    return out + "]";
}

double DbFloat(float value)
{
    char buf[32];
    // Without a precision to_chars writes the shortest digits that read back as the same float:
    // 0.1f becomes "0.1" and so the double 0.1, where a plain cast gives about 0.100000001.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d = 0.0;
    if (res.ec == std::errc() && std::from_chars(buf, res.ptr, d).ec == std::errc()
        && static_cast<float>(d) == value)
        return d;
    // NaN ends here too, since it never equals itself in the test above.
    return static_cast<double>(value);
}

int GetDatabaseInt(std::string_view column, std::string_view table, int id)
{
    const auto text = readText("GetDatabaseInt", column, table, id);
    return text ? TextToInt(*text) : 0;
}

float GetDatabaseFloat(std::string_view column, std::string_view table, int id)
{
    const auto text = readText("GetDatabaseFloat", column, table, id);
    return text ? TextToFloat(*text) : 0.0f;
}

std::string GetDatabaseString(std::string_view column, std::string_view table, int id)
{
    auto text = readText("GetDatabaseString", column, table, id);
    return text ? std::move(*text) : std::string();
}

int UpdateDatabaseInt(std::string_view table, std::string_view column, int value, int id)
{
    if (id == 0) return refuseIdZero("UpdateDatabaseInt", table, column);
    return writeValue("UpdateDatabaseInt", table, column, value, id);
}

int UpdateDatabaseFloat(std::string_view table, std::string_view column, float value, int id)
{
    if (id == 0) return refuseIdZero("UpdateDatabaseFloat", table, column);
    // Converted before writeValue, so the store and the SQL path get the same double.
    return writeValue("UpdateDatabaseFloat", table, column, DbFloat(value), id);
}

int UpdateDatabaseString(std::string_view table, std::string_view column, std::string_view value, int id)
{
    if (id == 0) return refuseIdZero("UpdateDatabaseString", table, column);
    return writeValue("UpdateDatabaseString", table, column, value, id);
}

int UpdateDatabaseIntAllRows(std::string_view table, std::string_view column, int value)
{
    // Without an id even a number passes by the store's Set and goes out as an UPDATE with no
    // WHERE.
    return writeValue("UpdateDatabaseIntAllRows", table, column, value, std::nullopt);
}

int UpdateDatabaseFloatAllRows(std::string_view table, std::string_view column, float value)
{
    return writeValue("UpdateDatabaseFloatAllRows", table, column, DbFloat(value), std::nullopt);
}

int UpdateDatabaseStringAllRows(std::string_view table, std::string_view column, std::string_view value)
{
    return writeValue("UpdateDatabaseStringAllRows", table, column, value, std::nullopt);
}

bool DatabaseHasTable(std::string_view name)
{
    // Views do not count as tables here, and the name need not be on the fixed lists.
    TStatement st = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", std::string(name));
    return st.Ok() && st.Next();
}

int GetNextId(std::string_view table)
{
    if (!IsKnownTable(table)) {
        AppLog("GetNextId: unknown table " + std::string(table), LOG_ERROR);
        return 1;
    }
    // The id is worked out, not reserved: with 41 as the highest, two calls with no insert between
    // them both give 42.
    TStatement st(db, "SELECT id FROM " + QuoteName(table) + " ORDER BY id DESC LIMIT 1");
    return (st.Ok() && st.Next() ? TextToInt(st.Text(0)) : 0) + 1;
}
