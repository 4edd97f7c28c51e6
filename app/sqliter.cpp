/*
 * Runs SQL over SQLite connections and reuses compiled statements, found again by their exact SQL
 * text. A TStatement gets its sqlite3_stmt through acquire, which takes an idle one from the
 * connection's cache or compiles a new one; release later hands it back or finalizes it. Query
 * works through a whole batch, stores the rows as strings in the query lists for NextRecord and F,
 * and shares that cache when the text is a single statement. PrepareQuery and the calls beside it
 * deal in raw statements that stay outside the cache. Connection and statements share ownership of
 * the cache, and its open flag and generation number decide whether a returning statement may
 * still use its slot pointer.
 */
#include "app/sqliter.h"

#include <cctype>

#include "app/notify.h"
#include "app/text.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

// Starts closed: until Open succeeds, a TStatement made on it is not Ok and Query returns
// SQLITE_MISUSE.
TSQLiter db;

// A connection's statements kept by their SQL text. It lives as long as a
// statement taken from it, so that a statement outliving its connection's
// close (or the TSQLiter itself) is finalized instead of kept.
struct TStatementCache {
    struct Slot {
        // Used as a stack, pushed and popped at the back; keepOrFinalize stops adding at
        // kIdlePerText.
        std::vector<sqlite3_stmt*> idle;
        unsigned long long lastUse = 0; // the cache's clock when last taken
        // While this is above 0, Trim must leave the slot in place, because a TStatement holds its
        // address. Query does not count the statement it takes and so passes held as false when
        // giving it back.
        int held = 0;                   // statements of this generation out of it
    };
    // Together with std::equal_to<> this lets find take a string_view directly, so a cache hit
    // builds no std::string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Nodes of an unordered_map stay where they are: statements point at
    // their slot. A slot is erased only while no statement of the current
    // generation points at it (one of an older generation never looks).
    std::unordered_map<std::string, Slot, Hash, std::equal_to<>> slots;
    unsigned generation = 1;
    unsigned long long clock = 0;
    // Close sets this to false. A statement released afterwards is then finalized, which the
    // deferred close of the connection waits for.
    bool open = true;
    // Must equal the sum of the idle sizes over the slots, so every push, pop and mass finalize
    // adjusts it too.
    int idleCount = 0;

    // Reaches idle statements only. Those in use keep working, but their slot pointers dangle once
    // slots is cleared; the raised generation makes keepOrFinalize finalize them without touching
    // the slot.
    void Flush()
    {
        for (auto& [sql, slot] : slots)
            for (sqlite3_stmt* st : slot.idle) sqlite3_finalize(st);
        slots.clear();
        idleCount = 0;
        ++generation;
    }

    // Texts run once (SQL with literal values) would otherwise pile up for
    // good: past a bound, the idle statements of the less recently used
    // half of the texts are finalized and their slots let go.
    void Trim()
    {
        // Collects the last use of the slots that have something idle; slots whose statements are
        // all in use would only shift the median.
        std::vector<unsigned long long> uses;
        uses.reserve(slots.size());
        for (const auto& [sql, slot] : slots)
            if (!slot.idle.empty()) uses.push_back(slot.lastUse);
        if (uses.empty()) return;
        auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
        std::nth_element(uses.begin(), middle, uses.end());
        // Clock values are distinct, so exactly the lower half falls below the cut. Uses 3, 8, 5,
        // 9 give index 2 of the sorted order, which is 8, and the slots last used at 3 and 5 lose
        // their idle statements. With a single slot the cut is its own value and nothing goes.
        const unsigned long long cut = *middle;
        for (auto it = slots.begin(); it != slots.end();) {
            Slot& slot = it->second;
            if (slot.lastUse < cut) {
                for (sqlite3_stmt* st : slot.idle) sqlite3_finalize(st);
                idleCount -= static_cast<int>(slot.idle.size());
                slot.idle.clear();
            }
            // Also drops recently used slots that have nothing idle and nothing held. A slot with
            // held above 0 stays even when its idle statements were just finalized.
            if (slot.idle.empty() && slot.held == 0)
                it = slots.erase(it);
            else
                ++it;
        }
    }
    ~TStatementCache() { Flush(); }
};

