// The event queue, screens, pop-ups and their modality, extras and the
// centring of the layout.
#include "gui_test_support.h"

namespace {

using namespace guitest;

// Adds no set-up of its own: the tests build the panels and screens they need, and flush the queue
// themselves where building them would disturb a count.
class GuiEvents : public GuiTest {};

TEST_F(GuiEvents, QueueAndCurrentEvent)
{
    // Polling an empty queue returns 0, and before any event was taken the accessors give 0, null
    // and an empty name.
    EXPECT_EQ(vek_PollEvent(), 0);
    EXPECT_EQ(vek_EventID(), 0);
    EXPECT_EQ(vek_EventSource(), nullptr);
    EXPECT_EQ(vek_EventSourceName(), "");

    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 10, 10);
    vek_TButton* b = vek_CreateButton("btn_ok", "OK", 0, 0, 10, 10, p);
    // Without this, events from creating the gadgets could add to the two counted below.
    vek_FlushEvents();
    vek_CreateEvent(vek_EventGadgetSelect, b, 3, 4, 5, std::string("extra"));
    // This event has an id the GUI does not name and no source, as one posted by the program
    // itself may have.
    vek_PostEvent(vek_TEvent{99, nullptr, 1, 2, 3, {}});
    EXPECT_EQ(vek_EventQueueSize(), 2);

    // Polling takes the oldest event and makes it the current one, which the accessors below read
    // until the next successful poll.
    EXPECT_EQ(vek_PollEvent(), vek_EventGadgetSelect);
    EXPECT_EQ(vek_EventSource(), b);
    EXPECT_EQ(vek_EventSourceName(), "btn_ok");
    EXPECT_EQ(vek_EventData(), 3);
    EXPECT_EQ(vek_EventX(), 4);
    EXPECT_EQ(vek_EventY(), 5);
    // The selected index is the event's Y under another name, as list gadgets report the chosen
    // item there.
    EXPECT_EQ(vek_EventSelected(), 5);
    EXPECT_EQ(vek_EventExtraAs<std::string>(), "extra");
    // Asking for a type the extra does not hold gives an empty value of that type, here a null
    // pointer, and does not throw.
    EXPECT_EQ(vek_EventExtraAs<vek_TScreen*>(), nullptr);
    EXPECT_EQ(vek_EventText(), "Event: GadgetSelect Data: 3 X: 4 Y: 5 Source: btn_ok");

    EXPECT_EQ(vek_PollEvent(), 99);
    EXPECT_EQ(vek_EventText(), "Event: Unknown Event: 99 Data: 1 X: 2 Y: 3 Source: External Source");
    // An empty queue leaves the current event as it was.
    EXPECT_EQ(vek_PollEvent(), 0);
    EXPECT_EQ(vek_EventID(), 99);

    // The numbers are written out and not taken from the constants, so renumbering an event makes
    // this fail.
    const std::pair<int, const char*> names[] = {{1, "SetScreen"}, {11, "GadgetAction"}, {12, "GadgetSelect"},
                                                 {13, "GadgetOpen"}, {14, "GadgetClose"}, {15, "Hide"},
                                                 {16, "Show"},      {21, "MouseOver"}};
    for (auto [id, name] : names) EXPECT_EQ(vek_EventName(id), name);
}

TEST_F(GuiEvents, SetScreenByNameOrObject)
{
    // The name is stored in lower case and asked for in mixed case below, which shows that the
    // lookup ignores case.
    vek_TScreen* settings = vek_CreateScreen("settingsscreen", "start");
    vek_TScreen* home = vek_CreateScreen("homescreen");
    vek_SetScreen("SettingsScreen");
    EXPECT_EQ(vek_GUI::gCurrentScreen, settings);
    EXPECT_EQ(vek_ScreenName(), "settingsscreen");
    EXPECT_EQ(vek_ScreenFamily(), "start");
    ASSERT_EQ(vek_PollEvent(), vek_EventSetScreen);
    EXPECT_EQ(vek_EventSource(), nullptr);
    EXPECT_EQ(vek_EventExtraAs<vek_TScreen*>(), settings);

    // An unknown name leaves the current screen in place but still queues the event, with an empty
    // extra. A listener has to look at the extra to know whether the screen changed.
    vek_SetScreen("nosuchscreen");
    EXPECT_EQ(vek_GUI::gCurrentScreen, settings);
    ASSERT_EQ(vek_PollEvent(), vek_EventSetScreen);
    EXPECT_FALSE(vek_EventExtra().has_value());

    // The 0 as second argument switches without queuing an event.
    vek_SetScreen(home, 0);
    EXPECT_EQ(vek_GUI::gCurrentScreen, home);
    EXPECT_EQ(vek_EventQueueSize(), 0);
}

