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
    if (!ReadTextLines(path, lines))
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
    if (!ReadTextLines(path, lines))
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
    if (!ReadTextLines(path, lines))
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
    for (const auto& [k, v] : entries)
        lines.push_back(k + "=" + v);
    return WriteTextLines(path, lines);
}

int WriteNewIni()
{
    WriteSettingsFile(SettingsIniPath(), kSettingsDefaults);
    return 0;
}
