// The dispatcher against a scripted event queue.
#include "game/model/fixture.h"
#include "game/shell/dispatcher.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Posts events by hand and checks which handlers CheckInput runs, in what order, and what stays in
// the queue. SetUp builds a panel of gadgets and fills the dispatch table with rows whose handlers
// append a short tag to calls, so a test can compare one vector with the expected order. The
// gadget pointers stand at namespace scope and are listed for reset, which sets them to null when
// the toolkit frees the gadgets. The event queue and the dispatch table are shared by all tests,
// so both are emptied before and after each one.
vek_TButton* btnA = nullptr;
vek_TButton* btnB = nullptr;
vek_TSlider* sldA = nullptr;
vek_TSlider* sldB = nullptr;
vek_TButton* btnGuarded = nullptr;
vek_TButton* btnNever = nullptr;   // stays null: matches nothing
vek_TTextField* txtField = nullptr;
// As the screens list theirs: a GUI reset sets them to null.
const bool kListed = vek_ClearOnReset(btnA, btnB, sldA, sldB, btnGuarded, btnNever, txtField);

// The handlers in SetUp capture nothing, so what they record has to live outside the fixture.
std::vector<std::string> calls;
TFixture* seenFixture = nullptr;

class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        vek_GUI::Reset();
        vek_ResetEvents();
        // AddDispatchRows adds to the rows already there, so rows of an earlier test would still
        // answer without this.
        ClearDispatchTable();
        calls.clear();
        seenFixture = nullptr;
        panel = vek_CreatePanel("p", 0, 0, 400, 300);
        btnA = vek_CreateButton("a", "A", 0, 0, 40, 20, panel);
        btnB = vek_CreateButton("b", "B", 50, 0, 40, 20, panel);
        sldA = vek_CreateSlider("sa", 0, 40, 100, 1, 0, 100, 1, panel);
        sldB = vek_CreateSlider("sb", 0, 70, 100, 1, 0, 100, 1, panel);
        btnGuarded = vek_CreateButton("g", "G", 100, 0, 40, 20, panel);
        stranger = vek_CreateButton("s", "S", 150, 0, 40, 20, panel);
        constexpr int kSelect = vek_EventGadgetSelect, kAction = vek_EventGadgetAction;
        // The third argument says whether a row empties the queue after its handler ran, and a
        // final true makes it act only at full alpha. The row with the null gadget comes first, so
        // it would catch an event without a source if null matched null.
        AddDispatchRows({
            DispatchRow(kSelect, btnNever, true, [](TFixture*) { calls.push_back("never"); }),
            DispatchRow(kSelect, btnA, true, [](TFixture* f) { calls.push_back("A"); seenFixture = f; }),
            DispatchRow(kSelect, btnB, true, [](TFixture*) { calls.push_back("B"); }),
            DispatchRow(kSelect, btnGuarded, false, [](TFixture*) { calls.push_back("G"); }, true),
            DispatchRow(kAction, sldA, false, [](TFixture*) { calls.push_back("sA"); }),
            DispatchRow(kAction, sldB, false, [](TFixture*) { calls.push_back("sB"); }),
        });
        // Drops whatever building the gadgets queued, so that a test sees only the events it
        // posts.
        vek_FlushEvents();
    }
    void TearDown() override
    {
        ClearDispatchTable();
        vek_GUI::Reset();
        vek_ResetEvents();
    }
    static void Post(int id, vek_TGadget* source) { vek_PostEvent(vek_TEvent{id, source}); }

    vek_TPanel* panel = nullptr;
    // Has no row in the table that SetUp builds, so its events count as unknown unless a test adds
    // one.
    vek_TButton* stranger = nullptr;
};

