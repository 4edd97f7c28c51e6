// Scroll bars, sliders and progress bars: values, geometry, mouse handling,
// events and the guarded cases.
#include "gui_test_support.h"

#include <climits>

namespace {

using namespace guitest;

class GuiValues : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        panel_ = vek_CreatePanel("p", 0, 0, 600, 500);
        ShowPanels({panel_});
    }
    // Presses at `from`, moves through `path` one frame each, releases;
    // returns the events without MouseOver.
    static std::vector<vek_TEvent> Drag(std::array<int, 2> from, std::vector<std::array<int, 2>> path)
    {
        vek_FlushEvents();
        MoveTo(from[0], from[1]);
        Press();
        Frame();
        for (auto p : path) {
            MoveTo(p[0], p[1]);
            Frame();
        }
        Release();
        Frame();
        return DrainEvents();
    }
    static std::vector<int> Values(const std::vector<vek_TEvent>& events, const vek_TGadget* source)
    {
        std::vector<int> out;
        for (const auto& e : events)
            if (e.gID == vek_EventGadgetAction && e.gSource == source) out.push_back(e.gData);
        return out;
    }
    vek_TPanel* panel_ = nullptr;
};

// --- Scroll bars --------------------------------------------------------------------------

TEST_F(GuiValues, ScrollBarValueClampsAndAlwaysRaisesAction)
{
    EXPECT_EQ(vek_CreateScrollBar("", 0, 0, 100, 0, 10, 5), nullptr);
    vek_TScrollBar* bar = vek_CreateScrollBar("bar", 100, 50, 177, 0, 658, 177, panel_);
    EXPECT_EQ((std::array{bar->gW, bar->gH}), (std::array{15.f, 177.f}));
    EXPECT_NEAR(bar->gUnit, 147.0 / 658, 1e-5);
    EXPECT_NEAR(bar->gLength, 39.54, 0.01);
    EXPECT_EQ(bar->gStart, 65);
    vek_FlushEvents();
    struct Case {
        int set, value;
    } cases[] = {{100, 100}, {100, 100}, {1000, 481}, {-5, 0}};
    for (const Case& c : cases) {
        bar->SetValue(c.set);
        EXPECT_EQ(bar->GetValue(), c.value);
    }
    EXPECT_EQ(Values(DrainEvents(), bar), (std::vector<int>{100, 100, 481, 0}));
    bar->SetValue(200);
    EXPECT_NEAR(bar->gStart, 65 + 200 * 147.0 / 658, 1e-3);

    // A maximum below the range: value 0, the thumb fills the track. No events.
    vek_FlushEvents();
    bar->SetMax(0);
    EXPECT_EQ((std::array{bar->GetMax(), bar->GetValue()}), (std::array{1, 0}));
    EXPECT_EQ(bar->gLength, 147);
    bar->SetRange(-4);
    EXPECT_EQ(bar->GetRange(), 1);
    EXPECT_EQ(vek_EventQueueSize(), 0);
    bar->SetInc(-3);
    bar->SetBigInc(-1);
    EXPECT_EQ((std::array{bar->gInc, bar->gBig}), (std::array{0, 0}));
    // A tiny maximum: the thumb is at least 6 long.
    bar->SetMax(100000);
    EXPECT_EQ(bar->gLength, 6);

    vek_TScrollBar* h = vek_CreateScrollBar("h", 10, 300, 200, 1, 400, 170, panel_);
    EXPECT_EQ(h->gAlign, vek_TScrollBar::HORIZ_ALIGN);
    EXPECT_EQ((std::array{h->gW, h->gH}), (std::array{200.f, 15.f}));
    EXPECT_EQ(h->gStart, 25);
    // Shorter than its two arrows: no track, and dragging stays at 0.
    vek_TScrollBar* stub = vek_CreateScrollBar("stub", 0, 0, 20, 0, 50, 10, panel_);
    EXPECT_EQ(stub->gUnit, 0);
    stub->SetPosition(5);
    EXPECT_EQ(stub->GetValue(), 0);
}

