// The home screen in a real window: the real skin and layouts, a career of
// the test world with news, the game's colour scheme; the news table, the
// selected row, the date and the delete-all picture reach the screen.
#include "app/locale.h"
#include "app/volumes.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/shell/colours.h"
#include "game/shell/game_images.h"
#include "game/shell/gui_colour.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_career_ui.h"
#include "game/world/test_world_career.h"
#include "gui/window_test_support.h"
#include "shell_test_support.h"
#include "support/folder_swap.h"

namespace {

using namespace guitest;

class HomeWindow : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        ASSERT_NO_FATAL_FAILURE(guitest::OpenWindow("Torvalo home screen window test"));
        folders_.App(testsupport::dataDir());
        ASSERT_NO_FATAL_FAILURE(shelltest::LoadGameLayouts());
        vek_SetGuiResolution(800, 600);
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        InstallShellCareerUi();
        TNewsItem::SetUpNewsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        PlayerId = value("SELECT id FROM person WHERE classification = 0 AND club = 2 ORDER BY id LIMIT 1");
        PlayerClubId = 2;
        dateGame.Set_DateSerial(2008, 8, 20);
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        ViewPerson = nullptr;
        ViewClub = nullptr;
        ClearImageButtonRegistry();
        vek_GUI::Reset();
        ResetLocaleTexts();
        EndGraphics();
        folders_.Restore();
        TestWorldCareer::TearDown();
    }
    // Pixels in the rectangle that differ clearly from the colour.
    static int Differing(const PixmapPtr& shot, int x0, int y0, int w, int h, uint32_t argb)
    {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (!Near(shot, x, y, argb, 40)) ++n;
        return n;
    }
    testsupport::FolderSwap folders_;
};

TEST_F(HomeWindow, NewsTableSelectedRowDateAndButtonsAreDrawn)
{
    shelltest::AddNews("Signed a boot deal", 1, 0);
    shelltest::AddNews("Scored twice", 1, 1);
    shelltest::AddNews("Rumour", 2, 0);
    // Light grey panels, mid-blue gadgets, black text.
    SetGuiColour("D0D0D0", "4060A0", "000000", 1.0f, "FFFFFF");
    ResetImageButtonColours();
    vek_SetScreen("homescreen");
    SetUpScreen_Home();
    PostMouseMove(5, 5);
    DrawFrame();
    PixmapPtr shot = DrawFrame();
    ASSERT_NE(shot, nullptr);

    const int panelX = static_cast<int>(pan_HomeNews->gX), panelY = static_cast<int>(pan_HomeNews->gY);
    // Row 0 is selected: the table's selected-row colour (black by default)
    // behind the date cell, with its light text.
    const int rowY = panelY + 10 + tbl_News->gIH + 2 + 4;   // below the header
    const vek_RGB sel = tbl_News->gColour[1];
    EXPECT_TRUE(Near(shot, panelX + 10 + 3, rowY, 0xFF000000u | sel[0] << 16 | sel[1] << 8 | sel[2], 20));
    EXPECT_GT(Differing(shot, panelX + 12, rowY - 6, 60, 14, 0xFF000000u | sel[0] << 16 | sel[1] << 8 | sel[2]), 10);
    // The second row is a normal row in the scheme's cell colour, with text on it.
    const int row1Y = rowY + tbl_News->gIH + 2;
    EXPECT_FALSE(Near(shot, panelX + 10 + 3, row1Y, 0xFF000000u | sel[0] << 16 | sel[1] << 8 | sel[2], 20));

    // The delete-all picture (white tint, so its own colours) at its place: the bin's lid.
    EXPECT_TRUE(Near(shot, panelX + 485 + 10, panelY + 190 + 4, 0xFF96A0B0, 25));

    // The date panel carries two lines of text on its panel colour.
    const int dx = static_cast<int>(pan_Date->gX), dy = static_cast<int>(pan_Date->gY);
    const uint32_t panel = shot->ReadPixel(dx + 55, dy + 48);
    EXPECT_GT(Differing(shot, dx + 4, dy + 6, 102, 18, panel), 15);
    EXPECT_GT(Differing(shot, dx + 4, dy + 26, 102, 18, panel), 15);

    // The selected item's text below the list.
    const int tx = static_cast<int>(vek_GetPanel("homenews2")->gX), ty = static_cast<int>(vek_GetPanel("homenews2")->gY);
    EXPECT_GT(Differing(shot, tx + 10, ty + 34, 200, 14, shot->ReadPixel(tx + 100, ty + 205)), 20);
}

// A profile picture is drawn stretched inside a one-pixel border of its canvas.
TEST_F(HomeWindow, PictureCanvasesDrawTheirPictureInsideABorder)
{
    PixmapPtr red = CreatePixmap(6, 8, PF_RGBA8888);
    red->ClearPixels(0xFFE01010);
    imgPlayer = LoadImage(red);
    ASSERT_NE(imgPlayer, nullptr);
    vek_TPanel* panel = vek_CreatePanel("picturetest", 100, 100, 200, 150);
    can_PlayerImage = vek_CreateCanvas("can_PlayerImage", 9, 29, 62, 82, panel);
    can_PlayerImage->SetColour(128, 128, 128);
    can_PlayerImage->SetDraw([] { DrawPlayerImg(); });
    vek_TScreen* screen = vek_CreateScreen("picturescreen");
    screen->AddPanel(panel);
    vek_SetScreen(screen);
    PixmapPtr shot = DrawFrame();
    const int x = 100 + 9, y = 100 + 29;
    EXPECT_TRUE(Near(shot, x, y, 0xFF808080, 12));              // the border
    EXPECT_TRUE(Near(shot, x + 1, y + 1, 0xFFE01010, 12));      // the picture from (1, 1)
    EXPECT_TRUE(Near(shot, x + 60, y + 80, 0xFFE01010, 12));    // to width - 2, height - 2
    EXPECT_TRUE(Near(shot, x + 61, y + 81, 0xFF808080, 12));
    // Without a picture only the canvas's ground.
    imgPlayer = nullptr;
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, x + 30, y + 40, 0xFF808080, 12));
    can_PlayerImage = nullptr;
}

} // namespace
