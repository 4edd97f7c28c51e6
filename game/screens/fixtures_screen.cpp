/*
 * Lists fixtures in one table in three ways: a day's matches by competition, the season of the
 * club in ViewClub, or a schedule of all loaded competitions. SetUpScreen_Fixtures chooses between
 * the first two by gClubFixtures, and holding left Control turns the club list into the schedule.
 * The navigation buttons find another day and hand it to SetUpTodaysFixtureList, which records it
 * in dateViewFixtures and rebuilds the table. The lists TCompetition::list and TFixture::list are
 * shared with other code and are refilled or sorted here, so their contents do not outlast a call.
 * The entries of l_FixComp must stay in step with those of the competition box.
 */
#include "game/screens/fixtures_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/fixture.h"
#include "game/model/nation.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/worldcore/number_text.h"
#include "game/world/fixture_lists.h"
#include "game/world/fixture_strings.h"
#include "game/world/stadium_selection.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/input.h"

#include <algorithm>
#include <set>

vek_TButton* btn_FixturesSwitch = nullptr;
vek_TButton* btn_FixturesFirst = nullptr;
vek_TButton* btn_FixturesPrev = nullptr;
vek_TButton* btn_FixturesCurr = nullptr;
vek_TButton* btn_FixturesNext = nullptr;
vek_TButton* btn_FixturesLast = nullptr;
vek_TLabel* lbl_FixturesDate = nullptr;
vek_TTable* tbl_Fixtures = nullptr;
vek_TComboBox* cmb_Comp = nullptr;
std::vector<std::string> l_FixComp;

