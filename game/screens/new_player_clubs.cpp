/*
 * Fills and reads the wizard's club, league and save-name screens and turns the whole wizard into
 * a new career. Each selection box or table has a list of ids kept in the same order as its rows,
 * so a selected row number is turned into a database id through that list. Nations come first, the
 * club boxes are filled from the chosen nation, and the league screen takes the starting club's
 * nation from the club screen, which must therefore be set up before it. At the end
 * NewCareerFromWizard reads the gadgets of all the screens into one record, and
 * FinishNewPlayerWizard creates the career from it or clears up after a failure.
 */
#include "game/screens/new_player_clubs.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/career/save_names.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/model/news_item.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_details.h"
#include "game/screens/new_player_wizard.h"
#include "game/screens/options_save.h"
#include "game/screens/save_game_panel.h"
#include "game/screens/selection_lists.h"
#include "game/season/day_loop.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_queries.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"

#include <algorithm>

// These stay null until the two SetUp...Globals functions look the gadgets up, which is why the
// code below tests them before use.
vek_TLabel* lbl_NewPlayer4_Club = nullptr;
vek_TComboBox* cmb_NewPlayer4_ClubNat = nullptr;
vek_TComboBox* cmb_NewPlayer4_ClubTeam = nullptr;
vek_TComboBox* cmb_NewPlayer4_FavClubNat = nullptr;
vek_TComboBox* cmb_NewPlayer4_FavClubTeam = nullptr;
vek_TComboBox* cmb_NewPlayer4_HateClubNat = nullptr;
vek_TComboBox* cmb_NewPlayer4_HateClubTeam = nullptr;
vek_TPanel* pan_SelectLeagues = nullptr;
vek_TTable* tbl_SelectLeagues_Include = nullptr;
vek_TTable* tbl_SelectLeagues_Reject = nullptr;
vek_TCheckBox* chk_SelectLeagues_QuickDb = nullptr;

// Ids are held as decimal text. An entry's position is what links it to its gadget row, so a list
// and its gadget must be refilled or reordered together.
std::vector<std::string> favlist;
std::vector<std::string> hatelist;
std::vector<std::string> nationleagueslist;
std::vector<std::string> includelist;
std::vector<std::string> rejectlist;

