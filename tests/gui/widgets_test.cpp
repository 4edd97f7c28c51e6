// Labels, groups, images, canvases, buttons and check boxes.
#include "gui_test_support.h"

#include <limits>

namespace {

using namespace guitest;

// Adds nothing to GuiTest; the name of its own groups these cases in the test output and in
// filters.
class GuiWidgets : public GuiTest {};

using Lines = std::vector<std::string>;

TEST_F(GuiWidgets, LabelWrapsGreedilyAtTheAvailableWidth)
{
    FontPtr font = vek_GetFont("default");
    // Widths are measured rather than written as numbers, so each case sits exactly on or one
    // pixel off the breaking point whatever the font's metrics. With a background the text gets w
    // - 4 pixels, so pair + 4 is the narrowest label that still holds the pair.
    const int pair = TextWidth(font, "alpha beta");
    struct Case {
        int w;
        int background;
        Lines lines;
    } cases[] = {
        {pair, 0, {"alpha beta", "gamma"}},
        {pair - 1, 0, {"alpha", "beta", "gamma"}},   // one pixel short: the pair breaks
        {pair + 4, 1, {"alpha beta", "gamma"}},      // the background keeps 2 pixels each side
        {pair + 3, 1, {"alpha", "beta", "gamma"}},
        {0, 0, {"alpha beta gamma"}},                // width 0 never wraps
        {5, 0, {"alpha", "beta", "gamma"}},          // words wider than the label stand alone
    };
    for (const auto& c : cases) {
        vek_TLabel* l = vek_CreateLabel("l", "", 0, 0, c.w, 100);
        l->SetBackground(c.background);
        l->SetText("alpha beta gamma");
        EXPECT_EQ(l->gText, c.lines) << c.w << " " << c.background;
        // Wrapping only fills gText; GetText gives back the text as it was set, without the line
        // breaks.
        EXPECT_EQ(l->GetText(), "alpha beta gamma");
    }
    vek_TLabel* empty = vek_CreateLabel("e", "", 0, 0, 100, 20);
    // Empty text still yields one empty line, not an empty list.
    EXPECT_EQ(empty->gText, Lines{""});
    vek_TLabel* spaces = vek_CreateLabel("s", "a  b", 0, 0, 300, 20);
    // The run of two blanks survives: a line that fits is not rebuilt with single spaces.
    EXPECT_EQ(spaces->gText, Lines{"a  b"});
}

TEST_F(GuiWidgets, LabelAlignment)
{
    FontPtr font = vek_GetFont("default");
    // Each line advances by the font height plus a gap of 3. No gap follows the last line, which
    // is why two lines take 2 * pitch - 3 in all.
    const int pitch = TextHeight(font) + 3;
    vek_TLabel* l = vek_CreateLabel("l", "", 10, 10, 100, 40, 1, 1);
    l->SetText("wide enough words to wrap twice");
    // The new width is exactly that of the first three words, so the rest has to go to a second
    // line. The size check after it also protects the reads of element 1 below.
    l->SetDimensions(TextWidth(font, "wide enough words"), 40);
    ASSERT_EQ(l->gText.size(), 2u);
    const int total = 2 * pitch - 3;
    EXPECT_EQ(l->gTY[0], static_cast<int>(20 - total / 2));
    EXPECT_EQ(l->gTY[1], l->gTY[0] + pitch);
    // Both halves are truncated separately, and the order matters for odd widths: a label 100 wide
    // with a line of 51 gives 50 - 25 = 25, while (100 - 51) / 2 would give 24.
    EXPECT_EQ(l->gTX[1], static_cast<int>(l->gW / 2) - TextWidth(font, l->gText[1]) / 2);
    l->SetXAlign(2);
    l->SetYAlign(2);
    EXPECT_EQ(l->gTX[1], static_cast<int>(l->gW) - TextWidth(font, l->gText[1]));
    EXPECT_EQ(l->gTY[0], 40 - total);
    l->SetBackground(1);
    // The background insets the right edge by 2 pixels as well. The line is measured from gText
    // after the call, so the check holds whichever words the first line keeps in the narrower
    // space.
    EXPECT_EQ(l->gTX[0], static_cast<int>(l->gW) - (2 + TextWidth(font, l->gText[0])));
    l->SetXAlign(0);
    l->SetYAlign(0);
    EXPECT_EQ(l->gTX[0], 2);
    EXPECT_EQ(l->gTY[0], 2);

    // The worked example: 40 high, a font 12 high, two lines: pitch 15, total 27, start 7.
    for (int size = 6; size < 20; ++size) {
        FontPtr f = LoadImageFont("incbin::Inc/testfont.ttf", size);
        if (!f || f->Height() != 12) continue;
        // The font is assigned straight to the field, so the setters that follow are what the new
        // line positions come from.
        l->gFont = f;
        l->SetYAlign(1);
        l->SetBackground(0);
        ASSERT_EQ(l->gText.size(), 2u);
        EXPECT_EQ(l->gTY[0], 7);
        EXPECT_EQ(l->gTY[1], 22);
        break;
    }

    // Drawing: background rectangle in its colour, then each line in the text colour.
    vek_TPanel* p = vek_CreatePanel("p", 100, 100, 300, 300);
    vek_TLabel* d = vek_CreateLabel("d", "one", 20, 30, 100, 20, 0, 0, p);
    d->SetBackground(1);
    d->SetColour(1, 2, 3);
    d->SetTextColour(4, 5, 6);
    d->SetTextAlpha(0.5f);
    ShowPanels({p});
    auto calls = TraceFrame();
    std::vector<vek_DrawCall> mine;
    // Only rectangles and texts are kept, which leaves out the other draws of the frame, such as
    // the panel's skin. The label must then account for both remaining calls, in this order.
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Rect || c.kind == vek_DrawCall::Text) mine.push_back(c);
    ASSERT_EQ(mine.size(), 2u);
    // Draw positions are on the screen: the panel's 100, 100 plus the label's 20, 30. The text
    // lies 2 pixels further in because of the background.
    EXPECT_EQ((std::array{mine[0].x, mine[0].y, mine[0].w, mine[0].h}), (std::array{120.f, 130.f, 100.f, 20.f}));
    EXPECT_EQ((std::array{mine[0].r, mine[0].g, mine[0].b}), (std::array{1, 2, 3}));
    EXPECT_EQ((std::array{mine[1].x, mine[1].y}), (std::array{122.f, 132.f}));
    EXPECT_EQ((std::array{mine[1].r, mine[1].g, mine[1].b}), (std::array{4, 5, 6}));
    EXPECT_FLOAT_EQ(mine[1].alpha, 0.5f);
}

