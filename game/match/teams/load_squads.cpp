// Both sides onto the pitch when play is about to start: the ball, the
// footballers, the line-ups of training matches and challenges, the user's
// footballer, the path-finding grid's cells and the radar colours.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/match/replay/replay_file.h"
#include "game/match/teams/teams.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/shell/colours.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>

// The one shared set of hooks, built on the first call, so it can be filled in whatever the order
// of start-up.
TTeamsHooks& TeamsHooks()
{
    static TTeamsHooks hooks;
    return hooks;
}

namespace {

template <class F, class... A>
void CallHook(const F& hook, const char* name, A&&... args)
{
    // An unset hook is reported by its name instead of being called empty.
    if (hook)
        hook(std::forward<A>(args)...);
    else
        NullMemberReached(name);
}

// The side (1 or 2) a person plays for, by his club or nationality as each
// side is a club or a nation; 0 for neither.
int SideOfPerson(const TMatchEngine& me, const TPerson& person)
{
    const int level = me.fixture ? me.fixture->m_Level : 0;
    for (int side = 1; side <= 2; ++side) {
        const TClub* club = side == 1 ? me.Club1 : me.Club2;
        if (!club) continue;
        // The field is chosen per side, as a nation can meet a club: at level 2 side 1 is matched
        // by nationality and side 2 by club. Somebody who fits both gets side 1, which is tried
        // first.
        const int field = teams::IsNationSide(side, level) ? person.m_Nationality : person.m_Club;
        if (field == club->m_Id) return side;
    }
    return 0;
}

} // namespace

namespace teams {

// Tells LoadSquads whom to take out of a training or challenge line-up. For kind 6 a keeper as
// user leaves just numbers 2 and 3 of the first ten; for kind 7 the same two remain, but with
// another user nobody sits out.
bool SitsOut(int kind, int challengeType, int side, bool keeperUser, int selectionNo, bool isUser)
{
    switch (kind) {
    case 6: {
        const bool out = selectionNo == 1 || selectionNo == 4 || selectionNo == 6 || selectionNo == 8 || selectionNo == 10;
        const bool outForKeeper = selectionNo == 5 || selectionNo == 7 || selectionNo == 9;
        return out || (keeperUser && outForKeeper);
    }
    case 7: return keeperUser && selectionNo >= 1 && selectionNo <= 10 && selectionNo != 2 && selectionNo != 3;
    case 8:
        switch (challengeType) {
        case 1: return false;
        case 3:
        case 5: return !isUser && selectionNo > 0;
        case 4:
        // Side 1 keeps the user alone, while side 2 keeps the numbers up to 4.
        case 6: return side == 1 ? !isUser : selectionNo > 4;
        default: return (challengeType == 2 || (challengeType >= 7 && challengeType <= 12)) && !isUser;
        }
    default: return false;
    }
}

int ChallengeTime(int challengeType, float ability)
{
    int time = 100;
    const float bounds[] = {10, 20, 30, 40, 50, 60, 70};
    for (int i = 0; i < 7; ++i)
        if (ability > bounds[i]) time = 90 - 10 * i;
    if (challengeType == 7 || challengeType == 8) time /= 2;
    return time;
}

float ChallengeAbility(int challengeType, const TPerson& p)
{
    switch (challengeType) {
    case 1:
    case 2: return p.m_AbSetPieceF;
    case 3:
    case 4: return p.m_AbShootingF;
    case 5:
    case 6: return p.m_AbHeadingF;
    case 7:
    case 8: return p.m_AbTacklingF;
    case 9:
    case 10: return p.m_AbPassingF;
    case 11:
    case 12: return p.m_AbDribblingF;
    // An unknown type counts as ability 0, which ChallengeTime turns into its longest time, 100.
    default: return 0;
    }
}

int RadarColour2(int colour1, int colour2, const std::array<std::array<int, 2>, 3>& kits)
{
    const int candidates[] = {kits[0][1], kits[0][0], kits[1][0], kits[2][0], kits[1][1], kits[2][1], 0, 9};
    // Each round tests the colour in hand before replacing it, so a side 2 colour that does not
    // clash is kept. The last candidate, 9, is taken untested when everything before it clashes.
    for (int c : candidates) {
        if (!ColourClash(colour1, colour2)) break;
        colour2 = c;
    }
    return colour2;
}

} // namespace teams

