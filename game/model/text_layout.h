#pragma once
// Breaking running text into printed lines of a fixed pixel width and
// justifying them, measured through whatever font draws them.
#include <string>
#include <vector>

// The width in pixels of a text in some font. The platform's image fonts
// provide the real one; tests use a fixed-pitch fake.
class IFontMeasure {
public:
    virtual ~IFontMeasure() = default;
    virtual int TextWidth(const std::string& text) const = 0;
};

// Every character the same width: for tests and for headless use.
class TFixedPitchMeasure : public IFontMeasure {
public:
    explicit TFixedPitchMeasure(int charWidth = 6) : width_(charWidth) {}
    int TextWidth(const std::string& text) const override;
private:
    int width_;
};

// Words (split at every blank) filled into lines no wider than width; a
// word that is wider alone stands on its own line. Empty words from
// repeated blanks are kept, as the running text had them.
std::vector<std::string> WrapWords(const std::string& text, int width, const IFontMeasure& font);

// Widens a line to at least width by adding blanks to its gaps, one gap
// after another from the left. A line without a gap after its first
// character cannot be widened and comes back unchanged.
std::string JustifyLine(const std::string& line, int width, const IFontMeasure& font);
