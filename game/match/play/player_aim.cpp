// Assisted aiming: the team-mate a quick pass would go to, a weighted pass
// to him, a cross from the byline, and the aim and weight of shots, chips
// and clearances. Low-power kicks and headers are aimed here instead of by
// the raw direction of the controller.
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kInPlay = 1, kFreeKick = 5, kPenalty = 6, kShootOut = 10;
// The numbers double as indexes into the texts of GetKickTypeAsString, where 5 reads Header Shoot,
// so both must change together.
constexpr int kShoot = 1, kPass = 2, kLob = 3, kHeaderShoot = 5, kHeaderPass = 6, kHeaderLob = 7;

// The bearing (negated direction) from one pitch point to another.
float Bearing(float x1, float z1, float x2, float z2) { return -GetDirection(x1, z1, x2, z2); }

// Falls back to 1 when there is no engine or its scale is 0, because the cross and shot code
// divides distances by the result.
float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

float Ability(const TPlayer& p, float TPerson::*field) { return p.m_Person ? p.m_Person->*field : 0.0f; }

const TPlayer* OpposingKeeper(const TPlayer& p)
{
    const int side = p.GetOpponentTeam();
    for (TGameObject* o : TGameObject::List())
        if (auto* k = dynamic_cast<const TPlayer*>(o); k && k->m_team == side && k->IsKeeper()) return k;
    return nullptr;
}

} // namespace

// Leaves its result in m_iQuickPassId, where 0 means no receiver; the return value is 0 on every
// path. QuickPass later reads that field, so it works with the choice of the last search.
int TPlayer::UpdateQuickPassId()
{
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    const int ps = me->m_PlayStatus;
    if (ps == kPenalty || ps == kShootOut) {
        m_iQuickPassId = 0;
        return 0;
    }
    const long long now = MatchMillisecs();
    // The search time sits in the engine and is shared by all players. A held receiver is kept
    // until 100 ms have passed since anyone's last search, while a player without one searches at
    // once.
    if (m_iQuickPassId != 0 && now < me->quickPassSearchTime + 100) return 0;
    me->quickPassSearchTime = now;
    // A set piece's tap keeps its receiver while the power builds.
    if (ps != kInPlay && m_kickpower > 0 && m_kickpower < 8) return 0;

    m_iQuickPassId = 0;
    const TJoyDevice& joy = Joy();
    const float reference = joy.inputvectorlength >= 0.2f ? joy.direction2 : static_cast<float>(m_facing);
    int bestA = 360, bestD = 999999999, bestBearing = 0;
    const float px = GetX(), pz = GetZ();
    for (TGameObject* o : List()) {
        auto* mate = dynamic_cast<TPlayer*>(o);
        if (!mate || mate == this || mate->m_team != m_team || mate->m_state == kSentOff) continue;
        const int b = static_cast<int>(Bearing(px, pz, mate->GetX(), mate->GetZ()));
        const int d = static_cast<int>(GetDistance(px, pz, mate->GetX(), mate->GetZ()));
        const int a = static_cast<int>(GetDiffBetweenTwoAngles(reference, static_cast<float>(b), 1));
        // Angle decides first and distance settles near ties of under 10 degrees. With the best at
        // 30 degrees and 40 away, a mate at 19 degrees wins at any distance, one at 35 wins only
        // if nearer than 40, and one at 40 degrees loses.
        if (a < bestA - 10 || (a < bestA + 10 && d < bestD)) {
            m_iQuickPassId = mate->PersonId();
            bestA = a, bestD = d, bestBearing = b;
        }
    }
    // Outside set pieces a target needs a pushed direction that points near him.
    if (m_iQuickPassId != 0 && me->SetPiece() == 0) {
        if (std::fabs(joy.axis_x) + std::fabs(joy.axis_y) < 0.5f ||
            GetDiffBetweenTwoAngles(static_cast<float>(bestBearing), joy.direction2, 1) > 45)
            m_iQuickPassId = 0;
    }
    return 0;
}

