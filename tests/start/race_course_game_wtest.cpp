// The horse race in the real game, end to end: the game's own start-up in a
// private X server with a career of the small test world, cash and a horse
// of the user's; then real clicks from the home screen: the stable, the
// user's horse entered, a bet on a runner, Play. The course is drawn in 3D
// (sky above, grass below, the runners' names moving); Escape freezes it and
// Escape resumes; at the finish the result table shows the places and the
// cash has the stake taken and the winnings and the owned horse's prize
// paid, once; Home leaves with no race running.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/life/horse.h"
#include "game/model/user_cash.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/stable_screen.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_RACE_COURSE_CHILD";
constexpr long long kCash = 100000;
constexpr int kStake = 25;

// --- The game side (the child process) ------------------------------------------------

// The watched gadgets, the race's status, the cash, the open bets, the
// runners placed, what the bets won and what the user's runners earned.
std::string RaceState()
{
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList());
    out << " cash=" << (PlayerId > 0 ? GetCash() : -1) << " status=" << GetMatchEngineStatus();
    int bets = 0, placed = 0, field = 0, mine = 0;
    long long won = 0, prizes = 0;
    for (const auto& h : THorse::list) field += h->m_Racing != 0;
    for (const auto& h : THorse::list) {
        if (!h->m_Racing) continue;
        bets += h->m_BetType != THorse::kNoBet;
        placed += h->m_Place > 0;
        mine += h->m_Owned == 1;
        if (h->m_Place > 0) won += h->Winnings(field);
        if (h->m_Owned == 1 && h->m_Place >= 1 && h->m_Place <= 3) prizes += TRaceCourse::kPrizes[h->m_Place - 1];
    }
    out << " bets=" << bets << " field=" << field << " placed=" << placed << " mine=" << mine << " won=" << won
        << " prizes=" << prizes
        << " result=" << gadgetstate::Encode(lbl_StableRace ? lbl_StableRace->GetText() : std::string());
    return out.str();
}

TEST(RaceCourseGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    MakeCareerOnFirstStart([] {
        db.Execute("UPDATE finances SET cash = ? WHERE id = ?", kCash, PlayerId);
        db.Execute("UPDATE horse SET owned = 1, strength = 100, energy = 100, health = 100 "
                   "WHERE id = (SELECT min(id) FROM horse)");
        ButtonHome();
    });
    statefile::RunGameWritingState(RaceState);
}

// --- The test side ------------------------------------------------------------------------

class RaceCourseGameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
        // The log is written in debug mode.
        std::string ini = kDefaultSettings;
        ini.replace(ini.find("debug=0"), 7, "debug=1");
        testsupport::writeFile(SaveLoc() + "Settings/Settings.ini", ini);
    }
    std::string Log() const { return testsupport::readFile(SaveLoc() + "torvalo.log"); }
};

constexpr const char* kStable = "navpanel/btn_Stable";
constexpr const char* kRunners = "stableracepanel/tbl_runners";
constexpr const char* kBet = "stableracepanel/btn_Bet";
constexpr const char* kOwned = "stableownedpanel/tbl_yourstable";
constexpr const char* kEnter = "stableownedpanel/btn_RaceHorse";
constexpr const char* kPlay = "stablenavpanel/btn_StablePlay";
constexpr const char* kHome = "stablenavpanel/btn_StableHome";

void HitEscape()
{
    Xdo("keydown Escape");
    Sleep(150);
    Xdo("keyup Escape");
}

