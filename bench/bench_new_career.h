#pragma once
// The career the benchmarks make: Lambeth Celtic, England, the user a
// "Bench Mark" saved as "Bench".
#include "game/career/new_career.h"

#include <utility>
#include <vector>

inline TNewCareer BenchNewCareer(std::vector<int> nations)
{
    TNewCareer c;
    c.firstName = "Bench";
    c.lastName = "Mark";
    c.nationId = 1;
    c.clubId = 1;
    c.favouriteClubId = 2;
    c.dislikedClubId = 3;
    c.includeNations = std::move(nations);
    c.saveName = "Bench";
    return c;
}