namespace {

// The clubs of a nation that play in a league that is played, by short name.
void addLeagueClubs(int nationId, vek_TComboBox* box, std::vector<std::string>& ids)
{
    // The sort order of this query becomes both the row order of the box and the order of the ids.
    TStatement st = db.Prepare("SELECT id, shortname, division FROM club WHERE nation = ? ORDER BY shortname",
                               nationId);
    while (st.Ok() && st.Next()) {
        // A club is skipped when the competition in its division column has no rounds. The test
        // comes before both additions, so a skipped club leaves no gap between box and ids.
        if (GetDatabaseInt("rounds", "competition", st.Int(2)) < 1) continue;
        if (box) box->AddItem(st.Text(1));
        ids.push_back(std::to_string(st.Int(0)));
    }
}

// Shared by the favourite and hated club boxes, where choosing no club is allowed. Row 0 is "None"
// and pairs with the id "0", so the first real club is row 1 and ids[1]. Refilling drops whatever
// club was chosen for the previous nation.
void fillOtherClubs(vek_TComboBox* nationBox, vek_TComboBox* clubBox, std::vector<std::string>& ids)
{
    const int nation = GetSelectedIdFromList(nationlist, SelectedItemOf(nationBox));
    EmptyCombo(clubBox);
    if (clubBox) clubBox->AddItem(GetLocaleText("None"));
    // Replaces the whole old list with the single entry for "None". Without it each club would
    // read as the one listed after it.
    ids.assign(1, "0");
    addLeagueClubs(nation, clubBox, ids);
    // Nothing chosen: the club reads as 0 until the user picks one.
    DiscardGuiEvents();
}

// The nation of the starting club (the chosen item of its nation box).
std::string ownNation() { return std::to_string(GetSelectedIdFromList(nationlist, SelectedItemOf(cmb_NewPlayer4_ClubNat))); }

// Removes all entries equal to the id and does nothing when there are none, so callers need not
// check first.
void eraseAll(std::vector<std::string>& list, const std::string& id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// TNation::list is shared with the first wizard screen, which fills and sorts it by another key.
// It is therefore rebuilt here before its order is relied on, and the sort key is set before the
// sort.
void reloadNationsByName()
{
    TNation::list.Make();
    TNation::list.Clear();
    TNation::SelectNationsAll();
    TNation::m_SortBy = 1;
    TNation::list.Sort(true);
}

int personalityItem(vek_TComboBox* box) { return SelectedItemOf(box); }

// The nation whose league screen 5 included for the starting club.
std::string gOwnLeague;

} // namespace

// Must run before SetUpScreen_NewPlayer4. The lists are emptied along with the lookup, so that no
// ids from an earlier wizard are matched with newly found boxes.
void SetUpNewPlayer4Globals()
{
    AppLog("Include NewPlayer4");
    lbl_NewPlayer4_Club = vek_GetGadgetAs<vek_TLabel>("newplayerpanel4/lbl_club");
    cmb_NewPlayer4_ClubNat = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_clubnat");
    cmb_NewPlayer4_ClubTeam = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_clubteam");
    cmb_NewPlayer4_FavClubNat = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_favclubnat");
    cmb_NewPlayer4_FavClubTeam = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_favclubteam");
    cmb_NewPlayer4_HateClubNat = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_hateclubnat");
    cmb_NewPlayer4_HateClubTeam = vek_GetGadgetAs<vek_TComboBox>("newplayerpanel4/cmb_hateclubteam");
    favlist.clear();
    hatelist.clear();
}

// The save name is typed into the shared save-game panel, so that panel's gadgets are looked up
// here as well.
void SetUpNewPlayer5Globals()
{
    AppLog("Include NewPlayer5");
    pan_SelectLeagues = vek_GetGadgetAs<vek_TPanel>("pan_selectleagues");
    tbl_SelectLeagues_Include = vek_GetGadgetAs<vek_TTable>("pan_selectleagues/tbl_include");
    tbl_SelectLeagues_Reject = vek_GetGadgetAs<vek_TTable>("pan_selectleagues/tbl_reject");
    chk_SelectLeagues_QuickDb = vek_GetGadgetAs<vek_TCheckBox>("pan_selectleagues/chk_quickdb");
    SetUpSaveGamePanelGlobals();
    includelist.clear();
    rejectlist.clear();
    nationleagueslist.clear();
}

// Works from the nations down to the clubs: the nation boxes are filled, a nation is selected in
// each, and only then are the club boxes filled from those selections.
int SetUpScreen_NewPlayer4()
{
    SetUpTitleBar();
    MarkFieldLabel(lbl_NewPlayer4_Club, TFieldMark::Fine);
    reloadNationsByName();
    nationlist.clear();
    clublist.clear();
    favlist.clear();
    hatelist.clear();
    for (vek_TComboBox* box : {cmb_NewPlayer4_ClubNat, cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_HateClubNat,
                               cmb_NewPlayer4_FavClubTeam, cmb_NewPlayer4_HateClubTeam})
        EmptyCombo(box);
    for (const auto& nation : TNation::list) {
        // Only nations without clubs are left out. A nation whose clubs all lie outside the played
        // leagues still gets a row, and its club box then stays empty.
        if (ClubsInThisNationCheck(nation->m_Id, 0) == 0) continue;
        nationlist.push_back(std::to_string(nation->m_Id));
        for (vek_TComboBox* box : {cmb_NewPlayer4_ClubNat, cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_HateClubNat})
            if (box) box->AddItem(nation->m_Name);
    }
    // Row 0 is the fallback for when the player's own nation is not in the list.
    for (vek_TComboBox* box : {cmb_NewPlayer4_ClubNat, cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_HateClubNat})
        if (box) box->SelectItem(0);
    // The three nations start at the player's own when it has clubs: the
    // clubs he starts at, loves and hates are likeliest there.
    const std::string own = std::to_string(GetSelectedIdFromList(firstnatlist, SelectedItemOf(cmb_NewPlayer_FirstNat)));
    // The position in nationlist is also the row in all three boxes. If the player's nation is the
    // fourth entry, the distance from the start is 3 and row 3 is selected.
    const auto at = std::find(nationlist.begin(), nationlist.end(), own);
    if (at != nationlist.end())
        for (vek_TComboBox* box : {cmb_NewPlayer4_ClubNat, cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_HateClubNat})
            if (box) box->SelectItem(static_cast<int>(at - nationlist.begin()));
    // These three read the nation boxes, so they have to follow the selections above.
    UpdateClubCmb();
    UpdateFavClubCmb();
    UpdateHateClubCmb();
    if (cmb_NewPlayer4_ClubTeam) cmb_NewPlayer4_ClubTeam->SelectItem(0);
    DiscardGuiEvents();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER4");
    return 0;
}

// There is no "None" row here, because a career needs a starting club. Row 0 is therefore
// clublist[0], and the first club is selected at once. With no club to offer, both box and list
// stay empty and DetailsOk4 refuses the screen.
int UpdateClubCmb()
{
    const int nation = GetSelectedIdFromList(nationlist, SelectedItemOf(cmb_NewPlayer4_ClubNat));
    EmptyCombo(cmb_NewPlayer4_ClubTeam);
    clublist.clear();
    addLeagueClubs(nation, cmb_NewPlayer4_ClubTeam, clublist);
    if (cmb_NewPlayer4_ClubTeam) cmb_NewPlayer4_ClubTeam->SelectItem(0);
    return 0;
}

int UpdateFavClubCmb()
{
    fillOtherClubs(cmb_NewPlayer4_FavClubNat, cmb_NewPlayer4_FavClubTeam, favlist);
    return 0;
}

int UpdateHateClubCmb()
{
    fillOtherClubs(cmb_NewPlayer4_HateClubNat, cmb_NewPlayer4_HateClubTeam, hatelist);
    return 0;
}

// Returns 1 when the screen may be left and 0 when it may not. The label is marked on both
// outcomes, so an earlier "missing" mark goes away once a club is chosen.
int DetailsOk4()
{
    // A nation whose clubs all play outside the leagues offers no club: the
    // user must choose another one to start at.
    const bool club = GetSelectedIdFromList(clublist, SelectedItemOf(cmb_NewPlayer4_ClubTeam)) > 0;
    MarkFieldLabel(lbl_NewPlayer4_Club, club ? TFieldMark::Fine : TFieldMark::Missing);
    return club ? 1 : 0;
}

// Builds the league choice from scratch, with only the starting club's nation included. Earlier
// choices are lost, so a return to this screen that should keep them goes through
// KeepOwnLeagueIncluded instead.
int SetUpScreen_NewPlayer5()
{
    SetUpTitleBar();
    if (chk_SelectLeagues_QuickDb) chk_SelectLeagues_QuickDb->SetState(1);
    // The save panel is shared with other code, so it is moved into place for this screen and its
    // own save button is hidden.
    if (pan_Options_Save) pan_Options_Save->SetTopLeft(gOffSetX + 210, gOffSetY + 400);
    if (txt_Options_SaveName) txt_Options_SaveName->SetText("SaveGame");
    if (btn_Options_SaveAs) btn_Options_SaveAs->Hide();
    MarkFieldLabel(lbl_Options_SaveAs, TFieldMark::Fine);

    reloadNationsByName();
    nationleagueslist.clear();
    includelist.clear();
    rejectlist.clear();
    for (vek_TTable* table : {tbl_SelectLeagues_Include, tbl_SelectLeagues_Reject})
        if (table) table->ClearItems();
    DiscardGuiEvents();
    // Reads the nation box of the club screen through nationlist, which that screen filled.
    const std::string own = ownNation();
    for (const auto& nation : TNation::list) {
        if (ClubsInThisNationCheck(nation->m_Id, 0) == 0) continue;
        const std::string id = std::to_string(nation->m_Id);
        // nationleagueslist is the full set in display order. Each of its ids goes into exactly
        // one of the other two lists, and the later moves keep it that way.
        nationleagueslist.push_back(id);
        (id == own ? includelist : rejectlist).push_back(id);
    }
    // Remembered so that KeepOwnLeagueIncluded can tell whether the starting club has since moved
    // to another nation.
    gOwnLeague = own;
    UpdateLeagueIncRejTables();
    TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER5");
    DiscardGuiEvents();
    return 0;
}

// Changes only the two nations concerned and keeps the user's other choices. With 3 as the old
// nation and 7 as the new, included {3, 5} and rejected {7, 9} become included {5, 7} and rejected
// {3, 9}. An unchanged nation returns early and leaves the tables alone.
void KeepOwnLeagueIncluded()
{
    const std::string own = ownNation();
    if (own == gOwnLeague) return;
    // The starting club moved to another nation since screen 5 was filled:
    // its league comes in, the one included for the old club goes out.
    if (!gOwnLeague.empty()) {
        eraseAll(includelist, gOwnLeague);
        rejectlist.push_back(gOwnLeague);
    }
    eraseAll(rejectlist, own);
    // The user may already have included this nation by hand. Removing it before adding it keeps
    // it from being listed twice.
    eraseAll(includelist, own);
    includelist.push_back(own);
    gOwnLeague = own;
    UpdateLeagueIncRejTables();
    DiscardGuiEvents();
}

// A click on a row moves that nation straight to the other table. The selection in the other table
// is cleared first, so that only the clicked table has a chosen row.
int CheckLeagueIncRejLists(int which)
{
    if (which == 1) {
        if (tbl_SelectLeagues_Reject) tbl_SelectLeagues_Reject->SelectItem(-1);
        ButtonLeagueReject();
    } else if (which == 2) {
        if (!tbl_SelectLeagues_Reject || tbl_SelectLeagues_Reject->SelectedItem() < 0) return 0;
        // The limit is tested here and not in ButtonLeagueInclude, so other callers of that
        // function must test it themselves. With the include list full, a click on a rejected
        // nation does nothing.
        if (static_cast<int>(includelist.size()) >= cMaxLeagues) return 0;
        if (tbl_SelectLeagues_Include) tbl_SelectLeagues_Include->SelectItem(-1);
        ButtonLeagueInclude();
    }
    return 0;
}

// Moves the chosen nation from the rejected to the included list and redraws both tables. An id of
// 0 or less counts as no choice and changes nothing.
int ButtonLeagueInclude()
{
    if (!tbl_SelectLeagues_Reject) return 0;
    // Taken before the redraw, which empties the table.
    const int row = tbl_SelectLeagues_Reject->SelectedItem();
    const int id = GetSelectedIdFromList(rejectlist, row);
    if (id <= 0) return 0;
    includelist.push_back(std::to_string(id));
    eraseAll(rejectlist, std::to_string(id));
    UpdateLeagueIncRejTables();
    // Keeps the view near the place of the removed row. If the last of five rows (row 4) was
    // moved, four remain and min(4, 3) shows row 3.
    tbl_SelectLeagues_Reject->ShowItem(std::min(row, tbl_SelectLeagues_Reject->CountItems() - 1));
    DiscardGuiEvents();
    return 0;
}

// The reverse of ButtonLeagueInclude, with one more rule: the nation of the starting club cannot
// be taken out, and the user is told so.
int ButtonLeagueReject()
{
    if (!tbl_SelectLeagues_Include) return 0;
    const int row = tbl_SelectLeagues_Include->SelectedItem();
    const int id = GetSelectedIdFromList(includelist, row);
    if (id <= 0) return 0;
    if (std::to_string(id) == ownNation()) {
        Screens().DoMessage("CMESSAGE_CANNOTREJECTLEAGUE", "", "", 0);
        return 0;
    }
    rejectlist.push_back(std::to_string(id));
    eraseAll(includelist, std::to_string(id));
    UpdateLeagueIncRejTables();
    tbl_SelectLeagues_Include->ShowItem(std::min(row, tbl_SelectLeagues_Include->CountItems() - 1));
    DiscardGuiEvents();
    return 0;
}

// Redraws both tables from the lists, which are sorted first. Rows are added in list order, so a
// row number can be used directly as an index into the list. Call it after each change to either
// list.
int UpdateLeagueIncRejTables()
{
    SortLists();
    const std::pair<vek_TTable*, const std::vector<std::string>*> tables[] = {
        {tbl_SelectLeagues_Include, &includelist}, {tbl_SelectLeagues_Reject, &rejectlist}};
    for (const auto& [table, list] : tables) {
        if (!table) continue;
        table->ClearItems();
        for (const std::string& id : *list)
            table->AddItem({GetDatabaseString("name", "nation", std::stoi(id))}, std::stoi(id));
    }
    // The heading shows how many nations are included against the limit, so it has to be rewritten
    // whenever the count changes.
    if (tbl_SelectLeagues_Include)
        tbl_SelectLeagues_Include->SetColumnTextAll({GetLocaleText("Included Leagues") + " (" +
                                                     std::to_string(includelist.size()) + "/" +
                                                     std::to_string(cMaxLeagues) + ")"});
    return 0;
}

// Walks nationleagueslist once and puts each id on the side where it belongs. With 2, 5, 9 as the
// full list and {9, 2} included, the result is included {2, 9} and rejected {5}. An id found in
// neither list ends up rejected, a double entry shrinks to one, and an id outside the full list
// disappears.
int SortLists()
{
    std::vector<std::string> included, rejected;
    for (const std::string& id : nationleagueslist)
        (std::find(includelist.begin(), includelist.end(), id) != includelist.end() ? included : rejected)
            .push_back(id);
    includelist = std::move(included);
    rejectlist = std::move(rejected);
    return 0;
}

// Returns 1 when the typed name can be used. The cleaned name is written back to the field,
// because NewCareerFromWizard later reads the field again without cleaning it.
int DetailsOk5()
{
    if (!txt_Options_SaveName) return 0;
    // An empty field is shown by its label alone.
    const std::string name = CleanTypedSaveName(txt_Options_SaveName->GetText(), false);
    txt_Options_SaveName->SetText(name);
    // The program's own file names are refused like an empty name.
    const TSaveNameCheck check = CheckSaveName(name);
    // A name that is already taken is accepted here, since FinishNewPlayerWizard asks about
    // overwriting before anything is created.
    const bool ok = check == TSaveNameCheck::Ok || check == TSaveNameCheck::Exists;
    MarkFieldLabel(lbl_Options_SaveAs, ok ? TFieldMark::Fine : TFieldMark::Missing);
    if (check == TSaveNameCheck::Reserved) TellReservedSaveName(name);
    return ok ? 1 : 0;
}

// Only reads the gadgets and changes none, so it can be called before the user has confirmed
// anything. The screens that fill the id lists must have been set up, as the nation and the clubs
// are found through them.
TNewCareer NewCareerFromWizard()
{
    auto text = [](vek_TTextField* field) { return field ? TextTrim(field->GetText()) : std::string(); };
    TNewCareer c;
    c.firstName = text(txt_NewPlayer_FName);
    c.lastName = text(txt_NewPlayer_LName);
    c.knownName = text(txt_NewPlayer_NName);
    c.placeOfBirth = text(txt_NewPlayer_BirthPlace);
    c.nationId = GetSelectedIdFromList(firstnatlist, SelectedItemOf(cmb_NewPlayer_FirstNat));
    c.clubId = GetSelectedIdFromList(clublist, SelectedItemOf(cmb_NewPlayer4_ClubTeam));
    c.favouriteClubId = GetSelectedIdFromList(favlist, SelectedItemOf(cmb_NewPlayer4_FavClubTeam));
    c.dislikedClubId = GetSelectedIdFromList(hatelist, SelectedItemOf(cmb_NewPlayer4_HateClubTeam));
    // From here on the fields named Index hold plain row numbers, not the values shown. Day row 11
    // is the 12th, age row 0 is 15, and squad number row 9 is number 10.
    c.dobDayIndex = SelectedItemOf(cmb_NewPlayer_DOBDay);
    c.dobMonthIndex = SelectedItemOf(cmb_NewPlayer_DOBMonth);
    c.ageIndex = SelectedItemOf(cmb_NewPlayer_Age);
    c.footIndex = SelectedItemOf(cmb_NewPlayer_Foot);
    c.sideIndex = SelectedItemOf(cmb_NewPlayer_Side);
    c.squadNoIndex = SelectedItemOf(cmb_NewPlayer_SquadNo);
    c.positionIndex = SelectedItemOf(cmb_NewPlayer_Position);
    c.hairColIndex = SelectedItemOf(cmb_NewPlayer_HairCol);
    c.skinColIndex = SelectedItemOf(cmb_NewPlayer_SkinCol);
    c.eyeColIndex = SelectedItemOf(cmb_NewPlayer_EyeCol);
    // If a slider is missing, the field keeps the value TNewCareer gave it.
    if (sld_NewPlayer_Height) c.heightSlider = sld_NewPlayer_Height->GetValue();
    if (sld_NewPlayer_Weight) c.weightSlider = sld_NewPlayer_Weight->GetValue();
    c.egoIndex = personalityItem(cmb_NewPlayer_Ego);
    c.intelligenceIndex = personalityItem(cmb_NewPlayer_Intelligence);
    c.flamboyanceIndex = personalityItem(cmb_NewPlayer_Flamboyance);
    const auto bars = NewPlayerAbilityBars();
    // Pointers into c, so the loop below writes straight into the record. Their order must match
    // that of NewPlayerAbilityBars, pace first and tackling last, or points would land on the
    // wrong ability.
    int* abilities[16] = {&c.abilities.pace,      &c.abilities.acceleration, &c.abilities.strength,
                          &c.abilities.stamina,   &c.abilities.positioning,  &c.abilities.vision,
                          &c.abilities.flair,     &c.abilities.weakFoot,     &c.abilities.passing,
                          &c.abilities.shooting,  &c.abilities.dribbling,    &c.abilities.crossing,
                          &c.abilities.heading,   &c.abilities.control,      &c.abilities.setPiece,
                          &c.abilities.tackling};
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) *abilities[i] = bars[i]->GetValue();
    // The ids were written with std::to_string, so std::stoi can read them back.
    for (const std::string& id : includelist) c.includeNations.push_back(std::stoi(id));
    c.quickDatabase = chk_SelectLeagues_QuickDb && chk_SelectLeagues_QuickDb->GetState() != 0;
    c.saveName = txt_Options_SaveName ? txt_Options_SaveName->GetText() : std::string();
    return c;
}

