#pragma once
// Glyph cache of an image font, shared by font.cpp and the drawing code.
#include "platform/font.h"
#include "platform/pixmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <unordered_map>
#include <vector>

struct TGlyph {
    int page = -1;                 // atlas page, -1 for an empty glyph (space)
    int x = 0, y = 0, w = 0, h = 0;   // rectangle on the page
    int left = 0, top = 0;         // bitmap offset from the pen (top: above the baseline)
    int advance = 0;               // pen advance in pixels
};

struct TGlyphPage {
    PixmapPtr pix;                 // PF_A8 coverage
    unsigned texture = 0;          // OpenGL texture name, 0 when not uploaded
    int generation = -1;           // context generation the texture belongs to
    bool dirty = true;
    int shelfX = 0, shelfY = 0, shelfH = 0;
};

struct TImageFont::Impl {
    // FreeType reads the font file in place: a file of the program's own,
    // which lives for the whole run, or bytes read from disk into 'bytes'.
    std::vector<uint8_t> bytes;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    FT_Face face = nullptr;
    // The default font at the same size, for code points the face lacks
    // (made on first need, read in place; none when this is the default font's
    // own file).
    FT_Face fallback = nullptr;
    bool fallbackTried = false;
    int size = 0, style = 0;
    int ascent = 0, descent = 0;
    std::unordered_map<char32_t, TGlyph> glyphs;
    std::vector<TGlyphPage> pages;

    ~Impl();
    const TGlyph& Glyph(char32_t cp);
    // The face that draws cp: the font's own, else the fallback when it has
    // the code point, else the font's own (its missing-glyph box).
    FT_Face FaceFor(char32_t cp);
};

// Code points of UTF-8 text (invalid bytes read as ISO-8859-1).
std::u32string DecodeUtf8Lenient(std::string_view s);
