/*
 * Turns search criteria into an ordered list of person ids and then into table rows, page by page.
 * BuildSearchQuery writes the SQL with its parameters, and GetResultList runs it and drops rows by
 * age and value, which are worked out in the program rather than in SQL. The ids stay as texts
 * until LoadSearchPage replaces the contents of TPerson::list with the persons of one page.
 * SearchView and SearchResultRow then describe the same columns from two sides, so their orders
 * must change together. The filters reach the query through the criteria, not straight from
 * TFilter::list.
 */
#include "game/screens/person_search.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/currency.h"
#include "game/model/model_codes.h"
#include "game/screens/squad_table.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/number_text.h"
#include "game/worldcore/player_value.h"
#include "game/world/person_selections.h"

#include <algorithm>

// Shared by the static methods below. A change here affects a search only once the list has been
// copied into the criteria's filters.
std::vector<TFilter> TFilter::list;

namespace {

// lang-keys
constexpr const char* kAttributeKeys[kSearchAttributeCount] = {
    "Tackling",    "Shooting",     "Passing",   "Heading",  "Crossing",      "Dribbling",   "Set Pieces",
    "Weak Foot",   "Flair",        "Control",   "Pace",     "Acceleration",  "Strength",    "Stamina",
    "Positioning", "Vision",       "Potential", "Consistency", "Aggression", "Determination", "Bravery",
    "Handling",    "Distribution", "Agility",   "Aerial",   "Reflexes",      "Organisation",
};
// The person column of each entry; the keeper attributes from "Bravery" on
// search the outfield columns they share.
constexpr const char* kAttributeColumns[kSearchAttributeCount] = {
    "TacklingF",    "ShootingF", "PassingF",   "HeadingF",    "CrossingF",  "DribblingF",    "SetPieceF",
    "WeakFootF",    "FlairF",    "ControlF",   "PaceF",       "AccelerationF", "StrengthF",  "StaminaF",
    "PositioningF", "VisionF",   "PotentialF", "Consistency", "Aggression", "Determination", "TacklingF",
    "ShootingF",    "PassingF",  "HeadingF",   "CrossingF",   "DribblingF", "SetPieceF",
};

// Moves an outside number to the nearer end: -5 becomes 0 and 130 becomes 100.
int Clamp100(int v)
{
    return std::clamp(v, 0, 100);
}

// The cast cuts the fraction instead of rounding, so 80.7 gives "80". The upper bound in
// BuildSearchQuery counts on this; rounding here would make the table disagree with the filters.
std::string Whole(float v)
{
    return IntToText(static_cast<int>(v));
}

// One keeper position of the two is enough, so a keeper who also has an outfield position passes
// here but fails PureKeeper. He therefore gets numbers in both the outfield view 1 and the keeper
// view 5.
bool IsKeeper(const TPerson& p)
{
    return p.m_Position == PositionCode::Goalkeeper || p.m_SecondPosition == PositionCode::Goalkeeper;
}

// Neither position is an outfield one.
bool PureKeeper(const TPerson& p)
{
    return p.m_Position < 2 && p.m_SecondPosition < 2;
}

} // namespace

// A duplicate must match in both name and column. Attributes that share a column, such as
// "Tackling" and "Bravery" on TacklingF, can thus stand side by side, and the query then demands
// both ranges of that one column.
bool TFilter::AddFilter(const std::string& display, const std::string& column, int low, int high)
{
    for (const TFilter& f : list)
        if (f.displayname == display && f.dbname == column) return false;
    TFilter f;
    f.displayname = display;
    f.dbname = column;
    f.low = Clamp100(low);
    f.high = Clamp100(high);
    list.push_back(f);
    return true;
}

void TFilter::SetLow(const std::string& display, int value)
{
    value = Clamp100(value);
    for (TFilter& f : list) {
        if (f.displayname != display) continue;
        f.low = value;
        if (f.high < f.low) f.high = value;
    }
}

// The mirror of SetLow: a range of 60-80 given a high of 40 becomes 40-40, so low never ends up
// above high here.
void TFilter::SetHigh(const std::string& display, int value)
{
    value = Clamp100(value);
    for (TFilter& f : list) {
        if (f.displayname != display) continue;
        f.high = value;
        if (f.low > f.high) f.low = value;
    }
}

