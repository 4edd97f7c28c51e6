// Where the footballers head: formation pace, walls, set-piece takers,
// celebrations, covering, tunnel, huddle, kick-off, the team-wide placing
// and the dribbler's route, on the shipped pitch.
#include "player_fixture.h"

#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/formation.h"
#include "game/model/null_member.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using playertest::Body;

// Checks where footballers are sent: a test builds an engine, puts footballers and ball in place,
// calls UpdateDestination or one placing method, and compares m_desX and m_desZ with a place
// worked out by hand. Those two fields are the main output; state, animation and the positioning
// stamp are read where a rule changes them too. Step moves the clock but no footballer, so a test
// asks for a new place itself. NewEngine frees the footballers and the ball, so references taken
// before it must not be used afterwards. RouteTest at the end adds the grid the path finder
// searches.
class PlacesTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(Body::Real);
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
        // The engine is given pointers to the two clubs, so these formations serve each engine a
        // test builds.
        club1_.m_Formation = std::make_shared<TFormation>();
        club2_.m_Formation = std::make_shared<TFormation>();
        NewEngine();
    }
    void TearDown() override
    {
        PlayerTest::TearDown();
    }
    // A fresh engine on the shipped tuning file and pitch: first half, side 1
    // attacking GoalLine1, the match being played.
    void NewEngine(int matchType = 0)
    {
        // Footballers and ball go before the engine they belong to. The old engine is then
        // released before the new one is made, because a plain assignment would build the new one
        // while the old one still existed.
        TGameObject::FreeObjectsAll();
        engine_.reset();
        // Set before SetUpEngine, which is handed the fixture; a test that needs another match
        // type therefore builds a new engine.
        fixture_.m_MatchType = matchType;
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        engine_->half = 1;
        engine_->m_iAttackingTeam = 1;
        engine_->m_PlayStatus = 1;
        engine_->matchstatus = TMatchEngine::kPlaying;
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
        // The earlier ball was freed above, so the pointer is replaced here and is valid until the
        // next NewEngine.
        ball_ = TBall::Create(1);
    }
    void BallAt(float px, float pz)
    {
        e3d::PositionEntity(ball_->mesh, px, 0, pz);
        // The look-ahead point goes with the ball, which makes it a ball at rest. A test that
        // wants the two apart moves meta_entity afterwards.
        e3d::PositionEntity(ball_->meta_entity, px, 0, pz);
    }
    static void Step(int n = 1)
    {
        // Advances match time alone. Waits and stamps age, while positions stay as the test set
        // them.
        for (int i = 0; i < n; ++i) MatchClock().Advance();
    }
    static float Y(float yards) { return Yards(yards); }
    static float Dist(float x1, float z1, float x2, float z2) { return GetDistance(x1, z1, x2, z2); }
    // The size of the angle between two bearings, in full precision.
    static float Between(float a1, float a2) { return std::fabs(std::remainder(a2 - a1, 360.0f)); }

    TFixture fixture_;
    TClub club1_, club2_;
    TBall* ball_ = nullptr;
};

// ---- formation pace -------------------------------------------------------------------------

TEST_F(PlacesTest, FormationPlaceIsRecomputedAtThePositioningPaceInPlayAndEveryStepAtSetPieces)
{
    struct Case {
        int playStatus;
        float positioning;
        int recomputes; // in 2 seconds
    };
    const int steps = 2000 / MatchClock().UpdateTime();
    // In play, positioning 100 gives a new place every 500 ms, four in two seconds, and 50 one
    // every 1000 ms, two in two seconds. At statuses 3 and 5 the ability does not matter and each
    // step counts.
    for (const Case c : {Case{1, 100, 4}, Case{1, 50, 2}, Case{3, 50, steps}, Case{5, 100, steps}}) {
        SCOPED_TRACE(std::to_string(c.playStatus) + " " + std::to_string(c.positioning));
        NewEngine();
        engine_->m_PlayStatus = c.playStatus;
        TPlayer& p = On(1, 4, 0, 0);
        p.m_Person->m_AbPositioningF = c.positioning;
        int n = 0;
        for (int i = 0; i < steps; ++i, Step()) {
            // A recompute stamps m_positioningtime with the current time. The clock moves between
            // rounds, so a changed stamp marks a recompute even when the place comes out the same.
            const int before = p.m_positioningtime;
            p.UpdateDestination();
            n += p.m_positioningtime != before;
        }
        EXPECT_EQ(n, c.recomputes);
    }
}

TEST_F(PlacesTest, WithAKeeperHoldingTheBallOutfieldPlacesAreThoseForTheCentreSpot)
{
    int keeperHasBall = 0;
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        TPlayer& p = On(team, 7, 0, 0);
        // The keeper belongs to the other side: 3 - team turns 1 into 2 and 2 into 1.
        const TPlayer& keeper = On(3 - team, 0, 0, Y(40));
        const auto place = [&](float bx, float bz) {
            // Only where the ball is heading moves: the ball itself, which
            // team-mates make way for, stays on the spot.
            e3d::PositionEntity(ball_->meta_entity, bx, 0, bz);
            ball_->m_iControlledBy = keeperHasBall ? keeper.PersonId() : 0;
            // Clearing the stamp forces a new place; otherwise the pace rule could keep the one
            // from the call before.
            p.m_positioningtime = 0;
            p.UpdateDestination();
            return std::pair{p.m_desX, p.m_desZ};
        };
        const auto centre = place(0, 0);
        keeperHasBall = 0;
        const auto away = place(Y(20), Y(-30));
        keeperHasBall = 1;
        const auto held = place(Y(20), Y(-30));
        keeperHasBall = 0;
        // Shows that the look-ahead point does move the place when nobody holds the ball. Without
        // this check the equality below could hold for a place that ignores the ball altogether.
        EXPECT_NE(away, centre);
        EXPECT_EQ(held, centre);
    }
}

// ---- the wall -------------------------------------------------------------------------------

