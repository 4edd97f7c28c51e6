// Which bone of a footballer meets the ball, and what a touch without a
// kick does: a controlled or heavy touch or a deflection by the ball's
// speed against his control, the goalkeeper's catch or parry against his
// handling, a block tackle on the dribbler, and curl steered after a kick.
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;
// These numbers are compared with m_PlayStatus and m_iMatchPlayStatusWhenKicked, and
// player_motion.cpp spells out its own set, so a renumbering has to reach both places.
constexpr int kInPlay = 1, kGoalKick = 3, kCorner = 4, kFreeKick = 5, kPenalty = 6, kCentre = 7, kGoal = 8,
              kShootOut = 10;
constexpr int kControl = 10, kPositioning = 15, kTackling = 1;

// False without a match engine too, so code past this test may dereference matchengine.
bool OpenPlay() { return matchengine && matchengine->m_PlayStatus == kInPlay; }

// A reach in whole world units.
float Whole(float worldUnits) { return static_cast<float>(static_cast<int>(worldUnits)); }

void AddAbility(TPlayer& p, int n, float amount)
{
    if (p.m_Person) p.m_Person->AddAbility(n, amount);
}

} // namespace

// Returns the bone that meets the ball, or an empty pointer. The gates for state, time and
// distance come first, so the bones are measured just for the footballer nearest the ball.
e3d::EntityPtr TPlayer::CheckTouchingBall()
{
    TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return {};
    const TMatchEngine& me = *matchengine;
    if (m_Encroaching || m_state == kFallenOver) return {};
    if (me.m_PlayStatus != kInPlay) {
        // Outside open play a touch counts for the set-piece taker with a kick charged; during a
        // goal it counts for nobody.
        if (me.m_PlayStatus == kGoal || m_state != kSetPieceTaker || m_kickpower == 0) return {};
        if (PlayerThrowing()) return m_RightHand;
    }
    const long long now = MatchMillisecs();
    const int id = PersonId();
    // With the countdown at 10000 ms, the man who touched last is shut out until 10250 and another
    // outfield player until 10150. Without this the ball would meet the same foot again as it
    // leaves. A slide, a goalkeeper or a ball played from the centre escapes the shorter wait.
    if (now < ball->m_iCurlCountDown + 250 && id != 0 && ball->m_iLastTouchedBy == id) return {};
    if (now < ball->m_iCurlCountDown + 150 && !IsKeeper() && m_state != kSliding &&
        ball->m_iMatchPlayStatusWhenKicked != kCentre)
        return {};

    const float bx = ball->GetX(), bz = ball->GetZ();
    const float mine = GetDistance(GetX(), GetZ(), bx, bz);
    // Both teams count here, whatever state a man is in. The comparison is strict, so two men
    // equally far away both stay eligible.
    for (const TGameObject* o : List())
        if (o->obType == kPlayer && o != this && GetDistance(o->GetX(), o->GetZ(), bx, bz) < mine) return {};
    if (CheckKeeperHoldingBall()) return m_RightHand;

    const float reach = Whole(Yards(m_team == me.m_iAttackingTeam ? ball->cTouchingFeetWithBall
                                                                   : ball->cTouchingFeetWithOutBall));
    const auto within = [ball](const e3d::EntityPtr& bone, float r) {
        return bone && e3d::EntityDistance(bone, ball->mesh) <= r;
    };
    // A header that misses with the head still goes on to the feet and trunk below. A goalkeeper
    // who is heading skips the test of his hands.
    if (PlayerHeading()) {
        if (within(m_Head, Whole(Yards(ball->cTouchingHead)))) return m_Head;
    } else if (IsKeeper()) {
        const float hands = Whole(Yards(ball->cTouchingHands));
        for (const e3d::EntityPtr& hand : {m_RightHand, m_LeftHand})
            if (within(hand, hands)) return hand;
    }
    // The first bone in the list within reach wins, even if a later one is closer.
    for (const e3d::EntityPtr& bone : {m_RightFoot, m_LeftFoot, m_RightLeg, m_LeftLeg})
        if (within(bone, reach)) return bone;
    // The trunk and head need the ball nearer: a reach of 8 becomes 6 here.
    for (const e3d::EntityPtr& bone : {m_Head, m_Hips, m_Neck, m_Spine})
        if (within(bone, 0.75f * reach)) return bone;
    return {};
}

