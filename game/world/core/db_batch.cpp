#include "game/world/core/db_batch.h"

TDbBatch::TDbBatch(TSQLiter& d) : db_(d)
{
    open_ = db_.IsOpen() && db_.Execute("SAVEPOINT tvl_world_batch") == SQLITE_OK;
}

TDbBatch::~TDbBatch() { Commit(); }

void TDbBatch::Commit()
{
    // Statements that failed were undone one by one; the rest stand.
    if (open_) db_.Execute("RELEASE tvl_world_batch");
    open_ = false;
}
