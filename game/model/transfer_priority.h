#pragma once
// One squad need of a computer club while its transfer shortlist is built:
// a position and side and the average rank of the club's players there.
#include "game/model/class_list.h"

class TTransferPriority {
public:
    int iPosition = 0;
    int iSide = 0;
    float fAverageRank = 0.0f;

    static inline TClassList<TTransferPriority> list;

    static int CreateTransferPriority(int position, int side, float averageRank);
    // Ascending by average rank: 1 when this rank is greater, else -1.
    int Compare(const TTransferPriority& other) const;
};
