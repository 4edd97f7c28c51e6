/*
 * Lets the user browse competitions from the top down: level and type decide the locations, the
 * location decides the competitions, and the competition decides the standings and the fixtures or
 * player statistics beside them. A handler first sets the shared global it owns, then calls the
 * refill below it, which reads that global. The step from locations to competitions normally runs
 * through a queued selection event and the dispatcher, the later ones through direct calls. The
 * leader boards take their clubs from TLeague::list as the standings refill left it, so the
 * standings have to be loaded first.
 */
#include "game/screens/tournaments_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/continent.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/screens/leader_board.h"
#include "game/screens/promotion_markers.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_links.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/worldcore/number_text.h"
#include "game/world/fixture_lists.h"
#include "game/world/fixture_strings.h"
#include "game/world/league_tables.h"
#include "game/world/person_queries.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <optional>
#include <string>
#include <vector>

vek_TButton* btn_Tournaments_Level = nullptr;
vek_TButton* btn_Tournaments_CompType = nullptr;
vek_TLabel* lbl_Tournaments_Location = nullptr;
vek_TComboBox* cmb_Tournaments_Location = nullptr;
vek_TComboBox* cmb_Tournaments_Competitions = nullptr;
vek_TPanel* pan_Tournaments_LeagueTable = nullptr;
vek_TLabel* lbl_Tournaments_LeagueName = nullptr;
vek_TLabel* lbl_Tournaments_Group = nullptr;
vek_TTable* tbl_Tournaments_LeagueTable = nullptr;
vek_TButton* btn_Tournaments_GroupPrev = nullptr;
vek_TButton* btn_Tournaments_GroupNext = nullptr;
vek_TLabel* lbl_Tournaments_PromPlace = nullptr;
vek_TTable* lst_Tournaments_Fixtures = nullptr;
vek_TButton* btn_fixswitch = nullptr;
vek_TLabel* lbl_view = nullptr;
vek_TButton* btn_Tournaments_FixturesFirst = nullptr;
vek_TButton* btn_Tournaments_FixturesPrev = nullptr;
vek_TButton* btn_Tournaments_FixturesCurr = nullptr;
vek_TButton* btn_Tournaments_FixturesNext = nullptr;
vek_TButton* btn_Tournaments_FixturesLast = nullptr;

std::vector<std::string> loclist;
std::vector<std::string> complist;

int gCompLevel = 0;
int gCompType = 0;
int gTournamentsViewCompId = 0;
int gTournamentsViewGroup = 0;
int gFixSwitch = 0;
// Only a starting value: opening the screen, switching level or type and choosing a location or
// competition all set it back to dateGame.
TDateTime dateViewFixtures = TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);

