// The referee: balls over the lines and into the nets, every set piece's
// spot, side, statistic and taker, added time at kick-offs, the dead ball's
// skips and the referee's queries, on the test pitch with both squads.
#include "../actors/scripted_input.h"
#include "../pitch/squad_support.h"

#include "app/applog.h"
#include "platform/system.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using touchtest::SquadTest;

// These tests place footballers and the ball, call one referee method and read the status, side,
// spot, taker, statistic and screen message it leaves. Fresh builds new squads and a new engine,
// so it comes first, then the half, then Member for each footballer and last the ball. The
// recorded statistics and messages pile up within one engine, which is why most tables call Fresh
// for each case.
class RefereeTest : public SquadTest {
protected:
    void SetUp() override
    {
        SquadTest::SetUp();
        Fresh();
    }
    void Fresh(int matchType = 0) { FreshSquads(matchType); }
    std::string LastMessage() const
    {
        // With no message on the screen this is an empty string, so a comparison fails plainly
        // instead of reading from an empty list.
        return TScreenMessage::list.Empty() ? std::string() : TScreenMessage::list.Items().back()->message;
    }
    int StatTeam(int code) const
    {
        // The first entry with the code decides, and 0 means that there is none. After two awards
        // of the same kind this would still give the side of the first.
        for (const auto& s : stats_->stats)
            if (s.code == code) return s.team;
        return 0;
    }
    TMatchEngine& E() { return *engine_; }

    matchtest::TScriptedInput input; // nothing pressed unless a test presses
};

// ---- the ball over a line -----------------------------------------------------------------

