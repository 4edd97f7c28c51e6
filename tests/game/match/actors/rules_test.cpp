// Offside, tiring legs, the footballers' questions about the pitch and the
// footballer the user steers, on the shipped pitch.
#include "player_fixture.h"

#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

using playertest::Body;
using playertest::TLogCapture;

// Tests the rules by placing footballers at chosen spots, setting the engine's and the ball's
// fields directly and calling one method on the result. RulesTest gives each test an engine on the
// real body, and positions are mostly written in yards and turned into pitch units with Y. Time
// passes only when Step advances the match clock, which the energy and control tests rely on.
// LocalPlayerTest adds a small side with known distances, so that each switch of control has one
// right answer. The ids of the user and his club are globals, so they are saved before each test
// and put back after it.
class RulesTest : public playertest::PlayerTest {
protected:
    // The ids are saved before a test can overwrite them. The camera is hidden because the tests
    // need it to exist, not to draw.
    void SetUp() override
    {
        Start(Body::Real);
        savedPlayerId_ = PlayerId, savedClubId_ = PlayerClubId;
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
        NewEngine();
    }
    // The audio pointer is cleared first, so that no fake from a test body stays set; the base
    // class tears down last because it owns the rest.
    void TearDown() override
    {
        SetMatchAudio(nullptr);
        PlayerId = savedPlayerId_, PlayerClubId = savedClubId_;
        PlayerTest::TearDown();
    }
    // Reads the scale of the current engine, so it can be used only after NewEngine has run.
    float Y(float yards) const { return yards * engine_->pitchscale; }
    // One step is 10 ms of match time: Step(200) is 2000 ms.
    static void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) MatchClock().Advance();
    }

private:
    int savedPlayerId_ = 0, savedClubId_ = 0;
};

// ---- offside ------------------------------------------------------------------------------

