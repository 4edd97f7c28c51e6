// Scroll boxes: their bars, the scrolled and clipped content, backgrounds.
#include "gui_test_support.h"

namespace {

using namespace guitest;

class GuiScrollBox : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The panel lies at the origin, so a position in the panel is also the position on the
        // screen in the sums below.
        panel_ = vek_CreatePanel("p", 0, 0, 600, 500);
        ShowPanels({panel_});
    }
    vek_TPanel* panel_ = nullptr;
};

TEST_F(GuiScrollBox, KindsPlaceTheirBarsAndShrinkTheBox)
{
    // A box needs a name; with an empty one nothing is created.
    EXPECT_EQ(vek_CreateScrollBox("", 0, 0, 10, 10, 3, 0, 0), nullptr);
    vek_TScrollBox* b = vek_CreateScrollBox("box", 100, 50, 200, 150, vek_TScrollBox::B_SCROLL, 400, 300, panel_);
    // Each bar costs the box 18 pixels across its direction: 200 - 18 = 182 and 150 - 18 = 132.
    // The bar starts 15 from the outer edge, at 100 + 200 - 15 = 285, which leaves a gap of 3
    // after the box's new right edge at 282.
    EXPECT_EQ((std::array{b->gW, b->gH}), (std::array{182.f, 132.f}));
    ASSERT_TRUE(b->gVScroll && b->gHScroll);
    EXPECT_EQ(b->gVScroll->gName, "box:VScroll");
    EXPECT_EQ(b->gHScroll->gName, "box:HScroll");
    // The bars belong to the box's parent and stand beside the box, not among its children.
    EXPECT_EQ(b->gVScroll->gParent, panel_);
    // Leaves the 15 x 15 corner between them empty.
    EXPECT_EQ((std::array{b->gVScroll->gX, b->gVScroll->gY, b->gVScroll->gH}), (std::array{285.f, 50.f, 135.f}));
    EXPECT_EQ((std::array{b->gHScroll->gX, b->gHScroll->gY, b->gHScroll->gW}), (std::array{100.f, 185.f, 185.f}));
    // A bar's maximum is the size of the content and its range is the visible part, taken after
    // the box has shrunk: 132, not 150.
    EXPECT_EQ((std::array{b->gVScroll->GetMax(), b->gVScroll->GetRange()}), (std::array{300, 132}));
    EXPECT_EQ((std::array{b->gHScroll->GetMax(), b->gHScroll->GetRange()}), (std::array{400, 182}));

    // The fields v and h tell which bars are expected, w and h2 give the box's size afterwards,
    // and barLength is 0 without a bar. A single bar has no corner to leave free, so it runs the
    // full 150 or 200. Kind 7 behaves like 0.
    struct Case {
        int kind;
        bool v, h;
        float w, h2, barLength;
    } cases[] = {
        {vek_TScrollBox::V_SCROLL, true, false, 182, 150, 150},
        {vek_TScrollBox::H_SCROLL, false, true, 200, 132, 200},
        {0, false, false, 200, 150, 0},
        {7, false, false, 200, 150, 0},
    };
    for (const Case& c : cases) {
        vek_TScrollBox* k = vek_CreateScrollBox("k", 100, 50, 200, 150, c.kind, 400, 300, panel_);
        EXPECT_EQ(k->gVScroll != nullptr, c.v) << c.kind;
        EXPECT_EQ(k->gHScroll != nullptr, c.h) << c.kind;
        EXPECT_EQ((std::array{k->gW, k->gH}), (std::array{c.w, c.h2})) << c.kind;
        float length = k->gVScroll ? k->gVScroll->gH : k->gHScroll ? k->gHScroll->gW : 0;
        EXPECT_EQ(length, c.barLength) << c.kind;
        // Colours reach only the bars the box has.
        k->SetScrollColour(1, 2, 3, 0);
        // The last argument picks the bar, 0 for the vertical and 1 for the horizontal. The calls
        // are made for every kind, so they must also cope with a bar that is null.
        k->HexScrollColour("040506", 1);
        k->SetScrollAlpha(0.5f, 1);
        if (k->gVScroll) {
            EXPECT_EQ(k->gVScroll->gColour, (std::array{1, 2, 3}));
        }
        if (k->gHScroll) {
            EXPECT_EQ(k->gHScroll->gColour, (std::array{4, 5, 6}));
            EXPECT_EQ(k->gHScroll->gAlpha, 0.5f);
        }
    }
}

