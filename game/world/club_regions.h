#pragma once
// Regions of the clubs of a nation for regional competitions: the clubs are
// split into two halves by the position of their stadiums, worked out afresh
// whenever a regional competition asks.

// Region codes of club.region.
namespace RegionCode {
constexpr int None = 0;
constexpr int North = 1;
constexpr int East = 2;
constexpr int South = 3;
constexpr int West = 4;
} // namespace RegionCode

// Writes the region of every club of the competition's nation. Region kind
// 1 or 3 splits by latitude (the lower half south, the rest north), 2 or 4
// by longitude (the lower half east, the rest west); clubs at equal values
// go by id. With n clubs the first n / 2 + 1 take the first region. Any
// other kind clears the regions of the nation's clubs. Returns 0.
int SetRegion(int competitionId);
// SetRegion, then the number of the division's clubs in that region.
int CountTeamsByRegion(int competitionId, int region);
