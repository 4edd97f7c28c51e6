// Assisted aiming: the quick-pass target, the weighted pass, the cross zone
// and the cross, and the aim and weight of shots, chips and clearances.
#include "motion_fixture.h"

#include "app/random.h"
#include "game/match/core/match_view.h"
#include "scripted_input.h"

#include <cmath>
#include <vector>

namespace {

using motiontest::MotionTest;

// Headings here are in degrees while std::cos and std::sin take radians, so each heading is
// multiplied by this first.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Each test places footballers on a fresh pitch, sets the stick, ability or state fields by hand,
// calls one aiming method and compares three results: the returned bearing, m_kickpower and
// m_kicktype. The aiming methods write the last two back into the player, so a test that calls one
// repeatedly sets m_kicktype again before the call. Headings are in degrees, 0 along positive x
// and 90 along negative z. Expected weights are worked out in yards or world units, never read
// back from the method under test.
class AimTest : public MotionTest {
protected:
    void SetUp() override
    {
        MotionTest::SetUp();
        // A fixed seed makes the draws repeat from run to run. Tests that predict a draw seed
        // again themselves.
        SeedRnd(5);
    }
    void TearDown() override
    {
        // A test can install a view that lives on its own stack, so the global pointer has to be
        // dropped before the next test runs.
        SetMatchView(nullptr);
        MotionTest::TearDown();
    }
    // The user's footballer at (x, z), pushing nowhere.
    TPlayer& User(float px, float pz)
    {
        TPlayer& p = On(1, 7, px, pz);
        // The aiming methods branch on the controller: a human's stick and prepared kick count,
        // while the computer draws its choices at random.
        p.m_controller = TPlayer::kHuman;
        return p;
    }
    // A team-mate (side 1) at a heading and distance in yards from p.
    TPlayer& MateAt(const TPlayer& p, float heading, float yards, int team = 1)
    {
        // The angle is negated because headings grow towards negative z. Heading 90 at 10 yards
        // leaves x unchanged and puts the mate at z minus 10 yards.
        const float wx = p.GetX() + Y(yards) * static_cast<float>(std::cos(-heading * kRad));
        const float wz = p.GetZ() + Y(yards) * static_cast<float>(std::sin(-heading * kRad));
        return On(team, 5, wx, wz);
    }
    // The stick pushed fully towards a heading.
    static void Push(TPlayer& p, float heading, float length = 1)
    {
        TJoyDevice& joy = p.Joy();
        joy.direction = joy.direction2 = heading;
        joy.inputvectorlength = length;
        // The axes do not follow the heading: axis_x takes the whole length whatever the
        // direction. A test that depends on the axes must set them after this call or instead of
        // it.
        joy.axis_x = length, joy.axis_y = 0;
    }
    // One Advance counts as 10 ms and the division drops any remainder, so ms should be a multiple
    // of 10: Later(95) would pass only 90 ms.
    static void Later(int ms) { for (int i = 0; i < ms / 10; ++i) MatchClock().Advance(); }
    // The sign is flipped to match the sense of headings used by MateAt and Push. The result keeps
    // its fraction, whereas the aiming methods return whole degrees, hence the casts to int in the
    // expectations.
    static float Bearing(const TPlayer& p, float x, float z) { return -GetDirection(p.GetX(), p.GetZ(), x, z); }
    float Yd(const TPlayer& p, float x, float z) const
    {
        // Dividing by pitchscale turns world units into yards, the unit in which crosses and shots
        // are weighted.
        return GetDistance(p.GetX(), p.GetZ(), x, z) / engine_->pitchscale;
    }
};

// ---- the quick-pass target ------------------------------------------------------------------

TEST_F(AimTest, TheTargetIsTheMateNearestTheDirectionAndDistanceDecidesWithinTenDegrees)
{
    struct Mate {
        float off, yards; // degrees off the push, yards away
    };
    struct Case {
        const char* name;
        Mate first, second;
        int winner; // 0 first, 1 second, -1 none
    };
    // The rule compares how far each mate is off the push. With 0 and 6 degrees the gap is 6, so
    // 10 yards beats 30; with 0 and 14 the gap is 14, so the mate at 40 yards beats the one at 5.
    // Swapped orders show that the result does not hang on who was placed first.
    const std::vector<Case> cases = {
        {"within 10 degrees: the nearer", {0, 30}, {6, 10}, 1},
        {"within 10 degrees, the other order", {6, 10}, {0, 30}, 0},
        {"within 10 degrees, other side of the push", {-4, 12}, {4, 25}, 0},
        {"more than 10 degrees nearer wins however far", {0, 40}, {14, 5}, 0},
        {"the same, the other order", {14, 5}, {0, 40}, 1},
        {"beyond 45 degrees nobody", {50, 10}, {-60, 10}, -1},
        {"one within 45", {50, 10}, {40, 30}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case keeps the mates of the case before from being candidates.
        NewEngine();
        TPlayer& p = User(0, -Y(20));
        // With offsets from -60 to 50 the mates stand at headings 240 to 350, so no case crosses
        // the wrap at 360.
        const float push = 300;
        TPlayer& a = MateAt(p, push + c.first.off, c.first.yards);
        TPlayer& b = MateAt(p, push + c.second.off, c.second.yards);
        Push(p, push);
        p.UpdateQuickPassId();
        // A target id of 0 means that nobody was found.
        const int expected = c.winner == 0 ? a.PersonId() : c.winner == 1 ? b.PersonId() : 0;
        EXPECT_EQ(p.m_iQuickPassId, expected);
    }
}

TEST_F(AimTest, OnlyFreeTeamMatesAreTargetsAndOpenPlayNeedsAPush)
{
    TPlayer& p = User(0, -Y(20));
    // Both decoys stand closer to the push than the mate added later at 20 degrees, by more than
    // 10 degrees, so either would win if it were wrongly counted.
    TPlayer& opponent = MateAt(p, 0, 10, 2);
    TPlayer& off = MateAt(p, 2, 12);
    off.m_state = TPlayer::kSentOff;
    Push(p, 0);
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, 0) << "an opponent and a sent-off mate";

    TPlayer& mate = MateAt(p, 20, 15);
    // No time has passed since the last search. This one still runs because the 100 ms wait
    // applies only while a target is held.
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, mate.PersonId());
    (void)opponent;

