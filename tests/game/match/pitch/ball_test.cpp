// The match ball on a flat pitch (a yard of 20 units) at gs 0.6 (100 steps
// a second, game speed 60): bounces, rolling and friction, speed caps, curl, where it comes
// down, its cursor, replay window and ids, and two runs of one kick.
#include "pitch_support.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/volumes.h"
#include "engine3d/scene/brush.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"

#include "game/match/play/player.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"
#include "support/test_support.h"

#include <cmath>
#include <cstring>

namespace {

// These round values let the expected numbers be worked by hand. At gs 0.6 one step takes 0.5 x
// 0.6 = 0.3 off the vertical speed, ground friction takes 0.06 and air friction 0.006, and a ball
// at TopSpeed 50 covers 30 units. The tests below write such results as literals, so a changed
// entry here means changing them too.
const std::vector<std::string> kTuning = {"cShrinkage=0.5", "cReplayLength=5", "TopSpeed=50",     "Gravity=0.5",
                                          "AirFriction=0.01", "GroundFriction=0.1", "Bounce=0.5", "CurlTime=500",
                                          "CurlMax=20",       "CurlInc=2",          "PitchWidth=100", "PitchLength=150"};

// Holds one engine and one active ball, made anew for each test. The engine is given the address
// of fixture_, which is declared before it and so outlives it. ball is a plain pointer that this
// class does not free; a test that frees the game objects has to set it again.
class BallTest : public matchtest::MatchDataTest {
protected:
    void SetUp() override
    {
        MatchDataTest::SetUp();
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines(kTuning));
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        ball = TBall::Create(1);
    }
    // The hooks are reached through a static call and one test installs a lambda that refers to
    // its loop variable, so they are cleared here. The engine goes before the base class takes
    // down the match data.
    void TearDown() override
    {
        TBall::Hooks() = {};
        engine_.reset();
        MatchDataTest::TearDown();
    }
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) StepMatch(*engine_);
    }
    // Steps until a step's world update records a contact with the
    // collision type (the next step answers it); false when none came.
    bool StepUntilContact(int type, int steps)
    {
        // Contacts count from 1 to CountCollisions, both included. The search returns right after
        // the step that recorded the contact, so the ball still has the velocity it arrived with;
        // callers can read that first and then move the ball once more to see the answer.
        for (int i = 0; i < steps; ++i) {
            Step();
            for (int c = 1; c <= e3d::CountCollisions(ball->mesh); ++c)
                if (e3d::GetEntityType(e3d::CollisionEntity(ball->mesh, c)) == type) return true;
        }
        return false;
    }
    // The reset comes after the positioning, so that the jump is not taken as travel across the
    // pitch. vz runs against world z: -40 carries the ball toward higher z, where GoalLine1 lies.
    // Curl, last kick type and controller stay as they were, so a test that depends on them sets
    // them itself.
    void Put(float x, float y, float z, double vx, double vy, double vz)
    {
        e3d::PositionEntity(ball->mesh, x, y, z);
        e3d::ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(vx, vy, vz);
    }
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
    TBall* ball = nullptr;
};

TEST_F(BallTest, TuningAndMaking)
{
    EXPECT_FLOAT_EQ(ball->radius, 7.5f);
    EXPECT_FLOAT_EQ(ball->mass, 15.0f * 15 * 15);
    EXPECT_EQ(ball->m_Id, 1);
    EXPECT_FLOAT_EQ(ball->BounceCoRest, 0.5f);
    EXPECT_EQ(ball->cCurlTime, 500);
    EXPECT_FLOAT_EQ(ball->cKnockPower, 1.0f) << "absent: the lower bound";
    EXPECT_FLOAT_EQ(ball->GetY(), 7.5f);
    // (The ten-yard ring's picture is the footballers'.)
    EXPECT_TRUE(ball->shadow && ball->cursor && ball->bounce && ball->meta_entity && ball->m_Tex);
    EXPECT_EQ(TBall::SelectActiveBall(), ball);
    EXPECT_EQ(TBall::Create(1)->m_Id, 2);
}

