// The person search on the small test world with the game's layouts on the
// null backend: typed names reach SQL only bound (quotes, "%" and "_" are
// plain letters), the side, position, ability, age and value choices against
// the persons they admit, the filter list, paging, the views' cells and the
// screen's handlers through the dispatcher.
#include "app/locale.h"
#include "app/text.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_search.h"
#include "game/screens/search_screen.h"
#include "game/season/day_loop.h"
#include "game/season/season_career_support.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/world/person_selections.h"
#include "game/worldcore/game_calendar.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "career_screen_support.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char holding a non-ASCII byte may have.
std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The tests' own name rule, a substring match without regard to case, kept apart from the SQL it
// checks. An empty part is found in any text.
bool Holds(const std::string& text, const std::string& part)
{
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// Runs the real search against the test database and checks its answers with rules written a
// second time in C++. The search list, page, filter list and gadgets are globals, so SetUp and
// TearDown have to bring them back to a known state around each test.
class PersonSearchTest : public CareerScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone. This wrapper
        // stops here too, so the rest does not run on a half-built world.
        ASSERT_NO_FATAL_FAILURE(CareerScreenTest::SetUp());
        SetUpPersonGlobals();
        SetUpSearchGlobals();
        // The table is emptied before the search rows go in, so that events raised by the tests
        // meet the search handlers and no rows left from before.
        ClearDispatchTable();
        AddSearchDispatchRows();
        // Gives each person a health and a contract row. OR IGNORE keeps rows that already exist;
        // the health values are given by position, so they must match that table's columns in
        // number and order.
        exec("INSERT OR IGNORE INTO personhealth SELECT id, 80, 50, 40, 0, 0, 0, 0, 0 FROM person");
        exec("INSERT OR IGNORE INTO personcontract (id, wage) SELECT id, 500 FROM person");
        // Ordered by id, so an index into players_ names the same person on each run of the same
        // world.
        players_ = ids("SELECT id FROM person WHERE classification = 0 AND club > 0 ORDER BY id");
        // The tests index into players_ without checking; the largest demand is the 250 ids of the
        // paging test.
        ASSERT_GT(players_.size(), 300u);
        obrien_ = players_[0];
        known_ = players_[1];
        percent_ = players_[2];
        underscore_ = players_[3];
        // The doubled apostrophe is SQL's way to write one, so the stored name is O'Brien. The
        // known name is blanked in order that only the first and last name can match.
        exec("UPDATE person SET firstname = 'Sean', lastname = 'O''Brien', knownname = '' WHERE id = " + id(obrien_));
        exec("UPDATE person SET firstname = 'Samuel', lastname = 'Allardyce', knownname = 'Big Sam' WHERE id = " +
             id(known_));
        exec("UPDATE person SET firstname = 'Per', lastname = 'Cent%', knownname = '' WHERE id = " + id(percent_));
        exec("UPDATE person SET firstname = 'Under', lastname = 'Score_', knownname = '' WHERE id = " +
             id(underscore_));
        vek_SetScreen("searchscreen", 0);
    }
    // Clears what would leak into the next test: a filter left in the list, old results, a page
    // above 1 or a person still viewed.
    void TearDown() override
    {
        ClearDispatchTable();
        TFilter::list.clear();
        searchlist.clear();
        iSearchPage = 1;
        vek_GUI::Reset();
        SetUpSearchGlobals();
        SetUpPersonGlobals();
        ViewPerson.reset();
        ViewClub.reset();
        SeasonCareerTest::TearDown();
    }
    static std::string id(int v) { return std::to_string(v); }
    // The ids found, as a set.
    static std::set<int> found(const TSearchCriteria& c)
    {
        std::set<int> out;
        // The search gives ids as text. Putting them in a set drops order and repeats, so the
        // comparisons are about who is found, not in what order.
        for (const std::string& s : GetResultList(c)) out.insert(TextToInt(s));
        return out;
    }
    // Leaves all other choices at their defaults, which do not restrict the result: with an empty
    // name every simulated person is found.
    static TSearchCriteria named(const std::string& name)
    {
        TSearchCriteria c;
        c.name = name;
        return c;
    }
    // Every simulated person that the predicate admits.
    template <class F>
    std::set<int> where(F admits)
    {
        // The predicates read columns by number: 0 id, 1 first name, 2 last name, 3 known name, 4
        // position, 5 second position, 6 side. Changing the order of the SELECT changes what each
        // of them tests.
        std::set<int> out;
        TStatement st = db.Prepare("SELECT id, firstname, lastname, knownname, position, secondposition, side "
                                   "FROM person WHERE simulate = 1");
        while (st.Ok() && st.Next())
            if (admits(st)) out.insert(st.Int(0));
        return out;
    }
    // Feeds searchlist directly, without a search. n must not exceed the size of players_; 0 gives
    // an empty list.
    std::vector<std::string> firstIds(int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(IntToText(players_[static_cast<size_t>(i)]));
        return out;
    }
    // Picks an entry of a combo box and lets the dispatcher act on it.
    static void choose(vek_TComboBox* combo, int item)
    {
        ASSERT_NE(combo, nullptr);
        // No event is made by hand here, unlike in click: selecting the entry is itself enough for
        // CheckInput to find something to handle.
        combo->SelectItem(item);
        CheckInput(nullptr);
    }
    static void click(vek_TGadget* button)
    {
        ASSERT_NE(button, nullptr);
        // The event is only queued here; the handler runs inside CheckInput, so its effects can be
        // checked as soon as click returns.
        vek_CreateEvent(vek_EventGadgetSelect, button, 0, 0, 0);
        CheckInput(nullptr);
    }
    // Joins name, low and high bound of each shown row, for example "Tackling 40-40". It reads the
    // table, not TFilter::list, so it checks what the user sees.
    std::vector<std::string> filterRows() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < tbl_SearchFilters->CountItems(); ++r)
            out.push_back(tbl_SearchFilters->GetText(r, 0) + " " + tbl_SearchFilters->GetText(r, 1) + "-" +
                          tbl_SearchFilters->GetText(r, 2));
        return out;
    }

    std::vector<int> players_;
    int obrien_ = 0, known_ = 0, percent_ = 0, underscore_ = 0;
};