TEST_F(RulesTest, OffsideTable)
{
    // The defaults describe one open-play scene, and a row names only what differs. offside is the
    // flag UpdateOffSide stores, with an allowance for the attacker; strict is
    // GetLocalPlayerOffside, which gives none. The strict answer ignores the throw-in, the last
    // touch and the training types, but not the goal-side flag.
    struct Case {
        const char* name;
        int half = 1;
        float attackerYards = 10; // from the byline he attacks
        float defenderYards = 11; // the last outfield defender, from his own byline
        int playStatus = 1, matchType = 0, attacking = 1, goalSide = 0;
        bool lastTouch = false, userIsKeeper = false;
        int offside, strict;
    };
    // The two rows about whole yards have the same gap, 11.7 - 10.4 = 1.3 and 11.9 - 10.6 = 1.3,
    // yet opposite answers. The cut therefore works on the position, not on the gap. With the
    // defender at 30 yards, only the keeper is nearer the byline than the attacker.
    const std::vector<Case> cases = {
        {.name = "level within the allowance", .offside = 0, .strict = 1},
        {.name = "level with the keeper only", .defenderYards = 30, .offside = 1, .strict = 1},
        {.name = "beyond him by two", .attackerYards = 8, .offside = 1, .strict = 1},
        {.name = "the allowance is cut to whole yards", .attackerYards = 10.4f, .defenderYards = 11.7f, .offside = 1,
         .strict = 1},
        {.name = "within the cut allowance", .attackerYards = 10.6f, .defenderYards = 11.9f, .offside = 0, .strict = 1},
        {.name = "second half, other end", .half = 2, .offside = 0, .strict = 1},
        {.name = "second half, keeper only", .half = 2, .defenderYards = 30, .offside = 1, .strict = 1},
        {.name = "last toucher", .defenderYards = 30, .lastTouch = true, .offside = 0, .strict = 1},
        {.name = "throw-in", .defenderYards = 30, .playStatus = 2, .offside = 0, .strict = 1},
        {.name = "tunnel", .defenderYards = 30, .playStatus = 9, .offside = 0, .strict = 1},
        {.name = "indoor training", .defenderYards = 30, .matchType = 6, .offside = 0, .strict = 1},
        {.name = "outdoor training", .defenderYards = 30, .matchType = 7, .offside = 1, .strict = 1},
        {.name = "outdoor training, user keeps goal", .defenderYards = 30, .matchType = 7, .userIsKeeper = true,
         .offside = 0, .strict = 1},
        {.name = "goal-side", .defenderYards = 30, .goalSide = 1, .offside = 0, .strict = 0},
        {.name = "side not attacking", .defenderYards = 30, .attacking = 2, .offside = 0, .strict = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The match type is fixed when the engine is made, so each row needs its own engine.
        NewEngine(c.matchType);
        engine_->half = c.half;
        engine_->m_PlayStatus = c.playStatus;
        engine_->m_iAttackingTeam = c.attacking;
        const float g = static_cast<float>(c.half == 1 ? engine_->GoalLine1 : engine_->GoalLine2);
        // Turns yards from the byline into a z value: 10 yards lie below GoalLine1 in the first
        // half and above GoalLine2 in the second.
        const float sign = c.half == 1 ? 1.0f : -1.0f;
        TPlayer& a = On(1, 9, 0, g - sign * Y(c.attackerYards));
        On(2, 4, 30, g - sign * Y(c.defenderYards));
        TPlayer& keeper = On(2, 0, 0, g - sign * Y(1));
        On(2, 12, 0, g - sign * Y(1)); // a substitute does not count
        a.m_GoalSide = c.goalSide;
        if (c.lastTouch) ball_->m_iLastTouchedBy = a.PersonId();
        // The user's id matters only in the outdoor training row, where a user in goal switches
        // the offside rule off.
        PlayerId = c.userIsKeeper ? keeper.PersonId() : 0;
        TClub side2;
        // The empty deleter keeps the club's list from deleting a person it does not own.
        side2.l_Squad.Append(std::shared_ptr<TPerson>(keeper.m_Person, [](TPerson*) {}));
        engine_->Club2 = &side2;
        a.UpdateOffSide(0);
        EXPECT_EQ(a.m_OffSide, c.offside);
        EXPECT_EQ(a.GetLocalPlayerOffside(), c.strict);
        // side2 ends with this pass of the loop, so the engine must let go of it first.
        engine_->Club2 = nullptr;
    }
}

// There are no opponents here, so only the half decides. Position 0 already counts as the
// opponents' half, and one yard behind it does not.
TEST_F(RulesTest, NobodyIsOffsideInHisOwnHalfAndTheCentreLineIsTheOpponents)
{
    for (int half : {1, 2}) {
        SCOPED_TRACE(half);
        NewEngine();
        engine_->half = half;
        // The side attacks towards rising z in the first half and falling z in the second, so his
        // own half changes sign with it.
        const int dir = half == 1 ? 1 : -1;
        TPlayer& centre = On(1, 9, 0, 0);
        TPlayer& own = On(1, 8, 0, -dir * Y(1));
        centre.UpdateOffSide(0);
        own.UpdateOffSide(0);
        EXPECT_EQ(centre.m_OffSide, 1);
        EXPECT_EQ(centre.GetLocalPlayerOffside(), 1);
        EXPECT_EQ(own.m_OffSide, 0);
        EXPECT_EQ(own.GetLocalPlayerOffside(), 0);
    }
}

// The stored spot is cut towards zero: 12.7 becomes 12 and -40.9 becomes -40, where rounding down
// would give -41.
TEST_F(RulesTest, AKickStoresWhereHeStoodAndResetClearsAll)
{
    TPlayer& a = On(1, 9, 12.7f, static_cast<float>(engine_->GoalLine1) - Y(5) + 0.6f);
    TPlayer& b = On(1, 10, -40.9f, static_cast<float>(engine_->GoalLine1) - Y(6));
    // The argument 1 marks a kick; only then are the flag and the position copied into the fields
    // that last until the next kick or reset.
    TPlayer::UpdateOffsideAll(1);
    EXPECT_EQ(a.m_OffSideWhenKicked, 1);
    EXPECT_EQ(a.m_OffSideWhenKicked_X, 12);
    EXPECT_EQ(a.m_OffSideWhenKicked_Z, static_cast<int>(a.GetZ()));
    EXPECT_EQ(b.m_OffSideWhenKicked_X, -40);
    // A step's update with kicked 0 keeps the kick's flag.
    a.m_GoalSide = 1;
    a.UpdateOffSide(0);
    EXPECT_EQ(a.m_OffSide, 0);
    EXPECT_EQ(a.m_OffSideWhenKicked, 1);
    TPlayer::ResetOffsideAll();
    EXPECT_EQ(b.m_OffSide, 0);
    EXPECT_EQ(b.m_OffSideWhenKicked, 0);
    EXPECT_EQ(a.m_OffSideWhenKicked, 0);
}

// ---- energy -------------------------------------------------------------------------------

TEST_F(RulesTest, EnergyDrainTable)
{
    const float gs = MatchClock().GameSpeed();
    // The drain is inversely proportional to stamina, so this unit holds for 50 only; stamina 30
    // drains 50 / 30, about 1.67 units.
    const float unit = 0.0277f / (engine_->cStaminaEffect * 50) * gs; // jogging outfield, stamina 50
    struct Case {
        const char* name;
        float speed;
        int selectionNo = 5;
        bool sprinting = false;
        float stamina = 50, energy = 1;
        float drained;
    };
    // Running costs energy only above speed 1, so 1 drains nothing and 1.01 a full unit. Sprinting
    // doubles the drain and keeping goal doubles it again, which gives 4 units for the sprinting
    // keeper. In the last row less energy is left than the drain asks for, so only the rest is
    // lost.
    const std::vector<Case> cases = {
        {.name = "standing", .speed = 1, .drained = 0},
        {.name = "jogging", .speed = 1.01f, .drained = unit},
        {.name = "sprinting", .speed = 3, .sprinting = true, .drained = 2 * unit},
        {.name = "sprinting keeper", .speed = 3, .selectionNo = 0, .sprinting = true, .drained = 4 * unit},
        {.name = "stamina 20 counts as 30", .speed = 2, .stamina = 20, .drained = unit * 50 / 30},
        {.name = "stamina 30", .speed = 2, .stamina = 30, .drained = unit * 50 / 30},
        {.name = "stops at 0", .speed = 2, .energy = 0.00001f, .drained = 0.00001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlayer& p = On(1, c.selectionNo, 0, 0);
        p.vecVelocity.X = c.speed;
        // The sprint flag is read from his own device, so he needs one even though no user steers
        // him.
        p.joydevice = std::make_shared<TJoyDevice>();
        p.joydevice->b_sprinting = c.sprinting;
        p.m_Person->m_AbStaminaF = c.stamina;
        p.m_Person->m_EnergyF = c.energy;
        p.UpdateEnergy();
        EXPECT_NEAR(c.energy - p.m_Person->m_EnergyF, c.drained, 1e-6f);
        EXPECT_GE(p.m_Person->m_EnergyF, 0.0f);
    }
}

// The update may be called on each step but acts once per second. In training it passes over
// footballers other than the user until team mode is on.
TEST_F(RulesTest, EnergyDrainsOncePerMatchSecondAndInTrainingOnlyTheUser)
{
    NewEngine(7);
    TPlayer& user = On(1, 5, 0, 0);
    TPlayer& other = On(1, 6, 0, 0);
    PlayerId = user.PersonId();
    for (TPlayer* p : {&user, &other}) p->vecVelocity.X = 2, p->m_Person->m_AbStaminaF = 50;
    TPlayer::UpdateEnergyAll(); // marks the second
    int drains = 0;
    float last = user.m_Person->m_EnergyF;
    // 100 steps of 10 ms make one second, so among 100 updates exactly one may change his energy.
    for (int i = 0; i < 100; ++i) {
        Step();
        TPlayer::UpdateEnergyAll();
        drains += user.m_Person->m_EnergyF != last;
        last = user.m_Person->m_EnergyF;
    }
    EXPECT_EQ(drains, 1);
    EXPECT_FLOAT_EQ(other.m_Person->m_EnergyF, 50.0f);
    engine_->teammode = 1;
    Step(100);
    TPlayer::UpdateEnergyAll();
    EXPECT_LT(other.m_Person->m_EnergyF, 50.0f);
}

// The effect is a divisor in the drain, so a zero from the settings is raised to 0.01; otherwise
// the energy would not stay finite.
TEST_F(RulesTest, AZeroStaminaEffectReadsItsFloor)
{
    const std::vector<std::string> lines = {"cStaminaEffect=0"};
    NewEngine(0, &lines);
    EXPECT_FLOAT_EQ(engine_->cStaminaEffect, 0.01f);
    TPlayer& p = On(1, 5, 0, 0);
    p.vecVelocity.X = 2;
    p.UpdateEnergy();
    EXPECT_TRUE(std::isfinite(p.m_Person->m_EnergyF));
    EXPECT_LT(p.m_Person->m_EnergyF, 50.0f);
}

// ---- queries ------------------------------------------------------------------------------

TEST_F(RulesTest, DirectionAndDistanceQueriesOverTheHalves)
{
    // shooting is 1 towards GoalLine1 and -1 towards GoalLine2. The last field is the expected
    // goal-side answer for a man just below the ball in z.
    struct Case {
        int half, team, attacking;
        int shooting, goalSideBelowBall;
    };
    // In halves 1 and 2 the direction follows from team and half. In half 3 it follows from who
    // attacks: the attacking side shoots at GoalLine1 whichever team it is, and both sides count
    // as goal-side.
    const std::vector<Case> cases = {
        {1, 1, 1, 1, 1},  {1, 2, 1, -1, 0}, {2, 1, 1, -1, 0}, {2, 2, 1, 1, 1},
        {3, 1, 1, 1, 1},  {3, 2, 1, -1, 1}, {3, 1, 2, -1, 1}, {3, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("half " + std::to_string(c.half) + " team " + std::to_string(c.team) + " attacking " +
                     std::to_string(c.attacking));
        engine_->half = c.half;
        engine_->m_iAttackingTeam = c.attacking;
        const float pz = static_cast<float>(engine_->GoalLine1) - Y(20);
        TPlayer& p = On(c.team, 5, 0, pz);
        e3d::PositionEntity(ball_->mesh, 0, 0, pz + 1); // he is below the ball
        EXPECT_EQ(p.GetShootingDirection(), c.shooting);
        const int attacked = c.shooting == 1 ? engine_->GoalLine1 : engine_->GoalLine2;
        const int own = c.shooting == 1 ? engine_->GoalLine2 : engine_->GoalLine1;
        EXPECT_EQ(p.GetGoalZ(1), attacked);
        EXPECT_EQ(p.GetGoalZ(0), own);
        // An argument other than 0 or 1 gives 0, which is also the z of the centre line.
        EXPECT_EQ(p.GetGoalZ(2), 0);
        EXPECT_NEAR(p.GetDistanceToByline(1), std::fabs(attacked - pz) / engine_->pitchscale, 1e-3);
        EXPECT_NEAR(p.GetDistanceToByline(0), std::fabs(own - pz) / engine_->pitchscale, 1e-3);
        EXPECT_EQ(p.GetGoalside(), c.goalSideBelowBall);
        EXPECT_EQ(p.GetOpponentTeam(), 3 - c.team);
        EXPECT_EQ(p.GetClub(), c.team == 1 ? engine_->Club1 : engine_->Club2);
        // Freeing the objects takes the ball with it, so a new one is made before the next row
        // moves it.
        TGameObject::FreeObjectsAll();
        ball_ = TBall::Create(1);
    }
    // Team 0 belongs to neither side, and the three queries answer 0 instead of choosing one.
    TPlayer& nobody = On(0, 5, 0, 0);
    EXPECT_EQ(nobody.GetShootingDirection(), 0);
    EXPECT_EQ(nobody.GetOpponentTeam(), 0);
    EXPECT_EQ(nobody.GetGoalside(), 0);
}

TEST_F(RulesTest, RunningDirectionAndTheBall)
{
    TPlayer& p = On(1, 5, 0, 0);
    // The two headings are one degree apart, 179 and 180, and give opposite answers, so this pins
    // down the exact turning point.
    const double r = 179 * 3.14159265358979323846 / 180;
    p.vecVelocity.X = static_cast<float>(std::cos(r)), p.vecVelocity.Z = static_cast<float>(std::sin(r));
    EXPECT_EQ(p.GetRunningDirection(), -1);
    p.vecVelocity.X = -1, p.vecVelocity.Z = 0;
    EXPECT_EQ(p.GetRunningDirection(), 1);
    // Offsets of 3 and 4 yards make a distance of 5, which shows that the result is in yards and
    // not in pitch units.
    e3d::PositionEntity(ball_->mesh, Y(3), 0, Y(4));
    EXPECT_NEAR(p.GetDistanceToBall(0), 5.0f, 1e-3);
    EXPECT_EQ(p.GetDistanceToBall(2), 0.0f);
    // The direction is the negated heading, cut to a whole number after the sign change.
    EXPECT_EQ(p.GetDirectionToBall(0), static_cast<int>(-GetDirection(0, 0, Y(3), Y(4))));
    EXPECT_NEAR(p.GetDistanceToSideLine(0), engine_->SideLineR / engine_->pitchscale, 1e-3);
    EXPECT_NEAR(p.GetDistanceFromGoal(1), engine_->GoalLine1 / engine_->pitchscale, 1e-3);
}

// A point on the line belongs to the area; one pitch unit past it is already outside.
TEST_F(RulesTest, PlayerInBoxOnTheAreasLines)
{
    const auto& m = *engine_;
    struct Case {
        float x, z;
        bool in;
    };
    const std::vector<Case> cases = {
        {float(m.PenBoxL), float(m.PenBoxD1), true},     {float(m.PenBoxR), float(m.PenBoxD2), true},
        {float(m.PenBoxR) + 1, float(m.PenBoxD1), false}, {0, float(m.PenBoxD1) - 1, false},
        {0, float(m.PenBoxD2) + 1, false},                {0, float(m.GoalLine1) - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.z));
        TPlayer& p = On(1, 5, c.x, c.z);
        EXPECT_EQ(p.PlayerInBox(), c.in);
    }
}

// The two coordinates are passed by reference and changed in place. The last argument is a margin
// in yards, so a point far outside lands 2 yards inside the lines.
TEST_F(RulesTest, ValidatePitchPositionClampsOnlyOutfieldFootballersInPlay)
{
    const auto& m = *engine_;
    const float far = 1e6f;
    struct Case {
        const char* name;
        int selectionNo = 5, state = 0, injured = 0, playStatus = 1;
        bool moved;
    };
    const std::vector<Case> cases = {
        {.name = "outfield", .moved = true},        {.name = "keeper", .selectionNo = 0, .moved = false},
        {.name = "sent off", .state = 15, .moved = false}, {.name = "injured", .injured = 1, .moved = false},
        {.name = "centre", .playStatus = 7, .moved = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->m_PlayStatus = c.playStatus;
        TPlayer& p = On(1, c.selectionNo, 0, 0);
        p.m_state = c.state;
        p.m_Person->m_MatchInjured = c.injured;
        float x = far, z = -far;
        p.ValidatePitchPosition(x, z, 2);
        if (c.moved) {
            EXPECT_FLOAT_EQ(x, m.SideLineR - Y(2));
            EXPECT_FLOAT_EQ(z, m.GoalLine2 + Y(2));
        } else {
            // Compared exactly, because a footballer who is exempt must get his values back
            // untouched.
            EXPECT_EQ(x, far);
            EXPECT_EQ(z, -far);
        }
    }
}

// CleanThrough leaves the keeper out, while the search for the nearest opponent ahead counts him.
TEST_F(RulesTest, CleanThroughAndTheNearestOpponentAhead)
{
    TPlayer& a = On(1, 9, 0, 0);
    a.m_DistanceToGoalOpp = 20;
    EXPECT_EQ(a.CleanThrough(), 0) << "no opponent";
    // With nobody ahead the search returns its large starting value, converted to yards like a
    // real distance, and the stored id is 0.
    EXPECT_FLOAT_EQ(a.GetDistanceOfNearestOpponentAhead(), 9999999.0f / engine_->pitchscale);
    EXPECT_EQ(a.m_NearestOpponentAheadId, 0);
    TPlayer& keeper = On(2, 0, Y(2), 0);
    keeper.m_DistanceToGoalOwn = 1;
    TPlayer& d = On(2, 4, Y(6), 0);
    // The attacker is 20 yards from goal. A defender at 19 is one yard nearer and still leaves him
    // through; at 18.9 he no longer does.
    for (const auto& [own, clean] : std::vector<std::pair<float, int>>{{19, 1}, {19.9f, 1}, {18.9f, 0}, {18, 0}}) {
        SCOPED_TRACE(own);
        d.m_DistanceToGoalOwn = own;
        EXPECT_EQ(a.CleanThrough(), clean);
    }
    EXPECT_NEAR(a.GetDistanceOfNearestOpponentAhead(), 2.0f, 1e-3) << "the keeper counts here";
    EXPECT_EQ(a.m_NearestOpponentAheadId, keeper.PersonId());
}

TEST_F(RulesTest, TheKeeperIdComesFromTheSquads)
{
    TClub club;
    TPlayer& keeper = On(1, 0, 0, 0);
    TPlayer& back = On(1, 2, 0, 0);
    // The back goes into the squad first, so the keeper must be found by selection number 0 and
    // not by his place in the list.
    for (TPlayer* m : {&back, &keeper}) club.l_Squad.Append(std::shared_ptr<TPerson>(m->m_Person, [](TPerson*) {}));
    engine_->Club1 = &club;
    EXPECT_EQ(TPlayer::GetKeeperId(1), keeper.PersonId());
    EXPECT_EQ(TPlayer::GetKeeperId(2), 0) << "no squad";
    EXPECT_EQ(TPlayer::GetKeeperId(3), 0);
    EXPECT_EQ(engine_->GetKeeperId(1), keeper.PersonId()) << "the referee's answer is the same";
    // The club is a local object, so the engine must not keep its address after the test.
    engine_->Club1 = nullptr;
}

// ---- the user's footballer ----------------------------------------------------------------

class LocalPlayerTest : public RulesTest {
protected:
    // The engine comes from the base set-up, so team mode can be set only after it. A club id of 0
    // would make each change of control fail.
    void SetUp() override
    {
        RulesTest::SetUp();
        PlayerClubId = 1;
        engine_->teammode = 1;
        Side();
    }
    // Index, selection number and order of distance agree: mates[3] wears 3 and is 30 from the
    // meta ball. This lets the tests name an expected pick by one number.
    void Side()
    {
        mates.clear();
        for (int i = 0; i < 5; ++i) {
            TPlayer& p = On(1, i, Y(i), 0); // i 0 is the keeper
            p.joydevice = std::make_shared<TJoyDevice>();
            p.m_DistanceToMetaBall = float(10 * i);
            mates.push_back(&p);
        }
        On(2, 3, 0, Y(5));
        // Three seconds pass, so the 2000 ms wait does not stand in the way of a test's first
        // switch.
        Step(300);
    }
    // Nobody in control gives -1, because 0 is the keeper's number.
    int LocalSel() const { return engine_->localPlayer ? engine_->localPlayer->SelectionNo() : -1; }
    // Holds plain pointers without owning them; Side must fill it again after a new engine.
    std::vector<TPlayer*> mates;
};

// Walks through the reasons for a refusal in one sequence, so each step depends on the state left
// by the one before.
TEST_F(LocalPlayerTest, ChangeLocalPlayerTable)
{
    TPlayer* a = mates[1];
    TPlayer* b = mates[2];
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(a, 0), 1);
    EXPECT_EQ(engine_->localPlayer, a);
    EXPECT_EQ(a->m_controller, TPlayer::kHuman);
    EXPECT_EQ(TPlayer::SelectLocalPlayer(), a);
    Step(200);
    // The wait must be exceeded, not just reached: 200 steps make 2000 ms and fail, one more makes
    // 2010 and passes.
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(b, 2000), 0) << "exactly 2000 ms";
    Step(1);
    // 77 is only a mark that can be recognised when it turns up on the other device.
    a->joydevice->b_calling = 77;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(b, 2000), 1) << "2010 ms";
    EXPECT_EQ(a->m_controller, TPlayer::kComputer);
    EXPECT_EQ(b->joydevice->b_calling, 77) << "the call moves with the control";
    EXPECT_EQ(a->joydevice->b_calling, 0);
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(a, 2000), 0) << "too soon";
    // A man who has the ball may be taken at once, in spite of the wait that refused him a line
    // earlier.
    ball_->m_iControlledBy = a->PersonId();
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(a, 2000), 1) << "he has the ball";
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(b, 0), 0) << "never away from the holder";
    mates[3]->m_state = TPlayer::kSentOff;
    // Nobody holds the ball now, so the refusal that follows can come only from the sending-off.
    ball_->m_iControlledBy = 0;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(mates[3], 0), 0) << "sent off";
    EXPECT_EQ(engine_->localPlayer, a);
}

