// The ball's readiness test for a set piece (delay ticks, the ball's rest
// and spot, taker, keepers, wall, buddy, and the waits that end), the box
// queries, and the skill challenges' served balls and target rings.
#include "squad_support.h"

#include "app/applog.h"
#include "game/match/core/match_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using touchtest::SquadTest;

// Drives the ball's CheckSetPiece one clock step at a time and compares its answer, the places it
// moves people to and the lines it logs. Fresh builds a new engine with a free kick ready to be
// taken; a test then spoils one condition, and ReadyWithin or a direct call shows how the ball
// deals with it. Fresh frees the earlier engine and its objects, so references taken before a call
// must not be used after it; only ball and taker are set anew. The later tests use the same
// fixture for the box queries and, under match type 8, for served balls and target rings.
class SetPieceTest : public SquadTest {
protected:
    void SetUp() override
    {
        SquadTest::SetUp();
        Fresh();
    }
    // A free kick for side 1 at (0, 20 yards) with its taker beside the
    // ball and everybody else on his destination; delay as given.
    void Fresh(int matchType = 0, int delay = 2)
    {
        // This replaces the engine and the ball, so the play status, spot, taker and delay below
        // have to be set after it.
        FreshSquads(matchType);
        engine_->m_PlayStatus = 5;
        engine_->m_iAttackingTeam = 1;
        taker = &Member(1, 7, Y(1), Y(20));
        // The spot is held in whole units, so the cast drops any fraction of Y(20). The ball is
        // then put on the cut value, not on Y(20), so that it lies exactly on its spot.
        ball->m_iSetPieceX = 0, ball->m_iSetPieceZ = static_cast<int>(Y(20));
        ball->m_iSetPieceTaker = taker->PersonId();
        Put(0, ball->radius, static_cast<float>(ball->m_iSetPieceZ));
        ball->SetSetPieceDelay(delay);
    }
    // Steps of the clock with a readiness test each; the first step that
    // was ready (0 when none in n).
    int ReadyWithin(int n)
    {
        // The clock moves before each test, so an answer of 1 means ready after one step, and a
        // test made before the call is not counted.
        for (int i = 1; i <= n; ++i) {
            Step();
            if (ball->CheckSetPiece()) return i;
        }
        return 0;
    }
    // Whole steps only: a remainder smaller than one clock step is dropped.
    static int StepsOf(int ms) { return ms / MatchClock().UpdateTime(); }

    TPlayer* taker = nullptr;
};

TEST_F(SetPieceTest, TheDelayFallsInHalfSecondTicksToExactlyZeroThenTheTakerHasTheBall)
{
    matchtest::TLogCapture log;
    std::vector<float> delays;
    int ready = 0;
    // The 3000 ms limit leaves a second beyond the delay of 2000, and stopping at the first ready
    // answer keeps the log counts below to a single start.
    for (int i = 0; i < StepsOf(3000) && !ready; ++i) {
        Step();
        ready = ball->CheckSetPiece();
        // Only changes are kept, so a value that holds for many steps gives one entry. The empty
        // test must come first, because back() on an empty vector is undefined.
        if (delays.empty() || delays.back() != ball->m_iSetPieceDelay) delays.push_back(ball->m_iSetPieceDelay);
    }
    EXPECT_EQ(delays, (std::vector<float>{2000, 1500, 1000, 500, 0}));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(ball->m_iControlledBy, taker->PersonId());
    EXPECT_EQ(log.Count("Not Ready: DELAY 0"), 1) << "the kicks are cleared once, as the delay reaches 0";
    EXPECT_EQ(log.Count("Set-Piece Ready"), 1);
    EXPECT_EQ(ball->m_iSetPieceKickedBy, -1) << "the double-touch rule applies";
}

