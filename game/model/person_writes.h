#pragma once
// The per-person writes of a person's health, statistics and match-changed
// mental values, one UPDATE statement per table prepared once and bound
// again for every person (a match writes both squads back this way). The
// person's own Update* calls write through the same statements.
#include "app/sqliter.h"
#include "game/model/person.h"

// The statistics table of a statistics index (StatsIndex order); nullptr
// outside 0..4.
const char* StatsTableName(int i);

class TPersonWrites {
public:
    // personhealth (in the person store): energy, the vices, confidence,
    // free time, the injury.
    void Health(const TPerson& p);
    // k 0 all five statistics tables, 1..4 that table only (as UpdateStats).
    void Stats(const TPerson& p, int k);
    // person: consistency and aggression.
    void ConsistencyAggression(const TPerson& p);

private:
    TStatement stats_[StatsIndex::Count], mental_;
};