// A pick in a break takes where the in-play switch would not: from the
// man on the ball (a set piece's taker, say) and at once after a change.
TEST_F(LocalPlayerTest, APickTakesFromTheManOnTheBallAndAtOnce)
{
    TPlayer* a = mates[1];
    TPlayer* b = mates[2];
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(a, 0), 1);
    ball_->m_iControlledBy = a->PersonId();
    // Shows that the ordinary change refuses here even with no wait, so the success of the pick
    // below is its own doing.
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(b, 0), 0);
    EXPECT_EQ(TPlayer::PickLocalPlayer(b), 1);
    EXPECT_EQ(engine_->localPlayer, b);
    EXPECT_EQ(a->m_controller, TPlayer::kComputer) << "the computer takes his set piece";
    EXPECT_EQ(TPlayer::SelectLocalPlayer(), b) << "one man steered";
    EXPECT_EQ(TPlayer::PickLocalPlayer(a), 1) << "no wait after a change";
    EXPECT_EQ(engine_->localPlayer, a);
    // Picking the man already steered reports success, so a caller cannot read 1 as a change.
    EXPECT_EQ(TPlayer::PickLocalPlayer(a), 1) << "the man he steers already";
    mates[3]->m_state = TPlayer::kSentOff;
    EXPECT_EQ(TPlayer::PickLocalPlayer(mates[3]), 0) << "sent off";
    EXPECT_EQ(TPlayer::PickLocalPlayer(nullptr), 0);
    EXPECT_EQ(engine_->localPlayer, a);
}

