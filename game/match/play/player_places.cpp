// Where each footballer heads this step: his formation place shifted with
// the ball, the set-piece places, the wall, the run after a goal, the
// covering place, the tunnel and the shoot-out huddle; and the team-wide
// operations that place everyone at once or ask whether all have arrived.
#include "app/applog.h"
#include "app/random.h"
#include "engine3d/engine_api.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/formation.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Angles in this code are in degrees and the cmath functions want radians, so the helpers below
// multiply by this factor going in and divide by it coming out.
constexpr float kRad = 0.0174532925199432958f;

float CosD(float degrees) { return std::cos(degrees * kRad); }
float SinD(float degrees) { return std::sin(degrees * kRad); }
// Built on atan2, so the signs of both offsets pick the quadrant and dx may be zero: AtanD(10, 0)
// is 90, AtanD(0, -10) is 180. The z offset comes first.
float AtanD(float dz, float dx) { return std::atan2(dz, dx) / kRad; }

// An unset hook does nothing and says so once.
template <class Hook, class... A>
void Run(const Hook& hook, const char* name, A&&... args)
{
    if (hook) hook(std::forward<A>(args)...);
    else NullMemberReached(name);
}

template <class Hook, class... A>
int Ask(const Hook& hook, const char* name, A&&... args)
{
    if (hook) return hook(std::forward<A>(args)...);
    NullMemberReached(name);
    return 0;
}

// The stamp plus the wait lies behind now (in doubles: the clock's values
// are past a float's whole numbers).
bool Past(long long now, long long stamp, double wait) { return static_cast<double>(now) > static_cast<double>(stamp) + wait; }

// Builds a fresh vector of borrowed pointers in the object list's own order; the cast drops
// objects that are not footballers. Sorting the result leaves the list itself alone.
std::vector<TPlayer*> Footballers()
{
    std::vector<TPlayer*> out;
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) out.push_back(p);
    return out;
}

// Gives 0 without an engine or a fixture, so the tests below for types 6, 8 and "6 or more" simply
// fail then.
int MatchType()
{
    return matchengine && matchengine->fixture ? matchengine->fixture->m_MatchType : 0;
}

// The values are matched by position, so their order must agree with TFormationTuning.
TFormationTuning FormationTuning(const TMatchEngine& e)
{
    return {e.cFormationWidth, e.cWithoutBallFormationWidth, e.cFormationHeight, e.cFormationDepth,
            e.cWidePlayerPush, e.cFormationXShift,        e.cWithoutBallFormationXShift, e.cFormationYShift};
}

} // namespace

// ---- the destination of a step --------------------------------------------------------------

