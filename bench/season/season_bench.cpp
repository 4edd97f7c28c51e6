// Generating every competition of the default world and one pass of the
// clash repair over it; a whole season of it.
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/news_item.h"
#include "game/season/fixture_repair.h"
#include "game/season/quick_result.h"
#include "game/world/fixture_lists.h"
#include "game/world/person_tables.h"
#include "game/season/league_fixtures.h"
#include "game/world/competition_selections.h"
#include "game/world/world_services.h"
#include "tools/sim/sim_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

// Entrants by a simple reading of the places: every club of a parent
// division for code 100, one team for any other code.
class BenchWorld : public TWorldServices {
public:
    // The round is ignored. A place of 100 from a parent division of 20 clubs plus two rows with
    // other places gives 22; a competition without rows gives 0.
    int GetNoofTeamsInRound(int compId, int) override
    {
        TStatement st = db.Prepare("SELECT parentid, place FROM promotionplaces WHERE promotiontoid = ?", compId);
        int n = 0;
        while (st.Next()) {
            if (st.Int(1) == 100) {
                TStatement c = db.Prepare("SELECT count() FROM club WHERE division = ?", st.Int(0));
                n += c.Next() ? c.Int(0) : 0;
            } else {
                ++n;
            }
        }
        return n;
    }
};

struct World {
    World()
    {
        path = (std::filesystem::temp_directory_path() / "tvl_season_bench.db").string();
        std::filesystem::copy_file(TVL_DEFAULT_WORLD, path, std::filesystem::copy_options::overwrite_existing);
        db.Open(path, 1, TSQLiter::OpenMode::MustExist);
        // SQLite then does not wait for the disk on commit. A crash could damage the file, which
        // costs nothing here as it is a throwaway copy.
        db.Execute("PRAGMA synchronous = OFF");
        db.Execute("UPDATE competition SET simulate = 1");
        TNewsItem::SetUpNewsDatabase();
        // Hands out a pointer to a member, so the destructor has to take it back before services
        // is destroyed.
        SetWorld(&services);
    }
    ~World()
    {
        SetWorld(nullptr);
        db.Close();
        std::filesystem::remove(path);
    }
    BenchWorld services;
    std::string path;
};

void generateAll()
{
    SelectCompetitionsAll(1);
    TCompetition::m_SortBy = 3;
    TCompetition::list.Sort(true);
    // A copy of the sequence, so the loop does not depend on the shared list staying unchanged
    // while CreateFixtures runs.
    const auto comps = TCompetition::list.Items();
    for (const auto& c : comps) CreateFixtures(*c);
}

// Adds up the separate fixture tables of the selected competitions; one whose statement fails
// counts as none. It refills the shared competition list, so callers run it outside the timed
// loop.
int fixtureCount()
{
    int n = 0;
    SelectCompetitionsAll(1);
    for (const auto& c : TCompetition::list) {
        TStatement st = db.Prepare("SELECT count() FROM fixtures" + std::to_string(c->m_Id));
        if (st.Ok() && st.Next()) n += st.Int(0);
    }
    return n;
}

void BM_GenerateAllCompetitions(benchmark::State& state)
{
    World w;
    for (auto _ : state) generateAll();
    state.counters["fixtures"] = fixtureCount();
}
BENCHMARK(BM_GenerateAllCompetitions)->Unit(benchmark::kMillisecond);

void BM_ClashRepairPass(benchmark::State& state)
{
    World w;
    generateAll();
    // The repair runs once, untimed, with 20 as its argument, and its return value is reported as
    // repair_passes. The timed loop therefore checks a calendar the repair has already worked on.
    const int passes = RepairClubCupClashes(nullptr, 20);
    for (auto _ : state) benchmark::DoNotOptimize(CheckFullClubCupClashes(nullptr));
    state.counters["fixtures"] = fixtureCount();
    state.counters["repair_passes"] = passes;
}
BENCHMARK(BM_ClashRepairPass)->Unit(benchmark::kMillisecond);

// One match day of every club league (its first round) by quick results,
// with the player statistics written once per competition.
void BM_QuickResultLeagueDay(benchmark::State& state)
{
    World w;
    // The fixtures must exist before the timed loop selects them, and the persons are marked as
    // simulated before their tables are created and filled.
    generateAll();
    db.Execute("UPDATE person SET simulate = 1, modified = 0");
    CreatePersonTables();
    CreatePersonDataAll();
    SetUpTempPersonTableForQuickResult();
    // The ids are gathered beforehand, so the timed part does not walk the competition list.
    std::vector<int> leagues;
    SelectCompetitionsAll(1);
    for (const auto& c : TCompetition::list)
        if (c->m_Level == 0 && c->m_CompetitionType == 0) leagues.push_back(c->m_Id);
    long long fixtures = 0;
    for (auto _ : state) {
        for (int id : leagues) {
            // The statistics lists are set up before a league's first result and committed after
            // its last, which gives one write per league instead of one per fixture.
            TPersonMatchStats::SetUpStatLists();
            SelectFixtures(id, 1, 9999, 0, 0, 1, -1);
            for (const auto& f : TFixture::list) {
                GetQuickResult(*f);
                ++fixtures;
            }
            TPersonMatchStats::CommitQueries();
        }
    }
    // The count runs over all iterations and kIsRate divides it by the measured time: 600 fixtures
    // in 2 seconds are shown as 300 per second.
    state.counters["fixtures"] = benchmark::Counter(static_cast<double>(fixtures), benchmark::Counter::kIsRate);
    state.counters["leagues"] = static_cast<double>(leagues.size());
}
BENCHMARK(BM_QuickResultLeagueDay)->Unit(benchmark::kMillisecond);

} // namespace

// Benchmarks register during static initialisation, before main runs, so the one defined further
// down is included too.
BENCHMARK_MAIN();

// A season of the default world played as torvalo-sim plays it (seed 1):
// the median day's processor time and the season's wall clock.
void BM_SeasonOfTheDefaultWorld(benchmark::State& state)
{
    TSimOptions o;
    // Goes up two levels from the world file: /a/Data/World/x.db gives /a/Data/, with the closing
    // slash added because parent_path drops it.
    o.dataFolder = std::filesystem::path(TVL_DEFAULT_WORLD).parent_path().parent_path().string() + "/";
    o.seasons = 1;
    o.seed = 1;
    o.brief = true;
    TSimFigures figures;
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunSim(o, out, err, &figures) != kSimOk) state.SkipWithError(err.str().c_str());
    }
    // The figures are read after the loop and describe its last run, which is the only one since
    // Iterations(1) fixes the count.
    state.counters["median_day_cpu_ms"] = figures.medianDayCpuMs;
    state.counters["season_wall_s"] = figures.playSeconds;
    state.counters["days"] = figures.days;
}
BENCHMARK(BM_SeasonOfTheDefaultWorld)->Unit(benchmark::kSecond)->Iterations(1);
