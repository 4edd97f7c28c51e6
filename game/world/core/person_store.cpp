/*
 * Keeps the listed person columns in memory and writes changes to the database late. ensureLoaded
 * fills the arrays from the person table and replays personlog on top; Set changes the array and
 * queues the change in pending_. Flush writes the queue as one log row, and Fold later writes the
 * changed columns into person and empties the log. With writeThrough_ a flush folds at once.
 * Between a flush and a fold the person table is behind, so other SQL on these columns needs a
 * TSqlScope, or a TOverlayRead together with Changed.
 */
#include "game/world/core/person_store.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/world/core/db_batch.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

// A column's number is its index here and is also the byte kept in the log, so a changed order
// would make existing log rows replay into other columns.
constexpr const char* kNames[TPersonStore::Count] = {
    "tacklingF", "shootingF", "passingF", "dribblingF", "headingF",     "crossingF", "setpieceF",
    "controlF",  "paceF",     "accelerationF", "strengthF", "staminaF", "positioningF", "visionF",
    "flairF",    "weakfootF", "potentialF", "determination", "loyalty"};
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
// A logged change: the person's id (4 bytes), the column (1 byte, 255 to
// forget the person) and the value (8 bytes), little-endian as the machine.
constexpr std::size_t kChangeBytes = 13;

std::string columnList()
{
    std::string out;
    for (const char* n : kNames) out += std::string(out.empty() ? "" : ", ") + n;
    return out;
}

// NaN stands for NULL and does not equal itself, so without the second test setting NULL over NULL
// would count as a change.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The whole-number columns keep whole numbers as integers, as SQLite's
// column affinity would.
int bindValue(TStatement& st, int index, int column, double v)
{
    if (std::isnan(v)) return st.BindNull(index);
    // Below 9e15 a double holds each whole number exactly, so the cast loses nothing; 12.0 is
    // bound as the integer 12, 12.5 as a double.
    if ((column == TPersonStore::Determination || column == TPersonStore::Loyalty) && v == std::trunc(v) &&
        std::fabs(v) < 9e15)
        return st.BindInt64(index, static_cast<long long>(v));
    return st.BindDouble(index, v);
}

} // namespace

TPersonStore& PersonStore()
{
    static TPersonStore store;
    return store;
}

const char* TPersonStore::Name(int column) { return column >= 0 && column < Count ? kNames[column] : ""; }

int TPersonStore::ColumnOf(std::string_view name)
{
    for (int c = 0; c < Count; ++c)
        if (name == kNames[c]) return c;
    return -1;
}