// The count comes from the list's size before and after, and is 0 when no filter has the name.
int TFilter::Remove(const std::string& display)
{
    const auto before = list.size();
    std::erase_if(list, [&](const TFilter& f) { return f.displayname == display; });
    return static_cast<int>(before - list.size());
}

// An index outside the table is moved to its nearer end: -1 gives "Tackling", 27 gives
// "Organisation".
const char* SearchAttributeKey(int index)
{
    return kAttributeKeys[std::clamp(index, 0, kSearchAttributeCount - 1)];
}

// Clamps just as SearchAttributeKey does, so key and column stay a pair for the same index.
const char* SearchAttributeColumn(int index)
{
    return kAttributeColumns[std::clamp(index, 0, kSearchAttributeCount - 1)];
}

const char* SearchAttributeMatchKey(int index)
{
    if (index == 6) return "SetPiece";
    if (index == 7) return "WeakFoot";
    return SearchAttributeKey(index);
}

// A column name cannot be bound as a parameter and has to be joined into the SQL text. This exact,
// case-sensitive comparison limits that text to the names in the table.
bool IsSearchColumn(const std::string& column)
{
    for (const char* c : kAttributeColumns)
        if (column == c) return true;
    return false;
}

// Without the escapes a typed "%" or "_" would act as a wildcard: "a_b%" becomes "a\_b\%". The
// backslash is escaped as well, or it would be read as the escape sign for the character after it.
std::string EscapeLike(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '%' || c == '_') out += '\\';
        out += c;
    }
    return out;
}

// Each clause adds its question marks and its parameters together, because GetResultList binds
// purely by position. A clause that is moved must take its parameters along.
TSearchQuery BuildSearchQuery(const TSearchCriteria& c)
{
    TSearchQuery q;
    // GetResultList reads these columns by number: id is 0, the birth date 1 to 3 and the rank 4.
    q.sql = "SELECT id, dobyear, dobmonth, dobday, globalrankF FROM person WHERE simulate = 1";
    auto like = [](const std::string& part) { return "%" + EscapeLike(part) + "%"; };
    if (!c.name.empty()) {
        // The name is split at the first blank only: "Jan van Dam" looks for "Jan" in the first
        // name and "van Dam" in the last name, or for the whole text in the known name.
        const auto blank = c.name.find(' ');
        if (blank == std::string::npos) {
            q.sql += " AND (firstname LIKE ? ESCAPE '\\' OR lastname LIKE ? ESCAPE '\\'"
                     " OR knownname LIKE ? ESCAPE '\\')";
            q.params.insert(q.params.end(), {like(c.name), like(c.name), like(c.name)});
        } else {
            q.sql += " AND ((firstname LIKE ? ESCAPE '\\' AND lastname LIKE ? ESCAPE '\\')"
                     " OR knownname LIKE ? ESCAPE '\\')";
            q.params.insert(q.params.end(),
                            {like(c.name.substr(0, blank)), like(c.name.substr(blank + 1)), like(c.name)});
        }
    }
    // Side codes: 0 left, 1 right, 2 centre, 3 left and right, 4 left and
    // centre, 5 right and centre, 6 any.
    static const std::vector<long long> kSides[] = {{}, {0, 3, 4, 6}, {2, 4, 5, 6}, {1, 3, 5, 6}};
    // The range check also guards the array index. Each list holds four codes to fit the four
    // marks; left (1) takes 0, 3, 4 and 6, the codes that include the left side.
    if (c.side >= 1 && c.side <= 3) {
        q.sql += " AND side IN (?, ?, ?, ?)";
        for (long long code : kSides[c.side]) q.params.emplace_back(code);
    }
    static const std::vector<long long> kPositions[] = {{}, {1}, {2, 3}, {4, 5, 6}, {7, 8}};
    if (c.position >= 1 && c.position <= 4) {
        const auto& codes = kPositions[c.position];
        std::string marks;
        // One mark for each code: midfielders (3) have three codes and give "?, ?, ?".
        for (size_t i = 0; i < codes.size(); ++i) marks += i ? ", ?" : "?";
        q.sql += " AND (position IN (" + marks + ") OR secondposition IN (" + marks + "))";
        // The marks stand in two IN lists, so the codes are bound twice: 4, 5, 6, 4, 5, 6 for
        // midfielders.
        for (int twice = 0; twice < 2; ++twice)
            for (long long code : codes) q.params.emplace_back(code);
    }
    for (const TFilter& f : c.filters) {
        // Only this filter is dropped; the others still narrow the search.
        if (!IsSearchColumn(f.dbname)) {
            AppLog("Search filter skipped, unknown column: " + f.dbname);
            continue;
        }
        // Whole numbers are shown truncated, so "up to 80" takes in 80.9.
        q.sql += " AND (" + f.dbname + " >= ? AND " + f.dbname + " < ?)";
        q.params.emplace_back(static_cast<long long>(f.low));
        // The comparison is "less than", so the bound is one higher: 60-80 binds 60 and 81. A high
        // of 100 binds 101, which keeps a stored 100 in.
        q.params.emplace_back(static_cast<long long>(f.high) + 1);
    }
    // Paging cuts the list by position, so this order decides who is on which page.
    q.sql += " ORDER BY lastname, firstname";
    return q;
}

