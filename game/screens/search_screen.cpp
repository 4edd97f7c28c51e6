/*
 * Runs the person search: the filter panel is read into a TSearchCriteria, the query's results are
 * kept in searchlist, and one page of them at a time is loaded into TPerson::list and written to
 * the table. Turning a page repeats only the last two steps. The attribute filters live in
 * TFilter::list, which the filter table mirrors and the combos edit. Picking a result row sets
 * ViewPerson and ViewClub and shows the person's profile. SetUpSearchGlobals has to come before
 * the screen is shown.
 */
#include "game/screens/search_screen.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_search.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TPanel* pan_SearchResults = nullptr;
vek_TTable* tbl_SearchResults = nullptr;
vek_TComboBox* cmb_SearchFilterView = nullptr;
vek_TButton* btn_SearchFirst = nullptr;
vek_TButton* btn_SearchPrev = nullptr;
vek_TButton* btn_SearchNext = nullptr;
vek_TButton* btn_SearchLast = nullptr;
vek_TLabel* lbl_SearchPage = nullptr;
vek_TTextField* txt_SearchFilterName = nullptr;
vek_TComboBox* cmb_SearchFilterPos = nullptr;
vek_TComboBox* cmb_SearchFilterSide = nullptr;
vek_TComboBox* cmb_SearchFilterAge = nullptr;
vek_TComboBox* cmb_SearchFilterValue = nullptr;
vek_TComboBox* cmb_SearchFilterAttribute = nullptr;
vek_TComboBox* cmb_SearchFilterLow = nullptr;
vek_TComboBox* cmb_SearchFilterHigh = nullptr;
vek_TButton* btn_SearchFilterRemove = nullptr;
vek_TButton* btn_SearchFilterReset = nullptr;
vek_TButton* btn_SearchFilterSearch = nullptr;
vek_TTable* tbl_SearchFilters = nullptr;

// The results of the last query over all pages. While it is empty, SetUpScreen_Search runs a query
// of its own.
std::vector<std::string> searchlist;
// Counted from 1. CreateTPersonList brings any other number into range, and 0 asks it for the last
// page.
int iSearchPage = 1;

namespace {

// lang-keys
const char* const kPositions[] = {"All Positions", "Goalkeepers", "Defenders", "Midfielders", "Attackers"};
// lang-keys
const char* const kSides[] = {"All Sides", "Left", "Center", "Right"};
// lang-keys
const char* const kViews[] = {"Form", "Skills", "PhyTacTec", "Mental", "Health", "GoalKeeping", "Contract"};
// Plain texts, not locale keys. They follow "Any Age" in the combo, so "0-21" is entry 1. The
// bands overlap: an age of 20 lies in the first three.
const char* const kAges[] = {"0-21", "19-25", "20-30", "25-32", "30+"};

// The selected entry, 0 for none.
int Selected(const vek_TComboBox* combo)
{
    // In the position, side, age and value combos entry 0 is the one for all, so a missing combo
    // or selection puts no limit on the search.
    return combo ? std::max(combo->SelectedItem(), 0) : 0;
}

// The items are shown as given, so callers translate them beforehand.
void Fill(vek_TComboBox* combo, std::initializer_list<std::string> items)
{
    if (!combo) return;
    combo->ClearItems();
    for (const std::string& item : items) combo->AddItem(item);
}

// The combo back on its default text with nothing selected.
void SelectNone(vek_TComboBox* combo)
{
    if (!combo || !combo->gMenu) return;
    combo->gMenu->SelectItem(-1);
    combo->UpdateCombo();
}

// Puts a filter combo back on its first entry, the one without a limit; an empty combo is left
// alone.
void SelectFirst(vek_TComboBox* combo)
{
    if (combo && combo->CountItems() > 0) combo->SelectItem(0);
}

std::string ShortMoney(long long amount)
{
    return TCurrency::GetStringShort(OpCurrency, amount);
}

// Takes the state of the whole panel at the moment of searching. Changes to these combos alone
// therefore do nothing until the next query.
TSearchCriteria CriteriaFromPanel()
{
    TSearchCriteria c;
    if (txt_SearchFilterName) c.name = txt_SearchFilterName->GetText();
    c.position = Selected(cmb_SearchFilterPos);
    c.side = Selected(cmb_SearchFilterSide);
    c.age = Selected(cmb_SearchFilterAge);
    c.value = Selected(cmb_SearchFilterValue);
    c.filters = TFilter::list;
    return c;
}

// The index into kViews, which SearchView and SearchResultRow are given as well. The three have to
// keep the same order.
int CurrentView()
{
    return Selected(cmb_SearchFilterView);
}

// The filter table's selected row's first text ("" for none).
std::string SelectedFilterName()
{
    if (!tbl_SearchFilters || tbl_SearchFilters->SelectedItem() < 0) return "";
    return tbl_SearchFilters->GetText(vek_TTable::SELECTED, 0);
}

// A page button: the new page, then the persons and rows (no new query).
int TurnPage(int page)
{
    // The number may lie outside the pages; CreateTPersonList corrects it before loading.
    iSearchPage = page;
    CreateTPersonList();
    return PoplulateResultsTable();
}

} // namespace

