#include "game/career/career_files.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/worldcore/person_store.h"
#include "platform/filesystem.h"

#include <sqlite3.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

int OpenMyDatabase(const std::string& path, bool readOnly)
{
    AppLog("OpenMyDatabase: " + path);
    // Opened by its full path: nothing changes the current folder.
    return db.Open(path, 0, readOnly ? TSQLiter::OpenMode::ReadOnly : TSQLiter::OpenMode::Create);
}

void DeleteDatabaseFiles(const std::string& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        if (FileExists(file)) DeleteFile(file);
    }
}

int DeleteAbandonedSaveFile()
{
    AppLog("DeleteAbandonedSaveFile");
    // A career is kept with a write-ahead log, so its -wal and -shm go too.
    DeleteDatabaseFiles(gSaveLoc + "Save/NewSaveFile.db");
    const std::string bak = gSaveLoc + "Save/NewSaveFile.bak";
    if (FileExists(bak)) DeleteFile(bak);
    return 0;
}

std::string CareerFilePath(const std::string& name) { return gSaveLoc + "Save/" + name + ".db"; }
std::string CareerBackupPath(const std::string& name) { return gSaveLoc + "Save/" + name + ".bak"; }
bool CareerExists(const std::string& name) { return FileExists(CareerFilePath(name)); }

namespace {

// Copies the main database of source into a new file at to: written beside
// it first and renamed over it when complete, so a failed copy leaves the
// old file as it was.
int backupInto(sqlite3* source, const std::string& to)
{
    const std::string part = to + ".part";
    DeleteDatabaseFiles(part);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(part.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
        if (!b) {
            rc = sqlite3_errcode(dest);
        } else {
            rc = sqlite3_backup_step(b, -1);
            const int fin = sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? fin : rc;
        }
    }
    // The copy of a career carries the write-ahead mark; a copy is one plain file.
    if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close_v2(dest);
    if (rc == SQLITE_OK) {
        // A write-ahead log left beside the old file must not meet the new one.
        DeleteDatabaseFiles(to);
        std::error_code ec;
        std::filesystem::rename(part, to, ec);
        if (ec) rc = SQLITE_IOERR;
    }
    if (rc != SQLITE_OK) {
        AppLog("Copy to " + to + " failed: " + std::string(sqlite3_errstr(rc)), LOG_ERROR);
        DeleteDatabaseFiles(part);
    }
    return rc;
}

} // namespace

int CopyDatabaseFile(const std::string& from, const std::string& to)
{
    if (!FileExists(from)) {
        AppLog("Copy: no file " + from, LOG_ERROR);
        return SQLITE_CANTOPEN;
    }
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = backupInto(source, to);
    else AppLog("Copy: cannot open " + from, LOG_ERROR);
    sqlite3_close_v2(source);
    return rc;
}

namespace {

// A database file that holds everything by itself: no write-ahead log or
// rollback journal beside it and a header that says it uses neither.
bool wholeByItself(const std::string& path)
{
    for (const char* suffix : {"-wal", "-journal"})
        if (FileExists(path + suffix)) return false;
    std::ifstream in(path, std::ios::binary);
    char header[100] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "SQLite format 3", 16) == 0 && header[18] == 1 && header[19] == 1;
}

} // namespace

int CopyWholeDatabaseFile(const std::string& from, const std::string& to)
{
    if (!wholeByItself(from)) return CopyDatabaseFile(from, to);
    const std::string part = to + ".part";
    DeleteDatabaseFiles(part);
    // A new file as SQLite makes one (whatever the world's own permissions).
    std::error_code ec;
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) ec = std::make_error_code(std::errc::io_error);
    std::vector<char> buffer(1 << 20);
    while (!ec) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0) break;
        if (n < 0 || ::write(out, buffer.data(), static_cast<std::size_t>(n)) != n)
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec && ::fsync(out) != 0) ec = std::make_error_code(std::errc::io_error);
    if (in >= 0) ::close(in);
    if (out >= 0) ::close(out);
    if (!ec) {
        DeleteDatabaseFiles(to);
        std::filesystem::rename(part, to, ec);
    }
    if (ec) {
        AppLog("Copy to " + to + " failed: " + ec.message(), LOG_ERROR);
        DeleteDatabaseFiles(part);
        return SQLITE_IOERR;
    }
    return SQLITE_OK;
}

int CopyOpenDatabase(const std::string& to)
{
    if (!db.IsOpen()) return SQLITE_MISUSE;
    // A copy is a save point: the person store's numbers go into their rows.
    PersonStore().Fold();
    return backupInto(db.Handle(), to);
}

namespace {

std::string integrityOf(sqlite3* handle, bool quick)
{
    sqlite3_stmt* st = nullptr;
    const char* sql = quick ? "PRAGMA quick_check(5)" : "PRAGMA integrity_check(5)";
    if (sqlite3_prepare_v2(handle, sql, -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(handle);
    std::string out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out += out.empty() ? "" : "; ";
        out += text ? text : "";
    }
    if (rc != SQLITE_DONE) out = sqlite3_errmsg(handle);
    sqlite3_finalize(st);
    return out == "ok" ? "" : (out.empty() ? std::string("no result") : out);
}

} // namespace

std::string CheckDatabaseIntegrity(bool quick)
{
    if (!db.IsOpen()) return "no database open";
    return integrityOf(db.Handle(), quick);
}

std::string CheckDatabaseFileIntegrity(const std::string& path, bool quick)
{
    if (!FileExists(path)) return "no file";
    sqlite3* h = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        out = h ? sqlite3_errmsg(h) : "cannot open";
    else
        out = integrityOf(h, quick);
    sqlite3_close_v2(h);
    return out;
}
