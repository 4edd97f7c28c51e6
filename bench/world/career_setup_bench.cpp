// The per-person rows and the squad-number repair of a new career, and
// squad loads, on a copy of the default world.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/club.h"
#include "game/model/person.h"
#include "game/world/club_selections.h"
#include "game/world/person_selections.h"
#include "game/world/person_tables.h"
#include "game/world/squad_numbers.h"
#include "game/world/world_services.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

// A private copy of the default world made a career, open as the program's database.
struct Career {
    // The copy must exist before Open, which runs in MustExist mode, and overwriting replaces a
    // database left behind by an interrupted run. The tables and services are set up on the opened
    // copy, so the default world itself is never written to.
    Career()
    {
        path = (std::filesystem::temp_directory_path() / "tvl_career_setup_bench.db").string();
        std::filesystem::copy_file(TVL_DEFAULT_WORLD, path, std::filesystem::copy_options::overwrite_existing);
        db.Open(path, 1, TSQLiter::OpenMode::MustExist);
        db.SetSafeJournal();
        db.Query("UPDATE club SET simulate = 1; UPDATE nation SET simulate = 1; UPDATE person SET simulate = 1;");
        InstallWorldServices();
        CreatePersonTables();
        // A fixed seed gives repeated runs the same random draws, which keeps their times
        // comparable.
        SeedRnd(3);
    }
    ~Career()
    {
        // The two lists are static and outlive this object, so they are emptied here, while the
        // database is still open. Closing comes before the removals because some systems refuse to
        // delete an open file.
        TPerson::list.Drop();
        TClub::list.Drop();
        db.Close();
        std::filesystem::remove(path);
        // SQLite may leave these side files beside the database. Removing a file that does not
        // exist only returns false, so neither has to be present.
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
    }
    int count(const char* sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : 0;
    }
    std::string path;
};

void BM_CreatePersonDataAll(benchmark::State& state)
{
    Career c;
    const int persons = c.count("SELECT COUNT(*) FROM person");
    for (auto _ : state) {
        // CreatePersonDataAll fills these tables, so each pass clears them first, outside the
        // measured time.
        state.PauseTiming();
        db.Query("UPDATE person SET modified = 0; DELETE FROM personhealth; DELETE FROM personcontract; "
                 "DELETE FROM personstatsleague; DELETE FROM personstatscup; DELETE FROM personstatscontinent; "
                 "DELETE FROM personstatsinternational; DELETE FROM personstatscareer;");
        state.ResumeTiming();
        CreatePersonDataAll();
    }
    state.SetItemsProcessed(state.iterations() * persons);
}
BENCHMARK(BM_CreatePersonDataAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckForDuplicateSquadNumbersAll(benchmark::State& state)
{
    Career c;
    const int clubs = c.count("SELECT COUNT(*) FROM club");
    for (auto _ : state) {
        // The repair undoes the damage, so it is dealt again before each pass. The second update
        // wins where both apply: id 9 ends with 0, id 10 with 7, and id 15 gets 0 and then 7.
        state.PauseTiming();
        // Every third player loses his number, every fifth doubles another's.
        db.Query("UPDATE person SET squadno = 0 WHERE id % 3 = 0; UPDATE person SET squadno = 7 WHERE id % 5 = 0;");
        state.ResumeTiming();
        CheckForDuplicateSquadNumbersAll();
    }
    state.SetItemsProcessed(state.iterations() * clubs);
}
BENCHMARK(BM_CheckForDuplicateSquadNumbersAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectClubWithSquadAndPick(benchmark::State& state)
{
    Career c;
    CreatePersonDataAll();
    std::vector<int> clubs;
    {
        TStatement st = db.Prepare("SELECT id FROM club");
        while (st.Next()) clubs.push_back(st.Int(0));
    }
    std::size_t i = 0;
    // The remainder walks the clubs in turn and starts again after the last: with three clubs the
    // indices run 0, 1, 2, 0. The world must hold at least one club, since a remainder by zero is
    // undefined.
    for (auto _ : state) benchmark::DoNotOptimize(SelectClub(clubs[i++ % clubs.size()], SquadMode::Pick, 0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectClubWithSquadAndPick)->Unit(benchmark::kMillisecond);

void BM_SelectPersonBestOfNation(benchmark::State& state)
{
    Career c;
    CreatePersonDataAll();
    // Spreads the ranks over 0.0 to 99.9 without random draws: id 30 gives 1110, then 110, then
    // 11.0.
    db.Query("UPDATE person SET globalrankF = (id * 37) % 1000 / 10.0");
    for (auto _ : state) SelectPerson(1, PersonSelect::BestOfNation, 0);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(TPerson::list.Count()));
}
BENCHMARK(BM_SelectPersonBestOfNation)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