TEST_F(PersonSearchTest, TypedNamesAreBoundAndMatchedAsPlainText)
{
    struct Case {
        const char* name;
        std::set<int> expected; // when empty: checked against the rule over every person
    };
    // "%" and "_" would match nearly everyone if they still worked as LIKE wildcards, yet each
    // must find just the one player whose name holds it. "x') OR 1=1 --" would likewise admit
    // everyone if it were pasted into the statement.
    const Case cases[] = {
        {"O'Brien", {obrien_}},
        {"obri", {}},
        {"%", {percent_}},
        {"_", {underscore_}},
        {"Sean O'B", {obrien_}},
        {"Big Sam", {known_}},
        {"x') OR 1=1 --", {}},
        {"e", {}},
        {"a s", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TSearchQuery q = BuildSearchQuery(named(c.name));
        // Short names are left out because they may occur in the statement anyway: "e" or "%" can
        // be found in the SQL without having come from the typed text.
        if (std::string(c.name).size() > 3)
            EXPECT_EQ(q.sql.find(c.name), std::string::npos) << "the name is pasted into the SQL";
        // Three values are bound with or without a blank in the name, in line with the three name
        // columns the rule compares.
        ASSERT_EQ(q.params.size(), 3u);
        const std::string name = c.name;
        const auto blank = name.find(' ');
        // Only the first blank splits the name. "Sean O'B" wants "Sean" in the first name and
        // "O'B" in the last; a known name such as "Big Sam" is compared with the whole text, blank
        // included.
        const std::set<int> rule = where([&](const TStatement& st) {
            if (blank == std::string::npos)
                return Holds(st.Text(1), name) || Holds(st.Text(2), name) || Holds(st.Text(3), name);
            return (Holds(st.Text(1), name.substr(0, blank)) && Holds(st.Text(2), name.substr(blank + 1))) ||
                   Holds(st.Text(3), name);
        });
        const std::set<int> got = found(named(c.name));
        EXPECT_EQ(got, rule);
        if (!c.expected.empty()) EXPECT_EQ(got, c.expected);
    }
    // Letter case does not count, the apostrophe does; a blank field adds
    // no clause.
    EXPECT_TRUE(found(named("bRIEN")).count(obrien_));
    EXPECT_FALSE(found(named("obri")).count(obrien_));
    const TSearchQuery all = BuildSearchQuery(named(""));
    EXPECT_TRUE(all.params.empty());
    EXPECT_EQ(all.sql.find("LIKE"), std::string::npos);
    EXPECT_EQ(found(named("")), where([](const TStatement&) { return true; }));
}

TEST_F(PersonSearchTest, SideAndPositionAdmitTheirCodes)
{
    // Indexed by the side choice; each set holds the values of the side column it admits. Codes 0,
    // 2 and 1 belong to one side each, 4, 3 and 5 to two, and 6 to all three, so a person with
    // code 4 is found under choices 1 and 2.
    const std::vector<std::set<int>> sideCodes = {{0, 1, 2, 3, 4, 5, 6}, {0, 3, 4, 6}, {2, 4, 5, 6}, {1, 3, 5, 6}};
    // Indexed by the position choice. The first set is empty because choice 0 admits everyone, and
    // the check below handles it before looking at the sets.
    const std::vector<std::set<int>> positionCodes = {{}, {1}, {2, 3}, {4, 5, 6}, {7, 8}};
    for (int side = 0; side < 4; ++side) {
        TSearchCriteria c;
        c.side = side;
        const auto got = found(c);
        // Two empty sets would compare equal, so this makes sure the world has someone for each
        // choice.
        EXPECT_FALSE(got.empty()) << side;
        EXPECT_EQ(got, where([&](const TStatement& st) { return sideCodes[side].count(st.Int(6)) > 0; })) << side;
    }
    for (int pos = 0; pos < 5; ++pos) {
        TSearchCriteria c;
        c.position = pos;
        const auto got = found(c);
        EXPECT_FALSE(got.empty()) << pos;
        // The second position counts as much as the first: someone with position 7 and second
        // position 3 is found under choices 2 and 4.
        EXPECT_EQ(got, where([&](const TStatement& st) {
                      return pos == 0 || positionCodes[pos].count(st.Int(4)) || positionCodes[pos].count(st.Int(5));
                  }))
            << pos;
    }
    // Both together: left-sided defenders.
    TSearchCriteria both;
    // Side and position must both hold, while the two positions remain alternatives to each other.
    both.side = 1;
    both.position = 2;
    EXPECT_EQ(found(both), where([&](const TStatement& st) {
                  return sideCodes[1].count(st.Int(6)) &&
                         (positionCodes[2].count(st.Int(4)) || positionCodes[2].count(st.Int(5)));
              }));
}

TEST_F(PersonSearchTest, AbilityBoundsAreInclusiveOnTheShownNumbers)
{
    // Six players with one tackling value each; the name keeps them apart.
    const float values[] = {0, 59.9f, 60, 80, 80.7f, 100};
    // Maps an index into values to the id of the player who got that value.
    std::vector<int> who;
    for (int i = 0; i < 6; ++i) {
        // Starts at 10 to stay clear of the four players SetUp renamed.
        const int p = players_[10 + static_cast<size_t>(i)];
        who.push_back(p);
        exec("UPDATE person SET lastname = 'Boundary', knownname = '', TacklingF = " + std::to_string(values[i]) +
             " WHERE id = " + id(p));
    }
    struct Case {
        int low, high;
        std::set<int> admitted; // indexes into values
    };
    // The fraction is cut off before comparing. 59.9 counts as 59, so 60-80 leaves it out and
    // 50-60 takes it; 80.7 counts as 80 and is still within 60-80.
    const Case cases[] = {
        {0, 100, {0, 1, 2, 3, 4, 5}}, {60, 80, {2, 3, 4}}, {0, 0, {0}}, {100, 100, {5}}, {50, 60, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + "-" + std::to_string(c.high));
        TSearchCriteria crit = named("Boundary");
        // The filter is built by hand and handed over in the criteria, so TFilter::list plays no
        // part in this test.
        TFilter f;
        f.displayname = "Tackling";
        f.dbname = "TacklingF";
        f.low = c.low;
        f.high = c.high;
        crit.filters = {f};
        std::set<int> expected;
        for (int i : c.admitted) expected.insert(who[static_cast<size_t>(i)]);
        EXPECT_EQ(found(crit), expected);
    }
    // A column outside the attribute table never reaches the SQL.
    TSearchCriteria bad = named("Boundary");
    TFilter f;
    f.dbname = "id) OR (1=1";
    f.high = 100;
    bad.filters = {f};
    // The unknown column is dropped and the rest of the search still runs, which is why all six
    // Boundary players come back.
    EXPECT_EQ(BuildSearchQuery(bad).sql.find("1=1"), std::string::npos);
    EXPECT_EQ(found(bad).size(), 6u);
}

TEST_F(PersonSearchTest, AgeAndValueBandsIncludeTheirEnds)
{
    // The entry is the index in the age choice. Bands overlap: 21 is in entry 1, which ends there,
    // and also in entry 2, which runs from 19 to 25; 30 is in both entries 3 and 5.
    struct AgeCase {
        int entry, age;
        bool admitted;
    };
    for (const AgeCase& c : {AgeCase{0, 99, true}, AgeCase{1, 21, true}, AgeCase{1, 22, false}, AgeCase{2, 18, false},
                             AgeCase{2, 19, true}, AgeCase{2, 25, true}, AgeCase{2, 26, false}, AgeCase{3, 20, true},
                             AgeCase{3, 30, true}, AgeCase{4, 24, false}, AgeCase{4, 32, true}, AgeCase{5, 29, false},
                             AgeCase{5, 30, true}})
        EXPECT_EQ(SearchAgeAdmits(c.entry, c.age), c.admitted) << c.entry << " " << c.age;
    // Neighbouring value bands may share an end: 1000000 belongs to entries 4 and 5, 10000000 to 5
    // and 6. Entry 1 takes a value of 0 and nothing above it, entry 0 takes any value.
    struct ValueCase {
        int entry;
        long long value;
        bool admitted;
    };
    for (const ValueCase& c :
         {ValueCase{1, 0, true}, ValueCase{1, 1, false}, ValueCase{2, 100000, true}, ValueCase{2, 100001, false},
          ValueCase{3, 500000, true}, ValueCase{4, 1000000, true}, ValueCase{4, 1000001, false},
          ValueCase{5, 999999, false}, ValueCase{5, 1000000, true}, ValueCase{5, 10000000, true},
          ValueCase{6, 10000000, true}, ValueCase{6, 9999999, false}, ValueCase{0, 123, true}})
        EXPECT_EQ(SearchValueAdmits(c.entry, c.value), c.admitted) << c.entry << " " << c.value;

    // Through the database: a player exactly 21 on the game date is in
    // "0-21", one a day older than 22 is not; "30+" takes 30.
    const TDateTime today = dateGame;
    // Gives player p a birthday yearsAgo years before the game date, moved back by daysEarlier.
    // Going through a day number makes the step back right across the start of a month or year.
    auto born = [&](int p, int yearsAgo, int daysEarlier) {
        const int day = TDateTime::Conv_Date2Julian(TDateTime::FromDate(today.Year - yearsAgo, today.Month, today.Day));
        TDateTime d;
        TDateTime::Conv_Julian2Date(day - daysEarlier, d);
        exec("UPDATE person SET lastname = 'Ageing', knownname = '', dobyear = " + std::to_string(d.Year) +
             ", dobmonth = " + std::to_string(d.Month) + ", dobday = " + std::to_string(d.Day) + " WHERE id = " + id(p));
    };
    // p21 has his birthday on the game date and so is already 21; p22 turned 22 the day before.
    // The shared last name "Ageing" limits both searches to these three.
    const int p21 = players_[20], p22 = players_[21], p30 = players_[22];
    born(p21, 21, 0);
    born(p22, 22, 1);
    born(p30, 30, 0);
    TSearchCriteria young = named("Ageing");
    young.age = 1;
    EXPECT_EQ(found(young), (std::set<int>{p21}));
    TSearchCriteria old = named("Ageing");
    old.age = 5;
    EXPECT_EQ(found(old), (std::set<int>{p30}));
}

TEST_F(PersonSearchTest, FilterListAddsOnceAndBoundsFollowEachOther)
{
    EXPECT_TRUE(TFilter::AddFilter("Tackling", "TacklingF"));
    // A second filter for the same attribute is refused and the list stays at one entry.
    EXPECT_FALSE(TFilter::AddFilter("Tackling", "TacklingF"));
    ASSERT_EQ(TFilter::list.size(), 1u);
    EXPECT_EQ(TFilter::list[0].low, 0);
    EXPECT_EQ(TFilter::list[0].high, 100);
    // The bound set last wins and pulls the other along: 0-100 becomes 60-100, then high 40 drags
    // low down to give 40-40. Low never ends up above high.
    TFilter::SetLow("Tackling", 60);
    TFilter::SetHigh("Tackling", 40);
    EXPECT_EQ(TFilter::list[0].low, 40);
    EXPECT_EQ(TFilter::list[0].high, 40);
    TFilter::AddFilter("Pace", "PaceF");
    // The same from the other side: 0-40, then low 60 lifts high to give 60-60.
    TFilter::SetHigh("Pace", 40);
    TFilter::SetLow("Pace", 60);
    EXPECT_EQ(TFilter::list[1].low, 60);
    EXPECT_EQ(TFilter::list[1].high, 60);
    EXPECT_EQ(TFilter::Remove("Tackling"), 1);
    ASSERT_EQ(TFilter::list.size(), 1u);
    // Pace has moved up to index 0, so an index into the list does not survive a removal.
    EXPECT_EQ(TFilter::list[0].displayname, "Pace");
}

TEST_F(PersonSearchTest, PagesAreRoundedUpAndStayInRange)
{
    // A page holds 100 rows. 101 results need 2 pages with 1 row on the last; 0 results still
    // count as one, empty page.
    struct Case {
        int results, pages, lastPageRows;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{100, 1, 100}, Case{101, 2, 1}, Case{200, 2, 100},
                          Case{250, 3, 50}}) {
        SCOPED_TRACE(c.results);
        EXPECT_EQ(SearchPages(c.results), c.pages);
        // The paging buttons redraw from searchlist without searching again, so a list put in by
        // hand is enough. The page is reset because the previous case left its own.
        searchlist = firstIds(c.results);
        iSearchPage = 1;
        // Last page, then previous; previous on page 1 and next on the last stay.
        click(btn_SearchLast);
        EXPECT_EQ(iSearchPage, c.pages);
        EXPECT_EQ(tbl_SearchResults->CountItems(), c.lastPageRows);
        EXPECT_EQ(lbl_SearchPage->GetText(), GetLocaleText("Page") + " " + std::to_string(c.pages) + "/" +
                                                 std::to_string(c.pages) + "   " + GetLocaleText("Results") + ": " +
                                                 std::to_string(c.results));
        // Each row carries its person's id. With 250 results the last page is 3 and its first row
        // is entry 200 of the list; an empty list has no row to ask.
        if (c.lastPageRows > 0)
            EXPECT_EQ(tbl_SearchResults->GetData(0), TextToInt(searchlist[(c.pages - 1) * 100]));
        click(btn_SearchNext);
        EXPECT_EQ(iSearchPage, c.pages);
        click(btn_SearchPrev);
        // From page 3 this goes to 2; with a single page it stays on 1.
        EXPECT_EQ(iSearchPage, std::max(1, c.pages - 1));
        click(btn_SearchFirst);
        click(btn_SearchPrev);
        EXPECT_EQ(iSearchPage, 1);
        EXPECT_EQ(tbl_SearchResults->CountItems(), std::min(c.results, 100));
    }
}

