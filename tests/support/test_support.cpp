/*
 * Backs the test fixtures by changing process-wide state or the disk and putting it back when an
 * object ends. The folder swap and the home override keep the old values before writing new ones,
 * so nested objects must end in reverse order. Linking this in also switches the person store to
 * write-through during static initialisation.
 */
#include "test_support.h"

#include "app/volumes.h"
#include "game/worldcore/person_store.h"
#include "folder_swap.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {

// Declared where it is also called (world_db.cpp): every test program's
// person store writes through to the rows.
bool WriteThroughPersonStore()
{
    PersonStore().SetWriteThrough(true);
    return true;
}

namespace {
const bool gWriteThrough = WriteThroughPersonStore();
} // namespace


void FolderSwap::Keep()
{
    // A second App or Save must not keep the folder the first one set.
    if (kept_) return;
    oldApp_ = gAppLoc;
    oldSave_ = gSaveLoc;
    kept_ = true;
}

void FolderSwap::App(const std::string& folder)
{
    Keep();
    gAppLoc = folder;
}

void FolderSwap::Save(const std::string& folder)
{
    Keep();
    gSaveLoc = folder;
}

void FolderSwap::Restore()
{
    // Without a kept pair this would blank both folders; it also makes the destructor harmless
    // after an explicit Restore.
    if (!kept_) return;
    gAppLoc = oldApp_;
    gSaveLoc = oldSave_;
    kept_ = false;
}

TempDir::TempDir()
{
    std::string tmpl = (fs::temp_directory_path() / "tvltest-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so tmpl then holds the real name.
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

ScopedHome::ScopedHome(const fs::path& home)
{
    // The flag tells an unset variable from an empty one.
    if (const char* h = std::getenv("HOME")) { hadHome_ = true; oldHome_ = h; }
    if (const char* x = std::getenv("XDG_CONFIG_HOME")) { hadXdg_ = true; oldXdg_ = x; }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
}

ScopedHome::~ScopedHome()
{
    if (hadHome_) setenv("HOME", oldHome_.c_str(), 1); else unsetenv("HOME");
    if (hadXdg_) setenv("XDG_CONFIG_HOME", oldXdg_.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

std::string readFile(const fs::path& p)
{
    // A file that cannot be opened reads as "".
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string RunText(const std::string& command)
{
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        // Lines over 255 characters arrive in pieces and are joined by the append.
        char buf[256];
        while (fgets(buf, sizeof buf, f)) out += buf;
        pclose(f);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

} // namespace testsupport
