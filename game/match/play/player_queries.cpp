// The footballer's questions about the pitch: ends, distances, bearings and
// whether he is clean through.
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Divides pitch units back to the scale the distance limits are written in. Falls back to 1, so
// the divisions below cannot be by zero.
float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

} // namespace

int TPlayer::PersonId() const { return m_Person ? m_Person->m_Id : 0; }

// -1 for a player without a person, kept apart from 0, which means the keeper.
int TPlayer::SelectionNo() const { return m_Person ? m_Person->m_SelectionNo : -1; }

// 1 means towards GoalLine1, the high z end, and -1 towards GoalLine2. Teams swap in half 2; in
// half 3 both shoot at the same end, so the attacking team has 1 and the defending one -1.
int TPlayer::GetShootingDirection() const
{
    if (!matchengine || (m_team != 1 && m_team != 2)) return 0;
    const int half = matchengine->half;
    if (half == 3) return m_team == matchengine->m_iAttackingTeam ? 1 : -1;
    const int first = half == 2 ? -1 : 1;
    return m_team == 1 ? first : -first;
}

int TPlayer::GetRunningDirection() const { return GetMyDirection() >= 180 ? 1 : -1; }

// 0 asks for his own goal line, 1 for the one he attacks. An answer of 0 also stands for no engine
// or an unknown team.
int TPlayer::GetGoalZ(int which) const
{
    if (!matchengine || (which != 0 && which != 1)) return 0;
    const int dir = which == 1 ? GetShootingDirection() : -GetShootingDirection();
    return dir == 1 ? matchengine->GoalLine1 : dir == -1 ? matchengine->GoalLine2 : 0;
}

float TPlayer::GetDistanceToByline(int which) const
{
    return std::fabs(static_cast<float>(GetGoalZ(which)) - GetZ()) / Scale();
}

float TPlayer::GetDistanceToSideLine(int side) const
{
    if (!matchengine) return 0;
    if (side == 0) return std::fabs(static_cast<float>(matchengine->SideLineR) - GetX()) / Scale();
    if (side == 1) return std::fabs(static_cast<float>(matchengine->SideLineL) - GetX()) / Scale();
    return 0;
}

// With meta 1 it measures to the ball's meta position instead of its current one. No ball gives 0,
// which reads like being on top of it.
float TPlayer::GetDistanceToBall(int meta) const
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || (meta != 0 && meta != 1)) return 0;
    const float bx = meta ? ball->GetMetaX() : ball->GetX();
    const float bz = meta ? ball->GetMetaZ() : ball->GetZ();
    return GetDistance(GetX(), GetZ(), bx, bz) / Scale();
}

float TPlayer::GetDistanceFromGoal(int which) const
{
    return GetDistance(GetX(), GetZ(), static_cast<float>(GetGoalX()), static_cast<float>(GetGoalZ(which))) / Scale();
}

int TPlayer::GetDirectionToBall(int meta) const
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || (meta != 0 && meta != 1)) return 0;
    const float bx = meta ? ball->GetMetaX() : ball->GetX();
    const float bz = meta ? ball->GetMetaZ() : ball->GetZ();
    return static_cast<int>(-GetDirection(GetX(), GetZ(), bx, bz));
}

int TPlayer::GetGoalside() const
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return 0;
    const float bz = ball->GetZ(), pz = GetZ();
    const int half = matchengine->half;
    // Goalside means between the ball and his own goal. Team 1 defends the low z end in half 1, so
    // at z 10 with the ball at 20 the answer is 1. In half 3 both teams use that same test.
    if (m_team == 1) return (half == 1 || half == 3) ? pz < bz : half == 2 ? pz > bz : 0;
    if (m_team == 2) return half == 1 ? pz > bz : (half == 2 || half == 3) ? pz < bz : 0;
    return 0;
}

TClub* TPlayer::GetClub() const
{
    if (!matchengine) return nullptr;
    return m_team == 1 ? matchengine->Club1 : m_team == 2 ? matchengine->Club2 : nullptr;
}