TEST_F(PlacesTest, TheWallGrowsAsTheFreeKickNearsGoal)
{
    struct Case {
        float yards;
        std::vector<int> wall;
    };
    // The nearer the kick, the more join: nobody at 60 yards, two at 45, five at 29. The highest
    // selection numbers come first, so 9 and 10 are already in the wall when 6, 7 and 8 are added.
    for (const Case& c : {Case{45, {9, 10}}, Case{29, {6, 7, 8, 9, 10}}, Case{60, {}}}) {
        SCOPED_TRACE(c.yards);
        NewEngine();
        engine_->m_PlayStatus = 5;
        // Side 2 defends GoalLine1 in the first half.
        ball_->m_iSetPieceZ = engine_->GoalLine1 - static_cast<int>(std::ceil(Y(c.yards)));
        std::vector<int> wall;
        for (int n = 1; n <= 10; ++n) {
            TPlayer& defender = On(2, n, 0, 0);
            defender.UpdateDestination();
            if (defender.m_InWall) wall.push_back(n);
            TPlayer& attacker = On(1, n, 0, 0);
            attacker.UpdateDestination();
            // The attacking side goes through the same call and must stay out of the wall at each
            // distance.
            EXPECT_EQ(attacker.m_InWall, 0);
        }
        EXPECT_EQ(wall, c.wall);
    }
}

TEST_F(PlacesTest, WallPlacesStandTenAndAHalfYardsFromTheSpotAtTheirAngle)
{
    struct Case {
        int selectionNo;
        float offset, degrees;
    };
    // Number 10 stands on the line from the spot to the middle of the goal, 8 and 9 stand 5
    // degrees off it, 6 and 7 10 degrees. WallOffset turns the place: 5 moves number 10 from 0 to
    // 5 degrees. Between drops the sign, so the side is left open.
    for (const Case c : {Case{6, 0, 10}, Case{7, 0, 10}, Case{8, 0, 5}, Case{9, 0, 5}, Case{10, 0, 0}, Case{10, 5, 5}}) {
        SCOPED_TRACE(c.selectionNo);
        engine_->WallOffset = c.offset;
        ball_->m_iSetPieceX = static_cast<int>(Y(12));
        ball_->m_iSetPieceZ = engine_->GoalLine1 - static_cast<int>(Y(22));
        TPlayer& p = On(2, c.selectionNo, 0, 0);
        p.GetWallLocation();
        // Measured from the stored whole-unit spot and not from Y(12) and Y(22), since the
        // rounding could exceed the tolerance.
        const float sx = static_cast<float>(ball_->m_iSetPieceX), sz = static_cast<float>(ball_->m_iSetPieceZ);
        EXPECT_EQ(p.m_InWall, 1);
        EXPECT_NEAR(Dist(sx, sz, p.m_desX, p.m_desZ), Y(10.5f), 0.01f);
        const float toGoal = GetDirection(sx, sz, 0, static_cast<float>(engine_->GoalLine1));
        EXPECT_NEAR(Between(toGoal, GetDirection(sx, sz, p.m_desX, p.m_desZ)), c.degrees, 0.01f);
    }
}

// ---- set-piece taker and buddy --------------------------------------------------------------

