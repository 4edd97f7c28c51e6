// A new career made from the default world (the built data folder's
// Database/TVL4.db, which is only read), from the copy of the world to the
// footballer's first contract; and loading a career.
#include "bench/bench_new_career.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/career_files.h"
#include "game/ports.h"
#include "game/career/save_game.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/model/person.h"
#include "game/season/day_loop.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct SaveFolder {
    SaveFolder()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tvl_career_bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        gAppLoc = TVL_DATA_FOLDER;
        gSaveLoc = dir + "/";
        std::filesystem::create_directories(gSaveLoc + "Save");
        gCareerFileWait = 0;
        InstallDayLoop(nullptr);
    }
    ~SaveFolder()
    {
        db.Close();
        ViewPerson.reset();
        ViewClub.reset();
        TPerson::list.Drop();
        TClub::list.Drop();
        TCompetition::list.Drop();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

// Lambeth Celtic, England; nations chosen by range(0): 1 England only, 5 the
// five largest European ones.
TNewCareer newCareer(int nations)
{
    TNewCareer c = BenchNewCareer(nations == 1 ? std::vector<int>{1} : std::vector<int>{1, 2, 3, 4, 5});
    c.playFirstDays = false;
    return c;
}

// Each iteration makes the career afresh (the last one's files deleted
// untimed).
void makeCareers(benchmark::State& state, const TNewCareer& career)
{
    for (auto _ : state) {
        state.PauseTiming();
        db.Close();
        DeleteDatabaseFiles(CareerFilePath("Bench"));
        SeedRnd(5);
        state.ResumeTiming();
        if (StartNewCareer(career) != TNewCareerResult::Ok) state.SkipWithError("career not made");
    }
}

void BM_StartNewCareer(benchmark::State& state)
{
    SaveFolder folder;
    const TNewCareer career = newCareer(static_cast<int>(state.range(0)));
    makeCareers(state, career);
    TStatement st = db.Prepare("SELECT count(*) FROM person WHERE simulate = 1");
    state.counters["simulated_persons"] = st.Next() ? st.Int(0) : 0;
}
BENCHMARK(BM_StartNewCareer)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same as the game runs it: with the season start (fixtures of the
// whole simulated world, pre-season matches) and the first PlayTime(1).
void BM_StartNewCareerWithSeason(benchmark::State& state)
{
    SaveFolder folder;
    TNewCareer career = newCareer(static_cast<int>(state.range(0)));
    career.playFirstDays = true;
    makeCareers(state, career);
}
BENCHMARK(BM_StartNewCareerWithSeason)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadGame(benchmark::State& state)
{
    SaveFolder folder;
    SeedRnd(5);
    if (StartNewCareer(newCareer(5)) != TNewCareerResult::Ok) {
        state.SkipWithError("career not made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        db.Close();
        dbGame = "Bench";
        state.ResumeTiming();
        if (LoadGame() != 1) state.SkipWithError("not loaded");
    }
    state.counters["career_MB"] =
        static_cast<double>(std::filesystem::file_size(CareerFilePath("Bench"))) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
