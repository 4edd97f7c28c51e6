// The menu globe in the real game, end to end: the game's own start-up in a
// private X server with the small test world. The start screen turns the
// ball where its panels leave room (and shows the 2D background there with
// the globe switched off); a career's home screen shows the earth with its
// club's ground marked on land; the play button's loading screen shows that
// ground's panel. The test runs a copy of this program as the game.
#include "app/globals.h"
#include "app/program_constants.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/model/stadium.h"
#include "game/ports.h"
#include "game/screens/menu_globe.h"
#include "game/screens/modal_ui.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_GLOBE_CHILD";

// --- The game side (the child process) ------------------------------------------------

std::string NoSpaces(std::string text)
{
    for (char& c : text)
        if (c == ' ') c = '_';
    return text.empty() ? "-" : text;
}

// The screen, the globe's view and activity, the first stadium with its
// projected point, and the loading screen's stadium panel.
std::string StateLine()
{
    std::ostringstream s;
    s << vek_ScreenName() << " " << (globeMain ? globeMain->viewingtype : -1) << " "
      << (globeMain ? globeMain->active : -1) << " " << TStadium::list.Count() << " ";
    if (!TStadium::list.Empty()) {
        const auto& st = *TStadium::list.First();
        s << NoSpaces(st.m_Name) << " " << st.m_ScreenX << " " << st.m_ScreenY << " " << st.m_InView;
    } else {
        s << "- 0 0 0";
    }
    s << " " << (pan_GlobeStadiumProfile && pan_GlobeStadiumProfile->gHidden == 0 ? 1 : 0) << " "
      << NoSpaces(lbl_GlobeStadium_StadName ? lbl_GlobeStadium_StadName->GetText() : std::string());
    return s.str();
}

TEST(GlobeChild, RunsTheGame)
{
    const char* mode = std::getenv(kChildVariable);
    if (!mode) GTEST_SKIP() << "runs only as the test's game";
    StartHooks();
    // Every frame's 3D pass tells the test where the globe stands.
    auto do3D = ShellHooks().do3D;
    ShellHooks().do3D = [do3D](int status) {
        do3D(status);
        statefile::WriteOnChange(StateLine());
    };
    if (std::string(mode) == "career") {
        // The career is entered as loading one enters it: the earth view,
        // then the home screen.
        MakeCareerOnFirstStart([] {
            InstallModalCareerUi();
            Screens().ShowGlobeEntities(1);
            ButtonHome();
        });
    }
    // The clicks wait for the game to see the pointer and the button.
    statefile::WriteMouseEveryFrame();
    statefile::RunGameWritingState(StateLine);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string screen;
    int view = -1, active = -1, stadiums = -1;
    std::string stadium;
    int x = 0, y = 0, inView = 0, panel = 0;
    std::string panelName;
};

std::vector<State> ReadStates(const std::string& home)
{
    std::vector<State> states;
    for (const std::string& line : statefile::Lines(home)) {
        State s;
        std::istringstream in(line);
        in >> s.screen >> s.view >> s.active >> s.stadiums >> s.stadium >> s.x >> s.y >> s.inView >> s.panel >>
            s.panelName;
        states.push_back(s);
    }
    return states;
}

// The play button of the navigation bar.
constexpr int kPlayX = 10 + 596 + 32, kPlayY = 538 + 10 + 16;

class GlobeWindow : public StateWindowTest<State, ReadStates> {
protected:
    void SetUpGame(bool globe, int detail)
    {
        SetNullBackend(true); // only for reading the background
        background_ = LoadPixmap(testsupport::dataDir() + "Media/Backgrounds/bg_main.jpg");
        ASSERT_TRUE(background_);
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data", globe);
        std::string ini = kDefaultSettings;
        ini.replace(ini.find("detail=1"), 8, "detail=" + std::to_string(detail));
        ini.replace(ini.find("debug=0"), 7, "debug=1");
        writeFile(SaveLoc() + "Settings/Settings.ini", ini);
    }
    std::string Log() const { return readFile(SaveLoc() + "torvalo.log"); }
    PixmapPtr background_;
};

