// The match options in the real game's window, no joystick attached: a
// quick match from the start screen, Esc to the menu, Options. The
// controller button steps keyboard, mouse, keyboard and mouse, keyboard
// (its caption changes, QuickMatch.db keeps each type); the shoot binding
// takes the key V while the window keeps drawing, the pass binding keeps X
// after Escape; the camera goes horizontal; Play returns to the match and
// play goes on with the radar lying on its side; a new quick match still
// has V for shooting. In debug mode (the mixer then logs each change of a
// channel's volume) the effects slider dragged left in the paused match's
// options lowers the crowd's channels to the new effects volume. With a pad
// plugged in (SDL's virtual one, its stick held right) the user's controls
// reach his footballer: the call key resumes the paused match, the pad
// chosen in the options runs him to the right, and with shoot bound to V,
// at a free kick before the goal, Z does nothing while V shoots.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/match/window/match_options.h"
#include "game/match/window/window_match.h"
#include "game/model/null_member.h"
#include "game/screens/modal_ui.h"
#include "game/screens/start_screen.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/input.h"
#include "match_child_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MATCH_OPTIONS_CHILD";

constexpr const char* kOptions = "navpanelmatch/btn_MatchOptions";
constexpr const char* kControls = "matchoptionscontrolpanel/btn_controls";
constexpr const char* kShoot = "matchoptionscontrolpanel/btn_shoot";
constexpr const char* kShootLabel = "matchoptionscontrolpanel/lbl_shoot";
constexpr const char* kPass = "matchoptionscontrolpanel/btn_pass";
constexpr const char* kCamera = "matchoptionscampanel/btn_camposition";
constexpr const char* kEffects = "optionpanelsound/sld_volumefx";

// --- The game side (the child process) ------------------------------------------------

// The footballer the user steers (his person's id, his place in whole
// yards, the direction he shoots, his kick's power), the play status, the
// set piece's readiness and whether the ball is his, the play status of the
// ball's last kick (7 for a kick-off), his side's shots and the keys Z and V.
std::string UserWords()
{
    const TMatchEngine* e = matchengine;
    if (!e || !e->localPlayer) return " local=0";
    const TPlayer& p = *e->localPlayer;
    const TBall* ball = TBall::SelectActiveBall();
    std::ostringstream out;
    out << " local=" << p.PersonId() << " ux=" << std::lround(p.GetX() / Yards(1)) << " uz="
        << std::lround(p.GetZ() / Yards(1)) << " sd=" << p.GetShootingDirection()
        << " kp=" << static_cast<int>(p.m_kickpower) << " ps=" << e->m_PlayStatus
        << " ready=" << (ball ? ball->m_bSetPieceReady : 0)
        << " his=" << (ball && ball->m_iControlledBy == p.PersonId() ? 1 : 0)
        << " kicked=" << (ball ? ball->m_iMatchPlayStatusWhenKicked : -1)
        << " shots=" << (p.m_team == 1 ? e->shots1 : e->shots2) << " zdown=" << (KeyDown('Z') ? 1 : 0)
        << " vdown=" << (KeyDown('V') ? 1 : 0);
    return out.str();
}

std::string OptionsState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " frames=" << WindowMatchCounts().frames << " steps=" << WindowMatchCounts().steps
        << " capture=" << (ControlCaptureActive() ? 1 : 0) << " db=" << (db.IsOpen() ? 1 : 0) << " fx=" << OpVolumeFX;
    if (matchengine) out << " camdir=" << matchengine->camdirection << " radar=" << matchengine->radarsize;
    if (db.IsOpen())
        out << " joytype=" << GetDatabaseInt("joytype", "matchoptions", 1)
            << " shoot=" << GetDatabaseInt("btn_shoot", "matchoptions", 1)
            << " pass=" << GetDatabaseInt("btn_pass", "matchoptions", 1);
    std::string nulls;
    for (const std::string& name : NullMembersReached()) nulls += (nulls.empty() ? "" : ",") + name;
    out << " nulls=" << gadgetstate::Encode(nulls.empty() ? "-" : nulls);
    out << UserWords();
    return out.str();
}

