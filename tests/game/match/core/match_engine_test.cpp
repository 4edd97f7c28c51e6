// The engine's skeleton: its clock and step, its construction defaults and
// texts, the match port while it exists, and two runs of one seed.
#include "app/random.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/engine/step_driver.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/ports.h"
#include "match_fixture.h"

namespace {

using matchtest::TTraced;

// Runs the engine without screens and checks how time, steps and lifetime hang together.
// Constructing an engine sets the match clock from the fixture's rate and speed; StepMatch then
// advances it by one step, and the step driver turns frame milliseconds into whole steps while the
// match is playing. The port follows the engine's lifetime, so the tests keep each engine in a
// scope or a pointer they can end. SeededRun puts clock, driver, objects and generator together to
// compare whole runs.
class MatchEngineTest : public matchtest::MatchCoreTest {};

TEST_F(MatchEngineTest, TheClockStepsAtTheProgramsRateFromAnEpoch)
{
    // The fixture's 100 updates a second make a step of 1000 / 100 = 10 ms, and its speed of 60
    // becomes the factor 0.6.
    TMatchEngine engine{TEngineIni::FromLines({})};
    EXPECT_EQ(update_time, 10);
    EXPECT_EQ(MatchClock().UpdateTime(), 10);
    EXPECT_EQ(MatchClock().GameSpeed(), 0.6f);
    EXPECT_EQ(GetGameSpeed(), MatchClock().GameSpeed()) << "the shell's factor during a match";
    const long long start = MatchMillisecs();
    EXPECT_EQ(start, TMatchClock::kEpoch);
    // Stands for a time stamp that was never set. If the clock started near 0, such a stamp would
    // look like something that has just happened.
    const long long stampZero = 0;
    StepMatch(engine);
    EXPECT_GT(MatchMillisecs() - stampZero, 1000000) << "a stamp of 0 is long past at step 1";
    for (int i = 1; i < 100; ++i) StepMatch(engine);
    EXPECT_EQ(MatchMillisecs() - start, 1000);
    EXPECT_EQ(engine.replayframecount, 100);
}

TEST_F(MatchEngineTest, TheDriverStepsOnlyWhilePlayingAndDiscardsTheRest)
{
    TMatchEngine engine{TEngineIni::FromLines({})};
    TStepDriver driver;
    engine.matchstatus = TMatchEngine::kMenu;
    EXPECT_EQ(driver.Frame(engine, 500), 0);
    EXPECT_EQ(MatchMillisecs(), TMatchClock::kEpoch) << "no time passes in the menu";
    engine.matchstatus = TMatchEngine::kPlaying;
    // 25 ms give two steps and leave 5; 4 more make 9, too few for a step, and 1 more makes the 10
    // for the next. The 500 ms spent in the menu add nothing.
    EXPECT_EQ(driver.Frame(engine, 25), 2);
    EXPECT_EQ(driver.Backlog(), 5);
    EXPECT_EQ(driver.Frame(engine, 4), 0);
    EXPECT_EQ(driver.Frame(engine, 1), 1);
    // A stalled frame is not made up in full.
    EXPECT_EQ(driver.Frame(engine, 5000), TStepDriver::kMaxBacklogMs / 10);
    // A pause during a step ends the frame's steps.
    auto* pauser = TGameObject::Make<TTraced>(trace, "pauser");
    pauser->onUpdate = [&] { engine.PauseGame(); };
    // 100 ms would be ten steps, but the pause in the first one stops the rest, and the next menu
    // frame leaves no backlog to replay on resuming.
    EXPECT_EQ(driver.Frame(engine, 100), 1);
    EXPECT_EQ(engine.matchstatus, TMatchEngine::kMenu);
    EXPECT_EQ(driver.Frame(engine, 100), 0);
    EXPECT_EQ(driver.Backlog(), 0);
}

TEST_F(MatchEngineTest, ConstructionDefaultsAndTexts)
{
    TMatchEngine engine{TEngineIni::FromLines({"cShrinkage=0.5"})};
    EXPECT_EQ(engine.matchstatus, 0);
    EXPECT_EQ(engine.half, 1);
    EXPECT_EQ(engine.m_iShootOutPenNumber, -1);
    EXPECT_EQ(engine.camy, 200);
    EXPECT_EQ(engine.camr, 10);
    EXPECT_EQ(engine.cam_fov, 64);
    EXPECT_EQ(engine.replaycamy, 500);
    EXPECT_EQ(engine.replaycamr, 30);
    EXPECT_EQ(engine.autopass, 1);
    EXPECT_EQ(engine.manualmovement, 1);
    EXPECT_EQ(engine.manualkicks, 1);
    EXPECT_EQ(engine.astar_cols, 25);
    EXPECT_EQ(engine.astar_rows, 50);
    EXPECT_EQ(engine.Grid.size(), 25u);
    EXPECT_EQ(engine.Grid[24].size(), 50u);
    EXPECT_EQ(engine.replayframecount, 0);
    EXPECT_EQ(engine.cShrinkage, 0.5f) << "the tuning is read at construction";
    EXPECT_EQ(engine.cReplayLength, 5000);
    // The texts end as the heads-up display shows them.
    EXPECT_EQ(engine.strHiScore.substr(engine.strHiScore.size() - 2), ": ");
    EXPECT_EQ(engine.pointstring.substr(engine.pointstring.size() - 2), ": ");
    EXPECT_FALSE(engine.halfstring.empty());
}

TEST_F(MatchEngineTest, TheMatchPortRunsOnlyWhileAnEngineExists)
{
    EXPECT_FALSE(Match().Running());
    EXPECT_EQ(matchengine, nullptr);
    {
        TMatchEngine engine{TEngineIni::FromLines({"cRatingGoals=21", "cRatingReds=-12"})};
        TFixture* none = nullptr;
        engine.SetUpEngine(none, 1, 1, 0);
        EXPECT_EQ(matchengine, &engine);
        EXPECT_TRUE(Match().Running());
        EXPECT_TRUE(Match().TeamMode());
        EXPECT_TRUE(Match().QuickMatch());
        EXPECT_EQ(Match().RatingWeights().goals, 21.0f);
        EXPECT_EQ(Match().RatingWeights().reds, -12.0f);
        EXPECT_EQ(Match().Half(), 1);
        // Frees what the engine set up, not the engine itself: matchengine keeps pointing at it
        // until the end of this block destroys it.
        engine.FreeEngine();
        EXPECT_TRUE(Match().Running()) << "until the engine is released";
    }
    EXPECT_FALSE(Match().Running());
    EXPECT_EQ(matchengine, nullptr);
}

TEST_F(MatchEngineTest, FreeEngineFreesEveryGameObject)
{
    auto engine = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
    TGameObject::Make<TTraced>(trace, "A");
    TGameObject::Make<TTraced>(trace, "B");
    engine->FreeEngine();
    EXPECT_EQ(TGameObject::Count(), 0);
    // The trace is compared after the engine is gone, so a second free of A or B by its destructor
    // would show.
    engine.reset();
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Free", "B.Free"}));
}

// Objects that draw from the game's generator and move by it: one seed
// gives the same positions, step for step, in two runs.
std::vector<float> SeededRun(std::vector<std::string>& trace, std::uint64_t seed)
{
    SeedRnd(seed);
    TMatchEngine engine{TEngineIni::FromLines({})};
    engine.matchstatus = TMatchEngine::kPlaying;
    std::vector<TTraced*> objects;
    for (int i = 0; i < 3; ++i) {
        auto* o = TGameObject::Make<TTraced>(trace, "o");
        // Captures the pointer by value, because the callback runs long after this loop variable
        // is gone.
        o->onUpdate = [o] { e3d::PositionEntity(o->mesh, o->GetX(), 0, o->GetZ() + float(Rnd(-1.0, 1.0))); };
        objects.push_back(o);
    }
    std::vector<float> path;
    TStepDriver driver;
    for (int frame = 0; frame < 200; ++frame) {
        // Frames of 16 ms against steps of 10 give one or two steps each, with the remainder
        // carried: five frames make eight steps, and 200 frames make 320.
        driver.Frame(engine, 16);
        for (auto* o : objects) path.push_back(o->GetZ());
    }
    path.push_back(float(MatchMillisecs()));
    engine.FreeEngine();
    return path;
}

TEST_F(MatchEngineTest, OneSeedGivesTwoIdenticalRuns)
{
    const auto first = SeededRun(trace, 77);
    const auto second = SeededRun(trace, 77);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, SeededRun(trace, 78));
}

TEST_F(MatchEngineTest, TheNullAudioIsSilentAndTheRealOneIsInstalledByTheGame)
{
    EXPECT_FALSE(MatchAudio().Playing(TMatchChannel::Whistle));
    TPlatformMatchAudio real;
    SetMatchAudio(&real);
    EXPECT_EQ(&MatchAudio(), &real);
    // One second of silent mono samples, long enough to be still playing when the next line asks.
    MatchAudio().Play(TMatchChannel::Whistle, CreateSound(std::vector<int16_t>(44100, 0), 1, 44100));
    EXPECT_TRUE(MatchAudio().Playing(TMatchChannel::Whistle));
    MatchAudio().Stop(TMatchChannel::Whistle);
    EXPECT_FALSE(MatchAudio().Playing(TMatchChannel::Whistle));
    // The installed audio is held by address, so it has to be taken out before the local object
    // ends.
    SetMatchAudio(nullptr);
    EXPECT_NE(&MatchAudio(), &real);
}

} // namespace
