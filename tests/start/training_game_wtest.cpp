// Training in the real game's window: a footballer's career of the small
// test world, 3D training on. Home, Training, the dribbling challenge: the
// match screen, Play: the challenge bar, cones and domes on the pitch, the
// countdown falls while the user runs with the arrow keys; at the end the
// menu shows the points, Play returns to the training screen, and the save
// holds the high score and the dribbling the points gave. Outdoor training:
// its six set-piece buttons and debug mode's F key. Indoor training: played
// to its end with a silent crowd, the user's abilities grown in the save.
// The test runs a copy of this program as the game, beside a data folder
// whose world is the small test world.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/player.h"
#include "game/match/play/ball.h"
#include "game/match/view/match_looks.h"
#include "game/match/window/training_setup.h"
#include "game/match/training/challenges.h"
#include "game/model/null_member.h"
#include "game/screens/training_screen.h"
#include "game/worldcore/db_helpers.h"
#include "gui/button.h"
#include "gui/label.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_TRAINING_GAME_CHILD";

// The person's sixteen skill columns in the save.
constexpr const char* kSkills[] = {"tacklingF", "shootingF", "passingF",   "headingF",      "crossingF", "dribblingF",
                                   "setpieceF", "weakfootF", "flairF",     "controlF",      "paceF",     "accelerationF",
                                   "strengthF", "staminaF",  "positioningF", "visionF"};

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
            << " fans=" << (looks::LooksScene().fans ? 1 : 0) << " att=" << e->m_iAttackingTeam;
        if (const TBall* ball = TBall::SelectActiveBall()) {
            out << " taker=" << ball->m_iSetPieceTaker << " ctrl=" << ball->m_iControlledBy << " user=" << PlayerId;
            // How far the ball is from the user's footballer, in yards.
            if (const TPlayer* me = TPlayer::SelectPlayerById(PlayerId))
                out << " balld="
                    << static_cast<int>(std::hypot(ball->GetX() - me->GetX(), ball->GetZ() - me->GetZ()) / e->pitchscale);
            // Whether it lies within the pitch's lines (a parked ball is far outside).
            out << " ballin="
                << (ball->GetX() > e->SideLineL && ball->GetX() < e->SideLineR && ball->GetZ() > e->GoalLine2 &&
                    ball->GetZ() < e->GoalLine1);
        }
    }
    std::string captions;
    for (const vek_TButton* b : {btn_Training_FreeKick1, btn_Training_FreeKick2, btn_Training_Corner1,
                                 btn_Training_Corner2, btn_Training_Penalty1, btn_Training_Penalty2})
        captions += std::string(captions.empty() ? "" : "|") + (b && b->gLabel ? b->gLabel->GetText() : "?");
    out << " caps=" << gadgetstate::Encode(captions);
    std::string nulls;
    for (const std::string& name : NullMembersReached()) nulls += (nulls.empty() ? "" : ",") + name;
    out << " nulls=" << gadgetstate::Encode(nulls.empty() ? "-" : nulls);
    if (db.IsOpen() && PlayerId > 0) {
        out << " drib=" << static_cast<int>(std::lround(GetDatabaseFloat("dribblingF", "person", PlayerId) * 100));
        for (int type : {11, 12}) out << " hs" << type << "=" << GetDatabaseInt("highscore", "challengescores", type);
        // The user's sixteen skills in the save, in hundredths.
        std::string skills;
        for (const char* column : kSkills)
            skills += std::string(skills.empty() ? "" : ":") +
                      std::to_string(std::lround(GetDatabaseFloat(column, "person", PlayerId) * 100));
        out << " skills=" << skills;
    }
    out << " tip=" << gadgetstate::Encode(lbl_TrainingChallenge_Tip ? lbl_TrainingChallenge_Tip->GetText() : "-");
    out << " desc=" << gadgetstate::Encode(lbl_TrainingChallenge_Desc ? lbl_TrainingChallenge_Desc->GetText() : "-");
    return out.str();
}

