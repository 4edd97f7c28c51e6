// What the gambles pay back on the game's own rules over fixed seeds: the
// slot machine played as well as its nudges allow returns 85-98 % of the
// stakes and no choice of stakes beats it, and no favourite rank of the stable's win or each-way bets
// returns its stake. The full figures are bench_casino's.
#include "casino_returns.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace casinoreturns;

TEST(CasinoReturns, TheSlotMachinePlayedAtItsBestReturnsEightyFiveToNinetyEightPercentWhateverTheStakes)
{
    const TReelShifts shifts = MeasureReelShifts(100000, 1);
    const TSlotPlay best(shifts, MachineMultiples());
    EXPECT_GT(best.Value(), 0.85);
    EXPECT_LT(best.Value(), 0.98);
    // 200,000 spins: the return's standard error is about 0.006, the play's
    // value 0.89 lies at least six of them inside either end.
    const TSlotTally played = PlaySlots(200000, 1, &best);
    EXPECT_GT(played.Return(), 0.85);
    EXPECT_LT(played.Return(), 0.98);
    // Never nudging returns less (about an eighth of the stakes).
    const TSlotTally plain = PlaySlots(50000, 5, nullptr);
    EXPECT_GT(plain.Return(), 0.0);
    EXPECT_LT(plain.Return(), played.Return());

    // Nor does staking 50 or 10,000 as the reels, the nudge pending and the
    // stake it was earned with suit the player: the best such play makes
    // less than nothing when a unit staked costs 0.95 of a unit paid, so
    // every such play returns less than 95 % of its stakes (the best about
    // 0.89; 1.33 when a nudge's win paid at the spin's stake and the reels
    // stopped within a few symbols of where they rested).
    const TSlotPlay varied(shifts, MachineMultiples(), 50.0 / 10000.0, 0.95);
    EXPECT_LT(varied.Value(), 0.0);
    EXPECT_LT(PlaySlots(100000, 6, &varied).Return(), 1.0);
}

TEST(CasinoReturns, NoFavouriteRankOfTheHorseBetsReturnsItsStake)
{
    const int updates = cUpdatesPerSec;
    const float speed = cGameSpeed;
    ReadGameSpeed(testsupport::dataDir());
    // 40 fields priced by the game, each run 150 times. The book keeps 10 %
    // before rounding: over seeds 1 to 11 the best rank's return was 0.88.
    const TBookTally book = RunBook(40, 150, 300, 2008, SettingsCourse());
    cUpdatesPerSec = updates;
    cGameSpeed = speed;
    for (int rank = 1; rank <= 15; ++rank) {
        if (book.races[static_cast<std::size_t>(rank)] == 0) continue;
        EXPECT_LT(book.WinReturn(rank), 1.0) << "rank " << rank;
        EXPECT_LT(book.EachWayReturn(rank), 1.0) << "rank " << rank;
    }
    EXPECT_EQ(book.races[1], 40 * 150);
}

} // namespace
