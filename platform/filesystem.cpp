/*
 * Queries and changes files and folders, and takes path strings apart. Paths may use either slash:
 * functions that touch the disk mostly clean them through SysPath, while the string helpers use
 * FixPath and so keep a trailing "/". FileType is the shared test that the delete and copy
 * functions run before acting, and the folder functions use it again to judge their result.
 * Failures come back as false, -1, 0 or an empty value, with filesystem errors caught in error
 * codes.
 */
#include "platform/filesystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string FixPath(const std::string& path)
{
    std::string s = path;
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

namespace {

// A path as it is passed to the system: separators fixed, and a trailing "/"
// dropped so "dir/" and "dir" name the same folder.
std::string SysPath(const std::string& path)
{
    // The size check keeps the root: "/" stays "/", while "dir//" becomes "dir".
    std::string s = FixPath(path);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

} // namespace

int FileType(const std::string& path)
{
    struct stat st;
    std::string p = SysPath(path);
    // stat follows links, so a link to a folder counts as a folder and a dangling link as
    // FILETYPE_NONE.
    if (p.empty() || stat(p.c_str(), &st) != 0) return FILETYPE_NONE;
    if (S_ISDIR(st.st_mode)) return FILETYPE_DIR;
    if (S_ISREG(st.st_mode)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

bool FileExists(const std::string& path) { return FileType(path) == FILETYPE_FILE; }

int64_t FileSize(const std::string& path)
{
    struct stat st;
    std::string p = SysPath(path);
    // -1 marks a missing path or a folder, keeping it distinct from an empty file's 0.
    if (p.empty() || stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

int64_t FileTime(const std::string& path)
{
    struct stat st;
    std::string p = SysPath(path);
    if (p.empty() || stat(p.c_str(), &st) != 0) return 0;
    return static_cast<int64_t>(st.st_mtime);
}

std::vector<std::string> LoadDir(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(SysPath(dir), ec), end;
    // An unreadable or missing folder gives the same empty list as an empty one.
    if (ec) return names;
    for (; it != end; it.increment(ec)) {
        // An error midway ends the listing; the names gathered so far are still returned.
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool CreateDir(const std::string& path, bool recurse)
{
    std::string p = SysPath(path);
    if (p.empty()) return false;
    std::error_code ec;
    if (recurse) fs::create_directories(p, ec);
    else fs::create_directory(p, ec);
    // Judged by what exists afterwards, so a folder that was already there counts as success.
    return FileType(p) == FILETYPE_DIR;
}

bool DeleteDir(const std::string& path, bool recurse)
{
    std::string p = SysPath(path);
    if (FileType(p) != FILETYPE_DIR) return false;
    std::error_code ec;
    // Without recurse, a folder that still has entries is left alone and the result is false.
    if (recurse) fs::remove_all(p, ec);
    else fs::remove(p, ec);
    return FileType(p) == FILETYPE_NONE;
}

bool DeleteFile(const std::string& path)
{
    std::string p = SysPath(path);
    if (FileType(p) != FILETYPE_FILE) return false;
    // Unlinking a link to a file removes the link and leaves its target.
    return ::unlink(p.c_str()) == 0;
}

bool CopyFile(const std::string& src, const std::string& dst)
{
    std::string s = SysPath(src), d = SysPath(dst);
    // An existing target file is allowed and gets replaced by the rename below; a folder is
    // refused.
    if (FileType(s) != FILETYPE_FILE || FileType(d) == FILETYPE_DIR) return false;
    std::ifstream in(s, std::ios::binary);
    if (!in) return false;
    // Written beside the target first, so a failed copy never leaves half a file.
    std::string tmp = d + ".tvlcopy";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << in.rdbuf();
        out.flush();
        if (!out) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    // The inner block has closed the stream by now. Both names share a folder, so the rename
    // replaces the target in one step.
    if (std::rename(tmp.c_str(), d.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool CopyDir(const std::string& src, const std::string& dst)
{
    std::string s = SysPath(src), d = SysPath(dst);
    if (FileType(s) != FILETYPE_DIR) return false;
    // An existing target folder is merged into: same-named files are replaced, other entries stay.
    if (!CreateDir(d, true)) return false;
    bool ok = true;
    for (const auto& name : LoadDir(s)) {
        std::string from = s + "/" + name, to = d + "/" + name;
        // The copy stands left of &&, so the remaining entries are still tried after a failure
        // while ok stays false.
        if (FileType(from) == FILETYPE_DIR) ok = CopyDir(from, to) && ok;
        else ok = CopyFile(from, to) && ok;
    }
    return ok;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    // An existing target file is replaced; a move to another filesystem fails.
    return std::rename(SysPath(from).c_str(), SysPath(to).c_str()) == 0;
}

std::string CurrentDir()
{
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

std::string ExtractDir(const std::string& path)
{
    std::string p = FixPath(path);
    size_t slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    // "/file" lies in the root; the substr below would give an empty string.
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string StripDir(const std::string& path)
{
    std::string p = FixPath(path);
    size_t slash = p.rfind('/');
    // A trailing slash leaves an empty name: "a/b/" gives "".
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string ExtractExt(const std::string& path)
{
    std::string name = StripDir(path);
    size_t dot = name.rfind('.');
    // Text after the last dot, without the dot: "a.tar.gz" gives "gz".
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string StripExt(const std::string& path)
{
    std::string p = FixPath(path);
    size_t slash = p.rfind('/');
    size_t dot = p.rfind('.');
    // A dot before the last slash belongs to a folder: "a.d/file" has its dot at 1 and slash at 3,
    // so it is returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return p;
    return p.substr(0, dot);
}

// Drops one extension: "a/b.tar.gz" gives "b.tar".
std::string StripAll(const std::string& path) { return StripExt(StripDir(path)); }

std::string RealPath(const std::string& path)
{
    std::error_code ec;
    fs::path p = fs::absolute(FixPath(path), ec);
    if (ec) return FixPath(path);
    // Purely textual: "/a/b/../c" becomes "/a/c" without resolving links or checking that the path
    // exists.
    return p.lexically_normal().string();
}
