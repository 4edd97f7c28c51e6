#include "game/worldcore/db_batch.h"

#include "app/applog.h"
#include "game/worldcore/person_store.h"

namespace {
constexpr const char* kSavepoint = "SAVEPOINT tvl_write";
constexpr const char* kRelease = "RELEASE tvl_write";
constexpr const char* kRollback = "ROLLBACK TO tvl_write; RELEASE tvl_write";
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
    return rc;
}

int TDbBatch::Rollback()
{
    if (!active_) return SQLITE_OK;
    active_ = false;
    const int rc = sqlite3_exec(db_.Handle(), kRollback, nullptr, nullptr, nullptr);
    // The store reads the rows and the log again when next used.
    if (&db_ == &db) PersonStore().Unload();
    return rc;
}

bool DbInTransaction(TSQLiter& database)
{
    return database.Handle() && sqlite3_get_autocommit(database.Handle()) == 0;
}
