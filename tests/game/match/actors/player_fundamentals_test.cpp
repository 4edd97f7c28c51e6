// The pass before every step: each footballer's measures, each side's roles
// by distance to the ball's predicted point, the team-mode hand-over and the
// pass potentials.
#include "motion_fixture.h"

#include "app/random.h"
#include "game/model/person.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using motiontest::MotionTest;

// Shared ground for the tests: each places a ball and a few footballers by hand, runs the pass
// alone and reads the fields it wrote. Distances are written in yards and turned into pitch units
// by Y().
class FundamentalsTest : public MotionTest {
protected:
    void Ball(float bx, float bz)
    {
        // The centre sits one radius up, so the ball rests on the grass.
        e3d::PositionEntity(ball_->mesh, bx, ball_->radius, bz);
        // The pass also measures to the ball's predicted point. Without this refresh that point
        // would still belong to the place the ball was moved from.
        ball_->UpdateMetaEntity();
    }
    // An opponent of near's side this many yards from him, along x, counted
    // goal-side (whole yards of the search: a little more than asked).
    TPlayer& Opponent(const TPlayer& near, float yards, float dz = 0)
    {
        // The search yields whole yards, so the extra 0.2 keeps rounding from losing one: asked
        // for 7, he stands at 7.2 and is read as 7.
        const float d = Y(yards + 0.2f);
        // With dz given, x takes what is left of the distance. When dz is nearly the whole
        // distance, as in the offside test, rounding could make the difference slightly negative,
        // and the clamp keeps the root valid.
        const float along = std::sqrt(std::max(0.0f, d * d - dz * dz));
        TPlayer& o = On(near.m_team == 1 ? 2 : 1, 4, near.GetX() + along, near.GetZ() + dz);
        o.m_GoalSide = 1;
        return o;
    }
    // Runs the pass on its own. UpdateMatch runs it too, but followed by the footballers' own
    // step, which could shift the places set by hand.
    static void Pass() { TPlayer::UpdatePlayerFundamentals(); }
};

// ---- measures -------------------------------------------------------------------------------

TEST_F(FundamentalsTest, MeasuresAreTakenForEveryFootballer)
{
    Ball(0, Y(10));
    // He is 3 yards across and 4 yards short of the ball, so exactly 5 yards away. The ball lies
    // still, so the distances to the ball, its predicted point and the intercept are all 5.
    TPlayer& p = On(1, 5, Y(3), Y(6));
    const TPlayer& o = Opponent(p, 7);
    Pass();
    EXPECT_NEAR(p.m_DistanceToBall, 5, 1e-4);
    EXPECT_NEAR(p.m_DistanceToMetaBall, 5, 1e-4);
    EXPECT_NEAR(p.m_DistanceToIntercept, 5, 1e-4);
    EXPECT_EQ(p.m_DirectionToBall, static_cast<int>(-GetDirection(Y(3), Y(6), 0, Y(10))));
    EXPECT_EQ(p.m_GoalSide, 1);
    EXPECT_EQ(p.m_NearestOpponentId, o.PersonId());
    EXPECT_EQ(p.m_DistToNearestOpponent, 7);
    EXPECT_EQ(p.m_DistToNearestOpponentGoalside, 7);
    EXPECT_NEAR(p.m_DistanceToGoalOpp, GetDistance(Y(3), Y(6), 0, engine_->GoalLine1) / engine_->pitchscale, 1e-3);
    // The sort key is static and outlives the pass, so the value left behind is part of what is
    // checked.
    EXPECT_EQ(TGameObject::sortby, 24);
}

TEST_F(FundamentalsTest, WithoutABallNothingChanges)
{
    TPlayer& p = On(1, 5, Y(3), Y(6));
    ball_->FreeObject();
    // Neither value is one to expect by chance: a pass that went on without a ball would overwrite
    // them.
    p.m_DistanceToBall = 123, p.m_state = TPlayer::kChasing;
    Pass();
    EXPECT_EQ(p.m_DistanceToBall, 123);
    EXPECT_EQ(p.m_state, TPlayer::kChasing);
}

TEST_F(FundamentalsTest, WithoutOpponentsOnThePitchNoneIsNear)
{
    TPlayer& p = On(1, 5, Y(3), Y(6));
    Pass();
    EXPECT_EQ(p.m_NearestOpponentId, 0);
    // With nobody found, the search's huge starting value is still divided into yards and
    // truncated. Readers therefore see a very large distance, not zero, and must take id 0 as
    // "none".
    EXPECT_EQ(p.m_DistToNearestOpponent, static_cast<int>(999999999.0f / engine_->pitchscale));
}