// A clipped label keeps one line; a text too long for it ends in an
// ellipsis and fits the label.
TEST_F(GuiWidgets, AClippedLabelShortensALongTextWithAnEllipsis)
{
    FontPtr font = vek_GetFont("default");
    vek_TLabel* l = vek_CreateLabel("l", "", 10, 10, 80, 20, 0, 0);
    l->SetClip(1);
    // A single word without blanks offers no place to wrap, so shortening is the only way to make
    // it fit.
    l->SetText(std::string(200, 'm'));
    ASSERT_EQ(l->gText.size(), 1u);
    // The ellipsis is one character but three bytes in UTF-8, and size() counts bytes. Taking 3
    // off therefore leaves the number of m's that were kept.
    EXPECT_EQ(l->gText[0], std::string(l->gText[0].size() - 3, 'm') + "\u2026");
    EXPECT_LE(TextWidth(font, l->gText[0]), 80);
    EXPECT_EQ(l->GetText(), std::string(200, 'm'));
    l->SetText("Kai Lund");
    EXPECT_EQ(l->gText, std::vector<std::string>{"Kai Lund"});
}

TEST_F(GuiWidgets, GroupLaysOutItsChildren)
{
    // An axis that is centred places each child on its own; the other axes stack the children with
    // a gap of 5. In the 200 x 100 group, with children of 50 x 20 and 100 x 30, the column has x
    // (200 - 50) / 2 = 75 and (200 - 100) / 2 = 50, and y 0 and 20 + 5 = 25. From the bottom-right
    // corner, the first child sits at 150, 80 and the second at 150 - 5 - 100 = 45 and 80 - 5 - 30
    // = 45.
    struct Case {
        int xalign, yalign;
        std::array<int, 4> at;   // x, y of the two children
    } cases[] = {
        {1, 0, {75, 0, 50, 25}},    // a centred column
        {0, 0, {0, 0, 55, 25}},     // a staircase
        {2, 2, {150, 80, 45, 45}},  // from the bottom-right corner
        {0, 1, {0, 40, 55, 35}},    // a vertically centred row
    };
    for (const auto& c : cases) {
        // Every case creates gadgets with the same names, so the previous case's are cleared
        // first.
        vek_GUI::Reset();
        vek_TGroup* g = vek_CreateGroup("g", 0, 0, 10, 10, c.xalign, c.yalign);
        vek_TLabel* a = vek_CreateLabel("a", "", 0, 0, 50, 20, 0, 0, g);
        vek_TLabel* b = vek_CreateLabel("b", "", 0, 0, 100, 30, 0, 0, g);
        vek_TLabel* hidden = vek_CreateLabel("h", "", 3, 3, 10, 10, 0, 0, g);
        hidden->Hide();
        EXPECT_EQ(g->gRenderBoundaries, 0);
        // The group starts at 10 x 10; the positions checked below are those for the new size, so
        // the resize has to lay the children out again.
        g->SetDimensions(200, 100);
        EXPECT_EQ((std::array{int(a->gX), int(a->gY), int(b->gX), int(b->gY)}), c.at) << c.xalign << c.yalign;
        EXPECT_EQ(hidden->gX, 3);   // hidden children are not placed
    }
}

