// A footballer and the ball, once per step: the kick prepared while a kick
// control is held (its power, its expiry), and on contact the action of the
// touching bone: a kick, a header, a chest-down, a dribbling touch or a
// deflection, or the goalkeeper's catch or parry. The kick itself: assisted
// aim for weak kicks and headers, minimum powers, the shot statistic and,
// in team mode, the user's control following his quick pass.
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kInPlay = 1, kThrowIn = 2, kFreeKick = 5, kCentre = 7;

float Gs() { return MatchClock().GameSpeed(); }

bool Controls(const TBall* ball, const TPlayer& p)
{
    const int id = p.PersonId();
    return ball && id != 0 && ball->m_iControlledBy == id;
}

} // namespace

// ---- the step's decision ------------------------------------------------------------------

int TPlayer::CheckKick()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    if (me.m_PlayStatus == kCentre || m_Encroaching) {
        ResetQuickKick();
        return 0;
    }
    TJoyDevice& joy = Joy();
    const long long now = MatchMillisecs();
    const float g = Gs();
    // Power grows faster the fuller the bar already is.
    if (joy.b_shooting) {
        m_kicktype = 1;
        m_kicktime = static_cast<int>(now);
        m_kickpower += g * (3 + m_kickpower * me.powerbarspeed);
    }
    if (joy.b_passing) {
        m_kicktype = 2;
        m_kicktime = static_cast<int>(now);
        m_kickpower += g * (2 + m_kickpower * me.powerbarspeed / 2);
    }
    if (joy.b_lobbing) {
        m_kicktype = 3;
        m_kicktime = static_cast<int>(now);
        m_kickpower += g * (2 + m_kickpower * me.powerbarspeed / 2);
    }
    if (joy.b_knocking && m_kicktype == 0) m_kicktype = 4;
    if (joy.b_calling) ResetQuickKick();
    if (CheckBackPass()) QuickShotCPU();

    TBall* ball = TBall::SelectActiveBall();
    if (m_kickpower >= 100) {
        m_kickpower = 100;
        // A full bar kicks at the next contact as if released.
        if (Controls(ball, *this)) joy.ResetKicks();
    }

    const e3d::EntityPtr bone = CheckTouchingBall();
    if (!bone || !ball) {
        if (!ball) return 0;
        const int id = PersonId();
        if (id != 0 && ball->m_iLastTouchedBy == id && now < ball->m_iCurlCountDown + ball->cCurlTime &&
            ball->m_iBallQuickPassId == 0) {
            TJoyDevice* curl = nullptr;
            if (me.teammode == 1 && me.localPlayer) {
                if (m_team == me.localPlayer->m_team) {
                    TJoyDevice& global = me.GetGlobalJoyDevice();
                    if (global.inputvectorlength > 0.5f) curl = &global;
                }
            } else if (me.teammode == 1) {
                curl = &joy;
            } else if (m_controller == kHuman && joy.inputvectorlength > 0.5f) {
                curl = &joy;
            }
            if (curl) ApplyCurl(*ball, *curl);
        }
        if (!Controls(ball, *this) && !PlayerHeading()) {
            CheckJumpOrSlide();
            if (now > static_cast<long long>(m_kicktime) + 1000) ResetQuickKick();
            if (now < static_cast<long long>(m_ChangeTime) + 500) ResetQuickKick();
            if (IsKeeper()) ResetQuickKick();
        }
        return 0;
    }

    const bool outfield = me.m_PlayStatus != kInPlay || !IsKeeper() || CheckKeeperHoldingBall() || CheckBackPass();
    if (!outfield) {
        CheckCatchOrParry(*ball);
        return 0;
    }
    // The ball stays at his feet while the power builds.
    if (m_kicktype != 0 && joy.Kicking() != 0 && Controls(ball, *this) && !PlayerHeading()) {
        CheckDribbleOrDeflect(*ball);
        return 0;
    }
    if (KeeperDiving()) {
        CheckDribbleOrDeflect(*ball);
        return 0;
    }

    const bool heading = PlayerHeading();
    if (bone == m_Head) {
        const bool still = m_kickpower == 0 ||
                           (m_controller == kHuman && std::fabs(joy.axis_x) + std::fabs(joy.axis_y) < 0.2f);
        if (still && e3d::AnimSeq(mesh) != CANIM_DIVINGHEADER) {
            ball->Chest(*this);
        } else {
            ConvertKickToHeader();
            KickBall();
        }
    } else if (bone == m_Hips || bone == m_Neck || bone == m_Spine) {
        if (heading) ball->Chest(*this);
        else CheckDribbleOrDeflect(*ball);
    } else if (bone == m_RightHand || bone == m_LeftHand) {
        // The ball in a keeper's hands meets his hand every step: it goes
        // only with a kick he has chosen. A kick of no kind dropped it as
        // soon as his catch ended, before his three seconds to choose one,
        // and he caught it again, over and over.
        if (IsKeeper() && m_kicktype == 0 && CheckKeeperHoldingBall()) return 0;
        if (PlayerThrowing() || IsKeeper()) KickBall();
        else if (heading) ball->Chest(*this);
        else CheckDribbleOrDeflect(*ball);
    } else if (bone == m_RightFoot) {
        if (heading) {
            ball->Deflect(*this);
        } else {
            CheckBlockTackle();
            KickOrTouch(*ball);
        }
    } else if (bone == m_RightLeg || bone == m_LeftLeg || bone == m_LeftFoot) {
        if (heading) {
            ball->Chest(*this);
        } else {
            CheckBlockTackle();
            KickOrTouch(*ball);
        }
    }
    return 0;
}

