// A footballer without the ball throws himself at it: a slide tackle along
// the ground, a jumping header at a dropping ball, a diving header at a fast
// ball at head height. The contact itself is the kick's business; this only
// starts the motion.
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr int kInPlay = 1;

float Scale() { return matchengine && matchengine->pitchscale != 0 ? matchengine->pitchscale : 1.0f; }

// The world position of his head (his own position when the body has none).
void HeadAt(const TPlayer& p, float& hx, float& hy, float& hz)
{
    if (!p.m_Head) {
        hx = p.GetX(), hy = p.GetY(), hz = p.GetZ();
        return;
    }
    e3d::TFormPoint(0, 0, 0, p.m_Head, nullptr);
    hx = e3d::TFormedX(), hy = e3d::TFormedY(), hz = e3d::TFormedZ();
}

float Heading(const TPlayer& p) { return p.m_Person ? p.m_Person->m_AbHeadingF : 0.0f; }

// A header's start towards a spot of the ball: a computer footballer first
// asks which header he plays (none: no start); then the horizontal speed.
bool LaunchAt(TPlayer& p, int spotX, int spotZ)
{
    if (!matchengine) return false;
    if (p.m_controller == TPlayer::kComputer && p.GetHeaderTypeCPU() == 0) return false;
    const double d = GetDirection(p.GetX(), p.GetZ(), static_cast<float>(spotX), static_cast<float>(spotZ));
    const double s = matchengine->cDiveSpeed * (0.5 + 0.5 * Heading(p) / 100);
    p.vecVelocity.X = std::cos(-d * kRad) * s;
    p.vecVelocity.Z = std::sin(-d * kRad) * s;
    return true;
}

bool HasSpot(int x, int z) { return x != 0 || z != 0; }

} // namespace