// Fetches the gadgets, fills the combos whose items stay the same and starts with no results and
// no filters. The value combo is not filled here, because its texts depend on the currency;
// SetUpScreen_Search does that on each visit.
void SetUpSearchGlobals()
{
    pan_SearchResults = vek_GetPanel("searchresultpanel");
    tbl_SearchResults = vek_GetGadgetAs<vek_TTable>("searchresultpanel/tbl_searchresults");
    txt_SearchFilterName = vek_GetGadgetAs<vek_TTextField>("searchfilterpanel/txt_filtername");
    cmb_SearchFilterPos = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterpos");
    cmb_SearchFilterSide = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterside");
    cmb_SearchFilterAge = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterage");
    cmb_SearchFilterValue = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filtervalue");
    cmb_SearchFilterAttribute = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterattribute");
    cmb_SearchFilterLow = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterlow");
    cmb_SearchFilterHigh = vek_GetGadgetAs<vek_TComboBox>("searchfilterpanel/cmb_filterhigh");
    btn_SearchFilterRemove = vek_GetGadgetAs<vek_TButton>("searchfilterpanel/btn_remove");
    btn_SearchFilterReset = vek_GetGadgetAs<vek_TButton>("searchfilterpanel/btn_reset");
    btn_SearchFilterSearch = vek_GetGadgetAs<vek_TButton>("searchfilterpanel/btn_Search");
    tbl_SearchFilters = vek_GetGadgetAs<vek_TTable>("searchfilterpanel/tbl_filters");
    SetButtonText(btn_SearchFilterRemove, "-");
    cmb_SearchFilterView = vek_GetGadgetAs<vek_TComboBox>("searchresultpanel/cmb_view");
    btn_SearchFirst = vek_GetGadgetAs<vek_TButton>("searchresultpanel/btn_searchstart");
    btn_SearchPrev = vek_GetGadgetAs<vek_TButton>("searchresultpanel/btn_searchleft");
    btn_SearchNext = vek_GetGadgetAs<vek_TButton>("searchresultpanel/btn_searchright");
    btn_SearchLast = vek_GetGadgetAs<vek_TButton>("searchresultpanel/btn_searchend");
    lbl_SearchPage = vek_GetGadgetAs<vek_TLabel>("searchresultpanel/lbl_searchpage");
    SetButtonText(btn_SearchFirst, "<<");
    SetButtonText(btn_SearchPrev, "<");
    SetButtonText(btn_SearchNext, ">");
    SetButtonText(btn_SearchLast, ">>");
    searchlist.clear();
    TFilter::list.clear();

    // For lists of locale keys: each key is translated, and its position in the list becomes the
    // entry number.
    auto keys = [](vek_TComboBox* combo, const auto& list) {
        if (!combo) return;
        combo->ClearItems();
        for (const char* k : list) combo->AddItem(GetLocaleText(k));
    };
    keys(cmb_SearchFilterPos, kPositions);
    keys(cmb_SearchFilterSide, kSides);
    keys(cmb_SearchFilterView, kViews);
    if (cmb_SearchFilterAge) {
        cmb_SearchFilterAge->ClearItems();
        cmb_SearchFilterAge->AddItem(GetLocaleText("Any Age"));
        for (const char* a : kAges) cmb_SearchFilterAge->AddItem(a);
    }
    if (cmb_SearchFilterAttribute) {
        cmb_SearchFilterAttribute->ClearItems();
        // Entry i is attribute i, the number from which the filter functions get the text key and
        // the database column.
        for (int i = 0; i < kSearchAttributeCount; ++i)
            cmb_SearchFilterAttribute->AddItem(GetLocaleText(SearchAttributeKey(i)));
    }
    for (vek_TComboBox* combo : {cmb_SearchFilterLow, cmb_SearchFilterHigh}) {
        if (!combo) continue;
        combo->ClearItems();
        // Eleven entries from 0 to 100 in tens. The filter functions rely on this step and
        // multiply the entry by 10, so entry 3 means 30.
        for (int k = 0; k <= 10; ++k) combo->AddItem(IntToText(k * 10));
    }
    SetButtonText(btn_SearchFilterReset, GetLocaleText("Reset"));
    // The attribute, low and high combos are left out and start with nothing chosen, since a
    // choice there stands for an actual filter.
    for (vek_TComboBox* combo : {cmb_SearchFilterPos, cmb_SearchFilterSide, cmb_SearchFilterAge, cmb_SearchFilterView})
        SelectFirst(combo);
    iSearchPage = 1;
    DiscardGuiEvents();
}

