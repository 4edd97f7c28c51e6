#pragma once
// Entering teams into a competition's standings table (league<id>), each
// with every count 0. A team already in the table keeps its first row.
#include <vector>

// One row per team, all in one group.
int InsertTeamIdsIntoLeague(int compId, int group, const std::vector<int>& teamIds);
// The teams spread over groups in order: the first `extra` groups take
// perGroup + 1 teams, the others perGroup (ten teams, 3 and 1: 4, 3, 3).
int InsertTeamIdsIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<int>& teamIds);
