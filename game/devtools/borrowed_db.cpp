/*
 * Opens a second database and swaps it with the connection in `db`, swapping back on destruction
 * only if the open succeeded.
 */
#include "game/devtools/borrowed_db.h"

TBorrowedDb::TBorrowedDb(const std::string& path, bool readOnly)
{
    const int rc =
        other_.Open(path, 1, readOnly ? TSQLiter::OpenMode::ReadOnly : TSQLiter::OpenMode::MustExist);
    if (rc != SQLITE_OK) {
        error_ = other_.LastError();
        other_.Close();
        return;
    }
    db.Swap(other_);
    swapped_ = true;
}

TBorrowedDb::~TBorrowedDb()
{
    if (swapped_) db.Swap(other_);
    other_.Close();
}
