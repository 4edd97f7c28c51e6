#pragma once
// Reading another database file through code written against `db` without
// closing the connection held there: for the life of the object the other
// connection sits in `db` and the one that was there waits aside, open.
#include "app/sqliter.h"

#include <string>

class TBorrowedDb {
public:
    // Opens path (readOnly: the file must exist and is never written) and
    // puts it into `db`. Ok() tells whether the file opened; when it did
    // not, `db` is left as it was.
    TBorrowedDb(const std::string& path, bool readOnly);
    // Puts the connection that was in `db` back and closes the borrowed one.
    ~TBorrowedDb();
    TBorrowedDb(const TBorrowedDb&) = delete;
    TBorrowedDb& operator=(const TBorrowedDb&) = delete;

    bool Ok() const { return swapped_; }
    // SQLite's message when the file did not open.
    const std::string& Error() const { return error_; }

private:
    TSQLiter other_;
    bool swapped_ = false;
    std::string error_;
};
