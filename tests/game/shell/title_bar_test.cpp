// The title bar on the shell's own layouts, and the user's money.
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/title_bar.h"
#include "gui/toolkit.h"
#include "platform/platform.h"
#include "shell_test_support.h"
#include "support/test_support.h"
#include "support/world_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up the title bar for one screen after another and checks which buttons show, where they
// stand and what the progress gadget displays. The figures come from a small database made in
// SetUp, where person 7 has 500 in cash and achievement 54 is not yet awarded. UpdateCash writes
// to the same database and refreshes the same gadget, so the money tests read both. The panels
// must be loaded before the gadget globals are made, and the player must be set before a title bar
// is drawn up.
class TitleBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::LoadShellPanels();
        shelltest::AddBarScreens({"homescreen", "optionscreen", "clubscreen", "relationscreen", "newspaperscreen"});
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        ASSERT_NE(pan_Title, nullptr);
        world = std::make_unique<testsupport::WorldDb>();
        world->exec("CREATE TABLE achievements (id INTEGER PRIMARY KEY, description TEXT, type INTEGER, "
                    "awarded INTEGER)");
        world->exec("CREATE TABLE news (id INTEGER PRIMARY KEY, date INTEGER, content TEXT, type INTEGER)");
        world->exec("INSERT INTO achievements VALUES (54, 'Millionaire', 1, 0)");
        world->insert("finances", {{"id", 7LL}, {"cash", 500LL}});
        world->addPersonRows(7);
        PlayerId = 7;
        OpCurrency = "GBP";
        // This UI is built on the real career UI and replaces only the message box, so a refusal
        // is recorded in asked and answered at once.
        SetScreens(&ui);
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        // Some tests install a match status; the hook is global and would carry over into the next
        // test.
        ShellHooks().matchEngineStatus = nullptr;
        world.reset();
        PlayerId = 0;
        shelltest::ClearShellPanels();
    }
    // The screen has to be switched first, because SetUpTitleBar arranges the bar for the screen
    // that is showing.
    void Show(const char* screen)
    {
        vek_SetScreen(screen, 1);
        SetUpTitleBar();
    }
    int awarded() { return world->count("news"); }

    std::unique_ptr<testsupport::WorldDb> world;
    shelltest::AnsweringUi<TShellCareerUi> ui;
};

TEST_F(TitleBarTest, TheShellLayoutsGiveEveryReference)
{
    for (vek_TGadget* g : std::vector<vek_TGadget*>{pan_Nav, pan_Title, lbl_Title, prg_Title, btn_Play, btn_Home, btn_Awards, pan_LoadingPanel,
                                                    prg_NavPanel_Progress, btn_TVL4, btn_Quit, pan_GlobeStadiumProfile,
                                                    lbl_GlobeStadium_Capacity, btn_GlobeStadium_Home})
        EXPECT_NE(g, nullptr);
    // Buttons stand 42 pixels apart: Cancel is one step left of Play, Newspaper two steps, 84
    // pixels.
    EXPECT_EQ(btn_Cancel->gX, btn_Play->gX - 42);
    EXPECT_EQ(btn_Newspaper->gX, btn_Play->gX - 84);
    EXPECT_TRUE(btn_Cancel->gHidden && btn_Contract->gHidden && btn_Newspaper->gHidden && btn_Mail->gHidden);
    EXPECT_FALSE(btn_Home->gHidden);
}

TEST_F(TitleBarTest, ImageButtonsTakeTheirToolTipsFromTheLanguage)
{
    // The texts are added after the gadgets were made, so the tips change only when SetToolTips
    // looks them up again. Both home buttons share the key "Home".
    AddLocaleText("Home", "Startseite");
    AddLocaleText("Continue", "Weiter");
    AddLocaleText(gTVLURL, "Die Seite");
    SetToolTips();
    EXPECT_EQ(btn_Home->gTip, "Startseite");
    EXPECT_EQ(btn_GlobeStadium_Home->gTip, "Startseite");
    EXPECT_EQ(btn_Play->gTip, "Weiter");
    EXPECT_EQ(btn_TVL4->gTip, "Die Seite");
}

TEST_F(TitleBarTest, TheHomeScreenShowsTheMoneyAndPacksTheButtons)
{
    Show("homescreen");
    const int w = static_cast<int>(pan_Title->gW);
    // The button of the current screen is drawn at half alpha, and the others at full.
    EXPECT_EQ(btn_Home->gAlpha, 0.5f);
    EXPECT_EQ(btn_Club->gAlpha, 1.0f);
    EXPECT_FALSE(prg_Title->gHidden);
    EXPECT_EQ(prg_Title->gText, TCurrency::GetString("GBP", 500));
    // Money is shown as text only; the bar behind it stays at zero.
    EXPECT_EQ(prg_Title->GetValue(), 0);
    // The visible buttons are packed from the right edge in steps of 42: Quit, Help, Options, then
    // Search at 168.
    EXPECT_EQ(btn_Quit->gX, w - 42);
    EXPECT_EQ(btn_Help->gX, w - 84);
    EXPECT_EQ(btn_Options->gX, w - 126);
    EXPECT_EQ(btn_Search->gX, w - 168);
    EXPECT_EQ(btn_Search->gY, 10);

    // Another screen gives the home button its alpha back.
    Show("clubscreen");
    EXPECT_EQ(btn_Home->gAlpha, 1.0f);
    EXPECT_EQ(btn_Club->gAlpha, 0.5f);
    EXPECT_TRUE(prg_Title->gHidden);
}

