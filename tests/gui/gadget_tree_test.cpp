// The gadget tree: lookup by path, positions, clipping, hiding, overlapping
// siblings and the mouse state machine.
#include "gui_test_support.h"

namespace {

using namespace guitest;

// A plain gadget that counts its Refresh calls.
class CountingGadget : public vek_TGadget {
public:
    // PositionsSizesAndRefresh reads this to tell setters that call Refresh from those that do
    // not; it starts at 0 and nothing sets it back.
    int refreshes = 0;
    // Replaces the inherited Refresh without calling it, so the count is the sole effect of a
    // refresh on this gadget.
    void Refresh() override { ++refreshes; }
};

// Adds nothing to GuiTest but a name for the group. GuiTest resets the GUI before and after a
// test, so short names such as "p" and "b" can be used again in the next one.
class GadgetTree : public GuiTest {};

TEST_F(GadgetTree, PathLookupIgnoresCaseAndFindsNestedPanelsAtTopLevel)
{
    // No screen is shown in this test: lookup works from the created panels alone, whether or not
    // they are on a screen.
    vek_TPanel* settings = vek_CreatePanel("settingspanel", 0, 0, 200, 100);
    vek_TButton* ok = vek_CreateButton("btn_ok", "OK", 10, 10, 80, 20, settings);
    vek_TPanel* inner = vek_CreatePanel("PersonAbilities", 10, 40, 100, 50, settings);
    vek_TLabel* shooting = vek_CreateLabel("prg_shooting", "", 0, 0, 50, 10, 0, 0, inner);
    vek_CreatePanel("other", 0, 0, 10, 10);

    // A null in the second column means the lookup must fail. The trailing slash in
    // "settingspanel/btn_ok/" leaves an empty last part, which must not fall back to the button
    // itself. The label's path goes through its button, so a button's caption is a child gadget
    // with a name made from the button's.
    struct Case {
        const char* path;
        vek_TGadget* found;
    } cases[] = {
        {"settingspanel/btn_ok", ok},
        {"SETTINGSPANEL/BTN_OK", ok},
        {"settingspanel", settings},
        {"settingspanel/personabilities/prg_Shooting", shooting},
        {"personabilities/prg_Shooting", shooting},   // a nested panel is registered too
        {"settingspanel/btn_ok/BTN_OK:label", ok->gLabel},
        {"settingspanel/btn_ok/", nullptr},
        {"/btn_ok", nullptr},
        {"", nullptr},
        {"settingspanel/nothing", nullptr},
        {"nothing/btn_ok", nullptr},
        {"btn_ok", nullptr},   // not a panel
    };
    // The rows share this one line, so the path is added to the message to show which row failed.
    for (const auto& c : cases) EXPECT_EQ(vek_GetGadget(c.path), c.found) << c.path;
    EXPECT_EQ(vek_GetGadgetAs<vek_TButton>("settingspanel/btn_ok"), ok);
    // Asking for the wrong class gives null, not a pointer cast to a class the gadget does not
    // have.
    EXPECT_EQ(vek_GetGadgetAs<vek_TCheckBox>("settingspanel/btn_ok"), nullptr);
    EXPECT_EQ(settings->GetChild(""), nullptr);
    EXPECT_EQ(inner->GetPanel(), settings);
    EXPECT_EQ(shooting->GetPanel(), inner);
    // The label's parent is the button, so GetPanel has to climb past gadgets that are not panels.
    // The line below shows that a panel does not count as its own panel: at the top level the
    // answer is null.
    EXPECT_EQ(ok->gLabel->GetPanel(), settings);
    EXPECT_EQ(settings->GetPanel(), nullptr);
}

TEST_F(GadgetTree, CreationFunctionsRefuseEmptyNamesExceptLabels)
{
    EXPECT_EQ(vek_CreatePanel("", 0, 0, 1, 1), nullptr);
    EXPECT_EQ(vek_CreateButton("", "x", 0, 0, 1, 1), nullptr);
    EXPECT_EQ(vek_CreateImageButton("", "x.png", 0, 0, 1, 1), nullptr);
    EXPECT_EQ(vek_CreateCircleButton("", "x.png", 0, 0, 1), nullptr);
    EXPECT_EQ(vek_CreateCheckBox("", "x", 0, 0), nullptr);
    EXPECT_EQ(vek_CreateImage("", "", 0, 0, 1, 1), nullptr);
    EXPECT_EQ(vek_CreateCanvas("", 0, 0, 1, 1), nullptr);
    EXPECT_EQ(vek_CreateGroup("", 0, 0, 1, 1, 0, 0), nullptr);
    EXPECT_EQ(vek_CreateScreen(""), nullptr);
    // A label may be a fixed caption that nobody looks up, so it alone is made without a name. The
    // layout loader relies on this for unnamed label elements.
    EXPECT_NE(vek_CreateLabel("", "caption", 0, 0, 10, 10), nullptr);
}

TEST_F(GadgetTree, PositionsSizesAndRefresh)
{
    vek_TPanel* top = vek_CreatePanel("top", 100, 50, 300, 200);
    // The gadget is made bare and then given its name, rectangle and parent by PopulateGadget,
    // which also enters it in the parent's gChildren. None of this counts as a refresh: the count
    // is still 0 after the move below.
    auto* g = vek_NewGadget<CountingGadget>();
    g->PopulateGadget("g", 10, 20, 30, 40, top);
    EXPECT_EQ(g->gParent, top);
    ASSERT_EQ(top->gChildren.size(), 1u);
    EXPECT_EQ(top->AbsoluteX(), 0);   // the top-level gadget's own x is not counted
    EXPECT_EQ(g->AbsoluteX(), 10);
    EXPECT_EQ(g->AbsoluteY(), 20);
    EXPECT_TRUE(g->gFont);            // the "Default" font, found as "default"

    // Moving is relative, 10 + 5 = 15, and does not refresh, unlike the four calls that follow.
    g->MoveGadget(5, 5);
    EXPECT_EQ(g->refreshes, 0);
    EXPECT_FLOAT_EQ(g->gX, 15);
    // Each of these four calls refreshes once. PositionGadget and SetDimensions set absolute
    // values, while ChangeDimensions adds to them: 3 + 1 = 4 wide and 4 + 1 = 5 high.
    g->PositionGadget(1, 2);
    g->SetDimensions(3, 4);
    g->ChangeDimensions(1, 1);
    g->SetFont("small");
    EXPECT_EQ(g->refreshes, 4);
    EXPECT_EQ((std::array{g->gX, g->gY, g->gW, g->gH}), (std::array{1.f, 2.f, 4.f, 5.f}));
    EXPECT_EQ(g->gFont, vek_GetFont("Small"));
    // An unknown name clears the font instead of keeping the previous one, so gFont can be null
    // after SetFont.
    g->SetFont("no such font");
    EXPECT_EQ(g->gFont, nullptr);

    // Two hex digits make one channel: "102030" gives 0x10 = 16, 0x20 = 32 and 0x30 = 48.
    g->HexColour("102030");
    g->HexTextColour("A0B0C0");
    EXPECT_EQ(g->gColour, (std::array{16, 32, 48}));
    EXPECT_EQ(g->gTextColour, (std::array{160, 176, 192}));
    // A malformed colour becomes black; the 16, 32, 48 set before does not survive it.
    g->HexColour("bad");
    EXPECT_EQ(g->gColour, (std::array{0, 0, 0}));

    // A gadget that already has a parent is not moved to another.
    vek_TPanel* other = vek_CreatePanel("other", 0, 0, 10, 10);
    other->AddChild(g);
    EXPECT_EQ(g->gParent, top);
    EXPECT_TRUE(other->gChildren.empty());
}

TEST_F(GadgetTree, HideShowRaiseEventsAndChildEventsReachCollectingParents)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 100, 100);
    vek_TGroup* group = vek_CreateGroup("group", 0, 0, 50, 50, 0, 0, p);
    vek_TButton* b = vek_CreateButton("b", "B", 0, 0, 20, 20, group);
    // Drops whatever was queued while the gadgets were made, since the checks below go by position
    // in the queue.
    vek_FlushEvents();

    // Toggling shows the hidden button again, and "P" finds "p" because panel names ignore case.
    // The missing panel must neither fail nor queue a fifth event.
    b->Hide();
    b->ToggleDisplay();
    vek_HidePanel("P");
    vek_ShowPanel("p");
    vek_HidePanel("missing");
    auto events = DrainEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].gID, vek_EventHide);
    EXPECT_EQ(events[0].gSource, b);
    EXPECT_EQ(events[1].gID, vek_EventShow);
    EXPECT_EQ(events[2].gID, vek_EventHide);
    EXPECT_EQ(events[2].gSource, p);
    EXPECT_EQ(events[3].gID, vek_EventShow);
    EXPECT_EQ(b->gHidden, 0);
    EXPECT_EQ(p->gHidden, 0);
    // The group collects its children's events; the panel does not.
    EXPECT_EQ(group->gChildEvents.size(), 2u);
    EXPECT_TRUE(p->gChildEvents.empty());
}

