/*
 * Reads colours out of parameter records and writes pictures to disk, creating the output's
 * folders before the file itself is written.
 */
#include "tools/assetgen/art_support.h"

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/image_io.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

void makeParent(const std::string& out)
{
    fs::path parent = fs::path(out).parent_path();
    // A bare file name has an empty parent, and there is then no folder to create.
    if (!parent.empty()) fs::create_directories(parent);
}

} // namespace

Rgba recordColour(const Record& r, const std::string& key, const std::string& fallback)
{
    std::stringstream ss(r.str(key, fallback));
    double v[3] = {0, 0, 0};
    int n = 0;
    for (std::string item; std::getline(ss, item, ',');) {
        // The test for n == 3 comes first, so a fourth item throws before v[3] could be written
        // past the array.
        if (n == 3 || !parseNumber(item, v[n]))
            throw std::runtime_error(r.where() + ": \"" + key + "\" needs three numbers red,green,blue");
        ++n;
    }
    if (n != 3) throw std::runtime_error(r.where() + ": \"" + key + "\" needs three numbers red,green,blue");
    // Fractions are cut off: 127.9 becomes 127.
    return rgb8(int(v[0]), int(v[1]), int(v[2]));
}

void savePng(const std::string& path, const Image& img)
{
    makeParent(path);
    writePng(path, img);
}

void saveJpeg(const std::string& path, const Image& img, int quality)
{
    makeParent(path);
    writeJpeg(path, img, quality);
}

} // namespace assetgen
