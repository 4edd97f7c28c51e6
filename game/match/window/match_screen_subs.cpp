// Substitutions during a break: a side's squad on the club screen with a
// backup of its selection numbers, set-piece orders, the ball's ids and
// both sides' substitution counts; Play reports the changes, Cancel puts
// the backup back. Also the user's request to be taken off and the team
// control of the club screen during a match.
#include "game/match/window/match_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/match/window/match_options.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/model_codes.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "game/screens/club_screen.h"
#include "game/screens/pickers.h"
#include "game/screens/squad_selection.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/shell/shell_gadgets.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct TSelectionBackup {
    int selectionNo = 0, freeKickOrder = 0, cornerOrder = 0, penaltyOrder = 0;
};
// The line-up of the viewed club at the backup, by person id: a squad
// reordered in between cannot hand one man's values to another.
std::map<int, TSelectionBackup> l_selections;
int prevsubsused1 = 0, prevsubsused2 = 0;

void SortBy(TClub& club, int key)
{
    TPerson::m_SortBy = key;
    club.l_Squad.Sort(true);
}

// The engine's side of the viewed club: 1, 2, or 0 when it plays in neither.
int SideOfViewClub(const TMatchEngine& e)
{
    if (!ViewClub) return 0;
    if (e.Club1 && e.Club1->m_Id == ViewClub->m_Id) return 1;
    if (e.Club2 && e.Club2->m_Id == ViewClub->m_Id) return 2;
    return 0;
}

TClub* ClubOfSide(const TMatchEngine& e, int side) { return side == 1 ? e.Club1 : side == 2 ? e.Club2 : nullptr; }

bool InEleven(int selectionNo) { return selectionNo >= 0 && selectionNo <= 10; }

} // namespace

int BackupSelectionNumbers()
{
    AppLog("BackupSelectionNumbers");
    l_selections.clear();
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    const int side = SideOfViewClub(*e);
    AppLog(side == 1 ? "BackingUp Club1" : side == 2 ? "BackingUp Club2" : "BackingUp none");
    if (TClub* club = ClubOfSide(*e, side)) {
        for (const auto& p : club->l_Squad)
            l_selections[p->m_Id] = {p->m_SelectionNo, p->m_FreeKickOrder, p->m_CornerOrder, p->m_PenaltyOrder};
    }
    e->RememberBall();
    prevsubsused1 = e->Club1 ? e->Club1->m_SubsUsed : 0;
    prevsubsused2 = e->Club2 ? e->Club2->m_SubsUsed : 0;
    return 0;
}

int ResetSelectionNumbers()
{
    AppLog("ResetSelectionNumbers");
    TMatchEngine* e = matchengine;
    if (!ViewClub || !e) return 0;
    TClub& club = *ViewClub;
    AppLog("Count:" + std::to_string(club.l_Squad.Count()));
    for (const auto& p : club.l_Squad) {
        // A member the backup does not know keeps what he has.
        const auto it = l_selections.find(p->m_Id);
        if (it == l_selections.end()) continue;
        const TSelectionBackup& b = it->second;
        if (InEleven(p->m_SelectionNo) && !InEleven(b.selectionNo)) {
            p->m_MatchAppearance = 0;
            p->m_MatchSubbedOn = -1;
        }
        if (!InEleven(p->m_SelectionNo) && InEleven(b.selectionNo)) p->m_MatchSubbedOff = -1;
        p->m_SelectionNo = b.selectionNo;
        p->m_FreeKickOrder = b.freeKickOrder;
        p->m_CornerOrder = b.cornerOrder;
        p->m_PenaltyOrder = b.penaltyOrder;
    }
    club.UpdatePlayersInDatabase();
    SortBy(club, SortKey::SelectionNo);
    if (TBall* ball = TBall::SelectActiveBall()) tempBall.UpdateMatchBallWithTempBallData(*ball);
    if (e->Club1) e->Club1->m_SubsUsed = prevsubsused1;
    if (e->Club2) e->Club2->m_SubsUsed = prevsubsused2;
    return 0;
}

int CheckForSubs()
{
    AppLog("CheckForSubs()");
    TMatchEngine* e = matchengine;
    if (!ViewClub || !e) return 0;
    int result = 0;
    TClub& club = *ViewClub;
    const int team = e->Club1 && e->Club1->m_Id == club.m_Id ? 1 : 2;
    // The event lines in squad-number order.
    std::vector<TPerson::Ptr> squad(club.l_Squad.begin(), club.l_Squad.end());
    std::stable_sort(squad.begin(), squad.end(),
                     [](const TPerson::Ptr& a, const TPerson::Ptr& b) { return a->m_SquadNumber < b->m_SquadNumber; });
    for (const auto& p : squad) {
        const auto it = l_selections.find(p->m_Id);
        if (it == l_selections.end()) continue;
        const int before = it->second.selectionNo;
        if (InEleven(p->m_SelectionNo) && !InEleven(before)) {
            e->AddStat(12, team, p->GetKnownName(), -1);
            result = 1;
        } else if (!InEleven(p->m_SelectionNo) && InEleven(before)) {
            e->AddStat(19, team, p->GetKnownName(), -1);
        }
    }
    SortBy(club, SortKey::SelectionNo);
    return result;
}

