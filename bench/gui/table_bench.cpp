// Filling a table: rows laid out once when next needed, against laying out
// every row at every AddItem (the cost the lazy layout avoids).
#include "gui/toolkit.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <string>

static void Fill(benchmark::State& state, bool eachRow)
{
    SetNullBackend(true);
    const int rows = int(state.range(0));
    for (auto _ : state) {
        vek_GUI::Reset();
        vek_TTable* t = vek_CreateTable("t", 0, 0, 300, "", 150, nullptr, 0, 20, 1);
        t->AddColumn(120, "", nullptr, 0, 1);
        t->AddColumn(60, "", nullptr, 0, 1);
        for (int i = 0; i < rows; ++i) {
            t->AddItem({"Player " + std::to_string(i), "Club " + std::to_string(i % 20), std::to_string(i * 250)}, i);
            if (eachRow) t->LayOutRows();
        }
        t->LayOutRows();
        benchmark::DoNotOptimize(t->gItems.back()->gX.data());
    }
    state.counters["rows"] = rows;
}

static void BM_TableFill(benchmark::State& state) { Fill(state, false); }
static void BM_TableFillRowByRow(benchmark::State& state) { Fill(state, true); }
BENCHMARK(BM_TableFill)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFillRowByRow)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