TEST(TrainingGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerOnFirstStart([] {
        UpdateDatabaseInt("gameoptions", "optraining3D", 1, 1);
        // A good passer: the passing challenge's countdown is its shortest.
        UpdateDatabaseFloat("person", "passingF", 75, PlayerId);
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

std::vector<std::string> Split(const std::string& text, char at)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, at);) out.push_back(part);
    return out;
}

// The crowd channels in the mixer's debug lines from a point of the log on:
// the sounds started, those started on a channel whose volume was not 0,
// and the volumes above 0 a crowd channel was given.
struct CrowdLog {
    int starts = 0;
    std::vector<std::string> audibleStarts, raised;
};

CrowdLog ReadCrowdLog(const std::string& log, size_t from)
{
    CrowdLog out;
    if (from == std::string::npos) return out;
    std::map<std::string, int> volume; // by channel; unset: never set
    std::istringstream in(log.substr(from));
    for (std::string line; std::getline(in, line);) {
        const size_t channel = line.find("channel Crowd");
        if (channel == std::string::npos) continue;
        const std::string name = line.substr(channel + 8, 6); // "Crowd1"
        if (const size_t v = line.find("Sound volume: "); v != std::string::npos) {
            const int value = std::atoi(line.c_str() + channel + 15);
            volume[name] = value;
            if (value > 0) out.raised.push_back(line.substr(v));
        } else if (const size_t st = line.find("Sound started: "); st != std::string::npos) {
            ++out.starts;
            if (!volume.count(name) || volume[name] != 0) out.audibleStarts.push_back(line.substr(st));
        }
    }
    return out;
}

