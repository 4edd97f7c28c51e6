// The match engine in the real game: a career of the small test world whose
// user's match is the next day to play, and an Engine.ini without the
// match's keys. The start-up has made the match camera, hidden. Real
// clicks take the user to the kit screen and through the match; the
// match day makes the engine (its tuning read once, the absent keys named
// on one log line) and frees it once; the fixtures screen returns with the
// fixture decided. The test runs
// a copy of this program as the game, beside a data folder whose world is
// the small test world.
#include "app/datetime.h"
#include "app/globals.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_tuning.h"
#include "game/ports.h"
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

constexpr const char* kChildVariable = "TVL_MATCH_ENGINE_CHILD";

std::string Day(const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); }

// The gadgets' words, the date, the user's next fixture and whether a
// match engine exists now.
std::string GameState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " engine=" << (matchengine ? 1 : 0) << " camera=" << (camera_match ? (camera_match->hide ? "hidden" : "shown") : "none");
    if (db.IsOpen() && PlayerClubId > 0) {
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        out << " date=" << Day(dateGame) << " nextfix=" << (next ? Day(*next) : std::string("-"));
    }
    return out.str();
}

TEST(MatchEngineChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // Nobody at the kit screen: the test plays it.
    MakeCareerOnFirstStart(PlayToUsersMatchDay, nullptr, false);
    statefile::RunGameWritingState(GameState);
}

class MatchEngineWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        const auto data = install_.path() / "Data";
        testsupport::MakeTestWorldDataFolder(data);
        // The shipped Engine.ini without any of the match engine's keys.
        const auto engine = data / "Settings" / "Engine.ini";
        std::istringstream in(testsupport::readFile(engine));
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            bool matchKey = false;
            for (const auto& k : MatchTuningKeys())
                matchKey = matchKey || line.rfind(std::string(k.key) + "=", 0) == 0;
            if (!matchKey) kept += line + "\n";
        }
        testsupport::writeFile(engine, kept);
        std::string ini = kDefaultSettings;
        ini.replace(ini.find("debug=0"), 7, "debug=1");
        testsupport::writeFile(SaveLoc() + "Settings/Settings.ini", ini);
    }
    std::string Log() const { return testsupport::readFile(SaveLoc() + "torvalo.log"); }
    int Lines(const std::string& log, const std::string& start) const
    {
        std::istringstream in(log);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
        return n;
    }
};

TEST_F(MatchEngineWindow, TheUsersMatchMakesAndFreesTheEngineOnce)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MatchEngineChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined({"navpanel/btn_Play", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    ASSERT_EQ(home["nextfix"], home["date"]) << "the user's match is not the next day to play";
    EXPECT_EQ(home["engine"], "0");
    EXPECT_EQ(home["camera"], "hidden") << "the start-up makes the match camera hidden";

    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    EXPECT_EQ(d.Now()["engine"], "1") << "the engine exists while the kit screen is up";

    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    // The match passed as a person passes it.
    d.PassKitScreens(true);
    ASSERT_TRUE(d.Await([](const State& s) { return s.screen() == "fixturescreen" && !s.has("match") && !s.modal(); }, 180))
        << d.Trace();
    const State after = d.Now();
    EXPECT_EQ(after["engine"], "0");
    EXPECT_GT(after["nextfix"], home["date"]) << "the fixture is decided";
    EXPECT_TRUE(game.running());

    const std::string log = Log();
    EXPECT_EQ(Lines(log, "MatchLoop: fixture"), 1) << log;
    EXPECT_EQ(Lines(log, "Tuning match engine: 54 absent"), 1) << log;
    EXPECT_EQ(Lines(log, "Free Engine:"), 1) << log;
    EXPECT_EQ(log.find("Could not open file: " + (install_.path() / "Data").string() + "/Settings/Engine.ini"),
              std::string::npos);
}

} // namespace