// How far a pixel of the shot is from the background's (largest channel).
int FromBackground(const Shot& shot, const PixmapPtr& bg, int x, int y)
{
    const uint32_t a = shot.at(x, y), b = bg->ReadPixel(x, y) & 0xFFFFFF;
    int diff = 0;
    for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(a >> s & 255) - int(b >> s & 255)));
    return diff;
}

// The middle of the start screen, right of the start buttons and clear of
// the bars: where the ball turns.
constexpr int kBallX0 = 330, kBallY0 = 230, kBallX1 = 470, kBallY1 = 370;

TEST_F(GlobeWindow, StartScreenTurnsTheBall)
{
    ASSERT_NO_FATAL_FAILURE(SetUpGame(true, 1));
    Game game(exe_, home_.path(), {"--gtest_filter=GlobeChild.*"}, {{kChildVariable, "start"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitState(game, 300, [](const State& s) { return s.screen == "startscreen" && s.view == 3; }))
        << game.Output();
    EXPECT_EQ(Last().active, 1);
    const Geometry g = WindowGeometry(id);
    Xdo("mousemove --window " + id + " 780 130");
    // The splash fades first; then the ball stands where the background was.
    int off = 0, total = 0;
    ASSERT_TRUE(WaitFor(60, [&] {
        const Shot shot(g);
        off = total = 0;
        for (int y = kBallY0; y < kBallY1; y += 10)
            for (int x = kBallX0; x < kBallX1; x += 10) {
                off += FromBackground(shot, background_, x, y) > 30;
                ++total;
            }
        return off * 10 > total * 9;
    })) << off << " of " << total << " points off the background";
    const Shot first(g);
    KeepShot(first, "globe_ball1.png");
    // It turns: the panels of the ball move between two frames.
    int changed = 0;
    ASSERT_TRUE(WaitFor(20, [&] {
        const Shot later(g);
        changed = 0;
        for (int y = kBallY0; y < kBallY1; y += 5)
            for (int x = kBallX0; x < kBallX1; x += 5) {
                const uint32_t a = first.at(x, y), b = later.at(x, y);
                int diff = 0;
                for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(a >> s & 255) - int(b >> s & 255)));
                changed += diff > 40;
            }
        if (changed > 20) KeepShot(later, "globe_ball2.png");
        return changed > 20;
    })) << changed;

    Xdo("keydown Escape");
    const int code = game.WaitExit(40);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();
    const std::string log = Log();
    EXPECT_NE(log.find("Created Globe"), std::string::npos);
    EXPECT_EQ(log.find("Could not load atmoswhite"), std::string::npos);
}

TEST_F(GlobeWindow, GlobeOffShowsTheBackground)
{
    ASSERT_NO_FATAL_FAILURE(SetUpGame(false, 1));
    Game game(exe_, home_.path(), {"--gtest_filter=GlobeChild.*"}, {{kChildVariable, "start"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitState(game, 300, [](const State& s) { return s.screen == "startscreen" && s.view == 3; }))
        << game.Output();
    EXPECT_EQ(Last().active, 0);
    const Geometry g = WindowGeometry(id);
    Xdo("mousemove --window " + id + " 780 130");
    EXPECT_TRUE(WaitFor(60, [&] { return Shot(g).Matches(background_, kBallX0, kBallY0, kBallX1, kBallY1) > 0.95; }));
    KeepShot(Shot(g), "globe_off.png");
    Xdo("keydown Escape");
    const int code = game.WaitExit(40);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();
}

// Land: green or brown (or ice), not the sea's blue.
bool LandColour(uint32_t p)
{
    const Rgb c = RgbOf(p);
    return !(c.b > c.r + 30 && c.b > c.g);
}
bool NearWhite(uint32_t p)
{
    const Rgb c = RgbOf(p);
    return c.r > 200 && c.g > 200 && c.b > 200;
}

// Points of the 800 x 600 layout: the club profile's stadium button on the
// home screen (panel at 535, 70; button at 171, 80) and the stadium panel's
// home button (panel at the bottom right without the loading bar; button at
// 213, 25).
constexpr int kStadiumX = 535 + 171 + 16, kStadiumY = 70 + 80 + 16;
constexpr int kStadiumHomeX = 800 - 255 - 10 + 213 + 16, kStadiumHomeY = 600 - 280 - 10 + 25 + 16;
constexpr uint32_t kSkinColour4 = 0x5078DC;

bool Near(uint32_t a, uint32_t b)
{
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int(a >> s & 255) - int(b >> s & 255)) > 24) return false;
    return true;
}