int TPlayer::CheckWall()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    if (me.m_PlayStatus != kFreeKick || !IsKeeper() || m_team == me.m_iAttackingTeam) return 0;
    TJoyDevice& joy = Joy();
    if (joy.b_chasing) {
        me.WallOffset += joy.axis_x;
        joy.inputvectorlength = 0;
    }
    return 0;
}

// ---- the kick -------------------------------------------------------------------------------

int TPlayer::KickOrTouch(TBall& ball)
{
    // In open play a foot that meets the ball with no kick chosen takes it
    // under control: a kick of no kind would leave a still ball dead at his
    // feet, touched by everybody and played by nobody.
    if (m_kicktype == 0 && matchengine && matchengine->m_PlayStatus == kInPlay) return CheckDribbleOrDeflect(ball);
    return KickBall();
}

int TPlayer::ConvertKickToHeader()
{
    if (matchengine && matchengine->m_PlayStatus == kThrowIn) return 0;
    if (m_kicktype >= 1 && m_kicktype <= 3) m_kicktype += 4;
    return 0;
}

int TPlayer::KickBall()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    if (m_state == kSliding) {
        ResetQuickKick();
        return 0;
    }
    const bool aimed = me.autopass == 1 || m_controller == kComputer;
    m_iQuickPassing = 0;
    bool quickPass = false;
    const auto shot = [this] {
        m_kickdirection = static_cast<float>(QuickShot());
        m_iQuickPassing = 1;
    };
    const auto pass = [this, &quickPass] {
        m_kickdirection = static_cast<float>(QuickPass());
        m_iQuickPassing = 1;
        quickPass = true;
    };
    switch (m_kicktype) {
    case 1:
        if (m_kickpower < 16 && aimed) shot();
        m_kickpower = std::max(m_kickpower, 16.0f);
        break;
    case 2:
    case 3:
        if (m_kickpower < 8 && aimed) pass();
        break;
    case 5: shot(); break;
    case 6: pass(); break;
    case 7:
        shot();
        quickPass = true;
        break;
    default: break;
    }
    m_kickpower = std::max(m_kickpower, 8.0f);
    if (IsKeeper()) {
        m_kickpower = std::max(m_kickpower, 30.0f);
        if (me.FixtureMatchType() == 8) m_kickpower = 15;
    }
    CheckShotStat();
    TBall* ball = TBall::SelectActiveBall();
    if (ball) ball->Kick(*this, m_kicktype, 0);
    m_kicktype = 0;
    m_kickpower = 0;
    if (me.localPlayer) me.localPlayer->Joy().b_calling = 0;

    // In team mode the user's control follows his quick pass.
    TPlayer* local = me.localPlayer;
    if (quickPass && me.teammode == 1 && ball && ball->m_iBallQuickPassId > 0 && local == this) {
        TPlayer* target = SelectPlayerById(ball->m_iBallQuickPassId);
        if (target && target->m_team == local->m_team && !target->IsKeeper()) {
            ChangeLocalPlayer(target, 0);
            target->m_kicktime = static_cast<int>(MatchMillisecs() + 500);
        }
    }
    return 0;
}

int TPlayer::CheckShotStat()
{
    if (!matchengine || !m_Person) return 0;
    TMatchEngine& me = *matchengine;
    const TBall* ball = TBall::SelectActiveBall();
    const float range = static_cast<float>(me.cMaxShootingDistance);
    if (m_DistanceToGoalOpp > 2 * range) return 0;
    // A knock-on ahead is a run with the ball, and a kick from his own half a
    // clearance: neither is a shot, however long the shooting range.
    if (m_kicktype == 4 || m_DistanceToGoalOpp > m_DistanceToGoalOwn) return 0;
    if (m_kicktype == 2 && (m_DistanceToGoalOpp > range || m_kickpower < 25)) return 0;
    if (me.half == 3 || (ball && ball->m_iBallQuickPassId >= 1)) return 0;
    const float toGoal =
        -GetDirection(GetX(), GetZ(), static_cast<float>(GetGoalX()), static_cast<float>(GetGoalZ(1)));
    if (GetDiffBetweenTwoAngles(m_kickdirection, toGoal, 1) >= 25) return 0;
    ++m_Person->m_MatchShots;
    me.AddStat(2, m_team, m_Person->GetKnownName(), -1);
    return 0;
}

// ---- resets ---------------------------------------------------------------------------------

int TPlayer::ResetQuickKick()
{
    m_kicktime = 0;
    m_kicktype = 0;
    m_kickpower = 0;
    return 0;
}

int TPlayer::ResetKickButtons()
{
    if (!joydevice) return 0;
    // knockingcount stays: a sprint still held is no new tap.
    joydevice->b_shooting = joydevice->b_lobbing = joydevice->b_passing = joydevice->b_knocking = 0;
    return 0;
}

int TPlayer::ResetKicksAll()
{
    for (TGameObject* o : List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) {
            p->ResetQuickKick();
            p->ResetKickButtons();
            p->m_iQuickPassId = 0;
        }
    return 0;
}

int TPlayer::ResetQuickIdPassAll()
{
    for (TGameObject* o : List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) p->m_iQuickPassId = 0;
    return 0;
}