TEST_F(LocalPlayerTest, NoClubChangesNothingAndNullHandsOver)
{
    PlayerClubId = 0;
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(mates[1], 0), 0);
    EXPECT_EQ(TPlayer::SelectNewLocalPlayer(), 0);
    EXPECT_EQ(engine_->localPlayer, nullptr);
    PlayerClubId = 1;
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(mates[1], 0), 1);
    TLogCapture log;
    // The result is 0 although something happened: the control is given up, the old man goes back
    // to the computer and a line is logged.
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(nullptr, 0), 0);
    EXPECT_EQ(log.Count("LocalPlayer set to null"), 1);
    EXPECT_EQ(engine_->localPlayer, nullptr);
    EXPECT_EQ(mates[1]->m_controller, TPlayer::kComputer);
    EXPECT_EQ(TPlayer::SelectLocalPlayer(), nullptr);
    EXPECT_EQ(TPlayer::SelectPlayerById(mates[2]->PersonId()), mates[2]);
    EXPECT_EQ(TPlayer::SelectPlayerById(424242), nullptr);
}

// A first press takes the nearest candidate, and a press soon after it takes the second nearest.
TEST_F(LocalPlayerTest, PressesAlternateBetweenTheNearestTwo)
{
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(mates[4], 0), 1);
    mates[0]->m_DistanceToMetaBall = 0; // the keeper, nearest: never
    struct Press {
        int wait; // ms before the press
        int expected;
    };
    // Each press takes the candidates afresh, without the one in control.
    const std::vector<Press> presses = {{2010, 1}, {1000, 3}, {1000, 1}, {2010, 2}, {10, 3}};
    for (const Press& p : presses) {
        Step(p.wait / 10);
        TPlayer::SelectNewLocalPlayer();
        EXPECT_EQ(LocalSel(), p.expected) << "after " << p.wait;
    }
}

