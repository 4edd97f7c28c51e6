/*
 * Turns a league into an ordered fixture list, and a set of played matches into a table of
 * averages. The fixtures and strengths are read from the shared database, which must already be
 * open on the world. The averages need no database: they work on rows the caller built or read
 * back from a CSV file, joined to the strengths by club id. Nothing is kept between calls.
 */
#include "tools/match/match_figures.h"

#include "app/sqliter.h"
#include "game/season/schedule_tables.h"

#include <cstdio>
#include <fstream>
#include <sstream>

std::vector<std::pair<int, int>> LeagueSeasonFixtures(int leagueId, std::string& error)
{
    std::vector<std::pair<int, int>> fixtures;
    // The type starts at -1 so that an id without a row fails the same test below as a competition
    // of another type.
    int type = -1, rounds = 0;
    {
        TStatement st = db.Prepare("SELECT competitiontype, rounds FROM competition WHERE id = ?", leagueId);
        if (st.Ok() && st.Next()) {
            type = st.Int(0);
            rounds = st.Int(1);
        }
    }
    if (type != 0) {
        error = "no league " + std::to_string(leagueId) + " in the world";
        return fixtures;
    }
    std::vector<int> clubs;
    {
        // The schedule speaks of clubs as numbers from 1, which are positions in this list. The
        // order by id therefore decides who meets whom on which day, and changing it would give
        // every seed of a league another match.
        TStatement st = db.Prepare("SELECT id FROM club WHERE division = ? ORDER BY id", leagueId);
        while (st.Ok() && st.Next()) clubs.push_back(st.Int(0));
    }
    const int b = static_cast<int>(clubs.size());
    if (b < 2) {
        error = "the league " + std::to_string(leagueId) + " has " + std::to_string(b) + " clubs: too few for fixtures";
        return fixtures;
    }
    // As the season builds it: an odd league plays on the table of one more,
    // whose extra slot is the bye.
    const int c = b % 2 == 0 ? b : b + 1;
    TScheduleCursor cursor;
    cursor.Restore(c);
    // Each of the c - 1 match days of a round has c / 2 pairs. Five clubs over two rounds use the
    // table of six: 5 * 2 * 6 / 2 = 30 pairs, 10 of them with the bye, which leaves 20 matches. A
    // round count below 1 is taken as 1.
    const long long pairs = static_cast<long long>(c - 1) * std::max(rounds, 1) * c / 2;
    for (long long k = 0; k < pairs; ++k) {
        const auto [home, away] = cursor.ReadPair();
        // Drops the bye pairs of an odd league, where one number is b + 1, and keeps both indexes
        // below inside the club list.
        if (home < 1 || away < 1 || home > b || away > b) continue;
        fixtures.emplace_back(clubs[home - 1], clubs[away - 1]);
    }
    return fixtures;
}

std::map<int, int> DivisionStrengths(int division)
{
    std::map<int, int> out;
    TStatement st = db.Prepare("SELECT id, strength FROM club WHERE division = ?", division);
    while (st.Ok() && st.Next()) out[st.Int(0)] = st.Int(1);
    return out;
}

bool ReadMatchCsv(const std::string& file, std::vector<TMatchFigureRow>& rows, std::string& error)
{
    std::ifstream in(file);
    std::string line;
    // The first line is taken as the header and dropped without a look at its names. A file with
    // no line at all fails here just as one that cannot be opened.
    if (!std::getline(in, line)) {
        error = "cannot read " + file;
        return false;
    }
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<long long> v;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            char* end = nullptr;
            v.push_back(std::strtoll(cell.c_str(), &end, 10));
            // A cell must be a number to its last character. For "12x" or an empty cell the row is
            // emptied, which ends the loop and lets the size test below refuse the line.
            if (cell.empty() || *end != '\0') v.clear();
            if (v.empty()) break;
        }
        // The 19 cells are the seed, the 17 figures read below and the result type; the step count
        // and wall time after them may be missing. Rows appended before a bad line stay in the
        // caller's list.
        if (v.size() < 19) {
            error = file + ": not a row of the match table: " + line;
            return false;
        }
        TMatchFigureRow r;
        // Starts at 1 to pass over the seed. The pointers follow the column order of
        // kMatchCsvHeader, so a column moved there must move here too.
        int i = 1;
        for (int* f : {&r.home, &r.away, &r.goals1, &r.goals2, &r.shots1, &r.shots2, &r.onTarget1, &r.onTarget2,
                       &r.possession1, &r.corners1, &r.corners2, &r.fouls1, &r.fouls2, &r.yellows1, &r.yellows2,
                       &r.reds1, &r.reds2})
            *f = static_cast<int>(v[i++]);
        rows.push_back(r);
    }
    return true;
}

