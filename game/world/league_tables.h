#pragma once
// Standings of the competitions (tables league<id>) and the program-wide
// standings list TLeague::list. Standings order: points, goal difference,
// goals for, wins, draws, each from high to low; a table in which nobody has
// a point yet is in name order. The table itself is made by
// CreateLeagueTable (game/worldcore/competition_tables.h).
#include "game/model/club.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/worldcore/league_rows.h"

#include <memory>
#include <vector>

// One row with every count 0 for each team of Team::list, in list order,
// all in one group; nothing when the list was never made.
template <class Team>
int InsertTeamListIntoLeague(int compId, int group)
{
    if (!Team::list.Exists()) return 0;
    std::vector<int> ids;
    for (const auto& team : Team::list) ids.push_back(team->m_Id);
    return InsertTeamIdsIntoLeague(compId, group, ids);
}

// Rows for the teams of the array (a copy of the program-wide list in draw
// order) spread over the groups: the first `extra` groups take perGroup + 1.
template <class Team>
int InsertTeamArrayIntoLeagueGroups(int compId, int perGroup, int extra,
                                    const std::vector<std::shared_ptr<Team>>& teams)
{
    std::vector<int> ids;
    for (const auto& team : teams)
        if (team) ids.push_back(team->m_Id);
    return InsertTeamIdsIntoLeagueGroups(compId, perGroup, extra, ids);
}

// The nations' and the clubs' members of that family.
int InsertNationArrayIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<TNation::Ptr>& nations);
int InsertClubArrayIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<TClub::Ptr>& clubs);
// InsertTeamListIntoLeague for TClub::list.
int InsertClubListIntoLeague(int compId, int group);
// Writes every row of TLeague::list back; with ownTransaction 0 the caller
// holds the transaction (the rows then commit with it).
int UpdateDbLeagueTable(int compId, int ownTransaction);
// Loads TLeague::list in standings order, one group or (group 0) all groups
// in one order, and sets TLeague::m_Level from the competition.
int SelectLeagueTable(int compId, int group, int clear);
// One team's numbers; all 0 when it has no row.
TLeagueTableData GetTableData(int compId, int clubId, int group);