// Both ends of a band count and the bands overlap: age 20 passes entries 1, 2 and 3. Entry 0 or an
// unknown one lets everybody through.
bool SearchAgeAdmits(int entry, int age)
{
    switch (entry) {
    case 1: return age <= 21;
    case 2: return age >= 19 && age <= 25;
    case 3: return age >= 20 && age <= 30;
    case 4: return age >= 25 && age <= 32;
    case 5: return age >= 30;
    default: return true;
    }
}

// Entries 2 to 4 have no lower end, so a value of 0 passes them as well as entry 1. Limits belong
// to both neighbours: 1000000 passes 4 and 5, 10000000 passes 5 and 6.
bool SearchValueAdmits(int entry, long long value)
{
    switch (entry) {
    case 1: return value == 0;
    case 2: return value <= kSearchValueBands[0];
    case 3: return value <= kSearchValueBands[1];
    case 4: return value <= kSearchValueBands[2];
    case 5: return value >= kSearchValueBands[2] && value <= kSearchValueBands[3];
    case 6: return value >= kSearchValueBands[3];
    default: return true;
    }
}

// A query that cannot be prepared is logged and gives an empty list, which to the caller looks the
// same as no hits.
std::vector<std::string> GetResultList(const TSearchCriteria& criteria)
{
    std::vector<std::string> ids;
    const TSearchQuery q = BuildSearchQuery(criteria);
    // The filters and the rank read the rows: the person store's numbers go
    // into them first.
    const TPersonStore::TSqlScope rows(false);
    TStatement st(db, q.sql);
    if (!st.Ok()) {
        AppLog("Search query failed: " + db.LastError());
        return ids;
    }
    // Parameter numbers start at 1, hence the added one. The visit picks the Bind for the type
    // held, text or whole number.
    for (size_t i = 0; i < q.params.size(); ++i)
        std::visit([&](const auto& v) { st.Bind(static_cast<int>(i) + 1, v); }, q.params[i]);
    // Age and value are worked out for a row only when the criteria ask for them.
    const bool byAge = criteria.age != 0, byValue = criteria.value != 0;
    while (st.Next()) {
        if (byAge && !SearchAgeAdmits(criteria.age,
                                      GetAgeFromDOB(TDateTime::FromDate(st.Int(1), st.Int(2), st.Int(3)))))
            continue;
        // The rank loses its fraction before the value is worked out, so 80.9 is priced as 80.
        if (byValue && !SearchValueAdmits(criteria.value,
                                          GetPlayerValue(static_cast<float>(static_cast<int>(st.Double(4))))))
            continue;
        ids.push_back(IntToText(st.Int(0)));
    }
    return ids;
}

// Adding 99 before the division rounds up: 250 results give 349 / 100 = 3 pages. No results give
// 0, which is raised to 1.
int SearchPages(int results)
{
    return std::max(1, (results + kSearchPageSize - 1) / kSearchPageSize);
}