TEST_F(GuiWidgets, ImageFitsOrAlignsInItsBox)
{
    ImagePtr pic = CreateImage(40, 20);
    vek_TImage* img = vek_CreateImage("img", "", 10, 10, 100, 50, 1);
    EXPECT_FALSE(img->gImage);
    img->SetImage(pic);
    EXPECT_EQ((std::array{img->gX, img->gY, img->gW, img->gH}), (std::array{10.f, 10.f, 100.f, 50.f}));
    img->SetFit(0);
    img->SetXAlign(1);
    img->SetYAlign(1);
    // The box stays 10, 10, 100 x 50 while the gadget shrinks to the 40 x 20 picture: x is 10 +
    // (100 - 40) / 2 = 40 and y is 10 + (50 - 20) / 2 = 25. Aligned to the far edges, they become
    // 70 and 40.
    EXPECT_EQ((std::array{img->gX, img->gY, img->gW, img->gH}), (std::array{40.f, 25.f, 40.f, 20.f}));
    img->SetYAlign(2);
    EXPECT_EQ(img->gY, 40);
    img->SetXAlign(2);
    EXPECT_EQ(img->gX, 70);
    img->SetDimensions(0, 60);   // 0 keeps the box's width
    EXPECT_EQ((std::array{img->gOw, img->gOh}), (std::array{100, 60}));
    // Moving the gadget takes its box along.
    img->PositionGadget(0, 0);
    EXPECT_EQ((std::array{img->gX, img->gY}), (std::array{0.f, 0.f}));
    // With the box now 60 high, the picture stood at 70, 50. Going to 0, 0 shifts the box by the
    // same -70, -50, from 10, 10 to -60, -40.
    EXPECT_EQ((std::array{img->gOx, img->gOy}), (std::array{-60, -40}));

    vek_TImage* missing = vek_CreateImage("missing", "/no/such/file.png", 0, 0, 30, 30, 0);
    EXPECT_FALSE(missing->gImage);
    EXPECT_EQ(missing->gURL, "/no/such/file.png");
    EXPECT_EQ(missing->gW, 30);   // no picture: keeps its size
}

