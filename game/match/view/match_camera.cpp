/*
 * Steers the match camera and fades the stands when they get in the way. In a match,
 * UpdateMatchCamera asks CameraGoal where the camera should be, MoveCamera eases it there through
 * EasePose, and CheckStadiumObscure then looks from the new position for stands in front of the
 * ball or the user's footballer. A replay skips the easing: UpdateReplayCamera places the camera
 * directly on an orbit round the ball. The stands' alpha is shared by both paths and lives on
 * between calls, while the scenery itself is only weakly referenced.
 */
#include "game/match/view/match_camera.h"
#include "game/match/view/match_grab.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/shell/frame_display.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/filesystem.h"
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kRadPerDeg = 3.14159265358979323846f / 180.0f;
float CosD(float deg) { return std::cos(deg * kRadPerDeg); }
float SinD(float deg) { return std::sin(deg * kRadPerDeg); }

// Play states of the referee (TMatchEngine::m_PlayStatus).
enum { kInPlay = 1, kThrowIn = 2, kCorner = 4, kKickOff = 7, kGoal = 8, kTunnel = 9, kShootOut = 10 };

// Carried from call to call, because the fade moves one step at a time.
float gStadiumAlpha = 1.0f;
// Weak, so the camera never keeps a stadium alive; once it is gone, CheckStadiumObscure does
// nothing.
std::weak_ptr<e3d::TEntity> gStadium, gFans;

// 0 stands for nobody, both for a null footballer and for one without a person.
int PersonId(const TPlayer* p) { return p && p->m_Person ? p->m_Person->m_Id : 0; }

int MatchType(const TMatchEngine& me) { return me.FixtureMatchType(); }

int UserDeviceType(const TMatchEngine& me)
{
    // Reading the device changes nothing; the engine only offers it non-const.
    return const_cast<TMatchEngine&>(me).GetGlobalJoyDevice().DeviceType;
}

} // namespace

// Gives the view to use now, which may differ from the one set: 0 and 1 look across the ball from
// a fixed angle, 2 stands behind the user's footballer. Outside play the set view is returned
// unchanged.
int CamDirection(const TMatchEngine& me)
{
    const int mode = me.camdirection;
    if (me.matchstatus != TMatchEngine::kPlaying) return mode;
    const TBall* ball = TBall::SelectActiveBall();
    const TPlayer* local = me.localPlayer;
    const int ps = me.m_PlayStatus;
    if (mode == 2) {
        // The player view gives way to view 0 at the user's own throw-in, to view 1 in the tunnel,
        // and to view 0 when there is no local footballer.
        if (ps == kThrowIn && ball && local && ball->m_iSetPieceTaker == PersonId(local)) return 0;
        if (ps == kTunnel) return 1;
        return local ? 2 : 0;
    }
    switch (ps) {
    case kInPlay: case kThrowIn: case kKickOff: case kTunnel: case kShootOut: return mode;
    case kGoal: {
        // A goal by a human-controlled footballer switches to the player view; with a computer
        // scorer, or none known, the set view stays.
        const TPlayer* scorer = ball && ball->m_iControlledBy ? TPlayer::SelectPlayerById(ball->m_iControlledBy) : nullptr;
        return scorer && scorer->m_controller == TPlayer::kHuman ? 2 : mode;
    }
    default: break;
    }
    // What remains are corners and the other set pieces. They switch to the player view only if
    // the local footballer's side takes them, he has not been sent off and no mouse is in use.
    const TPlayer* taker = ball && ball->m_iSetPieceTaker ? TPlayer::SelectPlayerById(ball->m_iSetPieceTaker) : nullptr;
    if (!taker || !local) return mode;
    // Outside team mode the taker must be the user himself, not just a team-mate.
    if (!me.teammode && PersonId(taker) != PlayerId) return mode;
    const int device = UserDeviceType(me);
    if (device == TJoyDevice::kMouse || device == TJoyDevice::kKeyboardMouse) return mode;
    if (taker->m_team != local->m_team || local->m_state == TPlayer::kSentOff) return mode;
    return 2;
}

