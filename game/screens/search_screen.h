#pragma once
// The search screen ("searchscreen"): footballers anywhere in the world by
// name, position, side, age, value and ability ranges, 100 to a page in one
// of seven views; a row shows that person on the profile card, whose button
// opens his person screen. The rules live in person_search.h.
#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;
class vek_TTextField;

// Gadget references, looked up once by SetUpSearchGlobals (null when the
// layout lacks the gadget; a null reference is skipped everywhere).
extern vek_TPanel* pan_SearchResults;
extern vek_TTable* tbl_SearchResults;
extern vek_TComboBox* cmb_SearchFilterView;
extern vek_TButton *btn_SearchFirst, *btn_SearchPrev, *btn_SearchNext, *btn_SearchLast;
extern vek_TLabel* lbl_SearchPage;
extern vek_TTextField* txt_SearchFilterName;
extern vek_TComboBox *cmb_SearchFilterPos, *cmb_SearchFilterSide, *cmb_SearchFilterAge, *cmb_SearchFilterValue;
extern vek_TComboBox *cmb_SearchFilterAttribute, *cmb_SearchFilterLow, *cmb_SearchFilterHigh;
extern vek_TButton *btn_SearchFilterRemove, *btn_SearchFilterReset, *btn_SearchFilterSearch;
extern vek_TTable* tbl_SearchFilters;

// The ids (as texts) of the last search in result order, and the page shown
// (0 asks for the last page).
extern std::vector<std::string> searchlist;
extern int iSearchPage;

// The global set-up: looks the gadgets up, sets the captions and fills the
// filter combos.
void SetUpSearchGlobals();

// Opens the screen: the value combo in the user's currency; the results of
// an earlier visit are kept (a first visit searches with no filter).
int SetUpScreen_Search();
// The navigation's Search button.
int ButtonSearch();

// The attribute combo's selected entry: its text and column ("" for none).
std::string GetFilterDisplayName();
std::string GetFilterDatabaseName();
int UpdateFilterTable();
int ComboSearchScreenFilterAttribute();
int ComboSearchScreenFilterLow();
int ComboSearchScreenFilterHigh();
int TableSearchScreenFilters();
int SelectFilterComboByName(const std::string& display, int low, int high);
int ButtonSearchScreenFilterRemove();
int ButtonSearchScreenFilterReset();
int ComboSearchScreenFilterView();

// Headings, the query, the page of persons and the rows, in this order.
int UpdateSearchResults();
int UpdateSearchResultsHeadings();
// Loads the persons of the shown page and writes the page label.
int CreateTPersonList();
int PoplulateResultsTable();
int ButtonSearchFirstPage();
int ButtonSearchPrevPage();
int ButtonSearchNextPage();
int ButtonSearchLastPage();
// The selected result (row 0 when none) on the card; ViewClub his club.
int SearchSelectPlayer();

void AddSearchDispatchRows();
// Registers the screen's set-up by its name.
void InstallSearchScreen();