TEST_F(SetPieceTest, WithoutADelayTheSetPieceStartsOnceEverybodyIsInPlace)
{
    Fresh(0, 0);
    // The spot is at x = 0 and the same z, so the taker's x is his distance from the ball. The
    // limit lies somewhere between the 7 yards accepted and the 9 refused.
    e3d::PositionEntity(taker->mesh, Y(9), 0, Y(20));
    EXPECT_EQ(ball->CheckSetPiece(), 0) << "the taker is 9 yards away";
    e3d::PositionEntity(taker->mesh, Y(7), 0, Y(20));
    EXPECT_EQ(ball->CheckSetPiece(), 1);
    // Not while the match is not being played; always in play.
    engine_->matchstatus = TMatchEngine::kMenu;
    EXPECT_EQ(ball->CheckSetPiece(), 0);
    engine_->matchstatus = TMatchEngine::kPlaying;
    // Status 1 is the open play that NewEngine sets, and there the answer is 1 without a set piece
    // to wait for.
    engine_->m_PlayStatus = 1;
    EXPECT_EQ(ball->CheckSetPiece(), 1);
}

TEST_F(SetPieceTest, ABallCountsAsSlowedBelowSpeedOneOrBelowFourUnderHeightTen)
{
    struct Case {
        float speed, height;
        bool slowed;
    };
    // The cases sit on both sides of each limit. Speed 0.9 passes even at height 50; 1.0 is no
    // longer below one and passes only because 9.9 is under ten; 3.9 fails at exactly 10, and 4.0
    // fails even at height 1.
    for (const Case c : {Case{0.9f, 50, true}, Case{1.0f, 9.9f, true}, Case{3.9f, 9.9f, true}, Case{3.9f, 10, false},
                         Case{2.0f, 30, false}, Case{4.0f, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.speed) + " at " + std::to_string(c.height));
        Fresh(0, 0);
        Put(0, c.height, static_cast<float>(ball->m_iSetPieceZ), c.speed, 0, 0);
        // The capture starts after Fresh and Put, so it counts the lines of this one call. The log
        // is compared and not the answer, which depends on other conditions too.
        matchtest::TLogCapture log;
        ball->CheckSetPiece();
        EXPECT_EQ(log.Count("BALL NOT SLOWED"), c.slowed ? 0 : 1);
    }
}

TEST_F(SetPieceTest, ABallOffItsSpotIsPutThereUnlessTheThrowerHoldsIt)
{
    // Three units off in x and two in z, at a speed that already counts as slowed. The delay of 2
    // from SetUp is still set, so the ball is put back without waiting for the delay to end.
    Put(3, ball->radius, ball->m_iSetPieceZ + 2.0f, 0.5, 0, 0);
    EXPECT_EQ(ball->CheckSetPiece(), 0);
    EXPECT_EQ(ball->GetX(), ball->m_iSetPieceX);
    EXPECT_EQ(ball->GetZ(), ball->m_iSetPieceZ);
    EXPECT_EQ(ball->GetSpeed(), 0);
    // A throw-in held by the thrower: the ball stays where he holds it, and
    // he is put 0.4 yards outside the touch line.
    Fresh(0, 0);
    engine_->m_PlayStatus = 2;
    ball->m_iSetPieceX = engine_->SideLineR, ball->m_iSetPieceZ = static_cast<int>(Y(20));
    // Thrower and ball are both 3 units inside the line. Afterwards the ball must still be there
    // while the thrower has been moved, which shows that his hold, not the spot, decides where it
    // stays.
    e3d::PositionEntity(taker->mesh, engine_->SideLineR - 3.0f, 0, Y(20));
    Put(engine_->SideLineR - 3.0f, Y(2), Y(20) + 1.5f, 0.5, 0, 0);
    ball->m_iControlledBy = taker->PersonId();
    ball->CheckSetPiece();
    EXPECT_EQ(ball->GetX(), engine_->SideLineR - 3.0f);
    EXPECT_EQ(ball->GetSpeed(), 0);
    // His new x is cut to a whole number, so the expected value needs the same cast.
    EXPECT_EQ(taker->GetX(), static_cast<int>(engine_->SideLineR + 0.4f * engine_->pitchscale));
    EXPECT_EQ(taker->GetZ(), ball->m_iSetPieceZ);
    // Held by anybody else (a footballer sent off with it at his feet, far
    // beyond the line), it goes to the spot for the thrower.
    Fresh(0, 0);
    engine_->m_PlayStatus = 2;
    ball->m_iSetPieceX = engine_->SideLineL, ball->m_iSetPieceZ = static_cast<int>(Y(20));
    TPlayer& off = Member(1, 9, engine_->SideLineL - Y(16), Y(20));
    Put(engine_->SideLineL - Y(16), ball->radius, Y(20), 0, 0, 0);
    ball->m_iControlledBy = off.PersonId();
    EXPECT_EQ(ball->CheckSetPiece(), 0);
    EXPECT_EQ(ball->GetX(), ball->m_iSetPieceX);
    EXPECT_EQ(ball->GetZ(), ball->m_iSetPieceZ);
    // The spot is kept on the pitch.
    ball->m_iSetPieceX = engine_->SideLineR + 50, ball->m_iSetPieceZ = engine_->GoalLine2 - 50;
    ball->ValidateSetPiecePosition();
    EXPECT_EQ(ball->m_iSetPieceX, engine_->SideLineR);
    EXPECT_EQ(ball->m_iSetPieceZ, engine_->GoalLine2);
}

