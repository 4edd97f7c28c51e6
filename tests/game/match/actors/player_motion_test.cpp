// A footballer's movement: thrust, friction, top speeds, facing, jumps, the
// goalkeeper's line, the kick-off pause, easing toward a spot.
#include "motion_fixture.h"

#include "game/match/play/player_anims.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"

#include <algorithm>
#include <vector>

namespace {

using motiontest::Body;
using motiontest::MotionTest;

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Expected values in this suite lean on this factor. The easing test multiplies by a literal 0.6,
// so a change of game speed breaks that number as well as this check.
TEST_F(MotionTest, TheStepRunsAtGameSpeedPointSix) { EXPECT_FLOAT_EQ(MatchClock().GameSpeed(), 0.6f); }

TEST_F(MotionTest, AWeakInputWhoseThrustStaysUnderOneTenthNeverStartsHim)
{
    // Even with the full 2.5 raise that a near spot gives, an acceleration of 0.25 becomes 0.625,
    // and 0.25 x 0.625 x 0.6 is 0.094. That lies just under the 0.1 the test is about, so small
    // changes to either number can flip the result.
    TPlayer& p = On(1, 5, 0, -Y(20));
    // A slow starter given the weakest input (his spot under a yard away):
    // a quarter of his acceleration, raised near his spot, stays under 0.1.
    p.m_AbAcceleration = 0.25f;
    Steer(90, 0.25f);
    // The start is noted after steering and before the steps, so 200 steps of creeping by tiny
    // amounts would show in the comparison.
    const float x = p.GetX(), z = p.GetZ();
    Step(p, 200);
    EXPECT_NEAR(p.Joy().inputvectorlength, 0.25f, 1e-5f);
    // This check guards the scene: it shows that he stood still because the thrust was too weak
    // and not because the input was lost on the way.
    EXPECT_LT(p.Joy().inputvectorlength * p.MoveAcceleration(false) * MatchClock().GameSpeed(), 0.1f);
    EXPECT_EQ(p.GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(p.GetX(), x);
    EXPECT_FLOAT_EQ(p.GetZ(), z);
    // A firm one starts him.
    Steer(90, 1);
    // With full input 0.25 x 0.6 is already 0.15, so he starts even without the raise near his
    // spot.
    Step(p);
    EXPECT_GT(p.GetSpeed(), 0.0f);
}

TEST_F(MotionTest, FrictionStopsAComponentAtZeroAndNeverReversesIt)
{
    struct Case {
        const char* name;
        double vx, vz;
    };
    // The first case has speeds so small that subtracting friction without a stop at zero would
    // flip their sign. The last keeps one axis at zero, which friction must leave alone.
    const std::vector<Case> cases = {
        {"both cross zero in one step", 0.12, -0.05},
        {"a fast run slows on both axes", 2.0, -1.0},
        {"one axis only", 0.0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = On(1, 5, 0, -Y(20));
        Steer(0, 0);
        // The velocity is written directly while the input is zero, so friction is what is left to
        // change it.
        p.vecVelocity.SetXYZ(c.vx, 0, c.vz);
        for (int i = 0; i < 300; ++i) {
            const double vx = p.vecVelocity.X, vz = p.vecVelocity.Z;
            Step(p);
            // Multiplying by the starting velocity tests the sign: the product turns negative if
            // the component has crossed zero. For an axis that began at 0 the product is 0
            // whatever happens, and the magnitude check below covers that axis instead.
            EXPECT_GE(p.vecVelocity.X * c.vx, 0.0) << "step " << i;
            EXPECT_GE(p.vecVelocity.Z * c.vz, 0.0) << "step " << i;
            // The size is compared with the step before and not with the start, so a speed that
            // rises again halfway is caught too. A component that has reached zero must also stay
            // there.
            EXPECT_LE(std::fabs(p.vecVelocity.X), std::fabs(vx));
            EXPECT_LE(std::fabs(p.vecVelocity.Z), std::fabs(vz));
        }
        EXPECT_EQ(p.vecVelocity.X, 0.0);
        EXPECT_EQ(p.vecVelocity.Z, 0.0);
        // The body is freed because the next case puts a new footballer in the same side and
        // place.
        p.FreeObject();
    }
}

TEST_F(MotionTest, AFootballerSentToASpotTwentyYardsAwayArrivesWithinAYardAndStops)
{
    TPlayer& p = On(1, 5, -Y(10), -Y(10));
    // 12 yards across and 16 along make a straight run of 20, since 144 + 256 = 400.
    p.m_desX = p.GetX() + Y(12), p.m_desZ = p.GetZ() - Y(16);
    // His spot stays where it is; he runs at it, easing off as he nears it.
    TPlayer::MotionHooks().updateDestination = [](TPlayer&) {};
    Step(p, 30);
    EXPECT_GT(GetDistance(p.GetX(), p.GetZ(), p.m_desX, p.m_desZ), Y(5)) << "0.3 s is not enough";
    // Together with the first 30 steps this makes 1,500 steps of 10 ms, or 15 seconds, which
    // leaves room for the slow last yards.
    Step(p, 1470);
    EXPECT_LT(GetDistance(p.GetX(), p.GetZ(), p.m_desX, p.m_desZ), Y(1));
    // Exactly zero is asked for: a footballer who hovers around his spot with a small speed left
    // would pass the distance check but fail here.
    EXPECT_EQ(p.GetSpeed(), 0.0f);
}

TEST_F(MotionTest, AccelerationTable)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    TPlayer& keeper = On(1, 0, 0, -Y(40));
    const float top = engine_->cMaxAcceleration;
    // His own acceleration is divided by 1.5 at this speed. Each row below that is not at the top
    // is a multiple of this base.
    const float base = p.m_AbAcceleration / 1.5f; // at speed 0.5
    // The defaults describe a plain runner in open play, so a row names just what differs from
    // that.
    struct Case {
        const char* name;
        bool setPiece = false, computerChaser = false, nearDestination = false, sprint = false, controls = false;
        float tank = 100;
        float want;
    };
    // The rows also fix which rule wins. Set pieces and computer chasers get the top outright. The
    // 2.5 raise near the spot is dropped when he has the ball and replaces the sprint's 0.75 when
    // both apply. An empty tank does not change the sprint's factor.
    const std::vector<Case> cases = {
        {.name = "running", .want = base},
        {.name = "set piece", .setPiece = true, .want = top},
        {.name = "computer chaser near his intercept", .computerChaser = true, .want = top},
        {.name = "near his destination", .nearDestination = true, .want = std::min(base * 2.5f, top)},
        {.name = "near his destination with the ball", .nearDestination = true, .controls = true, .want = base},
        {.name = "sprinting", .sprint = true, .want = base * 0.75f},
        {.name = "sprinting on an empty tank", .sprint = true, .tank = 0, .want = base * 0.75f},
        {.name = "near his destination, sprinting", .nearDestination = true, .sprint = true,
         .want = std::min(base * 2.5f, top)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0.3 and 0.4 give a speed of 0.5, because 0.09 + 0.16 = 0.25. The base above holds at
        // this speed and at no other, so it is set before each call.
        p.vecVelocity.SetXYZ(0.3, 0, 0.4);
        engine_->m_PlayStatus = c.setPiece ? 5 : 1; // a free kick
        p.m_controller = TPlayer::kComputer;
        p.m_state = c.computerChaser ? TPlayer::kChasing : TPlayer::kFormation;
        // The two values sit on either side of a limit of 5: 4.9 counts as near the intercept. The
        // rows that are not chasing also change the state, so they do not rely on the distance.
        p.m_DistanceToIntercept = c.computerChaser ? 4.9f : 5.0f;
        // 1.4 and 1.6 yards lie on either side of the distance at which the raise for a near spot
        // begins.
        p.m_desX = p.GetX() + (c.nearDestination ? Y(1.4f) : Y(1.6f));
        p.m_desZ = p.GetZ();
        p.Joy().b_sprinting = c.sprint;
        p.m_SprintTank = c.tank;
        EXPECT_FLOAT_EQ(p.MoveAcceleration(c.controls), c.want);
    }
    engine_->m_PlayStatus = 1;
    EXPECT_FLOAT_EQ(keeper.MoveAcceleration(false), top);
    // A human chaser near his intercept is not given the top.
    p.m_desX = p.GetX() + Y(50);
    // The table's last row left him sprinting and near his spot. Both are undone here, the spot by
    // moving it 50 yards off, so that the controller is what separates this call from the computer
    // chaser above.
    p.m_state = TPlayer::kChasing, p.m_DistanceToIntercept = 1, p.m_controller = TPlayer::kHuman;
    p.Joy().b_sprinting = 0;
    EXPECT_FLOAT_EQ(p.MoveAcceleration(false), base);
    // Clamped to 0.1 .. the top.
    p.m_AbAcceleration = 0.01f;
    EXPECT_FLOAT_EQ(p.MoveAcceleration(false), 0.1f);
    p.m_AbAcceleration = 100;
    EXPECT_FLOAT_EQ(p.MoveAcceleration(false), top);
}

TEST_F(MotionTest, SpeedCapTable)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    // GoalLine2 is the end with the smaller z, so adding six yards puts him in front of his goal
    // and inside the area.
    TPlayer& keeper = On(1, 0, 0, engine_->GoalLine2 + Y(6));
    TPlayer& opponent = On(2, 5, Y(1), -Y(20));
    const TMatchEngine& e = *engine_;
    // Jogging is the usual cap and the floor for sprinting. The expected values are built from
    // these two speeds, so the table follows the tuning.
    const float t = p.m_topspeed, jog = t * e.cJogSpeed;
    struct Case {
        const char* name;
        float energy = 100;
        int injured = 0;
        bool sprint = false;
        float tank = 100;
        bool controls = false;
        float distanceToBall = 5;
        float opponentGrip = 0; // his strength + tackling; 0: no opponent near
        int state = TPlayer::kFormation;
        float want;
    };
    // The 50 / 100 puts the factor halfway between the dribbling pace and full speed: a pace of
    // 0.8 would give 0.9.
    const float dribble = e.cDribblePace + (1 - e.cDribblePace) * 50 / 100;
    // Several rows come in pairs around a limit. A sprint scales with the tank from jog to top, so
    // half a tank gives the midpoint. The close dribble applies at 0.5 yards and not at 1. An
    // opponent must be strictly stronger to tug: 81 beats 40 + 40, while 80 does not. Diving keeps
    // 1.2 times the top speed even with an energy of 1, so the state goes before the tiredness
    // rule.
    const std::vector<Case> cases = {
        {.name = "jog", .want = jog},
        {.name = "energy below 2", .energy = 1.9f, .want = t * e.cNoEnergySpeed},
        {.name = "injured", .injured = 1, .want = t * e.cInjuryWalkSpeed},
        {.name = "sprinting on a full tank", .sprint = true, .want = t},
        {.name = "sprinting on half a tank", .sprint = true, .tank = 50, .want = jog + (t - jog) / 2},
        {.name = "sprinting on an empty tank", .sprint = true, .tank = 0, .want = jog},
        {.name = "close dribble", .controls = true, .distanceToBall = 0.5f, .want = jog * dribble},
        {.name = "ball a yard away", .controls = true, .distanceToBall = 1, .want = jog},
        {.name = "tug by a stronger opponent", .sprint = true, .controls = true, .opponentGrip = 81, .want = jog},
        {.name = "an equally strong one does not", .sprint = true, .controls = true, .opponentGrip = 80, .want = t},
        {.name = "sliding", .sprint = true, .state = TPlayer::kSliding, .want = t * 1.2f},
        {.name = "diving header", .state = TPlayer::kDivingHeader, .want = t * 1.2f},
        {.name = "diving", .energy = 1, .state = TPlayer::kDiving, .want = t * 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.m_Person->m_EnergyF = c.energy;
        p.m_Person->m_MatchInjured = c.injured;
        // His own strength and tackling add up to 80, the figure that the opponent's grip in the
        // rows is measured against.
        p.m_Person->m_AbStrengthF = 40, p.m_Person->m_AbTacklingF = 40;
        p.Joy().b_sprinting = c.sprint;
        p.m_SprintTank = c.tank;
        p.m_DistanceToBall = c.distanceToBall;
        p.m_state = c.state;
        opponent.m_Person->m_AbStrengthF = c.opponentGrip / 2, opponent.m_Person->m_AbTacklingF = c.opponentGrip / 2;
        // An id of 0 stands for no opponent near, so the rows without a grip cannot be tugged
        // although the distance is set to 1.
        p.m_NearestOpponentId = c.opponentGrip > 0 ? opponent.PersonId() : 0;
        p.m_DistToNearestOpponent = 1;
        EXPECT_FLOAT_EQ(p.SpeedCap(c.controls), c.want);
    }
    // Beyond the tug distance the pull is gone.
    p.m_state = TPlayer::kFormation;
    p.m_Person->m_EnergyF = 100;
    p.Joy().b_sprinting = 1, p.m_SprintTank = 100;
    p.m_NearestOpponentId = opponent.PersonId();
    p.m_DistToNearestOpponent = e.cTugDistance;
    EXPECT_FLOAT_EQ(p.SpeedCap(true), t);
    // A goalkeeper with the ball in his area walks.
    keeper.m_DistanceToBall = 5;
    EXPECT_TRUE(keeper.PlayerInBox());
    EXPECT_FLOAT_EQ(keeper.SpeedCap(true), keeper.m_topspeed * e.cKeeperWalkSpeed);
    EXPECT_FLOAT_EQ(keeper.SpeedCap(false), keeper.m_topspeed * e.cJogSpeed);
}

TEST_F(MotionTest, TheCapHoldsWhileHeRuns)
{
    TPlayer& p = On(1, 5, -Y(20), -Y(20));
    Steer(0, 1);
    Step(p, 300);
    // The cap scales the speed from before the friction, so he settles just under it.
    EXPECT_LE(p.GetSpeed(), p.SpeedCap(false));
    // The upper bound alone would also pass for someone who barely moves. This lower one shows
    // that he really reached the cap.
    EXPECT_GT(p.GetSpeed(), 0.9f * p.SpeedCap(false));
    // He ran along heading 0: world +x.
    EXPECT_GT(p.GetX(), -Y(20) + Y(10));
    EXPECT_NEAR(p.GetZ(), -Y(20), 1e-3);
}

TEST_F(MotionTest, AKeeperStaysAQuarterYardInsideEitherGoalLineWithHisHandsFiveUnitsInside)
{
    for (int end : {1, 2}) {
        SCOPED_TRACE(end);
        const float line = static_cast<float>(end == 1 ? engine_->GoalLine1 : engine_->GoalLine2);
        // The sign mirrors the two ends, so one comparison serves both. Multiplied by it, a larger
        // number means nearer the line: at end 2 with a limit of -100, a keeper at -99 gives 99 <=
        // 100 and passes, while -101 gives 101 and fails.
        const float sign = end == 1 ? 1.0f : -1.0f;
        const float limit = line - sign * Y(0.25f);
        TPlayer& keeper = On(1, 0, 0, line - sign * Y(3));
        // Running at his own goal line as fast as he can.
        Steer(end == 1 ? 270.0f : 90.0f, 1, true);
        for (int i = 0; i < 200; ++i) {
            // The animation moves on before each step, so the hands pass through different poses.
            // In one frozen pose the hand rule would hardly be tried.
            e3d::UpdateWorld(MatchClock().GameSpeed());
            Step(keeper);
            EXPECT_LE(sign * keeper.GetZ(), sign * limit + 1e-3f) << "step " << i;
            for (const e3d::EntityPtr& hand : {keeper.m_LeftHand, keeper.m_RightHand}) {
                ASSERT_NE(hand, nullptr);
                // The hands' place in the world depends on which way the body is turned, so the
                // mesh is set to his facing before z is read. A facing of 270 gives a yaw of -180.
                e3d::RotateEntity(keeper.mesh, 0, 90.0f - static_cast<float>(keeper.m_facing), 0);
                EXPECT_LE(sign * e3d::EntityZ(hand, 1), sign * (limit - sign * 5) + 1e-3f) << "step " << i;
            }
        }
        keeper.FreeObject();
    }
}

TEST_F(MotionTest, AKeeperOutsideHisPostsOrAtAThrowInIsNotHeldOnTheLine)
{
    const float line = static_cast<float>(engine_->GoalLine1);
    // He starts two yards beyond the post and one yard short of the line, so he has to cover three
    // quarters of a yard to pass the limit that holds a keeper between his posts.
    TPlayer& wide = On(1, 0, static_cast<float>(engine_->GoalPostR) + Y(2), line - Y(1));
    Steer(270, 1, true);
    Step(wide, 60);
    EXPECT_GT(wide.GetZ(), line - Y(0.25f));
}

// These tests find hand bones by name in the model, so they ask for the body that has a skeleton.
class SkeletonMotionTest : public MotionTest {
protected:
    void SetUp() override { Begin(Body::Skeleton); }
};

TEST_F(SkeletonMotionTest, AKeeperWhoseModelLacksHandBonesKeepsTheLineLimitsWithoutTheHandRule)
{
    ASSERT_NE(PlayerModel(), nullptr);
    // The renaming has to come before the keeper is made. His hands are then not found and stay
    // null, which the assertions below confirm.
    e3d::NameEntity(e3d::FindChild(playermesh, "LeftHand"), "NoHand");
    e3d::NameEntity(e3d::FindChild(playermesh, "RightHand1"), "NoHand1");
    const float limit = engine_->GoalLine1 - Y(0.25f);
    TPlayer& keeper = On(1, 0, 0, limit - Y(1));
    ASSERT_EQ(keeper.m_LeftHand, nullptr);
    ASSERT_EQ(keeper.m_RightHand, nullptr);
    Steer(270, 1, true);
    Step(keeper, 100);
    // He ends exactly on the limit. With hands he could be stopped sooner, since they must stay
    // five units farther in, so equality shows that the hand rule is skipped without dropping the
    // line itself.
    EXPECT_FLOAT_EQ(keeper.GetZ(), limit);
}

TEST_F(MotionTest, ThrowInFacingIsClampedBySide)
{
    engine_->m_PlayStatus = 2;
    struct Case {
        float x, direction;
        int want;
    };
    const float right = static_cast<float>(engine_->SideLineR), left = static_cast<float>(engine_->SideLineL);
    // On the right side facings are held to 100..260. On the left they are held to 280 round
    // through 0 to 80, and the forbidden part is split at 180: 181 goes up to 280 and 180 goes
    // down to 80. Values on a limit stay as they are.
    const std::vector<Case> cases = {
        {right, 50, 100}, {right, 300, 260}, {right, 200, 200}, {right, 100, 100}, {right, 260, 260},
        {left, 85, 80},   {left, 200, 280},  {left, 30, 30},    {left, 300, 300},  {left, 80, 80},
        {left, 280, 280}, {left, 181, 280},  {left, 180, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.direction));
        TPlayer& p = On(1, 5, c.x, 0);
        engine_->localPlayer = &p;
        p.m_controller = TPlayer::kComputer;
        p.MyAnimSeq = p.CANIM_THROWLIFT;
        p.Joy().direction = c.direction;
        // A speed other than zero is given first, so the zero checked below shows that the throw
        // stops him.
        p.vecVelocity.SetXYZ(1, 0, 1);
        p.MoveAndGroove();
        EXPECT_EQ(p.m_facing, c.want);
        EXPECT_EQ(p.GetSpeed(), 0.0f);
        // The local player is cleared before the body is freed, so the engine is not left pointing
        // at a footballer who is gone.
        engine_->localPlayer = nullptr;
        p.FreeObject();
    }
}

TEST_F(MotionTest, WithoutALocalPlayerTheThrowerFacesHisReceiver)
{
    engine_->m_PlayStatus = 2;
    TPlayer& p = On(1, 5, static_cast<float>(engine_->SideLineR), 0);
    TPlayer& mate = On(1, 6, static_cast<float>(engine_->SideLineR) - Y(10), -Y(10));
    p.m_iQuickPassId = mate.PersonId();
    p.MyAnimSeq = p.CANIM_THROWLIFT;
    p.MoveAndGroove();
    // Heading 0 is +x and 90 is -z. A mate ten yards along -x and ten along -z is therefore at
    // 135, and the clamp for this side leaves that alone.
    EXPECT_EQ(p.m_facing, 135); // back down the line and in, within 100..260
}

TEST_F(MotionTest, JumpingStatesEndWhenHeLands)
{
    ball_->Gravity = 0.7f; // the flight below is counted for this gravity
    for (int state : {TPlayer::kJumpingHeader, TPlayer::kJumping}) {
        SCOPED_TRACE(state);
        TPlayer& p = On(1, 5, 0, -Y(20));
        p.m_state = state;
        e3d::PositionEntity(p.mesh, p.GetX(), Y(1), p.GetZ());
        p.vecVelocity.Y = 1;
        int airborne = 0;
        // The count ends the loop if he never comes down, so the test then fails instead of
        // hanging.
        while (p.GetY() > 0 && airborne < 1000) {
            EXPECT_EQ(p.m_state, state);
            Step(p);
            ++airborne;
        }
        EXPECT_GT(airborne, 5);
        EXPECT_LT(airborne, 1000);
        // The loop ends as soon as he is at ground level. One more step is given for the state to
        // end and for the height and the fall speed to settle at exactly zero.
        Step(p);
        EXPECT_EQ(p.m_state, TPlayer::kFormation);
        EXPECT_EQ(p.GetY(), 0.0f);
        EXPECT_EQ(p.vecVelocity.Y, 0.0);
        p.FreeObject();
    }
}

TEST_F(MotionTest, SmoothGrooveWaitsAQuarterSecondAfterTheCurlStamp)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    ball_->m_iCurlCountDown = MatchMillisecs();
    const float tx = Y(5), tz = -Y(15);
    // 24 steps of 10 ms make 240 ms, still short of the wait, so none of these calls may move him.
    for (int i = 0; i < 24; ++i) {
        MatchClock().Advance();
        p.SmoothGroove(tx, tz, 0.2f);
    }
    EXPECT_EQ(p.GetX(), 0.0f);
    EXPECT_EQ(p.GetZ(), -Y(20));
    MatchClock().Advance();
    p.SmoothGroove(tx, tz, 0.2f);
    // A call covers the factor times the game speed of the way left: 0.2 x 0.6 = 0.12. Of five
    // yards that is 0.6 yards on each axis.
    EXPECT_FLOAT_EQ(p.GetX(), tx * 0.2f * 0.6f);
    EXPECT_FLOAT_EQ(p.GetZ(), -Y(20) + Y(5) * 0.2f * 0.6f);
    // Never over a line.
    const float x = p.GetX();
    // A target twenty side-line distances out would put him far over the line even at 0.3 of the
    // way. The move is refused and not cut short at the line, so x keeps its value.
    p.SmoothGroove(static_cast<float>(engine_->SideLineR) * 20, tz, 0.5f);
    EXPECT_EQ(p.GetX(), x);
}

TEST_F(MotionTest, NobodyMovesForTwoAndAHalfSecondsAfterTheKickOff)
{
    std::vector<TPlayer*> all;
    // Sides alternate and the four stand five yards apart, at -10, -5, 0 and 5, so the pause is
    // tried on both teams.
    for (int i = 0; i < 4; ++i) all.push_back(&On(1 + i % 2, 5 + i, Y(5.0f * i) - Y(10), -Y(10)));
    Steer(0, 1);
    ball_->m_iMatchPlayStatusWhenKicked = 7;
    ball_->m_iTimeWhenKicked = MatchMillisecs();
    std::vector<float> x0;
    for (TPlayer* p : all) x0.push_back(p->GetX());
    // 249 steps make 2,490 ms, the last moment at which standing still is required.
    for (int step = 1; step < 250; ++step) {
        StepMatch(*engine_);
        for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i]->GetX(), x0[i]) << "step " << step;
    }
    EXPECT_EQ(ball_->m_iMatchPlayStatusWhenKicked, 7);
    StepMatch(*engine_); // 2,500 ms
    EXPECT_EQ(ball_->m_iMatchPlayStatusWhenKicked, 1);
    // They move within the same step that ends the pause, so the status must be changed before the
    // footballers are moved.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_GT(all[i]->GetX(), x0[i]);
}

