// A click reaches the button under the pointer however many other readers
// ask for the mouse button in the same frames (a canvas's drawing, the game
// loop, a watcher), and however slow the frames are.
#include "gui_test_support.h"

namespace {

using namespace guitest;

class GuiClicks : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        vek_TPanel* p = vek_CreatePanel("p", 0, 0, 400, 300);
        button_ = vek_CreateButton("b", "Play", 20, 20, 100, 30, p);
        // A drawing that reads the button, as a tactics board does.
        vek_TCanvas* board = vek_CreateCanvas("board", 200, 20, 150, 150, p);
        board->SetDraw([this] { boardSaw_ = MouseDown(1) || boardSaw_; });
        ShowPanels({p});
        MoveTo(50, 30);
        Frame();
        vek_FlushEvents();
    }
    int Selects() { return CountEvents(DrainEvents(), vek_EventGadgetSelect, button_); }

    vek_TButton* button_ = nullptr;
    bool boardSaw_ = false;
};

TEST_F(GuiClicks, AClickIsSelectedOnceWhoeverElseReadTheButtonFirst)
{
    struct Case {
        const char* what;
        // Between the press and the release, before the next frame.
        bool readBetween;
        // Frames with the button down.
        int heldFrames;
    };
    const Case cases[] = {
        {"press and release between two frames", false, 0},
        {"the press read elsewhere, released before the next frame", true, 0},
        {"the press read elsewhere, held over a frame", true, 1},
        {"an ordinary click", false, 2},
    };
    for (const Case& c : cases) {
        boardSaw_ = false;
        Press();
        if (c.readBetween) EXPECT_TRUE(MouseDown(1)) << c.what;
        Frame(c.heldFrames);
        Release();
        Frame(2);
        EXPECT_EQ(Selects(), 1) << c.what;
    }
}

TEST_F(GuiClicks, TheGuiTakesNoQuickClickFromTheOtherReaders)
{
    // A press and release between two frames: the board's drawing reads
    // it as held once, as it would with no buttons around.
    Press();
    Release();
    Frame();
    EXPECT_TRUE(boardSaw_);
    EXPECT_FALSE(MouseDown(1)) << "read once, then released";
    Frame();
    EXPECT_EQ(Selects(), 1);
}

TEST_F(GuiClicks, AFlushedPressIsNoClick)
{
    Press();
    Release();
    FlushMouse();
    Frame(2);
    EXPECT_EQ(Selects(), 0);
    // A press the window lost with the focus.
    Press();
    ReleaseHeldInput();
    Frame(2);
    EXPECT_EQ(Selects(), 0);
}

} // namespace
