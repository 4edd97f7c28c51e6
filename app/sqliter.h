#pragma once
// One SQLite connection. Text goes in and comes out as UTF-8; SQLite's result
// codes are passed through (0 = SQLITE_OK, 100 = SQLITE_ROW, 101 = SQLITE_DONE).
//
// Values that come from outside the code (typed names, data-file text, text
// read from the database) must reach SQL as bound parameters: use TStatement
// (or Execute) and never paste such text into the SQL string.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class TSQLiter;
struct TStatementCache;

// Counts since the program started, over every connection: statements
// compiled (a statement taken from a connection's cache is not compiled
// again) and transactions committed.
struct TSqlCounters {
    long long prepares = 0;
    long long commits = 0;
};
const TSqlCounters& SqlCounters();

// Settings SQLite takes only before it starts: called first thing by every
// program that opens careers (the game, torvalo-sim, the tools), before any
// connection. SQLite then keeps no memory statistics, which would otherwise
// take a process-wide lock on every allocation. Later calls do nothing.
void PrepareSqliteLibrary();

// A prepared statement that finalizes itself. Statements are kept per
// connection by their SQL text: when one goes, it is reset, its bindings
// cleared and it waits for the next statement of the same text, so SQL run
// again and again is compiled once. Statements that change the schema are
// never kept, and dropping or altering a table finalizes every kept one. Parameters and columns are
// numbered as SQLite numbers them: parameters from 1, columns from 0.
class TStatement {
public:
    TStatement() = default;
    // Prepares the first statement of sql; Ok() tells whether that worked.
    TStatement(TSQLiter& db, std::string_view sql);
    ~TStatement();
    TStatement(TStatement&& other) noexcept;
    TStatement& operator=(TStatement&& other) noexcept;
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* Handle() const { return stmt_; }

    // Binding; each returns SQLite's result code. Bind takes text (UTF-8),
    // any integer or bool, float or double, nullptr (NULL) and std::optional
    // (NULL when empty).
    int BindText(int index, std::string_view text);
    int BindInt64(int index, long long value);
    int BindDouble(int index, double value);
    int BindNull(int index);
    template <typename T>
    int Bind(int index, const T& value)
    {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, std::nullptr_t>)
            return BindNull(index);
        else if constexpr (std::is_integral_v<V>)
            return BindInt64(index, static_cast<long long>(value));
        else if constexpr (std::is_floating_point_v<V>)
            return BindDouble(index, static_cast<double>(value));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return BindText(index, std::string_view(value));
        else
            return value ? Bind(index, *value) : BindNull(index); // std::optional
    }
    // Named parameters (":name", "@name", "$name" as written in the SQL).
    template <typename T>
    int Bind(const char* name, const T& value)
    {
        const int i = ParameterIndex(name);
        return i > 0 ? Bind(i, value) : SQLITE_RANGE;
    }
    int ParameterIndex(const char* name) const;
    // Binds every argument in order from parameter 1 on; returns the first
    // failing result code, or 0.
    template <typename... A>
    int BindAll(A&&... args)
    {
        int rc = SQLITE_OK;
        [[maybe_unused]] int i = 0;
        ((rc = rc != SQLITE_OK ? rc : Bind(++i, args)), ...);
        return rc;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // True while Step gives a row.
    bool Next() { return Step() == SQLITE_ROW; }
    // Steps to the end; SQLITE_OK when it finished without error.
    int Run();
    // Back to the start; bindings are kept unless clearBindings.
    int Reset(bool clearBindings = false);
    int Finalize();

    // Columns of the current row. NULL reads as "" or 0.
    int ColumnCount() const;
    std::string ColumnName(int col) const;
    // Index of the column with exactly this name, -1 when there is none.
    int ColumnIndex(std::string_view name) const;
    bool IsNull(int col) const;
    std::string Text(int col) const;
    int Int(int col) const;
    long long Int64(int col) const;
    double Double(int col) const;
    // The same by column name; a missing column reads as "" or 0.
    std::string Text(std::string_view name) const;
    int Int(std::string_view name) const;
    long long Int64(std::string_view name) const;
    double Double(std::string_view name) const;
    bool IsNull(std::string_view name) const;

private:
    friend class TSQLiter;
    // Back to the connection's cache, or finalized.
    void release();

    sqlite3_stmt* stmt_ = nullptr;
    TSQLiter* owner_ = nullptr;
    std::shared_ptr<TStatementCache> cache_; // set when the statement may go back to it
    void* slot_ = nullptr;                   // its place in that cache
    unsigned generation_ = 0;                // the cache's generation it was taken in
    bool schemaChange_ = false;              // finalizes the cache once stepped
};

class TSQLiter {
public:
    // How Open treats a missing file.
    enum class OpenMode {
        Create,      // create an empty database (the default)
        MustExist,   // fail with SQLITE_CANTOPEN; used for careers
        ReadOnly,    // must exist; nothing can be written
        // must exist; read as a file nobody changes meanwhile: no lock and
        // no -wal or -shm file beside it (for a look into a closed save)
        Immutable,
    };