TEST_F(PersonSearchTest, ViewsDashWhatAPersonCannotPlayAndNameTheClub)
{
    // Position 1 is the keeper and 2 and 3 are outfield codes; a second position of 0 means none.
    // The third person is a keeper who can also play outfield, so neither group of abilities is
    // dashed for him.
    TPerson keeper, defender, both;
    keeper.m_Position = 1;
    keeper.m_SecondPosition = 0;
    defender.m_Position = 2;
    defender.m_SecondPosition = 3;
    both.m_Position = 1;
    both.m_SecondPosition = 2;
    for (TPerson* p : {&keeper, &defender, &both}) {
        p->m_AbTacklingF = 55.8f;
        p->m_AbControlF = 61;
        p->m_EnergyF = 90;
    }
    // Counts cells that are exactly "-", the mark for an ability that does not apply.
    auto dashes = [](const std::vector<std::string>& cells) {
        return static_cast<int>(std::count(cells.begin(), cells.end(), std::string("-")));
    };
    // A row must have one cell for each heading of its view, or the cells would land under the
    // wrong columns.
    for (int view = 0; view <= 6; ++view)
        EXPECT_EQ(SearchResultRow(defender, view).size(), SearchView(view).headings.size()) << view;
    // View 1 holds outfield abilities and view 5 keeper abilities, so a pure keeper has seven
    // dashes in the first and none in the second, and the defender the reverse.
    EXPECT_EQ(dashes(SearchResultRow(keeper, 1)), 7);
    EXPECT_EQ(dashes(SearchResultRow(keeper, 5)), 0);
    EXPECT_EQ(dashes(SearchResultRow(defender, 1)), 0);
    EXPECT_EQ(dashes(SearchResultRow(defender, 5)), 7);
    EXPECT_EQ(dashes(SearchResultRow(both, 1)), 0);
    EXPECT_EQ(dashes(SearchResultRow(both, 5)), 0);
    // 55.8 is shown as 55: the number is cut, not rounded, in keeping with the ability filter's
    // bounds.
    EXPECT_EQ(SearchResultRow(defender, 1)[4], "55");
    EXPECT_EQ(SearchResultRow(defender, 1).back(), "90");

    // The contract view names the club; the table takes the view's headings.
    const int club = value("SELECT club FROM person WHERE id = " + id(obrien_));
    // One known result to start from; finding more than one after the view changes proves that a
    // new search ran.
    searchlist = {IntToText(obrien_)};
    cmb_SearchFilterView->SelectItem(6);
    CheckInput(nullptr);
    // The view combo searched again with the panel's (empty) filters.
    EXPECT_GT(searchlist.size(), 1u);
    txt_SearchFilterName->SetText("O'Brien");
    click(btn_SearchFilterSearch);
    ASSERT_EQ(tbl_SearchResults->CountItems(), 1);
    EXPECT_EQ(tbl_SearchResults->GetText(0, 7), text("SELECT name FROM club WHERE id = " + id(club)));
    EXPECT_EQ(tbl_SearchResults->GetColumn(7)->gHeading, GetLocaleText("Club"));
    // The column after the club is collapsed to width 0 in this view.
    EXPECT_EQ(tbl_SearchResults->GetColumn(8)->gWidth, 0);
    EXPECT_EQ(lbl_SearchPage->GetText(), GetLocaleText("Page") + " 1/1   " + GetLocaleText("Results") + ": 1");
}