    // Without a push his facing is the reference, but open play drops the target.
    Later(100);
    // A length of 0.1 is too short to count as a push.
    Push(p, 0, 0.1f);
    p.Joy().axis_x = 0.2f, p.Joy().axis_y = -0.2f;
    // He faces the mate exactly, so the target is lost for want of a push and not because the mate
    // is out of reach.
    p.m_facing = 20;
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, 0);
}

TEST_F(AimTest, TheSearchRunsAtMostEvery100MsWhileATargetExists)
{
    TPlayer& p = User(0, -Y(20));
    TPlayer& right = MateAt(p, 0, 10);
    TPlayer& left = MateAt(p, 180, 10);
    Push(p, 0);
    p.UpdateQuickPassId();
    ASSERT_EQ(p.m_iQuickPassId, right.PersonId());
    Push(p, 180);
    // The push has already turned round, but 90 ms is still inside the wait. The next 10 ms bring
    // it to exactly 100, which is enough for a new search.
    Later(90);
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, right.PersonId()) << "kept until 100 ms have passed";
    Later(10);
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, left.PersonId());

    // At a penalty nobody is a target, at once.
    engine_->m_PlayStatus = 6;
    // The clock has not moved since the last search, so the penalty rule must act ahead of the 100
    // ms wait.
    p.UpdateQuickPassId();
    EXPECT_EQ(p.m_iQuickPassId, 0);
}

TEST_F(AimTest, TheUsersStepKeepsHisTargetFresh)
{
    matchtest::TScriptedInput input;
    TPlayer& p = User(0, -Y(20));
    p.Joy().DeviceType = TJoyDevice::kKeyboard;
    // Here the push comes from a pressed key and passes through Update, instead of being written
    // into the stick as Push does.
    input.Press(p.Joy().btn_right);
    TPlayer& right = MateAt(p, 0, 10);
    MateAt(p, 180, 10);
    // The loop stops at the first target found. If none appears within 20 steps it ends anyway and
    // the expectation below fails.
    for (int i = 0; i < 20 && p.m_iQuickPassId == 0; ++i) {
        MatchClock().Advance();
        p.Update();
    }
    EXPECT_EQ(p.m_iQuickPassId, right.PersonId());
}

