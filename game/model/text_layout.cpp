#include "game/model/text_layout.h"

#include "app/text.h"

int TFixedPitchMeasure::TextWidth(const std::string& text) const { return TextLen(text) * width_; }

std::vector<std::string> WrapWords(const std::string& text, int width, const IFontMeasure& font)
{
    std::vector<std::string> out;
    std::string line;
    for (const std::string& word : TextSplit(text, " ")) {
        if (line.empty()) {
            line = word;
        } else if (font.TextWidth(line + " " + word) <= width) {
            line += " ";
            line += word;
        } else {
            out.push_back(line);
            line = word;
        }
    }
    out.push_back(line);
    return out;
}

std::string JustifyLine(const std::string& line, int width, const IFontMeasure& font)
{
    // Positions count bytes: a blank is one byte and never part of a longer
    // UTF-8 sequence. The search starts after the first character.
    if (line.size() < 2 || line.find(' ', 1) == std::string::npos) return line;
    std::string out = line;
    std::size_t pos = 1;
    int current = font.TextWidth(out);
    while (current < width) {
        std::size_t gap = out.find(' ', pos);
        if (gap == std::string::npos) gap = out.find(' ', 1);
        out.insert(gap, 1, ' ');
        pos = gap + 2;
        // Skip the rest of the widened gap so each pass adds one blank per gap.
        while (pos < out.size() && out[pos] == ' ') ++pos;
        // A font whose blank has no width could never get there.
        const int wider = font.TextWidth(out);
        if (wider <= current) break;
        current = wider;
    }
    return out;
}
