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

} // namespace

std::string CheckFileName(const std::string& text)
{
    // The removals come first, then the cut, counted in characters.
    std::string out;
    int kept = 0;
    for (char32_t c : Utf8Decode(text)) {
        if (kept == 16) break;
        // Control characters cannot be part of a file name either.
        if (forbidden(c) || c < 0x20 || c == 0x7F) continue;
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
