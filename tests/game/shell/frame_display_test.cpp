// The frame's helpers and the loading screen's progress bar, headless.
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/shell/frame_display.h"
#include "game/shell/loading_screen.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/colours.h"
#include "game/shell/shell_gadgets.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "shell_test_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks digit grouping, the screenshot key, screenshot numbering and the game speed by direct
// calls, then the loading progress and the choice of what a frame draws on toolkit screens without
// a window. LoadingScreenTest loads the layouts and starts from the home screen, so that the
// return to it can be seen. DoDisplayTest swaps the shell hooks for recorders and compares the
// order of their calls. Input state, speed settings and hooks are global, so the tests that change
// them reset or restore them.
TEST(FrameDisplay, MemoryFiguresGetThousandsSeparators)
{
    // The values sit on both sides of a group boundary, and the last two are too large for 32
    // bits.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {123456789012LL, "123,456,789,012"}, {1234567890123LL, "1,234,567,890,123"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(GroupThousands(bytes), text) << bytes;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the changing figure alone.
    EXPECT_EQ(GetMem().rfind("MEMORY: ", 0), 0u);
}

TEST(FrameDisplay, TheScreenshotKeyIsSeenHeldOrTappedWithinOneFrame)
{
    ResetInput();
    // The result is ignored: this call uses up a press that may still be noted, so the next one
    // starts from a known state.
    ScreenshotKeyPressed();
    EXPECT_FALSE(ScreenshotKeyPressed());
    // A tap between two frames (a slow frame): seen once.
    PostKeyDown(KEY_F5);
    PostKeyUp(KEY_F5);
    // The key is already up again here, so the tap must have been remembered, and asking uses it
    // up.
    EXPECT_TRUE(ScreenshotKeyPressed());
    EXPECT_FALSE(ScreenshotKeyPressed());
    // Held: seen while held; the other key the same.
    PostKeyDown(KEY_5);
    EXPECT_TRUE(ScreenshotKeyPressed());
    EXPECT_TRUE(ScreenshotKeyPressed());
    PostKeyUp(KEY_5);
    EXPECT_FALSE(ScreenshotKeyPressed());
    ResetInput();
}

TEST(FrameDisplay, ScreenshotsTakeTheLowestFreeNumber)
{
    testsupport::TempDir dir;
    const std::string folder = dir.str();
    EXPECT_EQ(NextScreenshotPath(folder), folder + "Screenshot_1.jpg");
    testsupport::writeFile(folder + "Screenshot_1.jpg", "x");
    testsupport::writeFile(folder + "Screenshot_3.jpg", "x");
    // With 1 and 3 taken the gap at 2 is filled. Counting the files or going on from the highest
    // number would give 3 or 4.
    EXPECT_EQ(NextScreenshotPath(folder), folder + "Screenshot_2.jpg");
}

TEST(FrameDisplay, GameSpeedIsGameSecondsPerStep)
{
    const int savedStep = update_time;
    const float savedSpeed = cGameSpeed;
    update_time = 16;
    cGameSpeed = 50;
    // A step of 16 ms makes 1000 / 16 = 62.5 steps a second, so a speed of 50 gives 50 / 62.5 =
    // 0.8 a step.
    EXPECT_FLOAT_EQ(GetGameSpeed(), 50.0f / (1000.0f / 16.0f));
    update_time = savedStep;
    cGameSpeed = savedSpeed;
}

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::LoadShellPanels();
        vek_ParseScreenFile(testsupport::sourceDir() + "/data/Skin/Screens/loadingscreen.xml");
        vek_CreateScreen("homescreen", "career")->AddPanel(vek_GetPanel("navpanel"));
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the bar
        // without a null check.
        ASSERT_NE(prg_NavPanel_Progress, nullptr);
        AddLocaleText("Please Wait", "Un momento");
        vek_SetScreen("homescreen", 0);
    }
    void TearDown() override
    {
        shelltest::ClearShellPanels();
    }
};

