// The goalkeeper on the shipped pitch: where he stands, when the computer
// makes him dive, jump or catch, his penalty dive and what he does with the
// ball in his hands.
#include "player_fixture.h"

#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_clock.h"
#include "game/match/play/ball.h"
#include "game/model/null_member.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The tests lay out a moment of a match by hand, call one of the goalkeeper's decision methods and
// read the destination, state, velocity or animation it leaves on him. The fixture builds the
// pitch, the ball and the keeper. Ball places the ball, clears its holder and its jump and dive
// spots and refreshes his distance to it, so a test sets a holder or a spot after that call. No
// footballer is updated in between, which is why distances such as m_DistanceToBall are written
// straight into them. Loops over cases share one keeper and put back what the next case depends
// on.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Holds side 1's keeper two yards in front of the goal he defends, with tackling 0 and crossing 50
// as the base the tests change. gz is the z of that goal line and grows into the pitch, so gz +
// Y(30) lies thirty yards out. Destinations are in world units; FromGoal turns them into yards.
class KeeperTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(playertest::Body::Real);
        // The hooks outlive a test, so they are copied before one replaces camDirection and put
        // back in TearDown. One test installs a lambda that refers to its own local variable,
        // which must not be called once that test has ended.
        savedJoyHooks_ = JoyDeviceHooks();
        NewEngine();
        engine_->matchstatus = TMatchEngine::kPlaying;
        // Side 1 attacks GoalLine1: his own goal is at GoalLine2.
        gz = static_cast<float>(engine_->GoalLine2);
        keeper = &On(1, 0, 0, gz + Y(2));
        keeper->m_controller = TPlayer::kComputer;
        keeper->m_Person->m_AbTacklingF = 0;
        keeper->m_Person->m_AbCrossingF = 50;
    }
    void TearDown() override
    {
        JoyDeviceHooks() = savedJoyHooks_;
        PlayerTest::TearDown();
    }
    static float Y(float yards) { return Yards(yards); }
    // The ball at (x, y, z) moving at speed toward (tx, tz), its look-ahead
    // point there; no jump or dive spot.
    void Ball(float bx, float by, float bz, double speed, float tx, float tz)
    {
        e3d::PositionEntity(ball_->mesh, bx, by, bz);
        e3d::PositionEntity(ball_->meta_entity, tx, 0, tz);
        // BallAt passes the ball's own point as the target, which makes len 0; the direction is
        // then zero instead of a division by zero.
        const double len = std::hypot(tx - bx, tz - bz);
        const double ux = len > 0 ? (tx - bx) / len : 0, uz = len > 0 ? (tz - bz) / len : 0;
        // A velocity moves by (X, -Z).
        ball_->vecVelocity.SetXYZ(speed * ux, 0, -speed * uz);
        ball_->direction = ball_->GetMyDirection();
        ball_->m_iJumpSpotX = ball_->m_iJumpSpotZ = ball_->m_iDiveSpotX = ball_->m_iDiveSpotZ = 0;
        ball_->m_iControlledBy = 0;
        // In yards, measured from where he stands now: a test that moves him afterwards has to set
        // it again.
        keeper->m_DistanceToBall = GetDistance(keeper->GetX(), keeper->GetZ(), bx, bz) / engine_->pitchscale;
    }
    // The ball at rest at (x, z).
    void BallAt(float bx, float bz) { Ball(bx, 0, bz, 0, bx, bz); }
    // Distance in yards from the middle of his goal line to the place he was given, whichever way
    // it lies; tests that care about the direction check the bearing as well.
    float FromGoal() const { return GetDistance(0, gz, keeper->m_desX, keeper->m_desZ) / engine_->pitchscale; }

    float gz = 0;
    TPlayer* keeper = nullptr;

private:
    TJoyDeviceHooks savedJoyHooks_;
};

// ---- where he stands ------------------------------------------------------------------------

