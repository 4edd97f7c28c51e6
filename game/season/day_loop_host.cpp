#include "game/season/day_loop_host.h"

namespace {
TDayLoopHost gHeadless;
TDayLoopHost* gHost = &gHeadless;
} // namespace

TDayLoopHost& DayLoopHost()
{
    return *gHost;
}

void SetDayLoopHost(TDayLoopHost* host)
{
    gHost = host ? host : &gHeadless;
}

bool TProgressThrottle::Due(int percent, long long nowMs)
{
    const bool screenChange = percent == 0 || percent > 99;
    if (!screenChange && drawn_ && (percent == lastPercent_ || nowMs - last_ < minInterval_)) return false;
    drawn_ = true;
    last_ = nowMs;
    lastPercent_ = percent;
    return true;
}
