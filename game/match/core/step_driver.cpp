/*
 * Turns elapsed real time into whole match steps, carrying the remainder over to the next frame
 * and dropping it when play stops.
 */
#include "game/match/core/step_driver.h"

#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"

#include <algorithm>

void StepMatch(TMatchEngine& engine)
{
    MatchClock().Advance();
    engine.UpdateMatch();
    e3d::UpdateWorld(MatchClock().GameSpeed());
}

int TStepDriver::Frame(TMatchEngine& engine, int elapsedMs)
{
    if (engine.matchstatus != TMatchEngine::kPlaying) {
        execution_time_ = 0;
        return 0;
    }
    const int step = MatchClock().UpdateTime();
    // The cap is never below one step, or a step longer than kMaxBacklogMs could not run. Negative
    // time counts as 0.
    execution_time_ = std::min(execution_time_ + std::max(elapsedMs, 0), std::max(kMaxBacklogMs, step));
    int steps = 0;
    // The engine may leave play during a step (a pause, full time).
    while (step > 0 && execution_time_ >= step && engine.matchstatus == TMatchEngine::kPlaying) {
        StepMatch(engine);
        execution_time_ -= step;
        ++steps;
    }
    return steps;
}