TEST_F(GuiWidgets, CanvasDrawsThroughItsCallbackAndReportsClicks)
{
    vek_TPanel* p = vek_CreatePanel("p", 100, 100, 400, 300);
    vek_TCanvas* c = vek_CreateCanvas("c", 50, 40, 200, 100, p);
    c->SetColour(9, 8, 7);
    int calls = 0;
    // The drawing state is copied inside the callback, because the origin and viewport set for the
    // canvas are gone once the frame ends.
    TDrawState inside;
    c->SetDraw([&] {
        ++calls;
        inside = GetDrawState();
    });
    ShowPanels({p});
    auto drawn = TraceFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ((std::array{inside.originX, inside.originY}), (std::array{150.f, 140.f}));
    EXPECT_EQ((std::array{inside.vx, inside.vy, inside.vw, inside.vh}), (std::array{150, 140, 200, 100}));
    bool cleared = false;
    for (const auto& d : drawn)
        if (d.kind == vek_DrawCall::Rect && d.x == 0 && d.y == 0 && d.w == 200 && d.h == 100 && d.r == 9) cleared = true;
    EXPECT_TRUE(cleared);
    EXPECT_EQ(GetDrawState().originX, 0);   // restored afterwards

    // Events off: none, and the cursor stays normal.
    auto events = Click(160, 150);
    EXPECT_TRUE(events.empty());

    c->SetEvents(1);
    events = Click(160, 150, 2);
    // Two frames held give one action each, and the release adds the select. Positions are
    // relative to the canvas: 160 - 150 and 150 - 140 make 10, 10.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].gID, vek_EventGadgetAction);
    EXPECT_EQ(events[1].gID, vek_EventGadgetAction);
    EXPECT_EQ(events[2].gID, vek_EventGadgetSelect);
    for (const auto& e : events) {
        EXPECT_EQ(e.gSource, c);
        EXPECT_EQ((std::array{e.gX, e.gY}), (std::array{10, 10}));
    }
    MoveTo(160, 150);
    Press();
    Frame();
    EXPECT_EQ(vek_GUI::gCursorType, vek_CursorDown);
    Release();
    Frame();
}

TEST_F(GuiWidgets, ButtonPressHeldAndReleased)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateButton("b", "Go", 20, 20, 100, 30, p);
    ShowPanels({p});
    // Pressed in one frame, held two more, released in the fourth.
    auto events = Click(50, 30, 3);
    ASSERT_EQ(events.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i].gID, vek_EventGadgetAction);
    EXPECT_EQ(events[3].gID, vek_EventGadgetSelect);
    for (const auto& e : events) {
        EXPECT_EQ(e.gSource, b);
        // Unlike a canvas, a button does not report where it was clicked.
        EXPECT_EQ((std::array{e.gData, e.gX, e.gY}), (std::array{0, 0, 0}));
        EXPECT_FALSE(e.gExtra.has_value());
    }
    // The button is polled: a held mouse that slides onto it from beside presses it.
    vek_FlushEvents();
    MoveTo(200, 200);
    Press();
    // This frame makes the press visible while the pointer is still beside the button. The single
    // action counted below belongs to the next frame, after the slide.
    Frame();
    MoveTo(50, 30);
    Frame();
    Release();
    Frame();
    auto slid = DrainEvents();
    EXPECT_EQ(CountEvents(slid, vek_EventGadgetAction, b), 1);
    EXPECT_EQ(CountEvents(slid, vek_EventGadgetSelect, b), 1);
}

