/*
 * Each call appends one squad need to the shared list, and Compare lets two needs be ordered by
 * average rank.
 */
#include "game/model/transfer_priority.h"

int TTransferPriority::CreateTransferPriority(int position, int side, float averageRank)
{
    auto p = std::make_shared<TTransferPriority>();
    p->iPosition = position;
    p->iSide = side;
    p->fAverageRank = averageRank;
    list.Append(std::move(p));
    return 0;
}

int TTransferPriority::Compare(const TTransferPriority& other) const
{
    return fAverageRank > other.fAverageRank ? 1 : -1;
}
