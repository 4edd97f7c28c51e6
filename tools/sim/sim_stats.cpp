/*
 * Measures how one league behaves under the text match by playing its fixtures season after season
 * and adding everything into one set of sums. Match figures come from the fixtures once their
 * results are calculated, while shots, cards and the top scorer come from database tables compared
 * before and after a season. Each season runs inside a batch that is rolled back, so the next one
 * begins from the same rows. Sums stay undivided until they are printed.
 */
#include "tools/sim/sim_stats.h"

#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/worldcore/person_store.h"
#include "game/model/fixture.h"
#include "game/season/match_day_tables.h"
#include "game/season/quick_result.h"
#include "game/season/text_match.h"
#include "game/worldcore/db_batch.h"
#include "game/world/fixture_lists.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// SQL's total() gives 0.0 over an empty table where sum() would give NULL. The column name is
// pasted into the statement, so pass a literal only; a statement that fails counts as 0.
long long sumOf(const char* column)
{
    TStatement st = db.Prepare(std::string("SELECT total(") + column + ") FROM personstatsleague");
    return st.Ok() && st.Next() ? static_cast<long long>(st.Double(0)) : 0;
}

// The member initialisers run the queries, so an object is a snapshot of the moment it is
// declared. Moving a declaration changes what is measured.
struct Totals {
    long long shots = sumOf("shots"), yellows = sumOf("yellows"), reds = sumOf("reds");
};

void playSeason(int compId, TLeagueFigures& fig)
{
    db.Execute("DROP TABLE IF EXISTS temp.statshealth");
    db.Execute("DROP TABLE IF EXISTS temp.statsgoals");
    {
        // SQL over the health rows: the person store's numbers in them first.
        const TPersonStore::TSqlScope rows(false);
        db.Execute("CREATE TEMP TABLE statshealth AS SELECT * FROM personhealth");
    }
    // Goals already on the books when the season starts, to be taken off again when the top scorer
    // is looked for.
    db.Execute("CREATE TEMP TABLE statsgoals AS SELECT id, goals FROM personstatsleague");
    const Totals before;

    SelectFixtures(compId, 0, 9999, 0, 0, 1, 0);
    // The loop walks its own sorted copy and leaves the order of the shared list alone.
    std::vector<TFixture::Ptr> fixtures(TFixture::list.begin(), TFixture::list.end());
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const auto& a, const auto& b) { return a->m_FixtureDate < b->m_FixtureDate; });
    std::map<int, int> points;
    // The inner loop moves i on. Fixtures dated day 1, 1 and 8 make two rounds: i runs from 0 to
    // 2, then from 2 to 3.
    for (std::size_t i = 0; i < fixtures.size();) {
        // One round: the fixtures of one day.
        const TDateTime day = fixtures[i]->m_FixtureDate;
        dateGame = day;
        {
            const TPersonStore::TSqlScope rows(true);
            db.Execute("DELETE FROM personhealth");
            db.Execute("INSERT INTO personhealth SELECT * FROM temp.statshealth");
        }
        SetUpTempPersonTableForQuickSelect();
        SetUpTempPersonTableForQuickResult();
        TPersonMatchStats::SetUpStatLists();
        for (; i < fixtures.size() && TDateTime::Diff("D", fixtures[i]->m_FixtureDate, day) == 0; ++i) {
            TFixture& f = *fixtures[i];
            CalculateResult(f, dateGame, -1);
            if (f.m_Result != 1) continue;
            ++fig.matches;
            fig.goals += f.m_Score1 + f.m_Score2;
            // Adding 0 creates the entry, so a club that loses every match still counts as the
            // last one with 0 points.
            points[f.m_HomeTeam] += 0;
            points[f.m_AwayTeam] += 0;
            if (f.m_Score1 > f.m_Score2) {
                ++fig.homeWins;
                points[f.m_HomeTeam] += 3;
            } else if (f.m_Score1 < f.m_Score2) {
                ++fig.awayWins;
                points[f.m_AwayTeam] += 3;
            } else {
                ++fig.draws;
                ++points[f.m_HomeTeam];
                ++points[f.m_AwayTeam];
            }
            // Each comparison adds 0 or 1: a 2-0 adds one clean sheet, a 0-0 adds two.
            fig.cleanSheets += (f.m_Score1 == 0) + (f.m_Score2 == 0);
            ++fig.scorelines[std::to_string(f.m_Score1) + "-" + std::to_string(f.m_Score2)];
        }
        TPersonMatchStats::CommitQueries();
    }
    const Totals after;
    fig.shots += after.shots - before.shots;
    fig.yellows += after.yellows - before.yellows;
    fig.reds += after.reds - before.reds;
    // A player with 12 goals now and 3 at the start scored 9. The left join keeps players who had
    // no row at the start, and coalesce counts them from 0.
    TStatement top = db.Prepare("SELECT max(p.goals - coalesce(b.goals, 0)) FROM personstatsleague p "
                                "LEFT JOIN temp.statsgoals b ON b.id = p.id");
    if (top.Ok() && top.Next()) fig.topScorerGoals += top.Int(0);
    if (!points.empty()) {
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        fig.championPoints += high->second;
        fig.lastPoints += low->second;
    }
    ++fig.seasons;
}

} // namespace

