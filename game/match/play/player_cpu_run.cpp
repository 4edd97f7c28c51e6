// The computer's running: the movement input toward the destination and the
// sprint decision, the small shifts of a destination (making way, the
// periodic drift, dashing into space, the offside line, man-marking, the
// dribbler's target, all through one repulsion rule) and the line of sight
// the passing and shooting choices ask.
#include "game/match/play/cpu_geometry.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/formation.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

float CosD(double degrees) { return static_cast<float>(std::cos(degrees * kRad)); }
float SinD(double degrees) { return static_cast<float>(std::sin(degrees * kRad)); }

// The formation stays the club's property; null when the player has no club or the club no
// formation, so callers must check.
const TFormation* FormationOf(const TPlayer& p)
{
    const TClub* club = p.GetClub();
    return club ? club->m_Formation.get() : nullptr;
}

} // namespace

float PointToPointDist(float x1, float z1, float x2, float z2)
{
    const float dx = x2 - x1, dz = z2 - z1;
    return std::sqrt(dx * dx + dz * dz);
}

// Finds the point of the segment nearest to the centre. The clamp keeps it between the ends: for
// (0,0) to (10,0) and centre (12,1), t is 1.2, cut to 1, so the distance is taken from (10,0),
// about 2.24. Radius 3 hits, radius 2 misses; exact touching is a miss.
int LineToCircle(float x1, float z1, float x2, float z2, float cx, float cz, float r)
{
    const float dx = x2 - x1, dz = z2 - z1;
    const float len2 = dx * dx + dz * dz;
    // A zero-length segment is its start point.
    const float t = len2 > 0 ? std::clamp((dx * (cx - x1) + dz * (cz - z1)) / len2, 0.0f, 1.0f) : 0.0f;
    const float nx = x1 * (1 - t) + x2 * t, nz = z1 * (1 - t) + z2 * t;
    return PointToPointDist(cx, cz, nx, nz) < r ? 1 : 0;
}

// ---- the movement input --------------------------------------------------------------------

int TPlayer::UpdateJoyDeviceRunningCPU()
{
    TJoyDevice& joy = Joy();
    const float d = GetDistance(GetX(), GetZ(), m_desX, m_desZ) / Scale();
    // Negated because headings such as m_facing turn the opposite way to GetDirection.
    joy.direction = -GetDirection(GetX(), GetZ(), m_desX, m_desZ);
    // Within a quarter yard he stands still. Beyond that the input grows with distance but never
    // drops below 0.25: half a yard gives 0.25, 1.875 yards gives 0.5, and 3.75 yards or more
    // gives full speed.
    joy.inputvectorlength = d < 0.25f ? 0.0f : std::clamp(d / 3.75f, 0.25f, 1.0f);

    joy.b_sprinting = 0;
    const TBall* ball = TBall::SelectActiveBall();
    // Sprinting is decided afresh each step and, in this block, just for open play; at set pieces
    // it stays off.
    if (matchengine && matchengine->m_PlayStatus == 1 && ball) {
        TMatchEngine& me = *matchengine;
        int sprint = 0;
        if (ball->m_iControlledBy != 0 && m_team != me.m_iAttackingTeam) {
            // The two nearest the ball press.
            sprint = m_DistanceOrder <= 2 ? 1 : 0;
        } else if (ball->m_iControlledBy != 0) {
            // The man on the ball: later lines overrule earlier ones. Free space ahead or a close
            // opponent starts a sprint, but having to turn more than 60 degrees to the ball, or
            // being central and near goal, cancels it. His team-mates match no case here and do
            // not sprint on account of the ball.
            if (ball->m_iControlledBy == PersonId() && me.SpotOnPitch(GetMetaX(), GetMetaZ(), 0)) {
                if (m_DistToNearestOpponentGoalside > 12) sprint = 1;
                if (m_DistToNearestOpponent < 5 && m_DistanceToBall > 0.25f) sprint = 1;
                if (GetDiffBetweenTwoAngles(static_cast<float>(m_facing), static_cast<float>(m_DirectionToBall), 1) > 60)
                    sprint = 0;
                if (m_DistanceToGoalOpp < 25 && std::fabs(GetX()) < Yards(16)) sprint = 0;
            }
        } else if (m_DistanceOrder == 1) {
            // A loose ball: the nearest man sprints if it is far away or an opponent might get
            // there first. Close to a ball that is moving across him he slows down, so as not to
            // overrun it.
            if (m_DistanceToBall > 5 || m_DistanceToBall > m_DistToNearestOpponent / 2) sprint = 1;
            if (m_DistanceToBall < 4 && GetDiffBetweenTwoAngles(static_cast<float>(m_DirectionToBall),
                                                                static_cast<float>(m_DirectionToMetaBall), 1) > 15)
                sprint = 0;
        }
        // Overrules every cancellation above: more than 30 yards from his destination anyone
        // sprints.
        if (d > 30) sprint = 1;
        joy.b_sprinting = sprint;
    }
    // Stands outside the open-play block so that a dismissed player hurries off in any play
    // status.
    if (m_state == kSentOff) joy.b_sprinting = 1;
    // With a kick prepared he keeps moving at full input even at his destination, where the length
    // would otherwise be 0.
    if (m_kickpower != 0) joy.inputvectorlength = 1;
    return 0;
}