TEST_F(PersonSearchTest, FilterPanelByTheDispatcher)
{
    // Attribute, then low 60 and high 40: the table shows 40-40; the same
    // attribute again adds nothing.
    choose(cmb_SearchFilterAttribute, 0);
    // Bound entries go in tens: entry 6 is 60, entry 4 is 40, entry 9 is 90.
    choose(cmb_SearchFilterLow, 6);
    choose(cmb_SearchFilterHigh, 4);
    // The low combo follows the filter: setting high to 40 pulled low down from 60, and the combo
    // has to show that.
    EXPECT_EQ(cmb_SearchFilterLow->SelectedItem(), 4);
    choose(cmb_SearchFilterAttribute, 0);
    // A newly added attribute starts with the bounds the combos show, so Set Pieces comes in at
    // 40-40 rather than 0-100.
    choose(cmb_SearchFilterAttribute, 6);
    EXPECT_EQ(filterRows(), (std::vector<std::string>{GetLocaleText("Tackling") + " 40-40",
                                                      GetLocaleText("Set Pieces") + " 40-40"}));
    // A row pick selects its attribute and bounds in the combos.
    choose(cmb_SearchFilterAttribute, 10);
    // Changes only the attribute picked last: Pace becomes 40-90 and the two rows above it keep
    // 40-40.
    choose(cmb_SearchFilterHigh, 9);
    // Selecting the row raises nothing for the handler here, so the click follows. It moves the
    // high combo from 90 back to the row's own 40.
    tbl_SearchFilters->SelectItem(1);
    click(tbl_SearchFilters);
    EXPECT_EQ(cmb_SearchFilterAttribute->SelectedItem(), 6);
    EXPECT_EQ(cmb_SearchFilterLow->SelectedItem(), 4);
    EXPECT_EQ(cmb_SearchFilterHigh->SelectedItem(), 4);
    // Remove takes the selected row; reset empties everything.
    click(btn_SearchFilterRemove);
    EXPECT_EQ(filterRows(), (std::vector<std::string>{GetLocaleText("Tackling") + " 40-40",
                                                      GetLocaleText("Pace") + " 40-90"}));
    // Gives the reset a name and a position to clear besides the filters.
    txt_SearchFilterName->SetText("Sean");
    choose(cmb_SearchFilterPos, 2);
    click(btn_SearchFilterReset);
    EXPECT_TRUE(TFilter::list.empty());
    EXPECT_EQ(tbl_SearchFilters->CountItems(), 0);
    EXPECT_EQ(txt_SearchFilterName->GetText(), "");
    EXPECT_EQ(cmb_SearchFilterPos->SelectedItem(), 0);
    // The attribute and bound combos go back to no selection at all, while the position combo
    // returns to its first entry.
    EXPECT_EQ(cmb_SearchFilterAttribute->SelectedItem(), -1);
    EXPECT_EQ(cmb_SearchFilterLow->SelectedItem(), -1);
}

