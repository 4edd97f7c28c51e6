#pragma once
// A group of writes that commits as one, and that nests: it opens a
// savepoint, so inside a caller's open transaction (BEGIN or another batch)
// it only joins it. Releasing an inner batch commits nothing; the caller's
// COMMIT or ROLLBACK decides. Outside any transaction the batch is its own
// transaction and its release commits.
#include "app/sqliter.h"

#include <functional>

class TDbBatch {
public:
    // open false makes an empty batch (for "own transaction" flags).
    explicit TDbBatch(bool open = true, TSQLiter& database = db);
    ~TDbBatch();
    TDbBatch(const TDbBatch&) = delete;
    TDbBatch& operator=(const TDbBatch&) = delete;

    // Joins the caller's open transaction as it stands, with no savepoint of
    // its own (SQLite then copies no page aside for an undo that never
    // comes); outside a transaction it is its own, as above. For writes that
    // are never undone on their own: Rollback undoes only a batch that is its
    // own transaction.
    static TDbBatch Join(TSQLiter& database = db);

    bool Active() const { return active_; }
    // Keeps what ran (the destructor does the same).
    int Release();
    // Undoes everything run since the batch began.
    int Rollback();

private:
    TSQLiter& db_;
    bool active_ = false;
};

// True while the connection has a transaction open.
bool DbInTransaction(TSQLiter& database = db);

// Work outside the database that belongs with what the open transaction
// writes (a file put in place): it runs when the outermost batch commits,
// or at once when no transaction is open. An undone outermost batch drops
// it; a process that dies before the commit never runs it.
void AtCommit(std::function<void()> action, TSQLiter& database = db);
