// Combo boxes: creation defaults, the list's height, opening below or above,
// choosing an item (event order), closing by a press outside, selection and
// item accessors, icons, the list's colour and type-ahead.
#include "gui_test_support.h"

namespace {

using namespace guitest;

// An event cut down to its id and source, so that a whole sequence can be compared with one ==.
// Data, position and extra are left out and checked separately where they matter.
struct Ev {
    int id;
    const vek_TGadget* source;
    bool operator==(const Ev&) const = default;
};

// Keeps the order and the number of events, so a comparison with a wanted list fails on a swapped,
// missing or additional event.
std::vector<Ev> Ids(const std::vector<vek_TEvent>& events)
{
    std::vector<Ev> out;
    for (const auto& e : events) out.push_back({e.gID, e.gSource});
    return out;
}

class ComboTest : public GuiTest {
protected:
    // The panel stands at 100,100, so on the screen the box covers 120 to 270 by 120 to 140 and
    // the button 120 to 270 by 300 to 330. The fixed click positions in the tests rely on these
    // numbers.
    void SetUp() override
    {
        GuiTest::SetUp();
        panel = vek_CreatePanel("pan_Combo", 100, 100, 400, 300);
        combo = vek_CreateComboBox("cmb_Colour", "Choose", 20, 20, 150, 20, 0, 0, 0, panel);
        button = vek_CreateButton("btn_Under", "Under", 20, 200, 150, 30, panel);
        // Each item's data is the length of its name: Red 3, Green 5, Blue 4. The values differ
        // from the indexes 0, 1 and 2, so a test can tell the two apart.
        for (const char* c : {"Red", "Green", "Blue"}) combo->AddItem(c, static_cast<int>(std::string(c).size()));
        ShowPanels({panel});
        Frame();
        // Drops what building and showing the panel queued, so that the tests can compare complete
        // event lists and expect an empty queue at their start.
        vek_FlushEvents();
    }
    vek_TComboMenu* menu() const { return combo->gMenu; }
    vek_TTable* list() const { return combo->gMenu->gTable; }
    // The middle of item i of the open list, in screen pixels.
    int ItemY(int i) const { return static_cast<int>(menu()->gY) + 5 + i * (list()->gIH + 2) + list()->gIH / 2; }
    // The table begins 5 pixels inside the menu, so 30 pixels from the menu's left edge lies well
    // within a row.
    int ItemX() const { return static_cast<int>(menu()->gX) + 30; }

    vek_TPanel* panel = nullptr;
    vek_TComboBox* combo = nullptr;
    vek_TButton* button = nullptr;
};

TEST_F(ComboTest, CreationDefaultsAndEmptyName)
{
    EXPECT_EQ(vek_CreateComboBox("", "x", 0, 0, 10, 10), nullptr);
    EXPECT_EQ(combo->gText, "Choose");
    // The index -1 is what marks "nothing selected"; the data then reads 0, which an item could
    // hold as well.
    EXPECT_EQ(combo->SelectedItem(), -1);
    EXPECT_EQ(combo->SelectedText(), "");
    EXPECT_EQ(combo->SelectedData(), 0);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->gName, "cmb_Colour:Menu");
    EXPECT_EQ(menu()->gW, 150);   // as wide as the box
    EXPECT_EQ(menu()->gMaxH, 200);
    // The menu hangs on no panel but is listed in gExtras, so its position is in screen pixels and
    // not relative to the box's panel.
    EXPECT_EQ(menu()->gParent, nullptr);
    EXPECT_EQ(menu()->gHidden, 1);
    EXPECT_EQ(list()->gIH, 20);
    EXPECT_EQ(list()->gX, 5);
    EXPECT_EQ(list()->gY, 5);
    EXPECT_EQ(list()->gParent, menu());
    EXPECT_EQ(list()->gHeader, 0);
    EXPECT_NE(std::find(vek_GUI::gExtras.begin(), vek_GUI::gExtras.end(), menu()), vek_GUI::gExtras.end());
    // The lookup takes a path through the parent's name and ignores letter case: the box was
    // created as cmb_Colour.
    EXPECT_EQ(vek_GetGadget("pan_Combo/cmb_colour"), combo);
}