TEST_F(GadgetTree, HiddenPanelChildrenAreNeitherDrawnNorUpdated)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 200, 200);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 10, 50, 20, p);
    // The panel is put on the screen before it is hidden, so the lack of drawing comes from hiding
    // and not from being absent. The flush then removes the Hide event, or the check for an empty
    // queue would fail.
    ShowPanels({p});
    p->Hide();
    vek_FlushEvents();
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    // Inside the button, which covers 10 to 60 across and 10 to 30 down.
    MoveTo(20, 20);
    Press();
    Frame();
    vek_TraceDrawing(nullptr);
    EXPECT_EQ(b->gState, vek_TGadget::IDLE_STATE);
    // Called with true so that MouseOver events are kept: a hidden button must not report hovering
    // either.
    EXPECT_TRUE(DrainEvents(true).empty());
    // Only the cursor is drawn.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, vek_GUI::gCursor[0].get());
}

TEST_F(GadgetTree, ChildrenAreClippedInsideTheirParent)
{
    vek_TPanel* p = vek_CreatePanel("p", 100, 50, 200, 100);
    vek_TLabel* l = vek_CreateLabel("l", "text", 0, 0, 100, 20, 0, 0, p);
    vek_TGroup* g = vek_CreateGroup("g", 10, 10, 50, 50, 0, 0, p);
    vek_CreateLabel("inner", "inner", 0, 0, 40, 20, 0, 0, g);
    ShowPanels({p});
    // Keeps the cursor off the panel, which starts at 100, 50.
    MoveTo(0, 0);
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    Frame();
    vek_TraceDrawing(nullptr);
    std::vector<vek_DrawCall> texts;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Text) texts.push_back(c);
    // Texts arrive in drawing order, the panel's own label and then the group's. The expected clip
    // of the first is 100 + 2, 50 + 2, 200 - 4 and 100 - 4; that of the second starts at 100 + 10
    // and 50 + 10 and keeps the group's full 50 x 50.
    ASSERT_EQ(texts.size(), 2u);
    // The panel's boundary: 2 pixels inside on every side.
    EXPECT_EQ((std::array{texts[0].vx, texts[0].vy, texts[0].vw, texts[0].vh}), (std::array{102, 52, 196, 96}));
    EXPECT_EQ(texts[0].x, 100);   // drawn at x 0 of the panel, so its first 2 pixels are cut
    // A group clips to its full rectangle (inside the panel's clip).
    EXPECT_EQ((std::array{texts[1].vx, texts[1].vy, texts[1].vw, texts[1].vh}), (std::array{110, 60, 50, 50}));
    (void)l;
}

