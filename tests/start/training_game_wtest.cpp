// Training in the real game's window: a footballer's career of the small
// test world, 3D training on. Home, Training, the dribbling challenge: the
// match screen, Play: the challenge bar, cones and domes on the pitch, the
// countdown falls while the user runs with the arrow keys; at the end the
// menu shows the points, Play returns to the training screen, and the save
// holds the high score and the dribbling the points gave. The test runs a
// copy of this program as the game, beside a data folder whose world is the
// small test world.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/view/match_looks.h"
#include "game/match/training/challenges.h"
#include "game/model/null_member.h"
#include "game/screens/training_screen.h"
#include "game/world/core/db_helpers.h"
#include "gui/label.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_TRAINING_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

std::string TrainingState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    if (const TMatchEngine* e = matchengine) {
        int cones = 0;
        for (TGameObject* o : TGameObject::List()) cones += o->obType == TGameObject::kCone;
        out << " ctype=" << e->challenge_type << " ctime=" << e->challenge_time << " cpoints=" << e->challenge_points
            << " half=" << e->half << " objects=" << cones << " ps=" << e->m_PlayStatus
            << " mins=" << e->matchmin << " stadium=" << (looks::LooksScene().stadium ? 1 : 0)
            << " fans=" << (looks::LooksScene().fans ? 1 : 0);
    }
    std::string nulls;
    for (const std::string& name : NullMembersReached()) nulls += (nulls.empty() ? "" : ",") + name;
    out << " nulls=" << gadgetstate::Encode(nulls.empty() ? "-" : nulls);
    if (db.IsOpen() && PlayerId > 0) {
        out << " drib=" << static_cast<int>(std::lround(GetDatabaseFloat("dribblingF", "person", PlayerId) * 100));
        for (int type : {11, 12}) out << " hs" << type << "=" << GetDatabaseInt("highscore", "challengescores", type);
    }
    out << " tip=" << gadgetstate::Encode(lbl_TrainingChallenge_Tip ? lbl_TrainingChallenge_Tip->GetText() : "-");
    return out.str();
}

TEST(TrainingGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerOnFirstStart([] {
        UpdateDatabaseInt("gameoptions", "optraining3D", 1, 1);
        vek_SetScreen("homescreen", 1);
    }, nullptr, false);
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        play();
        statefile::WriteOnChange(TrainingState());
    };
    statefile::RunGameWritingState(TrainingState);
}

// --- The test side ------------------------------------------------------------------------

// The training screen's challenge briefing panel.
constexpr int kBriefingX = 200, kBriefingY = 190, kBriefingW = 400, kBriefingH = 170;

class TrainingGame : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // The game's window shows the career's home screen (home is its state),
    // then a click on Training opens the training screen.
    static void HomeThenTraining(Game& game, WindowDriver& d, State& home)
    {
        d.PassKitScreens(false);
        ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
        home = d.Now();
        ASSERT_TRUE(
            d.ClickGadget("navpanel/btn_Training", [](const State& s) { return s.screen() == "trainingscreen"; }, 60))
            << d.Trace();
    }
};