// Sets m_kickpower and returns the kick direction in whole degrees. Without a receiver it becomes
// a cross if he stands in the crossing zone, otherwise a push of power 8.
int TPlayer::QuickPass()
{
    if (m_iQuickPassId == 0) {
        if (CheckCrossZone()) return QuickCross();
        m_kickpower = 8; // a knock-on where he pushes
        return static_cast<int>(Joy().direction2);
    }
    TBall* ball = TBall::SelectActiveBall();
    if (ball) ball->m_iBallQuickPassId = m_iQuickPassId;
    const TPlayer* target = SelectPlayerById(m_iQuickPassId);
    if (!target) return 0;

    // Where he is heading, or where he stands when he waits in the box he attacks.
    float ax = target->GetMetaX(), az = target->GetMetaZ();
    if (target->PlayerInBox() && target->m_DistanceToGoalOwn > target->m_DistanceToGoalOpp)
        ax = target->GetX(), az = target->GetZ();
    ValidatePitchPosition(ax, az, 4);

    const float d = GetDistance(GetX(), GetZ(), ax, az);
    const float top = ball && ball->TopSpeed > 0 ? ball->TopSpeed : 1.0f;
    switch (m_kicktype) {
    // For 40 units at top speed 2 this gives 26 for a pass, 20 for a lob and 28 for a header. At
    // 20 units the pass is raised from 13 to 20, and the lob's 10 meets the general floor of 16
    // below.
    case kPass: m_kickpower = std::max(d / top * 1.3f, 20.0f); break;
    case kLob: m_kickpower = d / top; break;
    case kHeaderPass: m_kickpower = std::min(d / top * 1.4f, 32.0f); break;
    default: break;
    }
    m_kickpower = std::max(m_kickpower, 16.0f);
    if (ball) ball->vecVelocity.X = 0, ball->vecVelocity.Z = 0;
    return static_cast<int>(Bearing(GetX(), GetZ(), ax, az));
}

// True only when he is wide of the penalty box and near enough to the byline, with 14 as the limit
// for the computer and 19 for others. QuickPass asks this only without a receiver, QuickShot
// before it picks a target.
int TPlayer::CheckCrossZone() const
{
    const TMatchEngine* me = matchengine;
    if (!me) return 0;
    const float px = GetX();
    if (!(px < me->PenBoxL || px > me->PenBoxR)) return 0;
    const float limit = m_controller == kComputer ? 14.0f : 19.0f;
    return GetDistanceToByline(1) < limit ? 1 : 0;
}

int TPlayer::QuickCross()
{
    const TMatchEngine* me = matchengine;
    if (!me) return 0;
    const float az = GetShootingDirection() == -1 ? me->GoalLine2 + Yards(12) : me->GoalLine1 - Yards(12);
    const float d = GetDistance(GetX(), GetZ(), 0, az) / Scale();
    const float bearing = Bearing(GetX(), GetZ(), 0, az);
    if (m_controller == kComputer) {
        if (Rand(1, 2) == 1) m_kicktype = kLob, m_kickpower = d * 1.5f;
        else m_kicktype = kShoot, m_kickpower = d;
        m_kickdirection = bearing;
        m_kickpower += static_cast<float>(Rand(-10, 25));
        m_kickdirection += static_cast<float>(Rand(-10, 10));
    } else {
        switch (m_kicktype) {
        case kPass: m_kickpower = d * 2.0f; break;
        case kLob: m_kickpower = d * 1.5f; break;
        case kShoot: m_kickpower = d; break;
        default: break;
        }
        m_kickdirection = bearing;
    }
    m_kickpower = std::max(m_kickpower, 10.0f);
    // QuickPass stores a receiver's id here; -1 marks a ball kicked at no one in particular.
    if (TBall* ball = TBall::SelectActiveBall()) ball->m_iBallQuickPassId = -1;
    return static_cast<int>(m_kickdirection);
}