TEST_F(LocalPlayerTest, PressesPassOverTheFallenTheSentOffAndTheThrower)
{
    struct Case {
        const char* name;
        int fallen, sentOff, thrower, expected;
    };
    // The numbers are indexes into mates, with 0 for nobody. In the last row 1, 2 and 3 are ruled
    // out and 4 is already in control, so the press changes nothing.
    const std::vector<Case> cases = {
        {"fallen", 1, 0, 0, 2}, {"sent off", 0, 1, 0, 2}, {"thrower", 0, 0, 1, 2}, {"all", 1, 2, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (TPlayer* m : mates) m->m_state = 0;
        Step(300);
        ASSERT_EQ(TPlayer::ChangeLocalPlayer(mates[4], 0), 1);
        // Status 2 is the throw-in, during which the set-piece taker has to stay out of the
        // switch.
        engine_->m_PlayStatus = c.thrower ? 2 : 1;
        if (c.fallen) mates[size_t(c.fallen)]->m_state = TPlayer::kFallenOver;
        if (c.sentOff) mates[size_t(c.sentOff)]->m_state = TPlayer::kSentOff;
        ball_->m_iSetPieceTaker = c.thrower ? mates[size_t(c.thrower)]->PersonId() : 0;
        // The long wait makes the next press count as a first one, which would take the nearest.
        Step(300);
        TPlayer::SelectNewLocalPlayer();
        EXPECT_EQ(LocalSel(), c.expected);
    }
}

TEST_F(LocalPlayerTest, APressBeyondTheCandidatesKeepsEverything)
{
    for (int i = 3; i < 5; ++i) mates[size_t(i)]->m_state = TPlayer::kSentOff;
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(mates[3], 0), 0) << "sent off";
    ASSERT_EQ(TPlayer::ChangeLocalPlayer(mates[1], 0), 1);
    Step(300);
    TPlayer::SelectNewLocalPlayer(); // the only candidate: 2
    ASSERT_EQ(LocalSel(), 2);
    // A press that finds nobody must leave the time of the last switch alone, or it would delay
    // the next one.
    const long long stamp = engine_->lastSwitchTime;
    Step(100);
    TPlayer::SelectNewLocalPlayer(); // the second press wants a second candidate: there is only 1
    EXPECT_EQ(LocalSel(), 2);
    EXPECT_EQ(engine_->lastSwitchTime, stamp);
}