namespace {

// Plain numbers shared by all connections. A compile is counted before its result is known, so
// failed ones count too.
TSqlCounters gCounters;

// Statements of one text are kept up to this many at a time (a statement
// can be in use while the same SQL runs again inside its loop).
constexpr std::size_t kIdlePerText = 4;
// Idle statements of a connection before the least used are let go.
constexpr int kIdleBound = 1024;

// Returns the first position that holds real SQL, or end. With skipSemicolons it also passes empty
// statements, which is how Query asks whether anything follows.
const char* skipBlanksAndComments(const char* p, const char* end, bool skipSemicolons)
{
    while (p < end) {
        // The cast matters where char is signed: a UTF-8 byte of 0x80 or more would be negative
        // and pass for a blank.
        if (static_cast<unsigned char>(*p) <= 32 || (skipSemicolons && *p == ';')) {
            ++p;
        } else if (*p == '-' && p + 1 < end && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (*p == '/' && p + 1 < end && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
            // A block comment without its end runs to the end of the text.
            p = p + 1 < end ? p + 2 : end;
        } else {
            break;
        }
    }
    return p;
}

// Statements that manage transactions or cannot run inside one; a batch
// holding them is run as it stands.
bool isTransactionControl(const char* sql)
{
    if (!sql) return false;
    const char* end = sql + std::char_traits<char>::length(sql);
    const char* p = skipBlanksAndComments(sql, end, false);
    // Holds the leading letters in upper case, up to the first other character: "commit;" gives
    // COMMIT, as 'c' is 99 and 99 - 32 is 'C'. The whole word must match, so a longer word that
    // starts with END does not count.
    std::string word;
    while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
        word.push_back(static_cast<char>(*p >= 'a' ? *p - 32 : *p)), ++p;
    static const char* const kWords[] = {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT",
                                         "RELEASE", "PRAGMA", "VACUUM", "ATTACH", "DETACH"};
    for (const char* w : kWords)
        if (word == w) return true;
    return false;
}

// The order of the two calls matters: sqlite3_column_text may convert the value, and
// sqlite3_column_bytes then gives the length of that UTF-8 form. The text is copied out because
// SQLite's pointer lasts only until the statement moves on.
std::string columnText(sqlite3_stmt* st, int col)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!t) return {};
    return DbDecodeText(t, sqlite3_column_bytes(st, col));
}

// With duplicate column names the first one wins. The -1 can go straight to the column getters,
// which read it as an absent column.
int columnByName(sqlite3_stmt* st, std::string_view name)
{
    if (!st) return -1;
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        const char* c = sqlite3_column_name(st, i);
        if (c && name == c) return i;
    }
    return -1;
}

// What running a statement does to the cache: schema statements are never
// kept; those that remove or change tables (or whole databases) also end
// every kept statement.
enum class TCacheUse { Keep, Skip, Flush };

TCacheUse cacheUse(std::string_view sql)
{
    const char* end = sql.data() + sql.size();
    const char* p = skipBlanksAndComments(sql.data(), end, false);
    // Stops at eight letters, one more than the longest words compared, ANALYZE and REINDEX. A
    // longer word such as SAVEPOINT is cut to SAVEPOIN, matches none and is kept.
    std::string word;
    while (p < end && word.size() < 8 && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
        word.push_back(static_cast<char>(*p >= 'a' ? *p - 32 : *p)), ++p;
    if (word == "DROP" || word == "ALTER" || word == "DETACH" || word == "VACUUM") return TCacheUse::Flush;
    if (word == "CREATE" || word == "ATTACH" || word == "PRAGMA" || word == "ANALYZE" || word == "REINDEX")
        return TCacheUse::Skip;
    return TCacheUse::Keep;
}

// Back into its slot (reset, bindings cleared) or finalized. held: the
// statement was counted out of the slot (a TStatement's).
void keepOrFinalize(TStatementCache* cache, TStatementCache::Slot* slot, unsigned generation, sqlite3_stmt* st,
                    bool held)
{
    // The slot may be dereferenced only once this is true; after a Flush or Close it points at
    // freed memory.
    const bool current = cache && slot && cache->open && generation == cache->generation;
    if (current && held) --slot->held;
    // When five statements of one text are out at once, the first four to return are kept and the
    // fifth is finalized.
    if (current && slot->idle.size() < kIdlePerText) {
        // A statement left midway would go on holding its read transaction while idle, so it is
        // reset before it waits.
        sqlite3_reset(st);
        // sqlite3_reset leaves bindings alone; without this the next user of the text would
        // inherit old values.
        sqlite3_clear_bindings(st);
        slot->idle.push_back(st);
        // Trim may finalize st and erase this very slot, so neither may be used after this call.
        if (++cache->idleCount > kIdleBound) cache->Trim();
    } else {
        sqlite3_finalize(st);
    }
}

} // namespace