// Refreshes the value bands, searches only if there are no results yet and shows the profile of
// the selected row. A return to the screen thus keeps the former results and page.
int SetUpScreen_Search()
{
    AppLog("SetUpScreen_Search");
    SetUpTitleBar();
    SetGadgetShown(pan_PersonProfile, true);
    if (cmb_SearchFilterValue) {
        // Refilled on every visit: the currency may have changed.
        const int chosen = Selected(cmb_SearchFilterValue);
        const long long* b = kSearchValueBands;
        // Seven entries from four limits: after "Any Value" and "Free" come three bands that all
        // begin at 0, then one between the last two limits and an open one above them.
        Fill(cmb_SearchFilterValue, {GetLocaleText("Any Value"), GetLocaleText("Free"), "0-" + ShortMoney(b[0]),
                                     "0-" + ShortMoney(b[1]), "0-" + ShortMoney(b[2]),
                                     ShortMoney(b[2]) + "-" + ShortMoney(b[3]), ShortMoney(b[3]) + "+"});
        cmb_SearchFilterValue->SelectItem(chosen);
    }
    // Drops the events of the refill before the search, so that they don't arrive as picks.
    DiscardGuiEvents();
    if (searchlist.empty()) UpdateSearchResults();
    SearchSelectPlayer();
    return 0;
}

int ButtonSearch()
{
    return ShowScreen("searchscreen", "CMESSAGETIP_SEARCH");
}

// The translated name is what identifies a filter: it is added, changed, removed and found again
// by this text.
std::string GetFilterDisplayName()
{
    if (!cmb_SearchFilterAttribute || cmb_SearchFilterAttribute->SelectedItem() < 0) return "";
    return GetLocaleText(SearchAttributeKey(cmb_SearchFilterAttribute->SelectedItem()));
}

std::string GetFilterDatabaseName()
{
    if (!cmb_SearchFilterAttribute || cmb_SearchFilterAttribute->SelectedItem() < 0) return "";
    return SearchAttributeColumn(cmb_SearchFilterAttribute->SelectedItem());
}

// Rebuilds the table from TFilter::list. The name must stay in column 0, where SelectedFilterName
// reads it.
int UpdateFilterTable()
{
    if (!tbl_SearchFilters) return 0;
    tbl_SearchFilters->ClearItems();
    for (const TFilter& f : TFilter::list)
        tbl_SearchFilters->AddItem({f.displayname, IntToText(f.low), IntToText(f.high)});
    return 0;
}