TEST_F(RefereeTest, OutOfPlayTableByHalfGoalLineAndLastToucher)
{
    struct Case {
        int half, end, toucher; // end 1: GoalLine1; toucher 0: nobody
        int status, side;
    };
    // In the first half side 1 attacks GoalLine1. A ball it sends over there is a goal kick,
    // status 3, for side 2, and one from side 2 is a corner, status 4, for side 1. The second half
    // turns this round. A ball nobody touched is treated as if side 1 had touched it.
    const std::vector<Case> cases = {
        {1, 1, 1, 3, 2}, {1, 1, 2, 4, 1}, {1, 1, 0, 3, 2}, {1, 2, 1, 4, 2}, {1, 2, 2, 3, 1}, {1, 2, 0, 4, 2},
        {2, 1, 1, 4, 2}, {2, 1, 2, 3, 1}, {2, 1, 0, 4, 2}, {2, 2, 1, 3, 2}, {2, 2, 2, 4, 1}, {2, 2, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("half " + std::to_string(c.half) + " end " + std::to_string(c.end) + " toucher " +
                     std::to_string(c.toucher));
        Fresh();
        E().half = c.half;
        TPlayer& t1 = Member(1, 5, 0, 0);
        TPlayer& t2 = Member(2, 5, Y(5), 0);
        if (c.toucher) ball->m_iLastTouchedBy = (c.toucher == 1 ? t1 : t2).PersonId();
        const float line = static_cast<float>(c.end == 1 ? E().GoalLine1 : E().GoalLine2);
        // Twenty yards to the right is well wide of the goal, and two yards is clearly over the
        // line, so only a goal kick or a corner can come of it.
        Put(Y(20), ball->radius, line + (c.end == 1 ? Y(2) : -Y(2)));
        const int call = E().CallPlay(*ball);
        EXPECT_EQ(call, c.status == 3 ? (c.end == 1 ? TMatchEngine::kGoalKickAt1 : TMatchEngine::kGoalKickAt2)
                                      : (c.end == 1 ? TMatchEngine::kCornerAt1 : TMatchEngine::kCornerAt2));
        EXPECT_EQ(E().m_PlayStatus, c.status);
        EXPECT_EQ(E().m_iAttackingTeam, c.side);
        EXPECT_EQ(StatTeam(c.status == 3 ? 7 : 6), c.side);
        EXPECT_EQ(LastMessage(), GetLocaleText(c.status == 3 ? "Goal Kick" : "Corner"));
        if (c.status == 3) {
            // A goal kick is taken 10 yards from the middle on the side where the ball went out
            // and 6 yards in from the line. A corner is taken half a radius inside both lines.
            EXPECT_EQ(ball->m_iSetPieceX, static_cast<int>(Y(10)));
            EXPECT_EQ(ball->m_iSetPieceZ, static_cast<int>(c.end == 1 ? line - Y(6) : line + Y(6)));
        } else {
            const float r = ball->radius / 2;
            EXPECT_EQ(ball->m_iSetPieceX, static_cast<int>(E().SideLineR - r));
            EXPECT_EQ(ball->m_iSetPieceZ, static_cast<int>(c.end == 1 ? line - r : line + r));
        }
    }
}

TEST_F(RefereeTest, AThrowInGoesToTheOtherSideOfTheLastToucherAndAnUntouchedBallToSideTwo)
{
    for (int toucher : {0, 1, 2})
        for (int side : {-1, 1}) {
            SCOPED_TRACE(std::to_string(toucher) + " " + std::to_string(side));
            Fresh();
            TPlayer& t1 = Member(1, 5, side * Y(20), Y(10));
            TPlayer& t2 = Member(2, 5, side * Y(20), Y(12));
            // Side 2 also has a man in the centre, so the taker has to be chosen by distance and
            // not by being the only one.
            Member(2, 6, 0, 0);
            if (toucher) ball->m_iLastTouchedBy = (toucher == 1 ? t1 : t2).PersonId();
            const float line = static_cast<float>(side < 0 ? E().SideLineL : E().SideLineR);
            Put(line + side * Y(1), ball->radius, Y(11.5f));
            E().CallPlay(*ball);
            // Only a last touch by side 2 gives the throw to side 1, which covers the untouched
            // ball as well.
            const int awarded = toucher == 2 ? 1 : 2;
            EXPECT_EQ(E().m_PlayStatus, 2);
            EXPECT_EQ(E().m_iAttackingTeam, awarded);
            EXPECT_EQ(StatTeam(8), awarded);
            // The ball comes back to the side line but keeps the place along it where it went out.
            EXPECT_EQ(ball->m_iSetPieceX, static_cast<int>(line));
            EXPECT_EQ(ball->m_iSetPieceZ, static_cast<int>(Y(11.5f)));
            EXPECT_EQ(ball->m_iSetPieceTaker, (awarded == 1 ? t1 : t2).PersonId()) << "the nearest of the side";
            EXPECT_EQ(LastMessage(), GetLocaleText("Throw In"));
        }
}

TEST_F(RefereeTest, OnlyABallBetweenThePostsBelowTheBarAndWithinTheNetIsAGoal)
{
    // The bar's height and the net's depth are taken from the meshes, so the cases stay right if
    // the models change.
    const float bar = e3d::MeshHeight(E().goal1), depth = e3d::MeshDepth(E().net1);
    ASSERT_GT(bar, 0);
    ASSERT_GT(depth, 0);
    struct Case {
        const char* name;
        float x, y, behind; // behind the goal line
        int call1, call2;   // at GoalLine1 and at GoalLine2, first half, side 1 touched it last
    };
    const float r = ball->radius / 2;
    // The limits are strict: a ball exactly at the height of the bar is no goal. Side 1 touched it
    // last, so everything that misses is a goal kick at the end it attacks and a corner at the end
    // it defends.
    const std::vector<Case> cases = {
        {"in the net", 0, bar - 1, depth / 2, TMatchEngine::kGoalAt1, TMatchEngine::kGoalAt2},
        {"at the crossbar", 0, bar, depth / 2, TMatchEngine::kGoalKickAt1, TMatchEngine::kCornerAt2},
        {"over the bar", 0, bar + 5, depth / 2, TMatchEngine::kGoalKickAt1, TMatchEngine::kCornerAt2},
        {"through the side of the net", 0, 1, depth + 2 * r + 1, TMatchEngine::kGoalKickAt1, TMatchEngine::kCornerAt2},
        {"beside the post", static_cast<float>(E().GoalPostR) + 1, 1, depth / 2, TMatchEngine::kGoalKickAt1,
         TMatchEngine::kCornerAt2},
        {"on the line", 0, 1, 0, TMatchEngine::kPlayOn, TMatchEngine::kPlayOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        TPlayer& t1 = Member(1, 5, 0, 0);
        ball->m_iLastTouchedBy = t1.PersonId();
        // A ball behind the line is moved half a radius farther, so that it counts as over. For
        // the case on the line nothing is added, and play goes on.
        Put(c.x, c.y, E().GoalLine1 + c.behind + (c.behind > 0 ? r : 0));
        EXPECT_EQ(E().BallCall(*ball), c.call1);
        Put(c.x, c.y, E().GoalLine2 - c.behind - (c.behind > 0 ? r : 0));
        EXPECT_EQ(E().BallCall(*ball), c.call2);
    }
    // Indoors the walls keep the ball; a goal is still a goal.
    Fresh(6);
    Put(E().SideLineR + Y(2), ball->radius, 0);
    EXPECT_EQ(E().BallCall(*ball), TMatchEngine::kIndoorWalls);
    Put(0, 1, E().GoalLine1 + e3d::MeshDepth(E().net1) / 2 + r);
    EXPECT_EQ(E().BallCall(*ball), TMatchEngine::kGoalAt1);
}

TEST_F(RefereeTest, InAShootOutABallOverTheLineIsAMissAndADivingKeeperHoldingItIsNotYet)
{
    E().half = 3;
    TPlayer& keeper = Member(2, 0, 0, E().GoalLine1 - Y(1));
    Put(Y(1), ball->radius, E().GoalLine1 + Y(3));
    EXPECT_EQ(E().BallCall(*ball), TMatchEngine::kShootOutMiss);

    // Heading for the goal between the posts: the kick goes on.
    Put(0, ball->radius, E().GoalLine1 - Y(8), 0, 0, -10); // velocity z negated: towards GoalLine1
    // The shooting direction is worked out from the ball's stored direction, which Put is not
    // relied on to set from the velocity.
    ball->direction = ball->GetMyDirection();
    ASSERT_EQ(ball->GetShootingDirection(), 1);
    EXPECT_EQ(E().ShootOutKickMissed(*ball), 0);
    // Stopped: loose, it is a miss; held by the keeper, it is a miss once he stands.
    Put(0, ball->radius, E().GoalLine1 - Y(1));
    EXPECT_EQ(E().ShootOutKickMissed(*ball), 1);
    ball->m_iControlledBy = keeper.PersonId();
    // While the keeper is still diving with the ball the kick is left open. Back in formation with
    // it, he has saved it.
    keeper.m_state = TPlayer::kDiving;
    EXPECT_EQ(E().ShootOutKickMissed(*ball), 0);
    keeper.m_state = TPlayer::kFormation;
    EXPECT_EQ(E().ShootOutKickMissed(*ball), 1);
    // Wide of the posts.
    ball->m_iControlledBy = 0;
    Put(static_cast<float>(E().GoalPostR) + 1, ball->radius, E().GoalLine1 - Y(8), 0, 0, -10);
    EXPECT_EQ(E().ShootOutKickMissed(*ball), 1);
}

// ---- free kicks and penalties ---------------------------------------------------------------

TEST_F(RefereeTest, ADefendersFoulInTheirOwnAreaIsAPenaltyFromThatEndsSpot)
{
    struct Case {
        int half, area, offender;
        bool penalty;
    };
    // The first half has side 2 defending area 1 and side 1 area 2, and the second half has them
    // changed over. It is a penalty just when the offender is the side that defends the area.
    const std::vector<Case> cases = {
        {1, 1, 2, true},  {1, 1, 1, false}, {1, 2, 1, true}, {1, 2, 2, false},
        {2, 1, 1, true},  {2, 1, 2, false}, {2, 2, 2, true}, {2, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.half) + " " + std::to_string(c.area) + " " + std::to_string(c.offender));
        Fresh();
        E().half = c.half;
        Member(1, 9, 0, 0);
        Member(2, 9, 0, 0);
        const int z = c.area == 1 ? E().GoalLine1 - static_cast<int>(Y(5)) : E().GoalLine2 + static_cast<int>(Y(5));
        const int x = static_cast<int>(Y(4));
        // The third argument is the kind of offence: 1 is a foul and 2, used further down, is
        // offside.
        E().SetUpFreeKick(x, z, 1, c.offender, 77);
        const int awarded = c.offender == 1 ? 2 : 1;
        EXPECT_EQ(E().m_iAttackingTeam, awarded);
        if (c.penalty) {
            EXPECT_EQ(E().m_PlayStatus, 6);
            // A penalty drops the place of the foul and uses the spot in the middle, while a free
            // kick stays exactly where the foul was. Only one of the two statistics may be
            // counted.
            EXPECT_EQ(ball->m_iSetPieceX, 0);
            EXPECT_EQ(ball->m_iSetPieceZ, c.area == 1 ? E().PenSpot1 : E().PenSpot2);
            EXPECT_EQ(StatTeam(9), awarded);
            EXPECT_EQ(stats_->Count(4), 0);
            EXPECT_EQ(LastMessage(), GetLocaleText("Penalty"));
            EXPECT_EQ(ball->m_iSetPieceDelay, 3000);
        } else {
            EXPECT_EQ(E().m_PlayStatus, 5);
            EXPECT_EQ(ball->m_iSetPieceX, x);
            EXPECT_EQ(ball->m_iSetPieceZ, z);
            EXPECT_EQ(StatTeam(4), awarded);
            EXPECT_EQ(stats_->Count(9), 0);
            EXPECT_EQ(LastMessage(), GetLocaleText("Foul"));
            EXPECT_EQ(ball->m_iSetPieceDelay, 2000);
        }
    }
}

TEST_F(RefereeTest, IndoorsAFreeKickIsNeverAPenaltyAndStaysElevenYardsFromTheGoalLines)
{
    for (int end : {1, 2}) {
        SCOPED_TRACE(end);
        Fresh(6);
        const int z = end == 1 ? E().GoalLine1 - static_cast<int>(Y(3)) : E().GoalLine2 + static_cast<int>(Y(3));
        // The offender defends this end in the first half, so outdoors the same foul would be a
        // penalty. Here it stays a free kick and moves from 3 yards to 11 yards from the goal
        // line.
        E().SetUpFreeKick(0, z, 1, end == 1 ? 2 : 1, 1);
        EXPECT_EQ(E().m_PlayStatus, 5);
        EXPECT_EQ(ball->m_iSetPieceZ,
                  end == 1 ? static_cast<int>(E().GoalLine1 - Y(11)) : static_cast<int>(E().GoalLine2 + Y(11)));
        EXPECT_EQ(ball->CheckSetPieceInsideBox(), 0);
    }
    // Offside is announced as such and counted for the other side.
    Fresh();
    E().SetUpFreeKick(0, 0, 2, 1, 1);
    EXPECT_EQ(LastMessage(), GetLocaleText("Offside"));
    // Side 1 was offside, so the free kick is counted for side 2 under the same code as a foul.
    EXPECT_EQ(StatTeam(4), 2);
}

TEST_F(RefereeTest, InChallengeOneTheWallIsOffsetByTheDefendingKeepersSetPieceSkill)
{
    Fresh(8);
    E().challenge_type = 1;
    TPlayer& keeper = Member(2, 0, 0, E().GoalLine1 - Y(1));
    keeper.m_Person->m_AbSetPieceF = 50; // up to 10 either way
    Member(1, 9, 0, Y(20));
    // The offset is drawn at random and could come out as 0. A fixed seed keeps the check that it
    // is not 0 repeatable.
    SeedRnd(7);
    E().SetUpFreeKick(0, static_cast<int>(Y(20)), 1, 2, 1);
    EXPECT_NE(E().WallOffset, 0);
    EXPECT_GE(E().WallOffset, -10);
    EXPECT_LE(E().WallOffset, 10);
    EXPECT_EQ(ball->m_iSetPieceDelay, 0) << "no wait in a challenge";
    EXPECT_TRUE(TScreenMessage::list.Empty()) << "no announcement in a challenge";
    // Without a keeper the wall stands straight.
    Fresh(8);
    E().challenge_type = 1;
    E().SetUpFreeKick(0, static_cast<int>(Y(20)), 1, 2, 1);
    EXPECT_EQ(E().WallOffset, 0);
}

// ---- kick-offs ------------------------------------------------------------------------------

TEST_F(RefereeTest, AKickOffLateInAPeriodAddsAMinute)
{
    struct Case {
        int half, minute, added;
    };
    // The minute is added late in the period that the half number stands for: from 44 to 49 and
    // 104 to 109 in half 1, from 89 to 94 and from 119 on in half 2. So minute 89 with half 1 adds
    // nothing. The 10 is the added time of one minute.
    const std::vector<Case> cases = {
        {1, 43, 0},  {1, 44, 10},  {1, 49, 10},  {1, 50, 0},  {2, 80, 0},   {2, 88, 0},   {2, 89, 10}, {2, 94, 10},
        {2, 95, 0},  {1, 89, 0},   {1, 103, 0},  {1, 104, 10}, {1, 109, 10}, {1, 110, 0}, {2, 118, 0}, {2, 119, 10},
        {2, 125, 10}, {2, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.half) + " " + std::to_string(c.minute));
        Fresh();
        E().half = c.half;
        E().matchmin = c.minute;
        // Starting from 3 shows that the time is added to what is there, giving 13, and does not
        // replace it.
        E().injurytime = 3;
        E().SetUpCentre();
        EXPECT_EQ(E().injurytime, 3 + c.added);
    }
}