// ---- the quick pass -------------------------------------------------------------------------

TEST_F(AimTest, APassIsWeightedToWhereTheTargetIsHeading)
{
    ball_->TopSpeed = 40; // the table's distances are chosen for this top speed
    // Kept in a local because w reads it for the whole table and each case sets the ball's speed
    // from it again.
    const float top = ball_->TopSpeed;
    struct Case {
        int type;
        float yards;
        float power;
    };
    // The basic weight of a pass is its length in world units divided by the ball's top speed.
    auto w = [&](float yards) { return Y(yards) / top; };
    // Type 2 multiplies the basic weight by 1.3 with a floor of 20, type 3 uses it as it is with a
    // floor of 16, and type 6 multiplies by 1.4 and stays between 16 and 32. Short distances hit
    // the floors, long ones show the factor, and 140 yards hits the ceiling of type 6.
    const std::vector<Case> cases = {
        {2, 10, 20},
        {2, 120, w(120) * 1.3f},
        {3, 10, 16},
        {3, 120, w(120)},
        {6, 10, 16},
        {6, 80, w(80) * 1.4f},
        {6, 140, 32},
    };
    // These four checks guard the table itself: if the pitch scale changed, a row meant to show a
    // factor could land on a floor or ceiling and prove nothing.
    ASSERT_GT(w(120) * 1.3f, 20) << "the table needs a pass above its floor";
    ASSERT_LT(w(80) * 1.4f, 32);
    ASSERT_GT(w(80) * 1.4f, 16);
    ASSERT_GT(w(140) * 1.4f, 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.yards << " yd");
        NewEngine();
        // Set again after NewEngine, so that the pass is weighted with the same speed as the
        // expected values.
        ball_->TopSpeed = top;
        TPlayer& p = User(-Y(20), engine_->GoalLine2 + Y(5));
        TPlayer& t = On(1, 9, Y(20), 0); // stands elsewhere
        const float mx = -Y(20), mz = p.GetZ() + Y(c.yards);
        // meta_entity marks where he is heading. It is far from where he stands, so a pass aimed
        // at his body would give a different bearing.
        e3d::PositionEntity(t.meta_entity, mx, 0, mz);
        p.m_iQuickPassId = t.PersonId();
        p.m_kicktype = c.type;
        // The prepared power of 3 is below both floors, so the expected value can only come from
        // QuickPass working it out.
        p.m_kickpower = 3;
        ball_->vecVelocity.SetXYZ(3, 1, 4);
        const int bearing = p.QuickPass();
        EXPECT_NEAR(p.m_kickpower, c.power, 1e-3);
        EXPECT_EQ(bearing, static_cast<int>(Bearing(p, mx, mz)));
        EXPECT_EQ(ball_->m_iBallQuickPassId, t.PersonId());
        // The pass stops the ball's horizontal movement but leaves its vertical speed of 1 alone.
        EXPECT_EQ(ball_->vecVelocity.X, 0);
        EXPECT_EQ(ball_->vecVelocity.Z, 0);
        EXPECT_EQ(ball_->vecVelocity.Y, 1);
        EXPECT_EQ(p.m_kicktype, c.type);
    }
}

