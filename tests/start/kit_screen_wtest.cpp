// The kit screen in the real game: a career of the small test world whose
// user's first match is the next day to play, a real click on Play, the two
// footballers turning in front of the match camera, the change-kits button
// and Play again, which leaves the screen with the kit pictures gone from
// the engine; the match passed, the career goes on. The test runs a copy of
// this program as the game, beside a data folder whose world is the small
// test world.
#include "app/datetime.h"
#include "app/globals.h"
#include "engine3d/scene/texture.h"
#include "game/model/kit.h"
#include "game/model/kit_colours.h"
#include "game/ports.h"
#include "game/match/play/joy_device.h"
#include "game/screens/controller_settings.h"
#include "game/screens/kit_screen.h"
#include "game/screens/start_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_KIT_SCREEN_CHILD";

// --- The game side (the child process) ------------------------------------------------

// " shirt<team>_<kit>=style:r,g,b:r,g,b": the style and the two shirt
// colours of each kit of the match's two clubs as the career's database
// holds them.
std::string ShirtColours()
{
    static int home = -1, away = -1;
    static std::string text;
    if (gKitMatch.homeTeam == home && gKitMatch.awayTeam == away) return text;
    home = gKitMatch.homeTeam, away = gKitMatch.awayTeam;
    text.clear();
    auto colour = [](int code) {
        int r = 0, g = 0, b = 0;
        GetKitDrawingColour(code, r, g, b);
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    };
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 3; ++k) {
            const TKit kit = TKit::CreateById(team == 1 ? home : away, k);
            text += " shirt" + std::to_string(team) + "_" + std::to_string(k) + "=" + std::to_string(kit.m_Style) + ":" +
                    colour(kit.m_ShirtCol1) + ":" + colour(kit.m_ShirtCol2);
        }
    return text;
}

// The kit pictures of kits 0..2 of both teams in the save folder (a kit
// like an earlier one of its team is not made).
int KitFiles()
{
    int n = 0;
    for (int team = 1; team <= 2; ++team)
        for (bool present : KitFilesPresent(team)) n += present;
    return n;
}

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
        << " kitfiles=" << KitFiles()
        << " caption1=" << gadgetstate::Encode(btn_Controls1 && btn_Controls1->gLabel ? btn_Controls1->gLabel->GetText() : "")
        << " caption2=" << gadgetstate::Encode(btn_Controls2 && btn_Controls2->gLabel ? btn_Controls2->gLabel->GetText() : "")
        << " device=" << ControllerSettings().DeviceType()
        << " joydevice=" << (globaljoydevice1 ? globaljoydevice1->DeviceType : -1);
    if (db.IsOpen()) out << " joytype=" << GetDatabaseInt("joytype", "matchoptions", 1);
    if (db.IsOpen() && PlayerClubId > 0) {
        if (gKitMatch.homeTeam > 0 && gKitMatch.awayTeam > 0) out << ShirtColours();
        out << NextFixtureWords();
    }
    return out.str();
}

TEST(KitScreenChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerForKitScreen(std::string(std::getenv(kChildVariable)) == "quick");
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

    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    EXPECT_EQ(d.Now()["kit"], "0");
    // A texture for each kit picture made: at least both first kits.
    EXPECT_EQ(d.Now()["kittex"], d.Now()["kitfiles"]);
    EXPECT_GE(std::stoi(d.Now()["kitfiles"]), 2);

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

    // Each wears his club's first kit: its shirt colours on the torso.
    const State shown = d.Now();
    ASSERT_FALSE(shown["shirt1_0"].empty()) << d.Trace();
    std::string why;
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kLeftX, "shirt1_0", shown, why); }))
        << "the left footballer does not wear team 1's first kit: " << why;
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kRightX, "shirt2_0", shown, why); }))
        << "the right footballer does not wear team 2's first kit: " << why;

    // Change kits: the next pair the teams have (team 2's second kit when it
    // has one), and the footballer whose kit changed wears its shirt colour.
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_changekits", [](const State& s) { return s["kit"] != "0"; }, 30))
        << d.Trace();
    const State changed = d.Now();
    const bool right = changed["kit2"] != "0";
    const std::string key = right ? "shirt2_" + changed["kit2"] : "shirt1_" + changed["kit1"];
    EXPECT_EQ(changed["kit1"] == "0", right) << "one team changes its kit";
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, right ? kRightX : kLeftX, key, changed, why); }))
        << "the footballer does not wear " << key << ": " << why;

    // Play leaves the screen with the kit pictures gone from the engine; the
    // match passed as a person passes it is decided, and the career goes on.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    d.PassKitScreens(true);
    ASSERT_TRUE(d.Await([&](const State& s) { return !s.has("match") && s.rect("navpanel/btn_Play").shown && !s.modal(); }, 180))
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
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    EXPECT_EQ(d.Now()["caption1"], "Human");
    EXPECT_EQ(d.Now()["caption2"], "Computer");
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_JoyControl2", [](const State& s) { return s["caption2"] == "Human"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["caption1"], "Computer");
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    // The match passed as a person passes it: Quit, Yes, the start screen.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.AwaitScreen("startscreen", 180)) << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    EXPECT_TRUE(game.running());
}

// The kit screen's controls button steps the match's controller: with no
// joystick attached keyboard, mouse, keyboard and mouse, keyboard; the quick
// match's stored options follow each step.
TEST_F(KitScreenWindow, TheControlsButtonStepsTheMatchsController)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_controls1", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    ASSERT_EQ(d.Now()["joydevice"], "0") << d.Trace();
    EXPECT_EQ(d.Now()["joytype"], "0");
    for (const char* next : {"2", "3", "0"}) {
        ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_controls1", [next](const State& s) { return s["joydevice"] == next; }, 30))
            << "expected device " << next << ": " << d.Trace();
        EXPECT_EQ(d.Now()["device"], next);
        EXPECT_EQ(d.Now()["joytype"], next);
    }
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    // The match passed as a person passes it: Quit, Yes, the start screen.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.AwaitScreen("startscreen", 180)) << d.Trace();
    EXPECT_TRUE(game.running());
}

} // namespace
