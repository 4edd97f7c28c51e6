/*
 * Holds the numeric columns of two tables as doubles in one flat array indexed by id and column,
 * and delays writing them back to their rows. A change goes into values_, sets a bit in dirty_ and
 * joins pending_; Flush packs pending_ into one blob row of the log, and FoldWith later writes the
 * dirty columns and empties that log. Loading reads both tables and then runs the logged changes
 * over them in order. SQLite's hooks report rows made, removed or rolled back, and busy_ marks the
 * store's own SQL so that hooks and guard let it pass.
 */
#include "game/worldcore/person_store.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/worldcore/db_batch.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

// Indexed by Column, so the order has to follow the enum. The SQL is built from these names, while
// the log stores only the index: moving an entry would make old log records land in another
// column.
constexpr const char* kNames[TPersonStore::Count] = {
    "tacklingF", "shootingF", "passingF", "dribblingF", "headingF",     "crossingF", "setpieceF",
    "controlF",  "paceF",     "accelerationF", "strengthF", "staminaF", "positioningF", "visionF",
    "flairF",    "weakfootF", "potentialF", "determination", "loyalty",
    "energy",    "freetime",  "confidence", "gambling", "alcohol", "drugs", "injurytype", "injurylength",
    "globalrankF"};
// The position is the table number used throughout, also in the forget records (kForget minus the
// table).
constexpr const char* kTableNames[] = {"person", "personhealth"};
// NaN stands for SQL NULL in values_. It compares unequal even to itself, so held values are
// compared with same().
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
// A logged change: the person's id (4 bytes), the column (1 byte; 255
// forgets the person row, 254 the health row, 253 is the daily health step)
// and the value (8 bytes), little-endian as the machine.
constexpr std::size_t kChangeBytes = 13;
constexpr unsigned char kForgetByte = 255, kHealthDayByte = 253;

// The same rule as the private tableOf of the class, for the helpers here; the two have to agree.
// GlobalRankF comes after the health range and so falls to person.
int tableOfColumn(int column)
{
    return column >= TPersonStore::kFirstHealth && column < TPersonStore::kEndHealth ? 1 : 0;
}

// The columns of a table, in the store's order.
std::vector<int> collectColumns(int table)
{
    std::vector<int> out;
    for (int c = 0; c < TPersonStore::Count; ++c)
        if (tableOfColumn(c) == table) out.push_back(c);
    return out;
}

// Built on the first call and kept, so the returned reference stays good. The table must be 0 or
// 1; nothing checks it.
const std::vector<int>& columnsOf(int table)
{
    static const std::vector<int> columns[2] = {collectColumns(0), collectColumns(1)};
    return columns[table];
}

std::string columnList(int table)
{
    std::string out;
    for (const int c : columnsOf(table)) out += std::string(out.empty() ? "" : ", ") + kNames[c];
    return out;
}

// One bit per column number: the health columns, 19 to 26, are bits 19 to 26, and person has the
// others. No bit belongs to both tables, which the fold relies on.
std::uint32_t tableMask(int table)
{
    std::uint32_t m = 0;
    for (const int c : columnsOf(table)) m |= 1u << c;
    return m;
}

