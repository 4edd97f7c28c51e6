// The computer's kicks: once per step what a computer footballer does with
// the ball by his state and the set piece, and the choices behind it (pass
// receiver and height, knock-on, clearance, cross, shot, header kind). A
// chosen kick waits in m_kicktype for the ball contact to play it.
#include "app/applog.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>
#include <string>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
// Starting value for both minimum searches in CheckQuickPassCPU; a team-mate's potential has to be
// below it to count at all.
constexpr int kNoPotential = 99999999;

// World units per yard. It falls back to 1 without an engine or with a zero scale, so callers can
// divide by it unconditionally.
float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

int MatchType() { return matchengine ? matchengine->FixtureMatchType() : 0; }

int PlayStatus() { return matchengine ? matchengine->m_PlayStatus : 0; }

} // namespace

// Returns 0 on every path; the outcome lies in m_kicktype, m_kickpower and m_kickdirection. The
// buttons are cleared first, so a choice made in an earlier step leaves no button pressed.
int TPlayer::UpdateJoyDeviceKickingCPU()
{
    ResetKickButtons();
    TBall* ball = TBall::SelectActiveBall();
    switch (m_state) {
    case kFormation:
    case kCovering: m_kickpower = 0; break;
    case kChasing:
        m_kickpower = 0;
        CheckKnocking();
        break;
    case kDribbling:
        if (SelectionNo() == 0) {
            // m_iHeld doubles as flag and time stamp: 0 means not in his hands, otherwise it is
            // the match millisecond he took the ball. Held since 12000, it is let go from 15001
            // on.
            if (!ball || ball->m_iHeld == 0) break;
            // The keeper holds it three seconds before he lets it go.
            if (MatchMillisecs() - ball->m_iHeld > 3000) {
                if (MatchType() == 6) CheckQuickPassCPU(1);
                else CheckKeeperKickCPU();
            } else if (MatchType() == 8) {
                QuickShotCPU();
            }
            break;
        }
        // A kick already chosen is left alone until it has been played; choosing again each step
        // would keep changing it before the foot meets the ball.
        if (m_kicktype != 0 || !CheckTouchingBall()) break;
        // The order is the priority: clear the danger, then shoot, then cross, then pass. The
        // first choice that returns non-zero stops the chain, and the knock-on is tried when all
        // four decline.
        if (CheckHoofItCPU() || CheckShootCPU() || CheckCrossItCPU() || CheckQuickPassCPU(0)) break;
        CheckKnocking();
        break;
    case kSetPieceTaker: {
        if (!ball || !ball->m_bSetPieceReady || !matchengine) break;
        TMatchEngine& me = *matchengine;
        switch (me.m_PlayStatus) {
        case 2:
            // The throw takes at least two steps: the first asks for the lifting animation, and a
            // later one, with that sequence running and its time at 0, picks the receiver. The
            // pass is forced because the thrower cannot keep the ball.
            if (e3d::AnimSeq(mesh) != CANIM_THROWLIFT) MyAnimSeq = CANIM_THROWLIFT;
            else if (e3d::AnimTime(mesh) == 0) CheckQuickPassCPU(1);
            break;
        case 3: CheckHoofItCPU(); break;
        case 4: QuickShotCPU(); break;
        case 5:
            // Under 35 from goal, 19 draws in 20 shoot directly. A taker with selection number 0
            // always takes this branch. Otherwise CheckShootCPU decides, and if it declines the
            // pass is forced so that the free kick gets taken.
            if ((m_DistanceToGoalOpp < 35 && Rand(1, 20) > 1) || SelectionNo() == 0) QuickShotCPU();
            else if (!CheckShootCPU()) CheckQuickPassCPU(1);
            break;
        case 6:
        case 10: CheckShootCPU(); break;
        case 7: {
            // The kick-off is retried each step until everybody stands in position.
            if (CheckAllPlayersInPosition() != 1) break;
            if (ball->m_iSetPieceBuddy > 0) {
                const TPlayer* buddy = SelectPlayerById(ball->m_iSetPieceBuddy);
                if (!buddy) break;
                // The kick-off is rolled to the buddy at once.
                m_kickdirection = GetDirection(GetX(), GetZ(), buddy->GetX(), buddy->GetZ());
            } else {
                // Nobody else may take it (a manager may play on with fewer
                // than eleven): he plays it forward himself, or the match
                // would stand at the kick-off for good.
                m_kickdirection = GetDirection(GetX(), GetZ(), static_cast<float>(GetGoalX()),
                                               static_cast<float>(GetGoalZ(1)));
            }
            // This case plays the ball itself instead of leaving a kick type for the contact, so
            // direction and power must both be set before the Kick call.
            m_kickpower = ball->cKnockPower;
            ball->Kick(*this, 2, 0);
            break;
        }
        case 8: me.QuickSet = 0; break;
        default: break;
        }
        break;
    }
    default: break;
    }
    return 0;
}

