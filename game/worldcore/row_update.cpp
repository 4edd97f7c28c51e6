/*
 * Collects column values through the Set calls and writes them in Run, which checks the names and
 * then splits the values. For the person table, numbers in columns the person store knows go to
 * that store; everything else goes into one bound UPDATE. Run leaves the collected values as they
 * are.
 */
#include "game/worldcore/row_update.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/person_store.h"

TRowUpdate& TRowUpdate::Set(const char* column, int value)
{
    // Only the pointer to the column name is kept, so the name must stay alive until Run, as a
    // string literal does.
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
    if (!IsKnownTable(table_)) {
        AppLog("TRowUpdate: unknown table " + table_, LOG_ERROR);
        return SQLITE_MISUSE;
    }
    // The person store's columns go to the store; the rest to the row.
    const bool person = table_ == "person";
    std::vector<const std::pair<const char*, Value>*> columns;
    std::string sql = "UPDATE " + QuoteName(table_) + " SET ";
    for (const auto& cv : values_) {
        // This loop checks every name before the store is touched, so an unknown one leaves both
        // store and row unchanged.
        if (!IsKnownColumn(cv.first)) {
            AppLog("TRowUpdate: unknown column " + table_ + "." + cv.first, LOG_ERROR);
            return SQLITE_MISUSE;
        }
        if (person && TPersonStore::ColumnOf(cv.first) >= 0 && !std::holds_alternative<std::string>(cv.second))
            continue;
        sql += (columns.empty() ? "" : ", ") + QuoteName(cv.first) + " = ?";
        columns.push_back(&cv);
    }
    if (person) {
        TPersonStore::TLogScope scope;
        for (const auto& [column, value] : values_) {
            const int c = TPersonStore::ColumnOf(column);
            if (c < 0) continue;
            if (const auto* i = std::get_if<long long>(&value)) PersonStore().Set(id, c, static_cast<double>(*i));
            if (const auto* d = std::get_if<double>(&value)) PersonStore().Set(id, c, *d);
        }
    }
    // With all values gone to the store, or none set, the SET list would be empty and the SQL
    // invalid.
    if (columns.empty()) return SQLITE_OK;
    sql += " WHERE id = ?";
    TStatement st(db, sql);
    int rc = st.Ok() ? SQLITE_OK : db.ErrorCode();
    int index = 0;
    for (const auto* cv : columns) {
        if (rc != SQLITE_OK) break;
        rc = std::visit([&](const auto& v) { return st.Bind(++index, v); }, cv->second);
    }
    // The index is raised before each Bind, so two columns take 1 and 2 and the id takes 3.
    if (rc == SQLITE_OK) rc = st.Bind(++index, id);
    if (rc == SQLITE_OK) rc = st.Run();
    if (rc != SQLITE_OK) AppLog("TRowUpdate " + table_ + ": " + db.LastError(), LOG_ERROR);
    return rc;
}