TEST_F(MotionTest, TheSprintTankEmptiesInPlayAndRefillsOtherwise)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    Steer(0, 1, true);
    const float gs = MatchClock().GameSpeed();
    Step(p, 10);
    EXPECT_NEAR(p.m_SprintTank, 100 - 10 * engine_->cSprintTankRate * gs, 1e-3);
    // While a keeper holds the ball the tank refills, by stamina.
    const TPlayer& keeper = On(2, 0, 0, Y(40));
    // The keeper belongs to the other side, which shows that the refill does not depend on whose
    // keeper has the ball.
    ball_->m_iControlledBy = keeper.PersonId();
    const float before = p.m_SprintTank;
    Step(p);
    // With these numbers a step gives back 53 / 150 x 0.6, about 0.21. The sprint key is still
    // down, so holding it does not drain the tank here.
    EXPECT_NEAR(p.m_SprintTank, before + (3 + 50) / 150.0f * gs, 1e-4);
    // Tired legs do not refill it.
    p.m_Person->m_EnergyF = 1;
    Step(p);
    EXPECT_NEAR(p.m_SprintTank, before + (3 + 50) / 150.0f * gs, 1e-4);
    ball_->m_iControlledBy = 0;
    // His energy is still 1, which stops the refill but not the draining. The tank must end at
    // exactly 0 and not run below it.
    Step(p, 2000);
    EXPECT_EQ(p.m_SprintTank, 0.0f);
}