int TPlayer::UpdateDestination()
{
    // Called once per step and by QuickSetPositions. The state picks which method writes m_desX
    // and m_desZ; a case that writes neither leaves the previous destination standing. Several
    // cases also end their own state once a wait has run out, and the new state then steers him
    // from the next call on.
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    const long long now = MatchMillisecs();
    // Cleared on each call and raised again by GetWallLocation, so the flag holds just as long as
    // he is still being given a place in the wall.
    m_InWall = 0;
    switch (m_state) {
    case kFormation: GetFormationLocation(); break;
    case kChasing: {
        TBall* ball = TBall::SelectActiveBall();
        if (!ball) break;
        // For a loose ball he runs to intercept if it is below his own height or has no dive spot.
        // For a higher ball he goes to its meta position while the nearest opponent is more than 5
        // away, and to the dive spot when pressed closer than that.
        if (ball->m_iControlledBy < 1) {
            if (ball->GetY() < m_height || ball->m_iDiveSpotX + ball->m_iDiveSpotZ == 0) {
                GetIntercept(*ball, m_desX, m_desZ);
            } else if (m_DistToNearestOpponent > 5) {
                m_desX = ball->GetMetaX();
                m_desZ = ball->GetMetaZ();
            } else {
                m_desX = static_cast<float>(ball->m_iDiveSpotX);
                m_desZ = static_cast<float>(ball->m_iDiveSpotZ);
            }
        } else if (const TPlayer* c = SelectPlayerById(ball->m_iControlledBy)) {
            // One second in four he covers while a nearer team-mate holds it close.
            if (m_DistanceToBall < c->m_DistanceToBall || c->m_DistanceToBall > 3 || now % 4000 >= 1000)
                GetIntercept(*ball, m_desX, m_desZ);
            else
                GetCoveringLocation(1);
        }
        break;
    }
    case kCovering: GetCoveringLocation(0); break;
    case kDribbling:
        // While the keeper holds the ball he stands still at first: a path is sought once it has
        // been held for over 1000 ms, and then only within 15 of his own byline. Otherwise the old
        // destination stays.
        if (CheckKeeperHoldingBall()) {
            const TBall* ball = TBall::SelectActiveBall();
            if (ball && ball->m_iHeld != 0 && now - ball->m_iHeld > 1000 && GetDistanceToByline(0) < 15) FindPath();
        } else {
            FindPath();
        }
        break;
    case kFallenOver:
        if (Past(now, m_fallcount, me.cFallWait)) m_state = kFormation;
        break;
    case kSetPieceTaker:
        // A taker who is still down gets the standing sequence after the fall wait. His state
        // stays kSetPieceTaker, so he goes on to his place at the ball.
        if (!PlayerOnFeet() && Past(now, m_fallcount, me.cFallWait)) {
            MyAnimSeq = CANIM_STAND;
            AppLog("GetUp");
        }
        if (me.m_PlayStatus == 8 && m_team != me.m_iAttackingTeam) GetFormationLocation();
        else GetSetPieceLocation();
        break;
    case kCelebrate: GetCelebrateLocation(); break;
    case kSliding: {
        const float tackling = m_Person ? m_Person->m_AbTacklingF : 0.0f;
        // Tackling shortens the time on the ground by half a percent a point: at 0 he waits the
        // full cSlideWait, at 50 three quarters of it, at 100 half. The kDiving case does the same
        // with heading.
        if (Past(now, m_fallcount, me.cSlideWait * (1 - 0.005 * tackling))) m_state = kFormation;
        break;
    }
    case kDivingHeader:
        if (Past(now, m_fallcount, me.cSlideWait)) m_state = kFormation;
        break;
    case kDiving: {
        const float heading = m_Person ? m_Person->m_AbHeadingF : 0.0f;
        if (Past(now, m_fallcount, me.cSlideWait * (1 - 0.005 * heading))) m_state = kFormation;
        // Called for its effect, as the answer is dropped. The line above may already have put him
        // back in kFormation when it runs.
        CheckKeeperHoldingBall();
        break;
    }
    case kCatching:
        if (e3d::AnimTime(mesh) == 0) m_state = kFormation;
        CheckKeeperHoldingBall();
        break;
    case kSentOff:
        // Off the pitch: the destination is not kept inside the lines.
        m_desX = me.SideLineL - Yards(15);
        m_desZ = 0;
        return 0;
    default: break;
    }

    // The switch has already run, so a man marked here gets his place beyond the touch line on the
    // next call. Until then the destination above stands, and ValidatePitchPosition does not clamp
    // it because it sees the new state.
    if (me.m_PlayStatus != 1 && m_Person) {
        // Off at the next stoppage, not during play.
        if (m_state != kFallenOver && m_Person->m_MatchInjured) m_state = kSentOff;
        // One red or two yellows send him off. A slide is allowed to end first, just as an injured
        // man who has fallen is left until he is up.
        if (m_state != kSliding && (m_Person->m_MatchReds > 0 || m_Person->m_MatchYellows > 1)) m_state = kSentOff;
    }
    if (me.m_PlayStatus == 1) MakeWay();
    // Comes last so that it bounds whatever the steps above wrote. The keeper and the other
    // exceptions are sorted out inside.
    ValidatePitchPosition(m_desX, m_desZ, 0);
    return 0;
}

// ---- formation and set-piece places ---------------------------------------------------------

