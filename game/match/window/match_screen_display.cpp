// The match screen's texts and tables: team panels, clock, squads, the
// statistics, the event table and the players' figures.
#include "game/match/window/match_screen.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/game_object.h"
#include "game/match/view/match_window_view.h"
#include "game/match/window/training_setup.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/formation.h"
#include "game/model/model_codes.h"
#include "game/model/person.h"
#include "game/screens/kit_screen.h"
#include "game/screens/person_panels.h"
#include "game/screens/tactics_editor.h"
#include "game/screens/training_screen.h"
#include "game/shell/colours.h"
#include "game/shell/home_screen.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/number_text.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"

#include <algorithm>

// Null until the start-up has looked the gadgets up, so the functions below that call through
// these pointers test them first.
vek_TLabel *lbl_Match_State = nullptr, *lbl_Match_Time = nullptr;
vek_TPanel *pan_Match_Squad1 = nullptr, *pan_Match_Squad2 = nullptr, *pan_Match_Stats = nullptr,
           *pan_Match_Events = nullptr;
vek_TTable *tbl_Match_Squad1 = nullptr, *tbl_Match_Squad2 = nullptr, *tbl_Match_Data = nullptr,
           *tbl_Match_Info = nullptr, *tbl_Match_PlayerStats = nullptr;
vek_TComboBox* cmb_Match_ViewStatsClub = nullptr;

namespace {

// Counted in bytes, as std::string does; a name of exactly 20 still fits.
constexpr int kNameLimit = 20;

// Keeps "has not played" apart from a real 0: the dash stands for the first, the figure for the
// second.
std::string Dash(bool shown, int value) { return shown ? std::to_string(value) : "-"; }

// Whether he has played in this match so far. The appearance the career
// counts is given at full time; a footballer on the pitch in 3D, or taken
// off it, has played already, and his goals count as they are scored.
bool HasPlayed(const TPerson& p)
{
    // m_MatchSubbedOff is -1 for a man who was not taken off, so 0 already counts as taken off.
    return p.m_MatchAppearance != 0 || p.m_Player != nullptr || p.m_MatchSubbedOff >= 0;
}

std::string Position(const TPerson& p, const TClub& club)
{
    // The position follows from the selection number within the club's formation; without a
    // formation the cell stays empty.
    return club.m_Formation ? GetTacticsPositionString(p.m_SelectionNo, *club.m_Formation) : std::string();
}

// The squad by selection number, the club's own list left in its order:
// what only shows never changes the order the match walks its squads in.
std::vector<TPerson::Ptr> BySelectionNo(const TClub& club)
{
    // Copies the pointers, not the persons, so callers see live figures. The stable sort keeps men
    // with equal numbers in the club's order.
    std::vector<TPerson::Ptr> squad(club.l_Squad.begin(), club.l_Squad.end());
    std::stable_sort(squad.begin(), squad.end(),
                     [](const TPerson::Ptr& a, const TPerson::Ptr& b) { return a->m_SelectionNo < b->m_SelectionNo; });
    return squad;
}

TMatchEngine* Engine() { return matchengine; }

} // namespace

// ---- texts -----------------------------------------------------------------------------------

std::string MatchPanelName(const TClub* club)
{
    if (!club) return {};
    if (club->m_Name.size() <= kNameLimit) return club->m_Name;
    // The short name is returned whole, whatever its length; only the long name is cut.
    return club->m_ShortName.empty() ? club->m_Name.substr(0, kNameLimit) : club->m_ShortName;
}

