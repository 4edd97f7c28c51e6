/*
 * Draws the scenery pictures of the 3D match from a parameter file whose records each start with a
 * kind: advertising boards, a crowd sheet, sky faces, a shadow, a cursor or flags. The build
 * function walks the records in order, calls the drawing function for the kind and saves the
 * result under a fixed or given name. A sky record yields ten pictures, and a flag record one for
 * nearly every nation in a CSV file. Noise and stars come from a hash of coordinates, not from a
 * random generator, so the same input draws the same picture.
 */
#include "tools/assetgen/match_looks_art.h"

#include "tools/assetgen/art_support.h"
#include "tools/assetgen/image.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

// Splits a value such as "60,40,20;200,180,90" at the semicolons. Each piece is put back under the
// same key in a copy of the record, so that recordColour can read it like a single colour. The
// result is never empty, which crowd() relies on when it takes an index modulo the size.
std::vector<Rgba> colourList(const Record& r, const std::string& key)
{
    std::vector<Rgba> out;
    std::stringstream ss(r.str(key, ""));
    for (std::string item; std::getline(ss, item, ';');) {
        Record one = r;
        one.values[key] = item;
        out.push_back(recordColour(one, key));
    }
    if (out.empty()) throw std::runtime_error(r.where() + ": no colours in " + key);
    return out;
}

// A board: the advertiser's name centred on its field, a thin rim.
Image hoarding(const Record& r, const std::string& font)
{
    constexpr int w = 256, h = 64;
    const Rgba field = recordColour(r, "field"), ink = recordColour(r, "text");
    Image img(w, h, field);
    img.strokeSdf([](float x, float y) { return sdBox(x, y, 0, 0, w, h); }, 3, -2, mix(field, ink, 0.5f));
    std::string name = r.str("name", "");
    std::replace(name.begin(), name.end(), '_', ' ');
    int size = 34;
    // The text is drawn again one size smaller until it fits 240 pixels, which leaves 8 on each
    // side. Size 10 is the floor and is accepted whatever its width.
    TextMask m = renderText(font, name, size, 0);
    while (m.width > w - 16 && size > 10) m = renderText(font, name, --size, 0);
    paintMask(img, m, (w - m.width) / 2, (h - m.height) / 2, [&](float, float) { return ink; });
    return img;
}