// Sorts the ball's speed into three bands. With a top speed of 100 and control of 50, lo is 30, hi
// is 90 and limit is 60: up to 60 is a clean touch, up to 90 a heavy one, and above that a
// deflection. Sprinting moves the limit down to 50.
int TPlayer::CheckDribbleOrDeflect(TBall& ball)
{
    if (!OpenPlay()) return 0;
    if (m_state == kSliding) {
        ball.Dribble(*this, 0);
        return 0;
    }
    const TMatchEngine& me = *matchengine;
    const TJoyDevice& joy = Joy();
    const float top = ball.TopSpeed;
    float lo = 0.3f * top, hi = 0.9f * top;
    if (joy.b_sprinting) lo = 0.2f * top, hi = 0.8f * top;
    if (ball.GetY() > Yards(1)) hi = 0.8f * top;
    float limit = lo + (hi - lo) / 100 * (m_Person ? m_Person->m_AbControlF : 0);
    const float speed = ball.GetSpeed();
    const int id = PersonId();
    const int last = ball.m_iLastTouchedBy;
    // The user letting the ball come to him takes it however fast it is.
    if (me.localPlayer == this && std::fabs(joy.axis_x) + std::fabs(joy.axis_y) < 0.5f) {
        // Raising limit to hi removes the band of heavy touches. The control gain needs a ball
        // last touched by somebody else and moving at a quarter of top speed or more.
        limit = hi;
        if (last != 0 && last != id && speed >= 0.25f * top) AddAbility(*this, kControl, 1.0f);
    }
    if (speed > hi) {
        ball.Deflect(*this);
    } else if (speed > limit) {
        ball.Dribble(*this, 1);
    } else {
        const TPlayer* from = last != id ? SelectPlayerById(last) : nullptr;
        if (from && speed > 2.0f) {
            // Taking the ball from an opponent earns positioning; taking it from a team-mate does
            // so when no opponent is within 4.
            if (from->m_team != m_team) AddAbility(*this, kPositioning, 0.3f);
            else if (m_DistToNearestOpponent > 4) AddAbility(*this, kPositioning, 0.3f);
        }
        ball.Dribble(*this, 0);
    }
    return 0;
}

// Compares the ball's speed with a limit set by pose, shot distance and handling. With a top speed
// of 100, handling of 50 and a shot from 10, the range 75 to 90 shrinks to 56.25 to 67.5, so the
// limit is 61.875.
int TPlayer::CheckCatchOrParry(TBall& ball)
{
    if (!OpenPlay()) return 0;
    const int id = PersonId();
    // His own kick or parry is not caught straight away.
    if (id != 0 && ball.m_iLastTouchedBy == id && MatchMillisecs() < static_cast<long long>(m_kicktime) + 150)
        return 0;
    const float scale = matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f;
    const float d = GetDistance(GetX(), GetZ(), static_cast<float>(ball.m_iPosWhenKickedX),
                                static_cast<float>(ball.m_iPosWhenKickedZ)) /
                    scale;
    // A ball played from this close is caught whatever its speed.
    if (d < 2) {
        ball.CatchIt(*this);
        return 0;
    }
    const float top = ball.TopSpeed;
    float lo = 0.75f * top, hi = 0.9f * top;
    // Later lines overwrite earlier ones, so a jump or dive outranks the low catch. In a dive lo
    // equals hi, which takes handling out of the result.
    if (MyAnimSeq == CANIM_GK_CATCH_LOW) lo = 0.9f * top, hi = 1.0f * top;
    if (m_state == kJumping) lo = 0.5f * top, hi = 0.8f * top;
    if (m_state == kDiving) lo = 0.6f * top, hi = 0.6f * top;
    // A shot from close range is harder to hold.
    const float near = d < 8 ? 0.5f : d < 18 ? 0.75f : 1.0f;
    lo *= near, hi *= near;
    const float handling = m_Person ? m_Person->m_AbShootingF : 0;
    const float limit = lo + (hi - lo) / 100 * handling;
    if (ball.GetSpeed() > limit) ball.Parry(*this);
    else ball.CatchIt(*this);
    return 0;
}

