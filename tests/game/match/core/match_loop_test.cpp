// The engine's loop without screens on a career of the small test world:
// the computer managers, the refresh after substitutions, the match
// options, a fixture called off to the text match, and a computer-only
// match that steers nobody.
#include "app/globals.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/core/match_fixture.h"
#include "game/match/engine/match_runner.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/worldcore/db_helpers.h"
#include "platform/system.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using matchtest::TLogCapture;

// Plays matches on a test career, in two ways. Live builds an engine step by step with the user's
// footballer in it, for tests that call single engine methods; TComputerMatch builds its own
// engine from a fixture and a seed, for tests that run for a stretch of match time. Both use the
// fixture_ member and fill the global object list and matchengine, so one match has to end before
// the next is built. PlayerClass is global too and is put back to 0.
class MatchLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        // A fatal failure in SetUp keeps the test body from running without a career.
        ASSERT_TRUE(career_.Create());
    }
    void TearDown() override
    {
        // The engine goes first, while the objects and the world it was set up with still exist.
        engine_.reset();
        PlayerClass = 0;
        TGameObject::FreeObjectsAll();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // An engine with both sides on the pitch for a fixture of that kind
    // between the user's club and club 1.
    TMatchEngine& Live(int kind)
    {
        fixture_.m_MatchType = kind;
        fixture_.m_HomeTeam = PlayerClubId;
        fixture_.m_AwayTeam = 1;
        // The new engine is built before the assignment releases an old one, so a test that calls
        // Live again resets engine_ first; otherwise two engines would exist at once.
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpEngineScene();
        engine_->LoadSquads();
        return *engine_;
    }
    static int FramesOfFirstFootballer()
    {
        // The list is walked in creation order, so repeated calls read the same footballer. The -1
        // for no footballer differs from one with 0 frames.
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o)) return static_cast<int>(p->listReplayFrames.Size());
        return -1;
    }
    testsupport::TestCareer career_;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
};

TEST_F(MatchLoopTest, ComputerManagersActForTheSidesTheUserDoesNotManage)
{
    struct Case {
        int kind, playerClass, managers;
    };
    // A player leaves both sides to the computer; a player-manager keeps his
    // own; training matches and challenges have no managers.
    for (const Case& c : {Case{1, 0, 2}, Case{1, 1, 1}, Case{6, 0, 0}, Case{8, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.playerClass));
        TMatchEngine& e = Live(c.kind);
        // Set after the match is built, so the set-up is the same for each case and only the check
        // below sees the class.
        PlayerClass = c.playerClass;
        TLogCapture log;
        e.CheckComManagement();
        EXPECT_EQ(log.Count("MatchEngine.CheckComManagement"), 1);
        // Count looks for a part of a line, so the engine's own line is counted here too. Taking
        // it off leaves one line for each manager who acted: three lines for the first case, less
        // one, is 2.
        EXPECT_EQ(log.Count("CheckComManagement") - 1, c.managers);
        PlayerClass = 0;
        engine_.reset();
    }
}

TEST_F(MatchLoopTest, AChangedLineUpDropsTheRecordedReplayAndAnUnchangedOneKeepsIt)
{
    TMatchEngine& e = Live(1);
    e.matchstatus = TMatchEngine::kPlaying;
    for (int i = 0; i < 20; ++i) StepMatch(e);
    const int recorded = FramesOfFirstFootballer();
    ASSERT_GT(recorded, 10);
    e.UpdateAfterSubs(0);
    EXPECT_EQ(FramesOfFirstFootballer(), recorded + 1) << "kept, and one more from the refresh's update";
    e.UpdateAfterSubs(1);
    // The order shows in the number: dropping after the update would leave 0 frames, and not
    // dropping at all would leave recorded + 2.
    EXPECT_EQ(FramesOfFirstFootballer(), 1) << "dropped before the refresh's update";
    ASSERT_NE(e.localPlayer, nullptr) << "the user's footballer is steered again";
    EXPECT_EQ(e.localPlayer->PersonId(), PlayerId);
}

TEST_F(MatchLoopTest, AComputerManagersChangeRefreshesTheSidesAndDelaysTheSetPiece)
{
    TMatchEngine& e = Live(1);
    // Set by hand so that the 0 after the call can only come from the call.
    e.QuickSet = 1;
    Match().AfterTeamChange();
    EXPECT_EQ(e.QuickSet, 0);
    ASSERT_NE(TBall::SelectActiveBall(), nullptr);
    EXPECT_EQ(TBall::SelectActiveBall()->m_iSetPieceDelay, 2000.0f);
    // A footballer asking to come off is substituted by his manager.
    TPlayer* p = e.localPlayer;
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Match().WantsSubstitution(p));
    p->m_SubMeRequest = 1;
    EXPECT_TRUE(Match().WantsSubstitution(p));
}