int TPlayer::GetOpponentTeam() const { return m_team == 1 ? 2 : m_team == 2 ? 1 : 0; }

bool TPlayer::PlayerInBox() const
{
    if (!matchengine) return false;
    const float px = GetX(), pz = GetZ();
    // Covers the boxes at both ends: within their width and not strictly between the two box
    // lines, so standing on a line counts as inside.
    return matchengine->PenBoxL <= px && px <= matchengine->PenBoxR &&
           !(matchengine->PenBoxD2 < pz && pz < matchengine->PenBoxD1);
}

int TPlayer::ValidatePitchPosition(float& px, float& pz, int margin) const
{
    if (!matchengine) return 0;
    // These men may stand outside the lines: the keeper, the sent off and the injured. So may
    // everyone in statuses 7 and 9, when places in the tunnel are handed out.
    if (SelectionNo() == 0 || m_state == kSentOff || (m_Person && m_Person->m_MatchInjured > 0)) return 0;
    const int ps = matchengine->m_PlayStatus;
    if (ps == 7 || ps == 9 || matchengine->challenge_type == 2) return 0;
    const bool setPiece = (ps >= 2 && ps <= 7) || ps == 10;
    const TBall* ball = TBall::SelectActiveBall();
    // Lets the man on the ball at a set piece stay outside, as a thrower must.
    if (setPiece && ball && PersonId() != 0 && ball->m_iControlledBy == PersonId()) return 0;
    const float m = Yards(static_cast<float>(margin));
    // The margin narrows the field on each side, so QuickSetPositions with 4 keeps men 4 yards
    // inside the lines.
    px = std::max(px, matchengine->SideLineL + m);
    px = std::min(px, matchengine->SideLineR - m);
    pz = std::min(pz, matchengine->GoalLine1 - m);
    pz = std::max(pz, matchengine->GoalLine2 + m);
    return 0;
}

int TPlayer::CleanThrough() const
{
    const int opp = GetOpponentTeam();
    bool any = false;
    int nearest = 0;
    for (TGameObject* o : List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p || p->m_team != opp || p->SelectionNo() == 0) continue;
        // An opponent's own goal is the one this player attacks, so the two distances compare
        // directly. The keeper is left out, and the fraction is cut off.
        const int d = static_cast<int>(p->m_DistanceToGoalOwn);
        if (!any || d < nearest) nearest = d;
        any = true;
    }
    if (!any) return 0;
    // He is through when no outfield opponent is more than about 1.5 nearer that goal: from 20
    // out, a nearest man at 19 passes (19 > 18.5) and one at 18 does not. With no opponents found
    // the answer is 0.
    return nearest > m_DistanceToGoalOpp - 1.5f ? 1 : 0;
}

float TPlayer::GetDistanceOfNearestOpponentAhead()
{
    const int opp = GetOpponentTeam();
    const TPlayer* best = nullptr;
    float bestD = 0;
    for (TGameObject* o : List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        // Ahead means nearer to the goal he attacks. Unlike CleanThrough, this counts the keeper.
        if (!p || p->m_team != opp || !(p->m_DistanceToGoalOwn < m_DistanceToGoalOpp)) continue;
        const float d = GetDistance(GetX(), GetZ(), p->GetX(), p->GetZ());
        if (!best || d < bestD) best = p, bestD = d;
    }
    // Callers get the distance, while the id is left in this field; 0 goes with the huge distance
    // returned when nobody is ahead.
    m_NearestOpponentAheadId = best ? best->PersonId() : 0;
    return best ? bestD / Scale() : 9999999.0f / Scale();
}

int TPlayer::GetKeeperId(int team)
{
    if (!matchengine || (team != 1 && team != 2)) return 0;
    const TClub* club = team == 1 ? matchengine->Club1 : matchengine->Club2;
    if (!club) return 0;
    // Looks in the club's squad rather than among the objects on the pitch; 0 means no keeper was
    // found.
    for (const auto& person : club->l_Squad)
        if (person && person->m_SelectionNo == 0) return person->m_Id;
    return 0;
}
