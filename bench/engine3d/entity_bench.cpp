// Scene-graph costs: moving a node drags its subtree's world matrices along.
#include "engine3d/scene/entity.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/pivot.h"

#include <benchmark/benchmark.h>

using namespace e3d;

namespace {

// A root with 5 children of 5 children each: 30 descendants, like a player
// model's bones.
EntityPtr Tree30()
{
    EntityPtr root = TPivot::CreatePivot();
    for (int i = 0; i < 5; ++i) {
        // Passing the parent links the node into the tree, so the 5 nodes here and the 25 below
        // them all follow the root.
        EntityPtr c = TPivot::CreatePivot(root);
        c->PositionEntity(float(i), 1, 0, 0);
        for (int k = 0; k < 5; ++k) {
            EntityPtr g = TPivot::CreatePivot(c);
            g->RotateEntity(float(k * 10), 0, 0, 0);
        }
    }
    return root;
}

} // namespace

static void BM_PositionEntity30Descendants(benchmark::State& state)
{
    TGlobal::InitEngineModule();
    EntityPtr root = Tree30();
    float x = 0;
    for (auto _ : state) {
        // x grows a little each time, so every iteration sets a new position and none repeats the
        // last one.
        root->PositionEntity(x, 0, 1, 0);
        x += 0.001f;
        benchmark::DoNotOptimize(root->mat.grid[3][0]);
    }
    // Counted before ClearWorld, while the tree still stands; 5 + 25 gives 30.
    state.counters["descendants"] = TEntity::CountAllChildren(root);
    TGlobal::ClearWorld(1, 1, 1);
}
BENCHMARK(BM_PositionEntity30Descendants);

static void BM_TFormPoint(benchmark::State& state)
{
    TGlobal::InitEngineModule();
    EntityPtr a = TPivot::CreatePivot(), b = TPivot::CreatePivot();
    a->RotateEntity(10, 20, 30, 0);
    a->PositionEntity(1, 2, 3, 0);
    EntityPtr bc = TPivot::CreatePivot(b);
    bc->RotateEntity(0, 45, 0, 0);
    // The scale is set on the parent after bc was attached, so the target space combines bc's own
    // turn with b's doubling.
    b->ScaleEntity(2, 2, 2, 0);
    float v = 0;
    for (auto _ : state) {
        // Takes a point from a's space to bc's. The result is left in static fields of TEntity,
        // which is why tformed_x is read below.
        TEntity::TFormPoint(v, 1, 2, a, bc);
        v += 0.001f;
        benchmark::DoNotOptimize(TEntity::tformed_x);
    }
    TGlobal::ClearWorld(1, 1, 1);
}
BENCHMARK(BM_TFormPoint);

// Defines main, so a program that links this file must have no second one.
BENCHMARK_MAIN();