// Sixteen seated figures: skin, hair, a shirt in the first marker colour
// and a scarf or stripes in the second; some have their arms up.
Image crowd(const Record& r)
{
    // The sheet is a grid of 4 x 4 cells. The size should divide by 4, or a strip at the right and
    // bottom stays transparent.
    const int size = int(r.num("size")), cell = size / 4;
    const std::vector<Rgba> skins = colourList(r, "skins"), hair = colourList(r, "hair");
    const Rgba first = rgb8(254, 254, 254), second = rgb8(0, 0, 254);
    Image img(size, size, {0, 0, 0, 0});
    // Hard-edged shapes: the markers must keep their exact values.
    const auto fill = [&](float x0, float y0, float x1, float y1, const Rgba& c) {
        // Edges are cut to whole pixels and the far edge is left out, so rectangles that share an
        // edge don't overlap. Clipping is to the sheet, not to the cell, so a figure must keep
        // within its own 32 units.
        for (int y = std::max(0, int(y0)); y < std::min(size, int(y1)); ++y)
            for (int x = std::max(0, int(x0)); x < std::min(size, int(x1)); ++x) img.set(x, y, c);
    };
    const auto disc = [&](float cx, float cy, float rad, const Rgba& c) {
        // A pixel belongs to the disc when its centre lies within the radius. It is then set
        // outright, without a soft edge.
        for (int y = int(cy - rad); y <= int(cy + rad); ++y)
            for (int x = int(cx - rad); x <= int(cx + rad); ++x)
                if (x >= 0 && y >= 0 && x < size && y < size && (x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= rad * rad)
                    img.set(x, y, c);
    };
    for (int k = 0; k < 16; ++k) {
        // Figures are laid out on a grid of 32 x 32 units, and u is the size of one unit in
        // pixels: a sheet of 256 has cells of 64 and u = 2.
        const float ox = float((k % 4) * cell), oy = float((k / 4) * cell), u = cell / 32.0f;
        // The steps of 7 and 3 vary the pairing of skin and hair from figure to figure. With four
        // skins, figure 5 takes 35 % 4 = 3. A list of 7 skins or 3 hair colours would give its
        // first entry to every figure.
        const Rgba skin = skins[size_t(k * 7 % int(skins.size()))], hairC = hair[size_t(k * 3 % int(hair.size()))];
        // The traits can fall together: figure 10 has its arms up (10 % 3 = 1), stripes (10 % 4 =
        // 2) and a scarf. Every striped figure has a scarf, since its number is even.
        const bool armsUp = k % 3 == 1, striped = k % 4 == 2, scarf = k % 2 == 0;
        // Painting runs from back to front: stripes go over the shirt, the scarf over the stripes
        // and the hair over the head. Another order would hide the smaller parts.
        fill(ox + 8 * u, oy + 14 * u, ox + 24 * u, oy + 32 * u, first);                // shirt
        if (striped)
            for (int s = 0; s < 3; ++s) fill(ox + (10 + 5 * s) * u, oy + 14 * u, ox + (12 + 5 * s) * u, oy + 32 * u, second);
        if (scarf) fill(ox + 9 * u, oy + 13 * u, ox + 23 * u, oy + 16 * u, second);
        if (armsUp) {
            fill(ox + 4 * u, oy + 3 * u, ox + 8 * u, oy + 18 * u, first);
            fill(ox + 24 * u, oy + 3 * u, ox + 28 * u, oy + 18 * u, first);
            disc(ox + 6 * u, oy + 3 * u, 2 * u, skin);
            disc(ox + 26 * u, oy + 3 * u, 2 * u, skin);
        } else {
            fill(ox + 5 * u, oy + 15 * u, ox + 8 * u, oy + 28 * u, first);
            fill(ox + 24 * u, oy + 15 * u, ox + 27 * u, oy + 28 * u, first);
        }
        disc(ox + 16 * u, oy + 9 * u, 5 * u, skin);                                   // head
        fill(ox + 11 * u, oy + 3 * u, ox + 21 * u, oy + 7 * u, hairC);                // hair
    }
    return img;
}

// Smooth value noise over 3-D points (cloud shapes continuous across the
// faces of the box).
float hashf(int x, int y, int z)
{
    // The sums are unsigned because they are meant to wrap around, which would be undefined for
    // int. Negative coordinates convert to unsigned in a defined way as well. The lowest 16 bits
    // of the mix give a value from 0 to 1, both included.
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + unsigned(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blends the hash values at the eight corners of the unit cube around the point. The weights add
// up to 1, so the result also stays between 0 and 1.
float noise3(float x, float y, float z)
{
    // Rounding must go down, not towards zero, as directions have negative parts: -0.3 belongs to
    // cell -1 with a fraction of 0.7.
    const int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
    const float fx = x - xi, fy = y - yi, fz = z - zi;
    // This curve is flat at 0 and 1, so no creases show where two cubes meet.
    const auto s = [](float t) { return t * t * (3 - 2 * t); };
    float v = 0;
    for (int c = 0; c < 8; ++c) {
        // The three bits of c choose the corner: c = 5 gives dx = 1, dy = 0, dz = 1.
        const int dx = c & 1, dy = c >> 1 & 1, dz = c >> 2 & 1;
        const float w = (dx ? s(fx) : 1 - s(fx)) * (dy ? s(fy) : 1 - s(fy)) * (dz ? s(fz) : 1 - s(fz));
        v += w * hashf(xi + dx, yi + dy, zi + dz);
    }
    return v;
}

// One side of the sky box. The name becomes part of the file name, and its first letter also
// varies the stars in skyFace.
struct Face {
    const char* name;
    std::array<float, 3> origin, du, dv; // the point at (0, 0) and its change over u and v
};

// The faces as the match's sky box maps them: the texel at (u, v) of a face
// is seen in the direction origin + u du + v dv.
const std::array<Face, 5> kFaces = {{
    {"front", {-1, 1, -1}, {2, 0, 0}, {0, -2, 0}},
    {"right", {1, 1, -1}, {0, 0, 2}, {0, -2, 0}},
    {"back", {1, 1, 1}, {-2, 0, 0}, {0, -2, 0}},
    {"left", {-1, 1, 1}, {0, 0, -2}, {0, -2, 0}},
    {"top", {1, 1, 1}, {0, 0, -2}, {-2, 0, 0}},
}};

// Colours each pixel by the direction in which it is seen, not by its place in the picture, so
// gradient and clouds run on across the edges between faces. The stars are the exception.
Image skyFace(const Face& f, int size, const Rgba& horizon, const Rgba& zenith, const Rgba& clouds, bool dark)
{
    Image img(size, size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const float u = (px + 0.5f) / size, v = (py + 0.5f) / size;
            float d[3];
            // The middle of the front face, u = v = 0.5, gives (0, 0, -1), straight ahead at the
            // horizon. One part is 1 or -1 all over a face, so the length below is never zero.
            for (int i = 0; i < 3; ++i) d[i] = f.origin[size_t(i)] + u * f.du[size_t(i)] + v * f.dv[size_t(i)];
            const float len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            const float x = d[0] / len, y = d[1] / len, z = d[2] / len;
            const float up = clamp01(y);
            // The power makes the colour change fastest near the horizon: at y = 0.25 the mix is
            // already about 44 per cent zenith.
            Rgba c = mix(horizon, zenith, std::pow(up, 0.6f));
            // Three layers, each finer and weaker than the last. Their weights add up to 1, which
            // keeps n in the range the cloud thresholds expect.
            float n = 0.55f * noise3(x * 4, y * 4, z * 4) + 0.3f * noise3(x * 9 + 7, y * 9, z * 9) +
                      0.15f * noise3(x * 19, y * 19 + 3, z * 19);
            // Clouds begin where the noise passes 0.5 and are full at 0.75. They fade out towards
            // the horizon, and at night they reach 0.35 at most.
            const float amount = smoothstep(0.5f, 0.75f, n) * smoothstep(-0.05f, 0.2f, y) * (dark ? 0.35f : 0.85f);
            c = mix(c, clouds, amount);
            // About 0.15 per cent of the night pixels become stars. They are hashed by pixel, so
            // the face's first letter is added to keep the faces from sharing one pattern.
            if (dark && hashf(px * 13 + int(f.name[0]), py * 7, 5) > 0.9985f && y > 0.1f) c = mix(c, grey(1), 0.8f);
            // Below the horizon the colour sinks to a darker shade, fully reached at y = -1/3.
            // This comes last so that it also covers what is left of the clouds there.
            if (y < 0) c = mix(c, mix(horizon, grey(0), 0.5f), clamp01(-y * 3));
            img.set(px, py, c);
        }
    return img;
}

Image softShadow(int size)
{
    Image img(size, size, {0, 0, 0, 0});
    const float c = size / 2.0f;
    // Opacity falls evenly from 1 at the centre to 0 at half the width. The clamp keeps the
    // corners, which lie further out, at 0.
    img.paint([&](float x, float y) { return clamp01(1 - float(fastHypot(x - c, y - c)) / c); },
              [](float, float) { return grey(0); });
    return img;
}

// A ring at the edge (the ten-yard circle) and a small ring at the centre.
Image mateCursor(int size)
{
    Image img(size, size, {0, 0, 0, 0});
    const float c = size / 2.0f;
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, c - 3); }, 3, 0, grey(1, 0.9f));
    // The inner radius is a quarter of the half width: 16 of 64 pixels for a size of 128.
    img.strokeSdf([&](float x, float y) { return sdCircle(x, y, c, c, size / 8.0f); }, 4, 0, grey(1));
    return img;
}

