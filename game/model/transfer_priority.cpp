#include "game/model/transfer_priority.h"

std::vector<std::unique_ptr<TTransferPriority>> TTransferPriority::list;

int TTransferPriority::CreateTransferPriority(int position, int side, float averageRank)
{
    auto p = std::make_unique<TTransferPriority>();
    p->iPosition = position;
    p->iSide = side;
    p->fAverageRank = averageRank;
    list.push_back(std::move(p));
    return 0;
}

int TTransferPriority::Compare(const TTransferPriority& other) const
{
    return fAverageRank > other.fAverageRank ? 1 : -1;
}
