// Frames per second of a match-like scene at 800 x 600 in a real window
// (run under Xvfb for Mesa's software GL): about 25 skinned players over a
// textured pitch, with buffer objects and with client arrays.
#include "bench_models.h"
#include "bench/real_backend.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/light.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/texture.h"
#include "platform/platform.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

using namespace e3d;

namespace {

bool OpenWindow()
{
    // The static runs the lambda once, and both benchmarks share its result. A failure is
    // remembered too: later calls return false without another attempt.
    static const bool open = [] {
        // The window comes first, and on failure the engine set-up below is never reached.
        if (!Graphics(800, 600, 0, 60)) return false;
        TGlobal::InitEngineModule();
        TGlobal::Graphics3D(800, 600, 0, 2, 60);
        return true;
    }();
    return open;
}

void Scene()
{
    // Removes what the previous run left, so scenes do not pile up when the benchmark function is
    // entered again.
    TGlobal::ClearWorld(1, 1, 1);
    CameraPtr cam = TCamera::CreateCamera();
    cam->PositionEntity(0, 25, -60);
    cam->RotateEntity(25, 0, 0);
    LightPtr sun = TLight::CreateLight(1);
    sun->RotateEntity(50, 30, 0);
    // The pitch: a flat box with a striped grass texture.
    PixmapPtr grass = CreatePixmap(256, 256, PF_RGBA8888);
    // Bands of 32 rows alternate, eight in all: rows 0 to 31 take the second colour, rows 32 to 63
    // the first.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) grass->WritePixel(x, y, (y / 32) % 2 ? 0xFF2E8B3Au : 0xFF3A9E45u);
    const std::string grass_file = (std::filesystem::temp_directory_path() / "torvalo_bench_grass.png").string();
    // LoadTexture takes a path, so the picture has to be on disk before the pitch can use it.
    SavePixmapPNG(grass, grass_file);
    MeshPtr pitch = TMesh::CreateCube();
    pitch->ScaleEntity(52, 0.1f, 34);
    pitch->PositionEntity(0, -0.1f, 0);
    pitch->EntityTexture(TTexture::LoadTexture(grass_file, 9));
    static const std::string path = bench_models::WriteModel();
    MeshPtr model = TModel::LoadAnimKQF(path);
    model->HideEntity();
    for (int i = 0; i < 25; ++i) {
        auto p = std::dynamic_pointer_cast<TMesh>(model->CopyEntity());
        // A 5 x 5 grid, where i / 5 is a whole-number division that picks the row. Player 7 stands
        // at x = 0, z = -10.
        p->PositionEntity(float(i % 5) * 12 - 24, 0, float(i / 5) * 10 - 20);
        p->ScaleEntity(2, 2, 2);
        p->EntityColor(200, 40, 40);
        p->Animate(1, 0.5f + float(i % 5) * 0.2f, 0, 0);
    }
}

void Frames(benchmark::State& state, int vbo)
{
    if (SkipOnNullBackend(state)) return;
    if (!OpenWindow()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    Scene();
    const int had = TGlobal::vbo_enabled;
    // Buffer objects can only be turned off here: with vbo set, the flag keeps the value it had.
    // The old value is put back after the loop for the next benchmark.
    TGlobal::vbo_enabled = vbo ? had : 0;
    for (auto _ : state) {
        // Each iteration leaves 2D mode, draws the world and enters 2D mode again, so the next one
        // starts from the state this one ends in.
        TOverlay2D::End2D();
        TGlobal::UpdateWorld(1);
        TGlobal::RenderWorld();
        TOverlay2D::Begin2D();
        // Waits until GL has carried out the frame's commands; otherwise the time could cover
        // little more than queuing them.
        glFinish();
        Flip(0);
    }
    TGlobal::vbo_enabled = had;
    // Unlike the check at the top, this one comes after the scene was built, so the world is
    // cleared before returning.
    if (SkipOnNullBackend(state)) {
        TGlobal::ClearWorld(1, 1, 1);
        return;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The flag is already restored here, so this reports 1 only if buffer objects were on
    // beforehand and this run asked for them.
    state.counters["buffer_objects"] = TGlobal::vbo_enabled && vbo ? 1 : 0;
    TGlobal::ClearWorld(1, 1, 1);
}

} // namespace

static void BM_Render25PlayersBufferObjects(benchmark::State& state) { Frames(state, 1); }
// Wall-clock time also covers drawing done on other threads, which this thread's CPU time would
// miss.
BENCHMARK(BM_Render25PlayersBufferObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

static void BM_Render25PlayersClientArrays(benchmark::State& state) { Frames(state, 0); }
BENCHMARK(BM_Render25PlayersClientArrays)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