TEST_F(KeeperTest, OnTheLineToTheBallAtTheShareHisTacklingGives)
{
    struct Case {
        float yards, tackling;
        double divisor;
    };
    // He stands at the ball's distance from goal divided by the divisor. Forty yards off, tackling
    // changes nothing: 40 / 5.5 is about 7.3 yards. At twenty yards the divisor runs evenly from
    // 5.5 at tackling 0 to 3.75 at 100, so 50 gives 5.5 - 1.75 / 2 = 4.625 and a place about 4.3
    // yards out.
    for (const Case c : {Case{40, 0, 5.5}, Case{40, 100, 5.5}, Case{20, 0, 5.5}, Case{20, 100, 3.75},
                         Case{20, 50, 4.625}}) {
        SCOPED_TRACE(std::to_string(c.yards) + " " + std::to_string(c.tackling));
        keeper->m_Person->m_AbTacklingF = c.tackling;
        // 10 degrees off the middle, outside the area; a team-mate has it.
        const float bx = Y(c.yards) * static_cast<float>(std::sin(10 * kRad));
        const float bz = gz + Y(c.yards) * static_cast<float>(std::cos(10 * kRad));
        BallAt(bx, bz);
        TPlayer& mate = On(1, 6, bx, bz);
        // Set after BallAt, which has just cleared the holder.
        ball_->m_iControlledBy = mate.PersonId();
        keeper->GetKeeperLocation();
        EXPECT_NEAR(FromGoal(), c.yards / c.divisor, 1e-3);
        // Bearings count from the x axis, so straight out of goal is 90 and a ball 10 degrees off
        // the middle lies at 80. His place must share that bearing, which puts him on the line
        // between goal and ball.
        EXPECT_NEAR(GetDirection(0, gz, keeper->m_desX, keeper->m_desZ), 80, 1e-2);
        // Taken off again so that the next case starts with the keeper and one team-mate.
        mate.FreeObject();
    }
}

TEST_F(KeeperTest, AnOpponentCleanThroughBringsHimOut)
{
    struct Case {
        float yards;
        bool inArea;
        double divisor;
    };
    // A small divisor brings him nearly to the ball. At 25 yards out and 3 aside the ball is about
    // 25.2 yards from goal, and 25.2 / 1.1 puts him about 22.9 out; at 15 yards it is 15.3 / 1.05,
    // about 14.6.
    for (const Case c : {Case{25, false, 1.1}, Case{15, true, 1.05}}) {
        SCOPED_TRACE(c.yards);
        const float bx = Y(3), bz = gz + Y(c.yards);
        BallAt(bx, bz);
        TPlayer& attacker = On(2, 9, bx, bz);
        attacker.m_DistanceToGoalOpp = c.yards;
        TPlayer& defender = On(1, 4, -Y(10), gz + Y(40));
        defender.m_DistanceToGoalOwn = 40; // behind him: he is clean through
        // Guards the set-up: if the attacker did not count as clean through, the distances below
        // would test another rule.
        ASSERT_TRUE(attacker.CleanThrough());
        ball_->m_iControlledBy = attacker.PersonId();
        keeper->GetKeeperLocation();
        const float d = GetDistance(0, gz, bx, bz) / engine_->pitchscale;
        EXPECT_NEAR(FromGoal(), d / c.divisor, 1e-3);
        attacker.FreeObject();
        defender.FreeObject();
    }
}