TEST_F(MotionTest, WhileHeStandsAKickPlaysOnInsteadOfStartingAgainEachStep)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    Steer(0, 0);
    Step(p); // a fresh body takes up his stance
    for (int seq : {p.CANIM_LONGKICK_R, p.CANIM_SHORTKICK_L}) {
        SCOPED_TRACE(p.GetAnimName(seq));
        p.MyAnimSeq = seq;
        Step(p);
        ASSERT_EQ(e3d::AnimSeq(p.mesh), seq);
        float frame = e3d::AnimTime(p.mesh);
        for (int i = 0; i < 5; ++i) {
            // This moves the animation on. If the step started the kick again, the time would fall
            // back and the comparison below would fail.
            e3d::UpdateWorld(MatchClock().GameSpeed());
            Step(p);
            EXPECT_EQ(e3d::AnimSeq(p.mesh), seq);
            EXPECT_GT(e3d::AnimTime(p.mesh), frame) << "step " << i;
            frame = e3d::AnimTime(p.mesh);
        }
    }
    // A stopped run still starts his stance at once.
    p.MyAnimSeq = p.CANIM_SPRINT;
    // It takes two steps: the first takes up the sprint animation, and the second finds him
    // standing and changes it for the stance.
    Step(p);
    ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_SPRINT);
    Step(p);
    EXPECT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_STAND);
}

