#include "app/settings.h"

#include "app/applog.h"
#include "app/notify.h"
#include "app/text.h"
#include "app/text_file.h"
#include "app/volumes.h"

#include <charconv>
#include <optional>

const std::vector<std::pair<std::string, std::string>> kSettingsDefaults = {
    {"screenw", "800"}, {"screenh", "600"}, {"fullscreen", "0"}, {"bitdepth", "32"},
    {"hertz", "60"},    {"language", "en"}, {"detail", "1"},     {"debug", "0"},
};

namespace {

std::string dataPath(const std::string& path)
{
    if (!path.empty() && path.front() == '/') return path;
    // A folder that is not set yet (empty) must not count as already in the path.
    const auto within = [&](const std::string& folder) {
        return !folder.empty() && path.find(folder) != std::string::npos;
    };
    if (!within(gAppLoc) && !within(gSaveLoc))
        return gAppLoc + path;
    return path;
}

// The value of the last line holding key (letter case kept), or nothing.
std::optional<std::string> findValue(const std::vector<std::string>& lines, const std::string& key)
{
    const std::string k = TextLower(TextTrim(key));
    std::optional<std::string> found;
    if (k.empty()) return found;
    for (const auto& line : lines) {
        // Lower-casing keeps byte lengths (ASCII and Latin-1 letters only), so
        // offsets in the folded copy hold for the original line.
        const std::string low = TextLower(line);
        std::size_t i = 0;
        while (i < low.size() && (low[i] == ' ' || low[i] == '\t')) ++i;
        if (low.compare(i, k.size(), k) != 0) continue;
        i += k.size();
        while (i < low.size() && (low[i] == ' ' || low[i] == '\t')) ++i;
        if (i >= low.size() || low[i] != '=') continue;
        found = TextTrim(line.substr(i + 1));
    }
    return found;
}

// A file the writer had to keep in UTF-8 starts with a byte-order mark;
// any other is ISO-8859-1.
bool readSettingsLines(const std::string& path, std::vector<std::string>& lines)
{
    if (!ReadTextLines(path, lines)) return false;
    static const std::string kBomAsLatin1 = Latin1ToUtf8("\xEF\xBB\xBF");
    if (!lines.empty() && lines[0].compare(0, kBomAsLatin1.size(), kBomAsLatin1) == 0) {
        if (!ReadTextLines(path, lines, TextEncoding::Utf8)) return false;
        if (!lines.empty()) lines[0].erase(0, 3);
    }
    return true;
}

// Control characters (C0, DEL, C1) would break or add lines.
bool hasControl(std::string_view text)
{
    for (char32_t c : Utf8Decode(text))
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    return false;
}

// For the log: control characters shown as \xNN.
std::string shown(std::string_view text)
{
    std::string out;
    for (char32_t c : Utf8Decode(text)) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            static const char* const hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            Utf8Append(out, c);
        }
    }
    return out;
}

bool fitsLatin1(std::string_view text)
{
    for (char32_t c : Utf8Decode(text))
        if (c > 0xFF) return false;
    return true;
}

std::string floatText(float v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

float LoadVariable(const std::string& pathIn, const std::string& key, float min, float max)
{
    const std::string path = dataPath(pathIn);
    std::vector<std::string> lines;
    if (!readSettingsLines(path, lines))
        AppLog("Could not open file: " + path + ": " + key);
    const auto v = findValue(lines, key);
    float value = 0.0f;
    if (v)
        value = TextToFloat(*v);
    else
        AppLog("Could not load variable: " + TextLower(key));
    if (!(value >= min)) value = min;
    if (value > max) value = max;
    AppLog("Load variable: " + TextLower(key) + " = " + floatText(value));
    return value;
}

std::string LoadVariableText(const std::string& path, const std::string& key)
{
    std::vector<std::string> lines;
    if (!readSettingsLines(path, lines))
        FatalError("Could not open file: " + path);
    return findValue(lines, key).value_or("");
}

std::string LoadVariableString(const std::string& path, const std::string& key)
{
    return TextLower(LoadVariableText(path, key));
}

std::string LoadString(const std::string& pathIn, const std::string& key)
{
    const std::string path = dataPath(pathIn);
    std::vector<std::string> lines;
    if (!readSettingsLines(path, lines))
        FatalError("Could not open file: " + path);
    const auto v = findValue(lines, key);
    if (!v)
        FatalError("Could not load variable: " + TextLower(key));
    const std::string value = TextLower(*v);
    AppLog(TextLower(key) + ":" + value);
    return value;
}

std::string SettingsIniPath()
{
    return gSaveLoc + "Settings/Settings.ini";
}

bool WriteSettingsFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    bool latin1 = true;
    for (const auto& [k, v] : entries) {
        // Every entry must read back as written: one line, the key up to "=".
        const std::string key = TextTrim(k);
        if (key.empty() || key.find('=') != std::string::npos || !Utf8Valid(k) || !Utf8Valid(v) || hasControl(k) ||
            hasControl(v) || TextTrim(v) != v) {
            AppLog("Settings: refused the entry \"" + shown(k) + "\" = \"" + shown(v) + "\" for " + path,
                   LOG_ERROR);
            return false;
        }
        latin1 = latin1 && fitsLatin1(k) && fitsLatin1(v);
        lines.push_back(k + "=" + v);
    }
    if (latin1) return WriteTextLines(path, lines);
    // Text beyond ISO-8859-1 is kept: the file becomes UTF-8 with a mark.
    if (!lines.empty()) lines[0].insert(0, "\xEF\xBB\xBF");
    return WriteTextLines(path, lines, TextEncoding::Utf8);
}

int WriteNewIni()
{
    WriteSettingsFile(SettingsIniPath(), kSettingsDefaults);
    return 0;
}
