// One match step's collision work: a moving ball against five meshes, one of
// them a 30,000-triangle stadium bowl, and a camera line pick through it.
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

using namespace e3d;

namespace {

// A bowl of 100 x 150 quads around the pitch, facing inwards.
MeshPtr Stadium()
{
    MeshPtr m = TMesh::CreateMesh();
    SurfacePtr s = m->CreateSurface();
    const int around = 150, up = 100;
    for (int r = 0; r <= up; ++r)
        for (int a = 0; a <= around; ++a) {
            const float ang = float(a) / float(around) * 6.2831853f;
            const float rad = 60.0f + float(r) * 0.4f;
            s->AddVertex(std::cos(ang) * rad * 1.4f, float(r) * 0.3f, std::sin(ang) * rad);
        }
    for (int r = 0; r < up; ++r)
        for (int a = 0; a < around; ++a) {
            const int p = r * (around + 1) + a, q = p + 1, u = p + around + 1, v = u + 1;
            s->AddTriangle(p, q, u);
            s->AddTriangle(q, v, u);
        }
    return m;
}

struct Scene {
    MeshPtr stadium;
    EntityPtr ball;
    Scene()
    {
        TGlobal::InitEngineModule();
        TGlobal::ClearWorld(1, 1, 1);
        stadium = Stadium();
        stadium->EntityType(6);
        stadium->EntityPickMode(2);
        MeshPtr pitch = TMesh::CreateMesh();
        SurfacePtr p = pitch->CreateSurface();
        p->AddVertex(-60, 0, -40);
        p->AddVertex(-60, 0, 40);
        p->AddVertex(60, 0, 40);
        p->AddVertex(60, 0, -40);
        p->AddTriangle(0, 1, 2);
        p->AddTriangle(0, 2, 3);
        pitch->EntityType(2);
        for (int g = 0; g < 2; ++g) {
            MeshPtr frame = TMesh::CreateCylinder(12, 0);
            frame->ScaleMesh(0.06f, 1.2f, 0.06f);
            frame->PositionEntity(g ? 52.5f : -52.5f, 1.2f, 3.6f, 0);
            frame->EntityType(3);
            MeshPtr net = TMesh::CreateCube();
            net->FlipMesh();
            net->ScaleMesh(1, 1.2f, 3.6f);
            net->PositionEntity(g ? 54.0f : -54.0f, 1.2f, 0, 0);
            net->EntityType(4);
        }
        for (int t = 2; t <= 6; ++t) TGlobal::Collisions(1, t, 2, 2);
        ball = TPivot::CreatePivot();
        ball->EntityRadius(0.11f);
        ball->PositionEntity(0, 0.5f, 0, 0);
        ball->EntityType(1);
        UpdateCollisions();   // builds the trees
    }
    ~Scene() { TGlobal::ClearWorld(1, 1, 1); }
};

} // namespace

static void BM_UpdateCollisionsBallFiveMeshes(benchmark::State& state)
{
    Scene scene;
    float t = 0;
    for (auto _ : state) {
        // A ball rolling and bouncing about the pitch, 0.02 s steps.
        t += 0.02f;
        scene.ball->PositionEntity(std::sin(t * 0.3f) * 50.0f, 0.05f + std::fabs(std::sin(t * 2.0f)) * 3.0f,
                                   std::cos(t * 0.2f) * 35.0f, 0);
        UpdateCollisions();
        benchmark::DoNotOptimize(scene.ball->no_collisions);
    }
    state.counters["tree_triangles"] = scene.stadium->CountTriangles();
}
BENCHMARK(BM_UpdateCollisionsBallFiveMeshes)->Unit(benchmark::kMicrosecond);

// Picks from a to b, with a and b moving round the ground a little each time.
template <class Ends>
void PickLoop(benchmark::State& state, Ends ends, bool must_hit)
{
    Scene scene;
    float a = 0;
    for (auto _ : state) {
        a += 0.01f;
        float p[6];
        ends(a, p);
        EntityPtr hit = TPick::Pick(p[0], p[1], p[2], p[3], p[4], p[5], 0);
        benchmark::DoNotOptimize(hit);
        if (must_hit && !hit) state.SkipWithError("the pick missed the stand");
    }
}

static void BM_LinePickThroughStadium(benchmark::State& state)
{
    // From the pitch out through the stand, which it hits.
    PickLoop(state, [](float a, float* p) {
        const float e[6] = {0, 2, 0, std::cos(a) * 150.0f, 30, std::sin(a) * 110.0f};
        std::copy(e, e + 6, p);
    }, true);
}
BENCHMARK(BM_LinePickThroughStadium)->Unit(benchmark::kMicrosecond);

static void BM_LinePickCameraToPitch(benchmark::State& state)
{
    // The match camera's check: from above the touchline to the ball.
    PickLoop(state, [](float a, float* p) {
        const float e[6] = {std::cos(a) * 70.0f, 25, std::sin(a) * 50.0f, 0, 0.5f, 0};
        std::copy(e, e + 6, p);
    }, false);
}
BENCHMARK(BM_LinePickCameraToPitch)->Unit(benchmark::kMicrosecond);