// Once play goes on with V as the shoot key, the user's side is given a free
// kick 22 yards before the goal it attacks: the shot is the user's to take.
void FreeKickForTheUser()
{
    static bool given = false;
    TMatchEngine* e = matchengine;
    if (given || !e || e->matchstatus != TMatchEngine::kPlaying || e->m_PlayStatus != 1 || !e->localPlayer ||
        GetDatabaseInt("btn_shoot", "matchoptions", 1) != 'V')
        return;
    given = true;
    const TPlayer& user = *e->localPlayer;
    const float z = user.GetShootingDirection() == 1 ? e->GoalLine1 - Yards(22) : e->GoalLine2 + Yards(22);
    e->SetUpFreeKick(0, static_cast<int>(z), 1, user.m_team == 1 ? 2 : 1, 1);
}

TEST(MatchOptionsChild, RunsTheGame)
{
    const char* child = std::getenv(kChildVariable);
    if (!child) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerForMatch(true);
    if (std::string(child) == "controls") {
        auto play = MatchPlayFramePass();
        MatchPlayFramePass() = [play] {
            FreeKickForTheUser();
            play();
        };
    }
    RunMatchGameWritingState(OptionsState);
}

// --- The test side ------------------------------------------------------------------------

// One press on a gadget's middle (no second press: a press may change a
// setting), then the state awaited.
bool PressOnce(WindowDriver& d, const std::string& path, const std::function<bool(const State&)>& done)
{
    int x = 0, y = 0;
    if (!d.Middle(path, x, y)) return false;
    d.Note("press " + path);
    d.Press(x, y);
    const bool ok = d.Await(done, 30);
    d.MoveAway();
    return ok;
}

// The share of a gadget's pixels that differ between two shots.
double GadgetChanged(const Shot& a, const Shot& b, const Rect& r) { return ShotsDiffer(a, b, r.x, r.y, r.w, r.h, 1); }

// The radar: a green veil at a fifth over the picture from the lower left
// corner (10 pixels in), inside a white outline at half. Whatever the
// weather lays on the pitch (grass, mud, snow), the outline is brighter than
// the veiled pixels two in from it: each of its channels is half the way
// from the veiled pixel to white, and the veil keeps red and blue at most
// 204. Its width and height are the outline's runs from that corner along
// the bottom edge and up the left edge, passing over the footballers' dots.
int Brightness(const Shot& s, int x, int y)
{
    const Rgb c = RgbOf(s.at(x, y));
    return c.r + c.g + c.b;
}
bool Outline(const Shot& s, int x, int y, int inX, int inY)
{
    return Brightness(s, x, y) > Brightness(s, x + inX, y + inY) + 30;
}
// The run along the outline from the corner (x, y) in the step (dx, dy),
// the inside lying the step (inX, inY) away.
int OutlineRun(const Shot& s, int x, int y, int dx, int dy, int inX, int inY, int limit)
{
    int run = 0;
    for (int gap = 0, n = 1; n < limit && gap <= 4; ++n) {
        if (Outline(s, x + n * dx, y + n * dy, inX, inY)) {
            run = n;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return run;
}
void RadarExtent(const Shot& s, int height, int& w, int& h)
{
    const int corner = height - 10;
    w = OutlineRun(s, 10, corner, 1, 0, 0, -2, 300);
    h = OutlineRun(s, 10, corner, 0, -1, 2, 0, 300);
}

// A shot of play: the radar wider than tall.
void ExpectWideRadar(const Geometry& g, const std::string& name)
{
    const Shot shot(g);
    KeepShot(shot, name);
    int w = 0, h = 0;
    RadarExtent(shot, g.h, w, h);
    EXPECT_GT(w, h) << "the radar is " << w << " x " << h;
    EXPECT_GT(h, 30) << "no radar: " << w << " x " << h;
}

// Esc in play: the menu.
void Pause(WindowDriver& d, const std::string& id)
{
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3"; }, 30)) << d.Trace();
}

class MatchOptionsWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // The game, its child side in mode ("controls": with the free kick),
    // with the environment's extra words.
    Game Start(const std::vector<std::string>& watch, const std::string& mode = "1",
               std::map<std::string, std::string> env = {})
    {
        env[kChildVariable] = mode;
        env["TVL_WATCH"] = Joined(watch);
        return Game(exe_, home_.path(), {"--gtest_filter=MatchOptionsChild.*"}, env);
    }
    // The game's logs, all of them.
    std::string GameLog() const
    {
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(home_.path()))
            if (e.path().extension() == ".log") all += readFile(e.path().string());
        return all;
    }
    // From the start screen into play (the sides as the quick match offers
    // them), some steps played, Esc, the options. nulls: the stand-ins
    // reached by the kit screen.
    void PausedOptions(Game& game, WindowDriver& d, const std::string& id, std::string& nulls)
    {
        ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
        nulls = d.Now()["nulls"];
        d.PassKitScreens(true);
        ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
        ASSERT_TRUE(
            d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 60))
            << d.Trace();
        d.PassKitScreens(false);
        ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }))
            << d.Trace();
        ASSERT_TRUE(d.Await([](const State& s) { return s.num("steps") > 200; }, 120)) << d.Trace();
        ASSERT_NO_FATAL_FAILURE(Pause(d, id));
        ASSERT_TRUE(PressOnce(d, kOptions, [](const State& s) { return s.screen() == "matchoptionsscreen"; }))
            << d.Trace();
    }
};

