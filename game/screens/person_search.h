#pragma once
// The rules of the person search, without gadgets: the ability filters, the
// query over the person table (every outside value bound), the age and value
// bands checked in the program, paging 100 to a page and the texts of a
// result row in each of the seven views.
#include "game/model/person.h"

#include <string>
#include <variant>
#include <vector>

// One ability range. Bounds are whole numbers 0..100 and inclusive on the
// numbers shown: 60-80 admits a stored 80.7, which the table shows as 80.
struct TFilter {
    std::string displayname; // the attribute's language text, as shown
    std::string dbname;      // the person column compared (from the attribute table only)
    int low = 0;
    int high = 0;

    // The active filters in the order they were added.
    static std::vector<TFilter> list;
    // Appends a filter unless one with the same display name and column is
    // there. Returns true when one was added.
    static bool AddFilter(const std::string& display, const std::string& column, int low = 0, int high = 100);
    // low = value on every filter of that name; the high bound follows up.
    static void SetLow(const std::string& display, int value);
    // high = value on every filter of that name; the low bound follows down.
    static void SetHigh(const std::string& display, int value);
    // Drops every filter of that name. Returns how many went.
    static int Remove(const std::string& display);
};

// The attribute table: 27 entries, each a language key and the person
// column it searches (the keeper attributes share the outfield columns).
constexpr int kSearchAttributeCount = 27;
const char* SearchAttributeKey(int index);
const char* SearchAttributeColumn(int index);
// The key compared with a filter table row's text: entries 6 and 7 are
// compared with the texts of "SetPiece" and "WeakFoot".
const char* SearchAttributeMatchKey(int index);
// True for a column named in the attribute table.
bool IsSearchColumn(const std::string& column);

// What the filter panel asks for; the combo entries as their indexes.
struct TSearchCriteria {
    std::string name;  // the name field; blank adds no clause
    int position = 0;  // 0 all, 1 goalkeepers, 2 defenders, 3 midfielders, 4 attackers
    int side = 0;      // 0 all, 1 left, 2 centre, 3 right
    int age = 0;       // 0 any, 1 "0-21", 2 "19-25", 3 "20-30", 4 "25-32", 5 "30+"
    int value = 0;     // 0 any, 1 free, 2 to 100000, 3 to 500000, 4 to 1000000, 5 1000000-10000000, 6 10000000+
    std::vector<TFilter> filters;
};

// The SQL and its parameters in order (texts and whole numbers).
struct TSearchQuery {
    std::string sql;
    std::vector<std::variant<std::string, long long>> params;
};
TSearchQuery BuildSearchQuery(const TSearchCriteria& criteria);
// "%", "_" and "\" escaped with "\" for LIKE ... ESCAPE '\'.
std::string EscapeLike(const std::string& text);

// The age and value bands (entry indexes as in TSearchCriteria).
bool SearchAgeAdmits(int entry, int age);
bool SearchValueAdmits(int entry, long long value);
// The upper ends of the value bands, in the game's base money, for the
// combo's texts: 100000, 500000, 1000000, 10000000.
constexpr long long kSearchValueBands[] = {100000, 500000, 1000000, 10000000};

// Runs the query and the age and value checks: the ids found, as texts, in
// the order of last name then first name.
std::vector<std::string> GetResultList(const TSearchCriteria& criteria);

constexpr int kSearchPageSize = 100;
// Pages for a number of results: rounded up, at least 1.
int SearchPages(int results);
// The page shown: 0 means the last; then clamped to 1..pages.
int ClampSearchPage(int page, int results);
// Empties TPerson::list and loads the full persons (with health, contract
// and statistics) of that page of the results, in result order.
void LoadSearchPage(const std::vector<std::string>& results, int page);
// "Page 1/3   Results: 250" in the language's words.
std::string SearchPageText(int page, int results);

// The seven views: heading keys and column widths.
struct TSearchView {
    std::vector<const char*> headings;
    std::vector<int> widths;
};
const TSearchView& SearchView(int view);
// The cells of one person's row in a view (out-of-range views show Form).
std::vector<std::string> SearchResultRow(const TPerson& person, int view);