// The daily health step on one row, as one SQL UPDATE did it: every value
// computed from the row as it was, a NULL (NaN) as SQL treats it. False
// when the row is not one the step writes.
bool healthStep(double* v, double confidence)
{
    using P = TPersonStore;
    // v points at the row's first health column, not at column 0, hence the subtraction in each
    // index. All inputs are copied before the first write, so no result depends on the order of
    // the assignments below.
    const double g = v[P::Gambling - P::kFirstHealth], a = v[P::Alcohol - P::kFirstHealth],
                 d = v[P::Drugs - P::kFirstHealth], e = v[P::Energy - P::kFirstHealth],
                 il = v[P::InjuryLength - P::kFirstHealth], it = v[P::InjuryType - P::kFirstHealth],
                 c = v[P::Confidence - P::kFirstHealth];
    // A plain != is true for NaN; this one is false, so a NULL alcohol or drugs value does not by
    // itself select the row.
    const auto ne = [](double x, double y) { return !std::isnan(x) && x != y; };
    const bool writes = g > 0 || ne(a, 0) || ne(d, 0) || e < 1 || e > 100 || (il < 1 && !(e == 100)) || il > 0 ||
                        (it > 0 && il == 0) || c < 5;
    if (!writes) return false;
    // A quarter goes each day and what falls under 2.5 becomes 0: 10 gives 7.5, while 3 gives 2.25
    // and so 0.
    const double a1 = a > 0 ? a - (a * 0.25) : a;
    const double alcohol = a1 < 2.5 ? 0.0 : a1;
    const double d1 = d > 0 ? d - 4 : d;
    // Energy returns only without an injury, and by less the more alcohol is left after today's
    // drop: energy 60 and alcohol 10 give 60 + (10 - 0.75) = 69.25. The injury length is the one
    // before the step, so the day that takes it from 1 to 0 brings no energy yet.
    const double e1 = il < 1 ? e + (10 - (alcohol * 0.1)) : e;
    const double length = il > 0 ? il - 1 : il;
    v[P::Gambling - P::kFirstHealth] = g > 0 ? (g - 1) : g;
    v[P::Alcohol - P::kFirstHealth] = alcohol;
    v[P::Drugs - P::kFirstHealth] = d1 < 0 ? 0.0 : d1;
    // Kept within 1 to 100. A NaN fails both comparisons and stays NULL.
    v[P::Energy - P::kFirstHealth] = e1 < 1 ? 1.0 : e1 > 100 ? 100.0 : e1;
    v[P::InjuryLength - P::kFirstHealth] = length;
    // The type is cleared on the same day the length reaches 0. A NULL length never equals 0, so
    // the type then stays.
    v[P::InjuryType - P::kFirstHealth] = it > 0 && length == 0 ? 0.0 : it;
    v[P::Confidence - P::kFirstHealth] = c < 5 ? confidence : c;
    return true;
}

// Two NULLs count as equal, so storing NULL over NULL is no change.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The whole-number columns keep whole numbers as integers, as SQLite's
// column affinity would.
int bindValue(TStatement& st, int index, int column, double v)
{
    if (std::isnan(v)) return st.BindNull(index);
    // 9e15 lies just below 2^53, up to which a double holds every whole number, so the cast is
    // exact. A fraction or a larger number is bound as a double.
    if ((column == TPersonStore::Determination || column == TPersonStore::Loyalty) && v == std::trunc(v) &&
        std::fabs(v) < 9e15)
        return st.BindInt64(index, static_cast<long long>(v));
    return st.BindDouble(index, v);
}

} // namespace

// The one store of the program, made on the first call. The scopes count on it, and the SQLite
// hooks keep its address, so it must not move or end while a hooked connection can still call
// them.
TPersonStore& PersonStore()
{
    static TPersonStore store;
    return store;
}

const char* TPersonStore::Name(int column) { return column >= 0 && column < Count ? kNames[column] : ""; }

int TPersonStore::ColumnOf(std::string_view name) { return ColumnOf("person", name); }

// The name has to belong to the given table: "energy" is found under personhealth but gives -1
// under person. Case matters.
int TPersonStore::ColumnOf(std::string_view table, std::string_view name)
{
    for (int t = 0; t < kTables; ++t)
        if (table == kTableNames[t])
            for (const int c : columnsOf(t))
                if (name == kNames[c]) return c;
    return -1;
}