// Returns 0 on each path, whether the user declined, the creation failed or it succeeded, so the
// result does not tell a caller which one happened.
int FinishNewPlayerWizard()
{
    TNewCareer career = NewCareerFromWizard();
    if (CheckSaveName(career.saveName) == TSaveNameCheck::Exists) {
        // Any answer but 1 leaves before anything is changed, with the wizard's entries and the
        // player preview still in place.
        if (Screens().Message("CMESSAGE_OVERWRITEFILE", career.saveName, "", 0) != 1) return 0;
        career.replaceExisting = true;
    }
    Screens().DoMessage("CMESSAGE_NEWPLAYER_SETUP", "", "", 0);
    Screens().ShowGlobeEntities(1);
    SetProgressBar(20, "Please Wait");
    // The preview is freed only after the overwrite question, since a refusal there returns to a
    // wizard that still shows it.
    DeleteNewPlayerMesh();
    if (FinishNewCareer(career) != TNewCareerResult::Ok) {
        // Nothing carries the name until the career is whole; what was made
        // on the way goes.
        db.Close();
        // Comes after db.Close(), so that the file is not removed while the database connection
        // may still hold it open.
        DeleteAbandonedSaveFile();
        AppLog("The new career \"" + career.saveName + "\" could not be made", LOG_ERROR);
        Screens().DoMessage("CMESSAGE_NEWCAREER_FAILED", "", "", 0);
        // Clears what the failed creation may have set, so the start screen does not run with a
        // player or club that was never completed.
        PlayerId = PlayerClubId = PlayerClass = 0;
        Screens().ShowGlobeEntities(3);
        vek_SetScreen("startscreen", 1);
        if (ShellHooks().setUpScreenStartGame) ShellHooks().setUpScreenStartGame();
        return 0;
    }
    Screens().DoMessage("CMESSAGE_YOUTHCONTRACT", "", GetDatabaseString("name", "club", PlayerClubId), 0);
    const int manager = GetManagerId(PlayerClubId, 0);
    // The welcome news is sent in the manager's name, so a club without one sends none.
    if (manager > 0) TNewsItem::Create(1, "CNEWS_WELCOME", manager, 0, 0, 0, nullptr, 0, 0, 0, 3, 0, "", 1);
    return 0;
}

