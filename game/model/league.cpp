/*
 * Fills the shared static list of table rows and decides the order they stand in. Create appends
 * rows, and Compare ranks two of them by the key in m_SortBy. That key and m_Level are static as
 * well, so one setting governs the whole table and both must be right before a sort starts.
 */
#include "game/model/league.h"

#include "app/applog.h"
#include "game/ports.h"
#include "game/model/nation.h"

#include <string>
#include <utility>

namespace {

std::string teamName(int id)
{
    if (TLeague::m_Level == 0) return World().GetClubNameFromId(id, 1);
    if (TLeague::m_Level == 1) return TNation::GetNationNameFromId(id, 1);
    return {};
}

// Points and goals (for plus against) per game; a row that has not played
// counts 0 for both instead of dividing by zero.
std::pair<float, float> perGame(const TLeague& row)
{
    if (row.m_Played == 0) return {0.0f, 0.0f};
    const float played = static_cast<float>(row.m_Played);
    return {static_cast<float>(row.m_Points) / played, static_cast<float>(row.m_For + row.m_Against) / played};
}

} // namespace

TLeague::Ptr TLeague::Create(int clubId, int played, int won, int drawn, int lost, int goalsFor, int against,
                             int points)
{
    auto row = std::make_shared<TLeague>();
    row->m_ClubId = clubId;
    row->m_Played = played;
    row->m_Won = won;
    row->m_Drawn = drawn;
    row->m_Lost = lost;
    row->m_For = goalsFor;
    row->m_Against = against;
    row->m_Points = points;
    return list.Append(std::move(row));
}

void TLeague::CheckNameSort()
{
    if (!list.Exists()) return;
    int points = 0;
    for (const auto& row : list) points += row->m_Points;
    if (points != 0) return;
    AppLog("CheckNameSort = True");
    // Compare reads the key while the list sorts, so it has to be set first. It stays at 1
    // afterwards.
    m_SortBy = 1;
    list.Sort(true);
}

int TLeague::Compare(const TLeague& o) const
{
    if (this == &o) return 0;
    switch (m_SortBy) {
    case 1:
        if (m_Level != 0 && m_Level != 1) return -1;
        return CompareKey(teamName(m_ClubId), teamName(o.m_ClubId));
    case 2: {
        const auto mine = perGame(*this), theirs = perGame(o);
        // The operands are swapped against the name key, which reverses the direction: 6 points
        // from 3 games (2.0) rank ahead of 8 from 5 (1.6) where names run from A to Z. Goals per
        // game decide only between equal points per game.
        return CompareKey(std::pair(theirs.first, theirs.second), std::pair(mine.first, mine.second));
    }
    case 26: return CompareKey(World().GetLongitude(o.m_ClubId), World().GetLongitude(m_ClubId));
    case 27: return CompareKey(World().GetLongitude(m_ClubId), World().GetLongitude(o.m_ClubId));
    case 28: return CompareKey(World().GetLatitude(o.m_ClubId), World().GetLatitude(m_ClubId));
    case 29: return CompareKey(World().GetLatitude(m_ClubId), World().GetLatitude(o.m_ClubId));
    default: return 0;
    }
}