int TPlayer::GetFormationLocation()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    // Selection number 0 is the keeper, who has no place in the formation grid and is steered by
    // his own method.
    if (SelectionNo() == 0) {
        GetKeeperLocation();
        return 0;
    }
    const int ps = me.m_PlayStatus;
    const long long now = MatchMillisecs();
    const float positioning = m_Person ? m_Person->m_AbPositioningF : 0.0f;
    // In open play a place is kept for (150 - positioning) * 10 ms before it is worked out again:
    // 1500 ms at ability 0, 500 ms at 100. Better positioning thus means quicker reactions to the
    // ball. At stoppages there is no wait.
    if (ps == 1 && static_cast<double>(now) < static_cast<double>(m_positioningtime) + (150.0 - positioning) * 10)
        return 0;
    m_positioningtime = static_cast<int>(now);

    const TBall* ball = TBall::SelectActiveBall();
    // Cut to whole units, so small movements of the ball do not shift the shape.
    const float ballX = ball ? static_cast<float>(static_cast<int>(ball->GetMetaX())) : 0.0f;
    const float ballZ = ball ? static_cast<float>(static_cast<int>(ball->GetMetaZ())) : 0.0f;
    // Chooses the with-ball shape (1) or the without-ball shape (0). With matchstatus 1, the
    // attacking side spreads out only once the ball is more than 35 yards from its own goal line;
    // at 30 yards it still keeps the tighter shape.
    int flag = 0;
    if (m_team == me.m_iAttackingTeam)
        flag = std::fabs(ballZ - static_cast<float>(GetGoalZ(0))) > Yards(35) || me.matchstatus != 1 ? 1 : 0;
    // In halves 1 and 2 this is 1 for the side that shoots towards negative z, matching a
    // GetShootingDirection of -1. In the other halves it is 0 for both.
    const int end = (m_team == 2 && me.half == 1) || (m_team == 1 && me.half == 2) ? 1 : 0;
    const int dir = GetShootingDirection();

    const TClub* club = GetClub();
    const TFormation* formation = club ? club->m_Formation.get() : nullptr;
    // Writes m_desX and m_desZ from the formation, shaped around the point given. The z goes in
    // with its sign turned, so callers pass -z. Without a club or formation the destination is
    // left as it was.
    const auto place = [&](float x, float negZ, int withBall) {
        if (formation)
            formation->GetPlayerXY(SelectionNo(), x, negZ, me.PitchWidth, me.PitchLength, end, withBall, m_desX,
                                   m_desZ, FormationTuning(me));
    };
    const int sx = ball ? ball->m_iSetPieceX : 0, sz = ball ? ball->m_iSetPieceZ : 0;

    switch (ps) {
    case 1: {
        float x = ballX, negZ = -ballZ;
        // With the ball in a keeper's hands the shape is centred on the middle of the pitch
        // instead of following the ball to one end.
        if (CheckEitherKeeperHasBall()) x = 0, negZ = 0;
        // These challenges hold the without-ball shape and treat the ball as never further than 17
        // yards short of GoalLine1, even when it is deeper in the field.
        if (me.challenge_type == 4 || me.challenge_type == 6) {
            flag = 0;
            negZ = std::min(negZ, -(me.GoalLine1 - Yards(17)));
        }
        // The basic place has to be written first, since the checks after it work on that
        // destination.
        place(x, negZ, flag);
        CheckDashSpace();
        CheckMarking(flag);
        CheckOffsideTrap(flag);
        break;
    }
    case 2:
        place(ballX, static_cast<float>(-sz), flag);
        // The two of each side nearest the ball close in on the throw.
        if (m_DistanceOrder < 3) {
            // Moves him half of the way: a place at x 20 with the ball at x 40 becomes 30.
            m_desX += (ballX - m_desX) / 2;
            m_desZ += (ballZ - m_desZ) / 2;
        }
        Motion();
        CheckMarking(flag);
        break;
    case 3:
        place(0, 0, flag);
        CheckDashSpace();
        CheckMarking(flag);
        CheckOffsideTrap(flag);
        break;
    case 4:
        // A man marked as encroaching keeps his present destination; placing him anew here would
        // overwrite it.
        if (m_Encroaching) break;
        place(0, static_cast<float>(-sz), flag);
        // Halving x draws the shape in towards the middle: a place 30 out becomes 15.
        m_desX /= 2;
        Motion();
        // The side with the flag moves 5 yards towards the goal it attacks, the other 5 yards back
        // towards its own. For dir -1 without the flag the two minus signs give +5, which is that
        // side's own end.
        m_desZ += Yards(5) * static_cast<float>(dir) * (flag ? 1.0f : -1.0f);
        CheckMarking(flag);
        break;
    case 5: {
        if (m_Encroaching) break;
        // Both sides gather round one point beyond the kick. With the spot at z 10 yards,
        // attackers shooting up the pitch (dir 1) use 10 + 30 = 40, and defenders (dir -1, so
        // ahead is -30) use 10 + 30 = 40 too.
        const float ahead = Yards(30) * static_cast<float>(dir);
        place(0, flag ? -(static_cast<float>(sz) + ahead) : -(static_cast<float>(sz) - ahead), flag);
        Motion();
        CheckMarking(flag);
        if (!flag) {
            // The wall: one to five defenders by the spot's distance from goal.
            const float d = GetDistance(static_cast<float>(sx), static_cast<float>(sz), static_cast<float>(GetGoalX()),
                                        static_cast<float>(GetGoalZ(0)));
            // A row applies when the distance is below its limit, so nearer kicks add men: at 33
            // yards numbers 10, 9, 8 and 7 stand in the wall, and below 30 number 6 joins them.
            // GetWallLocation overwrites the formation place set above.
            static constexpr struct {
                int selectionNo;
                float below;
            } kWall[] = {{10, 60}, {9, 50}, {8, 40}, {7, 35}, {6, 30}};
            for (const auto& row : kWall)
                if (SelectionNo() == row.selectionNo && d < Yards(row.below)) GetWallLocation();
        }
        CheckEncroachment();
        break;
    }
    case 6:
        if (m_Encroaching) break;
        place(static_cast<float>(sx), static_cast<float>(-sz), flag);
        break;
    case 7:
        // GetTunnelPosition is used here for the z of his team's file; its x is replaced at once
        // by the touch line, so he walks out onto the pitch and not back in.
        if (GetX() < me.SideLineL - Yards(4)) {
            // Still coming out of the tunnel.
            GetTunnelPosition(m_desX, m_desZ, me.half);
            m_desX = static_cast<float>(me.SideLineL);
            break;
        }
        place(0, 0, 0);
        CheckCentrePositions(flag);
        break;
    case 8:
        // The turned sign puts the centre of the shape 10 yards to his own side of halfway.
        place(0, Yards(10) * static_cast<float>(dir), 0);
        CheckCentrePositions(flag);
        break;
    case 9: GetTunnelPosition(m_desX, m_desZ, me.half); break;
    case 10: GetHuddlePosition(m_desX, m_desZ); break;
    default: break;
    }
    return 0;
}

