// A footballer's step: his decisions (Update: destination, controller
// record, damping, kicks, sprint tank), his motion (MoveAndGroove: heading,
// acceleration, friction, top speed, facing, jumps, the goalkeeper's line,
// animation), easing toward a spot, and the contacts between footballers.
#include "app/applog.h"
#include "app/globals.h"
#include "game/match/play/input_source.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;
constexpr int kInPlay = 1, kThrowIn = 2, kPenalty = 6, kCentre = 7, kGoal = 8, kTunnel = 9, kShootOut = 10;
constexpr int kGiveBallKey = 8, kGiveBallButton = 4;

float Gs() { return MatchClock().GameSpeed(); }

// The heading of a world point seen from (x1, z1).
float Heading(float x1, float z1, float x2, float z2) { return -GetDirection(x1, z1, x2, z2); }

// The heading of a velocity.
float VelocityHeading(const TMyVector& v) { return static_cast<float>(std::atan2(v.Z, v.X) / kRad); }

// The hook, when set, outranks the engine's camera mode; with neither, the mode is 0.
int CamDirection()
{
    if (JoyDeviceHooks().camDirection) return JoyDeviceHooks().camDirection();
    return matchengine ? matchengine->camdirection : 0;
}

// An id of 0 is ruled out because a loose ball also has m_iControlledBy at 0, and a man without an
// id would otherwise seem to own it.
bool Controls(const TBall* ball, const TPlayer& p)
{
    const int id = p.PersonId();
    return ball && id != 0 && ball->m_iControlledBy == id;
}

// A friction step that would carry a component past 0 stops it there.
double Slow(double v, double by)
{
    // With v at 0.3 and by at 0.5 the result would be -0.2, so 0 is returned; the mirrored case
    // with negative values works the same way.
    const double after = v - by;
    return (v > 0 && after < 0) || (v < 0 && after > 0) ? 0.0 : after;
}

} // namespace

TPlayer::TMotionHooks& TPlayer::MotionHooks()
{
    // One set of hooks is shared by all players.
    static TMotionHooks hooks;
    return hooks;
}

TJoyDevice& TPlayer::Joy()
{
    // The record is made on first use. The const methods below read joydevice directly instead,
    // which is why they test it for null.
    if (!joydevice)
        joydevice = matchengine ? std::make_shared<TJoyDevice>(matchengine->Ini()) : std::make_shared<TJoyDevice>();
    return *joydevice;
}

// ---- decisions ------------------------------------------------------------------------------