TEST_F(SetPieceTest, TheFreeKicksComputerKeeperIsPutOnHisPlace)
{
    Fresh(0, 0);
    TPlayer& keeper = Member(2, 0, Y(5), engine_->GoalLine1 - Y(1));
    // Member made his present place his destination; moving only the destination leaves him 5
    // yards off it.
    keeper.m_desX = 0;
    // The call that moves the keeper still answers 0, and the next one finds him in place.
    EXPECT_EQ(ball->CheckSetPiece(), 0);
    EXPECT_EQ(keeper.GetX(), 0);
    EXPECT_EQ(ball->m_iKeeperReady, 0);
    EXPECT_EQ(ball->CheckSetPiece(), 1);
    EXPECT_EQ(ball->m_iKeeperReady, 1);
    // At a penalty the keepers are waited for while the delay runs.
    Fresh(0, 3);
    engine_->m_PlayStatus = 6;
    // A new reference is needed, since Fresh has freed the footballer that keeper referred to.
    TPlayer& k = Member(2, 0, Y(5), engine_->GoalLine1 - Y(1));
    k.m_desX = 0;
    matchtest::TLogCapture log;
    ball->CheckSetPiece();
    EXPECT_EQ(log.Count("Keeper Not Ready For Penalty"), 1);
    EXPECT_EQ(k.GetX(), Y(5)) << "not moved";
}

TEST_F(SetPieceTest, AStuckWallOrBuddyIsPutOnHisPlaceAfterFiveSeconds)
{
    for (bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "wall" : "buddy");
        Fresh(0, 0);
        TPlayer& p = Member(wall ? 2 : 1, 8, Y(10), Y(10));
        p.m_desX = Y(20);
        if (wall) p.m_InWall = 1;
        else ball->m_iSetPieceBuddy = p.PersonId();
        // This first refusal comes before any step, so the steps counted below run from it.
        EXPECT_EQ(ball->CheckSetPiece(), 0);
        // The limit is a second longer than the wait expected, so a wait that ends a little late
        // fails with its step count instead of 0.
        const int waited = ReadyWithin(StepsOf(6000));
        EXPECT_EQ(waited, StepsOf(5000));
        EXPECT_EQ(p.GetX(), Y(20));
        // A human footballer in the wall is not waited for.
        if (wall) {
            Fresh(0, 0);
            TPlayer& h = Member(2, 8, Y(10), Y(10));
            // He is as far from his destination as the computer footballer above, so only the
            // controller can explain the different answer.
            h.m_desX = Y(20), h.m_InWall = 1, h.m_controller = TPlayer::kHuman;
            EXPECT_EQ(ball->CheckSetPiece(), 1);
        }
    }
}

TEST_F(SetPieceTest, APenaltyKeeperOffHisPlaceIsPutThereAfterFiveSecondsUnlessTheUserHasHim)
{
    for (int controller : {int(TPlayer::kComputer), int(TPlayer::kHuman)}) {
        SCOPED_TRACE(controller);
        // A delay of 8 is longer than the five seconds tested, so the keeper's wait ends while the
        // delay is still running.
        Fresh(0, 8);
        engine_->m_PlayStatus = 10;
        TPlayer& k = Member(2, 0, Y(5), engine_->GoalLine1 - Y(1));
        k.m_controller = controller;
        k.m_desX = 0;
        // Moves the clock without testing readiness, unlike ReadyWithin, so that the calls fall
        // exactly at 0, 4900 and 5000 ms.
        const auto advance = [](int ms) {
            for (int i = 0; i < StepsOf(ms); ++i) MatchClock().Advance();
        };
        EXPECT_EQ(ball->CheckSetPiece(), 0);
        advance(4900);
        ball->CheckSetPiece();
        EXPECT_EQ(k.GetX(), Y(5)) << "waited for";
        advance(100);
        ball->CheckSetPiece();
        // The computer's keeper is moved at 5000 ms exactly; the user's keeps his 5 yards.
        EXPECT_EQ(k.GetX(), controller == TPlayer::kComputer ? 0.0f : Y(5));
    }
}

