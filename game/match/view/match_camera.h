#pragma once
// The match cameras: where the one match camera should stand, look and how
// wide it sees for the user's camera mode and the state of play (a pure
// function of the match, so it is testable without a window), the easing
// towards that goal on the simulation step, the stadium fading while it
// hides the ball, and the replay viewer's orbiting camera.
#include "engine3d/engine_api.h"

class TMatchEngine;
class TGameObject;

// Yaw markers of a goal: look at the ball, or at the user's footballer.
constexpr float kCamLookAtBall = -999.0f;
constexpr float kCamLookAtLocal = -1000.0f;

struct TCamGoal {
    float x = 0, y = 0, z = 0;
    float pitch = 0, yaw = 0, fov = 64;
    float looseness = 1;
    // The right stick turned the view: the camera is put at the goal at once.
    bool placeNow = false;
    // A special moment: the camera turns to this object before the move.
    TGameObject* turnTo = nullptr;
    // The moment is worth the match picture (goal celebration, kick-off).
    bool grabPicture = false;
};

// Where the camera is now.
struct TCamPose {
    float x = 0, y = 0, z = 0, pitch = 0, yaw = 0, fov = 64;
};

// The right stick of joystick port 0, read by the caller.
struct TCamStick {
    float r = 0, u = 0;
};

// The effective camera mode: 0 vertical, 1 horizontal, 2 player.
int CamDirection(const TMatchEngine& me);
// The camera's goal for this step.
TCamGoal CameraGoal(const TMatchEngine& me, const TCamStick& stick);
// One easing step of the pose towards the goal with the factor f (a snap:
// the goal exactly). Marker yaws leave pitch and yaw to the caller's
// point-at. Yaw eases without wrapping at 360 (the match uses 0 and 90).
TCamPose EasePose(const TCamPose& now, const TCamGoal& goal, float f, bool snap);
// The stadium alpha after one step: down while it hides the play, else up,
// by 0.25 x the game speed, kept within 0.05..1.
float StadiumAlphaStep(float alpha, bool hidesBall, float gameSpeed);
// The replay viewer's orbit around the ball (integer positions as the
// viewer keeps them); pitch and yaw are the camera's rotation.
TCamPose ReplayCameraPose(float replaycamy, float replaycamr, float replaycamdirection, float bx, float bz);

// The step's camera: the goal, the special moment, the move, the stadium.
void UpdateMatchCamera(TMatchEngine& me, int snap);
// The move itself (the in-match menu always snaps). Returns 0.
int MoveCamera(TMatchEngine& me, const TCamGoal& goal, int snap);
// Fades the stadium and the crowd while they hide the ball or the user's
// footballer, or stand between a camera beyond the lines and the pitch.
// Returns 0.
int CheckStadiumObscure(TMatchEngine& me);
// One frame of the replay viewer's camera. Returns 0.
int UpdateReplayCamera(TMatchEngine& me);

// The stadium and the crowd the camera fades (empty: none). Kept weakly;
// the scene's set-up registers them.
void SetObscuringScenery(const e3d::EntityPtr& stadium, const e3d::EntityPtr& fans);
// The stadium alpha, kept across frames and matches.
float StadiumAlpha();
void SetStadiumAlpha(float alpha);
