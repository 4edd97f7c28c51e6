// Touches that are not kicks: dribbles and slide tackles, deflections and
// chest-downs, and the goalkeeper's catches, parries and saves.
#include "touch_support.h"

#include "app/program_constants.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"

#include <cmath>

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Gives the ground direction from 0 up to 360 degrees: for X 0 and Z -30 atan2 yields -90, which
// becomes 270. Positive Z leads toward low world z.
double Heading(const TMyVector& v)
{
    double d = std::atan2(v.Z, v.X) / kRad;
    if (d < 0) d += 360;
    return d;
}

// Leaves Y out, so that the tests can check the ground speed and the vertical speed separately.
double Speed(const TMyVector& v) { return std::sqrt(v.X * v.X + v.Z * v.Z); }

// Finds a bone's place in the world by transforming its own origin to no parent. The results are
// read through shared functions, so they are copied out at once, before another transform replaces
// them.
void BoneWorld(const e3d::EntityPtr& bone, float& bx, float& by, float& bz)
{
    e3d::TFormPoint(0, 0, 0, bone, nullptr);
    bx = e3d::TFormedX(), by = e3d::TFormedY(), bz = e3d::TFormedZ();
}

// Each call makes a new object, and the tests compare sounds by pointer, so two cues can be told
// apart although both hold one silent sample.
SoundPtr Sound() { return std::make_shared<TSound>(std::vector<int16_t>{0}, 1, 22050, 0); }

class TouchTest : public touchtest::TouchTest {};

// ---- dribbling ----------------------------------------------------------------------------

TEST_F(TouchTest, AComputerDribblerTurnsTheBallAtMost90DegreesAHumanAsHeLikes)
{
    struct Case {
        int controller, fast;
        float aim;
        double heading;
    };
    // The ball rolls at 0 degrees. For the computer 150 is held to 90, while 250 and 200 are
    // nearer the other way round, at -110 and -160, and are held to -90, which is 270; 60 is
    // within the limit. The human rows pass 150 and 250 through unchanged.
    const std::vector<Case> cases = {
        {TPlayer::kComputer, 0, 150, 90}, {TPlayer::kComputer, 0, 250, 270}, {TPlayer::kComputer, 0, 60, 60},
        {TPlayer::kComputer, 1, 150, 90}, {TPlayer::kComputer, 1, 200, 270}, {TPlayer::kHuman, 0, 150, 150},
        {TPlayer::kHuman, 1, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "controller " << c.controller << " fast " << c.fast << " aim " << c.aim);
        // A new engine for each row, so that the controller and the touches of one case do not
        // carry over into the next.
        NewEngine();
        TPlayer& p = On(1, 7, 0, 0, c.controller);
        p.joydevice->direction = c.aim;
        p.m_DistanceToBall = 1; // a fast ball is pushed on
        p.m_DirectionToBall = static_cast<int>(c.aim);
        Put(0, ball->radius, 0, 3, 0, 0); // rolling at 0 degrees
        ball->Dribble(p, c.fast);
        EXPECT_NEAR(Heading(ball->vecVelocity), c.heading, 0.01);
        EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastTouchedBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastKickedBy, p.PersonId());
        EXPECT_EQ(ball->m_iLastKickType, 4);
    }
}

TEST_F(TouchTest, ASliderSendsTheBallAtMost90DegreesOffHisSlide)
{
    struct Case {
        int controller;
        float aim;
        int facing;
        float speed;
        double heading, ballSpeed;
    };
    // The human's aim is limited around his slide at 0 degrees: 120 becomes 90, 250 (which is
    // -110) becomes 270, 45 and 300 stay. The computer row ignores the aim of 120 and follows his
    // facing of 200. The ball's speed is 3 + 1.5 x his own: 2 gives 6, and 10 gives 18, cut to 15.
    const std::vector<Case> cases = {
        {TPlayer::kHuman, 120, 0, 2, 90, 6},     {TPlayer::kHuman, 250, 0, 2, 270, 6},
        {TPlayer::kHuman, 45, 0, 2, 45, 6},      {TPlayer::kHuman, 300, 0, 2, 300, 6},
        {TPlayer::kComputer, 120, 200, 2, 200, 6}, {TPlayer::kHuman, 10, 0, 10, 10, 15}, // 3 + 15 capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "controller " << c.controller << " aim " << c.aim);
        NewEngine();
        TPlayer& p = On(1, 7, 0, 0, c.controller);
        p.m_state = TPlayer::kSliding;
        p.direction = 0; // he slides along 0 degrees
        // His own speed has to be set, because the ball's speed is worked out from it and not from
        // how fast the ball was moving.
        p.vecVelocity.SetXYZ(c.speed, 0, 0);
        p.m_facing = c.facing;
        p.joydevice->direction = c.aim;
        p.m_DistToNearestOpponent = 10;
        Put(0, ball->radius, 0);
        ball->Dribble(p, 0);
        EXPECT_NEAR(Heading(ball->vecVelocity), c.heading, 0.01);
        EXPECT_NEAR(Speed(ball->vecVelocity), c.ballSpeed, 1e-4);
        EXPECT_EQ(ball->m_iLastSlider, p.PersonId());
        EXPECT_EQ(ball->m_iLastSlideTime, MatchMillisecs());
    }
}