std::string TPersonStore::Text(int column, double value)
{
    if (std::isnan(value)) return {};
    // SQLite's own text of the number as the column would hold it.
    const bool whole = (column == TPersonStore::Determination || column == TPersonStore::Loyalty) &&
                       value == std::trunc(value) && std::fabs(value) < 9e15;
    // The number's type decides the text: a determination of 12 is bound as an integer and reads
    // "12", while the same number in an ability column is bound as a double and reads "12.0".
    TStatement st(db, "SELECT CAST(?1 AS TEXT)");
    if (whole)
        st.BindInt64(1, static_cast<long long>(value));
    else
        st.BindDouble(1, value);
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

// Every public use of the values comes through here. Besides a first use, it reloads when another
// database was opened or when something cleared loaded_, such as a rollback or the end of a
// writer's SQL scope.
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

void TPersonStore::load()
{
    // Has to be worked out before the two members are overwritten below. The hooks belong to the
    // connection, so a reload on the same one leaves them in place.
    const bool sameConnection = connection_ == db.ConnectionId() && handle_ == db.Handle();
    Unload();
    connection_ = db.ConnectionId();
    handle_ = db.Handle();
    if (!sameConnection) {
        // SQLite calls a plain C function pointer, which the + makes of the lambda; the store
        // itself travels as the user pointer. A connection has a single update hook, so this
        // replaces one set earlier.
        sqlite3_update_hook(
            handle_, +[](void* self, int op, const char*, const char* table, sqlite3_int64 rowid) {
                static_cast<TPersonStore*>(self)->OnRowChange(nullptr, op, table, rowid);
            },
            this);
        sqlite3_rollback_hook(handle_, +[](void* self) { static_cast<TPersonStore*>(self)->OnRollback(nullptr); },
                              this);
        // The authorizer belongs to the connection too, so a guard switched on earlier has to be
        // set again on a new one.
        if (guard_) installGuard(true);
    }
    // Lets the store's own statements past the guard while it reads.
    busy_ = true;
    healthTable_ = -1;
    for (int t = 0; t < kTables; ++t) loadTable(t);
    // Every row was read: an id not met has no row (until one is made,
    // which the row hook sees).
    for (auto* states : {&state_, &healthState_})
        for (auto& s : *states)
            if (s == 0) s = 2;
    // Replayed only after both tables are in memory: a logged health step computes from the
    // numbers as they stood, so the rows come first and then the changes in the order they were
    // written.
    logTable_ = hasLogTable();
    if (logTable_) {
        TStatement st = db.Prepare("SELECT changes FROM personlog ORDER BY id");
        while (st.Ok() && st.Next()) {
            ++logRows_;
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(st.Handle(), 0));
            const std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(st.Handle(), 0));
            // A null blob or an incomplete last record is passed over: 30 bytes give two records
            // of 13 and leave 4 unread.
            for (std::size_t at = 0; bytes && at + kChangeBytes <= n; at += kChangeBytes) {
                Change c{};
                std::int32_t id = 0;
                std::memcpy(&id, bytes + at, 4);
                c.id = id;
                const unsigned char column = bytes[at + 4];
                // Turns the byte back into Change::column: 255 becomes -1, 254 becomes -2 and 253
                // becomes -3. Other bytes stay as they are, and apply drops those from Count up.
                c.column = column == kHealthDayByte ? kHealthDay : column > kHealthDayByte ? kForget - (255 - column)
                                                                                             : column;
                std::memcpy(&c.value, bytes + at + 5, 8);
                apply(c);
            }
        }
        if (logRows_ > 0) AppLog("PersonStore: replayed " + std::to_string(logRows_) + " log rows");
    }
    busy_ = false;
    // Set last. The replay works directly on the arrays and never goes through ensureLoaded, which
    // would start another load.
    loaded_ = true;
}

void TPersonStore::loadTable(int table)
{
    if (!tableThere(table)) return;
    const std::vector<int>& columns = columnsOf(table);
    const int n = static_cast<int>(columns.size());
    std::vector<std::uint8_t>& states = table == 0 ? state_ : healthState_;
    TStatement st = db.Prepare("SELECT id, " + columnList(table) + " FROM " + kTableNames[table] + " ORDER BY id");
    while (st.Ok() && st.Next()) {
        const long long id = st.Int64(0);
        // The id is an index into the arrays, so it has to be positive, and the upper limit bounds
        // their size. ensureRow and OnRowChange use the same limit.
        if (id <= 0 || id > 50'000'000) continue;
        grow(static_cast<std::size_t>(id) + 1);
        // Taken after grow, which may move values_.
        double* v = &values_[static_cast<std::size_t>(id) * Count];
        for (int c = 0; c < n; ++c) v[columns[static_cast<std::size_t>(c)]] = st.IsNull(c + 1) ? kNull : st.Double(c + 1);
        states[static_cast<std::size_t>(id)] = 1;
    }
}