TScoreTexts ScoreTexts(const TMatchEngine& e)
{
    std::string home = MatchPanelName(e.Club1), away = MatchPanelName(e.Club2);
    // Match types from 6 up are training, where both sides get neutral names in place of their
    // clubs'.
    if (e.FixtureMatchType() >= 6) {
        home = GetLocaleText("Team") + " A";
        away = GetLocaleText("Team") + " B";
    }
    const std::string s1 = std::to_string(e.matchscore1), s2 = std::to_string(e.matchscore2);
    TScoreTexts t;
    // The sides change places between the legs, so this match's home club was the first leg's away
    // side and its goals are in leg1scr2. After a first leg of 2-1, a second leg standing at 3-0
    // reads "Home (1) 3" and "0 (2) Away".
    if (e.fixture && e.fixture->m_Leg == 2) {
        // Each side's bracket holds its own goals of the first leg.
        t.team1 = home + " (" + std::to_string(e.leg1scr2) + ") " + s1;
        t.team2 = s2 + " (" + std::to_string(e.leg1scr1) + ") " + away;
    } else {
        t.team1 = home + "  " + s1;
        t.team2 = s2 + "  " + away;
    }
    // Result type 3 is decided by the shoot-out scores. The mark goes on the outer side of the
    // goals: with penalties 4-3 the home text ends in "1 p", while an away win makes the other
    // text start with "p 1".
    if (e.fixture && e.fixture->m_ResultType == 3) {
        if (e.penscore1 > e.penscore2) t.team1 += " p";
        else t.team2 = "p " + t.team2;
    }
    return t;
}

std::string GetMatchTimeString(const TMatchEngine& e)
{
    // Type 8 shows the bare number, because MatchStateText puts the word "seconds" in the label
    // beside it.
    if (e.FixtureMatchType() == 8) return std::to_string(e.challenge_time);
    return std::to_string(e.matchmin) + " " + GetLocaleText("tla_minutes");
}

std::string MatchStateText(const TMatchEngine& e)
{
    // Tested before the switch so that a challenge keeps its unit label whether it is playing,
    // paused or ended. During the line-up it falls through to the empty default.
    if (e.FixtureMatchType() == 8 && e.matchstatus != TMatchEngine::kLineUp) return GetLocaleText("seconds");
    switch (e.matchstatus) {
    case TMatchEngine::kEnded: return TDateTime::Get_String(dateGame, "DD MMM YY");
    case TMatchEngine::kMenu:
        // Half 0 has to be tested before the minute, or a finished match would read "Paused" or
        // "Kick Off".
        if (e.half == 0) return GetLocaleText("Finished");
        return GetLocaleText(e.matchmin == 0 ? "Kick Off" : "Paused");
    case TMatchEngine::kPlaying: return GetLocaleText("Playing");
    default: return {};
    }
}

std::vector<std::vector<std::string>> MatchStatsRows(const TMatchEngine& e)
{
    int home = 0, away = 0;
    // Fills home and away through references, so it has to run before the rows are built.
    TMatchEngine::PossessionPercents(e.possession1, e.possession2, home, away);
    const auto row = [](const char* key, int a, int b) {
        return std::vector<std::string>{GetLocaleText(key), std::to_string(a), std::to_string(b)};
    };
    return {row("Possession", home, away),
            row("Shots", e.shots1, e.shots2),
            // A side's shots on target are the other keeper's saves.
            row("On Target", e.saves2, e.saves1),
            row("Passes", e.passes1, e.passes2),
            row("Corners", e.corners1, e.corners2),
            row("Free Kicks", e.freekicks1, e.freekicks2),
            row("Offside", e.offsides1, e.offsides2),
            row("Goal Kicks", e.goalkicks1, e.goalkicks2),
            row("Throw Ins", e.throwins1, e.throwins2),
            row("Penalties", e.penalties1, e.penalties2),
            row("Yellow Cards", e.yellowcards1, e.yellowcards2),
            row("Red Cards", e.redcards1, e.redcards2),
            row("Subs Used", e.Club1 ? e.Club1->m_SubsUsed : 0, e.Club2 ? e.Club2->m_SubsUsed : 0),
            row("Injuries", e.injuries1, e.injuries2)};
}

std::vector<std::string> SquadRow(const TPerson& p, const TClub& club, bool quickmatch)
{
    std::string name = p.GetInitialDotLastName();
    // The captain mark is left out in a quick match even when the flag is set.
    if (p.m_MatchCaptain != 0 && !quickmatch) name += " (" + GetLocaleText("sla_captain") + ")";
    const bool played = HasPlayed(p);
    // A keeper's goals cell is a dash whether he has played or not, while his rating follows the
    // same rule as the others'. PlayerStatsRow does show a keeper's goals, with a minus.
    return {Position(p, club), name, GetFloatAsString(p.m_EnergyF, 0),
            Dash(played && p.m_SelectionNo != Selection::Keeper, p.m_MatchGoals), Dash(played, p.m_MatchRating)};
}