// Prepares kick type 1 at power 1 and leaves m_kickdirection as it was, so a caller that wants a
// certain direction has to set it.
int TPlayer::QuickShotCPU()
{
    m_kickpower = 1;
    m_kicktype = 1;
    Joy().ResetKicks();
    return 0;
}

// ---- passes ----------------------------------------------------------------------------------

int TPlayer::CheckQuickPassCPU(int forced)
{
    // The lowest m_PassPotential wins. An outfield player competes against his team-mates with his
    // own value, so unforced he passes only when somebody beats him. Returns 1 when a pass is
    // prepared.
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    const int self = PersonId();
    m_iQuickPassId = self;
    int lowest = kNoPotential, second = kNoPotential, secondId = 0;
    for (TGameObject* o : List()) {
        auto* p = dynamic_cast<TPlayer*>(o);
        if (!p || p->m_team != m_team || p->m_state == kSentOff) continue;
        const int n = p->SelectionNo();
        // Leaves out the goalkeeper (0) and everyone numbered above 10, so a pass never goes back
        // to the keeper.
        if (n < 1 || n > 10) continue;
        // Unforced, a receiver must be in sight. Forced, sight does not matter, because the ball
        // has to be released anyway.
        if (!(forced == 1 || p == this || CanSeeEntity(p->meta_entity))) continue;
        const float v = p->m_PassPotential;
        if (v < static_cast<float>(lowest)) {
            // The old lowest is dropped, not moved to second.
            lowest = static_cast<int>(v);
            m_iQuickPassId = p->PersonId();
        } else if (v < static_cast<float>(second)) {
            second = static_cast<int>(v);
            secondId = p->PersonId();
        }
    }
    // Nobody beat him. Unforced he keeps the ball; forced he uses the runner-up, or shoots if
    // there is none. That last path returns 0 although a kick has been prepared.
    if (m_iQuickPassId == self) {
        if (forced != 1) return 0;
        if (secondId == 0) {
            QuickShotCPU();
            return 0;
        }
        m_iQuickPassId = secondId;
    }
    const TPlayer* receiver = m_iQuickPassId > 0 ? SelectPlayerById(m_iQuickPassId) : nullptr;
    if (!receiver) return 0;
    // The passer's own destination is overwritten too: it becomes the spot where the receiver
    // stands now.
    m_desX = receiver->GetX();
    m_desZ = receiver->GetZ();
    const float rx = static_cast<float>(static_cast<int>(receiver->GetX()));
    const float rz = static_cast<float>(static_cast<int>(receiver->GetZ()));
    const float d = GetDistance(GetX(), GetZ(), rx, rz) / Scale();
    const float b = GetDirection(GetX(), GetZ(), rx, rz);
    m_kicktype = 2;
    // Type 3, also used by the cross, replaces type 2 for passes over 40 yards and for throw-ins
    // (status 2), without looking at opponents.
    if (d > 40 || me.m_PlayStatus == 2) {
        m_kicktype = 3;
    } else {
        // Looks for an opponent around the middle of the pass. At 30 yards, one nearer than 5 to
        // the midpoint is enough for type 3; at 18 yards he must be nearer than 3, and flair plus
        // passing must exceed 180.
        const float mx = GetX() + Yards(d / 2) * static_cast<float>(std::cos(b * kRad));
        const float mz = GetZ() + Yards(d / 2) * static_cast<float>(std::sin(b * kRad));
        int id = 0;
        const int n = me.GetDistanceToNearestPlayer(mx, mz, 0, id, GetOpponentTeam(), 0, 0);
        const float skill = m_Person ? m_Person->m_AbFlairF + m_Person->m_AbPassingF : 0.0f;
        if (static_cast<float>(n) < d / 6 && (skill > 180 || d > 25)) m_kicktype = 3;
    }
    m_kickpower = 1;
    Joy().ResetKicks();
    AppLog("PassingTo:" + std::to_string(m_iQuickPassId));
    return 1;
}

