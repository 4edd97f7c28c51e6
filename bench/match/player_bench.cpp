// 22 footballers on the footballer model, headless: the animation choice of
// a step (DoAnim for all 22) and the 3D world's update of their bones, and
// what making one footballer costs.
#include "engine3d/engine_api.h"
#include "footballer_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Match22 : TFootballerWorld {
    Match22()
    {
        for (int i = 0; i < 22; ++i) {
            TPlayer* f = Add(1 + i / 11, i % 11);
            // Walking, running and sprinting mixed, so sequences end and restart.
            f->vecVelocity.X = 0.03 * (i % 5);
            players.push_back(f);
        }
    }
    std::vector<TPlayer*> players;
};

} // namespace

static void BM_DoAnim22(benchmark::State& state)
{
    Match22 m;
    for (auto _ : state) {
        for (TPlayer* p : m.players) p->DoAnim();
        state.PauseTiming();
        e3d::UpdateWorld(0.6f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoAnim22)->Unit(benchmark::kMicrosecond);

static void BM_UpdateWorld22(benchmark::State& state)
{
    Match22 m;
    // Each keeps playing the gait the step chose, so every bone moves every update.
    for (TPlayer* p : m.players) {
        p->DoAnim();
        e3d::Animate(p->mesh, 1, 0.9f, e3d::AnimSeq(p->mesh), 0);
    }
    for (auto _ : state) e3d::UpdateWorld(0.6f);
}
BENCHMARK(BM_UpdateWorld22)->Unit(benchmark::kMicrosecond);

static void BM_DoAnimAndUpdateWorld22(benchmark::State& state)
{
    Match22 m;
    for (auto _ : state) {
        for (TPlayer* p : m.players) p->DoAnim();
        e3d::UpdateWorld(0.6f);
    }
}
BENCHMARK(BM_DoAnimAndUpdateWorld22)->Unit(benchmark::kMicrosecond);

static void BM_Create22(benchmark::State& state)
{
    for (auto _ : state) {
        Match22 m;
        benchmark::DoNotOptimize(m.players.back());
    }
}
BENCHMARK(BM_Create22)->Unit(benchmark::kMillisecond)->Iterations(3);
