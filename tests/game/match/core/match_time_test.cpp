// The match clock, the ends of the periods, half time, goals, the penalty
// shoot-out and the event table, headless on a laid-out pitch.
#include "../actors/player_fixture.h"

#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_stats.h"
#include "game/match/play/ball.h"
#include "game/match/window/match_screen.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/worldcore/pitch_geometry.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fresh passes these lines to each engine it makes, so the clock tests run on known settings. The
// first test asserts that cClockSpeed arrived as 100 before it builds its figures on it.
const std::vector<std::string> kLines = {"cShrinkage=0.5", "PitchWidth=100", "PitchLength=150", "cClockSpeed=100",
                                         "CurlMax=20"};

// The tests here drive an engine by hand. Fresh makes one with the ball at the centre, the test
// writes the minute, half, scores or the ball's fields, calls one engine method such as
// CheckMatchTime, GoalScored or AddStat, and reads the engine, the fixture and the event table
// back. Time passes just where a test steps the match clock, so a period's end is reached by
// setting matchmin and not by playing it out.
class MatchTimeTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(playertest::Body::Skeleton);
        // The tests compare whole event texts such as "Half time", so the texts must be loaded
        // before an engine writes its first line.
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        // PlayerId is a global and the challenge test overwrites it. It is kept here and put back
        // in TearDown so that no other test in the process inherits a player's id.
        savedPlayerId_ = PlayerId;
        PlayerId = 0;
        Fresh(0);
    }
    void TearDown() override
    {
        PlayerId = savedPlayerId_;
        PlayerTest::TearDown();
    }
    // A new engine of the match type, clubs named, the ball far from both goals.
    TMatchEngine& Fresh(int matchType)
    {
        // The fixture is cleared along with the engine. In a test that loops over cases, an
        // m_Result of 1 from the case before would otherwise meet the next case's check without
        // any result being written.
        fixture_ = TFixture();
        NewEngine(matchType, &kLines);
        // The names turn up in the event texts, for example "Penalty to Ashford." for side 2, so
        // changing one here breaks the expected strings below.
        club1_.m_Name = "Easterby";
        club2_.m_Name = "Ashford";
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
        engine_->quickmatch = 1; // no career open: full time stops before the career
        // A ball near a goal keeps a period from ending, see NoPeriodEndsWhileTheBallIsNearAGoal.
        // The centre spot rules that out for tests that are about something else.
        Put(0, 0);
        return *engine_;
    }
    void Put(float px, float pz)
    {
        // The height is the ball's own radius, so it rests on the ground at y = 0 instead of being
        // sunk in it.
        e3d::PositionEntity(ball_->mesh, px, ball_->radius, pz);
        e3d::ResetEntity(ball_->mesh);
    }
    // Steps of the clock with UpdateMatchTime after each.
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            // The clock moves first so that each update sees a new time. A step is 10 ms, so
            // Run(50) is half a second of play and Run(500) five seconds.
            MatchClock().Advance();
            engine_->UpdateMatchTime();
        }
    }
    // One running number makes differences simple across a full minute: 12:59 is 779 and 13:00 is
    // 780, one second apart.
    int Seconds() const { return engine_->matchmin * 60 + engine_->matchsec; }

    TClub club1_, club2_;
    int savedPlayerId_ = 0;
};

// ---- the clock -----------------------------------------------------------------------------------

TEST_F(MatchTimeTest, TheClockGainsAtMostOneSecondPer100MsOfPlay)
{
    // The figures below rest on these two values. With 10 ms a step, 1000 steps are ten seconds of
    // play, and at 100 ms for a match second that allows about 100 ticks.
    ASSERT_EQ(engine_->cClockSpeed, 100);
    ASSERT_EQ(MatchClock().UpdateTime(), 10);
    std::vector<long long> ticks;
    for (int i = 0; i < 1000; ++i) {
        const int before = Seconds();
        MatchClock().Advance();
        engine_->UpdateMatchTime();
        ASSERT_LE(Seconds() - before, 1);
        if (Seconds() != before) ticks.push_back(MatchMillisecs());
    }
    // The lower bound leaves room for waits somewhat longer than 100 ms: 85 ticks in 10000 ms are
    // about 117 ms apart on average.
    ASSERT_GE(ticks.size(), 85u); // ten seconds of play keep the clock going
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 100);
    // The clock starts at nil and gains at most one a step, so the recorded changes add up to the
    // time shown. A step backwards would break this equality.
    EXPECT_EQ(Seconds(), static_cast<int>(ticks.size()));
}