void TPlayer::Update()
{
    // The decisions made here are left in the joy record as direction, inputvectorlength and the
    // sprint flag. MoveAndGroove later turns them into velocity.
    TMatchEngine* me = matchengine;
    if (!me) return;
    TMotionHooks& h = MotionHooks();
    TJoyDevice& joy = Joy();
    TBall* ball = TBall::SelectActiveBall();
    // A test may steer him to its own spots; in a match the places decide.
    if (h.updateDestination) h.updateDestination(*this);
    else UpdateDestination();
    const int ps = me->m_PlayStatus;
    const int id = PersonId();

    if (m_controller == kHuman) {
        // A human's man who is encroaching or sent off ignores the controls and is run by the
        // computer instead.
        if (m_Encroaching == 0 && m_state != kSentOff) {
            // The value from before joy.Update is kept so that a fresh press can be told from a
            // held one further down.
            long long calledBefore = joy.b_calling;
            joy.Update(m_facing, static_cast<int>(GetScreenX()), static_cast<int>(GetScreenY()));
            // The man on the ball has nothing to call for. Clearing both values also keeps
            // newPress false.
            if (Controls(ball, *this)) joy.b_calling = calledBefore = 0;
            // In this camera mode the stick is relative to a line of sight: from the camera to the
            // player when he has the ball, or in challenges 7 and 8, and otherwise from the player
            // to the ball.
            if (CamDirection() == 2) {
                const int ct = me->challenge_type;
                if ((Controls(ball, *this) && ps == kInPlay) || ct == 7 || ct == 8) {
                    const float cx = camera_match ? e3d::EntityX(camera_match) : me->camx;
                    const float cz = camera_match ? e3d::EntityZ(camera_match) : me->camz;
                    // A heading is the negated GetDirection, so subtracting it adds the heading
                    // from the camera to the player.
                    joy.direction -= GetDirection(cx, cz, GetX(), GetZ());
                } else {
                    joy.direction += static_cast<float>(m_DirectionToBall);
                }
                // For these two devices the kick is aimed with the turned stick as well, since
                // m_kickdirection is taken from direction2 below. Other devices keep the aim that
                // joy.Update gave them.
                if (joy.DeviceType == TJoyDevice::kKeyboard || joy.DeviceType == TJoyDevice::kJoystick)
                    joy.direction2 = joy.direction;
                VerifyAngle(joy.direction);
            }
            if (ps == kThrowIn && ball && ball->m_bSetPieceReady && m_state == kSetPieceTaker &&
                e3d::AnimSeq(mesh) != CANIM_THROWLIFT)
                MyAnimSeq = CANIM_THROWLIFT;
            const bool newPress = joy.b_calling != 0 && calledBefore == 0;
            // In this mode a press hands control to another footballer, and the calling flag is
            // dropped unless he is chasing. In the other modes the press is a shout for the ball.
            if (me->teammode == 1) {
                if (newPress) SelectNewLocalPlayer();
                if (!joy.b_chasing) joy.b_calling = 0;
            } else if (newPress) {
                if (ps == kInPlay) DoCall();
                const int ct = me->challenge_type;
                if (me->FixtureMatchType() == 8 && ct != 7 && ct != 8 && ball &&
                    !(PlayerId != 0 && ball->m_iControlledBy == PlayerId))
                    TBall::NewBallPlease();
            }
            UpdateQuickPassId();
            // In debug mode this gives him the ball on demand. Ownership and position are set
            // together so that the ball is where its owner stands.
            if (gDebugMode && ball) {
                TInputSource& in = ControlInput();
                const bool give = joy.DeviceType == TJoyDevice::kJoystick ? in.JoyDown(kGiveBallButton, 0)
                                                                          : in.KeyDown(kGiveBallKey);
                if (give) {
                    ball->m_iControlledBy = id;
                    e3d::PositionEntity(ball->mesh, GetX(), GetY(), GetZ());
                    e3d::ResetEntity(ball->mesh);
                }
            }
            if (IsKeeper()) CheckJumpOrSlide();
        } else {
            UpdateJoyDeviceRunningCPU();
        }
        // With manual movement or manual kicks off, the computer's routine runs after the device
        // has been read and so has the last word on that part of the record.
        if (!me->manualmovement) UpdateJoyDeviceRunningCPU();
        if (!me->manualkicks) {
            UpdateJoyDeviceKickingCPU();
            CheckJumpOrSlide();
        } else if (ps == kCentre && m_state == kSetPieceTaker && ball && id != 0 && ball->m_iSetPieceTaker == id) {
            // Everybody is kept off the ball at a kick-off, so no key of his
            // plays it: his kick-off is taken as the computer's is (else only
            // a computer buddy could take it, and a side of one never would).
            UpdateJoyDeviceKickingCPU();
        }
    } else if (m_controller == kComputer) {
        UpdateJoyDeviceRunningCPU();
        UpdateJoyDeviceKickingCPU();
        CheckJumpOrSlide();
    }

    // This comes after all the steering above, so neither human nor computer can push a man who is
    // down, sliding or in the air. A catching goalkeeper keeps a fifth of his thrust.
    switch (m_state) {
    case kFallenOver: case kCommiseration: case kSliding: case kJumpingHeader: case kDivingHeader: case kDiving:
    case kJumping: joy.inputvectorlength = 0; break;
    case kCatching: joy.inputvectorlength *= 0.2f; break;
    default: break;
    }
    // This celebration is held still at frame 0 and after frame 25, leaving him free to run in
    // between.
    if (MyAnimSeq == CANIM_CELEBRATE1) {
        const float frame = e3d::AnimTime(mesh);
        if (frame == 0 || frame > 25) joy.inputvectorlength = 0;
    }
    // The kick-off: nobody moves until 2.5 s after the ball was played.
    if (ball && ball->m_iMatchPlayStatusWhenKicked == kCentre && ps == kInPlay) {
        // A kick-off played at 60000 ms holds everyone until 62500. The mark is then changed to
        // kInPlay, which also ends the kick-off exceptions in CheckTouchingBall and
        // CheckBlockTackle.
        if (MatchMillisecs() < ball->m_iTimeWhenKicked + 2500) joy.inputvectorlength = 0;
        else ball->m_iMatchPlayStatusWhenKicked = kInPlay;
    }
    // The kick is checked once the record is settled. On entry m_kickdirection still has its
    // earlier value, because it is renewed two lines further on.
    CheckKick();
    CheckWall();
    m_kickdirection = joy.direction2;
    // The taker of a set piece aims through the ball rather than along the stick, except at a
    // throw-in.
    if (ball && id != 0 && ball->m_iSetPieceTaker == id && ps != kThrowIn)
        m_kickdirection = static_cast<float>(m_DirectionToBall);

    const float gs = Gs();
    // The tank drains during a sprint in open play while neither goalkeeper has the ball.
    // Otherwise it refills if he has energy above 1: with stamina of 72 the gain is 75 / 150, or
    // 0.5, times the step rate. SpeedCap divides by 100, so the clamp keeps its share between 0
    // and 1.
    if (joy.b_sprinting && ps == kInPlay && !CheckEitherKeeperHasBall())
        m_SprintTank -= me->cSprintTankRate * gs;
    else if (m_Person && m_Person->m_EnergyF > 1)
        m_SprintTank += (3 + m_Person->m_AbStaminaF) / 150 * gs;
    m_SprintTank = std::clamp(m_SprintTank, 0.0f, 100.0f);
}

