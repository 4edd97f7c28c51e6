// The test skin's screen loaded from its layout files and drawn in a real
// window; a real click opens a combo box and picks an item, and typed keys
// reach a text field (xdotool).
#include "layout_fixture.h"
#include "window_test_support.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace guitest;

const char* const kTitle = "Torvalo layout window test";

class LayoutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(kTitle));
        vek_GUI::Reset();
        LoadLayoutFixture(dir_.str());
        ASSERT_TRUE(vek_SkinErrors().empty());
        vek_SetGuiResolution(800, 600);
    }
    void TearDown() override
    {
        vek_GUI::Reset();
        ResetLocaleTexts();
        EndGraphics();
    }
    // A real press and release at (x, y), drawing frames in between.
    void ClickAt(int x, int y)
    {
        const std::string at = std::to_string(x) + " " + std::to_string(y);
        ASSERT_EQ(std::system(("xdotool mousemove --window " + window_ + " " + at + " mousedown 1").c_str()), 0);
        ASSERT_TRUE(FramesUntil([] { return MouseDown(1); }, 100));
        DrawFrame();
        ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
        ASSERT_TRUE(FramesUntil([] { return !MouseDown(1); }, 100));
        DrawFrame();
    }
    testsupport::TempDir dir_;
    std::string window_;
};

TEST_F(LayoutWindow, TestScreenFromXmlTakesARealComboPickAndTypedKeys)
{
    vek_SetScreen("fixturemain");
    auto* combo = vek_GetGadgetAs<vek_TComboBox>("pan_Every/cmb_Colour");
    auto* name = vek_GetGadgetAs<vek_TTextField>("pan_Every/txt_Name");
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(name, nullptr);

    PostMouseMove(700, 550);   // the cursor out of the way
    DrawFrame();
    PixmapPtr shot = DrawFrame();
    ASSERT_TRUE(shot);
    // pan_Second, over the top of the screen, in the skin's own colours.
    EXPECT_TRUE(Near(shot, 2, 2, kPanelCorner));
    EXPECT_TRUE(Near(shot, 400, 20, kPanelCentre));
    // The text field (30, 120, 150 x 20): its frame and, right of "Name", its centre.
    EXPECT_TRUE(Near(shot, 31, 121, kFieldCorner));
    EXPECT_TRUE(Near(shot, 170, 130, kFieldCentre));
    // The combo box (30, 220, 150 x 20) and the black arrow at its right end.
    EXPECT_TRUE(Near(shot, 31, 221, kComboCorner));
    EXPECT_TRUE(Near(shot, 160, 227, kComboCentre));
    EXPECT_TRUE(Near(shot, 170, 232, 0xFF000000));
    // The date box and the search box look like combo boxes too.
    EXPECT_TRUE(Near(shot, 321, 321, kComboCorner));
    EXPECT_TRUE(Near(shot, 321, 291, kComboCorner));
    const uint32_t underList = shot->ReadPixel(150, 256);

    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    window_ = RunText(std::string("timeout 10 xdotool search --sync --name '") + kTitle + "' | head -n 1");
    ASSERT_FALSE(window_.empty()) << "window not found by xdotool";

    // A click on the box drops its list down below it.
    ClickAt(100, 230);
    ASSERT_TRUE(FramesUntil([&] { return combo->gMenu->gHidden == 0; }, 100));
    EXPECT_EQ(combo->gMenu->gY, 242);
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 31, 243, kMenuCorner));
    // The rows in the box's colour at three quarters.
    EXPECT_TRUE(Near(shot, 150, 256, 0xFFBFBFBF));

    // The third item, "Blue".
    vek_FlushEvents();
    ClickAt(100, 247 + 2 * 20 + 9);
    ASSERT_TRUE(FramesUntil([&] { return combo->gMenu->gHidden == 1; }, 100));
    EXPECT_EQ(combo->SelectedItem(), 2);
    EXPECT_EQ(combo->gText, "Blue");
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetSelect, combo), 1);
    for (const auto& e : events)
        if (e.gSource == combo) {
            EXPECT_EQ(e.gData, 16);
        }
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 150, 256, underList, 2));   // the list is gone

    // Typing into the text field: a click right of its text puts the caret at the end.
    ClickAt(170, 130);
    ASSERT_EQ(name->gMode, vek_TTextField::INPUT_MODE);
    ASSERT_EQ(std::system("xdotool type --delay 20 'Bob'"), 0);
    ASSERT_TRUE(FramesUntil([&] { return name->GetText() == "NameBob"; }, 100)) << name->GetText();
    vek_FlushEvents();
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    ASSERT_TRUE(FramesUntil([&] { return name->gMode == vek_TTextField::IDLE_MODE; }, 100));
    events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, name), 1);
    for (const auto& e : events)
        if (e.gSource == name) {
            EXPECT_EQ(std::any_cast<std::string>(e.gExtra), "NameBob");
        }
}

} // namespace
