#pragma once
// The hand-drawn continent outline of the menu globe: blocks of land and sea
// polygons in longitude and latitude, painted in order into a land mask.
#include <string>
#include <vector>

namespace globegen {

struct TOutlineBlock {
    bool land = true;
    std::string name;
    std::vector<std::pair<double, double>> points; // longitude, latitude
};

// Reads the outline; a line that is neither a block keyword nor two numbers
// inside a block, or a block with fewer than three points, is an error
// (message in error, result empty).
std::vector<TOutlineBlock> ReadOutline(const std::string& path, std::string& error);

// The land mask of an equirectangular map w by h (column 0 at longitude -180,
// row 0 at latitude 90), sampled at the pixel centres: 1 land, 0 sea.
std::vector<unsigned char> RasteriseOutline(const std::vector<TOutlineBlock>& blocks, int w, int h);

} // namespace globegen