TEST_F(MatchOptionsWindow, OptionsChangedDuringAMatchAreKept)
{
    Game game = Start({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay", kOptions, kControls, kShoot,
                       kShootLabel, kPass, kCamera});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    // Play a moment, Esc to the menu, Options.
    std::string nulls;
    ASSERT_NO_FATAL_FAILURE(PausedOptions(game, d, id, nulls));
    ASSERT_EQ(d.Now()["joytype"], "0");
    const Geometry g = WindowGeometry(id);

    // Three presses on the controller button: mouse, keyboard and mouse, keyboard.
    for (const char* type : {"2", "3", "0"}) {
        Sleep(300);
        const Shot before(g);
        ASSERT_TRUE(PressOnce(d, kControls, [&](const State& s) { return s["joytype"] == type; })) << d.Trace();
        Sleep(300);
        const Shot after(g);
        EXPECT_GT(GadgetChanged(before, after, d.Now().rect(kControls)), 0.01) << "the caption for type " << type;
    }

    // The shoot binding: the prompt while frames go on, then V.
    Sleep(300);
    const Shot beforeShoot(g);
    ASSERT_TRUE(PressOnce(d, kShoot, [](const State& s) { return s["capture"] == "1"; })) << d.Trace();
    const int frames = d.Now().num("frames");
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("frames") > frames + 3; }, 30)) << "no frames in the capture";
    const Shot prompt(g);
    KeepShot(prompt, "match_options_capture.png");
    EXPECT_GT(GadgetChanged(beforeShoot, prompt, d.Now().rect(kShoot)), 0.01) << "no prompt on the button";
    Xdo("key --window " + id + " v");
    ASSERT_TRUE(d.Await([](const State& s) { return s["capture"] == "0" && s["shoot"] == "86"; }, 30)) << d.Trace();
    Sleep(300);
    const Shot bound(g);
    EXPECT_GT(GadgetChanged(beforeShoot, bound, d.Now().rect(kShootLabel)), 0.01) << "the label still names Z";

    // The pass binding and Escape: X stays.
    ASSERT_TRUE(PressOnce(d, kPass, [](const State& s) { return s["capture"] == "1"; })) << d.Trace();
    Xdo("key --window " + id + " Escape");
    ASSERT_TRUE(d.Await([](const State& s) { return s["capture"] == "0"; }, 30)) << d.Trace();
    EXPECT_EQ(d.Now()["pass"], "88");
    EXPECT_EQ(d.Now()["match"], "3") << "Esc in the capture is no pause key";
    EXPECT_EQ(d.Now().screen(), "matchoptionsscreen");

    // The camera from the side.
    ASSERT_TRUE(PressOnce(d, kCamera, [](const State& s) { return s["camdir"] == "1"; })) << d.Trace();

    // Play: the match screen; Play: play goes on, the radar lies on its side.
    ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "matchscreen"; }))
        << d.Trace();
    const int steps = d.Now().num("steps");
    ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }))
        << d.Trace();
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("steps") > steps + 100; }, 120)) << "play does not go on";
    Sleep(300);
    ExpectWideRadar(g, "match_options_play.png");

    // Quit, Yes; a new quick match keeps V for shooting.
    ASSERT_NO_FATAL_FAILURE(Pause(d, id));
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << d.Trace();
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    EXPECT_EQ(d.Now()["shoot"], "86");
    EXPECT_EQ(d.Now()["nulls"], nulls) << "a stand-in was reached";
    EXPECT_TRUE(game.running());
}