TEST_F(GuiWidgets, ButtonCaptionAndFont)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateButton("btn_play", "Play", 20, 20, 100, 30, p);
    ASSERT_TRUE(b->gLabel);
    EXPECT_EQ(b->gLabel->gName, "btn_play:Label");
    EXPECT_EQ(b->gLabel->GetText(), "Play");
    EXPECT_EQ((std::array{b->gLabel->gXAlign, b->gLabel->gYAlign}), (std::array{1, 1}));
    EXPECT_EQ((std::array{b->gLabel->gW, b->gLabel->gH}), (std::array{100.f, 30.f}));
    b->SetText("Stop");
    EXPECT_EQ(b->gLabel->GetText(), "Stop");
    b->SetTextColour(1, 2, 3);
    EXPECT_EQ(b->gLabel->gTextColour, (std::array{1, 2, 3}));
    EXPECT_EQ(b->gTextColour, (std::array{1, 2, 3}));
    FontPtr own = b->gFont;
    b->SetFont("Large");
    EXPECT_EQ(b->gLabel->gFont, vek_GetFont("large"));
    // SetFont reaches the caption's label only; the button's own gFont keeps its value. The font
    // name is matched without regard to case.
    EXPECT_EQ(b->gFont, own);
}

TEST_F(GuiWidgets, RoundButtonHitsStrictlyInsideItsRadius)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* r = vek_CreateCircleButton("round", "", 100, 100, 20, p);
    ShowPanels({p});
    EXPECT_EQ((std::array{r->gW, r->gH}), (std::array{40.f, 40.f}));
    // The centre is 100, 100 and the radius 20: a click 19 pixels away hits, one exactly 20 away
    // misses.
    EXPECT_EQ(CountEvents(Click(119, 100), vek_EventGadgetSelect, r), 1);
    EXPECT_EQ(CountEvents(Click(120, 100), vek_EventGadgetSelect, r), 0);
    EXPECT_EQ(CountEvents(Click(81, 100), vek_EventGadgetSelect, r), 1);
    EXPECT_EQ(CountEvents(Click(100, 80), vek_EventGadgetSelect, r), 0);
    r->SetTopLeft(10, 10);   // the top-left of its square: the centre moves to (30, 30)
    EXPECT_EQ((std::array{r->gX, r->gY}), (std::array{30.f, 30.f}));
}

TEST_F(GuiWidgets, RoundButtonRadiusOutOfRangeGivesAnIntDiameter)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    // Doubling this radius would overflow an int. It is limited to half of vek_kGadgetReach before
    // the diameter is formed, and a negative radius becomes 0.
    vek_TButton* huge = vek_CreateCircleButton("huge", "", 0, 0, std::numeric_limits<int>::max(), p);
    vek_TButton* negative = vek_CreateCircleButton("negative", "", 0, 0, -5, p);
    EXPECT_EQ(huge->gRadius, vek_kGadgetReach / 2);
    EXPECT_EQ(huge->gW, float(vek_kGadgetReach));
    EXPECT_EQ(negative->gRadius, 0);
    EXPECT_EQ(negative->gW, 0.f);
}

TEST_F(GuiWidgets, ImageButtonTakesItsPicturesSize)
{
    testsupport::TempDir dir;
    std::string file = dir.str() + "pic.png";
    ASSERT_TRUE(SavePixmapPNG(SolidPixmap(30, 16, 0xFF102030), file));
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateImageButton("pic", file, 40, 50, 0, 0, p);
    EXPECT_EQ((std::array{b->gW, b->gH}), (std::array{30.f, 16.f}));
    EXPECT_EQ(b->gBackground, 0);
    EXPECT_EQ(b->gLabel, nullptr);
    EXPECT_EQ((std::array{b->gImgX, b->gImgY}), (std::array{40, 50}));
    b->SetText("ignored");   // no caption: nothing happens
    ShowPanels({p});
    auto calls = TraceFrame();
    bool drawn = false;
    // The picture is recognised by its pointer, so other images in the frame cannot match.
    for (const auto& c : calls)
        if (c.image == b->gButtonImage.get()) drawn = c.x == 40 && c.y == 50;
    EXPECT_TRUE(drawn);

    ImagePtr before = b->gButtonImage;
    b->LoadImage(dir.str() + "missing.png");
    // A failed load and a null image both leave the present picture in place.
    EXPECT_EQ(b->gButtonImage, before);
    b->SetImage(nullptr);
    EXPECT_EQ(b->gButtonImage, before);

    vek_TButton* bigger = vek_CreateImageButton("box", file, 0, 0, 50, 40, p);
    // Given a size, the button keeps it and centres the picture: (50 - 30) / 2 = 10 and (40 - 16)
    // / 2 = 12.
    EXPECT_EQ((std::array{bigger->gImgX, bigger->gImgY}), (std::array{10, 12}));   // centred
}