std::vector<std::string> PlayerStatsRow(const TPerson& p, const TClub& club)
{
    std::string name = p.GetInitialDotLastName();
    // Numbers below 10 get a leading zero so the names line up: 7 gives "(07)", 10 gives "(10)". A
    // national side's players are listed without a number.
    if (club.m_NationalTeam == 0)
        name = (p.m_SquadNumber < 10 ? "(0" : "(") + std::to_string(p.m_SquadNumber) + ") " + name;
    std::vector<std::string> row{Position(p, club), name};
    const bool played = HasPlayed(p);
    // A keeper's count is turned negative, so 2 shows as -2 and differs from goals in an outfield
    // player's row.
    const int goals = p.m_SelectionNo == Selection::Keeper && p.m_MatchGoals > 0 ? -p.m_MatchGoals : p.m_MatchGoals;
    // The order of this list is the order of the table's columns after position and name; eight
    // figures bring the row to ten texts.
    for (int v : {goals, p.m_MatchAssists, p.m_MatchShots, p.m_MatchPasses, p.m_MatchTackles, p.m_MatchYellows,
                  p.m_MatchReds, p.m_MatchRating})
        row.push_back(Dash(played, v));
    return row;
}

std::vector<TPlayerStatsRow> PlayerStatsRows(TClub* club1, TClub* club2, int choice)
{
    std::vector<TPlayerStatsRow> rows;
    int side = 1;
    for (TClub* club : {club1, club2}) {
        // The choice is settled when the loop reaches the away side: 0 stops with the home rows, 1
        // throws them away and goes on, anything else puts the separator between the two squads.
        if (side == 2) {
            if (choice == 0) break;
            if (choice == 1) rows.clear();
            else rows.push_back({{""}, 0, false});
        }
        // Counted before the null test, so a missing home club does not make the away club pass
        // for side 1.
        ++side;
        if (!club) continue;
        // Numbers 0 to 15 are listed in any case. A man numbered 16 or higher appears only if he
        // has played, so his figures are not lost from the table.
        for (const auto& p : BySelectionNo(*club))
            if (p->m_SelectionNo < 16 || HasPlayed(*p))
                rows.push_back({PlayerStatsRow(*p, *club), p->m_Id, p->m_MatchMOTM != 0});
    }
    return rows;
}

// ---- gadgets ---------------------------------------------------------------------------------

int UpdatePanel_MatchTime()
{
    TMatchEngine* e = Engine();
    if (!e) return 0;
    // Before the match the text goes to the date label instead, and the state and clock labels
    // keep what they had.
    if (e->matchstatus == TMatchEngine::kLineUp) {
        if (lbl_Date_Date) lbl_Date_Date->SetText(GetLocaleText("Pre-Match"));
        return 0;
    }
    if (lbl_Match_State) lbl_Match_State->SetText(MatchStateText(*e));
    if (lbl_Match_Time) lbl_Match_Time->SetText(GetMatchTimeString(*e));
    return 0;
}

int UpdateTeamPanelColours(int colour1, int colour2)
{
    int r = 255, g = 255, b = 255;
    // GetColour returns 0 when it found the colour; on any other result the panel keeps the colour
    // it has.
    if (pan_Match_Team1 && GetColour(colour1, r, g, b) == 0) pan_Match_Team1->SetColour(r, g, b, 0);
    r = g = b = 255;
    if (pan_Match_Team2 && GetColour(colour2, r, g, b) == 0) pan_Match_Team2->SetColour(r, g, b, 0);
    SetDrawing(255, 255, 255, 1.0f, 3, 1);
    return 0;
}