// Works out the goal without moving anything. The point (t, u) starts at the ball, or at the
// origin without one, is shifted by the view, and ends as the camera's x and z.
TCamGoal CameraGoal(const TMatchEngine& me, const TCamStick& stick)
{
    TCamGoal g;
    const TBall* ball = TBall::SelectActiveBall();
    const float bx = ball ? ball->GetX() : 0.0f, bz = ball ? ball->GetZ() : 0.0f;
    float t = bx, u = bz;
    g.y = me.camy;
    g.pitch = me.camr;
    g.yaw = 0;
    g.fov = 64;
    float k = me.cCameraLooseness;
    // Distance to stand back so that the pitch angle meets the ball: with camr 30 and camy 200 it
    // is 60 * 4.4 = 264. It shrinks to 0 as the angle nears 90, straight down.
    const float s = (90.0f - me.camr) * (me.camy * 0.022f);
    const int d = CamDirection(me);
    const int ps = me.m_PlayStatus;
    const bool playing = me.matchstatus == TMatchEngine::kPlaying;

    if ((d == 0 || d == 1) && playing && !me.teammode && me.TrackPlayer == 1) {
        const TPlayer* p = me.localPlayer ? me.localPlayer : PlayerId ? TPlayer::SelectPlayerById(PlayerId) : nullptr;
        if (p) {
            // Moves the aim a quarter of the way from the ball to the user's footballer and widens
            // the view as they part: 64 at no distance, 79 at 30, and at most 88 from 48 on.
            t = bx + (p->GetX() - bx) * 0.25f;
            u = bz + (p->GetZ() - bz) * 0.25f;
            g.fov = std::min(64.0f + p->m_DistanceToBall / 2.0f, 88.0f);
        }
    }
    const bool lookChallenge = me.challenge_type == 7 || me.challenge_type == 8;
    if (d == 0 || d == 1) {
        // Comes after the tracking so that these two challenges override it and centre on the
        // footballer alone.
        if (lookChallenge) {
            if (const TPlayer* sel = TPlayer::SelectLocalPlayer()) {
                t = sel->GetX(), u = sel->GetZ();
                g.fov = 64;
            }
        }
        if (d == 0) {
            g.yaw = 0;
            u -= s;
            // Aims halfway between the corner and x 0 with a wider view, to take in the goalmouth
            // side of the ball.
            if (ps == kCorner && !me.TrackPlayer) {
                t = bx / 2.0f;
                g.fov = 80;
            }
        } else {
            g.yaw = 90;
            t += s;
        }
    } else if (d == 2 && me.localPlayer) {
        const TPlayer& l = *me.localPlayer;
        const float lx = l.GetX(), lz = l.GetZ();
        // The view narrows as the ball gets further away, from 80 at his feet to 50 at a distance
        // of 60 or more.
        const float dd = std::min(l.m_DistanceToBall / 2.0f, 30.0f);
        g.y = l.m_Person && l.m_Person->m_SelectionNo == 0 ? 130.0f : 100.0f;
        g.pitch = 0;
        // A marker rather than an angle: MoveCamera points the camera at the ball's mesh instead
        // of easing towards a yaw.
        g.yaw = kCamLookAtBall;
        k *= 0.5f;
        // The test against 0 keeps a footballer without a person from matching a ball that nobody
        // controls.
        const bool controls = ball && PersonId(&l) != 0 && ball->m_iControlledBy == PersonId(&l);
        if (MatchType(me) > 7) {
            const float ahead = Yards(15);
            switch (me.challenge_type) {
            case 3: case 4: case 5: case 6:
                // With the ball at his feet the look point is the goal line straight ahead of him,
                // so the camera settles directly behind him. Halving k once more makes it swing
                // round more slowly.
                if (controls) t = lx, u = static_cast<float>(l.GetGoalZ(1)), k *= 0.5f;
                break;
            case 7: case 8:
                // A look point 15 yards ahead of him puts the camera 15 yards behind his back,
                // whichever way he faces.
                t = lx + ahead * CosD(-static_cast<float>(l.m_facing));
                u = lz + ahead * SinD(-static_cast<float>(l.m_facing));
                g.yaw = kCamLookAtLocal;
                if (me.challenge_type == 7) k = 1.0f;
                break;
            case 9: case 10: case 11: case 12: g.yaw = kCamLookAtLocal; break;
            default: break;
            }
        } else if (controls && ps == kInPlay) {
            t = lx, u = static_cast<float>(l.GetGoalZ(1)), k *= 0.5f;
        }
        // The camera stands on the line from the look point through him, 15 yards beyond.
        const float a = GetDirection(t, u, lx, lz), e = GetDistance(t, u, lx, lz);
        // Until here (t, u) was the look point; now it becomes the camera's place. If he is 30
        // units from the ball, the camera goes 30 units plus 15 yards from it, keeping him between
        // the two.
        t += (e + Yards(15)) * CosD(a);
        u += (e + Yards(15)) * SinD(a);
        g.fov = 80.0f - dd;
        if (l.joydevice && l.joydevice->DeviceType == TJoyDevice::kJoystick && me.cUseRightStickView == 1 &&
            (std::fabs(stick.r) > 0.2f || std::fabs(stick.u) > 0.2f)) {
            // The stick's angle is added to the line found above, so a, the usual direction, must
            // be known first. Stick fully left (r -1, u 0) gives a + 360, the usual place; fully
            // right gives a + 180, the opposite side.
            const float b = 180.0f - std::atan2(stick.r, stick.u) / kRadPerDeg + 90.0f + a;
            g.yaw = kCamLookAtLocal;
            g.y = 60;
            t = lx + Yards(15) * CosD(b);
            u = lz + Yards(15) * SinD(b);
            // Has UpdateMatchCamera put the camera there at once, so the orbit follows the stick
            // without easing.
            g.placeNow = true;
        }
    }

    if (playing) {
        const bool realMatch = MatchType(me) < 6;
        if (ps == kGoal) {
            TPlayer* scorer = ball && ball->m_iControlledBy ? TPlayer::SelectPlayerById(ball->m_iControlledBy) : nullptr;
            if (realMatch && scorer) {
                if (scorer->m_controller == TPlayer::kComputer) g.turnTo = scorer;
                if (scorer->mesh && e3d::AnimSeq(scorer->mesh) == scorer->MyAnimSeq && !me.quickmatch)
                    g.grabPicture = true;
            }
        } else if (ps == kKickOff) {
            if (ball && ball->m_iSetPieceTaker) {
                TPlayer* taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
                if (taker && taker->m_DistanceToBall > 10) {
                    // While the taker is still more than 10 units from the ball the camera turns
                    // to him; once he is there, a picture is asked for if the match has none yet.
                    g.turnTo = taker;
                } else if (realMatch && !me.quickmatch &&
                           !FileExists(TMatchReport::MatchPicturePath())) {
                    g.grabPicture = true;
                }
            }
        } else if (ps == kTunnel) {
            if (ball && ball->m_iLastKickedBy) g.turnTo = TPlayer::SelectPlayerById(ball->m_iLastKickedBy);
        } else {
            for (TGameObject* o : TGameObject::List()) {
                auto* p = dynamic_cast<TPlayer*>(o);
                // Follows the first sent-off footballer in the list until he has passed the left
                // side line.
                if (p && p->m_state == TPlayer::kSentOff && p->GetX() > static_cast<float>(me.SideLineL)) {
                    g.turnTo = p;
                    break;
                }
            }
        }
    }
    g.x = t, g.z = u;
    g.looseness = k;
    return g;
}

