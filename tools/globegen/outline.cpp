/*
 * Reads land and sea polygons from a text file and fills them into a byte mask. ReadOutline gives
 * back either every block or, at the first bad line, none, with the reason in error.
 * RasteriseOutline paints the blocks in their file order, so a sea block cuts water out of land
 * listed before it.
 */
#include "tools/globegen/outline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace globegen {

// A file without blocks also gives an empty result but leaves error unchanged, so the caller has
// to tell the two apart.
std::vector<TOutlineBlock> ReadOutline(const std::string& path, std::string& error)
{
    std::vector<TOutlineBlock> blocks;
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return {};
    }
    std::string line;
    int lineNo = 0;
    bool open = false;
    auto fail = [&](const std::string& why) {
        error = path + ":" + std::to_string(lineNo) + ": " + why;
        return std::vector<TOutlineBlock>{};
    };
    while (std::getline(in, line)) {
        ++lineNo;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line.substr(first));
        std::string word;
        words >> word;
        if (word == "land" || word == "sea") {
            if (open) return fail("block not ended");
            TOutlineBlock b;
            b.land = word == "land";
            std::getline(words, b.name);
            blocks.push_back(b);
            open = true;
        } else if (word == "end") {
            if (!open) return fail("end without a block");
            if (blocks.back().points.size() < 3) return fail("fewer than three points");
            open = false;
        } else {
            // Parses the line again from its start, because its first word has already been taken
            // as a possible keyword.
            std::istringstream nums(line.substr(first));
            double lon = 0, lat = 0;
            std::string rest;
            // A successful read of rest means a third word on the line, which is refused, as is a
            // point outside a block.
            if (!open || !(nums >> lon >> lat) || (nums >> rest) || !std::isfinite(lon) || !std::isfinite(lat) ||
                lat < -90 || lat > 90 || lon < -360 || lon > 360)
                return fail("expected \"longitude latitude\"");
            blocks.back().points.emplace_back(lon, lat);
        }
    }
    if (open) return fail("last block not ended");
    return blocks;
}

std::vector<unsigned char> RasteriseOutline(const std::vector<TOutlineBlock>& blocks, int w, int h)
{
    std::vector<unsigned char> mask(size_t(w) * size_t(h), 0);
    std::vector<double> xs;
    for (int row = 0; row < h; ++row) {
        const double lat = 90.0 - (row + 0.5) * 180.0 / h;
        unsigned char* out = &mask[size_t(row) * size_t(w)];
        for (const TOutlineBlock& b : blocks) {
            xs.clear();
            const auto& p = b.points;
            for (size_t i = 0; i < p.size(); ++i) {
                const auto& a = p[i];
                const auto& c = p[(i + 1) % p.size()];
                // Half-open in latitude so that a vertex on the row counts once.
                if ((a.second <= lat) == (c.second <= lat)) continue;
                const double t = (lat - a.second) / (c.second - a.second);
                xs.push_back(a.first + t * (c.first - a.first));
            }
            std::sort(xs.begin(), xs.end());
            // Sorted crossings pair up as entry and exit, so the gaps between pairs stay
            // unpainted.
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // A span may run past +-180: paint it and its copies a turn away.
                for (double shift : {-360.0, 0.0, 360.0}) {
                    const double l0 = xs[i] + shift, l1 = xs[i + 1] + shift;
                    // Picks the columns whose centres lie in the span. With w = 360, -170 to -168
                    // gives columns 10 and 11; a span between two centres gives c0 > c1 and paints
                    // nothing.
                    int c0 = int(std::ceil((l0 + 180.0) * w / 360.0 - 0.5));
                    int c1 = int(std::floor((l1 + 180.0) * w / 360.0 - 0.5));
                    c0 = std::max(c0, 0);
                    c1 = std::min(c1, w - 1);
                    for (int col = c0; col <= c1; ++col) out[col] = b.land ? 1 : 0;
                }
            }
        }
    }
    return mask;
}

} // namespace globegen