TEST_F(GuiValues, ScrollBarArrowsAndTrackStepOnceOnRelease)
{
    vek_TScrollBar* bar = vek_CreateScrollBar("bar", 100, 50, 177, 0, 658, 177, panel_);
    bar->SetInc(22);
    bar->SetBigInc(220);
    // The down arrow, held three frames: one step, on release.
    EXPECT_EQ(Values(Click(107, 220, 3), bar), (std::vector<int>{22}));
    // Pressed on the arrow, released far away: still one step.
    EXPECT_EQ(Values(Drag({107, 220}, {{400, 400}}), bar), (std::vector<int>{44}));
    EXPECT_EQ(Values(Click(107, 55), bar), (std::vector<int>{22}));   // up arrow
    bar->SetValue(0);
    EXPECT_EQ(Values(Click(107, 150), bar), (std::vector<int>{220}));   // track below the thumb
    EXPECT_EQ(Values(Click(107, 80), bar), (std::vector<int>{0}));      // above it
    EXPECT_EQ(bar->gPart, vek_TScrollBar::NO_PART);

    // Horizontal: the right arrow and the track left of the thumb.
    vek_TScrollBar* h = vek_CreateScrollBar("h", 10, 300, 200, 1, 400, 170, panel_);
    h->SetInc(5);
    EXPECT_EQ(Values(Click(200, 307), h), (std::vector<int>{5}));
    h->SetValue(200);
    EXPECT_EQ(Values(Click(30, 307), h), (std::vector<int>{190}));
}

TEST_F(GuiValues, ScrollBarThumbDragPinsAtTheEnds)
{
    vek_TScrollBar* bar = vek_CreateScrollBar("bar", 100, 50, 177, 0, 658, 177, panel_);
    // Grabbed 5 below the thumb's top (65); dragged above the track, past its end, then inside.
    auto events = Drag({107, 70}, {{107, 20}, {107, 400}, {107, 120}});
    EXPECT_EQ(bar->GetValue(), static_cast<int>((115 - 65) / bar->gUnit));
    EXPECT_EQ(bar->gStart, 115);   // follows the mouse smoothly
    std::vector<int> values = Values(events, bar);
    // The press frame drags too; the release adds nothing.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[2], 658 - 177);
    EXPECT_EQ(values[3], bar->GetValue());
    Drag({107, 120}, {{107, 400}});
    EXPECT_EQ(bar->gStart, 50 + 177 - (bar->gLength + 15));
}

TEST_F(GuiValues, ScrollBarWheelStepsWhileHovered)
{
    vek_TScrollBar* bar = vek_CreateScrollBar("bar", 100, 50, 177, 0, 658, 177, panel_);
    bar->SetInc(22);
    bar->SetValue(100);
    MoveTo(107, 150);
    Frame();
    PostMouseWheel(2);   // up: one step towards the start
    Frame();
    EXPECT_EQ(bar->GetValue(), 78);
    PostMouseWheel(-1);
    Frame();
    EXPECT_EQ(bar->GetValue(), 100);
    Frame();
    EXPECT_EQ(bar->GetValue(), 100);
}

// --- Sliders --------------------------------------------------------------------------------

TEST_F(GuiValues, SliderPositionSnapsToTheNearestStep)
{
    EXPECT_EQ(vek_CreateSlider("", 0, 0, 114, 1, 0, 50, 1), nullptr);
    vek_FlushEvents();
    vek_TSlider* s = vek_CreateSlider("s", 20, 100, 114, 1, 0, 50, 1, panel_);
    EXPECT_EQ(Values(DrainEvents(), s), (std::vector<int>{0}));   // created at the start value
    EXPECT_EQ((std::array{s->gSX, s->gSY, s->gSLen}), (std::array{27, 100, 100}));
    EXPECT_FLOAT_EQ(s->gUnit, 2.0f);
    vek_TSlider* v = vek_CreateSlider("v", 300, 20, 114, 0, 0, 50, 1, panel_);
    EXPECT_EQ((std::array{v->gSX, v->gSY}), (std::array{300, 27}));
    struct Case {
        int offset, horizontal, vertical;
    } cases[] = {{72, 36, 14}, {73, 36, 14}, {74, 37, 13}, {75, 37, 13}, {0, 0, 50}, {-9, 0, 50}, {100, 50, 0},
                 {500, 50, 0}};
    for (const Case& c : cases) {
        s->SetPosition(c.offset);
        v->SetPosition(c.offset);
        EXPECT_EQ((std::array{s->GetValue(), v->GetValue()}), (std::array{c.horizontal, c.vertical})) << c.offset;
    }
    // The bar is centred on the value's point; a vertical slider starts at the bottom.
    s->SetValue(37);
    EXPECT_EQ(s->gStart, 27 + 74 - 7);
    v->SetValue(0);
    EXPECT_EQ(v->gStart, 20 + 114 - 14);   // the bar's centre 7 above the track's end
    v->SetValue(50);
    EXPECT_EQ(v->gStart, 20);
}

