/*
 * Finds a route between two cells of a caller's float grid, storing every reached cell as one node
 * in a pool. SetMap must come first, since with zero sizes each cell counts as off the grid.
 * FindPath then expands nodes along a chain of After indices sorted by Cost + Dist, while pathMap_
 * tells which node, if any, a cell already has. Once the goal gets a node, the Parent links are
 * walked back to fill Route and Paths.
 */
#include "game/match/core/pathfinder.h"

#include "app/random.h"

#include <cstdlib>

void TPathfinder::SetMap(float* cells, int width, int height, int stride)
{
    cells_ = cells;
    width_ = cells && width > 0 ? width : 0;
    // A height above stride would make the end of one row of cells overlap the next, so it gives
    // 0, not a trimmed height.
    height_ = cells && height > 0 && height <= stride ? height : 0;
    stride_ = stride;
}

int TPathfinder::FindPath(int startX, int startY, int goalX, int goalY)
{
    // Cleared before the early returns, which leave Route with its former contents; go by Paths
    // before reading Route.
    Paths = 0;
    if (startX == goalX && startY == goalY) return 1;
    const auto onGrid = [this](int x, int y) { return x >= 0 && x < width_ && y >= 0 && y < height_; };
    if (!onGrid(goalX, goalY) || cell(goalX, goalY) >= 1) return 0;
    if (!onGrid(startX, startY)) return 0;

    nodes_.clear();
    nodes_.reserve(static_cast<std::size_t>(width_) * height_);
    pathMap_.assign(static_cast<std::size_t>(width_) * height_, -1);
    nodes_.push_back(TPath{.X = startX, .Y = startY});
    // pathMap_ is packed by height_, unlike the grid: with height 50 and stride 64, cell (2, 3) is
    // entry 103 here but 131 in cells_.
    pathMap_[static_cast<std::size_t>(startX * height_ + startY)] = 0;

    // The four straight steps must stay first: the neighbour limit of 4 and the k >= 4 test rely
    // on this order.
    static constexpr int kStep[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int neighbours = Diagonals != 0 ? 8 : 4;
    // Random draws only when asked for, so a fixed search leaves the game's
    // generator alone.
    const auto draw = [this] { return Randomity > 0 ? static_cast<float>(Rnd(0.0, Randomity)) : 0.0f; };
    const auto stepCost = [&](float from, float v, bool diagonal) {
        const float base = 0.1f + v + draw();
        return diagonal ? from + base * Root2 : from + base;
    };

    int goal = -1;
    // Open and expanded nodes share one chain. New nodes are linked behind current, so following
    // After never returns to an expanded one.
    for (int current = 0; current >= 0 && goal < 0; current = nodes_[static_cast<std::size_t>(current)].After) {
        const int cx = nodes_[static_cast<std::size_t>(current)].X, cy = nodes_[static_cast<std::size_t>(current)].Y;
        for (int k = 0; k < neighbours; ++k) {
            const int nx = cx + kStep[k][0], ny = cy + kStep[k][1];
            const bool diagonal = k >= 4;
            if (!onGrid(nx, ny)) continue;
            const float v = cell(nx, ny);
            if (v >= 1) continue;
            if (Diagonals == 2 && diagonal && (cell(nx, cy) >= 1 || cell(cx, ny) >= 1)) continue;
            const float currentCost = nodes_[static_cast<std::size_t>(current)].Cost;
            int& slot = pathMap_[static_cast<std::size_t>(nx * height_ + ny)];
            if (slot >= 0) {
                // The same test for both kinds of step.
                TPath& seen = nodes_[static_cast<std::size_t>(slot)];
                if (seen.Cost > currentCost + 0.1f + v * Root2 + Randomity) {
                    seen.Parent = current;
                    seen.Cost = stepCost(currentCost, v, diagonal);
                }
                continue;
            }
            TPath node{.X = nx, .Y = ny, .Parent = current, .Cost = stepCost(currentCost, v, diagonal)};
            // For a goal 12 cells straight ahead this gives 144 / 240 = 0.6 with diagonals, and 12
            // / 8 = 1.5 without.
            if (Diagonals != 0)
                node.Dist = static_cast<float>((nx - goalX) * (nx - goalX) + (ny - goalY) * (ny - goalY)) / 240.0f;
            else
                node.Dist = static_cast<float>(std::abs(nx - goalX) + std::abs(ny - goalY)) / 8.0f;
            const int index = static_cast<int>(nodes_.size());
            nodes_.push_back(node);
            slot = index;
            // After every open node of equal or smaller Cost + Dist.
            const float f = node.Cost + node.Dist;
            int before = current;
            for (int next = nodes_[static_cast<std::size_t>(before)].After; next >= 0;
                 next = nodes_[static_cast<std::size_t>(next)].After) {
                const TPath& n = nodes_[static_cast<std::size_t>(next)];
                if (n.Cost + n.Dist > f) break;
                before = next;
            }
            // The new node takes over the tail before its predecessor points to it; the other
            // order would lose the rest of the list.
            nodes_[static_cast<std::size_t>(index)].After = nodes_[static_cast<std::size_t>(before)].After;
            nodes_[static_cast<std::size_t>(before)].After = index;
            if (nx == goalX && ny == goalY) {
                goal = index;
                break;
            }
        }
    }
    if (goal < 0) return 0;

    std::vector<int> route;
    const int limit = static_cast<int>(nodes_.size());
    int count = 0;
    // Start (0, 0) and goal (2, 0) on an open row give Route 2,0,1,0,0,0 and Paths 3, so both ends
    // are counted.
    for (int n = goal; n >= 0 && count < limit; n = nodes_[static_cast<std::size_t>(n)].Parent, ++count) {
        route.push_back(nodes_[static_cast<std::size_t>(n)].X);
        route.push_back(nodes_[static_cast<std::size_t>(n)].Y);
    }
    Paths = count;
    Route = std::move(route);
    return 1;
}