TEST_F(PersonSearchTest, ARowShowsItsPersonOnTheCard)
{
    // An empty result list leaves the card as it was.
    ViewPerson = SelectPerson(obrien_, 0, 0);
    ASSERT_TRUE(ViewPerson);
    SetUpPanel_PersonProfile(ViewPerson);
    txt_SearchFilterName->SetText("nobody is called this");
    click(btn_SearchFilterSearch);
    EXPECT_EQ(tbl_SearchResults->CountItems(), 0);
    // A click on the empty table has no row behind it, so the handler must leave the viewed person
    // alone.
    click(tbl_SearchResults);
    EXPECT_EQ(ViewPerson->m_Id, obrien_);
    EXPECT_EQ(lbl_Person_Name->GetText(), "Sean O'Brien");

    // "Big Sam": his row, his card and his club.
    txt_SearchFilterName->SetText("Big Sam");
    click(btn_SearchFilterSearch);
    ASSERT_EQ(tbl_SearchResults->CountItems(), 1);
    tbl_SearchResults->SelectItem(0);
    click(tbl_SearchResults);
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, known_);
    ASSERT_TRUE(ViewClub);
    EXPECT_EQ(ViewClub->m_Id, value("SELECT club FROM person WHERE id = " + id(known_)));
    EXPECT_EQ(lbl_Person_Name->GetText(), ViewPerson->GetFullName());
    // A person without a club leaves no club viewed.
    exec("UPDATE person SET club = 0 WHERE id = " + id(known_));
    // The same row is clicked without a new search, so the missing club shows that the click reads
    // the person from the database again.
    click(tbl_SearchResults);
    EXPECT_FALSE(ViewClub);

    // A person gone since the search leaves no row; the row after him still
    // shows its own person.
    searchlist = {IntToText(players_[30]), IntToText(players_[31]), IntToText(players_[32])};
    // Deleted after the list was filled: searchlist still has three ids, but only two persons can
    // be loaded for the table.
    exec("DELETE FROM person WHERE id = " + id(players_[31]));
    click(btn_SearchFirst);
    ASSERT_EQ(tbl_SearchResults->CountItems(), 2);
    // Table row 1 now belongs to entry 2 of searchlist. Using the row number as an index into the
    // list would pick the deleted person; the id kept with the row picks the right one.
    tbl_SearchResults->SelectItem(1);
    click(tbl_SearchResults);
    EXPECT_EQ(ViewPerson->m_Id, players_[32]);
}

TEST_F(PersonSearchTest, LeavingTheCareerForgetsItsResults)
{
    // The hooks outlive a single test, so the old one is kept and put back at the end, and the
    // entry for the search screen is taken out again.
    const auto saved = ShellHooks().leaveCareer;
    InstallSearchScreen();
    // Fills both the list and the table first, so that the hook has something to empty in each.
    searchlist = firstIds(5);
    click(btn_SearchFirst);
    ASSERT_EQ(tbl_SearchResults->CountItems(), 5);
    ShellHooks().leaveCareer();
    EXPECT_TRUE(searchlist.empty());
    EXPECT_EQ(tbl_SearchResults->CountItems(), 0);
    ShellHooks().leaveCareer = saved;
    ShellHooks().setUpScreen.erase("searchscreen");
}

} // namespace