// The answer for personhealth is asked once and kept until the next load or Unload; person is
// taken to exist.
bool TPersonStore::tableThere(int table)
{
    if (table == 0) return true;
    if (healthTable_ < 0) {
        TStatement st = db.Prepare(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'personhealth'");
        healthTable_ = st.Ok() && st.Next() && st.Int(0) > 0 ? 1 : 0;
    }
    return healthTable_ == 1;
}

// Keeps the four arrays covering the same ids and never shrinks them; new ids start as not read,
// with NULL values. Room for 101 ids means 101 * 28 = 2828 doubles. Pointers into values_ do not
// survive a call.
void TPersonStore::grow(std::size_t room)
{
    if (room <= state_.size()) return;
    state_.resize(room, 0);
    healthState_.resize(room, 0);
    dirty_.resize(room, 0);
    values_.resize(room * Count, kNull);
}

// Drops changes not logged yet as well. connection_ and handle_ stay, so the next load on the same
// connection does not set the hooks again.
void TPersonStore::Unload()
{
    loaded_ = false;
    healthTable_ = -1;
    values_.clear();
    state_.clear();
    healthState_.clear();
    dirty_.clear();
    dirtyIds_.clear();
    pending_.clear();
    logRows_ = 0;
    daysSinceFold_ = 0;
}

// Replaces whatever was held for this row and settles its state as 1 or 2. The id must already lie
// within the arrays.
bool TPersonStore::readRow(int table, int id)
{
    // Saved and put back rather than cleared, since this can run inside other work of the store
    // that still needs the flag.
    const bool wasBusy = busy_;
    busy_ = true;
    const std::vector<int>& columns = columnsOf(table);
    const int n = static_cast<int>(columns.size());
    bool found = false;
    double* v = &values_[static_cast<std::size_t>(id) * Count];
    if (tableThere(table)) {
        TStatement st =
            db.Prepare("SELECT " + columnList(table) + " FROM " + kTableNames[table] + " WHERE id = ?", id);
        found = st.Ok() && st.Next();
        for (int c = 0; c < n; ++c) v[columns[static_cast<std::size_t>(c)]] = found && !st.IsNull(c) ? st.Double(c) : kNull;
    } else {
        for (const int c : columns) v[c] = kNull;
    }
    (table == 0 ? state_ : healthState_)[static_cast<std::size_t>(id)] = found ? 1 : 2;
    busy_ = wasBusy;
    return found;
}

bool TPersonStore::ensureRow(int table, int id)
{
    if (id <= 0 || id > 50'000'000) return false;
    if (static_cast<std::size_t>(id) >= state_.size()) {
        // Grow only for a row that exists: a damaged log's id must not
        // make the arrays as large as any number it holds.
        if (!tableThere(table)) return false;
        const bool wasBusy = busy_;
        busy_ = true;
        TStatement st = db.Prepare(std::string("SELECT 1 FROM ") + kTableNames[table] + " WHERE id = ?", id);
        const bool exists = st.Ok() && st.Next();
        busy_ = wasBusy;
        if (!exists) return false;
        grow(static_cast<std::size_t>(id) + 1);
    }
    const std::uint8_t s = (table == 0 ? state_ : healthState_)[static_cast<std::size_t>(id)];
    // State 0 is a row that was made or removed since it was read, or one just given room: read it
    // now.
    if (s == 0) return readRow(table, id);
    return s == 1;
}

void TPersonStore::markDirty(int id, int column)
{
    std::uint32_t& d = dirty_[static_cast<std::size_t>(id)];
    // Listed when its first bit is set. An id whose bits were cleared in between can be listed
    // twice; the fold zeroes its bits at the first meeting, so the second writes nothing.
    if (d == 0) dirtyIds_.push_back(id);
    d |= 1u << column;
}

void TPersonStore::forget(int table, int id)
{
    if (id <= 0 || static_cast<std::size_t>(id) >= state_.size()) return;
    (table == 0 ? state_ : healthState_)[static_cast<std::size_t>(id)] = 0;
    // Left in dirtyIds_; the fold skips what is not marked.
    dirty_[static_cast<std::size_t>(id)] &= ~tableMask(table);
}

void TPersonStore::apply(const Change& c)
{
    // Tested before the forget records, which are negative as well.
    if (c.column == kHealthDay) {
        healthDay(c.value);
        return;
    }
    if (c.column < 0) {
        // Column -1 gives table 0 and -2 gives table 1.
        const int table = kForget - c.column;
        if (table >= 0 && table < kTables) forget(table, c.id);
        return;
    }
    // A value for a person whose row is gone is dropped here.
    if (c.column >= Count || !ensureRow(tableOf(c.column), c.id)) return;
    values_[static_cast<std::size_t>(c.id) * Count + static_cast<std::size_t>(c.column)] = c.value;
    markDirty(c.id, c.column);
}

void TPersonStore::healthDay(double confidence)
{
    constexpr int n = kEndHealth - kFirstHealth;
    for (std::size_t id = 1; id < healthState_.size(); ++id) {
        // A health row made since the last read is fetched first, so it takes part in the step
        // like the rest.
        if (healthState_[id] == 0) readRow(1, static_cast<int>(id));
        if (healthState_[id] != 1) continue;
        double* v = &values_[id * Count + kFirstHealth];
        double was[n];
        std::copy(v, v + n, was);
        if (!healthStep(v, confidence)) continue;
        // Only columns that really moved are marked: a gambling value of 0 stays 0 and is not
        // written by the fold.
        for (int c = 0; c < n; ++c)
            if (!same(was[c], v[c])) markDirty(static_cast<int>(id), kFirstHealth + c);
    }
}

void TPersonStore::HealthDay(double confidence)
{
    if (!ensureLoaded()) return;
    noteChange();
    healthDay(confidence);
    // The record carries no person, only the confidence. Its place among the other pending changes
    // matters, because a replay computes the step from the values set before it.
    pending_.push_back({0, kHealthDay, confidence});
    if (logScopes_ == 0 && sqlScopes_ == 0) Flush();
    settle();
}

double TPersonStore::Value(int id, int column)
{
    if (column < 0 || column >= Count || !ensureLoaded()) return kNull;
    const double v = ensureRow(tableOf(column), id)
                         ? values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)]
                         : kNull;
    settle();
    return v;
}

