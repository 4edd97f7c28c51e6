/*
 * Filters progress calls: the first after construction or Reset passes, and a refused call leaves
 * the stored state untouched.
 */
#include "game/season/day_loop_host.h"

bool TProgressThrottle::Due(int percent, long long nowMs)
{
    const bool screenChange = percent == 0 || percent > 99;
    if (!screenChange && drawn_ && (percent == lastPercent_ || nowMs - last_ < minInterval_)) return false;
    drawn_ = true;
    last_ = nowMs;
    lastPercent_ = percent;
    return true;
}