TEST_F(BallTest, ADroppedBallReboundsByTheRestitution)
{
    // A bounce shows as the vertical speed turning from negative to positive between two steps.
    // lastY starts at 0, so the release itself does not count as one.
    Put(0, 300, 0, 0, 0, 0);
    std::vector<double> rebounds, apexes;
    double apex = 0, lastY = ball->vecVelocity.Y;
    for (int i = 0; i < 3000 && rebounds.size() < 4; ++i) {
        Step();
        apex = std::max(apex, double(ball->GetY()));
        if (lastY < 0 && ball->vecVelocity.Y > 0) {
            rebounds.push_back(ball->vecVelocity.Y);
            // The height before the first rebound is the drop from 300, so it is left out. Four
            // rebounds give three apexes and thus two ratios to check.
            if (rebounds.size() > 1) apexes.push_back(apex);
            apex = 0;
        }
        lastY = ball->vecVelocity.Y;
    }
    ASSERT_EQ(rebounds.size(), 4u);
    const double step = 0.5 * 0.6; // gravity of one step
    // The tolerance is 0.5 x 0.3 x 2 = 0.3, one step of gravity, because the ball meets the ground
    // somewhere inside a step.
    for (size_t i = 1; i < rebounds.size(); ++i)
        EXPECT_NEAR(rebounds[i], 0.5 * rebounds[i - 1], 0.5 * step * 2) << "bounce " << i;
    // Height goes with the square of the speed, so half the speed leaves 0.5 x 0.5 = 0.25 of the
    // height. Both heights are taken above 7.5, where the ball's centre rests.
    for (size_t i = 1; i < apexes.size(); ++i)
        EXPECT_NEAR((apexes[i] - 7.5) / (apexes[i - 1] - 7.5), 0.25, 0.06) << "apex " << i;
}

TEST_F(BallTest, ABallRestingAtItsRadiusKeepsItsHeight)
{
    Put(0, 7.5f, 0, 0, 0, 0);
    // Fifty steps of gravity would add up to a speed of 15 if a resting ball gathered it.
    Step(50);
    EXPECT_FLOAT_EQ(ball->GetY(), 7.5f);
    EXPECT_EQ(ball->vecVelocity.Y, 0.0);
}

TEST_F(BallTest, ARollingBallStopsOneAxisFirst)
{
    // The components must reach exactly 0 in different steps, Z strictly first. A rule that shrank
    // both in proportion would end them together and fail.
    Put(0, 7.5f, 0, 4, 0, 0.5);
    int zStopped = -1, xStopped = -1;
    for (int i = 0; i < 5000 && xStopped < 0; ++i) {
        Step();
        if (zStopped < 0 && ball->vecVelocity.Z == 0) zStopped = i;
        if (xStopped < 0 && ball->vecVelocity.X == 0) xStopped = i;
    }
    ASSERT_GE(xStopped, 0) << "the ball stops";
    EXPECT_LT(zStopped, xStopped);
    const float x = ball->GetX();
    Step(10);
    EXPECT_FLOAT_EQ(ball->GetX(), x);
}

// With the shipped tuning a footballer reading a ground pass's look-ahead
// point runs to where it stops: as it leaves the passer (the passes' cap
// of 0.85 x TopSpeed and the shots' TopSpeed itself), and as it dies.
TEST_F(BallTest, OnTheShippedTuningARollingBallsLookAheadIsWithinThreeYardsOfWhereItStops)
{
    // The ball from SetUp is freed before its engine is replaced, which leaves the pointer stale
    // until Create sets it again below.
    TGameObject::FreeObjectsAll();
    engine_ = std::make_unique<TMatchEngine>(); // the data folder's Engine.ini
    engine_->SetUpEngine(&fixture_, 0, 0, 0);
    engine_->SetUpPitch();
    ball = TBall::Create(1);
    const double top = ball->TopSpeed;
    for (double pace : {top, 0.85 * top, 0.75 * top, 2.0, 1.0}) {
        SCOPED_TRACE(pace);
        // The direction (0.8, 0.6) has length 1, since 0.64 + 0.36 = 1, so the ground speed equals
        // pace.
        Put(0, ball->radius, 0, pace * 0.8, 0, pace * 0.6);
        ball->m_iLastKickType = 1; // a shot's cap: TopSpeed itself
        ball->UpdateMetaEntity();
        const float mx = ball->GetMetaX(), mz = ball->GetMetaZ();
        for (int i = 0; i < 10000 && ball->GetSpeed() > 0; ++i) ball->MoveAndGroove();
        ASSERT_EQ(ball->GetSpeed(), 0) << "it stops";
        EXPECT_LT(std::hypot(mx - ball->GetX(), mz - ball->GetZ()), Yards(3))
            << "look-ahead " << std::hypot(mx, mz) / Yards(1) << " yards, stopped after "
            << std::hypot(ball->GetX(), ball->GetZ()) / Yards(1);
    }
}

