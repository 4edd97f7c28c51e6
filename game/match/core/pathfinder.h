#pragma once
// TPathfinder: A* over a rectangular grid of float cells. A cell of 1 or more
// is blocked; a smaller value is walkable and adds to the cost of entering
// it. The search stops as soon as the goal cell gets a node, so the route is
// the first one found, not always the cheapest. The match engine owns one
// (`matchengine->pathfinder`), so each match starts with its own state.
//
// Nodes live in a pool of the search (one per reached cell) and refer to
// each other by index; the route walk is bounded by the node count, so a
// parent cycle made by re-parenting cannot loop.
#include <array>
#include <cstddef>
#include <vector>

// One search node.
struct TPath {
    int X = 0, Y = 0;
    int Parent = -1; // index in the search's pool, -1 for the start
    float Cost = 0;  // accumulated from the start
    float Dist = 0;  // estimate to the goal
    int After = -1;  // next node of the open list, ordered by Cost + Dist
};

class TPathfinder {
public:
    // The weight of a diagonal step.
    static constexpr float Root2 = 1.4142f;

    // Keeps the grid by reference (later changes are seen by the search):
    // cell (x, y) is cells[x * stride + y], x < width, y < height.
    void SetMap(float* cells, int width, int height, int stride);
    // The match engine's grid; width and height are kept within its size.
    template <std::size_t W, std::size_t H>
    void SetMap(std::array<std::array<float, H>, W>& grid, int width, int height)
    {
        SetMap(&grid[0][0], width < 0 ? 0 : width > int(W) ? int(W) : width,
               height < 0 ? 0 : height > int(H) ? int(H) : height, int(H));
    }

    // 1 when a route was found or start equals goal (then no route is
    // written), 0 when the goal cell is blocked (or off the grid) or no route
    // exists. On success Paths and Route describe the route.
    int FindPath(int startX, int startY, int goalX, int goalY);

    // 0: four neighbours; 1: eight; 2: eight, a diagonal step only when
    // both orthogonal cells beside it are walkable.
    int Diagonals = 0;
    // Upper bound of the random amount added to each step's cost (drawn
    // from the game's generator; 0 gives a fixed search).
    float Randomity = 0;
    // Cells of the last route found, 0 when none.
    int Paths = 0;
    // The last route: (X, Y) pairs from the search's goal back to its start.
    std::vector<int> Route;

    int MapWidth() const { return width_; }
    int MapHeight() const { return height_; }
    // The node of each cell made by the last search (-1 none), and the pool.
    int PathMapAt(int x, int y) const { return pathMap_[static_cast<std::size_t>(x * height_ + y)]; }
    const std::vector<TPath>& Nodes() const { return nodes_; }

private:
    float cell(int x, int y) const { return cells_[static_cast<std::size_t>(x) * stride_ + y]; }

    float* cells_ = nullptr;
    int width_ = 0, height_ = 0, stride_ = 0;
    std::vector<TPath> nodes_;
    std::vector<int> pathMap_;
};
