#pragma once
// Many writes in one transaction. The batch is a savepoint, so it nests: on
// its own it is a transaction of its own; inside a caller's open transaction
// it becomes part of that one and commits nothing early.
#include "app/sqliter.h"

class TDbBatch {
public:
    explicit TDbBatch(TSQLiter& d = db);
    ~TDbBatch();
    TDbBatch(const TDbBatch&) = delete;
    TDbBatch& operator=(const TDbBatch&) = delete;
    // Ends the batch: its writes stand (committed when no outer transaction).
    void Commit();
private:
    TSQLiter& db_;
    bool open_ = false;
};
