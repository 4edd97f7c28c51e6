// 22 footballers on the footballer model, headless: the animation choice of
// a step (DoAnim for all 22) and the 3D world's update of their bones, and
// what making one footballer costs.
#include "bench_world.h"

#include "app/program_constants.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"
#include "game/match/actors/player.h"
#include "game/match/core/match_engine.h"
#include "game/model/person.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Match22 {
    Match22()
    {
        StartBenchWorld();
        engine = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        for (int i = 0; i < 22; ++i) {
            auto p = std::make_unique<TPerson>();
            p->m_Id = 100 + i;
            p->m_LastName = "Bench";
            p->m_SelectionNo = i % 11;
            p->m_Height = 180;
            p->m_Weight = 75;
            TPlayer* f = TPlayer::Create(*p, 0);
            f->m_team = 1 + i / 11;
            // Walking, running and sprinting mixed, so sequences end and restart.
            f->vecVelocity.X = 0.03 * (i % 5);
            players.push_back(f);
            people.push_back(std::move(p));
        }
    }
    ~Match22()
    {
        TGameObject::FreeObjectsAll();
        engine.reset();
        ResetPlayerModel();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    std::unique_ptr<TMatchEngine> engine;
    std::vector<std::unique_ptr<TPerson>> people;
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