// ---- motion ---------------------------------------------------------------------------------

float TPlayer::MoveAcceleration(bool controlsBall) const
{
    // Needs a match engine; MoveAndGroove returns early without one.
    const TMatchEngine& me = *matchengine;
    const float top = me.cMaxAcceleration;
    // A computer chaser about to reach the ball gets full acceleration, as goalkeepers and
    // everyone at a set piece do.
    const bool chaser = m_controller == kComputer && m_state == kChasing && m_DistanceToIntercept < 5;
    float a;
    if (me.SetPiece() || chaser || IsKeeper()) {
        a = top;
    } else {
        // Thrust fades with speed: an ability of 12 gives 12 when standing and 3 at a speed of 3.
        a = m_AbAcceleration / (1 + GetSpeed());
        // Close to his destination and without the ball he gets extra thrust, so that he can
        // settle on the spot. The sprint reduction is then skipped.
        if (GetDistance(GetX(), GetZ(), m_desX, m_desZ) < Yards(1.5f) && !controlsBall) a *= 2.5f;
        else if (joydevice && joydevice->b_sprinting) a *= 0.75f;
    }
    // The floor of 0.1 also keeps friction alive, since MoveAndGroove derives friction from this
    // value.
    return std::min(std::max(a, 0.1f), top);
}

// The order of the rules is their priority: a later one replaces or scales what the earlier ones
// left. Jogging pace is the base, and a slide or dive at the end overrides everything before it.
float TPlayer::SpeedCap(bool controlsBall) const
{
    const TMatchEngine& me = *matchengine;
    const TPerson* person = m_Person;
    float c = m_topspeed * me.cJogSpeed;
    if (person && person->m_EnergyF < 2) c = m_topspeed * me.cNoEnergySpeed;
    if (person && person->m_MatchInjured) c = m_topspeed * me.cInjuryWalkSpeed;
    // The tank decides how much of the gap to top speed is closed. With a top speed of 10 and a
    // jog of 6, a tank at 50 gives 8.
    if (joydevice && joydevice->b_sprinting && m_SprintTank > 0) c += (m_topspeed - c) * m_SprintTank / 100;
    // With cDribblePace at 0.8 and dribbling at 50 the factor is 0.9; dribbling of 100 costs no
    // pace at all.
    if (controlsBall && me.cDribblingAdvanced == 0 && m_DistanceToBall < 1)
        c *= me.cDribblePace + (1 - me.cDribblePace) * (person ? person->m_AbDribblingF : 0) / 100;
    // A close opponent whose strength and tackling add up to more drags the dribbler back to a
    // jog, cancelling the sprint and the dribbling factor.
    if (controlsBall && m_NearestOpponentId > 0 && m_DistToNearestOpponent < me.cTugDistance) {
        const TPlayer* opp = SelectPlayerById(m_NearestOpponentId);
        const auto grip = [](const TPerson* p) { return p ? p->m_AbStrengthF + p->m_AbTacklingF : 0.0f; };
        if (opp && grip(opp->m_Person) > grip(person)) c = m_topspeed * me.cJogSpeed;
    }
    if (IsKeeper() && controlsBall && PlayerInBox()) c = m_topspeed * me.cKeeperWalkSpeed;
    if (m_state == kSliding || m_state == kDivingHeader || m_state == kDiving) c = m_topspeed * 1.2f;
    return c;
}