TEST_F(TouchTest, ASlideTackleCountsWithAnOpponentNearAndNotTooSoonAfterTheLast)
{
    TPlayer& p = On(1, 4, 0, 0, TPlayer::kHuman);
    PlayerId = p.PersonId();
    p.m_state = TPlayer::kSliding;
    TPerson& person = *p.m_Person;
    // Puts the ball back at his feet and at rest before the touch, so that the slides differ just
    // in the opponent's distance and in the time since the last one.
    const auto slide = [&](float opponent) {
        p.m_DistToNearestOpponent = opponent;
        Put(0, ball->radius, 0);
        ball->Dribble(p, 0);
    };
    const float tackling = person.m_AbTacklingF;
    // The limit is strict: 5 yards is not near, 4.9 is. This touch earns nothing, yet it starts
    // the wait, which is why the test steps on before the next slide.
    slide(5);
    EXPECT_EQ(person.m_MatchTackles, 0) << "nobody within 5 yards";
    EXPECT_EQ(person.m_AbTacklingF, tackling);
    Step(101); // 1010 ms: more than twice cFallWait after that slide
    slide(4.9f);
    EXPECT_EQ(person.m_MatchTackles, 1);
    EXPECT_GT(person.m_AbTacklingF, tackling);
    Step(100); // exactly twice cFallWait
    slide(4.9f);
    EXPECT_EQ(person.m_MatchTackles, 1);
    Step(101); // counted or not, every slide touch restarts the wait
    slide(4.9f);
    EXPECT_EQ(person.m_MatchTackles, 2);
}

