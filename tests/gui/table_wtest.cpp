// A table, a slider and a progress bar in a real window, drawn with the
// generated test skin: real clicks (xdotool) select a row, turn the wheel and
// drag the slider, and the back buffer shows the result.
#include "window_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace guitest;

const char* const kTitle = "Torvalo table window test";
constexpr uint32_t kIcon = 0xFFD02020, kHeader = 0xFFC8C8C8, kSelected = 0xFF285AC8, kFill = 0xFF00A000;

ImagePtr SolidImage(int w, int h, uint32_t argb)
{
    PixmapPtr p = SolidPixmap(w, h, argb);
    return LoadImage(p);
}

class TableWindow : public TestSkinWindow {
protected:
    TableWindow() : TestSkinWindow(kTitle) {}

    // Moves the real pointer (window coordinates) and waits until the GUI sees it.
    void PointerTo(int x, int y, const std::string& then = "")
    {
        std::string cmd = "xdotool mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y);
        if (!then.empty()) cmd += " " + then;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        ASSERT_TRUE(FramesUntil([&] { return MouseX() == x && MouseY() == y; })) << "pointer did not arrive";
    }
    void ButtonDown()
    {
        ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
        ASSERT_TRUE(FramesUntil([] { return MouseDown(1); }));
        DrawFrame();
    }
    void ButtonUp()
    {
        ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
        ASSERT_TRUE(FramesUntil([] { return !MouseDown(1); }));
        DrawFrame();
    }
    std::string window_;
};

TEST_F(TableWindow, RowSelectedWheelScrolledAndSliderDragged)
{
    // A panel at (50, 50); the table's top-left at (70, 70), rows 20 high.
    vek_TPanel* panel = vek_CreatePanel("tablepanel", 50, 50, 700, 500);
    vek_TTable* table = vek_CreateTable("tbl_players", 20, 20, 300, "", 24, nullptr, 17, 20, 1, panel);
    table->AddColumn(160, "");
    table->AddColumn(140, "");
    table->AddColumn(80, "", nullptr, 0, 1);
    table->SetColumnTextAll({"", "Name", "Club", "Value"});
    table->SetColour(200, 200, 200, 2, -1);
    table->SetColour(40, 90, 200, 1, -1);
    ImagePtr icon = SolidImage(12, 12, kIcon);
    for (int i = 0; i < 50; ++i)
        table->AddItem({"", "Player " + std::to_string(i), "Club " + std::to_string(i % 7), std::to_string(i * 1000)},
                       100 + i, {}, {icon});
    vek_TSlider* slider = vek_CreateSlider("sld_volume", 20, 360, 214, 1, 0, 100, 1, panel);
    vek_TProgressBar* progress = vek_CreateProgressBar("prg_load", "Loading", 300, 360, 210, 24, panel);
    progress->SetColour(0, 160, 0, 1);
    progress->SetValue(60);
    vek_TScreen* screen = vek_CreateScreen("tablescreen", "tests");
    screen->AddPanel(panel);
    vek_SetScreen("tablescreen");

    // Layout: the bar narrows the four columns (413 pixels) to 395: 19, 155, 136, 76.
    ASSERT_EQ(table->gScroll->gHidden, 0);
    ASSERT_EQ(table->gW, 395);
    PostMouseMove(790, 590);   // the cursor out of the way
    DrawFrame();
    PixmapPtr shot = DrawFrame();
    ASSERT_TRUE(shot);

    // Header, rows, the icon column, the scroll bar, the slider and the progress bar.
    EXPECT_TRUE(Near(shot, 192, 80, kHeader));
    EXPECT_TRUE(Near(shot, 192, 212, 0xFFFFFFFF));     // row 5, Name column, beside the text
    EXPECT_TRUE(Near(shot, 80, 101, kIcon));           // row 0's icon at (75, 96)
    EXPECT_TRUE(Near(shot, 475, 100, kScrollArrow));   // the bar's up arrow at (468, 93)
    EXPECT_TRUE(Near(shot, 475, 140, kScrollMiddle));  // its thumb, 62 long from 108
    EXPECT_TRUE(Near(shot, 197, 417, kScrollTrack));   // the slider's track
    EXPECT_TRUE(Near(shot, 78, 417, kScrollMiddle));   // its bar at value 0 (70..85)
    EXPECT_TRUE(Near(shot, 400, 422, kFill));          // 60 percent: 120 of 200 pixels filled
    EXPECT_TRUE(Near(shot, 520, 422, kProgressCentre));
    EXPECT_TRUE(Near(shot, 40, 40, 0xFF282828));

    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    window_ = RunText(std::string("timeout 10 xdotool search --sync --name '") + kTitle + "' | head -n 1");
    ASSERT_FALSE(window_.empty()) << "window not found by xdotool";

    // A real click on row 5 (rows start at 92, 22 apart).
    vek_FlushEvents();
    PointerTo(192, 212);
    ButtonDown();
    ButtonUp();
    ASSERT_TRUE(FramesUntil([&] { return table->SelectedItem() == 5; }));
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetSelect, table), 1);
    for (const auto& e : events)
        if (e.gID == vek_EventGadgetSelect) {
            EXPECT_EQ((std::array{e.gData, e.gX, e.gY}), (std::array{105, 1, 5}));
            EXPECT_EQ(std::any_cast<std::string>(e.gExtra), "Player 5");
        }
    PointerTo(790, 590);
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 192, 212, kSelected));   // highlighted
    EXPECT_TRUE(Near(shot, 192, 190, 0xFFFFFFFF));  // row 4 is not
    EXPECT_TRUE(Near(shot, 80, 211, kIcon));        // its icon drawn as before

    // The wheel turned down once over the table scrolls one row.
    PointerTo(192, 150);
    DrawFrame();
    ASSERT_EQ(std::system("xdotool click 5"), 0);
    ASSERT_TRUE(FramesUntil([&] { return table->gScroll->GetValue() == 22; })) << table->gScroll->GetValue();
    PointerTo(790, 590);
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 192, 190, kSelected));   // row 5 now where row 4 was
    EXPECT_TRUE(Near(shot, 192, 212, 0xFFFFFFFF));

    // The slider's bar dragged 120 pixels along the track (2 pixels per step).
    PointerTo(78, 417);
    ButtonDown();
    PointerTo(77 + 120, 417);
    ButtonUp();
    EXPECT_EQ(slider->GetValue(), 60);
    PointerTo(790, 590);
    shot = DrawFrame();
    EXPECT_TRUE(Near(shot, 197, 417, kScrollMiddle));   // the bar centred on the value's point
    EXPECT_TRUE(Near(shot, 78, 417, kScrollTrack));
}

} // namespace