TEST_F(GuiWidgets, ToolTipPlacement)
{
    int tx, ty;
    // A tip normally starts 22 pixels right of the pointer and 12 below. At 750 it would end at
    // 750 + 22 + 60 = 832, past the 800 wide screen, so it goes to the left, 10 pixels clear: 750
    // - 10 - 60 = 680. At 700 it ends at 782 and stays right.
    vek_ToolTipPosition(750, 300, 60, 800, tx, ty);
    EXPECT_EQ((std::array{tx, ty}), (std::array{680, 312}));
    vek_ToolTipPosition(700, 300, 60, 800, tx, ty);
    EXPECT_EQ((std::array{tx, ty}), (std::array{722, 312}));

    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 800, 600);
    vek_TButton* b = vek_CreateButton("b", "B", 600, 100, 190, 40, p);
    b->gTip = "Tip text";
    ShowPanels({p});
    FontPtr font = b->gFont;
    const int tw = TextWidth(font, "Tip text"), th = TextHeight(font);
    struct Case {
        int mx, x;
    } cases[] = {{750, 750 - 10 - tw}, {700, 722}};
    for (const auto& c : cases) {
        MoveTo(c.mx, 110);
        auto calls = TraceFrame();
        // The indices below count back from the end; with fewer than four calls the unsigned
        // subtraction would wrap round.
        ASSERT_GE(calls.size(), 4u);
        // Drawn during the update, so after every gadget and before the cursor.
        const auto& white = calls[calls.size() - 4];
        const auto& grey = calls[calls.size() - 3];
        const auto& text = calls[calls.size() - 2];
        // The white rectangle reaches one pixel beyond the grey one on all sides, which leaves a
        // white border around the tip.
        EXPECT_EQ((std::array{white.x, white.y, white.w, white.h}),
                  (std::array<float, 4>{float(c.x - 2), 121.f, float(tw + 4), float(th + 3)}));
        EXPECT_EQ((std::array{white.r, white.g, white.b}), (std::array{255, 255, 255}));
        EXPECT_EQ((std::array{grey.x, grey.y, grey.w, grey.h}),
                  (std::array<float, 4>{float(c.x - 1), 122.f, float(tw + 2), float(th + 1)}));
        EXPECT_EQ((std::array{grey.r, grey.g, grey.b}), (std::array{198, 198, 198}));
        EXPECT_EQ(text.text, "Tip text");
        EXPECT_EQ((std::array{text.x, text.y}), (std::array<float, 2>{float(c.x), 122.f}));
        EXPECT_EQ((std::array{text.r, text.g, text.b}), (std::array{0, 0, 0}));
    }
    // The switch is static and so shared by all buttons. The pointer still rests on the button, so
    // only the switch can keep the tip away; it is turned on again before the checks so that later
    // tests see tips.
    vek_TButton::gButtonTips = 0;
    auto calls = TraceFrame();
    vek_TButton::gButtonTips = 1;
    for (const auto& c : calls) EXPECT_NE(c.text, "Tip text");
}

TEST_F(GuiWidgets, LinkedButtonSwitchesScreenOnRelease)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateButton("b", "Next", 20, 20, 100, 30, p);
    ShowPanels({p}, "first");
    vek_TScreen* second = vek_CreateScreen("Second");
    b->SetNameLink("nosuch");
    // An unknown screen name leaves the button without a link; a known one is found in any case.
    EXPECT_EQ(b->gLink, nullptr);
    b->SetNameLink("SECOND");
    EXPECT_EQ(b->gLink, second);
    auto events = Click(30, 30);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].gID, vek_EventGadgetSelect);
    EXPECT_EQ(events[2].gID, vek_EventSetScreen);
    EXPECT_EQ(events[2].gSource, b);
    // The event carries the target screen as a vek_TScreen pointer; any_cast needs exactly that
    // type and throws for another.
    EXPECT_EQ(std::any_cast<vek_TScreen*>(events[2].gExtra), second);
    EXPECT_EQ(vek_ScreenName(), "Second");
}

