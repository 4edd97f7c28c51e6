// The footballer the user steers: his controller read each step, his calls,
// the player camera's turn of his directions, and what the options leave to
// the computer.
#include "motion_fixture.h"

#include "app/applog.h"
#include "scripted_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using motiontest::MotionTest;

class HumanTest : public MotionTest {
protected:
    void SetUp() override
    {
        MotionTest::SetUp();
    }
    TPlayer& User(int selectionNo = 5)
    {
        TPlayer& p = On(1, selectionNo, Y(10), -Y(20));
        p.m_controller = TPlayer::kHuman;
        p.Joy().DeviceType = TJoyDevice::kKeyboard;
        return p;
    }
    matchtest::TScriptedInput input;
    std::vector<std::string> calls;
};

TEST_F(HumanTest, HisControllerIsReadAndOnlyTheOptionsHandPartsToTheComputer)
{
    using V = std::vector<std::string>;
    TPlayer& p = User();
    // After a goal, the taker at the centre: the computer's running would send
    // him at full strength to his place 20 yards off, its kicking would end
    // the quick placing.
    engine_->m_PlayStatus = 8;
    engine_->QuickSet = 1;
    p.m_state = TPlayer::kSetPieceTaker;
    ball_->m_bSetPieceReady = 1;
    p.Update();
    EXPECT_EQ(calls, V{});
    EXPECT_EQ(p.Joy().inputvectorlength, 0.0f);
    EXPECT_EQ(engine_->QuickSet, 1);
    calls.clear();
    engine_->manualmovement = 0;
    engine_->manualkicks = 0;
    p.Update();
    EXPECT_EQ(calls, V{});
    EXPECT_EQ(p.Joy().inputvectorlength, 1.0f);
    EXPECT_EQ(engine_->QuickSet, 0);
    // Encroaching or sent off, the computer runs him and his controller is not read.
    engine_->m_PlayStatus = 1;
    engine_->manualmovement = engine_->manualkicks = 1;
    for (int state : {int(TPlayer::kFormation), int(TPlayer::kSentOff)}) {
        calls.clear();
        p.m_Encroaching = state == 0;
        p.m_state = state;
        input.Press(p.Joy().btn_right);
        p.Joy().axis_x = 0;
        p.Joy().inputvectorlength = 0;
        p.Update();
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(p.Joy().inputvectorlength, 1.0f);
        if (state == TPlayer::kSentOff) {
            EXPECT_EQ(p.Joy().b_sprinting, 1);
        }
        EXPECT_EQ(p.Joy().axis_x, 0) << "not read";
    }
}

TEST_F(HumanTest, InASkillChallengeANewCallServesANewBallUnlessHeHasIt)
{
    NewEngine(8);
    engine_->challenge_type = 1; // asks for a ball, though this challenge serves none
    matchtest::TLogCapture log;
    TPlayer& p = User();
    PlayerId = p.PersonId();
    input.Press(p.Joy().btn_call);
    p.Update();
    EXPECT_EQ(log.Count("NewBallPlease"), 1);
    p.Update(); // held: no new press
    EXPECT_EQ(log.Count("NewBallPlease"), 1);
    input.Release(p.Joy().btn_call);
    p.Update();
    p.Joy().b_calling = 0;
    ball_->m_iControlledBy = p.PersonId();
    input.Press(p.Joy().btn_call);
    p.Update();
    EXPECT_EQ(log.Count("NewBallPlease"), 1);
    // Challenges 7 and 8 serve none.
    input.Release(p.Joy().btn_call);
    ball_->m_iControlledBy = 0;
    engine_->challenge_type = 7;
    p.Update();
    p.Joy().b_calling = 0;
    input.Press(p.Joy().btn_call);
    p.Update();
    EXPECT_EQ(log.Count("NewBallPlease"), 1);
}

TEST_F(HumanTest, InTeamModeACallPassesControlAndEndsWithTheKey)
{
    PlayerClubId = 1;
    engine_->teammode = 1;
    TPlayer& p = User();
    TPlayer& mate = On(1, 6, Y(1), -Y(1));
    mate.Joy();
    mate.m_DistanceToMetaBall = 1;
    p.m_DistanceToMetaBall = 20;
    engine_->localPlayer = &p;
    MatchClock().Advance();
    input.Press(p.Joy().btn_call);
    p.Update();
    EXPECT_EQ(engine_->localPlayer, &mate);
    EXPECT_EQ(mate.m_controller, TPlayer::kHuman);
    EXPECT_EQ(p.m_controller, TPlayer::kComputer);
    // His controller, carried over, keeps the call while the key is held and drops it after.
    EXPECT_NE(mate.Joy().b_calling, 0);
    input.Release(p.Joy().btn_call);
    mate.Update();
    EXPECT_EQ(mate.Joy().b_calling, 0);
}