// ---- knock-on, clearance, cross --------------------------------------------------------------

int TPlayer::CheckKnocking()
{
    // A knock-on already waiting is kept, so its random direction is not drawn again each step.
    if (m_kicktype == 4) return 1;
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    const float mx = GetMetaX(), mz = GetMetaZ(), x = GetX(), z = GetZ();
    // Running out over a touch line.
    if ((mx > x && mx > me.SideLineR - Yards(3)) || (mx < x && mx < me.SideLineL + Yards(3))) m_kicktype = 4;
    // Over a goal line.
    if ((mz < z && mz < me.GoalLine2 + Yards(5)) || (mz > z && mz > me.GoalLine1 - Yards(5))) {
        m_kicktype = 4;
        // This direction survives only on the early returns below that leave it alone, such as the
        // quick shot; a real knock-on gets its direction at the end.
        const int draw = Rand(1, 2);
        if (z >= 0) m_kickdirection = draw == 1 ? 340.0f : 20.0f;
        else m_kickdirection = draw == 1 ? 200.0f : 160.0f;
    }
    if (m_kicktype != 4) return 0;
    // Looks for something better than a knock-on: a clearance near his own byline, a pass under
    // pressure, a shot in front of goal. These return 0 because the kick type is then no longer 4.
    // A clearance or pass that declines leaves type 4 standing, and the knock-on goes ahead.
    if (GetDistanceToByline(0) < 7) {
        if (CheckHoofItCPU()) return 0;
    } else if (m_DistToNearestOpponent < 7) {
        if (CheckQuickPassCPU(0)) return 0;
    } else if (GetDistanceToByline(1) < 10 && std::fabs(x) < Yards(10)) {
        QuickShotCPU();
        return 0;
    }
    m_kickpower = 0;
    AppLog("Check Knock");
    // Aims at the goal he is running toward, which is his own when he runs back, with up to 10
    // degrees of scatter.
    const float gz = static_cast<float>(GetRunningDirection() == GetShootingDirection() ? GetGoalZ(1) : GetGoalZ(0));
    m_kickdirection = -GetDirection(x, z, static_cast<float>(GetGoalX()), gz);
    m_kickdirection += static_cast<float>(Rnd(-10, 10));
    return 1;
}

// Applies within 30 of his own byline when an opponent is closer than 7.5. At a goal kick (status
// 3) the pressure is not required. Match type 6 never clears the ball this way.
int TPlayer::CheckHoofItCPU()
{
    if (!matchengine) return 0;
    if (GetDistanceToByline(0) >= 30 || MatchType() == 6) return 0;
    if (!(m_DistToNearestOpponent < 7.5f || PlayStatus() == 3)) return 0;
    AppLog("HOOF");
    m_kickpower = 1;
    m_kicktype = 1;
    Joy().b_shooting = 0;
    const int dir = GetShootingDirection();
    // Straight upfield with 20 degrees of spread: 250 to 290 when shooting toward positive z, 70
    // to 110 the other way.
    if (dir == 1) m_kickdirection = static_cast<float>(270 + Rand(-20, 20));
    else if (dir == -1) m_kickdirection = static_cast<float>(90 + Rand(-20, 20));
    return 1;
}