TEST_F(KeeperTest, ToTheBallWhenHisSideIsNearerItThanTheAttacker)
{
    const float bx = Y(3), bz = gz + Y(25);
    BallAt(bx, bz);
    // The attacker is four yards from the ball and the defender below half a yard. The defender's
    // 30 yards to his own goal against the attacker's 25 keep the attacker clean through, so what
    // differs from the test before is who is nearer the ball.
    TPlayer& attacker = On(2, 9, bx + Y(4), bz);
    attacker.m_DistanceToGoalOpp = 25;
    TPlayer& defender = On(1, 4, bx, bz - Y(0.5f));
    defender.m_DistanceToGoalOwn = 30;
    defender.m_GoalSide = 1;
    ASSERT_TRUE(attacker.CleanThrough());
    ball_->m_iControlledBy = attacker.PersonId();
    keeper->GetKeeperLocation();
    // The place is the ball itself, with no divisor applied.
    EXPECT_NEAR(keeper->m_desX, bx, 1e-3);
    EXPECT_NEAR(keeper->m_desZ, bz, 1e-3);
}

TEST_F(KeeperTest, AShotAtTheMouthSendsHimToWhereItCrossesTheLine)
{
    // 30 yards out, struck at a point 2 yards right of the middle.
    const float bx = Y(5), bz = gz + Y(30);
    // The target is the ball's start mirrored through the point where it should cross. From x 5
    // through x 2 it ends at 2 + (2 - 5) = -1, and from 30 yards in front of the line it ends 30
    // behind, so the path meets the goal line exactly at x 2.
    Ball(bx, 0, bz, 40, Y(2) + (Y(2) - bx), gz - Y(30));
    keeper->GetKeeperLocation();
    EXPECT_NEAR(keeper->m_desX, Y(2), 1e-2);
    EXPECT_NEAR(keeper->m_desZ, gz, 1e-2);
    // A team-mate's ball moving away does not count as a shot.
    Ball(bx, 0, bz, 40, bx, bz + Y(60));
    keeper->GetKeeperLocation();
    // He has left the goal line again, so the crossing point of the earlier shot is not kept.
    EXPECT_GT(keeper->m_desZ, gz + Y(1));
}

TEST_F(KeeperTest, ABallRollingAcrossHisFrontWithoutAJumpSpotGivesItsLookAheadPoint)
{
    Ball(-Y(6), 0, gz + Y(5), 8, Y(6), gz + Y(7));
    keeper->GetKeeperLocation();
    EXPECT_NEAR(keeper->m_desX, Y(6), 1e-3);
    EXPECT_NEAR(keeper->m_desZ, gz + Y(7), 1e-3);
    // The same rolling ball with a spot added: the spot now wins over the look-ahead point. Spots
    // are whole world units, hence the casts here and the exact comparisons below.
    ball_->m_iJumpSpotX = static_cast<int>(Y(1)), ball_->m_iJumpSpotZ = static_cast<int>(gz + Y(6));
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_desX, ball_->m_iJumpSpotX);
    EXPECT_EQ(keeper->m_desZ, ball_->m_iJumpSpotZ);
}

TEST_F(KeeperTest, OutsidePlayHisPlaceIsTheGoalTheTunnelOrTheHuddle)
{
    BallAt(0, 0);
    // The steps below share one keeper and change m_PlayStatus between calls; the place follows
    // from that status and not from the ball, which stays at the centre spot.
    engine_->m_PlayStatus = 6;
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_desX, 0);
    EXPECT_EQ(keeper->m_desZ, gz);
    engine_->m_PlayStatus = 9;
    float tx = 0, tz = 0;
    keeper->GetTunnelPosition(tx, tz, engine_->half);
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_desX, tx);
    EXPECT_EQ(keeper->m_desZ, tz);
    // Walking out at a kick-off: to the touch line, and the quick set is off.
    engine_->m_PlayStatus = 7;
    engine_->QuickSet = 1;
    // Ten yards beyond the left touch line, so he still has to walk on. His first goal is the line
    // itself, and QuickSet, switched on just above, must come back as 0.
    e3d::PositionEntity(keeper->mesh, engine_->SideLineL - Y(10), 0, 0);
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_desX, engine_->SideLineL);
    EXPECT_EQ(engine_->QuickSet, 0);
    // The shoot-out: the keeper of the kicking side waits in the huddle.
    engine_->m_PlayStatus = 10;
    engine_->half = 3;
    for (int attacking : {1, 2}) {
        // With side 1 kicking he goes to the huddle; with side 2 kicking he is the one in goal, so
        // his place is the middle of the line GetGoalZ(0) gives.
        engine_->m_iAttackingTeam = attacking;
        keeper->GetKeeperLocation();
        if (attacking == 1) {
            keeper->GetHuddlePosition(tx, tz);
        } else {
            tx = 0;
            tz = static_cast<float>(keeper->GetGoalZ(0));
        }
        EXPECT_EQ(keeper->m_desX, tx) << attacking;
        EXPECT_EQ(keeper->m_desZ, tz) << attacking;
    }
}

