/*
 * Queues column and value pairs for one table and writes them to a single row as one UPDATE. The
 * Set overloads append to values_ and return the object, so calls can be chained. Run turns the
 * pairs into SQL text, then binds the values in the same order.
 */
#include "game/world/core/row_update.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/world/core/db_helpers.h"
#include "game/world/core/db_names.h"

TRowUpdate& TRowUpdate::Set(const char* column, int value)
{
    values_.emplace_back(column, static_cast<long long>(value));
    return *this;
}

TRowUpdate& TRowUpdate::Set(const char* column, float value)
{
    values_.emplace_back(column, DbFloat(value));
    return *this;
}

TRowUpdate& TRowUpdate::Set(const char* column, const std::string& value)
{
    values_.emplace_back(column, value);
    return *this;
}

int TRowUpdate::Run(int id) const
{
    // Names cannot be bound as parameters, so table and columns must be known before they enter
    // the SQL text.
    if (!IsKnownTable(table_)) {
        AppLog("TRowUpdate: unknown table " + table_, LOG_ERROR);
        return SQLITE_MISUSE;
    }
    std::string sql = "UPDATE " + QuoteName(table_) + " SET ";
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (!IsKnownColumn(values_[i].first)) {
            AppLog("TRowUpdate: unknown column " + table_ + "." + values_[i].first, LOG_ERROR);
            return SQLITE_MISUSE;
        }
        sql += (i ? ", " : "") + QuoteName(values_[i].first) + " = ?";
    }
    sql += " WHERE id = ?";
    TStatement st(db, sql);
    int rc = st.Ok() ? SQLITE_OK : db.ErrorCode();
    int index = 0;
    for (const auto& [column, value] : values_) {
        if (rc != SQLITE_OK) break;
        // SQLite numbers parameters from 1, so index rises before each bind: two queued values
        // take 1 and 2, and the id takes 3.
        rc = std::visit([&](const auto& v) { return st.Bind(++index, v); }, value);
    }
    if (rc == SQLITE_OK) rc = st.Bind(++index, id);
    if (rc == SQLITE_OK) rc = st.Run();
    if (rc != SQLITE_OK) AppLog("TRowUpdate " + table_ + ": " + db.LastError(), LOG_ERROR);
    return rc;
}
