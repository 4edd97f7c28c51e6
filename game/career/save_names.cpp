#include "game/career/save_names.h"

#include "app/text.h"
#include "game/career/career_files.h"

namespace {

// Code points a file name must not hold.
constexpr char32_t kForbidden[] = {U' ', U'!', U'"', U'\u00A3', U'$', U'%', U'^', U'&', U'*', U'(',
                                   U')', U'{', U'}', U'[', U']', U':', U';', U'@', U'\'', U'#',
                                   U'|', U'\\', U',', U'.', U'<', U'>', U'?', U'/', U'\u20AC'};

bool forbidden(char32_t c)
{
    for (char32_t f : kForbidden)
        if (c == f) return true;
    return false;
}

// Characters that are invisible or change how the text around them shows
// (C1 controls, zero-width and bidirectional formatting, the byte-order
// mark, soft hyphen), and look-alikes of the slashes a path is split at.
bool deceptive(char32_t c)
{
    if (c >= 0x80 && c <= 0x9F) return true;                        // C1 controls
    if (c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
        c == 0x180E || c == 0x3164 || c == 0xFFA0 || c == 0xFEFF)   // soft hyphen, fillers, marks, BOM
        return true;
    if (c >= 0x200B && c <= 0x200F) return true;                    // zero-width, LRM, RLM
    if (c >= 0x2028 && c <= 0x202E) return true;                    // separators, embeddings, overrides
    if (c >= 0x2060 && c <= 0x206F) return true;                    // word joiner, invisible operators, isolates
    if (c >= 0xFFF9 && c <= 0xFFFB) return true;                    // interlinear annotation
    if (c >= 0xFE00 && c <= 0xFE0F) return true;                    // variation selectors
    switch (c) {
    case 0x2044: // fraction slash
    case 0x2215: // division slash
    case 0x2216: // set minus
    case 0x2571: // box drawing diagonal
    case 0x27CB: // rising diagonal
    case 0x27CD: // falling diagonal
    case 0x29F5: // reverse solidus operator
    case 0x29F8: // big solidus
    case 0x29F9: // big reverse solidus
    case 0x2AFB: // triple solidus
    case 0xFE68: // small reverse solidus
    case 0xFF0F: // fullwidth solidus
    case 0xFF3C: // fullwidth reverse solidus
    case 0x0337: // combining short solidus overlay
    case 0x0338: // combining long solidus overlay
        return true;
    default:
        return false;
    }
}

} // namespace

std::string CheckFileName(const std::string& text)
{
    // The removals come first, then the cut, counted in characters.
    std::string out;
    int kept = 0;
    for (char32_t c : Utf8Decode(text)) {
        if (kept == 16) break;
        // Control, invisible and slash-like characters cannot be part of a
        // file name either.
        if (forbidden(c) || c < 0x20 || c == 0x7F || deceptive(c)) continue;
        Utf8Append(out, c);
        ++kept;
    }
    return out;
}

bool IsReservedSaveName(const std::string& name)
{
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    const std::string n = lower(name);
    return n == "newsavefile" || n == "quickmatch";
}

TSaveNameCheck CheckSaveName(const std::string& name)
{
    if (name.empty()) return TSaveNameCheck::Empty;
    if (IsReservedSaveName(name)) return TSaveNameCheck::Reserved;
    if (CareerExists(name)) return TSaveNameCheck::Exists;
    return TSaveNameCheck::Ok;
}