int ButtonViewSquad(int side, TFixture* fixture)
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    TClub* club = ClubOfSide(*e, side);
    if (!club) return 0;
    const int ps = e->m_PlayStatus;
    // The user's club's manager changes it; anyone else only looks at a squad.
    const bool manages = MayPickLineUp(club);
    if (manages && (ps == 1 || ps == 6 || ps == 10)) {
        Screens().DoMessage("CMESSAGE_CANNOTSUB", "", "", 0);
        return 0;
    }
    ViewClub = side == 1 ? e->club1Held : e->club2Held;
    BackupSelectionNumbers();
    club->UpdatePlayersInDatabase();
    SetUpScreen_Club(ViewClub);
    // The control in force: the career's footballer stays PlayerId in team mode.
    if (lbl_TeamControl && lbl_TeamControl->gHidden == 0 && e->teammode != 0)
        lbl_TeamControl->SetText(GetLocaleText("Team"));
    const int team = fixture ? (side == 1 ? fixture->m_HomeTeam : fixture->m_AwayTeam) : club->m_Id;
    if (team == PlayerClubId && manages) SetGadgetShown(btn_Cancel, true);
    vek_SetScreen("clubscreen", 1);
    if (club->m_Id == PlayerClubId && !manages) Screens().DoMessage("CMESSAGE_NOTMANAGER", "", "", 0);
    return 0;
}

int ButtonViewSquad1(TFixture* fixture) { return ButtonViewSquad(1, fixture); }
int ButtonViewSquad2(TFixture* fixture) { return ButtonViewSquad(2, fixture); }

int ButtonCancel()
{
    if (Screens().Message("CMESSAGE_CANCELCHANGES", "", "", 0) != 1) return 0;
    SetGadgetShown(btn_Cancel, false);
    ResetSelectionNumbers();
    vek_SetScreen("matchscreen", 1);
    if (matchengine) UpdateScreen_Match(matchengine->fixture);
    return 0;
}

int SubMeOff()
{
    TPlayer* me = TPlayer::SelectPlayerById(PlayerId);
    if (!me) return 0;
    if (me->m_SubMeRequest != 0) me->m_SubMeRequest = 0;
    else if (Screens().Message("CMESSAGE_SUBMEOFF", "", "", 0) == 1) me->m_SubMeRequest = 1;
    if (btn_Match_SubOff) {
        const int gb = me->m_SubMeRequest != 0 ? 0 : 255;
        btn_Match_SubOff->SetColour(255, gb, gb);
    }
    return 0;
}

int UpdateButtonSubOff()
{
    SetGadgetShown(btn_Match_SubOff, false);
    TMatchEngine* e = matchengine;
    if (!e || e->teammode != 0 || e->quickmatch != 0) return 0;
    const TPlayer* me = TPlayer::SelectPlayerById(PlayerId);
    if (!me || !me->m_Person) return 0;
    bool shown = me->m_Person->m_SelectionNo < 11;
    const TClub* club = ClubOfSide(*e, me->m_team);
    if (club && club->m_SubsUsed > 2) shown = false;
    SetGadgetShown(btn_Match_SubOff, shown);
    return 0;
}

// ---- team control ----------------------------------------------------------------------------

namespace {

// The club screen's team-control button during a running match.
class TMatchTeamControl : public TTeamControlPort {
public:
    void SetTeamMode(bool on) override
    {
        if (matchengine) matchengine->teammode = on ? 1 : 0;
        else TTeamControlPort::SetTeamMode(on);
    }
    void ControlPerson(int personId) override
    {
        if (!matchengine) return TTeamControlPort::ControlPerson(personId);
        if (TPlayer* p = TPlayer::SelectPlayerById(personId)) {
            // The user's choice: not the in-play switch's wait, nor its
            // rule that the man on the ball keeps the control.
            TPlayer::PickLocalPlayer(p);
            matchengine->camdirection = 2;
        }
    }
    // The camera choices follow the new mode (no player camera for a team).
    // The pick's id is the last call's: the career's footballer stays the
    // user's (the engine's local player carries the control), or full time
    // would credit another person, or nobody, with his match.
    void CheckCamControls() override
    {
        if (!matchengine) return TTeamControlPort::CheckCamControls();
        ::CheckCamControls();
        const int career = db.IsOpen() ? GetDatabaseInt("playerid", "gamedata", 1) : 0;
        if (career > 0) PlayerId = career;
    }
};

} // namespace

void InstallMatchTeamControl()
{
    static TMatchTeamControl control;
    SetTeamControl(&control);
}

namespace {

// The shirt swap after a match: the running match's clubs and its button.
class TMatchShirtSwap : public TShirtSwapMatch {
public:
    TClub* Club1() override { return matchengine ? matchengine->Club1 : nullptr; }
    TClub* Club2() override { return matchengine ? matchengine->Club2 : nullptr; }
    void HideSwapShirtsButton() override { SetGadgetShown(btn_Match_SwapShirts, false); }
};

} // namespace

void InstallMatchShirtSwap()
{
    static TMatchShirtSwap swap;
    SetShirtSwapMatch(&swap);
}
