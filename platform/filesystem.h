#pragma once
// The file system. Paths are UTF-8 text; every "\" is read as "/" (FixPath),
// so path literals written with either separator work alike. Nothing here
// changes the current directory.
#include <cstdint>
#include <string>
#include <vector>

enum : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

// "\" -> "/".
std::string FixPath(const std::string& path);

// FILETYPE_NONE, FILETYPE_FILE or FILETYPE_DIR (symbolic links followed).
int FileType(const std::string& path);
bool FileExists(const std::string& path);     // an existing regular file
// Size in bytes, -1 when there is no such file.
int64_t FileSize(const std::string& path);
// Modification time in seconds since 1970, 0 when missing.
int64_t FileTime(const std::string& path);

// Entry names of a folder (no "." or ".."), sorted by their bytes so the
// order is the same on every machine. Empty when the folder is missing.
std::vector<std::string> LoadDir(const std::string& dir);

// One level, or with recurse every missing parent as well. True when the
// folder exists afterwards.
bool CreateDir(const std::string& path, bool recurse = false);
// An empty folder, or with recurse the folder and all it holds.
bool DeleteDir(const std::string& path, bool recurse = false);
bool DeleteFile(const std::string& path);
// Copies a file (replacing dst). False when src cannot be read or dst
// cannot be written.
bool CopyFile(const std::string& src, const std::string& dst);
// Copies a folder with everything below it.
bool CopyDir(const std::string& src, const std::string& dst);
bool RenameFile(const std::string& from, const std::string& to);

std::string CurrentDir();
// The folder part with no trailing "/" ("" for a bare name).
std::string ExtractDir(const std::string& path);
// The extension without the dot ("" for none).
std::string ExtractExt(const std::string& path);
std::string StripDir(const std::string& path);   // file name with extension
std::string StripExt(const std::string& path);   // path without extension
std::string StripAll(const std::string& path);   // file name without extension
// An absolute path ("." and ".." resolved textually).
std::string RealPath(const std::string& path);