// The part of a nation's row that is kept. An id of 0 means that none was read.
struct Nation {
    int id = 0;
    int style = 0, shirt1 = 0, shirt2 = 0, shorts = 0;
};

// Reads the rows below the header line and finds columns by name, so their order in the file is
// free. Cells are split at every comma with no regard for quotes, so a comma inside a cell would
// shift the rest of its row.
std::vector<Nation> loadNations(const std::string& csv)
{
    std::ifstream in(csv);
    if (!in) throw std::runtime_error("cannot read " + csv);
    std::vector<Nation> out;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        // The first line that is neither blank nor a comment is the header.
        if (header.empty()) {
            header = cells;
            continue;
        }
        const auto col = [&](const char* name) -> std::string {
            for (size_t i = 0; i < header.size() && i < cells.size(); ++i)
                if (header[i] == name) return cells[i];
            return "";
        };
        Nation n;
        n.id = std::atoi(col("id").c_str());
        std::stringstream kit(col("home"));
        // The kit is a list of codes parted by slashes: "3/5/0/2/1" gives style 3, shirt colours 5
        // and 0, and shorts 2. Parts that are missing stay 0.
        std::array<int, 5> k{};
        std::string part;
        for (size_t i = 0; i < k.size() && std::getline(kit, part, '/'); ++i) k[i] = std::atoi(part.c_str());
        n.style = k[0], n.shirt1 = k[1], n.shirt2 = k[2], n.shorts = k[3];
        // atoi gives 0 for a missing or unreadable id, so such rows are dropped here.
        if (n.id > 0) out.push_back(n);
    }
    return out;
}