TEST_F(RefereeTest, AKickOffFlipsTheSideAndNamesTheTwoHighestSelectionNumbers)
{
    for (int sel : {0, 5, 7, 8, 9, 10}) Member(1, sel, Y(sel), -Y(5));
    Member(1, 12, 0, -Y(5)); // a substitute
    Member(2, 10, 0, Y(5));
    // Index 5 is the sixth footballer made above, selection number 10. The substitute comes after
    // him.
    TPlayer* ten = TPlayer::SelectPlayerById(club1_.l_Squad[5]->m_Id);
    // SetUpCentre hands the ball to the other side, so 2 has to be set for side 1 to kick off. It
    // is set again before the later call for the same reason.
    E().m_iAttackingTeam = 2;
    Put(Y(3), ball->radius, Y(3), 1, 0, 1);
    E().SetUpCentre();
    EXPECT_EQ(E().m_PlayStatus, 7);
    EXPECT_EQ(E().m_iAttackingTeam, 1);
    EXPECT_EQ(ball->m_iSetPieceX, 0);
    EXPECT_EQ(ball->m_iSetPieceZ, 0);
    EXPECT_EQ(ball->GetSpeed(), 0);
    EXPECT_EQ(ball->m_iSetPieceDelay, 2000);
    EXPECT_EQ(ball->m_iSetPieceKickedBy, 0) << "no double-touch rule at a kick-off";
    // Looks up a person's id by selection number, and gives 0 if no one in the squad has it.
    const auto idOf = [&](int sel) {
        for (const auto& p : club1_.l_Squad)
            if (p->m_SelectionNo == sel) return p->m_Id;
        return 0;
    };
    EXPECT_EQ(ball->m_iSetPieceTaker, idOf(10));
    EXPECT_EQ(ball->m_iSetPieceBuddy, idOf(9));
    // Number 10 injured and 9 shown a red card: 8 and 7.
    ten->m_Person->m_MatchInjured = 1;
    TPlayer::SelectPlayerById(idOf(9))->m_Person->m_MatchReds = 1;
    E().m_iAttackingTeam = 2;
    E().SetUpCentre();
    EXPECT_EQ(ball->m_iSetPieceTaker, idOf(8));
    EXPECT_EQ(ball->m_iSetPieceBuddy, idOf(7));
    // A side number other than 1 or 2 is left alone.
    E().m_iAttackingTeam = 0;
    E().SetUpCentre();
    EXPECT_EQ(E().m_iAttackingTeam, 0);
}