TEST_F(AimTest, AStrikerWaitingInTheBoxIsPassedWhereHeStandsAndAimsStayOnThePitch)
{
    TPlayer& p = User(0, -Y(10));
    TPlayer& t = On(1, 9, Y(3), engine_->GoalLine1 - Y(8));
    t.m_DistanceToGoalOwn = 140, t.m_DistanceToGoalOpp = 8;
    // His heading point is moved well away from him, so the bearing shows that his own position
    // was used this close to goal.
    e3d::PositionEntity(t.meta_entity, -Y(10), 0, 0);
    p.m_iQuickPassId = t.PersonId();
    p.m_kicktype = 2;
    EXPECT_EQ(p.QuickPass(), static_cast<int>(Bearing(p, t.GetX(), t.GetZ())));

    // A target heading over the touch line: the aim comes back 4 yards inside it.
    TPlayer& wide = On(1, 10, Y(20), 0);
    e3d::PositionEntity(wide.meta_entity, engine_->SideLineR + Y(5), 0, Y(10));
    p.m_iQuickPassId = wide.PersonId();
    // The heading point is 5 yards over the line, so the aim moves 9 yards back in x. Its z is
    // inside the pitch and stays as it was.
    const float ax = engine_->SideLineR - Y(4), az = Y(10);
    EXPECT_EQ(p.QuickPass(), static_cast<int>(Bearing(p, ax, az)));
    // The weight follows the corrected aim, with the factor 1.3 and floor 20 of type 2, not the
    // distance to the point off the pitch.
    EXPECT_NEAR(p.m_kickpower, std::max(GetDistance(p.GetX(), p.GetZ(), ax, az) / ball_->TopSpeed * 1.3f, 20.0f),
                1e-3);

    // A target no longer on the pitch: bearing 0, the ball still names him.
    p.m_iQuickPassId = 99999;
    // 0 is also a real bearing, as a knock-on straight along x shows, so the return value alone
    // does not tell that the target was missing.
    EXPECT_EQ(p.QuickPass(), 0);
    EXPECT_EQ(ball_->m_iBallQuickPassId, 99999);
}

TEST_F(AimTest, WithoutATargetALowPassIsAKnockOnOrACrossWhenWide)
{
    TPlayer& p = User(0, -Y(20));
    // At 90 degrees he is outside the 45 degrees searched, which leaves the passer without a
    // target.
    MateAt(p, 90, 10); // far off the push
    Push(p, 0);
    p.UpdateQuickPassId();
    ASSERT_EQ(p.m_iQuickPassId, 0);
    p.m_kicktype = 2, p.m_kickpower = 3;
    EXPECT_EQ(p.QuickPass(), 0);
    // A knock-on has its own power of 8, replacing the prepared 3, and goes where the stick
    // points. Its bearing is cut to whole degrees: 123.7 gives 123.
    EXPECT_EQ(p.m_kickpower, 8);
    EXPECT_EQ(p.m_kicktype, 2);
    Push(p, 123.7f);
    EXPECT_EQ(p.QuickPass(), 123);

    // Wide near the byline he attacks: a cross to 12 yards out.
    e3d::PositionEntity(p.mesh, engine_->PenBoxR + Y(4), 0, engine_->GoalLine1 - Y(10));
    p.m_kicktype = 2, p.m_kickpower = 3;
    const float cz = engine_->GoalLine1 - Y(12);
    EXPECT_EQ(p.QuickPass(), static_cast<int>(Bearing(p, 0, cz)));
    // The cross keeps the prepared type 2, which weights it at twice the distance in yards.
    EXPECT_NEAR(p.m_kickpower, Yd(p, 0, cz) * 2, 1e-3);
    // A cross is meant for nobody in particular, which the ball records as -1 instead of a
    // person's id.
    EXPECT_EQ(ball_->m_iBallQuickPassId, -1);
}

// ---- crosses ----------------------------------------------------------------------------------

TEST_F(AimTest, TheCrossZoneIsWideOfTheBoxesWithin19YardsOr14ForTheComputer)
{
    struct Case {
        float x;     // world x as a share of the way from the box to the touch line (negative: inside)
        float yards; // from the attacked byline
        int controller;
        int half;
        int zone;
    };
    // The pairs straddle each limit by half a yard: 18.5 and 19.5 for the user, 13.5 and 14.5 for
    // the computer. Rows with a negative x are near enough to the byline but not wide enough.
    const std::vector<Case> cases = {
        {0.5f, 18.5f, TPlayer::kHuman, 1, 1},    {0.5f, 19.5f, TPlayer::kHuman, 1, 0},
        {-0.5f, 5, TPlayer::kHuman, 1, 0},       {0.5f, 13.5f, TPlayer::kComputer, 1, 1},
        {0.5f, 14.5f, TPlayer::kComputer, 1, 0}, {-0.5f, 5, TPlayer::kComputer, 1, 0},
        {0.5f, 10, TPlayer::kHuman, 2, 1},       {0.5f, 10, TPlayer::kComputer, 2, 1},
    };
    for (const Case& c : cases) {
        for (int side : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << c.x << " " << c.yards << " yd, controller " << c.controller
                                            << ", half " << c.half << ", side " << side);
            engine_->half = c.half;
            const float box = side == 1 ? engine_->PenBoxR : engine_->PenBoxL;
            const float line = side == 1 ? engine_->SideLineR : engine_->SideLineL;
            // A share of 0.5 is midway between box edge and touch line. A share of -0.5 gives box
            // * 0.5, midway between the centre line at x 0 and the box edge, and works for either
            // sign of box.
            const float x = c.x > 0 ? box + (line - box) * c.x : box * (1 + c.x);
            // Side 1 attacks GoalLine1 in the first half and GoalLine2 in the second, so the zone
            // has to change ends.
            const int byline = c.half == 1 ? engine_->GoalLine1 : engine_->GoalLine2;
            const float z = c.half == 1 ? byline - Y(c.yards) : byline + Y(c.yards);
            TPlayer& p = On(1, 7, x, z);
            p.m_controller = c.controller;
            EXPECT_EQ(p.CheckCrossZone(), c.zone);
        }
    }
}

