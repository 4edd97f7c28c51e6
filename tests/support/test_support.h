#pragma once
// Small helpers shared by the test programs.
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed when it goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string() + "/"; }
private:
    std::filesystem::path path_;
};

// Points HOME (and XDG_CONFIG_HOME) at a folder for the lifetime of the object.
class ScopedHome {
public:
    explicit ScopedHome(const std::filesystem::path& home);
    ~ScopedHome();
private:
    std::string oldHome_, oldXdg_;
    bool hadHome_ = false, hadXdg_ = false;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

// What a shell command prints, without its last line break ("" when it cannot run).
std::string RunText(const std::string& command);

// The built data folder (bin/Data/), with a trailing "/".
inline std::string dataDir() { return TVL_DATA_DIR; }
inline std::string sourceDir() { return TVL_SOURCE_DIR; }
inline std::string binDir() { return TVL_BIN_DIR; }

} // namespace testsupport
