// From the home screen to the options screen in a real window, as a person
// does it: a career of the default world is made; real clicks (xdotool) on
// the title bar's options button show the screen; the effects slider dragged
// to its left end and the play button store silence with the career; the
// "Hell Fire" scheme turns the panels red; a typed name and Save As copy the
// career, which goes on in the copy; the full screen box fills the X
// screen with the layout still drawn, and a second click brings the
// 800 x 600 window back.
#include "app/program_constants.h"
#include "game/career/career_files.h"
#include "game/model/currency.h"
#include "game/screens/options_screen.h"
#include "game/screens/options_volumes.h"
#include "game/screens/save_game_panel.h"
#include "game/shell/colours.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"
// Last: it brings X11's macros.
#include "career_window_support.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const char* const kTitle = "Torvalo options career test";

using gamewindow::Rgb;
using gamewindow::RgbOf;
using gamewindow::RgbText;

class OptionsCareerWindow : public CareerWindowTest {
protected:
    OptionsCareerWindow() : CareerWindowTest(kTitle) {}

    void SetUp() override
    {
        CareerWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TCurrency::SetUpCurrencies();
        oldWindow_ = OpWindow;
        OpWindow = 0;
    }
    void TearDown() override
    {
        if (OpWindow == 1) SetUpGraphicsWindowBack();
        OpWindow = oldWindow_;
        ResetMusicVolumeLevel();
        CareerWindowTest::TearDown();
    }
    static void SetUpGraphicsWindowBack() { CheckOptionsFullscreen(); }

    // The colours at a layout point and two beside it, in the window now.
    std::vector<Rgb> pictureAt(int lx, int ly)
    {
        const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
        const gamewindow::Shot shot(g);
        std::vector<Rgb> out;
        if (!shot.ok()) return out;
        const double scale = std::min(g.w / 800.0, g.h / 600.0);
        for (int dx : {-6, 0, 6}) {
            const int x = static_cast<int>(std::floor((g.w - 800 * scale) / 2) + (lx + dx + 0.5) * scale);
            const int y = static_cast<int>(std::floor((g.h - 600 * scale) / 2) + (ly + 0.5) * scale);
            out.push_back(RgbOf(shot.at(x, y)));
        }
        return out;
    }
    static bool near(const Rgb& a, const Rgb& b, int tolerance)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    // Opens the options screen with the title bar's button.
    void openOptions()
    {
        ASSERT_NO_FATAL_FAILURE(click(btn_Options));
        ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "optionscreen"; }));
        for (int i = 0; i < 3; ++i) frame();
    }

    int oldWindow_ = 0;
};