TEST_F(BallTest, FrictionByGroundWeatherControlAndAir)
{
    struct Case {
        const char* name;
        int weather; // -1 none
        int controlledBy;
        float height;
        double friction;
    };
    // Ground friction 0.1 is the base: snow makes it 1.3 times, rain 1.1 times, and a controlled
    // ball has half of it. The last row sets snow and a controller together at height 500 and
    // still expects plain air friction, so neither counts up there.
    const std::vector<Case> cases = {
        {"ground", -1, 0, 7.5f, 0.1},  {"snow", 3, 0, 7.5f, 0.13},          {"rain", 1, 0, 7.5f, 0.11},
        {"controlled", -1, 5, 7.5f, 0.05}, {"in the air", 3, 5, 500, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returning false stands for no weather, whatever was written to type. The lambda refers
        // to c and is valid just for this pass; the next pass replaces it and TearDown removes the
        // last one.
        TBall::Hooks().weather = [&c](int& type) {
            type = c.weather;
            return c.weather >= 0;
        };
        ball->m_iControlledBy = c.controlledBy;
        Put(0, c.height, 0, 20, 0, 0);
        ball->MoveAndGroove();
        EXPECT_NEAR(ball->vecVelocity.X, 20 - c.friction * 0.6, 1e-6);
    }
}

TEST_F(BallTest, SpeedCapsByKickTypeAndVerticalCapWithItsSign)
{
    const std::vector<std::pair<int, double>> caps = {{4, 0.75}, {2, 0.85}, {3, 0.85}, {6, 0.85}, {1, 1.0}, {0, 1.0}};
    for (const auto& [type, factor] : caps) {
        SCOPED_TRACE(type);
        ball->m_iLastKickType = type;
        // Both speeds are far above the highest cap, and a height of 1000 keeps the ground out of
        // the result.
        Put(0, 1000, 0, 300, -500, 0);
        ball->MoveAndGroove();
        const double cap = 50 * factor;
        EXPECT_LE(ball->GetSpeed(), cap);
        EXPECT_GT(ball->GetSpeed(), cap - 0.01 * 0.6 - 1e-6);
        // Gravity is added after the cap: for type 4 the cap is 50 x 0.75 = 37.5 and the fall ends
        // at -37.8, a little beyond it.
        EXPECT_NEAR(ball->vecVelocity.Y, -cap - 0.5 * 0.6, 1e-6) << "|Y| held to the cap, its sign kept";
    }
}

TEST_F(BallTest, AfterAPostHitTheCapIsFourFifthsOfTheSpeedBefore)
{
    engine_->SetUpCollisions();
    engine_->m_PlayStatus = 1;
    const float post = float(engine_->GoalPostR), g1 = float(engine_->GoalLine1);
    Put(post, 12, g1 - 30, 0, 0, -40); // towards GoalLine1 at 24 units a step
    ASSERT_TRUE(StepUntilContact(4, 5));
    // Read between the contact and its answer, while the velocity is still the one the ball
    // arrived with. MoveAndGroove then reflects and caps it.
    const double before = ball->GetSpeed();
    ball->MoveAndGroove();
    EXPECT_LE(ball->GetSpeed(), 0.8 * before + 1e-6);
    EXPECT_GT(ball->vecVelocity.Z, 0.0) << "reflected back into the pitch";
}

// A shot of the user's footballer (id 42) against the post at GoalLine1.
class PostShotTest : public BallTest {
protected:
    // The minute, scores, ids, pass count and power all differ, so a mixed-up field shows in the
    // report. cSkillProgression and PlayerId are globals that TearDown sets back, so that they do
    // not reach later tests. Abilities of 50 under a potential of 80 leave room for a gain.
    void SetUp() override
    {
        BallTest::SetUp();
        oldProgression_ = cSkillProgression;
        cSkillProgression = 0.2f;
        engine_->SetUpCollisions();
        engine_->m_PlayStatus = 1;
        engine_->matchmin = 33;
        engine_->matchscore1 = 1;
        engine_->matchscore2 = 2;
        engine_->matchreport = std::make_unique<TMatchReport>();
        kicker_.m_Id = PlayerId = 42;
        kicker_.m_AbShootingF = kicker_.m_AbFlairF = 50;
        kicker_.m_AbPotentialF = 80;
        // The kicker stands far off without input, out of the ball's way.
        footballer_ = TPlayer::Create(kicker_, 0);
        footballer_->m_controller = 1;
        footballer_->m_DistanceToOppGoalWhenKicked = 20.7f;
        e3d::PositionEntity(footballer_->mesh, float(engine_->SideLineL) + 20, 0, float(engine_->GoalLine2) + 20);
        ball->m_iLastKickedBy = 42, ball->m_iAssistedBy = 7, ball->m_iPassCount = 3, ball->m_iLastKickType = 1,
        ball->m_iLastKickPower = 80, ball->m_iMatchPlayStatusWhenKicked = 1;
    }
    void TearDown() override
    {
        cSkillProgression = oldProgression_;
        PlayerId = 0;
        BallTest::TearDown();
    }
    // Fires the ball into the post; true when it met it.
    bool Shoot(float curl)
    {
        // With direction_ 1 the footballer is in team 1 and this post belongs to the opponents'
        // goal; with -1 he is in team 2, whose own goal it is.
        footballer_->m_team = engine_->m_iAttackingTeam = direction_ == 1 ? 1 : 2;
        ball->m_fCurlAmount = curl;
        // A start time 100 seconds ahead keeps the curl time from running out, so the curl at the
        // contact is the one asked for.
        ball->m_iCurlCountDown = MatchMillisecs() + 100000; // the curl holds
        Put(float(engine_->GoalPostR), 12, float(engine_->GoalLine1) - 30, 0, 0, -40);
        if (!StepUntilContact(4, 4)) return false;
        Step(); // the step that answers the contact
        return true;
    }
    size_t Events() const { return engine_->matchreport->l_MatchReport ? engine_->matchreport->l_MatchReport->size() : 0; }
    TPerson kicker_;
    TPlayer* footballer_ = nullptr;
    int direction_ = 1;
    float oldProgression_ = 0;
};

TEST_F(PostShotTest, TheReportsEventAndTheKickersShootingAndFlair)
{
    ASSERT_TRUE(Shoot(5)); // |curl| >= 0.2 x CurlMax 20
    ASSERT_EQ(Events(), 1u);
    const TMatchEvent& e = engine_->matchreport->l_MatchReport->front();
    EXPECT_EQ(e.m_EventType, 11);
    EXPECT_EQ(e.m_MatchTime, 33);
    EXPECT_EQ(e.m_Score1, 1);
    EXPECT_EQ(e.m_Score2, 2);
    EXPECT_EQ(e.m_PlayerId1, 42);
    EXPECT_EQ(e.m_PlayerId2, 7);
    EXPECT_EQ(e.m_PassCount, 3);
    EXPECT_EQ(e.m_KickType, 1);
    EXPECT_EQ(e.m_KickPower, 80);
    EXPECT_EQ(e.m_GoalDist, 20);
    EXPECT_GT(kicker_.m_AbShootingF, 50.0f);
    EXPECT_GT(kicker_.m_AbFlairF, 50.0f);
}

TEST_F(PostShotTest, NoFlairForAStraightShotNoEventForTheOwnGoalOrTheShootOut)
{
    // Curl 3 lies under the flair limit of 0.2 x 20 = 4, so shooting rises while flair must stay
    // exactly 50.
    ASSERT_TRUE(Shoot(3));
    EXPECT_EQ(Events(), 1u);
    EXPECT_GT(kicker_.m_AbShootingF, 50.0f);
    EXPECT_EQ(kicker_.m_AbFlairF, 50.0f);

    engine_->matchreport = std::make_unique<TMatchReport>();
    kicker_.m_AbShootingF = 50;
    direction_ = -1; // the post of his own goal
    ASSERT_TRUE(Shoot(5));
    EXPECT_EQ(Events(), 0u);
    EXPECT_EQ(kicker_.m_AbShootingF, 50.0f);

    // He attacks this goal again, so it is the shoot-out that withholds the event and the gain
    // here, not the side.
    direction_ = 1;
    engine_->half = 3;
    engine_->m_PlayStatus = 10; // a shoot-out kick: the referee waits for it to end
    ASSERT_TRUE(Shoot(5));
    EXPECT_EQ(Events(), 0u);
    EXPECT_EQ(kicker_.m_AbShootingF, 50.0f);
}

TEST_F(BallTest, ASlowBallInTheNetDuringAGoalIsNotReflected)
{
    engine_->SetUpCollisions();
    engine_->m_PlayStatus = 8;
    engine_->iCelebrationTime = static_cast<int>(MatchMillisecs()); // just scored: the referee waits
    Put(0, 12, float(engine_->GoalLine1) - 5, 0, 0, -15); // slower than 20, into the net
    ASSERT_TRUE(StepUntilContact(3, 20));
    // The contact is still waiting for its answer here. A tolerance of 0.1 leaves room for one
    // step's friction of 0.06 but not for a bounce.
    const double before = ball->vecVelocity.Z;
    ball->MoveAndGroove();
    EXPECT_LE(ball->vecVelocity.Z, 0.0) << "still heading into the net";
    EXPECT_NEAR(ball->vecVelocity.Z, before, 0.1);
}

TEST_F(BallTest, CurlHoldsThenDecaysIntoItsStepAndKeepsTurning)
{
    Put(0, 7.5f, 0, 30, 0, 0);
    ball->m_iLastKickType = 1;
    ball->m_fCurlAmount = 5;
    ball->m_iBallQuickPassId = 9;
    ball->m_iCurlCountDown = MatchMillisecs();
    for (int i = 0; i < 49; ++i) Step(); // 490 ms: within the curl time
    EXPECT_FLOAT_EQ(ball->m_fCurlAmount, 5.0f);
    EXPECT_EQ(ball->m_iBallQuickPassId, 9);
    Step(2);
    EXPECT_LT(ball->m_fCurlAmount, 5.0f) << "decays after the curl time";
    EXPECT_EQ(ball->m_iBallQuickPassId, 0);
    // The pace is renewed so that the ball still rolls after 200 steps. The decay ends once the
    // amount is at or under CurlInc 2; the lower limit, 2 - 0.12 = 1.88, allows for a last
    // decrement that crosses it.
    ball->vecVelocity.SetXYZ(30, 0, 0);
    Step(200);
    EXPECT_GE(ball->m_fCurlAmount, 2.0f - 0.2f * 0.6f);
    EXPECT_LE(ball->m_fCurlAmount, 2.0f) << "it settles within the step, not at 0";
    // With a heading of 0 before the step, the new direction is the turn of that one step: a curl
    // of about 2 x 0.6, some 1.2 degrees.
    ball->vecVelocity.X = 20, ball->vecVelocity.Z = 0;
    Step();
    EXPECT_NEAR(ball->GetMyDirection(), ball->m_fCurlAmount * 0.6f, 0.05) << "still turning";
}

TEST_F(BallTest, TheMetaPointIsWhereTheBallFirstComesDown)
{
    playermesh = e3d::LoadAnimMesh(testsupport::dataDir() + "Media/Player/Player.kqf");
    ASSERT_TRUE(playermesh);
    const double depth = e3d::MeshDepth(playermesh);
    struct Launch {
        const char* name;
        double vx, vy, vz;
    };
    for (const Launch& l : {Launch{"pass", 20, 3, 0}, Launch{"lob", 15, 14, -6}, Launch{"shot", 45, 6, 10},
                            Launch{"high lob", 10, 25, 0}}) {
        SCOPED_TRACE(l.name);
        Put(-200, 7.5f, 0, l.vx, l.vy, l.vz);
        // The kick's step: the ball leaves the ground, then predicts.
        ball->MoveAndGroove();
        const float mx = ball->GetMetaX(), mz = ball->GetMetaZ();
        const int diveX = ball->m_iDiveSpotX, jumpX = ball->m_iJumpSpotX;
        // Fly it: where it first meets the ground, and where it was last above the heights.
        float landX = 0, landZ = 0, lastDive = 0, lastJump = 0;
        // The ball starts at 7.5, the same height as a landing. It has to have been more than 1
        // unit higher first, or the launch would count as coming down.
        bool airborne = false;
        for (int i = 0; i < 2000; ++i) {
            ball->MoveAndGroove();
            // Overwritten on each step above the height, so the last x on the way down remains:
            // 0.6 of the mesh depth for the dive spot, 1.3 for the jump spot. A 0 left over means
            // the flight did not get that high.
            if (ball->GetY() - 7.5f > 0.6 * depth) lastDive = ball->GetX();
            if (ball->GetY() - 7.5f > 1.3 * depth) lastJump = ball->GetX();
            if (ball->GetY() > 7.5f + 1) airborne = true;
            if (airborne && ball->GetY() <= 7.5f) {
                landX = ball->GetX(), landZ = ball->GetZ();
                break;
            }
        }
        EXPECT_NEAR(mx, landX, Yards(1)) << "within a yard";
        EXPECT_NEAR(mz, landZ, Yards(1));
        if (lastDive != 0) {
            EXPECT_NEAR(diveX, lastDive, Yards(1));
        } else {
            EXPECT_EQ(diveX, 0);
        }
        if (lastJump != 0) {
            EXPECT_NEAR(jumpX, lastJump, Yards(1));
        } else {
            EXPECT_EQ(jumpX, 0);
        }
    }
    e3d::FreeEntity(playermesh);
    playermesh.reset();
}

TEST_F(BallTest, TheCursorShowsUpToTwoYardsBeyondTheLines)
{
    const float edge = float(engine_->SideLineR);
    for (const auto& [x, shown] : {std::pair{edge + Yards(1.9f), true}, std::pair{edge + Yards(2.1f), false}}) {
        Put(x, 7.5f, 0, 0, 0, 0);
        ball->Draw();
        EXPECT_EQ(ball->cursor->hide == 0, shown) << x;
    }
    ball->Kill();
    Put(0, 7.5f, 0, 0, 0, 0);
    ball->Draw();
    EXPECT_NE(ball->cursor->hide, 0) << "an inactive ball shows no cursor";
    // The landing marker shows under a ball above 40 units.
    Put(0, 100, 0, 5, 5, 0);
    // The ball is still killed here, so the landing marker and the shadow, unlike the cursor, do
    // not depend on its being active.
    ball->UpdateMetaEntity();
    ball->Draw();
    EXPECT_EQ(ball->bounce->hide, 0);
    EXPECT_FLOAT_EQ(e3d::EntityX(ball->shadow), 0.0f);
}

TEST_F(BallTest, ReplayFramesKeepTheWindow)
{
    // 5 s at 10 ms steps: 500 steps back from the newest.
    for (int step = 1; step <= 700; ++step) ball->AddReplayFrame(step);
    const auto frames = ball->ReplayFrames();
    // Frames 200 to 700 stay with both ends included, which makes 501 and not 500.
    ASSERT_EQ(frames.size(), 501u);
    EXPECT_EQ(frames.front().ftime, 200);
    EXPECT_EQ(frames.back().ftime, 700);
    EXPECT_EQ(frames.back().obType, 1);
    ball->FreeObject();
}

TEST_F(BallTest, TheTempBallHandsAllSevenIdsToTheSubstitute)
{
    ball->m_iControlledBy = 7, ball->m_iLastTouchedBy = 7, ball->m_iLastKickedBy = 7, ball->m_iBallQuickPassId = 7;
    ball->m_iSetPieceTaker = 7, ball->m_iSetPieceBuddy = 7, ball->m_iSetPieceKickedBy = 7;
    TPerson off, on;
    off.m_Id = 7;
    on.m_Id = 12;
    // The order matters: the ball is remembered first, then id 7 is exchanged for 12, and the
    // result is written to a second ball.
    Match().RememberBall();
    Match().HandOverBall(off, on);
    TBall* other = TBall::Create(1);
    tempBall.UpdateMatchBallWithTempBallData(*other);
    for (int id : {other->m_iControlledBy, other->m_iLastTouchedBy, other->m_iLastKickedBy, other->m_iBallQuickPassId,
                   other->m_iSetPieceTaker, other->m_iSetPieceBuddy, other->m_iSetPieceKickedBy})
        EXPECT_EQ(id, 12);
}

TEST_F(BallTest, InactiveBallsLieNearTheCentreAndAreNotSelected)
{
    ball->Kill();
    EXPECT_EQ(TBall::SelectActiveBall(), nullptr);
    for (int i = 0; i < 40; ++i) {
        TBall* b = TBall::Create(0);
        EXPECT_LE(std::fabs(b->GetX()), Yards(20) + 1e-3);
        EXPECT_LE(std::fabs(b->GetZ()), Yards(20) + 1e-3);
    }
    EXPECT_EQ(TBall::SelectActiveBall(), nullptr);
    TBall* active = TBall::Create(1);
    EXPECT_EQ(TBall::SelectActiveBall(), active);
}

TEST_F(BallTest, WithoutItsPicturesTheBallIsMadeAndFlies)
{
    testsupport::TempDir empty;
    // The empty folder makes the pictures fail to load. The path is put back right after Create,
    // so that it covers the making of this ball and nothing later.
    gAppLoc = empty.str();
    matchtest::TLogCapture log;
    TBall* b = TBall::Create(1);
    gAppLoc = testsupport::dataDir();
    EXPECT_FALSE(b->shadow || b->cursor || b->bounce || b->m_Tex);
    e3d::PositionEntity(b->mesh, 0, 100, 0);
    b->vecVelocity.SetXYZ(10, 0, 0);
    b->MoveAndGroove();
    b->MoveAndGroove();
    b->Draw();
    EXPECT_GT(b->GetX(), 0.0f);
    EXPECT_LT(b->GetY(), 100.0f);
    EXPECT_FALSE(log.lines.empty());
}

// A recording audio: what was asked, and whether it plays (never decides).
class TRecordingAudio : public TMatchAudio {
public:
    void Play(TMatchChannel c, const SoundPtr&) override { played.push_back(int(c)); }
    // Claiming that a sound is playing on whatever channel is asked would show up any branch of
    // the flight that depends on the audio.
    bool Playing(TMatchChannel) const override { return true; }
    std::vector<int> played;
};

// Samples five values at every hundredth step, then adds the final position and velocity. For
// 10000 steps that is 100 x 5 + 6 = 506 numbers.
std::vector<double> KickedFlight(TMatchEngine& engine, TBall& b, int steps)
{
    e3d::PositionEntity(b.mesh, 0, 7.5f, 0);
    e3d::ResetEntity(b.mesh);
    b.vecVelocity.SetXYZ(30, 12, -8);
    b.m_fCurlAmount = 3;
    b.m_iCurlCountDown = MatchMillisecs();
    std::vector<double> out;
    for (int i = 0; i < steps; ++i) {
        StepMatch(engine);
        if (i % 100 == 0) out.insert(out.end(), {b.GetX(), b.GetY(), b.GetZ(), b.vecVelocity.X, b.GetMetaX()});
    }
    out.insert(out.end(), {b.GetX(), b.GetY(), b.GetZ(), b.vecVelocity.X, b.vecVelocity.Y, b.vecVelocity.Z});
    return out;
}

TEST_F(BallTest, OneKickFliesTheSameWithAnyAudio)
{
    engine_->SetUpCollisions();
    // Both runs begin from seed 5. The number drawn after each flight shows whether the generator
    // was left in the same state, which equal flights alone would not prove.
    SeedRnd(5);
    const auto first = KickedFlight(*engine_, *ball, 10000);
    const std::uint64_t after = GameRandom().Next64();
    TRecordingAudio audio;
    SetMatchAudio(&audio);
    SeedRnd(5);
    const auto second = KickedFlight(*engine_, *ball, 10000);
    const std::uint64_t afterRecorded = GameRandom().Next64();
    // The recorder lives on this function's stack and an ASSERT below may return early, so it is
    // taken out before the checks.
    SetMatchAudio(nullptr);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0) << "identical bits";
    EXPECT_EQ(after, afterRecorded) << "the game's generator is left alike";
}

} // namespace