// The reference is to the live counters; to measure a difference, copy the values first.
const TSqlCounters& SqlCounters()
{
    return gCounters;
}

std::string DbDecodeText(const char* bytes, int n)
{
    // A negative length is taken as empty.
    const std::string_view raw(bytes, n > 0 ? static_cast<std::size_t>(n) : 0);
    // Text that needs no change is returned without decoding. The three bytes are U+2029 in UTF-8.
    if (Utf8Valid(raw) && raw.find('\0') == std::string_view::npos
        && raw.find("\xE2\x80\xA9") == std::string_view::npos)
        return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (char32_t c : Utf8Decode(raw)) {
        // Zero characters are dropped, so the bytes of "a", NUL, "b" come out as "ab".
        if (c == 0) continue;
        Utf8Append(out, c == 0x2029 ? U'\n' : c);
    }
    return out;
}

// --- TStatement ------------------------------------------------------------

TStatement::TStatement(TSQLiter& db, std::string_view sql)
{
    // The parameter db hides the global of the same name. When acquire fails, the members keep
    // their defaults and Ok() is false.
    db.acquire(*this, sql);
}

TStatement::~TStatement()
{
    release();
}

// The source is left empty, so its destructor gives nothing back. The slot's held count stays
// right because one statement is still out.
TStatement::TStatement(TStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), owner_(std::exchange(other.owner_, nullptr)),
      cache_(std::move(other.cache_)), slot_(std::exchange(other.slot_, nullptr)),
      generation_(other.generation_), schemaChange_(std::exchange(other.schemaChange_, false))
{
}

TStatement& TStatement::operator=(TStatement&& other) noexcept
{
    // Without this check a self-assignment would release the statement and then move from the
    // emptied object.
    if (this != &other) {
        release();
        stmt_ = std::exchange(other.stmt_, nullptr);
        owner_ = std::exchange(other.owner_, nullptr);
        cache_ = std::move(other.cache_);
        slot_ = std::exchange(other.slot_, nullptr);
        generation_ = other.generation_;
        schemaChange_ = std::exchange(other.schemaChange_, false);
    }
    return *this;
}

// Can be called repeatedly: once stmt_ is null the statement is not given back again. cache_ is
// dropped after the hand-over, since after a Close this may be the last reference to the cache.
void TStatement::release()
{
    if (stmt_)
        keepOrFinalize(cache_.get(), static_cast<TStatementCache::Slot*>(slot_), generation_, stmt_, true);
    stmt_ = nullptr;
    owner_ = nullptr;
    cache_.reset();
    slot_ = nullptr;
    schemaChange_ = false;
}