TEST_F(LocalPlayerTest, WithNobodyInControlAPressStartsFromTheSquad)
{
    TClub club;
    club.m_Id = PlayerClubId;
    for (TPlayer* m : mates) {
        // The squad lists persons, so each needs the link to his footballer before the search can
        // reach the pitch.
        m->m_Person->m_Player = m;
        club.l_Squad.Append(std::shared_ptr<TPerson>(m->m_Person, [](TPerson*) {}));
    }
    engine_->Club1 = &club;
    // mates[0] keeps goal, so the search starts with 1. The same press then moves on to the
    // nearest other man, which is 2.
    TPlayer::SelectNewLocalPlayer(); // the squad's first outfield footballer, then the press moves on
    EXPECT_EQ(LocalSel(), 2);
    EXPECT_EQ(mates[1]->m_controller, TPlayer::kComputer);
    EXPECT_EQ(TPlayer::ChangeLocalPlayer(nullptr, 0), 0);
    mates[1]->m_state = TPlayer::kSentOff;
    Step(300);
    TPlayer::SelectNewLocalPlayer();
    EXPECT_EQ(engine_->localPlayer, nullptr) << "the first is sent off: nobody";
    engine_->Club1 = nullptr;
}

// The same presses in a second match must give the same picks, so nothing about the alternation
// may survive from the first.
TEST_F(LocalPlayerTest, TwoMatchesInOneProcessRepeat)
{
    auto run = [this] {
        std::vector<int> picks;
        TPlayer::ChangeLocalPlayer(mates[4], 0);
        for (int i = 0; i < 6; ++i) {
            // The waits alternate between 2500 and 500 ms, so both first and following presses
            // occur.
            Step(i % 2 ? 50 : 250);
            TPlayer::SelectNewLocalPlayer();
            picks.push_back(LocalSel());
        }
        return picks;
    };
    const std::vector<int> first = run();
    NewEngine();
    engine_->teammode = 1;
    Side();
    EXPECT_EQ(run(), first);
}