TEST_F(GuiValues, SliderDraggedAndClickedWithTheMouse)
{
    vek_TSlider* s = vek_CreateSlider("s", 20, 100, 114, 1, 0, 50, 1, panel_);
    // Pressed on the bar (20..35), dragged to 72 and 74 pixels along the track.
    auto events = Drag({25, 107}, {{27 + 72, 107}, {27 + 74, 107}});
    EXPECT_EQ(s->GetValue(), 37);
    // Two actions per frame of the drag, the same value twice.
    EXPECT_EQ(Values(events, s), (std::vector<int>{0, 0, 36, 36, 37, 37}));
    // A click right of the bar: one increment on release.
    EXPECT_EQ(Values(Click(120, 107), s), (std::vector<int>{38}));
    EXPECT_EQ(Values(Click(22, 107), s), (std::vector<int>{37}));

    // Vertical: a click above the bar raises the value.
    vek_TSlider* v = vek_CreateSlider("v", 300, 20, 114, 0, 0, 100, 5, panel_);
    v->SetValue(50);
    EXPECT_EQ(Values(Click(307, 30), v), (std::vector<int>{55}));
    EXPECT_EQ(Values(Click(307, 125), v), (std::vector<int>{50}));
    // The wheel does not move sliders.
    MoveTo(307, 60);
    Frame();
    PostMouseWheel(1);
    Frame();
    EXPECT_EQ(v->GetValue(), 50);
}

TEST_F(GuiValues, SliderRangesAndIncrementsThatNeedGuarding)
{
    // Reversed ends are swapped.
    vek_TSlider* s = vek_CreateSlider("s", 20, 100, 114, 1, 50, 0, 1, panel_);
    EXPECT_EQ((std::array{s->gStartVal, s->gEndVal, s->GetValue()}), (std::array{0, 50, 50}));
    s->SetRange(10, -10);
    EXPECT_EQ((std::array{s->gStartVal, s->gEndVal}), (std::array{-10, 10}));
    s->SetIncrement(-3);
    EXPECT_EQ(s->gInc, 3);

    // No steps (increment 0, or one value): unit 0, the bar at the start, drags keep the value.
    struct NoStep {
        int start, end, inc, set, value;
    } none[] = {{0, 50, 0, 20, 20}, {5, 5, 1, 9, 5}, {5, 5, 0, 1, 5}};
    for (const NoStep& c : none) {
        vek_TSlider* n = vek_CreateSlider("n", 20, 200, 114, 1, c.start, c.end, c.inc, panel_);
        EXPECT_EQ(n->gUnit, 0);
        n->SetValue(c.set);
        EXPECT_EQ(n->gStart, 20);
        n->SetPosition(60);
        EXPECT_EQ(n->GetValue(), c.value);
        Click(130, 207);   // beside the bar
        EXPECT_EQ(n->GetValue(), std::clamp(c.value + c.inc, c.start, c.end));
    }

    // Increments above 1 step by the increment along the track.
    struct Step {
        int align, start, end, inc, offset, value, startPixel;
    } steps[] = {
        {1, 0, 50, 5, 72, 35, 27 + 70 - 7},    // 10 pixels per step of 5
        {1, 0, 50, 5, 76, 40, 27 + 80 - 7},
        {0, 0, 50, 5, 72, 15, 27 + 100 - 30 - 7},
        {1, 0, 10, 3, 100, 9, 27 + 90 - 7},    // 30 pixels per step; 10 only by SetValue
        {1, 0, 10, 3, 1000, 10, 27 + 100 - 7},
        {1, 0, INT_MAX, 1, 100000, INT_MAX, 27 + 100 - 7},
    };
    for (const Step& c : steps) {
        vek_TSlider* t = vek_CreateSlider("t", 20, 20, 114, c.align, c.start, c.end, c.inc, panel_);
        t->SetPosition(c.offset);
        EXPECT_EQ(t->GetValue(), c.value) << c.inc << " " << c.offset;
        EXPECT_EQ(t->gStart, c.startPixel) << c.inc << " " << c.offset;
    }

    // Moving the slider takes its track along.
    s->SetRange(0, 50);
    s->SetIncrement(1);
    s->SetValue(25);
    s->PositionGadget(50, 60);
    EXPECT_EQ((std::array{s->gSX, s->gSY, s->gStart}), (std::array{57, 60, 57 + 50 - 7}));
    s->MoveGadget(10, 5);
    EXPECT_EQ((std::array{s->gSX, s->gSY, s->gStart}), (std::array{67, 65, 67 + 50 - 7}));
}

