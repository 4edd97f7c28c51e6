#pragma once
// Shared by the fuzz targets: the loaders read files, so each input is
// written to a file of this process's own folder first.
#include "app/volumes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

// A folder of this process's own below the system's temporary folder,
// with a trailing "/".
inline const std::string& Folder()
{
    static const std::string folder = [] {
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("torvalo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p.string() + "/";
    }();
    return folder;
}

// Writes the input to Folder() + name (folders made as needed); returns the path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// The data and save folders both point at Folder().
inline void UseFolders()
{
    gAppLoc = Folder();
    gSaveLoc = Folder();
}

} // namespace fuzzsupport
