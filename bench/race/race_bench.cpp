// Frames per second of the race course at 800 x 600 in a real window (run
// under Xvfb for Mesa's software GL): the game's own course (200 rails, 100
// trees, ground, board, finish post) with 15 runners galloping, each frame
// one fixed step and the world drawn. The race starts again at the line.
#include "app/globals.h"
#include "app/volumes.h"
#include "bench/game_window.h"
#include "bench/real_backend.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_globals.h"
#include "game/sidegames/race_scene.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_RaceCourse15Runners(benchmark::State& state)
{
    if (SkipOnNullBackend(state)) return;
    if (!OpenGameWindow()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    gAppLoc = TVL_DATA_DIR;
    gSaveLoc = std::filesystem::temp_directory_path().string() + "/";
    SetUpMatchEngineGlobals();
    THorseEngine engine;
    engine.scene = std::make_unique<TRaceScene>();
    if (engine.scene->horse) engine.nose = e3d::MeshDepth(engine.scene->horse) / 2;
    for (int i = 1; i <= 15; ++i) {
        auto horse = std::make_shared<THorse>();
        horse->m_Id = i;
        horse->m_Name = "Runner " + std::to_string(i);
        horse->m_Strength = 60 + i;
        horse->m_Energy = 100;
        engine.field.push_back(horse);
    }
    TRaceSeam3D seam;
    auto start = [&] {
        TGameObject::FreeObjectsAll();
        for (const auto& h : engine.field) h->m_Place = 0;
        seam.Run(engine);
    };
    start();
    for (auto _ : state) {
        if (engine.course->Place() > 1) start();
        engine.UpdateRace();
        e3d::End2D();
        e3d::RenderWorld();
        e3d::Begin2D();
        Flip(0);
    }
    if (const char* shot = std::getenv("TVL_RACE_BENCH_SHOT")) SavePixmapPNG(GrabPixmap(0, 0, 800, 600), shot);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    TGameObject::FreeObjectsAll();
    engine.course.reset();
    engine.scene.reset();
}

} // namespace

BENCHMARK(BM_RaceCourse15Runners)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_MAIN();