// ---- takers -----------------------------------------------------------------------------------

TEST_F(RefereeTest, TakersFollowTheSidesOrdersAndSkipTheIneligible)
{
    // Side 1 attacks GoalLine1 in the first half; every order counts down
    // with the selection number.
    std::vector<TPlayer*> side;
    for (int sel = 0; sel <= 10; ++sel) {
        TPlayer& p = Member(1, sel, Y(sel), Y(20));
        // The lowest order goes first, so the highest selection number leads: 10 for number 10, 11
        // for number 9 and so on. With 10, 9 and 8 ruled out below, number 7 is first.
        p.m_Person->m_FreeKickOrder = 20 - sel;
        p.m_Person->m_CornerOrder = 30 - sel;
        p.m_Person->m_PenaltyOrder = 40 - sel;
        side.push_back(&p);
    }
    TPlayer& sub = Member(1, 11, 0, Y(20));
    // An order of 0 would put the substitute ahead of everybody if he were not left out.
    sub.m_Person->m_FreeKickOrder = sub.m_Person->m_CornerOrder = sub.m_Person->m_PenaltyOrder = 0;
    side[10]->m_Person->m_MatchReds = 1;
    side[9]->m_Person->m_MatchInjured = 1;
    side[8]->m_state = TPlayer::kSentOff;
    E().m_iAttackingTeam = 1;
    ball->m_iSetPieceX = static_cast<int>(Y(25)); // in the half side 1 attacks, outside the area
    ball->m_iSetPieceZ = static_cast<int>(Y(20));
    struct Case {
        int code, index, sel;
    };
    // The index counts on from the first eligible taker: 1 gives number 6 and 3 gives number 4. An
    // index past the end, like 99, gives the last one, here number 0. Code 10 counts the other way
    // and starts with number 0.
    for (const Case& c : {Case{37, 0, 7}, Case{37, 1, 6}, Case{38, 0, 7}, Case{38, 2, 5}, Case{39, 0, 7},
                          Case{39, 3, 4}, Case{39, 99, 0}, Case{10, 0, 0}, Case{10, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.index));
        E().GetSetPieceTaker(c.code, c.index);
        EXPECT_EQ(ball->m_iSetPieceTaker, side[c.sel]->PersonId());
        EXPECT_EQ(ball->m_iSetPieceBuddy, 0);
    }
    // A free kick in the own half: the nearest outfield footballer.
    ball->m_iSetPieceX = static_cast<int>(Y(2.2f));
    ball->m_iSetPieceZ = -static_cast<int>(Y(5));
    // Everyone moves level with the ball and stands at as many yards to the side as his number. At
    // 2.2 yards number 2 is the nearest.
    for (TPlayer* p : side) e3d::PositionEntity(p->mesh, p->GetX(), 0, -Y(5));
    E().GetSetPieceTaker(37, 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, side[2]->PersonId());
    // In the own area the keeper takes it.
    ball->m_iSetPieceX = 0;
    ball->m_iSetPieceZ = E().GoalLine2 + static_cast<int>(Y(6));
    E().GetSetPieceTaker(37, 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, side[0]->PersonId());
    // A keeper sent off walks off and would never reach the ball: the
    // nearest outfield footballer takes it instead.
    side[0]->m_state = TPlayer::kSentOff;
    E().GetSetPieceTaker(37, 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, side[1]->PersonId());
    side[0]->m_state = TPlayer::kFormation;
    // A side without anybody eligible names nobody.
    E().m_iAttackingTeam = 2;
    E().GetSetPieceTaker(38, 0);
    EXPECT_EQ(ball->m_iSetPieceTaker, 0);
}

