// The ball's side of every touch that is not a kick: dribbles, deflections,
// chest-downs, the goalkeeper's catches and parries with their saves, and a
// held ball kept in the hands.
#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/match_report.h"
#include "game/model/null_member.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// False without an engine, so callers skip the open-play rules instead of dereferencing a null
// matchengine.
bool OpenPlay() { return matchengine && matchengine->m_PlayStatus == 1; }

// The world position of a bone (the body's own position when it has none).
void BoneAt(const TPlayer& p, const e3d::EntityPtr& bone, float& bx, float& by, float& bz)
{
    if (!bone) {
        bx = p.GetX(), by = p.GetY(), bz = p.GetZ();
        return;
    }
    // The transform leaves its result in shared state, so the three values are read at once,
    // before another transform can replace them.
    e3d::TFormPoint(0, 0, 0, bone, nullptr);
    bx = e3d::TFormedX(), by = e3d::TFormedY(), bz = e3d::TFormedZ();
}

float BoneX(const TPlayer& p, const e3d::EntityPtr& bone)
{
    float bx = 0, by = 0, bz = 0;
    BoneAt(p, bone, bx, by, bz);
    return bx;
}

// A bone's height within the body (above his own position).
float BoneHeight(const TPlayer& p, const e3d::EntityPtr& bone)
{
    float bx = 0, by = 0, bz = 0;
    BoneAt(p, bone, bx, by, bz);
    return by - p.GetY();
}

// a limited to within limit degrees of centre, wrapped.
float ClampAround(float centre, float a, float limit)
{
    // A positive difference means a lies past centre on the rising side: centre 10, a 150 and
    // limit 90 give 140, so the result is 100.
    const float diff = GetDiffBetweenTwoAngles(centre, a, 0);
    if (diff > limit) a = centre + limit;
    else if (diff < -limit) a = centre - limit;
    VerifyAngle(a);
    return a;
}

// Scales X and Z by the same factor, so the heading stays and Y is untouched. With X 9, Z 12 and
// cap 12 the length is 15 and the result 7.2 and 9.6. The length is taken before either part
// changes.
void CapHorizontal(TMyVector& v, double cap)
{
    const double s = std::sqrt(v.X * v.X + v.Z * v.Z);
    if (s > cap && s > 0) {
        v.X *= cap / s;
        v.Z *= cap / s;
    }
}

void AddAbility(TPlayer* p, int n, float amount)
{
    if (p && p->m_Person) p->m_Person->AddAbility(n, amount);
}

} // namespace

