// The start screen's help button and the side panels Escape closes first.
#include "start_screen_test_support.h"

#include "game/shell/shell_hooks.h"

namespace {

// Presses the start screen's buttons through the dispatcher to check that help reaches its shell
// hook and that CloseStartPanel hides the open replay or load panel, returning false when neither
// is open.
TEST_F(StartScreenTest, TheHelpButtonStandsInTheTitleAndOpensTheHelp)
{
    SetUpScreen_StartGame();
    ASSERT_TRUE(btn_StartHelp);
    EXPECT_EQ(btn_StartHelp->gParent, vek_GetGadget("starttitlepanel"));
    int helped = 0;
    auto before = ShellHooks().doHelp;
    ShellHooks().doHelp = [&helped] { ++helped; };
    Press(btn_StartHelp);
    // Put back at once, as the lambda refers to a local counter.
    ShellHooks().doHelp = before;
    EXPECT_EQ(helped, 1);
}

TEST_F(StartScreenTest, ClosingTheOpenSidePanelAsItsButtonWould)
{
    SetUpScreen_StartGame();
    EXPECT_FALSE(CloseStartPanel());
    Press(btn_NewGame_Replays);
    ASSERT_EQ(pan_LoadReplay->gHidden, 0);
    EXPECT_TRUE(CloseStartPanel());
    EXPECT_NE(pan_LoadReplay->gHidden, 0);
    // Full alpha matters for the next press: a dimmed button does nothing.
    EXPECT_EQ(btn_NewGame_Load->gAlpha, 1.0f);
    Press(btn_NewGame_Load);
    ASSERT_EQ(pan_LoadGame->gHidden, 0);
    EXPECT_TRUE(CloseStartPanel());
    EXPECT_NE(pan_LoadGame->gHidden, 0);
    EXPECT_FALSE(CloseStartPanel());
}

} // namespace