// A row takes 22 pixels (20 high plus a gap of 2) and the menu adds 8. Eight items give 8 * 22 + 8
// = 184, still under the maximum of 200; nine would give 206, so the menu stops at 200 and the
// scroll bar appears. The table is 10 less than the menu, 5 at the top and 5 at the bottom.
TEST_F(ComboTest, ListHeightFollowsTheItemsUpToTheMaximum)
{
    vek_TComboBox* c = vek_CreateComboBox("cmb_Many", "", 0, 0, 100, 20, 0, 0, 0, panel);
    for (int i = 0; i < 8; ++i) c->AddItem("Item " + std::to_string(i), i);
    EXPECT_EQ(c->gMenu->gH, 184);
    EXPECT_EQ(c->gMenu->gTable->gH, 174);
    EXPECT_EQ(c->gMenu->gTable->gScroll->gHidden, 1);
    c->AddItem("Item 8", 8);
    EXPECT_EQ(c->gMenu->gH, 200);
    EXPECT_EQ(c->gMenu->gTable->gH, 190);
    EXPECT_EQ(c->gMenu->gTable->gScroll->gHidden, 0);
    // Clearing keeps the height until the next item.
    c->ClearItems();
    EXPECT_EQ(c->gMenu->gH, 200);
    c->AddItem("One", 1);
    // The height is worked out again from the one item left, 1 * 22 + 8, so it shrinks as well as
    // grows.
    EXPECT_EQ(c->gMenu->gH, 30);
}

TEST_F(ComboTest, AClickOpensTheListBelowTheBox)
{
    auto events = Click(150, 130);
    ASSERT_EQ(menu()->gHidden, 0);
    EXPECT_EQ(menu()->gX, 120);
    // The panel's y, the box's y within it, the box's height and a gap of 2 pixels.
    EXPECT_EQ(menu()->gY, 100 + 20 + 20 + 2);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
    // The menu is shown and reports that it opened before the box does, so a listener on the box's
    // event finds the list already visible.
    std::vector<Ev> want{{vek_EventShow, menu()}, {vek_EventGadgetOpen, menu()}, {vek_EventGadgetOpen, combo}};
    EXPECT_EQ(Ids(events), want);
    for (const auto& e : events)
        if (e.gSource == combo) {
            EXPECT_EQ(e.gData, 1);
            // The extra holds exactly a vek_TComboMenu*. any_cast matches the stored type exactly
            // and throws on any other, even on a pointer to a base class.
            EXPECT_EQ(std::any_cast<vek_TComboMenu*>(e.gExtra), menu());
        }
}

// The box covers y 560 to 580 on the screen. Five items make the list 118 high, so below the box
// it would reach 582 + 118 = 700. It is placed to end 2 pixels above the box instead, with its top
// at 560 - 2 - 118 = 440.
TEST_F(ComboTest, NearTheBottomTheListOpensAbove)
{
    vek_TPanel* low = vek_CreatePanel("pan_Low", 0, 500, 400, 100);
    vek_TComboBox* c = vek_CreateComboBox("cmb_Low", "", 10, 60, 100, 20, 0, 0, 0, low);
    for (int i = 0; i < 5; ++i) c->AddItem("Item", i);
    ShowPanels({low});
    Frame();
    Click(50, 570);
    ASSERT_EQ(c->gMenu->gHidden, 0);
    EXPECT_EQ(c->gMenu->gH, 5 * 22 + 8);
    EXPECT_EQ(c->gMenu->gY, 560 - 2 - c->gMenu->gH);
}

// The first click opens the list and the second chooses Green, item 1. The table reports the
// choice first; the menu's close, the box's select, the menu's hide and the menu's own select
// follow from it.
TEST_F(ComboTest, ChoosingAnItemRaisesTheEventsInOrder)
{
    Click(150, 130);
    auto events = Click(ItemX(), ItemY(1));
    std::vector<Ev> want{{vek_EventGadgetSelect, list()},  {vek_EventGadgetClose, menu()},
                         {vek_EventGadgetSelect, combo},   {vek_EventHide, menu()},
                         {vek_EventGadgetSelect, menu()}};
    std::vector<Ev> got;
    // Events of other kinds are dropped, so the test fixes the order among these three kinds and
    // says nothing about what else the click queues.
    for (const Ev& e : Ids(events))
        if (e.id == vek_EventGadgetSelect || e.id == vek_EventGadgetClose || e.id == vek_EventHide) got.push_back(e);
    EXPECT_EQ(got, want);
    for (const auto& e : events)
        if (e.gSource == combo) {
            EXPECT_EQ(e.gData, 5);   // "Green"
            EXPECT_EQ(e.gX, 0);
            // The event's Y carries the index of the chosen item, and its data the item's own
            // data.
            EXPECT_EQ(e.gY, 1);
        }
    EXPECT_EQ(combo->gText, "Green");
    EXPECT_EQ(combo->SelectedItem(), 1);
    EXPECT_EQ(menu()->gHidden, 1);
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
    // The screen reacts again.
    EXPECT_EQ(CountEvents(Click(150, 315), vek_EventGadgetSelect, button), 1);
}

