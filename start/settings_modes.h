#pragma once
// The screen modes the settings window offers and the lines it writes to
// Settings.ini.
#include "platform/graphics.h"

#include <string>
#include <utility>
#include <vector>

// A mode is offered when its refresh rate is 0 or at least 60, its depth 16
// or 32 (24 counts as 32) and its size within 800..1440 x 600..900.
bool SettingsModeListed(const TGraphicsMode& mode);
// "1024 x 768, 32-bit, 75 Hz" ("1024 x 768, 32-bit" without a refresh rate).
std::string SettingsModeText(const TGraphicsMode& mode);
// True when no mode of the display passes the filter above.
bool NoModeListed(const std::vector<TGraphicsMode>& modes);
// The offered modes, in the platform's order. A display with no mode passing
// the filter (one of 1280 x 1024 only, say) still gets a choice: its modes of
// at least 800 x 600 with a usable depth and rate, then an 800 x 600 window
// at the desktop's depth and rate; so the list is never empty.
std::vector<TGraphicsMode> ListedModes(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& desktop = {});
// The mode to preselect: the index among the offered modes of the last one
// offered up to the last platform mode equal to the saved one (size, depth
// and rate); -1 (none) when an equal mode comes before any offered one; 0
// when no mode is equal. Among the fallback modes: the first of the saved
// size, else 0.
int PreselectedMode(const std::vector<TGraphicsMode>& modes, const TGraphicsMode& saved,
                    const TGraphicsMode& desktop = {});

// What the settings window chose.
struct TSettingsChoice {
    int mode = -1;            // index among the offered modes, -1 none
    int screen = 0;           // 0 window, 1 full screen
    std::string language;     // locale code
    int detail = 1;
    int debug = 0;
};
// The Settings.ini lines: the mode's four lines (only when an offered mode
// is chosen), then fullscreen, language, detail and debug.
std::vector<std::pair<std::string, std::string>> SettingsEntries(const std::vector<TGraphicsMode>& modes,
                                                                 const TSettingsChoice& choice,
                                                                 const TGraphicsMode& desktop = {});
// Writes Settings.ini unless it already holds exactly these lines (so a
// start that changes nothing leaves the file alone). False when it cannot
// be written.
bool WriteSettingsIfChanged(const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& entries);
