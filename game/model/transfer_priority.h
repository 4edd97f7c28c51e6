#pragma once
// One squad need of a computer club while its transfer shortlist is built:
// a position and side and the average rank of the club's players there.
#include <memory>
#include <vector>

class TTransferPriority {
public:
    int iPosition = 0;
    int iSide = 0;
    float fAverageRank = 0.0f;

    static std::vector<std::unique_ptr<TTransferPriority>> list;

    static int CreateTransferPriority(int position, int side, float averageRank);
    // Ascending by average rank: 1 when this rank is greater, else -1.
    int Compare(const TTransferPriority& other) const;
};
