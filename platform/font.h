#pragma once
// Image fonts: TrueType fonts rendered by FreeType at a pixel size. Measuring
// (TextWidth, TextHeight) needs no window; glyphs are uploaded to textures
// when text is drawn.
#include <memory>
#include <string>
#include <string_view>

// Style flags.
enum : int {
    BOLDFONT = 1,
    ITALICFONT = 2,
    SMOOTHFONT = 4,    // anti-aliased glyphs (else one-bit)
};

class TImageFont;
using FontPtr = std::shared_ptr<TImageFont>;

class TImageFont {
public:
    ~TImageFont();
    // Line height in pixels (ascent + descent, rounded up).
    int Height() const;
    int Ascent() const;
    int Size() const;
    int Style() const;
    // Sum of the glyph advances of the UTF-8 text, in pixels.
    int TextWidth(std::string_view text);
    // Whether the font, or the default font standing in for the code points
    // it lacks, can draw cp (else it shows the font's missing-glyph box).
    bool HasGlyph(char32_t cp);

    struct Impl;
    Impl* impl() { return impl_.get(); }
    explicit TImageFont(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// The tallest font made (pixels): no text on a screen is taller, and a
// damaged file's size of thousands would take most of a minute and
// gigabytes of glyph pages. A larger size, like one below 1, gives none.
inline constexpr int kLargestFontPixels = 400;
// A TrueType (or other FreeType-readable) font file at size pixels; url as
// for ReadStream (e.g. "incbin::Inc/trebucbd.ttf"). nullptr when it cannot be
// read.
FontPtr LoadImageFont(const std::string& url, int size, int style = SMOOTHFONT);
FontPtr LoadImageFontFromMemory(const void* data, size_t bytes, int size, int style = SMOOTHFONT);

// The built-in default font (a sans-serif at 12 pixels); used when no font
// is set or a font failed to load.
FontPtr DefaultImageFont();

// Measuring with a given font (the default font for nullptr).
int TextWidth(const FontPtr& font, std::string_view text);
int TextHeight(const FontPtr& font);
// HasGlyph of the font (the default font for nullptr); false without a font.
bool FontHasGlyph(const FontPtr& font, char32_t cp);