TEST_F(PlacesTest, TakerAndBuddyStandOnTheirBearingsFromTheSpot)
{
    struct Case {
        const char* name;
        int half;
        bool buddyNamed;
        int role; // 0 taker, 1 buddy
        float radius;
    };
    const std::vector<Case> cases = {
        {"taker alone, first half", 1, false, 0, 4},
        {"taker alone, second half", 2, false, 0, 4},
        {"taker with a buddy", 1, true, 0, 1},
        {"taker with a buddy, second half", 2, true, 0, 1},
        {"buddy", 1, true, 1, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        engine_->half = c.half;
        engine_->m_PlayStatus = 5;
        TPlayer& taker = On(1, 8, 0, 0);
        TPlayer& buddy = On(1, 9, 0, 0);
        // Both carry the same state; the ids stored in the ball decide who is the taker and who
        // the buddy.
        taker.m_state = buddy.m_state = TPlayer::kSetPieceTaker;
        const int attacked = taker.GetGoalZ(1);
        ball_->m_iSetPieceX = static_cast<int>(Y(10));
        // GetShootingDirection gives the sign, so the spot lies 25 yards in front of the attacked
        // goal in either half.
        ball_->m_iSetPieceZ = attacked - static_cast<int>(Y(25)) * taker.GetShootingDirection();
        ball_->m_iSetPieceTaker = taker.PersonId();
        // A buddy who stands on the pitch but is not named here does not count: the taker then
        // uses his run-up for a lone kicker.
        ball_->m_iSetPieceBuddy = c.buddyNamed ? buddy.PersonId() : 0;
        TPlayer& p = c.role == 0 ? taker : buddy;
        p.UpdateDestination();
        const float sx = static_cast<float>(ball_->m_iSetPieceX), sz = static_cast<float>(ball_->m_iSetPieceZ);
        // The place lies on a line drawn from a reference point through the spot and on beyond it.
        // For a lone taker that point is the middle of the attacked goal, so he ends up four yards
        // behind the ball, facing the goal.
        float fromX = 0, fromZ = static_cast<float>(attacked);
        // With a buddy the taker's line starts out to one side, a pitch width across and half-way
        // to the goal, and the buddy's starts on the opposite side at the halfway line. The two
        // therefore wait at different angles.
        if (c.buddyNamed && c.role == 0) fromX = engine_->PitchWidth, fromZ = static_cast<float>(attacked / 2);
        if (c.role == 1) fromX = -engine_->PitchWidth, fromZ = 0;
        EXPECT_NEAR(Dist(sx, sz, p.m_desX, p.m_desZ), Y(c.radius), 0.01f);
        // The bearing is cut to whole degrees before it is used, so 101.7 counts as 101; comparing
        // with the full value would miss the tolerance.
        const float bearing = static_cast<float>(static_cast<int>(GetDirection(fromX, fromZ, sx, sz)));
        EXPECT_NEAR(Between(bearing, GetDirection(sx, sz, p.m_desX, p.m_desZ)), 0, 0.01f);
    }
}

TEST_F(PlacesTest, TheThrowInTakerStandsJustOutsideEitherLine)
{
    engine_->m_PlayStatus = 2;
    TPlayer& p = On(1, 3, 0, 0);
    for (int line : {engine_->SideLineL, engine_->SideLineR}) {
        SCOPED_TRACE(line);
        ball_->m_iSetPieceX = line;
        ball_->m_iSetPieceZ = static_cast<int>(Y(-12));
        p.GetSetPieceLocation();
        // The left line has a negative x, so its sign tells which way is off the pitch: 0.4 yards
        // further out on either side.
        EXPECT_FLOAT_EQ(p.m_desX, static_cast<float>(line) + (line < 0 ? -Y(0.4f) : Y(0.4f)));
        EXPECT_FLOAT_EQ(p.m_desZ, static_cast<float>(ball_->m_iSetPieceZ));
    }
}

// ---- after a goal ---------------------------------------------------------------------------

TEST_F(PlacesTest, WhoCelebratesAGoal)
{
    struct Case {
        const char* name;
        int own, other, minute;
        int matchType = 0, half = 1, mateController = TPlayer::kComputer;
        bool celebrates;
    };
    // A computer team-mate joins in when his side is level or ahead. One behind, he does so up to
    // minute 64 but not from 65, and two behind not at all. The user's footballer does so
    // regardless of the score, and so does everyone tested in the shoot-out (half 3). Match types
    // 6 and 8 have no celebration even when leading.
    const std::vector<Case> cases = {
        {.name = "ahead", .own = 2, .other = 0, .minute = 80, .celebrates = true},
        {.name = "level", .own = 1, .other = 1, .minute = 80, .celebrates = true},
        {.name = "one behind in minute 64", .own = 1, .other = 2, .minute = 64, .celebrates = true},
        {.name = "one behind in minute 65", .own = 1, .other = 2, .minute = 65, .celebrates = false},
        {.name = "two behind", .own = 0, .other = 2, .minute = 10, .celebrates = false},
        {.name = "two behind, the user's footballer", .own = 0, .other = 2, .minute = 10,
         .mateController = TPlayer::kHuman, .celebrates = true},
        {.name = "shoot-out", .own = 0, .other = 3, .minute = 120, .half = 3, .celebrates = true},
        {.name = "indoor training", .own = 2, .other = 0, .minute = 10, .matchType = 6, .celebrates = false},
        {.name = "skill challenge", .own = 2, .other = 0, .minute = 10, .matchType = 8, .celebrates = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine(c.matchType);
        engine_->m_PlayStatus = 8;
        engine_->half = c.half;
        engine_->matchscore1 = c.own, engine_->matchscore2 = c.other;
        engine_->matchmin = c.minute;
        TPlayer& scorer = On(1, 9, Y(10), Y(20));
        TPlayer& mate = On(1, 4, Y(20), Y(5));
        mate.m_controller = c.mateController;
        scorer.m_state = mate.m_state = TPlayer::kCelebrate;
        // The scorer is the footballer the ball names as its holder.
        ball_->m_iControlledBy = scorer.PersonId();
        mate.UpdateDestination();
        // Joining in means heading for the exact spot where the scorer stands; he is not moved in
        // between, so equality is enough.
        EXPECT_EQ(mate.m_desX == scorer.GetX() && mate.m_desZ == scorer.GetZ(), c.celebrates);
    }
}

TEST_F(PlacesTest, TheScorerRunsToTheCornerAndChoosesHisCelebration)
{
    engine_->m_PlayStatus = 8;
    // Three behind, a computer footballer would not celebrate, so this shows that the user's does.
    engine_->matchscore1 = 0, engine_->matchscore2 = 3;
    TPlayer& scorer = On(1, 9, Y(10), Y(20));
    scorer.m_state = TPlayer::kCelebrate;
    scorer.m_controller = TPlayer::kHuman;
    scorer.joydevice = std::make_shared<TJoyDevice>();
    ball_->m_iControlledBy = scorer.PersonId();
    scorer.UpdateDestination();
    // Always for the user; nothing chosen while no control is pressed.
    EXPECT_FLOAT_EQ(scorer.m_desX, static_cast<float>(engine_->SideLineR));
    // Fifty yards up the pitch, or the goal line if the pitch is shorter than that.
    EXPECT_FLOAT_EQ(scorer.m_desZ, std::min(Y(50), static_cast<float>(engine_->GoalLine1)));
    EXPECT_EQ(scorer.m_Celebrate, 0);
    scorer.joydevice->b_passing = 1;
    scorer.joydevice->b_sprinting = 1;
    scorer.UpdateDestination();
    EXPECT_EQ(scorer.m_Celebrate, scorer.CANIM_CELEBRATE2);
    EXPECT_EQ(scorer.MyAnimSeq, scorer.CANIM_CELEBRATE2);

    TPlayer& computer = On(1, 10, Y(-10), Y(20));
    computer.m_state = TPlayer::kCelebrate;
    // The score is turned round because a computer scorer three behind would not celebrate.
    engine_->matchscore1 = 1, engine_->matchscore2 = 0;
    ball_->m_iControlledBy = computer.PersonId();
    computer.UpdateDestination();
    EXPECT_FLOAT_EQ(computer.m_desX, static_cast<float>(engine_->SideLineL));
    // The computer's choice may be one of four, so the test accepts each of them but not 0, which
    // means nothing chosen.
    const std::vector<int> all = {computer.CANIM_CELEBRATE1, computer.CANIM_CELEBRATE2, computer.CANIM_CELEBRATE3,
                                  computer.CANIM_CELEBRATE4};
    EXPECT_NE(std::find(all.begin(), all.end(), computer.m_Celebrate), all.end());
}

TEST_F(PlacesTest, TheFourthCelebrationIsTakenUpWithinFiveYards)
{
    engine_->m_PlayStatus = 8;
    TPlayer& scorer = On(1, 9, Y(10), Y(20));
    // Four yards from the scorer, inside the five-yard limit; the next footballer is six yards
    // away and outside it.
    TPlayer& near = On(1, 4, Y(14), Y(20));
    TPlayer& far = On(1, 5, Y(16), Y(20));
    for (TPlayer* p : {&scorer, &near, &far}) p->m_state = TPlayer::kCelebrate;
    ball_->m_iControlledBy = scorer.PersonId();
    scorer.m_Celebrate = scorer.MyAnimSeq = scorer.CANIM_CELEBRATE1;
    near.UpdateDestination();
    // The first celebration does not spread, even to a footballer close enough for the fourth.
    EXPECT_EQ(near.m_Celebrate, 0);
    scorer.m_Celebrate = scorer.MyAnimSeq = scorer.CANIM_CELEBRATE4;
    near.UpdateDestination();
    far.UpdateDestination();
    EXPECT_EQ(near.m_Celebrate, near.CANIM_CELEBRATE4);
    EXPECT_EQ(near.MyAnimSeq, near.CANIM_CELEBRATE4);
    EXPECT_EQ(far.m_Celebrate, 0);
}

// ---- covering -------------------------------------------------------------------------------

TEST_F(PlacesTest, CoveringStandsOnTheLineFromGoalToBall)
{
    // Side 1 defends GoalLine2 in the first half; the other side has the
    // ball (an attacking side's footballers make way for it).
    engine_->m_iAttackingTeam = 2;
    const float gz = static_cast<float>(engine_->GoalLine2);
    struct Case {
        float yards, expected;
    };
    // The place is the ball's distance over 1.5, at least 19 yards out, but not beyond the ball.
    // From 36 yards that is 24 and from 28.5 exactly 19. From 24 it would be 16 and is raised to
    // 19, while a ball at 15 keeps him at 15.
    for (const Case c : {Case{15, 15}, Case{19, 19}, Case{24, 19}, Case{28.5f, 19}, Case{36, 24}}) {
        SCOPED_TRACE(c.yards);
        BallAt(0, gz + Y(c.yards));
        TPlayer& p = On(1, 4, Y(10), 0);
        p.m_state = TPlayer::kCovering;
        p.UpdateDestination();
        EXPECT_NEAR(p.m_desX, 0, 1e-3f);
        EXPECT_NEAR(p.m_desZ, gz + Y(c.expected), 0.01f);
    }
}

TEST_F(PlacesTest, CoveringDivisorFollowsTheBallCarrier)
{
    const float gz = static_cast<float>(engine_->GoalLine2);
    struct Case {
        const char* name;
        float degrees; // off the line from the ball to the goal
        int flag = 1;
        float toOwnGoal = 30, carrierSpeed = 3, mineToBall = 10;
        bool carrierDown = false;
        float divisor;
    };
    // The wider he is of the line from ball to goal, the larger the divisor and the deeper he
    // drops: 40 / 1.1 is about 36.4 yards from goal, 40 / 1.01 about 39.6. A slow or fallen
    // carrier gives 1, the ball itself. With flag 0 and 50 yards or less to his own goal the angle
    // is ignored and 1.5 applies, about 26.7 yards.
    const std::vector<Case> cases = {
        {.name = "wide", .degrees = 50, .divisor = 1.1f},
        {.name = "within 45", .degrees = 40, .divisor = 1.06f},
        {.name = "within 35", .degrees = 30, .divisor = 1.04f},
        {.name = "within 25", .degrees = 20, .divisor = 1.02f},
        {.name = "within 15", .degrees = 10, .divisor = 1.01f},
        {.name = "slow carrier", .degrees = 20, .carrierSpeed = 1.9f, .divisor = 1.0f},
        {.name = "carrier down", .degrees = 20, .carrierDown = true, .divisor = 1.0f},
        {.name = "nearer than the carrier", .degrees = 50, .mineToBall = 1, .divisor = 1.01f},
        {.name = "far from his goal", .degrees = 50, .flag = 0, .toOwnGoal = 51, .divisor = 1.1f},
        {.name = "near his goal: by distance", .degrees = 50, .flag = 0, .toOwnGoal = 50, .divisor = 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        const float bz = gz + Y(40);
        BallAt(0, bz);
        TPlayer& carrier = On(1, 9, 0, bz);
        carrier.vecVelocity.X = c.carrierSpeed;
        // The distance his own is compared with: at 1 yard he is nearer than the carrier's 2,
        // which gives 1.01 in spite of the wide angle.
        carrier.m_DistanceToBall = 2;
        if (c.carrierDown) carrier.m_state = TPlayer::kFallenOver;
        ball_->m_iControlledBy = carrier.PersonId();
        // He is put on a circle of ten yards round the ball, turned by the given degrees from the
        // straight line to the goal.
        const float a = (270 + c.degrees) * 0.0174532925f; // the goal lies at bearing 270 from the ball
        TPlayer& p = On(1, 4, Y(10) * std::cos(a), bz + Y(10) * std::sin(a));
        p.m_DistanceToGoalOwn = c.toOwnGoal;
        p.m_DistanceToBall = c.mineToBall;
        // Called directly, so that the flag can be varied; UpdateDestination would choose it by
        // itself.
        p.GetCoveringLocation(c.flag);
        EXPECT_NEAR(Dist(0, gz, p.m_desX, p.m_desZ), Y(40) / c.divisor, 0.01f);
    }
}

// ---- tunnel, huddle, kick-off, sent off -----------------------------------------------------

TEST_F(PlacesTest, TunnelPlaces)
{
    struct Case {
        const char* name;
        int half, team, selectionNo;
        float zYards;
        int matchType;
        float xYards; // beyond SideLineL; 0: on it
        float zFile;
    };
    // The places form a file beyond the left touch line, 1.5 yards apart, starting from 40: the
    // keeper at 41.5, number 3 at 40 + 1.5 * 4 = 46, number 10 at 56.5. Match type 6 starts from
    // 12, so number 3 is at 18. The two sides walk 1.25 yards either side of the halfway line and
    // swap at half-time.
    const std::vector<Case> cases = {
        {"first half, side 1", 1, 1, 3, 0, 0, 40 + 1.5f * 4, -1.25f},
        {"first half, side 2 keeper", 1, 2, 0, 0, 0, 40 + 1.5f, 1.25f},
        {"second half, side 1", 2, 1, 3, 0, 0, 40 + 1.5f * 4, 1.25f},
        {"second half, side 2", 2, 2, 10, 2, 0, 40 + 1.5f * 11, -1.25f},
        {"away from the halfway line: to the touch line first", 1, 1, 3, 5, 0, 0, -1.25f},
        {"indoors", 1, 1, 3, 0, 6, 12 + 1.5f * 4, -1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine(c.matchType);
        // Two yards from the halfway line still counts as being at the tunnel; five yards away he
        // is first sent to the touch line, with x beyond it 0.
        TPlayer& p = On(c.team, c.selectionNo, 0, Y(c.zYards));
        float x = 0, z = 0;
        p.GetTunnelPosition(x, z, c.half);
        EXPECT_FLOAT_EQ(x, static_cast<float>(engine_->SideLineL) - Y(c.xYards));
        EXPECT_FLOAT_EQ(z, Y(c.zFile));
    }
    // Everyone put there at once.
    NewEngine();
    TPlayer& a = On(1, 2, 0, 0);
    TPlayer& b = On(2, 5, 0, 0);
    // The argument is the half, so side 1 gets the second-half file, +1.25. This call moves the
    // footballers as well as setting their destinations.
    TPlayer::SetTunnelPositions(2);
    for (TPlayer* p : {&a, &b}) {
        EXPECT_FLOAT_EQ(p->GetX(), p->m_desX);
        EXPECT_FLOAT_EQ(p->GetZ(), p->m_desZ);
    }
    EXPECT_FLOAT_EQ(a.m_desZ, Y(1.25f));
    EXPECT_FLOAT_EQ(b.m_desX, static_cast<float>(engine_->SideLineL) - Y(40 + 1.5f * 6));
}

TEST_F(PlacesTest, ShootOutHuddle)
{
    struct Case {
        int team, selectionNo;
        float x, z; // yards; z 0 for the keeper's line
    };
    // Outfield places lie 2 * (number + 1) yards from the middle: number 3 at 8, number 10 at 22,
    // side 1 to the left and side 2 to the right. Keepers do not follow that rule and wait 16
    // yards out, a yard behind GoalLine1.
    for (const Case c : {Case{1, 3, -8, 15}, Case{2, 3, 8, 15}, Case{1, 10, -22, 15}, Case{1, 0, -16, 0},
                         Case{2, 0, 16, 0}}) {
        SCOPED_TRACE(std::to_string(c.team) + "/" + std::to_string(c.selectionNo));
        TPlayer& p = On(c.team, c.selectionNo, 0, 0);
        float x = 0, z = 0;
        p.GetHuddlePosition(x, z);
        EXPECT_FLOAT_EQ(x, Y(c.x));
        EXPECT_FLOAT_EQ(z, c.selectionNo == 0 ? engine_->GoalLine1 + Y(1) : Y(c.z));
    }
}

TEST_F(PlacesTest, KickOffPlacesStayInTheOwnHalfAndSpreadTheMiddle)
{
    engine_->m_PlayStatus = 7;
    // Three yards cut to whole world units, the gap each side has to keep from the halfway line.
    const float b = static_cast<float>(static_cast<int>(Y(3)));
    for (int team : {1, 2})
        for (int n = 1; n <= 10; ++n) {
            TPlayer& p = On(team, n, 0, 0);
            p.UpdateDestination();
            if (team == 1) {
                EXPECT_LE(p.m_desZ, -b) << n;
            } else {
                EXPECT_GE(p.m_desZ, b) << n;
            }
        }
    struct Case {
        int selectionNo;
        float fromX, toX; // yards
    };
    // The spread, with the set-piece spot far off: nobody is in its way.
    ball_->m_iSetPieceX = static_cast<int>(Y(60));
    // Numbers 7 and 3 both start on the middle and are sent two yards to opposite sides, 5 and 8
    // may stay where they are, and 1 is moved four yards out, from -1.9 to -5.9. Each also starts
    // with z 0 and must be pulled back into his own half.
    for (const Case c : {Case{7, 0, 2}, Case{3, 0, -2}, Case{5, 1, 1}, Case{8, 2, 2}, Case{1, -1.9f, -5.9f}}) {
        SCOPED_TRACE(c.selectionNo);
        TPlayer& p = On(1, c.selectionNo, 0, 0);
        p.m_desX = Y(c.fromX);
        p.m_desZ = 0;
        p.CheckCentrePositions(0);
        EXPECT_NEAR(p.m_desX, Y(c.toX), 1e-3f);
        EXPECT_FLOAT_EQ(p.m_desZ, -b);
    }
    // Near the spot he is sent clear of it, still in his own half.
    ball_->m_iSetPieceX = 0;
    TPlayer& near = On(1, 6, 0, 0);
    near.m_desX = Y(4), near.m_desZ = -Y(2);
    near.CheckCentrePositions(0);
    // He wanted a place about 4.5 yards from the spot and must end more than 11 yards from it. The
    // check below makes sure that moving him away has not carried him over the halfway line.
    EXPECT_GT(GetDistance(near.m_desX, near.m_desZ, 0, 0), Y(11));
    EXPECT_LE(near.m_desZ, -b);
    // Still beyond the touch line: out of the tunnel first.
    TPlayer& late = On(2, 4, engine_->SideLineL - Y(30), 0);
    late.UpdateDestination();
    EXPECT_FLOAT_EQ(late.m_desX, static_cast<float>(engine_->SideLineL));
    EXPECT_FLOAT_EQ(late.m_desZ, Y(1.25f));
}

TEST_F(PlacesTest, TheInjuredAndSentOffLeaveAtTheNextStoppage)
{
    struct Case {
        const char* name;
        int playStatus, state, injured, reds, yellows, after;
    };
    // Leaving takes a stoppage and a footballer on his feet: in play the injured man stays on, and
    // one who is down or sliding keeps that state for now. Two yellows count as a red, one does
    // not.
    const std::vector<Case> cases = {
        {"injured in play stays on", 1, TPlayer::kFormation, 1, 0, 0, TPlayer::kFormation},
        {"injured at a goal kick", 3, TPlayer::kFormation, 1, 0, 0, TPlayer::kSentOff},
        {"injured and still down", 3, TPlayer::kFallenOver, 1, 0, 0, TPlayer::kFallenOver},
        {"red card", 3, TPlayer::kFormation, 0, 1, 0, TPlayer::kSentOff},
        {"second yellow", 3, TPlayer::kFormation, 0, 0, 2, TPlayer::kSentOff},
        {"one yellow", 3, TPlayer::kFormation, 0, 0, 1, TPlayer::kFormation},
        {"red card while sliding", 3, TPlayer::kSliding, 0, 1, 0, TPlayer::kSliding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        TPlayer& p = On(1, 4, 0, 0);
        p.m_state = c.state;
        // Stamped now, so that the fallen and sliding cases have not served their waiting time;
        // otherwise the same call could put them back in formation first.
        p.m_fallcount = static_cast<int>(MatchMillisecs());
        p.m_Person->m_MatchInjured = c.injured;
        p.m_Person->m_MatchReds = c.reds;
        p.m_Person->m_MatchYellows = c.yellows;
        p.UpdateDestination();
        EXPECT_EQ(p.m_state, c.after);
    }
    // Sent off: beyond the left touch line, not kept on the pitch.
    engine_->m_PlayStatus = 1;
    TPlayer& off = On(1, 6, 0, 0);
    off.m_state = TPlayer::kSentOff;
    off.UpdateDestination();
    // Fifteen yards beyond the touch line, so his destination is not pulled back on to the pitch
    // as others are.
    EXPECT_FLOAT_EQ(off.m_desX, engine_->SideLineL - Y(15));
    EXPECT_FLOAT_EQ(off.m_desZ, 0);
}

TEST_F(PlacesTest, TimedStatesReturnToFormation)
{
    struct Case {
        int state;
        float wait; // ms
    };
    {
        TPlayer* p = &On(1, 4, 0, 0);
        p->m_Person->m_AbTacklingF = 50;
        p->m_Person->m_AbHeadingF = 100;
        // Each wait belongs to the abilities set above: with tackling 50 a slide lasts three
        // quarters of cSlideWait, with heading 100 a diving header lasts the whole of it, and a
        // dive lasts half.
        const Case cases[] = {{TPlayer::kFallenOver, engine_->cFallWait},
                              {TPlayer::kSliding, engine_->cSlideWait * 0.75f},
                              {TPlayer::kDivingHeader, engine_->cSlideWait},
                              {TPlayer::kDiving, engine_->cSlideWait * 0.5f}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.state);
            p->m_state = c.state;
            p->m_fallcount = static_cast<int>(MatchMillisecs());
            const int step = MatchClock().UpdateTime();
            // Cut to whole steps: a wait of 1005 ms at 10 ms a step gives 100 steps, and after
            // 1000 ms he must still be down. The two further steps reach 1020 ms, past the wait.
            const int before = static_cast<int>(c.wait) / step; // steps that stay within the wait
            for (int i = 0; i < before; ++i) {
                Step();
                p->UpdateDestination();
                ASSERT_EQ(p->m_state, c.state) << i;
            }
            Step(2);
            p->UpdateDestination();
            EXPECT_EQ(p->m_state, TPlayer::kFormation);
        }
    }
}

// ---- chasing --------------------------------------------------------------------------------

TEST_F(PlacesTest, ChasingALooseOrAHeldBall)
{
    TPlayer& p = On(1, 4, 0, 0);
    p.m_state = TPlayer::kChasing;
    BallAt(Y(5), Y(5));
    e3d::PositionEntity(ball_->meta_entity, Y(8), 0, Y(8));
    // Loose and low: where he meets it (a still ball: its look-ahead point).
    p.UpdateDestination();
    EXPECT_FLOAT_EQ(p.m_desX, Y(8));
    // High, with a dive spot: the look-ahead point when free, the dive spot when pressed.
    e3d::PositionEntity(ball_->mesh, Y(5), p.m_height + 10, Y(5));
    ball_->m_iDiveSpotX = static_cast<int>(Y(6)), ball_->m_iDiveSpotZ = static_cast<int>(Y(7));
    // Six yards to the nearest opponent leaves him free to wait for the ball further on; four
    // yards counts as pressed and sends him to the dive spot.
    p.m_DistToNearestOpponent = 6;
    p.UpdateDestination();
    EXPECT_FLOAT_EQ(p.m_desZ, Y(8));
    p.m_DistToNearestOpponent = 4;
    p.UpdateDestination();
    EXPECT_FLOAT_EQ(p.m_desZ, static_cast<float>(ball_->m_iDiveSpotZ));

    // A nearer team-mate holds it close: the first second of every four he covers.
    BallAt(Y(5), Y(5));
    TPlayer& holder = On(1, 9, Y(5), Y(5));
    // The holder is one yard from the ball and moving, the chaser six yards away: the team-mate
    // has it under control.
    holder.m_DistanceToBall = 1;
    holder.vecVelocity.X = 3;
    p.m_DistanceToBall = 6;
    ball_->m_iControlledBy = holder.PersonId();
    while (MatchMillisecs() % 4000 != 0) Step();
    // The clock has been run to a whole multiple of four seconds, the start of the covering
    // second.
    p.UpdateDestination();
    const float covering = p.m_desZ;
    EXPECT_LT(covering, Y(5)); // between the ball and his own goal
    // One second later that part of the cycle is over and he goes for the ball itself again.
    Step(1000 / MatchClock().UpdateTime());
    p.UpdateDestination();
    EXPECT_FLOAT_EQ(p.m_desZ, Y(5));
}

// ---- the whole team -------------------------------------------------------------------------

TEST_F(PlacesTest, AllInPositionIgnoresTakerBuddySubstitutesAndTheSentOff)
{
    engine_->m_PlayStatus = 4;
    TPlayer& a = On(1, 4, 0, 0);
    TPlayer& taker = On(1, 7, Y(30), 0);
    TPlayer& buddy = On(1, 8, Y(-30), 0);
    TPlayer& sub = On(1, 12, Y(20), 0);
    TPlayer& off = On(2, 6, Y(20), Y(20));
    off.m_state = TPlayer::kSentOff;
    ball_->m_iSetPieceTaker = taker.PersonId();
    ball_->m_iSetPieceBuddy = buddy.PersonId();
    // All are told to be at the centre spot, so the other four are 20 yards or more out of place.
    // They must not count, which leaves the answer to the one footballer near his place.
    for (TPlayer* p : {&a, &taker, &buddy, &sub, &off}) p->m_desX = p->m_desZ = 0;
    // The tolerance is three yards: 2.9 off is in position, 3.1 is not.
    a.m_desX = Y(2.9f);
    EXPECT_EQ(TPlayer::CheckAllPlayersInPosition(), 1);
    a.m_desX = Y(3.1f);
    EXPECT_EQ(TPlayer::CheckAllPlayersInPosition(), 0);
}

TEST_F(PlacesTest, QuickSetPlacesEveryoneAtRestUnlessSomebodyIsDown)
{
    engine_->m_PlayStatus = 3;
    TPlayer& a = On(1, 4, Y(5), Y(5));
    TPlayer& b = On(2, 7, engine_->SideLineL - Y(20), 0);
    TPlayer& down = On(2, 8, Y(-5), Y(5));
    for (TPlayer* p : {&a, &b, &down}) {
        p->vecVelocity.X = 2;
        // A recognisable stamp: still 123 after the refused call, it shows that no new place was
        // worked out.
        p->m_positioningtime = 123;
    }
    down.m_state = TPlayer::kFallenOver;
    // A fresh fall, so that its wait has not run out and he really is down for the call.
    down.m_fallcount = static_cast<int>(MatchMillisecs());
    TPlayer::QuickSetPositions();
    // One fallen footballer stops the placing for everyone: the others keep their position, speed
    // and stamp.
    EXPECT_EQ(engine_->QuickSet, 0);
    EXPECT_EQ(a.m_positioningtime, 123);
    EXPECT_FLOAT_EQ(a.GetX(), Y(5));
    EXPECT_EQ(a.vecVelocity.X, 2);

    down.m_state = TPlayer::kFormation;
    TPlayer::QuickSetPositions();
    EXPECT_EQ(engine_->QuickSet, 1);
    for (TPlayer* p : {&a, &b, &down}) {
        EXPECT_FLOAT_EQ(p->GetX(), p->m_desX);
        EXPECT_FLOAT_EQ(p->GetZ(), p->m_desZ);
        EXPECT_EQ(p->vecVelocity.X, 0);
        EXPECT_EQ(p->MyAnimSeq, p->CANIM_STAND);
        EXPECT_EQ(p->m_positioningtime, static_cast<int>(MatchMillisecs()));
        // The second footballer started 20 yards beyond the left line; he too ends at least four
        // yards inside it.
        EXPECT_GE(p->m_desX, engine_->SideLineL + Y(4) - 1e-3f);
    }
}

TEST_F(PlacesTest, PenaltyTakerFromASortedCopy)
{
    TPlayer& four = On(1, 4, 0, 0);
    On(1, 0, 0, 0);
    TPlayer& seven = On(1, 7, 0, 0);
    On(1, 12, 0, 0);
    On(2, 9, 0, 0);
    On(2, 0, 0, 0);
    // Copied before the calls and compared after them: choosing a taker must leave the shared list
    // in its order, and sortby with it, since other code walks the same list.
    const std::vector<TGameObject*> before = TGameObject::List();
    TGameObject::sortby = 23;
    // The highest number goes first, without substitute 12: 7, then 4. A third kick finds no
    // further outfield footballer and gives 4 again instead of the keeper, and a side that has
    // nobody gives null.
    EXPECT_EQ(TPlayer::SelectPenaltyTaker(1, 1), &seven);
    EXPECT_EQ(TPlayer::SelectPenaltyTaker(1, 2), &four);
    EXPECT_EQ(TPlayer::SelectPenaltyTaker(1, 3), &four);
    EXPECT_EQ(TPlayer::SelectPenaltyTaker(3, 1), nullptr);
    EXPECT_EQ(TGameObject::List(), before);
    EXPECT_EQ(TGameObject::sortby, 23);
}

TEST_F(PlacesTest, ResetCelebrationsReturnsEveryoneToFormation)
{
    TPlayer& a = On(1, 9, 0, 0);
    a.m_state = TPlayer::kCelebrate;
    // State, choice and running animation are set together, because all three have to be cleared.
    a.m_Celebrate = a.MyAnimSeq = a.CANIM_CELEBRATE3;
    TPlayer::ResetCelebrations();
    EXPECT_EQ(a.m_state, TPlayer::kFormation);
    EXPECT_EQ(a.m_Celebrate, 0);
    EXPECT_EQ(a.MyAnimSeq, 0);
}

// ---- hooks of later parts -------------------------------------------------------------------

TEST_F(PlacesTest, ThePlacesReachNoStandIn)
{
    ClearNullMembersReached();
    engine_->m_PlayStatus = 5;
    ball_->m_iSetPieceZ = engine_->GoalLine1 - static_cast<int>(Y(20));
    TPlayer& keeper = On(2, 0, 0, 0);
    TPlayer& p = On(2, 10, 0, 0);
    // Several rounds for a keeper and an outfield footballer of the side defending a free kick;
    // afterwards the log must hold none of the four names.
    for (int i = 0; i < 3; ++i) {
        keeper.UpdateDestination();
        p.UpdateDestination();
    }
    const std::vector<std::string> reached = NullMembersReached();
    for (const char* name : {"TPlayer::GetKeeperLocation", "TPlayer::CheckEncroachment", "TPlayer::Motion",
                             "TPlayer::CheckMarking"})
        EXPECT_EQ(std::count(reached.begin(), reached.end(), name), 0) << name;
    ClearNullMembersReached();
}

// ---- the dribbler's route -------------------------------------------------------------------

class RouteTest : public PlacesTest {
protected:
    void SetUp() override
    {
        PlacesTest::SetUp();
        // Comes after the base set-up, since the grid belongs to the engine made there. A test
        // that calls NewEngine has to call UseGrid again.
        UseGrid();
    }
    // What the squads' set-up does for the path finder.
    void UseGrid()
    {
        // Whole-number cell sizes: a remainder of the pitch that does not fill a cell is dropped,
        // and the expected cell centres below are worked out from the same rounded sizes.
        engine_->astar_tsx = static_cast<int>(engine_->PitchWidth) / engine_->astar_cols;
        engine_->astar_tsy = static_cast<int>(engine_->PitchLength) / engine_->astar_rows;
        engine_->pathfinder.SetMap(engine_->Grid, engine_->astar_cols, engine_->astar_rows);
        engine_->pathfinder.Diagonals = 1;
        // No chance in the search, so the same positions give the same route each time.
        engine_->pathfinder.Randomity = 0;
    }
    // The direct dribbling target from where he stands, kept on the pitch
    // as every destination is.
    std::pair<float, float> DirectTarget(TPlayer& d)
    {
        // DoDribbling writes its target into the footballer, so his destination is saved and put
        // back. The caller can then compare the two without the one overwriting the other.
        const float x = d.m_desX, z = d.m_desZ;
        d.DoDribbling();
        std::pair<float, float> out{d.m_desX, d.m_desZ};
        // UpdateDestination keeps its result on the pitch; without the same treatment here the two
        // could differ near an edge.
        d.ValidatePitchPosition(out.first, out.second, 0);
        d.m_desX = x, d.m_desZ = z;
        return out;
    }
    // Side 1 attacks GoalLine1: a dribbler 60 yards out with an opponent 10 yards ahead.
    TPlayer& Dribbler(float x = 0, float yardsOut = 60)
    {
        const float z = engine_->GoalLine1 - Y(yardsOut);
        TPlayer& d = On(1, 9, x, z);
        d.m_state = TPlayer::kDribbling;
        d.m_DistanceToGoalOpp = yardsOut;
        d.m_DistToNearestOpponentAhead = 10;
        blocker = &On(2, 5, x, z + Y(10));
        e3d::PositionEntity(blocker->meta_entity, x, 0, z + Y(10));
        // The opponent is ten yards nearer the goal than the dribbler, 50 against 60, so the
        // dribbler is not clean through and a route is worth seeking.
        blocker->m_DistanceToGoalOwn = yardsOut - 10;
        return d;
    }
    TPlayer* blocker = nullptr;
};

TEST_F(RouteTest, TheDribblerHeadsForTheNextCellOfARouteRoundTheOpponents)
{
    TPlayer& d = Dribbler();
    d.UpdateDestination();
    EXPECT_NE(std::pair(d.m_desX, d.m_desZ), DirectTarget(d));
    const TPathfinder& f = engine_->pathfinder;
    // The checks below read the route's second cell, so it has to hold at least two.
    ASSERT_GE(f.Paths, 2);
    int sx = 0, sy = 0, tx = 0, ty = 0, bx = 0, by = 0;
    // With 0 this gives the cell he stands in, with 1 the cell he is heading for. The route is a
    // flat list of x, y pairs, so the first two entries are the start and the last two the target.
    d.GetAStarXY(sx, sy, 0);
    d.GetAStarXY(tx, ty, 1);
    blocker->GetAStarXY(bx, by, 0);
    EXPECT_EQ(f.Route[0], sx);
    EXPECT_EQ(f.Route[1], sy);
    EXPECT_EQ(f.Route[f.Route.size() - 2], tx);
    EXPECT_EQ(f.Route.back(), ty);
    // 1 marks a blocked cell: the opponent's own and the border ones. The dribbler's cell has to
    // be 0.
    EXPECT_EQ(engine_->Grid[bx][by], 1);
    EXPECT_EQ(engine_->Grid[0][10], 1);
    EXPECT_EQ(engine_->Grid[10][engine_->astar_rows - 1], 1);
    EXPECT_EQ(engine_->Grid[sx][sy], 0);
    // The centre of the route's second cell, next to his own.
    const int cx = f.Route[2], cy = f.Route[3];
    EXPECT_LE(std::abs(cx - sx), 1);
    EXPECT_LE(std::abs(cy - sy), 1);
    // Cells count from a corner while the pitch has its origin in the middle, so half the width is
    // taken off the cell's centre. With cells 30 wide, cell 4 has its centre at 15 + 120 = 135
    // from the edge.
    EXPECT_FLOAT_EQ(d.m_desX,
                    static_cast<float>(engine_->astar_tsx / 2 + cx * engine_->astar_tsx) - engine_->PitchWidth / 2);
    EXPECT_FLOAT_EQ(d.m_desZ,
                    static_cast<float>(engine_->astar_tsy / 2 + cy * engine_->astar_tsy) - engine_->PitchLength / 2);
    // The same search gives the same step.
    const float x = d.m_desX, z = d.m_desZ;
    d.UpdateDestination();
    EXPECT_EQ(d.m_desX, x);
    EXPECT_EQ(d.m_desZ, z);
}

TEST_F(RouteTest, TheDirectTargetWhereNoRouteIsSought)
{
    struct Case {
        const char* name;
        float yardsOut = 60, ahead = 10, blockerToOwnGoal = -1, x = 0;
    };
    // Each case breaks one condition for a route and leaves the others met: 49 yards out, the
    // opponent 70 yards from his goal and so behind the dribbler's 60, an opponent 7.9 yards
    // ahead, or a start at the edge of the pitch.
    const std::vector<Case> cases = {
        {.name = "inside 50 yards", .yardsOut = 49},
        {.name = "clean through", .blockerToOwnGoal = 70},
        {.name = "an opponent close ahead", .ahead = 7.9f},
        {.name = "in a border cell", .x = -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        UseGrid();
        // A negative x is a mark and not a place: it stands for one unit inside the left touch
        // line, which lies in a blocked border cell.
        TPlayer& d = Dribbler(c.x < 0 ? static_cast<float>(engine_->SideLineL) + 1 : c.x, c.yardsOut);
        d.m_DistToNearestOpponentAhead = c.ahead;
        if (c.blockerToOwnGoal >= 0) blocker->m_DistanceToGoalOwn = c.blockerToOwnGoal;
        // Taken before the update; DirectTarget restores the destination, so it does not affect
        // the call that follows.
        const auto direct = DirectTarget(d);
        d.UpdateDestination();
        EXPECT_EQ(std::pair(d.m_desX, d.m_desZ), direct);
    }
}

TEST_F(RouteTest, ANewMatchStartsWithAFreshPathFinder)
{
    Dribbler().UpdateDestination();
    ASSERT_GE(engine_->pathfinder.Paths, 2);
    NewEngine();
    // Route, map and settings all start empty with the new engine, so nothing of the last match's
    // search can steer a dribbler in the next one.
    EXPECT_EQ(engine_->pathfinder.Paths, 0);
    EXPECT_TRUE(engine_->pathfinder.Route.empty());
    EXPECT_EQ(engine_->pathfinder.MapWidth(), 0);
    EXPECT_EQ(engine_->pathfinder.Diagonals, 0);
}

} // namespace
