// The replay viewer's rules: the recording window, stepping at each speed,
// the controller's pace and camera, entering and leaving.
#include "game/match/core/match_clock.h"
#include "game/match/core/match_fixture.h"
#include "game/match/core/replay_frame.h"
#include "game/match/replay/replay_file.h"
#include "game/match/replay/replay_viewer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A game object that keeps the frames it is given and shows them.
class TRecorded : public TGameObject {
public:
    // The position is the frame's index and the text is "F" plus that index, so a test can tell
    // from GetX() or the shown text which frame the viewer applied. With 100 frames the last index
    // is 99.
    explicit TRecorded(int frames)
    {
        obType = kBall;
        mesh = e3d::CreatePivot();
        for (int i = 0; i < frames; ++i) {
            TReplayFrame f;
            f.ftime = i;
            f.x = float(i);
            f.obText = "F" + std::to_string(i);
            frames_.push_back(f);
        }
    }
    void Update() override {}
    void MoveAndGroove() override {}
    void Draw() override {}
    void DoText() override {}
    void AddReplayFrame(int) override {}
    size_t ReplayFrameCount() const override { return frames_.size(); }
    const TReplayFrame* ReplayFrameAt(size_t i) const override { return i < frames_.size() ? &frames_[i] : nullptr; }
    void SetReplayFrames(std::vector<TReplayFrame> frames) override { frames_ = std::move(frames); }
    // The frame shown, by its place.
    int Shown() const { return int(GetX()); }

protected:
    void FreeObjectSpecifics() override {}

private:
    std::vector<TReplayFrame> frames_;
};

class ReplayViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        MatchClock().Reset(10, 1);
    }
    void TearDown() override { TGameObject::FreeObjectsAll(); }
};

TEST_F(ReplayViewerTest, TheWindowKeeps501FramesAtFiveSecondsAndTenMilliseconds)
{
    const int window = ReplayWindowSteps(5000, 10);
    EXPECT_EQ(window, 500);
    TReplayFrames frames;
    // Each step pushes before it trims, so the list briefly holds the 501 kept frames and one
    // more: 502, which is window + 2.
    frames.Reserve(size_t(window) + 2);
    for (int step = 1; step <= 2000; ++step) {
        TReplayFrame f;
        f.ftime = step;
        frames.PushBack(f);
        // A frame exactly at the limit stays. At step 2000 the limit is 1500, so 1500 to 2000
        // remain, which is 501 frames and not 500.
        frames.TrimBefore(step - window);
    }
    EXPECT_EQ(frames.Size(), 501u);
    EXPECT_EQ(frames.Front().ftime, 1500);
    EXPECT_EQ(frames.Back().ftime, 2000);
}

