// The casino in the real game, end to end: the game's own start-up in a
// private X server with a career of the small test world, then real clicks
// from the home screen: the casino, the blackjack table, Deal and Hold. The
// navigation disappears while the hand is played, the cards appear on the
// felt, a banner shows the result, and the save holds the hand's money, free
// time and gambling meter. Closing the window during a second hand ends the
// game promptly with that hand settled in the save. The slot machine the
// same way: a stake, a spin whose reels move, and the prize of the symbols
// at rest in the save.
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/model/user_cash.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/blackjack.h"
#include "game/sidegames/casino.h"
#include "game/sidegames/roulette.h"
#include "game/sidegames/slot_machine.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_CASINO_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

// A line whenever what the test waits for changes: the screen, the table's
// stage, the cards in both hands, the result code, whether the navigation is
// hidden, the cash, the free time and the gambling meter.
// A label's text as one word ("-" when empty).
std::string Token(vek_TLabel* label)
{
    std::string text = label ? label->GetText() : std::string();
    std::replace(text.begin(), text.end(), ' ', '_');
    return text.empty() ? "-" : text;
}

// How many frames each reel stood somewhere new while it spun, counted
// over the session: the reels turn by the frame and stop by the clock, so
// this says what the game drew even when the test, starved, shot a reel
// only once in its spin.
std::string ReelMoves()
{
    static float last[3] = {};
    static int moves[3] = {};
    const TSlotStrip* reels[3] = {&gameSlotMachine.slot1, &gameSlotMachine.slot2, &gameSlotMachine.slot3};
    std::string out;
    for (int r = 0; r < 3; ++r) {
        if (!reels[r]->reelstopped && reels[r]->yPos1 != last[r]) ++moves[r];
        last[r] = reels[r]->yPos1;
        out += (r ? " " : "") + std::to_string(moves[r]);
    }
    return out;
}

std::string StateLine()
{
    std::ostringstream now;
    now << vek_ScreenName() << " " << gameBlackJack.Stage << " " << Human.GetSize() << " " << Computer.GetSize()
        << " " << gameBlackJack.WinLose << " " << (btn_BlackJack && btn_BlackJack->gHidden ? 1 : 0) << " "
        << (PlayerId > 0 ? GetCash() : -1) << " "
        << (PlayerId > 0 ? GetDatabaseFloat("freetime", "personhealth", PlayerId) : -1.0f) << " "
        << (PlayerId > 0 ? GetDatabaseFloat("gambling", "personhealth", PlayerId) : -1.0f) << " "
        << gameSlotMachine.spinning << " " << gameSlotMachine.slot1.fruit << " " << gameSlotMachine.slot2.fruit << " "
        << gameSlotMachine.slot3.fruit << " "
        << (cmb_SlotMachineBetAmount ? cmb_SlotMachineBetAmount->SelectedItem() : -1) << " " << gameRoulette.result
        << " " << gameRoulette.GetBetTotal() << " "
        << TRouletteWheel::PocketNum[static_cast<std::size_t>(gameRoulette.roulball.Pocket())] << " "
        << static_cast<int>(gameRoulette.roulball.fX) << " " << static_cast<int>(gameRoulette.roulball.fY) << " "
        << Token(lbl_RouletteBall) << " " << Token(lbl_RouletteTotal) << " " << statefile::DropDownOpen() << " "
        << gameSlotMachine.slot1.reelstopped << gameSlotMachine.slot2.reelstopped << gameSlotMachine.slot3.reelstopped
        << " " << ReelMoves();
    return now.str();
}

void WriteStateOnChange(const std::string& tag = "state")
{
    statefile::WriteOnChange(tag + " " + StateLine());
}

TEST(CasinoGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    StartHooks().setUpScreenStartGame = [] {
        static bool made = false;
        if (!made) {
            made = true;
            MakeDefaultCareerOrExit();
            // Free time for the casino.
            db.Execute("UPDATE personhealth SET freetime = 50, gambling = 0 WHERE id = ?", PlayerId);
        }
        ButtonHome();
        return 0;
    };
    auto checkInput = StartHooks().checkInput;
    StartHooks().checkInput = [checkInput](TFixture* fixture) {
        const int result = checkInput(fixture);
        WriteStateOnChange();
        return result;
    };
    auto settle = ShellHooks().settleGames;
    ShellHooks().settleGames = [settle] {
        if (settle) settle();
        WriteStateOnChange("settled");
    };
    // The clicks wait for the game to see the pointer and the button.
    statefile::WriteMouseEveryFrame();
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string tag, screen, stage;
    int human = 0, dealer = 0, winLose = 10, hidden = 0, cash = -1;
    double freetime = -1, gambling = -1;
    int spinning = 0, f1 = 0, f2 = 0, f3 = 0, slotItem = -1;
    int rouletteIdle = 1, rouletteTotal = 0, number = -1, ballX = 0, ballY = 0;
    std::string ballLabel, totalLabel;
    int open = 0;
    std::string reels = "111"; // each reel: 1 stopped, 0 spinning
    int moves[3] = {};         // frames each reel moved while spinning, so far
};

