// One step of the match ball at 10 ms steps (gs 0.6): its flight and the
// landing prediction that re-simulates the rest of the flight, for a high
// lob in the air (the longest prediction; kicked again as it lands) and a
// ground pass. The counter "passes" is
// the prediction's passes per step.
#include "app/program_constants.h"
#include "engine3d/scene/global.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

namespace {

void Run(benchmark::State& state, double vx, double vy)
{
    SetNullBackend(true);
    e3d::TGlobal::InitEngineModule();
    e3d::TGlobal::ClearWorld(1, 1, 1);
    cUpdatesPerSec = 100;
    cGameSpeed = 60;
    {
        TMatchEngine engine{TEngineIni::FromLines({"cShrinkage=0.5", "TopSpeed=50", "Gravity=0.5", "AirFriction=0.01",
                                                   "GroundFriction=0.1", "Bounce=0.5"})};
        SetPitchScale(20);
        TBall* ball = TBall::Create(1);
        const auto kick = [&] {
            e3d::PositionEntity(ball->mesh, 0, 8, 0);
            ball->vecVelocity.SetXYZ(vx, vy, 0);
        };
        kick();
        long long passes = 0, steps = 0;
        for (auto _ : state) {
            ball->MoveAndGroove();
            passes += ball->PredictionPasses();
            ++steps;
            // A lob is kicked again as it lands; a pass as it stops.
            if (ball->GetSpeed() < 1 || (vy > 0 && ball->GetY() <= ball->radius)) kick();
        }
        state.counters["passes"] = double(passes) / double(steps);
        engine.FreeEngine();
    }
    e3d::TGlobal::ClearWorld(1, 1, 1);
}

void BM_BallStepHighLob(benchmark::State& state) { Run(state, 12, 30); }
void BM_BallStepGroundPass(benchmark::State& state) { Run(state, 30, 0); }

BENCHMARK(BM_BallStepHighLob)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BallStepGroundPass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