// Into the corner where the post meets the side netting: one step meets both,
// and the answer is the post's restitution about the sum of both normals.
TEST_F(BallTest, PostAndNetTogetherReflectWithThePostsRestitutionAboutBothNormals)
{
    engine_->SetUpCollisions();
    engine_->m_PlayStatus = 1;
    // Speed 20 at 45 degrees, from 10 units inside the post and 7 behind the goal line. Positive
    // vz leads back toward the pitch, so the ball runs into the corner from within the goal.
    const double s = 20 / std::sqrt(2.0);
    Put(float(engine_->GoalPostR) - 10, 20, float(engine_->GoalLine1) + 7, s, 0, s);
    Step();
    double nx = 0, ny = 0, nz = 0, px = 0, pz = 0;
    bool post = false, net = false;
    for (int c = 1; c <= e3d::CountCollisions(ball->mesh); ++c) {
        const int type = e3d::GetEntityType(e3d::CollisionEntity(ball->mesh, c));
        post |= type == 4;
        net |= type == 3;
        // The normals are summed and left unnormalised, because the expected answer uses the raw
        // sum. px and pz keep the post's part separate for the comparison below.
        nx += e3d::CollisionNX(ball->mesh, c);
        ny += e3d::CollisionNY(ball->mesh, c);
        nz += e3d::CollisionNZ(ball->mesh, c);
        if (type == 4) px += e3d::CollisionNX(ball->mesh, c), pz += e3d::CollisionNZ(ball->mesh, c);
    }
    ASSERT_TRUE(post && net) << "the step met the post and the net together";
    // Z is negated because the velocity's Z runs against world z, in which the normals are given;
    // ez is turned back the same way. The reflection is v - 2(v.n)n, scaled by 0.8.
    const double vx = ball->vecVelocity.X, vy = ball->vecVelocity.Y, vz = -ball->vecVelocity.Z;
    const double dot = vx * nx + vy * ny + vz * nz;
    const double ex = 0.8 * (vx - 2 * dot * nx), ez = -0.8 * (vz - 2 * dot * nz);
    // The net's normal must matter here, or the case shows nothing.
    const double pdot = vx * px + vz * pz;
    const double postOnlyX = vx - 2 * pdot * px, postOnlyZ = -(vz - 2 * pdot * pz);
    // The gap asked for is ten times the 0.005 allowed below, so the answer from the post alone
    // could not pass.
    ASSERT_GT(std::fabs(postOnlyX / std::hypot(postOnlyX, postOnlyZ) - ex / std::hypot(ex, ez)), 0.05);
    const double speed0 = ball->GetSpeed();
    ball->MoveAndGroove();
    // Friction and the post's cap shorten the ground velocity without turning it;
    // gravity acts on Y after, so the ground direction is what shows the normals.
    const double got = std::hypot(ball->vecVelocity.X, ball->vecVelocity.Z), want = std::hypot(ex, ez);
    ASSERT_GT(got, 0.0);
    EXPECT_NEAR(ball->vecVelocity.X / got, ex / want, 0.005);
    EXPECT_NEAR(ball->vecVelocity.Z / got, ez / want, 0.005);
    EXPECT_LE(got, 0.8 * speed0 + 1e-6);
}
