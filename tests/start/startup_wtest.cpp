// The game from the outside: the real `torvalo` started as a person starts
// it, in a private X server, driven with real key and mouse events (xdotool)
// and watched through screenshots of the X server and the save folder.
#include "game_window_support.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gamewindow;

class StartUpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        SetNullBackend(true);   // only for reading the reference pictures
        splash_ = LoadPixmap(std::string(TVL_EMBED_INC) + "Splash1.jpg");
        background_ = LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg");
        ASSERT_TRUE(splash_ && background_);
    }

    std::string SaveLoc() const { return home_.str() + "Documents/Torvalo 4/"; }
    static std::string Exe() { return testsupport::binDir() + "/torvalo"; }
    // The default settings in debug mode: the program logs to the save folder.
    void WriteDebugSettings() const
    {
        std::string ini = kDefaultSettings;
        ini.replace(ini.find("debug=0"), 7, "debug=1");
        writeFile(SaveLoc() + "Settings/Settings.ini", ini);
    }

    // The settings window is up, 600 x 400, and drawn; returns its id.
    std::string SettingsWindow(Game& game)
    {
        const std::string id = FindWindow(30);
        EXPECT_FALSE(id.empty()) << "no window\n" << game.Output();
        if (id.empty()) return id;
        Geometry g;
        EXPECT_TRUE(WaitFor(30, [&] {
            g = WindowGeometry(id);
            return g.w == 600 && g.h == 400;
        })) << g.w << "x" << g.h;
        // Logo, panel and gadgets: plenty of the window is not black.
        EXPECT_TRUE(WaitFor(30, [&] { return Shot(g).NonBlack() > 600 * 400 / 4; }));
        Shot shot(g);
        EXPECT_NE(shot.at(300, 60), 0u);   // the logo
        return id;
    }

    // Confirms the settings with a real Enter and follows the game window
    // through the splash to the start screen.
    void ConfirmAndReachStartScreen(Game& game, const std::string& id)
    {
        Xdo("mousemove --window " + id + " 300 200");
        Xdo("key Return");
        Geometry g;
        ASSERT_TRUE(WaitFor(30, [&] {
            g = WindowGeometry(id);
            return g.w == 800 && g.h == 600;
        })) << "the game window did not open at 800 x 600: " << g.w << "x" << g.h << "\n" << game.Output();
        // Keep the pointer in the window but out of the checked points' way.
        Xdo("mousemove --window " + id + " 799 599");
        // The window is resized, then centred: on a loaded machine the size
        // can be seen before the move, so each shot reads the place anew.
        EXPECT_TRUE(WaitFor(30, [&] {
            g = WindowGeometry(id);
            return Shot(g).Matches(splash_) > 0.9;
        })) << "no splash screen";
        // The start screen's panels stand on the left and along the top and
        // bottom; on the right the menu globe (on in the shipped settings)
        // clears to the skin colour 4 around its ball.
        const auto near = [](uint32_t a, uint32_t b) {
            for (int s = 0; s < 24; s += 8)
                if (std::abs(int(a >> s & 255) - int(b >> s & 255)) > 24) return false;
            return true;
        };
        constexpr uint32_t kSkinColour4 = 0x5078DC;
        EXPECT_TRUE(WaitFor(30, [&] {
            g = WindowGeometry(id);
            const Shot shot(g);
            return near(shot.at(775, 85), kSkinColour4) && near(shot.at(775, 530), kSkinColour4) &&
                   !near(shot.at(400, 300), kSkinColour4) && shot.Matches(background_, 280, 70, 790, 540) < 0.5;
        })) << "no start screen";
    }

    // Esc held on the start screen ends the game.
    void HoldEscapeToQuit(Game& game, const std::string& id)
    {
        Xdo("mousemove --window " + id + " 799 599");
        Xdo("keydown Escape");
        const int code = game.WaitExit(40);
        Xdo("keyup Escape");
        EXPECT_EQ(code, 0) << game.Output();
    }

    testsupport::TempDir home_;
    PixmapPtr splash_, background_;
};