TEST_F(RefereeTest, TheKeeperTakesAGoalKickAtHisOwnEnd)
{
    for (int half : {1, 2}) {
        SCOPED_TRACE(half);
        Fresh();
        E().half = half;
        TPlayer& keeper1 = Member(1, 0, 0, 0);
        Member(1, 4, 0, 0);
        TPlayer& keeper2 = Member(2, 0, 0, 0);
        Member(2, 4, 0, 0);
        const float line = static_cast<float>(E().GoalLine2);
        // The ball went out on the left, so the goal kick is taken on the left too, at -10 yards.
        Put(-Y(12), ball->radius, line - Y(1));
        E().SetUpGoalKick(E().GoalLine2);
        // Side 1 defends GoalLine2 in the first half, side 2 in the second.
        EXPECT_EQ(E().m_iAttackingTeam, half);
        // An outfield man stands on the same spot as each keeper, so distance cannot explain the
        // choice.
        EXPECT_EQ(ball->m_iSetPieceTaker, (half == 1 ? keeper1 : keeper2).PersonId());
        EXPECT_EQ(ball->m_iSetPieceX, -static_cast<int>(Y(10)));
    }
}

TEST_F(RefereeTest, NearestFootballerModes)
{
    // Side 2: a near footballer who is not goal-side, a farther one who is, a keeper nearest of all.
    TPlayer& near = Member(2, 5, Y(3.2f), 0);
    TPlayer& far = Member(2, 6, Y(10.2f), 0);
    TPlayer& keeper = Member(2, 0, Y(1.2f), 0);
    Member(1, 5, Y(0.5f), 0); // the other side
    TPlayer& booked = Member(2, 7, Y(0.7f), 0);
    // Two yellow cards amount to being sent off. At 0.7 yards he would otherwise be nearer than
    // anyone else on side 2.
    booked.m_Person->m_MatchYellows = 2;
    far.m_GoalSide = 1;
    int id = -1;
    // The arguments are the spot, the mode, the id handed back, the side, an id to leave out and
    // the keeper flag. The result is in whole yards, so 3.2 gives 3. Flag 0 looks at outfield men
    // and flag 1 at the keeper.
    EXPECT_EQ(E().GetDistanceToNearestPlayer(0, 0, 0, id, 2, 0, 0), 3);
    EXPECT_EQ(id, near.PersonId());
    EXPECT_EQ(E().GetDistanceToNearestPlayer(0, 0, 0, id, 2, 0, 1), 1);
    EXPECT_EQ(id, keeper.PersonId());
    EXPECT_EQ(E().GetDistanceToNearestPlayer(0, 0, 0, id, 2, near.PersonId(), 0), 10);
    EXPECT_EQ(id, far.PersonId());
    // Mode 1 reports the goal-side distance; the id may name a nearer one met later.
    far.FreeObject();
    TPlayer& far2 = Member(2, 6, Y(10.2f), 0);
    far2.m_GoalSide = 1;
    near.FreeObject();
    // The order in the list matters here: the goal-side man comes first and sets the distance of
    // 10, then the nearer man met after him takes over the id alone.
    TPlayer& near2 = Member(2, 5, Y(3.2f), 0); // after the goal-side one in the list
    EXPECT_EQ(E().GetDistanceToNearestPlayer(0, 0, 1, id, 2, 0, 0), 10);
    EXPECT_EQ(id, near2.PersonId());
    // With nobody to measure, the starting distance is handed back in yards and the id is set to
    // 0, so callers should check the id.
    EXPECT_EQ(E().GetDistanceToNearestPlayer(0, 0, 0, id, 2, 0, 5), static_cast<int>(999999999.0f / E().pitchscale))
        << "a keeper flag of 5 leaves everybody out";
    EXPECT_EQ(id, 0);
}