// One step of motion: choose a heading, apply thrust, friction and the speed cap, set the facing,
// then move the body and correct its place. Each stage reads what the one before left, so their
// order matters. Without a match engine the man is just animated where he stands.
void TPlayer::MoveAndGroove()
{
    TMatchEngine* me = matchengine;
    if (!me) {
        UpdateMetaEntity();
        DoAnim();
        return;
    }
    TJoyDevice& joy = Joy();
    const float gs = Gs();
    // The touch is found before anything moves, with the bones where the last step left them.
    const e3d::EntityPtr touch = CheckTouchingBall();
    TBall* ball = TBall::SelectActiveBall();
    direction = joy.direction;
    const int ps = me->m_PlayStatus;
    const int id = PersonId();
    const bool controls = Controls(ball, *this);
    const bool keeper = IsKeeper();
    const bool holding = CheckKeeperHoldingBall() != 0;

    // Where he runs.
    if (ps == kInPlay && m_Encroaching == 0 && !KeeperDiving() && !holding) {
        if (!touch && controls) {
            // He owns the ball but no bone meets it, so he runs to it instead of following the
            // stick.
            if (m_DistanceToBall > 1) direction = static_cast<float>(m_DirectionToBall);
        } else if (m_controller == kHuman && me->challenge_type != 7 && me->challenge_type != 8 && ball) {
            // The assist steers a human's man to a loose ball his side is attacking with, if he is
            // the one expected to take it: the picked man in team mode, the target of the quick
            // pass, or the first in distance order.
            const bool assist = me->receiverassistance && me->FixtureMatchType() < 6 && ball->m_iControlledBy == 0 &&
                                m_team == me->m_iAttackingTeam &&
                                (me->teammode == 1 || (id != 0 && ball->m_iBallQuickPassId == id) ||
                                 m_DistanceOrder == 1);
            // Outfield players are sent after the ball by the chase control, the goalkeeper by the
            // call control.
            if ((joy.b_chasing && !keeper) || (joy.b_calling && keeper) || assist) {
                if (controls) {
                    // A ball above his head cannot be met where it is now, so he heads for the
                    // spot where it can be dived at.
                    const bool low = !m_Head || ball->GetY() <= e3d::EntityY(m_Head, 1);
                    direction = low ? static_cast<float>(m_DirectionToBall)
                                    : Heading(GetX(), GetZ(), static_cast<float>(ball->m_iDiveSpotX),
                                              static_cast<float>(ball->m_iDiveSpotZ));
                } else if (m_DistanceToBall >= 2) {
                    // The intercept point is written into his destination, which MoveAcceleration
                    // reads later in this step for its extra thrust near the spot.
                    GetIntercept(*ball, m_desX, m_desZ);
                    direction = Heading(GetX(), GetZ(), m_desX, m_desZ);
                } else {
                    direction = static_cast<float>(m_DirectionToBall);
                }
            }
        }
    } else if (ps != kInPlay || m_Encroaching != 0) {
        // Once the power is set and the kick control released, the taker runs at the ball whatever
        // the stick says.
        if (!touch && controls && m_state == kSetPieceTaker && m_kickpower > 0 && joy.Kicking() == 0 && !holding)
            direction = static_cast<float>(m_DirectionToBall);
    }

    // Thrust, friction and top speed.
    const float a = MoveAcceleration(controls);
    // The push scales with the stick's length and the step rate, so half a stick gives half the
    // thrust.
    const double push = static_cast<double>(joy.inputvectorlength) * a * gs;
    vecVelocity.X += std::cos(direction * kRad) * push;
    // Velocity Z runs opposite to world Z. The move below subtracts it, and anything that mixes
    // the two must flip the sign.
    vecVelocity.Z += std::sin(direction * kRad) * push;
    const float s = GetSpeed();
    // Below this speed he stops dead. A single push of less than 0.1 therefore never gets a
    // standing man moving.
    if (s < 0.1f) {
        vecVelocity.X = vecVelocity.Z = 0;
        if (!touch) direction = static_cast<float>(m_DirectionToBall);
    } else {
        // Friction is a quarter of the acceleration, shared between X and Z in proportion to the
        // velocity, so it slows him without turning him.
        const double f = static_cast<double>(a) * 0.25 * gs;
        vecVelocity.X = Slow(vecVelocity.X, vecVelocity.X / s * f);
        vecVelocity.Z = Slow(vecVelocity.Z, vecVelocity.Z / s * f);
        const float c = SpeedCap(controls);
        // Both components are scaled alike, which keeps his direction: a speed of 5 under a cap of
        // 4 is multiplied by 0.8.
        if (s > c) {
            vecVelocity.X *= c / s;
            vecVelocity.Z *= c / s;
        }
    }

    // Facing.
    const float bx = ball ? ball->GetX() : GetX(), bz = ball ? ball->GetZ() : GetZ();
    // The last assignment wins: the ball by default, then his direction of running at kick-offs,
    // in the tunnel or when celebrating, and finally the view he takes with the ball in his hands.
    if (keeper) {
        if (!KeeperDiving() && !PlayerGettingUp()) {
            if (ball) m_facing = static_cast<int>(Heading(GetX(), GetZ(), bx, bz));
            if (ps == kCentre || ps == kTunnel || m_state == kCelebrate)
                m_facing = static_cast<int>(VelocityHeading(vecVelocity));
            if (holding)
                m_facing = static_cast<int>(
                    Heading(GetX(), GetZ(), static_cast<float>(GetGoalX()), static_cast<float>(GetGoalZ(1))));
        }
    } else if (PlayerOnFeet() && !PlayerGettingUp()) {
        if (!PlayerCelebrating()) {
            if (ball) m_facing = static_cast<int>(Heading(GetX(), GetZ(), bx, bz));
            // Above half walking speed he looks where he runs; slower than that he keeps watching
            // the ball.
            if (GetSpeed() > cWalkSpeed * 0.5f) m_facing = static_cast<int>(VelocityHeading(vecVelocity));
        } else if (MyAnimSeq == CANIM_CELEBRATE2) {
            // This celebration must keep moving. If he drops below 2 he is sent off at 2 the way
            // he already faces, so the velocity heading stays meaningful.
            if (GetSpeed() < 2.0f) vecVelocity.SetXYZ(2 * std::cos(m_facing * kRad), vecVelocity.Y,
                                                      2 * std::sin(m_facing * kRad));
            m_facing = static_cast<int>(VelocityHeading(vecVelocity));
        } else if (MyAnimSeq == CANIM_CELEBRATE3 || MyAnimSeq == CANIM_CELEBRATE4) {
            vecVelocity.X = vecVelocity.Z = 0;
        }
        if (PlayerThrowing()) {
            const TPlayer* receiver =
                m_iQuickPassId > 0 && m_iQuickPassId != id ? SelectPlayerById(m_iQuickPassId) : nullptr;
            const bool right = GetX() >= 0;
            // A thrower on the right faces 180 and one on the left 0, which is straight into the
            // pitch from either side.
            int f = right ? 180 : 0;
            if (me->localPlayer == this) {
                f = static_cast<int>(joy.direction);
            } else if (!me->localPlayer && receiver) {
                float toReceiver = Heading(GetX(), GetZ(), receiver->GetX(), receiver->GetZ());
                VerifyAngle(toReceiver);
                f = static_cast<int>(toReceiver);
            }
            // The turn is limited to 80 either side of straight in. From the right the facing
            // stays within 100 to 260. From the left the allowed arc crosses 0, so it needs two
            // tests: 150 becomes 80 and 200 becomes 280.
            if (right) f = std::clamp(f, 100, 260);
            else if (f >= 81 && f <= 180) f = 80;
            else if (f >= 181 && f <= 280) f = 280;
            m_facing = f;
            vecVelocity.X = vecVelocity.Z = 0;
        }
        // Set last, so a kicking man faces the ball whatever was chosen above.
        if (PlayerKicking()) m_facing = m_DirectionToBall;
    } else if (ps == kInPlay && ball && ball->m_iControlledBy == 0 && PlayerHeading()) {
        // Once his head is above the ball the rise is cut, so he does not sail over it.
        if (m_Head && e3d::EntityY(m_Head, 1) > ball->GetY() && vecVelocity.Y > 0) vecVelocity.Y *= 0.25 * gs;
        const int seq = e3d::AnimSeq(mesh);
        const float frame = e3d::AnimTime(mesh);
        const bool early = frame > 0 && frame < 20;
        const float jx = static_cast<float>(ball->m_iJumpSpotX), jz = static_cast<float>(ball->m_iJumpSpotZ);
        const float dx = static_cast<float>(ball->m_iDiveSpotX), dz = static_cast<float>(ball->m_iDiveSpotZ);
        if (seq == CANIM_JUMPINGHEADER) {
            // With the stick at rest he goes straight up instead of drifting past the ball.
            if (std::fabs(joy.axis_x) + std::fabs(joy.axis_y) < 0.2f) vecVelocity.X = vecVelocity.Z = 0;
            if (GetDistance(GetX(), GetZ(), jx, jz) < Yards(1)) SmoothGroove(jx, jz, 0.1f);
            if (m_DistanceToBall > 1) m_facing = m_DirectionToBall;
        } else if (seq == CANIM_JUMPINGHEADER2) {
            if (m_DistanceToBall > 0.25f) m_facing = m_DirectionToBall;
        } else if (seq == CANIM_DIVINGHEADER) {
            // The dive is drawn toward its spot during frames 1 to 19 alone; later he follows his
            // own velocity.
            if (GetDistance(GetX(), GetZ(), dx, dz) < Yards(1) && early) SmoothGroove(dx, dz, 0.2f);
            // After his own touch he turns to the ball if it is more than 90 off his facing.
            // Failing that, he turns to the dive spot when it lies ahead and within 5 yards of his
            // head.
            if (id != 0 && ball->m_iLastTouchedBy == id) {
                const float off = GetDiffBetweenTwoAngles(static_cast<float>(m_facing),
                                                          static_cast<float>(m_DirectionToBall), 1);
                if (m_DistanceToBall > 0.5f && off > 90 && early) {
                    m_facing = m_DirectionToBall;
                } else if (dx + dz != 0 && m_Head && early) {
                    const float hx = e3d::EntityX(m_Head, 1), hz = e3d::EntityZ(m_Head, 1);
                    const float toSpot = GetDiffBetweenTwoAngles(static_cast<float>(m_facing), Heading(hx, hz, dx, dz), 1);
                    if (GetDistance(hx, hz, dx, dz) < Yards(5) && toSpot < 90)
                        m_facing = static_cast<int>(Heading(GetX(), GetZ(), dx, dz));
                }
            }
        }
    }

    // Height: he falls back to the ground and lands there. Then the move,
    // placed once: every placing of the body re-places all its bones.
    float nx = GetX(), ny = GetY(), nz = GetZ();
    if (ny > 0 && ball) {
        vecVelocity.Y -= ball->Gravity * 1.5 * gs;
    } else {
        // On the ground upward speed is wiped as well, so whatever starts a jump has to lift the
        // body above 0 itself. A man with no ball in play is also put down here, because gravity
        // is read from the ball.
        ny = 0;
        vecVelocity.Y = 0;
        if (m_state == kJumpingHeader) m_state = kFormation;
        if (m_state == kJumping) {
            m_state = kFormation;
            // The body is set on the ground before the check on the held ball, which then finds
            // him landed and no longer jumping.
            e3d::PositionEntity(mesh, nx, ny, nz);
            CheckKeeperHoldingBall();
        }
    }
    nx += static_cast<float>(vecVelocity.X * gs);
    // A fall can end a little below the ground: from 1 with a drop of 3 he is at -2, and the next
    // step puts him back at 0.
    ny += static_cast<float>(vecVelocity.Y * gs);
    nz += static_cast<float>(-vecVelocity.Z * gs);
    e3d::PositionEntity(mesh, nx, ny, nz);

    // The goalkeeper stays on his line, hands included.
    if (keeper && (ps == kInPlay || ps == kPenalty || ps == kShootOut) && GetX() >= me->GoalPostL &&
        GetX() <= me->GoalPostR) {
        // The limits lie a quarter of a yard inside each goal line. GoalLine1 has the larger Z,
        // hence the order of the clamp's arguments.
        const float l1 = me->GoalLine1 - Yards(0.25f), l2 = me->GoalLine2 + Yards(0.25f);
        e3d::PositionEntity(mesh, GetX(), GetY(), std::clamp(GetZ(), l2, l1));
        // The hands are read where they are: the body turned as it is drawn.
        // A hand beyond its limit is mirrored back inside it, and the body
        // with it (placing the body at the mirror of the hand would push a
        // hand that reaches ahead of him further out).
        e3d::RotateEntity(mesh, 0, 90.0f - static_cast<float>(m_facing), 0);
        for (const e3d::EntityPtr& hand : {m_LeftHand, m_RightHand}) {
            if (!hand) continue;
            const float hz = e3d::EntityZ(hand, 1);
            // With l1 at 1000 the hand's limit is 995. A hand at 1001 moves the body by -12 and
            // ends at 989, as far inside as it was outside. The second hand is read after that
            // move.
            if (hz > l1 - 5) e3d::PositionEntity(mesh, GetX(), GetY(), GetZ() + 2 * (l1 - 5 - hz));
            else if (hz < l2 + 5) e3d::PositionEntity(mesh, GetX(), GetY(), GetZ() + 2 * (l2 + 5 - hz));
        }
    }

    UpdateMetaEntity();
    DoAnim();
    float px = GetX(), pz = GetZ();
    ValidatePitchPosition(px, pz, -4);
    // Placed again only if the check changed something, since each placing moves all the bones.
    if (px != GetX() || pz != GetZ()) e3d::PositionEntity(mesh, px, GetY(), pz);
}

