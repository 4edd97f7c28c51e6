// The home screen against a career of the test world: the date panel, the
// news list with its filters and deletes, and what a frame of it draws.
#include "app/locale.h"
#include "app/volumes.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_career_ui.h"
#include "game/world/test_world_career.h"
#include "gui/gui_test_support.h"
#include "shell_test_support.h"
#include "support/folder_swap.h"

#include <algorithm>

namespace {

// Runs the home screen's set-up, news listing, deletes and click handling against a career in the
// test world's database, then reads the results back from the gadgets and from the news table.
// SetUp loads the layouts, binds the gadget globals, installs a UI that answers questions by
// itself, and fixes the user, the club and the date. News is added with a text, a type and an age
// in days counted back from that date, so the expected order and dates follow from the test's own
// numbers. Listing news also purges old items and selects the first row, which the later steps
// rely on.
class HomeScreenTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        SetNullBackend(true);
        Graphics(800, 600);
        ResetDrawState();
        ResetInput();
        folders_.App(testsupport::dataDir());
        // A fatal failure inside a helper only leaves that helper. This macro passes it on, so
        // SetUp stops before gadgets that were not loaded are used.
        ASSERT_NO_FATAL_FAILURE(shelltest::LoadGameLayouts());
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        ASSERT_NE(tbl_News, nullptr);
        ASSERT_NE(btn_NewsDeleteAll, nullptr);
        SetScreens(&ui_);
        TNewsItem::SetUpNewsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        // Ordering by id picks the same person on each run.
        user_ = value("SELECT id FROM person WHERE classification = 0 AND club = 2 ORDER BY id LIMIT 1");
        ASSERT_GT(user_, 0);
        PlayerId = user_;
        PlayerClubId = 2;
        // The expected weekday and dates, and the age limits of the purge, all depend on this
        // fixed day.
        dateGame.Set_DateSerial(2008, 8, 20);
    }
    void TearDown() override
    {
        // The port points at ui_, a member of this fixture, so it must be cleared before the
        // fixture is destroyed.
        SetScreens(nullptr);
        ViewPerson = nullptr;
        ViewClub = nullptr;
        ClearImageButtonRegistry();
        vek_TraceDrawing(nullptr);
        ResetInput();
        vek_GUI::Reset();
        folders_.Restore();
        TestWorldCareer::TearDown();
    }
    // Reads column 1, the news text, from top to bottom. Column 0 holds the date.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < tbl_News->CountItems(); ++i) out.push_back(tbl_News->GetText(i, 1));
        return out;
    }
    // Looks the row up by its text, so a test need not know its position. A missing text ends only
    // this helper, and the calling test goes on with the selection it had.
    void selectRow(const std::string& text)
    {
        const auto r = rows();
        const auto it = std::find(r.begin(), r.end(), text);
        ASSERT_NE(it, r.end()) << text;
        tbl_News->SelectItem(static_cast<int>(it - r.begin()));
    }
    // Counts in the database and not in the list, so a filter that merely hides an item cannot
    // pass for a delete.
    int newsCount(int type) { return value("SELECT COUNT(*) FROM news WHERE type = " + std::to_string(type)); }

    shelltest::AnsweringUi<TShellCareerUi> ui_;
    testsupport::FolderSwap folders_;
    int user_ = 0;
};

