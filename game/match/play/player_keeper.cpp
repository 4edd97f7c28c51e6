// The goalkeeper: where he stands (on the line from his goal to the ball,
// across a shot's path, out to an attacker), when the computer makes him
// dive, jump or catch, his dive at a penalty, and what he does with the
// ball in his hands.
#include "app/applog.h"
#include "app/random.h"
#include "engine3d/engine_api.h"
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

// Turns the ball's path into a place to stand, then into a move. GetKeeperLocation works by early
// returns, from the special match phases through shot-stopping to the general position, and leaves
// its answer in m_desX and m_desZ. CheckKeeperDiveCPU crosses the ball's path with a line through
// the keeper and picks a dive, jump or catch, which set his state, animation and, for dives and
// jumps, his velocity. A penalty dive starts from the positioning code instead, held to one per
// kick by the time stamped in m_fallcount.
constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr int kInPlay = 1, kPenalty = 6, kCentre = 7, kTunnel = 9, kShootOut = 10;

double CosD(double degrees) { return std::cos(degrees * kRad); }
double SinD(double degrees) { return std::sin(degrees * kRad); }

// The camera's effective mode as the controls read it.
int CamDirection()
{
    // An installed hook wins over the engine's own mode; with neither, the mode is 0.
    if (JoyDeviceHooks().camDirection) return JoyDeviceHooks().camDirection();
    return matchengine ? matchengine->camdirection : 0;
}

// The ball's jump spot, or its look-ahead point while it has none.
void JumpSpotOrMeta(const TBall& ball, float& tx, float& tz)
{
    if (ball.m_iJumpSpotX + ball.m_iJumpSpotZ == 0) {
        tx = ball.GetMetaX();
        tz = ball.GetMetaZ();
    } else {
        tx = static_cast<float>(ball.m_iJumpSpotX);
        tz = static_cast<float>(ball.m_iJumpSpotZ);
    }
}

// A keeper without a person counts as ability 0, which gives the lowest speeds below rather than a
// failure.
float AbilityOf(const TPlayer& p, float TPerson::*ability) { return p.m_Person ? p.m_Person->*ability : 0.0f; }

void Learn(TPlayer& p, int code)
{
    if (p.m_Person) p.m_Person->AddAbility(code, 1.0f);
}

} // namespace

// ---- where he stands ------------------------------------------------------------------------