std::string TPersonStore::Text(int column, double value)
{
    if (std::isnan(value)) return {};
    // SQLite's own text of the number as the column would hold it.
    const bool whole = (column == TPersonStore::Determination || column == TPersonStore::Loyalty) &&
                       value == std::trunc(value) && std::fabs(value) < 9e15;
    TStatement st(db, "SELECT CAST(?1 AS TEXT)");
    if (whole)
        st.BindInt64(1, static_cast<long long>(value));
    else
        st.BindDouble(1, value);
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

bool TPersonStore::ensureLoaded()
{
    if (!db.IsOpen()) return false;
    if (!loaded_ || connection_ != db.ConnectionId() || handle_ != db.Handle()) load();
    return loaded_;
}

bool TPersonStore::hasLogTable()
{
    TStatement st = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'personlog'");
    return st.Ok() && st.Next() && st.Int(0) > 0;
}

// Reads all rows, then replays the log in id order so that later changes win. Replayed changes go
// through apply and are dirty again, so the next Fold writes them to person.
void TPersonStore::load()
{
    const bool sameConnection = connection_ == db.ConnectionId() && handle_ == db.Handle();
    Unload();
    connection_ = db.ConnectionId();
    handle_ = db.Handle();
    if (!sameConnection) {
        sqlite3_update_hook(
            handle_, +[](void* self, int op, const char*, const char* table, sqlite3_int64 rowid) {
                static_cast<TPersonStore*>(self)->OnRowChange(nullptr, op, table, rowid);
            },
            this);
        sqlite3_rollback_hook(handle_, +[](void* self) { static_cast<TPersonStore*>(self)->OnRollback(nullptr); },
                              this);
        if (guard_) installGuard(true);
    }
    // Keeps the store's own statements from being denied by the guard or noticed by the row hook.
    busy_ = true;
    {
        TStatement st = db.Prepare("SELECT id, " + columnList() + " FROM person ORDER BY id");
        while (st.Ok() && st.Next()) {
            const long long id = st.Int64(0);
            if (id <= 0 || id > 50'000'000) continue;
            // The arrays are indexed by id and grow together; with the 19 columns person 10 has
            // values_ 190 to 208. Ids without a row stay in state 0 and are looked up when asked
            // for.
            if (static_cast<std::size_t>(id) >= state_.size()) {
                state_.resize(static_cast<std::size_t>(id) + 1, 0);
                dirty_.resize(state_.size(), 0);
                values_.resize(state_.size() * Count, kNull);
            }
            double* v = &values_[static_cast<std::size_t>(id) * Count];
            for (int c = 0; c < Count; ++c) v[c] = st.IsNull(c + 1) ? kNull : st.Double(c + 1);
            state_[static_cast<std::size_t>(id)] = 1;
        }
    }
    logTable_ = hasLogTable();
    if (logTable_) {
        TStatement st = db.Prepare("SELECT changes FROM personlog ORDER BY id");
        while (st.Ok() && st.Next()) {
            ++logRows_;
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(st.Handle(), 0));
            const std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(st.Handle(), 0));
            // Only whole records of 13 bytes are read: 26 bytes give two changes, and an
            // incomplete tail is skipped.
            for (std::size_t at = 0; bytes && at + kChangeBytes <= n; at += kChangeBytes) {
                Change c{};
                std::int32_t id = 0;
                std::memcpy(&id, bytes + at, 4);
                c.id = id;
                c.column = bytes[at + 4] == 255 ? -1 : bytes[at + 4];
                std::memcpy(&c.value, bytes + at + 5, 8);
                apply(c);
            }
        }
        if (logRows_ > 0) AppLog("PersonStore: replayed " + std::to_string(logRows_) + " log rows");
    }
    busy_ = false;
    loaded_ = true;
}

void TPersonStore::Unload()
{
    loaded_ = false;
    values_.clear();
    state_.clear();
    dirty_.clear();
    dirtyIds_.clear();
    pending_.clear();
    logRows_ = 0;
    daysSinceFold_ = 0;
}

bool TPersonStore::readRow(int id)
{
    const bool wasBusy = busy_;
    busy_ = true;
    TStatement st = db.Prepare("SELECT " + columnList() + " FROM person WHERE id = ?", id);
    const bool found = st.Ok() && st.Next();
    double* v = &values_[static_cast<std::size_t>(id) * Count];
    for (int c = 0; c < Count; ++c) v[c] = found && !st.IsNull(c) ? st.Double(c) : kNull;
    // State 1 is a person with a row, 2 one known to be missing, so that a second request needs no
    // query; 0 means not read.
    state_[static_cast<std::size_t>(id)] = found ? 1 : 2;
    busy_ = wasBusy;
    return found;
}

bool TPersonStore::ensureRow(int id)
{
    if (id <= 0 || id > 50'000'000) return false;
    if (static_cast<std::size_t>(id) >= state_.size()) {
        // Grow only for a person who exists: a damaged log's id must not
        // make the arrays as large as any number it holds.
        const bool wasBusy = busy_;
        busy_ = true;
        TStatement st = db.Prepare("SELECT 1 FROM person WHERE id = ?", id);
        const bool exists = st.Ok() && st.Next();
        busy_ = wasBusy;
        if (!exists) return false;
        state_.resize(static_cast<std::size_t>(id) + 1, 0);
        dirty_.resize(state_.size(), 0);
        values_.resize(state_.size() * Count, kNull);
    }
    const std::uint8_t s = state_[static_cast<std::size_t>(id)];
    if (s == 0) return readRow(id);
    return s == 1;
}