TEST_F(GuiWidgets, CheckBoxLayoutAndClicks)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 400, 300);
    vek_TCheckBox* c = vek_CreateCheckBox("chk", "Full screen", 200, 50, vek_TCheckBox::RIGHT_ALIGN, p);
    const int tw = TextWidth(c->gFont, "Full screen");
    // Right aligned, 200 is the right edge of the whole: the box of 15 starts at 185 and the
    // caption ends 5 pixels before it. A caption 60 wide would start at 120 and give a total width
    // of 80.
    EXPECT_EQ(c->gImgX, 185);
    EXPECT_EQ(c->gCapX, 200 - 15 - tw - 5);
    EXPECT_EQ(c->gX, c->gCapX);
    EXPECT_EQ(c->gW, 15 + tw + 5);
    EXPECT_EQ(c->gH, 15);
    ShowPanels({p});

    // Reacts from the caption's left edge to the box's right edge.
    auto events = Click(c->gCapX, 55);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].gID, vek_EventGadgetAction);
    EXPECT_EQ(events[0].gSource, c);
    EXPECT_EQ(events[0].gData, 1);
    // Both ends of the range count: 200 still hits although the box starts at 185 and is 15 wide,
    // and 201 misses. gData carries the state after the click.
    events = Click(200, 55);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].gData, 0);
    EXPECT_EQ(c->GetState(), 0);
    EXPECT_TRUE(Click(201, 55).empty());
    EXPECT_TRUE(Click(c->gCapX - 1, 55).empty());

    // Held: no event until the release.
    vek_FlushEvents();
    MoveTo(190, 55);
    Press();
    Frame(3);
    // Hovering posts mouse-over events too, so they are subtracted to leave only what the click
    // itself causes.
    EXPECT_EQ(vek_EventQueueSize() - CountEvents(DrainEvents(true), vek_EventMouseOver), 0);
    Release();
    Frame();
    EXPECT_EQ(c->GetState(), 1);
    c->SetState(0);
    // The one event is the release's; setting the state from code posts none.
    EXPECT_EQ(vek_EventQueueSize() - CountEvents(DrainEvents(true), vek_EventMouseOver), 1);

    // Left aligned; moving keeps the layout.
    c->SetAlign(vek_TCheckBox::LEFT_ALIGN);
    EXPECT_EQ((std::array{c->gImgX, c->gCapX, int(c->gX)}), (std::array{200, 220, 200}));
    c->SetAlign(5);
    // An unknown alignment is ignored and the former one stays.
    EXPECT_EQ(c->gAlign, vek_TCheckBox::LEFT_ALIGN);
    c->MoveGadget(10, 5);
    // MoveGadget adds to the anchor, 200 + 10 and 50 + 5, whereas PositionGadget below replaces
    // it. The caption follows 20 pixels after the box, its width of 15 plus the gap of 5.
    EXPECT_EQ((std::array{c->gOrigX, c->gImgX, int(c->gY)}), (std::array{210, 210, 55}));
    c->PositionGadget(20, 30);
    EXPECT_EQ((std::array{c->gImgX, c->gCapX, int(c->gY)}), (std::array{20, 40, 30}));

    // Drawing: the box frame follows the state, the caption in the text colour.
    c->SetState(1);
    c->SetTextColour(10, 20, 30);
    auto calls = TraceFrame();
    bool box = false, caption = false;
    for (const auto& d : calls) {
        if (d.image == vek_TCheckBox::gImage.get()) box = d.frame == 1 && d.x == 20 && d.y == 30;
        if (d.text == "Full screen") caption = d.x == 40 && d.y == 30 && d.r == 10 && d.b == 30;
    }
    EXPECT_TRUE(box);
    EXPECT_TRUE(caption);
}

} // namespace