int TPlayer::GetSetPieceLocation()
{
    const TBall* ball = TBall::SelectActiveBall();
    // Without a ball there is no spot to measure from, and the destination is left alone.
    if (!matchengine || !ball) return 0;
    const TMatchEngine& me = *matchengine;
    const float sx = static_cast<float>(ball->m_iSetPieceX), sz = static_cast<float>(ball->m_iSetPieceZ);
    if (me.m_PlayStatus == 2) {
        // Just outside the touch line.
        m_desX = ball->m_iSetPieceX < 0 ? sx - Yards(0.4f) : sx + Yards(0.4f);
        m_desZ = sz;
        return 0;
    }
    // Away from throw-ins the place lies r from the spot, on the bearing between the centre of the
    // attacked goal line and the spot. The bearing is cut to whole degrees.
    const float goalZ = static_cast<float>(GetGoalZ(1));
    int bearing = static_cast<int>(GetDirection(0, goalZ, sx, sz));
    float r = Yards(4);
    // When two men stand over the ball, the taker is drawn in to 1 yard and the buddy to 2.5.
    // Their bearings are taken from opposite sides of the pitch, which keeps them from sharing a
    // place.
    if (ball->m_iSetPieceBuddy != 0) {
        if (ball->m_iSetPieceTaker == PersonId()) {
            r = Yards(1);
            bearing = static_cast<int>(GetDirection(me.PitchWidth, static_cast<float>(GetGoalZ(1) / 2), sx, sz));
        }
        if (ball->m_iSetPieceBuddy == PersonId()) {
            r = Yards(2.5f);
            bearing = static_cast<int>(GetDirection(-me.PitchWidth, 0, sx, sz));
        }
    }
    m_desX = sx + r * CosD(static_cast<float>(bearing));
    m_desZ = sz + r * SinD(static_cast<float>(bearing));
    return 0;
}