void TPersonStore::markDirty(int id, int column)
{
    // dirtyIds_ gets an id only when its mask was empty. The mask has one bit for each column, so
    // changes in columns 0 and 2 give 5.
    std::uint32_t& d = dirty_[static_cast<std::size_t>(id)];
    if (d == 0) dirtyIds_.push_back(id);
    d |= 1u << column;
}

void TPersonStore::forget(int id)
{
    if (id <= 0 || static_cast<std::size_t>(id) >= state_.size()) return;
    state_[static_cast<std::size_t>(id)] = 0;
    dirty_[static_cast<std::size_t>(id)] = 0; // left in dirtyIds_; the fold skips it
}

void TPersonStore::apply(const Change& c)
{
    if (c.column < 0) {
        forget(c.id);
        return;
    }
    if (c.column >= Count || !ensureRow(c.id)) return;
    values_[static_cast<std::size_t>(c.id) * Count + static_cast<std::size_t>(c.column)] = c.value;
    markDirty(c.id, c.column);
}

double TPersonStore::Value(int id, int column)
{
    if (column < 0 || column >= Count || !ensureLoaded()) return kNull;
    const double v = ensureRow(id) ? values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)]
                                   : kNull;
    // Outside a scope this drops the copy in write-through mode, so a caller with many reads keeps
    // a TLogScope open to avoid loading the table for each one.
    settle();
    return v;
}

void TPersonStore::settle()
{
    // Written through: nothing is held between one use and the next, so
    // SQL of the caller's own in between is read afresh.
    if (writeThrough_ && logScopes_ == 0 && sqlScopes_ == 0) loaded_ = false;
}

// In write-through mode without a loaded copy the table itself is current, so Changed and
// ChangedValues can answer without loading.
bool TPersonStore::holdsNothing() const
{
    return writeThrough_ && (!loaded_ || connection_ != db.ConnectionId() || handle_ != db.Handle());
}

// True, with value replaced, only when the column was changed since the last Fold; otherwise value
// keeps what the caller read from the table.
bool TPersonStore::Changed(int id, int column, double& value)
{
    if (holdsNothing()) return false;
    if (column < 0 || column >= Count || !ensureLoaded() || id <= 0) return false;
    if (static_cast<std::size_t>(id) >= dirty_.size() || state_[static_cast<std::size_t>(id)] != 1) return false;
    if ((dirty_[static_cast<std::size_t>(id)] & (1u << column)) == 0) return false;
    value = values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)];
    return true;
}

std::vector<std::pair<int, double>> TPersonStore::ChangedValues(int column)
{
    std::vector<std::pair<int, double>> out;
    if (holdsNothing() || column < 0 || column >= Count || !ensureLoaded()) return out;
    for (const int id : dirtyIds_)
        if ((dirty_[static_cast<std::size_t>(id)] & (1u << column)) && state_[static_cast<std::size_t>(id)] == 1)
            out.emplace_back(id, values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)]);
    return out;
}

void TPersonStore::Set(int id, int column, double value)
{
    if (column < 0 || column >= Count || !ensureLoaded() || !ensureRow(id)) return;
    double& held = values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)];
    if (same(held, value)) return;
    held = value;
    markDirty(id, column);
    pending_.push_back({id, column, value});
    if (logScopes_ == 0 && sqlScopes_ == 0) Flush();
    settle();
}