TEST_F(AimTest, AHumansCrossIsWeightedByTheKickHePrepared)
{
    struct Case {
        int type;
        float factor;
        float yardsOut;
        float floor = 0;
    };
    const std::vector<Case> cases = {{2, 2.0f, 10}, {3, 1.5f, 10}, {1, 1.0f, 10}, {1, 1.0f, 0.5f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TPlayer& p = User(engine_->PenBoxR + Y(2), engine_->GoalLine1 - Y(c.yardsOut));
        // In the last case he is moved to 3 yards from the aiming point. Factor 1 would give a
        // weight of 3, which the floor raises to 10.
        if (c.floor > 0) e3d::PositionEntity(p.mesh, Y(3), 0, engine_->GoalLine1 - Y(12));
        p.m_kicktype = c.type;
        const float cz = engine_->GoalLine1 - Y(12);
        const int bearing = p.QuickCross();
        EXPECT_EQ(bearing, static_cast<int>(Bearing(p, 0, cz)));
        EXPECT_NEAR(p.m_kickpower, std::max(Yd(p, 0, cz) * c.factor, c.floor > 0 ? c.floor : 0.0f), 1e-3);
        EXPECT_EQ(p.m_kicktype, c.type);
        EXPECT_EQ(ball_->m_iBallQuickPassId, -1);
    }
}

TEST_F(AimTest, TheComputerCrossesByLobOrDrivenShotWithRandomWeightAndAim)
{
    for (int half : {1, 2}) {
        engine_->half = half;
        const float cz = half == 1 ? engine_->GoalLine1 - Y(12) : engine_->GoalLine2 + Y(12);
        const float pz = half == 1 ? engine_->GoalLine1 - Y(6) : engine_->GoalLine2 + Y(6);
        TPlayer& p = On(1, 7, engine_->SideLineL + Y(3), pz);
        bool lobbed = false, driven = false;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(testing::Message() << "half " << half << ", seed " << seed);
            SeedRnd(seed);
            // The draws are taken in the order QuickCross makes them: kind, extra weight, turn.
            // Seeding again before the call lets it draw the same values, so adding or moving a
            // draw in QuickCross breaks these expectations.
            const int kind = Rand(1, 2), extra = Rand(-10, 25), turn = Rand(-10, 10);
            SeedRnd(seed);
            // Type 2 is neither of the two possible results, so the type seen afterwards must have
            // been chosen by the call.
            p.m_kicktype = 2;
            const int bearing = p.QuickCross();
            const float d = Yd(p, 0, cz);
            EXPECT_EQ(p.m_kicktype, kind == 1 ? 3 : 1);
            // Kind 1 is the lob at 1.5 times the distance, kind 2 the driven ball at the plain
            // distance. A lob over 30 yards with an extra of -10 gets 45 - 10 = 35; nothing goes
            // below 10.
            EXPECT_NEAR(p.m_kickpower, std::max((kind == 1 ? d * 1.5f : d) + extra, 10.0f), 1e-3);
            // m_kickdirection keeps the fraction and the random turn, while the return value is
            // the same angle cut to whole degrees.
            EXPECT_NEAR(p.m_kickdirection, Bearing(p, 0, cz) + turn, 1e-3);
            EXPECT_EQ(bearing, static_cast<int>(p.m_kickdirection));
            (kind == 1 ? lobbed : driven) = true;
        }
        // Makes sure that the twelve seeds reached both kinds; otherwise one branch could go
        // untested unnoticed.
        EXPECT_TRUE(lobbed && driven);
    }
}

