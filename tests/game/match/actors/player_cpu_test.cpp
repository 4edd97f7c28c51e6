// The computer's footballers: their movement input and sprints, the shifts
// of their destinations, marking, line of sight, and their kick choices, on
// the shipped pitch and tuning file.
#include "motion_fixture.h"

#include "app/random.h"
#include "game/match/play/cpu_geometry.h"
#include "game/model/club.h"
#include "game/model/formation.h"
#include "game/model/person.h"

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Bearings in the game are degrees while std::cos, std::sin and std::atan2 work in radians.
// Multiply by this to go into them and divide by it to come back.
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Each test places footballers by hand, writes the distances and bearings that a decision reads,
// calls one decision method and looks at the fields it leaves. The written values need not agree
// with the positions: a case may say 24 yards to goal for a man on the halfway line. When a
// decision starts to read a new field, that field has to be set here too.
class CpuTest : public motiontest::MotionTest {
protected:
    // The base goes first because UseClubs writes into the engine it has made. Both sides get a
    // default formation, which the tests on back fours and full-backs depend on.
    void SetUp() override
    {
        MotionTest::SetUp();
        club1_.m_Formation = std::make_shared<TFormation>();
        club2_.m_Formation = std::make_shared<TFormation>();
        UseClubs();
    }
    // The engine holds the addresses of this fixture's own club members, so they are taken out
    // before the base tears the match down.
    void TearDown() override
    {
        engine_->Club1 = engine_->Club2 = nullptr;
        MotionTest::TearDown();
    }
    // Hands over addresses, not copies: a formation changed in club1_ is what the engine sees. It
    // has to be repeated for every new engine, which knows nothing of these clubs.
    void UseClubs()
    {
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
    }
    // The order matters: NewEngine replaces engine_, and the clubs must go into the new one.
    // Pointers set before that call would be lost with the old engine.
    void Fresh(int matchType)
    {
        NewEngine(matchType);
        UseClubs();
    }
    // A footballer at (x, z) in world units with his look-ahead point on him.
    TPlayer& At(int team, int selectionNo, float px, float pz)
    {
        // The reference stays good only until FreeObject or FreeObjectsAll, so tests that loop
        // over cases fetch a new one each time.
        TPlayer& p = On(team, selectionNo, px, pz);
        Look(p, px, pz);
        return p;
    }
    // Moves the look-ahead point alone, at ground height. It does not follow when a test later
    // moves the mesh, so a footballer can have his body in one place and this point in another;
    // the sight tests use that.
    static void Look(TPlayer& p, float px, float pz) { e3d::PositionEntity(p.meta_entity, px, 0, pz); }
    // The match clock moved on to this point of its six-second period.
    static void ClockTo(int msInPeriod)
    {
        while (MatchMillisecs() % 6000 != msInPeriod) MatchClock().Advance();
    }
    // The goal line at the +z end, which side 1 attacks in these tests. A spot n yards in front of
    // it is therefore Line1() - Y(n).
    float Line1() const { return static_cast<float>(engine_->GoalLine1); }

    TClub club1_, club2_;
};

// ---- movement input ------------------------------------------------------------------------

TEST_F(CpuTest, TheInputGrowsWithTheDistanceToTheDestination)
{
    // With the ball out of play even a 40-yard run brings no sprint, so the loop checks the
    // strength of the input by itself.
    engine_->m_PlayStatus = 3;
    TPlayer& p = At(1, 5, 0, -Y(20));
    struct Case {
        float yards, want;
    };
    // The growth is not a straight line: nothing at 0.2 yards, 0.25 at 0.5, 0.8 at 3, and the full
    // 1 from 5 yards on, where it is capped.
    for (const Case c : {Case{0.2f, 0}, Case{0.5f, 0.25f}, Case{3, 0.8f}, Case{5, 1}, Case{40, 1}}) {
        SCOPED_TRACE(c.yards);
        // The offsets 0.6 and 0.8 make a 3-4-5 triangle, so the straight distance is exactly
        // c.yards. For 5 yards he has 3 to go across and 4 along.
        p.m_desX = p.GetX() + Y(c.yards) * 0.6f;
        p.m_desZ = p.GetZ() + Y(c.yards) * 0.8f;
        p.UpdateJoyDeviceRunningCPU();
        EXPECT_NEAR(p.Joy().inputvectorlength, c.want, 1e-5f);
        // A bearing is the negative of the usual mathematical angle: 0 points along +x and -90 (or
        // 270) along +z. This destination lies at about -53.13 degrees. The bearing is set even at
        // 0.2 yards, where the strength is 0.
        EXPECT_NEAR(p.Joy().direction, -std::atan2(0.8, 0.6) / kRad, 1e-3);
        EXPECT_EQ(p.Joy().b_sprinting, 0) << "no sprints while the ball is out of play";
    }
    // A kick being prepared runs him at full strength.
    p.m_desX = p.GetX(), p.m_desZ = p.GetZ();
    // His destination is the spot he stands on, so the distance alone would give 0; the full
    // strength comes from the kick.
    p.m_kickpower = 0.5f;
    p.UpdateJoyDeviceRunningCPU();
    EXPECT_EQ(p.Joy().inputvectorlength, 1.0f);
}