TEST_F(SetPieceTest, ATakerWhoLeftIsReplacedByTheSidesNearestFootballerAfterFiveSeconds)
{
    Fresh(0, 0);
    // At 3 yards he is farther from the ball than the keeper at 1 yard and the opponent at half a
    // yard, so naming him shows that both were passed over. He is also near enough to take the
    // kick without being moved.
    TPlayer& near = Member(1, 4, Y(3), Y(20));
    Member(1, 0, 0, Y(19)); // a keeper is not named
    Member(2, 5, Y(0.5f), Y(20));
    // The id must belong to no footballer on the pitch, or that one would count as the taker.
    ball->m_iSetPieceTaker = 99999;
    taker->FreeObject();
    EXPECT_EQ(ball->CheckSetPiece(), 0);
    const int waited = ReadyWithin(StepsOf(6000));
    // One step more than a stuck wall or buddy needs, for a taker who has to be named first.
    EXPECT_EQ(waited, StepsOf(5000) + 1);
    EXPECT_EQ(ball->m_iSetPieceTaker, near.PersonId());
    EXPECT_EQ(ball->m_iControlledBy, near.PersonId());
    // Outside a set piece nobody is named.
    ball->m_iSetPieceTaker = 0;
    engine_->m_PlayStatus = 9;
    EXPECT_EQ(ReadyWithin(StepsOf(6000)), 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, 0);
}

TEST_F(SetPieceTest, ASentOffFootballerIsWaitedForUntilHeLeavesThePitch)
{
    TPlayer& off = Member(2, 5, Y(10), 0);
    off.m_state = TPlayer::kSentOff;
    // The delay of 2000 ms from SetUp runs out within these 3000, so what still holds the set
    // piece up at the end is the footballer sent off.
    EXPECT_EQ(ReadyWithin(StepsOf(3000)), 0);
    e3d::PositionEntity(off.mesh, engine_->SideLineL - 1.0f, 0, 0);
    EXPECT_NE(ReadyWithin(StepsOf(3000)), 0);
}

TEST_F(SetPieceTest, BoxQueries)
{
    // This refers to the engine made in SetUp. Fresh(6) below destroys it, so the lines after that
    // call go through engine_ again.
    const TMatchEngine& m = *engine_;
    struct Case {
        int x, z, box;
    };
    for (const Case c : {Case{0, m.PenBoxD1, 1}, Case{m.PenBoxR, m.GoalLine1, 1}, Case{0, m.PenBoxD2, 2},
                         Case{m.PenBoxL, m.GoalLine2, 2}, Case{0, 0, 0}, Case{m.PenBoxR + 1, m.GoalLine1, 0},
                         Case{0, m.PenBoxD1 - 1, 0}}) {
        ball->m_iSetPieceX = c.x, ball->m_iSetPieceZ = c.z;
        EXPECT_EQ(ball->CheckSetPieceInsideBox(), c.box) << c.x << " " << c.z;
        // Spot and ball are put at the same point, so both queries can be held to the same case.
        Put(static_cast<float>(c.x), ball->radius, static_cast<float>(c.z));
        EXPECT_EQ(ball->BallInBox(), c.box != 0 ? 1 : 0) << c.x << " " << c.z;
    }
    Fresh(6);
    ball->m_iSetPieceX = 0, ball->m_iSetPieceZ = engine_->GoalLine1;
    EXPECT_EQ(ball->CheckSetPieceInsideBox(), 0) << "never indoors";
    ball->m_iJumpSpotX = ball->m_iJumpSpotZ = ball->m_iDiveSpotX = ball->m_iDiveSpotZ = 5;
    ball->ResetJumpSpots();
    EXPECT_EQ(ball->m_iJumpSpotX + ball->m_iJumpSpotZ + ball->m_iDiveSpotX + ball->m_iDiveSpotZ, 0);
}