TEST_F(TrainingGame, TheDribblingChallengeIsPlayedIn3DAndItsScoreKept)
{
    Game game(exe_, home_.path(), {"--gtest_filter=TrainingGameChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Training", "trainingpanel2/btn_Training_Dribbling",
                                     WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State home;
    ASSERT_NO_FATAL_FAILURE(HomeThenTraining(game, d, home));
    const int dribblingBefore = home.num("drib");
    const Geometry g = WindowGeometry(id);
    Sleep(500);
    const Shot trainingBefore(g);
    ASSERT_TRUE(d.ClickGadget("trainingpanel2/btn_Training_Dribbling",
                              [](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 120))
        << d.Trace();
    const State menu = d.Now();
    EXPECT_TRUE(menu["ctype"] == "11" || menu["ctype"] == "12") << menu["ctype"];
    const std::string type = menu["ctype"];
    EXPECT_EQ(menu.num("objects"), 70 + 20) << "35 pairs of cones and 20 domes";
    const int startTime = menu.num("ctime");
    EXPECT_GE(startTime, 30);

    // Play: the countdown falls while the user runs with the arrow keys.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("ctime") < startTime; }, 30)) << d.Trace();
    const Shot playing(g);
    KeepShot(playing, "training_challenge.png");
    // The challenge bar along the top in its green blend.
    int bar = 0;
    for (int x = 200; x < 600; x += 4) {
        const Rgb c = RgbOf(playing.at(x, 20));
        bar += c.g > c.r + 40 && c.g > c.b + 40;
    }
    EXPECT_GT(bar, 50) << "no challenge bar";
    for (const char* key : {"Right", "Up", "Left", "Down"}) {
        Xdo(std::string("keydown --window ") + id + " " + key);
        Sleep(1500);
        Xdo(std::string("keyup --window ") + id + " " + key);
    }
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.num("ctime") == 0; }, startTime + 120.0))
        << d.Trace();
    const int points = d.Now().num("cpoints");

    // Play: back on the training screen; the save holds the score.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "trainingscreen"; },
                              60))
        << d.Trace();
    const State after = d.Now();
    // The briefing panel now shows the points and the gain.
    Sleep(500);
    const Shot trainingAfter(g);
    KeepShot(trainingAfter, "training_after_challenge.png");
    EXPECT_GT(ShotsDiffer(trainingBefore, trainingAfter, kBriefingX, kBriefingY, kBriefingW, kBriefingH, 1), 0.02)
        << "the challenge labels did not change";
    EXPECT_EQ(after.num("hs" + type), points);
    EXPECT_NEAR(after.num("drib"), std::min(10000, dribblingBefore + static_cast<int>(training::ChallengeGain(points) * 100)),
                2);
    EXPECT_NE(after.text("tip").find(" +"), std::string::npos) << "the gain is shown: " << after.text("tip");
    EXPECT_EQ(after["nulls"].find("setUpChallenge"), std::string::npos) << after["nulls"];
    EXPECT_EQ(after["nulls"].find("doChallengeScore"), std::string::npos) << after["nulls"];
    EXPECT_EQ(after["nulls"].find("PlayTrainingMatch"), std::string::npos) << after["nulls"];
    EXPECT_TRUE(game.running());
}

// Indoor training by real clicks: kit screen, match screen, Play; Esc in
// the tunnel at half time and at the end, Play again; the user passes when
// a set piece waits for him; the 40 minutes are
// played without a stadium or crowd.
TEST_F(TrainingGame, IndoorTrainingIsPlayedToItsEnd)
{
    Game game(exe_, home_.path(), {"--gtest_filter=TrainingGameChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Training", "trainingpanel2/btn_Training_Indoor",
                                     WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State home;
    ASSERT_NO_FATAL_FAILURE(HomeThenTraining(game, d, home));
    ASSERT_TRUE(d.ClickGadget("trainingpanel2/btn_Training_Indoor", [](const State& s) { return s["match"] == "9"; }, 120))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay,
                              [](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 60))
        << d.Trace();
    int maxMinute = 0;
    bool stadiumSeen = false;
    int setPiecePolls = 0;
    for (int period = 0; period < 2; ++period) {
        SCOPED_TRACE(period);
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
        // Play to the end of the period: the sides walk to the tunnel.
        ASSERT_TRUE(d.Await([&](const State& s) {
            maxMinute = std::max(maxMinute, s.num("mins"));
            stadiumSeen = stadiumSeen || s["stadium"] != "0" || s["fans"] != "0";
            // A set piece the user is to take waits for him: he passes (X).
            const int ps = s.num("ps");
            setPiecePolls = ps >= 3 && ps <= 6 ? setPiecePolls + 1 : 0;
            if (setPiecePolls > 0 && setPiecePolls % 30 == 0) Xdo("key --window " + id + " x");
            return s["ps"] == "9" && s.num("mins") >= (period == 0 ? 20 : 40);
        }, 300)) << d.Trace() << "\nlast state: " << d.Now()["ps"] << " min " << d.Now()["mins"] << " half " << d.Now()["half"] << " match " << d.Now()["match"] << " ctime "
                 << d.Now()["ctime"];
        Xdo("key --window " + id + " Escape");
        ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
    }
    EXPECT_GE(maxMinute, 40);
    EXPECT_FALSE(stadiumSeen) << "indoors there is no stadium and no crowd";
    EXPECT_EQ(d.Now()["half"], "0");
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "trainingscreen"; },
                              60))
        << d.Trace();
    EXPECT_TRUE(game.running());
}

} // namespace