TEST_F(HumanTest, ThePlayerCameraTurnsHisDirectionsToTheBallOrAwayFromTheCamera)
{
    JoyDeviceHooks().camDirection = [] { return 2; };
    TPlayer& p = User();
    p.m_facing = 30; // no key held: his input points where he faces
    p.m_DirectionToBall = 340;
    p.Update();
    EXPECT_FLOAT_EQ(p.Joy().direction, 10);
    // The kick input takes the same heading (copied before the wrap).
    EXPECT_FLOAT_EQ(std::fmod(p.Joy().direction2, 360.0f), 10);
    EXPECT_FLOAT_EQ(p.m_kickdirection, p.Joy().direction2);
    // With the ball in open play: from the camera's line to him.
    e3d::PositionEntity(camera_match, -Y(5), 100, -Y(40));
    ball_->m_iControlledBy = p.PersonId();
    p.Update();
    float want = 30 - GetDirection(-Y(5), -Y(40), p.GetX(), p.GetZ());
    VerifyAngle(want);
    EXPECT_FLOAT_EQ(p.Joy().direction, want);
    // Another camera leaves the device's directions.
    JoyDeviceHooks().camDirection = [] { return 0; };
    p.Update();
    EXPECT_FLOAT_EQ(p.Joy().direction, 30);
}

TEST_F(HumanTest, AtAReadyThrowInTheTakerLiftsTheBall)
{
    engine_->m_PlayStatus = 2;
    TPlayer& p = User();
    p.m_state = TPlayer::kSetPieceTaker;
    p.Update();
    EXPECT_NE(p.MyAnimSeq, p.CANIM_THROWLIFT) << "not ready";
    ball_->m_bSetPieceReady = 1;
    p.Update();
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_THROWLIFT);
}

// Everybody is kept off the ball at a kick-off, so with manual kicks no key
// of his plays it: only a computer buddy took it, and a side of one stood
// at its kick-off for good.
TEST_F(HumanTest, HisKickOffIsRolledToHisBuddyOnceAllStandInPlace)
{
    engine_->m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 1;
    TPlayer& p = User(9);
    TPlayer& buddy = On(1, 10, p.GetX() - Y(2), p.GetZ());
    TPlayer& late = On(1, 5, -Y(10), -Y(20));
    late.m_desX = late.GetX() + Y(4), late.m_desZ = late.GetZ();
    p.m_state = buddy.m_state = TPlayer::kSetPieceTaker;
    ball_->m_iSetPieceTaker = p.PersonId();
    ball_->m_iSetPieceBuddy = buddy.PersonId();
    // The buddy, were he the user's, would not roll it to himself.
    p.m_controller = TPlayer::kComputer;
    buddy.m_controller = TPlayer::kHuman;
    buddy.Update();
    EXPECT_EQ(ball_->m_iLastKickedBy, 0);
    p.m_controller = TPlayer::kHuman;
    buddy.m_controller = TPlayer::kComputer;
    p.Update();
    EXPECT_EQ(ball_->m_iLastKickedBy, 0) << "one footballer is not in place";
    late.m_desX = late.GetX();
    p.Update();
    EXPECT_EQ(ball_->m_iLastKickedBy, p.PersonId());
    EXPECT_EQ(engine_->m_PlayStatus, 1);
}

TEST_F(HumanTest, InDebugModeTheGiveBallKeyHandsHimTheBall)
{
    const int saved = gDebugMode;
    TPlayer& p = User();
    // A stoppage: in open play he would play the ball on in the same step.
    engine_->m_PlayStatus = 5;
    input.Press(8);
    gDebugMode = 0;
    p.Update();
    EXPECT_EQ(ball_->m_iControlledBy, 0);
    gDebugMode = 1;
    p.Update();
    EXPECT_EQ(ball_->m_iControlledBy, p.PersonId());
    EXPECT_FLOAT_EQ(ball_->GetX(), p.GetX());
    EXPECT_FLOAT_EQ(ball_->GetZ(), p.GetZ());
    gDebugMode = saved;
}

} // namespace