// ---- the computer's dive, jump or catch -----------------------------------------------------

class KeeperDiveTest : public KeeperTest {
protected:
    void SetUp() override
    {
        KeeperTest::SetUp();
        kx = keeper->GetX();
        kz = keeper->GetZ() + 20; // his dive line lies 20 units out
    }
    // The point of his dive line `along` yards from its middle, for the
    // ball at (bx, bz).
    void OnDiveLine(float bx, float bz, float along, float& ix, float& iz) const
    {
        // The dive line is square to the line from goal to ball. For a ball straight ahead the
        // bearing is 90, so b is 180: a positive `along` lies toward negative x and a negative one
        // toward positive x.
        const double b = GetDirection(0, gz, bx, bz) + 90;
        ix = kx + Y(along) * static_cast<float>(std::cos(b * kRad));
        iz = kz + Y(along) * static_cast<float>(std::sin(b * kRad));
    }
    // A ground ball from (bx, bz) through the point of his dive line
    // `along` yards from its middle, its look-ahead point as far beyond.
    void Through(float bx, float bz, float along, double speed)
    {
        float ix = 0, iz = 0;
        OnDiveLine(bx, bz, along, ix, iz);
        // Mirroring the start through the crossing point makes that point the midpoint of the
        // path, so the ball is sure to pass through it.
        Ball(bx, 0, bz, speed, 2 * ix - bx, 2 * iz - bz);
    }
    // He stands `yards` out, the ball at rest half a yard in front of him.
    void AtFeet(float yards)
    {
        e3d::PositionEntity(keeper->mesh, 0, 0, gz + Y(yards));
        BallAt(Y(0.5f), gz + Y(yards + 0.5f));
        // Half a yard aside and half a yard on is the root of 0.5, about 0.7 yards.
        keeper->m_DistanceToBall = 0.7f;
    }
    float kx = 0, kz = 0;
};

TEST_F(KeeperDiveTest, ABallSixYardsAsideDivesHimOnlyAboveSpeed10)
{
    struct Case {
        double speed;
        bool dives;
    };
    // The limit is strict: speed 10 leaves him on his feet, 10.5 throws him. Slow or fast, he is
    // still sent to the point where the ball crosses his dive line, which is why the destination
    // is checked in both outcomes.
    for (const Case c : {Case{10.5, true}, Case{25, true}, Case{10, false}, Case{5, false}}) {
        SCOPED_TRACE(c.speed);
        // An earlier case may have left him diving, so state and animation start afresh.
        keeper->m_state = TPlayer::kFormation;
        keeper->MyAnimSeq = 0;
        // 4 yards to his side, passing the far end of his dive line 6 yards along.
        const float bx = Y(4), bz = kz - Y(1);
        Through(bx, bz, -6, c.speed);
        // Makes sure the ball starts close enough to him for the case to mean what it says.
        ASSERT_LE(e3d::EntityDistance(keeper->mesh, ball_->mesh), Y(5.5f));
        keeper->CheckKeeperDiveCPU();
        float ix = 0, iz = 0;
        OnDiveLine(bx, bz, -6, ix, iz);
        EXPECT_NEAR(keeper->m_desX, ix, 1e-2);
        EXPECT_NEAR(keeper->m_desZ, iz, 1e-2);
        EXPECT_EQ(keeper->m_state == TPlayer::kDiving, c.dives);
        if (c.dives) {
            EXPECT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_DIVE_R);
        } else {
            EXPECT_EQ(keeper->m_state, TPlayer::kFormation);
        }
    }
}

