// What the slot machine and the stable's bookmaker pay back of what is
// staked, and what buying, racing and selling a horse makes, on the game's
// own rules (tests/game/sidegames/casino_returns.h): the slot machine over a
// million seeded spins played without nudges and with the best use of them,
// at one stake and at the lowest or highest stake as best suits the player;
// win and each-way bets on every favourite rank over 10,000 seeded races,
// each field priced by the game's odds; and horses bought off the market,
// raced whenever allowed and sold after a day, a week, a month, a quarter
// and a year. Figures only; the same build gives the same tables every run.
#include "app/globals.h"
#include "casino_returns.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using namespace casinoreturns;

constexpr long long kSpins = 1000000;
constexpr int kRaces = 10000;

void PrintHolding(const TSlotTally& t)
{
    for (std::size_t n = 0; n < 4; ++n) {
        const double staked = t.stakedHolding[n];
        std::printf("      %zu held: %5.1f %% of the stakes, return %.4f\n", n, 100.0 * staked / t.staked,
                    staked > 0 ? t.paidHolding[n] / staked : 0.0);
    }
}

void BM_SlotMachineReturn(benchmark::State& state)
{
    for (auto _ : state) {
        const std::array<int, 8> pays = MachineMultiples();
        const TReelShifts shifts = MeasureReelShifts(400000, 1);
        const TSlotPlay best(shifts, pays);
        const TSlotTally plain = PlaySlots(kSpins, 2, nullptr);
        const TSlotTally nudged = PlaySlots(kSpins, 3, &best);
        std::printf("\nSlot machine, multiples of the stake for three of a kind:");
        for (int m : pays) std::printf(" %d", m);
        std::printf("\n  a win that needed a nudge pays at the stake the nudges were earned with, when lower: %s\n",
                    kNudgesKeepTheirStake ? "yes" : "no");
        std::printf("  reel shifts per spin (symbols on : chance):\n");
        for (int r = 0; r < 3; ++r) {
            std::printf("    reel %d:", r + 1);
            for (int d = 0; d < 8; ++d)
                if (shifts[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)] > 0)
                    std::printf("  %d : %.3f", d, shifts[static_cast<std::size_t>(r)][static_cast<std::size_t>(d)]);
            std::printf("\n");
        }
        std::printf("  return to player over %lld seeded spins:\n", kSpins);
        std::printf("    one stake, no nudges      %.4f\n", plain.Return());
        std::printf("    one stake, best nudges    %.4f   (the play's long-run value: %.4f)\n", nudged.Return(),
                    best.Value());
        PrintHolding(nudged);
        // The box's lowest and highest stakes (50 and 10,000), chosen before
        // every spin that starts with no nudge held (the box is hidden while
        // one is) by the reels, the nudge pending and its stake.
        const double low = 50.0 / 10000.0;
        const double bestVaried = BestVariedReturn(shifts, pays, low, true);
        const TSlotPlay varied(shifts, pays, low, bestVaried);
        const TSlotTally played = PlaySlots(kSpins, 4, &varied);
        std::printf("    stake 50 or 10,000 by the reels and nudges, best nudges   %.4f   (the best such play's "
                    "long-run return: %.4f)\n",
                    played.Return(), bestVaried);
        PrintHolding(played);
        const double bestPlain = BestVariedReturn(shifts, pays, low, false);
        const TSlotPlay plainVaried(shifts, pays, low, bestPlain, false);
        const TSlotTally byReels = PlaySlots(kSpins, 5, &plainVaried);
        std::printf("    stake 50 or 10,000 by the reels, no nudges                %.4f   (best: %.4f)\n",
                    byReels.Return(), bestPlain);
        state.counters["no_nudges"] = plain.Return();
        state.counters["best_nudges"] = nudged.Return();
        state.counters["varied_stake"] = played.Return();
        state.counters["varied_stake_no_nudges"] = byReels.Return();
    }
}

void BM_HorseBetReturn(benchmark::State& state)
{
    ReadGameSpeed(TVL_DATA_DIR);
    const horserace::TCourse course = SettingsCourse();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const TBookTally book = RunBook(kRaces, 1, 600, 11, course);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("\nHorse bets of 100 on each favourite rank over %d seeded races (speed factor %.2f), "
                    "each field priced by the game:\n",
                    kRaces, course.speedFactor);
        std::printf("  rank   races   win return   each-way return\n");
        for (int rank = 1; rank <= 15; ++rank)
            std::printf("  %4d  %6d      %.3f          %.3f\n", rank, book.races[static_cast<std::size_t>(rank)],
                        book.WinReturn(rank), book.EachWayReturn(rank));
        std::printf("  (%.1f ms a race, pricing included)\n", 1000.0 * seconds / kRaces);
        state.counters["favourite_win"] = book.WinReturn(1);
    }
}

void BM_HorseTrade(benchmark::State& state)
{
    ReadGameSpeed(TVL_DATA_DIR);
    const horserace::TCourse course = SettingsCourse();
    for (auto _ : state) {
        std::printf("\nBuy a market horse, race it whenever allowed, treat it when ill, sell it (200 horses each):\n");
        std::printf("  kept   class    horses   races   bought avg   sold avg   prizes avg   net avg"
                    "    sold at a profit\n");
        for (int days : {1, 7, 30, 90, 365}) {
            const TTradeTally t = TradeHorses(200, days, 21, course);
            static const char* const kBands[] = {"10-39", "40-69", "70-100"};
            for (std::size_t b = 0; b < 3; ++b) {
                const int n = t.horses[b];
                if (n == 0) continue;
                std::printf("  %4d  %6s    %5d   %6.1f   %10.0f %10.0f  %10.0f %10.0f    %3d %%\n", days, kBands[b], n,
                            t.races[b] / n, t.bought[b] / n, t.sold[b] / n, t.prizes[b] / n,
                            t.MeanNet(static_cast<int>(b)), 100 * t.profitable[b] / n);
            }
        }
    }
}

} // namespace

BENCHMARK(BM_SlotMachineReturn)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HorseBetReturn)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_HorseTrade)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