TEST_F(TouchTest, PushStrengthAndSpeedCaps)
{
    struct Case {
        const char* name;
        int fast = 1, advanced = 0;
        bool sprinting = false, behind = false;
        float control = 100, dribbling = 50, power = 2, runX = 0;
        double x; // the ball's velocity along 0 degrees afterwards
    };
    // The push is power x (2.5 - 0.005 x ability), so a better footballer keeps the ball closer:
    // with power 2, ability 100 gives 4, 60 gives 4.4 and 0 gives 5. A fast ball goes by control,
    // his own touches by dribbling. Power 10 with control 0 would give 25, which is cut to 7.8, or
    // to 12 while sprinting.
    const std::vector<Case> cases = {
        {.name = "fast ball, control 100", .x = 4},
        {.name = "fast ball, control 0", .control = 0, .x = 5},
        {.name = "fast ball, control 60", .control = 60, .x = 2 * (2.5 - 0.005 * 60)},
        {.name = "his run carries it", .runX = 2, .x = 1.5 + 4},
        {.name = "behind him", .behind = true, .runX = 2, .x = 7.5},
        {.name = "always touching: dribbling", .fast = 0, .advanced = 2, .dribbling = 20, .x = 2 * (2.5 - 0.1)},
        {.name = "touching while sprinting", .fast = 0, .advanced = 1, .sprinting = true, .dribbling = 100, .x = 4},
        {.name = "not sprinting: close control", .fast = 0, .advanced = 1, .x = 1.1},
        {.name = "cap 7.8", .control = 0, .power = 10, .x = 7.8},
        {.name = "cap 12 sprinting", .sprinting = true, .control = 0, .power = 10, .x = 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewEngine();
        // With fast 0 this setting decides: at 2 he pushes the ball even without sprinting, at 1
        // he pushes it while sprinting and otherwise has close control at 1.1. It is set after
        // NewEngine because it belongs to the engine just made.
        engine_->cDribblingAdvanced = c.advanced;
        ball->cDribblePower = c.power;
        TPlayer& p = On(1, 7, 0, 0);
        p.m_Person->m_AbControlF = c.control;
        p.m_Person->m_AbDribblingF = c.dribbling;
        p.joydevice->direction = 0;
        p.joydevice->b_sprinting = c.sprinting;
        p.vecVelocity.SetXYZ(c.runX, 0, 0);
        p.m_DistanceToBall = 1;
        // 180 places the ball opposite to his aim of 0, which is the case of a ball behind him.
        p.m_DirectionToBall = c.behind ? 180 : 0;
        Put(0, ball->radius, 0);
        ball->Dribble(p, c.fast);
        EXPECT_NEAR(ball->vecVelocity.X, c.x, 1e-4);
        EXPECT_NEAR(ball->vecVelocity.Z, 0, 1e-4);
    }
}

TEST_F(TouchTest, AfterTheKickOffAFastBallIsControlledAndTheMarkerEnds)
{
    TPlayer& p = On(1, 7, 0, 0);
    p.m_DistanceToBall = 1;
    // The marker 7 turns what would be a push, since fast is 1 and the ball is near, into close
    // control. The touch then sets it to 1, so it applies to this one touch.
    ball->m_iMatchPlayStatusWhenKicked = 7;
    Put(0, ball->radius, 0, 20, 0, 0);
    ball->Dribble(p, 1);
    EXPECT_NEAR(Speed(ball->vecVelocity), 1.1, 1e-4) << "close control, no push";
    EXPECT_EQ(ball->m_iMatchPlayStatusWhenKicked, 1);
}

// Easing the ball toward a point (a hand, a dribbler's feet) never carries
// it past the point, however long the step: with gs x rate above 1 each
// step swung it further out (a thrown-in ball at 10 steps a second reached
// infinity within a second, and the match never ended).
TEST_F(TouchTest, EasingNeverCarriesTheBallPastItsPoint)
{
    // Both globals set the game speed gs and are put back at the end. The checks between are
    // EXPECTs, which do not leave the function, so the last two lines are reached even after a
    // failure.
    const float speed = cGameSpeed;
    const int step = update_time;
    update_time = 100;
    for (const float game : {10.0f, 60.0f, 100.0f}) { // gs 1, 6 and 10
        SCOPED_TRACE(game);
        cGameSpeed = game;
        Put(0, ball->radius, 0);
        const float target = Y(3);
        float last = 0;
        for (int i = 0; i < 12; ++i) {
            // At gs 6 and rate 0.75 an unlimited step would cover 4.5 times the remaining distance
            // and end 3.5 times as far on the other side. The two checks below demand that the
            // ball neither turns back nor passes the target.
            ball->Smooth(target, ball->radius, 0, 0.75f);
            EXPECT_GE(ball->GetX(), last);
            EXPECT_LE(ball->GetX(), target);
            last = ball->GetX();
        }
        // The slowest case is gs 1, where a quarter of the distance remains after each step. From
        // 60 units, twelve steps leave far less than 0.01.
        EXPECT_NEAR(last, target, 0.01f);
    }
    cGameSpeed = speed;
    update_time = step;
}

TEST_F(TouchTest, CloseControlKeepsTheBallInFrontOfHim)
{
    TPlayer& p = On(1, 7, 0, 0);
    p.m_facing = 90; // toward low z
    p.vecVelocity.SetXYZ(0, 0, 4);
    // He already has the ball, so this is a touch in close control and not the moment of taking
    // it.
    ball->m_iControlledBy = p.PersonId();
    Put(0, ball->radius, 0, 0, 2, 0);
    const float gs = GetGameSpeed();
    // The distance kept in front of him grows with his speed: 0.2 x (1 + 4) = 1 yard here, within
    // the limits of 0.25 and 1.5. One step covers 0.6 x 0.5 = 0.3 of those 20 units, so the ball
    // ends at z -6.
    const float r = std::clamp(1.6f / 8 * (1 + 4), 0.25f, 1.5f);
    ball->Dribble(p, 0);
    EXPECT_NEAR(ball->GetZ(), gs * 0.5f * -Y(r), 1e-3);
    EXPECT_NEAR(ball->GetX(), 0, 1e-3);
    EXPECT_NEAR(ball->vecVelocity.Y, 1.6, 1e-6);
}

TEST_F(TouchTest, ADribbleCancelsAPendingHeaderAndStartsTheCurlClock)
{
    TPlayer& p = On(1, 7, 0, 0);
    // Kinds 5, 6 and 7 are dropped together with their power, while kind 2 survives the touch with
    // its 40, so an ordinary kick can still be charged while dribbling.
    for (const auto& [kind, cancelled] : std::vector<std::pair<int, bool>>{{5, true}, {6, true}, {7, true}, {2, false}}) {
        SCOPED_TRACE(kind);
        p.m_kicktype = kind;
        p.m_kickpower = 40;
        Put(0, ball->radius, 0);
        ball->Dribble(p, 0);
        EXPECT_EQ(p.m_kicktype, cancelled ? 0 : kind);
        EXPECT_FLOAT_EQ(p.m_kickpower, cancelled ? 0 : 40);
    }
    // Set to 0 so that a start of the clock is visible. Power 10 and the sprint bring the push to
    // its cap of 12.
    ball->m_iCurlCountDown = 0;
    p.joydevice->b_sprinting = 1;
    engine_->cDribblingAdvanced = 2;
    p.m_DistanceToBall = 1;
    ball->cDribblePower = 10;
    ball->Dribble(p, 0); // pushed at 12: faster than 5
    EXPECT_EQ(ball->m_iCurlCountDown, MatchMillisecs());
}

TEST_F(TouchTest, TouchesAreCountedEvery250MsAndTrainTheUsersDribbling)
{
    TPlayer& p = On(1, 7, 0, 0, TPlayer::kHuman);
    TPlayer& other = On(2, 4, 0, Y(10));
    PlayerId = p.PersonId();
    // Ability 10 asks for more than 7 counted touches before it pays off, so the seventh leaves
    // the count standing and the eighth trains him and returns it to 0.
    p.m_Person->m_AbDribblingF = 10; // more than 2 + 5 touches
    p.vecVelocity.SetXYZ(4, 0, 0);
    Put(0, ball->radius, 0);
    ball->Dribble(p, 0); // taking it: not counted
    EXPECT_EQ(engine_->dribbleTouchCount, 0);
    const auto touch = [&](int steps) {
        Step(steps);
        ball->Dribble(p, 0);
    };
    // 26 steps are 260 ms, just over the 250 that must pass between counted touches.
    for (int i = 1; i <= 7; ++i) touch(26);
    EXPECT_EQ(engine_->dribbleTouchCount, 7);
    touch(25); // exactly 250 ms
    EXPECT_EQ(engine_->dribbleTouchCount, 7);
    // The speed limit is strict as well: at 3 a touch does not count although enough time has
    // passed, at 4 it does.
    p.vecVelocity.SetXYZ(3, 0, 0);
    touch(26);
    EXPECT_EQ(engine_->dribbleTouchCount, 7) << "at speed 3";
    p.vecVelocity.SetXYZ(4, 0, 0);
    const float dribbling = p.m_Person->m_AbDribblingF;
    // One step is enough here because the wait runs from the last counted touch, 25 + 26 + 1 = 52
    // steps ago. The two uncounted touches between did not restart it.
    touch(1);
    EXPECT_EQ(engine_->dribbleTouchCount, 0);
    EXPECT_GT(p.m_Person->m_AbDribblingF, dribbling);
    touch(26);
    EXPECT_EQ(engine_->dribbleTouchCount, 1);
    ball->Dribble(other, 0);
    EXPECT_EQ(engine_->dribbleTouchCount, 0) << "a change of control starts afresh";
}

TEST_F(TouchTest, PassCountAndTheCrowd)
{
    // Two distinct sounds are put in place so that the cheer and the boo can be counted separately
    // by pointer.
    engine_->soundBooShort = Sound();
    engine_->soundCheer = Sound();
    TPlayer& a = On(1, 7, 0, -Y(10));
    TPlayer& b = On(1, 8, 0, -Y(20));
    TPlayer& booked = On(2, 4, 0, Y(10));
    TPlayer& bookedHome = On(1, 5, 0, -Y(30));
    // Both have a yellow card, one in each team, so that the side alone decides whether the crowd
    // boos.
    booked.m_Person->m_MatchYellows = bookedHome.m_Person->m_MatchYellows = 1;
    const auto cues = [&](const SoundPtr& s) {
        int n = 0;
        for (const auto& p : audio.played) n += p.channel == TMatchChannel::Crowd4 && p.sound == s;
        return n;
    };
    ball->Dribble(a, 0);
    EXPECT_EQ(ball->m_iPassCount, 0);
    // The first touch of a possession is no pass, so the count began at 0. Each change between a
    // and b then adds one, and the loop ends with a, which makes b's next touch the eleventh.
    for (int i = 1; i <= 10; ++i) {
        ball->Dribble(i % 2 ? b : a, 0);
        EXPECT_EQ(ball->m_iPassCount, i);
    }
    EXPECT_EQ(cues(engine_->soundCheer), 0);
    ball->Dribble(b, 0);
    EXPECT_EQ(cues(engine_->soundCheer), 1) << "the eleventh";
    // The twelfth pass would be due a cheer too, but the channel reports itself busy. The count
    // goes up all the same, so just the sound is held back.
    audio.busy = true;
    ball->Dribble(a, 0);
    EXPECT_EQ(ball->m_iPassCount, 12);
    EXPECT_EQ(cues(engine_->soundCheer), 1) << "never over a crowd sound";
    audio.busy = false;
    ball->Dribble(bookedHome, 0);
    EXPECT_EQ(cues(engine_->soundBooShort), 0) << "only the away side is booed";
    // Losing the ball to the other team ends the run of passes, so the count returns to 0.
    ball->Dribble(booked, 0);
    EXPECT_EQ(ball->m_iPassCount, 0);
    EXPECT_EQ(cues(engine_->soundBooShort), 1);
    EXPECT_EQ(engine_->m_iAttackingTeam, 2);
}

// ---- deflections and chest-downs ---------------------------------------------------------

TEST_F(TouchTest, ADeflectionMirrorsTheBallAtHalfSpeed)
{
    TPlayer& p = On(2, 4, 0, 0);
    TPlayer& owner = On(1, 7, 0, -Y(10));
    // The owner is set as controller and last kicker to show that a deflection changes the last
    // touch and the attacking team but leaves those two alone.
    ball->m_iControlledBy = ball->m_iLastKickedBy = owner.PersonId();
    ball->m_iMatchPlayStatusWhenKicked = 7;
    p.m_kicktype = 2, p.m_kickpower = 50;
    // The ball arrives at 30 degrees and speed 10. Mirrored that is -30, read as 330, at half the
    // speed.
    Put(0, ball->radius, 0, 10 * std::cos(30 * kRad), 1, 10 * std::sin(30 * kRad));
    ball->Deflect(p);
    EXPECT_NEAR(Heading(ball->vecVelocity), 330, 1e-3);
    EXPECT_NEAR(Speed(ball->vecVelocity), 5, 1e-4);
    EXPECT_EQ(ball->m_iLastTouchedBy, p.PersonId());
    EXPECT_EQ(ball->m_iControlledBy, owner.PersonId());
    EXPECT_EQ(ball->m_iLastKickedBy, owner.PersonId());
    EXPECT_EQ(p.m_kicktype, 0);
    EXPECT_EQ(p.m_kickpower, 0);
    EXPECT_EQ(ball->m_iMatchPlayStatusWhenKicked, 1);
    EXPECT_EQ(engine_->m_iAttackingTeam, 2);
}

TEST_F(TouchTest, AChestDownTakesControlAlongHisFacing)
{
    TPlayer& p = On(1, 7, 0, 0);
    p.m_facing = 45;
    p.m_kicktype = 6;
    ball->m_iMatchPlayStatusWhenKicked = 7;
    // The incoming direction is deliberately far from his facing: the ball must leave along 45
    // degrees at ground speed 3, whatever it brought along. Unlike a deflection, this makes him
    // controller and last kicker.
    Put(0, 40, 0, -8, 5, 3);
    ball->Chest(p);
    EXPECT_NEAR(ball->vecVelocity.X, 3 * std::cos(45 * kRad), 1e-4);
    EXPECT_NEAR(ball->vecVelocity.Z, 3 * std::sin(45 * kRad), 1e-4);
    EXPECT_NEAR(ball->vecVelocity.Y, 3, 1e-6);
    EXPECT_EQ(ball->m_iControlledBy, p.PersonId());
    EXPECT_EQ(ball->m_iLastKickedBy, p.PersonId());
    EXPECT_EQ(ball->m_iLastKickType, 4);
    EXPECT_EQ(p.m_kicktype, 0);
    EXPECT_EQ(ball->m_iMatchPlayStatusWhenKicked, 1);
}

// ---- saves --------------------------------------------------------------------------------

class SaveTest : public touchtest::TouchTest {
protected:
    // The keeper of team 2 stands one yard before GoalLine1 and the shooter eight yards further up
    // the pitch. The details of the kick are set by hand, since no kick is made, and the event
    // copies them; the distance of 9.8 is expected there as 9, with the fraction cut off.
    void SetUp() override
    {
        TouchTest::SetUp();
        engine_->matchmin = 61, engine_->matchscore1 = 2, engine_->matchscore2 = 3;
        keeper = &On(2, 0, 0, static_cast<float>(engine_->GoalLine1) - Y(1));
        shooter = &On(1, 9, 0, keeper->GetZ() - Y(8));
        shooter->m_DistanceToOppGoalWhenKicked = 9.8f;
        ball->m_iLastTouchedBy = ball->m_iLastKickedBy = shooter->PersonId();
        ball->m_iPassCount = 4, ball->m_iLastKickType = 1, ball->m_iLastKickPower = 77;
    }
    // A shot of speed at the keeper.
    void Shot(double speed) { Put(0, 20, keeper->GetZ() + Y(1), 0, 0, -speed); }
    TPlayer* keeper = nullptr;
    TPlayer* shooter = nullptr;
};

TEST_F(SaveTest, NoSaveAtSpeed10OrLess)
{
    PlayerId = keeper->PersonId();
    const float shooting = keeper->m_Person->m_AbShootingF;
    // Speed 10 exactly is not yet a save and leaves the statistics, abilities, report and crowd
    // untouched; 10.5 brings them in. The first half thus also proves that the counts checked
    // later start from 0.
    Shot(10);
    ball->DoSaveEvent(*keeper);
    EXPECT_EQ(stats_->Count(3), 0);
    EXPECT_EQ(keeper->m_Person->m_MatchSaves, 0);
    EXPECT_EQ(keeper->m_Person->m_AbShootingF, shooting);
    EXPECT_EQ(Events(), 0u);
    EXPECT_TRUE(audio.played.empty());
    Shot(10.5);
    ball->DoSaveEvent(*keeper);
    EXPECT_EQ(stats_->Count(3), 1);
    EXPECT_EQ(stats_->stats[0].team, 2);
    EXPECT_EQ(stats_->stats[0].name, keeper->m_Person->GetKnownName());
    EXPECT_EQ(keeper->m_Person->m_MatchSaves, 1);
    EXPECT_GT(keeper->m_Person->m_AbShootingF, shooting) << "ability 22";
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].channel, TMatchChannel::Crowd4);
}

