// One daily update of the simulated world (health, vices, training,
// loans, contracts, manager vacancies and a market day) on a copy of the
// default world.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/club.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/model/person.h"
#include "game/world/daily_health.h"
#include "game/world/loans_contracts.h"
#include "game/world/manager_vacancies.h"
#include "game/world/person_tables.h"
#include "game/world/training.h"
#include "game/world/transfer_list.h"
#include "game/world/transfer_negotiations.h"
#include "game/world/world_services.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct WorldDay {
    WorldDay()
    {
        path = (std::filesystem::temp_directory_path() / "tvl_world_day_bench.db").string();
        std::filesystem::copy_file(TVL_DEFAULT_WORLD, path, std::filesystem::copy_options::overwrite_existing);
        db.Open(path, 1, TSQLiter::OpenMode::MustExist);
        db.SetSafeJournal();
        db.Query("UPDATE club SET simulate = 1; UPDATE nation SET simulate = 1; UPDATE person SET simulate = 1;");
        InstallWorldServices();
        CreatePersonTables();
        CreatePersonDataAll();
        TNewsItem::SetUpNewsDatabase();
        TContractOffer::SetUpContractOfferDatabase();
        // Seeding after CreatePersonDataAll makes the draws from here on independent of how many
        // that call used.
        SeedRnd(3);
        PlayerId = 0;
        PlayerClubId = 0;
        // The global date is set before the remaining setup calls, and the daily benchmark counts
        // on from it.
        dateGame.Set_DateSerial(2008, 6, 2);
        ResetLoanEndDates();
        ValidateSkillsAll();
        SetUpShortLists();
    }
    ~WorldDay()
    {
        // The static lists are emptied before the database closes, and the files go last, once
        // nothing holds them open.
        TPerson::list.Drop();
        TClub::list.Drop();
        db.Close();
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
    }
    std::string path;
};

void BM_WorldDailyUpdate(benchmark::State& state)
{
    // One world serves all the iterations, so each day starts from what the day before left. The
    // 20 passes cover 3 June to 22 June 2008.
    WorldDay w;
    for (auto _ : state) {
        // The date moves first, so all the updates below run on the new day.
        dateGame = TDateTime::Add("D", 1, dateGame);
        CheckManagerVacancies();
        UpdateLoans();
        UpdateContracts();
        DoGamblersAndDrinkers();
        UpdateHealthAll();
        DoTrainingAll();
        UpdateTransferNegotiations();
    }
    state.SetItemsProcessed(state.iterations());
}
// The fixed count keeps the simulated span equal between runs; a count chosen by the library would
// vary with speed and measure different days.
BENCHMARK(BM_WorldDailyUpdate)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SetUpShortLists(benchmark::State& state)
{
    // The constructor has already called SetUpShortLists once, so the loop times a repeated
    // set-up, not the first one.
    WorldDay w;
    for (auto _ : state) SetUpShortLists();
}
BENCHMARK(BM_SetUpShortLists)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
