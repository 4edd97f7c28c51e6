// The search screen on a career of the default world with every person
// searchable: a search with no filter, with a name, with three ability
// ranges, and one page turn (the 100 persons of a page loaded in full).
#include "bench_career.h"
#include "app/sqliter.h"
#include "game/screens/person_search.h"
#include "game/screens/search_screen.h"
#include "gui/toolkit.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

struct Career {
    Career()
    {
        ok = StartBenchCareer("search", {1}, SetUpSearchGlobals, dir);
        // The whole world, not only the simulated nation: the largest search.
        if (ok) ok = db.Execute("UPDATE person SET simulate = 1") == SQLITE_OK;
    }
    ~Career()
    {
        db.Close();
        vek_GUI::Reset();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    bool ok = false;
};

Career& career()
{
    static Career c;
    return c;
}

void Search(benchmark::State& state, const TSearchCriteria& criteria)
{
    if (!career().ok) {
        state.SkipWithError("no career");
        return;
    }
    size_t found = 0;
    for (auto _ : state) found = GetResultList(criteria).size();
    state.counters["results"] = static_cast<double>(found);
}

void BM_SearchNoFilter(benchmark::State& state)
{
    Search(state, TSearchCriteria{});
}
BENCHMARK(BM_SearchNoFilter)->Unit(benchmark::kMillisecond);

void BM_SearchByName(benchmark::State& state)
{
    TSearchCriteria c;
    c.name = "son";
    Search(state, c);
}
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMillisecond);

void BM_SearchThreeAbilities(benchmark::State& state)
{
    TSearchCriteria c;
    for (const auto& [column, low] : {std::pair{"PaceF", 50}, {"PassingF", 40}, {"StaminaF", 45}}) {
        TFilter f;
        f.displayname = column;
        f.dbname = column;
        f.low = low;
        f.high = 100;
        c.filters.push_back(f);
    }
    Search(state, c);
}
BENCHMARK(BM_SearchThreeAbilities)->Unit(benchmark::kMillisecond);

void BM_PageTurn(benchmark::State& state)
{
    if (!career().ok) {
        state.SkipWithError("no career");
        return;
    }
    searchlist = GetResultList(TSearchCriteria{});
    iSearchPage = 1;
    for (auto _ : state) {
        ButtonSearchNextPage();
        if (iSearchPage >= SearchPages(static_cast<int>(searchlist.size()))) iSearchPage = 1;
    }
    state.counters["rows"] = tbl_SearchResults ? tbl_SearchResults->CountItems() : 0;
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
