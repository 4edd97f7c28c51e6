/*
 * Renders TrueType glyphs with FreeType on first use and keeps them as coverage bitmaps packed on
 * atlas pages. The loading functions end in MakeFont, which opens the face and takes the line
 * metrics from it. From then on measuring decodes the text to code points and asks Glyph for each;
 * Glyph takes the face from FaceFor, renders the glyph, places it on a page and caches it. The
 * cache and pages belong to one font and grow for as long as it lives, without a lock around them.
 */
#include "platform/font.h"

#include "platform/font_internal.h"
#include "platform/incbin.h"
#include "platform/stream.h"
#include "platform/system.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Atlas pages are square with this side. With the gap allowed for, a glyph wider or taller than
// 510 pixels is not stored.
constexpr int kPageSize = 512;

FT_Library Library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        // The result, even a failed null, is kept for the whole run, so FreeType is started once
        // and the failure is logged once.
        if (FT_Init_FreeType(&l) != 0) {
            PlatformLog("FreeType could not start");
            l = nullptr;
        }
        return l;
    }();
    return lib;
}

} // namespace

std::u32string DecodeUtf8Lenient(std::string_view s)
{
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length, and 0 marks a byte that cannot start
        // one. For C3 A9 the length is 2, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives
        // U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = c;
        bool ok = len > 0 && i + len <= s.size();
        if (ok && len > 1) {
            cp = c & (0xFF >> (len + 1));
            for (int k = 1; k < len && ok; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                ok = (cc & 0xC0) == 0x80;
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        // A cut-off or broken sequence uses up its first byte only, so the bytes after it are
        // decoded afresh and no text is skipped.
        if (!ok) {
            cp = c;
            len = 1;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

TImageFont::Impl::~Impl()
{
    // The faces read the font bytes in place. This body runs before the members are destroyed, so
    // both faces are closed while 'bytes' still exists.
    if (fallback) FT_Done_Face(fallback);
    if (face) FT_Done_Face(face);
}

FT_Face TImageFont::Impl::FaceFor(char32_t cp)
{
    // FreeType returns index 0 for a code point that the font does not map.
    if (FT_Get_Char_Index(face, cp) != 0) return face;
    if (!fallbackTried) {
        // Set before the attempt, so a failed fallback is not tried again for each further missing
        // code point.
        fallbackTried = true;
        const TIncbinFile def = FindIncbin("Platform/DefaultFont.ttf");
        if (def.size && !std::equal(def.data, def.data + def.size, data, data + dataSize) &&
            FT_New_Memory_Face(Library(), def.data, static_cast<FT_Long>(def.size), 0, &fallback) == 0) {
            if (FT_Set_Pixel_Sizes(fallback, 0, static_cast<FT_UInt>(size)) != 0) {
                FT_Done_Face(fallback);
                fallback = nullptr;
            }
        } else {
            fallback = nullptr;
        }
    }
    if (fallback && FT_Get_Char_Index(fallback, cp) != 0) return fallback;
    return face;
}

const TGlyph& TImageFont::Impl::Glyph(char32_t cp)
{
    // Failed and empty glyphs are cached too, so each code point is loaded at most once. The
    // returned reference survives later insertions, since an unordered_map does not move its
    // elements.
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    TGlyph g;
    bool smooth = (style & SMOOTHFONT) != 0;
    FT_Int32 loadFlags = smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    FT_Face from = FaceFor(cp);
    FT_UInt index = FT_Get_Char_Index(from, cp);
    if (FT_Load_Glyph(from, index, loadFlags) == 0) {
        FT_GlyphSlot slot = from->glyph;
        if ((style & BOLDFONT) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The em height in 26.6 fixed point (64 units to a pixel), divided by 24. A 24-pixel
            // font has 1536 units, so it gets 64, one pixel of extra weight. The advance grows
            // equally, or bold letters would crowd each other.
            FT_Pos strength = FT_MulFix(from->units_per_EM, from->size->metrics.y_scale) / 24;
            FT_Outline_Embolden(&slot->outline, strength);
            slot->advance.x += strength;
        }
        if ((style & ITALICFONT) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // The matrix is 16.16 fixed point: 0x366A is about 0.21, so a point 10 pixels above
            // the baseline moves about 2 pixels right. The advance stays as it was.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};   // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (FT_Render_Glyph(slot, smooth ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) == 0) {
            const FT_Bitmap& bm = slot->bitmap;
            // Rounds 26.6 units to the nearest pixel: 480 units (7.5 pixels) become 8.
            g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.w = static_cast<int>(bm.width);
            g.h = static_cast<int>(bm.rows);
            if (g.w > 0 && g.h > 0 && g.w <= kPageSize - 2 && g.h <= kPageSize - 2) {
                // Shelf packing with a one-pixel gap against bleeding.
                if (pages.empty()) pages.push_back({});
                TGlyphPage* page = &pages.back();
                if (!page->pix) page->pix = CreatePixmap(kPageSize, kPageSize, PF_A8, 1);
                // With shelfX at 500, a glyph 12 wide would need 513 columns, so a new shelf
                // starts one pixel below the tallest glyph of the old one.
                if (page->shelfX + g.w + 1 > kPageSize) {
                    page->shelfX = 0;
                    page->shelfY += page->shelfH + 1;
                    page->shelfH = 0;
                }
                // Only the last page is ever filled. The pointer is taken again because push_back
                // may move the pages in memory.
                if (page->shelfY + g.h + 1 > kPageSize) {
                    pages.push_back({});
                    page = &pages.back();
                    page->pix = CreatePixmap(kPageSize, kPageSize, PF_A8, 1);
                }
                g.page = static_cast<int>(pages.size()) - 1;
                g.x = page->shelfX;
                g.y = page->shelfY;
                page->shelfX += g.w + 1;
                page->shelfH = std::max(page->shelfH, g.h);
                for (int y = 0; y < g.h; ++y) {
                    uint8_t* dst = page->pix->PixelPtr(g.x, g.y + y);
                    const uint8_t* src = bm.buffer + y * bm.pitch;
                    for (int x = 0; x < g.w; ++x) {
                        // One-bit rows hold eight pixels a byte, leftmost in the highest bit:
                        // pixel 10 is bit 0x20 of byte 1.
                        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                            dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                        else
                            dst[x] = src[x];
                    }
                }
                page->dirty = true;
            } else {
                // Blank or oversized glyphs keep page -1 and no rectangle, but their advance still
                // counts in the text width.
                g.w = g.h = 0;
            }
        }
    }
    return glyphs.emplace(cp, g).first->second;
}

TImageFont::TImageFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TImageFont::~TImageFont() = default;

int TImageFont::Height() const { return impl_->ascent + impl_->descent; }
int TImageFont::Ascent() const { return impl_->ascent; }
int TImageFont::Size() const { return impl_->size; }
int TImageFont::Style() const { return impl_->style; }

bool TImageFont::HasGlyph(char32_t cp) { return FT_Get_Char_Index(impl_->FaceFor(cp), cp) != 0; }

int TImageFont::TextWidth(std::string_view text)
{
    int w = 0;
    // Measuring renders glyphs not met before, so it can add atlas pages. Neighbouring letters are
    // not kerned.
    for (char32_t cp : DecodeUtf8Lenient(text)) w += impl_->Glyph(cp).advance;
    return w;
}

namespace {

// From 'bytes', or (when 'bytes' is empty) from a file of the program's own
// in place (it lives for the whole run), so no copy per font.
FontPtr MakeFont(std::vector<uint8_t> bytes, TIncbinFile bundled, int size, int style)
{
    FT_Library lib = Library();
    if (!bytes.empty()) bundled = TIncbinFile{};
    if (!lib || (bytes.empty() && !bundled.size) || size <= 0 || size > kLargestFontPixels) return nullptr;
    auto impl = std::make_unique<TImageFont::Impl>();
    impl->bytes = std::move(bytes);
    // Taken after the move, so it points into the vector that the font itself owns; 'bytes' must
    // not change from here on.
    impl->data = bundled.size ? bundled.data : impl->bytes.data();
    impl->dataSize = bundled.size ? bundled.size : impl->bytes.size();
    if (FT_New_Memory_Face(lib, impl->data, static_cast<FT_Long>(impl->dataSize), 0, &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(size)) != 0) return nullptr;
    impl->size = size;
    impl->style = style;
    const FT_Size_Metrics& m = impl->face->size->metrics;
    // Both are rounded up so that no row is cut off. FreeType's descender is negative below the
    // baseline: -144 units (2.25 pixels) give a descent of 3.
    impl->ascent = static_cast<int>((m.ascender + 63) >> 6);
    impl->descent = static_cast<int>((-m.descender + 63) >> 6);
    return std::make_shared<TImageFont>(std::move(impl));
}

} // namespace

FontPtr LoadImageFont(const std::string& url, int size, int style)
{
    if (UrlIsIncbin(url)) {
        const TIncbinFile bundled = FindIncbin(UrlPath(url));
        return bundled.data ? MakeFont({}, bundled, size, style) : nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!LoadBytes(url, bytes)) return nullptr;
    return MakeFont(std::move(bytes), TIncbinFile{}, size, style);
}

FontPtr LoadImageFontFromMemory(const void* data, size_t bytes, int size, int style)
{
    if (!data) return nullptr;
    auto* p = static_cast<const uint8_t*>(data);
    // The font keeps its own copy, so the caller may free the data after the call. Zero bytes give
    // nullptr.
    return MakeFont(std::vector<uint8_t>(p, p + bytes), TIncbinFile{}, size, style);
}

FontPtr DefaultImageFont()
{
    static FontPtr font = [] {
        FontPtr f = LoadImageFont("incbin::Platform/DefaultFont.ttf", 12, SMOOTHFONT);
        if (!f) PlatformLog("The default font is missing");
        return f;
    }();
    return font;
}

int TextWidth(const FontPtr& font, std::string_view text)
{
    FontPtr f = font ? font : DefaultImageFont();
    return f ? f->TextWidth(text) : 0;
}

bool FontHasGlyph(const FontPtr& font, char32_t cp)
{
    FontPtr f = font ? font : DefaultImageFont();
    return f && f->HasGlyph(cp);
}

int TextHeight(const FontPtr& font)
{
    FontPtr f = font ? font : DefaultImageFont();
    return f ? f->Height() : 0;
}