TEST_F(HomeScreenTest, FillsTheDatePanelTheUserAndThePersonalNewsNewestFirst)
{
    // The ages are added out of order as 3, 1, 1, 2 and 0 days. Without types 2 and 3 the ages 0,
    // 2 and 3 remain, which is the order expected below.
    shelltest::AddNews("Older personal", 1, 3);
    shelltest::AddNews("Transfer rumour", 2, 1);
    shelltest::AddNews("Ability up", 3, 1);
    shelltest::AddNews("Cup winners", 4, 2);
    shelltest::AddNews("Newest personal", 1, 0);
    vek_SetScreen("homescreen");
    SetUpScreen_Home();

    EXPECT_EQ(lbl_Date_Day->GetText(), "Wednesday");
    EXPECT_EQ(lbl_Date_Date->GetText(), "20 Aug 08");
    ASSERT_NE(ViewPerson, nullptr);
    EXPECT_EQ(ViewPerson->m_Id, user_);
    ASSERT_NE(ViewClub, nullptr);
    EXPECT_EQ(ViewClub->m_Id, 2);

    // Every type but transfers and abilities, newest first.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Newest personal", "Cup winners", "Older personal"}));
    EXPECT_EQ(tbl_News->SelectedItem(), 0);
    EXPECT_EQ(tbl_News->GetText(0, 0), "20 Aug 08");
    EXPECT_EQ(lbl_NewsTitle->GetText(), "News: 20 Aug 08");
    EXPECT_EQ(lbl_News->GetText(), "Newest personal");
    // Full alpha marks the filter in use and half alpha the other one. For the delete buttons,
    // full alpha means that there is something to delete.
    EXPECT_FLOAT_EQ(btn_News_Personal->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(btn_News_Transfer->gAlpha, 0.5f);
    EXPECT_FLOAT_EQ(btn_NewsDelete->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(btn_NewsDeleteAll->gAlpha, 1.0f);
    // The filters the home screen does not offer stay hidden.
    EXPECT_TRUE(btn_News_All->gHidden && btn_News_Stable->gHidden && btn_News_Abilities->gHidden);
    EXPECT_FALSE(btn_News_Personal->gHidden);
    // The listing's own table events never reach the dispatcher (panels
    // shown by the set-up may queue their Show events).
    while (vek_PollEvent())
        EXPECT_TRUE(vek_EventID() == vek_EventShow || vek_EventID() == vek_EventHide) << vek_CurrentEvent().ToString();
}

TEST_F(HomeScreenTest, FiltersShowTheirListAndOldNewsIsPurged)
{
    shelltest::AddNews("Personal today", 1, 0);
    shelltest::AddNews("Transfer A", 2, 2);
    shelltest::AddNews("Transfer B", 2, 0);
    // The ages stand on both sides of the limits: personal news is kept at 30 days and purged at
    // 31, ability news is kept at 7 and purged at 8.
    shelltest::AddNews("Too old", 1, 31);
    shelltest::AddNews("Just in time", 1, 30);
    shelltest::AddNews("Old ability", 3, 8);
    shelltest::AddNews("Recent ability", 3, 7);
    TNewsItem::ListNewsItems(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Transfer B", "Transfer A"}));
    EXPECT_FLOAT_EQ(btn_News_Transfer->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(btn_News_Personal->gAlpha, 0.5f);
    // Only transfers have been listed so far, so this shows that one listing purges the other
    // types too.
    EXPECT_EQ(value("SELECT COUNT(*) FROM news WHERE content IN ('Too old', 'Old ability')"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM news WHERE content = 'Recent ability'"), 1);

    TNewsItem::ListNewsItems(1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Personal today", "Just in time"}));
    EXPECT_FLOAT_EQ(btn_News_Personal->gAlpha, 1.0f);

    // The ability list lights no filter.
    TNewsItem::ListNewsItems(3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Recent ability"}));
    EXPECT_FLOAT_EQ(btn_News_Personal->gAlpha, 0.5f);
    EXPECT_FLOAT_EQ(btn_News_Transfer->gAlpha, 0.5f);
}

TEST_F(HomeScreenTest, DeletingOneItemListsTheSameFilterAgain)
{
    shelltest::AddNews("Personal one", 1, 0);
    shelltest::AddNews("Transfer A", 2, 1);
    shelltest::AddNews("Transfer B", 2, 0);
    TNewsItem::ListNewsItems(2);
    selectRow("Transfer A");
    DeleteNews();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Transfer B"}));
    EXPECT_FLOAT_EQ(btn_News_Transfer->gAlpha, 1.0f);
    EXPECT_EQ(lbl_News->GetText(), "Transfer B");

    TNewsItem::ListNewsItems(1);
    // No row is selected by hand, since listing has already selected the only one.
    DeleteNews();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(newsCount(2), 1);
    // An empty list dims the deletes, which then do nothing.
    EXPECT_FLOAT_EQ(btn_NewsDelete->gAlpha, 0.5f);
    EXPECT_FLOAT_EQ(btn_NewsDeleteAll->gAlpha, 0.5f);
    EXPECT_EQ(lbl_NewsTitle->GetText(), "News: ");
    EXPECT_EQ(lbl_News->GetText(), "");
    // These calls go past the dispatcher, so the two functions themselves have to refuse when the
    // list is empty.
    DeleteNews();
    DeleteAllNews();
    EXPECT_TRUE(ui_.asked.empty());
    EXPECT_EQ(newsCount(2), 1);
}

TEST_F(HomeScreenTest, DeleteAllAsksForTheShownListAndAlwaysEndsOnThePersonalNews)
{
    struct Case {
        int list;          // 1 personal, 2 transfers, 0 neither lit
        int answer;
        const char* question;
        // What must remain of types 1, 2 and 4, each of which starts with one item.
        int personalLeft, transfersLeft, othersLeft;
    };
    // Deleting the personal list removes type 1 only: the league item stays, although that list
    // shows it as well. With neither filter lit, all three go.
    const Case cases[] = {
        {1, 1, "CMESSAGE_DELETENEWS_PERSONAL", 0, 1, 1},
        {2, 1, "CMESSAGE_DELETENEWS_TRANSFERS", 1, 0, 1},
        {0, 1, "CMESSAGE_DELETENEWS_ALL", 0, 0, 0},
        {2, 0, "CMESSAGE_DELETENEWS_TRANSFERS", 1, 1, 1},
        {1, 0, "CMESSAGE_DELETENEWS_PERSONAL", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(c.answer ? " yes" : " no"));
        db.Execute("DELETE FROM news");
        shelltest::AddNews("Personal", 1, 0);
        shelltest::AddNews("Transfer", 2, 0);
        shelltest::AddNews("League winners", 4, 0);
        // No filter is lit by the ability list, so type 3 brings about the case written as 0.
        TNewsItem::ListNewsItems(c.list == 0 ? 3 : c.list);
        // The ability list is empty here, which dims the button, and DeleteAllNews would then
        // return without asking.
        if (c.list == 0) btn_NewsDeleteAll->SetAlpha(1.0f);   // ability list: no filter lit
        ui_.asked.clear();
        ui_.answer = c.answer;
        DeleteAllNews();
        EXPECT_EQ(ui_.asked, std::vector<std::string>{c.question});
        EXPECT_EQ(newsCount(1), c.personalLeft);
        EXPECT_EQ(newsCount(2), c.transfersLeft);
        EXPECT_EQ(newsCount(4), c.othersLeft);
        // Holds after a no as well: the screen goes back to the personal news whatever the answer
        // was.
        EXPECT_FLOAT_EQ(btn_News_Personal->gAlpha, 1.0f);
        // The personal list shows types 1 and 4 together, so deleting the transfers leaves 1 + 1 =
        // 2 rows.
        EXPECT_EQ(static_cast<int>(rows().size()), c.personalLeft + c.othersLeft);
    }
}

TEST_F(HomeScreenTest, UserWithoutAClubAndTheSelectionCombosHidden)
{
    vek_TPanel* title = vek_GetPanel("titlepanel");
    ASSERT_NE(title, nullptr);
    vek_TComboBox* nation = vek_GetGadgetAs<vek_TComboBox>("titlepanel/cmb_nation");
    // Makes the combo box when the layout has none, so there is always one whose hiding can be
    // checked.
    if (!nation) nation = vek_CreateComboBox("cmb_nation", "", 10, 10, 100, 22, 0, 0, 0, title);
    ASSERT_NE(nation, nullptr);
    PlayerClubId = 0;
    // Starts with a club set, so that null afterwards proves that the set-up cleared it. The
    // captured shownClub starts non-null for the same reason.
    ViewClub = std::make_shared<TClub>();
    TPerson::Ptr shown;
    TClub::Ptr shownClub = ViewClub;
    ShellHooks().setUpProfilePanels = [&](const TPerson::Ptr& p, const TClub::Ptr& c) {
        shown = p;
        shownClub = c;
    };
    SetUpScreen_Home();
    // The hook captures local variables by reference, so it must not stay installed after this
    // test.
    ShellHooks().setUpProfilePanels = nullptr;
    EXPECT_EQ(ViewClub, nullptr);
    EXPECT_EQ(shownClub, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_Id, user_);
    EXPECT_TRUE(nation->gHidden);
}

TEST_F(HomeScreenTest, AFrameOfTheHomeScreenDrawsTheDateAndTheSelectedNews)
{
    shelltest::AddNews("Signed a boot deal", 1, 0);
    shelltest::AddNews("Scored twice", 1, 1);
    vek_SetScreen("homescreen");
    SetUpScreen_Home();
    // Row 1 is the item that is one day old, hence the 19 Aug title expected below. TableNews then
    // shows the selected row in the title and text labels.
    tbl_News->SelectItem(1);
    TableNews();
    std::vector<vek_DrawCall> calls;
    vek_TraceDrawing(&calls);
    vek_Refresh();
    // The trace writes into a local vector, so it is switched off before that vector goes away.
    vek_TraceDrawing(nullptr);
    auto drawn = [&](const std::string& text) {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const vek_DrawCall& c) { return c.kind == vek_DrawCall::Text && c.text == text; });
    };
    EXPECT_TRUE(drawn("Wednesday"));
    EXPECT_TRUE(drawn("20 Aug 08"));
    EXPECT_TRUE(drawn("Signed a boot deal"));
    EXPECT_TRUE(drawn("News: 19 Aug 08"));
    EXPECT_TRUE(drawn("Scored twice"));
    // The delete-all picture is drawn in the news panel.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const vek_DrawCall& c) {
        return (c.kind == vek_DrawCall::Image || c.kind == vek_DrawCall::ImageRect) &&
               c.image == btn_NewsDeleteAll->gButtonImage.get() && c.image != nullptr;
    }));
}

TEST_F(HomeScreenTest, ClicksOnTheNewsGadgetsReachTheirHandlers)
{
    // Leaves only the home screen's rows, so that no other row can answer these clicks.
    ClearDispatchTable();
    AddHomeDispatchRows();
    shelltest::AddNews("Personal", 1, 0);
    shelltest::AddNews("Transfer A", 2, 1);
    shelltest::AddNews("Transfer B", 2, 0);
    TNewsItem::ListNewsItems(0);
    vek_CreateEvent(vek_EventGadgetSelect, btn_News_Transfer);
    CheckInput(nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Transfer B", "Transfer A"}));

    tbl_News->SelectItem(1);
    vek_CreateEvent(vek_EventGadgetSelect, tbl_News);
    CheckInput(nullptr);
    EXPECT_EQ(lbl_News->GetText(), "Transfer A");

    vek_CreateEvent(vek_EventGadgetSelect, btn_NewsDelete);
    CheckInput(nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Transfer B"}));

    ui_.answer = 0;
    vek_CreateEvent(vek_EventGadgetSelect, btn_NewsDeleteAll);
    CheckInput(nullptr);
    EXPECT_EQ(ui_.asked, std::vector<std::string>{"CMESSAGE_DELETENEWS_TRANSFERS"});
    // The answer was no, so nothing is deleted, but the list still changes from transfers to
    // personal news.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Personal"}));

    vek_CreateEvent(vek_EventGadgetSelect, btn_News_Transfer);
    // Had this click been handled too, the transfer filter would be back at half alpha.
    vek_CreateEvent(vek_EventGadgetSelect, btn_News_Personal);
    CheckInput(nullptr);
    // The first row drains the queue: the second click is not taken.
    EXPECT_FLOAT_EQ(btn_News_Transfer->gAlpha, 1.0f);
    ClearDispatchTable();
}

} // namespace