TEST_F(FundamentalsTest, AHolderMoreThanFiveYardsFromTheBallInOpenPlayLosesIt)
{
    struct Case {
        float yards;
        int playStatus;
        bool keeps;
    };
    // The first two cases straddle the five-yard limit in open play, status 1. The third is well
    // beyond it at status 2, where the holder keeps the ball.
    for (const Case& c : std::vector<Case>{{4.9f, 1, true}, {5.1f, 1, false}, {8, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.yards) + " " + std::to_string(c.playStatus));
        Ball(0, Y(10));
        TPlayer& p = On(1, 5, 0, Y(10) - Y(c.yards));
        ball_->m_iControlledBy = p.PersonId();
        engine_->m_PlayStatus = c.playStatus;
        Pass();
        EXPECT_EQ(ball_->m_iControlledBy, c.keeps ? p.PersonId() : 0);
        // Each case starts without the footballer of the one before.
        p.FreeObject();
    }
}

TEST_F(FundamentalsTest, EnergyDrainsOncePerMatchSecond)
{
    TPlayer& p = On(1, 5, 0, -Y(20));
    p.vecVelocity.SetXYZ(2, 0, 0);
    const float e0 = p.m_Person->m_EnergyF;
    Pass(); // matchsec 0, as the engine started
    EXPECT_EQ(p.m_Person->m_EnergyF, e0);
    engine_->matchsec = 1;
    Pass();
    const float e1 = p.m_Person->m_EnergyF;
    EXPECT_LT(e1, e0);
    // Still second 1, so this pass takes nothing: the drain depends on the match second changing,
    // not on how often the pass runs.
    Pass();
    EXPECT_EQ(p.m_Person->m_EnergyF, e1);
    // A new engine starts its second afresh: its first second drains again.
    NewEngine();
    TPlayer& q = On(1, 5, 0, -Y(20));
    q.vecVelocity.SetXYZ(2, 0, 0);
    // The same second number as before. Were the last drained second remembered across engines,
    // this one would look already paid and the energy would stay put.
    engine_->matchsec = 1;
    Pass();
    EXPECT_LT(q.m_Person->m_EnergyF, 100);
}

// ---- roles ----------------------------------------------------------------------------------

// The defending side 2 near its own goal (GoalLine1 in the first half), the
// ball 40 yards out: A nearest, B next, C third; all goal-side.
struct Defence {
    // Borrowed pointers to footballers on the pitch. They are dead once the objects are freed, so
    // a test that clears the pitch must call Defenders() again.
    TPlayer *a, *b, *c;
};

class RolesTest : public FundamentalsTest {
protected:
    Defence Defenders()
    {
        const float goal = static_cast<float>(engine_->GoalLine1);
        Ball(0, goal - Y(40));
        // From the ball A is about 2.8 yards away, B 5 and C about 8.5, so the order 1, 2, 3 is
        // clear of rounding.
        return {&On(2, 5, Y(2), goal - Y(38)), &On(2, 6, 0, goal - Y(35)), &On(2, 7, Y(6), goal - Y(34))};
    }
};

TEST_F(RolesTest, AFreeBallHasOneChaserPerSide)
{
    Defence d = Defenders();
    const float goal = static_cast<float>(engine_->GoalLine1);
    // About 5.1 yards from the ball, with the next man about 8.5. Orders are counted per side: f2
    // is second in his own, though all three defenders are nearer the ball than he is.
    TPlayer& f1 = On(1, 9, Y(1), goal - Y(45));
    TPlayer& f2 = On(1, 10, Y(-3), goal - Y(48));
    d.c->m_Person->m_Position = 3; // no second chaser
    Pass();
    EXPECT_EQ(d.a->m_state, TPlayer::kChasing);
    EXPECT_EQ(d.b->m_state, TPlayer::kCovering);
    EXPECT_EQ(d.c->m_state, TPlayer::kFormation);
    EXPECT_EQ(f1.m_state, TPlayer::kChasing);
    EXPECT_EQ(f2.m_state, TPlayer::kFormation) << "the attacking side has no coverer";
    EXPECT_EQ(d.a->m_DistanceOrder, 1);
    EXPECT_EQ(d.c->m_DistanceOrder, 3);
    EXPECT_EQ(f2.m_DistanceOrder, 2);
}