// Two separate causes stop the clock: a play status other than in play, here 3, and a ball whose
// m_iHeld is set. The first is undone before the second is applied, so each is seen to work alone.
TEST_F(MatchTimeTest, TheClockStopsWhileTheBallIsDeadOrHeld)
{
    Run(50);
    const int running = Seconds();
    // Without a clock that has already moved, the equalities below would also hold for one that
    // never starts.
    ASSERT_GT(running, 0);
    engine_->m_PlayStatus = 3;
    Run(500);
    EXPECT_EQ(Seconds(), running);
    engine_->m_PlayStatus = 1;
    // m_iHeld carries a time, and 0 stands for not held. The steps run before this have moved the
    // clock on from its start.
    ball_->m_iHeld = MatchMillisecs();
    Run(500);
    EXPECT_EQ(Seconds(), running);
    ball_->m_iHeld = 0;
    Run(500);
    EXPECT_GT(Seconds(), running);
}

// One step is enough because the first update of a new engine already gives a second: 12:59
// becomes 13:00, with the seconds back at 0 and not at 60.
TEST_F(MatchTimeTest, MinutesRollOverAtSixtySeconds)
{
    engine_->matchsec = 59;
    engine_->matchmin = 12;
    Run(1);
    EXPECT_EQ(engine_->matchmin, 13);
    EXPECT_EQ(engine_->matchsec, 0);
}

TEST_F(MatchTimeTest, ASecondMatchInOneProcessStartsAtNilAndItsClockRuns)
{
    Run(2000); // twenty seconds of the first match
    ASSERT_GT(Seconds(), 10);
    Fresh(0);
    EXPECT_EQ(Seconds(), 0);
    // Thirty steps are only 0.3 seconds of play. A tick time carried over from the twenty seconds
    // of the first match could hold the new clock back for much longer than that.
    Run(30);
    EXPECT_GE(Seconds(), 1);
}

// ---- the ends of the periods --------------------------------------------------------------------

TEST_F(MatchTimeTest, AddedTimeOfFreeKicksAnInjuryAndALateGoalEndsTheHalfTwoMinutesLate)
{
    // Added time is counted in tenths of a minute. Six free kicks give 1 each, whichever side they
    // go to, the injury gives 5 and the late goal 10, together 21. That makes two whole minutes,
    // so the half goes on at 46 and ends at 47. The -1 leaves the match minute as it is.
    for (int i = 0; i < 6; ++i) engine_->AddStat(4, 1 + i % 2, "", -1);
    engine_->AddStat(13, 2, "Hurt", -1);
    engine_->injurytime += 10; // the kick-off after a late goal
    ASSERT_EQ(engine_->injurytime, 21);
    engine_->matchmin = 46;
    // CheckMatchTime returns 1 while the period goes on and 0 when it has just ended or the match
    // is over.
    EXPECT_EQ(engine_->CheckMatchTime(), 1);
    EXPECT_EQ(engine_->half, 1);
    engine_->matchmin = 47;
    EXPECT_EQ(engine_->CheckMatchTime(), 0);
    EXPECT_EQ(engine_->half, 2);
    // The second half starts from 45 and not from the 47 actually reached, and the added time is
    // cleared so that it does not lengthen the second half as well.
    EXPECT_EQ(engine_->matchmin, 45);
    EXPECT_EQ(engine_->matchsec, 0);
    EXPECT_EQ(engine_->injurytime, 0);
    EXPECT_EQ(engine_->m_PlayStatus, 9);
    ASSERT_FALSE(engine_->matchInfo.empty());
    EXPECT_EQ(engine_->matchInfo.back(), (TMatchInfoLine{"", "Half time"}));
    ASSERT_TRUE(engine_->matchreport == nullptr || engine_->matchreport->l_MatchReport);
}