TEST_F(KeeperDiveTest, AtHimHeCatchesOrJumpsByWhereTheFlightCanBeReached)
{
    enum Spot { kDive, kJump };
    struct Case {
        Spot spot;
        float height; // yards
        int state;
    };
    for (const Case c : {Case{kDive, 0, TPlayer::kCatching}, Case{kJump, 3, TPlayer::kJumping}}) {
        SCOPED_TRACE(static_cast<int>(c.spot));
        keeper->m_state = TPlayer::kFormation;
        keeper->MyAnimSeq = 0;
        e3d::PositionEntity(keeper->mesh, kx, 0, kz - 20);
        const float bx = Y(0.5f), bz = kz + Y(2.5f);
        // Mirrored through the middle of his dive line, so the ball comes straight at him and no
        // sideways dive is called for.
        Ball(bx, Y(c.height), bz, 10, 2 * kx - bx, 2 * kz - bz);
        keeper->m_DistanceToBall = 4;
        // Ball has just cleared both spots, so filling the one chosen here leaves the other empty.
        // A dive spot with the ball on the ground gives a catch, a jump spot with the ball three
        // yards up gives a jump.
        int& sx = c.spot == kDive ? ball_->m_iDiveSpotX : ball_->m_iJumpSpotX;
        int& sz = c.spot == kDive ? ball_->m_iDiveSpotZ : ball_->m_iJumpSpotZ;
        sx = static_cast<int>(kx), sz = static_cast<int>(kz);
        keeper->CheckKeeperDiveCPU();
        EXPECT_EQ(keeper->m_state, c.state);
        // Catch and jump share this animation here; the state alone tells them apart.
        EXPECT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_JUMP);
    }
}

TEST_F(KeeperDiveTest, ABallAtHisFeetIsCaughtLow)
{
    AtFeet(8);
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, TPlayer::kCatching);
    EXPECT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_CATCH_LOW);
}

TEST_F(KeeperDiveTest, NothingOutsideHisAreaOrJustAfterHisOwnKick)
{
    AtFeet(25); // out of his area
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, TPlayer::kFormation);
    // His own kick, curl stamp not yet 250 ms old.
    AtFeet(8);
    // He is in his area with the ball at his feet, as in the test before, so the recent kick alone
    // holds him back. The stamp 100 ms old blocks the catch, and 260 ms old lets the same
    // situation through.
    ball_->m_iLastKickedBy = keeper->PersonId();
    ball_->m_iCurlCountDown = MatchMillisecs() - 100;
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, TPlayer::kFormation);
    ball_->m_iCurlCountDown = MatchMillisecs() - 260;
    keeper->CheckKeeperDiveCPU();
    EXPECT_EQ(keeper->m_state, TPlayer::kCatching);
}

// ---- dives and jumps ------------------------------------------------------------------------