// A live match builds its ball, footballers and grid here, whereas a replay empties the squads and
// takes its people from the file. The stands, colours and radar that follow serve both.
int TMatchEngine::LoadSquads()
{
    AppLog("LoadSquads");
    const int kind = FixtureMatchType();
    if (!replaying) {
        AppLog("Not Replay");
        TBall::Create(1);
        if (Club1) Club1->CheckGameObjects(1);
        if (Club2) Club2->CheckGameObjects(2);
        SetUpAStar();
        SetUpCollisions();
        m_iAttackingTeam = 2;
        SetUpCentre();
        TPlayer::SetTunnelPositions(1);
        SetUpLocalPlayer();
        for (TClub* club : {Club1, Club2})
            if (club) club->UpdateHarmony();
    } else {
        AppLog("Replay");
        for (TClub* club : {Club1, Club2})
            if (club) {
                club->l_Squad.Clear();
                club->m_LastTacticalChange = 0;
            }
        TPerson::list.Clear();
        if (replayfile) replayfile->LoadReplayFrames();
        AppLog("ClubIds: " + std::to_string(Club1 ? Club1->m_Id : 0) + " v " + std::to_string(Club2 ? Club2->m_Id : 0));
        // Needs the loaded frames and the people in them. A footballer who fits neither side keeps
        // the team he has.
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_Person)
                if (const int side = SideOfPerson(*this, *p->m_Person)) p->m_team = side;
    }

    if (!replaying && kind >= 6 && kind <= 8) {
        const bool userKeeper = PlayerId != 0 && GetDatabaseInt("position", "person", PlayerId) == 1;
        for (int side = 1; side <= 2; ++side) {
            TClub* club = side == 1 ? Club1 : Club2;
            if (!club) continue;
            // True for the user's own side only, so a keeper as user does not thin out the
            // opponents.
            const bool keeperUser = userKeeper && PlayerClubId == club->m_Id;
            for (const auto& p : club->l_Squad)
                if (teams::SitsOut(kind, challenge_type, side, keeperUser, p->m_SelectionNo, p->m_Id == PlayerId))
                    p->m_SelectionNo = 99;
            // The line-up has changed since the first CheckGameObjects, so the side's objects are
            // brought into step again before anybody is placed or steered.
            club->PutHumanPlayerInTrainingTeam();
            TGameObject::UpdateAll();
            club->CheckGameObjects(side);
        }
        if (kind == 8) {
            CallHook(TeamsHooks().setUpChallenge, "setUpChallenge", *this);
            const TPlayer* user = TPlayer::SelectLocalPlayer();
            // Without a user's footballer the ability is 0, which gives the longest time for the
            // type.
            const float ability = user && user->m_Person ? teams::ChallengeAbility(challenge_type, *user->m_Person) : 0;
            challenge_time = teams::ChallengeTime(challenge_type, ability);
            // Chosen a second time, because the earlier choice was made before the line-up was cut
            // down.
            SetUpLocalPlayer();
        } else {
            SetUpCentre();
            TPlayer::SetTunnelPositions(1);
        }
    }

    // What the ball meets around the pitch, whatever is drawn of it.
    SetUpStands();
    // Kinds 7 and 8 get the stadium without fans, and kind 6 gets neither.
    if (kind != 6 && gDetail == 1) {
        CallHook(TeamsHooks().setUpStadium, "setUpStadium", *this);
        if (kind < 7) CallHook(TeamsHooks().setUpFans, "setUpFans", *this);
    }
    CallHook(TeamsHooks().setUpColoursAll, "setUpColoursAll");
    CallHook(TeamsHooks().setUpCursorColourAll, "setUpCursorColourAll");
    SetTeamRadarColours();
    if (!replaying) {
        matchreport = TMatchReport::CreateMatchReport(Club1 ? Club1->m_Id : 0, Club2 ? Club2->m_Id : 0);
        if (matchreport) matchreport->m_Clock = [] { return MatchMillisecs(); };
    }
    return 0;
}

int TMatchEngine::SetTeamRadarColours()
{
    // With a side absent both colours stay as they were.
    if (!Club1 || !Club2) return 0;
    // A kit number outside 0 to 2 takes the nearest kit, so 3 reads as 2. The written return type
    // keeps this a reference rather than a copy.
    const auto kit = [](const TClub& c, int k) -> const TKit& { return c.m_Kit[size_t(std::clamp(k, 0, 2))]; };
    m_Colour1 = kit(*Club1, Kit1).m_ShirtCol1;
    std::array<std::array<int, 2>, 3> kits{};
    for (int k = 0; k < 3; ++k) kits[size_t(k)] = {Club2->m_Kit[size_t(k)].m_ShirtCol1, Club2->m_Kit[size_t(k)].m_ShirtCol2};
    m_Colour2 = teams::RadarColour2(m_Colour1, kit(*Club2, Kit2).m_ShirtCol1, kits);
    return 0;
}

int TMatchEngine::SetUpLocalPlayer()
{
    AppLog("SetUpLocalPlayer");
    localPlayer = TPlayer::SelectLocalPlayer();
    // Nothing to do when a footballer is already steered, or when the mode or the club id gives
    // the user no side to search.
    if (localPlayer || teammode != 1 || PlayerClubId <= 0) return 0;
    // One walk: with no footballer of the user's side on the pitch the
    // user steers nobody rather than the search going on for ever.
    const int userSide = Club1 && PlayerClubId == Club1->m_Id ? 1 : 2;
    for (TGameObject* o : TGameObject::List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p || !p->m_Person) continue;
        const int level = fixture ? fixture->m_Level : 0;
        const int field = teams::IsNationSide(userSide, level) ? p->m_Person->m_Nationality : p->m_Person->m_Club;
        if (field != PlayerClubId) continue;
        // The first match in list order is marked as human, which lets the second
        // SelectLocalPlayer below find him.
        p->m_controller = TPlayer::kHuman;
        break;
    }
    localPlayer = TPlayer::SelectLocalPlayer();
    if (!localPlayer) AppLog("SetUpLocalPlayer: no footballer of the user's side, nobody steered", LOG_ERROR);
    return 0;
}

int TMatchEngine::SetUpAStar()
{
    // The cell sizes are cut to whole numbers, so the cells can cover slightly less than the
    // pitch: a width of 1000 in 30 columns would give 33, or 990 in all.
    astar_tsx = static_cast<int>(PitchWidth / static_cast<float>(astar_cols));
    astar_tsy = static_cast<int>(PitchLength / static_cast<float>(astar_rows));
    // The dribbler's route: diagonal steps allowed, no random costs in a match.
    pathfinder.SetMap(Grid, astar_cols, astar_rows);
    pathfinder.Diagonals = 1;
    pathfinder.Randomity = 0;
    return 0;
}