// Settles credit and control first, then picks the ball's velocity from one of three cases (held
// by the keeper, sliding, on his feet), caps it and applies the set-piece rule last. The earlier
// ids are needed for the pass count, so they are overwritten only after it.
int TBall::Dribble(TPlayer& p, int fast)
{
    if (!matchengine) return 0;
    TMatchEngine& m = *matchengine;
    const long long now = MatchMillisecs();
    const int id = p.PersonId();
    if (OpenPlay()) m.m_iAttackingTeam = p.m_team;
    if (m_iMatchPlayStatusWhenKicked == 7) fast = 0;

    // He did not control the ball until now: it is eased toward him at its own height and the
    // touch may count as a pass.
    if (id != m_iControlledBy) {
        m.dribbleTouchCount = 0;
        Smooth(p.GetX(), GetY(), p.GetZ(), 0.25f);
        if (p.m_Person && p.m_Person->m_MatchYellows > 0 && p.m_team == 2 &&
            !MatchAudio().Playing(TMatchChannel::Crowd4))
            MatchAudio().Play(TMatchChannel::Crowd4, m.soundBooShort);
        // Still the toucher before this one. A touch by his own side, even his own after a
        // deflection, adds to the count; an opponent's, or nobody's, starts it at 0 again.
        const TPlayer* prev = TPlayer::SelectPlayerById(m_iLastTouchedBy);
        if (prev && prev->m_team == p.m_team) {
            ++m_iPassCount;
            if (m_iPassCount > 10 && !MatchAudio().Playing(TMatchChannel::Crowd4))
                MatchAudio().Play(TMatchChannel::Crowd4, m.soundCheer);
        } else {
            m_iPassCount = 0;
        }
        CheckOffside(p);
    } else if (p.GetSpeed() > 3 && now - m.dribbleTouchTime > 250) {
        // Counts one touch per 250 ms at most, however many steps the ball stays at his feet. With
        // a dribbling value of 10 the limit is 7, so the eighth touch earns the gain and the count
        // starts over.
        ++m.dribbleTouchCount;
        m.dribbleTouchTime = now;
        const float dribbling = p.m_Person ? p.m_Person->m_AbDribblingF : 0;
        if (m.dribbleTouchCount > 2 + 0.5f * dribbling) {
            AddAbility(&p, 6, 1.0f);
            m.dribbleTouchCount = 0;
        }
    }

    // Both run while the ids still name the earlier players; the assignment below makes them all
    // his.
    SetAssister(p);
    SetPasser(p);
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = id;
    double cap = 12;
    const float speed = p.GetSpeed();
    const TJoyDevice* dev = p.joydevice.get();

    const bool holding = p.CheckKeeperHoldingBall() != 0;
    if (holding) {
        // The keeper's hands keep it.
    } else if (p.m_state == TPlayer::kSliding) {
        // The slide time is renewed at each sliding touch, so one slide that meets the ball over
        // several steps counts as a single tackle.
        if (p.m_DistToNearestOpponent < 5 && now - m_iLastSlideTime > 2 * m.cFallWait) {
            if (p.m_Person) ++p.m_Person->m_MatchTackles;
            AddAbility(&p, 1, 0.5f);
        }
        m_iLastSlider = id;
        m_iLastSlideTime = now;
        // A human may steer the slide up to 90 degrees off his run; otherwise the ball leaves
        // along the facing. At speed 6 it leaves at 3 + 9 = 12, and from speed 8 on the cap of 15
        // holds it.
        float d = static_cast<float>(p.m_facing);
        if (p.m_controller == TPlayer::kHuman && dev) d = ClampAround(p.direction, dev->direction, 90);
        vecVelocity.X = std::cos(d * kRad) * (3 + 1.5 * speed);
        vecVelocity.Z = std::sin(d * kRad) * (3 + 1.5 * speed);
        cap = 15;
    } else {
        vecVelocity.Y *= 0.8;
        float j = dev ? dev->direction : static_cast<float>(p.m_facing);
        // A computer player can turn the ball at most 90 degrees from its present heading in one
        // touch.
        if (p.m_controller == TPlayer::kComputer) j = ClampAround(direction, j, 90);
        const bool sprinting = dev && dev->b_sprinting;
        // Either the ball is knocked ahead of him or it is kept close. A ball within 0.2 is not
        // pushed again, whatever the dribbling mode.
        const bool push = p.m_DistanceToBall > 0.2f && (fast || (m.cDribblingAdvanced == 1 && sprinting) ||
                                                          m.cDribblingAdvanced == 2);
        if (push) {
            vecVelocity.X = 0.75 * p.vecVelocity.X;
            vecVelocity.Z = 0.75 * p.vecVelocity.Z;
            const double k = cDribblePower;
            const float ability = !p.m_Person ? 0 : fast ? p.m_Person->m_AbControlF : p.m_Person->m_AbDribblingF;
            // More ability means a shorter push: t is 1.25 k at ability 0 and k at 100. Twice t is
            // then added to three quarters of his own velocity.
            double t = 1.25 * k - 0.0025 * k * ability;
            // The ball lies nearly opposite to where he wants to go, so his run is left out and
            // the push is half as strong again as the weakest player's, to bring it round.
            if (std::fabs(GetDiffBetweenTwoAngles(static_cast<float>(p.m_DirectionToBall), j, 0)) > 135) {
                vecVelocity.X = vecVelocity.Z = 0;
                t = 1.875 * k;
            }
            vecVelocity.X += std::cos(j * kRad) * 2 * t;
            vecVelocity.Z += std::sin(j * kRad) * 2 * t;
            cap = sprinting ? 12 : 12 * 0.65;
        } else {
            // A top speed of 0 (the key's floor) puts the ball at the far end of the range.
            const float r = m.cMaxTopSpeed > 0 ? std::clamp(1.6f / m.cMaxTopSpeed * (1 + speed), 0.25f, 1.5f) : 1.5f;
            // r is how many yards ahead of him the ball is kept, growing with his speed. With
            // cMaxTopSpeed 8 it is 1 yard at speed 4, and standing still gives 0.2, raised to
            // 0.25.
            const double f = p.m_facing * kRad;
            // The facing is a velocity heading: its z runs against the world's.
            Smooth(p.GetX() + static_cast<float>(std::cos(f) * Yards(r)), GetY(),
                   p.GetZ() - static_cast<float>(std::sin(f) * Yards(r)), 0.5f);
            vecVelocity.X = std::cos(j * kRad) * 1.1;
            vecVelocity.Z = std::sin(j * kRad) * 1.1;
            UpdateBallRotation(speed, p.direction);
        }
    }
    CapHorizontal(vecVelocity, cap);

    // Taking the ball under control cancels a stored kick of these types together with its power;
    // other types stay.
    if (p.m_kicktype >= 5 && p.m_kicktype <= 7) p.m_kicktype = 0, p.m_kickpower = 0;
    m_iLastKickType = 4;
    if (GetSpeed() > 5) m_iCurlCountDown = now;
    if (OpenPlay()) CheckSetPieceFoul(p);
    // The fast test at the top ignores heavy touches while this is 7, so they count again from the
    // next touch.
    if (m_iMatchPlayStatusWhenKicked == 7) m_iMatchPlayStatusWhenKicked = 1;
    return 0;
}