int TPlayer::QuickShot()
{
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    const bool heading = PlayerHeading();
    if (CheckCrossZone() && !heading) return QuickCross();

    const int sd = GetShootingDirection();
    float ax = static_cast<float>(GetGoalX()), az = static_cast<float>(GetGoalZ(1));
    const int ps = me->m_PlayStatus;
    if (m_controller == kComputer) {
        if (!heading && m_DistanceToGoalOpp < 35 && ps != kFreeKick) {
            const bool consider = (ps != kPenalty && ps != kShootOut) || Rand(1, 3) == 1;
            // Inside 15 the first test settles it and no draw is made; from 15 to 35 it is an even
            // chance. A diving or advanced keeper can still replace this choice just below.
            if (consider && (m_DistanceToGoalOpp < 15 || Rand(1, 2) == 1)) m_kicktype = kPass, m_kickpower = 100;
            const TPlayer* keeper = OpposingKeeper(*this);
            if (keeper && keeper->KeeperDiving()) {
                m_kicktype = kShoot;
            } else if (keeper && keeper->m_DistanceToGoalOwn > 12 && keeper->m_DistanceToGoalOwn < m_DistanceToGoalOpp &&
                       Ability(*this, &TPerson::m_AbFlairF) > static_cast<float>(Rand(1, 200))) {
                m_kicktype = kLob; // over the keeper off his line
            }
        }
        const e3d::EntityPtr& pivot = sd == -1 ? me->goal2pivot : me->goal1pivot;
        if (pivot) ax = e3d::EntityX(pivot, 1);
    } else {
        const TJoyDevice& joy = Joy();
        if (joy.inputvectorlength < 0.5f && !heading) {
            m_kicktype = kLob; // no direction: chip the keeper
        } else {
            // The stick aims across the goal; pushed towards it the shot is placed.
            const bool horizontal = MatchView().GetCamDirection(*me) == 1;
            const float along = horizontal ? -joy.axis_x : joy.axis_y;
            const float across = horizontal ? joy.axis_y : joy.axis_x;
            if ((sd == -1 && along < 0) || (sd == 1 && along > 0)) m_kicktype = kPass;
            // Full deflection aims half a yard inside the post and a centred stick at the middle;
            // truncation leaves a whole number.
            ax = std::trunc((me->GoalPostR - Yards(0.5f)) * across);
        }
        if (joy.DeviceType == TJoyDevice::kMouse || joy.DeviceType == TJoyDevice::kKeyboardMouse) m_kicktype = kShoot;
    }
    // Must follow the choice of kick type and precede the power switch, which has its own case for
    // header types.
    if (heading) ConvertKickToHeader();

    const float d = GetDistance(GetX(), GetZ(), ax, az) / Scale();
    switch (m_kicktype) {
    case kLob: m_kickpower = d * 0.6f; break;
    case kPass: m_kickpower = 100; break;
    case kShoot:
        // An ability of 100 gives (150 - 100) / 50 = 1, so at distance 20 the power falls between
        // 20 and 40; at 150 the spread is gone and it is exactly the distance.
        m_kickpower = d * (1 + static_cast<float>(Rnd(0, (150 - Ability(*this, &TPerson::m_AbShootingF)) / 50)));
        break;
    case kHeaderShoot: case kHeaderPass: case kHeaderLob: m_kickpower = d * 3; break;
    default: break;
    }
    // In his own half an automatic shot is a high clearance.
    if (GetDistanceToByline(0) < 50) {
        // Overwrites the power worked out above, whatever the type. A header pass keeps its type,
        // while the other kicks and headers turn into lobs.
        m_kickpower = IsKeeper() ? 100.0f : 80.0f;
        if (m_kicktype == kShoot || m_kicktype == kPass || m_kicktype == kLob) m_kicktype = kLob;
        else if (m_kicktype == kHeaderShoot || m_kicktype == kHeaderLob) m_kicktype = kHeaderLob;
    }
    if (TBall* ball = TBall::SelectActiveBall()) ball->m_iBallQuickPassId = -1;
    return static_cast<int>(Bearing(GetX(), GetZ(), ax, az));
}