// The state file of the game's home folder.
std::vector<State> ReadStates(const std::string& home)
{
    std::vector<State> states;
    std::istringstream in(readFile(home + "state.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        State s;
        std::istringstream(line) >> s.tag >> s.screen >> s.stage >> s.human >> s.dealer >> s.winLose >> s.hidden >>
            s.cash >> s.freetime >> s.gambling >> s.spinning >> s.f1 >> s.f2 >> s.f3 >> s.slotItem >> s.rouletteIdle >>
            s.rouletteTotal >> s.number >> s.ballX >> s.ballY >> s.ballLabel >> s.totalLabel >> s.open >> s.reels >>
            s.moves[0] >> s.moves[1] >> s.moves[2];
        states.push_back(s);
    }
    return states;
}

// What a hand returns for the stake by its result code.
int Payout(int winLose, int stake) { return winLose == 0 ? stake : winLose > 0 ? 2 * stake : 0; }

// Points of the 800 x 600 layout (window pixels): the casino button of the
// navigation bar, the casino's blackjack button, Deal and Hold.
constexpr int kCasinoX = 10 + 304 + 16, kCasinoY = 538 + 10 + 16;
constexpr int kBlackJackX = 10 + 52 + 16, kBlackJackY = 538 + 10 + 16;
constexpr int kDealX = 430 + 150 + 47, kDealY = 538 + 12 + 14;
constexpr int kHoldX = 430 + 255 + 47, kHoldY = 538 + 12 + 14;
constexpr int kStake = 50;
// The slot machine's box and play button, and its reel windows.
constexpr int kSlotsX = 10 + 136 + 16, kSlotsY = 538 + 10 + 16;
constexpr int kSlotBoxX = 430 + 10 + 65, kSlotBoxY = 538 + 12 + 14;
constexpr int kPlayX = 430 + 150 + 100, kPlayY = 538 + 12 + 14;
// The roulette table's cells "17" (column 4, row 7) and "red" (column 1,
// rows 6-7) in the 75 x 32 grid at (400, 80); the spin button; the wheel.
constexpr int kRouletteX = 10 + 94 + 16, kRouletteY = 538 + 10 + 16;
constexpr int kCell17X = 400 + 3 * 75 + 37, kCell17Y = 80 + 6 * 32 + 16;
constexpr int kRedX = 400 + 37, kRedY = 80 + 5 * 32 + 16;
constexpr int kSpinX = 330 + 285 + 40, kSpinY = 538 + 12 + 14;
constexpr int kWheelX = 200, kWheelY = 300;
constexpr int kReelX[] = {256, 357, 458}, kReelY = 203, kReelW = 86, kReelH = 192;

// The share of grid points (every 4 pixels) of a rectangle where two shots differ.
double Differs(const Shot& a, const Shot& b, int x0, int y0, int w, int h) { return ShotsDiffer(a, b, x0, y0, w, h, 4); }

class CasinoGameWindow : public StateWindowTest<State, ReadStates> {
protected:
    void SetUp() override
    {
        StateWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // The game started, its career made, then real clicks from the home
    // screen on the casino and on one of its games (x, y) until `screen` shows.
    void OpenGame(Game& game, std::string& id, int x, int y, const std::string& screen)
    {
        ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
        ASSERT_TRUE(WaitFor(300, [&] {
            return Reached([](const State& s) { return s.screen == "homescreen"; }) || !game.running();
        })) << game.Output();
        ASSERT_TRUE(game.running()) << game.Output();
        Sleep(1500); // the splash in front of the home screen fades
        Click(game, id, kCasinoX, kCasinoY);
        ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.screen == "casinoscreen"; }); }))
            << game.Output();
        Click(game, id, x, y);
        ASSERT_TRUE(WaitFor(20, [&] { return Reached([&](const State& s) { return s.screen == screen; }); }))
            << game.Output();
    }
    // A click the game sees, the pointer then away from the buttons, so that
    // no tool tip covers what is checked.
    void Click(Game& game, const std::string& id, int x, int y) { SeenClick(game, id, x, y, 790, 300); }
};

