// A season's look of computer-only matches: a fixed set of seeded matches
// between the clubs of the default world's top English league, each pairing
// one of its double round-robin fixtures (home and away as there), played as
// torvalo-match plays them; the figures a fan reads off a season beside what
// real top divisions show.
//
// The same build and data give the same table every run: each match's seed
// is its number in the set.
#include "app/globals.h"
#include "app/sqliter.h"
#include "tools/match/match_options.h"
#include "tools/match/match_run.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 24;
constexpr int kLeague = 101; // the top English league of the default world

struct TRow {
    int home = 0, away = 0, goals1 = 0, goals2 = 0, shots1 = 0, shots2 = 0, onTarget1 = 0, onTarget2 = 0,
        possession1 = 0, corners1 = 0, corners2 = 0, fouls1 = 0, fouls2 = 0, yellows1 = 0, yellows2 = 0, reds1 = 0,
        reds2 = 0;
};

// The league's clubs, strongest first.
std::vector<std::pair<int, int>> leagueClubs(const std::string& world)
{
    std::vector<std::pair<int, int>> clubs;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(world.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return clubs;
    }
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT id, strength FROM club WHERE division = ? ORDER BY strength DESC, id", -1, &q,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_int(q, 1, kLeague);
        while (sqlite3_step(q) == SQLITE_ROW) clubs.emplace_back(sqlite3_column_int(q, 0), sqlite3_column_int(q, 1));
    }
    sqlite3_finalize(q);
    sqlite3_close(db);
    return clubs;
}

// The one data row of a torvalo-match CSV file.
bool readRow(const std::string& file, TRow& r)
{
    std::ifstream in(file);
    std::string header, line;
    if (!std::getline(in, header) || !std::getline(in, line)) return false;
    std::vector<long long> v;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) v.push_back(std::stoll(cell));
    if (v.size() < 19) return false;
    int i = 1;
    for (int* f : {&r.home, &r.away, &r.goals1, &r.goals2, &r.shots1, &r.shots2, &r.onTarget1, &r.onTarget2,
                   &r.possession1, &r.corners1, &r.corners2, &r.fouls1, &r.fouls2, &r.yellows1, &r.yellows2, &r.reds1,
                   &r.reds2})
        *f = static_cast<int>(v[i++]);
    return true;
}

void BM_LeagueFigures(benchmark::State& state)
{
    const std::string data = TVL_DATA_DIR;
    const auto clubs = leagueClubs(data + "Database/TVL4.db");
    if (clubs.size() < 2) {
        state.SkipWithError("no league in the default world");
        return;
    }
    const int n = static_cast<int>(clubs.size());
    std::vector<TRow> rows;
    const fs::path csv = fs::temp_directory_path() / ("tvl-league-figures-" + std::to_string(getpid()) + ".csv");
    for (auto _ : state) {
        rows.clear();
        for (int k = 0; k < kMatches; ++k) {
            // Spread over the league: every ordered pair is one of its fixtures.
            const int h = (k * 7) % n;
            int a = (k * 13 + 5) % n;
            if (a == h) a = (a + 1) % n;
            TMatchToolOptions o;
            o.dataFolder = data;
            o.homeId = clubs[h].first;
            o.awayId = clubs[a].first;
            o.seedFirst = o.seedLast = static_cast<std::uint64_t>(k + 1);
            o.csvFile = csv.string();
            std::ostringstream out, err;
            TRow r;
            if (RunMatchTool(o, out, err) != kMatchToolOk || !readRow(csv.string(), r)) {
                state.SkipWithError(("match " + std::to_string(k + 1) + ": " + err.str()).c_str());
                return;
            }
            rows.push_back(r);
        }
    }
    std::error_code ec;
    fs::remove(csv, ec);

    const double m = static_cast<double>(rows.size());
    auto strength = [&](int id) {
        for (const auto& [club, s] : clubs)
            if (club == id) return s;
        return 0;
    };
    double goals = 0, shots = 0, onTarget = 0, corners = 0, fouls = 0, yellows = 0, reds = 0;
    int homeWins = 0, draws = 0, awayWins = 0, nilNil = 0, balanced = 0, strongerWins = 0, weakerWins = 0;
    for (const TRow& r : rows) {
        goals += r.goals1 + r.goals2;
        shots += r.shots1 + r.shots2;
        // On target as the real figures count it: the keeper's saves and the goals.
        onTarget += r.onTarget1 + r.onTarget2 + r.goals1 + r.goals2;
        corners += r.corners1 + r.corners2;
        fouls += r.fouls1 + r.fouls2;
        yellows += r.yellows1 + r.yellows2;
        reds += r.reds1 + r.reds2;
        (r.goals1 > r.goals2 ? homeWins : r.goals1 == r.goals2 ? draws : awayWins)++;
        nilNil += r.goals1 + r.goals2 == 0;
        balanced += r.possession1 >= 40 && r.possession1 <= 60;
        const int edge = strength(r.home) - strength(r.away);
        if (edge != 0 && r.goals1 != r.goals2) ((edge > 0) == (r.goals1 > r.goals2) ? strongerWins : weakerWins)++;
    }
    const auto pct = [&](int c) { return 100.0 * c / m; };
    std::printf("\n%d matches of league %d (seeds 1-%d), computer against computer:\n", static_cast<int>(m), kLeague,
                static_cast<int>(m));
    std::printf("  %-34s %8s   %s\n", "figure", "measured", "real top divisions");
    std::printf("  %-34s %8.2f   %s\n", "goals a game", goals / m, "2.5 - 2.9");
    std::printf("  %-34s %7.0f%%   %s\n", "home wins", pct(homeWins), "about 45%, clearly above away wins");
    std::printf("  %-34s %7.0f%%   %s\n", "draws", pct(draws), "about 25%");
    std::printf("  %-34s %7.0f%%   %s\n", "away wins", pct(awayWins), "about 30%");
    std::printf("  %-34s %7.0f%%   %s\n", "0-0", pct(nilNil), "about 7% (one in fourteen)");
    std::printf("  %-34s %8.1f   %s\n", "shots a team", shots / m / 2, "11 - 14");
    std::printf("  %-34s %8.1f   %s\n", "on target a team (saves and goals)", onTarget / m / 2, "4 - 5");
    std::printf("  %-34s %8.1f   %s\n", "corners a team", corners / m / 2, "about 5");
    std::printf("  %-34s %8.1f   %s\n", "fouls a team (free kicks against)", fouls / m / 2, "10 - 13");
    std::printf("  %-34s %8.2f   %s\n", "yellow cards a team", yellows / m / 2, "1.5 - 2");
    std::printf("  %-34s %8.2f   %s\n", "red cards a game", reds / m, "about 0.1");
    std::printf("  %-34s %7.0f%%   %s\n", "games with possession 40-60%", pct(balanced), "most");
    std::printf("  %-34s %4d : %-2d   %s\n", "wins of the stronger : the weaker", strongerWins, weakerWins,
                "clearly more for the stronger");
    state.counters["goals_a_game"] = goals / m;
    state.counters["shots_a_team"] = shots / m / 2;
}

BENCHMARK(BM_LeagueFigures)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
