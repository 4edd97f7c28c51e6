// The dribbler's route on the match's 25 x 50 grid with the ten outfield
// opponents between him and his target: TPlayer::FindPath (grid rebuilt,
// opponents marked, A* from the target back to him) and the search alone.
// The counter "nodes" is the nodes the search made.
#include "app/program_constants.h"
#include "app/volumes.h"
#include "engine3d/scene/global.h"
#include "game/match/actors/player.h"
#include "game/match/core/match_engine.h"
#include "game/model/person.h"
#include "game/world/core/pitch_geometry.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Dribble {
    Dribble()
    {
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        ResetPlayerModel();
        gAppLoc = TVL_DATA_DIR;
        cUpdatesPerSec = 100;
        engine = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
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
        dribbler = Add(1, 9, 0, 520 - Yards(60));
        dribbler->m_DistanceToGoalOpp = 60;
        dribbler->m_DistToNearestOpponentAhead = 10;
        for (int n = 1; n <= 10; ++n) {
            const float x = Yards(static_cast<float>((n - 1) % 5 * 6 - 12) + (n > 5 ? 3.0f : 0.0f));
            const float z = 520 - Yards(n <= 5 ? 48.0f : 52.0f);
            TPlayer* o = Add(2, n, x, z);
            o->m_DistanceToGoalOwn = 20;
        }
    }
    ~Dribble()
    {
        TGameObject::FreeObjectsAll();
        engine.reset();
        ResetPlayerModel();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    TPlayer* Add(int team, int selectionNo, float x, float z)
    {
        auto p = std::make_unique<TPerson>();
        p->m_Id = 100 + static_cast<int>(people.size());
        p->m_LastName = "Bench";
        p->m_SelectionNo = selectionNo;
        p->m_Height = 180;
        p->m_Weight = 75;
        TPlayer* f = TPlayer::Create(*p, 0);
        f->m_team = team;
        e3d::PositionEntity(f->mesh, x, 0, z);
        e3d::PositionEntity(f->meta_entity, x, 0, z);
        people.push_back(std::move(p));
        return f;
    }
    std::unique_ptr<TMatchEngine> engine;
    std::vector<std::unique_ptr<TPerson>> people;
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