// One footballer serves all the cases, so each case writes every field the decision uses; anything
// left out would carry over from the case before.
TEST_F(CpuTest, WhoSprints)
{
    TPlayer& p = At(1, 5, 0, -Y(20));
    TPlayer& mate = At(1, 6, Y(10), -Y(10));
    TPlayer& opponent = At(2, 6, -Y(10), -Y(10));
    // Who controls the ball. Loose becomes person id 0 below, which stands for nobody.
    enum Ball { kLoose, kMate, kOpponent };
    // The defaults describe the nearest man of the attacking side with the ball loose, 10 yards
    // from everything. A case names just what differs, and each one states its own want.
    struct Case {
        const char* name;
        int playStatus = 1, attacking = 1;
        Ball ball = kLoose;
        int order = 1;
        float toBall = 10, toOpponent = 10, ballAndMetaApart = 0, destination = 10;
        int state = TPlayer::kFormation;
        int want;
    };
    // The cases mostly come in pairs that differ in one value, so they show where the answer
    // turns. For a loose ball, order 1 sprints and 2 does not; when defending, order 2 does and 3
    // does not. At 3 yards an opponent 4 yards off makes him sprint and one 10 yards off does not.
    // A ball whose two bearings are 10 degrees apart is still sprinted for, at 20 degrees it is
    // not.
    const std::vector<Case> cases = {
        {.name = "defending, second nearest presses", .attacking = 2, .ball = kOpponent, .order = 2, .want = 1},
        {.name = "defending, third nearest does not", .attacking = 2, .ball = kOpponent, .order = 3, .want = 0},
        {.name = "attacking, a team-mate has it", .ball = kMate, .want = 0},
        {.name = "attacking, 31 yards from his spot", .ball = kMate, .destination = 31, .want = 1},
        {.name = "defending far behind, 31 yards", .attacking = 2, .ball = kOpponent, .order = 5, .destination = 31,
         .want = 1},
        {.name = "loose, nearest, 6 yards off", .toBall = 6, .want = 1},
        {.name = "loose, second nearest", .order = 2, .toBall = 6, .want = 0},
        {.name = "loose, 4.5 yards with an opponent 8 off", .toBall = 4.5f, .toOpponent = 8, .want = 1},
        {.name = "loose, 3 yards with an opponent 10 off", .toBall = 3, .toOpponent = 10, .want = 0},
        {.name = "loose, 3 yards with an opponent 4 off", .toBall = 3, .toOpponent = 4, .want = 1},
        {.name = "loose, 3 yards, ball turning away", .toBall = 3, .toOpponent = 4, .ballAndMetaApart = 20,
         .want = 0},
        {.name = "loose, 3 yards, ball turning a little", .toBall = 3, .toOpponent = 4, .ballAndMetaApart = 10,
         .want = 1},
        {.name = "out of play, 31 yards", .playStatus = 3, .destination = 31, .want = 0},
        {.name = "sent off, in play", .order = 9, .destination = 5, .state = TPlayer::kSentOff, .want = 1},
        {.name = "sent off, out of play", .playStatus = 3, .destination = 5, .state = TPlayer::kSentOff, .want = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        engine_->m_iAttackingTeam = c.attacking;
        // Control is stored as a person id, so the side in possession follows from whose id this
        // is. It is set together with m_iAttackingTeam, because the cases need the two to agree.
        ball_->m_iControlledBy = c.ball == kMate ? mate.PersonId() : c.ball == kOpponent ? opponent.PersonId() : 0;
        p.m_DistanceOrder = c.order;
        p.m_DistanceToBall = c.toBall;
        p.m_DistToNearestOpponent = c.toOpponent;
        p.m_DirectionToBall = 100;
        // Just the difference between the two bearings matters here; the 100 is an arbitrary base
        // well away from the wrap at 360.
        p.m_DirectionToMetaBall = 100 + static_cast<int>(c.ballAndMetaApart);
        p.m_state = c.state;
        // The destination lies straight along x, so c.destination is the whole distance in yards.
        p.m_desX = p.GetX() + Y(c.destination);
        p.m_desZ = p.GetZ();
        p.UpdateJoyDeviceRunningCPU();
        EXPECT_EQ(p.Joy().b_sprinting, c.want);
    }
}

// The carrier's distances are written into his fields, but x and the look-ahead point are real
// positions. The two cases at 24 yards differ in x alone: in the middle he holds back, 17 yards
// wide he sprints.
TEST_F(CpuTest, TheBallCarrierSprintsClearOfAnOpponentUnlessTurnedOrCloseInFrontOfGoal)
{
    struct Case {
        const char* name;
        float x = 0, toGoal = 40, facingOff = 0, toOpponent = 3, goalside = 3, toBall = 0.5f;
        bool lookAheadOut = false;
        int want;
    };
    // The second and third cases bracket the turn between facing and ball: 59 degrees off still
    // sprints, 61 does not. In the last two but one the nearest opponent is 10 yards away both
    // times, and it is the distance to the nearest goal-side one, 13 against 10, that decides.
    const std::vector<Case> cases = {
        {.name = "an opponent 3 yards away", .want = 1},
        {.name = "facing 59 degrees off the ball", .facingOff = 59, .want = 1},
        {.name = "facing 61 degrees off the ball", .facingOff = 61, .want = 0},
        {.name = "24 yards out in the middle", .toGoal = 24, .want = 0},
        {.name = "24 yards out, 17 yards wide", .x = 17, .toGoal = 24, .want = 1},
        {.name = "the ball at his feet", .toBall = 0.2f, .want = 0},
        {.name = "open space ahead", .toOpponent = 10, .goalside = 13, .want = 1},
        {.name = "nobody near", .toOpponent = 10, .goalside = 10, .want = 0},
        {.name = "heading off the pitch", .lookAheadOut = true, .want = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = At(1, 9, Y(c.x), 0);
        // The point is put 2 yards beyond the right touch line while he himself stays in the
        // middle, so it is where he is heading and not where he stands that stops the sprint.
        if (c.lookAheadOut) Look(p, static_cast<float>(engine_->SideLineR) + Y(2), 0);
        ball_->m_iControlledBy = p.PersonId();
        p.m_DistanceToGoalOpp = c.toGoal;
        p.m_DistToNearestOpponent = c.toOpponent;
        p.m_DistToNearestOpponentGoalside = c.goalside;
        p.m_DistanceToBall = c.toBall;
        p.m_DirectionToBall = 270;
        // 270 is the bearing along +z, the way the ball and his destination lie. The largest case
        // gives 331, so the sum never needs wrapping.
        p.m_facing = 270 + static_cast<int>(c.facingOff);
        // Five yards is far below the 31 that made others sprint on distance alone in WhoSprints,
        // so that rule cannot supply the answer.
        p.m_desX = p.GetX(), p.m_desZ = p.GetZ() + Y(5);
        p.UpdateJoyDeviceRunningCPU();
        EXPECT_EQ(p.Joy().b_sprinting, c.want);
        // Every case makes the same shirt of the same side again; without this the earlier ones
        // would stay on the pitch as extra team-mates.
        p.FreeObject();
    }
}

// ---- repulsion and the destination shifts ---------------------------------------------------

TEST_F(CpuTest, PowRaisesToOneMoreThanItsExponent)
{
    struct Case {
        int a, n, want;
    };
    // The result has n + 1 factors: 3 with exponent 2 is 3 * 3 * 3 = 27, and -2 gives -8 with its
    // sign kept. An exponent of 0 or below leaves the number itself. Ten with exponent 20 would be
    // 10 to the 21st, beyond an int, and stops at INT_MAX instead of wrapping.
    for (const Case c : {Case{3, 2, 27}, Case{2, 0, 2}, Case{2, -1, 2}, Case{5, 1, 25}, Case{-2, 2, -8},
                         Case{10, 20, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.a) + "^" + std::to_string(c.n));
        EXPECT_EQ(TPlayer::pow(c.a, c.n), c.want);
    }
}

TEST_F(CpuTest, RepulsionFallsWithTheCubeOfTheDistanceInRadii)
{
    TPlayer& p = At(1, 5, 0, -Y(20));
    // The distances below are multiples of the radius; with a radius of 0 all the cases would fall
    // on the same point.
    ASSERT_GT(p.radius, 0);
    struct Case {
        float radii, push;
    };
    // The distance counts in whole radii, cut down: 2.5 radii counts as 2, so the push is 50 / 8 =
    // 6.25, where the exact cube would give 3.2. Three radii give 50 / 27, about 1.85. Under one
    // radius the push stays at the full 50, which also keeps a distance of 0 from dividing by
    // zero.
    for (const Case c : {Case{0, 50}, Case{0.5f, 50}, Case{2.5f, 6.25f}, Case{3, 50.0f / 27}}) {
        SCOPED_TRACE(c.radii);
        // From a point ahead along +x the destination moves along -x; from
        // one along +z, along -z.
        float dx = 100, dz = 200;
        // The destination goes in by reference and is shifted in place, so dx and dz are set back
        // to 100 and 200 before the second call.
        p.DoRepulsion(p.GetX() + Y(c.radii * p.radius), p.GetZ(), dx, dz, 50);
        EXPECT_NEAR(dx, 100 - c.push, 1e-4);
        EXPECT_NEAR(dz, 200, 1e-4);
        // Bearing 0 is along +x, so the check above holds for a point on him as well, while the
        // one along z would not.
        if (c.radii == 0) continue; // a point on him has bearing 0
        dx = 100, dz = 200;
        p.DoRepulsion(p.GetX(), p.GetZ() + Y(c.radii * p.radius), dx, dz, 50);
        EXPECT_NEAR(dx, 100, 1e-4);
        EXPECT_NEAR(dz, 200 - c.push, 1e-4);
    }
}

TEST_F(CpuTest, AttackersMakeWayForTheBallUnlessTheyChaseOrDribbleIt)
{
    struct Case {
        const char* name;
        int team, selectionNo, state;
        bool moves;
    };
    // Those who chase or dribble have to reach the ball, so a push away from it would work against
    // them. The keeper is the one with selection number 0, and side 2 is not the attacking side
    // here.
    const std::vector<Case> cases = {
        {"attacker holding his place", 1, 5, TPlayer::kFormation, true},
        {"attacker marking", 1, 5, TPlayer::kMarking, true},
        {"attacker chasing", 1, 5, TPlayer::kChasing, false},
        {"attacker dribbling", 1, 5, TPlayer::kDribbling, false},
        {"his keeper", 1, 0, TPlayer::kFormation, false},
        {"defender", 2, 5, TPlayer::kFormation, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = At(c.team, c.selectionNo, Y(2), 0);
        p.m_state = c.state;
        // MakeWay shifts the destination and leaves the body alone, so the destination is given
        // its own place, away from where he stands.
        p.m_desX = Y(10), p.m_desZ = Y(10);
        p.MakeWay();
        // The ball at the centre spot, 2 yards to his left: 50 units to the right.
        EXPECT_NEAR(p.m_desX, c.moves ? Y(10) + 50 : Y(10), 1e-3);
        // The ball lies level with him, so the push has no part along z.
        EXPECT_NEAR(p.m_desZ, Y(10), 1e-3);
        p.FreeObject();
    }
}

TEST_F(CpuTest, TheDriftMovesFiveYardsTowardTheBallAcrossAndAwayAlongInAlternateThreeSeconds)
{
    TPlayer& p = At(1, 5, 0, -Y(20));
    TPlayer& keeper = At(1, 0, 0, -Y(50));
    struct Case {
        int ms, directionToBall;
        float dx, dz;
    };
    // The shift is 5 yards times the cosine and sine of the bearing to the ball: -90 gives (0, -5)
    // and 0 gives (5, 0). Since a bearing runs against the mathematical angle, the same formula
    // moves him toward the ball across the pitch and away from it along the pitch. 2990 and 3000
    // lie on either side of the change, after which there is no shift.
    const std::vector<Case> cases = {
        {0, -90, 0, -5},  // the ball straight ahead along +z: 5 yards toward -z
        {2990, 0, 5, 0},  // the ball level with him at larger x: 5 yards toward +x
        {3000, -90, 0, 0}, {5990, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        ClockTo(c.ms);
        // The keeper gets the same bearing and destination as the field player, so that he stays
        // put is due to his being the keeper.
        for (TPlayer* f : {&p, &keeper}) {
            f->m_DirectionToBall = c.directionToBall;
            // Motion adds to the destination in place; without a fresh start the shifts of the
            // cases would pile up.
            f->m_desX = Y(3), f->m_desZ = Y(4);
            f->Motion();
        }
        EXPECT_NEAR(p.m_desX, Y(3) + Y(c.dx), 1e-3);
        EXPECT_NEAR(p.m_desZ, Y(4) + Y(c.dz), 1e-3);
        EXPECT_EQ(keeper.m_desX, Y(3));
        EXPECT_EQ(keeper.m_desZ, Y(4));
    }
}

TEST_F(CpuTest, TheDribblerHeadsFiveYardsAtGoalOrStraightForItWhenCleanThrough)
{
    TPlayer& d = At(1, 9, 0, 0);
    // This field is in yards while the goal line is in world units, hence the division by the
    // pitch scale.
    d.m_DistanceToGoalOpp = Line1() / engine_->pitchscale;
    // With no opponent on the pitch yet he still gets the target 5 yards ahead. The goal itself
    // comes up further down, once there is an opponent and that one is behind him.
    d.DoDribbling();
    // The two touch lines push equally.
    EXPECT_NEAR(d.m_desX, 0, 1e-3);
    EXPECT_NEAR(d.m_desZ, Y(5), 1e-3);
    // An opponent just ahead pushes the target back.
    TPlayer& opponent = At(2, 5, 0, Y(3));
    // Who is goal-side is judged by comparing this field with the dribbler's distance to the same
    // goal. Three yards less puts the opponent between him and the goal, so he is not clean
    // through.
    opponent.m_DistanceToGoalOwn = d.m_DistanceToGoalOpp - 3;
    d.DoDribbling();
    EXPECT_LT(d.m_desZ, Y(5) - 1);
    // Clean through: the goal itself.
    opponent.m_DistanceToGoalOwn = d.m_DistanceToGoalOpp + 10;
    // The body is moved behind him as well, so that it no longer pushes on his target.
    e3d::PositionEntity(opponent.mesh, 0, 0, -Y(20));
    d.DoDribbling();
    EXPECT_NEAR(d.m_desX, 0, 1e-3);
    EXPECT_NEAR(d.m_desZ, Line1(), 1e-3);
    // Near a touch line he is kept off it.
    TPlayer& wide = At(1, 10, static_cast<float>(engine_->SideLineR) - Y(1), -Y(20));
    // One yard inside the right touch line, the push of that line outweighs the push of the far
    // one, so his target lies further in than he stands.
    wide.DoDribbling();
    EXPECT_LT(wide.m_desX, wide.GetX());
}

TEST_F(CpuTest, AnAttackerDashesIntoSpaceTowardTheMiddle)
{
    TPlayer& forward = At(1, 9, Y(10), 0);
    forward.m_desX = Y(10), forward.m_desZ = Y(5);
    forward.CheckDashSpace();
    // Here the angle is the mathematical one, with 90 straight toward the goal; the other 40
    // degrees turn him to the middle. Ten yards at 130 degrees are about 6.4 to the left and 7.7
    // ahead, so the destination goes from (10, 5) yards to about (3.6, 12.7).
    const double a = 130 * kRad;
    EXPECT_NEAR(forward.m_desX, Y(10) + Y(10) * std::cos(a), 1e-3);
    EXPECT_NEAR(forward.m_desZ, Y(5) + Y(10) * std::sin(a), 1e-3);
    // With the ball he stays.
    ball_->m_iControlledBy = forward.PersonId();
    // The dash above has already moved the destination, so it is put back before the next check.
    forward.m_desX = Y(10), forward.m_desZ = Y(5);
    forward.CheckDashSpace();
    EXPECT_EQ(forward.m_desX, Y(10));
    EXPECT_EQ(forward.m_desZ, Y(5));
    // An opponent in that space keeps him where he was.
    ball_->m_iControlledBy = 0;
    // The opponent stands 2 yards beyond the end of the dash, not on it: the space around that
    // point has to be free, not just the point.
    At(2, 4, Y(10) + Y(10) * static_cast<float>(std::cos(a)), Y(5) + Y(10) * static_cast<float>(std::sin(a)) + Y(2));
    forward.CheckDashSpace();
    EXPECT_EQ(forward.m_desX, Y(10));
    EXPECT_EQ(forward.m_desZ, Y(5));
}

TEST_F(CpuTest, DefendersAndTheBallControllerDoNotDash)
{
    // Whatever the space, neither a back four nor the defending side dashes.
    TPlayer& back = At(1, 2, 0, -Y(20));
    // Number 9 did dash for side 1 in the test above, so what holds him here is his side and not
    // his shirt.
    TPlayer& defender = At(2, 9, 0, Y(20));
    for (TPlayer* p : {&back, &defender}) {
        p->m_desX = Y(1), p->m_desZ = Y(2);
        p->CheckDashSpace();
        EXPECT_EQ(p->m_desX, Y(1));
        EXPECT_EQ(p->m_desZ, Y(2));
    }
}

TEST_F(CpuTest, AFullBackStepsUpToHisDeepestCentreBackInTheOwnHalf)
{
    // The formation's back four: 1 left, 2 and 3 centre, 4 right.
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        // Side 2 plays the other way, so all z values are mirrored with this sign. -s * Y(n) is n
        // yards into a side's own half, whichever side it is.
        const float s = team == 1 ? 1.0f : -1.0f; // toward the goal he attacks
        TPlayer& left = At(team, 1, -Y(20), -s * Y(40));
        TPlayer& right = At(team, 4, Y(20), -s * Y(20));
        TPlayer& mid = At(team, 5, 0, -s * Y(45));
        // This is the deeper of the two centre-backs, so he and not the one at 25 yards sets the
        // line.
        At(team, 2, -Y(5), -s * Y(30.3f));
        At(team, 3, Y(5), -s * Y(25));
        for (TPlayer* p : {&left, &right, &mid}) {
            p->m_desZ = Y(7);
            // The 0 says that his side does not have the ball. With 1 the same method handles the
            // offside attacker in the next test.
            p->CheckOffsideTrap(0);
        }
        // The left back was 40 yards deep and comes up to the 30.3 of the deeper centre-back. The
        // line is cut to whole units toward zero, so the expected value goes through int in the
        // same way for both signs.
        EXPECT_EQ(left.m_desZ, static_cast<float>(static_cast<int>(-s * Y(30.3f))));
        EXPECT_EQ(right.m_desZ, Y(7)) << "not deeper than the line";
        EXPECT_EQ(mid.m_desZ, Y(7)) << "not a full-back";
        // With the centre-backs in the other half there is no line.
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o); p && (p->SelectionNo() == 2 || p->SelectionNo() == 3))
                e3d::PositionEntity(p->mesh, p->GetX(), 0, s * Y(5));
        left.m_desZ = Y(7);
        left.CheckOffsideTrap(0);
        EXPECT_EQ(left.m_desZ, Y(7));
        // This frees the ball along with the footballers, so ball_ would point at a dead object
        // until a new one is made. The two lines belong together wherever they appear.
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(CpuTest, AnOffsideAttackerRetreatsFiveYardsBehindHisNearestOpponentsPlace)
{
    TPlayer& forward = At(1, 9, 0, Y(30));
    TPlayer& mate = At(1, 8, 0, 0);
    TPlayer& defender = At(2, 3, 0, Y(25));
    // His place is a yard away from his body, which shows which of the two counts: the forward
    // goes back to 26 - 5 = 21 yards, not to 25 - 5 = 20.
    defender.m_desZ = Y(26);
    forward.m_NearestOpponentId = defender.PersonId();
    forward.m_OffSide = 1;
    forward.m_desZ = Y(31);
    // Person id 0 stands for nobody, so there is no side in possession and the offside flag alone
    // changes nothing.
    ball_->m_iControlledBy = 0;
    forward.CheckOffsideTrap(1);
    EXPECT_EQ(forward.m_desZ, Y(31)) << "nobody has the ball";
    ball_->m_iControlledBy = mate.PersonId();
    forward.CheckOffsideTrap(1);
    EXPECT_FLOAT_EQ(forward.m_desZ, Y(26) - Y(5));
    forward.m_OffSide = 0;
    // The destination is set back to where it began, so that an unchanged value proves the retreat
    // now depends on the flag.
    forward.m_desZ = Y(31);
    forward.CheckOffsideTrap(1);
    EXPECT_EQ(forward.m_desZ, Y(31));
}

TEST_F(CpuTest, OnlyTheNearestTeamMateMarksAndStandsFourYardsGoalSide)
{
    // Side 2 defends GoalLine1 in the first half.
    TPlayer& attacker = At(1, 9, 0, Line1() - Y(20));
    attacker.m_desX = 0, attacker.m_desZ = Line1() - Y(20);
    // The attacker's look-ahead point is a yard off both his body and his destination, so the
    // result tells which one the marker goes by.
    Look(attacker, Y(1), Line1() - Y(19));
    // Both defenders are given the same destination below, so it is their bodies that tell them
    // apart. This one is about 5.8 yards from the attacker (3 across, 5 along), the other about
    // 11.3 (8 and 8).
    TPlayer& near = At(2, 4, Y(3), Line1() - Y(15));
    TPlayer& far = At(2, 3, Y(8), Line1() - Y(12));
    for (TPlayer* p : {&near, &far}) {
        p->m_NearestOpponentId = attacker.PersonId();
        p->m_DistanceToBall = 20;
        p->m_desX = Y(3), p->m_desZ = Line1() - Y(16);
        p->CheckMarking(0);
    }
    EXPECT_EQ(near.m_state, TPlayer::kMarking);
    EXPECT_FLOAT_EQ(near.m_desX, Y(1));
    // From the look-ahead point, 19 yards out, 4 yards toward the goal gives 15 yards out. The 4
    // yards are cut to whole units before they are added, so the expected value has to do the
    // same.
    EXPECT_FLOAT_EQ(near.m_desZ, Line1() - Y(19) + static_cast<float>(static_cast<int>(Y(4))));
    EXPECT_EQ(far.m_state, TPlayer::kFormation);
    EXPECT_FLOAT_EQ(far.m_desZ, Line1() - Y(16));
}

TEST_F(CpuTest, NobodyMarksAwayFromHisGoalFarFromTheBallWithTheBallOrTheSetPieceTaker)
{
    TPlayer& attacker = At(1, 9, 0, Line1() - Y(20));
    attacker.m_desX = 0, attacker.m_desZ = Line1() - Y(20);
    struct Case {
        const char* name;
        // The defaults are close to the marker who did take his man in the test above. Each case
        // then changes one thing, so a failure names the rule that broke.
        float z = 15, toBall = 20, place = 16;
        int flag = 0, selectionNo = 4;
        bool taker = false;
    };
    // For the third case the attacker is 20 yards from the line and the defender's place 31, which
    // makes the 11 yards.
    const std::vector<Case> cases = {
        {.name = "30 yards from his goal line", .z = 30},
        {.name = "50 yards from the ball", .toBall = 50},
        {.name = "his place 11 yards from the opponent", .place = 31},
        {.name = "his side has the ball", .flag = 1},
        {.name = "the keeper", .selectionNo = 0},
        {.name = "the opponent takes the set piece", .taker = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = At(2, c.selectionNo, Y(3), Line1() - Y(c.z));
        p.m_NearestOpponentId = attacker.PersonId();
        p.m_DistanceToBall = c.toBall;
        p.m_desX = 0, p.m_desZ = Line1() - Y(c.place);
        // Written in every case, not just the last, so that no taker is left over from an earlier
        // turn.
        ball_->m_iSetPieceTaker = c.taker ? attacker.PersonId() : 0;
        p.CheckMarking(c.flag);
        EXPECT_EQ(p.m_state, TPlayer::kFormation);
        EXPECT_EQ(p.m_desZ, Line1() - Y(c.place));
        p.FreeObject();
    }
}

// ---- sight ------------------------------------------------------------------------------------

TEST_F(CpuTest, LineToCircleTable)
{
    struct Case {
        const char* name;
        float x1, z1, x2, z2, cx, cz, r;
        int want;
    };
    // The test is on the piece between the two points, not on the endless line: a centre at 10.8
    // is 0.8 beyond the end and counts, one at 11.2 is 1.2 beyond and does not, though both lie on
    // the line. The comparison is strict, so a centre at exactly r is a miss. When both ends
    // coincide, the plain distance to that point decides.
    const std::vector<Case> cases = {
        {"passes through", 0, 0, 10, 0, 5, 0.5f, 1, 1},
        {"passes wide", 0, 0, 10, 0, 5, 1.5f, 1, 0},
        {"beyond the end: its end point counts", 0, 0, 10, 0, 10.8f, 0, 1, 1},
        {"beyond the end, out of reach", 0, 0, 10, 0, 11.2f, 0, 1, 0},
        {"zero length near its point", 1, 1, 1, 1, 1.5f, 1, 1, 1},
        {"zero length away from its point", 1, 1, 1, 1, 3, 1, 1, 0},
        {"exactly r away is not closer", 0, 0, 10, 0, 5, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineToCircle(c.x1, c.z1, c.x2, c.z2, c.cx, c.cz, c.r), c.want);
    }
    EXPECT_FLOAT_EQ(PointToPointDist(1, 2, 4, 6), 5);
}

TEST_F(CpuTest, AnOpponentOnTheLineHidesATeamMateUnlessHisPivotIsAtTheViewer)
{
    // Viewer and team-mate are 15 yards apart on one line along z, and the men in between stand 8
    // yards from the viewer.
    TPlayer& viewer = At(1, 5, 0, -Y(20));
    viewer.m_facing = 270; // along +z
    viewer.m_Person->m_AbVisionF = 20;
    TPlayer& mate = At(1, 9, 0, -Y(5));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 1);
    TPlayer& other = At(1, 7, 0, -Y(12));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 1) << "team-mates never block";
    // Freed so that the opponent takes exactly the same spot alone; the changed answer then comes
    // from the side he plays for.
    other.FreeObject();
    TPlayer& blocker = At(2, 4, 0, -Y(12));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 0);
    // His look-ahead pivot alone, on the line, hides as well.
    e3d::PositionEntity(blocker.mesh, Y(10), 0, -Y(12));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 0);
    // Body on the line but pivot within half a yard of the viewer: ignored.
    e3d::PositionEntity(blocker.mesh, 0, 0, -Y(12));
    // The point is 0.3 across and 0.2 along from the viewer, about 0.36 yards, so it is inside the
    // half yard. The body still stands on the line, so this point switches off the whole opponent.
    Look(blocker, Y(0.3f), -Y(19.8f));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 1);
}

