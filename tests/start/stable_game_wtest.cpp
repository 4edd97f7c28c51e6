// A horse bet in the real game, end to end: the game's own start-up in a
// private X server with a career of the small test world, then real clicks
// from the home screen: the stable, a runner, Bet, Home, the stable again.
// The stake leaves the title bar's cash when the bet is placed and comes back
// when the stable is left before the race; the race keeps its runners and
// odds for the second visit. A bet open when the window is closed comes back
// too. The odds are reckoned on the course the race runs on.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/life/horse.h"
#include "game/model/user_cash.h"
#include "game/shell/frame_display.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/sidegames/race_engine.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_STABLE_GAME_CHILD";
constexpr long long kCash = 100000;

// --- The game side (the child process) ------------------------------------------------

// The watched gadgets, the cash in the career and on the title bar, the
// race's runners with their odds ("id:odds,...") and the open bets.
std::string StableState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    out << " cash=" << (PlayerId > 0 ? GetCash() : -1)
        << " title=" << gadgetstate::Encode(prg_Title ? prg_Title->gText : std::string());
    std::string field;
    int bets = 0;
    for (const auto& h : THorse::list) {
        if (!h->m_Racing) continue;
        field += (field.empty() ? "" : ",") + std::to_string(h->m_Id) + ":" + std::to_string(h->m_Price);
        bets += h->m_BetType != THorse::kNoBet;
    }
    out << " field=" << (field.empty() ? "-" : field) << " bets=" << bets;
    // 1 when the odds are reckoned on the open stable's own course: its
    // finish post, the model's nose and the program's step.
    const horserace::TCourse odds = THorse::OddsCourse();
    out << " oddscourse="
        << (!horseengine ? -1
                         : (odds.finishpost == horseengine->finishpost && odds.nose == horseengine->nose &&
                            odds.speedFactor == GetGameSpeed())
                               ? 1
                               : 0);
    return out.str();
}

TEST(StableGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerOnFirstStart([] {
        db.Execute("UPDATE finances SET cash = ? WHERE id = ?", kCash, PlayerId);
        ButtonHome();
    });
    statefile::RunGameWritingState(StableState);
}

// --- The test side ------------------------------------------------------------------------

class StableGameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
};

constexpr const char* kStable = "navpanel/btn_Stable";
constexpr const char* kRunners = "stableracepanel/tbl_runners";
constexpr const char* kBet = "stableracepanel/btn_Bet";
constexpr const char* kHome = "stablenavpanel/btn_StableHome";

TEST_F(StableGameWindow, ABetPlacedAndTheStableLeftGivesTheStakeBack)
{
    Game game(exe_, home_.path(), {"--gtest_filter=StableGameChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined({kStable, kRunners, kBet, kHome})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("cash") == kCash; })) << why();
    const std::string title = d.Now().text("title");
    ASSERT_FALSE(title.empty());

    auto onStable = [](const State& s) { return s.screen() == "stablescreen"; };
    ASSERT_TRUE(d.ClickGadget(kStable, onStable, 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("stablescreen")) << why();
    const std::string field = d.Now()["field"];
    ASSERT_NE(field, "-");
    EXPECT_EQ(d.Now().num("oddscourse"), 1) << d.Now()["oddscourse"];

    // The first runner, then Bet: the stake in the box (25, a win bet).
    int x = 0, y = 0;
    ASSERT_TRUE(d.Now().TableRow(kRunners, 0, x, y)) << d.Now()[kRunners];
    ASSERT_TRUE(d.ClickUntil(x, y, [](const State& s) { return s.num(kRunners) == 0; })) << why();
    d.MoveAway();
    ASSERT_TRUE(d.ClickGadget(kBet, [](const State& s) { return s.num("bets") == 1; }, 30)) << why();
    EXPECT_EQ(d.Now().num("cash"), kCash - 25);
    EXPECT_TRUE(d.Await([&](const State& s) { return s.text("title") != title; }, 10));

    // Home before the race: the stake comes back, on the title bar too.
    ASSERT_TRUE(d.ClickGadget(kHome, [](const State& s) { return s.screen() == "homescreen"; }, 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("homescreen")) << why();
    EXPECT_EQ(d.Now().num("cash"), kCash);
    EXPECT_EQ(d.Now().text("title"), title);

    // Back again: the same race with the same runners and odds, no bet.
    ASSERT_TRUE(d.ClickGadget(kStable, onStable, 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("stablescreen")) << why();
    EXPECT_EQ(d.Now()["field"], field);
    EXPECT_EQ(d.Now().num("bets"), 0);
    EXPECT_EQ(d.Now().num("cash"), kCash);
    EXPECT_EQ(d.Now().text("title"), title);

    // A second bet, and the window closed before the race: the program's
    // end gives the stake back, and the career file holds the cash as it
    // was and no open bet.
    ASSERT_TRUE(d.Now().TableRow(kRunners, 0, x, y)) << d.Now()[kRunners];
    ASSERT_TRUE(d.ClickUntil(x, y, [](const State& s) { return s.num(kRunners) == 0; })) << why();
    d.MoveAway();
    ASSERT_TRUE(d.ClickGadget(kBet, [](const State& s) { return s.num("bets") == 1; }, 30)) << why();
    EXPECT_EQ(d.Now().num("cash"), kCash - 25);
    CloseWindow(id);
    ASSERT_EQ(game.WaitExit(30), 0) << game.Output();
    EXPECT_EQ(CareerText(SaveLoc() + "Save/TestCareer.db",
                         "SELECT cash FROM finances WHERE id = (SELECT playerid FROM gamedata WHERE id = 1)"),
              std::to_string(kCash));
    EXPECT_EQ(CareerText(SaveLoc() + "Save/TestCareer.db", "SELECT count() FROM racefield WHERE bettype <> -1"), "0");
}

} // namespace