int TPlayer::CheckCrossItCPU()
{
    if (!matchengine || !CheckCrossZone()) return 0;
    AppLog("CheckCrossItCPU");
    // 11 yards beyond the attacked goal line, where the crosses have always aimed.
    const float tz = static_cast<float>(
        static_cast<int>(static_cast<float>(GetGoalZ(1)) + static_cast<float>(GetShootingDirection()) * Yards(11)));
    int id = 0;
    const int n = matchengine->GetDistanceToNearestPlayer(0, tz, 0, id, m_team, PersonId(), 0);
    // Written even when no cross follows, so an earlier receiver is lost after this call.
    m_iQuickPassId = id;
    // A cross needs a team-mate within 20 of the aiming point. Under 10 from the byline it is
    // played regardless, even with nobody found (id 0).
    if ((id != 0 && n < 20) || GetDistanceToByline(1) < 10) {
        m_kicktype = 3;
        m_kickpower = 0;
        Joy().ResetKicks();
        return 1;
    }
    return 0;
}

// ---- shots and headers -----------------------------------------------------------------------

int TPlayer::CheckShootCPU()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    // Point-blank range, a penalty (6) or a shoot-out kick (10) skips the aiming and the sight
    // test below.
    if (m_DistanceToGoalOpp < 12 || me.m_PlayStatus == 6 || me.m_PlayStatus == 10) {
        QuickShotCPU();
        return 1;
    }
    // Aim away from the keeper's side; with him central, alternate each half second.
    int side = static_cast<int>((MatchMillisecs() / 500) % 2);
    // Stays 0 when the opponents have no keeper on the pitch; the distance test below then shoots
    // at once.
    int k = 0;
    const int other = GetOpponentTeam();
    for (TGameObject* o : List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p || p->m_team != other || p->SelectionNo() != 0) continue;
        k = static_cast<int>(GetDistance(GetX(), GetZ(), p->GetMetaX(), p->GetMetaZ()));
        if (p->GetX() < -Yards(1)) side = 1;
        if (p->GetX() > Yards(1)) side = 0;
        break;
    }
    const int yard = static_cast<int>(Yards(1));
    const float px = static_cast<float>(side == 0 ? me.GoalPostL + yard : me.GoalPostR - yard);
    // Both goals' aiming points move, whichever goal is attacked; they belong to the engine and
    // are shared by all players, so the sight test must follow in the same call.
    if (me.goal1pivot) e3d::PositionEntity(me.goal1pivot, px, GetY(), static_cast<float>(me.GoalLine1));
    if (me.goal2pivot) e3d::PositionEntity(me.goal2pivot, px, GetY(), static_cast<float>(me.GoalLine2));
    if (static_cast<float>(k) < Yards(10)) {
        QuickShotCPU();
        return 1;
    }
    const float range = static_cast<float>(me.cMaxShootingDistance);
    // With a maximum of 35, anything under 14 goes straight to the sight test, while 14 to 35 also
    // needs a lucky draw. Shooting 60 against a limit of 6000 succeeds on 59 draws, about one step
    // in a hundred. A player clean through declines the long shot and runs on.
    if (m_DistanceToGoalOpp >= range / 2.5f) {
        if (m_DistanceToGoalOpp > range) return 0;
        const int limit = me.cDribblingAdvanced ? 2000 : 6000;
        const bool drawn = static_cast<float>(Rand(1, limit)) < (m_Person ? m_Person->m_AbShootingF : 0.0f);
        if (!drawn || CleanThrough()) return 0;
    }
    // The aiming point is already on the side away from the keeper: only
    // the field players can hide it.
    const e3d::EntityPtr& pivot = GetShootingDirection() == 1 ? me.goal1pivot : me.goal2pivot;
    if (CanSeeEntity(pivot, false)) {
        QuickShotCPU();
        return 1;
    }
    return 0;
}

// Near either goal the ball is headed with type 5, as a shot or a clearance. Elsewhere it is
// headed to a visible team-mate, or brought under control with type 0 if there is none.
int TPlayer::GetHeaderTypeCPU()
{
    if (m_DistanceToGoalOpp < 20 || m_DistanceToGoalOwn < 30) {
        m_kicktype = 5;
        m_kickpower = 1;
        AppLog("Header Shoot");
    } else if (CheckQuickPassCPU(0)) {
        // Replaces the type 2 or 3 that CheckQuickPassCPU has just set; the receiver it chose
        // stays.
        m_kicktype = 6;
        m_kickpower = 1;
        AppLog("Header Pass");
    } else {
        m_kicktype = 0;
        m_kickpower = 0;
        AppLog("Header No Pass so control");
    }
    return 1;
}