TEST_F(RolesTest, TheSecondChaserNeedsACovererAndToBeNearTheBallNearHisGoalAndForward)
{
    struct Case {
        const char* name;
        int position = 5;
        // C starts 6 yards across and 6 deep. Moved 15 more he is 21 across, about 21.8 yards from
        // the ball and past the limit of 20.
        float cAcross = 0;    // C moved across the pitch, yards
        bool noCoverer = false;
        int want;
    };
    const std::vector<Case> cases = {
        {.name = "midfielder", .want = TPlayer::kChasing},
        {.name = "defensive midfielder", .position = 4, .want = TPlayer::kChasing},
        {.name = "defender", .position = 3, .want = TPlayer::kFormation},
        {.name = "more than 20 yards from the ball", .cAcross = 15, .want = TPlayer::kFormation},
        // Without a coverer the third covers instead.
        {.name = "no coverer", .noCoverer = true, .want = TPlayer::kCovering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Defence d = Defenders();
        d.c->m_Person->m_Position = c.position;
        e3d::PositionEntity(d.c->mesh, d.c->GetX() + Y(c.cAcross), 0, d.c->GetZ());
        // B is not goal-side of the ball: no cover.
        if (c.noCoverer) e3d::PositionEntity(d.b->mesh, -Y(3), 0, ball_->GetZ() - Y(1));
        Pass();
        EXPECT_EQ(d.a->m_state, TPlayer::kChasing);
        EXPECT_EQ(d.c->m_state, c.want);
        TGameObject::FreeObjectsAll();
        // Clearing the pitch freed the ball as well, and the next round's Defenders() places it
        // through ball_.
        ball_ = TBall::Create(1);
    }
}

TEST_F(RolesTest, TheSecondChaserMustBeWithinFiftyYardsOfHisGoal)
{
    // Everything 17 yards farther from their goal.
    const float goal = static_cast<float>(engine_->GoalLine1);
    // Moving ball and defenders together keeps their distances to the ball. Only C's distance to
    // his goal changes, from about 34.5 yards to about 51.4.
    Ball(0, goal - Y(40) - Y(17));
    TPlayer& a = On(2, 5, Y(2), goal - Y(38) - Y(17));
    TPlayer& b = On(2, 6, 0, goal - Y(35) - Y(17));
    TPlayer& c = On(2, 7, Y(6), goal - Y(34) - Y(17)); // 51 yards up, 6 across
    Pass();
    EXPECT_EQ(a.m_state, TPlayer::kChasing);
    EXPECT_EQ(b.m_state, TPlayer::kCovering);
    EXPECT_GT(c.m_DistanceToGoalOwn, 50);
    EXPECT_EQ(c.m_state, TPlayer::kFormation);
}

TEST_F(RolesTest, EqualDistancesKeepTheListOrder)
{
    Ball(0, -Y(20));
    // The two stand 4 yards either side of the ball. Swapping sides shows that the tie is settled
    // by list order and not by position.
    for (float first : {1.0f, -1.0f}) {
        SCOPED_TRACE(first);
        TPlayer& a = On(2, 5, first * Y(4), -Y(20));
        TPlayer& b = On(2, 6, -first * Y(4), -Y(20));
        // Repeated, because a sort that reordered equals could swap the two on each pass, and the
        // chaser would flicker between them.
        for (int i = 0; i < 3; ++i) {
            Pass();
            EXPECT_EQ(a.m_DistanceOrder, 1);
            EXPECT_EQ(b.m_DistanceOrder, 2);
        }
        a.FreeObject();
        b.FreeObject();
    }
}

TEST_F(RolesTest, ASideInPossessionHasNoChaserAndItsHolderDribbles)
{
    Defence d = Defenders();
    ball_->m_iControlledBy = d.b->PersonId();
    // B stood 5 yards off, right at the limit beyond which a holder loses the ball. On the ball he
    // surely keeps it.
    e3d::PositionEntity(d.b->mesh, 0, 0, ball_->GetZ());
    Pass();
    for (TPlayer* p : {d.a, d.b, d.c}) EXPECT_NE(p->m_state, TPlayer::kChasing);
    EXPECT_EQ(d.b->m_state, TPlayer::kDribbling);
}

TEST_F(RolesTest, WhileAKeeperHoldsTheBallNobodyChasesOrCoversAndHeDribbles)
{
    Defence d = Defenders();
    TPlayer& keeper = On(2, 0, 0, ball_->GetZ());
    ball_->m_iControlledBy = keeper.PersonId();
    // Just over 2 yards from the ball and alone in his side, he would be its chaser if the ball
    // were free.
    TPlayer& opponent = On(1, 9, Y(1), ball_->GetZ() - Y(2));
    Pass();
    for (TPlayer* p : {d.a, d.b, d.c, &opponent}) EXPECT_EQ(p->m_state, TPlayer::kFormation);
    EXPECT_EQ(keeper.m_state, TPlayer::kDribbling);
}

TEST_F(RolesTest, TheLastTakerDoesNotChaseHisOwnKick)
{
    Defence d = Defenders();
    // A stays the nearest, so the chase must pass over him and go to the next man.
    ball_->m_iSetPieceKickedBy = d.a->PersonId();
    Pass();
    EXPECT_NE(d.a->m_state, TPlayer::kChasing);
    EXPECT_EQ(d.b->m_state, TPlayer::kChasing);
}

TEST_F(RolesTest, ActionStatesKeepTheirStateAndTakeOrderNinetyNineOrKeepTheirOrder)
{
    struct Case {
        int state;
        int order; // 0: numbered 1 and recomputed
    };
    const std::vector<Case> cases = {
        {TPlayer::kFallenOver, 99}, {TPlayer::kSliding, 99}, {TPlayer::kJumpingHeader, 99},
        {TPlayer::kDivingHeader, 99}, {TPlayer::kSentOff, 99}, {TPlayer::kDiving, 7},
        {TPlayer::kJumping, 7},      {TPlayer::kCatching, 7}, {TPlayer::kMarking, 0},
        {TPlayer::kSetPieceTaker, 0}, {TPlayer::kCelebrate, 0}, {TPlayer::kCommiseration, 0},
    };
    Defence d = Defenders();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        d.a->m_state = c.state;
        // With three men in the side the pass cannot number anyone 7, so a 7 found afterwards
        // means the order was left alone.
        d.a->m_DistanceOrder = 7;
        Pass();
        // These states do not survive the pass in open play: A is numbered as usual and, being
        // nearest, chases.
        if (c.order == 0) {
            EXPECT_EQ(d.a->m_DistanceOrder, 1);
            EXPECT_EQ(d.a->m_state, TPlayer::kChasing);
            EXPECT_EQ(d.b->m_DistanceOrder, 2);
        } else {
            // A man busy with an action is left out of the count, so B becomes number 1 and takes
            // over the chase.
            EXPECT_EQ(d.a->m_DistanceOrder, c.order);
            EXPECT_EQ(d.a->m_state, c.state);
            EXPECT_EQ(d.b->m_DistanceOrder, 1);
            EXPECT_EQ(d.b->m_state, TPlayer::kChasing);
        }
    }
}