// The training screen's challenge briefing panel (on the challenge's match
// screen too) and the user's abilities.
constexpr int kBriefingX = 200, kBriefingY = 190, kBriefingW = 400, kBriefingH = 170;
constexpr const char* kBriefing = "trainingchallenge";
constexpr const char* kAbilities = "personabilities";

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TrainingGame : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // Debug mode: the mixer logs each sound it starts and each channel's
    // volume; the match's debug keys work.
    void DebugMode()
    {
        std::string settings = kDefaultSettings;
        settings.replace(settings.find("debug=0"), 7, "debug=1");
        writeFile(SaveLoc() + "Settings/Settings.ini", settings);
    }
    std::string GameLog() const
    {
        std::string all;
        for (const auto& e : fs::recursive_directory_iterator(home_.path()))
            if (e.path().extension() == ".log") all += readFile(e.path().string());
        return all;
    }
    // A set piece that waits for the user in play (the ball is his) is
    // taken with a pass as he runs onto the ball: Up and X held a moment,
    // so that the game sees them down.
    static void TakeWaitingSetPiece(const State& s, const std::string& id)
    {
        const int ps = s.num("ps");
        if (s["match"] == "2" && ps >= 2 && ps <= 7 && s["ctrl"] == s["user"]) {
            Xdo("keydown --window " + id + " Up");
            Xdo("keydown --window " + id + " x");
            Sleep(500);
            Xdo("keyup --window " + id + " x");
            Sleep(300);
            Xdo("keyup --window " + id + " Up");
        }
    }
    // In play, debug mode's Backspace puts the ball at the user's feet; he
    // runs onto it with a pass (X) or a shot (Z) held, which the skills
    // those kicks train may learn from.
    static void KickTheGivenBall(const std::string& id, const char* kick)
    {
        Xdo("keydown --window " + id + " BackSpace");
        Sleep(200);
        Xdo("keyup --window " + id + " BackSpace");
        Xdo("keydown --window " + id + " Up");
        Xdo("keydown --window " + id + " " + kick);
        Sleep(500);
        Xdo("keyup --window " + id + " " + kick);
        Sleep(300);
        Xdo("keyup --window " + id + " Up");
    }
    // Play goes on until the ball is in play.
    static bool AwaitInPlay(WindowDriver& d, const std::string& id, double seconds)
    {
        if (d.Await([&](const State& s) {
            TakeWaitingSetPiece(s, id);
            return s["match"] == "2" && s.num("ps") == 1;
        }, seconds)) return true;
        const State now = d.Now();
        d.Note("not in play: match " + now["match"] + " ps " + now["ps"] + " min " + now["mins"] + " taker " +
               now["taker"] + " ctrl " + now["ctrl"] + " user " + now["user"]);
        return false;
    }
    // From the match screen: Play, then Esc once the ball is in play, until
    // the pause holds the ball in play.
    static bool PauseInPlay(WindowDriver& d, const std::string& id)
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            if (!d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
                return false;
            if (!AwaitInPlay(d, id, 120)) return false;
            Xdo("key --window " + id + " Escape");
            if (!d.Await([](const State& s) { return s["match"] == "3"; }, 30)) return false;
            if (d.Now()["ps"] == "1") return true;
            d.Note("paused with the ball dead: " + d.Now()["ps"]);
        }
        return false;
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
                                     WindowDriver::kKitScreenPlay, kBriefing})}});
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
    // The challenge bar along the top: green (100, 250, 90) blended half
    // over the picture, so at its lower edge a pixel inside is half the one
    // just outside plus (50, 125, 45), whatever the 3D picture behind it
    // (over a blue sky the blend itself is not green-dominant).
    int bar = 0;
    for (int x = 200; x < 600; x += 4) {
        for (int y = 24; y < 70; ++y) {
            const Rgb in = RgbOf(playing.at(x, y)), out = RgbOf(playing.at(x, y + 1));
            const auto near = [](int got, int bg, int add) { return std::abs(got - (bg / 2 + add)) <= 12; };
            if (near(in.r, out.r, 50) && near(in.g, out.g, 125) && near(in.b, out.b, 45)) {
                ++bar;
                break;
            }
        }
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
    // The briefing panel on the match screen shows the points and the gain.
    Sleep(500);
    const Shot result(g);
    KeepShot(result, "training_challenge_result.png");
    EXPECT_TRUE(d.Now().rect(kBriefing).shown);
    EXPECT_NE(d.Now().text("desc").find(": " + std::to_string(points)), std::string::npos) << d.Now().text("desc");

    // Play: back on the training screen, the briefing closed; the save holds the score.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "trainingscreen"; },
                              60))
        << d.Trace();
    const State after = d.Now();
    EXPECT_FALSE(after.rect(kBriefing).shown);
    Sleep(500);
    const Shot trainingAfter(g);
    KeepShot(trainingAfter, "training_after_challenge.png");
    EXPECT_EQ(ShotsDiffer(trainingBefore, trainingAfter, kBriefingX, kBriefingY, kBriefingW, kBriefingH, 1), 0)
        << "the briefing stays over the training screen";
    EXPECT_EQ(after.num("hs" + type), points);
    EXPECT_NEAR(after.num("drib"), std::min(10000, dribblingBefore + static_cast<int>(training::ChallengeGain(points) * 100)),
                2);
    EXPECT_NE(after.text("tip").find(" +"), std::string::npos) << "the gain is shown: " << after.text("tip");
    EXPECT_EQ(after["nulls"].find("setUpChallenge"), std::string::npos) << after["nulls"];
    EXPECT_EQ(after["nulls"].find("doChallengeScore"), std::string::npos) << after["nulls"];
    EXPECT_EQ(after["nulls"].find("PlayTrainingMatch"), std::string::npos) << after["nulls"];
    EXPECT_TRUE(game.running());
}