// The second argument of On is the selection number. Those up to 10 are on the pitch, so number 12
// keeps his tank and energy. For the others 60 + 5 gives 65, while 98 + 5 stops at 100.
TEST_F(MatchTimeTest, HalfTimeFillsTheTanksAndGivesFiveEnergyUpToAHundred)
{
    TPlayer& tired = On(1, 4, 0, 0);
    TPlayer& full = On(2, 7, 10, 0);
    TPlayer& bench = On(1, 12, 20, 0);
    tired.m_SprintTank = 10, tired.m_Person->m_EnergyF = 60;
    full.m_SprintTank = 50, full.m_Person->m_EnergyF = 98;
    bench.m_SprintTank = 20, bench.m_Person->m_EnergyF = 60;
    engine_->HalfTimeOranges();
    EXPECT_EQ(tired.m_SprintTank, 100);
    EXPECT_FLOAT_EQ(tired.m_Person->m_EnergyF, 65);
    EXPECT_EQ(full.m_SprintTank, 100);
    EXPECT_FLOAT_EQ(full.m_Person->m_EnergyF, 100);
    EXPECT_EQ(bench.m_SprintTank, 20);
    EXPECT_FLOAT_EQ(bench.m_Person->m_EnergyF, 60);
}

TEST_F(MatchTimeTest, NoPeriodEndsWhileTheBallIsNearAGoal)
{
    struct Case {
        int type;
        float yards;
        bool ends;
    };
    // The distances sit one yard either side of the limit, 35 yards in an ordinary match and 10 in
    // match type 6. Both goals are tried, since the check has to work at either end.
    for (const Case c : {Case{0, 34, false}, Case{0, 36, true}, Case{6, 9, false}, Case{6, 11, true}}) {
        for (int goal = 1; goal <= 2; ++goal) {
            SCOPED_TRACE("type " + std::to_string(c.type) + ", " + std::to_string(c.yards) + " yd from goal " +
                         std::to_string(goal));
            TMatchEngine& e = Fresh(c.type);
            const float line = static_cast<float>(goal == 1 ? e.GoalLine1 : e.GoalLine2);
            // GoalLine1 is the end with the larger z, so going from it into the pitch means
            // subtracting, and from GoalLine2 adding.
            Put(0, goal == 1 ? line - Yards(c.yards) : line + Yards(c.yards));
            // The minute is the one at which the first half of that type may end, which leaves the
            // ball's place as the only thing that can hold it up.
            e.matchmin = c.type == 6 ? 20 : 45;
            EXPECT_EQ(e.CheckMatchTime(), c.ends ? 0 : 1);
            EXPECT_EQ(e.half, c.ends ? 2 : 1);
        }
    }
}

TEST_F(MatchTimeTest, ALevelCupTieGoesToExtraTimeThenToPenalties)
{
    TMatchEngine& e = Fresh(3);
    // The half number is used again in extra time: 2 goes back to 1 at minute 90, to 2 at 105 and
    // to 3 for the shoot-out. Only the minute tells a half of normal time from one of extra time.
    e.half = 2, e.matchmin = 90, e.matchscore1 = 1, e.matchscore2 = 1;
    EXPECT_EQ(e.CheckMatchTime(), 0);
    EXPECT_EQ(e.half, 1);
    EXPECT_EQ(e.matchmin, 90);
    EXPECT_EQ(e.matchsec, 0);
    EXPECT_EQ(e.matchInfo.back().text, "Extra time");
    EXPECT_EQ(fixture_.m_Result, 0);

    // The test skips the break and the kick-off between the periods by putting the ball in play by
    // hand and jumping to the next end.
    e.m_PlayStatus = 1, e.matchmin = 105;
    EXPECT_EQ(e.CheckMatchTime(), 0);
    EXPECT_EQ(e.half, 2);
    EXPECT_EQ(e.matchmin, 105);
    EXPECT_EQ(e.matchInfo.back().text, "End of the first period of extra time");

    e.m_PlayStatus = 1, e.matchmin = 120;
    e.CheckMatchTime();
    EXPECT_EQ(e.half, 3);
    EXPECT_EQ(e.m_iShootOutPenNumber, 0);
    EXPECT_EQ(e.m_iAttackingTeam, 1);
    EXPECT_EQ(e.matchInfo.back().text, "Penalties");
    // A tie that goes on has no result yet, so the fixture stays open through extra time and into
    // the shoot-out.
    EXPECT_EQ(fixture_.m_Result, 0);
}

