// The race on the 3D course, on the null backend with a career database:
// the runners' lanes, coats and silks, the camera held at the finish post,
// the bugle of a new race day, and the one outcome a seed gives whether the
// race is drawn or not, paused or not, watched to the end or left midway.
#include "app/random.h"
#include "stable_test_support.h"
#include "engine3d/scene/global.h"
#include "game/life/horse.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_globals.h"
#include "game/sidegames/race_horse.h"
#include "game/sidegames/race_scene.h"
#include "game/sidegames/stable_screen.h"
#include "game/worldcore/db_helpers.h"
#include "platform/input.h"
#include "platform/system.h"

#include <functional>
#include <map>

namespace {

using stabletest::StableTest;

// The stable's race day with the course's 3D race installed.
class RaceCourseTest : public StableTest {
protected:
    void SetUp() override
    {
        StableTest::SetUp();
        // The game's files are found under the data folder only beside a save folder.
        savedSaveLoc_ = gSaveLoc;
        gSaveLoc = tmp_.str();
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        camera_match.reset();
        SetUpMatchEngineGlobals();
        FxSeedRnd(7);
        SetRaceSeam(&seam3d_);
    }
    void TearDown() override
    {
        StableTest::TearDown();
        SetRaceSeam(nullptr);
        camera_match.reset();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        gSaveLoc = savedSaveLoc_;
    }

    // The stable opened, the user's horse entered and a win bet of 100 on
    // the first runner, then Play.
    void OpenBetAndPlay()
    {
        GoHorseRacing();
        ASSERT_TRUE(horseengine);
        tbl_StableOwned->SelectItem(tbl_StableOwned->FindData(1));
        ButtonStableRaceHorse();
        tbl_StableRunners->SelectItem(0);
        cmb_StableBetAmount->SelectItem(3);
        ButtonStableBet();
        ButtonStablePlay();
    }

    // What the race leaves in the career: every horse's prize total, last
    // place in its form and energy, the user's cash and the next race.
    struct TOutcome {
        std::map<int, std::string> horses;
        int cash = 0, raceno = 0;
        bool operator==(const TOutcome&) const = default;
    };
    static TOutcome Outcome()
    {
        TOutcome out;
        TStatement st = db.Prepare("SELECT id, prize, form5, energy FROM horse");
        while (st.Next())
            out.horses[st.Int(0)] = std::to_string(st.Int(1)) + "/" + std::to_string(st.Int(2)) + "/" +
                                    std::to_string(st.Double(3));
        out.cash = GetCash();
        out.raceno = GetDatabaseInt("raceno", "racedata", 1);
        return out;
    }

    // Steps the 3D race by whole frames of one step each until it is over;
    // during(step) may pause, resume or leave. Returns the steps run.
    int RunFrames(const std::function<void(int)>& during = nullptr)
    {
        int frames = 0;
        while (horseengine && horseengine->racestatus != 5 && frames < 100000) {
            if (during) during(frames);
            if (!horseengine) break;
            horseengine->Frame(update_time);
            ++frames;
        }
        return frames;
    }

    TRaceSeam3D seam3d_;
    std::string savedSaveLoc_;
};

TEST_F(RaceCourseTest, RunnersTakeTheirLanesInTheirColoursAndTheCameraStopsAtThePost)
{
    OpenBetAndPlay();
    ASSERT_TRUE(horseengine->scene);
    ASSERT_TRUE(horseengine->scene->horse) << "Media/Horse/Horse.kqf";
    EXPECT_FLOAT_EQ(horseengine->nose, TRaceCourse::kNoseOffset) << "half the model's length";
    EXPECT_EQ(horseengine->racestatus, 2);
    EXPECT_EQ(horseengine->scene->l_Railings.size(), 200u);
    const auto objects = TGameObject::List();
    ASSERT_EQ(static_cast<int>(objects.size()), horseengine->runners);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto* h = dynamic_cast<TGameHorse*>(objects[i]);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->lane, static_cast<int>(i) + 1);
        EXPECT_FLOAT_EQ(e3d::EntityX(h->mesh), 48.0f * h->lane - 650.0f);
        EXPECT_TRUE(h->m_HorseTex) << "the coat uploaded from memory";
    }
    float highest = 0;
    RunFrames([&](int) {
        if (camera_match) highest = std::max(highest, e3d::EntityZ(camera_match));
    });
    EXPECT_EQ(horseengine->racestatus, 5);
    EXPECT_GT(highest, 9000.0f);
    EXPECT_LE(highest, 10000.0f);
    EXPECT_EQ(TGameObject::Count(), 0) << "the runners leave the course";
}