TEST_F(KeeperTest, ADiveIsHalfAsFastWithCrossingAbility0AsWith100)
{
    struct Case {
        float crossing;
        double ab;
        int kind;
    };
    double speeds[2] = {};
    int i = 0;
    // An intercept_AB above 0.5 lies to his right and turns him 90 degrees one way, below it 90
    // the other: from facing 30 the dives go to 120 and -60. The kind sets the upward speed, 5 for
    // kind 1 and 8.5 for kind 2.
    for (const Case c : {Case{0, 0.7, 1}, Case{100, 0.2, 2}}) {
        keeper->m_Person->m_AbCrossingF = c.crossing;
        keeper->m_facing = 30;
        keeper->m_DistanceToBall = 5;
        const float y0 = keeper->GetY();
        TInterceptPoint p;
        p.intercept_AB = static_cast<float>(c.ab);
        keeper->KeeperDive(p, c.kind);
        speeds[i++] = std::hypot(keeper->vecVelocity.X, keeper->vecVelocity.Z);
        EXPECT_EQ(keeper->m_state, TPlayer::kDiving);
        // The fall is stamped with the match time, the value from which a dive's waiting time is
        // counted.
        EXPECT_EQ(keeper->m_fallcount, MatchMillisecs());
        EXPECT_EQ(keeper->vecVelocity.Y, c.kind == 1 ? 5.0 : 8.5);
        EXPECT_NEAR(keeper->GetY() - y0, 2, 1e-4);
        const int side = c.ab > 0.5 ? 90 : -90;
        EXPECT_EQ(keeper->MyAnimSeq, c.ab > 0.5 ? keeper->CANIM_GK_DIVE_R : keeper->CANIM_GK_DIVE_L);
        EXPECT_EQ(keeper->direction, 30 + side);
        EXPECT_NEAR(std::atan2(keeper->vecVelocity.Z, keeper->vecVelocity.X) / kRad, 30 + side, 1e-3);
        // The dive lifted him by 2 units; he goes back to the ground before the next one.
        e3d::PositionEntity(keeper->mesh, 0, 0, keeper->GetZ());
    }
    EXPECT_NEAR(speeds[0] * 2, speeds[1], 1e-6);
    // Speed grows with the distance to the ball: 5 yards over 10 gives half of cKeeperDiveSpeed at
    // crossing 100, and so a quarter of it at crossing 0.
    EXPECT_NEAR(speeds[1], engine_->cKeeperDiveSpeed * 5 / 10.0, 1e-6);
}

TEST_F(KeeperTest, AJumpRisesByHisCrossingAbility)
{
    for (float crossing : {0.0f, 100.0f}) {
        keeper->m_Person->m_AbCrossingF = crossing;
        // Read anew for each jump, because the first one leaves him 5 units higher.
        const float y0 = keeper->GetY();
        keeper->KeeperJump();
        const double j = 1.1 * engine_->cJumpHeight;
        EXPECT_NEAR(keeper->vecVelocity.Y, crossing == 0 ? 0.75 * j : j, 1e-6);
        EXPECT_NEAR(keeper->GetY() - y0, 5, 1e-4);
        EXPECT_EQ(keeper->m_state, TPlayer::kJumping);
        EXPECT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_JUMP);
    }
}

// ---- penalties ------------------------------------------------------------------------------

TEST_F(KeeperTest, AComputerKeeperPicksASideAndSpeedsFromTheGenerator)
{
    keeper->m_facing = 45;
    const float diveSpeed = engine_->cKeeperDiveSpeed;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // The draws are made here first and the generator is then seeded again, so PenaltyDive
        // must draw the same three values in the same order: side, upward speed, sideways speed.
        // An extra or swapped draw there would break the match.
        SeedRnd(seed);
        const int side = Rand(1, 2);
        const double vy = Rnd(1, 8.5), vx = Rnd(5, 0.7 * diveSpeed);
        SeedRnd(seed);
        keeper->PenaltyDive();
        const int dir = side == 1 ? 135 : -45;
        EXPECT_EQ(keeper->direction, dir);
        EXPECT_EQ(keeper->MyAnimSeq, side == 1 ? keeper->CANIM_GK_DIVE_R : keeper->CANIM_GK_DIVE_L);
        EXPECT_DOUBLE_EQ(keeper->vecVelocity.Y, vy);
        EXPECT_NEAR(keeper->vecVelocity.X, std::cos(dir * kRad) * vx, 1e-9);
        // The sideways speed is drawn, but the z part uses a fixed 10 with the sign turned round:
        // at direction 135 it is about -7.07.
        EXPECT_NEAR(keeper->vecVelocity.Z, std::sin(dir * kRad) * -10, 1e-9);
        EXPECT_EQ(keeper->m_state, TPlayer::kDiving);
    }
}

