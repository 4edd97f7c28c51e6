/*
 * Renders text into a coverage mask, grows masks and paints them. renderText makes two passes: the
 * first loads the glyphs, keeps a copy of each bitmap and tracks the bounds of the ink; the second
 * adds the copies into a mask cut to those bounds. dilate and paintMask then work on such a mask
 * without FreeType.
 */
#include "tools/assetgen/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

TextMask renderText(const std::string& fontPath, const std::string& text, int pixelSize,
                    int margin, float tracking)
{
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType failed to start");
    FT_Face face = nullptr;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        throw std::runtime_error("cannot load font " + fontPath);
    }
    FT_Set_Pixel_Sizes(face, 0, pixelSize);

    struct Glyph { int x, y, w, h; std::vector<unsigned char> bits; };
    std::vector<Glyph> glyphs;
    float pen = 0;
    FT_UInt prev = 0;
    // The bounds start inside out, so a text without ink leaves maxX below minX and gives the
    // empty mask further down.
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (unsigned char ch : text) {
        FT_UInt index = FT_Get_Char_Index(face, ch);
        // Kerning comes in 1/64 pixel units: -96 moves the pen back 1.5 pixels. prev is 0 for the
        // first glyph, which has no partner.
        if (prev && index && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, prev, index, FT_KERNING_DEFAULT, &k);
            pen += k.x / 64.0f;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) continue;
        FT_GlyphSlot g = face->glyph;
        Glyph gl;
        // Only the placed position is rounded; pen keeps its fraction, so rounding errors don't
        // add up along the text.
        gl.x = int(std::lround(pen)) + g->bitmap_left;
        gl.y = -g->bitmap_top;
        gl.w = int(g->bitmap.width);
        gl.h = int(g->bitmap.rows);
        gl.bits.resize(size_t(gl.w) * gl.h);
        for (int r = 0; r < gl.h; ++r)
            std::copy_n(g->bitmap.buffer + r * g->bitmap.pitch, gl.w, gl.bits.begin() + size_t(r) * gl.w);
        // A space has no bitmap: it moves the pen but must not widen the bounds.
        if (gl.w > 0 && gl.h > 0) {
            minX = std::min(minX, gl.x); minY = std::min(minY, gl.y);
            maxX = std::max(maxX, gl.x + gl.w); maxY = std::max(maxY, gl.y + gl.h);
        }
        glyphs.push_back(std::move(gl));
        pen += g->advance.x / 64.0f + tracking;
        prev = index;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    TextMask m;
    if (maxX <= minX) return m;
    m.width = maxX - minX + 2 * margin;
    m.height = maxY - minY + 2 * margin;
    m.coverage.assign(size_t(m.width) * m.height, 0.0f);
    for (const Glyph& gl : glyphs)
        for (int r = 0; r < gl.h; ++r)
            for (int c = 0; c < gl.w; ++c) {
                int x = gl.x - minX + margin + c, y = gl.y - minY + margin + r;
                float& v = m.coverage[size_t(y) * m.width + x];
                v = std::min(1.0f, v + gl.bits[size_t(r) * gl.w + c] / 255.0f);
            }
    return m;
}

TextMask dilate(const TextMask& m, float radius)
{
    // The size stays the same, so growth past the edge is cut off; the mask needs a margin of at
    // least the radius.
    TextMask out = m;
    int r = int(std::ceil(radius));
    struct Tap { int dx, dy; float w; };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Weights fade over one pixel at the pen's rim: with radius 2, a tap at distance 1
            // counts fully, at 2 half and at 3 not at all.
            float w = clamp01(radius + 0.5f - fastHypot(float(dx), float(dy)));
            if (w > 0) taps.push_back({dx, dy, w});
        }
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            float best = 0;
            for (const Tap& t : taps) {
                float v = m.at(x + t.dx, y + t.dy) * t.w;
                if (v > best) best = v;
            }
            out.coverage[size_t(y) * m.width + x] = best;
        }
    return out;
}

void paintMask(Image& img, const TextMask& m, int x, int y,
               const std::function<Rgba(float, float)>& colour)
{
    for (int j = 0; j < m.height; ++j)
        for (int i = 0; i < m.width; ++i) {
            float c = m.coverage[size_t(j) * m.width + i];
            // The colour function gets pixel centres counted from the mask's corner, not the
            // image's.
            if (c > 0) img.blend(x + i, y + j, colour(i + 0.5f, j + 0.5f), c);
        }
}

} // namespace assetgen
