#pragma once
// A command-line run's own temporary folders, named <stem>-<pid>-XXXXXX so
// that the run they belong to can be told from their name. A folder goes
// when its TRunFolder goes, when the program ends through exit() (a fatal
// error) and when it is ended by SIGINT, SIGTERM or SIGHUP; one left by a
// run that was killed outright is removed by the next run of that stem.
#include <filesystem>
#include <string>

class TRunFolder {
public:
    TRunFolder() = default;
    ~TRunFolder();
    TRunFolder(const TRunFolder&) = delete;
    TRunFolder& operator=(const TRunFolder&) = delete;

    // Removes the stem's folders in `in` whose process is gone, then makes
    // this run's own. False when it cannot be made (Path() stays empty).
    bool Make(const std::filesystem::path& in, const std::string& stem);
    // A folder given by the user: used, never removed.
    void Adopt(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool own_ = false;
};

// The folders <stem>-<pid>-XXXXXX in `in` whose process no longer runs.
void RemoveStaleRunFolders(const std::filesystem::path& in, const std::string& stem);
