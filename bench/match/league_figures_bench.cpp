// A season's look of computer-only matches: seeds 1-200 of torvalo-match's
// league mode on the default world's top English league (seed S plays the
// season's fixture S, home and away as there), played as torvalo-match plays
// them in three worker processes side by side; the figures a fan reads off a
// season beside what real top divisions show.
//
// The same build and data give the same table every run: each match's
// pairing and seed follow from its number alone, whichever worker plays it.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/career/career_files.h"
#include "tools/match/match_figures.h"
#include "tools/match/match_options.h"
#include "tools/match/match_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 200;
constexpr int kWorkers = 3;   // a shared machine: at most three matches at a time
constexpr int kLeague = 101;  // the top English league of the default world

void BM_LeagueFigures(benchmark::State& state)
{
    const std::string data = TVL_DATA_DIR;
    std::map<int, int> strengths;
    if (OpenMyDatabase(data + "Database/TVL4.db", true) == SQLITE_OK) strengths = DivisionStrengths(kLeague);
    db.Close();
    if (strengths.size() < 2) {
        state.SkipWithError("no league in the default world");
        return;
    }
    std::vector<TMatchFigureRow> rows;
    const fs::path folder = fs::temp_directory_path() / ("tvl-league-figures-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (auto _ : state) {
        rows.clear();
        // Contiguous seed ranges, one a worker; each writes its own table.
        std::vector<pid_t> workers;
        std::vector<std::string> files;
        for (int w = 0; w < kWorkers; ++w) {
            TMatchToolOptions o;
            o.dataFolder = data;
            o.leagueId = kLeague;
            o.seedFirst = 1 + static_cast<std::uint64_t>(w * kMatches / kWorkers);
            o.seedLast = static_cast<std::uint64_t>((w + 1) * kMatches / kWorkers);
            o.seedRange = true;
            o.csvFile = (folder / ("worker" + std::to_string(w) + ".csv")).string();
            files.push_back(o.csvFile);
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                std::ostringstream out, err;
                const int code = RunMatchTool(o, out, err);
                if (code != kMatchToolOk) std::fprintf(stderr, "worker %d: %s", w, err.str().c_str());
                std::fflush(nullptr);
                _exit(code);
            }
            if (pid > 0) workers.push_back(pid);
        }
        bool ok = static_cast<int>(workers.size()) == kWorkers;
        for (const pid_t pid : workers) {
            int status = 0;
            // A worker whose matches did not all reach full time still
            // leaves the others' rows (it names the seeds left out).
            ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                 (WEXITSTATUS(status) == kMatchToolOk || WEXITSTATUS(status) == kMatchToolFailed) && ok;
        }
        std::string error;
        for (const std::string& file : files)
            if (ok) ok = ReadMatchCsv(file, rows, error);
        if (!ok || rows.empty()) {
            state.SkipWithError(("a worker failed: " + error).c_str());
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (rows.empty()) return;

    const int played = static_cast<int>(rows.size());
    std::printf("\n%d matches of league %d (seeds 1-%d, %d without full time left out), computer against computer:\n%s",
                played, kLeague, kMatches, kMatches - played, MatchFiguresTable(rows, strengths).c_str());
    double goals = 0, shots = 0;
    for (const TMatchFigureRow& r : rows) {
        goals += r.goals1 + r.goals2;
        shots += r.shots1 + r.shots2;
    }
    state.counters["goals_a_game"] = goals / played;
    state.counters["shots_a_team"] = shots / played / 2;
    state.counters["left_out"] = kMatches - played;
}

BENCHMARK(BM_LeagueFigures)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