TLeagueFigures PlayLeagueSeasons(int compId, unsigned seed, int seasons)
{
    TLeagueFigures fig;
    const TDateTime start = dateGame;
    for (int s = 0; s < seasons; ++s) {
        TDbBatch batch;
        // Seeding per season makes a single one repeatable: seed 7 with three seasons uses 7, 8
        // and 9, and season two alone is seed 8.
        SeedRnd(seed + static_cast<unsigned>(s));
        playSeason(compId, fig);
        batch.Rollback();
        // The rollback covers the database only; the game date is a global and is put back by
        // hand.
        dateGame = start;
    }
    return fig;
}

void TLeagueFigures::Print(const std::string& league, std::ostream& out) const
{
    if (matches == 0) {
        out << "League figures: " << league << ": no match played\n";
        return;
    }
    // Doubles keep the divisions below from truncating: 27 goals in 10 matches print as 2.70. Each
    // match counts as two team games.
    const double m = matches, teamGames = 2.0 * matches, n = std::max(seasons, 1);
    char line[160];
    auto print = [&](const char* label, double value, const char* unit = "") {
        std::snprintf(line, sizeof line, "  %-34s %7.2f%s\n", label, value, unit);
        out << line;
    };
    out << "League figures: " << league << ", " << seasons << " season(s), " << matches << " matches\n";
    print("goals per game", goals / m);
    print("home wins", 100.0 * homeWins / m, " %");
    print("draws", 100.0 * draws / m, " %");
    print("away wins", 100.0 * awayWins / m, " %");
    print("clean sheets per team a game", 100.0 * cleanSheets / teamGames, " %");
    print("shots per team a game", shots / teamGames);
    print("yellow cards per team a game", yellows / teamGames);
    print("red cards per team a game", reds / teamGames);
    print("top scorer's goals (mean)", topScorerGoals / n);
    print("champion's points (mean)", championPoints / n);
    print("last club's points (mean)", lastPoints / n);
    std::vector<std::pair<std::string, int>> sorted(scorelines.begin(), scorelines.end());
    // The map hands the scorelines over in text order, and the stable sort keeps that order among
    // equal counts, so the same figures print the same way.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out << "  scorelines (home-away):";
    int shown = 0, rest = matches;
    for (const auto& [score, count] : sorted) {
        // The eleventh scoreline breaks off before its count is subtracted, so rest holds what was
        // not shown. If ten scorelines cover 85 of 100 matches, the others are 15.0%.
        if (shown++ == 10) break;
        std::snprintf(line, sizeof line, " %s %.1f%%", score.c_str(), 100.0 * count / m);
        out << line;
        rest -= count;
    }
    std::snprintf(line, sizeof line, ", others %.1f%%\n", 100.0 * rest / m);
    out << line;
}