// With a pad plugged in, its stick held right: in the paused match's
// options the controller button takes the pad; Play, and the call key
// resumes play; past the kick-off the footballer the user steers runs to
// the right. Back in the options: the keyboard again, and V to shoot. At
// the free kick the child gives his side before the goal, Z held does
// nothing, V held builds the kick's power, and with an arrow he runs onto
// the ball and shoots.
TEST_F(MatchOptionsWindow, TheUsersControllerAndKeysSteerHisFootballer)
{
    Game game = Start({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay", kOptions, kControls, kShoot},
                      "controls", {{"TVL_TEST_JOYSTICK", "1 0"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    std::string nulls;
    ASSERT_NO_FATAL_FAILURE(PausedOptions(game, d, id, nulls));

    // The pad, Play; the call key (Space) resumes play.
    ASSERT_TRUE(PressOnce(d, kControls, [](const State& s) { return s["joytype"] == "1"; })) << d.Trace();
    ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "matchscreen"; }))
        << d.Trace();
    Xdo("key --window " + id + " space");
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "2"; }, 30)) << "the call key did not resume\n"
                                                                                 << d.Trace();

    // Past the kick-off the stick runs him to the right (the control may
    // pass to a team-mate: then it is watched on him).
    const auto free = [](const State& s) { return s["match"] == "2" && s["ps"] == "1" && s["kicked"] != "7"; };
    ASSERT_TRUE(d.Await(free, 180)) << d.Trace();
    State from = d.Now();
    const bool ran = d.Await([&](const State& s) {
        if (s["local"] != from["local"] || !free(s)) {
            from = s;
            return false;
        }
        return s.num("ux") >= from.num("ux") + 3;
    }, 60);
    EXPECT_TRUE(ran) << "he did not run right: from " << from["ux"] << "," << from["uz"] << " to " << d.Now()["ux"]
                     << "," << d.Now()["uz"] << "\n"
                     << d.Trace();

    // The keyboard again and V to shoot; Play, Play.
    ASSERT_NO_FATAL_FAILURE(Pause(d, id));
    ASSERT_TRUE(PressOnce(d, kOptions, [](const State& s) { return s.screen() == "matchoptionsscreen"; })) << d.Trace();
    for (const char* type : {"2", "3", "0"})
        ASSERT_TRUE(PressOnce(d, kControls, [&](const State& s) { return s["joytype"] == type; })) << d.Trace();
    ASSERT_TRUE(PressOnce(d, kShoot, [](const State& s) { return s["capture"] == "1"; })) << d.Trace();
    Xdo("key --window " + id + " v");
    ASSERT_TRUE(d.Await([](const State& s) { return s["capture"] == "0" && s["shoot"] == "86"; }, 30)) << d.Trace();
    ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "matchscreen"; }))
        << d.Trace();
    ASSERT_TRUE(PressOnce(d, WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }))
        << d.Trace();

    // The free kick: ready, the ball his.
    ASSERT_TRUE(d.Await([](const State& s) { return s["ps"] == "5" && s["ready"] == "1" && s["his"] == "1"; }, 120))
        << d.Trace();
    const int shots = d.Now().num("shots");
    // Z held a while: no power, no shot, the free kick still waits.
    Xdo("keydown --window " + id + " z");
    ASSERT_TRUE(d.Await([](const State& s) { return s["zdown"] == "1"; }, 30)) << d.Trace();
    const int zSteps = d.Now().num("steps");
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("steps") > zSteps + 100; }, 60)) << d.Trace();
    Xdo("keyup --window " + id + " z");
    EXPECT_EQ(d.Now()["kp"], "0") << "Z built a kick";
    EXPECT_EQ(d.Now().num("shots"), shots);
    EXPECT_EQ(d.Now()["ps"], "5") << "the free kick was taken";
    // V held: the power builds; an arrow too: he runs onto the ball and shoots.
    Xdo("keydown --window " + id + " v");
    EXPECT_TRUE(d.Await([](const State& s) { return s["vdown"] == "1" && s.num("kp") > 0; }, 30)) << d.Trace();
    Xdo("keydown --window " + id + " Up");
    EXPECT_TRUE(d.Await([&](const State& s) { return s.num("shots") > shots; }, 60))
        << "no shot: " << d.Now()["ux"] << "," << d.Now()["uz"] << " ps " << d.Now()["ps"] << "\n"
        << d.Trace();
    Xdo("keyup --window " + id + " Up");
    Xdo("keyup --window " + id + " v");
    EXPECT_EQ(d.Now()["nulls"], nulls) << "a stand-in was reached";
    EXPECT_TRUE(game.running());
}

