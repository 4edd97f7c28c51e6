// The world update of a match: 22 players, each a copy of one skinned model,
// playing different sequences. Bones only (a headless match), and bones with
// skinning (what a drawn frame costs on top).
#include "engine3d/scene/animation.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"
#include "bench_models.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace e3d;

namespace {

std::vector<MeshPtr> Team()
{
    TGlobal::InitEngineModule();
    TGlobal::ClearWorld(1, 1, 1);
    // Static, so the model file is written on the first call and later runs in this process reuse
    // its path.
    static const std::string path = bench_models::WriteModel();
    MeshPtr model = TModel::LoadAnimKQF(path);
    std::vector<MeshPtr> team;
    for (int i = 0; i < 22; ++i) {
        auto p = std::dynamic_pointer_cast<TMesh>(model->CopyEntity());
        // Start and end frame shift together, giving 0 to 30, 10 to 40 or 20 to 50, all inside the
        // model's 60 frames. Player 7 gets 10 to 40, then mode 2, speed 0.9 and a last argument of
        // 3 from the line below.
        const int seq = p->ExtractAnimSeq(i % 3 * 10, 30 + i % 3 * 10, 0);
        p->Animate(1 + i % 2, 0.5f + float(i % 5) * 0.2f, seq, i % 4);
        team.push_back(p);
    }
    model->HideEntity();
    return team;
}

void Run(benchmark::State& state, bool skin)
{
    std::vector<MeshPtr> team = Team();
    for (auto _ : state) {
        TGlobal::UpdateWorld(1);
        // Skinning follows UpdateWorld so that it works from the bones of this same step. The
        // branch sits inside the timed loop, so the gap between the two benchmarks is the cost of
        // 22 Skin calls.
        if (skin)
            for (const MeshPtr& p : team) TAnimation::Skin(*p);
        benchmark::DoNotOptimize(team[0]->anim_surf_list.front()->vert_coords[0]);
    }
    // Both counters describe one player, not the whole team.
    state.counters["verts"] = team[0]->CountVertices();
    state.counters["bones"] = double(team[0]->bones.size());
    TGlobal::ClearWorld(1, 1, 1);
}

} // namespace

static void BM_UpdateWorld22PlayersBonesOnly(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_UpdateWorld22PlayersBonesOnly)->Unit(benchmark::kMicrosecond);

static void BM_UpdateWorld22PlayersWithSkinning(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_UpdateWorld22PlayersWithSkinning)->Unit(benchmark::kMicrosecond);
