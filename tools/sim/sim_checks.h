#pragma once
// Whether the simulated world is still sound: what a season must leave
// behind, checked from the career database.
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
// manager (or player-manager), or with a squad number held twice.
std::vector<std::string> SquadProblems(int minSquad);
// All of the above.
std::vector<std::string> WorldProblems(int minSquad);