TEST_F(CpuTest, ANearerBlockerHidesLessThanAFartherOneAtTheSameOffset)
{
    // A slim footballer, so that the growth of the blocking radius shows
    // within the four yards it grows over.
    engine_->cPlayerRadius = 1;
    TPlayer& viewer = At(1, 5, 0, -Y(20));
    viewer.m_facing = 270;
    TPlayer& mate = At(1, 9, 0, -Y(5));
    const float offset = Y(1.2f);
    // The blocking radius in world units, worked out here independently of the code under test. It
    // grows with the distance from the viewer, held between 0.5 and 4 yards. At 0.3 yards along,
    // the distance is about 1.24 and the radius about 3.4; at 3 yards they are about 3.23 and 8.9.
    const auto radiusAt = [&](float along) {
        const float d = std::clamp(std::hypot(along, 1.2f), 0.5f, 4.0f);
        return engine_->cPlayerRadius * d * 2.75f;
    };
    // The same offset has to lie outside the smaller radius and inside the larger one, or the two
    // checks below would prove nothing. With another pitch scale this fails first and says so.
    ASSERT_LT(radiusAt(0.3f), offset);
    ASSERT_GT(radiusAt(3), offset);
    TPlayer& blocker = At(2, 4, offset, -Y(20 - 0.3f));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 1);
    // Body and look-ahead point are moved together, because either of them on its own can hide the
    // team-mate.
    e3d::PositionEntity(blocker.mesh, offset, 0, -Y(17));
    Look(blocker, offset, -Y(17));
    EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), 0);
}

