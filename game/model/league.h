#pragma once
// One row of a competition's league table (table league<competition id>).
#include "game/model/class_list.h"

#include <memory>

class TLeague {
public:
    using Ptr = std::shared_ptr<TLeague>;

    int m_ClubId = 0; // a nation id when the competition is of national teams
    int m_Played = 0;
    int m_Won = 0;
    int m_Drawn = 0;
    int m_Lost = 0;
    int m_For = 0;
    int m_Against = 0;
    int m_Points = 0;

    static inline TClassList<TLeague> list;
    // 1 name, 2 points per game, 26..29 stadium longitude / latitude.
    static inline int m_SortBy = 0;
    // 0: the rows are clubs, 1: nations (names for key 1 come from there).
    static inline int m_Level = 0;

    static Ptr Create(int clubId, int played, int won, int drawn, int lost, int goalsFor, int against, int points);
    // A table in which nobody has a point yet is put in name order.
    static void CheckNameSort();

    int Compare(const TLeague& other) const;
};

// The totals of one table row.
struct TLeagueTableData {
    int pld = 0, won = 0, drn = 0, lst = 0, gf = 0, ga = 0, pts = 0;
};
