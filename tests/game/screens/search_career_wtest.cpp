// The search screen in a real window, as a person uses it: from the home
// screen of a new career of the default world a click on the title bar's
// Search button; "O'Brien" typed with real keys and a click on Search give
// his one row; an ability picked by combo clicks stands in the filter table;
// after Reset and Search the page buttons ">>" and "<" turn the pages; a
// row click puts that person on the card, and the card's button opens his
// person screen.
#include "app/locale.h"
#include "game/model/message_tip.h"
#include "game/screens/club_selectors.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/person_search.h"
#include "game/screens/search_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
// Last: it brings X11's macros.
#include "career_window_support.h"

#include <string>

namespace {

const char* const kTitle = "Torvalo search career test";

class SearchCareerWindow : public CareerWindowTest {
protected:
    SearchCareerWindow() : CareerWindowTest(kTitle) {}

    void TearDown() override
    {
        TFilter::list.clear();
        searchlist.clear();
        CareerWindowTest::TearDown();
    }
    static std::string pageText(int page, int pages, size_t results)
    {
        return GetLocaleText("Page") + " " + std::to_string(page) + "/" + std::to_string(pages) + "   " +
               GetLocaleText("Results") + ": " + std::to_string(results);
    }
    // Dark pixels of the card's name line: its text.
    int nameInk() const
    {
        const gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        if (!shot.ok()) return -1;
        const int x0 = lbl_Person_Name->GetPanel()->gX + lbl_Person_Name->AbsoluteX();
        const int y0 = lbl_Person_Name->GetPanel()->gY + lbl_Person_Name->AbsoluteY();
        int hash = 0;
        for (int y = y0; y < y0 + static_cast<int>(lbl_Person_Name->gH); ++y)
            for (int x = x0; x < x0 + 200; ++x) {
                const auto c = gamewindow::RgbOf(shot.at(x, y));
                if (c.r + c.g + c.b < 300) hash = hash * 31 + x * 7 + y;
            }
        return hash;
    }
};

TEST_F(SearchCareerWindow, NameFiltersPagesAndAPersonByRealClicks)
{
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Search"));
    TMessageTip::TipsOff();
    // One simulated player is renamed O'Brien.
    const int obrien = count("SELECT id FROM person WHERE simulate = 1 AND classification = 0 AND club > 0 "
                             "ORDER BY id LIMIT 1 OFFSET 7");
    ASSERT_GT(obrien, 0);
    ASSERT_EQ(db.Execute("UPDATE person SET firstname = 'Sean', lastname = ?, knownname = '' WHERE id = ?",
                         std::string("O'Brien"), obrien),
              SQLITE_OK);
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));

    // Search in the title bar: every simulated person, page 1.
    ASSERT_NO_FATAL_FAILURE(click(btn_Search));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "searchscreen"; }));
    ASSERT_GT(searchlist.size(), 200u);
    EXPECT_EQ(tbl_SearchResults->CountItems(), 100);
    EXPECT_EQ(pan_PersonProfile->gHidden, 0);

    // The name typed with real keys, then Search.
    ASSERT_NO_FATAL_FAILURE(click(txt_SearchFilterName));
    for (int i = 0; i < 3; ++i) frame();
    gamewindow::Xdo("type --delay 30 \"O'Brien\"");
    ASSERT_TRUE(framesUntil([] { return txt_SearchFilterName->GetText() == "O'Brien"; }, 500))
        << txt_SearchFilterName->GetText();
    // Enter ends the typing (while typing, a click elsewhere only ends it).
    gamewindow::Xdo("key Return");
    ASSERT_TRUE(framesUntil([] { return txt_SearchFilterName->gMode == vek_TTextField::IDLE_MODE; }));
    ASSERT_NO_FATAL_FAILURE(click(btn_SearchFilterSearch));
    ASSERT_TRUE(framesUntil([] { return searchlist.size() == 1; }))
        << searchlist.size() << " " << lbl_SearchPage->GetText() << " " << txt_SearchFilterName->GetText();
    EXPECT_EQ(searchlist[0], std::to_string(obrien));
    EXPECT_EQ(tbl_SearchResults->CountItems(), 1);
    EXPECT_EQ(lbl_SearchPage->GetText(), pageText(1, 1, 1));

    // An ability picked by combo clicks stands in the filter table.
    ASSERT_NO_FATAL_FAILURE(choose(cmb_SearchFilterAttribute, 0));
    ASSERT_TRUE(framesUntil([] { return tbl_SearchFilters->CountItems() == 1; }));
    EXPECT_EQ(tbl_SearchFilters->GetText(0, 0), GetLocaleText("Tackling"));
    EXPECT_EQ(tbl_SearchFilters->GetText(0, 1) + "-" + tbl_SearchFilters->GetText(0, 2), "0-100");

    // Reset and Search: every simulated person again, several pages.
    ASSERT_NO_FATAL_FAILURE(click(btn_SearchFilterReset));
    ASSERT_TRUE(framesUntil([] { return TFilter::list.empty() && txt_SearchFilterName->GetText().empty(); }));
    ASSERT_NO_FATAL_FAILURE(click(btn_SearchFilterSearch));
    ASSERT_TRUE(framesUntil([] { return searchlist.size() > 200; }));
    const size_t results = searchlist.size();
    const int pages = SearchPages(static_cast<int>(results));
    EXPECT_EQ(lbl_SearchPage->GetText(), pageText(1, pages, results));
    ASSERT_NO_FATAL_FAILURE(click(btn_SearchLast));
    ASSERT_TRUE(framesUntil([&] { return lbl_SearchPage->GetText() == pageText(pages, pages, results); }))
        << lbl_SearchPage->GetText();
    ASSERT_NO_FATAL_FAILURE(click(btn_SearchPrev));
    ASSERT_TRUE(framesUntil([&] { return lbl_SearchPage->GetText() == pageText(pages - 1, pages, results); }))
        << lbl_SearchPage->GetText();
    EXPECT_EQ(tbl_SearchResults->CountItems(), 100);

    // A row click: that person on the card (its name line changes).
    for (int i = 0; i < 3; ++i) frame();
    const int before = nameInk();
    const int row = 3;
    const int expected = tbl_SearchResults->GetData(row);
    const auto [rx, ry] = cell(tbl_SearchResults, row, 1, 20);
    ASSERT_NO_FATAL_FAILURE(click(rx, ry + tbl_SearchResults->gOY));
    ASSERT_TRUE(framesUntil([&] { return ViewPerson && ViewPerson->m_Id == expected; }));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(lbl_Person_Name->GetText(), ViewPerson->GetFullName());
    EXPECT_NE(nameInk(), before);
    gamewindow::KeepShot(gamewindow::Shot(gamewindow::WindowGeometry(window_)), "search_screen.png");

    // The card's button: his person screen.
    ASSERT_NO_FATAL_FAILURE(click(btn_Person_ProfView));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "personscreen"; }));
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, expected);
    EXPECT_EQ(lbl_Person_Name->GetText(), ViewPerson->GetFullName());
}

} // namespace