// The crowd's channels' volume as the debug log last set it ("" when it
// never did): the last "Sound volume: channel <channel> <n>/100".
std::string LastVolume(const std::string& log, const std::string& channel)
{
    const std::regex line("Sound volume: channel " + channel + " ([0-9]+)/100");
    std::string last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

// In debug mode: the effects slider of the paused match's options, dragged
// by its bar to a fifth, lowers the crowd's loops to the new effects volume
// over their divisors (120 and 110).
TEST_F(MatchOptionsWindow, TheEffectsSliderLowersTheCrowd)
{
    std::string settings = kDefaultSettings;
    settings.replace(settings.find("debug=0"), 7, "debug=1");
    writeFile(SaveLoc() + "Settings/Settings.ini", settings);
    Game game = Start({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay", kOptions, kEffects});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    std::string nulls;
    ASSERT_NO_FATAL_FAILURE(PausedOptions(game, d, id, nulls));
    const int fx = d.Now().num("fx");
    ASSERT_EQ(d.Now()[kEffects], std::to_string(fx)) << "the slider shows the effects volume";
    ASSERT_GT(fx, 40);
    const auto crowd = [](int volume, int divisor) { return std::to_string(std::lround(volume * 100.0 / divisor)); };
    const std::string log = GameLog();
    EXPECT_EQ(LastVolume(log, "Crowd1"), crowd(fx, 120)) << "the first crowd loop before";
    EXPECT_EQ(LastVolume(log, "Crowd2"), crowd(fx, 110)) << "the second crowd loop before";

    // The bar dragged from its place to a fifth of the track.
    const Rect track = d.Now().rect(kEffects);
    const auto at = [&](int value) { return track.x + 7 + (track.w - 14) * value / 100; };
    // Done once the game has seen the button let go: the value then holds.
    const auto dropped = [](const State& s) {
        int x = 0, y = 0, down = 1;
        return s.mouse(x, y, down) && down == 0 && s.num("fx") <= 25;
    };
    ASSERT_TRUE(d.Drag(at(fx), track.midY(), at(20), dropped)) << d.Trace();
    const int lowered = d.Now().num("fx");
    ASSERT_GT(lowered, 10);
    ASSERT_EQ(d.Now()[kEffects], std::to_string(lowered));
    std::string after;
    EXPECT_TRUE(WaitFor(10, [&] {
        after = GameLog();
        return LastVolume(after, "Crowd1") == crowd(lowered, 120) && LastVolume(after, "Crowd2") == crowd(lowered, 110);
    })) << "the crowd at " << LastVolume(after, "Crowd1") << " and " << LastVolume(after, "Crowd2")
        << " for effects at " << lowered;
    EXPECT_EQ(d.Now().screen(), "matchoptionsscreen");
    EXPECT_EQ(d.Now()["match"], "3") << "the match stays paused";
    EXPECT_EQ(d.Now()["nulls"], nulls) << "a stand-in was reached";
    EXPECT_TRUE(game.running());
}

} // namespace