int TPlayer::GetKeeperLocation()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    TBall* ball = TBall::SelectActiveBall();
    const int ps = me.m_PlayStatus;
    const float gx = static_cast<float>(GetGoalX()), gz = static_cast<float>(GetGoalZ(0));

    if (ps == kTunnel) {
        GetTunnelPosition(m_desX, m_desZ, me.half);
        return 0;
    }
    // A keeper still more than 4 yards outside the left touchline first walks to that line at the
    // tunnel's depth, and goes to his goal once he is closer.
    if (ps == kCentre && GetX() < me.SideLineL - Yards(4)) {
        GetTunnelPosition(m_desX, m_desZ, me.half);
        m_desX = static_cast<float>(me.SideLineL);
        me.QuickSet = 0;
        return 0;
    }
    if (m_team != me.m_iAttackingTeam && ball && ps == kInPlay &&
        (ball->m_iMatchPlayStatusWhenKicked == kPenalty || ball->m_iMatchPlayStatusWhenKicked == kShootOut)) {
        // One dive for the kick: back on his feet he plays on (the ball keeps
        // its kick's status until the next kick).
        if (m_fallcount < ball->m_iTimeWhenKicked) {
            // The dive stamps m_fallcount with the current time. For a kick at 50000, a dive at
            // 50016 makes the test above fail from then on, so he does not dive again.
            PenaltyDive();
            return 0;
        }
    }
    // In a shoot-out the keeper whose side shoots in direction 1 waits in the huddle; the other
    // falls through to the next rule and stands in his goal.
    if (ps == kShootOut && GetShootingDirection() == 1) {
        GetHuddlePosition(m_desX, m_desZ);
        return 0;
    }
    if (ps != kInPlay || !ball) {
        m_desX = gx;
        m_desZ = gz;
        return 0;
    }

    const float bx = ball->GetX(), bz = ball->GetZ();
    const float mx = ball->GetMetaX(), mz = ball->GetMetaZ();
    const int sd = GetShootingDirection();
    float d = GetDistance(gx, gz, mx, mz);
    // A look-ahead point behind either goal line would draw him off the pitch, so the distance
    // shrinks to 1 and he stays by his goal.
    if (mz > me.GoalLine1 || mz < me.GoalLine2) d = 1;

    // Shot-stopping: across the path of a loose ball (or one at his feet).
    if (ball->m_iControlledBy < 1 || m_DistanceToBall < 5) {
        const double heading = ball->GetMyDirection();
        // The path is drawn as many yards ahead as the ball's speed: 20 yards at speed 20. A shot
        // too slow to reach the goal line within that length does not count here.
        const double reach = Yards(ball->GetSpeed());
        const float px = static_cast<float>(bx + reach * CosD(-heading));
        const float pz = static_cast<float>(bz + reach * SinD(-heading));
        // The mouth is a quarter yard wider on both sides, so a shot that would just graze a post
        // still brings him across.
        const TInterceptPoint mouth = Lines_Intersect(bx, bz, px, pz, me.GoalPostL - Yards(0.25f), gz,
                                                      me.GoalPostR + Yards(0.25f), gz);
        if (mouth.intercept && ball->GetShootingDirection() != sd) {
            m_desX = mouth.x;
            m_desZ = mouth.y;
            return 0;
        }
        // Catches a ball passing in front of goal: its way to the look-ahead point must cross the
        // line from the goal's middle to 10 yards out.
        const TInterceptPoint front =
            Lines_Intersect(bx, bz, mx, mz, 0, gz, 0, gz + Yards(10) * static_cast<float>(sd));
        if (front.intercept) {
            // A ball rolling across has no jump spot: then its look-ahead point.
            JumpSpotOrMeta(*ball, m_desX, m_desZ);
            return 0;
        }
    }

    const double a = std::atan2(mz - gz, mx - gx) / kRad;
    const bool near = d < Yards(30);
    // D divides the goal-to-ball distance, so a smaller D brings him further out. With the ball 55
    // yards away, 5.5 puts him 10 yards off his line.
    double D = 5.5;
    // Ability 100 lowers D to 3.75, so with the ball 22.5 yards away he stands 6 yards out instead
    // of about 4.
    if (near) D = 5.5 - 0.0175 * AbilityOf(*this, &TPerson::m_AbTacklingF);

    if (near) {
        float tx = 0, tz = 0;
        JumpSpotOrMeta(*ball, tx, tz);
        int idU = 0, idV = 0;
        // U is measured to his own side and V to the opponents, both from the spot where the ball
        // is expected. idU tells whether he is himself the nearest of his side.
        const int U = me.GetDistanceToNearestPlayer(tx, tz, 1, idU, m_team, 0, 1);
        const int V = me.GetDistanceToNearestPlayer(tx, tz, 0, idV, GetOpponentTeam(), 0, 0);
        const TPlayer* holder = ball->m_iControlledBy > 0 ? SelectPlayerById(ball->m_iControlledBy) : nullptr;
        const bool cleanThrough = holder && holder->CleanThrough();
        if (idU == PersonId() || m_DistanceOrder == 1 || cleanThrough) {
            if (ball->m_iControlledBy < 1) {
                // A D of 1 sends him all the way to the look-ahead point. For a loose ball that
                // needs a spot in the box, and a ball that is slow or almost on him.
                if (me.SpotInBox(tx, tz) && (ball->GetSpeed() < 10 || m_DistanceToBall < 4)) D = 1;
            } else if (!(holder && holder->m_team == m_team)) {
                // Against an opponent on the ball he goes the full way only if his side gets there
                // first.
                if (U < V || m_DistanceToBall < V) D = 1;
                else D = ball->BallInBox() ? 1.05 : 1.1;
            }
        }
    }
    m_desX = static_cast<float>(gx + d / D * CosD(a));
    m_desZ = static_cast<float>(gz + d / D * SinD(a));
    return 0;
}

// ---- the computer's dive, jump or catch -----------------------------------------------------

