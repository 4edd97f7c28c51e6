// The roulette table on the null platform: payouts against sets written out
// here, the cell map and the chips' places, stakes, and seeded spins on the
// fixed step.
#include "app/random.h"
#include "casino_test_support.h"
#include "game/sidegames/roulette.h"

#include <cmath>
#include <set>

namespace {

using casinotest::CasinoTest;

// The numbers each outside bet covers, written out independently of the code.
std::set<int> Covered(int index)
{
    const std::set<int> reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    std::set<int> out;
    for (int n = 1; n <= 36; ++n) {
        const bool red = reds.count(n) > 0;
        const bool in = (index == 38 && n <= 18) || (index == 39 && n % 2 == 0) || (index == 40 && red) ||
                        (index == 41 && !red) || (index == 42 && n % 2 == 1) || (index == 43 && n >= 19) ||
                        (index == 44 && n <= 12) || (index == 45 && n >= 13 && n <= 24) ||
                        (index == 46 && n >= 25) ||
                        (index == 47 && std::set<int>{1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}.count(n)) ||
                        (index == 48 && std::set<int>{2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}.count(n)) ||
                        (index == 49 && std::set<int>{3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}.count(n));
        if (in) out.insert(n);
    }
    return out;
}

TEST(RouletteRules, EveryBetOverEveryPocket)
{
    for (int index = 0; index < 50; ++index)
        for (int pocket = 0; pocket < 38; ++pocket) {
            const int n = TRouletteWheel::PocketNum[static_cast<std::size_t>(pocket)];
            int expected = 0;
            if (index <= 37)
                expected = index == n ? 3600 : 0;
            else if (Covered(index).count(n))
                expected = index <= 43 ? 200 : 300;
            ASSERT_EQ(TRoulette::Payout(index, n, 100), expected) << "bet " << index << " number " << n;
        }
    EXPECT_EQ(TRoulette::Payout(17, 17, 100), 3600);
    EXPECT_EQ(TRoulette::Payout(0, 37, 100), 0);
    EXPECT_EQ(TRoulette::Payout(37, 37, 100), 3600);
    EXPECT_EQ(TRoulette::Payout(38, 18, 100), 200);
    EXPECT_EQ(TRoulette::Payout(43, 19, 100), 200);
    for (int outside = 38; outside < 50; ++outside) {
        EXPECT_EQ(TRoulette::Payout(outside, 0, 100), 0);
        EXPECT_EQ(TRoulette::Payout(outside, 37, 100), 0);
    }
    // The wheel holds every number once.
    std::set<int> numbers(TRouletteWheel::PocketNum.begin(), TRouletteWheel::PocketNum.end());
    EXPECT_EQ(numbers.size(), 38u);
    EXPECT_EQ(TRouletteWheel::GetColour(0), -1);
    EXPECT_EQ(TRouletteWheel::GetColour(37), -1);
    EXPECT_EQ(TRouletteWheel::GetColour(17), 0);
    EXPECT_EQ(TRouletteWheel::GetColour(18), 1);
}

class RouletteTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        vek_ParsePanelFile(testsupport::sourceDir() + "/data/Skin/Panels/shell/shell.xml");
        vek_TScreen* screen = vek_GUI::GetScreen("roulettescreen");
        for (const char* panel : {"roulettecontrolspanel", "rouletteballpanel"}) screen->AddPanel(vek_GetPanel(panel));
        SetUpCasinoGlobals();
        SetUpBetAmounts();
        SetUpRouletteGlobals();
        SetUpScreen_Roulette();
        setCash(100000);
    }
    TRoulette& r = gameRoulette;
    // A click on the middle of a cell (row 1's column 4 by its half).
    void click(int column, int row, int dx = 0)
    {
        const int x = (column - 1) * r.tableColW + r.tableColW / 2 + dx, y = (row - 1) * r.tableRowH + r.tableRowH / 2;
        r.PlaceBet(r.GetCol(x), r.GetRow(y), x);
    }
    int stepsToRest()
    {
        int n = 0;
        while (r.result == 0 && n < 20000) {
            r.Step();
            ++n;
        }
        return n;
    }
};

TEST_F(RouletteTest, CellsMapToTheirBetsAndChipsLieInTheirCells)
{
    const int c = r.tableColW, h = r.tableRowH;
    ASSERT_EQ(c, 75);
    ASSERT_EQ(h, 32);
    // Every pixel: five columns and fourteen rows of equal size.
    for (int x = 1; x < r.tableW; ++x) ASSERT_EQ(r.GetCol(x), std::min(5, x / c + 1)) << x;
    for (int y = 1; y < r.tableH; ++y) ASSERT_EQ(r.GetRow(y), std::min(14, (y - 1) / h + 1)) << y;
    struct Case {
        int column, row, dx, bet;
    };
    for (const Case& k : {Case{3, 1, 0, 0}, Case{4, 1, -10, 0}, Case{4, 1, 10, 37}, Case{5, 1, 0, 37},
                          Case{3, 2, 0, 1}, Case{4, 2, 0, 2}, Case{5, 2, 0, 3}, Case{5, 13, 0, 36}, Case{4, 7, 0, 17},
                          Case{1, 2, 0, 38}, Case{1, 3, 0, 38}, Case{1, 6, 0, 40}, Case{1, 13, 0, 43},
                          Case{2, 2, 0, 44}, Case{2, 9, 0, 45}, Case{2, 13, 0, 46}, Case{3, 14, 0, 47},
                          Case{5, 14, 0, 49}, Case{1, 1, 0, -1}, Case{2, 1, 0, -1}, Case{1, 14, 0, -1},
                          Case{2, 14, 0, -1}}) {
        const int x = (k.column - 1) * c + c / 2 + k.dx;
        EXPECT_EQ(r.CellBet(r.GetCol(x), r.GetRow((k.row - 1) * h + h / 2), x), k.bet)
            << k.column << "," << k.row << " " << k.dx;
    }
    // Every chip is drawn inside the cell that places it.
    for (int index = 0; index < 50; ++index) {
        const auto [x, y] = r.ChipPosition(index);
        ASSERT_GT(x, 0);
        ASSERT_LT(x, r.tableW);
        ASSERT_GT(y, 0);
        ASSERT_LT(y, r.tableH);
        EXPECT_EQ(r.CellBet(r.GetCol(x), r.GetRow(y), x), index) << index;
    }
}

