// Slide tackles and headers: when a footballer without the ball throws
// himself at it, and the motion each start gives him.
#include "motion_fixture.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using motiontest::MotionTest;

// Turns degrees into radians, since headings here are in degrees while std::cos and std::sin take
// radians.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Scenes are built by writing the fields that CheckJumpOrSlide decides from, such as distances and
// directions. Moving a body or the ball does not refresh those fields here, so a test that changes
// one must set the other where it matters. Distances in the fields are in yards, while positions
// go through Y().
class SlideTest : public MotionTest {
protected:
    // The ball at (x, y, z) with a velocity.
    void Put(float px, float py, float pz, double vx = 0, double vy = 0, double vz = 0)
    {
        e3d::PositionEntity(ball_->mesh, px, py, pz);
        e3d::ResetEntity(ball_->mesh);
        ball_->vecVelocity.SetXYZ(vx, vy, vz);
    }
    // Carries the head's own origin into world space. The result is left in e3d's transformed
    // values, so it is read out before another transform can replace it.
    static void Head(const TPlayer& p, float& hx, float& hy, float& hz)
    {
        e3d::TFormPoint(0, 0, 0, p.m_Head, nullptr);
        hx = e3d::TFormedX(), hy = e3d::TFormedY(), hz = e3d::TFormedZ();
    }
    // The clock goes in steps of 10 ms and the division drops the rest: 20 gives two steps, while
    // anything under 10 gives none.
    static void Later(int ms)
    {
        for (int i = 0; i < ms / 10; ++i) MatchClock().Advance();
    }
    // Sets the run and the facing together. Heading 270 faces world +z, yet its sine is -1, so
    // velocity Z has the opposite sign to the world's z. The facing loses any fraction of a
    // degree.
    static void Move(TPlayer& p, float heading, float speed)
    {
        p.vecVelocity.SetXYZ(std::cos(heading * kRad) * speed, 0, std::sin(heading * kRad) * speed);
        p.m_facing = static_cast<int>(heading);
    }
    // The user's footballer chasing a low ball 5 yards ahead, the lob
    // pressed and released: everything a slide needs.
    TPlayer& Chaser()
    {
        TPlayer& p = On(2, 6, 0, 0);
        p.m_controller = TPlayer::kHuman;
        Move(p, 270, 2);
        Put(0, ball_->radius, Y(5), 0, 0, -3);
        p.m_DistanceToBall = 5;
        p.m_kicktype = 3;
        // An id that belongs to nobody in the scene, so the wait after his own kick does not hold
        // him back.
        ball_->m_iLastKickedBy = 12345;
        return p;
    }
    // A dribbler of side 1 (attacking) at the centre facing up the pitch
    // with the ball a yard ahead, and a computer defender of side 2 running
    // at the ball from in front of him.
    struct TDuel {
        TPlayer* owner;
        TPlayer* defender;
    };
    TDuel Duel()
    {
        TPlayer& owner = On(1, 9, 0, 0);
        owner.m_facing = 270;
        owner.m_DistanceToBall = 1;
        Put(0, ball_->radius, Y(1));
        ball_->m_iControlledBy = owner.PersonId();
        TPlayer& d = On(2, 4, 0, Y(3.5f));
        Move(d, 90, 4);
        // He stands at 3.5 yards and the ball at 1, which makes the 2.5. The 1.5 is his distance
        // to the meta ball, set by hand.
        d.m_DistanceToBall = 2.5f, d.m_DistanceToMetaBall = 1.5f;
        d.m_DirectionToBall = d.m_DirectionToMetaBall = 90;
        return {&owner, &d};
    }
};

// ---- slides ---------------------------------------------------------------------------------

