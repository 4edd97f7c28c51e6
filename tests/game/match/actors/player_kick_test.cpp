// A footballer's kick: the power built while a control is held, its
// expiry, the action of the bone that meets the ball, the assisted aim of
// weak kicks and headers, minimum powers, the user's control following a
// quick pass in team mode, the shot statistic, the wall and the resets.
#include "kick_fixture.h"

#include "app/random.h"
#include "game/match/play/joy_device.h"

#include <cmath>
#include <vector>

namespace {

using kicktest::KickTest;

// The ball at his right foot, 4.5 units out to the side: only that bone
// reaches it (the attacking side reaches 5).
constexpr float kBeside = 4.5f;

// ---- power ----------------------------------------------------------------------------------

TEST_F(KickTest, OneHeldStepAddsPowerByTheFullnessOfTheBar)
{
    const float g = Gs(), bar = engine_->powerbarspeed;
    struct Case {
        const char* name;
        int shoot, pass, lob, knock;
        int typeBefore;
        float before;
        int type;
        float after;
    };
    const std::vector<Case> cases = {
        {"shot from nothing", 1, 0, 0, 0, 0, 0, 1, g * 3},
        {"shot at 40", 1, 0, 0, 0, 1, 40, 1, 40 + g * (3 + 40 * bar)},
        {"pass at 40", 0, 1, 0, 0, 2, 40, 2, 40 + g * (2 + 40 * bar / 2)},
        {"lob at 10", 0, 0, 1, 0, 3, 10, 3, 10 + g * (2 + 10 * bar / 2)},
        {"shot and lob: the lob's type, both steps", 1, 0, 1, 0, 0, 0, 3, g * 3 + g * (2 + g * 3 * bar / 2)},
        {"knock with nothing prepared", 0, 0, 0, 1, 0, 0, 4, 0},
        {"knock keeps a prepared pass", 0, 0, 0, 1, 2, 20, 2, 20},
        {"full bar", 1, 0, 0, 0, 1, 99, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& p = On(1, 5, 0, Y(-30));
        TJoyDevice& joy = p.Joy();
        Step();
        joy.b_shooting = c.shoot, joy.b_passing = c.pass, joy.b_lobbing = c.lob, joy.b_knocking = c.knock;
        p.m_kicktype = c.typeBefore, p.m_kickpower = c.before;
        p.m_kicktime = static_cast<int>(Now());
        p.CheckKick();
        EXPECT_EQ(p.m_kicktype, c.type);
        EXPECT_FLOAT_EQ(p.m_kickpower, c.after);
        EXPECT_EQ(p.m_kicktime, static_cast<int>(Now()));
    }
}

TEST_F(KickTest, APreparedKickExpiresOneSecondAfterTheLastHeldStep)
{
    TPlayer& p = On(1, 5, 0, Y(-30));
    TJoyDevice& joy = p.Joy();
    for (int i = 0; i < 5; ++i) {
        Step();
        joy.b_passing = 1;
        p.CheckKick();
    }
    const long long held = Now();
    const float power = p.m_kickpower;
    joy.b_passing = 0;
    while (Now() < held + 1000) {
        Step();
        p.CheckKick();
        ASSERT_EQ(p.m_kicktype, 2) << Now() - held;
    }
    EXPECT_FLOAT_EQ(p.m_kickpower, power);
    Step();
    p.CheckKick();
    EXPECT_EQ(p.m_kicktype, 0);
    EXPECT_EQ(p.m_kickpower, 0);
    EXPECT_EQ(p.m_kicktime, 0);
}

TEST_F(KickTest, APreparedKickIsDroppedWhenHeMayNotKick)
{
    struct Case {
        const char* name;
        int status;
        int encroaching, calling;
        int changedAgo; // ms since control passed to him, -1 never
        int keeper;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"in play", 1, 0, 0, -1, 0, true},
        {"kick-off", 7, 0, 0, -1, 0, false},
        {"encroaching", 1, 1, 0, -1, 0, false},
        {"calling", 1, 0, 1, -1, 0, false},
        {"control came 400 ms ago", 1, 0, 0, 400, 0, false},
        {"control came 600 ms ago", 1, 0, 0, 600, 0, true},
        {"goalkeeper without the ball", 1, 0, 0, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& p = On(1, c.keeper ? 0 : 5, 0, Y(-30));
        Step();
        engine_->m_PlayStatus = c.status;
        p.m_Encroaching = c.encroaching;
        p.Joy().b_calling = c.calling ? Now() : 0;
        if (c.changedAgo >= 0) p.m_ChangeTime = static_cast<int>(Now() - c.changedAgo);
        p.m_kicktype = 3, p.m_kickpower = 30, p.m_kicktime = static_cast<int>(Now());
        p.CheckKick();
        EXPECT_EQ(p.m_kicktype, c.kept ? 3 : 0);
        EXPECT_EQ(p.m_kickpower, c.kept ? 30 : 0);
    }
}

TEST_F(KickTest, ATapReleasedBesideTheBallKicksAtTheLeastPower)
{
    struct Case {
        int control;
        int kind;
    };
    for (const Case c : std::vector<Case>{{1, 16}, {2, 8}, {3, 8}}) {
        SCOPED_TRACE(c.control);
        NewMatch();
        engine_->autopass = 0;
        TPlayer& p = On(1, 5, 0, Y(-30), TPlayer::kHuman);
        TJoyDevice& joy = p.Joy();
        Step();
        (c.control == 1 ? joy.b_shooting : c.control == 2 ? joy.b_passing : joy.b_lobbing) = 1;
        p.CheckKick();
        ASSERT_GT(p.m_kickpower, 0);
        ASSERT_LT(p.m_kickpower, 8);
        Step();
        joy.ResetKicks();
        PutAt(p.m_RightFoot, kBeside);
        p.CheckKick();
        EXPECT_EQ(ball->m_iLastKickedBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastKickType, c.control);
        EXPECT_EQ(ball->m_iLastKickPower, c.kind);
        EXPECT_EQ(p.m_kicktype, 0);
        EXPECT_EQ(p.m_kickpower, 0);
        EXPECT_EQ(p.m_iQuickPassing, 0);
    }
}

TEST_F(KickTest, HoldingShootWhileDribblingKicksAsTheBarFillsWithoutRelease)
{
    TPlayer& p = On(1, 5, 0, Y(-30));
    TJoyDevice& joy = p.Joy();
    ball->m_iControlledBy = ball->m_iLastTouchedBy = p.PersonId();
    // The steps the bar takes to fill.
    int steps = 0;
    for (float power = 0; power < 100; ++steps) power += Gs() * (3 + power * engine_->powerbarspeed);
    for (int i = 1; i <= steps; ++i) {
        Step();
        joy.b_shooting = 1;
        PutAt(p.m_RightFoot, kBeside);
        p.CheckKick();
        if (i < steps) {
            ASSERT_EQ(ball->m_iControlledBy, p.PersonId()) << i;
            ASSERT_EQ(p.m_kicktype, 1) << i;
        }
    }
    EXPECT_EQ(ball->m_iControlledBy, 0);
    EXPECT_EQ(ball->m_iLastKickType, 1);
    EXPECT_EQ(ball->m_iLastKickPower, 100);
    EXPECT_EQ(joy.b_shooting, 0);
    EXPECT_EQ(p.m_kicktype, 0);
}

// ---- the touching bone's action ----------------------------------------------------------------

TEST_F(KickTest, TheTouchingBoneDecidesBetweenKickHeaderChestDeflectionAndDribble)
{
    enum Outcome { Kick, Header, Chest, Deflect, Dribble };
    struct Case {
        const char* name;
        e3d::EntityPtr TPlayer::*bone;
        float dx, dy;
        int state; // 10: in a jumping header
        float power;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"right foot", &TPlayer::m_RightFoot, kBeside, 0, 0, 30, Kick},
        {"left foot", &TPlayer::m_LeftFoot, -kBeside, 0, 0, 30, Kick},
        {"right leg", &TPlayer::m_RightLeg, kBeside, 0, 0, 30, Kick},
        {"left leg", &TPlayer::m_LeftLeg, -kBeside, 0, 0, 30, Kick},
        {"heading, right foot", &TPlayer::m_RightFoot, kBeside, 0, 10, 30, Deflect},
        {"heading, left foot", &TPlayer::m_LeftFoot, -kBeside, 0, 10, 30, Chest},
        {"heading, right leg", &TPlayer::m_RightLeg, kBeside, 0, 10, 30, Chest},
        {"head, a kick prepared", &TPlayer::m_Head, 0, 3.5f, 0, 30, Header},
        {"head, nothing prepared", &TPlayer::m_Head, 0, 3.5f, 0, 0, Chest},
        {"hips", &TPlayer::m_Hips, 3.5f, 0, 0, 30, Dribble},
        {"heading, hips", &TPlayer::m_Hips, 3.5f, 0, 10, 30, Chest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& p = On(1, 5, 0, Y(20));
        p.m_state = c.state;
        Step();
        PutAt(p.*c.bone, c.dx, c.dy);
        ball->vecVelocity.SetXYZ(0, 0, -4);
        ball->direction = ball->GetMyDirection();
        ASSERT_EQ(p.CheckTouchingBall(), p.*c.bone);
        p.m_kicktype = c.power > 0 ? 1 : 0, p.m_kickpower = c.power;
        p.m_kicktime = static_cast<int>(Now());
        // Far from the goal he attacks, the automatic aim keeps the kick he chose.
        p.m_DistanceToGoalOpp = p.GetDistanceFromGoal(1);
        p.CheckKick();
        const int id = p.PersonId();
        switch (c.outcome) {
        case Kick:
            EXPECT_EQ(ball->m_iLastKickedBy, id);
            EXPECT_EQ(ball->m_iLastKickType, 1);
            EXPECT_EQ(ball->m_iControlledBy, 0);
            break;
        case Header:
            EXPECT_EQ(ball->m_iLastKickedBy, id);
            EXPECT_EQ(ball->m_iLastKickType, 5);
            EXPECT_EQ(p.m_iQuickPassing, 1);
            break;
        case Chest:
        case Dribble:
            EXPECT_EQ(ball->m_iControlledBy, id);
            EXPECT_EQ(ball->m_iLastKickType, 4);
            EXPECT_EQ(p.m_kicktype, c.outcome == Chest ? 0 : 1);
            break;
        case Deflect:
            EXPECT_EQ(ball->m_iControlledBy, 0);
            EXPECT_EQ(ball->m_iLastTouchedBy, id);
            EXPECT_NEAR(ball->vecVelocity.Z, 2, 1e-4); // mirrored, at half the speed
            break;
        }
    }
}

TEST_F(KickTest, AFootMeetingAStillBallWithNoKickChosenTakesItUnderControl)
{
    struct Case {
        const char* name;
        e3d::EntityPtr TPlayer::*bone;
        float dx;
    };
    const std::vector<Case> cases = {
        {"right foot", &TPlayer::m_RightFoot, kBeside}, {"left foot", &TPlayer::m_LeftFoot, -kBeside},
        {"right leg", &TPlayer::m_RightLeg, kBeside},   {"left leg", &TPlayer::m_LeftLeg, -kBeside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& p = On(1, 5, 0, Y(20));
        Step();
        PutAt(p.*c.bone, c.dx);
        ASSERT_EQ(p.CheckTouchingBall(), p.*c.bone);
        p.m_kicktype = 0, p.m_kickpower = 0;
        p.CheckKick();
        // Played, not kicked: he has the ball and nobody kicked it.
        EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastTouchedBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastKickType, 4);
        // A second step at his feet keeps it his.
        p.CheckKick();
        EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
    }
}

TEST_F(KickTest, AGoalkeeperInOpenPlayCatchesOrParriesWhicheverBoneMeetsTheBall)
{
    struct Case {
        const char* name;
        e3d::EntityPtr TPlayer::*bone;
        float dx, dy;
    };
    const std::vector<Case> cases = {
        {"right hand", &TPlayer::m_RightHand, 7, 0},  {"left hand", &TPlayer::m_LeftHand, -7, 0},
        {"right foot", &TPlayer::m_RightFoot, kBeside, 0}, {"left foot", &TPlayer::m_LeftFoot, -kBeside, 0},
        {"head", &TPlayer::m_Head, 0, 3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        TPlayer& k = On(1, 0, 0, Y(-65));
        Step();
        PutAt(k.*c.bone, c.dx, c.dy);
        ASSERT_EQ(k.CheckTouchingBall(), k.*c.bone);
        // Kicked from where he stands: always caught.
        ball->m_iPosWhenKickedX = static_cast<int>(k.GetX());
        ball->m_iPosWhenKickedZ = static_cast<int>(k.GetZ());
        ball->vecVelocity.SetXYZ(0, 0, -0.95 * ball->TopSpeed);
        k.CheckKick();
        EXPECT_EQ(ball->m_iControlledBy, k.PersonId());
    }
    // Outside open play the taker kicks with his hands.
    NewMatch();
    TPlayer& k = On(1, 0, 0, Y(-30));
    engine_->m_PlayStatus = 5;
    k.m_state = TPlayer::kSetPieceTaker;
    k.m_kicktype = 2, k.m_kickpower = 40;
    Step();
    PutAt(k.m_RightHand, 7);
    k.CheckKick();
    EXPECT_EQ(ball->m_iLastKickedBy, k.PersonId());
    EXPECT_EQ(ball->m_iLastKickType, 2);
    EXPECT_EQ(ball->m_iLastKickPower, 40);
}

// The ball in the keeper's hands meets his hand every step: only a kick he
// has chosen lets it go. The computer chooses after three seconds held (here
// a pass to a free team-mate he faces); the user's keeper holds it until he
// kicks.
TEST_F(KickTest, AKeeperHoldingTheBallLetsItGoOnlyWithAChosenKick)
{
    struct Case {
        const char* name;
        int controller;
        bool releases;
    };
    const std::vector<Case> cases = {{"computer", TPlayer::kComputer, true}, {"user", TPlayer::kHuman, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        const float gz = static_cast<float>(engine_->GoalLine2);
        TPlayer& k = On(1, 0, 0, gz + Y(10), c.controller);
        const TPlayer& mate = On(1, 4, Y(3), gz + Y(30));
        k.m_facing = static_cast<int>(-GetDirection(k.GetX(), k.GetZ(), mate.GetX(), mate.GetZ()));
        k.m_DistToNearestOpponent = 20;
        Step();
        const int id = k.PersonId();
        ball->m_iControlledBy = id;
        const long long caught = Now();
        ball->m_iHeld = caught;
        PutAt(k.m_RightHand);
        ASSERT_EQ(k.CheckTouchingBall(), k.m_RightHand);
        long long released = 0;
        while (Now() < caught + 5000 && released == 0) {
            Step();
            if (c.controller == TPlayer::kComputer) k.UpdateJoyDeviceKickingCPU();
            k.CheckKick();
            if (ball->m_iControlledBy != id) released = Now();
        }
        if (!c.releases) {
            EXPECT_EQ(released, 0) << "let go without a kick " << released - caught << " ms after the catch";
            EXPECT_EQ(ball->m_iHeld, caught);
            continue;
        }
        ASSERT_NE(released, 0);
        EXPECT_GT(released - caught, 3000);
        EXPECT_EQ(ball->m_iLastKickedBy, id);
        EXPECT_EQ(ball->m_iLastKickType, 2);
        EXPECT_GE(ball->m_iLastKickPower, 30);
    }
}

TEST_F(KickTest, ABlockTackleOnTheDribblerMakesTheKickAKnock)
{
    TPlayer& a = On(1, 5, 0, Y(-30));
    TPlayer& b = On(2, 5, Y(3), Y(-30));
    a.vecVelocity.SetXYZ(0, 0, 3);
    ball->m_iControlledBy = b.PersonId();
    b.m_DistanceToBall = 1;
    a.m_kicktype = 1, a.m_kickpower = 30;
    a.Joy().b_shooting = 0;
    Step();
    PutAt(a.m_RightFoot, kBeside);
    a.CheckKick();
    EXPECT_EQ(ball->m_iLastKickedBy, a.PersonId());
    EXPECT_EQ(ball->m_iLastKickType, 4);
    EXPECT_EQ(a.m_Person->m_MatchTackles, 1);
}

// ---- the kick -----------------------------------------------------------------------------

TEST_F(KickTest, WeakKicksAreAimedWhenAutopassIsOnOrTheComputerKicksAndHeadersAlways)
{
    struct Case {
        int type;
        float power;
        int autopass, controller;
        bool aimed;
    };
    constexpr int H = TPlayer::kHuman, C = TPlayer::kComputer;
    const std::vector<Case> cases = {
        {1, 15.9f, 1, H, true},  {1, 16, 1, H, false}, {1, 15.9f, 0, H, false}, {1, 15.9f, 0, C, true},
        {1, 16, 0, C, false},    {2, 7.9f, 1, H, true}, {2, 8, 1, H, false},    {2, 7.9f, 0, H, false},
        {2, 7.9f, 0, C, true},   {2, 8, 0, C, false},   {3, 7.9f, 1, H, true},  {3, 8, 1, H, false},
        {3, 7.9f, 0, H, false},  {3, 0, 0, C, true},    {4, 0, 1, C, false},    {5, 60, 0, H, true},
        {6, 60, 0, H, true},     {7, 60, 0, H, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " power " << c.power << " autopass " << c.autopass
                                        << " controller " << c.controller);
        NewMatch();
        engine_->autopass = c.autopass;
        TPlayer& p = On(1, 5, 0, Y(-30), c.controller);
        p.m_iQuickPassing = c.aimed ? 0 : 1;
        p.m_kicktype = c.type, p.m_kickpower = c.power;
        p.KickBall();
        EXPECT_EQ(p.m_iQuickPassing, c.aimed ? 1 : 0);
        EXPECT_EQ(ball->m_iLastKickedBy, p.PersonId());
        EXPECT_EQ(p.m_kicktype, 0);
        EXPECT_EQ(p.m_kickpower, 0);
    }
}

TEST_F(KickTest, KicksHaveTheirLeastPowers)
{
    struct Case {
        const char* name;
        int type;
        float power;
        int keeper, matchType;
        int kicked;
    };
    const std::vector<Case> cases = {
        {"shot", 1, 5, 0, 0, 16},        {"pass", 2, 3, 0, 0, 8},           {"lob", 3, 0, 0, 0, 8},
        {"strong pass", 2, 47, 0, 0, 47}, {"keeper's pass", 2, 10, 1, 0, 30}, {"keeper's strong pass", 2, 70, 1, 0, 70},
        {"keeper in a challenge", 2, 70, 1, 8, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch(c.matchType);
        engine_->autopass = 0;
        TPlayer& p = On(1, c.keeper ? 0 : 5, 0, Y(-30), TPlayer::kHuman);
        p.m_kicktype = c.type, p.m_kickpower = c.power;
        p.KickBall();
        EXPECT_EQ(ball->m_iLastKickType, c.type);
        EXPECT_EQ(ball->m_iLastKickPower, c.kicked);
    }
}

// On the shipped tuning the power bar sets a shot's pace over its whole
// range: no power is past the ball's speed cap.
TEST_F(KickTest, AShotsPaceGrowsWithThePowerAcrossTheWholeBar)
{
    double before = 0;
    for (float power : {16.0f, 25.0f, 40.0f, 55.0f, 70.0f, 85.0f, 95.0f, 100.0f}) {
        SCOPED_TRACE(power);
        NewMatch();
        engine_->autopass = 0;
        TPlayer& p = On(1, 5, 0, Y(-30), TPlayer::kHuman);
        Put(0, ball->radius, Y(-29));
        p.m_kicktype = 1, p.m_kickpower = power;
        p.KickBall();
        ball->MoveAndGroove(); // the ball's first step applies its speed cap
        const double pace = ball->GetSpeed();
        // Each step of the table (5 points or more) adds a clear share of the top speed.
        EXPECT_GT(pace, before + 0.02 * ball->TopSpeed) << "after " << before;
        before = pace;
    }
}

// A poor footballer's kicks stray clearly more than a great one's (the
// shipped tuning's largest error against the least, 5 degrees).
TEST_F(KickTest, TheKickErrorAtSkillTenIsClearlyLargerThanAtSkillOneHundred)
{
    double meanError[2] = {};
    const float skills[2] = {10, 100};
    for (int s = 0; s < 2; ++s) {
        NewMatch();
        TPlayer& p = On(1, 5, 0, Y(-30)); // the computer: only shots carry an error
        p.m_Person->m_AbShootingF = skills[s];
        p.m_Person->m_AbWeakFootF = skills[s];
        for (int i = 0; i < 200; ++i) {
            SeedRnd(1000 + i);
            Put(0, ball->radius, Y(-29));
            p.m_kicktype = 1, p.m_kickpower = 50, p.m_kickdirection = 90;
            p.KickBall();
            meanError[s] += std::fabs(ball->direction - 90) / 200;
        }
    }
    EXPECT_GT(meanError[0], 1.5 * meanError[1]) << meanError[0] << " against " << meanError[1] << " degrees";
}

TEST_F(KickTest, ASliderDoesNotKickAndTheLocalPlayersCallEndsWithAKick)
{
    TPlayer& p = On(1, 5, 0, Y(-30));
    TPlayer& local = On(1, 6, Y(10), Y(-30), TPlayer::kHuman);
    engine_->localPlayer = &local;
    p.m_state = TPlayer::kSliding;
    p.m_kicktype = 1, p.m_kickpower = 50, p.m_kicktime = 5;
    local.Joy().b_calling = 77;
    p.KickBall();
    EXPECT_EQ(ball->m_iLastKickedBy, 0);
    EXPECT_EQ(p.m_kicktype, 0);
    EXPECT_EQ(p.m_kicktime, 0);
    EXPECT_EQ(local.Joy().b_calling, 77);
    p.m_state = TPlayer::kFormation;
    p.m_kicktype = 1, p.m_kickpower = 50;
    p.KickBall();
    EXPECT_EQ(ball->m_iLastKickedBy, p.PersonId());
    EXPECT_EQ(local.Joy().b_calling, 0);
}

TEST_F(KickTest, InTeamModeTheUsersControlFollowsHisQuickPassToAnOutfieldTeamMate)
{
    struct Case {
        const char* name;
        int teammode;
        float power;
        int targetTeam, targetSelection;
        bool switched;
    };
    const std::vector<Case> cases = {
        {"quick pass", 1, 5, 1, 7, true},        {"a pass he weighed", 1, 30, 1, 7, false},
        {"one-player mode", 0, 5, 1, 7, false},  {"to the keeper", 1, 5, 1, 0, false},
        {"to an opponent", 1, 5, 2, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        PlayerClubId = 1;
        engine_->teammode = c.teammode;
        engine_->autopass = 1;
        TPlayer& k = On(1, 5, 0, Y(-30), TPlayer::kHuman);
        TPlayer& t = On(c.targetTeam, c.targetSelection, 0, Y(-10));
        engine_->localPlayer = &k;
        k.m_facing = 90; // toward him
        k.Joy().direction2 = 90;
        k.m_iQuickPassId = ball->m_iBallQuickPassId = t.PersonId();
        k.m_kicktype = 2, k.m_kickpower = c.power;
        k.KickBall();
        EXPECT_EQ(engine_->localPlayer, c.switched ? &t : &k);
        EXPECT_EQ(t.m_controller, c.switched ? TPlayer::kHuman : TPlayer::kComputer);
        if (c.switched) {
            EXPECT_EQ(t.m_kicktime, static_cast<int>(Now() + 500));
        }
    }
}

TEST_F(KickTest, AKickIsAShotWhenInRangeAndTowardTheGoal)
{
    const float range = static_cast<float>(engine_->cMaxShootingDistance);
    struct Case {
        const char* name;
        float distance;
        int type;
        float power;
        int half, quickId;
        float offset;
        bool shot;
        float toOwnGoal = 1000; // far behind him unless given
    };
    const std::vector<Case> cases = {
        {"straight at goal", 20, 1, 50, 1, 0, 0, true},
        {"at twice the range", 2 * range, 1, 50, 1, 0, 0, true},
        {"beyond twice the range", 2 * range + 1, 1, 50, 1, 0, 0, false},
        {"20 degrees off", 20, 1, 50, 1, 0, 20, true},
        {"20 degrees off the other way", 20, 3, 50, 1, 0, -20, true},
        {"30 degrees off", 20, 1, 50, 1, 0, 30, false},
        {"a firm pass in range", range, 2, 25, 1, 0, 0, true},
        {"a soft pass", 20, 2, 24, 1, 0, 0, false},
        {"a pass from beyond the range", range + 1, 2, 60, 1, 0, 0, false},
        {"in a shoot-out", 20, 1, 50, 3, 0, 0, false},
        {"after a quick pass", 20, 1, 50, 1, 8, 0, false},
        {"after a cross", 20, 1, 50, 1, -1, 0, true},
        {"a knock-on at goal", 20, 4, 8, 1, 0, 0, false},
        {"a header at goal", 10, 5, 50, 1, 0, 0, true},
        {"from his own half", 2 * range, 1, 50, 1, 0, 0, false, 2 * range - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        engine_->half = c.half;
        TPlayer& p = On(1, 5, Y(5), Y(-10));
        p.m_DistanceToGoalOpp = c.distance;
        p.m_DistanceToGoalOwn = c.toOwnGoal;
        p.m_kicktype = c.type, p.m_kickpower = c.power;
        ball->m_iBallQuickPassId = c.quickId;
        const float toGoal = -GetDirection(p.GetX(), p.GetZ(), 0, static_cast<float>(p.GetGoalZ(1)));
        p.m_kickdirection = toGoal + c.offset;
        p.CheckShotStat();
        EXPECT_EQ(p.m_Person->m_MatchShots, c.shot ? 1 : 0);
        ASSERT_EQ(stats_->Count(2), c.shot ? 1 : 0);
        if (c.shot) {
            EXPECT_EQ(stats_->stats.back().team, 1);
            EXPECT_EQ(stats_->stats.back().name, p.m_Person->GetKnownName());
        }
    }
}

TEST_F(KickTest, AHeaderOutsideAThrowInIsAHeaderKind)
{
    struct Case {
        int status, before, after;
    };
    for (const Case c : std::vector<Case>{{1, 1, 5}, {1, 2, 6}, {1, 3, 7}, {1, 4, 4}, {1, 0, 0}, {5, 2, 6}, {2, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.status << " " << c.before);
        engine_->m_PlayStatus = c.status;
        TPlayer& p = On(1, 5, 0, 0);
        p.m_kicktype = c.before;
        p.ConvertKickToHeader();
        EXPECT_EQ(p.m_kicktype, c.after);
    }
}

// ---- the wall and the resets ------------------------------------------------------------------

TEST_F(KickTest, TheDefendingKeeperMovesTheWallAtAFreeKick)
{
    struct Case {
        const char* name;
        int status, team, selection, chasing;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"defending keeper", 5, 2, 0, 1, true},   {"not asking", 5, 2, 0, 0, false},
        {"attacking keeper", 5, 1, 0, 1, false},  {"outfield", 5, 2, 4, 1, false},
        {"not a free kick", 4, 2, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewMatch();
        engine_->m_PlayStatus = c.status;
        engine_->WallOffset = 1;
        TPlayer& k = On(c.team, c.selection, 0, Y(40));
        k.Joy().b_chasing = c.chasing;
        k.Joy().axis_x = -0.4f;
        k.Joy().inputvectorlength = 0.4f;
        k.CheckWall();
        EXPECT_FLOAT_EQ(engine_->WallOffset, c.moves ? 0.6f : 1);
        EXPECT_FLOAT_EQ(k.Joy().inputvectorlength, c.moves ? 0 : 0.4f);
    }
}

TEST_F(KickTest, TheResetsClearKicksButtonsAndPassTargets)
{
    std::vector<TPlayer*> all;
    for (int i = 0; i < 3; ++i) {
        TPlayer& p = On(1 + i % 2, 5 + i, Y(i), 0);
        TJoyDevice& joy = p.Joy();
        joy.b_shooting = joy.b_lobbing = joy.b_passing = joy.b_knocking = 1;
        joy.knockingcount = 7;
        p.m_kicktype = 2, p.m_kickpower = 30, p.m_kicktime = 99;
        p.m_iQuickPassId = 1234;
        all.push_back(&p);
    }
    TPlayer::ResetQuickIdPassAll();
    for (const TPlayer* p : all) {
        EXPECT_EQ(p->m_iQuickPassId, 0);
        EXPECT_EQ(p->m_kicktype, 2);
        EXPECT_EQ(p->joydevice->b_shooting, 1);
    }
    all[0]->m_iQuickPassId = 5;
    TPlayer::ResetKicksAll();
    for (const TPlayer* p : all) {
        const TJoyDevice& joy = *p->joydevice;
        EXPECT_EQ(joy.b_shooting + joy.b_lobbing + joy.b_passing + joy.b_knocking, 0);
        EXPECT_EQ(joy.knockingcount, 7) << "a sprint still held is no new tap";
        EXPECT_EQ(p->m_kicktype + p->m_kicktime + p->m_iQuickPassId, 0);
        EXPECT_EQ(p->m_kickpower, 0);
    }
}

} // namespace