// Moves each value the fraction f of the way to the goal: from 100 towards 200 with f 0.1 it goes
// to 110, then 119. f is not limited here, so a value above 1 overshoots. With a marker yaw the
// angles stay as they are, since the caller points the camera afterwards.
TCamPose EasePose(const TCamPose& now, const TCamGoal& goal, float f, bool snap)
{
    TCamPose p = now;
    const bool marker = goal.yaw == kCamLookAtBall || goal.yaw == kCamLookAtLocal;
    if (snap) {
        p.x = goal.x, p.y = goal.y, p.z = goal.z, p.fov = goal.fov;
        if (!marker) p.pitch = goal.pitch, p.yaw = goal.yaw;
        return p;
    }
    p.x += f * (goal.x - now.x);
    p.y += f * (goal.y - now.y);
    p.z += f * (goal.z - now.z);
    p.fov += f * (goal.fov - now.fov);
    if (!marker) {
        p.pitch += f * (goal.pitch - now.pitch);
        p.yaw += f * (goal.yaw - now.yaw);
    }
    return p;
}

// At game speed 1 the stands go from 1 to 0.75, 0.5, 0.25 and then 0.05, the floor that keeps them
// faintly visible.
float StadiumAlphaStep(float alpha, bool hidesBall, float gameSpeed)
{
    alpha += (hidesBall ? -0.25f : 0.25f) * gameSpeed;
    return std::clamp(alpha, 0.05f, 1.0f);
}

