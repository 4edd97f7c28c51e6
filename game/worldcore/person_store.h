#pragma once
// The per-person numbers the daily jobs change (the sixteen abilities,
// potential, determination, loyalty of person; the health row), kept in
// memory while a career is open: rewriting a whole wide person row for one
// changed number every day was most of a day's cost, and the daily health
// step rewrote half the health rows.
//
// The store belongs to the open connection of `db` and loads itself on first
// use. Every change is logged: the changes of a log scope (the day loop's
// day) go into one row of "personlog" when the scope ends, inside the same
// transaction; a change outside any scope is logged at once. The fold writes
// the changed numbers into person and empties the log in one transaction;
// a connection's first use replays the log over the person rows, so a crash
// loses no committed day and applies none twice.
//
// While the store is in use, code reads and writes these columns only
// through it: rows read by SQL take the values Changed gives, writes call
// Set. SQL that reads or writes the columns over many rows runs inside
// a TSqlScope, which folds first (and, for a writer, reloads afterwards).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

class TPersonStore {
public:
    // The columns, in this order: those of person, then those of
    // personhealth, then the rank of person (a logged column keeps its
    // number).
    enum Column : int {
        TacklingF, ShootingF, PassingF, DribblingF, HeadingF, CrossingF, SetpieceF, ControlF,
        PaceF, AccelerationF, StrengthF, StaminaF, PositioningF, VisionF, FlairF, WeakfootF,
        PotentialF, Determination, Loyalty,
        Energy, FreeTime, Confidence, Gambling, Alcohol, Drugs, InjuryType, InjuryLength,
        GlobalRankF, Count
    };
    // The columns of personhealth: kFirstHealth up to kEndHealth.
    static constexpr int kFirstHealth = Energy, kEndHealth = GlobalRankF;
    static const char* Name(int column);
    // The column of person of that name, or -1.
    static int ColumnOf(std::string_view name);
    // The column of that table and name, or -1.
    static int ColumnOf(std::string_view table, std::string_view name);
    // The value as the column's text reads (what GetDatabaseString gives).
    static std::string Text(int column, double value);

    // The person's value (NaN for NULL); NaN too for a person who is not
    // there.
    double Value(int id, int column);
    // Whether the person has a row.
    bool Has(int id);
    // How many ids the arrays have room for (they grow with the largest
    // person id met).
    std::size_t IdRoom() const { return state_.size(); }
    // The value when the store holds one that the person row does not (a
    // change not folded yet); false otherwise: the row's value holds.
    bool Changed(int id, int column, double& value);
    // Every person whose value of the column is not folded yet, with it.
    std::vector<std::pair<int, double>> ChangedValues(int column);
    // Sets the value; a value equal to the held one changes nothing. A
    // person who is not there is left alone.
    void Set(int id, int column, double value);
    // The daily health step over every health row (confidence: the value a
    // low confidence is raised to). Logged as the step, not its thousands
    // of changes; the replay runs it again on the same numbers.
    void HealthDay(double confidence);

    // Writes the changes into person and empties the log (one transaction,
    // or the caller's).
    void Fold() { FoldWith(nullptr, {}); }
    // Writes one column of person for the persons listed (every person when
    // none are) whose value is not folded yet, so SQL that filters or sorts
    // by it sees the store's values; the log keeps them, which a replay sets
    // again to the same numbers.
    void FoldColumn(int column, const std::vector<int>& ids = {});
    // The fold that also sets a column of person outside the store (one of
    // the program's own names) for the persons listed, in the same pass: a
    // row the fold writes anyway is rewritten once, not twice.
    void FoldWith(const char* column, std::vector<std::pair<int, double>> values);
    // Folds every `days` days of the day loop (0: only at the fixed points).
    void SetFoldInterval(int days) { foldEvery_ = days; }
    int FoldInterval() const { return foldEvery_; }
    // Called by the day loop once per day inside the day's transaction:
    // folds when the interval is up.
    void DayDone();
    // Tests of single jobs that read and write the rows with their own SQL:
    // every logging point folds instead, and the store reads the rows
    // anew when next used.
    void SetWriteThrough(bool on) { writeThrough_ = on; }
    bool WriteThrough() const { return writeThrough_; }
    // Forgets everything held; the next use loads again.
    void Unload();

