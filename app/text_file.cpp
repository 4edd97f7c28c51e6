/*
 * Reads and writes whole text files as lists of lines. Reading loads all the bytes, lets
 * SplitTextLines cut them up, then converts each line if the file is Latin-1. Writing joins the
 * converted lines in memory before any file is touched.
 */
#include "app/text_file.h"

#include "app/text.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <iterator>

std::vector<std::string> SplitTextLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t e = bytes.find('\n', i);
        const bool last = e == std::string::npos;
        if (last) e = bytes.size();
        std::size_t len = e - i;
        if (len > 0 && bytes[i + len - 1] == '\r') --len;
        lines.push_back(bytes.substr(i, len));
        i = last ? e : e + 1;
    }
    return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, TextEncoding enc)
{
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    lines = SplitTextLines(bytes);
    if (enc == TextEncoding::Latin1)
        for (auto& l : lines) l = Latin1ToUtf8(l);
    return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding enc)
{
    std::string bytes;
    for (const auto& l : lines) {
        bytes += enc == TextEncoding::Latin1 ? Utf8ToLatin1(l) : l;
        bytes += "\r\n";
    }
    // Written beside the target and renamed over it, so a crash never leaves
    // a half-written file behind.
    std::string tmp = path + ".XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop carries on from done.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // fsync and close come before "&& ok" so that they run even after a failed write. Syncing
    // before the rename keeps a crash from exposing contents not yet on disk.
    ok = fsync(fd) == 0 && ok;
    struct stat st {};
    // mkstemp gives access to the owner only, so the replaced file's mode, or 0644 for a new file,
    // is set here.
    fchmod(fd, stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}
