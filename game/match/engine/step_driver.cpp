#include "game/match/engine/step_driver.h"

#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"

#include <algorithm>

void StepMatch(TMatchEngine& engine)
{
    MatchClock().Advance();
    engine.UpdateMatch();
    // The bodies turn to their headings in the step, not only when drawn:
    // the bones the rules read (feet, hands) then stand where the window
    // shows them, whether or not a frame is drawn between two steps.
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o); p && p->mesh)
            e3d::RotateEntity(p->mesh, 0, 90.0f - static_cast<float>(p->m_facing), 0);
    e3d::UpdateWorld(MatchClock().GameSpeed());
}

int TStepDriver::Frame(TMatchEngine& engine, int elapsedMs)
{
    if (engine.matchstatus != TMatchEngine::kPlaying) {
        execution_time_ = 0;
        return 0;
    }
    const int step = MatchClock().UpdateTime();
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