int TPlayer::CheckBlockTackle()
{
    TBall* ball = TBall::SelectActiveBall();
    if (!ball || m_kickpower > 50 || !OpenPlay() || KeeperDiving() || ball->m_iMatchPlayStatusWhenKicked == kCentre)
        return 0;
    const int id = PersonId();
    TPlayer* owner = ball->m_iControlledBy != 0 && ball->m_iControlledBy != id
                         ? SelectPlayerById(ball->m_iControlledBy)
                         : nullptr;
    if (owner && owner != this && owner->m_DistanceToBall <= 1.75f && owner->m_team != m_team &&
        owner->PlayerOnFeet()) {
        const float tackling = m_Person ? m_Person->m_AbTacklingF : 0;
        const float strength = m_Person ? m_Person->m_AbStrengthF : 0;
        // Without a person both figures are 0 and the test fails, so the dribbler stays up. He
        // still takes on the tackler's velocity below, and the tackle is still counted.
        if (tackling > strength / 4) owner->FallOver(0);
        owner->vecVelocity.X += vecVelocity.X;
        owner->vecVelocity.Z += vecVelocity.Z;
        m_kicktype = 4;
        m_kickpower = 0;
        m_kickdirection = GetMyDirection();
        Joy().ResetKicks();
        if (m_Person) ++m_Person->m_MatchTackles;
        AddAbility(*this, kTackling, 0.5f);
        return 0;
    }
    // A loose ball met with a kick prepared goes at the least power.
    if (m_kicktype != 0 && !(id != 0 && ball->m_iControlledBy == id)) {
        // This is also reached when another man has the ball but did not qualify for the tackle
        // above, for instance a team-mate.
        Joy().ResetKicks();
        m_kickpower = 0;
    }
    return 0;
}

int TPlayer::ApplyCurl(TBall& ball, TJoyDevice& device)
{
    if (ball.m_iLastKickType >= 4 && ball.m_iLastKickType <= 7) return 0;
    const int at = ball.m_iMatchPlayStatusWhenKicked;
    float rel = device.direction - ball.direction;
    // From a dead ball the stick itself says which way, the camera aside.
    if (at == kGoalKick || at == kCorner || at == kFreeKick || at == kPenalty || at == kShootOut)
        rel = static_cast<float>(std::atan2(device.axis_y, device.axis_x) * kDeg) + 90;
    VerifyAngle(rel);
    // Flair of 0 leaves a quarter of cCurlMax, 50 gives 0.625 of it and 100 the whole.
    float amount = ball.cCurlMax * (0.25f + 0.75f * (m_Person ? m_Person->m_AbFlairF : 0) / 100);
    if (at == kGoalKick) amount /= 2;
    const float g = MatchClock().GameSpeed();
    // Steering along the kick makes the ball dip, and steering against it lifts the ball.
    if (rel >= 315 || rel <= 45) ball.vecVelocity.Y -= amount * 0.3 * g;
    else if (rel >= 135 && rel <= 225) ball.vecVelocity.Y += amount * 0.25 * g;
    // These sectors overlap the vertical ones, so a stick at 30 both dips and bends the ball. The
    // cap is tested before the step, so the curl can end up to one step beyond amount.
    if (rel >= 190 && rel <= 350 && ball.m_fCurlAmount > -amount) ball.m_fCurlAmount -= ball.cCurlInc * g;
    else if (rel >= 10 && rel <= 170 && ball.m_fCurlAmount < amount) ball.m_fCurlAmount += ball.cCurlInc * g;
    return 0;
}