// ---- shots ----------------------------------------------------------------------------------

TEST_F(AimTest, AHumanShootingWithoutADirectionChipsAndAPushAimsAcrossTheGoal)
{
    class TCamera : public TMatchView {
    public:
        // 0 is the vertical camera, 1 the horizontal one and 2 the player camera.
        int mode = 0;
        int GetCamDirection(const TMatchEngine&) const override { return mode; }
    };
    // A full push aims half a yard inside the post, and a partial one at that share of the
    // distance from the centre.
    const float post = engine_->GoalPostR - Y(0.5f);
    struct Case {
        const char* name;
        int camera;
        bool viewInstalled;
        float length, ax, ay;
        int device;
        int type;    // afterwards
        float aimX;  // share of post
    };
    // With a vertical camera axis_x aims across the goal and the sign of axis_y chooses between a
    // placed and a plain shot. With a horizontal one axis_y aims, and a negative axis_x gives the
    // placed shot. The mouse devices get a plain shot either way, even where a missing direction
    // would make other devices chip.
    const std::vector<Case> cases = {
        {"no direction: chip", 0, false, 0.4f, 0, 0, TJoyDevice::kKeyboard, 3, 0},
        {"vertical, pushed on: placed", 0, false, 1, 0.5f, 0.8f, TJoyDevice::kJoystick, 2, 0.5f},
        {"vertical, pulled back: a shot", 0, false, 1, -0.6f, -0.8f, TJoyDevice::kJoystick, 1, -0.6f},
        {"vertical camera through the view", 0, true, 1, 0.3f, 0.9f, TJoyDevice::kKeyboard, 2, 0.3f},
        {"horizontal: the axes swap", 1, true, 1, -0.9f, 0.4f, TJoyDevice::kJoystick, 2, 0.4f},
        {"horizontal, pushed away", 1, false, 1, 0.9f, -0.4f, TJoyDevice::kJoystick, 1, -0.4f},
        {"player camera aims as the vertical", 2, true, 1, 0.2f, 0.9f, TJoyDevice::kJoystick, 2, 0.2f},
        {"mouse: a plain shot", 0, false, 1, 0.5f, 0.8f, TJoyDevice::kMouse, 1, 0.5f},
        {"keyboard and mouse, no direction: a plain shot", 0, false, 0.1f, 0, 0, TJoyDevice::kKeyboardMouse, 1, 0},
    };
    TCamera camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera.mode = c.camera;
        // With a view installed the engine's own setting is made to disagree: camera 0 gets 1,
        // cameras 1 and 2 get 0. A correct result therefore shows that the view is asked first.
        engine_->camdirection = c.viewInstalled ? 1 - std::min(c.camera, 1) : c.camera;
        SetMatchView(c.viewInstalled ? &camera : nullptr);
        TPlayer& p = User(Y(5), engine_->GoalLine1 - Y(25));
        TJoyDevice& joy = p.Joy();
        joy.DeviceType = c.device;
        joy.inputvectorlength = c.length, joy.axis_x = c.ax, joy.axis_y = c.ay;
        p.m_kicktype = 1;
        p.m_Person->m_AbShootingF = 70;
        SeedRnd(3);
        // The better he shoots, the narrower the random extra: an ability of 70 gives 0 to 80 / 50
        // = 1.6, so a plain shot weighs between 1 and 2.6 times its distance.
        const double r = Rnd(0, (150 - 70) / 50.0);
        SeedRnd(3);
        const int bearing = p.QuickShot();
        // The sideways aim is cut to whole world units before bearing and distance are taken.
        const float ax = std::trunc(post * c.aimX), az = static_cast<float>(engine_->GoalLine1);
        const float d = Yd(p, ax, az);
        EXPECT_EQ(p.m_kicktype, c.type);
        EXPECT_EQ(bearing, static_cast<int>(Bearing(p, ax, az)));
        // A chip weighs 0.6 of the distance and a placed shot has a fixed 100; only the plain shot
        // uses the draw.
        const float power = c.type == 3 ? d * 0.6f : c.type == 2 ? 100 : d * (1 + static_cast<float>(r));
        EXPECT_NEAR(p.m_kickpower, power, 1e-3);
        EXPECT_EQ(ball_->m_iBallQuickPassId, -1);
    }
}