// The passing challenge: its match screen shows the briefing (what to do)
// beside the user's abilities, clear of each other and of the navigation;
// in play a ball comes to the user; at the end the briefing shows the points,
// and Play closes it with the match.
TEST_F(TrainingGame, ThePassingChallengeBriefsServesItsBallAndClosesWithPlay)
{
    Game game(exe_, home_.path(), {"--gtest_filter=TrainingGameChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Training", "trainingpanel2/btn_Training_Passing",
                                     WindowDriver::kKitScreenPlay, kBriefing, kAbilities, "navpanelmatch"})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State home;
    ASSERT_NO_FATAL_FAILURE(HomeThenTraining(game, d, home));
    ASSERT_TRUE(d.ClickGadget("trainingpanel2/btn_Training_Passing",
                              [](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 120))
        << d.Trace();
    Sleep(500);
    KeepShot(Shot(WindowGeometry(id)), "training_passing_briefing.png");
    const State menu = d.Now();
    EXPECT_TRUE(menu["ctype"] == "9" || menu["ctype"] == "10") << menu["ctype"];
    ASSERT_TRUE(menu.rect(kBriefing).shown) << "no briefing";
    EXPECT_GT(menu.text("desc").size(), 20u) << "the instructions: " << menu.text("desc");
    EXPECT_TRUE(menu.rect(kAbilities).shown) << "the user's abilities";
    EXPECT_FALSE(Overlap(menu.rect(kBriefing), menu.rect(kAbilities)));
    EXPECT_FALSE(Overlap(menu.rect(kBriefing), menu.rect("navpanelmatch")));
    EXPECT_FALSE(Overlap(menu.rect(kAbilities), menu.rect("navpanelmatch")));
    const int startTime = menu.num("ctime");

    // Play: a ball is played onto the pitch for him.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    EXPECT_TRUE(d.Await([](const State& s) { return s["ballin"] == "1" && s.num("balld") < 30; }, 30))
        << "no ball for him: " << d.Now()["balld"] << " yards away, on the pitch " << d.Now()["ballin"];
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.num("ctime") == 0; }, startTime + 120.0))
        << d.Trace();
    Sleep(500);
    KeepShot(Shot(WindowGeometry(id)), "training_passing_result.png");
    EXPECT_TRUE(d.Now().rect(kBriefing).shown);
    EXPECT_NE(d.Now().text("desc").find(": " + d.Now()["cpoints"]), std::string::npos) << d.Now().text("desc");
    // Play, a click: the training screen, the briefing closed.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "trainingscreen"; },
                              60))
        << d.Trace();
    EXPECT_FALSE(d.Now().rect(kBriefing).shown);
    EXPECT_TRUE(game.running());
}

