/*
 * Checks the path from a display's graphics modes to the lines of Settings.ini. The raw modes are
 * filtered into a list, each listed mode gets a text, and the saved mode is looked up for
 * preselection. The index in a TSettingsChoice counts the listed modes, not the raw ones, so
 * SettingsEntries must be given the same modes and the same desktop as the list it was chosen
 * from. The resulting pairs are written in order, and only when the file would change.
 */
#include "start/settings_modes.h"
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
    // Shape alone does not decide: 1440 x 900 and 1920 x 1200 are both 8:5, yet only the first is
    // listed. A rate of 0 passes and is left out of the text, while 1 and 59 are refused.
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
        // Unlisted modes carry no text, so the wording is checked for listed ones only.
        if (c.text) {
            EXPECT_EQ(SettingsModeText(c.mode), c.text);
        }
    }
}

TEST(SettingsModes, PreselectionAmongTheListedModes)
{
    // Two of the five modes are filtered out, so raw and listed positions differ: 1024 x 768 at 60
    // Hz stands at raw index 3 but must be preselected as 2.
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
    // Size, depth and rate all count for a match: 1024 x 768 in 16-bit equals no mode here,
    // although its size is listed twice.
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

TEST(SettingsModes, ADisplayWithNoFittingModeStillOffersOne)
{
    // A display of 1280 x 1024 only: it and an 800 x 600 window.
    const std::vector<TGraphicsMode> only = {{1280, 1024, 24, 60}};
    const TGraphicsMode desktop{1280, 1024, 24, 60};
    // The fallback below applies only when the plain filter leaves nothing, so this is established
    // first.
    ASSERT_TRUE(NoModeListed(only));
    // The desktop's own mode comes first and the window second; the indexes used below depend on
    // that order.
    const std::vector<TGraphicsMode> offered = ListedModes(only, desktop);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(SettingsModeText(offered[0]), "1280 x 1024, 32-bit, 60 Hz");
    EXPECT_EQ(SettingsModeText(offered[1]), "800 x 600, 32-bit, 60 Hz");
    // The saved size is found by size; anything else takes the first.
    EXPECT_EQ(PreselectedMode(only, {800, 600, 32, 60}, desktop), 1);
    // 1280 x 900 shares only its width with the desktop's mode and so matches neither entry.
    EXPECT_EQ(PreselectedMode(only, {1280, 900, 32, 60}, desktop), 0);
    TSettingsChoice c;
    c.language = "en";
    c.mode = 0;
    // Index 0 means the desktop's mode only because the desktop is passed here too; the raw list
    // alone has no listed mode for it to point at.
    const auto entries = SettingsEntries(only, c, desktop);
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"screenw", "1280"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"screenh", "1024"}));

    // Smaller, slow or odd modes are still not offered; the window always is.
    const std::vector<TGraphicsMode> odd = {{1920, 1080, 32, 30}, {640, 480, 32, 60}, {1600, 1200, 8, 60}};
    // The window's rate equals the desktop's in both cases: 60 above, and 0 here, which drops the
    // Hz from its text.
    const std::vector<TGraphicsMode> window = ListedModes(odd, {1920, 1080, 32, 0});
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(SettingsModeText(window[0]), "800 x 600, 32-bit");
    // Even with no modes and an empty desktop the list is not empty, so there is always something
    // to choose.
    EXPECT_EQ(ListedModes({}, {}).size(), 1u);
    // A display with a fitting mode keeps the plain filter.
    EXPECT_EQ(ListedModes({{1280, 1024, 32, 60}, {1024, 768, 32, 60}}, desktop).size(), 1u);
}

TEST(SettingsModes, EntriesInTheirOrder)
{
    // The first mode is not listed, so choice 0 is 1280 x 800. Its 24-bit depth is written as 32
    // and its rate of 0 is written as it stands.
    const std::vector<TGraphicsMode> modes = {{1920, 1200, 32, 60}, {1280, 800, 24, 0}, {1024, 768, 32, 75}};
    TSettingsChoice c;
    c.mode = 0;
    c.screen = 1;
    c.language = "de";
    c.detail = 0;
    c.debug = 1;
    using E = std::vector<std::pair<std::string, std::string>>;
    // Comparing whole vectors checks the order of the lines as well as their values.
    EXPECT_EQ(SettingsEntries(modes, c), (E{{"screenw", "1280"}, {"screenh", "800"}, {"bitdepth", "32"},
                                             {"hertz", "0"}, {"fullscreen", "1"}, {"language", "de"},
                                             {"detail", "0"}, {"debug", "1"}}));
    // No mode chosen, or one beyond the list: no screen lines.
    for (int mode : {-1, 2}) {
        // Two modes are listed, so the valid indexes are 0 and 1, and these two values lie just
        // outside them on either side.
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
    // The old line is gone: the file is replaced by the entries, not merged with them, and each
    // line ends in CR LF.
    EXPECT_EQ(readFile(path), "fullscreen=0\r\nlanguage=en\r\n");

    namespace fs = std::filesystem;
    const auto before = fs::last_write_time(path);
    // The pause lets a second write show as a later time; without it, both writes could carry the
    // same stamp and the check below would prove nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(WriteSettingsIfChanged(path, entries));
    // An unchanged file counts as success, but its time shows that it was not written again.
    EXPECT_EQ(fs::last_write_time(path), before);

    // The parent folders do not exist, so the write fails and the caller is told by the return
    // value.
    EXPECT_FALSE(WriteSettingsIfChanged(dir.str() + "missing/folder/Settings.ini", entries));
}