int TPlayer::GetWallLocation()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return 0;
    const float sx = static_cast<float>(ball->m_iSetPieceX), sz = static_cast<float>(ball->m_iSetPieceZ);
    // The bearing runs from his own goal to the ball, so subtracting along it sets the wall
    // between the two. With the goal at (0, -50), the ball at (0, -20) and no offset, it is 90
    // degrees and the wall stands at z -30.5, all in yards.
    const float a = AtanD(sz - static_cast<float>(GetGoalZ(0)), sx - static_cast<float>(GetGoalX())) +
                    matchengine->WallOffset;
    // Degrees either side of the middle man, number 10, who keeps step 0. At 10.5 yards from the
    // ball 5 degrees is about 0.9 yards, roughly shoulder to shoulder.
    float step = 0;
    switch (SelectionNo()) {
    case 6: step = 10; break;
    case 7: step = -10; break;
    case 8: step = 5; break;
    case 9: step = -5; break;
    default: break;
    }
    m_desX = sx - Yards(10.5f) * CosD(a + step);
    m_desZ = sz - Yards(10.5f) * SinD(a + step);
    m_InWall = 1;
    return 0;
}

// ---- after a goal ---------------------------------------------------------------------------

int TPlayer::GetRandomCelebration() const
{
    switch (Rand(1, 4)) {
    case 1: return CANIM_CELEBRATE1;
    case 2: return CANIM_CELEBRATE2;
    case 3: return CANIM_CELEBRATE3;
    default: return CANIM_CELEBRATE4;
    }
}