TEST_F(RouletteTest, ChipsAreCheckedAgainstTheCashAndTakenOnceBySpin)
{
    cmb_RouletteBetAmount->SelectItem(1); // 100
    click(4, 7);                           // 17
    cmb_RouletteBetAmount->SelectItem(4);  // 750
    click(1, 6);                           // red
    EXPECT_EQ(r.bet[17], 100);
    EXPECT_EQ(r.bet[40], 750);
    EXPECT_EQ(r.GetBetTotal(), 850);
    EXPECT_EQ(lbl_RouletteTotal->GetText(), TCurrency::GetString(OpCurrency, 850));
    // A click on a chip takes it away; row 1's dead corners do nothing.
    click(1, 6);
    EXPECT_EQ(r.bet[40], 0);
    click(1, 1);
    click(2, 14);
    EXPECT_EQ(r.GetBetTotal(), 100);
    // A chip the cash cannot cover with the others is refused.
    setCash(800);
    click(1, 6);
    EXPECT_EQ(r.bet[40], 0);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back(), "CMESSAGE_NOFUNDS");
    cmb_RouletteBetAmount->SelectItem(3); // 500
    click(1, 6);
    EXPECT_EQ(r.bet[40], 500);

    setHealth("gambling", 0);
    SeedRnd(5);
    r.Spin();
    EXPECT_EQ(cash(), 200);
    EXPECT_TRUE(btn_Roulette->gHidden);
    // Pressed again while the ball moves: nothing taken, nothing restarted.
    r.Step();
    const float angle = r.roulball.fLineRot, speed = r.wheel.fSpeed;
    r.Spin();
    EXPECT_EQ(cash(), 200);
    EXPECT_EQ(r.roulball.fLineRot, angle);
    EXPECT_EQ(r.wheel.fSpeed, speed);
    r.ClearBets(); // not during a spin
    EXPECT_EQ(r.GetBetTotal(), 600);
    stepsToRest();
    const int n = TRouletteWheel::PocketNum[static_cast<std::size_t>(r.roulball.Pocket())];
    EXPECT_EQ(cash(), 200 + TRoulette::Payout(17, n, 100) + TRoulette::Payout(40, n, 500));
    // 600 staked against 200 left: at least twice the cash.
    EXPECT_DOUBLE_EQ(health("gambling"), 10.0);
    EXPECT_FALSE(btn_Roulette->gHidden);
    // The chips stay for the next spin; entering the screen clears them.
    EXPECT_EQ(r.GetBetTotal(), 600);
    SetUpScreen_Roulette();
    EXPECT_EQ(r.GetBetTotal(), 0);

    // A spin without chips costs and pays nothing and leaves the meter.
    setCash(1000);
    r.Spin();
    stepsToRest();
    EXPECT_EQ(cash(), 1000);
    EXPECT_DOUBLE_EQ(health("gambling"), 10.0);
}

TEST_F(RouletteTest, SeededSpinsStopInAPocketAndRepeat)
{
    std::vector<int> first;
    for (int round = 0; round < 2; ++round) {
        SetUpRouletteGlobals();
        for (int seed = 1; seed <= 25; ++seed) {
            SeedRnd(seed);
            r.Spin();
            const int steps = stepsToRest();
            ASSERT_LT(steps, 2000) << seed;
            const int pocket = r.roulball.Pocket();
            ASSERT_GE(pocket, 0);
            ASSERT_LT(pocket, 38);
            EXPECT_EQ(pocket, static_cast<int>(r.roulball.fPocket) % 38);
            // The ball lies in its pocket: on the pocket ring, centred.
            EXPECT_FLOAT_EQ(r.roulball.fDist, TRouletteWheel::iWheelSize / 2.0f);
            const float fraction = r.roulball.fPocket - std::floor(r.roulball.fPocket);
            EXPECT_GE(fraction, 0.58f - 1e-4f);
            EXPECT_LE(fraction, 0.62f + 1e-4f);
            if (round == 0)
                first.push_back(pocket);
            else
                EXPECT_EQ(first[static_cast<std::size_t>(seed - 1)], pocket) << seed;
        }
    }
    // The ball at 360 degrees against the wheel at 0 is pocket 0, not 38.
    r.roulball.fPocket = 38.0f;
    EXPECT_EQ(r.roulball.Pocket(), 0);
}

TEST_F(RouletteTest, QuitDuringASpinSettlesOnce)
{
    cmb_RouletteBetAmount->SelectItem(1);
    click(4, 7);
    SeedRnd(9);
    r.Spin();
    for (int i = 0; i < 30; ++i) r.Step();
    ShellHooks().settleGames();
    EXPECT_EQ(r.result, 1);
    const int n = TRouletteWheel::PocketNum[static_cast<std::size_t>(r.roulball.Pocket())];
    EXPECT_EQ(cash(), 100000 - 100 + TRoulette::Payout(17, n, 100));
    ShellHooks().settleGames();
    EXPECT_EQ(cash(), 100000 - 100 + TRoulette::Payout(17, n, 100));
}

} // namespace