TEST_F(RolesTest, AGoalGivesCelebrationAndCommiseration)
{
    Defence d = Defenders();
    TPlayer& scorer = On(1, 9, 0, 0);
    // The goal must not pull a fallen man out of his action: he keeps his state while his
    // team-mates commiserate.
    d.c->m_state = TPlayer::kFallenOver;
    engine_->m_PlayStatus = 8;
    Pass();
    EXPECT_EQ(scorer.m_state, TPlayer::kCelebrate);
    EXPECT_EQ(d.a->m_state, TPlayer::kCommiseration);
    EXPECT_EQ(d.c->m_state, TPlayer::kFallenOver);
}

TEST_F(RolesTest, AtASetPieceTheTakerAndHisBuddyAreSetPieceTakers)
{
    Defence d = Defenders();
    engine_->m_PlayStatus = 4;
    // The roles go by person id, not distance: C is the farthest and still the taker, while A, the
    // nearest, stays in formation.
    ball_->m_iSetPieceTaker = d.c->PersonId();
    ball_->m_iSetPieceBuddy = d.b->PersonId();
    Pass();
    EXPECT_EQ(d.a->m_state, TPlayer::kFormation);
    EXPECT_EQ(d.b->m_state, TPlayer::kSetPieceTaker);
    EXPECT_EQ(d.c->m_state, TPlayer::kSetPieceTaker);
}

