// What the gambles pay back on the game's own rules over fixed seeds: the
// slot machine played as well as its nudges allow returns 85-98 % of the
// stakes, and no favourite rank of the stable's win or each-way bets
// returns its stake. The full figures are bench_casino's.
#include "casino_returns.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace casinoreturns;

TEST(CasinoReturns, TheSlotMachinePlayedAtItsBestReturnsEightyFiveToNinetyEightPercent)
{
    const TReelShifts shifts = MeasureReelShifts(100000, 1);
    const TSlotPlay best(shifts, MachineMultiples());
    EXPECT_GT(best.Value(), 0.85);
    EXPECT_LT(best.Value(), 0.98);
    // 200,000 spins: the return's standard error is about 0.006, the play's
    // value 0.93 lies eight of them inside either end.
    TSlotTally played, plain;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const TSlotTally t = PlaySlots(50000, seed, &best);
        played.staked += t.staked;
        played.paid += t.paid;
        const TSlotTally u = PlaySlots(50000, 100 + seed, nullptr);
        plain.staked += u.staked;
        plain.paid += u.paid;
    }
    EXPECT_GT(played.Return(), 0.85);
    EXPECT_LT(played.Return(), 0.98);
    EXPECT_LT(plain.Return(), played.Return());
    EXPECT_GT(plain.Return(), 0.0);
}

TEST(CasinoReturns, NoFavouriteRankOfTheHorseBetsReturnsItsStake)
{
    const int updates = cUpdatesPerSec;
    const float speed = cGameSpeed;
    ReadGameSpeed(testsupport::dataDir());
    // 40 fields priced by the game, each run 150 times.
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
