#pragma once
// The career files of the save folder and the opening of a database file
// into the program's one connection `db`.
//
// A career is "Save/<name>.db" below the save folder, kept with a write-ahead
// log ("-wal") beside it while open, and its backup "Save/<name>.bak". Files
// are copied with SQLite's backup API, never byte by byte, so a copy taken of
// an open career is always a consistent database.
#include <string>

// Opens the database file at path into `db` (closing what was open); with
// readOnly the file must exist and is never written. Returns SQLite's code.
int OpenMyDatabase(const std::string& path, bool readOnly = false);

// Deletes the save folder's Save/NewSaveFile.db, its journal files and
// Save/NewSaveFile.bak when present. Returns 0.
int DeleteAbandonedSaveFile();

// gSaveLoc + "Save/" + name + ".db" and ".bak".
std::string CareerFilePath(const std::string& name);
std::string CareerBackupPath(const std::string& name);
// True when the career's file exists.
bool CareerExists(const std::string& name);

// Copies the database at from (which must exist; never written) to a new
// file at to, replacing it and its journal files once the copy is complete.
// Returns SQLite's code; on failure the old file at to stays as it was.
int CopyDatabaseFile(const std::string& from, const std::string& to);
// As CopyDatabaseFile; a file that needs no journal of its own to be read
// whole (the world database) is copied byte for byte.
int CopyWholeDatabaseFile(const std::string& from, const std::string& to);
// Copies the open connection's main database to a file at to (as above).
int CopyOpenDatabase(const std::string& to);

// Runs SQLite's integrity check on the open connection (quick: the faster
// check without index contents). "" when it passes, else its first findings
// or the error text.
std::string CheckDatabaseIntegrity(bool quick = false);
// The same on a file, opened read-only on a connection of its own.
std::string CheckDatabaseFileIntegrity(const std::string& path, bool quick = false);

// Deletes a database file with its "-wal", "-shm" and "-journal" files.
void DeleteDatabaseFiles(const std::string& path);