int TPlayer::CheckKeeperDiveCPU()
{
    TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return 0;
    TMatchEngine& me = *matchengine;
    const long long now = MatchMillisecs();
    // He must be in his box and free to act; a dive already under way must not be started again.
    if (!PlayerInBox() || PlayerKicking() || CheckKeeperHoldingBall() || KeeperDiving()) return 0;
    if (e3d::EntityDistance(mesh, ball->mesh) > Yards(7)) return 0;
    // A back pass may not be handled, so the hands stay out of it.
    if (CheckBackPass()) return 0;
    // After his own kick he leaves the ball alone until 250 past the curl time, or he would catch
    // it as it leaves him: with a curl time of 8000, he reacts from 8250.
    if (ball->m_iLastKickedBy == PersonId() && static_cast<double>(now) < static_cast<double>(ball->m_iCurlCountDown) + 250)
        return 0;

    const float gx = static_cast<float>(GetGoalX()), gz = static_cast<float>(GetGoalZ(0));
    const float bx = ball->GetX(), bz = ball->GetZ();
    const float mx = ball->GetMetaX(), mz = ball->GetMetaZ();
    const float jx = static_cast<float>(ball->m_iJumpSpotX), jz = static_cast<float>(ball->m_iJumpSpotZ);
    const float vx = static_cast<float>(ball->m_iDiveSpotX), vz = static_cast<float>(ball->m_iDiveSpotZ);

    // The dive line: across the bearing from his goal to the ball, through
    // him moved a little out of the goal.
    const double B = GetDirection(gx, gz, bx, bz);
    const int sd = GetShootingDirection();
    const float offset = sd == 1 ? 20.0f : sd == -1 ? -20.0f : 0.0f;
    const float kx = GetX(), kz = GetZ() + offset;
    // Half the dive line's length, so it reaches 6.5 yards to either side of him.
    const float half = Yards(6.5f);
    const float ux = static_cast<float>(half * CosD(B + 90)), uz = static_cast<float>(half * SinD(B + 90));
    // The second segment ends at the look-ahead point, so a ball that will not cross his line by
    // then starts nothing here.
    const TInterceptPoint I = Lines_Intersect(kx + ux, kz + uz, kx - ux, kz - uz, bx, bz, mx, mz);
    if (I.intercept) {
        // He heads for the crossing point even when none of the moves below is chosen.
        m_desX = I.x;
        m_desZ = I.y;
        const float dK = GetDistance(kx, kz, I.x, I.y);
        const float dM = GetDistance(I.x, I.y, mx, mz);
        const float dJ = GetDistance(I.x, I.y, jx, jz);
        const float dD = GetDistance(I.x, I.y, vx, vz);
        int kind = 0;
        // The ball's spot nearest to the crossing decides the height: dive spot 1, jump spot with
        // the ball above 2 yards 2, anything else 0, ties included.
        if (dD < dM && dD < dJ) kind = 1;
        else if (dJ < dM && dJ < dD && ball->GetY() > Yards(2)) kind = 2;
        if (me.SpotInBox(I.x, I.y)) {
            const float reach = e3d::EntityDistance(mesh, ball->mesh);
            // Between 1 and 1.25 yards both branches could fit. The dive is tried first, and a
            // ball it refuses, such as a cross, can still be caught standing.
            if (dK > Yards(1) && reach <= Yards(5.5f) && !ball->Crossing() &&
                (ball->GetSpeed() > 10 || ball->m_iControlledBy != 0)) {
                AppLog("KeeperDive:" + std::to_string(kind));
                KeeperDive(I, kind);
            } else if (dK < Yards(1.25f)) {
                // The low catch waits until the ball is within 1, while the high catch and the
                // jump start within 5 because they need time to rise.
                if (kind == 0 && m_DistanceToBall < 1) {
                    AppLog("KeeperCatchLow");
                    KeeperCatchLow();
                } else if (kind == 1 && m_DistanceToBall < 5) {
                    AppLog("KeeperCatchHigh");
                    KeeperCatchHigh();
                } else if (kind == 2 && m_DistanceToBall < 5) {
                    AppLog("KeeperJump");
                    KeeperJump();
                }
            }
        }
    }

    // Last resort for a ball almost on him, whatever its path. The state is asked again because
    // the block above may just have started a dive, and distances are now taken from where he
    // stands.
    if (m_DistanceToBall < 1.5f && !KeeperDiving()) {
        const float x = GetX(), z = GetZ();
        const float dM = GetDistance(x, z, mx, mz), dJ = GetDistance(x, z, jx, jz), dD = GetDistance(x, z, vx, vz);
        if (dD < dM && dD < dJ) {
            AppLog("Jump3_2");
            KeeperCatchHigh();
        } else if (dJ < dM && dJ < dD) {
            AppLog("Jump3_3");
            KeeperJump();
        } else if (m_DistanceToBall < 1.1f) {
            AppLog("Jump3_1");
            KeeperCatchLow();
        }
    }
    return 0;
}

// ---- dives, jumps and catches ---------------------------------------------------------------

int TPlayer::KeeperDive(const TInterceptPoint& point, int kind)
{
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    if (kind == 0) {
        vecVelocity.Y = 0;
    } else if (kind == 1 || kind == 2) {
        // The two high dives differ in upward speed; a low one has none and is not lifted off the
        // ground.
        vecVelocity.Y = kind == 1 ? 5.0 : 8.5;
        e3d::TranslateEntity(mesh, 0, 2, 0);
    }
    // 0.5 is the middle of the dive line, where he stands, so the crossing's side of it picks the
    // arm. The direction must be set before the velocity below is worked out from it.
    if (point.intercept_AB > 0.5f) {
        MyAnimSeq = CANIM_GK_DIVE_R;
        direction = static_cast<float>(m_facing + 90);
    } else {
        MyAnimSeq = CANIM_GK_DIVE_L;
        direction = static_cast<float>(m_facing - 90);
    }
    const double base = 0.5 * me.cKeeperDiveSpeed;
    // Ability scales the speed from half to full, and distance stretches it. With cKeeperDiveSpeed
    // 20, ability 50 and the ball 5 away: (10 + 5) * 5 / 10 = 7.5.
    const double speed = (base + base * AbilityOf(*this, &TPerson::m_AbCrossingF) / 100) * m_DistanceToBall / 10;
    vecVelocity.X = speed * CosD(direction);
    vecVelocity.Z = speed * SinD(direction);
    m_state = kDiving;
    m_fallcount = static_cast<int>(MatchMillisecs());
    Learn(*this, 23);
    Learn(*this, 24);
    return 0;
}

