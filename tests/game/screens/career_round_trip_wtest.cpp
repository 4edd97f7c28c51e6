// A person's round trip through the game in a real window, on the game's own
// start-up: from one career's home screen Quit (the question answered Yes)
// leads to the start screen; the load panel loads another career by real
// clicks; the options screen switches to full screen and back. Every screen
// of the navigation still opens afterwards, with its gadgets in place.
#include "app/globals.h"
#include "app/program_constants.h"
#include "game/screens/message_box.h"
#include "game/screens/options_screen.h"
#include "game/screens/start_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "gui/toolkit.h"
// Last: it brings X11's macros.
#include "life_window_support.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class CareerRoundTripWindow : public LifeWindowTest {
protected:
    CareerRoundTripWindow() : LifeWindowTest("Torvalo career round trip test") {}

    void SetUp() override
    {
        LifeWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        oldWindow_ = OpWindow;
        OpWindow = 0;
    }
    void TearDown() override
    {
        if (OpWindow == 1) CheckOptionsFullscreen();
        OpWindow = oldWindow_;
        LifeWindowTest::TearDown();
    }

    // Each navigation button opens its screen, whose gadgets stand.
    void everyScreenOpens()
    {
        const std::vector<std::pair<vek_TButton**, const char*>> screens = {
            {&btn_Person, "personscreen"},     {&btn_Club, "clubscreen"},         {&btn_Tournaments, "tournamentscreen"},
            {&btn_Training, "trainingscreen"}, {&btn_Finances, "financescreen"}, {&btn_Relations, "relationscreen"},
            {&btn_Awards, "awardscreen"},      {&btn_Search, "searchscreen"},     {&btn_Home, "homescreen"},
        };
        for (const auto& [button, screen] : screens) {
            ASSERT_NE(*button, nullptr) << screen;
            ASSERT_NO_FATAL_FAILURE(click(*button)) << screen;
            const std::string want = screen;
            ASSERT_TRUE(framesUntil([&] { return vek_ScreenName() == want; })) << screen << ": " << vek_ScreenName();
            for (int i = 0; i < 2; ++i) frame();
        }
    }

    int oldWindow_ = 0;
};

TEST_F(CareerRoundTripWindow, HomeStartScreenAnotherCareerFullScreenAndBack)
{
    // The other career first, then his: both in the save folder.
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Other", 4, "Other"));
    const int otherPlayer = PlayerId;
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareerAtHome("His", 3));
    ASSERT_NE(PlayerId, 0);

    // Quit, the question answered Yes: the start screen, no career open.
    clickInModalBoxes([] { return btn_MessageBox_Yes; });
    ASSERT_NO_FATAL_FAILURE(click(btn_Quit));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "startscreen"; })) << vek_ScreenName();
    EXPECT_EQ(PlayerId, 0);

    // The load panel, the other career's row, the load button.
    ASSERT_TRUE(framesUntil([] { return btn_NewGame_Load && btn_NewGame_Load->gAlpha == 1.0f; }));
    ASSERT_NO_FATAL_FAILURE(click(btn_NewGame_Load));
    ASSERT_TRUE(framesUntil([] { return pan_LoadGame && !pan_LoadGame->gHidden; }));
    int row = -1;
    for (int i = 0; i < tbl_LoadGame_Load->CountItems(); ++i)
        if (tbl_LoadGame_Load->GetText(i, 0) == "Other") row = i;
    ASSERT_GE(row, 0);
    ASSERT_NO_FATAL_FAILURE(click(cell(tbl_LoadGame_Load, row, 0, 10)));
    ASSERT_TRUE(framesUntil([&] { return tbl_LoadGame_Load->SelectedItem() == row; }));
    ASSERT_NO_FATAL_FAILURE(click(btn_LoadGame_Load));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen" || vek_ScreenName() == "fixturescreen"; }))
        << vek_ScreenName();
    EXPECT_EQ(PlayerId, otherPlayer);
    ASSERT_NO_FATAL_FAILURE(everyScreenOpens());

    // Full screen from the options screen, and back to the window.
    ASSERT_NO_FATAL_FAILURE(click(btn_Options));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "optionscreen"; }));
    for (int i = 0; i < 3; ++i) frame();
    const int cy = middle(chk_Options_Fullscreen).second;
    const int boxX = chk_Options_Fullscreen->GetPanel()->gX + chk_Options_Fullscreen->AbsoluteX() + 7;
    ASSERT_NO_FATAL_FAILURE(clickLayout(boxX, cy));
    ASSERT_TRUE(framesUntil([] { return OpWindow == 1; }));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(gamewindow::WindowGeometry(window_).w, 1280);
    ASSERT_NO_FATAL_FAILURE(clickLayout(boxX, cy));
    ASSERT_TRUE(framesUntil([] { return OpWindow == 0; }));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(gamewindow::WindowGeometry(window_).w, 800);
    // The options screen's own play button leads back.
    ASSERT_NO_FATAL_FAILURE(click(btn_PlayOption));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() != "optionscreen"; }));

    // Every screen still works, and the career is the one loaded.
    ASSERT_NO_FATAL_FAILURE(everyScreenOpens());
    EXPECT_EQ(PlayerId, otherPlayer);
}

} // namespace
