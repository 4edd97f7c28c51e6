// The dribbler's route on the match's 25 x 50 grid with the ten outfield
// opponents between him and his target: TPlayer::FindPath (grid rebuilt,
// opponents marked, A* from the target back to him) and the search alone.
// The counter "nodes" is the nodes the search made.
#include "engine3d/engine_api.h"
#include "footballer_world.h"
#include "game/worldcore/pitch_geometry.h"

#include <benchmark/benchmark.h>

namespace {

struct Dribble : TFootballerWorld {
    Dribble()
    {
        TMatchEngine& e = *engine;
        // The shipped pitch: 680 x 1040 units, 13.6 a yard.
        e.PitchWidth = 680, e.PitchLength = 1040, e.pitchscale = 13.6f;
        e.SideLineL = -340, e.SideLineR = 340, e.GoalLine1 = 520, e.GoalLine2 = -520;
        SetPitchScale(e.pitchscale);
        e.astar_tsx = 680 / e.astar_cols, e.astar_tsy = 1040 / e.astar_rows;
        e.pathfinder.SetMap(e.Grid, e.astar_cols, e.astar_rows);
        e.pathfinder.Diagonals = 1;
        e.pathfinder.Randomity = 0;
        e.half = 1;
        e.m_PlayStatus = 1;
        // Side 1 attacks GoalLine1; its dribbler 60 yards out, the other
        // side's ten in two lines across his way.
        dribbler = On(1, 9, 0, 520 - Yards(60));
        dribbler->m_DistanceToGoalOpp = 60;
        dribbler->m_DistToNearestOpponentAhead = 10;
        for (int n = 1; n <= 10; ++n) {
            const float x = Yards(static_cast<float>((n - 1) % 5 * 6 - 12) + (n > 5 ? 3.0f : 0.0f));
            const float z = 520 - Yards(n <= 5 ? 48.0f : 52.0f);
            On(2, n, x, z)->m_DistanceToGoalOwn = 20;
        }
    }
    ~Dribble() { SetPitchScale(0); }
    TPlayer* On(int team, int selectionNo, float x, float z)
    {
        TPlayer* f = Add(team, selectionNo);
        e3d::PositionEntity(f->mesh, x, 0, z);
        e3d::PositionEntity(f->meta_entity, x, 0, z);
        return f;
    }
    TPlayer* dribbler = nullptr;
};

} // namespace

static void BM_PlayerFindPath10(benchmark::State& state)
{
    Dribble d;
    for (auto _ : state) {
        d.dribbler->FindPath();
        benchmark::DoNotOptimize(d.dribbler->m_desX);
    }
    if (d.engine->pathfinder.Paths < 2) state.SkipWithError("no route found");
    state.counters["nodes"] = static_cast<double>(d.engine->pathfinder.Nodes().size());
}
BENCHMARK(BM_PlayerFindPath10)->Unit(benchmark::kMicrosecond);

static void BM_AStarSearch10(benchmark::State& state)
{
    Dribble d;
    d.dribbler->FindPath(); // marks the grid
    int sx = 0, sy = 0, tx = 0, ty = 0;
    d.dribbler->GetAStarXY(sx, sy, 0);
    d.dribbler->GetAStarXY(tx, ty, 1);
    for (auto _ : state) benchmark::DoNotOptimize(d.engine->pathfinder.FindPath(tx, ty, sx, sy));
    state.counters["nodes"] = static_cast<double>(d.engine->pathfinder.Nodes().size());
}
BENCHMARK(BM_AStarSearch10)->Unit(benchmark::kMicrosecond);