    TSQLiter() = default;
    ~TSQLiter();
    TSQLiter(const TSQLiter&) = delete;
    TSQLiter& operator=(const TSQLiter&) = delete;

    // Opens path (UTF-8). With quiet 0 and mode Create, a missing file
    // (other than ":memory:") is reported by a notification first. A
    // connection that is still open is closed first. Returns SQLite's code.
    // A connection belongs to the thread that opened it (the program's other
    // threads, audio among them, never touch SQLite), so it is opened
    // without SQLite's per-connection lock.
    int Open(const std::string& path, int quiet = 0, OpenMode mode = OpenMode::Create);
    // Closes the connection (statements still open are finalized by their
    // owners; the connection goes when the last one has). Returns 0.
    int Close();
    bool IsOpen() const { return db_ != nullptr; }
    // SQLite's message for the last failed call.
    std::string LastError() const;
    // The path given to the last Open.
    const std::string& File() const { return file_; }
    sqlite3* Handle() const { return db_; }
    // A number no other connection of this program had (0 while closed):
    // data kept beside a connection knows so whether it is still its own.
    unsigned long long ConnectionId() const { return db_ ? connectionId_ : 0; }

    // Runs one or more statements. Rows are collected into the query lists
    // below (NULL as ""). A batch of several statements runs inside a
    // savepoint of its own, so a failing statement undoes the whole batch;
    // a batch that starts or ends transactions itself (BEGIN, COMMIT, ...)
    // or holds PRAGMA, VACUUM, ATTACH or DETACH is run as it stands.
    // Returns 0 or the failing statement's code. mode is unused.
    int Query(const std::string& sql, int mode = 0);
    // Compiles the first statement of sql; nullptr on error. The caller
    // finalizes it with FinalizeQuery.
    sqlite3_stmt* PrepareQuery(const std::string& sql);
    int StepQuery(sqlite3_stmt* stmt);
    int ResetQuery(sqlite3_stmt* stmt);
    int FinalizeQuery(sqlite3_stmt* stmt);
    // The named column (exact, case-sensitive) of the current row; "" for a
    // missing column or NULL. U+2029 reads as a line feed.
    std::string P(sqlite3_stmt* stmt, const std::string& column);
    // Binds UTF-8 text to a parameter (from 1); returns SQLite's code.
    int Bind(sqlite3_stmt* stmt, int index, const std::string& text);

    // Prepares sql, binds args in order and steps it to the end.
    // Returns 0 or SQLite's error code.
    template <typename... A>
    int Execute(std::string_view sql, A&&... args)
    {
        TStatement st(*this, sql);
        if (!st.Ok()) return ErrorCode();
        const int rc = st.BindAll(std::forward<A>(args)...);
        if (rc != SQLITE_OK) return rc;
        return st.Run();
    }
    // Prepared statement with args bound, ready to be stepped.
    template <typename... A>
    TStatement Prepare(std::string_view sql, A&&... args)
    {
        TStatement st(*this, sql);
        if (st.Ok()) st.BindAll(std::forward<A>(args)...);
        return st;
    }

    // The record cursor over the last Query's rows.
    int NextRecord();
    // Column of the current record of the last Query ("" when absent).
    std::string F(const std::string& column, int mode = 0) const;

    long long LastInsertRowId() const;
    int Changes() const;
    int ErrorCode() const;

    // Exchanges the connections of two objects (with their files, errors and
    // last results). A tool can so read another file through code written
    // against `db` while the connection held there stays open. Statements
    // prepared in between must be finalized before the exchange is undone.
    void Swap(TSQLiter& other) noexcept;

    // Statements waiting in the cache (for tests and the timings).
    int CachedStatements() const;
    // Finalizes every statement waiting in the cache.
    void ClearStatementCache();

    // Write-ahead journal with synchronous NORMAL: a career survives a
    // crash or power loss. Callers decide when (never on the shipped world
    // database). Returns 0 or SQLite's code.
    int SetSafeJournal();

    // Results of the last Query.
    int query_num_cols = 0;
    std::vector<std::string> query_col_list;
    std::vector<std::string> query_val_list;
    int query_num_records = 0;
    int query_record_number = 0;
    std::string last_query;

private:
    friend class TStatement;
    int fail(int rc);

    // A statement for sql: from the cache, else newly compiled.
    void acquire(TStatement& st, std::string_view sql);

    sqlite3* db_ = nullptr;
    std::shared_ptr<TStatementCache> cache_;
    unsigned long long connectionId_ = 0;
    std::string file_;
    std::string error_; // message kept across a rollback; "" = ask SQLite
};

// Decodes a database text value: valid UTF-8 as it is, a stray byte as the
// ISO-8859-1 character it would be, U+2029 as a line feed.
std::string DbDecodeText(const char* bytes, int n);

// The one open career database of the program.
extern TSQLiter db;