// New gadgets may take the memory of those a reset freed: a row whose
// reference was listed reaches none of them.
TEST_F(DispatcherTest, RowsOfGadgetsGoneWithAResetMatchNothing)
{
    ASSERT_TRUE(kListed);
    vek_GUI::Reset();
    for (vek_TGadget* g : std::initializer_list<vek_TGadget*>{btnA, btnB, sldA, sldB, btnGuarded, txtField})
        EXPECT_EQ(g, nullptr);
    vek_TPanel* again = vek_CreatePanel("p", 0, 0, 400, 300);
    std::vector<vek_TGadget*> fresh;
    // Makes 64 gadgets of the same two kinds as those freed, many more than SetUp built, to make
    // it likely that some take over an old address.
    for (int i = 0; i < 32; ++i) {
        fresh.push_back(vek_CreateButton("n" + std::to_string(i), "N", 0, 0, 40, 20, again));
        fresh.push_back(vek_CreateSlider("s" + std::to_string(i), 0, 40, 100, 1, 0, 100, 1, again));
    }
    for (vek_TGadget* g : fresh) {
        Post(vek_EventGadgetSelect, g);
        Post(vek_EventGadgetAction, g);
    }
    CheckInput(nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, TwoClicksInOneFrameCallOneHandlerAndEmptyTheQueue)
{
    Post(vek_EventGadgetSelect, btnA);
    Post(vek_EventGadgetSelect, btnB);
    Post(vek_EventGadgetSelect, btnA);
    // The row of btnA empties the queue, so the result is A alone and not A, B, A.
    EXPECT_EQ(CheckInput(nullptr), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_EQ(vek_EventQueueSize(), 0);
}

TEST_F(DispatcherTest, UnknownSourcesAreDroppedUntilTheFirstKnownEvent)
{
    Post(vek_EventGadgetSelect, stranger);
    Post(vek_EventGadgetSelect, nullptr);
    Post(vek_EventGadgetAction, btnA);   // a press-down: no row answers 11 for a button
    Post(vek_EventSetScreen, btnB);      // toolkit-internal ids are ignored
    Post(vek_EventGadgetOpen, btnB);
    Post(vek_EventGadgetSelect, btnB);
    Post(vek_EventGadgetSelect, btnA);   // drained by btnB's row
    CheckInput(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
    EXPECT_EQ(vek_EventQueueSize(), 0);
}

TEST_F(DispatcherTest, RowsThatDoNotDrainDispatchEveryEvent)
{
    Post(vek_EventGadgetAction, sldB);
    Post(vek_EventGadgetAction, sldA);
    Post(vek_EventGadgetAction, sldB);
    CheckInput(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"sB", "sA", "sB"}));
}

TEST_F(DispatcherTest, AGuardedRowActsOnlyAtFullAlpha)
{
    btnGuarded->SetAlpha(0.5f);
    Post(vek_EventGadgetSelect, btnGuarded);
    CheckInput(nullptr);
    EXPECT_TRUE(calls.empty());
    btnGuarded->SetAlpha(1.0f);
    Post(vek_EventGadgetSelect, btnGuarded);
    CheckInput(nullptr);
    // A single G also shows that the click at half alpha was taken and dropped. Had it stayed in
    // the queue, the second call would have given two.
    EXPECT_EQ(calls, std::vector<std::string>{"G"});
}

TEST_F(DispatcherTest, TheFixtureReachesTheHandlerAndHandlersEventsAreDispatchedInTheSameCall)
{
    // This row does not empty the queue, and its handler posts while CheckInput is still running.
    // The click on btnA is therefore handled before the call returns, with the same fixture.
    AddDispatchRows({DispatchRow(vek_EventGadgetSelect, stranger, false, [](TFixture*) {
        calls.push_back("S");
        vek_PostEvent(vek_TEvent{vek_EventGadgetSelect, btnA});
    })});
    TFixture fixture;
    Post(vek_EventGadgetSelect, stranger);
    CheckInput(&fixture);
    EXPECT_EQ(calls, (std::vector<std::string>{"S", "A"}));
    EXPECT_EQ(seenFixture, &fixture);
}

TEST_F(DispatcherTest, TextFieldsAreColouredByModeOnlyWhenAnEventIsTaken)
{
    txtField = vek_CreateTextField("t", "", 0, 100, 100, 20, 0, panel);
    // Registers the address of the pointer, not the field. The variable outlives the test, so the
    // address stays valid.
    AddModeTextField(&txtField);
    txtField->SetColour(1, 2, 3);
    txtField->gMode = vek_TTextField::INPUT_MODE;
    CheckInput(nullptr);   // empty queue: nothing runs
    EXPECT_EQ(txtField->gColour, (std::array<int, 3>{1, 2, 3}));
    Post(vek_EventGadgetSelect, stranger);
    CheckInput(nullptr);
    EXPECT_EQ(txtField->gColour, (std::array<int, 3>{255, 0, 0}));
    txtField->gMode = vek_TTextField::IDLE_MODE;
    // No row answers this event, yet the field changes colour: taking an event is enough, a
    // handler need not run.
    Post(vek_EventMouseOver, stranger);
    CheckInput(nullptr);
    EXPECT_EQ(txtField->gColour, (std::array<int, 3>{200, 200, 200}));
    txtField = nullptr;   // the GUI reset frees it
}

} // namespace