int DisplayScore()
{
    TMatchEngine* e = Engine();
    if (!e) return 0;
    UpdateTeamPanelColours(e->m_Colour1, e->m_Colour2);
    if (lbl_Match_Team1) lbl_Match_Team1->SetXAlign(2);
    if (lbl_Match_Team2) lbl_Match_Team2->SetXAlign(0);
    const TScoreTexts t = ScoreTexts(*e);
    if (lbl_Match_Team1) lbl_Match_Team1->SetText(t.team1);
    if (lbl_Match_Team2) lbl_Match_Team2->SetText(t.team2);
    return 0;
}

int DisplaySquad(vek_TTable* table, TClub* club)
{
    AppLog("DisplaySquad");
    if (!table) return 0;
    table->ClearItems();
    vek_FlushEvents();
    table->SetImageWidth(1, 9);
    if (!club) return 0;
    TMatchEngine* e = Engine();
    const bool quick = e && e->quickmatch != 0;
    // row counts the lines added, not the persons walked. Skipped men must not advance it, or the
    // marks and the selection would land on the wrong line.
    int selected = -1, row = 0;
    for (const auto& p : BySelectionNo(*club)) {
        if (p->m_SelectionNo >= 16) continue;
        table->AddItem(SquadRow(*p, *club, quick), p->m_Id);
        if (vek_TTableItem* item = table->GetItem(row)) {
            // The star shares column 1 with the marks below, so a man of the match who was booked
            // shows his card instead.
            if (p->m_MatchMOTM != 0) item->SetImage(1, img_TableStar);
            // Later marks replace earlier ones: the worst one shows.
            ImagePtr mark;
            if (p->m_MatchInjured == 1 || p->m_InjuryLength > 0) mark = img_TableInj;
            if (p->m_MatchYellows == 1) mark = img_TableYel;
            // Two yellows count as a red here even while m_MatchReds is still 0. An injured man
            // with two yellows therefore shows the red mark.
            if (p->m_MatchReds > 0 || p->m_MatchYellows == 2) mark = img_TableRed;
            if (mark) item->SetImage(1, mark);
        }
        if (p->m_Id == PlayerId) selected = row;
        ++row;
    }
    // Stays -1 when the user's footballer is not among the rows shown.
    table->SelectItem(selected);
    return 0;
}

int DisplayMatchStats()
{
    AppLog("DisplayMatchStats");
    if (!tbl_Match_Data) return 0;
    // Cleared before the engine is looked up, so without a match the table is left empty rather
    // than showing old figures.
    tbl_Match_Data->ClearItems();
    if (TMatchEngine* e = Engine())
        for (auto& row : MatchStatsRows(*e)) tbl_Match_Data->AddItem(std::move(row));
    return 0;
}

int DisplayMatchInfo()
{
    if (!tbl_Match_Info) return 0;
    tbl_Match_Info->ClearItems();
    TMatchEngine* e = Engine();
    if (!e) return 0;
    for (const TMatchInfoLine& line : e->matchInfo) tbl_Match_Info->AddItem({line.time, line.text});
    // Scrolls to the newest event. The count is tested first because an empty table would give the
    // index -1.
    if (tbl_Match_Info->CountItems() > 0) tbl_Match_Info->ShowItem(tbl_Match_Info->CountItems() - 1);
    return 0;
}

int DisplayPlayerStats()
{
    AppLog("DisplayPlayerStats");
    if (!tbl_Match_PlayerStats) return 0;
    tbl_Match_PlayerStats->ClearItems();
    vek_FlushEvents();
    tbl_Match_PlayerStats->SetImageWidth(1, 9);
    TMatchEngine* e = Engine();
    if (!e) return 0;
    // Without the combo both clubs are listed. A combo with nothing selected gives a negative
    // index, which is raised to 0, the home club.
    const int choice = cmb_Match_ViewStatsClub ? std::max(0, cmb_Match_ViewStatsClub->SelectedItem()) : 2;
    int selected = -1, row = 0;
    for (auto& r : PlayerStatsRows(e->Club1, e->Club2, choice)) {
        // Only the texts are moved out of the row; its id and flag are still read below.
        tbl_Match_PlayerStats->AddItem(std::move(r.texts), r.personId);
        if (r.motm)
            if (vek_TTableItem* item = tbl_Match_PlayerStats->GetItem(row)) item->SetImage(1, img_TableStar);
        // The separator carries id 0, so the first test keeps it from being selected when PlayerId
        // is 0 as well. It still advances row, because it takes up a line in the table.
        if (r.personId != 0 && r.personId == PlayerId) selected = row;
        ++row;
    }
    tbl_Match_PlayerStats->SelectItem(selected);
    return 0;
}