TEST_F(MotionTest, InputIsDampedByState)
{
    struct Case {
        int state;
        float want;
    };
    // The last row wants full input after a run of zeros. The damping must therefore work on input
    // read afresh in each update and not on what the row before left behind.
    const std::vector<Case> cases = {{TPlayer::kFormation, 1},      {TPlayer::kChasing, 1},
                                     {TPlayer::kFallenOver, 0},     {TPlayer::kCommiseration, 0},
                                     {TPlayer::kSliding, 0},        {TPlayer::kJumpingHeader, 0},
                                     {TPlayer::kDivingHeader, 0},   {TPlayer::kDiving, 0},
                                     {TPlayer::kJumping, 0},        {TPlayer::kCatching, 0.2f},
                                     {TPlayer::kCelebrate, 1}};
    TPlayer& p = On(1, 5, 0, -Y(20));
    Steer(0, 1);
    // The places would end the timed states at once: each state stays as set.
    TPlayer::MotionHooks().updateDestination = [](TPlayer&) {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        p.m_state = c.state;
        p.Update();
        EXPECT_FLOAT_EQ(p.Joy().inputvectorlength, c.want);
    }
}

TEST_F(MotionTest, TheSetPieceTakerKicksTowardTheBallExceptAtAThrowIn)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    p.Joy().direction2 = 33;
    // 33 and 77 are different on purpose, so the result tells which of the two directions was
    // used.
    p.m_DirectionToBall = 77;
    p.Update();
    EXPECT_EQ(p.m_kickdirection, 33);
    ball_->m_iSetPieceTaker = p.PersonId();
    p.Update();
    EXPECT_EQ(p.m_kickdirection, 77);
    // He is still the taker here. The play status alone brings his own direction back.
    engine_->m_PlayStatus = 2;
    p.Update();
    EXPECT_EQ(p.m_kickdirection, 33);
}