TEST_F(GadgetTree, OverlappingSiblingsLaterOneTakesThePress)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    // The buttons share the area from 50 to 110 across and 20 to 60 down. Nothing but the order of
    // creation decides which is on top.
    vek_TButton* under = vek_CreateButton("under", "U", 10, 10, 100, 50, p);
    vek_TButton* over = vek_CreateButton("over", "O", 50, 20, 100, 50, p);
    ShowPanels({p});
    vek_FlushEvents();

    MoveTo(80, 40);   // over both
    Frame();
    EXPECT_EQ(under->gState, vek_TGadget::MOUSEOVER_STATE);
    EXPECT_EQ(over->gState, vek_TGadget::MOUSEOVER_STATE);
    auto hover = DrainEvents(true);
    ASSERT_EQ(hover.size(), 1u);   // one MouseOver per frame: the first reporter
    // The event comes from the label inside the button, not from the button. Both buttons are in
    // the hover state, but the later sibling reports first.
    EXPECT_EQ(hover[0].gSource, over->gLabel);

    Press();
    Frame();
    EXPECT_EQ(vek_GUI::gActiveGadget, over);
    Release();
    Frame();
    auto events = DrainEvents();
    // A button raises Action in each frame it is held and Select once on release; held for one
    // frame here, it gives one of each.
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, over), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, over), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, under), 0);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, under), 0);
}