int TStatement::BindText(int index, std::string_view text)
{
    if (!stmt_) return SQLITE_MISUSE;
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end right
    // after. A view whose data pointer is null binds NULL, not an empty text.
    return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Like the other binds, this is refused with SQLITE_MISUSE on a statement that was stepped and not
// yet Reset.
int TStatement::BindInt64(int index, long long value)
{
    if (!stmt_) return SQLITE_MISUSE;
    return sqlite3_bind_int64(stmt_, index, value);
}

int TStatement::BindDouble(int index, double value)
{
    if (!stmt_) return SQLITE_MISUSE;
    return sqlite3_bind_double(stmt_, index, value);
}

int TStatement::BindNull(int index)
{
    if (!stmt_) return SQLITE_MISUSE;
    return sqlite3_bind_null(stmt_, index);
}

// 0 means no such parameter, as SQLite counts from 1; Bind by name turns it into SQLITE_RANGE.
int TStatement::ParameterIndex(const char* name) const
{
    return stmt_ ? sqlite3_bind_parameter_index(stmt_, name) : 0;
}

int TStatement::Step()
{
    if (!stmt_) return SQLITE_MISUSE;
    // Drops a stored message so that LastError asks SQLite about this step. owner_ is a plain
    // pointer, so the TSQLiter object must still exist whenever its statements are stepped.
    if (owner_) owner_->error_.clear();
    const int rc = sqlite3_step(stmt_);
    // Happens after any step of such a statement, failed or not. This statement has no slot of its
    // own, so flushing does not affect it.
    if (schemaChange_ && owner_) owner_->ClearStatementCache();
    return rc;
}

// Rows are stepped over and discarded. A statement that is not Ok gives SQLITE_MISUSE.
int TStatement::Run()
{
    int rc;
    while ((rc = Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The code returned is that of the last step, so an error here does not mean that the reset
// failed.
int TStatement::Reset(bool clearBindings)
{
    if (!stmt_) return SQLITE_MISUSE;
    const int rc = sqlite3_reset(stmt_);
    if (clearBindings) sqlite3_clear_bindings(stmt_);
    return rc;
}

int TStatement::Finalize()
{
    // The code of the last step, as sqlite3_finalize gives it.
    const int rc = stmt_ ? sqlite3_reset(stmt_) : SQLITE_OK;
    // Comes after the code is taken, because release clears stmt_ and may return the statement to
    // the cache, where its last error is gone.
    release();
    return rc;
}

int TStatement::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string TStatement::ColumnName(int col) const
{
    const char* c = stmt_ ? sqlite3_column_name(stmt_, col) : nullptr;
    return c ? c : "";
}

int TStatement::ColumnIndex(std::string_view name) const { return columnByName(stmt_, name); }

// An absent column counts as NULL, in line with the getters that read it as "" or 0.
bool TStatement::IsNull(int col) const
{
    return !stmt_ || col < 0 || col >= ColumnCount() || sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

std::string TStatement::Text(int col) const
{
    if (!stmt_ || col < 0 || col >= ColumnCount()) return {};
    return columnText(stmt_, col);
}

long long TStatement::Int64(int col) const
{
    if (!stmt_ || col < 0 || col >= ColumnCount()) return 0;
    return sqlite3_column_int64(stmt_, col);
}

// SQLite keeps the low 32 bits of a larger value: 4294967297 reads as 1. Use Int64 for columns
// that can exceed the int range.
int TStatement::Int(int col) const
{
    if (!stmt_ || col < 0 || col >= ColumnCount()) return 0;
    return sqlite3_column_int(stmt_, col);
}

double TStatement::Double(int col) const
{
    if (!stmt_ || col < 0 || col >= ColumnCount()) return 0.0;
    return sqlite3_column_double(stmt_, col);
}

// The getters by name search the column names on every call; in a long loop, take ColumnIndex once
// and pass the number.
std::string TStatement::Text(std::string_view name) const { return Text(ColumnIndex(name)); }
int TStatement::Int(std::string_view name) const { return Int(ColumnIndex(name)); }
long long TStatement::Int64(std::string_view name) const { return Int64(ColumnIndex(name)); }
double TStatement::Double(std::string_view name) const { return Double(ColumnIndex(name)); }
bool TStatement::IsNull(std::string_view name) const { return IsNull(ColumnIndex(name)); }

void PrepareSqliteLibrary()
{
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // SQLite refuses this setting once it is initialized, which opening a connection does, so a
    // first call after that changes nothing.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

// --- TSQLiter --------------------------------------------------------------

TSQLiter::~TSQLiter()
{
    Close();
}

namespace {

// A file URI that opens the file immutable; every byte of the path other
// than unreserved characters and "/" is percent-encoded, so no name can add
// URI parameters.
std::string ImmutableUri(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Reads bytes as unsigned so that c >> 4 stays within 0 to 15 as an index into hex.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // A space is 0x20 and '#' is 0x23, so "my save#1" becomes "my%20save%231".
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

} // namespace

int TSQLiter::Open(const std::string& path, int quiet, OpenMode mode)
{
    Close();
    // Set before the attempt, so File() names the path even when opening fails.
    file_ = path;
    error_.clear();
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined is notified as missing too.
    std::error_code ec;
    if (path != ":memory:" && mode == OpenMode::Create && quiet == 0
        && !std::filesystem::exists(path, ec))
        Notify("no database file found:\n" + path, false);
    int flags = 0;
    switch (mode) {
    case OpenMode::Create: flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case OpenMode::MustExist: flags = SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadOnly: flags = SQLITE_OPEN_READONLY; break;
    // Without SQLITE_OPEN_URI the "file:" text would be taken as a plain file name.
    case OpenMode::Immutable: flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI; break;
    }
    flags |= SQLITE_OPEN_NOMUTEX;
    sqlite3* h = nullptr;
    const std::string name = mode == OpenMode::Immutable ? ImmutableUri(path) : path;
    const int rc = sqlite3_open_v2(name.c_str(), &h, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails; its message has to be read
        // before the handle is closed.
        error_ = h ? sqlite3_errmsg(h) : sqlite3_errstr(rc);
        sqlite3_close(h);
        return rc;
    }
    db_ = h;
    static unsigned long long connections = 0;
    // Counts from 1 and only for successful opens, which leaves 0 free to mean closed.
    connectionId_ = ++connections;
    cache_ = std::make_shared<TStatementCache>();
    // Returning 0 lets the commit proceed; any other value would turn it into a rollback. A
    // connection has one commit hook, so installing another on the handle would end this count.
    sqlite3_commit_hook(
        db_,
        [](void*) {
            ++gCounters.commits;
            return 0;
        },
        nullptr);
    return SQLITE_OK;
}

void TSQLiter::acquire(TStatement& st, std::string_view sql)
{
    error_.clear();
    if (!db_) return;
    if (cache_) {
        // The text is compared byte for byte: "SELECT 1" and "SELECT 1;" have separate slots.
        const auto it = cache_->slots.find(sql);
        if (it != cache_->slots.end() && !it->second.idle.empty()) {
            st.stmt_ = it->second.idle.back();
            it->second.idle.pop_back();
            it->second.lastUse = ++cache_->clock;
            ++it->second.held;
            --cache_->idleCount;
            st.owner_ = this;
            st.cache_ = cache_;
            st.slot_ = &it->second;
            st.generation_ = cache_->generation;
            return;
        }
    }
    ++gCounters.prepares;
    // The length is passed because a string_view need not end in a zero byte.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st.stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st.stmt_);
        st.stmt_ = nullptr;
    }
    // Blank text or a lone comment compiles without error to no statement, so Ok() can be false
    // with no error to report.
    if (!st.stmt_) return;
    st.owner_ = this;
    const TCacheUse use = cacheUse(sql);
    if (use == TCacheUse::Flush) st.schemaChange_ = true;
    if (use != TCacheUse::Keep || !cache_) return;
    st.cache_ = cache_;
    // Finds the existing slot when all its statements are in use. Two live statements of one text
    // bring held to 2; once both are released, held is 0 and two are idle.
    auto& slot = cache_->slots.try_emplace(std::string(sql)).first->second;
    slot.lastUse = ++cache_->clock;
    ++slot.held;
    st.slot_ = &slot;
    st.generation_ = cache_->generation;
}

int TSQLiter::CachedStatements() const
{
    return cache_ ? cache_->idleCount : 0;
}

void TSQLiter::ClearStatementCache()
{
    if (cache_) cache_->Flush();
}

int TSQLiter::Close()
{
    if (cache_) {
        cache_->Flush();
        // The flag is set on the shared object before this reference is dropped, as statements
        // still out can see the cache only through their own.
        cache_->open = false;
        cache_.reset();
    }
    if (db_) {
        // Deferred close: the connection goes once the last statement is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return 0;
}

// The cache must travel with db_, since its statements belong to that connection. A TStatement's
// owner_ keeps pointing at the object, not the connection. A new member that describes the
// connection or its results has to be added here.
void TSQLiter::Swap(TSQLiter& other) noexcept
{
    std::swap(db_, other.db_);
    std::swap(cache_, other.cache_);
    std::swap(connectionId_, other.connectionId_);
    std::swap(file_, other.file_);
    std::swap(error_, other.error_);
    std::swap(query_num_cols, other.query_num_cols);
    std::swap(query_col_list, other.query_col_list);
    std::swap(query_val_list, other.query_val_list);
    std::swap(query_num_records, other.query_num_records);
    std::swap(query_record_number, other.query_record_number);
    std::swap(last_query, other.last_query);
}

std::string TSQLiter::LastError() const
{
    // A stored message comes first: SQLite's own may already describe a later call, such as the
    // rollback of a batch.
    if (!error_.empty()) return error_;
    if (!db_) return sqlite3_errstr(SQLITE_MISUSE);
    return sqlite3_errmsg(db_);
}

int TSQLiter::ErrorCode() const
{
    return db_ ? sqlite3_errcode(db_) : SQLITE_MISUSE;
}

int TSQLiter::fail(int rc)
{
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return rc;
}

int TSQLiter::Query(const std::string& sql, int /*mode*/)
{
    error_.clear();
    last_query = sql;
    // Cleared before the connection is checked, so a failed Query leaves no earlier rows behind.
    // query_num_records is set only on success, so NextRecord and F do not show rows gathered
    // before a failure.
    query_col_list.clear();
    query_val_list.clear();
    query_num_cols = 0;
    query_num_records = 0;
    query_record_number = 0;
    if (!db_) return fail(SQLITE_MISUSE);

    const char* p = sql.c_str();
    const char* const end = p + sql.size();
    // decided: the choice about a savepoint was made at the first real statement. wrapped: that
    // savepoint is open. colsSeen: column names were taken from the first statement that gave a
    // row.
    bool colsSeen = false, decided = false, wrapped = false;
    int rc = SQLITE_OK;
    // A Query of one statement is kept in the statement cache like a TStatement.
    TStatementCache::Slot* slot = nullptr;
    if (cache_) {
        const auto it = cache_->slots.find(std::string_view(sql));
        if (it != cache_->slots.end()) slot = &it->second;
    }
    while (p < end) {
        sqlite3_stmt* st = nullptr;
        // Stays at the end for a statement from the cache, which skips the compile that would set
        // it, so the loop then finishes.
        const char* tail = end;
        const bool first = p == sql.c_str();
        if (first && slot && !slot->idle.empty()) {
            st = slot->idle.back();
            slot->idle.pop_back();
            --cache_->idleCount;
        } else {
            ++gCounters.prepares;
            rc = sqlite3_prepare_v2(db_, p, static_cast<int>(end - p), &st, &tail);
            if (rc != SQLITE_OK) {
                fail(rc);
                break;
            }
        }
        if (!st) { // only blanks or a comment
            p = tail;
            continue;
        }
        const TCacheUse use = cacheUse(sqlite3_sql(st));
        // "SELECT 1; -- note" still counts as single, since only semicolons, blanks and comments
        // follow.
        const bool single = first && skipBlanksAndComments(tail, end, true) >= end;
        const auto done = [&] {
            if (use == TCacheUse::Flush) ClearStatementCache();
            if (single && use == TCacheUse::Keep && cache_) {
                if (!slot) slot = &cache_->slots.try_emplace(sql).first->second;
                slot->lastUse = ++cache_->clock;
                keepOrFinalize(cache_.get(), slot, cache_->generation, st, false);
            } else {
                sqlite3_finalize(st);
            }
        };
        const bool control = isTransactionControl(sqlite3_sql(st));
        if (!decided) {
            decided = true;
            // "INSERT ...; INSERT ..." gets a savepoint; "BEGIN; INSERT ...; COMMIT" does not,
            // because its first statement is a control one.
            const bool more = skipBlanksAndComments(tail, end, true) < end;
            if (more && !control)
                wrapped = sqlite3_exec(db_, "SAVEPOINT tvl_batch", nullptr, nullptr, nullptr) == SQLITE_OK;
        } else if (control && wrapped) {
            // Statements such as VACUUM cannot run inside the savepoint. Releasing it keeps the
            // work done so far, and a later failure in the batch no longer undoes that part.
            sqlite3_exec(db_, "RELEASE tvl_batch", nullptr, nullptr, nullptr);
            wrapped = false;
        }
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            query_num_cols = n;
            if (!colsSeen) {
                for (int i = 0; i < n; ++i) {
                    const char* c = sqlite3_column_name(st, i);
                    query_col_list.emplace_back(c ? c : "");
                }
                colsSeen = true;
            }
            for (int i = 0; i < n; ++i) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                // Stores the bytes as SQLite gives them, without the DbDecodeText step that Text
                // and P apply.
                query_val_list.emplace_back(t ? std::string(t, sqlite3_column_bytes(st, i)) : std::string());
            }
        }
        if (rc != SQLITE_DONE) {
            // The message is copied before done resets or finalizes the statement.
            fail(rc);
            done();
            break;
        }
        done();
        rc = SQLITE_OK;
        p = tail;
    }
    // ROLLBACK TO rewinds to the savepoint but leaves it open, so a RELEASE has to follow.
    if (rc != SQLITE_OK) {
        // Undo the whole batch; the message of the failing statement is kept.
        if (wrapped)
            sqlite3_exec(db_, "ROLLBACK TO tvl_batch; RELEASE tvl_batch", nullptr, nullptr, nullptr);
        return rc;
    }
    if (wrapped) {
        // When no outer transaction is open, this release is the commit itself and can fail like
        // one.
        rc = sqlite3_exec(db_, "RELEASE tvl_batch", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    // Six values in two columns make three records. A SELECT without rows leaves the column count
    // at 0, and the check avoids dividing by it.
    if (query_num_cols > 0)
        query_num_records = static_cast<int>(query_val_list.size()) / query_num_cols;
    return SQLITE_OK;
}

sqlite3_stmt* TSQLiter::PrepareQuery(const std::string& sql)
{
    error_.clear();
    if (!db_) return nullptr;
    sqlite3_stmt* st = nullptr;
    ++gCounters.prepares;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

int TSQLiter::StepQuery(sqlite3_stmt* stmt)
{
    error_.clear();
    if (!stmt) return SQLITE_MISUSE;
    return sqlite3_step(stmt);
}

int TSQLiter::ResetQuery(sqlite3_stmt* stmt)
{
    return stmt ? sqlite3_reset(stmt) : SQLITE_MISUSE;
}

// Accepts null and returns SQLITE_OK for it; otherwise the result repeats the error of the last
// step.
int TSQLiter::FinalizeQuery(sqlite3_stmt* stmt)
{
    return sqlite3_finalize(stmt);
}

std::string TSQLiter::P(sqlite3_stmt* stmt, const std::string& column)
{
    const int i = columnByName(stmt, column);
    if (i < 0) return {};
    return columnText(stmt, i);
}

int TSQLiter::Bind(sqlite3_stmt* stmt, int index, const std::string& text)
{
    if (!stmt) return SQLITE_MISUSE;
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The cursor starts before the first record: with two records the calls return 1, 1, 0. After that
// it stands past the end and F gives "".
int TSQLiter::NextRecord()
{
    ++query_record_number;
    return query_record_number <= query_num_records ? 1 : 0;
}

std::string TSQLiter::F(const std::string& column, int /*mode*/) const
{
    if (query_num_cols <= 0) return {};
    // Position 0 reads as record 1, so a one-row result can be read without calling NextRecord.
    const int rec = query_record_number == 0 ? 1 : query_record_number;
    if (rec > query_num_records) return {};
    for (std::size_t c = 0; c < query_col_list.size(); ++c) {
        if (query_col_list[c] != column) continue;
        // Values lie row after row: record 2 of a three-column result, column index 1, is at (2 -
        // 1) * 3 + 1 = 4.
        const std::size_t at = static_cast<std::size_t>(rec - 1) * query_num_cols + c;
        return at < query_val_list.size() ? query_val_list[at] : std::string();
    }
    return {};
}

long long TSQLiter::LastInsertRowId() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int TSQLiter::Changes() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

// Goes through Query and so replaces the results of the last one.
int TSQLiter::SetSafeJournal()
{
    int rc = Query("PRAGMA journal_mode=WAL;");
    if (rc != SQLITE_OK) return rc;
    return Query("PRAGMA synchronous=NORMAL;");
}