TEST_F(CasinoGameWindow, AHandOfBlackjackFromTheHomeScreen)
{
    Game game(exe_, home_.path(), {"--gtest_filter=CasinoGameChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(OpenGame(game, id, kBlackJackX, kBlackJackY, "blackjackscreen"));
    const Geometry g = WindowGeometry(id);
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.stage == "ready"; }); }))
        << game.Output();
    Sleep(500);
    const Shot felt(g);
    KeepShot(felt, "blackjack_felt.png");
    const State before = States().back();
    ASSERT_GT(before.cash, kStake);

    // Deal: the stake in the box (the first, 50) is taken; the navigation
    // goes while the cards are dealt.
    Click(game, id, kDealX, kDealY);
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.human == 2 && s.dealer == 2; }); }))
        << game.Output();
    Sleep(400);
    const Shot dealt(g);
    KeepShot(dealt, "blackjack_dealt.png");
    bool hiddenSeen = false;
    for (const State& s : States()) hiddenSeen |= (s.stage == "deal" || s.stage == "hit") && s.hidden == 1;
    EXPECT_TRUE(hiddenSeen);
    // The player's two cards (centred on 350 and 450 at y 400) and the
    // dealer's (y 200) cover the felt.
    EXPECT_GT(Differs(dealt, felt, 310, 340, 180, 120), 0.5);
    EXPECT_GT(Differs(dealt, felt, 310, 140, 180, 120), 0.5);
    // The title bar's quit button and the casino navigation are gone while
    // the hand waits for the player. A blackjack dealt to either side ends the
    // hand at once and the way out is back by the time of the shot.
    const std::string stageAfterShot = States().back().stage;
    if (stageAfterShot == "hit") EXPECT_GT(Differs(dealt, felt, 12, 545, 170, 40), 0.2);
    else EXPECT_TRUE(stageAfterShot == "ready" || stageAfterShot == "result") << stageAfterShot;

    if (States().back().stage == "hit") Click(game, id, kHoldX, kHoldY);
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.stage == "ready"; }); }))
        << game.Output();
    Sleep(1200);
    const Shot result(g);
    KeepShot(result, "blackjack_result.png");
    const State after = States().back();
    EXPECT_EQ(after.hidden, 0);
    // A banner in the middle of the table; the navigation back as it was.
    EXPECT_GT(Differs(result, felt, 300, 270, 200, 60), 0.3);
    EXPECT_LT(Differs(result, felt, 12, 545, 170, 40), 0.05);
    // The save: stake and payout, one unit of free time, the meter up by 1
    // (a stake far below the cash).
    ASSERT_NE(after.winLose, 10);
    EXPECT_EQ(after.cash, before.cash - kStake + Payout(after.winLose, kStake));
    EXPECT_NEAR(after.freetime, before.freetime - 1, 1e-3);
    EXPECT_NEAR(after.gambling, before.gambling + 1, 1e-3);

    // A second hand, and the window closed while it is played. The deal is
    // repeated only for its cards: a natural blackjack settles the hand at
    // once, and the window must close on a hand under way.
    State underWay;
    for (int deal = 0; deal < 4; ++deal) {
        Click(game, id, kDealX, kDealY);
        if (WaitFor(10, [&] {
                return Reached([](const State& s) { return s.stage == "hit" && s.human == 2 && s.dealer == 2; });
            })) {
            underWay = States().back();
            break;
        }
        // A blackjack settles at once: deal again.
        ASSERT_TRUE(WaitFor(10, [&] { return Reached([](const State& s) { return s.stage == "ready"; }); }));
    }
    ASSERT_EQ(underWay.stage, "hit") << game.Output();
    CloseWindow(id);
    EXPECT_EQ(game.WaitExit(20), 0) << game.Output();
    std::vector<State> settled;
    for (const State& s : States())
        if (s.tag == "settled") settled.push_back(s);
    ASSERT_EQ(settled.size(), 1u) << game.Output();
    EXPECT_EQ(settled[0].stage, "ready");
    EXPECT_EQ(settled[0].cash, underWay.cash + Payout(settled[0].winLose, kStake));
    EXPECT_NEAR(settled[0].freetime, underWay.freetime - 1, 1e-3);

    // The save file holds the settled hand.
    TSQLiter save;
    ASSERT_EQ(save.Open(SaveLoc() + "Save/TestCareer.db", 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    TStatement st = save.Prepare("SELECT cash FROM finances WHERE id = (SELECT playerid FROM gamedata LIMIT 1)");
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(st.Int(0), settled[0].cash);
}

TEST_F(CasinoGameWindow, ASpinOfTheSlotMachineFromTheHomeScreen)
{
    Game game(exe_, home_.path(), {"--gtest_filter=CasinoGameChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(OpenGame(game, id, kSlotsX, kSlotsY, "slotmachinescreen"));
    const Geometry g = WindowGeometry(id);
    // The stake: the box's list, its second item (100). The list of nine
    // items (22 pixels each, 8 more) opens above the box, which stands too
    // low for it. The item is clicked once the list shows (a loaded machine
    // draws it some frames after the click).
    constexpr int kListTop = 538 + 12 - 2 - (9 * 22 + 8);
    ASSERT_TRUE(ClickUntil(game, id, kSlotBoxX, kSlotBoxY, [](const State& s) { return s.open == 1; })) << game.Output();
    ASSERT_TRUE(ClickUntil(game, id, kSlotBoxX - 30, kListTop + 5 + 22 + 10,
                           [](const State& s) { return s.slotItem == 1 && s.open == 0; }))
        << game.Output();
    const int stake = 100;
    const State before = States().back();

    Click(game, id, kPlayX, kPlayY);
    ASSERT_TRUE(WaitFor(10, [&] { return Reached([](const State& s) { return s.spinning == 1; }); }))
        << game.Output();
    // Shots 150 ms apart until every reel stopped. A reel is judged by the
    // shots after which the game still had it spinning (it stops for good,
    // so those showed it in motion): it must change between the first of
    // them and a later one. A fixed count of shots from a fixed moment missed
    // the first reel (it spins for 1.5 s) on a loaded machine; a single pair
    // may catch a reel moved by about one symbol (the strip repeats) or no
    // frame drawn between. A reel spins for a time on the clock, so a test
    // starved of the processor (load 50 on eight cores) shot the first reel
    // spinning only once: such a reel is judged by the frames the game drew
    // it moving, and at least one reel always by the pixels.
    std::vector<std::shared_ptr<const Shot>> first(std::size(kReelX));
    std::vector<double> moved(std::size(kReelX), 0.0);
    std::vector<int> seen(std::size(kReelX), 0);
    for (int i = 0; i < 60; ++i) {
        const auto shot = std::make_shared<const Shot>(g);
        const std::string reels = States().back().reels;
        if (i == 1) KeepShot(*shot, "slots_spin.png");
        for (size_t r = 0; r < std::size(kReelX); ++r) {
            if (reels.size() != std::size(kReelX) || reels[r] != '0') continue;
            ++seen[r];
            if (!first[r]) first[r] = shot;
            else moved[r] = std::max(moved[r], Differs(*first[r], *shot, kReelX[r] + 4, kReelY + 4, kReelW - 8, kReelH - 8));
        }
        if (reels.find('0') == std::string::npos) break;
        Sleep(150);
    }
    ASSERT_TRUE(WaitFor(15, [&] { return Reached([](const State& s) { return s.spinning == 0; }); }))
        << game.Output();
    int judged = 0;
    for (size_t r = 0; r < std::size(kReelX); ++r) {
        const int frames = States().back().moves[r] - before.moves[r];
        EXPECT_GE(frames, 2) << "reel " << kReelX[r] << " moved in " << frames << " frames of its spin";
        if (seen[r] < 2) continue;
        ++judged;
        EXPECT_GT(moved[r], 0.2) << "reel " << kReelX[r] << ", shot spinning " << seen[r] << " times";
    }
    EXPECT_GE(judged, 1) << "no reel was shot spinning twice: " << seen[0] << " " << seen[1] << " " << seen[2];
    Sleep(500);
    const Shot rest(g);
    KeepShot(rest, "slots_rest.png");
    const State after = States().back();
    const int prize = after.f1 == after.f2 && after.f2 == after.f3 ? stake * TSlotMachine::Multiplier(after.f1) : 0;
    EXPECT_EQ(after.cash, before.cash - stake + prize);
    EXPECT_NEAR(after.gambling, before.gambling + 0.35, 1e-3);
    // At rest the reels no longer move.
    Sleep(200);
    const Shot still(g);
    for (int x : kReelX) EXPECT_LT(Differs(rest, still, x + 4, kReelY + 4, kReelW - 8, kReelH - 8), 0.02) << x;
    // Each reel shows its symbol in the middle of its window: the three
    // windows look alike exactly when the symbols are equal.
    for (int r = 0; r < 3; ++r)
        for (int q = r + 1; q < 3; ++q) {
            const int fr = r == 0 ? after.f1 : r == 1 ? after.f2 : after.f3;
            const int fq = q == 1 ? after.f2 : after.f3;
            int differ = 0, total = 0;
            for (int y = kReelY + 50; y < kReelY + 142; y += 3)
                for (int x = 6; x < kReelW - 6; x += 3) {
                    differ += rest.at(kReelX[r] + x, y) != rest.at(kReelX[q] + x, y);
                    ++total;
                }
            if (fr == fq)
                EXPECT_LT(double(differ) / total, 0.05) << r << " " << q;
            else
                EXPECT_GT(double(differ) / total, 0.05) << r << " " << q;
        }
}

// Red, black or green, as the wheel's pockets are painted (-2: none of them).
int ColourClass(uint32_t p)
{
    const int r = int(p >> 16 & 255), g = int(p >> 8 & 255), b = int(p & 255);
    if (r > 140 && g < 80 && b < 80) return 1;
    if (g > 100 && r < 90 && b < 110) return -1;
    if (r < 50 && g < 50 && b < 50) return 0;
    return -2;
}

TEST_F(CasinoGameWindow, ASpinOfTheRouletteWheelFromTheHomeScreen)
{
    Game game(exe_, home_.path(), {"--gtest_filter=CasinoGameChild.*"}, {{kChildVariable, "1"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(OpenGame(game, id, kRouletteX, kRouletteY, "roulettescreen"));
    const Geometry g = WindowGeometry(id);
    Sleep(400);
    const Shot empty(g);
    // A chip of 50 on 17 and one on red: their pictures on the cells, the
    // total 100.
    Click(game, id, kCell17X, kCell17Y);
    ASSERT_TRUE(WaitFor(10, [&] { return Reached([](const State& s) { return s.rouletteTotal == 50; }); }))
        << game.Output();
    Click(game, id, kRedX, kRedY);
    ASSERT_TRUE(WaitFor(10, [&] { return Reached([](const State& s) { return s.rouletteTotal == 100; }); }))
        << game.Output();
    Sleep(300);
    const Shot chips(g);
    KeepShot(chips, "roulette_chips.png");
    EXPECT_GT(Differs(chips, empty, kCell17X - 10, kCell17Y - 10, 20, 20), 0.5);
    EXPECT_GT(Differs(chips, empty, kRedX - 10, kRedY + 16 - 10, 20, 20), 0.5);
    const State before = States().back();
    EXPECT_NE(before.totalLabel.find("100"), std::string::npos) << before.totalLabel;

    Click(game, id, kSpinX, kSpinY);
    ASSERT_TRUE(WaitFor(10, [&] { return Reached([](const State& s) { return s.rouletteIdle == 0; }); }))
        << game.Output();
    EXPECT_EQ(States().back().hidden, 1);
    ASSERT_TRUE(WaitFor(30, [&] { return Reached([](const State& s) { return s.rouletteIdle == 1; }); }))
        << game.Output();
    // The ball turns on with the wheel until the wheel stops (under 3 s).
    Sleep(3500);
    const Shot rest(g);
    KeepShot(rest, "roulette_rest.png");
    const State after = States().back();
    EXPECT_EQ(after.hidden, 0);
    const int n = after.number;
    EXPECT_EQ(after.ballLabel, n == 37 ? "00" : std::to_string(n));
    const bool red = TRouletteWheel::GetColour(n) == 1;
    const int payout = (n == 17 ? 36 * 50 : 0) + (red ? 2 * 50 : 0);
    EXPECT_EQ(after.cash, before.cash - 100 + payout);
    // The ball's pocket, just inside and outside the ball on its ray from
    // the wheel's middle, has the colour of the number.
    const double dx = after.ballX - kWheelX, dy = after.ballY - kWheelY, d = std::sqrt(dx * dx + dy * dy);
    ASSERT_GT(d, 60);
    int matches = 0;
    for (double radius : {65.0, 84.0}) {
        const uint32_t p = rest.at(int(kWheelX + dx / d * radius), int(kWheelY + dy / d * radius));
        matches += ColourClass(p) == TRouletteWheel::GetColour(n);
    }
    EXPECT_GE(matches, 1) << n;
}

} // namespace