// ---- repulsion and the destination shifts ----------------------------------------------------

int TPlayer::pow(int a, int n)
{
    // Saturates instead of overflowing.
    long long r = a;
    // The product starts at a and is multiplied n more times, so the result is a to the power n +
    // 1: pow(3, 2) gives 27. Checking after each step keeps r within int range before the next
    // multiplication, so the long long cannot overflow either.
    for (int i = 0; i < n; ++i) {
        r *= a;
        if (r > INT_MAX || r < INT_MIN) return r > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(r);
}

// Pushes a destination away from (x, z), along the line from the player to that point. The
// caller's desX and desZ are changed in place, so several repulsions add up.
int TPlayer::DoRepulsion(float x, float z, float& desX, float& desZ, double strength)
{
    const float yards = GetDistance(GetX(), GetZ(), x, z) / Scale();
    // A footballer without a size counts as touching.
    int g = radius > 0 ? static_cast<int>(std::min(yards / radius, 1e6f)) : 1;
    // At least 1, which caps the push at the full strength and avoids a division by zero. With
    // strength 100, g = 1 moves the destination 100 units, g = 2 moves it 12.5 and g = 3 about
    // 3.7.
    if (g < 1) g = 1;
    const double push = strength / static_cast<double>(TPlayer::pow(g, 2));
    const double b = GetDirection(GetX(), GetZ(), x, z);
    desX = static_cast<float>(desX - push * std::cos(b * kRad));
    desZ = static_cast<float>(desZ - push * std::sin(b * kRad));
    return 0;
}

int TPlayer::MakeWay()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return 0;
    // Applies to the attacking side's outfield players who are not going for the ball; pushing a
    // chaser or dribbler away would keep him from reaching it.
    if (m_team != matchengine->m_iAttackingTeam || SelectionNo() == 0 || m_state == kChasing || m_state == kDribbling)
        return 0;
    DoRepulsion(ball->GetX(), ball->GetZ(), m_desX, m_desZ, 50);
    return 0;
}

int TPlayer::Motion()
{
    if (SelectionNo() == 0) return 0;
    // On for three seconds, off for three: at 7000 ms the remainder is 1000 and the shift applies,
    // at 10000 ms it is 4000 and it does not.
    if (MatchMillisecs() % 6000 >= 3000) return 0;
    // Adds to the destination that stands, so a fresh one must be set before each call or the
    // shifts pile up.
    m_desX += Yards(5) * CosD(m_DirectionToBall);
    m_desZ += Yards(5) * SinD(m_DirectionToBall);
    return 0;
}

