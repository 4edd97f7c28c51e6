// The kit screen in the real game: a career of the small test world whose
// user's first match is the next day to play, a real click on Play, the two
// footballers turning in front of the match camera, the change-kits button
// and Play again, which leaves the screen with the match decided and the
// kit pictures gone from the engine. The test runs a copy of this program as
// the game, beside a data folder whose world is the small test world.
#include "app/datetime.h"
#include "app/globals.h"
#include "engine3d/scene/texture.h"
#include "game/ports.h"
#include "game/screens/kit_screen.h"
#include "game/screens/start_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_KIT_SCREEN_CHILD";

// --- The game side (the child process) ------------------------------------------------

std::string Day(const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); }

// The gadgets' words, then the kit pair, the engine's kit textures, the
// date and the user's next fixture.
std::string KitState()
{
    int kitTextures = 0;
    for (const auto& tex : e3d::TTexture::tex_list)
        if (tex && e3d::TextureName(tex).find("tempkit") != std::string::npos) ++kitTextures;
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList()) << " kit=" << kitchoices
        << " kit1=" << gKitMatch.Kit1 << " kit2=" << gKitMatch.Kit2 << " kittex=" << kitTextures
        << " caption1=" << gadgetstate::Encode(btn_Controls1 && btn_Controls1->gLabel ? btn_Controls1->gLabel->GetText() : "")
        << " caption2=" << gadgetstate::Encode(btn_Controls2 && btn_Controls2->gLabel ? btn_Controls2->gLabel->GetText() : "");
    if (db.IsOpen() && PlayerClubId > 0) {
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        out << " date=" << Day(dateGame) << " nextfix=" << (next ? Day(*next) : std::string("-"));
    }
    return out.str();
}

TEST(KitScreenChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    StartHooks().setUpScreenStartGame = [] {
        static bool made = false;
        const bool quick = std::string(std::getenv(kChildVariable)) == "quick";
        if (made) {
            if (quick) return SetUpScreen_StartGame();
            vek_SetScreen("startscreen", 1);
            return 0;
        }
        made = true;
        // The person at the window plays the kit screen.
        MakeDefaultCareerOrExit(false);
        if (quick) {
            // The start screen without a career, for a quick match.
            db.Close();
            dbGame = "TVL4.db";
            PlayerId = PlayerClubId = 0;
            SetUpScreen_StartGame();
            return 0;
        }
        // The days before the user's first match are played before the
        // window shows; that match's day is the next to play.
        for (int turn = 0; turn < 400; ++turn) {
            const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
            if (!next || Day(*next) <= Day(dateGame)) break;
            ShellHooks().playTime(0);
        }
        if (ShellHooks().setGlobeActive) ShellHooks().setGlobeActive(0);
        ButtonHome();
        return 0;
    };
    statefile::RunGameWritingState(KitState);
}

// --- The test side ------------------------------------------------------------------------

class KitScreenWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
};

// Points of the 800 x 600 layout: the footballers stand left and right of
// the middle in the upper part of the window, above the kit panel.
constexpr int kLeftX = 150, kRightX = 410, kAreaY = 70, kAreaW = 240, kAreaH = 400;

// The share of grid points of a rectangle that are not the camera's pitch green.
double Figure(const Shot& shot, int x0, int y0, int w, int h)
{
    int figure = 0, total = 0;
    for (int y = y0; y < y0 + h; y += 4)
        for (int x = x0; x < x0 + w; x += 4) {
            const Rgb c = RgbOf(shot.at(x, y));
            figure += !(std::abs(c.r - 34) < 12 && std::abs(c.g - 96) < 12 && std::abs(c.b - 44) < 12);
            ++total;
        }
    return double(figure) / total;
}

TEST_F(KitScreenWindow, TwoFootballersTurnInTheChosenKitsUntilPlay)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", WindowDriver::kKitScreenPlay, "kitselectpanel/btn_changekits"})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    ASSERT_EQ(home["nextfix"], home["date"]) << "the user's match is not the next day to play";

    // Play: the day's fixtures may show first; Play again plays the day.
    for (int click = 0; click < 4 && d.Now().screen() != "kitscreen"; ++click) {
        const std::string screen = d.Now().screen();
        ASSERT_TRUE(d.ClickGadget("navpanel/btn_Play", [&](const State& s) { return s.screen() != screen; }, 120))
            << d.Trace() << game.Output();
    }
    ASSERT_TRUE(d.AwaitScreen("kitscreen", 60)) << d.Trace();
    EXPECT_EQ(d.Now()["kit"], "0");
    EXPECT_EQ(d.Now()["kittex"], "6");

    // Two footballers, one each side, turning: two shots a moment apart differ there.
    const Geometry g = WindowGeometry(id);
    d.MoveAway();
    Sleep(1500);
    const Shot first(g);
    Sleep(800);
    const Shot later(g);
    KeepShot(first, "kitscreen.png");
    EXPECT_GT(Figure(first, kLeftX, kAreaY, kAreaW, kAreaH), 0.03) << "no footballer on the left";
    EXPECT_GT(Figure(first, kRightX, kAreaY, kAreaW, kAreaH), 0.03) << "no footballer on the right";
    EXPECT_GT(ShotsDiffer(first, later, kLeftX, kAreaY, kAreaW, kAreaH), 0.01) << "the left footballer stands still";
    EXPECT_GT(ShotsDiffer(first, later, kRightX, kAreaY, kAreaW, kAreaH), 0.01) << "the right footballer stands still";

    // Change kits: team 2 wears its second kit.
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_changekits", [](const State& s) { return s["kit"] == "1"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["kit1"], "0");
    EXPECT_EQ(d.Now()["kit2"], "1");

    // Play leaves the screen: the match is decided, the kit pictures are
    // gone from the engine, and the career goes on.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    ASSERT_TRUE(d.Await([&](const State& s) { return s.rect("navpanel/btn_Play").shown && !s.modal(); }, 120))
        << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    EXPECT_GT(d.Now()["nextfix"], home["date"]);
    EXPECT_TRUE(game.running());
}

// The start screen's quick match shows the kit screen in team mode: the
// user may take either team, and a click on team 2's icon makes him its
// player. Play decides the quick match and the start screen returns.
TEST_F(KitScreenWindow, AQuickMatchLetsTheUserTakeTeamTwo)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_JoyControl2", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect("startpanel/btn_quickmatch").shown; }, 300))
        << game.Output();
    // The splash goes at a click; then the quick match panel.
    for (int attempt = 0; attempt < 20 && !d.Now().rect("quickmatchpanel/btn_quickmatchplay").shown; ++attempt) {
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle("startpanel/btn_quickmatch", x, y));
        d.Press(x, y);
        d.Await([](const State& s) { return s.rect("quickmatchpanel/btn_quickmatchplay").shown; }, 5);
    }
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_quickmatchplay", [](const State& s) { return s.screen() == "kitscreen"; }, 60))
        << d.Trace() << game.Output();
    ASSERT_TRUE(d.AwaitScreen("kitscreen", 60));
    EXPECT_EQ(d.Now()["caption1"], "Human");
    EXPECT_EQ(d.Now()["caption2"], "Computer");
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_JoyControl2", [](const State& s) { return s["caption2"] == "Human"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["caption1"], "Computer");
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "startscreen"; }, 60))
        << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    EXPECT_TRUE(game.running());
}

} // namespace