void TPlayer::SmoothGroove(float tx, float tz, float rate)
{
    const TMatchEngine* me = matchengine;
    if (!me) return;
    const TBall* ball = TBall::SelectActiveBall();
    // For 250 ms after the countdown no easing is done, the same wait CheckTouchingBall gives the
    // man who touched last.
    if (ball && MatchMillisecs() < ball->m_iCurlCountDown + 250) return;
    const float gs = Gs();
    // A step long enough to carry him past the spot (a low step rate) puts him on it.
    const bool onSpot = rate * gs >= 1;
    // Each step covers a share of what is left: at a rate of 0.1 and a step rate of 1, a man 50
    // away moves 5, then 4.5.
    const float nx = onSpot ? tx : GetX() + (tx - GetX()) * rate * gs;
    const float nz = onSpot ? tz : GetZ() + (tz - GetZ()) * rate * gs;
    // A step that would end on or beyond a line is dropped altogether, not shortened.
    if (nx > me->SideLineL && nx < me->SideLineR && nz > me->GoalLine2 && nz < me->GoalLine1)
        e3d::PositionEntity(mesh, nx, GetY(), nz);
}

// ---- contacts -------------------------------------------------------------------------------

int TPlayer::CheckCollisions()
{
    // A single call handles every pair of footballers, not just this one, so calling it for each
    // man would repeat the pushes.
    TMatchEngine* me = matchengine;
    if (!me) return 0;
    const int ps = me->m_PlayStatus;
    // No contacts in the tunnel, nor in half 3 unless a goal has just been scored.
    if ((me->half == 3 && ps != kGoal) || ps == kTunnel) return 0;
    std::vector<TPlayer*> all;
    for (TGameObject* o : List())
        if (o->obType == kPlayer)
            if (auto* p = dynamic_cast<TPlayer*>(o)) all.push_back(p);
    const TBall* ball = TBall::SelectActiveBall();
    const bool indoor = me->FixtureMatchType() == 6;
    const float sideL = static_cast<float>(me->SideLineL), sideR = static_cast<float>(me->SideLineR);
    const float line1 = static_cast<float>(me->GoalLine1), line2 = static_cast<float>(me->GoalLine2);
    const auto out = [](int state) { return state == kFallenOver || state == kSentOff; };
    // The set-piece taker and a goalkeeper with the ball must keep their place. A pair with either
    // of them in it is left alone entirely, fouls included.
    const auto fixed = [&](TPlayer& p) {
        const int id = p.PersonId();
        return (ball && id != 0 && ball->m_iSetPieceTaker == id) || p.CheckKeeperHoldingBall() != 0;
    };
    for (TPlayer* p : all) {
        // The walls are applied before the pairs and also at a kick-off, when contacts between men
        // are skipped.
        if (indoor) {
            // Each wall reads the position the one before left.
            const float r = p->radius;
            const auto bounceX = [&](float nx) {
                e3d::PositionEntity(p->mesh, nx, p->GetY(), p->GetZ());
                p->vecVelocity.X = -p->vecVelocity.X;
            };
            const auto bounceZ = [&](float nz) {
                e3d::PositionEntity(p->mesh, p->GetX(), p->GetY(), nz);
                p->vecVelocity.Z = -p->vecVelocity.Z;
            };
            if (p->GetX() - r < sideL) bounceX(sideL + r);
            if (p->GetX() + r > sideR) bounceX(sideR - r);
            if (p->GetZ() + r > line1) bounceZ(line1 - r);
            if (p->GetZ() - r < line2) bounceZ(line2 + r);
        }
        for (TPlayer* q : all) {
            if (q == p || out(p->m_state) || out(q->m_state) || ps == kCentre) continue;
            // A slide doubles a man's radius: two of 3 meet at 6, or at 9 when one of them slides.
            const float reach = p->radius * (p->m_state == kSliding ? 2 : 1) + q->radius * (q->m_state == kSliding ? 2 : 1);
            const float pxz[2] = {p->GetX(), p->GetZ()}, qxz[2] = {q->GetX(), q->GetZ()};
            const float d = GetDistance(pxz[0], pxz[1], qxz[0], qxz[1]);
            if (d >= reach) continue;
            // Two men on exactly the same spot give an angle of 0, so they are parted along X.
            const double angle = std::atan2(qxz[1] - pxz[1], qxz[0] - pxz[0]);
            // Each man moves by the full overlap. With a reach of 10 and a distance of 8 they end
            // 12 apart, so when the loop comes to the same pair from the other side it finds no
            // contact and does not judge it twice.
            const double overlap = reach - d;
            const double mp = p->mass * me->cCollision, mq = q->mass * me->cCollision;
            // Both momenta are taken before either man is pushed, so the second knock below does
            // not feed on the first.
            const TMyVector momP(p->vecVelocity.X * mp, 0, p->vecVelocity.Z * mp);
            const TMyVector momQ(q->vecVelocity.X * mq, 0, q->vecVelocity.Z * mq);
            // Speeds as they meet, with the momenta: a push just gained must not decide the fall.
            const float speedP = p->GetSpeed(), speedQ = q->GetSpeed();
            if (fixed(*p) || fixed(*q)) continue;
            const float ox = static_cast<float>(std::cos(angle) * overlap), oz = static_cast<float>(std::sin(angle) * overlap);
            if (!p->PlayerCelebrating()) e3d::PositionEntity(p->mesh, pxz[0] - ox, p->GetY(), pxz[1] - oz);
            if (!q->PlayerCelebrating()) e3d::PositionEntity(q->mesh, qxz[0] + ox, q->GetY(), qxz[1] + oz);
            // Team-mates are moved apart but never knocked over or judged for a foul.
            if (p->m_team == q->m_team) continue;
            const auto knock = [&](TPlayer& a, float speedA, TPlayer& b, float speedB, const TMyVector& momB) {
                if (!a.PlayerOnFeet()) return;
                // The lighter man alone takes the push; with equal masses neither does.
                if (b.mass > a.mass) {
                    a.vecVelocity.X += momB.X;
                    a.vecVelocity.Z += momB.Z;
                    // A momentum (a body's mass is in the hundreds of thousands)
                    // is far beyond any run: the push leaves him at his top speed
                    // at most. His own next step would cap him there, but until
                    // it the ball's and his team's guesses of where he goes read
                    // this velocity (a ball ten billion units away).
                    const float gained = a.GetSpeed();
                    if (gained > a.m_topspeed) {
                        // A top speed of 0 gives a factor of 0, which stops him.
                        const double k = a.m_topspeed > 0 ? a.m_topspeed / gained : 0.0;
                        a.vecVelocity.X *= k;
                        a.vecVelocity.Z *= k;
                    }
                    // Near the ball he falls if the heavier man came in at more than 80 percent of
                    // his own speed: at 5 against 4.5 he goes down, at 5 against 4 he stays up.
                    if (a.m_DistanceToBall < 10 && speedB > 0.8f * speedA) a.FallOver(1);
                }
                // Every contact with an opponent is judged, whoever is heavier
                // or faster: a slide that hits the man fells him as a foul.
                b.CheckFoulOnOpponent(a);
            };
            // Run once for each man as the one hit, so either of them can be found guilty of the
            // foul.
            knock(*p, speedP, *q, speedQ, momQ);
            knock(*q, speedQ, *p, speedP, momP);
        }
    }
    return 0;
}