// With 250 results page 0 becomes 3, 7 becomes 3 and -1 becomes 1. Stepping down from page 1 to 0
// thus lands on the last page, while stepping beyond the last stays there.
int ClampSearchPage(int page, int results)
{
    const int pages = SearchPages(results);
    if (page == 0) page = pages;
    return std::clamp(page, 1, pages);
}

void LoadSearchPage(const std::vector<std::string>& results, int page)
{
    // Persons left from an earlier page would otherwise be gathered into the list below and shown
    // again.
    if (TPerson::list.Exists()) TPerson::list.Clear();
    const int n = static_cast<int>(results.size());
    // Page 3 of 250 results starts at index 200, and the loop ends at 249 with the results.
    const int start = (ClampSearchPage(page, n) - 1) * kSearchPageSize;
    for (int i = start; i < n && i < start + kSearchPageSize; ++i) SelectSearchPerson(GetSelectedIdFromList(results, i));
    std::vector<TPerson*> shown;
    for (const auto& p : TPerson::list)
        if (p) shown.push_back(p.get());
    // The extra tables are loaded in one call for the whole page. The raw pointers are borrowed
    // from TPerson::list, which must not change until the call is done.
    TPerson::SelectExtraTablesAll(shown, true, true, 0);
}

// Uses the same clamping as LoadSearchPage, so the text names the page really loaded: page 0 of
// 250 results reads 3/3.
std::string SearchPageText(int page, int results)
{
    return GetLocaleText("Page") + " " + IntToText(ClampSearchPage(page, results)) + "/" +
           IntToText(SearchPages(results)) + "   " + GetLocaleText("Results") + ": " + IntToText(results);
}

// The views are built once and live until the program ends, so the reference stays valid. Each
// view needs as many widths as headings, in the order in which SearchResultRow adds its cells.
const TSearchView& SearchView(int view)
{
    static const std::vector<int> kWide = {24, 140, 42, 32, 24, 24, 24, 24, 24, 24, 24, 24, 30};
    // lang-keys
    static const TSearchView kViews[] = {
        {{"tla_SquadNumber", "Player", "tla_Position", "short_Side", "tla_Appearances", "tla_Goals",
          "tla_ManOfTheMatch", "Form", "tla_Rating", "tla_Confidence", "tla_Energy"},
         {24, 140, 42, 32, 24, 24, 24, 84, 28, 24, 24}},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Tackling", "tla_Shooting", "tla_Passing",
          "tla_Dribbling", "tla_Heading", "tla_Crossing", "tla_SetPiece", "tla_Control", "tla_Energy"},
         kWide},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Pace", "tla_Acceleration", "tla_Strength",
          "tla_Stamina", "tla_Positioning", "tla_Vision", "tla_Flair", "tla_WeakFoot", "tla_Energy"},
         kWide},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Potential", "tla_Consistency", "tla_Aggression",
          "tla_Determination", "tla_Ego", "tla_Flamboyance", "tla_Intelligence", "tla_Confidence", "tla_Energy"},
         kWide},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_FreeTime", "tla_Gambling", "tla_Alcohol",
          "tla_Drugs", "Injury", "tla_Length", "tla_Age", "tla_Energy"},
         {24, 140, 42, 32, 24, 24, 24, 24, 48, 24, 24, 30}},
        {{"tla_SquadNumber", "Player", "tla_Position", "Side", "tla_Bravery", "tla_Handling", "tla_Distribution",
          "tla_Reflexes", "tla_Agility", "tla_Aerial", "tla_Organisation", "tla_Control", "tla_Energy"},
         kWide},
        {{"Player", "tla_Position", "short_Side", "short_ContractExpires", "short_Wage", "short_TransferStatus",
          "short_Value", "Club"},
         {124, 40, 32, 45, 40, 60, 45, 90}},
    };
    // Falls back to view 0, as the default case of SearchResultRow does, so headings and cells
    // still agree.
    return kViews[view >= 0 && view <= 6 ? view : 0];
}

