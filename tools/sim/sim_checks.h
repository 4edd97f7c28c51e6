#pragma once
// Whether the simulated world is still sound: what a season must leave
// behind, checked from the career database.
#include <map>
#include <string>
#include <vector>

// Unplayed fixtures dated before the game date, in the simulated
// competitions ("competition id: count" per competition with any).
std::vector<std::string> OverdueFixtureProblems();
// League-table rows whose played, won, drawn, lost, goals or points differ
// from the played fixtures of the table's competition (leagues and groups;
// not league continuations, which start from points brought along).
std::vector<std::string> LeagueTableProblems();
// Simulated clubs with fewer than minSquad players, without exactly one
// manager (or player-manager; a club looking for one after a sacking aside),
// or with a squad number held twice.
std::vector<std::string> SquadProblems(int minSquad);
// All of the above.
std::vector<std::string> WorldProblems(int minSquad);

// The club count of every simulated national club league that has a table
// (league id -> clubs in its table), nations with league continuations
// aside (their clubs move on into the continuations).
std::map<int, int> LeagueSizes();
// Leagues whose table holds another number of clubs than the size first
// seen (sizes: league id -> size; leagues not in it are added).
std::vector<std::string> LeagueSizeProblems(std::map<int, int>& sizes);
// Competitions cut short: a simulated competition begun (some fixture
// played) but neither finished nor with an unplayed fixture dated today or
// later, and fixture tables with unplayed fixtures whose competition is gone.
std::vector<std::string> CutShortProblems();

// Watches the statistics rows for appearances of banned players (a ban at
// the index the match reads), from now on, on the open database.
void WatchBannedPlayers();
// Appearances of banned players seen since the last call (0 when the watch
// is not installed); the count starts again.
int TakeBannedAppearances();

// Figures of the world as it stands.
struct TWorldFigures {
    int smallestSquad = 0;       // players of the simulated club with fewest
    int clubsBelowMinimum = 0;   // simulated clubs with fewer than the minimum
    int clubsWithoutManager = 0; // simulated clubs without a manager
    int clubsAfterSacking = 0;   // of those, clubs looking for one after a sacking
    int freeAgents = 0;          // simulated players without a club
};
TWorldFigures WorldFigures(int minSquad);