int TPlayer::GetCelebrateLocation()
{
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    // The keeper stays at home after a goal, except in half 3, the shoot-out.
    if (me.half != 3 && SelectionNo() == 0) {
        GetKeeperLocation();
        return 0;
    }
    // Seen from his own team. He celebrates when level or ahead, or when one down before minute
    // 65: at 1-2 in minute 60 yes, in minute 70 no.
    const int lead = m_team == 1 ? me.matchscore1 - me.matchscore2 : me.matchscore2 - me.matchscore1;
    bool celebrate = lead >= 0 || (lead == -1 && me.matchmin < 65);
    // The order of these three lines matters: the shoot-out and a human controller override the
    // score, and a match type of 6 or more overrides them both.
    if (me.half == 3) celebrate = true;
    if (m_controller == kHuman) celebrate = true;
    if (MatchType() >= 6) celebrate = false;

    const TBall* ball = TBall::SelectActiveBall();
    TPlayer* scorer = ball && ball->m_iControlledBy != 0 ? SelectPlayerById(ball->m_iControlledBy) : nullptr;
    // The scorer is whoever the ball still names as its controller. If he belongs to the other
    // side, or the mood is wrong, the player goes back to his formation place.
    if (!scorer || scorer->m_team != m_team || !celebrate) {
        GetFormationLocation();
        return 0;
    }
    if (scorer == this) {
        if (me.half == 3) {
            m_desX = 0;
            m_desZ = static_cast<float>(me.PenBoxD1);
        } else {
            // The nearer corner of the attacked end.
            m_desX = static_cast<float>(GetX() >= 0 ? me.SideLineR : me.SideLineL);
            m_desZ = Yards(50) * static_cast<float>(GetShootingDirection());
        }
        // The choice is made once: a non-zero m_Celebrate stays until ResetCelebrations clears it.
        // A human with nothing pressed is asked again on the next step.
        if (SelectionNo() > 0 && m_Celebrate == 0) {
            if (m_controller == kComputer) {
                m_Celebrate = GetRandomCelebration();
            } else {
                // The last control pressed wins; none yet, none chosen.
                int chosen = 0;
                if (const TJoyDevice* jd = joydevice.get()) {
                    if (jd->b_passing) chosen = CANIM_CELEBRATE1;
                    if (jd->b_sprinting) chosen = CANIM_CELEBRATE2;
                    if (jd->b_shooting) chosen = CANIM_CELEBRATE3;
                    if (jd->b_lobbing) chosen = CANIM_CELEBRATE4;
                }
                m_Celebrate = chosen;
                // Starts a human's choice at once, ahead of the distance test below.
                MyAnimSeq = chosen;
            }
        }
    } else {
        m_desX = scorer->GetX();
        m_desZ = scorer->GetZ();
        // Team-mates run to the scorer. They join in for CANIM_CELEBRATE4 alone, and then only
        // once he is already performing it and they are within 5 yards.
        if (scorer->m_Celebrate != 0 && scorer->MyAnimSeq == scorer->m_Celebrate && m_Celebrate == 0 &&
            GetDistance(GetX(), GetZ(), scorer->GetX(), scorer->GetZ()) < Yards(5) &&
            scorer->m_Celebrate == CANIM_CELEBRATE4)
            m_Celebrate = CANIM_CELEBRATE4;
    }
    if (PlayerCelebrating() || m_Celebrate == 0) return 0;
    // This one starts wherever he is; the others wait until he is within 10 yards of his
    // destination, which is the corner or penalty-box line for the scorer and the scorer himself
    // for a team-mate.
    if (m_Celebrate == CANIM_CELEBRATE2) {
        MyAnimSeq = m_Celebrate;
    } else if ((m_Celebrate == CANIM_CELEBRATE1 || m_Celebrate == CANIM_CELEBRATE3 ||
                m_Celebrate == CANIM_CELEBRATE4) &&
               GetDistance(GetX(), GetZ(), m_desX, m_desZ) < Yards(10)) {
        MyAnimSeq = m_Celebrate;
    }
    return 0;
}

// ---- covering -------------------------------------------------------------------------------

int TPlayer::GetCoveringLocation(int flag)
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!matchengine || !ball) return 0;
    const float gx = static_cast<float>(GetGoalX()), gz = static_cast<float>(GetGoalZ(0));
    const float mx = ball->GetMetaX(), mz = ball->GetMetaZ();
    const float d = GetDistance(gx, gz, mx, mz);
    // The place lies d / h from his own goal on the line to the ball, so h 1 is on the ball and a
    // larger h drops him goalwards. From 19 to 28.5 yards the division cancels out and he holds 19
    // yards from goal; at 38 yards h stops at 1.5 and he stands at about 25.3.
    float h = std::clamp(d / Yards(19), 1.0f, 1.5f);
    const TPlayer* c = SelectPlayerById(ball->m_iControlledBy);
    // Tight covering replaces that depth when kChasing asks for it with flag 1, or when he is more
    // than 50 from his own goal.
    if (c && (flag == 1 || m_DistanceToGoalOwn > 50)) {
        h = 1.1f;
        if (ball->m_iControlledBy == 0 || !c->PlayerOnFeet()) {
            h = 1.0f;
        } else {
            // The angle at the ball between his own goal and himself: the smaller it is, the
            // better he already blocks the way and the closer he may step up.
            const int delta = static_cast<int>(GetDiffBetweenTwoAngles(
                GetDirection(ball->GetX(), ball->GetZ(), gx, gz), GetDirection(ball->GetX(), ball->GetZ(), GetX(), GetZ()),
                1));
            // Later lines override earlier ones, so the order must stay. An angle of 20 ends at
            // 1.02, which at 40 yards from goal is 39.2. A slow carrier then brings h to 1, and
            // being nearer the ball than the carrier sets 1.01 last.
            if (delta < 45) h = 1.06f;
            if (delta < 35) h = 1.04f;
            if (delta < 25) h = 1.02f;
            if (delta < 15) h = 1.01f;
            if (c->GetSpeed() < 2.0f) h = 1.0f;
            if (m_DistanceToBall < c->m_DistanceToBall) h = 1.01f;
        }
    }
    const float a = AtanD(mz - gz, mx - gx);
    m_desX = gx + d / h * CosD(a);
    m_desZ = gz + d / h * SinD(a);
    return 0;
}

