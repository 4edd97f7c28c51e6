#include "game/worldcore/player_value.h"

float gTopGlobalRank = 0.0f;

namespace {

struct ValueBand {
    int threshold;
    int multiplier;
};

// From the top: the first band whose threshold the percentage exceeds.
constexpr ValueBand kBands[] = {
    {97, 300000}, {93, 260000}, {90, 230000}, {85, 200000}, {80, 175000},
    {75, 150000}, {70, 125000}, {65, 100000}, {60, 75000},  {55, 50000},
    {50, 25000},  {45, 10000},  {40, 1000},   {35, 500},    {30, 150},
    {25, 100},    {20, 50},     {15, 25},     {10, 10},
};

} // namespace

int GetWorldRankingPercentage(float rank)
{
    // Before the first ranking pass there is no best value to divide by.
    if (!(gTopGlobalRank > 0.0f)) return 0;
    const float pct = rank * (100.0f / gTopGlobalRank);
    if (!(pct > -2e9f && pct < 2e9f)) return 0;
    return static_cast<int>(pct);
}

int GetPlayerValueForPercentage(int percentage)
{
    int value = 0;
    for (const ValueBand& band : kBands) {
        if (percentage > band.threshold) {
            value = percentage * band.multiplier;
            break;
        }
    }
    PlayerValueRoundOff(value);
    return value;
}

int GetPlayerValue(float rank)
{
    int pct = GetWorldRankingPercentage(rank);
    // A rank above the recorded best would overflow the top band.
    if (pct > 1000) pct = 1000;
    return GetPlayerValueForPercentage(pct);
}

int PlayerValueRoundOff(int& value)
{
    if (value > 1000000)
        value = value / 100000 * 100000;
    else if (value > 100000)
        value = value / 10000 * 10000;
    else if (value > 10000)
        value = value / 1000 * 1000;
    else if (value > 1000)
        value = value / 100 * 100;
    else if (value > 100)
        value = value / 10 * 10;
    if (value < 0) value = 0;
    return 0;
}