TEST_F(RolesTest, InSkillChallengeFourNobodyIsLeftChasing)
{
    Defence d = Defenders();
    engine_->challenge_type = 4;
    Pass();
    for (TPlayer* p : {d.a, d.b, d.c}) EXPECT_NE(p->m_state, TPlayer::kChasing);
}

TEST_F(RolesTest, TeamModeHandsControlAtMostEveryTwoSecondsExceptToAHolder)
{
    PlayerClubId = 77;
    engine_->teammode = 1;
    Defence d = Defenders(); // side 2 is the user's
    engine_->localPlayer = d.c;
    d.c->m_controller = TPlayer::kHuman;
    // The wait is counted from the last change of control, set here to the present moment.
    d.c->m_ChangeTime = static_cast<int>(MatchMillisecs());
    Pass();
    EXPECT_EQ(engine_->localPlayer, d.c) << "too soon";
    EXPECT_EQ(d.a->m_controller, TPlayer::kComputer);
    // Each advance is 10 ms, so 200 of them land exactly on the limit, and one more, 2,010 ms,
    // goes over it.
    for (int i = 0; i < 200; ++i) MatchClock().Advance();
    Pass();
    EXPECT_EQ(engine_->localPlayer, d.c) << "2,000 ms is not yet more than 2,000";
    MatchClock().Advance();
    Pass();
    EXPECT_EQ(engine_->localPlayer, d.a);
    // Control moves as a whole: the new man becomes human, the former one goes back to the
    // computer, and localPlayer follows.
    EXPECT_EQ(d.a->m_controller, TPlayer::kHuman);
    EXPECT_EQ(d.b->m_controller, TPlayer::kComputer);
    EXPECT_EQ(d.c->m_controller, TPlayer::kComputer);
    // B takes the ball at once: control follows the holder without waiting.
    MatchClock().Advance();
    e3d::PositionEntity(d.b->mesh, Y(1), 0, ball_->GetZ());
    // Only 10 ms have passed since A was given control, so the two-second wait alone would still
    // refuse this change.
    ball_->m_iControlledBy = d.b->PersonId();
    Pass();
    EXPECT_EQ(engine_->localPlayer, d.b);
    EXPECT_EQ(d.a->m_controller, TPlayer::kComputer);
}

// ---- pass potential ---------------------------------------------------------------------------

TEST_F(FundamentalsTest, NearTheCentreSpotThePassPotentialIsTenThousand)
{
    Ball(Y(20), Y(20));
    // About 2.2 yards from the centre spot. With the ball far off he gets the flat 10,000.
    TPlayer& p = On(1, 5, Y(1), Y(2));
    Opponent(p, 7);
    Pass();
    EXPECT_EQ(p.m_PassPotential, 10000);
    Ball(Y(2), -Y(2.9f));
    // With the ball about 3.5 yards from the spot a random 1 to 30 comes on top, so the range is
    // checked over many draws.
    for (int i = 0; i < 50; ++i) {
        Pass();
        EXPECT_GE(p.m_PassPotential, 10001);
        EXPECT_LE(p.m_PassPotential, 10030);
    }
}

TEST_F(FundamentalsTest, AnOffsideAttackerIsWorthAThousandWhileATeamMateHoldsTheBall)
{
    const float goal = static_cast<float>(engine_->GoalLine1);
    Ball(0, goal - Y(40));
    TPlayer& holder = On(1, 5, 0, goal - Y(40));
    TPlayer& attacker = On(1, 9, Y(10), goal - Y(8));
    ball_->m_iControlledBy = holder.PersonId();
    // Here dz takes up the whole 25.2 yards, so the opponent is straight behind him and the
    // attacker is the man nearest the goal line.
    Opponent(attacker, 25, -Y(25.2f)); // behind him, towards halfway
    Pass();
    EXPECT_EQ(attacker.m_OffSide, 1);
    EXPECT_EQ(attacker.m_PassPotential, 1000);
    // At a goal kick the same run is worth twice his distance from the ball, less the marking.
    engine_->m_PlayStatus = 3;
    ball_->m_iControlledBy = 0;
    Pass();
    // He is 10 yards across and 32 up from the ball, about 33.5 yards, which gives roughly -50 +
    // 67 = 17.
    EXPECT_NEAR(attacker.m_PassPotential, -2 * 25 + 2 * attacker.m_DistanceToBall, 1e-3);
}