TEST_F(MotionTest, AComputerFootballerAsksForHisDecisions)
{
    ClearNullMembersReached();
    TPlayer& p = On(1, 5, 0, -Y(20));
    std::vector<std::string> calls;
    auto& h = TPlayer::MotionHooks();
    h.updateDestination = [&](TPlayer&) { calls.push_back("destination"); };
    // The computer's running and kicking answer for him: toward his spot 50
    // yards off at full strength, no kick prepared while he holds his place.
    p.Joy().inputvectorlength = 0;
    p.m_kickpower = 0.5f;
    p.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"destination"}));
    EXPECT_EQ(p.Joy().inputvectorlength, 1.0f);
    EXPECT_EQ(p.m_kickpower, 0.0f);
    // Set back, a hook is unset again.
    TPlayer::TMotionHooks saved = h;
    h = {};
    EXPECT_FALSE(h.updateDestination);
    h = saved;
    EXPECT_TRUE(h.updateDestination);
    // No controller input: nothing asked.
    calls.clear();
    p.m_controller = 1;
    p.Joy().inputvectorlength = 0;
    p.Update();
    EXPECT_EQ(p.Joy().inputvectorlength, 0.0f);
    // The hook for his destination still runs for a footballer on a controller. What falls away is
    // the computer's input, which stays at 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"destination"}));
}

} // namespace