bool TPersonStore::Has(int id)
{
    if (!ensureLoaded()) return false;
    const bool there = ensureRow(0, id);
    settle();
    return there;
}

void TPersonStore::settle()
{
    // Written through: nothing is held between one use and the next, so
    // SQL of the caller's own in between is read afresh.
    if (writeThrough_ && logScopes_ == 0 && sqlScopes_ == 0) loaded_ = false;
}

bool TPersonStore::holdsNothing() const
{
    // In write-through mode a store that is not loaded has no unfolded change, so Changed and
    // ChangedValues can answer without a load.
    return writeThrough_ && (!loaded_ || connection_ != db.ConnectionId() || handle_ != db.Handle());
}

// value is written only when the result is true.
bool TPersonStore::Changed(int id, int column, double& value)
{
    if (holdsNothing()) return false;
    if (column < 0 || column >= Count || !ensureLoaded() || id <= 0) return false;
    if (static_cast<std::size_t>(id) >= dirty_.size() ||
        (tableOf(column) == 0 ? state_ : healthState_)[static_cast<std::size_t>(id)] != 1)
        return false;
    if ((dirty_[static_cast<std::size_t>(id)] & (1u << column)) == 0) return false;
    value = values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)];
    return true;
}

std::vector<std::pair<int, double>> TPersonStore::ChangedValues(int column)
{
    std::vector<std::pair<int, double>> out;
    if (holdsNothing() || column < 0 || column >= Count || !ensureLoaded()) return out;
    const std::vector<std::uint8_t>& states = tableOf(column) == 0 ? state_ : healthState_;
    // Goes over the changed ids rather than the whole array, so the pairs are not in id order.
    for (const int id : dirtyIds_)
        if ((dirty_[static_cast<std::size_t>(id)] & (1u << column)) && states[static_cast<std::size_t>(id)] == 1)
            out.emplace_back(id, values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)]);
    return out;
}

