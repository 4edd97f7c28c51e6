// The search picker: a new box shows "[None]", typing a search fills the
// results through the owner's function, a click chooses a result, "None"
// chooses nothing, icons that fit, the pop-up's size and a press outside.
#include "gui_test_support.h"

namespace {

using namespace guitest;

class SearchPickerTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        panel = vek_CreatePanel("pan_Search", 100, 100, 400, 300);
        // Events from building the panel are dropped before the box exists, so the first test can
        // count what creating the box queues.
        vek_FlushEvents();
        // The box sits at (20, 20) in a panel at (100, 100), so it covers (120, 120) to (270, 140)
        // on the screen, and a click at (150, 130) hits it.
        box = vek_CreateSearchBox("sch_Club", 20, 20, 150, 20, 200, 180, 18, -1, panel);
        ShowPanels({panel});
    }
    vek_TSearchPanel* popup() const { return box->gSearchPanel; }
    // Opens the pop-up, types the text into its search field and presses Enter.
    void SearchFor(const std::string& text)
    {
        // The order matters: the box's click opens the pop-up, and only a click in the field puts
        // it into input mode, where it takes the text.
        Click(150, 130);
        ASSERT_EQ(popup()->gHidden, 0);
        vek_TTextField* field = popup()->gSearch;
        // The field's position is relative to the pop-up, so both are added to get a point on the
        // screen.
        Click(static_cast<int>(popup()->gX + field->gX) + 20, static_cast<int>(popup()->gY + field->gY) + 10);
        ASSERT_EQ(field->gMode, vek_TTextField::INPUT_MODE);
        PostText(text);
        // The text gets a frame of its own, so that it is in the field before Enter ends the
        // input.
        Frame();
        PostKeyDown(KEY_ENTER);
        PostKeyUp(KEY_ENTER);
        Frame();
    }
    // The middle of result row i of the open pop-up (no header).
    std::pair<int, int> Row(int i) const
    {
        // Rows are 20 apart and the first starts 30 below the pop-up's top, so row 1 is aimed at
        // 30 + 20 + 9 = 59 below it.
        return {static_cast<int>(popup()->gX) + 40, static_cast<int>(popup()->gY) + 30 + i * 20 + 9};
    }

    vek_TPanel* panel = nullptr;
    vek_TSearchBox* box = nullptr;
};

// Creating the box already makes the empty choice, with data -1, and that queues a select event
// before any user input.
TEST_F(SearchPickerTest, ANewBoxShowsNoneAndHasQueuedOneSelect)
{
    EXPECT_EQ(vek_CreateSearchBox("", 0, 0, 10, 10), nullptr);
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_EQ(box->GetData(), -1);
    EXPECT_EQ(box->gIcon, nullptr);
    auto events = DrainEvents();
    ASSERT_EQ(CountEvents(events, vek_EventGadgetSelect, box), 1);
    for (const auto& e : events)
        if (e.gSource == box) {
            EXPECT_EQ(e.gData, -1);
            EXPECT_EQ(std::any_cast<std::string>(e.gExtra), "[None]");
        }
    // The pop-up is made together with the box and stays hidden until the box is clicked.
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->gHidden, 1);
    EXPECT_EQ(popup()->gW, 200);
    EXPECT_EQ(popup()->gH, 180);
    // The first gSearch is the pop-up's text field, the second a flag on that field.
    EXPECT_EQ(popup()->gSearch->gSearch, 1);
    EXPECT_EQ(popup()->gSearch->gW, 200 - 55);
    EXPECT_EQ(popup()->gResults->gH, 180 - 35);
    EXPECT_EQ(popup()->gNull->gLabel->GetText(), "None");
}

TEST_F(SearchPickerTest, PanelSizeDefaults)
{
    // A width of 0 takes the box's own width, here 130, and a height of 0 becomes 200.
    vek_TSearchBox* b = vek_CreateSearchBox("sch_Default", 0, 0, 130, 20, 0, 0, 0, 0, panel);
    EXPECT_EQ(b->gSearchPanel->gW, 130);
    EXPECT_EQ(b->gSearchPanel->gH, 200);
    EXPECT_EQ(b->gSearchPanel->gSearch->gW, 130 - 55);
}