TEST_F(TitleBarTest, ScreensHideTitleButtonsAndTheRestMoveRight)
{
    Show("optionscreen");
    const int w = static_cast<int>(pan_Title->gW);
    EXPECT_TRUE(btn_Search->gHidden && btn_Options->gHidden && btn_Quit->gHidden);
    // With the other three hidden, Help moves from its second place at w - 84 to the first.
    EXPECT_EQ(btn_Help->gX, w - 42);

    Show("newspaperscreen");
    EXPECT_TRUE(btn_Help->gHidden && btn_Quit->gHidden);
    EXPECT_FALSE(prg_Title->gHidden);   // money

    // A match status of 3 hides Search, Options and Quit on the club screen as well, and Help
    // moves up in the same way.
    ShellHooks().matchEngineStatus = [] { return 3; };
    Show("clubscreen");
    EXPECT_TRUE(btn_Search->gHidden && btn_Options->gHidden && btn_Quit->gHidden);
    EXPECT_FALSE(btn_Help->gHidden);
    EXPECT_EQ(btn_Help->gX, w - 42);
}

TEST_F(TitleBarTest, FreeTimeIsGreenFromTheCostOfOneAction)
{
    // The limit includes the cost itself: 20 is green and 19.5 red. The half also shows that the
    // value is not rounded before the comparison, since 20 would have stayed green.
    cTimeSpend = 20;
    world->exec("UPDATE personhealth SET freetime = 20 WHERE id = 7");
    Show("relationscreen");
    EXPECT_EQ(prg_Title->GetValue(), 20);
    EXPECT_EQ(prg_Title->gColour[1], (std::array<int, 3>{0, 255, 0}));
    world->exec("UPDATE personhealth SET freetime = 19.5 WHERE id = 7");
    UpdateProgressTitle(1);
    EXPECT_EQ(prg_Title->gColour[1], (std::array<int, 3>{255, 0, 0}));
    // A money change replaces the free time until the title bar is set up again.
    UpdateCash(5, 0);
    EXPECT_EQ(prg_Title->gText, TCurrency::GetString("GBP", 505));
}

TEST_F(TitleBarTest, UpdateCash)
{
    struct Case {
        long long start, amount;
        int check, result;
        long long cash;
        bool refused, achievement;
    };
    // A payment that is too large has two outcomes. With check set, 500 - 600 is refused, returns
    // 0 and leaves 500; without it the call returns 1 and the cash stops at 0 instead of -100. The
    // last row ends at 2149000000, above the signed 32-bit limit of 2147483647.
    const Case cases[] = {
        {500, -600, 1, 0, 500, true, false},     // cannot pay: refused
        {500, -600, 0, 1, 0, false, false},      // without the check the purse empties
        {500, -500, 1, 1, 0, false, false},      // exactly what is in hand
        {500, 250, 1, 1, 750, false, false},
        {999000, 1000, 0, 1, 1000000, false, true},   // a million awards achievement 54
        {2147000000, 2000000, 0, 1, 2149000000, false, true},   // past 32 bits, nothing dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.amount));
        world->exec("UPDATE finances SET cash = " + std::to_string(c.start) + " WHERE id = 7");
        // Two rows expect the achievement, so its flag and the news it leaves are reset each time;
        // otherwise the second would start with it already awarded.
        world->exec("UPDATE achievements SET awarded = 0");
        world->exec("DELETE FROM news");
        ui.asked.clear();
        // Starting from free time makes the text check below meaningful: money can appear in the
        // title only because UpdateCash put it there.
        Show("relationscreen");   // the title shows free time
        EXPECT_EQ(UpdateCash(c.amount, c.check), c.result);
        EXPECT_EQ(GetCash(), c.cash);
        EXPECT_EQ(ui.asked, c.refused ? std::vector<std::string>{"CMESSAGE_NOFUNDS"} : std::vector<std::string>{});
        // The award is read from the news table: exactly one row when the cash reaches a million,
        // otherwise none.
        EXPECT_EQ(world->count("news") == 1, c.achievement);
        if (!c.refused) EXPECT_EQ(prg_Title->gText, TCurrency::GetString("GBP", c.cash));
    }
}

TEST_F(TitleBarTest, NoFinancesRowReadsAsNothing)
{
    // Only person 7 was given a finances row, so the query for 8 finds nothing and the cash must
    // read as 0.
    PlayerId = 8;
    EXPECT_EQ(GetCash(), 0);
}

} // namespace