int TPlayer::DoDribbling()
{
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    const float gx = static_cast<float>(GetGoalX()), gz = static_cast<float>(GetGoalZ(1));
    const float b = GetDirection(GetX(), GetZ(), gx, gz);
    // A short target five yards toward goal, renewed on each call, which the repulsions below can
    // bend around opponents.
    m_desX = GetX() + Yards(5) * CosD(b);
    m_desZ = GetZ() + Yards(5) * SinD(b);
    // Clean through, he heads for the goal itself; the repulsions still apply to that target.
    if (CleanThrough()) m_desX = gx, m_desZ = gz;
    const int other = GetOpponentTeam();
    for (TGameObject* o : List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p || p->m_team != other) continue;
        if (GetDistance(GetX(), GetZ(), p->GetX(), p->GetZ()) < Yards(15))
            DoRepulsion(p->GetX(), p->GetZ(), m_desX, m_desZ, 100);
    }
    // Off the touch lines.
    DoRepulsion(static_cast<float>(me.SideLineL), GetZ(), m_desX, m_desZ, 150);
    // Both lines are taken at his own z, so they push him sideways only, and midway between them
    // the two pushes cancel out.
    DoRepulsion(static_cast<float>(me.SideLineR), GetZ(), m_desX, m_desZ, 150);
    return 0;
}

int TPlayer::CheckDashSpace()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || SelectionNo() < 1 || m_team != matchengine->m_iAttackingTeam) return 0;
    // The man on the ball is steered by DoDribbling, not by a dash.
    if (ball && ball->m_iControlledBy != 0 && ball->m_iControlledBy == PersonId()) return 0;
    const TFormation* formation = FormationOf(*this);
    if (!formation || formation->GetRowFromSelectionNo(SelectionNo()) <= 0) return 0;
    int a = 0;
    switch (GetShootingDirection()) {
    // Forward and inward at 50 degrees to the goal line. Shooting toward positive z with a
    // destination right of centre, 130 degrees moves it about 6.4 yards inward and 7.7 forward.
    case 1: a = m_desX > 0 ? 130 : 50; break;
    case -1: a = m_desX < 0 ? 310 : 230; break;
    default: break;
    }
    const float cx = m_desX + Yards(10) * CosD(a), cz = m_desZ + Yards(10) * SinD(a);
    int id = 0;
    // The dash is taken only if no opponent is within 5 of the new spot; otherwise the old
    // destination stands.
    if (matchengine->GetDistanceToNearestPlayer(cx, cz, 0, id, GetOpponentTeam(), 0, 0) > 5) m_desX = cx, m_desZ = cz;
    return 0;
}

int TPlayer::CheckOffsideTrap(int withBall)
{
    if (!matchengine) return 0;
    const int dir = GetShootingDirection();
    if (withBall) {
        const TBall* ball = TBall::SelectActiveBall();
        // With the ball in play between feet, this branch acts just for a player already flagged
        // offside.
        if (!m_OffSide || !ball || ball->m_iControlledBy == 0) return 0;
        const TPlayer* opp = m_NearestOpponentId > 0 ? SelectPlayerById(m_NearestOpponentId) : nullptr;
        // Drops him five yards to his own side of where the nearest opponent is heading.
        if (opp) m_desZ = opp->m_desZ - Yards(5) * static_cast<float>(dir);
        return 0;
    }
    const TFormation* formation = FormationOf(*this);
    if (!formation) return 0;
    const int n = SelectionNo();
    const int side = formation->GetSideFromSelectionNo(n);
    // Only position 13 on sides 20 and 22 is adjusted; the men at position 13 on side 21 set the
    // line.
    if (formation->GetPosFromSelectionNo(n) != 13 || (side != 20 && side != 22)) return 0;
    if (dir != 1 && dir != -1) return 0;
    bool found = false;
    float line = 0;
    for (TGameObject* o : List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p || p->m_team != m_team || !p->m_Person) continue;
        const int m = p->SelectionNo();
        if (formation->GetPosFromSelectionNo(m) != 13 || formation->GetSideFromSelectionNo(m) != 21) continue;
        const float z = p->GetZ();
        // Takes the deepest of them inside their own half. Shooting toward positive z, men at -30,
        // -22 and 5 give a line of -30, since 5 is in the other half.
        if (dir == 1 && z < 0 && (!found || z < line)) line = z, found = true;
        if (dir == -1 && z > 0 && (!found || z > line)) line = z, found = true;
    }
    if (!found) return 0;
    line = static_cast<float>(static_cast<int>(line));
    // Moves up a player who stands deeper than the line; one ahead of it keeps his destination.
    // With nobody in the own half there is no line and nothing changes.
    if ((dir == 1 && GetZ() < line) || (dir == -1 && GetZ() > line)) m_desZ = line;
    return 0;
}