void TPersonStore::Flush()
{
    // Changes queued for another connection must not go into this database's log, so they are
    // dropped, as are those left from before a rollback.
    if (pending_.empty() || !loaded_ || connection_ != db.ConnectionId()) {
        pending_.clear();
        return;
    }
    if (writeThrough_) {
        Fold();
        loaded_ = false;
        return;
    }
    const bool wasBusy = busy_;
    busy_ = true;
    if (!logTable_) {
        db.Execute("CREATE TABLE IF NOT EXISTS personlog (id INTEGER PRIMARY KEY, changes BLOB)");
        logTable_ = true;
    }
    // One row holds the whole queue: 3 changes make 39 bytes, each record with the id at 0, the
    // column at 4 and the value at 5.
    std::string blob(pending_.size() * kChangeBytes, '\0');
    char* out = blob.data();
    for (const Change& c : pending_) {
        const std::int32_t id = c.id;
        std::memcpy(out, &id, 4);
        out[4] = static_cast<char>(c.column < 0 ? 255 : c.column);
        std::memcpy(out + 5, &c.value, 8);
        out += kChangeBytes;
    }
    // The changed values stay marked dirty in memory, so even when the insert below fails the next
    // Fold still writes them.
    pending_.clear();
    TStatement st = db.Prepare("INSERT INTO personlog (changes) VALUES (?)");
    if (st.Ok() && sqlite3_bind_blob(st.Handle(), 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT) ==
                       SQLITE_OK &&
        st.Run() == SQLITE_OK) {
        ++logRows_;
        ++logRowsWritten_;
    } else {
        AppLog("PersonStore: the day's changes could not be logged: " + db.LastError(), LOG_ERROR);
    }
    busy_ = wasBusy;
}

void TPersonStore::Fold()
{
    if (!ensureLoaded()) return;
    // What is not logged yet is written now with the rest.
    pending_.clear();
    if (dirtyIds_.empty() && logRows_ == 0) return;
    const bool wasBusy = busy_;
    busy_ = true;
    {
        // The updates and the emptying of the log share a batch, as a log deleted without its
        // updates would lose the changes.
        TDbBatch batch = TDbBatch::Join();
        std::sort(dirtyIds_.begin(), dirtyIds_.end());
        // Persons with the same set of changed columns share a prepared statement. Mask 5 gives
        // UPDATE person SET tacklingF = ?, passingF = ? WHERE id = ?, and the binding loop runs
        // over the columns in the same order, so the id is parameter 3.
        std::unordered_map<std::uint32_t, TStatement> updates;
        for (const int id : dirtyIds_) {
            const std::uint32_t mask = dirty_[static_cast<std::size_t>(id)];
            // An id can stand twice in the list when it was forgotten and then changed again; the
            // first turn clears its mask and the second is skipped here.
            if (mask == 0 || state_[static_cast<std::size_t>(id)] != 1) continue;
            auto it = updates.find(mask);
            if (it == updates.end()) {
                std::string sql = "UPDATE person SET ";
                bool first = true;
                for (int c = 0; c < Count; ++c)
                    if (mask & (1u << c)) {
                        sql += std::string(first ? "" : ", ") + kNames[c] + " = ?";
                        first = false;
                    }
                sql += " WHERE id = ?";
                it = updates.emplace(mask, db.Prepare(sql)).first;
            }
            TStatement& st = it->second;
            st.Reset(true);
            int index = 0;
            const double* v = &values_[static_cast<std::size_t>(id) * Count];
            for (int c = 0; c < Count; ++c)
                if (mask & (1u << c)) bindValue(st, ++index, c, v[c]);
            st.BindInt64(++index, id);
            if (st.Run() != SQLITE_OK) AppLog("PersonStore: fold of " + std::to_string(id) + ": " + db.LastError(),
                                              LOG_ERROR);
            dirty_[static_cast<std::size_t>(id)] = 0;
        }
        dirtyIds_.clear();
        for (auto& d : dirty_) d = 0;
        if (logTable_) db.Execute("DELETE FROM personlog");
        logRows_ = 0;
        daysSinceFold_ = 0;
        ++folds_;
    }
    busy_ = wasBusy;
    settle();
}