namespace {

// Longer names than these show the competition's three-letter name.
constexpr int kDayListNameLimit = 30;
constexpr int kSeasonListNameLimit = 38;
// Rows above the season list's focus row.
constexpr int kRowsAboveFocus = 9;

// Turns a date into a running day number, so that two dates can be compared or subtracted as plain
// integers.
int DayNumber(const TDateTime& date)
{
    return TDateTime::Conv_Date2Julian(date);
}

void SetLabel(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

void SetButtonText(vek_TButton* button, const std::string& text)
{
    if (button) button->SetText(text);
}

// Built anew on each call, because the pointers change when the gadgets are looked up again or
// cleared; a list kept from earlier would hold old ones.
std::vector<vek_TButton*> NavigationButtons()
{
    return {btn_FixturesFirst, btn_FixturesPrev, btn_FixturesCurr, btn_FixturesNext, btn_FixturesLast};
}

void SetNavigationAlpha(float alpha)
{
    for (vek_TButton* b : NavigationButtons())
        if (b) b->SetAlpha(alpha);
}

void ClearTable()
{
    if (tbl_Fixtures) tbl_Fixtures->ClearItems();
    vek_FlushEvents();
}

std::string TeamName(int level, int team)
{
    if (level == 1) return TNation::GetNationNameFromId(team, 0);
    return GetClubNameFromId(team, 1);
}

// Level 0 compares club ids and level 1 nation ids, since the same number can mean a club or a
// nation; other levels are not the user's. The tests for above 0 matter for a player without a
// club: an id of 0 would otherwise match a side that is not filled in.
bool IsUsersMatch(const TFixture& f, int nationality)
{
    if (f.m_Level == 0) return PlayerClubId > 0 && (f.m_HomeTeam == PlayerClubId || f.m_AwayTeam == PlayerClubId);
    if (f.m_Level == 1) return nationality > 0 && (f.m_HomeTeam == nationality || f.m_AwayTeam == nationality);
    return false;
}

// The home side's ground, for the stadium display.
void LoadHomeStadium(const TFixture& f)
{
    const int stadium = f.m_Level == 1 ? GetDatabaseInt("stadium", "nation", f.m_HomeTeam)
                                       : GetDatabaseInt("stadium", "club", f.m_HomeTeam);
    SelectStadium(stadium, 1);
}

// The day shown when a navigation button found nothing to show: an empty
// list and an empty date label; the date shown stays as it was.
void ShowNoDay()
{
    ClearTable();
    SetLabel(lbl_FixturesDate, "");
    if (cmb_Comp) cmb_Comp->ClearItems();
    l_FixComp.clear();
    vek_FlushEvents();
    SetGadgetShown(cmb_Comp, false);
}

// Moves the shown date a day at a time (step -1 or 1) to the next day with
// fixtures of the scope, stopping at the global calendar's bound.
void StepRound(int step, int scope)
{
    // The bound is taken over all competitions (scope 1) even when the scope is local. It
    // guarantees an end to the loop below, which might otherwise search forever for a day with
    // fixtures in scope.
    const std::optional<TDateTime> bound = step < 0 ? GetVeryFirstFixtureDate(1) : GetVeryLastFixtureDate(1);
    if (!bound) {
        // An empty calendar has no day to step to.
        ShowNoDay();
        return;
    }
    const int boundDay = DayNumber(*bound);
    TDateTime day = dateViewFixtures;
    while (true) {
        day = TDateTime::Add("D", step, day);
        // One test for both directions. With the bound at day 100, going back to 99 gives -1 * -1
        // = 1 and going on to 101 gives 1 * 1 = 1, both past the bound; day 100 itself gives 0 and
        // is still searched. A day past the bound is pulled back to it, even if the scope has no
        // fixtures there.
        if (step * (DayNumber(day) - boundDay) > 0) {
            day = *bound;
            break;
        }
        if (FixturesToday(day, kAnyResult, scope)) break;
    }
    dateViewFixtures = TDateTime::FromDate(day.Year, day.Month, day.Day);
    // The -1 makes no choice in the competition box, which is refilled for the new day.
    SetUpTodaysFixtureList(dateViewFixtures, scope, -1);
}

} // namespace

void SetUpFixturesGlobals()
{
    AppLog("Include Fixtures");
    btn_FixturesSwitch = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixswitch");
    btn_FixturesFirst = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixstart");
    btn_FixturesPrev = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixleft");
    btn_FixturesCurr = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixcurrent");
    btn_FixturesNext = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixright");
    btn_FixturesLast = vek_GetGadgetAs<vek_TButton>("fixturespanel/btnfixend");
    lbl_FixturesDate = vek_GetGadgetAs<vek_TLabel>("fixturespanel/date");
    tbl_Fixtures = vek_GetGadgetAs<vek_TTable>("fixturespanel/tbl_fixtures");
    cmb_Comp = vek_GetGadgetAs<vek_TComboBox>("fixturespanel/cmb_comp");
    // The ids belong to the entries of the box just looked up, so they are emptied until a day
    // list fills both again.
    l_FixComp.clear();
    SetButtonText(btn_FixturesFirst, "<<");
    SetButtonText(btn_FixturesPrev, "<");
    SetButtonText(btn_FixturesCurr, "-");
    SetButtonText(btn_FixturesNext, ">");
    SetButtonText(btn_FixturesLast, ">>");
}

std::vector<TCompetition::Ptr> GetCompetitionList(int global)
{
    // An existing list is reused, and loaded only when there is none. The sort by priority is done
    // on the shared list itself, so its order changes for other readers too.
    if (!TCompetition::list.Exists()) SelectCompetitionsAll(1);
    TCompetition::m_SortBy = SortKey::Priority;
    TCompetition::list.Sort();
    if (global != 0) {
        AppLog("GlobalList:" + IntToText(static_cast<long long>(TCompetition::list.Count())));
        return TCompetition::list.Items();
    }
    const std::vector<int> followed = FollowedCompetitionIds(0);
    const std::set<int> local(followed.begin(), followed.end());
    std::vector<TCompetition::Ptr> out;
    // Walks the sorted list rather than the followed ids, which keeps the priority order in the
    // local result as well.
    for (const auto& comp : TCompetition::list)
        if (local.count(comp->m_Id)) out.push_back(comp);
    AppLog("LocalList:" + IntToText(static_cast<long long>(out.size())));
    return out;
}

int SetUpScreen_Fixtures()
{
    SetLabel(lbl_FixturesDate, "");
    SetUpTitleBar();
    ClearTable();
    // Dropped and selected again, so that opening the screen works on current competitions; the
    // calls to GetCompetitionList that follow then reuse this list.
    TCompetition::list.Drop();
    SelectCompetitionsAll(1);
    // The club view needs a club. This comes before the branch, so that without one the screen
    // falls back to the day list rather than showing an empty table.
    if (gClubFixtures == 1 && !ViewClub) gClubFixtures = 0;
    if (gClubFixtures == 0) {
        SetButtonText(btn_FixturesSwitch, GetLocaleText(gFixtureSwitch == 0 ? "Local" : "Global"));
        SetGadgetShown(cmb_Comp, true);
        // Opens on the current game date with entry 0, "All", chosen. A gFixtureSwitch of 0 means
        // the local competitions, another value the global list.
        SetUpTodaysFixtureList(dateGame, gFixtureSwitch, 0);
    } else {
        SetUpClubFixtureList();
        SetGadgetShown(cmb_Comp, false);
    }
    return 0;
}

int SetUpTodaysFixtureList(const TDateTime& date, int scope, int index)
{
    const std::vector<TCompetition::Ptr> comps = GetCompetitionList(scope);

    // The competition filter: "All", then every competition playing that day.
    if (cmb_Comp) cmb_Comp->ClearItems();
    l_FixComp.clear();
    if (cmb_Comp) cmb_Comp->AddItem(GetLocaleText("All"));
    // Entry 0 pairs the id "0" with "All", and each competition added below puts its id at the
    // same position as its name. The filter is read back by position, so the two must grow
    // together.
    l_FixComp.push_back("0");
    for (const auto& comp : comps) {
        if (!FixturesTodayByComp(date, kAnyResult, comp->m_Id)) continue;
        if (cmb_Comp) cmb_Comp->AddItem(comp->m_Name);
        l_FixComp.push_back(IntToText(comp->m_Id));
    }
    SetGadgetShown(cmb_Comp, true);
    if (cmb_Comp && index >= 0) cmb_Comp->SelectItem(index);
    vek_FlushEvents();
    // Fewer than three entries means "All" and at most one competition, which leaves nothing to
    // choose. The box is hidden but keeps its entries, so the filter can still be read.
    if (l_FixComp.size() < 3) SetGadgetShown(cmb_Comp, false);
    const int filter = cmb_Comp ? GetSelectedIdFromList(l_FixComp, cmb_Comp->SelectedItem()) : 0;

    // Makes the buttons bright again after the club list or the schedule has dimmed them.
    for (vek_TButton* b : NavigationButtons())
        if (b) b->SetAlpha(1.0f);
    if (btn_FixturesSwitch) btn_FixturesSwitch->SetAlpha(1.0f);
    SetGadgetShown(lbl_FixturesDate, true);
    // The date may be a reference to dateViewFixtures itself, as it is when a navigation button
    // calls. Writing the same year, month and day back leaves it valid for the rest of the
    // function.
    dateViewFixtures = TDateTime::FromDate(date.Year, date.Month, date.Day);

    ClearTable();
    if (tbl_Fixtures) {
        tbl_Fixtures->SetColumnWidthAll({180, 50, 70, 180, 85, 180});
        tbl_Fixtures->SetColumnTextAll({GetLocaleText("Competition"), GetLocaleText("Round"), GetLocaleText("Info"),
                                        GetLocaleText("Home Team"), "", GetLocaleText("Away Team")});
    }
    const bool today = DayNumber(date) == DayNumber(dateGame);
    if (today) noofFixturesToday = 1;

    const int nationality = GetDatabaseInt("nationality", "person", PlayerId);
    std::string dateText, lastComp, lastRound;
    int userRow = -1, scrollRow = 0;
    int rows = 0;
    for (const auto& comp : comps) {
        // A filter of 0, from "All" or from a missing box, lets each competition through.
        if (filter != 0 && comp->m_Id != filter) continue;
        SelectFixtures(comp->m_Id, 0, date.Year, date.Month, date.Day, 1, -1);
        if (today) noofFixturesToday += static_cast<int>(TFixture::list.Count());
        // Until a match of the user's turns up, this follows the first row of the current
        // competition, and then stays. If one competition fills rows 0 to 3 and the user plays in
        // the third row of the next, scrollRow stays at 4 and userRow is 6, so the view starts at
        // the head of that competition.
        if (userRow < 0) scrollRow = rows;
        for (const auto& f : TFixture::list) {
            if (IsUsersMatch(*f, nationality)) {
                userRow = rows;
                LoadHomeStadium(*f);
            }
            const std::string fixtureDate = TDateTime::Get_String(f->m_FixtureDate, "DDD DD MMM YYYY");
            const std::string compText = TextLen(comp->m_Name) > kDayListNameLimit ? comp->m_TLA : comp->m_Name;
            const std::string roundText = IntToText(f->m_Round);
            if (fixtureDate != dateText) dateText = fixtureDate;
            std::string roundCell = roundText;
            // A cup's rows show their round too: without it a player cannot
            // tell an early tie from the final.
            if (roundText == lastRound && compText == lastComp) roundCell.clear();
            const std::string compCell = compText == lastComp ? std::string() : compText;
            lastComp = compText;
            lastRound = roundText;
            if (tbl_Fixtures)
                tbl_Fixtures->AddItem({compCell, roundCell, GetStringFixInfo(*f), TeamName(f->m_Level, f->m_HomeTeam),
                                       GetStringScoreline(*f, 0), TeamName(f->m_Level, f->m_AwayTeam)},
                                      f->m_Id);
            ++rows;
        }
    }
    // Taken from the rows, so a day without fixtures leaves the label empty.
    SetLabel(lbl_FixturesDate, dateText);
    if (tbl_Fixtures) {
        // Without a match of the user's, userRow is still -1 and the view starts at the top.
        tbl_Fixtures->SelectItem(userRow);
        tbl_Fixtures->ShowItem(userRow >= 0 ? scrollRow : 0);
    }
    return 0;
}

int SetUpClubFixtureList()
{
    // Tested before anything is changed, since the schedule sets up its own columns and button
    // text.
    if (KeyDown(KEY_LCONTROL)) return SetUpFixtureSchedule();
    SetGadgetShown(lbl_FixturesDate, false);
    // Dimmed because first, previous, current, next and last move between days, while this list
    // covers a whole season.
    SetNavigationAlpha(0.5f);
    if (!ViewClub) return 0;
    SetButtonText(btn_FixturesSwitch, ViewClub->m_Name);
    ClearTable();
    SelectFixturesByClub(ViewClub->m_Id);
    // The table has been emptied by now, so a club without fixtures shows an empty list and not
    // the rows from before.
    if (TFixture::list.Empty() || !tbl_Fixtures) return 0;
    // The focus row below relies on date order: it is the last row to pass the date test, which
    // marks a place in the season only when the rows run by date.
    TFixture::m_SortBy = SortKey::Date;
    TFixture::list.Sort();
    tbl_Fixtures->SetColumnWidthAll({140, 200, 70, 180, 85, 70});
    tbl_Fixtures->SetColumnTextAll({GetLocaleText("Date"), GetLocaleText("Competition"), GetLocaleText("Round"),
                                    GetLocaleText("Opponent"), GetLocaleText("Result"), GetLocaleText("Info")});
    const int club = ViewClub->m_Id;
    int focus = 0;
    int row = 0;
    for (const auto& f : TFixture::list) {
        const int compId = f->m_CompetitionId;
        std::string compName = GetDatabaseString("name", "competition", compId);
        if (TextLen(compName) > kSeasonListNameLimit) compName = GetDatabaseString("tla", "competition", compId);
        const bool home = f->m_HomeTeam == club;
        const int opponent = home ? f->m_AwayTeam : f->m_HomeTeam;
        // A side with an id below 1 is not known, so its name stays blank while the venue is still
        // shown.
        const std::string opponentName = opponent < 1 ? std::string() : TeamName(f->m_Level, opponent);
        const std::string venue = GetLocaleText(home ? "sla_Home" : "sla_Away");
        // A result of 0 leaves the cell empty. For away games the scoreline is asked for with 1
        // instead of 0, the value the day list uses.
        const std::string result = f->m_Result == 0 ? std::string() : GetStringScoreline(*f, home ? 0 : 1);
        tbl_Fixtures->AddItem({TDateTime::Get_String(f->m_FixtureDate, "DDD DD MMM YYYY"), compName,
                               IntToText(f->m_Round),
                               "(" + venue + ") " + opponentName, result, GetStringFixInfo(*f)},
                              f->m_Id);
        if (TDateTime::Diff("D", f->m_FixtureDate, dateGame) >= 0) focus = row;
        ++row;
    }
    tbl_Fixtures->SelectItem(focus);
    // Leaves nine rows of context above the focus: focus row 11 scrolls to row 2, and focus row 4
    // would give -5 and is held at 0.
    tbl_Fixtures->ShowItem(std::max(focus - kRowsAboveFocus, 0));
    return 0;
}

int SetUpFixtureSchedule()
{
    SetGadgetShown(lbl_FixturesDate, false);
    SetNavigationAlpha(0.5f);
    SetButtonText(btn_FixturesSwitch, "Schedule");
    ClearTable();
    // Starts with an empty list of its own, because the loop below adds the fixtures of one
    // competition after another and the sort then puts them together by date.
    TFixture::list.Clear();
    TFixture::list.Make();
    std::vector<int> compIds;
    for (const auto& comp : TCompetition::list) compIds.push_back(comp->m_Id);
    for (int compId : compIds) {
        // The table name is built from the id alone.
        TStatement st = db.Prepare("SELECT id, dateYY, dateMM, dateDD, round, matchtype, leg FROM fixtures" +
                                   IntToText(compId));
        // A table that cannot be read fails Ok() and its competition is passed over. The numbers 0
        // to 6 follow the order of the columns in the SELECT, so a change there must be made here
        // too.
        while (st.Ok() && st.Next())
            TFixture::CreateQuick(st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6), 0, 0,
                                  compId);
    }
    TFixture::m_SortBy = SortKey::Date;
    TFixture::list.Sort();
    if (!tbl_Fixtures) return 0;
    tbl_Fixtures->SetColumnWidthAll({160, 280, 100, 205, 0, 0});
    tbl_Fixtures->SetColumnTextAll({GetLocaleText("Date"), GetLocaleText("Competition"), GetLocaleText("Round"),
                                    GetLocaleText("Info"), "", "", ""});
    // Starting values that no real fixture has, so the first row is not taken for a repeat.
    int lastComp = 0;
    int lastDay = DayNumber(TDateTime::FromDate(1, 1, 1));
    for (const auto& f : TFixture::list) {
        const int day = DayNumber(f->m_FixtureDate);
        // Leaves out a fixture with the same competition and day as the row before. Two ties of
        // one cup followed by a league match, all on one day, give two rows: the cup and the
        // league.
        if (f->m_CompetitionId == lastComp && day == lastDay) continue;
        tbl_Fixtures->AddItem({TDateTime::Get_String(f->m_FixtureDate, "YYYY MMM DD DDD"),
                               GetDatabaseString("name", "competition", f->m_CompetitionId),
                               IntToText(f->m_Round), GetStringFixInfo(*f), "", "", ""},
                              f->m_Id);
        lastComp = f->m_CompetitionId;
        lastDay = day;
    }
    return 0;
}