int TPlayer::CheckMarking(int withBall)
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || withBall || SelectionNo() < 1 || m_NearestOpponentId <= 0) return 0;
    // The taker and his buddy stay unmarked, as a marker would end up crowding the set piece.
    if (ball && (m_NearestOpponentId == ball->m_iSetPieceTaker || m_NearestOpponentId == ball->m_iSetPieceBuddy))
        return 0;
    const TPlayer* opp = SelectPlayerById(m_NearestOpponentId);
    if (!opp) return 0;
    // Marking must suit his present job: the opponent within ten yards of his destination, the
    // ball nearer than 50 and his own byline nearer than 30.
    if (GetDistance(opp->GetX(), opp->GetZ(), m_desX, m_desZ) > Yards(10) || m_DistanceToBall >= 50 ||
        GetDistanceToByline(0) >= 30)
        return 0;
    // Only the nearest team-mate to where the opponent heads marks him.
    int id = 0;
    matchengine->GetDistanceToNearestPlayer(opp->m_desX, opp->m_desZ, 0, id, opp->GetOpponentTeam(), 0, 0);
    if (id == 0 || id != PersonId()) return 0;
    m_desX = opp->GetMetaX();
    // Stands goalside, four yards nearer his own goal than the opponent's projected position.
    m_desZ = opp->GetMetaZ() - static_cast<float>(static_cast<int>(Yards(4) * static_cast<float>(GetShootingDirection())));
    m_state = kMarking;
    return 0;
}

// ---- sight -----------------------------------------------------------------------------------

int TPlayer::CanSeeEntity(const e3d::EntityPtr& target, bool keepersBlock)
{
    if (!matchengine || !target) return 0;
    const TMatchEngine& me = *matchengine;
    // Half the vision ability, kept between 10 and 50: 80 gives 40, while a player without a
    // person gets 10. The same figure widens both the distance and the angle below.
    const int v = std::clamp(static_cast<int>((m_Person ? m_Person->m_AbVisionF : 0.0f) / 2), 10, 50);
    const float x = GetX(), z = GetZ();
    const float tx = e3d::EntityX(target, 1), tz = e3d::EntityZ(target, 1);
    const float r = GetDistance(x, z, tx, tz) / Scale();
    const float toTarget = static_cast<float>(static_cast<int>(-GetDirection(x, z, tx, tz)));
    const float off = GetDiffBetweenTwoAngles(static_cast<float>(m_facing), toTarget, 1);
    // A target is lost only when it is both too far and too far to the side. A near one is noticed
    // even behind his back, a distant one as long as he faces it.
    if (r > static_cast<float>(me.cMinvisionDistance + v) && off > static_cast<float>(me.cMinVisionAngle + v)) return 0;
    const int other = GetOpponentTeam();
    for (TGameObject* o : List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        // Team-mates never block the view; the opposing keeper does so only if the caller asks for
        // it.
        if (!p || p->m_team != other || (!keepersBlock && p->IsKeeper())) continue;
        const float mx = p->GetMetaX(), mz = p->GetMetaZ();
        const float d = std::clamp(GetDistance(x, z, mx, mz) / Scale(), 0.5f, 4.0f);
        // Anyone within half a yard is ignored, or a man marking him tightly would hide the whole
        // pitch. The exact comparison works because clamp returns the bound itself.
        if (d == 0.5f) continue;
        // A nearer blocker hides a narrower cone.
        const float blocking = me.cPlayerRadius * d * 2.75f;
        // Tested where the blocker stands and where he is heading, so a lane about to close counts
        // as closed. The blocking radius at two yards is 5.5 times cPlayerRadius, from four yards
        // on 11 times.
        if (LineToCircle(x, z, tx, tz, p->GetX(), p->GetZ(), blocking)) return 0;
        if (LineToCircle(x, z, tx, tz, mx, mz, blocking)) return 0;
    }
    return 1;
}
