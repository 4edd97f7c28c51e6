// Milliseconds per frame of the menu globe at 800 x 600 with detail on, in a
// real window (run under Xvfb for Mesa's software GL): the earth with its
// clouds, glow and a stadium marker, and the ball of the start screen.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "bench/real_backend.h"
#include "game/model/stadium.h"
#include "game/screens/menu_globe.h"
#include "platform/graphics.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

namespace {

bool OpenWindow()
{
    static const bool open = [] {
        if (!Graphics(800, 600, 0, 60)) return false;
        e3d::InitEngineModule();
        e3d::Graphics3D(800, 600, 0, 2, 60);
        return true;
    }();
    return open;
}

void Frames(benchmark::State& state, int view)
{
    if (SkipOnNullBackend(state)) return;
    if (!OpenWindow()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    screenW = 800;
    screenH = 600;
    gAppLoc = TVL_DATA_FOLDER;
    // The loaders read relative paths from the data folder only while a save
    // folder is set.
    gSaveLoc = "/tmp/torvalo-globe-bench/";
    gDetail = 1;
    globeMain = TTVLGlobe::CreateGlobe();
    if (!globeMain->globetex1 || !globeMain->atmosphere) {
        state.SkipWithError("the globe's pictures are not built");
        return;
    }
    globeMain->active = 1;
    globeMain->ShowGlobeEntities(view);
    if (view == kGlobeEarth) {
        auto s = std::make_shared<TStadium>();
        s->m_Name = "Bench Ground";
        s->m_Latitude = -51.5f;
        TStadium::list.Append(s);
    }
    for (auto _ : state) {
        globeMain->DrawGlobe();
        Flip(0);
    }
    if (SkipOnNullBackend(state)) return;
    // The Time column is the real time of one frame in milliseconds.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    TStadium::list.Clear();
    globeMain.reset();
    e3d::ClearWorld(1, 1, 1);
}

void BM_DrawGlobeEarth(benchmark::State& state) { Frames(state, kGlobeEarth); }
void BM_DrawGlobeBall(benchmark::State& state) { Frames(state, kGlobeBall); }

BENCHMARK(BM_DrawGlobeEarth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawGlobeBall)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