// Picking an attribute adds a filter for it at once, with the limits then set in the low and high
// combos.
int ComboSearchScreenFilterAttribute()
{
    if (!cmb_SearchFilterAttribute || cmb_SearchFilterAttribute->SelectedItem() < 0) return 0;
    const int lowItem = cmb_SearchFilterLow ? cmb_SearchFilterLow->SelectedItem() : -1;
    const int highItem = cmb_SearchFilterHigh ? cmb_SearchFilterHigh->SelectedItem() : -1;
    // Without a choice the limits are 0 and 100, the full range; with entries 3 and 8 they are 30
    // and 80.
    const int low = lowItem >= 0 ? lowItem * 10 : 0;
    const int high = highItem >= 0 ? highItem * 10 : 100;
    if (TFilter::AddFilter(GetFilterDisplayName(), GetFilterDatabaseName(), low, high)) UpdateFilterTable();
    return 0;
}

// Changes the lower limit of the filter named by the attribute combo and keeps the two limit
// combos from crossing.
int ComboSearchScreenFilterLow()
{
    if (!cmb_SearchFilterLow || cmb_SearchFilterLow->SelectedItem() < 0) return 0;
    const int low = cmb_SearchFilterLow->SelectedItem();
    TFilter::SetLow(GetFilterDisplayName(), low * 10);
    UpdateFilterTable();
    // With low on 60 and high on 40, the high combo follows to 60. The test for a selection is
    // needed, because an unset high combo gives -1, which would count as lower. Discarding the
    // events keeps the move from arriving as a pick of its own.
    if (cmb_SearchFilterHigh && cmb_SearchFilterHigh->SelectedItem() >= 0 && cmb_SearchFilterHigh->SelectedItem() < low) {
        cmb_SearchFilterHigh->SelectItem(low);
        DiscardGuiEvents();
    }
    return 0;
}

int ComboSearchScreenFilterHigh()
{
    if (!cmb_SearchFilterHigh || cmb_SearchFilterHigh->SelectedItem() < 0) return 0;
    const int high = cmb_SearchFilterHigh->SelectedItem();
    TFilter::SetHigh(GetFilterDisplayName(), high * 10);
    UpdateFilterTable();
    // The mirror case: a low combo above the new high is pulled down to it. Here an unset combo
    // needs no test, as -1 is never above an entry.
    if (cmb_SearchFilterLow && cmb_SearchFilterLow->SelectedItem() > high) {
        cmb_SearchFilterLow->SelectItem(high);
        DiscardGuiEvents();
    }
    return 0;
}

// A click on a filter row loads that filter back into the three combos, where its limits can then
// be changed.
int TableSearchScreenFilters()
{
    const std::string name = SelectedFilterName();
    if (name.empty()) return 0;
    for (const TFilter& f : TFilter::list)
        if (f.displayname == name) return SelectFilterComboByName(f.displayname, f.low, f.high);
    return 0;
}

// Finds the attribute by its translated text and sets the limits from the stored values, 60
// becoming entry 6. If no attribute matches, that combo keeps its choice and only the limits are
// set.
int SelectFilterComboByName(const std::string& display, int low, int high)
{
    if (cmb_SearchFilterAttribute)
        for (int i = 0; i < kSearchAttributeCount; ++i)
            if (GetLocaleText(SearchAttributeMatchKey(i)) == display || GetLocaleText(SearchAttributeKey(i)) == display) {
                cmb_SearchFilterAttribute->SelectItem(i);
                break;
            }
    if (cmb_SearchFilterLow) cmb_SearchFilterLow->SelectItem(low / 10);
    if (cmb_SearchFilterHigh) cmb_SearchFilterHigh->SelectItem(high / 10);
    // Otherwise the three selections could reach the combo handlers and change the very filter
    // that is being shown.
    DiscardGuiEvents();
    return 0;
}

int ButtonSearchScreenFilterRemove()
{
    const std::string name = SelectedFilterName();
    if (name.empty()) return 0;
    TFilter::Remove(name);
    // The table needs no null test, because a name can only have come from an existing table. The
    // selection goes before the rows are rebuilt, so that it does not pass to another filter.
    tbl_SearchFilters->SelectItem(-1);
    DiscardGuiEvents();
    return UpdateFilterTable();
}