int TPlayer::KeeperJump()
{
    if (!matchengine) return 0;
    const double J = 1.1 * matchengine->cJumpHeight;
    // Three quarters of J is his at ability 0 and the rest comes with skill: with cJumpHeight 10
    // and ability 60, J is 11 and he rises at 9.9. His sideways speed is left alone.
    vecVelocity.Y = 0.75 * J + 0.25 * J * AbilityOf(*this, &TPerson::m_AbCrossingF) / 100;
    e3d::TranslateEntity(mesh, 0, 5, 0);
    m_state = kJumping;
    MyAnimSeq = CANIM_GK_JUMP;
    Learn(*this, 24);
    return 0;
}

int TPlayer::PenaltyDive()
{
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    const int sd = GetShootingDirection();
    // Side 0 changes neither animation nor direction, so a user who leaves the stick alone keeps
    // the way he was already heading.
    const auto dive = [this](int side) {
        if (side == 1) {
            MyAnimSeq = CANIM_GK_DIVE_R;
            direction = static_cast<float>(m_facing + 90);
        } else if (side == 2) {
            MyAnimSeq = CANIM_GK_DIVE_L;
            direction = static_cast<float>(m_facing - 90);
        }
    };
    if (m_controller != kHuman) {
        // The computer guesses: side, height and speed are random and take nothing from the kick.
        dive(Rand(1, 2));
        vecVelocity.Y = Rnd(1, 8.5);
        vecVelocity.X = CosD(direction) * Rnd(5, 0.7 * me.cKeeperDiveSpeed);
    } else {
        const TJoyDevice& joy = Joy();
        // 1 right, 2 left, 0 the stick is still on the axis that counts.
        const auto by = [](float axis, int whenBelow) { return axis < 0 ? whenBelow : axis > 0 ? 3 - whenBelow : 0; };
        const int cam = CamDirection();
        int side = 0;
        if (cam == 0) {
            // The same stick movement means the opposite arm at the other end, since the keeper
            // there faces the other way.
            if (sd == -1) side = by(joy.axis_x, 1);
            else if (sd == 1) side = by(joy.axis_x, 2);
        } else if (cam == 1) {
            if (sd == -1) side = by(joy.axis_y, 2);
            else if (sd == 1) side = by(joy.axis_y, 1);
        } else {
            side = by(joy.axis_x, 2);
        }
        dive(side);
        // A kick button held makes it a high dive, otherwise a low one.
        vecVelocity.Y = joy.Kicking() ? 8 : 1;
        // The stick's push sets the sideways speed; the 0.01 leaves a trace of movement when it is
        // untouched.
        vecVelocity.X = CosD(direction) * me.cKeeperDiveSpeed * (0.01 + joy.inputvectorlength);
    }
    // Worked out after both branches because they settle the direction. A keeper facing straight
    // up the pitch dives along x and gets almost nothing here.
    vecVelocity.Z = SinD(direction) * (-10.0 * sd);
    e3d::TranslateEntity(mesh, 0, 2, 0);
    m_state = kDiving;
    m_fallcount = static_cast<int>(MatchMillisecs());
    return 0;
}

int TPlayer::KeeperCatchLow()
{
    m_state = kCatching;
    MyAnimSeq = CANIM_GK_CATCH_LOW;
    return 0;
}

int TPlayer::KeeperCatchHigh()
{
    // He stays on the ground: the jump's animation is borrowed, but no upward speed is set as in
    // KeeperJump.
    m_state = kCatching;
    MyAnimSeq = CANIM_GK_JUMP;
    return 0;
}

// ---- the ball in his hands ------------------------------------------------------------------

int TPlayer::CheckKeeperKickCPU()
{
    // More than 16 from his own byline he gets rid of the ball at once, without looking at
    // opponents.
    if (GetDistanceToByline(0) > 16) {
        QuickShotCPU();
        return 0;
    }
    // An opponent close by: he keeps it.
    if (m_DistToNearestOpponent < 10) return 0;
    // The long kick is tried first, and the quick pass follows only when that one is turned down.
    if (!CheckHoofItCPU()) CheckQuickPassCPU(0);
    return 0;
}
