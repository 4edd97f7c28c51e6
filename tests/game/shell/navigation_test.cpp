// The navigation handlers and the shell's dispatch rows, headless.
#include "app/globals.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/colours.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_install.h"
#include "gui/toolkit.h"
#include "platform/platform.h"
#include "shell_test_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends button clicks through the event queue and the shell's dispatch rows, then checks which
// hooks ran and which screen is showing. SetUp loads the panels first, builds the screens and
// gadget globals on them, and then swaps the hooks for ones that append a name to calls. Hooks,
// dispatch table and player ids are global, so TearDown restores the saved hooks and clears the
// rest.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::LoadShellPanels();
        shelltest::AddBarScreens({"homescreen", "clubscreen", "optionscreen", "startscreen", "newplayerscreen3"});
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        ASSERT_NE(btn_Play, nullptr);
        // The copy must be taken before the first hook is replaced. The new hooks hold the
        // fixture's this pointer and would dangle in later tests if TearDown could not put the old
        // ones back.
        hooks = ShellHooks();
        ShellHooks().playTime = [this](int quiet) { calls.push_back("PlayTime " + std::to_string(quiet)); };
        ShellHooks().buttonPlayDuringMatch = [this](TFixture*) { calls.push_back("PlayDuringMatch"); };
        ShellHooks().saveGame = [this] { calls.push_back("SaveGame"); };
        ShellHooks().backupSaveFile = [this] { calls.push_back("Backup"); };
        ShellHooks().setUpScreenStartGame = [this] { calls.push_back("StartScreen"); };
        ShellHooks().setUpScreen["homescreen"] = [this] { calls.push_back("SetUpScreen_Home"); };
        ShellHooks().setUpScreen["optionscreen"] = [this] { calls.push_back("SetUpScreen_Options"); };
        SetScreens(&ui);
        ClearDispatchTable();
        AddShellDispatchRows();
        PlayerId = 7;
        PlayerClubId = 3;
    }
    void TearDown() override
    {
        ShellHooks() = hooks;
        SetScreens(nullptr);
        ClearDispatchTable();
        shelltest::ClearShellPanels();
        PlayerId = 0;
        PlayerClubId = 0;
    }
    void Click(vek_TGadget* gadget)
    {
        // Events left over from earlier steps are dropped, so CheckInput sees this click alone.
        vek_FlushEvents();
        vek_PostEvent(vek_TEvent{vek_EventGadgetSelect, gadget});
        CheckInput(nullptr);
    }

    TShellHooks hooks;
    shelltest::AnsweringUi<> ui;
    std::vector<std::string> calls;
};

TEST_F(NavigationTest, ThePlayButtonRunsTheDayLoopOrPlaysOnInAMatch)
{
    // The home button is made yellow first, so that finding it white afterwards shows that the
    // Play click reset its colour.
    btn_Home->SetColour(255, 255, 0);
    Click(btn_Play);
    EXPECT_EQ(calls, std::vector<std::string>{"PlayTime 0"});
    EXPECT_EQ(btn_Home->gColour, (std::array<int, 3>{255, 255, 255}));
    // With a match status of 1 the same button goes to the match hook and the day loop is not run.
    ShellHooks().matchEngineStatus = [] { return 1; };
    calls.clear();
    Click(btn_Play);
    EXPECT_EQ(calls, std::vector<std::string>{"PlayDuringMatch"});
}

TEST_F(NavigationTest, TheHomeButtonShowsTheHomeScreen)
{
    vek_SetScreen("clubscreen", 0);
    Click(btn_Home);
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    EXPECT_EQ(calls, std::vector<std::string>{"SetUpScreen_Home"});
}

TEST_F(NavigationTest, OptionsReturnToTheScreenTheyWereOpenedFromAndSave)
{
    vek_SetScreen("clubscreen", 0);
    Click(btn_Options);
    EXPECT_EQ(vek_ScreenName(), "optionscreen");
    EXPECT_EQ(OptionsReturnScreen(), "clubscreen");
    // Opening the options has recorded their set-up call; clearing it leaves only what the way
    // back does.
    calls.clear();
    ButtonOptions();   // the options screen's own button
    EXPECT_EQ(vek_ScreenName(), "clubscreen");
    EXPECT_EQ(calls, std::vector<std::string>{"SaveGame"});   // the club screen is not set up again
}

TEST_F(NavigationTest, QuittingAsksSavesBacksUpAndReturnsToTheStartScreen)
{
    struct Case {
        const char* screen;
        int answer;
        std::vector<std::string> calls;
        bool ended;
    };
    const Case cases[] = {
        {"homescreen", 0, {}, false},
        {"homescreen", 1, {"SaveGame", "Backup", "StartScreen"}, true},
        {"newplayerscreen3", 1, {"StartScreen"}, true},   // no career yet: nothing to save
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.answer));
        // A row that ends the career sets PlayerId to 0, so each row has to start with a user
        // again.
        PlayerId = 7;
        calls.clear();
        ui.asked.clear();
        ui.answer = c.answer;
        vek_SetScreen(c.screen, 0);
        Click(btn_Quit);
        EXPECT_EQ(ui.asked, std::vector<std::string>{"CMESSAGE_QUIT"});
        EXPECT_EQ(calls, c.calls);
        // PlayerId and the screen must agree: a confirmed quit clears the user and shows the start
        // screen, while a refused one changes neither.
        EXPECT_EQ(PlayerId == 0, c.ended);
        EXPECT_EQ(vek_ScreenName() == "startscreen", c.ended);
    }
}

TEST_F(NavigationTest, AScreenWithoutLayoutOrSetUpIsNotShown)
{
    vek_SetScreen("homescreen", 0);
    // No screen named "fixturescreen" has been created yet, so the handler must leave the home
    // screen showing. Once it exists with a panel, the same call moves to it.
    ButtonFixtures();
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    vek_CreateScreen("fixturescreen", "career")->AddPanel(vek_GetPanel("navpanel"));
    ButtonFixtures();
    EXPECT_EQ(vek_ScreenName(), "fixturescreen");
}

} // namespace