void TPersonStore::Set(int id, int column, double value)
{
    if (column < 0 || column >= Count || !ensureLoaded() || !ensureRow(tableOf(column), id)) return;
    double& held = values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)];
    if (same(held, value)) {
        settle();
        return;
    }
    // Asked before the value moves, so that OnRollback knows whether this change can be undone
    // with a transaction.
    noteChange();
    held = value;
    markDirty(id, column);
    pending_.push_back({id, column, value});
    // Inside a scope the change waits in pending_; outside, it becomes a log row of its own at
    // once.
    if (logScopes_ == 0 && sqlScopes_ == 0) Flush();
    settle();
}

void TPersonStore::Flush()
{
    // Pending changes belong to the loaded numbers. Once those were forgotten or another database
    // is open, logging them would put them on the wrong base, so they are dropped.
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
    // Packed field by field, so no struct padding enters the log: three changes take 39 bytes.
    std::string blob(pending_.size() * kChangeBytes, '\0');
    char* out = blob.data();
    for (const Change& c : pending_) {
        const std::int32_t id = c.id;
        std::memcpy(out, &id, 4);
        // The reverse of the decoding in load: -1 becomes 255, -2 becomes 254 and -3 becomes 253.
        out[4] = static_cast<char>(c.column == kHealthDay ? kHealthDayByte
                                   : c.column < 0     ? kForgetByte - (kForget - c.column)
                                                      : c.column);
        std::memcpy(out + 5, &c.value, 8);
        out += kChangeBytes;
    }
    // Cleared whether or not the insert works. After a failure the numbers are still in values_
    // and marked in dirty_, so a later fold writes them.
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

void TPersonStore::FoldWith(const char* column, std::vector<std::pair<int, double>> values)
{
    if (!ensureLoaded()) return;
    // Looked up among the columns of person only, which is why the rows below are checked in table
    // 0. Any other name goes into the SQL text as it is.
    if (const int held = column ? ColumnOf(column) : -1; held >= 0) {
        // A column the store holds: written with the rest.
        for (const auto& [id, value] : values)
            if (ensureRow(0, id)) {
                values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(held)] = value;
                markDirty(id, held);
            }
        column = nullptr;
        values.clear();
    }
    // What is not logged yet is written now with the rest.
    pending_.clear();
    // Log rows alone are reason enough to go on, since the log still has to be emptied.
    if (dirtyIds_.empty() && logRows_ == 0 && values.empty()) return;
    const bool wasBusy = busy_;
    busy_ = true;
    {
        // The row updates and the emptying of the log have to stand or fall together: folded rows
        // with the log still there would take a logged health step twice, and an emptied log
        // without them would lose changes.
        TDbBatch batch = TDbBatch::Join();
        // Both lists are sorted by id so that they can be walked side by side below.
        std::sort(dirtyIds_.begin(), dirtyIds_.end());
        std::sort(values.begin(), values.end());
        // The key of a statement: its columns, and the bit of the other
        // column (person only).
        constexpr std::uint32_t kOther = 1u << 31;
        static_assert(Count < 31);
        // Persons with the same changed columns share a prepared statement. The mask alone is
        // enough as key, as the tables share no bits.
        std::unordered_map<std::uint32_t, TStatement> updates;
        // Placeholders and values follow the same order: store columns ascending, then the other
        // column, then the id. Bits 8 and 17 give "UPDATE person SET paceF = ?, determination = ?
        // WHERE id = ?", with the id as the third value.
        const auto write = [&](int t, int id, std::uint32_t mask, const double* other) {
            auto it = updates.find(mask);
            if (it == updates.end()) {
                std::string sql = std::string("UPDATE ") + kTableNames[t] + " SET ";
                bool first = true;
                for (int c = 0; c < Count; ++c)
                    if (mask & (1u << c)) {
                        sql += std::string(first ? "" : ", ") + kNames[c] + " = ?";
                        first = false;
                    }
                if (mask & kOther) sql += std::string(first ? "" : ", ") + column + " = ?";
                sql += " WHERE id = ?";
                it = updates.emplace(mask, db.Prepare(sql)).first;
            }
            TStatement& st = it->second;
            st.Reset(true);
            int index = 0;
            const double* v = &values_[static_cast<std::size_t>(id) * Count];
            for (int c = 0; c < Count; ++c)
                if (mask & (1u << c)) bindValue(st, ++index, c, v[c]);
            if (mask & kOther) {
                if (std::isnan(*other)) st.BindNull(++index);
                else st.BindDouble(++index, *other);
            }
            st.BindInt64(++index, id);
            if (st.Run() != SQLITE_OK)
                AppLog("PersonStore: fold of " + std::to_string(id) + ": " + db.LastError(), LOG_ERROR);
        };
        // With listed persons 3, 7 and 9 and only 7 changed, 3 is written before 7, the value of 7
        // joins its own update, and 9 follows in the last call after the loop.
        auto next = values.begin();
        const auto others = [&](int below) {
            // The listed persons before this id whose rows the fold leaves.
            for (; next != values.end() && next->first < below; ++next)
                write(0, next->first, kOther, &next->second);
        };
        for (const int id : dirtyIds_) {
            others(id);
            const double* other = next != values.end() && next->first == id ? &(next++)->second : nullptr;
            for (int t = 0; t < kTables; ++t) {
                std::uint32_t mask = dirty_[static_cast<std::size_t>(id)] & tableMask(t);
                // Marked columns of a row that is not there are left out. The other column is
                // added after this test and does not depend on it.
                if (mask != 0 && (t == 0 ? state_ : healthState_)[static_cast<std::size_t>(id)] != 1) mask = 0;
                if (t == 0 && other) mask |= kOther;
                if (mask != 0) write(t, id, mask, other);
            }
            dirty_[static_cast<std::size_t>(id)] = 0;
        }
        others(std::numeric_limits<int>::max());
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

// Unlike the full fold, this leaves the log and pending_ alone, so logRows_ stays as it was.
void TPersonStore::FoldColumn(int column, const std::vector<int>& ids)
{
    if (column < 0 || column >= Count || !ensureLoaded()) return;
    const std::uint32_t bit = 1u << column;
    std::vector<int> which;
    for (const int id : ids.empty() ? dirtyIds_ : ids)
        if (id > 0 && static_cast<std::size_t>(id) < dirty_.size() && (dirty_[static_cast<std::size_t>(id)] & bit))
            which.push_back(id);
    if (which.empty()) return;
    // The caller's list, like dirtyIds_, may name an id more than once; each is written once.
    std::sort(which.begin(), which.end());
    which.erase(std::unique(which.begin(), which.end()), which.end());
    const int table = tableOf(column);
    const std::vector<std::uint8_t>& states = table == 0 ? state_ : healthState_;
    const bool wasBusy = busy_;
    busy_ = true;
    {
        TDbBatch batch = TDbBatch::Join();
        TStatement st = db.Prepare(std::string("UPDATE ") + kTableNames[table] + " SET " + kNames[column] +
                                   " = ? WHERE id = ?");
        for (const int id : which) {
            // Only this bit goes. The person's other changed columns still wait for the fold, and
            // Changed no longer reports this one.
            dirty_[static_cast<std::size_t>(id)] &= ~bit;
            if (states[static_cast<std::size_t>(id)] != 1) continue;
            st.Reset(true);
            bindValue(st, 1, column, values_[static_cast<std::size_t>(id) * Count + static_cast<std::size_t>(column)]);
            st.BindInt64(2, id);
            if (st.Run() != SQLITE_OK)
                AppLog("PersonStore: fold of " + std::to_string(id) + ": " + db.LastError(), LOG_ERROR);
        }
    }
    busy_ = wasBusy;
    settle();
}

void TPersonStore::DayDone()
{
    if (!loaded_ || connection_ != db.ConnectionId()) return;
    // With an interval of 40 the 40th call folds. A fold that writes restarts the count, whoever
    // asked for it; one that finds nothing to do leaves it, so the next day tries again.
    if (foldEvery_ > 0 && ++daysSinceFold_ >= foldEvery_) Fold();
}

TPersonStore::TLogScope::TLogScope() { ++PersonStore().logScopes_; }

TPersonStore::TLogScope::~TLogScope()
{
    TPersonStore& s = PersonStore();
    // Scopes nest by count, and only the one that brings it to 0 writes the log row.
    if (--s.logScopes_ == 0) {
        s.Flush();
        s.settle();
    }
}

TPersonStore::TSqlScope::TSqlScope(bool writes) : writes_(writes)
{
    TPersonStore& s = PersonStore();
    // Only the outermost scope folds, and before it is counted. While the count is above 0, Set
    // and HealthDay leave their changes in pending_.
    if (s.sqlScopes_ == 0) s.Fold();
    ++s.sqlScopes_;
}

TPersonStore::TSqlScope::~TSqlScope()
{
    TPersonStore& s = PersonStore();
    // The scope that ends last decides by its own flag, so a scope around a nested writer has to
    // be a writer too.
    if (--s.sqlScopes_ == 0 && writes_ && s.loaded_) {
        // Anything set meanwhile is written before the rows are read anew.
        s.Fold();
        s.loaded_ = false;
    }
    s.settle();
}

TPersonStore::TOverlayRead::TOverlayRead() { ++PersonStore().overlayReads_; }
TPersonStore::TOverlayRead::~TOverlayRead() { --PersonStore().overlayReads_; }

void TPersonStore::SetGuard(bool on)
{
    guard_ = on;
    // Set at once only if the store already knows the open connection; otherwise load does it on
    // first use.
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
    // Rows made or removed inside a SQL scope count too: an id read as
    // having no row stays so until the hook says otherwise.
    if (!loaded_ || busy_) return;
    // Updates are not followed: SQL that changes the held columns has to run in a writing
    // TSqlScope for the store to notice.
    if (op != SQLITE_INSERT && op != SQLITE_DELETE) return;
    int t = 0;
    while (t < kTables && std::strcmp(table, kTableNames[t]) != 0) ++t;
    if (t == kTables) return;
    const int id = static_cast<int>(rowid);
    noteChange();
    // A made row beyond the arrays is read when next needed (the daily
    // health step goes over every row there).
    if (op == SQLITE_INSERT && id > 0 && id <= 50'000'000) grow(static_cast<std::size_t>(id) + 1);
    // The row is only marked as unread, because SQLite forbids a update hook to run SQL on its
    // connection. ensureRow or the health step reads it later.
    forget(t, id);
    // The made or removed row is the truth for this id from here on, in
    // the log too.
    pending_.push_back({id, kForget - t, 0.0});
}

void TPersonStore::OnRollback(sqlite3*)
{
    // The log and the rows went back together: read both again when next
    // needed. SQLite calls this also when a statement outside a transaction
    // is prepared again after a schema change (a table made): that undoes
    // nothing of the store's unless the store changed inside an open
    // transaction, and forgetting would lose changes not logged yet.
    if (busy_ || changedInTransaction_) loaded_ = false;
}

void TPersonStore::noteChange()
{
    // Autocommit is off exactly while a transaction is open. Each change overwrites the answer, so
    // it tells of the last one only.
    changedInTransaction_ = handle_ && sqlite3_get_autocommit(handle_) == 0;
}

int TPersonStore::OnAuthorize(int action, const char* a, const char* b)
{
    if (!guard_ || busy_ || sqlScopes_ > 0 || overlayReads_ > 0) return SQLITE_OK;
    if (connection_ != db.ConnectionId()) return SQLITE_OK; // not in use on this connection
    // For these two actions SQLite passes the table name and then the column name. Inserts and
    // deletes are other actions and pass.
    if ((action == SQLITE_READ || action == SQLITE_UPDATE) && a && b && ColumnOf(a, b) >= 0) {
        violations_.push_back(std::string(action == SQLITE_READ ? "read " : "write ") + a + "." + b);
        // Makes the preparation of the statement fail, so the caller meets the refusal before any
        // row is touched.
        return SQLITE_DENY;
    }
    return SQLITE_OK;
}