TEST_F(RaceCourseGameWindow, ABetOnARaceDrawnOnTheCourseIsPaidOnce)
{
    Game game(exe_, home_.path(), {"--gtest_filter=RaceCourseGameChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({kStable, kRunners, kBet, kOwned, kEnter, kPlay, kHome})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << why();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("cash") == kCash; })) << why();

    ASSERT_TRUE(d.ClickGadget(kStable, [](const State& s) { return s.screen() == "stablescreen"; }, 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("stablescreen")) << why();
    EXPECT_EQ(d.Now().num("status"), 4);

    // The user's horse entered, then a win bet of the box's 25 on the first runner.
    int x = 0, y = 0;
    ASSERT_TRUE(d.Now().TableRow(kOwned, 0, x, y)) << d.Now()[kOwned];
    ASSERT_TRUE(d.ClickUntil(x, y, [](const State& s) { return s.num(kOwned) == 0; })) << why();
    d.MoveAway();
    ASSERT_TRUE(d.ClickGadget(kEnter, [](const State& s) { return s.num("mine") == 1; }, 30)) << why();
    ASSERT_TRUE(d.Now().TableRow(kRunners, 0, x, y)) << d.Now()[kRunners];
    ASSERT_TRUE(d.ClickUntil(x, y, [](const State& s) { return s.num(kRunners) == 0; })) << why();
    d.MoveAway();
    ASSERT_TRUE(d.ClickGadget(kBet, [](const State& s) { return s.num("bets") == 1; }, 30)) << why();
    EXPECT_EQ(d.Now().num("cash"), kCash - kStake);

    // Play: the race on the course.
    ASSERT_TRUE(d.ClickGadget(kPlay, [](const State& s) { return s.num("status") == 2; }, 30)) << why();
    const Geometry g = WindowGeometry(id);
    Sleep(1500);
    const Shot first(g);
    ASSERT_TRUE(first.ok());
    KeepShot(first, "race_first.png");
    // The sky's clear colour above the horizon, the grass below.
    const Rgb sky = RgbOf(first.at(g.w / 2, 12));
    EXPECT_TRUE(SameShade(sky, {110, 170, 250})) << RgbText(sky);
    const Rgb grass = RgbOf(first.at(g.w / 2, g.h - 20));
    EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << RgbText(grass);
    Sleep(1000);
    const Shot second(g);
    KeepShot(second, "race_second.png");
    EXPECT_GT(ShotsDiffer(first, second, 0, g.h / 4, g.w, g.h / 2), 0.0) << "the runners move";

    // Escape: the course stands still; Escape again: it runs on.
    HitEscape();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("status") == 10; }, 30)) << why();
    Sleep(800);
    const Shot paused1(g);
    Sleep(1200);
    const Shot paused2(g);
    KeepShot(paused2, "race_paused.png");
    // Above the debug mode's frame counter line at the bottom.
    EXPECT_EQ(ShotsDiffer(paused1, paused2, 0, 0, g.w, g.h - 30, 2), 0.0);
    HitEscape();
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("status") == 2; }, 30)) << why();

    // The finish: every runner placed, the result table, the money paid once.
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("status") == 5; }, 300)) << why();
    const State done = d.Now();
    EXPECT_EQ(done.num("placed"), done.num("field"));
    EXPECT_GT(done.num("field"), 0);
    EXPECT_EQ(done.text("result").rfind("Result", 0), 0u) << done.text("result");
    const long long expected = kCash - kStake + done.num("won") + done.num("prizes");
    EXPECT_EQ(done.num("cash"), expected);

    // Home: no race running; the career file holds the same cash.
    ASSERT_TRUE(d.ClickGadget(kHome, [](const State& s) { return s.screen() == "homescreen"; }, 30)) << why();
    EXPECT_EQ(d.Now().num("status"), 0);
    EXPECT_EQ(d.Now().num("cash"), expected);
    CloseWindow(id);
    ASSERT_EQ(game.WaitExit(30), 0) << game.Output();
    EXPECT_EQ(CareerText(SaveLoc() + "Save/TestCareer.db",
                         "SELECT cash FROM finances WHERE id = (SELECT playerid FROM gamedata WHERE id = 1)"),
              std::to_string(expected));
    const std::string log = Log();
    EXPECT_NE(log.find("CreateGameObjects"), std::string::npos);
    EXPECT_EQ(log.find("Race without pictures"), std::string::npos);
}

} // namespace