// Places the camera on a circle round the ball. With replaycamy 200 and replaycamr 30 the radius
// is 60 * 4 = 240, and direction 0 puts it 240 units along x with a yaw of 90.
TCamPose ReplayCameraPose(float replaycamy, float replaycamr, float replaycamdirection, float bx, float bz)
{
    // In double, so that the quarter turns land on whole units (cos 90 is not -4e-8 x e).
    const double e = std::trunc((90.0 - replaycamr) * (replaycamy * 0.02));
    const double x = std::trunc(bx), z = std::trunc(bz), dir = replaycamdirection * 3.14159265358979323846 / 180.0;
    TCamPose p;
    p.x = static_cast<float>(std::trunc(std::cos(dir) * e + x));
    p.z = static_cast<float>(std::trunc(e * std::sin(dir) + z));
    p.y = replaycamy;
    p.pitch = replaycamr;
    p.yaw = replaycamdirection + 90.0f;
    p.fov = 64;
    return p;
}

namespace {

// Points the camera at the ball's or the user's footballer's mesh.
void PointAtMarker(const TMatchEngine& me, float yaw)
{
    e3d::EntityPtr target;
    if (yaw == kCamLookAtBall) {
        if (const TBall* ball = TBall::SelectActiveBall()) target = ball->mesh;
    } else if (me.localPlayer) {
        target = me.localPlayer->mesh;
    }
    if (target) e3d::PointEntity(camera_match, target);
}

} // namespace

// A non-zero snap jumps straight to the goal, and the menu always snaps. Otherwise the step is
// game speed times looseness, so a larger looseness makes a quicker camera.
int MoveCamera(TMatchEngine& me, const TCamGoal& goal, int snap)
{
    if (!camera_match) return 0;
    if (snap == 0 && me.matchstatus == TMatchEngine::kMenu) snap = 1;
    const bool marker = goal.yaw == kCamLookAtBall || goal.yaw == kCamLookAtLocal;
    TCamPose now{e3d::EntityX(camera_match), e3d::EntityY(camera_match), e3d::EntityZ(camera_match),
                 e3d::EntityPitch(camera_match), e3d::EntityYaw(camera_match), me.cam_fov};
    const TCamPose p = EasePose(now, goal, GetGameSpeed() * goal.looseness, snap != 0);
    // The position goes first, because PointAtMarker turns the camera from where it then stands.
    e3d::PositionEntity(camera_match, p.x, p.y, p.z);
    // Kept in the engine because the next call reads its starting field of view from here, not
    // from the camera.
    me.cam_fov = p.fov;
    SetCameraFOV(camera_match, p.fov);
    if (marker)
        PointAtMarker(me, goal.yaw);
    else
        e3d::RotateEntity(camera_match, p.pitch, p.yaw, 0);
    return 0;
}