TEST_F(SlideTest, TheUserSlidesByReleasingTheLobAwayFromTheBall)
{
    TPlayer& p = Chaser();
    // The clock does not move between here and the slide, so the fall count, which holds the time
    // the slide began, must equal this value.
    const long long now = MatchMillisecs();
    p.m_Person->m_AbTacklingF = 40;
    p.CheckJumpOrSlide();
    EXPECT_EQ(p.m_state, TPlayer::kSliding);
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_SLIDETACKLE);
    // With a tackling of 40 the factor is 0.75 + 0.25 x 0.4 = 0.85 of the slide speed, applied to
    // the run he already had.
    const double k = engine_->cSlideSpeed * (0.75 + 0.25 * 40 / 100.0);
    EXPECT_NEAR(p.vecVelocity.X, std::cos(270 * kRad) * 2 * k, 1e-4);
    EXPECT_NEAR(p.vecVelocity.Z, std::sin(270 * kRad) * 2 * k, 1e-4);
    EXPECT_EQ(p.m_fallcount, now);
}

TEST_F(SlideTest, TheLobReleaseSlideTable)
{
    struct Case {
        const char* name;
        bool ownKick;
        int kickAge;       // ms since the last kick
        int challengeType;
        int type = 3;
        bool held = false; // the lob still held
        float ballHeight = 0; // above the ball's radius, yards
        float distance = 5;
        bool slides;
    };
    // After his own kick he must wait more than 500 ms: at 500 he does not slide, at 510 he does.
    // Challenge 7 lifts that wait, 8 lifts the limit on the ball's height, and 5 and 6 rule the
    // slide out. The other rows break one condition each.
    const std::vector<Case> cases = {
        {.name = "someone else's kick", .ownKick = false, .kickAge = 100, .challengeType = 0, .slides = true},
        {.name = "his own kick 300 ms ago", .ownKick = true, .kickAge = 300, .challengeType = 0, .slides = false},
        {.name = "his own kick 500 ms ago", .ownKick = true, .kickAge = 500, .challengeType = 0, .slides = false},
        {.name = "his own kick 510 ms ago", .ownKick = true, .kickAge = 510, .challengeType = 0, .slides = true},
        {.name = "challenge 7, his own kick just now", .ownKick = true, .kickAge = 100, .challengeType = 7,
         .slides = true},
        {.name = "challenge 8, a high ball", .ownKick = false, .kickAge = 100, .challengeType = 8, .ballHeight = 5,
         .slides = true},
        {.name = "challenge 5", .ownKick = false, .kickAge = 900, .challengeType = 5, .slides = false},
        {.name = "challenge 6", .ownKick = false, .kickAge = 900, .challengeType = 6, .slides = false},
        {.name = "a pass prepared", .ownKick = false, .kickAge = 900, .challengeType = 0, .type = 2,
         .slides = false},
        {.name = "the lob still held", .ownKick = false, .kickAge = 900, .challengeType = 0, .held = true,
         .slides = false},
        {.name = "a ball above him", .ownKick = false, .kickAge = 900, .challengeType = 0, .ballHeight = 5,
         .slides = false},
        {.name = "20 yards away", .ownKick = false, .kickAge = 900, .challengeType = 0, .distance = 20,
         .slides = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        engine_->challenge_type = c.challengeType;
        // A second passes first so that the kick times, up to 900 ms back, do not fall before the
        // start of the clock.
        Later(1000);
        TPlayer& p = Chaser();
        p.m_kicktype = c.type;
        p.Joy().b_lobbing = c.held;
        p.m_DistanceToBall = c.distance;
        // This replaces the moving ball that Chaser put down, so it must come after it. The ball
        // now rests, and its height is what the row decides.
        Put(0, ball_->radius + Y(c.ballHeight), Y(5));
        ball_->m_iLastKickedBy = c.ownKick ? p.PersonId() : 777;
        // The curl stamp serves as the time of the last kick, so a kick's age is set by dating it
        // back.
        ball_->m_iCurlCountDown = MatchMillisecs() - c.kickAge;
        p.CheckJumpOrSlide();
        EXPECT_EQ(p.m_state == TPlayer::kSliding, c.slides);
    }
}

TEST_F(SlideTest, NothingStartsWhileDownBusyOrOutOfPlay)
{
    struct Case {
        const char* name;
        int state;
        int playStatus;
    };
    // A row changes either his state or the play status and leaves the other as it was. The chaser
    // would otherwise slide, so it is that one change that stops him.
    const std::vector<Case> cases = {
        {"fallen", TPlayer::kFallenOver, 1},     {"sliding already", TPlayer::kSliding, 1},
        {"jumping", TPlayer::kJumpingHeader, 1}, {"diving", TPlayer::kDivingHeader, 1},
        {"dribbling", TPlayer::kDribbling, 1},   {"a free kick", 0, 5},
        {"a corner", 0, 4},                      {"a throw-in", 0, 2},
        {"the tunnel", 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = Chaser();
        // A copy of the velocity, so that a start which changes the speed but then leaves the
        // state alone would still be noticed.
        const TMyVector before = p.vecVelocity;
        p.m_state = c.state;
        engine_->m_PlayStatus = c.playStatus;
        p.CheckJumpOrSlide();
        EXPECT_EQ(p.m_state, c.state);
        EXPECT_EQ(p.vecVelocity.X, before.X);
        EXPECT_EQ(p.vecVelocity.Z, before.Z);
        // The engine is shared by the rows, so open play is restored before the next one.
        engine_->m_PlayStatus = 1;
    }
}

TEST_F(SlideTest, NothingStartsWhileAKeeperHoldsTheBall)
{
    TPlayer& keeper = On(1, 0, 0, engine_->GoalLine2 + Y(5));
    TPlayer& p = Chaser();
    ball_->m_iControlledBy = keeper.PersonId();
    // Makes sure the scene is what the test means. Without it the test could fail for a keeper who
    // was never recognised as holding the ball.
    ASSERT_TRUE(TPlayer::CheckEitherKeeperHasBall());
    p.CheckJumpOrSlide();
    EXPECT_EQ(p.m_state, 0);
}

TEST_F(SlideTest, AGoalkeeperNeverSlidesOrHeads)
{
    TDuel duel = Duel();
    // The keeper gets the same place, run, distances and directions as the defender in the duel,
    // so his role is what differs.
    TPlayer& keeper = On(2, 0, 0, Y(3.5f));
    Move(keeper, 90, 4);
    keeper.m_DistanceToBall = 2.5f, keeper.m_DistanceToMetaBall = 1.5f;
    keeper.m_DirectionToBall = keeper.m_DirectionToMetaBall = 90;
    keeper.CheckJumpOrSlide();
    EXPECT_NE(keeper.m_state, TPlayer::kSliding);
    // The defender is asked second, in the same scene. His slide proves that the conditions were
    // met and that the keeper's refusal was not due to a poor setup.
    duel.defender->CheckJumpOrSlide();
    EXPECT_EQ(duel.defender->m_state, TPlayer::kSliding) << "an outfield footballer there does";
}

TEST_F(SlideTest, AComputerDefenderSlidesOnlyFromInFrontOfTheDribbler)
{
    struct Case {
        const char* name;
        // Applied to a finished duel just before the check. The lambdas that need the engine or
        // the ball capture this and look them up when called, because NewEngine replaces both
        // before each row.
        std::function<void(TDuel&)> change;
        bool slides;
    };
    // The defender faces 90. With the dribbler at 270 - 99 + 180 = 351 the gap is 261, which is 99
    // the short way round. At 349 it is 101, and the slide is on. The facings must therefore be
    // more than 100 apart, which is how coming from in front is told from coming from the side.
    const std::vector<Case> cases = {
        {"head on", [](TDuel&) {}, true},
        {"behind him, facing the same way",
         [this](TDuel& d) {
             // He stands behind a dribbler who faces +z, and he runs the same way. The facings are
             // 0 apart, while his distance to the ball stays 2.5, so the facing is what stops him.
             e3d::PositionEntity(d.defender->mesh, 0, 0, -Y(2.5f));
             Move(*d.defender, 270, 4);
             d.defender->m_DirectionToBall = d.defender->m_DirectionToMetaBall = 270;
         },
         false},
        {"from the side, facings 99 apart", [](TDuel& d) { d.owner->m_facing = 270 - 99 + 180; }, false},
        {"facings 101 apart", [](TDuel& d) { d.owner->m_facing = 270 - 101 + 180; }, true},
        {"walking pace", [](TDuel& d) { Move(*d.defender, 90, 3); }, false},
        {"a yard from the ball", [](TDuel& d) { d.defender->m_DistanceToBall = 1; }, false},
        {"4 yards from the ball", [](TDuel& d) { d.defender->m_DistanceToBall = 4; }, false},
        {"2 yards from where it goes", [](TDuel& d) { d.defender->m_DistanceToMetaBall = 2; }, false},
        {"running 8 degrees off", [](TDuel& d) { Move(*d.defender, 98, 4); }, false},
        {"6 degrees off", [](TDuel& d) { Move(*d.defender, 96, 4); }, true},
        {"off the meta ball but at the ball within 2 yards",
         [](TDuel& d) {
             // There are two ways to count as running at the ball: toward the meta ball, or
             // straight at the ball itself from under two yards. This row closes the first and
             // opens the second; the next one closes both.
             d.defender->m_DirectionToMetaBall = 120;
             d.defender->m_DistanceToBall = 1.9f;
         },
         true},
        {"off the meta ball, at the ball from 2.5 yards", [](TDuel& d) { d.defender->m_DirectionToMetaBall = 120; },
         false},
        {"a loose ball", [this](TDuel&) { ball_->m_iControlledBy = 0; }, false},
        {"the defender's side attacks", [this](TDuel&) { engine_->m_iAttackingTeam = 2; }, false},
        {"the dribbler within 1.25 yards",
         [this](TDuel& d) { e3d::PositionEntity(d.defender->mesh, 0, 0, Y(1.2f)); }, false},
        {"the dribbler down", [](TDuel& d) { d.owner->m_state = TPlayer::kFallenOver; }, false},
        {"the dribbler farther from the ball", [](TDuel& d) { d.owner->m_DistanceToBall = 3; }, false},
        {"the owner not on the pitch", [this](TDuel&) { ball_->m_iControlledBy = 4242; }, true},
        {"team mode, the user's side",
         [this](TDuel&) {
             // In team mode a computer footballer on the local player's side does not slide by
             // himself. The added user stands 20 yards off, so that he does not get in the way of
             // the duel.
             engine_->teammode = 1;
             engine_->localPlayer = &On(2, 8, Y(20), 0);
         },
         false},
        {"team mode, the other side",
         [this](TDuel& d) {
             engine_->teammode = 1;
             engine_->localPlayer = d.owner;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        TDuel duel = Duel();
        c.change(duel);
        duel.defender->CheckJumpOrSlide();
        EXPECT_EQ(duel.defender->m_state == TPlayer::kSliding, c.slides);
        // Cleared at the end of each row, because the local player belongs to an engine that the
        // next NewEngine replaces.
        engine_->localPlayer = nullptr;
    }
}

TEST_F(SlideTest, AComputerFootballersStepStartsHisSlide)
{
    TDuel duel = Duel();
    duel.defender->m_desX = duel.defender->GetX(), duel.defender->m_desZ = duel.defender->GetZ();
    // A whole update runs here instead of the check alone, so this test fails if the step of a
    // computer footballer no longer reaches it.
    duel.defender->Update();
    EXPECT_EQ(duel.defender->m_state, TPlayer::kSliding);
}

TEST_F(SlideTest, TheSlideSpeedGrowsWithTackling)
{
    for (float tackling : {0.0f, 40.0f, 100.0f}) {
        SCOPED_TRACE(tackling);
        TPlayer& p = On(1, 5, 0, 0);
        p.m_Person->m_AbTacklingF = tackling;
        p.vecVelocity.SetXYZ(1.5, 0.25, -2);
        // The clock moves on before each slide, so the three slides must carry three different
        // times.
        Later(10);
        p.Slide();
        // Gives 0.75, 0.85 and 1 times the slide speed for the three values. The upward speed is
        // not scaled, which the check on Y below confirms.
        const double k = engine_->cSlideSpeed * (0.75 + 0.25 * tackling / 100);
        EXPECT_NEAR(p.vecVelocity.X, 1.5 * k, 1e-4);
        EXPECT_NEAR(p.vecVelocity.Z, -2 * k, 1e-4);
        EXPECT_NEAR(p.vecVelocity.Y, 0.25, 1e-6);
        EXPECT_EQ(p.m_state, TPlayer::kSliding);
        EXPECT_EQ(p.m_fallcount, MatchMillisecs());
    }
}

// ---- headers --------------------------------------------------------------------------------

TEST_F(SlideTest, AJumpingHeaderNeedsAJumpSpotAFallingBallAtHeadHeightAndForAUserAKick)
{
    struct Case {
        const char* name;
        int spotX, spotZ;
        double vy;
        float above; // the ball above his head, yards
        float away;  // the ball in front of his head, yards
        int type;
        int controller;
        float spotYards; // the spot from him
        bool jumps;
    };
    // The distance from the head is taken in space: half a yard up and one ahead make 1.12 yards,
    // which is near enough, while two ahead make 2.06. The row with 0.8 up and 0.5 ahead is nearer
    // still at 0.94, so it fails for its height alone. Kick types 1 and 3 let a user jump, 0 and 4
    // do not. The computer's row has no kick and fails 1.5 yards from the spot, whereas a user
    // jumps from three.
    const std::vector<Case> cases = {
        {"a dropping ball", 1, 1, -2, 0.5f, 1, 1, TPlayer::kHuman, 3, true},
        {"no jump spot", 0, 0, -2, 0.5f, 1, 1, TPlayer::kHuman, 3, false},
        {"rising", 1, 1, 2, 0.5f, 1, 1, TPlayer::kHuman, 3, false},
        {"too far from the head", 1, 1, -2, 0.5f, 2, 1, TPlayer::kHuman, 3, false},
        {"too high over the head", 1, 1, -2, 0.8f, 0.5f, 1, TPlayer::kHuman, 3, false},
        {"no kick prepared", 1, 1, -2, 0.5f, 1, 0, TPlayer::kHuman, 3, false},
        {"a knock prepared", 1, 1, -2, 0.5f, 1, 4, TPlayer::kHuman, 3, false},
        {"a lob prepared", 1, 1, -2, 0.5f, 1, 3, TPlayer::kHuman, 3, true},
        {"the computer away from the spot", 1, 1, -2, 0.5f, 1, 0, TPlayer::kComputer, 1.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        TPlayer& p = On(1, 7, 0, 0);
        p.m_controller = c.controller;
        p.m_kicktype = c.type;
        p.m_DistanceToBall = 30; // no slide
        float hx = 0, hy = 0, hz = 0;
        Head(p, hx, hy, hz);
        Put(hx, hy + Y(c.above), hz + Y(c.away), 0, c.vy, -1);
        // A spot of 0, 0 means that there is none.
        ball_->m_iJumpSpotX = c.spotX ? static_cast<int>(Y(c.spotYards)) : 0;
        ball_->m_iJumpSpotZ = 0;
        p.CheckJumpOrSlide();
        EXPECT_EQ(p.m_state == TPlayer::kJumpingHeader, c.jumps);
        // State and animation must change together: a refused jump may not leave the animation
        // behind.
        EXPECT_EQ(p.MyAnimSeq == p.CANIM_JUMPINGHEADER, c.jumps);
    }
}

TEST_F(SlideTest, TheComputerJumpsAtTheSpotWhenHisHeaderKindSaysSo)
{
    TPlayer& p = On(1, 7, 0, 0);
    p.m_DistanceToBall = 30;
    p.m_DistanceToGoalOpp = 10;
    float hx = 0, hy = 0, hz = 0;
    Head(p, hx, hy, hz);
    Put(hx, hy + Y(0.5f), hz + Y(1), 0, -2, -1);
    // Half a yard from the spot, nearer than the 1.5 yards at which the computer held back in the
    // table above.
    ball_->m_iJumpSpotX = static_cast<int>(Y(0.5f)), ball_->m_iJumpSpotZ = 1;
    p.CheckJumpOrSlide();
    const bool jumped = p.m_state == TPlayer::kJumpingHeader;
    // The outcome is kept and the state put back before he is asked for his header kind, so the
    // question is put to a footballer who is not already jumping.
    p.m_state = 0;
    EXPECT_EQ(jumped, p.GetHeaderTypeCPU() != 0);
}

TEST_F(SlideTest, JumpAndDiveVelocitiesComeFromTheTuningAndHeading)
{
    for (float heading : {0.0f, 50.0f, 100.0f}) {
        SCOPED_TRACE(heading);
        NewEngine();
        TPlayer& p = On(1, 7, Y(2), Y(3));
        p.m_controller = TPlayer::kHuman;
        p.m_Person->m_AbHeadingF = heading;
        ball_->m_iJumpSpotX = static_cast<int>(Y(5)), ball_->m_iJumpSpotZ = static_cast<int>(Y(9));
        ball_->m_iDiveSpotX = static_cast<int>(-Y(4)), ball_->m_iDiveSpotZ = static_cast<int>(Y(1));
        // Heading 0, 50 and 100 give 0.5, 0.75 and 1. The same factor scales the lift and the
        // speed along the ground.
        const double f = 0.5 + 0.5 * heading / 100;
        const double s = engine_->cDiveSpeed * f;

        p.JumpHeader();
        // The spots are stored as whole numbers, so the expected bearing is worked out from the
        // stored values and not from the yards. GetDirection turns the opposite way to a heading,
        // hence the minus sign below.
        double d = GetDirection(Y(2), Y(3), static_cast<float>(ball_->m_iJumpSpotX),
                                static_cast<float>(ball_->m_iJumpSpotZ));
        EXPECT_NEAR(p.vecVelocity.Y, engine_->cJumpHeight * f, 1e-4);
        EXPECT_NEAR(p.vecVelocity.X, std::cos(-d * kRad) * s, 1e-4);
        EXPECT_NEAR(p.vecVelocity.Z, std::sin(-d * kRad) * s, 1e-4);
        EXPECT_FLOAT_EQ(p.GetY(), 1) << "lifted off the ground";
        EXPECT_EQ(p.m_state, TPlayer::kJumpingHeader);
        EXPECT_EQ(p.MyAnimSeq, p.CANIM_JUMPINGHEADER);

        // Time passes so that the dive's stamp is a new one. The upward speed is then set to a
        // value the jump did not give, to show that the dive leaves it alone.
        Later(20);
        p.vecVelocity.Y = 0.5;
        p.DiveHeader();
        // The bearing is again taken from where he was placed, which holds because the jump raised
        // him without moving him along the ground.
        d = GetDirection(Y(2), Y(3), static_cast<float>(ball_->m_iDiveSpotX), static_cast<float>(ball_->m_iDiveSpotZ));
        EXPECT_NEAR(p.vecVelocity.X, std::cos(-d * kRad) * s, 1e-4);
        EXPECT_NEAR(p.vecVelocity.Z, std::sin(-d * kRad) * s, 1e-4);
        EXPECT_NEAR(p.vecVelocity.Y, 0.5, 1e-6) << "no lift";
        EXPECT_EQ(p.m_state, TPlayer::kDivingHeader);
        EXPECT_EQ(p.MyAnimSeq, p.CANIM_DIVINGHEADER);
        EXPECT_EQ(p.m_fallcount, MatchMillisecs());
    }
}

TEST_F(SlideTest, TheSecondHopLiftsOnlyFromTheGround)
{
    // The limit is a height of 1: from 0.9 he is lifted to 1.9 with a fifth of the jump speed,
    // while at 1.0 both height and fall speed stay. The animation changes in either case.
    for (float y : {0.0f, 0.9f, 1.0f, 5.0f}) {
        SCOPED_TRACE(y);
        TPlayer& p = On(1, 7, 0, 0);
        e3d::PositionEntity(p.mesh, 0, y, 0);
        p.vecVelocity.Y = -1;
        p.JumpHeader2();
        EXPECT_EQ(p.MyAnimSeq, p.CANIM_JUMPINGHEADER2);
        EXPECT_NEAR(p.vecVelocity.Y, y < 1 ? 0.2 * engine_->cJumpHeight : -1, 1e-5);
        EXPECT_FLOAT_EQ(p.GetY(), y < 1 ? y + 1 : y);
    }
}

TEST_F(SlideTest, ADivingHeaderMeetsAFastBallAtHeadHeightAcrossHisRun)
{
    struct Case {
        const char* name;
        double speed, vy;
        float facing;   // off the bearing to the dive spot
        float run;      // his run's heading
        float distance; // head to ball, yards
        float above;    // ball over head, yards
        int controller;
        int type;
        bool dives;
    };
    const float top = 40;
    // Most rows spoil one condition of the first. The last asks more of the ball for the computer:
    // 0.7 x 40 = 28 is still slow for him, though a user may dive at 10. In the row that runs with
    // the ball he heads 195, which is 15 degrees off the ball's own way.
    const std::vector<Case> cases = {
        {"a human with a shot ready", 10, -1, 0, 0, 1, 0.2f, TPlayer::kHuman, 1, true},
        {"a human without a kick", 10, -1, 0, 0, 1, 0.2f, TPlayer::kHuman, 0, false},
        {"slow", 5, -1, 0, 0, 1, 0.2f, TPlayer::kHuman, 1, false},
        {"rising", 10, 1, 0, 0, 1, 0.2f, TPlayer::kHuman, 1, false},
        {"dropping steeply", 10, -8, 0, 0, 1, 0.2f, TPlayer::kHuman, 1, false},
        {"facing 46 away", 10, -1, 46, 0, 1, 0.2f, TPlayer::kHuman, 1, false},
        {"running with the ball", 10, -1, 0, 180 + 15, 1, 0.2f, TPlayer::kHuman, 1, false},
        {"too close", 10, -1, 0, 0, 0.6f, 0.2f, TPlayer::kHuman, 1, false},
        {"too far", 10, -1, 0, 0, 1.7f, 0.2f, TPlayer::kHuman, 1, false},
        {"over his head", 10, -1, 0, 0, 1.0f, 0.6f, TPlayer::kHuman, 1, false},
        {"the computer, a slow ball", 0.7 * top, -1, 0, 0, 1, 0.2f, TPlayer::kComputer, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        ball_->TopSpeed = top; // the cases' speeds are chosen for this top speed
        TPlayer& p = On(1, 7, 0, 0);
        p.m_controller = c.controller;
        p.m_kicktype = c.type;
        p.m_DistanceToBall = 30;
        // The ball comes across from his right (+x) towards -x; the dive spot ahead of him (+z).
        ball_->m_iDiveSpotX = 1, ball_->m_iDiveSpotZ = static_cast<int>(Y(2));
        // A facing has the opposite sign to GetDirection, so the bearing is negated before the
        // row's offset is added.
        const float toSpot = -GetDirection(0, 0, 1, Y(2));
        p.m_facing = static_cast<int>(toSpot + c.facing);
        p.vecVelocity.SetXYZ(std::cos(c.run * kRad) * 2, 0, std::sin(c.run * kRad) * 2);
        float hx = 0, hy = 0, hz = 0;
        Head(p, hx, hy, hz);
        // Takes the height out of the distance so that the ball is exactly that far from the head
        // in space: for 1 yard with 0.2 above, the way across is 0.98. The max keeps the root from
        // a negative number if a row had more height than distance.
        const float across = std::sqrt(std::max(0.0f, Y(c.distance) * Y(c.distance) - Y(c.above) * Y(c.above)));
        Put(hx + across, hy + Y(c.above), hz, -c.speed, c.vy, 0);
        p.CheckJumpOrSlide();
        EXPECT_EQ(p.m_state == TPlayer::kDivingHeader, c.dives);
    }
}

} // namespace