TEST_F(OptionsCareerWindow, HomeToOptionsAndBack)
{
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Options"));
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    ASSERT_NO_FATAL_FAILURE(openOptions());
    ASSERT_GT(OpVolumeFX, 2);

    // The effects slider's knob dragged beyond the track's left end.
    vek_TSlider* fx = sld_Options_SoundFX;
    const int panelX = fx->GetPanel()->gX, y = fx->GetPanel()->gY + fx->AbsoluteY() + static_cast<int>(fx->gH) / 2;
    const int knob = panelX + fx->gStart + 7;
    ASSERT_NO_FATAL_FAILURE(gamewindow::PointerTo(window_, knob, y));
    gamewindow::Xdo("mousedown 1");
    ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
    for (int x = knob - 20; x > panelX + fx->AbsoluteX() - 30; x -= 20) {
        gamewindow::Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
        frame();
    }
    gamewindow::Xdo("mouseup 1");
    ASSERT_TRUE(framesUntil([] { return !MouseDown(1); }));
    ASSERT_TRUE(framesUntil([] { return OpVolumeFX == 0; })) << fx->GetValue();

    // The screen's own play button saves and goes back.
    ASSERT_NO_FATAL_FAILURE(click(btn_PlayOption));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    EXPECT_EQ(count("SELECT opvolumefx FROM gameoptions WHERE id = 1"), 0);

    // "Hell Fire" from the colour schemes: the panels turn to its red.
    ASSERT_NO_FATAL_FAILURE(openOptions());
    vek_TPanel* window = chk_Options_Fullscreen->GetPanel();
    const int px = window->gX + static_cast<int>(window->gW) - 40, py = window->gY + static_cast<int>(window->gH) / 2;
    const Rgb before = pictureAt(px, py).at(1);
    ASSERT_NO_FATAL_FAILURE(click(cmb_Options_DefaultColours));
    vek_TComboMenu* menu = cmb_Options_DefaultColours->gMenu;
    ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
    vek_TTable* list = menu->gTable;
    click(static_cast<int>(menu->gX + list->gX) + 30,
          static_cast<int>(menu->gY + list->gY) + 1 * (list->gIH + 2) + list->gIH / 2);
    ASSERT_TRUE(framesUntil([] { return Col1 == "F12600"; }));
    for (int i = 0; i < 5; ++i) frame();
    const Rgb red = pictureAt(px, py).at(1);
    // The panel is its skin's shade times the panel colour, at three
    // quarters over the background: from C2CFF5 to F12600 each channel moves
    // by the colours' difference times one factor.
    const double k = (before.b - red.b) / double(0xF5 - 0x00);
    EXPECT_GT(k, 0.1) << RgbText(before) << " -> " << RgbText(red);
    EXPECT_NEAR(red.r - before.r, (0xF1 - 0xC2) * k, 8) << RgbText(before) << " -> " << RgbText(red);
    EXPECT_NEAR(red.g - before.g, (0x26 - 0xCF) * k, 8) << RgbText(before) << " -> " << RgbText(red);
    EXPECT_GT(red.r, 2 * red.g) << RgbText(red);

    // A new name typed after the career's own, then Save As: the copy is
    // made and the career goes on in it.
    ASSERT_EQ(txt_Options_SaveName->GetText(), "Options");
    {
        const auto [tx, ty] = middle(txt_Options_SaveName);
        click(tx + static_cast<int>(txt_Options_SaveName->gW) / 2 - 5, ty);
    }
    ASSERT_EQ(txt_Options_SaveName->gMode, vek_TTextField::INPUT_MODE);
    ASSERT_EQ(std::system("xdotool type --delay 40 'Copy'"), 0);
    ASSERT_TRUE(framesUntil([] { return txt_Options_SaveName->GetText() == "OptionsCopy"; }))
        << txt_Options_SaveName->GetText();
    gamewindow::Xdo("key Return");
    ASSERT_TRUE(framesUntil([] { return btn_Options_SaveAs->gAlpha == 1.0f; }));
    ASSERT_NO_FATAL_FAILURE(click(btn_Options_SaveAs));
    ASSERT_TRUE(framesUntil([] { return dbGame == "OptionsCopy"; }));
    EXPECT_TRUE(std::filesystem::exists(CareerFilePath("OptionsCopy")));
    EXPECT_TRUE(std::filesystem::exists(CareerFilePath("Options")));
    EXPECT_EQ(db.File(), CareerFilePath("OptionsCopy"));
    EXPECT_EQ(count("SELECT count() FROM gamedata"), 1);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(txt_Options_SaveName->GetText(), "OptionsCopy");
    {
        // Kept beside the test programs for a look.
        const gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        shot.SavePng(testsupport::binDir() + "/../tests/options_career_wtest.png");
    }

    // Full screen: the X screen's size, the play button still drawn.
    const auto [bx, by] = middle(btn_PlayOption);
    const std::vector<Rgb> windowed = pictureAt(bx, by);
    ASSERT_EQ(windowed.size(), 3u);
    const int cy = middle(chk_Options_Fullscreen).second;
    const int boxX = chk_Options_Fullscreen->GetPanel()->gX + chk_Options_Fullscreen->AbsoluteX() + 7;
    ASSERT_NO_FATAL_FAILURE(clickLayout(boxX, cy));
    ASSERT_TRUE(framesUntil([] { return OpWindow == 1; }));
    for (int i = 0; i < 5; ++i) frame();
    gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
    EXPECT_EQ(g.w, 1280);
    EXPECT_EQ(g.h, 1024);
    EXPECT_EQ(chk_Options_Fullscreen->GetState(), 1);
    const std::vector<Rgb> full = pictureAt(bx, by);
    ASSERT_EQ(full.size(), 3u);
    for (size_t i = 0; i < full.size(); ++i)
        EXPECT_TRUE(near(windowed[i], full[i], 48)) << i << ": " << RgbText(windowed[i]) << " / " << RgbText(full[i]);

    // A second click: the 800 x 600 window with the same picture.
    ASSERT_NO_FATAL_FAILURE(clickLayout(boxX, cy));
    ASSERT_TRUE(framesUntil([] { return OpWindow == 0; }));
    for (int i = 0; i < 5; ++i) frame();
    g = gamewindow::WindowGeometry(window_);
    EXPECT_EQ(g.w, 800);
    EXPECT_EQ(g.h, 600);
    const std::vector<Rgb> back = pictureAt(bx, by);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_TRUE(near(windowed[i], back[i], 24)) << i << ": " << RgbText(windowed[i]) << " / " << RgbText(back[i]);
}

} // namespace