TEST_F(AimTest, TheComputerPlacesAShotNearGoalAndChipsAKeeperOffHisLine)
{
    TPlayer& keeper = On(2, 0, 0, engine_->GoalLine1 - Y(2));
    // The pivot is moved 2 yards off centre, so aiming at it can be told from aiming at the middle
    // of the goal.
    e3d::PositionEntity(engine_->goal1pivot, Y(2), 0, static_cast<float>(engine_->GoalLine1));
    const float az = static_cast<float>(engine_->GoalLine1), ax = Y(2);
    TPlayer& p = On(1, 9, -Y(4), engine_->GoalLine1 - Y(14));
    p.m_Person->m_AbFlairF = 100;
    p.m_Person->m_AbShootingF = 60;

    // 14 yards out with the keeper on his line: always placed at the pivot.
    p.m_DistanceToGoalOpp = 14;
    keeper.m_DistanceToGoalOwn = 2;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SeedRnd(seed);
        p.m_kicktype = 1;
        EXPECT_EQ(p.QuickShot(), static_cast<int>(Bearing(p, ax, az)));
        EXPECT_EQ(p.m_kicktype, 2);
        EXPECT_EQ(p.m_kickpower, 100);
    }

    // A keeper diving is beaten by a plain shot.
    keeper.m_state = TPlayer::kDiving;
    SeedRnd(1);
    // The weight is the first draw after seeding, so with the keeper diving no draw for placing or
    // chipping may come before it.
    const double r = Rnd(0, (150 - 60) / 50.0);
    SeedRnd(1);
    p.m_kicktype = 1;
    p.QuickShot();
    EXPECT_EQ(p.m_kicktype, 1);
    EXPECT_NEAR(p.m_kickpower, Yd(p, ax, az) * (1 + static_cast<float>(r)), 1e-3);
    // Put back so that the diving rule does not hide the choices tested below.
    keeper.m_state = 0;

    // 25 yards out: placed one time in two; a keeper more than 12 yards off
    // his line and nearer his goal is chipped when flair beats the draw.
    e3d::PositionEntity(p.mesh, -Y(4), 0, engine_->GoalLine1 - Y(25));
    p.m_DistanceToGoalOpp = 25;
    struct Case {
        float keeperOut;
        bool chipPossible;
    };
    // 12 yards is not yet far enough out and 13 is. At 26 the keeper is farther from his goal than
    // the shooter at 25, so there is nobody to chip.
    for (const Case& c : std::vector<Case>{{12, false}, {13, true}, {26, false}}) {
        keeper.m_DistanceToGoalOwn = c.keeperOut;
        bool chipped = false, placed = false, plain = false;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(testing::Message() << "keeper " << c.keeperOut << " yd out, seed " << seed);
            SeedRnd(seed);
            const bool place = Rand(1, 2) == 1;
            // The draw for placing comes first. The second is made only when a chip is possible,
            // and flair 100 wins it with draws up to 99.
            const bool chip = c.chipPossible && 100 > Rand(1, 200);
            SeedRnd(seed);
            p.m_kicktype = 1;
            p.QuickShot();
            // A won chip overrides the placed shot, even when the first draw had chosen to place
            // it.
            const int type = chip ? 3 : place ? 2 : 1;
            EXPECT_EQ(p.m_kicktype, type);
            if (type == 3) EXPECT_NEAR(p.m_kickpower, Yd(p, ax, az) * 0.6f, 1e-3);
            chipped |= type == 3, placed |= type == 2, plain |= type == 1;
        }
        EXPECT_EQ(chipped, c.chipPossible);
        EXPECT_TRUE(placed && plain);
    }

    // Beyond 35 yards, or at a free kick, he shoots plainly (still at the pivot).
    for (int status : {1, 5}) {
        // Only the distance field changes; he still stands 25 yards out. The choice of shot
        // follows the field, while the bearing is taken from his position. At the free kick 20
        // yards and a keeper 13 yards out would otherwise allow a chip.
        p.m_DistanceToGoalOpp = status == 1 ? 36 : 20;
        engine_->m_PlayStatus = status;
        keeper.m_DistanceToGoalOwn = 13;
        p.m_kicktype = 1;
        EXPECT_EQ(p.QuickShot(), static_cast<int>(Bearing(p, ax, az)));
        EXPECT_EQ(p.m_kicktype, 1);
    }
}

