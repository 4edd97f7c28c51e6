#pragma once
// The figures a football follower compares with real leagues, for one league
// played by the text match: its season's fixtures played again and again
// from the same start (one seed a season), with no day loop between rounds.
#include <map>
#include <ostream>
#include <string>

struct TLeagueFigures {
    int seasons = 0, matches = 0;
    long long goals = 0, homeWins = 0, draws = 0, awayWins = 0, cleanSheets = 0;
    long long shots = 0, yellows = 0, reds = 0;
    long long topScorerGoals = 0, championPoints = 0, lastPoints = 0;  // summed over the seasons
    std::map<std::string, int> scorelines;  // "2-1": home goals first

    void Print(const std::string& league, std::ostream& out) const;
};

// Plays the league's unplayed fixtures `seasons` times, seeds seed, seed+1,
// ..., each season rolled back afterwards. Every round starts from the
// players' health at the start (the day loop's recovery is not run).
TLeagueFigures PlayLeagueSeasons(int compId, unsigned seed, int seasons);
