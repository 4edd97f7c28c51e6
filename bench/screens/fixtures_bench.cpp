// The fixtures screen on a career of the default world with five nations
// simulated and the season's fixtures made: filling the global day list of
// the busiest match day, and one ">" step across the longest gap between
// two match days of the global calendar.
#include "bench_career.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/career/career_database.h"
#include "game/career/save_game.h"
#include "game/career/career_files.h"
#include "game/model/competition.h"
#include "game/screens/fixtures_screen.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/day_loop.h"
#include "game/world/competition_selections.h"
#include "gui/toolkit.h"
#include "platform/graphics.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

// Times two actions of the fixtures screen on one shared career. The constructor makes the career
// and counts its fixtures per day; each benchmark then searches those counts, untimed, for its
// worst case: the day with the most fixtures, or the widest space between two neighbouring days.
// Only the screen's own call is repeated in the timed loop. If the career cannot be made the
// counts stay empty and both benchmarks stop with an error.
struct Career {
    Career()
    {
        ok = StartBenchCareer("fixtures", {1, 2, 3, 4, 5}, SetUpFixturesGlobals, dir);
        if (!ok) return;
        // Fixtures per day over every simulated competition.
        TCompetition::list.Drop();
        SelectCompetitionsAll(1);
        for (const auto& comp : TCompetition::list) {
            // Each competition has its own table, named by its id. GROUP BY 1, 2, 3 means year,
            // month and day, so a row is one date with its count.
            TStatement st = db.Prepare("SELECT dateYY, dateMM, dateDD, count() FROM fixtures" +
                                       std::to_string(comp->m_Id) + " WHERE dateYY > 0 GROUP BY 1, 2, 3");
            // A competition whose statement cannot be prepared is passed over and adds nothing.
            while (st.Ok() && st.Next())
                perDay[TDateTime::Conv_Date2Julian(TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2)))] += st.Int(3);
        }
    }
    ~Career()
    {
        db.Close();
        vek_GUI::Reset();
        std::filesystem::remove_all(dir);
    }
    static TDateTime dateOf(int dayNumber)
    {
        TDateTime d;
        TDateTime::Conv_Julian2Date(dayNumber, d);
        return d;
    }
    std::string dir;
    bool ok = false;
    // Keyed by day number, so the map runs in date order and a gap is a plain subtraction.
    std::map<int, int> perDay;
};

Career& career()
{
    // Made on the first call and shared by both benchmarks; the destructor removes the folder at
    // program exit.
    static Career c;
    return c;
}

void BM_FillGlobalDayListOfTheBusiestDay(benchmark::State& state)
{
    Career& c = career();
    if (!c.ok || c.perDay.empty()) {
        state.SkipWithError("no career");
        return;
    }
    auto busiest = c.perDay.begin();
    for (auto it = c.perDay.begin(); it != c.perDay.end(); ++it)
        if (it->second > busiest->second) busiest = it;
    const TDateTime day = Career::dateOf(busiest->first);
    for (auto _ : state) SetUpTodaysFixtureList(day, 1, 0);
    state.counters["fixtures"] = busiest->second;
    state.counters["rows"] = tbl_Fixtures ? tbl_Fixtures->CountItems() : 0;
}
BENCHMARK(BM_FillGlobalDayListOfTheBusiestDay)->Unit(benchmark::kMillisecond);

void BM_NextAcrossTheLongestGap(benchmark::State& state)
{
    Career& c = career();
    // A gap needs two days; this also catches a failed career, whose map is empty.
    if (c.perDay.size() < 2) {
        state.SkipWithError("no career");
        return;
    }
    // With days 100, 103 and 110 the gaps are 3 and 7, so gap ends as 7 and from as 103. The -1
    // means no day has been seen yet.
    int from = 0, gap = 0, prev = -1;
    for (const auto& [dayNumber, n] : c.perDay) {
        if (prev >= 0 && dayNumber - prev > gap) {
            gap = dayNumber - prev;
            from = prev;
        }
        prev = dayNumber;
    }
    for (auto _ : state) {
        // Set again before every press, so that each one crosses the same gap.
        dateViewFixtures = Career::dateOf(from);
        ButtonFixturesNextRound(1);
    }
    state.counters["gap_days"] = gap;
}
BENCHMARK(BM_NextAcrossTheLongestGap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