TEST_F(GadgetTree, PressedGadgetKeepsTheMouseUntilRelease)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 300, 300);
    vek_TButton* a = vek_CreateButton("a", "A", 10, 10, 50, 20, p);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 100, 50, 20, p);
    ShowPanels({p});
    MoveTo(20, 20);
    Press();
    Frame();
    MoveTo(20, 110);   // drag onto b
    Frame();
    // The pressed button holds the mouse although the cursor has left it, and the one now under
    // the cursor does not even change to hover.
    EXPECT_EQ(a->gState, vek_TGadget::MOUSEDOWN_STATE);
    EXPECT_EQ(b->gState, vek_TGadget::IDLE_STATE);
    // The release happens over empty panel space, yet Select is still raised below: where the
    // button is let go does not matter.
    MoveTo(250, 250);
    Release();
    Frame();
    EXPECT_EQ(a->gState, vek_TGadget::MOUSERELEASE_STATE);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
    auto events = DrainEvents();
    // Two frames passed with the button held, one before the drag and one after.
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, a), 2);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, a), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, b), 0);
    // The release state lasts a single frame.
    Frame();
    EXPECT_EQ(a->gState, vek_TGadget::IDLE_STATE);
}

TEST_F(GadgetTree, AGadgetHiddenWhilePressedLetsTheMouseGo)
{
    // A button whose press changes the screen never sees the release; the
    // next screen's button under the same place must work.
    vek_TPanel* gone = vek_CreatePanel("gone", 0, 0, 300, 300);
    vek_TButton* a = vek_CreateButton("a", "A", 10, 10, 50, 20, gone);
    vek_TPanel* next = vek_CreatePanel("next", 0, 0, 300, 300);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 10, 50, 20, next);
    ShowPanels({gone});
    MoveTo(20, 20);
    Press();
    Frame();
    EXPECT_EQ(vek_GUI::gActiveGadget, a);
    // Both buttons cover the same place. The old panel no longer takes part in updates, so its
    // button cannot see the release and must lose its hold on the mouse some other way, or the new
    // button would stay blocked.
    ShowPanels({next}, "nextscreen");   // its panel is no longer on the screen
    Release();
    Frame();
    // Discards what the stray release caused, so that the counts below belong to the full click
    // that follows.
    DrainEvents();
    Press();
    Frame();
    Release();
    Frame();
    auto events = DrainEvents();
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, b), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, a), 0);
    EXPECT_EQ(a->gState, vek_TGadget::IDLE_STATE);
}