// Clears the name, combos and filters but runs no query: the old results stay until the user
// searches again or changes the view.
int ButtonSearchScreenFilterReset()
{
    if (txt_SearchFilterName) txt_SearchFilterName->SetText("");
    for (vek_TComboBox* combo : {cmb_SearchFilterPos, cmb_SearchFilterSide, cmb_SearchFilterAge, cmb_SearchFilterValue})
        SelectFirst(combo);
    // These three go back to nothing chosen instead of their first entry, which would be a real
    // attribute or a limit of 0.
    for (vek_TComboBox* combo : {cmb_SearchFilterAttribute, cmb_SearchFilterLow, cmb_SearchFilterHigh})
        SelectNone(combo);
    DiscardGuiEvents();
    TFilter::list.clear();
    return UpdateFilterTable();
}

// A new view runs the full query again, so filter settings made since the last search take effect
// as well.
int ComboSearchScreenFilterView()
{
    if (!cmb_SearchFilterView || cmb_SearchFilterView->SelectedItem() < 0) return 0;
    return UpdateSearchResults();
}

// The full path of a search: headings for the current view, the query, the page, then the rows.
// The page number is not set back to 1, only brought into range for the new number of results.
int UpdateSearchResults()
{
    UpdateSearchResultsHeadings();
    searchlist = GetResultList(CriteriaFromPanel());
    CreateTPersonList();
    return PoplulateResultsTable();
}

int UpdateSearchResultsHeadings()
{
    if (!tbl_SearchResults) return 0;
    const TSearchView& view = SearchView(CurrentView());
    std::vector<std::string> headings;
    for (const char* key : view.headings) headings.push_back(GetLocaleText(key));
    tbl_SearchResults->SetColumnTextAll(headings);
    tbl_SearchResults->SetColumnWidthAll(view.widths);
    return 0;
}

// Loads the persons of the current page and writes the page text. The clamping has to come first,
// as both steps use the corrected number.
int CreateTPersonList()
{
    const int results = static_cast<int>(searchlist.size());
    iSearchPage = ClampSearchPage(iSearchPage, results);
    LoadSearchPage(searchlist, iSearchPage);
    SetLabelText(lbl_SearchPage, SearchPageText(iSearchPage, results));
    return 0;
}

int PoplulateResultsTable()
{
    if (!tbl_SearchResults) return 0;
    tbl_SearchResults->ClearItems();
    DiscardGuiEvents();
    const int view = CurrentView();
    // Empty places in the list are skipped, so row numbers can differ from list positions. The
    // person's id is stored with the row for SearchSelectPlayer.
    for (const auto& p : TPerson::list)
        if (p) tbl_SearchResults->AddItem(SearchResultRow(*p, view), p->m_Id);
    // Each page starts from the view's widths; what does not fit is widened
    // at the cost of the names (in the contract view the clubs' too).
    tbl_SearchResults->SetColumnWidthAll(SearchView(view).widths);
    // View 6 is "Contract", the last entry of kViews; a view inserted before it would have to move
    // this number.
    FitTableToPanel(tbl_SearchResults, view == 6 ? std::vector<int>{0, 7} : std::vector<int>{1});
    return 0;
}

int ButtonSearchFirstPage()
{
    return TurnPage(1);
}

int ButtonSearchPrevPage()
{
    // Page 0 would ask for the last page: page 1 stays.
    return TurnPage(std::max(1, iSearchPage - 1));
}

int ButtonSearchNextPage()
{
    // No upper bound is needed here, since CreateTPersonList limits the page.
    return TurnPage(iSearchPage + 1);
}

int ButtonSearchLastPage()
{
    // 0 is the request for the last page, so the page count need not be known here.
    return TurnPage(0);
}

// Shows the person of the selected row, for a click as well as when the screen opens.
int SearchSelectPlayer()
{
    int row = -1;
    if (tbl_SearchResults) {
        // With nothing selected the first row is tried. The selection is read again afterwards, so
        // a negative row leads to id 0 and no lookup.
        if (tbl_SearchResults->SelectedItem() < 0) tbl_SearchResults->SelectItem(0);
        row = tbl_SearchResults->SelectedItem();
    }
    // The row's own id: a person gone since the search leaves no row, so
    // counting rows into searchlist could name his neighbour.
    const int id = row < 0 ? 0 : tbl_SearchResults->GetData(row);
    if (id != 0) {
        // If the person can't be found, ViewPerson and ViewClub keep their former values and the
        // profile below shows the earlier person.
        if (TPerson::Ptr person = SelectPerson(id, PersonSelect::ById, 0)) {
            ViewPerson = person;
            // A person without a club has no club to view, so ViewClub is cleared instead of
            // keeping the previous person's.
            ViewClub = person->m_Club > 0 ? SelectClub(person->m_Club, 0, 0) : nullptr;
        }
    }
    if (ViewPerson) SetUpPanel_PersonProfile(ViewPerson);
    return 0;
}