// --- Progress bars ------------------------------------------------------------------------------

TEST_F(GuiValues, ProgressBarValueIsClampedAndRaisesAction)
{
    EXPECT_EQ(vek_CreateProgressBar("", "", 0, 0, 10, 10), nullptr);
    vek_TProgressBar* p = vek_CreateProgressBar("prg", "Loading", 50, 40, 110, 20, panel_);
    vek_FlushEvents();
    for (int v : {40, 150, -5}) p->SetValue(v);
    EXPECT_EQ(Values(DrainEvents(), p), (std::vector<int>{40, 100, 0}));
    EXPECT_EQ(p->GetValue(), 0);
    EXPECT_EQ(p->gCapX, static_cast<int>(50 + 55 - TextWidth(p->gFont, "Loading") / 2));
    p->SetColour(9, 9, 9, 2);   // no such colour
    p->HexColour("00FF00", 1);
    EXPECT_EQ(p->gColour[0], (std::array{255, 255, 255}));
    EXPECT_EQ(p->gColour[1], (std::array{0, 255, 0}));
}

TEST_F(GuiValues, ProgressBarFillsItsShareOfTheInside)
{
    vek_TProgressBar* p = vek_CreateProgressBar("prg", "Cap", 50, 40, 110, 20, panel_);
    p->SetColour(10, 20, 30, 0);
    p->SetColour(200, 0, 0, 1);
    p->SetTextColour(1, 2, 3);
    struct Case {
        int value;
        float fill;
    } cases[] = {{40, 40}, {100, 100}, {0, 0}, {33, 33}};
    for (const Case& c : cases) {
        p->SetValue(c.value);
        auto calls = TraceFrame();
        const vek_DrawCall* filled = nullptr;
        const vek_DrawCall* empty = nullptr;
        const vek_DrawCall* caption = nullptr;
        for (const auto& d : calls) {
            if (d.kind == vek_DrawCall::ImageRect && d.image == vek_TProgressBar::gImage[4].get()) {
                if (d.r == 200) filled = &d;
                if (d.r == 10) empty = &d;
            }
            if (d.kind == vek_DrawCall::Text && d.text == "Cap") caption = &d;
        }
        ASSERT_TRUE(filled && empty && caption) << c.value;
        EXPECT_EQ((std::array{filled->x, filled->y, filled->w, filled->h}), (std::array{55.f, 42.f, c.fill, 16.f}));
        EXPECT_EQ((std::array{empty->x, empty->y, empty->w, empty->h}),
                  (std::array{55.f + c.fill, 45.f, 100 - c.fill, 10.f}));
        EXPECT_EQ((std::array{caption->x, caption->y}), (std::array{float(p->gCapX), 43.f}));
        EXPECT_EQ((std::array{caption->r, caption->g, caption->b}), (std::array{1, 2, 3}));
    }
}

} // namespace