TEST_F(MatchLoopTest, MatchOptionsComeFromTheCareerInWholeHundredsAndTens)
{
    // The stored values differ from the construction defaults of 200, 10 and 1, so the results
    // prove the table was read: 3 * 100 = 300 and 4 * 10 = 40.
    UpdateDatabaseInt("matchoptions", "camheight", 3, 1);
    UpdateDatabaseInt("matchoptions", "camangle", 4, 1);
    UpdateDatabaseInt("matchoptions", "autopass", 0, 1);
    TMatchEngine e{TEngineIni::FromLines({})};
    e.LoadMatchOptions();
    EXPECT_EQ(e.camy, 300);
    EXPECT_EQ(e.camr, 40);
    EXPECT_EQ(e.autopass, 0);
}

TEST_F(MatchLoopTest, AFixtureCalledOffIsDecidedByTheTextMatch)
{
    TMatchEngine& e = Live(1);
    e.matchstatus = TMatchEngine::kLineUp;
    Match().PlayCurrentFixtureWithoutUser();
    EXPECT_EQ(e.matchstatus, TMatchEngine::kEnded);
    EXPECT_GT(fixture_.m_ResultType, 0) << "a result, and no 3D step was run";
    EXPECT_EQ(e.replayframecount, 0);
}

TEST_F(MatchLoopTest, AComputerOnlyMatchSteersNobodyEvenTheUsersFootballer)
{
    fixture_.m_MatchType = 1;
    fixture_.m_HomeTeam = PlayerClubId;
    fixture_.m_AwayTeam = 1;
    TComputerMatch match(fixture_, 9, 0);
    TMatchEngine& e = match.Engine();
    EXPECT_EQ(e.localPlayer, nullptr);
    int footballers = 0;
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) {
            ++footballers;
            EXPECT_EQ(p->m_controller, TPlayer::kComputer);
        }
    EXPECT_EQ(footballers, 22);
    EXPECT_EQ(e.matchstatus, TMatchEngine::kMenu) << "kick-off waits on the match screen";
    // In a match built by Live this same call gives the user his footballer back; here it has to
    // leave localPlayer null.
    e.UpdateAfterSubs(1);
    EXPECT_EQ(e.localPlayer, nullptr);
    TMatchRunLimits limits;
    limits.timeLimitMs = 1000;
    const TMatchRunResult r = match.Play(limits);
    // The limit is in match time, so the steps are the limit divided by the step length. Running
    // into it is reported through the error text instead of fullTime.
    EXPECT_EQ(r.steps, 1000 / MatchClock().UpdateTime());
    EXPECT_FALSE(r.fullTime) << "not in a second of play";
    EXPECT_NE(r.error.find("play status"), std::string::npos);
    match.End();
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_EQ(TGameObject::Count(), 0);
}

// In debug mode the ball's readiness test names its state when it changes:
// a set piece waiting for its taker, or ready and waiting for his kick,
// writes its line once, not at every step.
TEST_F(MatchLoopTest, TheDebugLogNamesASetPiecesStateOnceWhenItChanges)
{
    fixture_.m_MatchType = 1;
    fixture_.m_HomeTeam = PlayerClubId;
    fixture_.m_AwayTeam = 1;
    TComputerMatch match(fixture_, 9, 0);
    match.Engine().UpdateAfterSubs(1);
    // Creating the capture also switches logging on, so it has to exist before Play.
    TLogCapture log;
    TMatchRunLimits limits;
    limits.timeLimitMs = 10 * 60 * 1000;
    match.Play(limits);
    match.End();
    int readiness = 0;
    for (size_t i = 0; i < log.lines.size(); ++i) {
        const std::string& l = log.lines[i];
        const bool state = l.rfind("Not Ready", 0) == 0 || l.rfind("Not ready", 0) == 0 || l == "Set-Piece Ready" ||
                           l == "No taker" || l.rfind("Wall Not Ready", 0) == 0;
        if (!state) continue;
        ++readiness;
        // Only neighbouring lines are compared: a state may come back after another line, but the
        // same line twice running means it was written without a change. The test for i == 0 keeps
        // the index from going below the first line.
        EXPECT_TRUE(i == 0 || log.lines[i - 1] != l) << "line " << i << " repeats: " << l;
    }
    EXPECT_GT(readiness, 0) << "no set piece in the minutes played";
}

