/*
 * Runs the club screen: club profile, league table, manager card, personality bars and the stadium
 * view. SetUpClubGlobals must come first, as it finds or creates the gadgets the rest fills.
 * SetUpScreen_Club then builds the whole screen from the club it is given, while the league table,
 * the personalities and the stadium view read the global ViewClub, so both should be the same
 * club. The profile panel is shared with other screens and is moved to fit the current one.
 * InstallClubScreen and AddClubDispatchRows connect all this to the shell.
 */
#include "game/screens/club_screen.h"
#include "game/screens/menu_globe.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/model/formation.h"
#include "game/model/league.h"
#include "game/model/message_tip.h"
#include "game/model/stadium.h"
#include "game/ports.h"
#include "game/screens/club_actions.h"
#include "game/screens/club_selectors.h"
#include "game/screens/person_panels.h"
#include "game/screens/promotion_markers.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/game_images.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/league_tables.h"
#include "game/world/person_queries.h"
#include "game/world/stadium_selection.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/system.h"

#include <cmath>

vek_TPanel* pan_ClubProfile = nullptr;
vek_TLabel* lbl_Club_ClubName = nullptr;
vek_TTable* tbl_Club_League = nullptr;
vek_TLabel* lbl_Club_DivName = nullptr;
vek_TLabel* lbl_Club_LastOpp = nullptr;
vek_TLabel* lbl_Club_NextOpp = nullptr;
vek_TButton* btn_Club_Fixtures = nullptr;
vek_TButton* btn_Club_Stadium = nullptr;
vek_TPanel* pan_HarmonyBalance = nullptr;
vek_TLabel* lbl_Harmony = nullptr;
vek_TProgressBar *prg_Club_Ego = nullptr, *prg_Club_Flamboyance = nullptr, *prg_Club_Intelligence = nullptr;
vek_TLabel *lbl_Manager_Name = nullptr, *lbl_Manager_Class = nullptr, *lbl_Manager_Age = nullptr;
vek_TLabel *lbl_Manager_Detail0 = nullptr, *lbl_Manager_Detail1 = nullptr, *lbl_Manager_Detail2 = nullptr,
           *lbl_Manager_Detail3 = nullptr;
vek_TProgressBar *prg_Manager_Ego = nullptr, *prg_Manager_Flamboyance = nullptr, *prg_Manager_Intelligence = nullptr;