// ---- tunnel, huddle, kick-off ---------------------------------------------------------------

int TPlayer::GetTunnelPosition(float& outX, float& outZ, int half) const
{
    if (!matchengine) return 0;
    const TMatchEngine& me = *matchengine;
    const float file = Yards(1.25f);
    // The two teams form files either side of the halfway line and swap sides in half 2. For
    // another team number outZ is left untouched.
    if (m_team == 1) outZ = half == 2 ? file : -file;
    else if (m_team == 2) outZ = half == 2 ? -file : file;
    const float z = GetZ();
    if (z < -Yards(4) || z > Yards(4)) {
        // First to the touch line, then along the halfway line.
        outX = static_cast<float>(me.SideLineL);
    } else {
        const float away = MatchType() == 6 ? 12.0f : 40.0f;
        // One behind the other beyond the touch line, 1.5 yards apart: number 0 stands 1.5 yards
        // past the base distance, number 10 stands 16.5.
        outX = me.SideLineL - Yards(away) - Yards(1.5f) * static_cast<float>(SelectionNo() + 1);
    }
    return 0;
}

int TPlayer::GetHuddlePosition(float& outX, float& outZ) const
{
    if (!matchengine) return 0;
    const float side = m_team == 1 ? -1.0f : m_team == 2 ? 1.0f : 0.0f;
    if (side == 0) return 0;
    // The keeper waits 1 yard behind GoalLine1, which holds because ValidatePitchPosition exempts
    // number 0. The others line up across the pitch 2 yards apart, from 4 yards out for number 1
    // to 22 for number 10.
    if (SelectionNo() == 0) {
        outX = side * Yards(16);
        outZ = matchengine->GoalLine1 + Yards(1);
    } else {
        outX = side * Yards(2) * static_cast<float>(SelectionNo() + 1);
        outZ = Yards(15);
    }
    return 0;
}

int TPlayer::CheckCentrePositions(int /*flag*/)
{
    const float b = static_cast<float>(static_cast<int>(Yards(3)));
    const auto ownHalf = [&] {
        const int dir = GetShootingDirection();
        if (dir == 1) m_desZ = std::min(m_desZ, -b);
        else if (dir == -1) m_desZ = std::max(m_desZ, b);
    };
    // Applied again after MoveYardsClear, so that whatever it does to the place he still ends at
    // least 3 yards inside his own half.
    ownHalf();
    MoveYardsClear(11.0f);
    ownHalf();
    const int n = SelectionNo();
    // Spreads outfield men who would crowd the centre line of the pitch: number 9 goes 4 yards one
    // way, number 2 goes 3 the other, number 5 stays.
    if (n > 0 && m_desX > -Yards(2) && m_desX < Yards(2)) m_desX += Yards(static_cast<float>(n - 5));
    return 0;
}

// ---- the whole team -------------------------------------------------------------------------

int TPlayer::ResetCelebrations()
{
    for (TPlayer* p : Footballers()) {
        p->m_Celebrate = 0;
        p->MyAnimSeq = 0;
        // Applies to everyone, even a man in kSentOff; UpdateDestination sends him off again from
        // his cards or injury while play is stopped.
        p->m_state = kFormation;
        if (p->mesh) e3d::Animate(p->mesh, 0, 1, 0, 0);
    }
    return 0;
}

