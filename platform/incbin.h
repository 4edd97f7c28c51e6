#pragma once
// Files embedded in the executable at build time, read as "incbin::<name>".
//
// The CMake function tvl_embed (cmake/TvlEmbed.cmake) turns files into byte
// arrays that register themselves before main() runs:
//   tvl_embed(torvalo NAME Inc/trebucbd.ttf FILE ${fonts}/DejaVuSans-Bold.ttf
//                     NAME Inc/Credits.txt FILE ${CMAKE_SOURCE_DIR}/data/Sources/Credits.txt)
// Names are matched exactly (case-sensitive); "\" in a looked-up name is
// read as "/".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TIncbinFile {
    const unsigned char* data = nullptr;
    size_t size = 0;
};

// Registers (or replaces) a file; the bytes must live for the whole run.
void RegisterIncbin(std::string_view name, const void* data, size_t size);
// nullptr-data result when no file of that name is registered.
TIncbinFile FindIncbin(std::string_view name);
bool IncbinExists(std::string_view name);
// Registered names in registration order.
std::vector<std::string> IncbinNames();