struct FileState {
    std::string bytes;
    fs::file_time_type time;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const std::string& path)
{
    return {readFile(path), fs::last_write_time(path)};
}

} // namespace

TEST_F(StartUpWindow, FirstStartRunsToTheStartScreenAndASecondChangesNothing)
{
    {
        Game game(Exe(), home_.path());
        const std::string id = SettingsWindow(game);
        ASSERT_FALSE(id.empty());
        ConfirmAndReachStartScreen(game, id);
        HoldEscapeToQuit(game, id);
    }
    const std::string save = SaveLoc();
    for (const char* folder : {"Images", "Images/Clubs", "Images/Clubs/Kits", "Images/Competitions",
                               "Images/Confederations", "Images/Nations", "Images/Nations/Kits", "Images/People",
                               "Images/Stadiums", "Images/Screenshots", "Images/Temp", "Replays", "Save", "Settings",
                               "Tactics"})
        EXPECT_TRUE(fs::is_directory(save + folder)) << folder;
    EXPECT_EQ(readFile(save + "Images/People/You.jpg"), readFile(testsupport::dataDir() + "Media/Player/PersonIm.jpg"));
    // The X server offers only 1280 x 1024, outside the window's range: the
    // window still offers an 800 x 600 window (the desktop reports no rate).
    EXPECT_EQ(readFile(save + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    EXPECT_FALSE(fs::exists(save + "torvalo.log"));   // not in debug mode

    const FileState settings = StateOf(save + "Settings/Settings.ini");
    const FileState you = StateOf(save + "Images/People/You.jpg");
    Sleep(50);
    {
        Game game(Exe(), home_.path());
        const std::string id = SettingsWindow(game);
        ASSERT_FALSE(id.empty());
        ConfirmAndReachStartScreen(game, id);
        HoldEscapeToQuit(game, id);
    }
    EXPECT_TRUE(StateOf(save + "Settings/Settings.ini") == settings);
    EXPECT_TRUE(StateOf(save + "Images/People/You.jpg") == you);
}

// The start screen's credits line is a screen message: the shell draws its
// text in the small font near the bottom-left corner, white with a shadow.
TEST_F(StartUpWindow, TheStartScreenDrawsItsCreditsLine)
{
    Game game(Exe(), home_.path());
    const std::string id = SettingsWindow(game);
    ASSERT_FALSE(id.empty());
    ConfirmAndReachStartScreen(game, id);
    const Geometry g = WindowGeometry(id);
    // Light pixels where the background has none, along the bottom strip.
    auto textPixels = [&](const Shot& shot) {
        int n = 0;
        for (int y = 550; y < 598; ++y)
            for (int x = 4; x < 500; ++x) {
                const Rgb c = RgbOf(shot.at(x, y)), b = RgbOf(background_->ReadPixel(x, y) & 0xFFFFFF);
                n += c.r > 200 && c.g > 200 && c.b > 200 && c.r + c.g + c.b > b.r + b.g + b.b + 150;
            }
        return n;
    };
    int best = 0;
    EXPECT_TRUE(WaitFor(15, [&] {
        best = std::max(best, textPixels(Shot(g)));
        return best > 30;
    })) << "no credits text drawn: " << best << " text pixels";
    HoldEscapeToQuit(game, id);
}

TEST_F(StartUpWindow, DebugModeLogsTheStart)
{
    WriteDebugSettings();
    Game game(Exe(), home_.path());
    const std::string id = SettingsWindow(game);
    ASSERT_FALSE(id.empty());
    ConfirmAndReachStartScreen(game, id);
    HoldEscapeToQuit(game, id);
    const std::string log = readFile(SaveLoc() + "torvalo.log");
    EXPECT_NE(log.find("Start Main Loop\r\n"), std::string::npos) << log;
    EXPECT_LT(log.find("Include Keynames"), log.find("Start Main Loop"));
}

TEST_F(StartUpWindow, EscInTheSettingsWindowEndsWithoutWritingSettings)
{
    Game game(Exe(), home_.path());
    const std::string id = SettingsWindow(game);
    ASSERT_FALSE(id.empty());
    Xdo("mousemove --window " + id + " 300 200");
    Xdo("key Escape");
    EXPECT_EQ(game.WaitExit(30), 0) << game.Output();
    // Only the start-up's default: the window wrote nothing.
    EXPECT_EQ(readFile(SaveLoc() + "Settings/Settings.ini"), kDefaultSettings);
}

TEST_F(StartUpWindow, ChoosingALanguageWritesTheSettingsAndStartsAgain)
{
    WriteDebugSettings();
    Game game(Exe(), home_.path());
    const std::string id = SettingsWindow(game);
    ASSERT_FALSE(id.empty());
    // Open the language box and take its first item, with the pauses of a
    // person's clicks. The game reads a press where the pointer is when its
    // next frame comes, so the pointer stays on the box until its list shows
    // (it opens below the box, over the display row).
    const auto restarted = [&] { return game.Output().find("Restarting the program") != std::string::npos; };
    const Geometry g = WindowGeometry(id);
    const Shot closed(g);
    const auto click = [&](int y) {
        Xdo("mousemove --window " + id + " 330 " + std::to_string(y));
        Sleep(300);
        Xdo("mousedown 1");
        Sleep(150);
        Xdo("mouseup 1");
    };
    click(140);
    ASSERT_TRUE(WaitFor(30, [&] { return ShotsDiffer(Shot(g), closed, 210, 158, 240, 20) > 0.3; })) << game.Output();
    click(170);
    ASSERT_TRUE(WaitFor(30, restarted))
        << game.Output();
    // The same process runs the program again: its settings window returns.
    const std::string again = SettingsWindow(game);
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(game.running());
    EXPECT_EQ(readFile(SaveLoc() + "Settings/Settings.ini"),
              "screenw=800\r\nscreenh=600\r\nbitdepth=32\r\nhertz=0\r\nfullscreen=0\r\nlanguage=en\r\ndetail=1\r\ndebug=1\r\n");
    Xdo("mousemove --window " + again + " 300 200");
    Xdo("key Escape");
    EXPECT_EQ(game.WaitExit(30), 0) << game.Output();
}

TEST_F(StartUpWindow, AMissingEngineIniStopsTheStart)
{
    // The data folder is found beside the executable: a copy of it beside a
    // data folder without Engine.ini.
    testsupport::TempDir install;
    fs::copy_file(Exe(), install.path() / "torvalo");
    fs::create_directories(install.path() / "Data/Settings");
    Game game((install.path() / "torvalo").string(), home_.path());
    // The error is shown in a message box (titled as the game); OK closes it.
    int presses = 0;
    WaitFor(30, [&] {
        if (!game.running()) return true;
        // A message box is a plain child of the root that xdotool's search
        // does not list; xwininfo does.
        const std::string box =
            RunText("xwininfo -root -tree 2>/dev/null | grep '\"Torvalo 4\"' | awk '{print $1}' | head -n 1");
        if (!box.empty() && presses < 20) {
            Sleep(500);
            // Without a window manager nobody gives the box the keyboard
            // focus. Separate commands: a chained key would be sent to the
            // window as a synthetic event, which the box ignores.
            std::system(("xdotool mousemove --window " + box + " 10 10 2>/dev/null").c_str());
            std::system(("xdotool windowfocus " + box + " 2>/dev/null").c_str());
            std::system("xdotool key Return 2>/dev/null");
            ++presses;
        }
        return false;
    });
    EXPECT_EQ(game.WaitExit(20), 1);
    EXPECT_NE(game.Output().find("Could not open file: " + install.str() + "Data/Settings/Engine.ini"),
              std::string::npos)
        << game.Output();
    EXPECT_FALSE(fs::exists(SaveLoc()));
}