// ---- the call -----------------------------------------------------------------------------

class TRecordingAudio : public TMatchAudio {
public:
    // Keeps only the address, which is enough to tell the three sounds apart while the engine
    // holds them.
    void Play(TMatchChannel, const SoundPtr& sound) override { played.push_back(sound.get()); }
    // Answers false, true, false, true in turn, so every second question finds the channel busy.
    // The counter is mutable because the method is const.
    bool Playing(TMatchChannel) const override { return (++asked % 2) == 0; }
    std::vector<const void*> played;
    mutable int asked = 0;
};

// The choice of sound must not draw from the game's random numbers, or a match would run
// differently with audio than without it.
TEST_F(RulesTest, TheCallMovesNoGameNumber)
{
    std::vector<int16_t> samples(100, 0);
    engine_->soundCalling1 = CreateSound(samples, 1, 22050);
    engine_->soundCalling2 = CreateSound(samples, 1, 22050);
    engine_->soundCalling3 = CreateSound(samples, 1, 22050);
    TPlayer& p = On(1, 5, 0, 0);
    // Both generators are seeded anew for each run. The game's next number is read at the end, and
    // a draw that depended on the audio would shift it.
    auto after = [&p](TMatchAudio* audio) {
        SetMatchAudio(audio);
        SeedRnd(7);
        FxSeedRnd(7);
        for (int i = 0; i < 1000; ++i) p.DoCall();
        SetMatchAudio(nullptr);
        return GameRandom().Next64();
    };
    const auto withNull = after(nullptr);
    TRecordingAudio fake;
    EXPECT_EQ(after(&fake), withNull);
    // The channel is busy for half of the 1000 calls, which leaves 500 sounds.
    EXPECT_EQ(fake.played.size(), 500u);
    // An even share would be about 167 of 500 for each sound, so more than 100 leaves room for
    // chance and still proves that the three are used.
    for (const SoundPtr* s : {&engine_->soundCalling1, &engine_->soundCalling2, &engine_->soundCalling3})
        EXPECT_GT(std::count(fake.played.begin(), fake.played.end(), s->get()), 100);
}

} // namespace