// Refreshes the whole screen from the engine's present state. It leaves the combo's choice and the
// selected tables alone, so it can be called again at each pause or after a cancelled
// substitution.
int UpdateScreen_Match(TFixture* fixture)
{
    AppLog("UpdateScreen_Match");
    TMatchEngine* e = Engine();
    if (!e) return 0;
    DisplaySquad(tbl_Match_Squad1, e->Club1);
    DisplaySquad(tbl_Match_Squad2, e->Club2);
    DisplayScore();
    DisplayMatchStats();
    DisplayMatchInfo();
    DisplayPlayerStats();
    // Dimmed while too few frames are recorded to replay (the button then does nothing).
    if (btn_MatchReplay) btn_MatchReplay->SetAlpha(TGameObject::ReplayAvailable() ? 1.0f : 0.5f);
    // The caller's fixture decides the type; without one the engine's own match type is used.
    const int type = fixture ? fixture->m_MatchType : e->FixtureMatchType();
    const bool training = type >= 6;
    if (training) {
        e->UpdateHumanTrainingData();
        UpdateTrainingSetUpButtons(*e);
    }
    // Training and match share the screen: the abilities panel takes the place of the squads,
    // events and statistics, and the other way round.
    SetGadgetShown(pan_PersonAbilities, training);
    for (vek_TPanel* p : {pan_Match_Squad1, pan_Match_Squad2, pan_Match_Events, pan_Match_Stats})
        SetGadgetShown(p, !training);
    // Hides the team panels for a challenge; for other types their visibility is left as it is.
    if (type == 8) {
        SetGadgetShown(pan_Match_Team1, false);
        SetGadgetShown(pan_Match_Team2, false);
    }
    // A challenge's briefing: what to do before play, the points and the
    // gain at the end. The panel is the training screen's: placed here.
    SetGadgetShown(pan_TrainingChallenge, type == 8);
    if (type == 8 && pan_TrainingChallenge) pan_TrainingChallenge->SetTopLeft(gOffSetX + 275, gOffSetY + 62);
    UpdatePanel_MatchTime();
    return 0;
}

int SetUpScreen_Match(TFixture* fixture)
{
    TMatchEngine* e = Engine();
    if (!e) return 0;
    // The items' order is the choice PlayerStatsRows expects: 0 home, 1 away, 2 both. The combo
    // must be filled before UpdateScreen_Match below, which reads the selection to build the
    // players' figures.
    if (cmb_Match_ViewStatsClub) {
        cmb_Match_ViewStatsClub->ClearItems();
        cmb_Match_ViewStatsClub->AddItem(e->Club1 ? e->Club1->m_ShortName : "", 0);
        cmb_Match_ViewStatsClub->AddItem(e->Club2 ? e->Club2->m_ShortName : "", 1);
        cmb_Match_ViewStatsClub->AddItem(GetLocaleText("Both Teams"), 2);
        cmb_Match_ViewStatsClub->SelectItem(2);
    }
    vek_FlushEvents();
    UpdateScreen_Match(fixture);
    // Twice: the choice of table stays as it was and is laid out again.
    ButtonMatchViewStats();
    ButtonMatchViewStats();
    SetGadgetShown(btn_Match_SwapShirts, false);
    // Decides by itself whether the button shows: it hides it first and brings it back only if the
    // user's footballer can still be taken off.
    UpdateButtonSubOff();
    return 0;
}

// The window view's calls into the match screen, which stands above it.
void TMatchWindowView::UpdateScreenMatch(TMatchEngine& engine) { UpdateScreen_Match(engine.fixture); }

// The leading colons are needed: without them the name would find this member instead of the free
// function. The engine passed in is not used, as the free function reads the global one.
void TMatchWindowView::UpdateButtonSubOff(TMatchEngine&) { ::UpdateButtonSubOff(); }