// ---- the dead ball ----------------------------------------------------------------------------

TEST_F(RefereeTest, TenSecondsAfterAGoalTheOtherSideKicksOff)
{
    Member(1, 9, 0, -Y(3));
    Member(2, 9, 0, Y(3));
    E().m_PlayStatus = 8;
    E().m_iAttackingTeam = 1; // side 1 scored
    E().iCelebrationTime = static_cast<int>(MatchMillisecs());
    ball->m_iControlledBy = 4242;
    // The wait has to be longer than 10000 ms. At exactly ten seconds the celebration still goes
    // on, so the loop includes that moment.
    while (MatchMillisecs() <= E().iCelebrationTime + 10000) {
        E().UpdatePlayStatus();
        ASSERT_EQ(E().m_PlayStatus, 8);
        Step();
    }
    E().UpdatePlayStatus();
    EXPECT_EQ(E().m_PlayStatus, 7);
    // The scoring side is still the attacking one until now, and setting up the centre turns it
    // round, which gives the kick-off to the side that conceded.
    EXPECT_EQ(E().m_iAttackingTeam, 2);
    EXPECT_EQ(ball->m_iControlledBy, 0);
}

TEST_F(RefereeTest, TheSkipControlWaitsForTheKeepersAndAQuickPlacement)
{
    TPlayer& keeper = Member(1, 0, 0, E().GoalLine2 + Y(2));
    TPlayer& taker = Member(1, 7, Y(20), Y(20));
    Member(2, 0, 0, E().GoalLine1 - Y(2));
    const int call = E().GetGlobalJoyDevice().btn_call;
    struct Case {
        const char* name;
        int keeperState, quickSet, playStatus;
        float kickpower;
        bool skips;
    };
    // The first row is the one where the skip works, and each of the others changes a single thing
    // that must block it.
    for (const Case& c : {Case{"free kick", TPlayer::kFormation, 0, 5, 0, true},
                          Case{"a keeper lies down", TPlayer::kDiving, 0, 5, 0, false},
                          Case{"after a quick placement", TPlayer::kFormation, 1, 5, 0, false},
                          Case{"the taker winds up", TPlayer::kFormation, 0, 5, 40, false},
                          Case{"in play", TPlayer::kFormation, 0, 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        E().m_PlayStatus = c.playStatus;
        E().QuickSet = c.quickSet;
        keeper.m_state = c.keeperState;
        taker.m_kickpower = c.kickpower;
        ball->m_iSetPieceTaker = taker.PersonId();
        ball->m_iSetPieceX = static_cast<int>(Y(10)), ball->m_iSetPieceZ = static_cast<int>(Y(20));
        // The ball lies five yards off the spot in both directions, so a skip shows as its jumping
        // there.
        Put(Y(15), ball->radius, Y(25));
        // The button is down for one update only and released before the next case, so no case
        // starts with it held.
        input.Press(call);
        E().UpdatePlayStatus();
        input.Release(call);
        EXPECT_EQ(ball->GetX() == ball->m_iSetPieceX && ball->GetZ() == ball->m_iSetPieceZ, c.skips);
        if (c.playStatus != 1) {
            // A skip sets QuickSet itself, which blocks another one, and a value of 1 from before
            // stays. The row in play is left out because normal play clears it.
            EXPECT_EQ(E().QuickSet, c.skips || c.quickSet ? 1 : 0);
        }
    }
}

TEST_F(RefereeTest, TheSkipToTheTunnelGivesTheKickOffToSideOneFirstAndSideTwoSecond)
{
    for (int half : {1, 2}) {
        SCOPED_TRACE(half);
        Fresh();
        Member(1, 9, 0, -Y(3));
        Member(2, 9, 0, Y(3));
        E().half = half;
        // Status 9 is the walk to the tunnel. The button cuts it short and goes straight to the
        // centre, with side 1 kicking off the first half and side 2 the second.
        E().m_PlayStatus = 9;
        input.Press(E().GetGlobalJoyDevice().btn_call);
        E().UpdatePlayStatus();
        input.Release(E().GetGlobalJoyDevice().btn_call);
        EXPECT_EQ(E().m_PlayStatus, 7);
        EXPECT_EQ(E().m_iAttackingTeam, half);
        EXPECT_EQ(E().matchstatus, TMatchEngine::kMenu);
        EXPECT_EQ(ball->GetX(), 0);
        EXPECT_EQ(ball->GetZ(), 0);
    }
}

TEST_F(RefereeTest, InPlayEachStepCountsPossessionAndClearsTheQuickPlacement)
{
    TPlayer& p = Member(2, 9, 0, Y(3));
    ball->m_iLastTouchedBy = p.PersonId();
    E().QuickSet = 1;
    E().UpdatePlayStatus();
    // Two updates give two counts of possession, both for the side of the last toucher.
    E().UpdatePlayStatus();
    EXPECT_EQ(stats_->Count(1), 2);
    EXPECT_EQ(StatTeam(1), 2);
    EXPECT_EQ(E().QuickSet, 0);
}

TEST_F(RefereeTest, DebugKeyNineAsksTheProgramToQuit)
{
    const int saved = gDebugMode;
    // The quit flag and gDebugMode belong to the whole process. Both are set back at the end so
    // that later tests do not find a program that is about to quit.
    SetAppTerminate(false);
    input.Press(9);
    E().UpdatePlayStatus();
    EXPECT_FALSE(AppTerminate()) << "only in debug mode";
    // The key is released and pressed anew so that the second update sees a fresh press and only
    // the debug mode differs.
    input.Release(9);
    gDebugMode = 1;
    input.Press(9);
    E().UpdatePlayStatus();
    EXPECT_TRUE(AppTerminate());
    SetAppTerminate(false);
    gDebugMode = saved;
}

// ---- queries ---------------------------------------------------------------------------------

TEST_F(RefereeTest, PlayStatusNamesAndSetPieces)
{
    const std::vector<std::string> names = {"Unknown", "In Play", "Throw In", "Goal Kick", "Corner", "Free Kick",
                                            "Penalty", "Centre",  "Goal!",    "Tunnel",    "Shoot Out"};
    // The range runs one past each end, where the name must fall back to "Unknown". The
    // celebration, 8, and the tunnel, 9, have names but are not set pieces, while the shoot-out,
    // 10, is one.
    for (int s = -1; s <= 11; ++s) {
        E().m_PlayStatus = s;
        EXPECT_EQ(E().GetPlayStatusAsString(), s >= 0 && s <= 10 ? names[s] : "Unknown") << s;
        EXPECT_EQ(E().SetPiece(), (s >= 2 && s <= 7) || s == 10 ? 1 : 0) << s;
    }
}

TEST_F(RefereeTest, SpotsInTheBoxesAndOnThePitch)
{
    const TMatchEngine& m = E();
    // Halfway between the front of the box and the goal line is inside the box at either end,
    // whatever the pitch measures.
    const float in1 = (m.PenBoxD1 + m.GoalLine1) / 2.0f, in2 = (m.PenBoxD2 + m.GoalLine2) / 2.0f;
    EXPECT_EQ(m.SpotInBox(0, in1), 1);
    EXPECT_EQ(m.SpotInBox(0, in2), 1);
    EXPECT_EQ(m.SpotInBox(0, 0), 0);
    EXPECT_EQ(m.SpotInBox(static_cast<float>(m.PenBoxR), in1), 0) << "strict";
    EXPECT_EQ(m.SpotInBox(0, static_cast<float>(m.GoalLine1)), 0);
    // The last argument widens the pitch by that much on its edges. The comparison is strict: 5
    // units over the line is on the pitch with a margin of 6 but not with 5.
    EXPECT_EQ(m.SpotOnPitch(static_cast<float>(m.SideLineR), 0, 0), 0);
    EXPECT_EQ(m.SpotOnPitch(static_cast<float>(m.SideLineR), 0, 1), 1);
    EXPECT_EQ(m.SpotOnPitch(0, static_cast<float>(m.GoalLine2) - 5, 6), 1);
    EXPECT_EQ(m.SpotOnPitch(0, static_cast<float>(m.GoalLine2) - 5, 5), 0);
}

TEST_F(RefereeTest, KeepersOnFeetAndKeeperIds)
{
    TPlayer& k1 = Member(1, 0, 0, 0);
    TPlayer& k2 = Member(2, 0, 0, 0);
    // An outfield man on the ground must not make the answer 0. Only the state of a keeper does,
    // and catching counts as not yet on his feet.
    Member(2, 5, 0, 0).m_state = TPlayer::kFallenOver;
    EXPECT_EQ(E().KeepersOnFeet(), 1) << "only keepers count";
    k2.m_state = TPlayer::kCatching;
    EXPECT_EQ(E().KeepersOnFeet(), 0);
    EXPECT_EQ(E().GetKeeperId(1), k1.PersonId());
    EXPECT_EQ(E().GetKeeperId(2), k2.PersonId());
    EXPECT_EQ(E().GetKeeperId(3), 0);
}

TEST_F(RefereeTest, TheTenYardsAreClearedFromTheSpot)
{
    TPlayer& p = Member(2, 5, Y(3), 0);
    ball->m_iSetPieceX = ball->m_iSetPieceZ = 0;
    // The footballer is pushed straight away from the spot by twice the difference between c and
    // his distance d. He stands on the x axis, so his z stays 0.
    const float c = 100 * E().pitchscale + p.radius, d = Y(3);
    EXPECT_EQ(E().CheckTenYardsAreClear(), 1);
    EXPECT_NEAR(p.GetX(), Y(3) + 2 * (c - d), 1e-2);
    EXPECT_NEAR(p.GetZ(), 0, 1e-2);
}

} // namespace