TEST_F(MatchTimeTest, EndsOfNormalAndExtraTimeGiveTheResultTypes)
{
    struct Case {
        const char* what;
        int type, minute, half, score1, score2, leg1scr1, leg1scr2, resultType;
    };
    // Result type 1 is a match over at its normal end, 2 one won in extra time, 4 one won on away
    // goals and 5 one won on aggregate. Type 2 ends level at 90 minutes, where type 3 would go on.
    for (const Case c : {
             Case{"league", 0, 90, 2, 2, 2, 0, 0, 1},
             Case{"replayed cup tie drawn", 2, 90, 2, 1, 1, 0, 0, 1},
             Case{"cup tie won in normal time", 3, 90, 2, 2, 1, 0, 0, 1},
             Case{"cup tie won in extra time", 3, 120, 2, 3, 2, 0, 0, 2},
             Case{"second leg level, more away goals for team 1", 5, 90, 2, 2, 1, 3, 2, 4},
             Case{"second leg won on aggregate", 5, 90, 2, 2, 0, 1, 0, 5},
             Case{"first leg", 4, 90, 2, 0, 3, 0, 0, 1},
         }) {
        SCOPED_TRACE(c.what);
        TMatchEngine& e = Fresh(c.type);
        e.half = c.half, e.matchmin = c.minute;
        // The first leg's scores are in that leg's own order, with the sides the other way round.
        // In the away goals case team 1 has 2 + 2 and team 2 has 1 + 3, level at 4, and team 1's 2
        // goals away beat team 2's 1. In the aggregate case it is 2 + 0 against 0 + 1.
        e.matchscore1 = c.score1, e.matchscore2 = c.score2, e.leg1scr1 = c.leg1scr1, e.leg1scr2 = c.leg1scr2;
        EXPECT_EQ(e.CheckMatchTime(), 0);
        // Half 0 marks a match that is over.
        EXPECT_EQ(e.half, 0);
        EXPECT_EQ(fixture_.m_Result, 1);
        EXPECT_EQ(fixture_.m_ResultType, c.resultType);
        EXPECT_EQ(fixture_.m_Score1, c.score1);
        EXPECT_EQ(fixture_.m_Score2, c.score2);
        EXPECT_EQ(e.matchInfo.back().text, "Full time");
    }
}

TEST_F(MatchTimeTest, TrainingMatchesEndAtFortyAndSixty)
{
    // Each training type has two equal periods, 20 minutes for type 6 and 30 for type 7. The
    // minute before each end is tried as well, to show that the period does not stop early.
    for (const auto [type, halfTime, end] : {std::tuple{6, 20, 40}, std::tuple{7, 30, 60}}) {
        SCOPED_TRACE("type " + std::to_string(type));
        TMatchEngine& e = Fresh(type);
        e.matchmin = halfTime - 1;
        EXPECT_EQ(e.CheckMatchTime(), 1);
        e.matchmin = halfTime;
        e.CheckMatchTime();
        EXPECT_EQ(e.half, 2);
        EXPECT_EQ(e.matchmin, halfTime);
        e.m_PlayStatus = 1, e.matchmin = end - 1;
        EXPECT_EQ(e.CheckMatchTime(), 1);
        e.matchmin = end;
        EXPECT_EQ(e.CheckMatchTime(), 0);
        EXPECT_EQ(e.half, 0);
        EXPECT_EQ(fixture_.m_Result, 0); // a training match has no result
    }
}

// ---- the shoot-out -------------------------------------------------------------------------------

class ShootOutTest : public MatchTimeTest {
protected:
    // A shoot-out begun at the end of extra time; kicks: 1 scored, 0 missed,
    // team 1 first. The number of kicks taken when it was decided, 0: not.
    int Decided(const std::string& kicks)
    {
        TMatchEngine& e = Fresh(3);
        e.half = 2;
        // With half still at 2 this call only opens the shoot-out and sets half to 3. Its 0 is not
        // a kick and does not enter the lists of scores.
        e.DoShootOut(0);
        for (size_t i = 0; i < kicks.size(); ++i) {
            e.DoShootOut(kicks[i] == '1' ? 1 : 0);
            // Play status 8, the goal celebration, is the sign that the kick just taken decided
            // it.
            if (e.m_PlayStatus == 8) return static_cast<int>(i) + 1;
        }
        return 0;
    }
};

