#include "game/worldcore/db_batch.h"

#include "app/applog.h"
#include "game/worldcore/person_store.h"

#include <utility>
#include <vector>

namespace {
constexpr const char* kSavepoint = "SAVEPOINT tvl_write";
constexpr const char* kRelease = "RELEASE tvl_write";
constexpr const char* kRollback = "ROLLBACK TO tvl_write; RELEASE tvl_write";

// The work waiting for each connection's commit, in the order it came.
std::vector<std::pair<TSQLiter*, std::function<void()>>>& waiting()
{
    static std::vector<std::pair<TSQLiter*, std::function<void()>>> w;
    return w;
}

// Takes the connection's waiting work out of the list; runs it when committed.
void settle(TSQLiter& database, bool committed)
{
    std::vector<std::function<void()>> mine;
    auto& w = waiting();
    for (auto it = w.begin(); it != w.end();) {
        if (it->first == &database) {
            mine.push_back(std::move(it->second));
            it = w.erase(it);
        } else {
            ++it;
        }
    }
    if (committed)
        for (auto& action : mine) action();
}
} // namespace

TDbBatch::TDbBatch(bool open, TSQLiter& database) : db_(database)
{
    if (!open || !db_.Handle()) return;
    // Changes held for the log are logged before a savepoint that may be
    // undone on its own, so an undo takes back only what came after it.
    if (&db_ == &db && DbInTransaction(db_)) PersonStore().Flush();
    active_ = db_.Execute(kSavepoint) == SQLITE_OK;
    if (!active_) AppLog("TDbBatch: could not begin: " + db_.LastError(), LOG_ERROR);
}

TDbBatch TDbBatch::Join(TSQLiter& database)
{
    return TDbBatch(!DbInTransaction(database), database);
}

TDbBatch::~TDbBatch()
{
    Release();
}

int TDbBatch::Release()
{
    if (!active_) return SQLITE_OK;
    active_ = false;
    const int rc = db_.Execute(kRelease);
    if (rc != SQLITE_OK) AppLog("TDbBatch: could not commit: " + db_.LastError(), LOG_ERROR);
    else if (!DbInTransaction(db_)) settle(db_, true);
    return rc;
}

int TDbBatch::Rollback()
{
    if (!active_) return SQLITE_OK;
    active_ = false;
    const int rc = sqlite3_exec(db_.Handle(), kRollback, nullptr, nullptr, nullptr);
    // The store reads the rows and the log again when next used.
    if (&db_ == &db) PersonStore().Unload();
    if (!DbInTransaction(db_)) settle(db_, false);
    return rc;
}

bool DbInTransaction(TSQLiter& database)
{
    return database.Handle() && sqlite3_get_autocommit(database.Handle()) == 0;
}

void AtCommit(std::function<void()> action, TSQLiter& database)
{
    if (!action) return;
    if (DbInTransaction(database)) waiting().emplace_back(&database, std::move(action));
    else action();
}