// View 6 returns early with eight cells of its own. The other views share the first four cells and
// end with energy, and the switch fills in what lies between.
std::vector<std::string> SearchResultRow(const TPerson& p, int view)
{
    if (view == 6) {
        // A year of 1900 or before counts as no date and is shown as dashes.
        const std::string expires =
            p.m_ContractExpires.Year > 1900 ? p.m_ContractExpires.mGet_String("MMM YY") : std::string("--- --");
        return {p.GetFullName(),
                p.GetPosString(),
                p.GetSideString(),
                expires,
                TCurrency::GetStringShort(OpCurrency, p.m_Wage),
                p.GetStringTransferStatus(),
                p.GetStringPlayerValue(),
                p.m_Club > 0 ? GetDatabaseString("name", "club", p.m_Club) : std::string()};
    }
    std::vector<std::string> cells = {IntToText(p.m_SquadNumber), p.GetFullName(), p.GetPosString(),
                                      p.GetSideString()};
    auto add = [&](std::initializer_list<float> values) {
        for (float v : values) cells.push_back(Whole(v));
    };
    // Dashes replace the values one for one, so the number of cells stays the same and later cells
    // keep their headings.
    auto addOrDash = [&](std::initializer_list<float> values, bool dash) {
        for (float v : values) cells.push_back(dash ? std::string("-") : Whole(v));
    };
    switch (view) {
    case 1:
        // Keepers store their own attributes in these shared columns, so for a pure keeper the
        // numbers would mean something else under outfield headings. Control is not shared and is
        // shown for both.
        addOrDash({p.m_AbTacklingF, p.m_AbShootingF, p.m_AbPassingF, p.m_AbDribblingF, p.m_AbHeadingF,
                   p.m_AbCrossingF, p.m_AbSetPieceF},
                  PureKeeper(p));
        add({p.m_AbControlF});
        break;
    case 2:
        add({p.m_AbPaceF, p.m_AbAccelerationF, p.m_AbStrengthF, p.m_AbStaminaF, p.m_AbPositioningF, p.m_AbVisionF,
             p.m_AbFlairF, p.m_AbWeakFootF});
        break;
    case 3:
        // The whole-number fields need the casts, since a braced list of floats does not accept a
        // plain int variable.
        add({p.m_AbPotentialF, static_cast<float>(p.m_AbConsistency), static_cast<float>(p.m_AbAggression),
             static_cast<float>(p.m_AbDetermination), static_cast<float>(p.m_Ego),
             static_cast<float>(p.m_Flamboyance), static_cast<float>(p.m_Intelligence), p.m_Confidence});
        break;
    case 4:
        add({p.m_FreeTime, p.m_Gambling, p.m_Alcohol, p.m_Drugs});
        cells.push_back(InjuryText(p.m_InjuryType));
        cells.push_back(InjuryLengthText(p.m_InjuryLength));
        cells.push_back(IntToText(p.GetAge()));
        break;
    case 5:
        // The same columns under keeper headings: TacklingF stands for bravery, DribblingF for
        // reflexes. The order must follow the headings of view 5, which differs from that of the
        // attribute table.
        addOrDash({p.m_AbTacklingF, p.m_AbShootingF, p.m_AbPassingF, p.m_AbDribblingF, p.m_AbHeadingF,
                   p.m_AbCrossingF, p.m_AbSetPieceF},
                  !IsKeeper(p));
        add({p.m_AbControlF});
        break;
    default: {
        int apps = 0, goals = 0, motm = 0;
        // Sums three competitions, with starts and substitute appearances both counted: 10 starts
        // and 3 as substitute in the league plus 2 cup starts give 15.
        for (int k : {StatsIndex::League, StatsIndex::Cup, StatsIndex::Continental}) {
            apps += p.m_AppStarted[k] + p.m_AppOnAsSub[k];
            goals += p.m_Goals[k];
            motm += p.m_MOTM[k];
        }
        cells.insert(cells.end(), {IntToText(apps), IntToText(goals), IntToText(motm), p.GetClubFormString(),
                                   p.GetAverageRatingClubString(), Whole(p.m_Confidence)});
        break;
    }
    }
    // Added after the switch because energy is the last heading in views 0 to 5.
    add({p.m_EnergyF});
    return cells;
}
