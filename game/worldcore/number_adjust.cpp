/*
 * Changes numbers in place by a percentage or into a range; the return value is always 0.
 */
#include "game/worldcore/number_adjust.h"

#include <climits>
#include <cmath>

int AdjustByPercentage(int& value, int pct)
{
    if (pct < -100) pct = -100;
    if (pct > 100) pct = 100;
    // Whole-number arithmetic: value * pct / 100 cut towards zero, exact.
    const long long change = static_cast<long long>(value) * pct / 100;
    // Kept in long long until clamped: 2000000000 by 50 gives 3000000000, which becomes INT_MAX.
    long long result = value + change;
    if (result > INT_MAX) result = INT_MAX;
    if (result < INT_MIN) result = INT_MIN;
    value = static_cast<int>(result);
    return 0;
}

int AdjustByPercentageFloat(float& value, float pct)
{
    if (pct < -100.0f) pct = -100.0f;
    if (pct > 100.0f) pct = 100.0f;
    value = value + value / 100.0f * pct;
    return 0;
}

int ValidateMinMax(int& value, int min, int max)
{
    if (value < min) value = min;
    // Tested last, so max wins when min is above it.
    if (value > max) value = max;
    return 0;
}

int ValidateMinMaxFloat(float& value, float min, float max)
{
    // NaN fails every comparison and needs its own test.
    if (std::isnan(value) || value < min) value = min;
    if (value > max) value = max;
    return 0;
}