// An attacker through on goal with the ball at his feet, the defenders left
// behind: within 20 seconds of play the move ends in a goal, a save, a shot
// or a defender's clearance, and one seed plays it the same way twice.
TEST_F(MatchLoopTest, AnAttackerThroughOnGoalEndsTheMoveWithinTwentySeconds)
{
    enum { kNone, kGoal, kSave, kShot, kClearance };
    struct TEnd {
        int how = kNone;
        long long ms = 0;
        float x = 0, z = 0;
    };
    const auto play = [this](std::uint64_t seed) {
        fixture_.m_MatchType = 1;
        fixture_.m_HomeTeam = PlayerClubId;
        fixture_.m_AwayTeam = 1;
        TComputerMatch match(fixture_, seed, 0);
        TMatchEngine& e = match.Engine();
        e.matchstatus = TMatchEngine::kPlaying;
        e.m_PlayStatus = 1;
        TPlayer* attacker = nullptr;
        // Picks the outfield footballer of team 1 with the highest selection number below 11.
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o); p && p->m_team == 1 && !p->IsKeeper() && p->SelectionNo() < 11)
                if (!attacker || p->SelectionNo() > attacker->SelectionNo()) attacker = p;
        TBall* ball = TBall::SelectActiveBall();
        EXPECT_TRUE(attacker && ball);
        // A fatal assertion cannot be used in a lambda that returns a value, so the check above
        // only records the failure. This return avoids the null pointers, and its kNone also fails
        // the caller's first check.
        if (!attacker || !ball) return TEnd{};
        const float dir = static_cast<float>(attacker->GetShootingDirection());
        // The direction picks the goal line and signs the offsets below: goal - dir * Yards(25)
        // lies on the pitch side of either goal, since a dir of -1 makes it goal + Yards(25).
        const float goal = dir > 0 ? static_cast<float>(e.GoalLine1) : static_cast<float>(e.GoalLine2);
        // Everyone but the keepers 35 yards behind him.
        float across = static_cast<float>(e.SideLineL) + Yards(5);
        for (TGameObject* o : TGameObject::List())
            if (auto* p = dynamic_cast<TPlayer*>(o); p && p != attacker && !p->IsKeeper()) {
                // Sixty yards from goal against the attacker's 25 gives the 35 yards. The row
                // starts 5 yards from the side line with 4 yards between neighbours, so nobody is
                // placed on top of another.
                e3d::PositionEntity(p->mesh, across, 0, goal - dir * Yards(60));
                e3d::ResetEntity(p->mesh);
                across += Yards(4);
            }
        e3d::PositionEntity(attacker->mesh, 0, 0, goal - dir * Yards(25));
        e3d::ResetEntity(attacker->mesh);
        // One yard nearer the goal than the attacker, and raised by its radius so that it rests on
        // the ground instead of sinking in.
        e3d::PositionEntity(ball->mesh, 0, ball->radius, goal - dir * Yards(24));
        e3d::ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(0, 0, 0);
        // Possession is part of the set-up: without these ids and the attacking team, the ball
        // would lie near the attacker but not count as his.
        ball->m_iControlledBy = ball->m_iLastTouchedBy = attacker->PersonId();
        e.m_iAttackingTeam = 1;
        TEnd end;
        const long long start = MatchMillisecs();
        while (end.how == kNone && MatchMillisecs() - start < 20000) {
            StepMatch(e);
            const TPlayer* kicker = TPlayer::SelectPlayerById(ball->m_iLastKickedBy);
            // The order decides when one step raises several counts: a step that adds both a goal
            // and a shot ends as a goal. The kicker is tested last and may be null while nobody
            // has kicked.
            if (e.matchscore1 > 0) end.how = kGoal;
            else if (e.saves2 > 0) end.how = kSave;
            else if (e.shots1 > 0) end.how = kShot;
            else if (kicker && kicker->m_team == 2) end.how = kClearance;
            end.ms = MatchMillisecs() - start;
        }
        // Read while the match still lives; it ends with this lambda, and TEnd carries plain
        // values out.
        end.x = ball->GetX(), end.z = ball->GetZ();
        return end;
    };
    // The first call finishes, and its match is destroyed, before the second begins, so the runs
    // share no objects.
    const TEnd first = play(5), second = play(5);
    EXPECT_NE(first.how, kNone) << "the move went on for 20 seconds";
    EXPECT_EQ(first.how, second.how);
    EXPECT_EQ(first.ms, second.ms);
    // Compared exactly, without a tolerance, because even a small drift would mean the seed does
    // not fix the run.
    EXPECT_EQ(first.x, second.x);
    EXPECT_EQ(first.z, second.z);
}

} // namespace