TEST_F(KeeperTest, AHumanKeeperDivesByStickAndCamera)
{
    keeper->m_controller = TPlayer::kHuman;
    int cam = 0;
    // Captured by reference, so assigning cam in the loop changes what the hook answers.
    JoyDeviceHooks().camDirection = [&cam] { return cam; };
    struct Case {
        int cam;
        int half; // side 1's keeper attacks GoalLine1 (+1) in half 1, GoalLine2 (-1) in half 2
        float axisX, axisY;
        int side; // 1 right, 2 left
    };
    // Camera 0 reads the x axis and swaps sides with the half. Camera 1 reads the y axis, where a
    // positive value means left in the first half and right in the second. Camera 2 reads the x
    // axis without the swap: a negative value in the second half is still left.
    const std::vector<Case> cases = {
        {0, 1, 0.5f, 0, 1}, {0, 1, -0.5f, 0, 2}, {0, 2, 0.5f, 0, 2}, {0, 2, -0.5f, 0, 1},
        {1, 1, 0, 0.5f, 2}, {1, 1, 0, -0.5f, 1}, {1, 2, 0, 0.5f, 1}, {1, 2, 0, -0.5f, 2},
        {2, 1, 0.5f, 0, 1}, {2, 2, -0.5f, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cam) + " " + std::to_string(c.half) + " " + std::to_string(c.axisX) +
                     " " + std::to_string(c.axisY));
        cam = c.cam;
        engine_->half = c.half;
        keeper->m_facing = 90;
        TJoyDevice& joy = keeper->Joy();
        joy.axis_x = c.axisX, joy.axis_y = c.axisY;
        joy.inputvectorlength = 0.5f;
        keeper->PenaltyDive();
        EXPECT_EQ(keeper->MyAnimSeq, c.side == 1 ? keeper->CANIM_GK_DIVE_R : keeper->CANIM_GK_DIVE_L);
        EXPECT_EQ(keeper->direction, c.side == 1 ? 180 : 0);
        // The push adds 0.01 to the stick's length: 0.5 gives 0.51 of the dive speed. With the
        // stick at rest the same sum leaves 0.01, as the next test expects.
        EXPECT_NEAR(keeper->vecVelocity.X,
                    std::cos(keeper->direction * kRad) * engine_->cKeeperDiveSpeed * 0.51, 1e-5);
    }
}

TEST_F(KeeperTest, AHumanKeeperWithTheStickStillKeepsHisDirection)
{
    keeper->m_controller = TPlayer::kHuman;
    JoyDeviceHooks().camDirection = [] { return 0; };
    // Without a stick direction no side is chosen, so direction and animation keep the values set
    // here. The shoot button then decides the height: 8 upward with it, 1 without.
    for (bool kick : {false, true}) {
        SCOPED_TRACE(kick);
        keeper->direction = 37;
        keeper->MyAnimSeq = 5;
        TJoyDevice& joy = keeper->Joy();
        joy.axis_x = joy.axis_y = 0;
        joy.inputvectorlength = 0;
        joy.b_shooting = kick ? 1 : 0;
        const float y0 = keeper->GetY();
        keeper->PenaltyDive();
        EXPECT_EQ(keeper->direction, 37);
        EXPECT_EQ(keeper->MyAnimSeq, 5);
        EXPECT_EQ(keeper->m_state, TPlayer::kDiving);
        EXPECT_EQ(keeper->vecVelocity.Y, kick ? 8 : 1);
        EXPECT_NEAR(keeper->vecVelocity.X, std::cos(37 * kRad) * 0.01 * engine_->cKeeperDiveSpeed, 1e-6);
        EXPECT_NEAR(keeper->GetY() - y0, 2, 1e-4);
        e3d::PositionEntity(keeper->mesh, keeper->GetX(), 0, keeper->GetZ());
    }
}