TEST_F(CpuTest, NearThingsAreSeenAllRoundFarOnesOnlyInFront)
{
    TPlayer& viewer = At(1, 5, 0, -Y(10));
    viewer.m_Person->m_AbVisionF = 20; // 10 more yards and degrees
    // Distance and angle each grow by half the vision value, 10 for the 20 set above. The angle
    // counts to either side of where he faces, so it is half of the full cone.
    const int reach = engine_->cMinvisionDistance + 10, cone = engine_->cMinVisionAngle + 10;
    struct Case {
        const char* name;
        float yards;
        int facingOff;
        int want;
    };
    const std::vector<Case> cases = {
        {"near, behind him", static_cast<float>(reach) - 1, 180, 1},
        {"far, ahead", static_cast<float>(reach) + 1, 0, 1},
        {"far, just inside the cone", static_cast<float>(reach) + 1, cone - 2, 1},
        {"far, just outside the cone", static_cast<float>(reach) + 1, cone + 2, 0},
        {"far, behind him", static_cast<float>(reach) + 1, 180, 0},
    };
    // His body stays at one place for all the cases. Just the look-ahead point moves, as that is
    // the entity handed to the sight test.
    TPlayer& mate = At(1, 9, 0, Y(static_cast<float>(reach) - 1) - Y(10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Look(mate, 0, -Y(10) + Y(c.yards));
        // 270 + 180 is 450, which wraps to 90, straight away from the team-mate.
        viewer.m_facing = (270 + c.facingOff) % 360;
        EXPECT_EQ(viewer.CanSeeEntity(mate.meta_entity), c.want);
    }
}

// ---- shots ------------------------------------------------------------------------------------

class ShotTest : public CpuTest {
protected:
    // A side-1 dribbler this far from the goal he attacks (GoalLine1), facing
    // it, and the other side's keeper standing 3 yards right of centre.
    TPlayer& Shooter(float yards, float shooting = 50)
    {
        // The position and the written distance are kept equal here, since the shot uses both: one
        // for the range, the other for the line of sight.
        TPlayer& p = At(1, 9, 0, Line1() - Y(yards));
        p.m_facing = 270;
        p.m_DistanceToGoalOpp = yards;
        p.m_Person->m_AbShootingF = shooting;
        return p;
    }
    // x is in yards from the middle of the goal and out is how far he has come off his line.
    // Standing to the right, as by default, he makes the shooter aim at the left post.
    TPlayer& Keeper(float x = 3, float out = 0.5f) { return At(2, 0, Y(x), Line1() - Y(out)); }
    // Kick type 1 at full power. A clearance leaves the same values, so this tells that he struck
    // the ball, not why.
    static bool Shot(const TPlayer& p) { return p.m_kicktype == 1 && p.m_kickpower == 1; }
};

TEST_F(ShotTest, CloseInWithAnOutKeeperOrWithNoKeeperHeShootsAtOnce)
{
    struct Case {
        const char* name;
        float yards;
        bool keeper;
        float keeperOut;
        int playStatus = 1;
    };
    // In the second case the keeper is 5 yards out, so 13 - 5 = 8 yards from the shooter. For the
    // case without a keeper the keeperOut value is not used.
    const std::vector<Case> cases = {
        {"11 yards", 11, true, 0.5f},
        {"13 yards, the keeper 8 yards off", 13, true, 5},
        {"35 yards, no keeper", 35, false, 0},
        {"a penalty from 30 yards", 30, true, 0.5f, 6},
        {"a shoot-out kick from 30 yards", 30, true, 0.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        // A shooting ability of 0 can never win the random draw, so each shot here comes from one
        // of the sure rules.
        TPlayer& p = Shooter(c.yards, 0);
        if (c.keeper) Keeper(0, c.keeperOut);
        EXPECT_EQ(p.CheckShootCPU(), 1);
        EXPECT_TRUE(Shot(p));
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(ShotTest, HeAimsAwayFromTheKeepersSide)
{
    const int yard = static_cast<int>(Y(1));
    struct Case {
        float keeperX;
        int wantX;
    };
    // The aim is one whole yard inside the post away from the keeper: with him 3 yards to the
    // right it is the left post, and the reverse. The yard is cut to an int before it is added.
    for (const Case c : {Case{3, engine_->GoalPostL + yard}, Case{-3, engine_->GoalPostR - yard}}) {
        SCOPED_TRACE(c.keeperX);
        TPlayer& p = Shooter(14);
        // He is lifted half a yard to show that the aiming points take their height from the
        // shooter; on the ground that height would be 0 and prove nothing.
        e3d::PositionEntity(p.mesh, p.GetX(), Y(0.5f), p.GetZ());
        Keeper(c.keeperX);
        p.CheckShootCPU();
        // Both goals get the same x and height, each on its own goal line, whichever goal is being
        // shot at.
        for (const e3d::EntityPtr& pivot : {engine_->goal1pivot, engine_->goal2pivot}) {
            EXPECT_EQ(e3d::EntityX(pivot), static_cast<float>(c.wantX));
            EXPECT_EQ(e3d::EntityY(pivot), Y(0.5f));
        }
        EXPECT_EQ(e3d::EntityZ(engine_->goal1pivot), Line1());
        EXPECT_EQ(e3d::EntityZ(engine_->goal2pivot), static_cast<float>(engine_->GoalLine2));
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    // A keeper in the middle: each half second the other post.
    TPlayer& p = Shooter(14);
    Keeper(0);
    while (MatchMillisecs() % 1000 != 0) MatchClock().Advance();
    p.CheckShootCPU();
    EXPECT_EQ(e3d::EntityX(engine_->goal1pivot), static_cast<float>(engine_->GoalPostL + yard));
    // Fifty clock steps make half a second. The loop above stopped on a whole second, so this
    // lands exactly in the other half, where the other post is chosen.
    for (int i = 0; i < 50; ++i) MatchClock().Advance();
    p.CheckShootCPU();
    EXPECT_EQ(e3d::EntityX(engine_->goal1pivot), static_cast<float>(engine_->GoalPostR - yard));
}

TEST_F(ShotTest, RangeBandsAndTheLineOfSight)
{
    // Fixed here so that the bands do not move with the tuning file: sure range up to 40 / 2.5 =
    // 16 yards, then by the draw up to 40.
    engine_->cMaxShootingDistance = 40;
    // 14 yards (inside 40 / 2.5): when he sees the aiming point.
    {
        TPlayer& p = Shooter(14, 0);
        Keeper();
        EXPECT_EQ(p.CheckShootCPU(), 1);
        // Cleared so that a 0 after the next call shows that no shot was chosen, and is not hidden
        // by the first one.
        p.m_kicktype = 0;
        // A defender half-way along the line to the far post's aiming point.
        const float px = static_cast<float>(engine_->GoalPostL) + Y(1);
        // The shooter is at x 0, 14 yards out, and the aiming point at px on the goal line. Half
        // of each puts the defender right on the line between them.
        At(2, 4, px / 2, Line1() - Y(7));
        EXPECT_EQ(p.CheckShootCPU(), 0);
        EXPECT_EQ(p.m_kicktype, 0);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    // Beyond 40 never, even for a sure shooter; 39 on a sure draw.
    for (const auto& [yards, want] : {std::pair{41.0f, 0}, std::pair{39.0f, 1}}) {
        SCOPED_TRACE(yards);
        // The draw does not go above 6,000, so 7,000 wins it every time. What separates 41 yards
        // from 39 is then the range alone.
        TPlayer& p = Shooter(yards, 7000);
        Keeper();
        EXPECT_EQ(p.CheckShootCPU(), want);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(ShotTest, TheKeeperInFrontOfTheAimingPointDoesNotHideItAFieldPlayerThereDoes)
{
    engine_->cMaxShootingDistance = 40;
    engine_->cPlayerRadius = 3.5f; // the sight line below is drawn for bodies this wide
    // 14 yards out; someone 3 yards off the line, 1 yard right of the middle
    // (the keeper's side: the aim goes to the left post), 11 yards from him.
    const float x = Y(1.5f), z = Line1() - Y(3);
    struct Case {
        int selectionNo;
        int want;
    };
    for (const Case c : {Case{0, 1}, Case{4, 0}}) {
        SCOPED_TRACE(c.selectionNo);
        TPlayer& p = Shooter(14, 0);
        TPlayer& other = At(2, c.selectionNo, x, z);
        ASSERT_EQ(other.IsKeeper(), c.selectionNo == 0);
        // With a field player in the way there must still be a keeper in goal, or the shot would
        // be taken at once for want of one. He stands to the right so that the aim stays at the
        // left post.
        if (c.selectionNo != 0) Keeper(3, 0.5f);
        EXPECT_EQ(p.CheckShootCPU(), c.want);
        // The sight test itself still counts the keeper.
        const e3d::EntityPtr& pivot = engine_->goal1pivot;
        // Sight answers no in both cases, so the allowance for the keeper is made by the shot
        // check. Moving it into CanSeeEntity would change what passes see as well.
        EXPECT_EQ(p.CanSeeEntity(pivot), 0);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(ShotTest, FromTwentyFiveYardsOnlyOnTheDrawAndNeverCleanThrough)
{
    engine_->cMaxShootingDistance = 40;
    // 25 yards lies between the sure 16 and the limit of 40, so the draw decides. Beating 3,000
    // out of 6,000 is about an even chance.
    TPlayer& p = Shooter(25, 3000);
    Keeper();
    // A defender level with him, out of the way: not clean through.
    TPlayer& defender = At(2, 4, Y(25), Line1() - Y(20));
    // Being 20 yards from his goal against the shooter's 25, he counts as in front, while his body
    // is 25 yards to the side and cannot block the view.
    defender.m_DistanceToGoalOwn = 20;
    int shots = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // The draw is made once here, then the seed is set again so that the check gets the same
        // number. This holds as long as that draw is the first random number CheckShootCPU takes;
        // a new call to Rand ahead of it would break the match.
        SeedRnd(seed);
        const bool drawn = Rand(1, 6000) < 3000;
        SeedRnd(seed);
        p.m_kicktype = 0;
        EXPECT_EQ(p.CheckShootCPU(), drawn ? 1 : 0) << seed;
        shots += drawn;
    }
    // About 30 of the 60 are expected. The wide bounds make sure that both outcomes did occur
    // among these seeds.
    EXPECT_GT(shots, 10);
    EXPECT_LT(shots, 50);
    // The advanced dribbling option draws from 2,000.
    engine_->cDribblingAdvanced = 1;
    // The ability has to be greater than the number drawn, and 2,001 is above every number up to
    // 2,000, so no seed is needed.
    p.m_Person->m_AbShootingF = 2001;
    EXPECT_EQ(p.CheckShootCPU(), 1);
    // Clean through: never from there.
    engine_->cDribblingAdvanced = 0;
    p.m_Person->m_AbShootingF = 7000;
    // Now he is 30 yards from his goal against 25, so behind the shooter, and nobody is left in
    // between. Even an ability that wins every draw gives no shot.
    defender.m_DistanceToGoalOwn = 30;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SeedRnd(seed);
        EXPECT_EQ(p.CheckShootCPU(), 0) << seed;
    }
}

TEST_F(ShotTest, AFreeKickThirtyYardsOutIsShotDirectlyNineteenTimesInTwenty)
{
    // 30 yards lies beyond the sure shooting range (55 / 2.5 = 22 yards),
    // whatever Engine.ini ships.
    engine_->cMaxShootingDistance = 55;
    engine_->m_PlayStatus = 5;
    ball_->m_bSetPieceReady = 1;
    TPlayer& taker = Shooter(30, 0);
    taker.m_state = TPlayer::kSetPieceTaker;
    Keeper(0);
    TPlayer& mate = At(1, 7, Y(10), Line1() - Y(35));
    // A lower value is the better choice for a pass. With 10 against the taker's 20 the team-mate
    // is preferred on the twentieth draw.
    mate.m_PassPotential = 10;
    taker.m_PassPotential = 20;
    int direct = 0;
    const int n = 400;
    for (int seed = 1; seed <= n; ++seed) {
        SeedRnd(static_cast<std::uint64_t>(seed));
        // The same draw as the taker's, repeated by setting the seed again. One in twenty comes
        // out as 1, and then he passes.
        const bool draw = Rand(1, 20) > 1;
        SeedRnd(static_cast<std::uint64_t>(seed));
        taker.m_kicktype = 0;
        taker.UpdateJoyDeviceKickingCPU();
        ASSERT_EQ(Shot(taker), draw) << seed;
        if (!draw) {
            EXPECT_EQ(taker.m_iQuickPassId, mate.PersonId());
        }
        direct += Shot(taker);
    }
    // 400 * 19 / 20 is 380, so between 366 and 394 direct shots pass.
    EXPECT_GT(direct, n * 19 / 20 - 15);
    EXPECT_LT(direct, n * 19 / 20 + 15);
    // A keeper taking it always shoots, from anywhere.
    TPlayer& keeper = At(1, 0, 0, -Y(45));
    keeper.m_state = TPlayer::kSetPieceTaker;
    // 95 yards is far beyond the 55 set as the range, so the shot comes from his being the keeper.
    keeper.m_DistanceToGoalOpp = 95;
    keeper.UpdateJoyDeviceKickingCPU();
    EXPECT_TRUE(Shot(keeper));
}

// ---- set pieces and the keeper's hold -------------------------------------------------------

TEST_F(CpuTest, TheSetPieceTakerByPlayStatus)
{
    struct Case {
        const char* name;
        int playStatus;
        bool ready;
        int wantType;
    };
    const std::vector<Case> cases = {
        {"corner: a full shot", 4, true, 1},
        {"goal kick: cleared", 3, true, 1},
        {"penalty", 6, true, 1},
        {"shoot-out kick", 10, true, 1},
        {"not ready yet", 4, false, 0},
        {"in play: nothing", 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        ball_->m_bSetPieceReady = c.ready;
        // He stands 6 yards from his own goal line for every status, even the corner and the
        // penalty. The choice goes by the play status, not by where the ball would really lie.
        TPlayer& p = At(1, 4, 0, static_cast<float>(engine_->GoalLine2) + Y(6));
        p.m_state = TPlayer::kSetPieceTaker;
        p.m_DistanceToGoalOpp = 60;
        // An opposing keeper is in goal, so an empty goal cannot be the reason for a shot.
        At(2, 0, 0, Line1());
        p.UpdateJoyDeviceKickingCPU();
        EXPECT_EQ(p.m_kicktype, c.wantType);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    // After a goal the quick placing ends.
    engine_->m_PlayStatus = 8;
    engine_->QuickSet = 1;
    ball_->m_bSetPieceReady = 1;
    TPlayer& p = At(1, 9, 0, 0);
    p.m_state = TPlayer::kSetPieceTaker;
    p.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(engine_->QuickSet, 0);
}

TEST_F(CpuTest, AtAThrowInTheTakerLiftsTheBallFirst)
{
    engine_->m_PlayStatus = 2;
    ball_->m_bSetPieceReady = 1;
    TPlayer& p = At(1, 4, static_cast<float>(engine_->SideLineR), 0);
    p.m_state = TPlayer::kSetPieceTaker;
    At(1, 7, Y(10), -Y(5));
    p.UpdateJoyDeviceKickingCPU();
    // This call starts the lifting animation and chooses no kick, so the kick type is still 0
    // although the ball is ready and a team-mate is there.
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_THROWLIFT);
    EXPECT_EQ(p.m_kicktype, 0);
}

TEST_F(CpuTest, AtTheKickOffTheTakerRollsItToHisBuddyOnceAllStandInPlace)
{
    engine_->m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 1;
    TPlayer& taker = At(1, 9, Y(1), 0);
    TPlayer& buddy = At(1, 10, -Y(2), 0);
    TPlayer& late = At(1, 5, -Y(10), -Y(20));
    // A destination 4 yards from his body means that he is still on his way, which holds up the
    // kick-off for everybody.
    late.m_desX = late.GetX() + Y(4), late.m_desZ = late.GetZ();
    taker.m_state = TPlayer::kSetPieceTaker;
    ball_->m_iSetPieceTaker = taker.PersonId();
    ball_->m_iSetPieceBuddy = buddy.PersonId();
    taker.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(ball_->m_iLastKickedBy, 0) << "one footballer is not in place";
    // His destination is brought to him instead of him to it; the check looks at the gap between
    // the two.
    late.m_desX = late.GetX();
    taker.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(ball_->m_iLastKickedBy, taker.PersonId());
    // The buddy is 3 yards to the left, toward -x, and bearing 0 is +x. The power is the ball's
    // own knock value, not a full pass.
    EXPECT_FLOAT_EQ(taker.m_kickdirection, 180);
    EXPECT_FLOAT_EQ(taker.m_kickpower, ball_->cKnockPower);
}

// A side of one (a manager may play on with fewer than eleven) has no buddy:
// the kick-off stood for good.
TEST_F(CpuTest, AtTheKickOffATakerWithNoBuddyPlaysItTowardTheirGoal)
{
    engine_->m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 1;
    TPlayer& taker = At(1, 10, 0, 0);
    taker.m_state = TPlayer::kSetPieceTaker;
    ball_->m_iSetPieceTaker = taker.PersonId();
    ball_->m_iSetPieceBuddy = 0;
    taker.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(ball_->m_iLastKickedBy, taker.PersonId());
    // The sign of this value picks the direction, so 0 would tell nothing. Bearing 90 points along
    // -z and 270 along +z: he plays away from the side on which this goal lies.
    ASSERT_NE(taker.GetGoalZ(1), 0);
    EXPECT_FLOAT_EQ(taker.m_kickdirection, taker.GetGoalZ(1) > 0 ? 90 : 270);
    EXPECT_FLOAT_EQ(taker.m_kickpower, ball_->cKnockPower);
}

TEST_F(CpuTest, TheKeeperHoldsTheBallThreeSecondsBeforeHeLetsGo)
{
    struct Case {
        const char* name;
        int matchType, heldFor, wantType;
    };
    // The wait ends after more than three seconds: at exactly 3,000 ms he still holds, at 3,010 he
    // lets go. A challenge does not wait at all.
    const std::vector<Case> cases = {
        {"a challenge: shot at once", 8, 0, 1},
        {"a match, still holding", 0, 3000, 0},
        {"indoor training, still holding", 6, 3000, 0},
        {"indoor training, rolled out after three seconds", 6, 3010, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.matchType);
        TPlayer& keeper = At(1, 0, 0, -Y(45));
        keeper.m_state = TPlayer::kDribbling;
        TPlayer& mate = At(1, 4, Y(10), -Y(35));
        mate.m_PassPotential = 5;
        // The field keeps the match time at which he took the ball, so the time held is the clock
        // now minus this. Zero is kept for a ball that is not held, as used at the end of this
        // test.
        ball_->m_iHeld = MatchMillisecs() - c.heldFor;
        keeper.UpdateJoyDeviceKickingCPU();
        EXPECT_EQ(keeper.m_kicktype, c.wantType);
        if (c.wantType == 2) {
            EXPECT_EQ(keeper.m_iQuickPassId, mate.PersonId());
        }
    }
    // Not holding it: nothing.
    Fresh(8);
    TPlayer& keeper = At(1, 0, 0, -Y(45));
    keeper.m_state = TPlayer::kDribbling;
    ball_->m_iHeld = 0;
    keeper.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(keeper.m_kicktype, 0);
}

TEST_F(CpuTest, TheDribblerTriesClearanceShotCrossPassAndKnockInThatOrder)
{
    TPlayer& d = At(1, 9, 0, Line1() - Y(11));
    d.m_state = TPlayer::kDribbling;
    d.m_DistanceToGoalOpp = 11;
    // The ball at his right foot.
    ASSERT_NE(d.m_RightFoot, nullptr);
    // The 1 asks for the foot's position in the world and not relative to its parent. The ball's
    // centre is put at the height of its radius, so it rests on the ground.
    e3d::PositionEntity(ball_->mesh, e3d::EntityX(d.m_RightFoot, 1), ball_->radius, e3d::EntityZ(d.m_RightFoot, 1));
    ASSERT_TRUE(d.CheckTouchingBall()) << "the ball is not at his foot";
    d.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(d.m_kicktype, 1);
    // A kick already chosen is left alone.
    d.m_kicktype = 4;
    d.m_kickpower = 0.3f;
    d.UpdateJoyDeviceKickingCPU();
    EXPECT_EQ(d.m_kicktype, 4);
}

// ---- passes -----------------------------------------------------------------------------------

class PassTest : public CpuTest {
protected:
    // The lower the potential, the better the choice. The default of 50 makes him easy to beat, so
    // most tests give a team-mate 10.
    TPlayer& Passer(float potential = 50)
    {
        TPlayer& p = At(1, 5, 0, -Y(20));
        p.m_facing = 270;
        p.m_PassPotential = potential;
        return p;
    }
    // Measured from the passer's spot: yardsAhead toward +z, where he faces, and across toward +x.
    TPlayer& Mate(int selectionNo, float potential, float yardsAhead = 15, float across = 0)
    {
        TPlayer& m = At(1, selectionNo, Y(across), -Y(20) + Y(yardsAhead));
        m.m_PassPotential = potential;
        return m;
    }
};

TEST_F(PassTest, AForcedPassWhenHeIsBestGoesToTheSecondAndWithNobodyHeShoots)
{
    {
        TPlayer& p = Passer(10);
        Mate(6, 50);
        TPlayer& second = Mate(7, 30, 10, 5);
        // With 10 against 50 and 30 he is the best himself. Unforced, the pass id then names him
        // and no kick is set, so a caller must not take a filled id for a pass.
        EXPECT_EQ(p.CheckQuickPassCPU(0), 0) << "unforced he keeps it";
        EXPECT_EQ(p.m_iQuickPassId, p.PersonId());
        EXPECT_EQ(p.m_kicktype, 0);
        EXPECT_EQ(p.CheckQuickPassCPU(1), 1);
        // Forced, he cannot choose himself and takes the next lowest, 30 before 50.
        EXPECT_EQ(p.m_iQuickPassId, second.PersonId());
        EXPECT_EQ(p.m_kicktype, 2);
        EXPECT_EQ(p.m_kickpower, 1);
        // The passer's own destination is set to the receiver's spot as part of the choice.
        EXPECT_EQ(p.m_desX, second.GetX());
        EXPECT_EQ(p.m_desZ, second.GetZ());
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    {
        // The old lowest is dropped when he undercuts it, not kept as second.
        TPlayer& dropped = Mate(6, 30);
        // The order in which the three are made matters. The team-mate with 30 is the lowest
        // first, then the passer's 10 replaces him and the 30 is forgotten, so the later one with
        // 50 ends up second. Made in another order, the 30 would be found.
        TPlayer& p = Passer(10);
        TPlayer& second = Mate(7, 50, 10, 5);
        EXPECT_EQ(p.CheckQuickPassCPU(1), 1);
        EXPECT_EQ(p.m_iQuickPassId, second.PersonId());
        EXPECT_NE(p.m_iQuickPassId, dropped.PersonId());
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    {
        TPlayer& p = Passer(10);
        TPlayer& off = Mate(6, 5);
        // Both have 5 and would beat the passer's 10, so it is their being sent off or a
        // substitute that rules them out.
        off.m_state = TPlayer::kSentOff;
        Mate(12, 5); // a substitute
        EXPECT_EQ(p.CheckQuickPassCPU(1), 0);
        // A forced call with no receiver still has to get rid of the ball, so it sets a full shot
        // while returning 0 for no pass.
        EXPECT_EQ(p.m_kicktype, 1);
        EXPECT_EQ(p.m_kickpower, 1);
    }
}

TEST_F(PassTest, AHiddenTeamMateIsPassedToOnlyWhenForced)
{
    TPlayer& p = Passer(50);
    TPlayer& hidden = Mate(6, 10);
    // The opponent stands 8 yards ahead, on the line to the better placed man 15 yards ahead.
    At(2, 4, 0, -Y(12));
    TPlayer& open = Mate(7, 20, 0, -20); // level with him, well clear of the blocker
    EXPECT_EQ(p.CheckQuickPassCPU(0), 1);
    EXPECT_EQ(p.m_iQuickPassId, open.PersonId());
    // Forced, the view is not asked for, so the hidden man wins with his 10 against 20.
    EXPECT_EQ(p.CheckQuickPassCPU(1), 1);
    EXPECT_EQ(p.m_iQuickPassId, hidden.PersonId());
}

TEST_F(PassTest, LongPassesAndThrowInsAreLobbed)
{
    struct Case {
        const char* name;
        float yards;
        int playStatus, want;
    };
    // Type 2 goes along the ground and 3 is lobbed. The throw-in is only 10 yards, so there the
    // lob comes from the play status and not from the length.
    const std::vector<Case> cases = {
        {"20 yards along the ground", 20, 1, 2},
        {"41 yards", 41, 1, 3},
        {"a 10-yard throw-in", 10, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        TPlayer& p = Passer(50);
        Mate(6, 10, c.yards);
        EXPECT_EQ(p.CheckQuickPassCPU(1), 1);
        EXPECT_EQ(p.m_kicktype, c.want);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(PassTest, ACrowdedMidpointLiftsALongOrAGiftedPass)
{
    struct Case {
        const char* name;
        float yards;
        bool crowded;
        float skill; // flair + passing
        int want;
    };
    // A lob needs an opponent at the midpoint and either a long pass or a gifted passer. Of the
    // two 20-yard cases, the sum of 180 stays on the ground and 181 is lifted.
    const std::vector<Case> cases = {
        {"30 yards, clear", 30, false, 100, 2},
        {"30 yards, an opponent at the midpoint", 30, true, 100, 3},
        {"20 yards, an opponent at the midpoint", 20, true, 180, 2},
        {"20 yards, gifted, an opponent at the midpoint", 20, true, 181, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = Passer(50);
        // The skill is the sum of the two abilities, so it is split evenly; halves such as 90.5
        // add up again exactly.
        p.m_Person->m_AbFlairF = c.skill / 2, p.m_Person->m_AbPassingF = c.skill / 2;
        Mate(6, 10, c.yards, 0);
        // Off the line of the pass so that it is still seen.
        if (c.crowded) At(2, 4, Y(2), -Y(20) + Y(c.yards / 2));
        EXPECT_EQ(p.CheckQuickPassCPU(1), 1);
        EXPECT_EQ(p.m_kicktype, c.want);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

// ---- knock-on, clearance, header --------------------------------------------------------------

TEST_F(CpuTest, NearATouchLineHeKnocksItOnTowardTheGoalHeRunsAt)
{
    const float x = static_cast<float>(engine_->SideLineR) - Y(5);
    // Side 1 attacks GoalLine1, yet with -1 the knock goes toward GoalLine2: it follows the way he
    // is running and not his side.
    for (const int runs : {1, -1}) {
        SCOPED_TRACE(runs);
        const float gz = static_cast<float>(runs == 1 ? engine_->GoalLine1 : engine_->GoalLine2);
        const float want = -GetDirection(x, 0, 0, gz);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SeedRnd(seed);
            TPlayer& p = At(1, 9, x, 0);
            Look(p, static_cast<float>(engine_->SideLineR) - Y(2), 0);
            // The z of the velocity runs against the z of the world, hence the minus.
            p.vecVelocity.SetXYZ(0, 0, -runs); // world +z for 1
            // Nobody is near him, so neither the clearance nor the pass takes over from the knock.
            p.m_DistToNearestOpponent = 20;
            p.m_state = TPlayer::kChasing;
            p.m_kickpower = 0.5f;
            p.UpdateJoyDeviceKickingCPU();
            EXPECT_EQ(p.m_kicktype, 4);
            EXPECT_EQ(p.m_kickpower, 0);
            // The knock strays by up to 10 degrees at random, which is why 20 seeds are tried. The
            // difference is taken by the angle helper because a plain subtraction would fail
            // across the wrap.
            EXPECT_LE(std::fabs(GetDiffBetweenTwoAngles(p.m_kickdirection, want, 0)), 10.0f) << seed;
            EXPECT_EQ(p.CheckKnocking(), 1) << "already knocking";
            p.FreeObject();
        }
    }
    // Heading for the middle: nothing.
    TPlayer& p = At(1, 9, x, 0);
    Look(p, x - Y(2), 0);
    EXPECT_EQ(p.CheckKnocking(), 0);
    EXPECT_EQ(p.m_kicktype, 0);
}

TEST_F(CpuTest, ABetterOptionTakesOverFromTheKnock)
{
    // Near his own goal line with an opponent close: cleared.
    {
        TPlayer& p = At(1, 9, static_cast<float>(engine_->SideLineR) - Y(5), static_cast<float>(engine_->GoalLine2) + Y(5));
        Look(p, static_cast<float>(engine_->SideLineR) - Y(1), p.GetZ());
        p.m_DistToNearestOpponent = 5;
        // The 0 means that no knock was made, not that nothing was chosen: the kick type now holds
        // the better option.
        EXPECT_EQ(p.CheckKnocking(), 0);
        EXPECT_EQ(p.m_kicktype, 1);
        // Upfield for side 1 is 270, and a clearance may stray 20 degrees to either side.
        EXPECT_GE(p.m_kickdirection, 250);
        EXPECT_LE(p.m_kickdirection, 290);
        p.FreeObject();
    }
    // Pressed in midfield with a team-mate better placed: passed.
    {
        TPlayer& p = At(1, 9, static_cast<float>(engine_->SideLineR) - Y(5), 0);
        Look(p, static_cast<float>(engine_->SideLineR) - Y(1), 0);
        // Facing 180 he looks along -x, where the team-mate stands, 15 yards in and 5 further up.
        p.m_facing = 180;
        p.m_PassPotential = 50;
        p.m_DistToNearestOpponent = 5;
        TPlayer& mate = At(1, 6, static_cast<float>(engine_->SideLineR) - Y(20), Y(5));
        mate.m_PassPotential = 10;
        EXPECT_EQ(p.CheckKnocking(), 0);
        EXPECT_EQ(p.m_kicktype, 2);
        EXPECT_EQ(p.m_iQuickPassId, mate.PersonId());
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    // Running over the goal line he attacks, close in and central: shot.
    TPlayer& p = At(1, 9, Y(4), Line1() - Y(6));
    // The look-ahead point is 4 yards ahead of him and 2 short of the goal line, and his side
    // attacks that goal, so the shot comes before the knock.
    Look(p, Y(4), Line1() - Y(2));
    p.m_DistToNearestOpponent = 20;
    EXPECT_EQ(p.CheckKnocking(), 0);
    EXPECT_EQ(p.m_kicktype, 1);
    EXPECT_EQ(p.m_kickpower, 1);
}

TEST_F(CpuTest, ClearanceTable)
{
    struct Case {
        const char* name;
        int team = 1;
        float fromOwnLine = 20, toOpponent = 5;
        int playStatus = 1, matchType = 0;
        int want;
    };
    // The second last pair changes one thing each from the first case. At a goal kick he clears
    // although the nearest opponent is 10 yards off, the distance that stops him in open play.
    const std::vector<Case> cases = {
        {.name = "pressed near his goal", .want = 1},
        {.name = "pressed near his goal, side 2", .team = 2, .want = 1},
        {.name = "in space", .toOpponent = 10, .want = 0},
        {.name = "a goal kick", .toOpponent = 10, .playStatus = 3, .want = 1},
        {.name = "30 yards out", .fromOwnLine = 30, .want = 0},
        {.name = "indoor training", .matchType = 6, .want = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.matchType);
        engine_->m_PlayStatus = c.playStatus;
        // Own goal is GoalLine2 for side 1 and GoalLine1 for side 2, so the same number of yards
        // is counted from opposite ends.
        const float z = c.team == 1 ? engine_->GoalLine2 + Y(c.fromOwnLine) : Line1() - Y(c.fromOwnLine);
        TPlayer& p = At(c.team, 3, 0, z);
        p.m_DistToNearestOpponent = c.toOpponent;
        // Set beforehand so that the check below can show that a clearance also takes back the
        // shooting input.
        p.Joy().b_shooting = 1;
        EXPECT_EQ(p.CheckHoofItCPU(), c.want);
        if (c.want) {
            EXPECT_EQ(p.m_kicktype, 1);
            EXPECT_EQ(p.m_kickpower, 1);
            EXPECT_EQ(p.Joy().b_shooting, 0);
            const float upfield = c.team == 1 ? 270.0f : 90.0f;
            EXPECT_LE(std::fabs(p.m_kickdirection - upfield), 20.0f);
        }
    }
}

TEST_F(CpuTest, HeCrossesFromTheZoneToATeamMateNearTheFarPointOrFromCloseToTheLine)
{
    struct Case {
        const char* name;
        float fromLine;
        bool mate;
        int want;
    };
    // Two ways lead to a cross: a team-mate near the far point, or being close to the goal line,
    // where he crosses even with nobody there. At 12 yards the team-mate is what makes the
    // difference.
    const std::vector<Case> cases = {
        {"8 yards from the line, nobody in the middle", 8, false, 1},
        {"12 yards from the line, nobody in the middle", 12, false, 0},
        {"12 yards from the line, a team-mate in the middle", 12, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = At(1, 7, static_cast<float>(engine_->PenBoxR) + Y(3), Line1() - Y(c.fromLine));
        ASSERT_TRUE(p.CheckCrossZone()) << "he is not in the crossing zone";
        // He is on the other side of the middle from the crosser, 6 yards out.
        TPlayer* mate = c.mate ? &At(1, 9, -Y(2), Line1() - Y(6)) : nullptr;
        p.m_kickpower = 0.5f;
        EXPECT_EQ(p.CheckCrossItCPU(), c.want);
        EXPECT_EQ(p.m_kicktype, c.want ? 3 : 0);
        // A cross without a receiver leaves the id at 0, so 0 here does not mean that no cross was
        // made.
        EXPECT_EQ(p.m_iQuickPassId, mate ? mate->PersonId() : 0);
        if (c.want) {
            EXPECT_EQ(p.m_kickpower, 0);
        }
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

TEST_F(CpuTest, TheHeaderKindGoesByTheDistanceToEitherGoal)
{
    struct Case {
        const char* name;
        float toOpp, toOwn;
        bool mate;
        int wantType;
        float wantPower;
    };
    // The first two are headed with full power, at goal or away. In midfield the ball goes to a
    // better placed team-mate as type 6, or is brought down with type 0 and no power.
    const std::vector<Case> cases = {
        {"19 yards from goal: at it", 19, 80, false, 5, 1},
        {"29 yards from his own: away", 70, 29, false, 5, 1},
        {"midfield with a team-mate free", 50, 50, true, 6, 1},
        {"midfield alone: controlled", 50, 50, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = At(1, 9, 0, 0);
        p.m_facing = 270;
        p.m_DistanceToGoalOpp = c.toOpp;
        p.m_DistanceToGoalOwn = c.toOwn;
        p.m_PassPotential = 50;
        // Starts at a value that none of the cases expects, so even the controlled header must be
        // seen to write the power.
        p.m_kickpower = 0.4f;
        if (c.mate) At(1, 6, Y(5), Y(10)).m_PassPotential = 10;
        // The return is 1 in all four cases, the controlled one too; the kick type is what tells
        // them apart.
        EXPECT_EQ(p.GetHeaderTypeCPU(), 1);
        EXPECT_EQ(p.m_kicktype, c.wantType);
        EXPECT_EQ(p.m_kickpower, c.wantPower);
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
}

} // namespace