int TPlayer::CheckJumpOrSlide()
{
    TMatchEngine* me = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!me || !ball) return 0;
    if (!PlayerOnFeet() || m_state == kDribbling || me->m_PlayStatus != kInPlay) return 0;
    if (SelectionNo() == 0) {
        CheckKeeperDiveCPU();
        return 0;
    }
    const int ct = me->challenge_type;
    const int mode = ct == 7 || ct == 8 ? 1 : ct == 5 || ct == 6 ? 2 : 0;
    const int id = PersonId();
    const long long now = MatchMillisecs();
    const bool ownKick = id != 0 && ball->m_iLastKickedBy == id;
    if (mode == 0 && ownKick && now < ball->m_iCurlCountDown + 500) return 0;
    if (CheckEitherKeeperHasBall()) return 0;

    const float bx = ball->GetX(), by = ball->GetY(), bz = ball->GetZ();
    const bool human = m_controller == kHuman;
    const float myDirection = GetMyDirection();

    // One start per step: a footballer who slides neither jumps nor dives.
    if ((by < m_height && m_DistanceToBall < 20) || mode != 0) {
        if (m_controller == kComputer) {
            const TPlayer* local = me->localPlayer;
            const bool localSide = me->teammode == 1 && local && local->m_team == m_team;
            const bool atBall =
                GetDiffBetweenTwoAngles(myDirection, static_cast<float>(m_DirectionToMetaBall), 1) < 7 ||
                (GetDiffBetweenTwoAngles(myDirection, static_cast<float>(m_DirectionToBall), 1) < 7 &&
                 m_DistanceToBall < 2);
            if (!localSide && m_DistanceToBall > 1 && m_DistanceToBall < 4 && m_DistanceToMetaBall < 2 &&
                GetSpeed() > 3 && ball->m_iControlledBy > 0 && ball->m_iControlledBy != id &&
                m_team != me->m_iAttackingTeam && atBall) {
                // Never from behind him, nor into him, nor when he has lost it.
                const TPlayer* owner = SelectPlayerById(ball->m_iControlledBy);
                const bool abort =
                    owner && (GetDistance(GetX(), GetZ(), owner->GetX(), owner->GetZ()) / Scale() < 1.25f ||
                              !owner->PlayerOnFeet() || owner->m_DistanceToBall > m_DistanceToBall ||
                              GetDiffBetweenTwoAngles(static_cast<float>(m_facing),
                                                      static_cast<float>(owner->m_facing), 1) < 100);
                if (!abort) {
                    Slide();
                    return 0;
                }
            }
        } else if (human) {
            // The lob pressed and released away from the ball is the slide command.
            if (m_kicktype == 3 && Joy().Kicking() == 0 && mode != 2 &&
                (!ownKick || now > ball->m_iCurlCountDown + 500 || mode == 1)) {
                Slide();
                return 0;
            }
        }
    }

    const bool falling = ball->vecVelocity.Y < 0;
    const bool jumpSpot = HasSpot(ball->m_iJumpSpotX, ball->m_iJumpSpotZ);
    const bool diveSpot = HasSpot(ball->m_iDiveSpotX, ball->m_iDiveSpotZ);
    if (!falling || (!jumpSpot && !diveSpot)) return 0;
    // The head bone is placed only when a header is possible at all.
    float hx = 0, hy = 0, hz = 0;
    HeadAt(*this, hx, hy, hz);
    const float h = GetDistance3D(hx, hy, hz, bx, by, bz);
    const bool kickReady = m_kicktype >= 1 && m_kicktype <= 3;
    if (jumpSpot) {
        const float j = GetDistance(GetX(), GetZ(), static_cast<float>(ball->m_iJumpSpotX),
                                    static_cast<float>(ball->m_iJumpSpotZ));
        if ((j < Yards(1) || human) && h < Yards(2) && by < hy + Yards(0.75f) && (!human || kickReady)) {
            JumpHeader();
            if (m_state == kJumpingHeader) return 0;
        }
    }

    const float speed = ball->GetSpeed();
    if (speed > 5 && std::fabs(ball->vecVelocity.Y) < 8 && diveSpot) {
        const float toSpot = -GetDirection(GetX(), GetZ(), static_cast<float>(ball->m_iDiveSpotX),
                                           static_cast<float>(ball->m_iDiveSpotZ));
        if ((speed > 0.8f * ball->TopSpeed || human) &&
            GetDiffBetweenTwoAngles(static_cast<float>(m_facing), toSpot, 1) < 45 &&
            GetDiffBetweenTwoAngles(myDirection, ball->GetMyDirection(), 1) > 20 && h > Yards(0.65f) &&
            h < Yards(1.65f) && std::fabs(by - hy) <= Yards(0.5f) && (!human || kickReady))
            DiveHeader();
    }
    return 0;
}

int TPlayer::Slide()
{
    m_state = kSliding;
    MyAnimSeq = CANIM_SLIDETACKLE;
    const float tackling = m_Person ? m_Person->m_AbTacklingF : 0.0f;
    const double k = (matchengine ? matchengine->cSlideSpeed : 0.0f) * (0.75 + 0.25 * tackling / 100);
    vecVelocity.X *= k;
    vecVelocity.Z *= k;
    m_fallcount = static_cast<int>(MatchMillisecs());
    ResetQuickKick();
    return 0;
}

int TPlayer::JumpHeader()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || !LaunchAt(*this, ball->m_iJumpSpotX, ball->m_iJumpSpotZ)) return 0;
    vecVelocity.Y = matchengine->cJumpHeight * (0.5 + 0.5 * Heading(*this) / 100);
    e3d::PositionEntity(mesh, GetX(), GetY() + 1, GetZ());
    m_state = kJumpingHeader;
    MyAnimSeq = CANIM_JUMPINGHEADER;
    return 0;
}

int TPlayer::JumpHeader2()
{
    MyAnimSeq = CANIM_JUMPINGHEADER2;
    if (matchengine && GetY() < 1) {
        vecVelocity.Y = 0.2 * matchengine->cJumpHeight;
        e3d::PositionEntity(mesh, GetX(), GetY() + 1, GetZ());
    }
    return 0;
}

int TPlayer::DiveHeader()
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || !LaunchAt(*this, ball->m_iDiveSpotX, ball->m_iDiveSpotZ)) return 0;
    m_state = kDivingHeader;
    MyAnimSeq = CANIM_DIVINGHEADER;
    m_fallcount = static_cast<int>(MatchMillisecs());
    return 0;
}