TEST_F(GlobeWindow, HomeScreenEarthStadiumViewAndLoadingPanel)
{
    // Detail 0: no clouds over the land under the marker.
    ASSERT_NO_FATAL_FAILURE(SetUpGame(true, 0));
    Game game(exe_, home_.path(), {"--gtest_filter=GlobeChild.*"}, {{kChildVariable, "career"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitState(game, 300, [](const State& s) {
        return s.screen == "homescreen" && s.view == 1 && s.stadiums == 1;
    })) << game.Output();
    const std::string ground = Last().stadium;
    const Geometry g = WindowGeometry(id);
    Xdo("mousemove --window " + id + " 799 599");

    // The earth turns behind the home screen's panels: in the gap between
    // the two rows of panels it is neither the clear colour nor the 2D
    // background.
    int earth = 0;
    ASSERT_TRUE(WaitFor(60, [&] {
        const Shot shot(g);
        earth = 0;
        for (int x = 300; x < 500; x += 10) {
            const uint32_t p = shot.at(x, 305);
            earth += !Near(p, kSkinColour4) && FromBackground(shot, background_, x, 305) > 24;
        }
        if (earth >= 15) KeepShot(shot, "globe_home.png");
        return earth >= 15;
    })) << earth;

    // The club's stadium view: the loading screen's panel names the ground
    // and the earth turns it to the camera, marked, with land under it.
    ASSERT_TRUE(ClickUntil(game, id, kStadiumX, kStadiumY, [&](const State& s) {
        return s.screen == "loadingscreen" && s.panel == 1 && s.panelName == ground;
    }, 30)) << game.Output();
    Xdo("mousemove --window " + id + " 5 300");
    std::string why;
    ASSERT_TRUE(WaitFor(240, [&] {
        const State at = Last();
        if (at.inView != 1 || std::abs(at.x - 400) > 60 || std::abs(at.y - 300) > 60) return false;
        const Shot shot(g);
        const State now = Last();
        if (std::abs(now.x - at.x) > 2 || std::abs(now.y - at.y) > 2) return false;
        int white = 0;
        for (int y = now.y - 8; y < now.y + 8; ++y)
            for (int x = now.x + 4; x < now.x + 60; ++x) white += NearWhite(shot.at(x, y));
        int land = 0;
        for (int dy = -6; dy <= 6; dy += 3) land += LandColour(shot.at(now.x - 8, now.y + dy));
        why = "white " + std::to_string(white) + " land " + std::to_string(land) + " at " + std::to_string(now.x) +
              "," + std::to_string(now.y);
        const bool marked = white >= 10 && land >= 4;
        if (marked) KeepShot(shot, "globe_stadium.png");
        return marked;
    })) << why;

    // Home again, then Play: the day's loading screen shows the same panel.
    ASSERT_TRUE(ClickUntil(game, id, kStadiumHomeX, kStadiumHomeY,
                           [](const State& s) { return s.screen == "homescreen"; }, 30))
        << game.Output();
    const size_t before = States().size();
    ASSERT_TRUE(ClickUntil(game, id, kPlayX, kPlayY,
                           [&](const State&) {
                               const auto states = States();
                               for (size_t i = before; i < states.size(); ++i)
                                   if (states[i].screen == "loadingscreen" && states[i].panel == 1 &&
                                       states[i].panelName == ground)
                                       return true;
                               return false;
                           },
                           60))
        << game.Output();

    Xdo("keydown Escape");
    game.WaitExit(5);
    Xdo("keyup Escape");
}

} // namespace