// One of four invented patterns, chosen by the id, in the nation's colours.
Image nationFlag(const Nation& n, const Record& r, const KitColourFn& kitColour)
{
    const int w = int(r.num("width")), h = int(r.num("height"));
    const auto colour = [&](int code) {
        // The values start as white, so a code for which the callback sets nothing comes out
        // white.
        int cr = 255, cg = 255, cb = 255;
        kitColour(code, cr, cg, cb);
        return rgb8(cr, cg, cb);
    };
    const Rgba a = colour(n.shirt1);
    // The second colour is the first of shirt2 and shorts whose code differs from shirt1, or else
    // code 9 or 0, whichever shirt1 is not. The third is chosen in a similar way, but can equal
    // the second: shirts 5 and 5 with shorts 2 give code 2 for both.
    const Rgba b = n.shirt2 != n.shirt1 ? colour(n.shirt2) : n.shorts != n.shirt1 ? colour(n.shorts) : colour(n.shirt1 == 0 ? 9 : 0);
    const Rgba c = n.shorts != n.shirt1 && n.shorts != n.shirt2 ? colour(n.shorts) : colour(n.shirt1 == 0 ? 9 : 0);
    Image img(w, h, a);
    // An id of 6 gives 2, the cross. Ids are above 0 here, so the remainder is never negative.
    switch (n.id % 4) {
    case 0: // three upright bands
        // The shapes reach a pixel beyond the picture so that their soft edges fall outside it.
        // The first band is the background left showing.
        img.fillSdf([&](float x, float y) { return sdBox(x, y, w / 3.0f, -1, 2 * w / 3.0f, h + 1.0f); }, b);
        img.fillSdf([&](float x, float y) { return sdBox(x, y, 2 * w / 3.0f, -1, w + 1.0f, h + 1.0f); }, c);
        break;
    case 1: // three level bands
        img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, h / 3.0f, w + 1.0f, 2 * h / 3.0f); }, b);
        img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, 2 * h / 3.0f, w + 1.0f, h + 1.0f); }, c);
        break;
    case 2: // a cross set towards the hoist
        img.fillSdf([&](float x, float y) {
            // Both bars are 0.22 of the height thick. As one joined shape, the crossing is painted
            // once.
            return sdUnion(sdBox(x, y, w * 0.3f, -1, w * 0.3f + h * 0.22f, h + 1.0f), sdBox(x, y, -1, h * 0.39f, w + 1.0f, h * 0.61f));
        }, b);
        break;
    default: // a disc on a band
        img.fillSdf([&](float x, float y) { return sdBox(x, y, -1, h * 0.5f, w + 1.0f, h + 1.0f); }, b);
        img.fillSdf([&](float x, float y) { return sdCircle(x, y, w * 0.5f, h * 0.5f, h * 0.25f); }, c);
        break;
    }
    img.strokeSdf([&](float x, float y) { return sdBox(x, y, 0, 0, float(w), float(h)); }, 1, -0.5f, recordColour(r, "border"));
    return img;
}

} // namespace

void buildMatchLooksArt(const std::string& paramsPath, const std::string& fontPath, const std::string& nationsCsv,
                        const std::string& dataFolder, const KitColourFn& kitColour)
{
    std::string data = dataFolder;
    // An empty folder gets no slash, which would turn a relative path into one from the root.
    if (!data.empty() && data.back() != '/') data += '/';
    for (const Record& r : loadRecords(paramsPath)) {
        if (r.words.empty()) continue;
        const std::string& kind = r.words[0];
        if (kind == "hoarding") {
            savePng(data + "Media/Stadiums/" + r.str("folder", "Ads") + "/" + r.str("file", "board") + ".png", hoarding(r, fontPath));
        } else if (kind == "crowd") {
            savePng(data + "Media/Stadiums/Small/Fan16.png", crowd(r));
        } else if (kind == "sky") {
            const int size = int(r.num("size"));
            // One record holds both skies, with keys that start with "fine" or "dark", such as
            // "darkhorizon".
            for (const bool dark : {false, true}) {
                const std::string p = dark ? "dark" : "fine";
                for (const Face& f : kFaces)
                    savePng(data + "Media/Sky/" + p + f.name + ".png",
                            skyFace(f, size, recordColour(r, p + "horizon"), recordColour(r, p + "zenith"),
                                    recordColour(r, p + "clouds"), dark));
            }
        } else if (kind == "shadow") {
            savePng(data + "Media/Player/Shadow.png", softShadow(int(r.num("size"))));
        } else if (kind == "cursor") {
            savePng(data + "Media/Player/Cursor1.png", mateCursor(int(r.num("size"))));
        } else if (kind == "flag") {
            for (const Nation& n : loadNations(nationsCsv))
                if (n.id != 1) savePng(data + "Media/Nations/NationIm_" + std::to_string(n.id) + ".png", nationFlag(n, r, kitColour));
        } else {
            throw std::runtime_error(r.where() + ": unknown record " + kind);
        }
    }
}

} // namespace assetgen