TEST_F(AimTest, AtAPenaltyTheComputerConsidersAPlacedShotOneTimeInThree)
{
    engine_->m_PlayStatus = 6;
    TPlayer& p = On(1, 9, 0, engine_->GoalLine1 - Y(12));
    p.m_DistanceToGoalOpp = 12;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRnd(seed);
        // The first draw decides: 1 places the shot, 2 and 3 leave it plain. The 12 yards are
        // closer than the 14 at which each open-play shot above was placed.
        const bool placed = Rand(1, 3) == 1;
        SeedRnd(seed);
        p.m_kicktype = 1;
        p.QuickShot();
        EXPECT_EQ(p.m_kicktype, placed ? 2 : 1);
    }
}

TEST_F(AimTest, AHeaderIsWeightedThreeTimesItsDistance)
{
    TPlayer& p = User(Y(3), engine_->GoalLine1 - Y(10));
    p.m_state = TPlayer::kJumpingHeader;
    // From the ground the same idle stick would turn the shot into a chip.
    p.Joy().inputvectorlength = 0; // a header never chips
    for (int type : {5, 7}) {
        p.m_kicktype = type;
        const int bearing = p.QuickShot();
        const float az = static_cast<float>(engine_->GoalLine1);
        EXPECT_EQ(p.m_kicktype, type);
        EXPECT_EQ(bearing, static_cast<int>(Bearing(p, 0, az)));
        // From 10 yards out and 3 yards wide the distance is about 10.4 yards, giving a weight of
        // about 31.3.
        EXPECT_NEAR(p.m_kickpower, Yd(p, 0, az) * 3, 1e-3);
    }
    // Heading, even in a crossing position he aims at goal.
    e3d::PositionEntity(p.mesh, engine_->PenBoxR + Y(2), 0, engine_->GoalLine1 - Y(5));
    // Confirms that the position itself allows a cross, so the two bearings below differ only
    // because of his state.
    ASSERT_TRUE(p.CheckCrossZone());
    p.m_kicktype = 5;
    EXPECT_EQ(p.QuickShot(), static_cast<int>(Bearing(p, 0, static_cast<float>(engine_->GoalLine1))));
    // Not heading there: a cross.
    p.m_state = 0;
    p.m_kicktype = 1;
    EXPECT_EQ(p.QuickShot(), static_cast<int>(Bearing(p, 0, engine_->GoalLine1 - Y(12))));
}

TEST_F(AimTest, AShotInTheOwnHalfIsAHighClearance)
{
    struct Case {
        int type, selectionNo;
        float yards; // from his own byline
        int typeAfter;
        float power; // 0: not a clearance
    };
    // Ground kicks of types 1 to 3 all become type 3, headers 5 and 7 become 7, and 6 stays. The
    // weight is 80, or 100 for selection number 0. The limit lies between 49.5 and 50.5 yards,
    // where the last row keeps its type.
    const std::vector<Case> cases = {
        {1, 5, 49.5f, 3, 80}, {2, 5, 30, 3, 80}, {3, 5, 10, 3, 80},  {5, 5, 40, 7, 80},
        {7, 5, 40, 7, 80},    {6, 5, 40, 6, 80}, {1, 0, 5, 3, 100},  {5, 0, 5, 7, 100},
        {1, 5, 50.5f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", selection " << c.selectionNo << ", " << c.yards);
        TPlayer& p = On(1, c.selectionNo, Y(3), engine_->GoalLine2 + Y(c.yards));
        // Far from the attacked goal, so the last row is a plain shot, neither placed nor chipped.
        p.m_DistanceToGoalOpp = 100;
        if (c.type >= 5) p.m_state = TPlayer::kJumpingHeader;
        p.m_kicktype = c.type;
        p.QuickShot();
        EXPECT_EQ(p.m_kicktype, c.typeAfter);
        if (c.power > 0) EXPECT_EQ(p.m_kickpower, c.power);
        else EXPECT_NE(p.m_kickpower, 80);
    }
}

} // namespace
