#include "game/match/core/match_clock.h"

float StepGameSpeed(float gameSpeed, int updateTime)
{
    // The same expression as the shell's GetGameSpeed, so both give equal bits.
    if (updateTime <= 0) return 0.0f;
    return static_cast<float>(gameSpeed / (1000.0 / updateTime));
}

void TMatchClock::Reset(int updateTime, float gameSpeed)
{
    now_ = kEpoch;
    steps_ = 0;
    updateTime_ = updateTime;
    gs_ = StepGameSpeed(gameSpeed, updateTime);
}

void TMatchClock::Advance()
{
    now_ += updateTime_;
    ++steps_;
}

TMatchClock& MatchClock()
{
    static TMatchClock clock;
    return clock;
}