TEST_F(ReplayViewerTest, EachSpeedStepsItsFramesAtItsPace)
{
    struct Case {
        float speed;
        int start;                   // the frame shown first
        std::vector<long long> times; // when asked
        std::vector<int> shown;      // the frame shown after each
    };
    // The first call steps at once, so a start at 0 shows frame 1. At speed 1 the call at 1005
    // comes too early and holds the frame, and 1010 moves on. At -4.4 the wait is 44 ms: 1040
    // still shows 49, 1045 shows 48.
    const std::vector<Case> cases{
        // One frame per step time (10 ms).
        {1, 0, {1000, 1005, 1010, 1019, 1020}, {1, 1, 2, 2, 3}},
        // Three frames a step, at most every 1 ms.
        {0.1f, 0, {1000, 1000, 1001}, {3, 3, 6}},
        {-0.1f, 50, {1000, 1001}, {47, 44}},
        // Slow motion: one frame every 2 to 3.6 step times; back likewise.
        {2, 0, {1000, 1019, 1020}, {1, 1, 2}},
        {-4.4f, 50, {1000, 1040, 1045}, {49, 49, 48}},
        // Both ends hold.
        {1, 99, {1000, 1010}, {99, 99}},
        {-1, 0, {1000, 1010}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        TGameObject::FreeObjectsAll();
        TRecorded* o = TGameObject::Make<TRecorded>(100);
        // The reset puts every object's place back to 0, so it has to run before the case's own
        // start is set. Each case also begins again at time 1000, although the one before may have
        // ended later.
        TGameObject::ResetReplayFramesAll();
        o->currReplayLink = size_t(c.start);
        std::vector<int> shown;
        for (long long t : c.times) {
            TGameObject::ReplayStepAll(c.speed, t);
            shown.push_back(o->Shown());
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ReplayViewerTest, TheControllerPausesSlowsAndWinds)
{
    struct Case {
        bool pass, lob;
        float x;
        bool step;
        float speed;
    };
    const Case cases[] = {
        {true, false, 0.0f, false, 0},  // pass held, stick centred: pause
        {false, true, 0.9f, false, 0},  // lob held: pause (the camera moves)
        {true, false, 1.0f, true, 2},   // slow motion forward 2 .. 3.6
        {true, false, 0.2f, true, 3.6f},
        {true, false, -0.2f, true, -4.4f}, // back -4.4 .. -6
        {true, false, -1.0f, true, -6},
        {false, false, 0.1f, true, 1},  // normal speed
        {false, false, 0.5f, true, 0.1f}, // fast forward
        {false, false, -0.5f, true, -0.1f}, // fast rewind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pass) + std::to_string(c.lob) + " " + std::to_string(c.x));
        const TReplayPace pace = ReplayPaceFor(c.pass, c.lob, c.x);
        EXPECT_EQ(pace.step, c.step);
        // A pause has no speed worth checking; the 0 in those rows only fills the field.
        if (c.step) EXPECT_FLOAT_EQ(pace.speed, c.speed);
    }
}

TEST_F(ReplayViewerTest, TheOrbitWrapsAndTheHeightStaysInRange)
{
    TMatchEngine engine(TEngineIni::FromLines({}));
    engine.replaycamdirection = 359;
    engine.replaycamy = 950;
    // One full push raises the camera by 6, from 950 to 956, and the direction passes the end of
    // the circle.
    EXPECT_TRUE(TurnReplayCamera(engine, 1, 1, 1, 200, 1000));
    EXPECT_EQ(engine.replaycamdirection, 1) << "360 wraps to 1";
    EXPECT_EQ(engine.replaycamy, 956);
    EXPECT_TRUE(TurnReplayCamera(engine, -1, 0, 1, 200, 1000));
    EXPECT_EQ(engine.replaycamdirection, 360) << "below 1 wraps to 360";
    // Twenty pushes of 6 from 956 would give 1076. The eighth would already reach 1004, so the
    // height stops at 1000 and stays there.
    for (int i = 0; i < 20; ++i) TurnReplayCamera(engine, 0, 1, 1, 200, 1000);
    EXPECT_EQ(engine.replaycamy, 1000);
    EXPECT_FALSE(TurnReplayCamera(engine, 0.4f, -0.4f, 1, 200, 1000)) << "a stick near the centre moves nothing";
    engine.FreeEngine();
}

TEST_F(ReplayViewerTest, EnteringRewindsAndLeavingReturnsToTheNewestFrame)
{
    TMatchEngine engine(TEngineIni::FromLines({}));
    TRecorded* o = TGameObject::Make<TRecorded>(11);
    // Starting at the newest frame makes the rewind visible: the reset has to bring the place from
    // 10 to 0.
    o->currReplayLink = 10;
    TGameObject::ResetReplayFramesAll();
    EXPECT_EQ(o->currReplayLink, 0u);
    TGameObject::ReplayStepAll(1, 1000);
    EXPECT_EQ(o->m_sReplayText, "F1");
    engine.matchstatus = TMatchEngine::kReplay;
    // The step above left frame 1 on show, so frame 10 can only come from leaving. Without a
    // replay file the engine goes back to the menu.
    engine.ExitReplay();
    EXPECT_EQ(o->Shown(), 10);
    EXPECT_EQ(engine.matchstatus, TMatchEngine::kMenu);
    // A replay file's viewer ends the player.
    TReplay file;
    engine.replayfile = &file;
    engine.matchstatus = TMatchEngine::kReplay;
    engine.ExitReplay();
    EXPECT_EQ(engine.matchstatus, TMatchEngine::kEnded);
    // The file is declared after the engine and so is destroyed first. The engine must not keep a
    // pointer to it.
    engine.replayfile = nullptr;
    engine.FreeEngine();
}

TEST_F(ReplayViewerTest, TheViewerOpensOnlyAboveTenFrames)
{
    for (const auto& [frames, open] : {std::pair{10, false}, std::pair{11, true}}) {
        TGameObject::FreeObjectsAll();
        TGameObject::Make<TRecorded>(frames);
        // The second object has plenty of frames in both cases, yet with 10 frames in the first
        // the viewer stays shut. One long recording is not enough to open it.
        TGameObject::Make<TRecorded>(500);
        EXPECT_EQ(TGameObject::ReplayAvailable(), open) << frames;
    }
}

} // namespace