// Thirty frames with the button down give thirty actions, and the frame after the release gives
// one select and no further action: 31 events.
TEST_F(GuiEvents, HoldingAButtonQueuesActionEveryFrameAndSelectOnRelease)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 200, 200);
    vek_TButton* b = vek_CreateButton("b", "Go", 20, 20, 100, 30, p);
    ShowPanels({p});
    vek_FlushEvents();
    MoveTo(50, 30);
    Press();
    Frame(30);
    Release();
    Frame();
    // The pointer rests on the button in all these frames, yet no mouse-over events are counted:
    // DrainEvents leaves them out unless it is passed true, as the hovering test does.
    auto events = DrainEvents();
    // An assertion that ends the test, since the checks below index up to events[30].
    ASSERT_EQ(events.size(), 31u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(events[i].gID, vek_EventGadgetAction) << i;
    EXPECT_EQ(events[30].gID, vek_EventGadgetSelect);
    for (const auto& e : events) EXPECT_EQ(e.gSource, b);
}

TEST_F(GuiEvents, HoveringQueuesOneMouseOverPerFrame)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 200, 200);
    vek_TButton* b = vek_CreateButton("b", "", 20, 20, 100, 30, p);
    ShowPanels({p});
    vek_FlushEvents();
    MoveTo(50, 30);
    Frame(10);
    auto events = DrainEvents(true);
    ASSERT_EQ(events.size(), 10u);
    for (const auto& e : events) {
        EXPECT_EQ(e.gID, vek_EventMouseOver);
        EXPECT_EQ(e.gSource, b->gLabel);   // the caption lies on the button and reports first
        // The position is relative to the gadget: the pointer at 50,30 less the button's corner at
        // 20,20 gives 30,10.
        EXPECT_EQ(e.gX, 30);
        EXPECT_EQ(e.gY, 10);
    }
    EXPECT_EQ(vek_GUI::gFocusGadget, b->gLabel);
    // The label takes the focus, but the button under it must still show that the pointer is on
    // it.
    EXPECT_EQ(b->gState, vek_TGadget::MOUSEOVER_STATE);
}

TEST_F(GuiEvents, PopUpsAreModalAndCloseOnlyByExactName)
{
    vek_TPanel* screenPanel = vek_CreatePanel("screenpanel", 0, 0, 800, 600);
    vek_TButton* under = vek_CreateButton("under", "U", 10, 10, 100, 30, screenPanel);
    vek_TPanel* box = vek_CreatePanel("pan_messageboxfore", 300, 200, 200, 100);
    vek_TButton* ok = vek_CreateButton("ok", "OK", 10, 10, 80, 30, box);
    ShowPanels({screenPanel});

    // Opening ignores letter case, and a name that matches no panel adds nothing to the list.
    vek_OpenPopUp("PAN_MESSAGEBOXFORE");
    ASSERT_EQ(vek_GUI::gPopUps.size(), 1u);
    vek_OpenPopUp("nosuchpanel");
    EXPECT_EQ(vek_GUI::gPopUps.size(), 1u);

    // The screen underneath does not react while the pop-up is open.
    MoveTo(20, 20);
    // The point 20,20 is on the button underneath and outside the pop-up, which begins at 300,200.
    // The pop-up blocks the whole screen, not just the part it covers.
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetAction), 0);
    EXPECT_EQ(under->gState, vek_TGadget::IDLE_STATE);

    // The pop-up's own button does.
    MoveTo(320, 220);
    Press();
    Frame();
    Release();
    Frame();
    auto events = DrainEvents();
    EXPECT_EQ(CountEvents(events, vek_EventGadgetAction, ok), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, ok), 1);

    vek_ClosePopUp("PAN_MESSAGEBOXFORE");   // letter case counts when closing
    EXPECT_EQ(vek_GUI::gPopUps.size(), 1u);
    vek_OpenPopUp("pan_messageboxfore");    // opened twice: drawn twice
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    Frame();
    // Tracing writes into the local vector through a pointer, so it has to be switched off before
    // the vector goes out of scope.
    vek_TraceDrawing(nullptr);
    int okCaptions = 0;
    for (const auto& c : calls)
        if (c.kind == vek_DrawCall::Text && c.text == "OK") ++okCaptions;
    EXPECT_EQ(okCaptions, 2);
    // The panel is in the list twice by now, and a single close removes both entries.
    vek_ClosePopUp("pan_messageboxfore");
    EXPECT_TRUE(vek_GUI::gPopUps.empty());

    // Closed: the screen reacts again.
    MoveTo(20, 20);
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetSelect, under), 1);
}