TEST_F(ComboTest, APressOutsideClosesTheListWithoutReachingTheScreen)
{
    // A selection made beforehand lets the test show that closing keeps it. The events this queues
    // are gone by the second click, whose list is compared in full.
    combo->SelectItem(2);
    Click(150, 130);
    ASSERT_EQ(menu()->gHidden, 0);
    auto events = Click(150, 315, 3);   // on the button, held three frames
    // No event of the button may appear, although the press lies on it for three frames: the press
    // that closes the list is used up until it is released.
    std::vector<Ev> want{{vek_EventGadgetClose, menu()}, {vek_EventHide, menu()}};
    EXPECT_EQ(Ids(events), want);
    for (const auto& e : events)
        if (e.gID == vek_EventGadgetClose) {
            EXPECT_EQ(std::any_cast<vek_TComboMenu*>(e.gExtra), menu());
        }
    EXPECT_EQ(menu()->gHidden, 1);
    EXPECT_EQ(combo->SelectedItem(), 2);
    EXPECT_EQ(combo->gText, "Blue");
    EXPECT_EQ(vek_GUI::gActiveGadget, nullptr);
    EXPECT_EQ(CountEvents(Click(150, 315), vek_EventGadgetSelect, button), 1);
}

// With three items the valid indexes are 0 to 2. Here -2 is refused too, although the accessors
// take it for the selected item.
TEST_F(ComboTest, SelectionByIndexAndData)
{
    // Invalid indexes and unknown data change nothing and raise nothing.
    for (int bad : {-1, -2, 3, 99}) combo->SelectItem(bad);
    combo->SelectData(42);
    EXPECT_EQ(vek_EventQueueSize(), 0);
    EXPECT_EQ(combo->SelectedItem(), -1);

    combo->SelectData(4);   // "Blue"
    auto events = DrainEvents();
    // The menu reports before the box. The parentheses around the vector keep the commas inside
    // its braces from splitting the macro's arguments.
    ASSERT_EQ(Ids(events), (std::vector<Ev>{{vek_EventGadgetSelect, menu()}, {vek_EventGadgetSelect, combo}}));
    for (const auto& e : events) {
        EXPECT_EQ(e.gData, 4);
        EXPECT_EQ(e.gY, 2);
    }
    EXPECT_EQ(combo->gText, "Blue");
    EXPECT_EQ(combo->SelectedText(), "Blue");
    EXPECT_EQ(combo->SelectedData(), 4);

    // Clearing takes the selection away and tells so with the same pair of events, now with data
    // 0, index -1 and no extra. The caption goes back to the text given at creation.
    combo->ClearItems();
    events = DrainEvents();
    ASSERT_EQ(Ids(events), (std::vector<Ev>{{vek_EventGadgetSelect, menu()}, {vek_EventGadgetSelect, combo}}));
    for (const auto& e : events) {
        EXPECT_EQ(e.gData, 0);
        EXPECT_EQ(e.gY, -1);
        EXPECT_FALSE(e.gExtra.has_value());
    }
    EXPECT_EQ(combo->gText, "Choose");
    EXPECT_EQ(combo->CountItems(), 0);
}

