#pragma once
// One entry of a leader board of the tournaments screen: a person and his
// figure in one statistic.
#include "game/model/class_list.h"

#include <memory>

class TLeaderBoard {
public:
    using Ptr = std::shared_ptr<TLeaderBoard>;

    int id = 0;   // person id
    int stat = 0; // the statistic

    // The board being built.
    static inline TClassList<TLeaderBoard> list;

    static Ptr Create(int personId, int value);
    // 0 for the same entry, 1 when the other's stat is below this one's,
    // else -1: sorted descending, the highest figure comes first.
    int Compare(const TLeaderBoard& other) const;
};
