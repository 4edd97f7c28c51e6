// Contacts between footballers, the hall's walls, and where a footballer
// runs when he goes for the ball.
#include "motion_fixture.h"

#include <vector>

namespace {

using motiontest::MotionTest;

class ContactsTest : public MotionTest {
protected:
    // The reaches below are for bodies of radius 4, whatever Engine.ini ships.
    void SetUp() override
    {
        MotionTest::SetUp();
        engine_->cPlayerRadius = 4;
    }
    // Two footballers 3 units apart along x (their reach is 8), each running at the other.
    std::pair<TPlayer*, TPlayer*> Pair(int teamB)
    {
        TPlayer& a = On(1, 5, 0, -Y(20));
        TPlayer& b = On(teamB, 6, 3, -Y(20));
        a.vecVelocity.SetXYZ(1, 0, 0);
        b.vecVelocity.SetXYZ(-1, 0, 0);
        a.m_DistanceToBall = b.m_DistanceToBall = 5;
        return {&a, &b};
    }
    // A step of motion while he runs (standing, he turns to the ball whatever his input).
    static void Run(TPlayer& p)
    {
        p.vecVelocity.SetXYZ(1, 0, 0);
        p.MoveAndGroove();
    }
    static float Apart(const TPlayer& a, const TPlayer& b) { return GetDistance(a.GetX(), a.GetZ(), b.GetX(), b.GetZ()); }
    static bool Down(const TPlayer& p) { return p.m_state == TPlayer::kFallenOver; }
};

TEST_F(ContactsTest, TeamMatesArePushedApartWithoutAFallOrAFoulCheck)
{
    auto [a, b] = Pair(1);
    ASSERT_FLOAT_EQ(a->radius + b->radius, 8);
    b->mass = a->mass * 3;
    TPlayer::CheckCollisions();
    // Each moves the whole overlap away; the second visit of the pair finds them apart.
    EXPECT_FLOAT_EQ(a->GetX(), -5);
    EXPECT_FLOAT_EQ(b->GetX(), 8);
    EXPECT_FLOAT_EQ(a->GetZ(), -Y(20));
    EXPECT_EQ(a->vecVelocity.X, 1.0);
    EXPECT_EQ(b->vecVelocity.X, -1.0);
    EXPECT_FALSE(Down(*a));
    EXPECT_FALSE(Down(*b));
}

TEST_F(ContactsTest, OpponentsOfEqualMassPushApartWithoutMomentum)
{
    auto [a, b] = Pair(2);
    ASSERT_EQ(a->mass, b->mass);
    TPlayer::CheckCollisions();
    EXPECT_FLOAT_EQ(Apart(*a, *b), 13);
    EXPECT_EQ(a->vecVelocity.X, 1.0);
    EXPECT_EQ(b->vecVelocity.X, -1.0);
    EXPECT_FALSE(Down(*a));
    EXPECT_FALSE(Down(*b));
}

TEST_F(ContactsTest, AHeavierOpponentKnocksTheLighterOne)
{
    struct Case {
        const char* name;
        double speedB;          // the heavier one's speed; the lighter runs at 1
        float distanceToBall;   // the lighter one's
        bool fall;
    };
    const std::vector<Case> cases = {
        {"faster than 0.8 of him, near the ball", 0.81, 5, true},
        {"exactly 0.8 of him", 0.8, 5, false},
        {"ten yards from the ball", 2, 10, false},
        {"just inside ten yards", 2, 9.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [a, b] = Pair(2);
        b->mass = a->mass * 2;
        b->vecVelocity.SetXYZ(-c.speedB, 0, 0);
        a->m_DistanceToBall = c.distanceToBall;
        const double gain = -c.speedB * b->mass * engine_->cCollision;
        ASSERT_LT(1 + gain, -a->m_topspeed) << "a body's momentum is beyond any run";
        TPlayer::CheckCollisions();
        // The heavier one's momentum, which leaves him at his top speed; a
        // fall then takes seven tenths of his speed.
        EXPECT_NEAR(a->vecVelocity.X, -a->m_topspeed * (c.fall ? 0.3 : 1.0), 1e-4);
        EXPECT_EQ(a->vecVelocity.Z, 0.0);
        EXPECT_EQ(b->vecVelocity.X, -c.speedB) << "the lighter one gives none";
        EXPECT_EQ(Down(*a), c.fall);
        EXPECT_FALSE(Down(*b)) << "he was not sliding: no foul";
        a->FreeObject();
        b->FreeObject();
    }
}

TEST_F(ContactsTest, NoContactForTheFallenTheSentOffTheTakerAndAtTheCentre)
{
    struct Case {
        const char* name;
        int stateA = TPlayer::kFormation, stateB = TPlayer::kFormation;
        int playStatus = 1;
        bool taker = false;
    };
    const std::vector<Case> cases = {
        {.name = "fallen", .stateA = TPlayer::kFallenOver},
        {.name = "sent off", .stateB = TPlayer::kSentOff},
        {.name = "kick-off", .playStatus = 7},
        {.name = "set-piece taker", .taker = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [a, b] = Pair(2);
        a->m_state = c.stateA, b->m_state = c.stateB;
        engine_->m_PlayStatus = c.playStatus;
        ball_->m_iSetPieceTaker = c.taker ? b->PersonId() : 0;
        b->mass = a->mass * 2;
        TPlayer::CheckCollisions();
        EXPECT_FLOAT_EQ(Apart(*a, *b), 3);
        EXPECT_EQ(a->vecVelocity.X, 1.0);
        EXPECT_EQ(Down(*a), c.stateA == TPlayer::kFallenOver);
        a->FreeObject();
        b->FreeObject();
    }
}

TEST_F(ContactsTest, ASlidingFootballerReachesTwiceAsFar)
{
    TPlayer& a = On(1, 5, 0, -Y(20));
    TPlayer& b = On(1, 6, 10, -Y(20));
    TPlayer::CheckCollisions();
    EXPECT_FLOAT_EQ(Apart(a, b), 10);
    a.m_state = TPlayer::kSliding;
    TPlayer::CheckCollisions();
    EXPECT_FLOAT_EQ(Apart(a, b), 14); // reach 12: both moved the overlap of 2
}

TEST_F(ContactsTest, NoContactsInTheTunnelAndInTheShootOutOnlyAtAGoal)
{
    struct Case {
        int half, playStatus;
        bool pushed;
    };
    const std::vector<Case> cases = {{1, 9, false}, {1, 1, true}, {1, 8, true},
                                     {3, 10, false}, {3, 1, false}, {3, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.half) + "/" + std::to_string(c.playStatus));
        auto [a, b] = Pair(1);
        engine_->half = c.half;
        engine_->m_PlayStatus = c.playStatus;
        TPlayer::CheckCollisions();
        EXPECT_FLOAT_EQ(Apart(*a, *b), c.pushed ? 13 : 3);
        a->FreeObject();
        b->FreeObject();
    }
}

TEST_F(ContactsTest, AnIndoorFootballerBouncesOffTheHallsWalls)
{
    NewEngine(6);
    const float l = static_cast<float>(engine_->SideLineL), g = static_cast<float>(engine_->GoalLine1);
    TPlayer& p = On(1, 5, l - 2, g + 1);
    p.vecVelocity.SetXYZ(-1.5, 0, -0.5);
    TPlayer::CheckCollisions();
    EXPECT_FLOAT_EQ(p.GetX(), l + p.radius);
    EXPECT_FLOAT_EQ(p.GetZ(), g - p.radius);
    EXPECT_EQ(p.vecVelocity.X, 1.5);
    EXPECT_EQ(p.vecVelocity.Z, 0.5);
    // Outdoors the lines hold nobody.
    NewEngine(0);
    TPlayer& q = On(1, 5, l - 2, 0);
    TPlayer::CheckCollisions();
    EXPECT_FLOAT_EQ(q.GetX(), l - 2);
}

TEST_F(ContactsTest, ACollisionFactorOfZeroReadsAsOneThousandth)
{
    const std::vector<std::string> lines = {"cCollision=0", "cPlayerRadius=4"};
    NewEngine(0, &lines);
    EXPECT_FLOAT_EQ(engine_->cCollision, 0.001f);
    auto [a, b] = Pair(2);
    a->m_DistanceToBall = 50;
    b->mass = a->mass * 2;
    a->m_topspeed = 1e4f; // the push is not cut to his top speed: the factor shows
    TPlayer::CheckCollisions();
    EXPECT_NEAR(a->vecVelocity.X, 1 - b->mass * 0.001, 1e-3);
}

// ---- where he runs ------------------------------------------------------------------------

TEST_F(ContactsTest, WithTheBallAtHisFeetAwayHeRunsOntoIt)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    ball_->m_iControlledBy = p.PersonId();
    p.m_DirectionToBall = -45;
    p.Joy().direction = 10;
    p.m_DistanceToBall = 1.5f;
    Run(p);
    EXPECT_EQ(p.direction, -45);
    p.m_DistanceToBall = 1;
    Run(p);
    EXPECT_EQ(p.direction, 10);
}

TEST_F(ContactsTest, AHumanChasingAFreeBallRunsAtItsInterceptionPoint)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    p.m_controller = TPlayer::kHuman;
    p.Joy().direction = 10;
    p.Joy().b_chasing = 1;
    p.m_DirectionToBall = 95;
    p.m_DistanceToBall = 20;
    Run(p);
    // The ball rests at the centre spot: its meta point is the ball.
    EXPECT_NEAR(p.m_desX, 0, 1e-3);
    EXPECT_NEAR(p.m_desZ, 0, 1e-3);
    EXPECT_NEAR(p.direction, -90, 1e-3);
    p.m_DistanceToBall = 1.9f;
    Run(p);
    EXPECT_EQ(p.direction, 95);
    // Not chasing, no assistance: his own direction.
    p.Joy().b_chasing = 0;
    Run(p);
    EXPECT_EQ(p.direction, 10);
    // Receiver assistance: the nearest of the attacking side in a real match.
    engine_->receiverassistance = 1;
    p.m_DistanceOrder = 1;
    p.m_DistanceToBall = 1.9f;
    Run(p);
    EXPECT_EQ(p.direction, 95);
    engine_->m_iAttackingTeam = 2;
    Run(p);
    EXPECT_EQ(p.direction, 10);
}

} // namespace