namespace {

// What the stadium view returns to.
std::string gStadiumReturnScreen;

// This and the helpers below accept a null gadget, so a layout without one of them loses that item
// and nothing else.
void SetLabel(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

// The fraction is cut off, not rounded: 49.9 shows as 49.
void SetBar(vek_TProgressBar* bar, float value)
{
    if (bar) bar->SetValue(static_cast<int>(value));
}

void Place(vek_TGadget* g, int x, int y)
{
    if (g) g->PositionGadget(x, y);
}

void Shape(vek_TGadget* g, int x, int y, int w, int h)
{
    if (!g) return;
    g->PositionGadget(x, y);
    g->SetDimensions(w, h);
}

// Tables follow their columns' widths: only the height is given.
void TableHeight(vek_TTable* table, int h)
{
    if (table) table->SetDimensions(0, h);
}

// Where the shared profile panel goes on one screen. x and y are relative to gOffSetX and
// gOffSetY; the last three values apply inside the panel.
struct TProfilePlace {
    const char* screen;
    int x, y, w, h, leagueHeight, flamboyanceY, intelligenceY;
};
// The contract screen's panel is 10 lower in height than the others, so its league table and two
// of the manager bars are adjusted to fit.
constexpr TProfilePlace kProfilePlaces[] = {
    {"homescreen", 535, 70, 255, 230, 94, 157, 190},
    {"clubscreen", 10, 70, 515, 230, 94, 157, 190},
    {"contractscreen", 10, 310, 515, 220, 90, 155, 186},
};

// On a screen that isn't in the table the panel keeps its last place and size.
void PlaceProfilePanel()
{
    const std::string screen = vek_ScreenName();
    for (const TProfilePlace& p : kProfilePlaces) {
        if (screen != p.screen) continue;
        Shape(pan_ClubProfile, gOffSetX + p.x, gOffSetY + p.y, p.w, p.h);
        TableHeight(tbl_Club_League, p.leagueHeight);
        Place(prg_Manager_Flamboyance, 270, p.flamboyanceY);
        Place(prg_Manager_Intelligence, 270, p.intelligenceY);
    }
}

// The gadgets hidden together for a club without an id. The list is built anew on each call, so it
// holds the current pointers, null ones included. lbl_Club_ClubName is left out on purpose of the
// code's flow: the name stays visible even then.
std::vector<vek_TGadget*> ProfileParts()
{
    return {can_ClubImage,     can_ManagerImage,        lbl_Manager_Name,         prg_Manager_Ego,
            prg_Manager_Flamboyance, prg_Manager_Intelligence, lbl_Club_LastOpp, lbl_Club_NextOpp,
            btn_Club_Fixtures, btn_Club_Stadium,        tbl_Club_League,          lbl_Club_DivName,
            pan_HarmonyBalance, lbl_Manager_Class,      lbl_Manager_Age,          lbl_Manager_Detail0,
            lbl_Manager_Detail1, lbl_Manager_Detail2,   lbl_Manager_Detail3};
}

void FillNextFixture(const TClub& club)
{
    const TFixture::Ptr next = GetClubsNextFixture(club.m_Id);
    // Both labels are blanked, or the fixture of the club shown before would remain.
    if (!next) {
        SetLabel(lbl_Club_LastOpp, "");
        SetLabel(lbl_Club_NextOpp, "");
        return;
    }
    SetLabel(lbl_Club_LastOpp, GetLocaleText("Next Fixture") + ":");
    // The opponent is whichever side isn't this club: if club 7 is m_AwayTeam, home is false and
    // m_HomeTeam is the opponent.
    const bool home = next->m_HomeTeam == club.m_Id;
    const int opponent = home ? next->m_AwayTeam : next->m_HomeTeam;
    const std::string name = GetClubNameFromId(opponent, 1);
    AppLog(name);
    if (name == GetLocaleText("None")) return;
    SetLabel(lbl_Club_NextOpp, TDateTime::Get_String(next->m_FixtureDate, "DD MMM") + " (" +
                                   GetLocaleText(home ? "sla_Home" : "sla_Away") + ") " + TextLeft(name, 16));
}

// Each value is read from the person table with its own query, except the coaching rating, which
// is worked out by GetCoachingRating. The label called lbl_Manager_Age shows the preferred
// formation, not an age.
void FillManagerCard(int manager)
{
    SetLabel(lbl_Manager_Name, GetPersonName(manager, 0));
    SetLabel(lbl_Manager_Class, GetLocaleText("Class") + ": " +
                                    TextLeft(GetStringClassification(GetDatabaseInt("classification", "person", manager)), 16));
    SetLabel(lbl_Manager_Age, GetLocaleText("Formation") + ": " +
                                  TFormation::GetFormationName(GetDatabaseInt("preferredformation", "person", manager)));
    // Pairs each label with its locale key and value, so that the loop below can give all four the
    // same "name: value%" form.
    const std::pair<vek_TLabel*, std::pair<const char*, int>> details[] = {
        {lbl_Manager_Detail0, {"Loyalty", GetDatabaseInt("loyalty", "person", manager)}},
        {lbl_Manager_Detail1, {"Tactical", GetDatabaseInt("tacticalability", "person", manager)}},
        {lbl_Manager_Detail2, {"Motivational", GetDatabaseInt("motivation", "person", manager)}},
        {lbl_Manager_Detail3, {"Coaching", GetCoachingRating(manager)}},
    };
    for (const auto& [label, detail] : details)
        SetLabel(label, GetLocaleText(detail.first) + ": " + IntToText(detail.second) + "%");
    SetBar(prg_Manager_Ego, static_cast<float>(GetDatabaseInt("ego", "person", manager)));
    SetBar(prg_Manager_Flamboyance, static_cast<float>(GetDatabaseInt("flamboyance", "person", manager)));
    SetBar(prg_Manager_Intelligence, static_cast<float>(GetDatabaseInt("intelligence", "person", manager)));
    LoadMyGameImage(2, manager);
}

} // namespace

void SetUpClubGlobals()
{
    AppLog("Include Club");
    pan_ClubProfile = vek_GetPanel("clubprofile");
    lbl_Club_ClubName = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_clubname");
    tbl_Club_League = vek_GetGadgetAs<vek_TTable>("clubprofile/table_league");
    lbl_Club_DivName = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_divname");
    lbl_Club_LastOpp = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_lastopp");
    lbl_Club_NextOpp = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_nextopp");
    // These four are created below rather than looked up. Clearing them first means they stay null
    // if the panel is missing, instead of keeping an old pointer.
    btn_Club_Fixtures = nullptr;
    btn_Club_Stadium = nullptr;
    can_ClubImage = nullptr;
    can_ManagerImage = nullptr;
    if (pan_ClubProfile) {
        btn_Club_Fixtures = vek_CreateImageButton("btn_ClubFixtures", ButtonPictureFolder() + "Fixtures.png", 213, 80,
                                                  32, 32, pan_ClubProfile);
        btn_Club_Stadium = vek_CreateImageButton("btn_ClubStadium", ButtonPictureFolder() + "Stadium.png", 171, 80, 32,
                                                 32, pan_ClubProfile);
        RegisterImageButton(btn_Club_Fixtures);
        RegisterImageButton(btn_Club_Stadium);
    }
    // Takes the address of the pointer variable, not the button itself, so the variable has to
    // outlive the tooltip list.
    AddToolTip(&btn_Club_Fixtures, "Club Fixtures");
    AddToolTip(&btn_Club_Stadium, "Stadium");
    SetToolTips();
    pan_HarmonyBalance = vek_GetPanel("clubpersonalities");
    lbl_Harmony = vek_GetGadgetAs<vek_TLabel>("clubpersonalities/lbl_harmony");
    prg_Club_Ego = vek_GetGadgetAs<vek_TProgressBar>("clubpersonalities/prg_ego");
    prg_Club_Flamboyance = vek_GetGadgetAs<vek_TProgressBar>("clubpersonalities/prg_flamboyance");
    prg_Club_Intelligence = vek_GetGadgetAs<vek_TProgressBar>("clubpersonalities/prg_intelligence");
    if (pan_ClubProfile) {
        can_ClubImage = vek_CreateCanvas("can_ClubImage", 9, 29, 62, 82, pan_ClubProfile);
        if (can_ClubImage) {
            can_ClubImage->SetBackground(1);
            can_ClubImage->SetColour(128, 128, 128);
            // The canvas gets a callback rather than a finished picture, so DrawClubImg decides
            // what appears whenever it is drawn.
            can_ClubImage->SetDraw([] { DrawClubImg(); });
            RegisterPictureCanvas(can_ClubImage);
        }
    }
    SetUpSquadGlobals();
    lbl_Manager_Name = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_managername");
    lbl_Manager_Class = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_class");
    lbl_Manager_Age = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_age");
    lbl_Manager_Detail0 = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_detail0");
    lbl_Manager_Detail1 = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_detail1");
    lbl_Manager_Detail2 = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_detail2");
    lbl_Manager_Detail3 = vek_GetGadgetAs<vek_TLabel>("clubprofile/lbl_detail3");
    prg_Manager_Ego = vek_GetGadgetAs<vek_TProgressBar>("clubprofile/prg_ego");
    prg_Manager_Flamboyance = vek_GetGadgetAs<vek_TProgressBar>("clubprofile/prg_flamboyance");
    prg_Manager_Intelligence = vek_GetGadgetAs<vek_TProgressBar>("clubprofile/prg_intelligence");
    // Built like the club canvas: the same size and height in the panel, but at x 275 and with
    // DrawManagerImg as its callback.
    if (pan_ClubProfile) {
        can_ManagerImage = vek_CreateCanvas("can_ManagerImage", 275, 29, 62, 82, pan_ClubProfile);
        if (can_ManagerImage) {
            can_ManagerImage->SetBackground(1);
            can_ManagerImage->SetColour(128, 128, 128);
            can_ManagerImage->SetDraw([] { DrawManagerImg(); });
            RegisterPictureCanvas(can_ManagerImage);
        }
    }
    SetUpSelectorGlobals();
}

// Rebuilds the whole screen and doesn't switch to it; callers such as ButtonClub set "clubscreen"
// beforehand, and PlaceProfilePanel depends on that name. A null club leaves everything as it was.
int SetUpScreen_Club(const TClub::Ptr& club)
{
    if (!club) return 0;
    SetUpTitleBar();
    SetUpViewCombo();
    // Sits just below the club profile, which starts at 70 and is 230 high on this screen: it ends
    // at 300, leaving a gap of 10.
    Shape(pan_Squad, gOffSetX + 10, gOffSetY + 310, 515, 220);
    TableHeight(tbl_Squad, 180);
    // The person screen hides it while it shows the statistics.
    SetGadgetShown(pan_Squad, true);
    const bool match = GetMatchEngineStatus() != 0;
    // Forced to 0 during a match and otherwise flipped between 0 and 1. It is set here because
    // ButtonExpandSquadSelectPanel runs later in this function.
    switchSquadExpand = match ? 0 : (switchSquadExpand == 0 ? 1 : 0);
    // An already loaded squad is kept, so reopening the screen doesn't read it again.
    if (!club->l_Squad.Exists()) club->LoadSquad(0, 0);
    // Drops the earlier tactics selection before the squad and tactics panels are built again.
    tacselect = -1;
    SetUpPanel_Squad(club, SortKey::SelectionNo, 1);
    SetUpTacticsPanel(club);
    SetGadgetShown(btn_SqdExpand, true);
    // During a match the expand button is hidden and the club profile isn't refilled.
    if (match)
        SetGadgetShown(btn_SqdExpand, false);
    else
        SetUpPanel_ClubProfile(club);
    if (ViewPerson) SetUpPanel_PersonProfile(ViewPerson);
    ButtonExpandSquadSelectPanel();
    // This call and the next take no club and work on ViewClub, so the club passed in is expected
    // to be the viewed one.
    SetUpCombo_ClubAction();
    SetUpPanel_ClubPersonalities();
    if (match) SetGadgetShown(pan_Nav, true);
    AppLog("SetUpScreen_Club DONE");
    return 0;
}

// Fills the panel from top to bottom. It is also called through the setUpProfilePanels hook, so it
// can't assume that the club screen is the current one.
int SetUpPanel_ClubProfile(const TClub::Ptr& club)
{
    AppLog("SetUpPanel_ClubProfile");
    if (!club) return 0;
    PlaceProfilePanel();
    SetLabel(lbl_Club_ClubName, club->m_Name);
    // A club with id 0 has no division, manager or fixtures to look up; only its name is shown.
    if (club->m_Id == 0) {
        for (vek_TGadget* g : ProfileParts()) SetGadgetShown(g, false);
        return 0;
    }
    // Needed because an earlier club with id 0 may have hidden these parts.
    for (vek_TGadget* g : ProfileParts()) SetGadgetShown(g, true);
    SetLabel(lbl_Club_DivName,
             GetLocaleText("Division") + ": " + GetDatabaseString("name", "competition", club->m_Competition[0]));
    LoadMyGameImage(4, club->m_Id);
    FillNextFixture(*club);
    FillManagerCard(club->m_ManagerId);
    bool stadium = club->m_Stadium != 0;
    if (stadium) {
        TStatement st = db.Prepare("SELECT latitude, longitude FROM stadium WHERE id = ?", club->m_Stadium);
        // Coordinates of 0 and 0 count as not set, and one value other than 0 is enough. A failed
        // query or a missing row also means no stadium view.
        stadium = st.Ok() && st.Next() && (st.Double(0) != 0 || st.Double(1) != 0);
    }
    // Must come after the loop that shows all the parts, which would otherwise bring the button
    // back.
    SetGadgetShown(btn_Club_Stadium, stadium);
    UpdateLeagueTable();
    return 0;
}

// Shows the league of ViewClub, whichever club the panel was called for. The old rows go first, so
// an early return leaves an empty table rather than another league's.
int UpdateLeagueTable()
{
    AppLog("UpdateLeagueTable");
    if (tbl_Club_League) tbl_Club_League->ClearItems();
    vek_FlushEvents();
    // The competitions are loaded on first use; later calls find the list filled.
    if (!TCompetition::list.Exists() || TCompetition::list.Empty()) SelectCompetitionsAll(1);
    if (TCompetition::list.Empty() || !ViewClub) return 0;
    const int league = ViewClub->m_Competition[0];
    SelectLeagueTable(league, 1, 1);
    if (TLeague::list.Empty() || !tbl_Club_League) return 0;
    // own is the zero-based table row and position the number shown. For the club in third place
    // own becomes 2, then position rises to 3. own stays -1 if the club isn't in this league.
    int position = 0, own = -1;
    for (const auto& row : TLeague::list) {
        if (row->m_ClubId == ViewClub->m_Id) own = position;
        ++position;
        // A plus sign is added for positive values only, since negative ones bring their own: 12
        // for and 7 against gives "+5", while equal goals give "0".
        const int difference = row->m_For - row->m_Against;
        tbl_Club_League->AddItem({IntToText(position), GetClubNameFromId(row->m_ClubId, 1), IntToText(row->m_Played),
                                  (difference > 0 ? "+" : "") + IntToText(difference), IntToText(row->m_Points)},
                                 row->m_ClubId);
    }
    // Clears the events of the fill before the club's own row is selected.
    vek_FlushEvents();
    tbl_Club_League->SelectItem(own);
    // Asks for the row above the club's own, so there is some context over it: own 7 shows row 6.
    // The first two rows need no scrolling.
    if (own > 1) tbl_Club_League->ShowItem(own - 1);
    // The promotion markers go onto existing rows, so they are applied once the table is complete.
    CheckForPromotionPlaceIcon(tbl_Club_League, league, nullptr);
    CheckForRegionalPromotions(tbl_Club_League, league);
    return 0;
}

// Measures how far the average of the three balances lies from 50, in either direction. Values of
// 60, 70 and 80 average 70, a deviation of 20, and give 60% with the verdict "Bad". Opposite
// extremes cancel out: 20, 50 and 80 give 100% and "Excellent".
std::string HarmonyText(float ego, float flamboyance, float intelligence)
{
    const float average = (ego + flamboyance + intelligence) / 3.0f;
    // The limits are tested from the largest down and each is inclusive, so exactly 10 is "Ok" and
    // 9.9 is "Good". Reordering them would let a smaller limit catch the larger deviations.
    const float deviation = std::fabs(average - 50.0f);
    // lang-keys
    const char* verdict = deviation >= 30   ? "Disruptive"
                          : deviation >= 25 ? "Very Bad"
                          : deviation >= 20 ? "Bad"
                          : deviation >= 15 ? "Poor"
                          : deviation >= 10 ? "Ok"
                          : deviation >= 7  ? "Good"
                          : deviation >= 2  ? "Very Good"
                                            : "Excellent";
    // Maps a deviation of 0 to 100% and one of 50 to 0%, dropping the fraction: 1.2 gives 97.6 and
    // shows as 97%.
    return IntToText(static_cast<int>((50.0f - deviation) * 2.0f)) + "% " + GetLocaleText(verdict);
}

int SetUpPanel_ClubPersonalities()
{
    if (!ViewClub) return 0;
    // The numbers aren't in the order of the bars: 1 is ego, 2 intelligence and 3 flamboyance.
    const float ego = ViewClub->GetPersonalityBalance(1);
    const float flamboyance = ViewClub->GetPersonalityBalance(3);
    const float intelligence = ViewClub->GetPersonalityBalance(2);
    const std::pair<vek_TProgressBar*, std::pair<float, const char*>> bars[] = {
        {prg_Club_Ego, {ego, "Ego"}},
        {prg_Club_Flamboyance, {flamboyance, "Flamboyance"}},
        {prg_Club_Intelligence, {intelligence, "Intelligence"}},
    };
    for (const auto& [bar, v] : bars) {
        if (!bar) continue;
        bar->SetValue(static_cast<int>(v.first));
        bar->SetText(GetLocaleText(v.second));
    }
    SetLabel(lbl_Harmony, HarmonyText(ego, flamboyance, intelligence));
    return 0;
}

// Mode 1 opens the stadium view; other values close it and go back. Both directions select the
// viewed club's stadium first.
int ButtonClubStadium(int mode)
{
    if (ViewClub) {
        // A national team's m_Id is a key in the nation table, so looking it up among the clubs
        // would find an unrelated stadium.
        const int stadium = ViewClub->m_NationalTeam == 1 ? GetDatabaseInt("stadium", "nation", ViewClub->m_Id)
                                                          : GetDatabaseInt("stadium", "club", ViewClub->m_Id);
        SelectStadium(stadium, 1);
    }
    if (mode == 1) {
        SetGlobeActive(1);
        // Has to be read before the switch on the next line, or the way back would lead to the
        // loading screen itself.
        gStadiumReturnScreen = vek_ScreenName();
        vek_SetScreen("loadingscreen", 1);
        // The view borrows the loading screen, so that screen's own panel and the date are hidden
        // and the stadium gadgets take their place.
        SetGadgetShown(pan_LoadingPanel, false);
        SetGadgetShown(pan_Date, false);
        SetGadgetShown(pan_GlobeStadiumProfile, true);
        SetGadgetShown(btn_GlobeStadium_Home, true);
        if (!TStadium::list.Empty()) {
            const auto& s = TStadium::list.First();
            LoadStadiumPicture(s->m_Id);
            SetLabel(lbl_GlobeStadium_StadName, s->m_Name);
            SetLabel(lbl_GlobeStadium_ClubName, s->m_ClubName);
            SetLabel(lbl_GlobeStadium_Nation, s->m_NationName);
            SetLabel(lbl_GlobeStadium_Capacity, GetLocaleText("Capacity") + ": " + IntToText(s->m_Capacity));
        }
        return 0;
    }
    // Undoes the four changes made on opening, so that the loading screen looks as usual the next
    // time it is needed.
    SetGadgetShown(pan_LoadingPanel, true);
    SetGadgetShown(pan_Date, true);
    SetGadgetShown(pan_GlobeStadiumProfile, false);
    SetGadgetShown(btn_GlobeStadium_Home, false);
    // Empty until the view has been opened once; then the current screen is kept.
    if (!gStadiumReturnScreen.empty()) vek_SetScreen(gStadiumReturnScreen, 1);
    SetUpTitleBar();
    return 0;
}

int ButtonClub()
{
    // Comes first because ViewClub is used straight afterwards.
    CheckViewObjects();
    vek_SetScreen("clubscreen", 1);
    SetUpScreen_Club(ViewClub);
    TMessageTip::DoTip("CMESSAGETIP_CLUB");
    return 0;
}

// The way back from a person's profile: the same as ButtonClub, but without checking the view
// objects or showing the tip.
int ButtonPersonProfile_Club()
{
    vek_SetScreen("clubscreen", 1);
    SetUpScreen_Club(ViewClub);
    return 0;
}

// Also adds the rows of the selectors, the club actions, the squad table and the squad selection,
// so one call covers the whole screen.
void AddClubDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Club, true, [](TFixture*) { ButtonClub(); }),
        DispatchRow(kSelect, btn_Club_Fixtures, false, [](TFixture*) { ButtonClubFixtures(); }),
        DispatchRow(kSelect, btn_Club_Stadium, false, [](TFixture*) { ButtonClubStadium(1); }),
        DispatchRow(kSelect, btn_GlobeStadium_Home, false, [](TFixture*) { ButtonClubStadium(0); }),
    });
    AddSelectorDispatchRows();
    AddClubActionDispatchRows();
    AddSquadTableDispatchRows();
    AddSquadSelectDispatchRows();
}