TEST_F(SearchPickerTest, ASearchFillsTheResultsAndAClickChoosesOne)
{
    ImagePtr crest = CreateImage(14, 14, 1);   // fits rows of 18 (offset 2)
    std::vector<std::string> searched;
    box->SetIconWidth(16);
    // The owner's function fills the list itself through the box: it clears the old results first,
    // or they would stay above the new ones, and returns how many it added. It holds a reference
    // to searched, so it must not be called after this test ends.
    box->SetSearch([&](vek_TSearchBox* b, const std::string& text) {
        searched.push_back(text);
        b->ClearItems();
        b->AddItem(text + " Rovers", 11, crest);
        b->AddItem(text + " United", 12, nullptr);
        return 2;
    });
    SearchFor("Bury");
    ASSERT_EQ(searched, (std::vector<std::string>{"Bury"}));
    EXPECT_EQ(popup()->gResults->CountItems(), 2);
    EXPECT_EQ(popup()->gHidden, 0);   // searching keeps the pop-up open
    // Ending the input in the search field raised no GadgetAction.
    EXPECT_EQ(CountEvents(DrainEvents(), vek_EventGadgetAction, popup()->gSearch), 0);

    auto [x, y] = Row(0);
    auto events = Click(x, y);
    // Choosing a row copies its text, data and icon into the box and hides the pop-up. Select and
    // close events are both raised, with the box as their source.
    EXPECT_EQ(box->GetText(), "Bury Rovers");
    EXPECT_EQ(box->GetData(), 11);
    EXPECT_EQ(box->gIcon, crest);
    EXPECT_EQ(popup()->gHidden, 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, box), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetClose, box), 1);
    for (const auto& e : events)
        if (e.gSource == box && e.gID == vek_EventGadgetSelect) {
            EXPECT_EQ(e.gData, 11);
        }

    // "None" restores the empty choice.
    Click(150, 130);
    ASSERT_EQ(popup()->gHidden, 0);
    EXPECT_EQ(popup()->gResults->CountItems(), 2);   // the results stay between openings
    // This point lies on the "None" control near the pop-up's top left corner, above the first
    // result row.
    events = Click(static_cast<int>(popup()->gX) + 25, static_cast<int>(popup()->gY) + 15);
    EXPECT_EQ(box->GetText(), "[None]");
    EXPECT_EQ(box->GetData(), -1);
    EXPECT_EQ(box->gIcon, nullptr);
    EXPECT_EQ(popup()->gHidden, 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, box), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetClose, box), 1);
}

TEST_F(SearchPickerTest, WithoutASearchFunctionEnterDoesNothing)
{
    // With no function set, Enter still ends the input, but the list stays empty, the pop-up stays
    // open and the typed text is kept.
    SearchFor("Anything");
    EXPECT_EQ(popup()->gResults->CountItems(), 0);
    EXPECT_EQ(popup()->gHidden, 0);
    EXPECT_EQ(popup()->gSearch->GetText(), "Anything");
}

TEST_F(SearchPickerTest, OnlyIconsThatFitAreShown)
{
    box->SetIconWidth(16);
    // The limits are 16 wide, as set above, and 18 high, both inclusive: 16 x 18 is shown and 16 x
    // 19 is not. The order matters too: 20 x 16 follows an icon that fitted, so a refused icon
    // must also clear the one before it.
    struct Case {
        int w, h;
        bool shown;
    } cases[] = {{16, 16, true}, {20, 16, false}, {16, 19, false}, {16, 18, true}};
    for (const Case& c : cases) {
        ImagePtr icon = CreateImage(c.w, c.h, 1);
        box->SetAll("Club", 5, icon);
        EXPECT_EQ(box->gIcon != nullptr, c.shown) << c.w << "x" << c.h;
    }
    box->SetAll("Club", 5, CreateImage(16, 16, 1));
    // The icon is centred in the box's height: (20 - 16) / 2 = 2. On the screen that gives y = 120
    // + 2 = 122, the height looked for in the trace below.
    EXPECT_EQ(box->gIconY, 2);
    const ImagePtr icon = box->gIcon;
    bool drawn = false;
    for (const auto& d : TraceFrame())
        if (d.kind == vek_DrawCall::Image && d.image == icon.get() && d.x == 123 && d.y == 122) drawn = true;
    EXPECT_TRUE(drawn);
}

TEST_F(SearchPickerTest, APressOutsideClosesAndKeepsTheChoice)
{
    box->SetAll("Kept", 3, nullptr);
    Click(150, 130);
    ASSERT_EQ(popup()->gHidden, 0);
    // The pop-up lines up with the box's left edge and opens 2 pixels below its bottom: 120 + 20 +
    // 2 = 142.
    EXPECT_EQ(popup()->gX, 120);
    EXPECT_EQ(popup()->gY, 142);
    auto events = Click(700, 500);
    EXPECT_EQ(popup()->gHidden, 1);
    EXPECT_EQ(box->GetText(), "Kept");
    // Here the close event comes from the pop-up, whereas after choosing a result or "None" it
    // comes from the box. No select event is raised, since the choice did not change.
    ASSERT_EQ(CountEvents(events, vek_EventGadgetClose, popup()), 1);
    EXPECT_EQ(CountEvents(events, vek_EventGadgetSelect, box), 0);
}

} // namespace
