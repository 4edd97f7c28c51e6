#pragma once
// Standings of the competitions (tables league<id>) and the program-wide
// standings list TLeague::list. Standings order: points, goal difference,
// goals for, wins, draws, each from high to low; a table in which nobody has
// a point yet is in name order. The table itself is made by
// CreateLeagueTable (game/world/core/competition_tables.h).
#include "game/model/league.h"
#include "game/model/nation.h"

#include <vector>

// Rows for the nations of the array (a copy of TNation::list in draw order)
// spread over the groups: the first `extra` groups take perGroup + 1.
int InsertNationArrayIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<TNation::Ptr>& nations);
// Writes every row of TLeague::list back; with ownTransaction 0 the caller
// holds the transaction (the rows then commit with it).
int UpdateDbLeagueTable(int compId, int ownTransaction);
// Loads TLeague::list in standings order, one group or (group 0) all groups
// in one order, and sets TLeague::m_Level from the competition.
int SelectLeagueTable(int compId, int group, int clear);
// One team's numbers; all 0 when it has no row.
TLeagueTableData GetTableData(int compId, int clubId, int group);