TEST_F(FundamentalsTest, ATeamMateWithinEightYardsOfTheHolderIsWorthFiveThousand)
{
    Ball(Y(10), -Y(25));
    TPlayer& holder = On(1, 5, Y(10), -Y(25));
    TPlayer& near = On(1, 6, Y(10), -Y(20));
    ball_->m_iControlledBy = holder.PersonId();
    Opponent(near, 6);
    near.direction = 200; // running the way his side attacks
    Pass();
    EXPECT_EQ(near.m_PassPotential, 5000);
    // Only the direction changes, and it alone adds the 50.
    near.direction = 100;
    Pass();
    EXPECT_EQ(near.m_PassPotential, 5050);
}

TEST_F(FundamentalsTest, ThrowInAndGoalKickFormulas)
{
    Ball(0, -Y(20));
    TPlayer& p = On(1, 5, Y(3), -Y(24));
    Opponent(p, 7);
    engine_->m_PlayStatus = 2;
    Pass();
    // 3 across and 4 back make 5 yards to the ball. The opponent's 7 count double against him: 5 -
    // 14 = -9.
    EXPECT_NEAR(p.m_PassPotential, 5 - 2 * 7, 1e-3);
    engine_->m_PlayStatus = 3;
    Pass();
    // The marking alone, -2 * 7. At 5 yards from the ball the distance adds nothing, unlike for
    // the far attacker in the offside test.
    EXPECT_EQ(p.m_PassPotential, -14);
    for (int status : {6, 7, 9, 10}) {
        engine_->m_PlayStatus = status;
        Pass();
        EXPECT_EQ(p.m_PassPotential, 0) << status;
    }
}

TEST_F(FundamentalsTest, TheCallingLocalFootballerLosesHisTeamMateRelationship)
{
    Ball(0, -Y(20));
    TPlayer& p = On(1, 5, Y(3), -Y(24));
    Opponent(p, 7, Y(7.2f)); // goal-side of the ball, as he stays through both passes
    Pass();
    // Taken with nobody calling, so that the difference after the second pass is the relationship
    // alone.
    const float quiet = p.m_PassPotential;
    p.m_controller = TPlayer::kHuman;
    p.m_teammaterelationship = 37;
    p.Joy().b_calling = 1;
    engine_->localPlayer = &p;
    Pass();
    EXPECT_FLOAT_EQ(p.m_PassPotential, quiet - 37);
}

// ---- unsteady legs ------------------------------------------------------------------------------

TEST_F(FundamentalsTest, AlcoholBelowTwentyOneNeverFellsAndTwoHundredDoes)
{
    struct Case {
        float alcohol;
        bool falls;
    };
    for (const Case& c : std::vector<Case>{{0.5f, false}, {20, false}, {200, true}}) {
        SCOPED_TRACE(c.alcohol);
        // The same seed for each case makes the random falls repeatable.
        SeedRnd(20260);
        int falls = 0;
        TPlayer& p = On(1, 5, 0, -Y(20));
        p.m_Person->m_Alcohol = c.alcohol;
        for (int i = 0; i < 100000; ++i) {
            // Stood up again before each pass, so that one fall is not counted over and over.
            p.MyAnimSeq = p.CANIM_STAND;
            Pass();
            falls += p.MyAnimSeq == p.CANIM_FALL;
        }
        // A chance event is tested by a loose lower bound: more than 50 falls in 100,000 passes.
        // The sober cases must not show a single one.
        if (c.falls) EXPECT_GT(falls, 50);
        else EXPECT_EQ(falls, 0);
        p.FreeObject();
    }
}

TEST_F(FundamentalsTest, UpdateAllRunsTheFundamentalsBeforeAndTheContactsAfterTheFootballers)
{
    engine_->cPlayerRadius = 3.5f; // the push apart below is measured for bodies this wide
    TPlayer& a = On(1, 5, 0, -Y(20));
    // Three pitch units apart, not yards, while two radii make 7, so the bodies overlap at the
    // start.
    TPlayer& b = On(1, 6, 3, -Y(20));
    engine_->UpdateMatch();
    // He stands away from the ball, so a distance above zero shows that the pass ran, and the gap
    // checked next shows that the contacts were resolved within the same update.
    EXPECT_GT(a.m_DistanceToBall, 0);
    EXPECT_GT(GetDistance(a.GetX(), a.GetZ(), b.GetX(), b.GetZ()), 8);
}

} // namespace