// ---- skill challenges ------------------------------------------------------------------------

static int Balls()
{
    int n = 0;
    for (TGameObject* o : TGameObject::List()) n += o->obType == TGameObject::kBall;
    return n;
}

TEST_F(SetPieceTest, ChallengeBallsAreServedFromFiftyTwoYardsOnTheUsersSide)
{
    for (int type : {1, 2, 3, 4, 5}) {
        for (int side : {-1, 1}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(side));
            Fresh(8);
            engine_->challenge_type = type;
            engine_->m_PlayStatus = 1;
            TPlayer& user = Member(1, 9, side * Y(10), Y(5));
            // PlayerId is a global that marks whose side the ball is served from; the fixture's
            // TearDown restores it.
            PlayerId = user.PersonId();
            const int before = Balls();
            TBall* old = ball;
            EXPECT_EQ(TBall::NewBallPlease(), 0);
            if (type <= 2) {
                EXPECT_EQ(Balls(), before) << "none served";
                EXPECT_EQ(old->m_bActiveBall, 1);
                continue;
            }
            // The old ball stays in the object list and only loses its active flag, so the count
            // grows by one and ball still points to the old one.
            ASSERT_EQ(Balls(), before + 1);
            EXPECT_EQ(old->m_bActiveBall, 0);
            TBall* served = TBall::SelectActiveBall();
            ASSERT_NE(served, nullptr);
            EXPECT_EQ(served->m_iPosWhenKickedX, static_cast<int>(side * Y(52)));
            EXPECT_NEAR(served->m_iPosWhenKickedZ, Y(5), 51);
            EXPECT_EQ(served->m_iLastKickedBy, user.PersonId());
            EXPECT_EQ(served->m_iLastKickType, type == 3 ? 2 : 3);
            EXPECT_GT(served->GetSpeed(), 0);
            EXPECT_EQ(engine_->challenge_kicktime, 0);
        }
    }
}

TEST_F(SetPieceTest, ATargetRingScoresTheFirstBounceForChallengesTwoAndTen)
{
    struct Case {
        int type;
        float yardsFromTarget;
        int points;
    };
    // Kicked from 35 yards: 3 distance points.
    for (const Case c : {Case{2, 1, 30}, Case{2, 2.5f, 20}, Case{2, 4.5f, 10}, Case{2, 5, 0}, Case{10, 1, 9},
                         Case{10, 2.5f, 6}, Case{10, 4.5f, 3}, Case{5, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.yardsFromTarget));
        Fresh(8);
        engine_->challenge_type = c.type;
        // Every target gets an entity, but only the first is moved to 40 yards. The others stay at
        // the origin, far from where the ball lands.
        for (auto& s : engine_->challenge_target) s = e3d::CreatePivot();
        e3d::PositionEntity(engine_->challenge_target[0], 0, 0, Y(40));
        ball->m_iPosWhenKickedX = 0, ball->m_iPosWhenKickedZ = static_cast<int>(Y(5));
        ball->m_iCurlCountDown = MatchMillisecs();
        // A bounce counts only some time after the kick, and the clock has to run on before the
        // check.
        Step(StepsOf(500));
        engine_->challenge_bounce = 0;
        Put(0, ball->radius, Y(40) - Y(c.yardsFromTarget));
        ball->CheckTargetBounce();
        EXPECT_EQ(engine_->challenge_points, c.points);
        // The bounce is used up even when it scores nothing, as for the miss at 5 yards and for
        // challenge 5.
        EXPECT_EQ(engine_->challenge_bounce, 1);
        ball->CheckTargetBounce();
        EXPECT_EQ(engine_->challenge_points, c.points) << "the first bounce only";
        // The loop takes each slot by reference, so the null reaches the engine's own array and no
        // freed entity is left in it.
        for (auto& s : engine_->challenge_target) e3d::FreeEntity(s), s = nullptr;
    }
    // Too soon after the kick, or outside a challenge: nothing.
    Fresh(8);
    engine_->challenge_type = 2;
    ball->m_iCurlCountDown = MatchMillisecs();
    ball->CheckTargetBounce();
    EXPECT_EQ(engine_->challenge_bounce, 0);
}

} // namespace