TEST_F(LoadingScreenTest, TheBarShowsOnTheLoadingScreenAndReturnsAfterTheLastStep)
{
    // The first step notes the screen being shown, then switches. The later steps must not replace
    // that note, or 100 would return to the loading screen.
    ShowLoadingProgress(1, "Please Wait");
    EXPECT_EQ(vek_ScreenName(), "loadingscreen");
    EXPECT_EQ(ProgressReturnScreen(), "homescreen");
    EXPECT_EQ(prg_NavPanel_Progress->gAlpha, 0.0f);   // no bar for 0 and 1
    EXPECT_EQ(prg_NavPanel_Progress->gText, "Un momento");
    EXPECT_TRUE(pan_GlobeStadiumProfile->gHidden);

    ShowLoadingProgress(50, "Saving");
    EXPECT_EQ(vek_ScreenName(), "loadingscreen");
    EXPECT_EQ(prg_NavPanel_Progress->gAlpha, 1.0f);
    EXPECT_EQ(prg_NavPanel_Progress->GetValue(), 50);
    EXPECT_EQ(prg_NavPanel_Progress->gText, "Saving");

    ShowLoadingProgress(99, "Please Wait");
    EXPECT_EQ(vek_ScreenName(), "loadingscreen");
    ShowLoadingProgress(100, "Please Wait");
    EXPECT_EQ(vek_ScreenName(), "homescreen");
}

TEST_F(LoadingScreenTest, ZeroFlipsToTheLoadingScreenAndBack)
{
    ShowLoadingProgress(0, "Please Wait");
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    EXPECT_EQ(ProgressReturnScreen(), "homescreen");
}

} // namespace

namespace {

class DoDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        vek_GUI::Reset();
        vek_ResetEvents();
        for (const char* name : {"homescreen", "stablescreen", "blackjackscreen"}) vek_CreateScreen(name, "career");
        // The whole set of hooks is copied, because the recorders below capture this fixture and
        // must be gone before it is destroyed.
        saved = ShellHooks();
        ShellHooks().matchEngineStatus = [this] { return status; };
        ShellHooks().do3D = [this](int s) { calls.push_back("3D " + std::to_string(s)); };
        ShellHooks().casinoMain["blackjackscreen"] = [this] { calls.push_back("BlackJack"); };
        ShellHooks().matchEngineExists = [this] { return match; };
        // The odd return value lets the table tell a result passed on from the weather hook from
        // the plain 0.
        ShellHooks().doWeather = [this] {
            calls.push_back("Weather");
            return 7;
        };
    }
    void TearDown() override
    {
        ShellHooks() = saved;
        vek_GUI::Reset();
    }
    TShellHooks saved;
    int status = 0;
    bool match = false;
    std::vector<std::string> calls;
};

TEST_F(DoDisplayTest, TheBackgroundOrSceneFollowsTheScreenAndTheEngineStatus)
{
    struct Case {
        const char* screen;
        int status;
        bool match;
        int flip;
        std::vector<std::string> calls;
        int result;
    };
    // Weather is expected only with a match engine present, at status 2 with flip 1 or at status 7
    // with flip 0. In those cases DoDisplay returns the hook's 7.
    const Case cases[] = {
        {"homescreen", 0, false, 1, {"3D 0"}, 0},
        {"stablescreen", 2, false, 1, {"3D 2"}, 0},       // the race runs in 3D
        {"stablescreen", 4, false, 1, {}, 0},             // before the race: the stable picture
        {"blackjackscreen", 0, false, 1, {"BlackJack"}, 0},
        {"homescreen", 2, true, 1, {"3D 2", "Weather"}, 7},   // a match in play: the match flips
        {"homescreen", 2, false, 1, {"3D 2"}, 0},         // no engine: no weather
        {"homescreen", 7, true, 0, {"3D 7", "Weather"}, 7},
        {"homescreen", 7, true, 1, {"3D 7"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.status) + " flip " + std::to_string(c.flip));
        calls.clear();
        status = c.status;
        match = c.match;
        vek_SetScreen(c.screen, 0);
        EXPECT_EQ(DoDisplay(c.flip), c.result);
        EXPECT_EQ(calls, c.calls);
    }
}

} // namespace