TEST_F(GuiScrollBox, ContentIsShiftedByTheBarsAndClipped)
{
    vek_TScrollBox* b = vek_CreateScrollBox("box", 100, 50, 200, 150, vek_TScrollBox::B_SCROLL, 400, 300, panel_);
    vek_TButton* inside = vek_CreateButton("in", "In", 10, 50, 60, 20, b);
    vek_TButton* above = vek_CreateButton("up", "Up", 10, 0, 60, 20, b);
    b->gVScroll->SetValue(40);
    b->gHScroll->SetValue(5);
    MoveTo(590, 490);
    Frame();   // the offsets follow the bars during the update
    // The offsets are the bars' values negated: moving a bar forward moves the content up or left.
    EXPECT_EQ((std::array{b->gOX, b->gOY}), (std::array{-5, -40}));

    auto calls = TraceFrame();
    const vek_DrawCall* corner = nullptr;
    const vek_DrawCall* hidden = nullptr;
    // Both buttons draw the same image, so their heights on the screen tell them apart: 50 + 50 -
    // 40 = 60 for the inner one and 50 + 0 - 40 = 10 for the upper one.
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Image && c.image == vek_TButton::gImage[0].get()) {
            if (c.y == 60) corner = &c;
            if (c.y == 10) hidden = &c;
        }
    // 10 below the box's top, and clipped 2 pixels inside the box.
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->x, 105);
    // The clip starts from the shrunk box of 182 x 132 and loses 2 on each side, which gives 178 x
    // 128 at (102, 52).
    EXPECT_EQ((std::array{corner->vx, corner->vy, corner->vw, corner->vh}), (std::array{102, 52, 178, 128}));
    // Scrolled out: drawn outside the clip, so not visible.
    ASSERT_TRUE(hidden);
    EXPECT_LT(hidden->y + 20, hidden->vy);

    // Both still take the mouse at their scrolled places.
    EXPECT_EQ(CountEvents(Click(120, 65), vek_EventGadgetSelect, inside), 1);
    // The clip limits drawing only. The click at y 15 is above the box's top at 50, yet inside the
    // button's shifted span of 10 to 30.
    EXPECT_EQ(CountEvents(Click(120, 15), vek_EventGadgetSelect, above), 1);
}

TEST_F(GuiScrollBox, BackgroundOutlineFillOrNothing)
{
    vek_TScrollBox* b = vek_CreateScrollBox("box", 100, 50, 200, 150, 0, 0, 0, panel_);
    b->SetColour(7, 8, 9);
    // A red value of 7 marks the box's own lines and rectangles among all the calls of the frame.
    auto mine = [&] {
        std::vector<vek_DrawCall> out;
        for (const auto& c : TraceFrame())
            if ((c.kind == vek_DrawCall::Line || c.kind == vek_DrawCall::Rect) && c.r == 7) out.push_back(c);
        return out;
    };
    auto lines = mine();
    ASSERT_EQ(lines.size(), 4u);
    // For a line, w and h hold the end point, not a size. The outline runs one pixel outside the
    // box, from 100 - 1 = 99 to 100 + 200 + 1 = 301, and its last line goes up the left side.
    EXPECT_EQ((std::array{lines[0].x, lines[0].y, lines[0].w, lines[0].h}), (std::array{99.f, 49.f, 301.f, 49.f}));
    EXPECT_EQ((std::array{lines[3].x, lines[3].y, lines[3].w, lines[3].h}), (std::array{99.f, 200.f, 99.f, 50.f}));
    b->SetBackground(2);
    auto fill = mine();
    ASSERT_EQ(fill.size(), 1u);
    // For a rectangle, w and h are sizes: the fill covers the same one-pixel margin, so 200 + 2
    // and 150 + 2.
    EXPECT_EQ((std::array{fill[0].x, fill[0].y, fill[0].w, fill[0].h}), (std::array{99.f, 49.f, 202.f, 152.f}));
    b->SetBackground(0);
    EXPECT_TRUE(mine().empty());
}

} // namespace