TEST_F(SaveTest, TheReportsEvent)
{
    Shot(20);
    ball->DoSaveEvent(*keeper);
    ASSERT_EQ(Events(), 1u);
    const TMatchEvent& e = engine_->matchreport->l_MatchReport->front();
    EXPECT_EQ(e.m_EventType, 13);
    EXPECT_EQ(e.m_MatchTime, 61);
    EXPECT_EQ(e.m_Score1, 2);
    EXPECT_EQ(e.m_Score2, 3);
    EXPECT_EQ(e.m_PlayerId1, keeper->PersonId());
    EXPECT_EQ(e.m_PlayerId2, shooter->PersonId());
    EXPECT_EQ(e.m_PassCount, 4);
    EXPECT_EQ(e.m_KickType, 1);
    EXPECT_EQ(e.m_KickPower, 77);
    EXPECT_EQ(e.m_GoalDist, 9);
}

TEST_F(SaveTest, KeeperGainsByTheShootersDistance)
{
    struct Case {
        const char* name;
        float yards;
        int half = 1;
        bool mate = false;
        bool close, medium, event;
    };
    // The rows sit on both sides of the limits: under 3 yards is close, from there to 12 is
    // medium, beyond that neither. The shoot-out and the team-mate's ball use the close distance
    // on purpose, so the missing gain and event come from the situation.
    const std::vector<Case> cases = {
        {.name = "2.9 yards", .yards = 2.9f, .close = true, .medium = false, .event = true},
        {.name = "3.1 yards", .yards = 3.1f, .close = false, .medium = true, .event = true},
        {.name = "11.9 yards", .yards = 11.9f, .close = false, .medium = true, .event = true},
        {.name = "12.1 yards", .yards = 12.1f, .close = false, .medium = false, .event = true},
        {.name = "shoot-out", .yards = 2.9f, .half = 3, .close = false, .medium = false, .event = false},
        {.name = "a team-mate's ball", .yards = 2.9f, .mate = true, .close = false, .medium = false, .event = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_->half = c.half;
        shooter->m_team = c.mate ? 2 : 1;
        // The gain goes by where the shooter stands now. m_DistanceToOppGoalWhenKicked stays 9.8
        // throughout and so cannot be what tells the rows apart.
        e3d::PositionEntity(shooter->mesh, 0, 0, keeper->GetZ() - Y(c.yards));
        PlayerId = keeper->PersonId();
        TPerson& k = *keeper->m_Person;
        const float tackling = k.m_AbTacklingF, dribbling = k.m_AbDribblingF, shooting = k.m_AbShootingF;
        const int tackles = k.m_MatchTackles;
        engine_->matchreport = std::make_unique<TMatchReport>(); // a report keeps one event per half second
        Shot(20);
        ball->DoSaveEvent(*keeper);
        EXPECT_EQ(k.m_AbTacklingF > tackling, c.close) << "ability 21";
        EXPECT_EQ(k.m_MatchTackles - tackles, c.close ? 1 : 0);
        EXPECT_EQ(k.m_AbDribblingF > dribbling, c.medium) << "ability 25";
        EXPECT_GT(k.m_AbShootingF, shooting) << "ability 22 always";
        EXPECT_EQ(Events(), c.event ? 1u : 0u);
    }
}

TEST_F(SaveTest, TheShooterGainsShootingAndFlairForACurledShot)
{
    PlayerId = shooter->PersonId();
    TPerson& s = *shooter->m_Person;
    for (const auto& [curl, flair] : std::vector<std::pair<float, bool>>{{0, false}, {5, true}}) {
        SCOPED_TRACE(curl);
        // Read anew on each pass, because the straight shot has already raised his shooting before
        // the curled one.
        const float shooting = s.m_AbShootingF, flairBefore = s.m_AbFlairF;
        ball->m_fCurlAmount = curl;
        Shot(20);
        ball->DoSaveEvent(*keeper);
        EXPECT_GT(s.m_AbShootingF, shooting);
        EXPECT_EQ(s.m_AbFlairF > flairBefore, flair);
    }
}

TEST_F(SaveTest, ACatchTakesTheBallIntoHisHands)
{
    // The ball is expected to take over this velocity, so that it moves along with the keeper who
    // holds it.
    keeper->vecVelocity.SetXYZ(1, 0, 2);
    ball->m_fCurlAmount = 3, ball->m_iCurlCountDown = 99;
    Shot(20);
    // Adds the ground distance from the keeper to the height difference from his right hand. One
    // catch need not bring the ball all the way, so the test asks just for a smaller sum.
    const auto apart = [this] {
        return GetDistance(ball->GetX(), ball->GetZ(), keeper->GetX(), keeper->GetZ()) +
               std::fabs(ball->GetY() - e3d::EntityY(keeper->m_RightHand, 1));
    };
    const float before = apart();
    ball->CatchIt(*keeper);
    EXPECT_EQ(keeper->m_Person->m_MatchSaves, 1);
    EXPECT_EQ(ball->m_iControlledBy, keeper->PersonId());
    EXPECT_EQ(ball->m_iLastTouchedBy, keeper->PersonId());
    EXPECT_EQ(ball->m_iLastKickedBy, keeper->PersonId());
    EXPECT_EQ(ball->m_fCurlAmount, 0);
    EXPECT_EQ(ball->m_iCurlCountDown, 0);
    EXPECT_EQ(ball->vecVelocity.X, 1);
    EXPECT_EQ(ball->vecVelocity.Z, 2);
    EXPECT_EQ(engine_->m_iAttackingTeam, 2);
    EXPECT_LT(apart(), before) << "toward his hands";
}

TEST_F(SaveTest, AKeeperWithNoSideKeepsTheDirectionAtThreeTenthsOfTheSpeed)
{
    // Without a team there is no goal to parry away from, so the direction of 30 stays, 20 x 0.3 =
    // 6 remains of the ground speed and the vertical 2 is kept.
    keeper->m_team = 0;
    keeper->m_facing = 40;
    keeper->vecVelocity.Y = 3;
    Put(0, 20, keeper->GetZ() + Y(1), 20 * std::cos(30 * kRad), 2, 20 * std::sin(30 * kRad));
    const float y0 = keeper->GetY();
    ball->Parry(*keeper);
    EXPECT_NEAR(Heading(ball->vecVelocity), 30, 1e-3);
    EXPECT_NEAR(Speed(ball->vecVelocity), 6, 1e-4);
    EXPECT_EQ(ball->vecVelocity.Y, 2);
    EXPECT_EQ(ball->m_iLastTouchedBy, keeper->PersonId());
    EXPECT_EQ(keeper->m_kicktime, MatchMillisecs());
    // He goes down to his left, his vertical speed left as it was.
    EXPECT_EQ(keeper->m_state, TPlayer::kDiving);
    EXPECT_EQ(keeper->MyAnimSeq, keeper->CANIM_GK_DIVE_L);
    // His left is 90 degrees below his facing: 40 - 90 = -50, which is stored without being
    // brought into 0 to 360.
    EXPECT_EQ(keeper->direction, -50);
    EXPECT_EQ(keeper->vecVelocity.Y, 3);
    EXPECT_EQ(keeper->m_fallcount, MatchMillisecs());
    EXPECT_NEAR(keeper->GetY() - y0, Y(0.5f), 1e-4);
    // Already diving: no lift, no new dive.
    keeper->m_fallcount = -1;
    ball->Parry(*keeper);
    // The -1 written before this second parry would be replaced by the current time if a new dive
    // began.
    EXPECT_EQ(keeper->m_fallcount, -1);
    EXPECT_NEAR(keeper->GetY() - y0, Y(0.5f), 1e-4);
}

TEST_F(SaveTest, AFastHighBallOffTheLineIsTippedOver)
{
    e3d::PositionEntity(keeper->mesh, 0, 0, static_cast<float>(engine_->GoalLine1) - Y(6));
    // The draws are made here in advance and the seed is set again, so that the parry gets the
    // same numbers. This holds as long as it draws the turn first and the lift second, with
    // nothing before them.
    SeedRnd(3);
    const int turn = Rand(-15, 15), lift = Rand(1, 4);
    SeedRnd(3);
    Put(0, 500, keeper->GetZ() + Y(1), 0, 0, -30); // 270 degrees, above everything
    ball->Parry(*keeper);
    double expected = 270 + turn;
    EXPECT_NEAR(Heading(ball->vecVelocity), expected, 1e-3);
    // Tipped over, the ball keeps 0.6 of its speed: 30 x 0.6 = 18, against 30 x 0.3 = 9 for the
    // push aside below.
    EXPECT_NEAR(Speed(ball->vecVelocity), 18, 1e-4);
    EXPECT_EQ(ball->vecVelocity.Y, 5 + lift);

    // On his line the same ball is pushed aside at 0.3 of its speed.
    e3d::PositionEntity(keeper->mesh, 0, 0, static_cast<float>(engine_->GoalLine1) - Y(0.4f));
    Put(Y(5), 500, keeper->GetZ() + Y(1), 0, 0, -30);
    ball->Parry(*keeper);
    EXPECT_NEAR(Speed(ball->vecVelocity), 9, 1e-4);
}

TEST_F(SaveTest, AParryGoesToTheSideTheBallCameAndTowardHisGoalWhenItBeatsHisReach)
{
    // Team 1 in the first half defends GoalLine2: toward it is toward low z.
    NewEngine();
    TPlayer& k = On(1, 0, 0, static_cast<float>(engine_->GoalLine2) + Y(1));
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        SeedRnd(8);
        const int t = Rand(1, 35);
        SeedRnd(8);
        // The ball is placed five yards to one side and behind him, still heading for his goal
        // line, so he can do no more than push it wide.
        Put(side * Y(5), 20, k.GetZ() - Y(1), 0, 0, 20); // well outside his reach
        ball->Parry(k);
        // A turn of 1 to 35 degrees is measured from straight sideways: a draw of 10 would give 10
        // on the high-x side and 170 on the other. Both have a positive Z, which is toward his
        // line.
        const double expected = side < 0 ? 180 - t : t;
        EXPECT_NEAR(Heading(ball->vecVelocity), expected, 1e-3);
        EXPECT_GT(ball->vecVelocity.Z, 0) << "world z falls: toward his goal line";
        EXPECT_NEAR(Speed(ball->vecVelocity), 6, 1e-4);
    }
    // At his head the ball goes back the way it came along the pitch.
    float hx = 0, hy = 0, hz = 0;
    BoneWorld(k.m_Head, hx, hy, hz);
    SeedRnd(8);
    const int turn = Rand(-15, 15);
    SeedRnd(8);
    // The ball is lined up with the x of his head bone and not of his body, because the head
    // decides which way this parry goes.
    Put(hx, 20, k.GetZ() - Y(1), 3, 0, 19);
    ball->Parry(k);
    // Z is turned round and X kept, so (3, 19) becomes (3, -19), about 279 degrees before the
    // drawn turn is added.
    EXPECT_NEAR(Heading(ball->vecVelocity), std::atan2(-19.0, 3.0) / kRad + 360 + turn, 1e-3);
}