// Outdoor training in debug mode: the match screen shows the six set-piece
// buttons; each, clicked while the ball is in play, sets its set piece up
// for its side; in play the F key gives a free kick. Quit ends the training.
TEST_F(TrainingGame, OutdoorTrainingSetPiecesComeFromItsButtonsAndTheFKey)
{
    DebugMode();
    struct Case {
        const char* button;
        int status, side;
    };
    const Case cases[] = {
        {"trainingsetup/btn_freekick1", 5, 1}, {"trainingsetup/btn_corner2", 4, 2},
        {"trainingsetup/btn_penalty1", 6, 1},  {"trainingsetup/btn_freekick2", 5, 2},
        {"trainingsetup/btn_corner1", 4, 1},   {"trainingsetup/btn_penalty2", 6, 2},
    };
    std::vector<std::string> watch = {"navpanel/btn_Training", "trainingpanel2/btn_Training_Outdoor",
                                      WindowDriver::kKitScreenPlay, WindowDriver::kMatchQuit};
    for (const Case& c : cases) watch.push_back(c.button);
    Game game(exe_, home_.path(), {"--gtest_filter=TrainingGameChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined(watch)}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    State home;
    ASSERT_NO_FATAL_FAILURE(HomeThenTraining(game, d, home));
    ASSERT_TRUE(d.ClickGadget("trainingpanel2/btn_Training_Outdoor", [](const State& s) { return s["match"] == "9"; },
                              120))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay,
                              [](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen"; }, 60))
        << d.Trace();
    const State menu = d.Now();
    for (const Case& c : cases) EXPECT_TRUE(menu.rect(c.button).shown) << c.button;
    EXPECT_EQ(menu.text("caps"), "Free Kick 1|Free Kick 2|Corner 1|Corner 2|Penalty 1|Penalty 2");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(PauseInPlay(d, id)) << d.Trace();
        ASSERT_TRUE(d.ClickGadget(c.button, [&](const State& s) { return s.num("ps") == c.status; }, 30)) << d.Trace();
        EXPECT_EQ(d.Now().num("att"), c.side) << "the set piece is for the side named";
    }

    // In play, F: a free kick for one side or the other.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
        << d.Trace();
    bool freeKick = false;
    for (int attempt = 0; attempt < 6 && !freeKick; ++attempt) {
        ASSERT_TRUE(AwaitInPlay(d, id, 120)) << d.Trace();
        Xdo("key --window " + id + " f");
        freeKick = d.Await([](const State& s) { return s.num("ps") == 5; }, 10);
    }
    EXPECT_TRUE(freeKick) << d.Trace();
    const int side = d.Now().num("att");
    EXPECT_TRUE(side == 1 || side == 2) << side;

    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
    d.AnswerMessages(true);
    ASSERT_TRUE(
        d.ClickGadget(WindowDriver::kMatchQuit, [](const State& s) { return s.screen() == "trainingscreen"; }, 60))
        << d.Trace();
    EXPECT_TRUE(game.running());
}

// Indoor training by real clicks in debug mode: kit screen, match screen,
// Play; Esc in the tunnel at half time and at the end, Play again; the user
// takes the set pieces that wait for him and now and then kicks a ball
// given to him; the 40 minutes (on the fastest match clock) are played
// without a stadium and with a silent crowd, and his skills grow in the save.
TEST_F(TrainingGame, IndoorTrainingIsPlayedToItsEnd)
{
    DebugMode();
    // The fastest match clock (a match second a step, not every 100 ms of
    // play): the 40 minutes in well under a minute of play, where the
    // game's clock took over four; nothing here is timed by the clock's
    // minutes but their end.
    ASSERT_NO_FATAL_FAILURE(testsupport::SetEngineKey(install_.path() / "Data", "cClockSpeed", "1"));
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
    int playPolls = 0;
    for (int period = 0; period < 2; ++period) {
        SCOPED_TRACE(period);
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
        // Play to the end of the period: the sides walk to the tunnel.
        ASSERT_TRUE(d.Await([&](const State& s) {
            maxMinute = std::max(maxMinute, s.num("mins"));
            stadiumSeen = stadiumSeen || s["stadium"] != "0" || s["fans"] != "0";
            TakeWaitingSetPiece(s, id);
            if (s["match"] == "2" && s.num("ps") == 1 && ++playPolls % 40 == 0)
                KickTheGivenBall(id, playPolls % 80 == 0 ? "z" : "x");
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
    // The skills the match trains grew in the save; none fell.
    const std::vector<std::string> before = Split(home["skills"], ':'), after = Split(d.Now()["skills"], ':');
    ASSERT_EQ(before.size(), std::size(kSkills));
    ASSERT_EQ(after.size(), std::size(kSkills));
    int grown = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_GE(std::stoi(after[i]), std::stoi(before[i])) << kSkills[i];
        grown += std::stoi(after[i]) > std::stoi(before[i]);
    }
    EXPECT_GT(grown, 0) << home["skills"] << " -> " << d.Now()["skills"];
    // The crowd's loops run silent: every crowd sound the mixer started
    // began on a channel at volume 0, and no crowd channel was ever raised.
    const std::string log = GameLog();
    const CrowdLog crowd = ReadCrowdLog(log, log.find("ButtonTrainingIndoor"));
    EXPECT_GT(crowd.starts, 0) << "the crowd's loops start (muted)";
    EXPECT_EQ(crowd.audibleStarts, std::vector<std::string>{});
    EXPECT_EQ(crowd.raised, std::vector<std::string>{});
    EXPECT_TRUE(game.running());
}

} // namespace