// Marks him as last toucher only; controller and last kicker stay as they were. Negating the
// heading keeps X and reverses Z, at half speed: speed 10 at 30 degrees becomes 5 at 330. The
// vertical speed is unchanged.
int TBall::Deflect(TPlayer& p)
{
    StartBodyTouch(p);
    m_iLastTouchedBy = p.PersonId();
    const double half = GetSpeed() / 2;
    direction = -direction;
    VerifyAngle(direction);
    vecVelocity.X = std::cos(direction * kRad) * half;
    vecVelocity.Z = std::sin(direction * kRad) * half;
    EndBodyTouch(p, m_iControlledBy == p.PersonId());
    return 0;
}

int TBall::Chest(TPlayer& p)
{
    StartBodyTouch(p);
    const int id = p.PersonId();
    // Must be read before the ids change below, or he would seem to have had the ball already and
    // the offside check would be skipped.
    const bool hadIt = m_iControlledBy == id;
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = id;
    m_iLastKickType = 4;
    direction = static_cast<float>(p.m_facing);
    vecVelocity.X = std::cos(direction * kRad) * 3;
    vecVelocity.Z = std::sin(direction * kRad) * 3;
    vecVelocity.Y *= 0.6;
    EndBodyTouch(p, hadIt);
    return 0;
}

void TBall::StartBodyTouch(TPlayer& p)
{
    if (m_iMatchPlayStatusWhenKicked == 7) m_iMatchPlayStatusWhenKicked = 1;
    p.m_kicktype = 0;
    p.m_kickpower = 0;
    // Callers write their new ids after this, so the credit is worked out from the earlier
    // touches.
    SetAssister(p);
    SetPasser(p);
}

void TBall::EndBodyTouch(TPlayer& p, bool hadIt)
{
    if (OpenPlay()) CheckSetPieceFoul(p);
    if (matchengine) matchengine->m_iAttackingTeam = p.m_team;
    if (!hadIt) CheckOffside(p);
}