TEST_F(KeeperTest, APenaltyStruckAtHimThrowsHimOnceInPlay)
{
    // Moves the clock on, so that the kick is stamped some steps after the start.
    for (int i = 0; i < 10; ++i) MatchClock().Advance();
    BallAt(0, gz + Y(12));
    engine_->m_iAttackingTeam = 2;
    ball_->m_iMatchPlayStatusWhenKicked = 6;
    ball_->m_iTimeWhenKicked = MatchMillisecs();
    engine_->m_PlayStatus = 6;
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_state, TPlayer::kFormation);
    EXPECT_EQ(keeper->m_desZ, gz);
    // The kick is the same; what changes is the status, from the penalty itself to open play, and
    // that releases the dive.
    engine_->m_PlayStatus = 1;
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_state, TPlayer::kDiving);
    // Back on his feet with the ball loose, not kicked since: he plays on.
    for (int i = 0; i < 10; ++i) MatchClock().Advance();
    // The kick stamp is left as it was while the clock has moved on ten steps, so the old penalty
    // must not throw him a second time.
    keeper->m_state = TPlayer::kFormation;
    keeper->GetKeeperLocation();
    EXPECT_EQ(keeper->m_state, TPlayer::kFormation);
    EXPECT_NEAR(GetDirection(0, gz, keeper->m_desX, keeper->m_desZ), 90, 1e-2) << "on the line to the ball";
}

// ---- the ball in his hands ------------------------------------------------------------------

bool Reached(const char* name)
{
    // The tests clear this log before they act, so a name found in it comes from the call under
    // test.
    const std::vector<std::string> r = NullMembersReached();
    return std::find(r.begin(), r.end(), name) != r.end();
}

TEST_F(KeeperTest, MoreThan16YardsOutHeShootsItAway)
{
    ClearNullMembersReached();
    e3d::PositionEntity(keeper->mesh, 0, 0, gz + Y(17));
    // An opponent three yards away would make him hold the ball nearer his goal; beyond 16 yards
    // that no longer stops him.
    keeper->m_DistToNearestOpponent = 3;
    keeper->CheckKeeperKickCPU();
    // The shot's choice sets the kick; while it is not built it is at least asked.
    EXPECT_TRUE(keeper->m_kicktype != 0 || Reached("TPlayer::QuickShotCPU"));
    EXPECT_FALSE(Reached("TPlayer::CheckHoofItCPU"));
    ClearNullMembersReached();
}

TEST_F(KeeperTest, WithAnOpponentWithin10YardsHeKeepsTheBall)
{
    struct Case {
        float opponent;
        bool releases;
    };
    // The limit is ten yards exactly: at 9.9 he holds on, at 10 he lets go.
    for (const Case c : {Case{9, false}, Case{9.9f, false}, Case{10, true}, Case{20, true}}) {
        SCOPED_TRACE(c.opponent);
        ClearNullMembersReached();
        keeper->m_kicktype = 0;
        keeper->m_DistToNearestOpponent = c.opponent;
        // A team-mate free in front of him, in his view.
        TPlayer& mate = On(1, 4, Y(3), gz + Y(20));
        // Facing runs the opposite way round from GetDirection, hence the minus sign.
        keeper->m_facing = static_cast<int>(-GetDirection(keeper->GetX(), keeper->GetZ(), mate.GetX(), mate.GetZ()));
        keeper->CheckKeeperKickCPU();
        // A clearance or a pass sets the kick; while those choices are not
        // built they are at least asked.
        const bool asked = keeper->m_kicktype != 0 || Reached("TPlayer::CheckHoofItCPU");
        EXPECT_EQ(asked, c.releases);
        if (!c.releases) {
            // Holding on means that not even a pass is considered.
            EXPECT_FALSE(Reached("TPlayer::CheckQuickPassCPU"));
        }
        mate.FreeObject();
    }
    ClearNullMembersReached();
}

} // namespace