void TPersonStore::DayDone()
{
    if (!loaded_ || connection_ != db.ConnectionId()) return;
    // A foldEvery_ of 0 or less turns the periodic fold off; with 7, the seventh call after a fold
    // folds again.
    if (foldEvery_ > 0 && ++daysSinceFold_ >= foldEvery_) Fold();
}

TPersonStore::TLogScope::TLogScope() { ++PersonStore().logScopes_; }

TPersonStore::TLogScope::~TLogScope()
{
    TPersonStore& s = PersonStore();
    // Scopes nest: only the end of the outermost one writes the queue, so the changes of all Set
    // calls inside go out together.
    if (--s.logScopes_ == 0) {
        s.Flush();
        s.settle();
    }
}

TPersonStore::TSqlScope::TSqlScope(bool writes) : writes_(writes)
{
    TPersonStore& s = PersonStore();
    if (s.sqlScopes_ == 0) s.Fold();
    ++s.sqlScopes_;
}

TPersonStore::TSqlScope::~TSqlScope()
{
    TPersonStore& s = PersonStore();
    // The row hook is silent inside a scope, so after writing SQL the copy is stale and must be
    // read anew. The outermost scope's writes flag decides, so it must be true when anything
    // nested writes.
    if (--s.sqlScopes_ == 0 && writes_ && s.loaded_) {
        // Anything set meanwhile is written before the rows are read anew.
        s.Fold();
        s.loaded_ = false;
    }
    s.settle();
}

// Only the guard looks at this count: OnAuthorize lets statements through while it is above 0.
// SQLite calls the authorizer when a statement is compiled, so the scope must be open at Prepare.
TPersonStore::TOverlayRead::TOverlayRead() { ++PersonStore().overlayReads_; }
TPersonStore::TOverlayRead::~TOverlayRead() { --PersonStore().overlayReads_; }

void TPersonStore::SetGuard(bool on)
{
    guard_ = on;
    if (db.IsOpen() && handle_ == db.Handle() && handle_) installGuard(on);
}

void TPersonStore::installGuard(bool on)
{
    if (!on) {
        sqlite3_set_authorizer(handle_, nullptr, nullptr);
        return;
    }
    sqlite3_set_authorizer(
        handle_,
        +[](void* self, int action, const char* a, const char* b, const char*, const char*) {
            return static_cast<TPersonStore*>(self)->OnAuthorize(action, a, b);
        },
        this);
}

void TPersonStore::OnRowChange(sqlite3*, int op, const char* table, long long rowid)
{
    if (!loaded_ || busy_ || sqlScopes_ > 0 || std::strcmp(table, "person") != 0) return;
    // Updates are left out: SQL that updates the held columns belongs in a writing TSqlScope,
    // after which the rows are read anew.
    if (op != SQLITE_INSERT && op != SQLITE_DELETE) return;
    const int id = static_cast<int>(rowid);
    // No query is made here, as SQLite does not allow this hook to use its connection; state 0
    // makes the next ensureRow read the row.
    forget(id);
    // The made or removed row is the truth for this id from here on, in
    // the log too.
    pending_.push_back({id, -1, 0.0});
}

void TPersonStore::OnRollback(sqlite3*)
{
    // The log and the rows went back together: read both again when next
    // needed.
    loaded_ = false;
}

int TPersonStore::OnAuthorize(int action, const char* a, const char* b)
{
    if (!guard_ || busy_ || sqlScopes_ > 0 || overlayReads_ > 0) return SQLITE_OK;
    if (connection_ != db.ConnectionId()) return SQLITE_OK; // not in use on this connection
    // For reads and updates SQLite passes the table in a and the column in b. The denial makes the
    // statement fail to compile, and the violation is noted.
    if ((action == SQLITE_READ || action == SQLITE_UPDATE) && a && b && std::strcmp(a, "person") == 0 &&
        ColumnOf(b) >= 0) {
        violations_.push_back(std::string(action == SQLITE_READ ? "read person." : "write person.") + b);
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}