// The screen hook reads ViewClub when it runs, not when it is installed, so it follows later
// changes of the viewed club.
void InstallClubScreen()
{
    ShellHooks().setUpScreen["clubscreen"] = [] { SetUpScreen_Club(ViewClub); };
    ShellHooks().clearSelectionLists = [] { ClearSelectionLists(); };
    ShellHooks().updateNationComboList = [] { UpdateNationComboList(); };
    // The person card's part of the hook runs too (see InstallPersonScreen).
    auto personPart = ShellHooks().setUpProfilePanels;
    ShellHooks().setUpProfilePanels = [personPart](const TPerson::Ptr& person, const TClub::Ptr& club) {
        if (personPart) personPart(person, club);
        if (club) SetUpPanel_ClubProfile(club);
    };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The canvases created in SetUpClubGlobals aren't in this list, as their pointers are defined
// elsewhere. The gadget pointers defined at the top of this unit are, and a new one has to be
// added here.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_ClubProfile, lbl_Club_ClubName, tbl_Club_League, lbl_Club_DivName, lbl_Club_LastOpp, lbl_Club_NextOpp,
                     btn_Club_Fixtures, btn_Club_Stadium, pan_HarmonyBalance, lbl_Harmony, prg_Club_Ego, prg_Club_Flamboyance,
                     prg_Club_Intelligence, lbl_Manager_Name, lbl_Manager_Class, lbl_Manager_Age, lbl_Manager_Detail0,
                     lbl_Manager_Detail1, lbl_Manager_Detail2, lbl_Manager_Detail3, prg_Manager_Ego, prg_Manager_Flamboyance,
                     prg_Manager_Intelligence);
} // namespace