namespace {

// The leader boards: caption, statistic heading, column of
// personstatsleague, and whether the board is the keepers'.
struct TBoardKind {
    const char* caption;
    const char* heading;
    const char* column;
    bool keepers;
};
// The order is that of gFixSwitch less one: view 3 shows kBoards[2], the tacklers. A board added
// here also needs the wrap at 5 in ButtonTournamentsFixSwitch raised. The keepers' clean sheets
// are read from the column hattricks.
constexpr TBoardKind kBoards[] = {
    {"Top Scorers", "Goals", "goals", false},      {"Top Assisters", "Assists", "assists", false},
    {"Top Tacklers", "Tackles", "tackles", false}, {"Top Passers", "Passes", "passes", false},
    {"Top Keepers", "Clean Sheets", "hattricks", true},
};
// Counts rows put on the board; entries passed over for having no statistic do not use up a place.
constexpr int kBoardRows = 20;
// A standings row further down than this is scrolled to the top.
constexpr int kVisibleRows = 10;

// What the screen needs to know about the user.
struct TUserPlace {
    int club = 0;                 // his current club (the loan club while on loan)
    int clubNation = 0;
    int clubContinent = 0;
    int nationality = 0;
    int nationalityContinent = 0;
};

// Follows the ids step by step: club to nation to continent, and person to nationality to
// continent. It is read afresh for each refill, so a transfer or loan since the last one is taken
// into account.
TUserPlace UserPlace()
{
    TUserPlace u;
    u.club = GetCurrentClubId();
    u.clubNation = GetDatabaseInt("nation", "club", u.club);
    u.clubContinent = GetDatabaseInt("continent", "nation", u.clubNation);
    u.nationality = GetDatabaseInt("nationality", "person", PlayerId);
    u.nationalityContinent = GetDatabaseInt("continent", "nation", u.nationality);
    return u;
}

// Looks the id up in the competitions loaded at the moment. The result is null when that list does
// not hold the id, and the callers then go on with zeros or skip their checks.
TCompetition::Ptr ShownCompetition()
{
    for (const auto& comp : TCompetition::list)
        if (comp->m_Id == gTournamentsViewCompId) return comp;
    return nullptr;
}

// Turns a date into a day count, so that two dates can be compared or subtracted as whole numbers.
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

// Shows or hides the five date buttons together, because they make sense only while the list holds
// fixtures and not a leader board.
void ShowMatchDayButtons(bool show)
{
    for (vek_TButton* b : {btn_Tournaments_FixturesFirst, btn_Tournaments_FixturesPrev, btn_Tournaments_FixturesCurr,
                           btn_Tournaments_FixturesNext, btn_Tournaments_FixturesLast})
        SetGadgetShown(b, show);
}

// The first column of every row of a query on one id.
std::vector<int> IdsOf(const std::string& sql, int id)
{
    // The ids are copied out before returning, so the statement is finished by the time the caller
    // runs a further query for each id. A query that fails gives an empty vector, which reads as
    // no rows.
    std::vector<int> out;
    TStatement st = db.Prepare(sql, id);
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

// Builds a board for the clubs in TLeague::list, that is the standings last loaded: one query per
// club finds its players, one per player reads the statistic, and the sorted result fills the
// right-hand table. The caller has already emptied that table and set its columns.
void FillLeaderBoard(const TBoardKind& kind)
{
    // Position 1 is the goalkeeper, so the two filters split the players: nobody appears both on
    // the keepers' board and on the others.
    const std::string who = kind.keepers ? " AND position = 1 AND classification = 0"
                                         : " AND position > 1 AND classification = 0";
    // The list is shared between the boards; without clearing it the goals of the previous board
    // would be sorted in among the assists of the next.
    TLeaderBoard::list.Make();
    TLeaderBoard::list.Clear();
    for (const auto& row : TLeague::list) {
        for (int personId : IdsOf("SELECT id FROM person WHERE club = ?" + who, row->m_ClubId)) {
            // The column comes from the fixed list above.
            TStatement st = db.Prepare(std::string("SELECT id, ") + kind.column +
                                           " FROM personstatsleague WHERE id = ?",
                                       personId);
            // A player without a row in personstatsleague is left out and does not count as zero.
            if (st.Ok() && st.Next()) TLeaderBoard::Create(st.Int(0), st.Int(1));
        }
    }
    // The loop below takes the first entries it accepts and stops at twenty, so this sort decides
    // who gets on the board, not only the order.
    TLeaderBoard::list.Sort(false);
    if (!lst_Tournaments_Fixtures) return;
    int rows = 0;
    for (const auto& entry : TLeaderBoard::list) {
        if (rows >= kBoardRows) break;
        if (entry->stat < 1) continue;
        const int club = GetDatabaseInt("club", "person", entry->id);
        lst_Tournaments_Fixtures->AddItem({GetPersonName(entry->id, 0), std::to_string(entry->stat),
                                           GetDatabaseString("name", "club", club), ""},
                                          entry->id);
        // The row counter equals the index of the item just added, because the table was empty at
        // the start and the counter rises once per added row. The test of PlayerId keeps an unset
        // user from matching an entry.
        if (entry->id == PlayerId && PlayerId > 0) lst_Tournaments_Fixtures->SelectItem(rows);
        ++rows;
    }
}

} // namespace

// Has to run once the layouts are loaded, since the lookups are by layout path. The id lists are
// emptied along with it so that they match boxes that have not been filled yet.
void SetUpTournamentsGlobals()
{
    AppLog("Include Tournaments");
    btn_Tournaments_Level = vek_GetGadgetAs<vek_TButton>("tournamentselect/btn_level");
    btn_Tournaments_CompType = vek_GetGadgetAs<vek_TButton>("tournamentselect/btn_comptype");
    lbl_Tournaments_Location = vek_GetGadgetAs<vek_TLabel>("tournamentselect/lbl_location");
    cmb_Tournaments_Location = vek_GetGadgetAs<vek_TComboBox>("tournamentselect/combo_location");
    cmb_Tournaments_Competitions = vek_GetGadgetAs<vek_TComboBox>("tournamentselect/combo_competitions");
    complist.clear();
    loclist.clear();
    pan_Tournaments_LeagueTable = vek_GetGadgetAs<vek_TPanel>("tournamentsleague");
    lbl_Tournaments_LeagueName = vek_GetGadgetAs<vek_TLabel>("tournamentsleague/title");
    lbl_Tournaments_Group = vek_GetGadgetAs<vek_TLabel>("tournamentsleague/lblgroupno");
    tbl_Tournaments_LeagueTable = vek_GetGadgetAs<vek_TTable>("tournamentsleague/table_league");
    btn_Tournaments_GroupPrev = vek_GetGadgetAs<vek_TButton>("tournamentsleague/btnleagueleft");
    btn_Tournaments_GroupNext = vek_GetGadgetAs<vek_TButton>("tournamentsleague/btnleagueright");
    lbl_Tournaments_PromPlace = vek_GetGadgetAs<vek_TLabel>("tournamentsleague/promplace");
    SetButtonText(btn_Tournaments_GroupPrev, "<");
    SetButtonText(btn_Tournaments_GroupNext, ">");
    lst_Tournaments_Fixtures = vek_GetGadgetAs<vek_TTable>("tournamentsfixtures/table_fixtures");
    btn_fixswitch = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btn_fixswitch");
    lbl_view = vek_GetGadgetAs<vek_TLabel>("tournamentsfixtures/lbl_view");
    btn_Tournaments_FixturesFirst = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btnfixstart");
    btn_Tournaments_FixturesPrev = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btnfixleft");
    btn_Tournaments_FixturesCurr = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btnfixcurrent");
    btn_Tournaments_FixturesNext = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btnfixright");
    btn_Tournaments_FixturesLast = vek_GetGadgetAs<vek_TButton>("tournamentsfixtures/btnfixend");
    SetButtonText(btn_Tournaments_FixturesFirst, "<<");
    SetButtonText(btn_Tournaments_FixturesPrev, "<");
    SetButtonText(btn_Tournaments_FixturesCurr, "-");
    SetButtonText(btn_Tournaments_FixturesNext, ">");
    SetButtonText(btn_Tournaments_FixturesLast, ">>");
}

// Opens on the club level and lets ButtonTournamentType do the filling. The type is set to 1
// beforehand because that call flips it: 1 becomes 0, the domestic view. The competitions and
// standings follow when the dispatcher handles the selection event of the location box.
int SetUpScreen_Tournaments()
{
    vek_SetScreen("tournamentscreen", 1);
    TMessageTip::DoTip("CMESSAGETIP_TOURNAMENTS");
    dateViewFixtures = dateGame;
    SetUpTitleBar();
    gCompLevel = 0;
    gCompType = 1;
    ButtonTournamentType(); // turns the type to domestic
    UpdateTournamentTypeText();
    return 0;
}

// Flips between clubs and national teams. From 0 the level becomes 1 and the type is preset to 0,
// so the flip in ButtonTournamentType ends at 1; from 1 the level becomes 0, the preset is 1 and
// the flip ends at 0. Captions and boxes are refreshed by that call too.
int ButtonTournamentsLevel()
{
    gCompLevel = gCompLevel == 0 ? 1 : 0;
    dateViewFixtures = dateGame;
    // The type switch below flips it: clubs open domestic, nations continental.
    gCompType = gCompLevel == 0 ? 1 : 0;
    ButtonTournamentType();
    return 0;
}

// Flips the type, then refreshes the captions and starts the refill at the location box. Callers
// that want a certain type must therefore set the opposite one first.
int ButtonTournamentType()
{
    gCompType = gCompType == 0 ? 1 : 0;
    dateViewFixtures = dateGame;
    UpdateTournamentTypeText();
    UpdateTournamentsComboLocation();
    return 0;
}

// Type 0 has two meanings: domestic for clubs, worldwide for national teams. Type 1 is continental
// at both levels.
int UpdateTournamentTypeText()
{
    if (gCompLevel == 0) {
        SetButtonText(btn_Tournaments_Level, GetLocaleText("Club"));
        SetButtonText(btn_Tournaments_CompType, GetLocaleText(gCompType == 0 ? "Domestic" : "Continent"));
    } else {
        SetButtonText(btn_Tournaments_Level, GetLocaleText("International"));
        SetButtonText(btn_Tournaments_CompType, GetLocaleText(gCompType == 0 ? "World" : "Continent"));
    }
    return 0;
}

// Refills the location box and loclist side by side, then selects the user's own nation or
// continent. Its work ends with that selection; the competition box is refilled by the event it
// causes, except in the worldwide view, which has no location to select and calls the next refill
// directly.
int UpdateTournamentsComboLocation()
{
    const TUserPlace user = UserPlace();
    SetGadgetShown(lbl_Tournaments_Location, true);
    SetGadgetShown(cmb_Tournaments_Location, true);
    if (cmb_Tournaments_Location) cmb_Tournaments_Location->ClearItems();
    // Drops events still queued for the old items, which would otherwise be handled against the
    // new contents of the box.
    vek_FlushEvents();
    loclist.clear();
    if (gCompLevel == 1 && gCompType == 0) {
        // Worldwide competitions need no location.
        SetGadgetShown(lbl_Tournaments_Location, false);
        SetGadgetShown(cmb_Tournaments_Location, false);
        UpdateTournamentsComboCompetition();
        return 0;
    }
    int preselect = 0;
    if (gCompLevel == 0 && gCompType == 0) {
        TNation::list.Drop();
        TNation::SelectNationsAll();
        for (const auto& nation : TNation::list) {
            // Nations that fail this check get no item, so a box index is not an index into
            // TNation::list. That is why the ids are kept in loclist.
            if (ClubCompetitionInThisNationCheck(nation->m_Id, 1) != 1) continue;
            // Taken before the nation is added, so the size is the index the nation is about to
            // get: with two nations in the list already, the third has index 2. If the user's
            // nation is not offered, preselect stays 0 and the first item is chosen.
            if (nation->m_Id == user.clubNation) preselect = static_cast<int>(loclist.size());
            if (cmb_Tournaments_Location) cmb_Tournaments_Location->AddItem(nation->m_Name);
            loclist.push_back(std::to_string(nation->m_Id));
        }
    } else {
        // Clubs go by the continent of the user's current club, national teams by that of his
        // nationality, and the two can differ for a player abroad. The loop reads TContinent::list
        // as it stands and does not load it.
        const int continent = gCompLevel == 0 ? user.clubContinent : user.nationalityContinent;
        for (const auto& c : TContinent::list) {
            if (c->m_Id == continent) preselect = static_cast<int>(loclist.size());
            if (cmb_Tournaments_Location) cmb_Tournaments_Location->AddItem(c->m_Name);
            loclist.push_back(std::to_string(c->m_Id));
        }
    }
    // The selection's event runs ComboTournamentLocation through the
    // dispatcher; without items nothing is selected and nothing follows.
    if (cmb_Tournaments_Location && !loclist.empty()) cmb_Tournaments_Location->SelectItem(preselect);
    return 0;
}

// Runs on a selection in the location box, whether made by the user or by
// UpdateTournamentsComboLocation. An event that arrives when nothing is selected is ignored, since
// there would be no id to look up.
int ComboTournamentLocation()
{
    if (!cmb_Tournaments_Location || cmb_Tournaments_Location->SelectedItem() < 0) return 0;
    dateViewFixtures = dateGame;
    UpdateTournamentsComboCompetition();
    return 0;
}

// Loads the competitions, keeps those that fit the level, type and location, and fills the box and
// complist in step. It then picks the user's own competition where it finds one, sets the shown id
// and group itself, and refills the standings directly without waiting for the selection event.
int UpdateTournamentsComboCompetition()
{
    const TUserPlace user = UserPlace();
    const int division = GetDatabaseInt("division", "club", user.club);
    const int continental = GetDatabaseInt("continentalcompetition1", "club", user.club);
    if (cmb_Tournaments_Competitions) cmb_Tournaments_Competitions->ClearItems();
    vek_FlushEvents();
    complist.clear();
    if (gDebugMode)
        SelectCompetitionsAll(0);
    else
        SelectCompetitionsByCreation();
    // The sort key is static and shared by the sorts of this list, so it is set immediately before
    // sorting and not relied on from earlier.
    TCompetition::m_SortBy = 45;
    TCompetition::list.Sort();

    // In the worldwide view the location box is empty, but the value does no harm there because
    // that branch below does not use it.
    const int location =
        cmb_Tournaments_Location ? GetSelectedIdFromList(loclist, cmb_Tournaments_Location->SelectedItem()) : 0;
    int preselect = 0;
    int ownGroup = 0;
    for (const auto& comp : TCompetition::list) {
        AppLog(comp->m_Name);
        // The loaded list covers both levels, so the other level is filtered out here. Outside
        // debug mode only leagues, knock-outs and league continuations are offered afterwards.
        if (comp->m_Level != gCompLevel) continue;
        const int type = comp->m_CompetitionType;
        if (!gDebugMode && type != CCOMPTYPE_LEAGUE && type != CCOMPTYPE_KO && type != CCOMPTYPE_LEAGUECONTINUATION)
            continue;
        bool take = false;
        int wanted = 0;
        // The locale decides what m_Based means: with 0 it is compared with a nation id, with 1
        // with a continent id. Locale 2 is the worldwide case and needs no comparison. Domestic
        // competitions without rounds are offered only in debug mode.
        if (gCompLevel == 0 && gCompType == 0) {
            take = comp->m_Locale == 0 && comp->m_Based == location && (gDebugMode || comp->m_Rounds > 0);
            wanted = division;
        } else if (gCompLevel == 0) {
            take = comp->m_Locale == 1 && comp->m_Based == location;
            wanted = continental;
        } else if (gCompType == 1) {
            take = comp->m_Locale == 1 && (comp->m_Based == location || (gDebugMode && comp->m_Based == 0));
        } else {
            take = comp->m_Locale == 2;
        }
        if (!take) continue;
        const int index = static_cast<int>(complist.size());
        // A wanted id of 0 means the club has no such competition, and the first item stays
        // preselected.
        if (gCompLevel == 0 && wanted != 0 && comp->m_Id == wanted) preselect = index;
        // The search does not stop at a hit, so with several competitions in which the nation
        // takes part the last one in sort order is preselected. The group is stored together with
        // it and belongs to the same competition.
        if (gCompLevel == 1 && user.nationality != 0 &&
            CheckFixturesForTeamParticipation(comp->m_Id, user.nationality) == 1) {
            preselect = index;
            ownGroup = GetMyGroupNumber(user.nationality, comp->m_Id);
        }
        if (cmb_Tournaments_Competitions) cmb_Tournaments_Competitions->AddItem(comp->m_Name);
        complist.push_back(std::to_string(comp->m_Id));
    }
    if (cmb_Tournaments_Competitions && !complist.empty()) cmb_Tournaments_Competitions->SelectItem(preselect);
    gTournamentsViewCompId = GetSelectedIdFromList(complist, preselect);
    // Stays 0 for club competitions; UpdateTournamentsListTable then finds the club's group or
    // raises the number to 1.
    gTournamentsViewGroup = ownGroup;
    // Empties the queue first: the selection's own event is dropped.
    UpdateTournamentsListTable(1);
    return 0;
}

// Handles a choice made by the user. The competitions themselves stay loaded, so only the id, the
// date and everything below them are renewed.
int ComboTournamentCompetition()
{
    if (!cmb_Tournaments_Competitions || cmb_Tournaments_Competitions->SelectedItem() < 0) return 0;
    gTournamentsViewCompId = GetSelectedIdFromList(complist, cmb_Tournaments_Competitions->SelectedItem());
    dateViewFixtures = dateGame;
    UpdateTournamentsListTable(1);
    return 0;
}

// Loads one group's standings into the table, marks the user's row and then renews the right-hand
// view. The number of groups decides the path: below two there is one table and no group buttons,
// otherwise the group shown is found or clamped first.
int UpdateTournamentsListTable(int findOwnGroup)
{
    if (tbl_Tournaments_LeagueTable) tbl_Tournaments_LeagueTable->ClearItems();
    vek_FlushEvents();
    if (!TCompetition::list.Exists()) SelectCompetitionsAll(1);
    // May be null; the zeros taken below then lead to the path for a single table, with club names
    // and no special sorting.
    const TCompetition::Ptr comp = ShownCompetition();
    const int compId = gTournamentsViewCompId;
    const int groups = comp ? comp->m_Groups : 0;
    const int level = comp ? comp->m_Level : 0;
    const int type = comp ? comp->m_CompetitionType : 0;
    const TUserPlace user = UserPlace();

    if (groups < 2) {
        SelectLeagueTable(compId, 1, 1);
        gTournamentsViewGroup = 1;
        SetLabel(lbl_Tournaments_Group, "");
        SetGadgetShown(btn_Tournaments_GroupPrev, false);
        SetGadgetShown(btn_Tournaments_GroupNext, false);
    } else {
        // Only a newly chosen competition asks for this. The group buttons pass 0, because
        // searching again would throw the user back to his own group at each press.
        if (findOwnGroup) {
            if (gCompLevel == 0 && PlayerClubId > 0 && CheckFixturesForTeamParticipation(compId, PlayerClubId) == 1)
                gTournamentsViewGroup = GetMyGroupNumber(PlayerClubId, compId);
            else if (gCompLevel == 1 && user.nationality > 0 &&
                     CheckFixturesForTeamParticipation(compId, user.nationality) == 1)
                gTournamentsViewGroup = GetMyGroupNumber(user.nationality, compId);
        }
        // The group buttons change the number without a check and rely on this clamp: with 8
        // groups, stepping on from 8 asks for 9 and shows 8 again, and stepping back from 1 gives
        // 0 and shows 1.
        if (gTournamentsViewGroup < 1) gTournamentsViewGroup = 1;
        if (gTournamentsViewGroup > groups) gTournamentsViewGroup = groups;
        SelectLeagueTable(compId, gTournamentsViewGroup, 1);
        SetLabel(lbl_Tournaments_Group, GetLocaleText("Group") + ": " + std::to_string(gTournamentsViewGroup));
        SetGadgetShown(btn_Tournaments_GroupPrev, true);
        SetGadgetShown(btn_Tournaments_GroupNext, true);
    }

    if (TLeague::list.Exists() && !TLeague::list.Empty() && tbl_Tournaments_LeagueTable) {
        // These types are sorted again with another key; the rest keep the order in which
        // SelectLeagueTable delivered the rows.
        if (type == CCOMPTYPE_BESTPLACED || type == CCOMPTYPE_POOL || type == 5) {
            TLeague::m_SortBy = 2;
            TLeague::list.Sort();
        }
        // m_ClubId holds a nation id in national-team competitions, so the id to look for has to
        // follow the level. At other levels it is 0 and no row is marked.
        const int own = level == 0 ? user.club : level == 1 ? user.nationality : 0;
        int ownRow = -1;
        int position = 0;
        for (const auto& row : TLeague::list) {
            std::string name;
            if (level == 0)
                name = GetClubNameFromId(row->m_ClubId, 1);
            else if (level == 1)
                name = TNation::GetNationNameFromId(row->m_ClubId, 0);
            // Shown with a plus sign only when positive: 30 scored and 22 conceded gives "+8", 20
            // and 25 gives "-5", and level goals give "0".
            const int difference = row->m_For - row->m_Against;
            // Stored before the counter rises, so ownRow counts from 0 while the printed position
            // counts from 1. The leader has ownRow 0 and position "1".
            if (own > 0 && row->m_ClubId == own) ownRow = position;
            ++position;
            tbl_Tournaments_LeagueTable->AddItem(
                {std::to_string(position), name, std::to_string(row->m_Played), std::to_string(row->m_Won),
                 std::to_string(row->m_Drawn), std::to_string(row->m_Lost), std::to_string(row->m_For),
                 std::to_string(row->m_Against), (difference > 0 ? "+" : "") + std::to_string(difference),
                 std::to_string(row->m_Points)},
                row->m_ClubId);
        }
        tbl_Tournaments_LeagueTable->SelectItem(ownRow);
        // With the limit at 10, scrolling starts at ownRow 11, which is the row printed as
        // position 12.
        if (ownRow > kVisibleRows) tbl_Tournaments_LeagueTable->ShowItem(ownRow);
    }

    // A refill goes back to the fixtures, also after a mere change of group; step 0 then shows
    // that view without moving on. TLeague::list is already the new one, so a later press of the
    // switch gives boards for the standings now shown.
    gFixSwitch = 0;
    ButtonTournamentsFixSwitch(0);
    // Comes after the rows are added because it is handed the filled table. UpdatePromPlaceInfo
    // follows, and runs again whenever a row is selected.
    CheckForPromotionPlaceIcon(tbl_Tournaments_LeagueTable, compId, nullptr);
    UpdatePromPlaceInfo();
    return 0;
}

int ButtonTournamentsPrevGroup()
{
    --gTournamentsViewGroup;
    UpdateTournamentsListTable(0);
    return 0;
}

int ButtonTournamentsNextGroup()
{
    ++gTournamentsViewGroup;
    UpdateTournamentsListTable(0);
    return 0;
}

// Lists the matches of one day under a date heading. If the day has none it hands over to
// ButtonTournamentsNextRound, which finds a day and calls back here, so the two call each other.
// With a last match on 25 May and 10 June asked for, the step to 11 June passes the end, the date
// falls back to 25 May, and that day is listed.
int UpdateTournamentsListFixtures(const TDateTime& day)
{
    vek_FlushEvents();
    if (lst_Tournaments_Fixtures) lst_Tournaments_Fixtures->ClearItems();
    vek_FlushEvents();
    const int compId = gTournamentsViewCompId;
    if (!FixturesTodayByComp(day, kAnyResult, compId)) {
        // A competition without any fixture has no match day to step to:
        // stepping on would come straight back here for ever.
        if (!GetLastFixtureDate(compId, 0)) return 0;
        // The caller usually passes dateViewFixtures itself by reference, so day has changed once
        // this call returns. The nested call has already filled the list, hence the immediate
        // return.
        ButtonTournamentsNextRound();
        return 0;
    }
    SelectFixtures(compId, 0, day.Year, day.Month, day.Day, 1, -1);
    if (!lst_Tournaments_Fixtures) return 0;
    const int own = gCompLevel == 0 ? PlayerClubId : GetDatabaseInt("nationality", "person", PlayerId);
    // A date far before the fixtures, so that the first one differs from it and gets a heading.
    TDateTime lastDate = TDateTime::FromDate(1, 1, 1);
    int ownRow = -1;
    for (const auto& fixture : TFixture::list) {
        if (DayNumber(fixture->m_FixtureDate) != DayNumber(lastDate)) {
            lst_Tournaments_Fixtures->AddItem({TDateTime::Get_String(fixture->m_FixtureDate, "DDD DD MMM YYYY")});
            lastDate = fixture->m_FixtureDate;
        }
        // A result below 1 means there is no score to show, and the column stays empty.
        const std::string score = fixture->m_Result < 1 ? std::string() : GetStringScoreline(*fixture, 0);
        // CountItems is read before the row is added and so gives its index, heading rows
        // included: after one heading the first match has index 1.
        if (own > 0 && (fixture->m_HomeTeam == own || fixture->m_AwayTeam == own))
            ownRow = lst_Tournaments_Fixtures->CountItems();
        lst_Tournaments_Fixtures->AddItem(
            {fixture->m_HomeTeamName, score, fixture->m_AwayTeamName, GetStringFixInfo(*fixture)}, fixture->m_Id);
    }
    // Without a match of the user's own team the date heading in row 0 is selected. The list is
    // then scrolled back to its top.
    lst_Tournaments_Fixtures->SelectItem(ownRow >= 0 ? ownRow : 0);
    lst_Tournaments_Fixtures->ShowItem(0);
    return 0;
}

namespace {

// Shows the given match day, or today's when the competition has none.
int ShowTournamentsDay(const std::optional<TDateTime>& day)
{
    // This does not loop: the list refill finds no last fixture date either and returns with an
    // empty list.
    if (!day) return ButtonTournamentsCurrentRound();
    dateViewFixtures = *day;
    UpdateTournamentsListFixtures(dateViewFixtures);
    return 0;
}

// Moves the shown date a day at a time (step -1 or 1) to the next day with
// fixtures of the shown competition, or to bound when it passes it.
void StepTournamentsRound(int step, const std::optional<TDateTime>& bound)
{
    // Without a bound the competition has no fixtures, and the loop below would have nothing to
    // stop it.
    if (!bound) return;
    while (true) {
        dateViewFixtures = TDateTime::Add("D", step, dateViewFixtures);
        // Multiplying by step lets one test serve both directions. Going back, a date 3 days
        // before the first match day gives -1 * -3 = 3, which is past the bound; going forward, 3
        // days after the last gives 1 * 3. On the bound itself the product is 0 and the day is
        // still examined.
        if (step * (DayNumber(dateViewFixtures) - DayNumber(*bound)) > 0) {
            dateViewFixtures = *bound;
            break;
        }
        if (FixturesTodayByComp(dateViewFixtures, kAnyResult, gTournamentsViewCompId)) break;
    }
    UpdateTournamentsListFixtures(dateViewFixtures);
}

} // namespace

int ButtonTournamentsFirstRound() { return ShowTournamentsDay(GetFirstFixtureDate(gTournamentsViewCompId)); }

int ButtonTournamentsPrevRound()
{
    StepTournamentsRound(-1, GetFirstFixtureDate(gTournamentsViewCompId));
    return 0;
}

// Returns to the game date. If nothing is played that day, the list refill moves dateViewFixtures
// on to the next match day.
int ButtonTournamentsCurrentRound()
{
    dateViewFixtures = dateGame;
    UpdateTournamentsListFixtures(dateViewFixtures);
    return 0;
}

// Besides serving the button, this is the way out for UpdateTournamentsListFixtures on a day
// without matches. At the last match day it stays there, since the next day passes the bound.
int ButtonTournamentsNextRound()
{
    StepTournamentsRound(1, GetLastFixtureDate(gTournamentsViewCompId, 0));
    return 0;
}

int ButtonTournamentsLastRound() { return ShowTournamentsDay(GetLastFixtureDate(gTournamentsViewCompId, 0)); }

// Moves the view on by step and redraws it. Captions and column widths are set before the rows are
// filled, as the fixtures and the boards share one table.
int ButtonTournamentsFixSwitch(int step)
{
    gFixSwitch += step;
    // Five boards follow the fixtures, so a press at 5 gives 6 and wraps to 0.
    if (gFixSwitch > 5) gFixSwitch = 0;
    float alpha = 1.0f;
    const TCompetition::Ptr comp = ShownCompetition();
    if (comp) {
        // The boards need all three codes to be 0. A single other value forces the fixtures and
        // dims the switch, so pressing it then only redraws them.
        for (int code : {comp->m_Level, comp->m_Locale, comp->m_CompetitionType})
            if (code != 0) {
                gFixSwitch = 0;
                alpha = 0.5f;
            }
    }
    if (btn_fixswitch) btn_fixswitch->SetAlpha(alpha);
    if (lst_Tournaments_Fixtures) lst_Tournaments_Fixtures->ClearItems();
    // Hidden first and shown again only on the fixtures path, so the boards need no hiding of
    // their own.
    ShowMatchDayButtons(false);

    if (gFixSwitch == 0) {
        SetLabel(lbl_view, GetLocaleText("Fixtures"));
        if (lst_Tournaments_Fixtures) {
            lst_Tournaments_Fixtures->SetColumnTextAll({GetLocaleText("Home Team"), "", GetLocaleText("Away Team")});
            // Both views divide the same total: 118 + 65 + 118 + 54 and 118 + 112 + 125 + 0 each
            // make 355. The boards give the fourth column no width, since their rows leave it
            // blank.
            lst_Tournaments_Fixtures->SetColumnWidthAll({118, 65, 118, 54});
        }
        ShowMatchDayButtons(true);
        UpdateTournamentsListFixtures(dateViewFixtures);
        return 0;
    }
    const TBoardKind& kind = kBoards[gFixSwitch - 1];
    SetLabel(lbl_view, GetLocaleText(kind.caption));
    if (lst_Tournaments_Fixtures) {
        lst_Tournaments_Fixtures->SetColumnTextAll(
            {GetLocaleText("Player"), GetLocaleText(kind.heading), GetLocaleText("Club"), ""});
        lst_Tournaments_Fixtures->SetColumnWidthAll({118, 112, 125, 0});
    }
    FillLeaderBoard(kind);
    return 0;
}

// The rows for the two boxes also serve selections made by the code. Without the one for the
// location box, a switch of level or type would refill the locations but leave the old
// competitions and standings in place.
void AddTournamentsDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Tournaments, true, [](TFixture*) { SetUpScreen_Tournaments(); }),
        DispatchRow(kSelect, btn_Tournaments_GroupPrev, false, [](TFixture*) { ButtonTournamentsPrevGroup(); }),
        DispatchRow(kSelect, btn_Tournaments_GroupNext, false, [](TFixture*) { ButtonTournamentsNextGroup(); }),
        // No alpha guard: a dimmed switch still runs and keeps the fixtures.
        DispatchRow(kSelect, btn_fixswitch, false, [](TFixture*) { ButtonTournamentsFixSwitch(1); }),
        DispatchRow(kSelect, btn_Tournaments_FixturesFirst, false, [](TFixture*) { ButtonTournamentsFirstRound(); }),
        DispatchRow(kSelect, btn_Tournaments_FixturesPrev, false, [](TFixture*) { ButtonTournamentsPrevRound(); }),
        DispatchRow(kSelect, btn_Tournaments_FixturesCurr, false,
                    [](TFixture*) { ButtonTournamentsCurrentRound(); }),
        DispatchRow(kSelect, btn_Tournaments_FixturesNext, false, [](TFixture*) { ButtonTournamentsNextRound(); }),
        DispatchRow(kSelect, btn_Tournaments_FixturesLast, false, [](TFixture*) { ButtonTournamentsLastRound(); }),
        DispatchRow(kSelect, tbl_Tournaments_LeagueTable, false, [](TFixture*) { UpdatePromPlaceInfo(); }),
        DispatchRow(kSelect, btn_Tournaments_Level, false, [](TFixture*) { ButtonTournamentsLevel(); }),
        DispatchRow(kSelect, btn_Tournaments_CompType, false, [](TFixture*) { ButtonTournamentType(); }),
        DispatchRow(kSelect, cmb_Tournaments_Location, false, [](TFixture*) { ComboTournamentLocation(); }),
        DispatchRow(kSelect, cmb_Tournaments_Competitions, false,
                    [](TFixture*) { ComboTournamentCompetition(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Initialising this constant is what makes the call at program start; its value is not read. A
// gadget pointer added above has to be added to this list too, or it would keep its old address
// after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_Tournaments_Level, btn_Tournaments_CompType, lbl_Tournaments_Location, cmb_Tournaments_Location,
                     cmb_Tournaments_Competitions, pan_Tournaments_LeagueTable, lbl_Tournaments_LeagueName, lbl_Tournaments_Group,
                     tbl_Tournaments_LeagueTable, btn_Tournaments_GroupPrev, btn_Tournaments_GroupNext, lbl_Tournaments_PromPlace,
                     lst_Tournaments_Fixtures, btn_fixswitch, lbl_view, btn_Tournaments_FixturesFirst, btn_Tournaments_FixturesPrev,
                     btn_Tournaments_FixturesCurr, btn_Tournaments_FixturesNext, btn_Tournaments_FixturesLast);
} // namespace