// Ties the gadgets to their handlers. The Search button goes straight to UpdateSearchResults,
// while changing the view does so through its own handler.
void AddSearchDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Search, true, [](TFixture*) { ButtonSearch(); }),
        // The four filter combos are read when searching.
        DispatchRow(kSelect, cmb_SearchFilterPos, false, [](TFixture*) {}),
        DispatchRow(kSelect, cmb_SearchFilterSide, false, [](TFixture*) {}),
        DispatchRow(kSelect, cmb_SearchFilterView, false, [](TFixture*) { ComboSearchScreenFilterView(); }),
        DispatchRow(kSelect, cmb_SearchFilterAge, false, [](TFixture*) {}),
        DispatchRow(kSelect, cmb_SearchFilterValue, false, [](TFixture*) {}),
        DispatchRow(kSelect, cmb_SearchFilterAttribute, false, [](TFixture*) { ComboSearchScreenFilterAttribute(); }),
        DispatchRow(kSelect, cmb_SearchFilterLow, false, [](TFixture*) { ComboSearchScreenFilterLow(); }),
        DispatchRow(kSelect, cmb_SearchFilterHigh, false, [](TFixture*) { ComboSearchScreenFilterHigh(); }),
        DispatchRow(kSelect, btn_SearchFilterRemove, false, [](TFixture*) { ButtonSearchScreenFilterRemove(); }),
        DispatchRow(kSelect, btn_SearchFilterReset, false, [](TFixture*) { ButtonSearchScreenFilterReset(); }),
        DispatchRow(kSelect, btn_SearchFilterSearch, false, [](TFixture*) { UpdateSearchResults(); }),
        DispatchRow(kSelect, tbl_SearchFilters, false, [](TFixture*) { TableSearchScreenFilters(); }),
        DispatchRow(kSelect, btn_SearchFirst, false, [](TFixture*) { ButtonSearchFirstPage(); }),
        DispatchRow(kSelect, btn_SearchPrev, false, [](TFixture*) { ButtonSearchPrevPage(); }),
        DispatchRow(kSelect, btn_SearchNext, false, [](TFixture*) { ButtonSearchNextPage(); }),
        DispatchRow(kSelect, btn_SearchLast, false, [](TFixture*) { ButtonSearchLastPage(); }),
        DispatchRow(kSelect, tbl_SearchResults, false, [](TFixture*) { SearchSelectPlayer(); }),
    });
}

// Registers the screen's set-up and adds its clearing to the leave-career hook. Call it once: each
// further call would wrap the hook in another layer.
void InstallSearchScreen()
{
    ShellHooks().setUpScreen["searchscreen"] = [] { SetUpScreen_Search(); };
    // The results name persons of this career's database: the next career
    // searches afresh.
    auto previous = ShellHooks().leaveCareer;
    // The handler installed before is kept in the capture and called at the end, so this one joins
    // the chain instead of replacing it.
    ShellHooks().leaveCareer = [previous] {
        searchlist.clear();
        iSearchPage = 1;
        if (tbl_SearchResults) tbl_SearchResults->ClearItems();
        if (previous) previous();
    };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Registers the addresses of the pointers while the program starts. A new gadget pointer in this
// unit has to be added here as well.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_SearchResults, tbl_SearchResults, cmb_SearchFilterView, btn_SearchFirst, btn_SearchPrev, btn_SearchNext,
                     btn_SearchLast, lbl_SearchPage, txt_SearchFilterName, cmb_SearchFilterPos, cmb_SearchFilterSide,
                     cmb_SearchFilterAge, cmb_SearchFilterValue, cmb_SearchFilterAttribute, cmb_SearchFilterLow,
                     cmb_SearchFilterHigh, btn_SearchFilterRemove, btn_SearchFilterReset, btn_SearchFilterSearch, tbl_SearchFilters);
} // namespace