std::string MatchFiguresTable(const std::vector<TMatchFigureRow>& rows, const std::map<int, int>& strength)
{
    // Without this an empty list would divide by zero in every mean below.
    if (rows.empty()) return "no matches\n";
    const double m = static_cast<double>(rows.size());
    // A club missing from the map counts as strength 0.
    auto strengthOf = [&](int id) {
        const auto it = strength.find(id);
        return it == strength.end() ? 0 : it->second;
    };
    double goals = 0, shots = 0, onTarget = 0, corners = 0, fouls = 0, yellows = 0, reds = 0;
    int homeWins = 0, draws = 0, awayWins = 0, nilNil = 0, balanced = 0, strongerWins = 0, weakerWins = 0;
    for (const TMatchFigureRow& r : rows) {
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
        // The band is symmetrical about 50, so the home side's share is enough to judge it.
        balanced += r.possession1 >= 40 && r.possession1 <= 60;
        const int edge = strengthOf(r.home) - strengthOf(r.away);
        // True on both sides of the comparison, or false on both, means the stronger club won.
        // With strengths 70 and 60 and a score of 0-1 it is true against false, a win for the
        // weaker. Draws and equal strengths count for neither.
        if (edge != 0 && r.goals1 != r.goals2) ((edge > 0) == (r.goals1 > r.goals2) ? strongerWins : weakerWins)++;
    }
    const auto pct = [&](int c) { return 100.0 * c / m; };
    std::string out;
    char line[160];
    auto add = [&](const char* figure, const char* format, double value, const char* aim) {
        char cell[32];
        // The value is formatted on its own first, so that its percent sign falls inside the nine
        // right-aligned columns.
        std::snprintf(cell, sizeof cell, format, value);
        std::snprintf(line, sizeof line, "  %-36s %9s   %s\n", figure, cell, aim);
        out += line;
    };
    std::snprintf(line, sizeof line, "  %-36s %9s   %s\n", "figure", "measured", "real top divisions");
    out += line;
    add("goals a game", "%.2f", goals / m, "2.5 - 2.9");
    add("home wins", "%.0f%%", pct(homeWins), "about 45%, clearly above away wins");
    add("draws", "%.0f%%", pct(draws), "about 25%");
    add("away wins", "%.0f%%", pct(awayWins), "about 30%");
    add("0-0", "%.0f%%", pct(nilNil), "about 7% (one in fourteen)");
    // The sums hold both sides, hence the extra division by 2: 250 shots in 10 matches are 12.5 a
    // team.
    add("shots a team", "%.1f", shots / m / 2, "11 - 14");
    add("on target a team (saves and goals)", "%.1f", onTarget / m / 2, "4 - 5");
    add("corners a team", "%.1f", corners / m / 2, "about 5");
    add("fouls a team (free kicks against)", "%.1f", fouls / m / 2, "10 - 13");
    add("yellow cards a team", "%.2f", yellows / m / 2, "1.5 - 2");
    add("red cards a game", "%.2f", reds / m, "about 0.1");
    add("games with possession 40-60%", "%.0f%%", pct(balanced), "most");
    std::snprintf(line, sizeof line, "  %-36s %4d : %-3d  %s\n", "wins of the stronger : the weaker", strongerWins,
                  weakerWins, "clearly more for the stronger");
    out += line;
    return out;
}
