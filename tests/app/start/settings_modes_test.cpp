/*
 * Checks the path from a list of graphics modes to the lines of a settings file. A filter picks
 * the modes on offer, and list positions count the listed modes alone, so both the preselected
 * index and the chosen index refer to the filtered list. The chosen index is then turned into
 * ordered key and value pairs, which are written to disk when they differ from what the file
 * holds.
 */
#include "app/start/settings_modes.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

using testsupport::readFile;
using testsupport::writeFile;

TEST(SettingsModes, FilterAndTexts)
{
    struct Case {
        TGraphicsMode mode;
        bool listed;
        const char* text;
    };
    // A refresh rate of 0 passes and leaves the Hz part out of the text, while 1 and 59 are
    // refused and 60 passes. Size matters apart from the rate: 1280 x 1024 at 60 Hz is refused.
    const Case cases[] = {
        {{1024, 768, 32, 0}, true, "1024 x 768, 32-bit"},
        {{1024, 768, 32, 75}, true, "1024 x 768, 32-bit, 75 Hz"},
        {{1024, 768, 16, 60}, true, "1024 x 768, 16-bit, 60 Hz"},
        {{1024, 768, 24, 60}, true, "1024 x 768, 32-bit, 60 Hz"},   // 24-bit desktops count as 32
        {{1440, 900, 32, 60}, true, "1440 x 900, 32-bit, 60 Hz"},
        {{800, 600, 32, 60}, true, "800 x 600, 32-bit, 60 Hz"},
        {{1920, 1200, 32, 60}, false, nullptr},
        {{1280, 1024, 32, 60}, false, nullptr},
        {{640, 480, 32, 60}, false, nullptr},
        {{1024, 768, 8, 60}, false, nullptr},
        {{1024, 768, 32, 59}, false, nullptr},
        {{1024, 768, 32, 1}, false, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsModeListed(c.mode), c.listed) << c.mode.width << "x" << c.mode.height << "@" << c.mode.hertz;
        // Refused modes carry a null text, so their wording is left untested.
        if (c.text) {
            EXPECT_EQ(SettingsModeText(c.mode), c.text);
        }
    }
}

TEST(SettingsModes, PreselectionAmongTheListedModes)
{
    const std::vector<TGraphicsMode> modes = {
        {1920, 1200, 32, 60},   // not listed
        {1280, 800, 32, 60},    // listed 0
        {1024, 768, 32, 75},    // listed 1
        {1024, 768, 32, 60},    // listed 2
        {640, 480, 32, 60},     // not listed
    };
    struct Case {
        TGraphicsMode saved;
        int index;
    };
    // The saved mode is compared with the unfiltered list, and the result is the number of listed
    // modes met so far, less one. For 640 x 480 three listed modes come first, giving 2; for 1920
    // x 1200 none do, giving -1. A mode found nowhere gives 0.
    const Case cases[] = {
        {{1024, 768, 32, 60}, 2},
        {{1024, 768, 32, 75}, 1},
        {{1280, 800, 32, 60}, 0},
        {{1024, 768, 16, 60}, 0},    // not offered: the first listed mode
        {{640, 480, 32, 60}, 2},     // equal but not listed: the last listed before it
        {{1920, 1200, 32, 60}, -1},  // equal before anything is listed: no selection
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreselectedMode(modes, c.saved), c.index) << c.saved.width << "x" << c.saved.height;
    EXPECT_EQ(ListedModes(modes).size(), 3u);
}

TEST(SettingsModes, EntriesInTheirOrder)
{
    // The first mode is not listed, so choice 0 means 1280 x 800. Its 24-bit depth is written as
    // 32, and its rate of 0 is kept as it is.
    const std::vector<TGraphicsMode> modes = {{1920, 1200, 32, 60}, {1280, 800, 24, 0}, {1024, 768, 32, 75}};
    TSettingsChoice c;
    c.mode = 0;
    c.screen = 1;
    c.language = "de";
    c.detail = 0;
    c.debug = 1;
    using E = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(SettingsEntries(modes, c), (E{{"screenw", "1280"}, {"screenh", "800"}, {"bitdepth", "32"},
                                             {"hertz", "0"}, {"fullscreen", "1"}, {"language", "de"},
                                             {"detail", "0"}, {"debug", "1"}}));
    // No mode chosen, or one beyond the list: no screen lines.
    for (int mode : {-1, 2}) {
        // Two modes are listed, so 2 is the first index past the end.
        c.mode = mode;
        EXPECT_EQ(SettingsEntries(modes, c),
                  (E{{"fullscreen", "1"}, {"language", "de"}, {"detail", "0"}, {"debug", "1"}}))
            << mode;
    }
}

TEST(SettingsModes, WritesOnlyWhatChanged)
{
    testsupport::TempDir dir;
    const std::string path = dir.str() + "Settings/Settings.ini";
    const std::vector<std::pair<std::string, std::string>> entries = {{"fullscreen", "0"}, {"language", "en"}};
    writeFile(path, "old=1\r\n");
    ASSERT_TRUE(WriteSettingsIfChanged(path, entries));
    EXPECT_EQ(readFile(path), "fullscreen=0\r\nlanguage=en\r\n");

    namespace fs = std::filesystem;
    const auto before = fs::last_write_time(path);
    // The pause lets a second write show up as a later file time; without it, a rewrite could fall
    // within the same clock tick and go unnoticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(WriteSettingsIfChanged(path, entries));
    EXPECT_EQ(fs::last_write_time(path), before);

    // A folder that does not exist makes the write fail. True therefore covers both a finished
    // write and a file that already matched.
    EXPECT_FALSE(WriteSettingsIfChanged(dir.str() + "missing/folder/Settings.ini", entries));
}