// The list covers 400 to 500 in both directions, far from the click at 20,20, so being visible is
// enough to block the button.
TEST_F(GuiEvents, VisibleExtraBlocksTheScreen)
{
    vek_TPanel* p = vek_CreatePanel("p", 0, 0, 800, 600);
    vek_TButton* b = vek_CreateButton("b", "B", 10, 10, 100, 30, p);
    ShowPanels({p});
    vek_TPanel* list = vek_CreatePanel("droplist", 400, 400, 100, 100);
    vek_GUI::AddExtra(list);

    MoveTo(20, 20);
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetAction, b), 0);

    // Hiding the panel is enough to free the screen; it need not be taken out of the extras first.
    list->Hide();
    Press();
    Frame();
    Release();
    Frame();
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetSelect, b), 1);
}

// The layout is made for 800 by 600 and moves by half of what the screen has beyond that: (1024 -
// 800) / 2 = 112 and (768 - 600) / 2 = 84. A smaller screen moves nothing, and one spare pixel, as
// in 801 by 601, halves to 0 in whole numbers.
TEST_F(GuiEvents, SetGuiResolutionCentresTopLevelPanels)
{
    struct Case {
        int w, h, dx, dy;
    } cases[] = {{1024, 768, 112, 84}, {800, 600, 0, 0}, {640, 480, 0, 0}, {801, 601, 0, 0}, {1280, 600, 240, 0}};
    for (const auto& c : cases) {
        // Each case starts without the panels of the one before, so no earlier shift adds to the
        // next.
        vek_GUI::Reset();
        vek_TPanel* top = vek_CreatePanel("top", 10, 20, 100, 100);
        vek_TPanel* nested = vek_CreatePanel("nested", 5, 5, 50, 50, top);
        // Called after the panels exist, because it is their positions that it moves.
        vek_SetGuiResolution(c.w, c.h);
        EXPECT_EQ(top->gX, 10 + c.dx) << c.w;
        EXPECT_EQ(top->gY, 20 + c.dy) << c.h;
        EXPECT_EQ(nested->gX, 5);   // moves with its parent
        EXPECT_EQ(nested->gY, 5);
        EXPECT_EQ(vek_GUI::ScreenWidth(), c.w);
        EXPECT_EQ(vek_GUI::ScreenHeight(), c.h);
        EXPECT_EQ(vek_GUI::gWindowed, 0);
    }
}

// With no current screen the frame makes a single drawing call, the cursor's image at the
// pointer's position.
TEST_F(GuiEvents, FrameWithoutScreenStillDrawsTheCursor)
{
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    MoveTo(40, 50);
    Frame();
    vek_TraceDrawing(nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].image, vek_GUI::gCursor[vek_CursorNormal].get());
    EXPECT_EQ(calls[0].x, 40);
    EXPECT_EQ(calls[0].y, 50);
    EXPECT_TRUE(vek_State::list.empty());   // every push was popped
}

} // namespace