// Uses the first date within the scope itself, unlike the one-day steps, which are bounded by the
// global calendar. Without a fixture in scope it shows an empty day and leaves dateViewFixtures
// alone.
int ButtonFixturesFirstRound(int scope)
{
    ClearTable();
    const std::optional<TDateTime> first = GetVeryFirstFixtureDate(scope);
    if (!first) {
        ShowNoDay();
        return 0;
    }
    dateViewFixtures = *first;
    SetUpTodaysFixtureList(dateViewFixtures, scope, -1);
    return 0;
}

int ButtonFixturesPrevRound(int scope)
{
    ClearTable();
    StepRound(-1, scope);
    return 0;
}

// Goes to the game date without looking for fixtures, so the list can be empty there.
int ButtonFixturesCurrentRound(int scope)
{
    ClearTable();
    dateViewFixtures = dateGame;
    SetUpTodaysFixtureList(dateViewFixtures, scope, -1);
    return 0;
}

int ButtonFixturesNextRound(int scope)
{
    ClearTable();
    StepRound(1, scope);
    return 0;
}

int ButtonFixturesLastRound(int scope)
{
    ClearTable();
    const std::optional<TDateTime> last = GetVeryLastFixtureDate(scope);
    if (!last) {
        ShowNoDay();
        return 0;
    }
    dateViewFixtures = *last;
    SetUpTodaysFixtureList(dateViewFixtures, scope, -1);
    return 0;
}