// The index -2 stands for the selected item, here item 1. Other indexes outside the list, such as
// 3 (one past the end) and -1, read as an empty text, data 0 and an extra without a value.
TEST_F(ComboTest, ItemAccessors)
{
    combo->SetExtra(1, std::string("green thing"));
    combo->SelectItem(1);
    struct Case {
        int index;
        const char* text;
        int data;
    } cases[] = {{-2, "Green", 5}, {0, "Red", 3}, {2, "Blue", 4}, {3, "", 0}, {-1, "", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(combo->GetText(c.index), c.text) << c.index;
        EXPECT_EQ(combo->GetData(c.index), c.data) << c.index;
    }
    EXPECT_EQ(std::any_cast<std::string>(combo->GetExtra(-2)), "green thing");
    EXPECT_FALSE(combo->GetExtra(7).has_value());

    combo->SetText(0, "Scarlet");   // not the selected item: only the list
    EXPECT_EQ(combo->GetText(0), "Scarlet");
    EXPECT_EQ(combo->gText, "Green");
    combo->SetText(-2, "Lime");
    EXPECT_EQ(combo->gText, "Lime");
    combo->SetData(-2, 77);
    EXPECT_EQ(combo->SelectedData(), 77);
    combo->SetData(9, 1);   // ignored

    combo->RemoveItem(0);
    EXPECT_EQ(combo->CountItems(), 2);
    // The later items move up by one, so Lime goes from index 1 to 0.
    EXPECT_EQ(combo->GetText(0), "Lime");
}

TEST_F(ComboTest, IconsInTheListAndTheBox)
{
    // One icon is exactly as wide as the icon column set below, the other a single pixel wider.
    ImagePtr icon16 = CreateImage(16, 16, 1), icon17 = CreateImage(17, 16, 1);
    vek_TComboBox* c = vek_CreateComboBox("cmb_Flags", "", 20, 60, 150, 20, 0, 0, 0, panel);
    c->SetIconWidth(16);
    c->SetIconWidth(-5);   // ignored
    EXPECT_EQ(c->gIconWidth, 16);
    c->AddItem("England", 1, {}, icon16);
    c->AddItem("Wales", 2, {}, icon17);
    // No frame has run since the items were added, so the rows are laid out by hand before the
    // icons are read.
    c->gMenu->gTable->LayOutRows();
    EXPECT_EQ(c->GetIcon(0), icon16);
    EXPECT_EQ(c->GetIcon(1), nullptr);   // too wide for the icon column
    c->SelectItem(0);
    EXPECT_EQ(c->gIcon, icon16);
    // The icon is centred in the height of the box: (20 - 16) / 2.
    EXPECT_EQ(c->gIconY, 2);

    std::vector<vek_DrawCall> calls = TraceFrame();
    bool iconDrawn = false, textMoved = false;
    for (const auto& d : calls) {
        if (d.kind == vek_DrawCall::Image && d.image == icon16.get() && d.x == 100 + 20 + 3 && d.y == 100 + 60 + 2)
            iconDrawn = true;
        // The caption starts 5 pixels inside the box and moves right by the icon's 16 pixels and a
        // gap of 3, to x 144.
        if (d.kind == vek_DrawCall::Text && d.text == "England" && d.x == 100 + 20 + 5 + 16 + 3) textMoved = true;
    }
    EXPECT_TRUE(iconDrawn);
    EXPECT_TRUE(textMoved);

    // Clearing keeps the last icon in the box until the next selection.
    c->ClearItems();
    EXPECT_EQ(c->gIcon, icon16);
}

// A caption too long for the box ends in an ellipsis before the arrow; one
// that fits is drawn whole.
TEST_F(ComboTest, ALongCaptionEndsInAnEllipsisBeforeTheArrow)
{
    vek_TComboBox* c = vek_CreateComboBox("cmb_Boots", "Second Boot Colour of the player", 20, 60, 80, 20, 0, 0, 0, panel);
    const std::vector<vek_DrawCall> calls = TraceFrame();
    bool shortened = false, whole = false;
    for (const auto& d : calls) {
        if (d.kind != vek_DrawCall::Text) continue;
        if (d.text == "Choose") whole = true;
        if (d.text.rfind("Second", 0) == 0) {
            // The ellipsis is one character but three bytes in UTF-8, so the last three bytes are
            // compared.
            shortened = d.text.size() > 3 && d.text.compare(d.text.size() - 3, 3, "\u2026") == 0;
            // The text ends before the arrow at the box's last 12 pixels.
            EXPECT_LE(d.x + static_cast<float>(TextWidth(c->gFont, d.text)), 100 + 20 + 80 - 12) << d.text;
        }
    }
    EXPECT_TRUE(shortened);
    EXPECT_TRUE(whole);
    // Shortening touches what is drawn; the box keeps the full caption.
    EXPECT_EQ(c->gText, "Second Boot Colour of the player");
}

// Each channel is multiplied by 0.75: 200, 100, 40 become 150, 75, 30. The colour is read after a
// further frame with the list open.
TEST_F(ComboTest, OpenListRowsTakeTheBoxColourAtThreeQuarters)
{
    combo->SetColour(200, 100, 40);
    Click(150, 130);
    TraceFrame();
    EXPECT_EQ(list()->gColour[0], (vek_RGB{150, 75, 30}));
}

TEST_F(ComboTest, TypingScrollsTheOpenListToAMatchingItem)
{
    // Eight rows need 8 * 22 + 8 = 184 pixels and would fit the default maximum of 200 with
    // nothing to scroll, so this box gets 100 where the others in these tests pass 0.
    vek_TComboBox* c = vek_CreateComboBox("cmb_Nations", "", 20, 60, 150, 20, 0, 100, 0, panel);
    for (const char* n : {"Albania", "Belgium", "Chile", "Denmark", "England", "France", "Germany", "Hungary"})
        c->AddItem(n, 0);
    Frame();
    Click(150, 170);
    ASSERT_EQ(c->gMenu->gHidden, 0);
    // The test compares with the value before typing, so it does not depend on how far one row
    // scrolls.
    const int before = c->gMenu->gTable->gScroll->GetValue();
    PostText("g");
    Frame();
    EXPECT_GT(c->gMenu->gTable->gScroll->GetValue(), before);
    EXPECT_EQ(c->SelectedItem(), -1);   // only scrolled, nothing chosen
    // No item begins with X, so this covers a key without a match; the selection must stay empty.
    PostText("X");
    Frame();
    EXPECT_EQ(c->SelectedItem(), -1);
}

} // namespace
