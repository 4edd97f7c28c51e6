/*
 * Pins down the match camera's arithmetic: which mode applies, where that mode wants the camera,
 * how far one step carries it there, and when the stadium fades out of the view. CamDirection()
 * turns the user's setting and the state of play into a mode, CameraGoal() answers with a goal for
 * it, and EasePose() and MoveCamera() bring the pose towards such a goal. The tests mostly set
 * engine fields through me() and compare the returned goal, with no camera entity involved. The
 * camera, the obscuring scenery and the stadium's alpha live outside the fixture, so tests that
 * need them set them first.
 */
#include "view_fixture.h"

#include "game/match/view/match_camera.h"
#include "game/match/core/match_globals.h"
#include "game/shell/frame_display.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

namespace {

using viewtest::ViewTest;

class CameraTest : public ViewTest {
protected:
    // Asks for the goal afresh from the engine's present fields, with the stick at rest unless one
    // is given, so a test can change a field and call it again.
    TCamGoal Goal(TCamStick stick = {}) { return CameraGoal(me(), stick); }
};

TEST_F(CameraTest, VerticalStandsBehindTheBallAndHorizontalBeside)
{
    me().camy = 200, me().camr = 10;
    struct Case {
        int mode;
        // With the ball at (100, 200) both modes stand 352 away from it: mode 0 back along z at
        // -152, mode 1 out along x at 452 and turned by 90.
        float x, z, yaw;
    } cases[] = {{0, 100, 200 - 352, 0}, {1, 100 + 352, 200, 90}};
    for (const Case& c : cases) {
        me().camdirection = c.mode;
        const TCamGoal g = Goal();
        EXPECT_NEAR(g.x, c.x, 1e-3) << c.mode;
        EXPECT_NEAR(g.z, c.z, 1e-3) << c.mode;
        EXPECT_EQ(g.y, 200);
        EXPECT_EQ(g.pitch, 10);
        EXPECT_EQ(g.yaw, c.yaw);
        EXPECT_EQ(g.fov, 64);
        EXPECT_EQ(g.looseness, me().cCameraLooseness);
    }
}

TEST_F(CameraTest, EffectiveMode)
{
    // The player camera without a footballer of the user's is the vertical one.
    me().camdirection = 2;
    EXPECT_EQ(CamDirection(me()), 0);
    EXPECT_NEAR(Goal().z, 200 - 352, 1e-3);

    // With a footballer of the user's present, the setting 2 takes effect; the steps below build
    // on each other and keep him.
    TPlayer& l = Local(0, 0);
    EXPECT_EQ(CamDirection(me()), 2);
    ball_->m_iSetPieceTaker = l.m_Person->m_Id;
    me().m_PlayStatus = 2; // his throw-in
    EXPECT_EQ(CamDirection(me()), 0);
    me().m_PlayStatus = 9; // the tunnel
    EXPECT_EQ(CamDirection(me()), 1);
    // The play status is still 9 here, so a replay must win over the tunnel's mode and give the
    // user's setting back.
    me().matchstatus = TMatchEngine::kReplay;
    EXPECT_EQ(CamDirection(me()), 2);
}

TEST_F(CameraTest, OwnSetPiecesUseThePlayerCameraExceptWithTheMouse)
{
    TPlayer& l = Local(0, 0);
    PlayerId = l.m_Person->m_Id;
    ball_->m_iSetPieceTaker = l.m_Person->m_Id;
    me().camdirection = 0;
    // The setting is 0 throughout, so a 2 can come only from the set-piece rule, and a 0 shows
    // that a mouse device left the setting alone.
    const struct {
        int device, mode;
    } cases[] = {{TJoyDevice::kKeyboard, 2}, {TJoyDevice::kJoystick, 2}, {TJoyDevice::kMouse, 0},
                 {TJoyDevice::kKeyboardMouse, 0}};
    for (int status : {3, 4, 5, 6})
        for (const auto& c : cases) {
            me().m_PlayStatus = status;
            l.Joy().DeviceType = c.device;
            EXPECT_EQ(CamDirection(me()), c.mode) << status << " " << c.device;
        }
    // Sent off, or the taker of the other side: his own mode.
    l.Joy().DeviceType = TJoyDevice::kKeyboard;
    l.m_state = TPlayer::kSentOff;
    EXPECT_EQ(CamDirection(me()), 0);
}

// The goal moves a quarter of the way from the ball to the footballer: x 100 + 200 * 0.25 = 150, z
// 200 + 400 * 0.25 - 352 = -52. The field of view widens by half his distance to the ball, 64 + 20
// / 2 = 74, and stops at 88, which a distance of 48 already reaches.
TEST_F(CameraTest, LeaningTowardsTheUsersFootballer)
{
    me().camdirection = 0;
    me().TrackPlayer = 1;
    TPlayer& l = Local(300, 600);
    const struct {
        float distance, fov;
    } cases[] = {{0, 64}, {20, 74}, {48, 88}, {100, 88}};
    for (const auto& c : cases) {
        l.m_DistanceToBall = c.distance;
        const TCamGoal g = Goal();
        EXPECT_NEAR(g.x, 100 + (300 - 100) * 0.25f, 1e-3);
        EXPECT_NEAR(g.z, 200 + (600 - 200) * 0.25f - 352, 1e-3);
        EXPECT_EQ(g.fov, c.fov) << c.distance;
    }
    // A corner keeps the leaning point with the footballer tracked...
    me().m_PlayStatus = 4;
    l.m_DistanceToBall = 0;
    EXPECT_NEAR(Goal().x, 150, 1e-3);
    EXPECT_EQ(Goal().fov, 64);
    // ...and looks halfway to the long axis without.
    me().TrackPlayer = 0;
    EXPECT_NEAR(Goal().x, 50, 1e-3);
    EXPECT_EQ(Goal().fov, 80);

    // Without a footballer steered by the user, the one of his person; none without a person.
    me().m_PlayStatus = 1;
    me().TrackPlayer = 1;
    // PlayerId names nobody on the pitch at first, so the camera stays on the ball's x; once it
    // matches his person, the leaning to 150 returns.
    me().localPlayer = nullptr;
    EXPECT_NEAR(Goal().x, 100, 1e-3);
    PlayerId = l.m_Person->m_Id;
    EXPECT_NEAR(Goal().x, 150, 1e-3);
}

TEST_F(CameraTest, PlayerCamera)
{
    me().camdirection = 2;
    const struct {
        int selectionNo;
        // The field of view narrows by half the distance, 80 - 20 / 2 = 70, down to 50 from a
        // distance of 60 on. Selection number 0 raises the camera from 100 to 130.
        float distance, fov, height;
    } cases[] = {{5, 0, 80, 100}, {5, 20, 70, 100}, {5, 60, 50, 100}, {5, 200, 50, 100}, {0, 20, 70, 130}};
    for (const auto& c : cases) {
        // Freeing the objects takes the ball with it, so ball_ must be made and placed again
        // before the next footballer; otherwise it would point at a freed object.
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
        Ball(100, 200);
        TPlayer& l = Local(100, 300, c.selectionNo);
        l.m_DistanceToBall = c.distance;
        const TCamGoal g = Goal();
        EXPECT_EQ(g.fov, c.fov) << c.distance;
        EXPECT_EQ(g.y, c.height) << c.selectionNo;
        EXPECT_EQ(g.pitch, 0);
        // The yaw holds a marker here instead of an angle; the direction follows from where the
        // ball is.
        EXPECT_EQ(g.yaw, kCamLookAtBall);
        EXPECT_NEAR(g.looseness, me().cCameraLooseness * 0.5f, 1e-6);
        // On the line from the ball through him, 15 yards beyond him.
        EXPECT_NEAR(g.x, 100, 1e-2);
        EXPECT_NEAR(g.z, 300 + Yards(15), 1e-2);
    }
}

TEST_F(CameraTest, ChallengesSevenAndEightLookFifteenYardsAhead)
{
    fixture_.m_MatchType = 8;
    me().camdirection = 2;
    TPlayer& l = Local(100, 300);
    // Facing 0 points along positive x, so standing behind him means a smaller x and the same z.
    l.m_facing = 0;
    for (int challenge : {7, 8}) {
        me().challenge_type = challenge;
        const TCamGoal g = Goal();
        EXPECT_EQ(g.yaw, kCamLookAtLocal);
        // Looking at the point 15 yards ahead of him, the camera stands 15 yards behind him.
        EXPECT_NEAR(g.x, 100 - Yards(15), 1e-2) << challenge;
        EXPECT_NEAR(g.z, 300, 1e-2) << challenge;
        EXPECT_NEAR(g.looseness, challenge == 7 ? 1.0f : me().cCameraLooseness * 0.5f, 1e-6);
    }
}

TEST_F(CameraTest, EasingSnapAndTheMenu)
{
    // A quarter of each gap is covered: y 100 + 100 * 0.25 = 125, field of view 64 + 16 * 0.25 =
    // 68. With the snap flag the fraction is ignored and the goal is taken whole.
    const TCamPose now{0, 100, 0, 0, 0, 64};
    TCamGoal g;
    g.x = 100, g.y = 200, g.z = -50, g.pitch = 10, g.yaw = 90, g.fov = 80;
    const TCamPose half = EasePose(now, g, 0.25f, false);
    EXPECT_FLOAT_EQ(half.x, 25);
    EXPECT_FLOAT_EQ(half.y, 125);
    EXPECT_FLOAT_EQ(half.z, -12.5f);
    EXPECT_FLOAT_EQ(half.pitch, 2.5f);
    EXPECT_FLOAT_EQ(half.yaw, 22.5f);
    EXPECT_FLOAT_EQ(half.fov, 68);
    const TCamPose snap = EasePose(now, g, 0.25f, true);
    EXPECT_EQ(snap.x, 100);
    EXPECT_EQ(snap.z, -50);
    EXPECT_EQ(snap.yaw, 90);
    EXPECT_EQ(snap.fov, 80);

    // On the camera: a step moves game speed x looseness of the gap; the menu always snaps.
    camera_match = e3d::CreateCamera();
    e3d::PositionEntity(camera_match, 0, 100, 0);
    me().cam_fov = 64;
    g.looseness = 0.5f;
    MoveCamera(me(), g, 0);
    const float f = GetGameSpeed() * 0.5f;
    EXPECT_NEAR(e3d::EntityX(camera_match), 100 * f, 1e-3);
    EXPECT_NEAR(me().cam_fov, 64 + 16 * f, 1e-3);
    me().matchstatus = TMatchEngine::kMenu;
    MoveCamera(me(), g, 0);
    EXPECT_EQ(e3d::EntityX(camera_match), 100);
    EXPECT_EQ(e3d::EntityZ(camera_match), -50);
    EXPECT_EQ(me().cam_fov, 80);
}

TEST_F(CameraTest, StadiumFadesToAFloorAndComesBack)
{
    // A hundred steps are far more than the fade needs, so the value has to stop at the floor of
    // 0.05. One step back at 0.1 adds 0.025, slower than a fade out would hide it, and the climb
    // ends at 1.
    float a = 1;
    for (int i = 0; i < 100; ++i) a = StadiumAlphaStep(a, true, 0.1f);
    EXPECT_FLOAT_EQ(a, 0.05f);
    a = StadiumAlphaStep(a, false, 0.1f);
    EXPECT_FLOAT_EQ(a, 0.075f);
    for (int i = 0; i < 100; ++i) a = StadiumAlphaStep(a, false, 0.1f);
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(CameraTest, StadiumBetweenCameraAndBallFades)
{
    camera_match = e3d::CreateCamera();
    e3d::PositionEntity(camera_match, 100, 50, -200);
    e3d::MeshPtr wall = e3d::CreateCube();
    e3d::ScaleEntity(wall, 50, 50, 5);
    // The wall stands at z 0, between the camera at -200 and the ball at 200.
    e3d::PositionEntity(wall, 100, 25, 0);
    e3d::EntityPickMode(wall, 2);
    SetObscuringScenery(wall, nullptr);
    SetStadiumAlpha(1);
    CheckStadiumObscure(me());
    EXPECT_LT(StadiumAlpha(), 1);
    const float low = StadiumAlpha();
    e3d::PositionEntity(wall, 100, 25, 400); // behind the ball now
    CheckStadiumObscure(me());
    EXPECT_GT(StadiumAlpha(), low);
    // The registered scenery and the alpha outlast the test, so both are put back for the tests
    // that follow.
    SetObscuringScenery(nullptr, nullptr);
    SetStadiumAlpha(1);
}

TEST_F(CameraTest, ReplayOrbit)
{
    const struct {
        // The ball's place loses its fraction, (100.7, 50.2) becoming (100, 50). Direction 0 then
        // gives x 100 + 600 = 700 and direction 90 gives z 50 + 600 = 650, the yaw being the
        // direction plus 90.
        float direction, x, z, yaw;
    } cases[] = {{0, 700, 50, 90}, {90, 100, 650, 180}};
    for (const auto& c : cases) {
        // Height 500 and angle 30: 600 units from the ball.
        const TCamPose p = ReplayCameraPose(500, 30, c.direction, 100.7f, 50.2f);
        EXPECT_EQ(p.x, c.x) << c.direction;
        EXPECT_EQ(p.z, c.z) << c.direction;
        EXPECT_EQ(p.y, 500);
        EXPECT_EQ(p.pitch, 30);
        EXPECT_EQ(p.yaw, c.yaw);
        EXPECT_EQ(p.fov, 64);
    }
}

} // namespace