    // Changes made inside a scope are logged in one row when the outermost
    // scope ends (or at Flush).
    class TLogScope {
    public:
        TLogScope();
        ~TLogScope();
        TLogScope(const TLogScope&) = delete;
        TLogScope& operator=(const TLogScope&) = delete;
    };
    // Writes the changes not yet logged as one log row.
    void Flush();

    // SQL over these columns: folds on entry; a writer's scope reloads the
    // store at its end.
    class TSqlScope {
    public:
        explicit TSqlScope(bool writes);
        ~TSqlScope();
        TSqlScope(const TSqlScope&) = delete;
        TSqlScope& operator=(const TSqlScope&) = delete;

    private:
        bool writes_;
    };
    // Rows read by SQL whose store columns the reader then takes from the
    // store (a statement prepared inside this scope passes the guard).
    class TOverlayRead {
    public:
        TOverlayRead();
        ~TOverlayRead();
        TOverlayRead(const TOverlayRead&) = delete;
        TOverlayRead& operator=(const TOverlayRead&) = delete;
    };

    // Tests: refuses any statement prepared outside the store's own work,
    // a TSqlScope or a TOverlayRead that reads or writes these columns of
    // person, and records what it was.
    void SetGuard(bool on);
    const std::vector<std::string>& GuardViolations() const { return violations_; }
    void ClearGuardViolations() { violations_.clear(); }

    // Counters for the timings and tests.
    long long Folds() const { return folds_; }
    long long LogRows() const { return logRowsWritten_; }

    // The hooks SQLite calls (not for other use).
    void OnRowChange(sqlite3* handle, int op, const char* table, long long rowid);
    void OnRollback(sqlite3* handle);
    int OnAuthorize(int action, const char* a, const char* b);

private:
    // The tables: person (0) and personhealth (1).
    static constexpr int kTables = 2;
    static int tableOf(int column) { return column >= kFirstHealth && column < kEndHealth ? 1 : 0; }
    struct Change {
        int id;
        int column; // kForget - table: the row was made or removed; kHealthDay: the step
        double value;
    };
    static constexpr int kForget = -1, kHealthDay = -3;
    bool ensureLoaded();
    void load();
    void loadTable(int table);
    void grow(std::size_t room);
    bool ensureRow(int table, int id);
    bool readRow(int table, int id);
    void apply(const Change& c);
    void healthDay(double confidence);
    void markDirty(int id, int column);
    void forget(int table, int id);
    bool tableThere(int table);
    void noteChange();
    bool hasLogTable();
    void settle();
    void installGuard(bool on);
    bool holdsNothing() const;

    unsigned long long connection_ = 0;
    sqlite3* handle_ = nullptr;
    bool loaded_ = false;
    bool busy_ = false; // the store's own SQL runs
    bool logTable_ = false;
    int logScopes_ = 0;
    int sqlScopes_ = 0;
    int overlayReads_ = 0;
    // Bounds the log: the days' growth changes nearly every person.
    int foldEvery_ = 40;
    int daysSinceFold_ = 0;
    long long logRows_ = 0; // rows in the log now
    bool guard_ = false;
    bool writeThrough_ = false;
    bool changedInTransaction_ = false; // the last change was made inside an open transaction

    std::vector<double> values_;    // id * Count + column
    std::vector<std::uint8_t> state_; // person: 0 not read yet, 1 there, 2 not there
    std::vector<std::uint8_t> healthState_; // the same for personhealth
    int healthTable_ = -1; // -1 not asked yet
    std::vector<std::uint32_t> dirty_; // columns changed since the fold
    std::vector<int> dirtyIds_;
    std::vector<Change> pending_;
    std::vector<std::string> violations_;
    long long folds_ = 0;
    long long logRowsWritten_ = 0;
};

TPersonStore& PersonStore();
