#pragma once
// A league's season as torvalo-match plays it: the fixtures of one league of
// a world in its own schedule order, and the figures a fan reads off many
// matches (per-game means and shares) beside what real top divisions show.
#include <map>
#include <string>
#include <utility>
#include <vector>

// One played match, as a row of the tool's CSV table holds it.
struct TMatchFigureRow {
    int home = 0, away = 0, goals1 = 0, goals2 = 0, shots1 = 0, shots2 = 0, onTarget1 = 0, onTarget2 = 0,
        possession1 = 0, corners1 = 0, corners2 = 0, fouls1 = 0, fouls2 = 0, yellows1 = 0, yellows2 = 0, reds1 = 0,
        reds2 = 0;
};

// The season's fixtures (home, away) of the league with that id in the open
// database: its clubs (by id) on the all-play-all schedule the season uses,
// its number of rounds, in match-day order. Empty with a reason when the id
// is no league or it has fewer than two clubs.
std::vector<std::pair<int, int>> LeagueSeasonFixtures(int leagueId, std::string& error);
// The strength of each club of that division in the open database.
std::map<int, int> DivisionStrengths(int division);

// The data rows of a torvalo-match CSV file appended to rows; false with a
// reason when the file cannot be read or a row is not the tool's.
bool ReadMatchCsv(const std::string& file, std::vector<TMatchFigureRow>& rows, std::string& error);

// The table of figures over the rows: per-game means and shares with the
// real-league aims beside them; "stronger" compares the clubs' strengths.
std::string MatchFiguresTable(const std::vector<TMatchFigureRow>& rows, const std::map<int, int>& strength);
