#pragma once
// The game's data folder (gAppLoc) and save folder (gSaveLoc) pointed
// elsewhere for a while, as most fixtures do.
#include <string>

namespace testsupport {

// The first App or Save keeps both folders as they were; Restore (or the
// end of the object) puts them back.
class FolderSwap {
public:
    FolderSwap() = default;
    ~FolderSwap() { Restore(); }
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;
    void App(const std::string& folder);
    void Save(const std::string& folder);
    void Restore();

private:
    void Keep();
    std::string oldApp_, oldSave_;
    bool kept_ = false;
};

} // namespace testsupport