// Choosing a nation refills the club box that depends on it. The favourite and hated club boxes
// need no row, because their selection is only read when the career is made.
void AddNewPlayerClubsDispatchRows(std::vector<TDispatchRow>& rows)
{
    constexpr int kSelect = vek_EventGadgetSelect;
    rows.push_back(DispatchRow(kSelect, cmb_NewPlayer4_ClubNat, false, [](TFixture*) { UpdateClubCmb(); }));
    rows.push_back(DispatchRow(kSelect, cmb_NewPlayer4_FavClubNat, false, [](TFixture*) { UpdateFavClubCmb(); }));
    rows.push_back(DispatchRow(kSelect, cmb_NewPlayer4_HateClubNat, false, [](TFixture*) { UpdateHateClubCmb(); }));
    // A new starting club puts the preview into that club's kit, and the rest of the look is read
    // again from the boxes. The squad number is the row plus one, so row 9 gives 10.
    rows.push_back(DispatchRow(kSelect, cmb_NewPlayer4_ClubTeam, false, [](TFixture*) {
        UpdateNewPlayerColours(SelectedItemOf(cmb_NewPlayer_SkinCol), SelectedItemOf(cmb_NewPlayer_HairCol),
                               SelectedItemOf(cmb_NewPlayer_HairStyle), SelectedItemOf(cmb_NewPlayer_EyeCol),
                               GetSelectedIdFromList(clublist, SelectedItemOf(cmb_NewPlayer4_ClubTeam)),
                               SelectedItemOf(cmb_NewPlayer_SquadNo) + 1);
    }));
    rows.push_back(DispatchRow(kSelect, tbl_SelectLeagues_Include, false, [](TFixture*) { CheckLeagueIncRejLists(1); }));
    rows.push_back(DispatchRow(kSelect, tbl_SelectLeagues_Reject, false, [](TFixture*) { CheckLeagueIncRejLists(2); }));
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Only the call matters and the value is not used: it runs at program start and registers the
// addresses of these variables. A gadget variable added to this file must be added here too, or it
// would still point at an old gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(lbl_NewPlayer4_Club, cmb_NewPlayer4_ClubNat, cmb_NewPlayer4_ClubTeam, cmb_NewPlayer4_FavClubNat,
                     cmb_NewPlayer4_FavClubTeam, cmb_NewPlayer4_HateClubNat, cmb_NewPlayer4_HateClubTeam, pan_SelectLeagues,
                     tbl_SelectLeagues_Include, tbl_SelectLeagues_Reject, chk_SelectLeagues_QuickDb);
} // namespace