int TBall::CatchIt(TPlayer& keeper)
{
    // Comes first because it reads the ball's speed, its curl and the last toucher, all of which
    // may be replaced below.
    DoSaveEvent(keeper);
    SetAssister(keeper);
    SetPasser(keeper);
    m_iControlledBy = m_iLastTouchedBy = m_iLastKickedBy = keeper.PersonId();
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    if (matchengine) matchengine->m_iAttackingTeam = keeper.m_team;
    // The ball takes over his horizontal velocity so that it travels with him.
    vecVelocity.X = keeper.vecVelocity.X;
    vecVelocity.Z = keeper.vecVelocity.Z;
    UpdateBallPosition();
    if (OpenPlay()) CheckSetPieceFoul(keeper);
    return 0;
}

int TBall::Parry(TPlayer& k)
{
    DoSaveEvent(k);
    const double s = GetSpeed();
    const float headX = BoneX(k, k.m_Head), leftHandX = BoneX(k, k.m_LeftHand), rightHandX = BoneX(k, k.m_RightHand),
                leftFootX = BoneX(k, k.m_LeftFoot), rightFootX = BoneX(k, k.m_RightFoot);
    const float margin = Yards(0.1f);
    const float by = GetY(), bx = GetX();
    const bool high = by > BoneHeight(k, k.m_Head) + margin && by > BoneHeight(k, k.m_LeftHand) + margin &&
                      by > BoneHeight(k, k.m_RightHand) + margin;
    // A fast ball above his head and both hands goes up and onward at 60 percent of its speed,
    // within 15 degrees of its heading. Too near the byline, or for a slower or lower ball, the
    // other branch is used.
    if (k.GetDistanceToByline(0) > 0.5f && s > 0.5 * TopSpeed && high) {
        direction += static_cast<float>(Rand(-15, 15));
        VerifyAngle(direction);
        vecVelocity.Y = 5 + Rand(1, 4);
        vecVelocity.X = std::cos(direction * kRad) * 0.6 * s;
        vecVelocity.Z = std::sin(direction * kRad) * 0.6 * s;
    } else {
        const int sd = k.GetShootingDirection();
        if (sd != 0) {
            // Level with his head, the ball goes back: Z is reversed and X kept, so a velocity of
            // 3, 4 gives a heading of about -53 degrees before the random spread.
            if (std::fabs(bx - headX) < margin) {
                float back = static_cast<float>(std::atan2(-vecVelocity.Z, vecVelocity.X) / kRad);
                back += static_cast<float>(Rand(-15, 15));
                VerifyAngle(back);
                direction = back;
            } else {
                const bool low = bx < headX;
                const float limbs[4] = {leftHandX, rightHandX, leftFootX, rightFootX};
                const bool outside = low ? bx < *std::min_element(limbs, limbs + 4)
                                         : bx > *std::max_element(limbs, limbs + 4);
                // His own goal line lies at low z when he attacks GoalLine1;
                // a heading moves toward low z when its sine is positive.
                const int towardOwn = sd == 1 ? 1 : -1;
                // Beyond all four limbs the ball runs on toward his own line, otherwise back
                // upfield, and in both cases away from his head. With sd 1, a ball on the low
                // side, outside, and t 20, the heading is 160: toward low x and low z. Inside it
                // would be 200.
                const int w = outside ? towardOwn : -towardOwn;
                const int t = Rand(1, 35);
                float d = low ? static_cast<float>(180 - w * t) : static_cast<float>(w * t);
                VerifyAngle(d);
                direction = d;
            }
        }
        vecVelocity.X = std::cos(direction * kRad) * 0.3 * s;
        vecVelocity.Z = std::sin(direction * kRad) * 0.3 * s;
    }
    m_iLastTouchedBy = k.PersonId();
    k.m_kicktime = static_cast<int>(MatchMillisecs());
    // A keeper not yet diving is lifted half a yard and sent into a dive; one already in the air
    // keeps the dive he has.
    if (k.m_state != TPlayer::kDiving) {
        e3d::TranslateEntity(k.mesh, 0, Yards(0.5f), 0);
        TInterceptPoint point;
        point.intercept_AB = 0;
        k.KeeperDive(point, 3);
    }
    if (OpenPlay()) CheckSetPieceFoul(k);
    return 0;
}

