/*
 * Works out the user's home and documents folders, the data folder beside the executable and the
 * save folder. Each lookup has a fallback: GetUserDocumentsDir builds on GetUserHomeDir, and
 * ChooseSaveLoc turns to the documents folder when its setting is too short. The functions only
 * return paths; none of them sets gAppLoc or gSaveLoc, which start out empty.
 */
#include "app/volumes.h"

#include "app/text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

std::string gAppLoc;
std::string gSaveLoc;

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string withoutTrailingSlash(std::string p)
{
    // The size test keeps the root folder "/" from becoming empty.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: "$HOME/..." or an
// absolute path, in double quotes, with backslash escapes. "" when absent.
std::string readXdgDocuments(const std::string& file, const std::string& home)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string line, found;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = TextTrim(line);
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (t.compare(0, key.size(), key) != 0) continue;
        std::string v = t.substr(key.size());
        if (v.size() < 2 || v.front() != '"') continue;
        const std::size_t close = v.find_last_of('"');
        // When the last quote is also the first character, the value has no closing quote.
        if (close == 0) continue;
        v = v.substr(1, close - 1);
        std::string un;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i] == '\\' && i + 1 < v.size()) ++i;
            un.push_back(v[i]);
        }
        // Checking the sixth character keeps "$HOMES" from matching. With home "/home/u",
        // "$HOME/Docs" gives "/home/u/Docs".
        if (un.compare(0, 5, "$HOME") == 0 && (un.size() == 5 || un[5] == '/'))
            found = home + un.substr(5);
        else if (!un.empty() && un.front() == '/')
            found = un;
        // Anything else is not a valid entry; the last valid one wins.
    }
    return found;
}

} // namespace

std::string GetUserHomeDir()
{
    std::string home = env("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
            home = pw->pw_dir;
    }
    if (home.empty()) home = "/tmp";
    return withoutTrailingSlash(home);
}

std::string GetUserDocumentsDir()
{
    const std::string home = GetUserHomeDir();
    std::string config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    if (config.empty() || config.front() != '/')
        config = home + "/.config";
    std::string docs = readXdgDocuments(withoutTrailingSlash(config) + "/user-dirs.dirs", home);
    if (docs.empty())
        docs = home + "/Documents";
    return withoutTrailingSlash(docs);
}

std::string GetExecutablePath()
{
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string GetExecutableName()
{
    std::string name = std::filesystem::path(GetExecutablePath()).stem().string();
    return name.empty() ? "torvalo" : name;
}

std::string FindAppLoc()
{
    std::filesystem::path exe = GetExecutablePath();
    // An empty path means the link could not be read; the current folder then stands in.
    std::filesystem::path dir = exe.empty() ? std::filesystem::current_path() : exe.parent_path();
    return withoutTrailingSlash(dir.string()) + "/Data/";
}

std::string ChooseSaveLoc(const std::string& saveLocSetting)
{
    const std::string t = TextTrim(saveLocSetting);
    // The setting comes back without an added slash, so it must end in "/" itself for gSaveLoc +
    // name to form a path inside it.
    if (TextLen(t) >= 4) return t;
    return GetUserDocumentsDir() + "/Torvalo 4/";
}
