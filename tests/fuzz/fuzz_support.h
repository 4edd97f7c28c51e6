#pragma once
// Shared by the fuzz targets: the loaders read files, so each input is
// written to a file of this process's own folder first. The folder lies in
// memory (/dev/shm, a RAM file system on Linux) where there is one, so an
// input never reaches the disk and a writer's sync costs nothing.
#include "app/volumes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzzsupport {

// The memory file system when there is one, else the system's temporary folder.
inline std::filesystem::path Base()
{
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A folder of this process's own below Base(), with a trailing "/"; removed
// when the process ends normally.
inline const std::string& Folder()
{
    static const std::string folder = [] {
        const std::filesystem::path p = Base() / ("torvalo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        static const struct Remover {
            std::filesystem::path path;
            ~Remover()
            {
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            }
        } remover{p};
        return p.string() + "/";
    }();
    return folder;
}

// Writes the input to Folder() + name (folders made the first time); returns
// the path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        out = std::fopen(path.c_str(), "wb");
    }
    if (!out) __builtin_trap();
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);
    return path;
}

// The data and save folders both point at Folder().
inline void UseFolders()
{
    gAppLoc = Folder();
    gSaveLoc = Folder();
}

} // namespace fuzzsupport