// Takes the last toucher as the shooter, so it must run before the keeper is recorded as toucher.
// The report event and the shooter's gains need an opponent and a half other than 3; the keeper's
// own gain, statistic and save count do not.
int TBall::DoSaveEvent(TPlayer& k)
{
    if (GetSpeed() <= 10 || !matchengine) return 0;
    TMatchEngine& m = *matchengine;
    if (!MatchAudio().Playing(TMatchChannel::Crowd4)) MatchAudio().Play(TMatchChannel::Crowd4, m.soundOoh);
    TPlayer* shooter = TPlayer::SelectPlayerById(m_iLastTouchedBy);
    if (shooter && shooter->m_team != k.m_team && m.half != 3) {
        if (m.matchreport)
            m.matchreport->AddEvent(13, m.matchmin, m.matchscore1, m.matchscore2, k.PersonId(), m_iLastTouchedBy,
                                    m_iPassCount, m_iLastKickType, m_iLastKickPower,
                                    static_cast<int>(shooter->m_DistanceToOppGoalWhenKicked));
        // Measured between the two as they stand now, not from where the ball was kicked. At 2
        // yards it also counts as a tackle, at 8 it earns ability 25 only, and from 12 on neither.
        const float d = GetDistance(shooter->GetX(), shooter->GetZ(), k.GetX(), k.GetZ());
        if (d < Yards(3)) {
            AddAbility(&k, 21, 1.0f);
            if (k.m_Person) ++k.m_Person->m_MatchTackles;
        } else if (d < Yards(12)) {
            AddAbility(&k, 25, 1.0f);
        }
        AddAbility(shooter, 2, 0.25f);
        if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) AddAbility(shooter, 9, 0.5f);
    }
    AddAbility(&k, 22, 1.0f);
    m.AddStat(3, k.m_team, k.m_Person ? k.m_Person->GetKnownName() : std::string(), -1);
    if (k.m_Person) ++k.m_Person->m_MatchSaves;
    return 0;
}

int TBall::AttachBallToHand(TPlayer& p, int hand)
{
    float lx = 0, ly = 0, lz = 0, rx = 0, ry = 0, rz = 0;
    BoneAt(p, p.m_LeftHand, lx, ly, lz);
    BoneAt(p, p.m_RightHand, rx, ry, rz);
    float tx = 0, tz = 0;
    if (hand == 0) tx = lx, tz = lz;
    else if (hand == 1) tx = rx, tz = rz;
    else if (hand == 2) tx = (lx + rx) / 2, tz = (lz + rz) / 2;
    const float ty = ry;
    // A ball still far from the hand is eased there over several steps; a near one is put exactly
    // on it.
    if (GetDistance(GetX(), GetZ(), tx, tz) > 5 || std::fabs(GetY() - ty) > 7.5f) {
        Smooth(tx, ty, tz, 0.75f);
    } else {
        e3d::PositionEntity(mesh, tx, ty, tz);
        e3d::ResetEntity(mesh);
    }
    if (matchengine) {
        const float z0 = GetZ();
        // Keeps a held ball from being carried over a goal line by the hands' movement. GoalLine2
        // is the lower bound, and only z is limited.
        const float zc = std::clamp(z0, static_cast<float>(matchengine->GoalLine2),
                                    static_cast<float>(matchengine->GoalLine1));
        if (zc != z0) {
            e3d::PositionEntity(mesh, GetX(), GetY(), zc);
            e3d::ResetEntity(mesh);
        }
    }
    m_fCurlAmount = 0;
    m_iCurlCountDown = 0;
    return 0;
}

// Does not move the ball: it starts his header jump, unless a diving header is playing or he is
// throwing.
int TBall::AttachBallToHead(TPlayer& p, float /*dir*/)
{
    if (e3d::AnimSeq(p.mesh) == p.CANIM_DIVINGHEADER || p.PlayerThrowing()) return 0;
    p.JumpHeader2();
    return 0;
}
