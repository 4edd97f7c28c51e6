/*
 * Filters the display's modes for the settings window and turns the user's choice into
 * Settings.ini lines. A mode is passed around as an index into the result of ListedModes, so
 * PreselectedMode and SettingsEntries must be given the same modes and desktop as the list the
 * user sees. WriteSettingsIfChanged then writes the file only if its bytes differ.
 */
#include "start/settings_modes.h"

#include "app/settings.h"
#include "app/text.h"

#include <fstream>
#include <sstream>

namespace {

// 24 and 32 bits count as one depth, so two modes differing only in that give the same text.
int Depth(const TGraphicsMode& m) { return m.depth == 24 ? 32 : m.depth; }

} // namespace

bool SettingsModeListed(const TGraphicsMode& m)
{
    const int depth = Depth(m);
    return (m.hertz >= 60 || m.hertz == 0) && (depth == 16 || depth == 32) && m.width >= 800 && m.width <= 1440 &&
           m.height >= 600 && m.height <= 900;
}

std::string SettingsModeText(const TGraphicsMode& m)
{
    std::string s = IntToText(m.width) + " x " + IntToText(m.height) + ", " + IntToText(Depth(m)) + "-bit";
    if (m.hertz > 0) s += ", " + IntToText(m.hertz) + " Hz";
    return s;
}

bool NoModeListed(const std::vector<TGraphicsMode>& modes)
{
    for (const auto& m : modes)
        if (SettingsModeListed(m)) return false;
    return true;
}

std::vector<TGraphicsMode> ListedModes(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& desktop)
{
    std::vector<TGraphicsMode> out;
    for (const auto& m : modes)
        if (SettingsModeListed(m)) out.push_back(m);
    if (!out.empty()) return out;
    // Fallback: the upper size limits are dropped and the other tests stay, so 1280 x 1024 at
    // 32-bit, 60 Hz passes here but not above.
    for (const auto& m : modes) {
        const int depth = Depth(m);
        if (m.width >= 800 && m.height >= 600 && (depth == 16 || depth == 32) && (m.hertz >= 60 || m.hertz == 0))
            out.push_back(m);
    }
    // The layout's own size, in a window on the desktop.
    const int depth = Depth(desktop);
    const TGraphicsMode window{800, 600, depth == 16 ? 16 : 32, desktop.hertz};
    bool present = false;
    for (const auto& m : out)
        present = present || (m.width == 800 && m.height == 600 && Depth(m) == window.depth && m.hertz == window.hertz);
    if (!present) out.push_back(window);
    return out;
}

int PreselectedMode(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& saved, const TGraphicsMode& desktop)
{
    // Here only the size counts: with 1280 x 1024 and the added 800 x 600 offered, a saved 800 x
    // 600 gives 1 and a saved 1024 x 768 gives 0.
    if (NoModeListed(modes)) {
        const std::vector<TGraphicsMode> offered = ListedModes(modes, desktop);
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i].width == saved.width && offered[i].height == saved.height) return static_cast<int>(i);
        return 0;
    }
    // listed is the index of the latest offered mode. With 640 x 480, 800 x 600 and 1024 x 768 at
    // 32-bit, 60 Hz it runs -1, 0, 1, so a saved 1024 x 768 gives 1 and a saved 640 x 480 gives
    // -1.
    int listed = -1, found = -1;
    bool matched = false;
    for (const auto& m : modes) {
        if (SettingsModeListed(m)) ++listed;
        // Tested for every mode: the saved mode need not be offered itself.
        if (m.width == saved.width && m.height == saved.height && Depth(m) == saved.depth &&
            m.hertz == saved.hertz) {
            found = listed;
            matched = true;
        }
    }
    // matched tells a found of -1 from no match at all, which gives 0.
    return matched ? found : 0;
}

std::vector<std::pair<std::string, std::string>> SettingsEntries(const std::vector<TGraphicsMode>& modes,
                                                                 const TSettingsChoice& c, const TGraphicsMode& desktop)
{
    std::vector<std::pair<std::string, std::string>> out;
    const std::vector<TGraphicsMode> listed = ListedModes(modes, desktop);
    if (c.mode >= 0 && c.mode < static_cast<int>(listed.size())) {
        const TGraphicsMode& m = listed[c.mode];
        out.emplace_back("screenw", IntToText(m.width));
        out.emplace_back("screenh", IntToText(m.height));
        out.emplace_back("bitdepth", IntToText(Depth(m)));
        out.emplace_back("hertz", IntToText(m.hertz));
    }
    out.emplace_back("fullscreen", IntToText(c.screen));
    out.emplace_back("language", c.language);
    out.emplace_back("detail", IntToText(c.detail));
    out.emplace_back("debug", IntToText(c.debug));
    return out;
}

bool WriteSettingsIfChanged(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    // Built as exact bytes: Latin-1, one key=value per line, CRLF ends; hence the binary read
    // below, which leaves line ends alone.
    std::string want;
    for (const auto& [k, v] : entries)
        want += Utf8ToLatin1(k + "=" + v) + "\r\n";
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream have;
        have << in.rdbuf();
        if (have.str() == want) return true;
    }
    return WriteSettingsFile(path, entries);
}