TEST_F(ShootOutTest, TheTableDecidesAfterTheRightKick)
{
    struct Case {
        const char* what;
        const char* kicks;
        int decidedAfter;
    };
    // In the first five pairs the shoot-out ends once one side cannot be caught. At 1-3 after six
    // kicks team 1 has two left and could still level, but after missing the seventh it has one,
    // and 1 + 1 is less than 3. At 3-1 after seven kicks team 2 has two left and 1 + 2 is level,
    // so it goes on. After five pairs a lead counts only when both sides have kicked, hence 16 and
    // not 15.
    for (const Case c : {
             Case{"3-0 after three pairs ends after team 2's third kick", "101010", 6},
             Case{"1-3 after team 1's fourth kick ends it", "1101010", 7},
             Case{"3-1 after team 1's fourth kick does not", "1110100", 0},
             Case{"4-2 after four pairs ends it", "11111010", 8},
             Case{"3-4 after team 1's fifth kick ends it", "111111010", 9},
             Case{"level after five pairs goes on until a pair differs", "1111111111" "00" "11" "10", 16},
             Case{"team 2 missing the sixth pair", "1111111111" "10", 12},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decided(c.kicks), c.decidedAfter);
    }
}

TEST_F(ShootOutTest, ScoresListsAndTheWinner)
{
    EXPECT_EQ(Decided("101010"), 6);
    EXPECT_EQ(engine_->penscore1, 3);
    EXPECT_EQ(engine_->penscore2, 0);
    EXPECT_EQ(engine_->l_PenScores1, (std::vector<std::string>{"score", "score", "score"}));
    EXPECT_EQ(engine_->l_PenScores2, (std::vector<std::string>{"miss", "miss", "miss"}));
    // The winner is made the attacking side for the celebration, although team 2 took the last
    // kick.
    EXPECT_EQ(engine_->m_iAttackingTeam, 1);
    EXPECT_EQ(ball_->m_iSetPieceZ, static_cast<int>(Yards(20)));
    EXPECT_EQ(engine_->matchInfo.back().text, "Easterby win the penalty shoot-out 3-0.");
}

TEST_F(ShootOutTest, TheTwelfthPairStartsTheOrderAgainAndASecondShootOutStartsWithTeamOne)
{
    TMatchEngine& e = Fresh(3);
    e.half = 2;
    e.DoShootOut(0);
    // Both sides score each time, so no pair differs and the shoot-out stays open for all 22
    // kicks.
    for (int pair = 0; pair < 11; ++pair) {
        e.DoShootOut(1);
        e.DoShootOut(1);
    }
    // The number counts pairs and not kicks. Taken modulo 11 it is 0 again after eleven pairs,
    // which brings back the first taker.
    EXPECT_EQ(e.m_iShootOutPenNumber, 11);
    EXPECT_EQ(e.m_iShootOutPenNumber % 11, 0);
    EXPECT_EQ(e.m_iAttackingTeam, 1); // this match leaves off with team 1 to kick

    TMatchEngine& again = Fresh(3);
    again.half = 2;
    again.DoShootOut(0);
    EXPECT_EQ(again.m_iAttackingTeam, 1);
    EXPECT_EQ(again.m_iShootOutPenNumber, 0);
    EXPECT_EQ(again.half, 3);
}

TEST_F(ShootOutTest, AShootOutGoalStartsNoCelebrationButTheDecidingOneDoes)
{
    TMatchEngine& e = Fresh(3);
    TPlayer& taker = On(1, 9, 0, 0);
    e.half = 2;
    e.DoShootOut(0);
    // Play status 10 is the shoot-out kick itself. GoalScored then counts for penscore1 and leaves
    // the match score alone.
    e.m_PlayStatus = 10;
    ball_->m_iLastKickedBy = taker.m_Person->m_Id;
    e.GoalScored(1);
    EXPECT_NE(e.m_PlayStatus, 8);
    EXPECT_EQ(e.penscore1, 1);
    EXPECT_EQ(e.matchscore1, 0);
    EXPECT_EQ(e.matchInfo.back().text, taker.m_Person->GetKnownName() + " scores from the spot.");
    // Team 2 misses twice, team 1 scores twice: 3-0 after team 2's third kick.
    e.DoShootOut(0);
    e.DoShootOut(1);
    e.DoShootOut(0);
    // This makes it 3-0, but team 2 has taken only two kicks and could still reach 3 with the
    // other three. Its third miss leaves two, and only then is the shoot-out decided.
    e.GoalScored(1);
    EXPECT_NE(e.m_PlayStatus, 8);
    e.DoShootOut(0);
    EXPECT_EQ(e.m_PlayStatus, 8);
}

// ---- goals -----------------------------------------------------------------------------------------