// Fades the stands by one step per call. Each early return leaves their alpha untouched, neither
// fading nor restoring it.
int CheckStadiumObscure(TMatchEngine& me)
{
    const e3d::EntityPtr stadium = gStadium.lock();
    if (!stadium || !camera_match) return 0;
    if (me.FixtureMatchType() == 6) return 0;
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || !ball->mesh) return 0;
    const float bx = ball->GetX(), bz = ball->GetZ();
    if (me.m_PlayStatus != kInPlay && !me.SpotOnPitch(bx, bz, static_cast<int>(Yards(3)))) return 0;
    const float cx = e3d::EntityX(camera_match, 1), cy = e3d::EntityY(camera_match, 1),
                cz = e3d::EntityZ(camera_match, 1);
    // Whether the stands are the first thing on the line from the camera.
    const auto hides = [&](float x, float y, float z) {
        // LinePick takes the line's extent rather than its end point, hence the subtractions.
        const e3d::EntityPtr hit = e3d::LinePick(cx, cy, cz, x - cx, y - cy, z - cz);
        return hit && hit == stadium;
    };
    bool hidden = hides(e3d::EntityX(ball->mesh, 1), e3d::EntityY(ball->mesh, 1), e3d::EntityZ(ball->mesh, 1));
    // The user's footballer, at his chest.
    if (const TPlayer* local = me.localPlayer; !hidden && local && local->mesh)
        hidden = hides(local->GetX(), local->GetY() + Yards(1), local->GetZ());
    // In play, a camera beyond the lines with a stand between it and the
    // pitch looks down over the stand, which then fills the near part of the
    // picture: at a set piece on the camera's side most of it. (The replay's
    // orbit stands back further and keeps the stands in view.)
    const float px = std::clamp(cx, float(me.SideLineL), float(me.SideLineR));
    const float pz = std::clamp(cz, float(me.GoalLine2), float(me.GoalLine1));
    if (!hidden && me.matchstatus == TMatchEngine::kPlaying && (px != cx || pz != cz)) {
        const float low = Yards(0.5f);
        // A level line half a yard above the ground, from below the camera to the pitch's edge.
        const e3d::EntityPtr hit = e3d::LinePick(cx, low, cz, px - cx, 0, pz - cz);
        hidden = hit && hit == stadium;
    }
    gStadiumAlpha = StadiumAlphaStep(gStadiumAlpha, hidden, GetGameSpeed());
    e3d::EntityAlpha(stadium, gStadiumAlpha);
    if (const e3d::EntityPtr fans = gFans.lock()) e3d::EntityAlpha(fans, gStadiumAlpha);
    return 0;
}

// Sets the pose outright on every call. The field of view is stored too, so a later MoveCamera
// eases on from the replay's value.
int UpdateReplayCamera(TMatchEngine& me)
{
    const TBall* ball = TBall::SelectActiveBall();
    if (!ball || !camera_match) return 0;
    const TCamPose p = ReplayCameraPose(me.replaycamy, me.replaycamr, me.replaycamdirection, ball->GetX(), ball->GetZ());
    me.camx = p.x, me.camz = p.z;
    e3d::RotateEntity(camera_match, p.pitch, p.yaw, 0);
    e3d::PositionEntity(camera_match, p.x, p.y, p.z);
    me.cam_fov = p.fov;
    SetCameraFOV(camera_match, p.fov);
    CheckStadiumObscure(me);
    return 0;
}

void UpdateMatchCamera(TMatchEngine& me, int snap)
{
    const TCamStick stick{JoyR(0), JoyU(0)};
    const TCamGoal goal = CameraGoal(me, stick);
    if (goal.placeNow && camera_match) e3d::PositionEntity(camera_match, goal.x, goal.y, goal.z);
    // MoveCamera reads the angles after this turn and eases from them towards the goal's. When the
    // goal has a marker yaw, it points the camera at the marker instead and this turn has no
    // effect.
    if (goal.turnTo && goal.turnTo->mesh && camera_match) e3d::PointEntity(camera_match, goal.turnTo->mesh);
    // Every update of a match not quick offers a picture; the grab itself
    // waits for open play (or a goal) and 20 s since the last one.
    if (goal.grabPicture || !me.quickmatch) GrabMatchPicture(0, 0, 370, 236);
    MoveCamera(me, goal, snap);
    // Has to follow the move, since its lines start at the camera's current position.
    CheckStadiumObscure(me);
}

// The caller must keep both entities alive. The current alpha is not reset here.
void SetObscuringScenery(const e3d::EntityPtr& stadium, const e3d::EntityPtr& fans)
{
    gStadium = stadium;
    gFans = fans;
}

float StadiumAlpha() { return gStadiumAlpha; }
// Only stores the value; the stands show it, moved on by one step, when CheckStadiumObscure next
// gets that far.
void SetStadiumAlpha(float alpha) { gStadiumAlpha = alpha; }