int TPlayer::CheckAllPlayersInPosition()
{
    // Answers yes without an engine, so a caller waiting on it is not held up.
    if (!matchengine) return 1;
    const TBall* ball = TBall::SelectActiveBall();
    const int taker = ball ? ball->m_iSetPieceTaker : 0, buddy = ball ? ball->m_iSetPieceBuddy : 0;
    const float reach = 3 * matchengine->pitchscale;
    for (TPlayer* p : Footballers()) {
        // Men sent off and numbers from 11 up are not waited for, nor are the taker and his buddy
        // below. One other man more than 3 pitch units from his place is enough for a no.
        if (p->m_state == kSentOff || !p->m_Person || p->SelectionNo() >= 11) continue;
        const int id = p->PersonId();
        if (id == taker || id == buddy) continue;
        if (GetDistance(p->GetX(), p->GetZ(), p->m_desX, p->m_desZ) > reach) return 0;
    }
    return 1;
}

TPlayer* TPlayer::SelectPenaltyTaker(int team, int n)
{
    // A sorted copy: the object list keeps the order the steps run in.
    std::vector<TPlayer*> order = Footballers();
    // Highest number first: n 1 gives number 10, n 2 number 9, with the keeper left out. If n
    // exceeds the men available, the last one found is returned; null comes back only when the
    // team has none.
    std::stable_sort(order.begin(), order.end(),
                     [](const TPlayer* a, const TPlayer* b) { return a->SelectionNo() > b->SelectionNo(); });
    TPlayer* found = nullptr;
    int count = 0;
    for (TPlayer* p : order) {
        if (p->m_team != team || p->SelectionNo() < 1 || p->SelectionNo() > 10) continue;
        found = p;
        if (++count == n) break;
    }
    return found;
}

int TPlayer::SetTunnelPositions(int half)
{
    AppLog("SetTunnelPositions()");
    for (TPlayer* p : Footballers()) {
        // This reads where he stands now: a man over 4 yards from halfway is put on the touch
        // line, not in the file beyond it.
        p->GetTunnelPosition(p->m_desX, p->m_desZ, half);
        if (p->mesh) e3d::PositionEntity(p->mesh, p->m_desX, 0, p->m_desZ);
    }
    return 0;
}

int TPlayer::QuickSetPositions()
{
    const TBall* ball = TBall::SelectActiveBall();
    AppLog("Player: QuickSetPositions");
    AppLog("Taker: " + std::to_string(ball ? ball->m_iSetPieceTaker : 0));
    if (!matchengine) return 0;
    const std::vector<TPlayer*> all = Footballers();
    // One man on the ground stops the whole operation before anything is changed, and QuickSet is
    // not raised.
    for (const TPlayer* p : all)
        if (p->m_state == kFallenOver) return 0;
    for (TPlayer* p : all) {
        // Both must be cleared before UpdateDestination: a running positioning wait or an
        // encroaching mark would make GetFormationLocation keep the old place.
        p->m_positioningtime = 0;
        p->m_Encroaching = 0;
        p->vecVelocity.X = p->vecVelocity.Y = p->vecVelocity.Z = 0;
        p->m_kickpower = 0;
        p->m_kicktype = 0;
        p->MyAnimSeq = p->CANIM_STAND;
        // The stand sequence number in the mode's place, as the match always did.
        if (p->mesh) e3d::Animate(p->mesh, p->CANIM_STAND, 1, 0, 0);
        if (p->m_state != kSentOff && MatchType() != 8) {
            // Brought to the touch line first, since GetFormationLocation takes a man well outside
            // it in status 7 as still leaving the tunnel and would give him no formation place.
            if (p->GetX() < matchengine->SideLineL && p->mesh)
                e3d::PositionEntity(p->mesh, static_cast<float>(matchengine->SideLineL), p->GetY(), p->GetZ());
            p->UpdateDestination();
            p->CheckEncroachment();
            p->ValidatePitchPosition(p->m_desX, p->m_desZ, 4);
        }
        if (p->mesh) {
            // Also done for those skipped above, who are set down at the destination they already
            // had.
            e3d::PositionEntity(p->mesh, p->m_desX, 0, p->m_desZ);
            e3d::ResetEntity(p->mesh);
        }
    }
    matchengine->QuickSet = 1;
    return 0;
}