TEST_F(MatchTimeTest, AGoalCountsForTheSideAttackingThatGoalInThisHalf)
{
    struct Case {
        int goal, half, team;
    };
    // Team 1 attacks goal 1 in the first half and goal 2 in the second, so a goal is team 1's
    // where goal and half are the same number, and team 2's otherwise.
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{1, 2, 2}, Case{2, 2, 1}}) {
        SCOPED_TRACE("goal " + std::to_string(c.goal) + " half " + std::to_string(c.half));
        TMatchEngine& e = Fresh(1);
        TPlayer& scorer = On(c.team, 9, 0, 0);
        TPlayer& maker = On(c.team, 7, 10, 0);
        e.half = c.half;
        e.matchmin = 67;
        // The report must exist before the goal is scored, as the event checked further down is
        // written to it during GoalScored.
        e.matchreport = TMatchReport::CreateMatchReport(1, 2);
        ball_->m_iLastKickedBy = scorer.m_Person->m_Id;
        ball_->m_iAssistedBy = maker.m_Person->m_Id;
        scorer.m_Person->m_Player = &scorer; // on the pitch, not yet counted as appeared
        ASSERT_EQ(SquadRow(*scorer.m_Person, club1_, true)[3], "0");
        e.GoalScored(c.goal);
        EXPECT_EQ(e.m_PlayStatus, 8);
        EXPECT_EQ(e.m_iAttackingTeam, c.team);
        EXPECT_EQ(c.team == 1 ? e.matchscore1 : e.matchscore2, 1);
        EXPECT_EQ(c.team == 1 ? e.matchscore2 : e.matchscore1, 0);
        EXPECT_EQ(ball_->m_iControlledBy, scorer.m_Person->m_Id);
        EXPECT_EQ(scorer.m_Person->m_MatchGoals, 1);
        // The squad table's "Gls" cell counts it at once, as the players' figures do.
        EXPECT_EQ(SquadRow(*scorer.m_Person, club1_, true)[3], "1");
        EXPECT_EQ(PlayerStatsRow(*scorer.m_Person, club1_)[2], "1");
        EXPECT_EQ(maker.m_Person->m_MatchAssists, 1);
        const std::string name = scorer.m_Person->GetKnownName();
        EXPECT_EQ(c.team == 1 ? e.lScorer1 : e.lScorer2, std::vector<std::string>{name + " 67"});
        const float line = static_cast<float>(c.goal == 1 ? e.GoalLine1 : e.GoalLine2);
        // The spot set for the celebration lies 10 to 20 yards from the goal line. It is stored in
        // whole units, hence half a yard of slack at both ends.
        const float yards = std::abs(ball_->m_iSetPieceZ - line) / e.pitchscale;
        EXPECT_GE(yards, 9.5f);
        EXPECT_LE(yards, 20.5f);
        // Goal and assist make a single event, with the maker as its second player.
        ASSERT_EQ(e.matchreport->l_MatchReport->size(), 1u);
        EXPECT_EQ(e.matchreport->l_MatchReport->front().m_EventType, kEventGoal);
        EXPECT_EQ(e.matchreport->l_MatchReport->front().m_PlayerId2, maker.m_Person->m_Id);
        // The goal's line with the scorer and the assist joined to it.
        ASSERT_GE(e.matchInfo.size(), 2u);
        EXPECT_EQ(e.matchInfo.back().text, "Scored by " + name + ". Set up by " + maker.m_Person->GetKnownName() + ".");
    }
}

TEST_F(MatchTimeTest, AnOwnGoalIsWrittenToTheOtherSide)
{
    TMatchEngine& e = Fresh(1);
    TPlayer& unlucky = On(2, 4, 0, 0);
    e.matchmin = 30;
    e.matchreport = TMatchReport::CreateMatchReport(1, 2);
    ball_->m_iLastKickedBy = unlucky.m_Person->m_Id;
    unlucky.m_Person->m_Player = &unlucky;
    // The last kick came from side 2, which defends goal 1 in this half. The goal therefore counts
    // for team 1 and stands in team 1's list with the mark (og), while the scorer's own figures
    // stay at 0.
    e.GoalScored(1); // team 1 attacks goal 1 in the first half
    EXPECT_EQ(e.matchscore1, 1);
    EXPECT_EQ(unlucky.m_Person->m_MatchGoals, 0);
    EXPECT_EQ(SquadRow(*unlucky.m_Person, club2_, true)[3], "0") << "an own goal is no goal of his";
    EXPECT_EQ(e.lScorer1, std::vector<std::string>{unlucky.m_Person->GetKnownName() + " (og) 30"});
    EXPECT_TRUE(e.lScorer2.empty());
    EXPECT_EQ(e.matchreport->l_MatchReport->front().m_EventType, kEventOwnGoal);
}

