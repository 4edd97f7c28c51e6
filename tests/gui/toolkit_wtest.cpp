// The toolkit in a real window: a test screen drawn with the generated test
// skin, checked by its pixels, and a check box clicked with real mouse
// events (xdotool).
#include "window_test_support.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace guitest;

const char* const kTitle = "Torvalo GUI window test";

class ToolkitWindow : public TestSkinWindow {
protected:
    ToolkitWindow() : TestSkinWindow(kTitle) {}

    testsupport::TempDir dir_;
};

TEST_F(ToolkitWindow, TestScreenDrawsAndAClickTicksTheCheckBox)
{
    const std::string picture = dir_.str() + "picture.png";
    ASSERT_TRUE(SavePixmapPNG(SolidPixmap(64, 32, 0xFFC83296), picture));

    vek_TPanel* panel = vek_CreatePanel("testpanel", 100, 100, 400, 300);
    vek_CreateLabel("lbl_caption", "Caption text", 20, 20, 200, 20, 0, 0, panel);
    vek_CreateImage("img_picture", picture, 20, 60, 64, 32, 1, panel);
    vek_TButton* button = vek_CreateButton("btn_go", "Go", 20, 120, 120, 30, panel);
    vek_TCheckBox* check = vek_CreateCheckBox("chk_tick", "Tick me", 20, 180, 0, panel);
    vek_TScreen* screen = vek_CreateScreen("testscreen", "tests");
    screen->AddPanel(panel);
    vek_SetScreen("testscreen");
    ASSERT_EQ(vek_GetGadget("TestPanel/Chk_Tick"), check);

    PostMouseMove(700, 550);   // the cursor out of the way
    DrawFrame();
    PixmapPtr shot = DrawFrame();
    ASSERT_TRUE(shot);

    // The panel's nine-slice border: corners, edges and centre of the test skin.
    EXPECT_TRUE(Near(shot, 102, 102, kPanelCorner));
    EXPECT_TRUE(Near(shot, 497, 102, kPanelCorner));   // the top-right corner starts at x 100 + 400 - 5
    EXPECT_TRUE(Near(shot, 102, 397, kPanelCorner));
    EXPECT_TRUE(Near(shot, 497, 397, kPanelCorner));
    EXPECT_TRUE(Near(shot, 300, 102, kPanelEdge));
    EXPECT_TRUE(Near(shot, 102, 250, kPanelEdge));
    EXPECT_TRUE(Near(shot, 400, 350, kPanelCentre));
    EXPECT_TRUE(Near(shot, 50, 50, 0xFF282828));       // outside: the cleared background

    // The caption: dark text pixels inside the label's area, none beside it.
    int dark = 0, darkBeside = 0;
    auto isDark = [](Rgb p) { return p.r < 90 && p.g < 90 && p.b < 90; };
    for (int y = 120; y < 140; ++y) {
        for (int x = 120; x < 320; ++x) dark += isDark(PixelAt(shot, x, y));
        for (int x = 330; x < 480; ++x) darkBeside += isDark(PixelAt(shot, x, y));
    }
    EXPECT_GT(dark, 30);
    EXPECT_EQ(darkBeside, 0);

    // The image, stretched into its box.
    EXPECT_TRUE(Near(shot, 152, 176, 0xFFC83296));
    // The button: its skin's corner and centre.
    EXPECT_TRUE(Near(shot, 121, 221, kButtonCorner));
    EXPECT_TRUE(Near(shot, 130, 235, kButtonCentre));
    // The check box: unticked.
    EXPECT_TRUE(Near(shot, 132, 283, kBoxUnticked));

    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    std::string window = RunText(std::string("timeout 10 xdotool search --sync --name '") + kTitle + "' | head -n 1");
    ASSERT_FALSE(window.empty()) << "window not found by xdotool";

    // Hovering the button shows the mouse-over cursor, 5 pixels left of the pointer.
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 200 235").c_str()), 0);
    bool hovered = false;
    for (int i = 0; i < 100 && !hovered; ++i) {
        shot = DrawFrame();
        hovered = button->gState == vek_TGadget::MOUSEOVER_STATE && MouseX() == 200 && MouseY() == 235;
        Delay(10);
    }
    ASSERT_TRUE(hovered) << "the pointer did not reach the window";
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 197, 238, 0xFFFFFF00));

    // A real click on the box: press, a few frames, release.
    vek_FlushEvents();
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 127 287 mousedown 1").c_str()), 0);
    for (int i = 0; i < 100 && !MouseDown(1); ++i) {
        DrawFrame();
        Delay(10);
    }
    ASSERT_TRUE(MouseDown(1));
    DrawFrame();
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    bool ticked = false;
    for (int i = 0; i < 100 && !ticked; ++i) {
        DrawFrame();
        ticked = check->GetState() == 1;
        Delay(10);
    }
    ASSERT_TRUE(ticked);
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetAction, check), 1);
    for (const auto& e : events) {
        if (e.gSource == check) {
            EXPECT_EQ(e.gData, 1);
        }
    }

    // The box now shows its ticked frame.
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " 700 550").c_str()), 0);
    for (int i = 0; i < 100 && MouseX() != 700; ++i) {
        DrawFrame();
        Delay(10);
    }
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 132, 283, kBoxTicked));
    EXPECT_TRUE(Near(shot, 121, 281, kBoxTicked));
    EXPECT_TRUE(Near(shot, 120, 280, kBoxBorder));
}

} // namespace