// A runner's name starts where the point ahead of him is projected, kept
// 4 pixels inside either side of the screen; a runner off the screen has
// none (the labels of a pack off the left edge piled up there).
TEST(RaceLabels, ANameShowsWholeOnTheScreenOrNotAtAll)
{
    struct Case {
        float projected;
        int width;
        float x;
    };
    for (const Case& c : {Case{300, 80, 300}, Case{2, 80, 4}, Case{760, 80, 716}, Case{-1, 80, -1},
                          Case{-300, 80, -1}, Case{800, 80, -1}, Case{900, 80, -1}})
        EXPECT_FLOAT_EQ(RaceLabelX(c.projected, c.width, 800), c.x) << c.projected;
}

TEST(RaceColours, CoatBySecondLetterAndTheSilksCascade)
{
    const struct {
        const char* name;
        TRaceColour coat;
    } coats[] = {{"Ha", {150, 80, 0}},   {"Bella", {10, 10, 10}}, {"Wind", {125, 75, 15}}, {"Rose", {125, 65, 0}},
                 {"Run", {100, 70, 30}}, {"Flash", {200, 200, 200}}, {"Arrow", {128, 128, 128}},
                 {"Storm", {80, 50, 5}}, {"E", {80, 50, 5}},         {"", {80, 50, 5}}};
    for (const auto& c : coats) EXPECT_EQ(CoatColour(c.name), c.coat) << c.name;
    EXPECT_EQ(JockeyColour(5), (TRaceColour{0, 255, 255}));
    EXPECT_EQ(JockeyColour(9), (TRaceColour{175, 5, 150}));

    // Coat key, first silks key, second silks key, and a colour of neither.
    auto pix = std::make_shared<TPixmap>(4, 1, PF_RGBA8888);
    const uint32_t keys[4] = {0xFFAA6400u, 0xFF00FF00u, 0xFF00FFFFu, 0xFF123456u};
    for (int x = 0; x < 4; ++x) pix->WritePixel(x, 0, keys[x]);
    // A cyan first colour: its pixels are then taken by the second colour too.
    RecolourHorse(*pix, {10, 10, 10}, JockeyColour(5), JockeyColour(1));
    EXPECT_EQ(pix->ReadPixel(0, 0), 0xFF0A0A0Au);
    EXPECT_EQ(pix->ReadPixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(pix->ReadPixel(2, 0), 0xFFFF0000u);
    EXPECT_EQ(pix->ReadPixel(3, 0), 0xFF123456u);
}

TEST_F(RaceCourseTest, TheCoatTextureHoldsTheThreeKeyColours)
{
    const PixmapPtr pix = LoadPixmapPNG(testsupport::dataDir() + "Media/Horse/HorseTex2.png");
    ASSERT_TRUE(pix);
    std::map<uint32_t, int> counts;
    for (int y = 0; y < pix->Height(); ++y)
        for (int x = 0; x < pix->Width(); ++x) ++counts[pix->ReadPixel(x, y) & 0xFFFFFFu];
    for (uint32_t key : {0xAA6400u, 0x00FF00u, 0x00FFFFu}) EXPECT_GT(counts[key], 0) << std::hex << key;
}

TEST_F(RaceCourseTest, ANewRaceDaysFirstRaceSoundsTheBugleAndTheNextRaceDoesNot)
{
    OpenBetAndPlay();
    EXPECT_EQ(horseengine->bugles, 1);
    RunFrames();
    ButtonStablePlay(); // the day's second race
    EXPECT_EQ(horseengine->racestatus, 4);
    EXPECT_EQ(raceno, 2);
    EXPECT_EQ(horseengine->bugles, 1);
}

// The same seed, the same places, prizes and cash: without pictures, on the
// course, paused at a step and resumed (the pause owes no steps), and left
// or quit in the middle of the race (the rest is run without pictures).
TEST_F(RaceCourseTest, OneSeedOneOutcomeHoweverTheRaceIsWatched)
{
    SetRaceSeam(nullptr);
    OpenBetAndPlay();
    ASSERT_EQ(horseengine->racestatus, 5);
    const TOutcome expected = Outcome();
    EXPECT_EQ(expected.raceno, 2);
    const int cashBefore = 100000 - 100;

    const struct {
        const char* how;
        std::function<void(int)> during;
    } ways[] = {
        {"on the course", nullptr},
        {"paused at step 50 for 40 frames",
         [](int frame) {
             if (frame == 50) horseengine->PauseRace();
             if (frame == 90) {
                 EXPECT_EQ(horseengine->backlogMs, 0);
                 horseengine->UnPauseRace();
             }
         }},
        {"home at step 60",
         [](int frame) {
             if (frame == 60) EndRacing(0);
         }},
        {"quit at step 60",
         [](int frame) {
             if (frame == 60) SettleHorseBets();
         }},
    };
    for (const auto& way : ways) {
        TearDown();
        SetUp();
        OpenBetAndPlay();
        ASSERT_EQ(GetCash(), cashBefore) << way.how;
        ASSERT_EQ(horseengine->racestatus, 2) << way.how;
        RunFrames(way.during);
        EXPECT_EQ(Outcome(), expected) << way.how;
        if (horseengine && horseengine->racestatus == 5) {
            // Settled once: a second finish pays nothing more.
            horseengine->FinishRace();
            EXPECT_EQ(GetCash(), expected.cash) << way.how;
        }
    }
}

// A quick tap of Escape that comes and goes between two slow frames, its hit
// already taken by the main loop, still pauses the race, and the next resumes it.
TEST_F(RaceCourseTest, ATapOfEscapeBetweenTwoFramesPausesAndTheNextResumes)
{
    OpenBetAndPlay();
    ASSERT_TRUE(horseengine && horseengine->scene);
    RaceFrame(update_time);
    ASSERT_EQ(horseengine->racestatus, 2);
    auto tap = [] {
        PostKeyDown(KEY_ESCAPE);
        PostKeyUp(KEY_ESCAPE);
        EXPECT_EQ(KeyHit(KEY_ESCAPE), 1);
    };
    tap();
    RaceFrame(update_time);
    EXPECT_EQ(horseengine->racestatus, 10);
    RaceFrame(update_time);
    EXPECT_EQ(horseengine->racestatus, 10);
    tap();
    RaceFrame(update_time);
    EXPECT_EQ(horseengine->racestatus, 2);
}

TEST_F(RaceCourseTest, APausedRaceStandsStill)
{
    OpenBetAndPlay();
    for (int i = 0; i < 20; ++i) horseengine->Frame(update_time);
    horseengine->PauseRace();
    EXPECT_EQ(GetMatchEngineStatus(), 10);
    const int lead = horseengine->GetWinningZ();
    EXPECT_EQ(horseengine->Frame(10 * update_time), 0);
    EXPECT_EQ(horseengine->GetWinningZ(), lead);
    horseengine->UnPauseRace();
    // A long stall is not made up at once.
    EXPECT_LE(horseengine->Frame(10000), THorseEngine::kMaxBacklogMs / update_time);
}

} // namespace