TEST_F(MatchTimeTest, AnUnknownScorerStillScores)
{
    TMatchEngine& e = Fresh(1);
    // No footballer on the pitch is meant to have this id. The score must still go up, and the
    // list of scorers simply gets no entry.
    ball_->m_iLastKickedBy = 4242;
    e.GoalScored(2);
    EXPECT_EQ(e.matchscore2, 1);
    EXPECT_TRUE(e.lScorer2.empty());
}

TEST_F(MatchTimeTest, AChallengeGoalCountsOncePerKickAndNotFromBehindTheLine)
{
    TMatchEngine& e = Fresh(8);
    e.challenge_type = 1;
    TPlayer& me = On(1, 9, 0, 0);
    PlayerId = me.m_Person->m_Id;
    // The points are the whole yards of the kick, so 24.7 gives 24.
    me.m_DistanceToOppGoalWhenKicked = 24.7f;
    ball_->m_iLastKickedBy = PlayerId;
    ball_->m_iPosWhenKickedZ = e.GoalLine1 - 100;
    ball_->m_iTimeWhenKicked = MatchMillisecs();
    e.GoalScored(1);
    EXPECT_EQ(e.challenge_points, 24);
    e.GoalScored(1); // the same kick again
    EXPECT_EQ(e.challenge_points, 24);
    // A new kick is recognised by its time, so moving the time on makes this one count as new. It
    // still earns nothing, because it was taken from on the goal line.
    ball_->m_iTimeWhenKicked += 500;
    ball_->m_iPosWhenKickedZ = e.GoalLine1;
    e.GoalScored(1);
    EXPECT_EQ(e.challenge_points, 24);
    ball_->m_iTimeWhenKicked += 500;
    ball_->m_iPosWhenKickedZ = 0;
    // Three yards would give 3 points, but a counted goal is worth at least 10, so 24 becomes 34.
    me.m_DistanceToOppGoalWhenKicked = 3;
    e.GoalScored(1);
    EXPECT_EQ(e.challenge_points, 34); // at least 10
    EXPECT_EQ(e.matchscore1, 0);

    // The next challenge's clock starts afresh, and so does the counted kick.
    TMatchEngine& next = Fresh(8);
    next.challenge_type = 1;
    TPlayer& again = On(1, 9, 0, 0);
    PlayerId = again.m_Person->m_Id;
    again.m_DistanceToOppGoalWhenKicked = 15;
    ball_->m_iPosWhenKickedZ = 0;
    ball_->m_iTimeWhenKicked = MatchMillisecs();
    next.GoalScored(1);
    EXPECT_EQ(next.challenge_points, 15);
}

TEST_F(MatchTimeTest, TheChallengeCountsDownBySecondsAndEndsAtNought)
{
    TMatchEngine& e = Fresh(8);
    e.challenge_time = 2;
    e.matchstatus = TMatchEngine::kPlaying;
    // The first second goes within this half second of play and the next during the full second
    // after it, which takes the time from 2 to 1 and then to 0. At 0 the match ends by itself and
    // the menu comes up.
    Run(50);
    EXPECT_EQ(e.challenge_time, 1);
    EXPECT_EQ(e.half, 1);
    Run(100);
    EXPECT_EQ(e.challenge_time, 0);
    EXPECT_EQ(e.half, 0);
    EXPECT_EQ(e.matchstatus, TMatchEngine::kMenu);
    EXPECT_EQ(Seconds(), 0); // the match clock does not run in a challenge
}

// ---- the event table ----------------------------------------------------------------------------