TEST_F(GadgetTree, OverlappingPanelsTopmostTakesTheMouse)
{
    vek_TPanel* lower = vek_CreatePanel("lower", 0, 0, 300, 300);
    // Covers 150 to 200 across and 150 to 180 down, wholly under the upper panel. The upper
    // panel's own button ends at 140 down, so the point 160, 160 misses it.
    vek_TButton* hidden = vek_CreateButton("covered", "C", 150, 150, 50, 30, lower);
    vek_TButton* free = vek_CreateButton("free", "F", 10, 10, 50, 30, lower);
    vek_TPanel* upper = vek_CreatePanel("upper", 100, 100, 200, 200);
    vek_TButton* top = vek_CreateButton("top", "T", 10, 10, 50, 30, upper);
    ShowPanels({lower, upper});

    // A click on the lower panel's button where the upper panel covers it does nothing.
    MoveTo(160, 160);
    Press();
    Frame();
    Release();
    Frame();
    auto events = DrainEvents();
    // No source is given, so this rules out an Action from any gadget, not just from the covered
    // button.
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction), 0);
    EXPECT_EQ(vek_GUI::gFocusPanel, upper);

    // While a button of the lower panel is held, only the lower panel updates.
    MoveTo(20, 20);
    Press();
    Frame();
    MoveTo(115, 115);   // over the upper panel's button
    Frame();
    EXPECT_EQ(vek_GUI::gFocusPanel, lower);
    EXPECT_EQ(top->gState, vek_TGadget::IDLE_STATE);
    Release();
    Frame();
    events = DrainEvents();
    // Held for two frames, the second over the other panel's button, and still selected on release
    // there.
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, free), 2);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, free), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, top), 0);
    (void)hidden;
}

TEST_F(GadgetTree, NestedPanelTakesTheMouseInsideItsParent)
{
    vek_TPanel* outer = vek_CreatePanel("outer", 0, 0, 400, 400);
    vek_TPanel* inner = vek_CreatePanel("inner", 50, 50, 200, 200, outer);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 10, 50, 30, inner);
    // Only the outer panel is put on the screen; the inner one takes part as its child. Its button
    // lies at 50 + 10 = 60, so 70, 70 is inside it.
    ShowPanels({outer});
    MoveTo(70, 70);
    Press();
    Frame();
    EXPECT_EQ(vek_GUI::gFocusPanel, inner);
    EXPECT_EQ(vek_GUI::gActiveGadget, b);
    // Held and dragged outside both panels, the button still gets its release.
    MoveTo(600, 600);
    Frame();
    Release();
    Frame();
    auto events = DrainEvents();
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, b), 2);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, b), 1);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
}

TEST(GuiHitTests, RectangleEdgesInclusiveCircleStrict)
{
    // A plain test without the fixture, so it prepares the backend and the input itself and clears
    // the input again at the end.
    SetNullBackend(true);
    ResetInput();
    // Exactly on the far corner, as 10 + 100 = 110 and 20 + 40 = 60. With a width of 99 the edge
    // is at 109 and the point is outside.
    PostMouseMove(110, 60);
    EXPECT_TRUE(vek_MouseIn(10, 20, 100, 40));
    EXPECT_FALSE(vek_MouseIn(10, 20, 99, 40));
    EXPECT_FALSE(vek_MouseIn(10, 20, 100, 39));
    PostMouseMove(119, 100);
    EXPECT_TRUE(vek_MouseInCircle(100, 100, 20));
    // Exactly 20 from the centre, which equals the radius and so is outside; the point before was
    // 19 away.
    PostMouseMove(120, 100);
    EXPECT_FALSE(vek_MouseInCircle(100, 100, 20));
    PostMouseMove(114, 114);   // 19.8 away
    EXPECT_TRUE(vek_MouseInCircle(100, 100, 20));
    ResetInput();
}

} // namespace
