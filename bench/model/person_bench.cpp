// Loading, saving and sorting the persons of the test world.
#include "app/sqliter.h"
#include "game/model/person.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/row_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

// A private copy of the test world, open as the program's database.
struct World {
    // Each benchmark makes its own World, so the rows written by BM_SavePersonRows never reach the
    // source file.
    World()
    {
        path = (std::filesystem::temp_directory_path() / "tvl_person_bench.db").string();
        // Overwriting matters when an interrupted run left its copy behind: without it copy_file
        // would fail on the existing file.
        std::filesystem::copy_file(TVL_TEST_WORLD, path, std::filesystem::copy_options::overwrite_existing);
        db.Open(path, 1, TSQLiter::OpenMode::MustExist);
    }
    ~World()
    {
        db.Close();
        std::filesystem::remove(path);
    }
    std::string path;
};

void loadAll()
{
    // Emptying the list first keeps repeated loads from piling up, so Count() after many
    // iterations is still that of one load.
    TPerson::list.Clear();
    TStatement st(db, "SELECT * FROM person");
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
}

void BM_LoadPersons(benchmark::State& state)
{
    World w;
    for (auto _ : state) loadAll();
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(TPerson::list.Count()));
}
BENCHMARK(BM_LoadPersons)->Unit(benchmark::kMillisecond);

void BM_SavePersonRows(benchmark::State& state)
{
    World w;
    loadAll();
    for (auto _ : state) {
        // The batch lives for one iteration, so its set-up and its destructor are timed together
        // with the row updates.
        TDbBatch batch;
        for (const auto& p : TPerson::list) p->UpdateDatabase(0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(TPerson::list.Count()));
}
BENCHMARK(BM_SavePersonRows)->Unit(benchmark::kMillisecond);

void BM_SortBySelectionRating(benchmark::State& state)
{
    World w;
    loadAll();
    TPerson::m_SortBy = 15;
    TPerson::m_SortSide = 21;
    // The list is not reloaded between iterations: each pass after the first starts from the order
    // the previous one left.
    for (auto _ : state) TPerson::list.Sort(false);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(TPerson::list.Count()));
}
BENCHMARK(BM_SortBySelectionRating)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