TEST_F(MatchTimeTest, EveryCodeWithATextAddsItsLineWithTheNamesPutIn)
{
    for (int code = 1; code <= 24; ++code) {
        for (int team = 0; team <= 2; ++team) {
            SCOPED_TRACE("code " + std::to_string(code) + " team " + std::to_string(team));
            TMatchEngine& e = Fresh(1);
            // Code 17, the assist, is joined to the last line of the table, so there must be one
            // before it.
            e.AddInfoLine("1:00", "before");
            e.AddStat(code, team, "Smith", 67);
            EXPECT_EQ(e.matchmin, 67);
            const bool always = code == 10 || code == 11 || code == 15 || code == 16 || code == 17 || code == 18 ||
                                code == 19 || code == 21 || code == 22 || code == 23 || code == 24;
            // These codes name a side in their text. With team 0 there is no name to put in and no
            // line is written, though the minute is still set.
            const bool bySide = code == 9 || code == 12 || code == 13 || code == 20;
            const bool line = always || (bySide && team != 0);
            if (!line) {
                EXPECT_EQ(e.matchInfo.size(), 1u);
                continue;
            }
            // For an assist the first seven characters are "before" and a space. What follows is
            // the text that was added, and the line keeps its old time.
            const std::string text = code == 17 ? e.matchInfo.back().text.substr(7) : e.matchInfo.back().text;
            EXPECT_EQ(e.matchInfo.size(), code == 17 ? 1u : 2u);
            if (code != 17) EXPECT_EQ(e.matchInfo.back().time, "67:00");
            // $ and @ begin the marks that stand for names in the texts. One left over means that
            // a name was not filled in.
            EXPECT_EQ(text.find('$'), std::string::npos) << text;
            EXPECT_EQ(text.find('@'), std::string::npos) << text;
            EXPECT_FALSE(text.empty());
        }
    }
}

TEST_F(MatchTimeTest, TextsOfSomeCodes)
{
    struct Case {
        int code, team;
        const char* text;
    };
    // Codes 15 and 22 already say whose goal it is: 15 is team 1's even with team 2 passed in, and
    // 22 is team 2's even with 0.
    for (const Case c : {Case{9, 2, "Penalty to Ashford."}, Case{12, 1, "Easterby substitution: Smith comes on."},
                         Case{15, 2, "GOAL! Easterby score."}, Case{22, 0, "GOAL! Ashford score."},
                         Case{21, 1, "Second yellow card: Smith is sent off."}}) {
        SCOPED_TRACE(c.code);
        TMatchEngine& e = Fresh(1);
        e.AddStat(c.code, c.team, "Smith", -1);
        EXPECT_EQ(e.matchInfo.back().text, c.text);
    }
}

TEST_F(MatchTimeTest, ANameIsPutInOnceAndNeverReadForMarks)
{
    TMatchEngine& e = Fresh(1);
    // The name looks like a mark on purpose. If the text were searched again after the name went
    // in, Ashford would appear in its place.
    e.AddStat(19, 1, "$club2", -1);
    EXPECT_EQ(e.matchInfo.back().text, "$club2 goes off.");
}

TEST_F(MatchTimeTest, CountersAndTheClockOfAStatistic)
{
    TMatchEngine& e = Fresh(1);
    e.matchmin = 12, e.matchsec = 7;
    // Code 1 only counts possession. It adds no line, and the -1 leaves the clock at 12:07.
    for (int i = 0; i < 3; ++i) e.AddStat(1, 1, "", -1);
    e.AddStat(1, 2, "", -1);
    EXPECT_EQ(e.possession1, 3);
    EXPECT_EQ(e.possession2, 1);
    EXPECT_EQ(e.matchmin, 12);
    EXPECT_EQ(e.matchsec, 7);
    EXPECT_TRUE(e.matchInfo.empty());
    e.AddStat(10, 2, "Smith", -1);
    EXPECT_EQ(e.matchInfo.back().time, "12:07");
    EXPECT_EQ(e.yellowcards2, 1);
    // A second yellow card is counted among the yellow cards too, so the side now has two.
    e.AddStat(21, 2, "Smith", -1);
    EXPECT_EQ(e.yellowcards2, 2);
    e.AddStat(15, 2, "", -1); // the side is not read for a goal
    EXPECT_EQ(e.matchscore1, 1);
    EXPECT_EQ(e.shots1, 1);
    // Without a side the injury still adds its 5 to the added time, but neither side's count of
    // injuries goes up.
    e.AddStat(13, 0, "Smith", -1);
    EXPECT_EQ(e.injurytime, 5);
    EXPECT_EQ(e.injuries1 + e.injuries2, 0);
}

TEST_F(MatchTimeTest, AnAssistOnAnEmptyTableHasItsOwnLine)
{
    TMatchEngine& e = Fresh(1);
    e.AddStat(17, 1, "Jones", 5);
    ASSERT_EQ(e.matchInfo.size(), 1u);
    EXPECT_EQ(e.matchInfo[0], (TMatchInfoLine{"5:00", "Set up by Jones."}));
}

} // namespace
