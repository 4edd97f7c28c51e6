// The two sides of a match in the real game: the match engine sets up both
// sides before the kit screen, and the footballers there wear the kits it
// made (a career's match of two clubs, a quick match of two nations); when
// the match is passed the engine is freed and no kit picture stays behind.
// The test runs a copy of this program as the game, beside a data folder
// whose world is the small test world.
#include "app/datetime.h"
#include "app/globals.h"
#include "game/match/core/match_engine.h"
#include "game/model/club.h"
#include "game/model/kit_colours.h"
#include "game/ports.h"
#include "game/screens/kit_screen.h"
#include "game/screens/quick_match.h"
#include "game/screens/start_screen.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MATCH_SIDES_CHILD";

// --- The game side (the child process) ------------------------------------------------

// " side<team>=id:nation" and " shirt<team>_<kit>=style:r,g,b:r,g,b" of the
// sides the engine set up, while it has them.
std::string EngineSides()
{
    if (!matchengine || !matchengine->Club1 || !matchengine->Club2) return "";
    auto colour = [](int code) {
        int r = 0, g = 0, b = 0;
        GetKitDrawingColour(code, r, g, b);
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    };
    std::string text;
    for (int team = 1; team <= 2; ++team) {
        const TClub& club = *(team == 1 ? matchengine->Club1 : matchengine->Club2);
        text += " side" + std::to_string(team) + "=" + std::to_string(club.m_Id) + ":" + std::to_string(club.m_NationalTeam);
        for (int k = 0; k < 3; ++k) {
            const TKit& kit = club.m_Kit[size_t(k)];
            text += " shirt" + std::to_string(team) + "_" + std::to_string(k) + "=" + std::to_string(kit.m_Style) + ":" +
                    colour(kit.m_ShirtCol1) + ":" + colour(kit.m_ShirtCol2);
        }
    }
    return text;
}

// The kit pictures in the save folder's Images/Temp.
int TempKits()
{
    int n = 0;
    for (const std::string& name : LoadDir(gSaveLoc + "Images/Temp")) n += name.rfind("tempkit", 0) == 0;
    return n;
}

std::string SidesState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList()) << EngineSides()
        << " tempkits=" << TempKits() << " int1=" << gQuickMatchInternational1 << " int2=" << gQuickMatchInternational2;
    if (std::string(std::getenv(kChildVariable)) != "quick" && db.IsOpen() && PlayerClubId > 0) out << NextFixtureWords();
    return out.str();
}

TEST(MatchSidesChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerForKitScreen(std::string(std::getenv(kChildVariable)) == "quick");
    statefile::RunGameWritingState(SidesState);
}

// --- The test side ------------------------------------------------------------------------

class MatchSidesWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // Both footballers wear their side's first kit as the engine made it.
    void ExpectFirstKits(const Geometry& g, const State& shown)
    {
        std::string why;
        EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kLeftX, "shirt1_0", shown, why); }))
            << "the left footballer does not wear side 1's first kit: " << why;
        EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kRightX, "shirt2_0", shown, why); }))
            << "the right footballer does not wear side 2's first kit: " << why;
    }
};

TEST_F(MatchSidesWindow, TheUsersMatchShowsTheKitsTheEngineMadeAndLeavesNoneBehind)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchSidesChild.*"},
              {{kChildVariable, "career"}, {"TVL_WATCH", Joined({"navpanel/btn_Play", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    ASSERT_EQ(home["nextfix"], home["date"]) << "the user's match is not the next day to play";

    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    ASSERT_TRUE(d.Await([](const State& s) { return !s["shirt2_0"].empty(); }, 30)) << d.Trace();
    const State shown = d.Now();
    EXPECT_EQ(shown["side1"].substr(shown["side1"].find(':')), ":0");
    EXPECT_EQ(shown["side2"].substr(shown["side2"].find(':')), ":0");
    EXPECT_GE(std::stoi(shown["tempkits"]), 4) << "both sides' home and keeper kits at least";
    d.MoveAway();
    ExpectFirstKits(WindowGeometry(id), shown);

    // Play leaves the screen; the match passed is decided on the day's
    // fixtures, and the engine's free took the kit pictures away.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    // The match passed as a person passes it.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.Await([&](const State& s) { return !s.has("match") && s.rect("navpanel/btn_Play").shown && !s.modal(); }, 180))
        << d.Trace();
    EXPECT_EQ(d.Now().screen(), "fixturescreen");
    EXPECT_EQ(d.Now()["tempkits"], "0");
    EXPECT_TRUE(d.Now()["shirt1_0"].empty());
    EXPECT_GT(d.Now()["nextfix"], home["date"]);
    EXPECT_TRUE(game.running());
}

TEST_F(MatchSidesWindow, AQuickMatchOfTwoNationsShowsThemInTheirNationsKits)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchSidesChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "quickmatchpanel/btn_intclub1", "quickmatchpanel/btn_intclub2",
                                     "quickmatchpanel/cmb_nation1", "quickmatchpanel/cmb_nation2",
                                     WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(OpenQuickMatchPanel(game, d));
    // England at home to Spain, both national sides.
    ASSERT_TRUE(d.Choose("quickmatchpanel/cmb_nation1", "England")) << d.Trace();
    ASSERT_TRUE(d.Choose("quickmatchpanel/cmb_nation2", "Spain")) << d.Trace();
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_intclub1", [](const State& s) { return s["int1"] == "1"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_intclub2", [](const State& s) { return s["int2"] == "1"; }, 30))
        << d.Trace();
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_quickmatchplay", [](const State& s) { return s.screen() == "kitscreen"; }, 60))
        << d.Trace() << game.Output();
    ASSERT_TRUE(d.Await([](const State& s) { return !s["shirt2_0"].empty(); }, 30)) << d.Trace();
    const State shown = d.Now();
    EXPECT_EQ(shown["side1"], "1:1");
    EXPECT_EQ(shown["side2"], "2:1");
    d.MoveAway();
    ExpectFirstKits(WindowGeometry(id), shown);

    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.AwaitScreen("startscreen", 180))
        << d.Trace();
    EXPECT_EQ(d.Now()["tempkits"], "0");
    EXPECT_TRUE(game.running());
}

} // namespace