int ButtonFixturesSwitch()
{
    gClubFixtures = gClubFixtures == 0 ? 1 : 0;
    // Rebuilds the whole screen, which also settles the case of no club to view: gClubFixtures is
    // then set back to 0 and the day list stays.
    SetUpScreen_Fixtures();
    return 0;
}

// Competitions without a first date are skipped, and the result is empty when none has one;
// callers must test it before use. The step and first-round buttons answer an empty result with
// ShowNoDay.
std::optional<TDateTime> GetVeryFirstFixtureDate(int scope)
{
    std::optional<TDateTime> best;
    for (const auto& comp : GetCompetitionList(scope)) {
        const std::optional<TDateTime> d = GetFirstFixtureDate(comp->m_Id);
        if (d && (!best || DayNumber(*d) < DayNumber(*best))) best = d;
    }
    return best;
}

std::optional<TDateTime> GetVeryLastFixtureDate(int scope)
{
    std::optional<TDateTime> best;
    for (const auto& comp : GetCompetitionList(scope)) {
        const std::optional<TDateTime> d = GetLastFixtureDate(comp->m_Id, 0);
        if (d && (!best || DayNumber(*d) > DayNumber(*best))) best = d;
    }
    return best;
}

void AddFixturesDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    constexpr bool kGuard = true;
    AddDispatchRows({
        DispatchRow(kSelect, btn_FixturesFirst, false, [](TFixture*) { ButtonFixturesFirstRound(gFixtureSwitch); },
                    kGuard),
        DispatchRow(kSelect, btn_FixturesPrev, false, [](TFixture*) { ButtonFixturesPrevRound(gFixtureSwitch); },
                    kGuard),
        DispatchRow(kSelect, btn_FixturesCurr, false, [](TFixture*) { ButtonFixturesCurrentRound(gFixtureSwitch); },
                    kGuard),
        DispatchRow(kSelect, btn_FixturesNext, false, [](TFixture*) { ButtonFixturesNextRound(gFixtureSwitch); },
                    kGuard),
        DispatchRow(kSelect, btn_FixturesLast, false, [](TFixture*) { ButtonFixturesLastRound(gFixtureSwitch); },
                    kGuard),
        DispatchRow(kSelect, btn_FixturesSwitch, false, [](TFixture*) { ButtonFixturesSwitch(); }, kGuard),
        DispatchRow(kSelect, cmb_Comp, false, [](TFixture*) {
            // Passes the chosen entry on, because the rebuild empties the box and would lose the
            // choice. The date and scope are unchanged, so the refilled box has the same
            // competitions in the same places. The scope is read at the moment of the click.
            SetUpTodaysFixtureList(dateViewFixtures, gFixtureSwitch, cmb_Comp ? cmb_Comp->SelectedItem() : -1);
        }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Covers the gadget pointers; l_FixComp holds plain text and is emptied by SetUpFixturesGlobals
// instead. A new gadget pointer in this unit has to be added here.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_FixturesSwitch, btn_FixturesFirst, btn_FixturesPrev, btn_FixturesCurr, btn_FixturesNext, btn_FixturesLast,
                     lbl_FixturesDate, tbl_Fixtures, cmb_Comp);
} // namespace
