// The dribbler's way through the other side: the engine's grid marks the
// opponents' cells and the border, the path finder searches from the cell
// 20 yards ahead back to his own, and he heads for the route's next cell.
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>

namespace {

// The cell of a world point on the engine's grid, kept on the grid.
void CellOf(float x, float z, int& cellX, int& cellY)
{
    const TMatchEngine& me = *matchengine;
    const int cols = std::clamp(me.astar_cols, 1, TMatchEngine::kGridCols);
    const int rows = std::clamp(me.astar_rows, 1, TMatchEngine::kGridRows);
    cellX = me.astar_tsx > 0 ? static_cast<int>((x + me.PitchWidth / 2) / static_cast<float>(me.astar_tsx)) : 0;
    cellY = me.astar_tsy > 0 ? static_cast<int>((z + me.PitchLength / 2) / static_cast<float>(me.astar_tsy)) : 0;
    cellX = std::clamp(cellX, 0, cols - 1);
    cellY = std::clamp(cellY, 0, rows - 1);
}

} // namespace

int TPlayer::GetAStarXY(int& cellX, int& cellY, int mode) const
{
    if (!matchengine) return 0;
    float z = GetZ();
    if (mode == 1) z += static_cast<float>(GetShootingDirection()) * Yards(std::min(20.0f, GetDistanceToByline(1)));
    CellOf(GetX(), z, cellX, cellY);
    return 0;
}

int TPlayer::GetAStarXY_Dest(int& cellX, int& cellY) const
{
    if (!matchengine) return 0;
    CellOf(GetMetaX(), GetMetaZ(), cellX, cellY);
    return 0;
}

int TPlayer::FindPath()
{
    if (!matchengine) return 0;
    TMatchEngine& me = *matchengine;
    if (GetDistanceToByline(1) < 50 || CleanThrough() || m_DistToNearestOpponentAhead < 8) {
        DoDribbling();
        return 0;
    }
    const int cols = std::clamp(me.astar_cols, 1, TMatchEngine::kGridCols);
    const int rows = std::clamp(me.astar_rows, 1, TMatchEngine::kGridRows);
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y) me.Grid[x][y] = x == 0 || x == cols - 1 || y == 0 || y == rows - 1 ? 1.0f : 0.0f;
    const int other = GetOpponentTeam();
    for (TGameObject* o : List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p || p->m_team != other || p->SelectionNo() < 1 || p->SelectionNo() > 10) continue;
        int cx = 0, cy = 0;
        p->GetAStarXY(cx, cy, 0);
        me.Grid[cx][cy] = 1;
        p->GetAStarXY_Dest(cx, cy);
        me.Grid[cx][cy] = 1;
    }
    int sx = 0, sy = 0, tx = 0, ty = 0;
    GetAStarXY(sx, sy, 0);
    GetAStarXY(tx, ty, 1);
    // From the target back to him, so the route starts at his own cell.
    TPathfinder& finder = me.pathfinder;
    finder.FindPath(tx, ty, sx, sy);
    if (finder.Paths < 2 || finder.Route.size() < 4) {
        DoDribbling();
        return 0;
    }
    m_desX = static_cast<float>(me.astar_tsx / 2 + finder.Route[2] * me.astar_tsx) - me.PitchWidth / 2;
    m_desZ = static_cast<float>(me.astar_tsy / 2 + finder.Route[3] * me.astar_tsy) - me.PitchLength / 2;
    return 0;
}