// ---- a held ball ----------------------------------------------------------------------------

TEST_F(SaveTest, AHeldBallFollowsTheHandsAndNeverPassesAGoalLine)
{
    float lx = 0, ly = 0, lz = 0, rx = 0, ry = 0, rz = 0;
    BoneWorld(keeper->m_LeftHand, lx, ly, lz);
    BoneWorld(keeper->m_RightHand, rx, ry, rz);
    // Near: placed on the target.
    struct Case {
        int hand;
        float tx, tz;
    };
    // Hand 0 is the left, 1 the right and 2 the middle between them. The height is that of the
    // right hand in all three cases.
    for (const Case& c : std::vector<Case>{{0, lx, lz}, {1, rx, rz}, {2, (lx + rx) / 2, (lz + rz) / 2}}) {
        SCOPED_TRACE(c.hand);
        Put(c.tx + 1, ry + 1, c.tz - 1);
        ball->m_fCurlAmount = 4, ball->m_iCurlCountDown = 5;
        ball->AttachBallToHand(*keeper, c.hand);
        EXPECT_NEAR(ball->GetX(), c.tx, 1e-3);
        EXPECT_NEAR(ball->GetY(), ry, 1e-3);
        // The expected z is held to GoalLine1, since a hand may reach past the line while the
        // keeper stands a yard before it.
        EXPECT_NEAR(ball->GetZ(), std::min(c.tz, static_cast<float>(engine_->GoalLine1)), 1e-3);
        EXPECT_EQ(ball->m_fCurlAmount, 0);
        EXPECT_EQ(ball->m_iCurlCountDown, 0);
    }
    // Far: eased toward it.
    const float gs = GetGameSpeed();
    const float x0 = rx + 40;
    // 40 units away the ball is no longer placed but moves 0.6 x 0.75 = 0.45 of the distance, 18
    // units, in this call.
    Put(x0, ry, rz);
    ball->AttachBallToHand(*keeper, 1);
    EXPECT_NEAR(ball->GetX(), x0 + gs * 0.75f * (rx - x0), 1e-3);
    // Any other hand aims at the middle of the pitch across.
    Put(1, ry, 1);
    ball->AttachBallToHand(*keeper, 7);
    EXPECT_NEAR(ball->GetX(), 0, 1e-3);
    EXPECT_NEAR(ball->GetZ(), 0, 1e-3);

    // A keeper standing beyond his goal line keeps the ball on it.
    e3d::PositionEntity(keeper->mesh, 0, 0, static_cast<float>(engine_->GoalLine1) + Y(2));
    BoneWorld(keeper->m_RightHand, rx, ry, rz);
    Put(rx, ry, rz);
    ball->AttachBallToHand(*keeper, 1);
    EXPECT_EQ(ball->GetZ(), static_cast<float>(engine_->GoalLine1));
}

TEST_F(TouchTest, AHeadingKickStartsTheSecondJumpUnlessDivingOrThrowing)
{
    TPlayer& p = On(1, 7, 0, 0);
    // The first call takes the ordinary path: the sequence changes and he is raised by 1 unit. The
    // two cases after it must leave the sequence as they find it.
    ball->AttachBallToHead(p, 0);
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_JUMPINGHEADER2);
    EXPECT_FLOAT_EQ(p.GetY(), 1) << "off the ground";
    p.MyAnimSeq = p.CANIM_THROWLIFT;
    ball->AttachBallToHead(p, 0);
    EXPECT_EQ(p.MyAnimSeq, p.CANIM_THROWLIFT);
    p.MyAnimSeq = 0;
    // The dive is started on the mesh while MyAnimSeq stays 0, so the exception has to be found
    // from the animation that the mesh is playing. The ASSERT below makes sure that it is.
    e3d::Animate(p.mesh, 3, 1, p.CANIM_DIVINGHEADER);
    ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_DIVINGHEADER);
    ball->AttachBallToHead(p, 0);
    EXPECT_EQ(p.MyAnimSeq, 0);
}

} // namespace
