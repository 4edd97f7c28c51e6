// The A* path finder on small grids and on the match's 25 x 50 grid.
#include "app/random.h"
#include "game/match/core/pathfinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// A small map with its own path finder. Cells lie column by column, so on a 5 x 5 grid (2, 3) is
// at 2 * 5 + 3 = 13. The finder reads this same storage, which is why tests may block cells after
// the constructor has called SetMap; cells must therefore not be resized while the finder is in
// use.
struct Grid {
    Grid(int w, int h) : w(w), h(h), cells(static_cast<size_t>(w * h), 0.0f) { finder.SetMap(cells.data(), w, h, h); }
    float& at(int x, int y) { return cells[static_cast<size_t>(x * h + y)]; }
    std::vector<std::pair<int, int>> route() const
    {
        std::vector<std::pair<int, int>> out;
        // Route is a flat list of x and y in turn, with the goal first and the start last. The
        // bound i + 1 keeps an odd number left at the end from being read as a pair.
        for (size_t i = 0; i + 1 < finder.Route.size(); i += 2) out.emplace_back(finder.Route[i], finder.Route[i + 1]);
        return out;
    }
    int w, h;
    std::vector<float> cells;
    TPathfinder finder;
};

using Cells = std::vector<std::pair<int, int>>;

TEST(Pathfinder, StartAtTheGoalSucceedsWithoutARoute)
{
    Grid g(5, 5);
    // A stale route is planted to show that a search with nothing to do leaves it alone, so
    // callers must look at Paths and not at Route.
    g.finder.Route = {7, 7};
    g.at(2, 2) = 1; // even a blocked cell
    EXPECT_EQ(g.finder.FindPath(2, 2, 2, 2), 1);
    EXPECT_EQ(g.finder.Paths, 0);
    EXPECT_EQ(g.finder.Route, (std::vector<int>{7, 7}));
}

TEST(Pathfinder, ABlockedGoalFailsBeforeAnySearch)
{
    Grid g(5, 5);
    // A cell with a value of 1 or more is blocked. Smaller values are extra cost, see
    // CostsAndEstimates.
    g.at(4, 4) = 1.5f;
    EXPECT_EQ(g.finder.FindPath(0, 0, 4, 4), 0);
    EXPECT_EQ(g.finder.Paths, 0);
    EXPECT_TRUE(g.finder.Nodes().empty());
    // Off the grid counts as blocked.
    EXPECT_EQ(g.finder.FindPath(0, 0, 5, 0), 0);
    EXPECT_TRUE(g.finder.Nodes().empty());
}

TEST(Pathfinder, AWalledStartRunsOutOfOpenNodes)
{
    Grid g(5, 5);
    g.finder.Diagonals = 1;
    ASSERT_EQ(g.finder.FindPath(0, 0, 4, 4), 1);
    // This first search succeeds so that there is an old route, which the failed search below must
    // keep.
    const std::vector<int> before = g.finder.Route;
    // The loop blocks the eight cells round (2, 2). The start itself then remains the only node
    // made.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y)
            if (x != 2 || y != 2) g.at(x, y) = 1;
    EXPECT_EQ(g.finder.FindPath(2, 2, 4, 4), 0);
    EXPECT_EQ(g.finder.Paths, 0);
    EXPECT_EQ(g.finder.Nodes().size(), 1u);
    EXPECT_EQ(g.finder.Route, before);
}

TEST(Pathfinder, DiagonalBetweenTwoBlockedCells)
{
    struct Case {
        int diagonals, result;
    };
    // With 0 there are no diagonal steps, with 1 the step may squeeze between the two blocked
    // cells, and 2 refuses that.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.diagonals);
        Grid g(2, 2);
        g.at(1, 0) = 1;
        g.at(0, 1) = 1;
        g.finder.Diagonals = c.diagonals;
        EXPECT_EQ(g.finder.FindPath(0, 0, 1, 1), c.result);
        if (c.result) {
            EXPECT_EQ(g.finder.Paths, 2);
            EXPECT_EQ(g.route(), (Cells{{1, 1}, {0, 0}}));
        }
    }
}

TEST(Pathfinder, EqualEstimatesAreExpandedInInsertionOrder)
{
    // From (0, 0) the steps along X and along Y tie; the one made first is
    // expanded first, and the search stops when the goal gets its node.
    Grid g(3, 3);
    ASSERT_EQ(g.finder.FindPath(0, 0, 2, 2), 1);
    // Paths counts cells and not steps: four steps and the start make 5.
    EXPECT_EQ(g.finder.Paths, 5);
    EXPECT_EQ(g.route(), (Cells{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
    // The open list: (1, 1) and (0, 1) tie with nodes made before them and
    // stay behind them; each new node goes after the node being expanded.
    Cells open;
    const auto& nodes = g.finder.Nodes();
    // After holds the index of the next node in the open list, and a negative one ends it.
    // Expanded nodes stay in the list, so the walk starts at node 0, the start.
    for (int n = 0; n >= 0; n = nodes[static_cast<size_t>(n)].After)
        open.emplace_back(nodes[static_cast<size_t>(n)].X, nodes[static_cast<size_t>(n)].Y);
    EXPECT_EQ(open, (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}, {0, 1}}));
}

TEST(Pathfinder, CostsAndEstimates)
{
    // A step costs 0.1 plus the cell's value, times 1.4142 on a diagonal: 0.35 for (1, 0) and
    // about 0.85 for (1, 1). With diagonals the estimate uses the squared distance, from (1, 0) to
    // (10, 10) 81 + 100 = 181.
    Grid g(12, 12);
    g.at(1, 0) = 0.25f;
    g.at(1, 1) = 0.5f;
    g.finder.Diagonals = 1;
    ASSERT_EQ(g.finder.FindPath(0, 0, 10, 10), 1);
    const TPath& side = g.finder.Nodes()[static_cast<size_t>(g.finder.PathMapAt(1, 0))];
    const TPath& corner = g.finder.Nodes()[static_cast<size_t>(g.finder.PathMapAt(1, 1))];
    EXPECT_FLOAT_EQ(side.Cost, 0.1f + 0.25f);
    EXPECT_FLOAT_EQ(side.Dist, (81.0f + 100.0f) / 240.0f);
    EXPECT_FLOAT_EQ(corner.Cost, (0.1f + 0.5f) * 1.41419995f);
    EXPECT_FLOAT_EQ(corner.Dist, (81.0f + 81.0f) / 240.0f);

    // Without diagonals the estimate uses the steps along both axes: 9 + 10 = 19 from (1, 0).
    Grid m(12, 12);
    ASSERT_EQ(m.finder.FindPath(0, 0, 10, 10), 1);
    EXPECT_FLOAT_EQ(m.finder.Nodes()[static_cast<size_t>(m.finder.PathMapAt(1, 0))].Dist, 19.0f / 8.0f);
}

// The match's grid: border and a wall of opponents across the middle.
Grid MatchGrid()
{
    Grid g(25, 50);
    for (int x = 0; x < 25; ++x)
        for (int y = 0; y < 50; ++y)
            if (x == 0 || x == 24 || y == 0 || y == 49) g.at(x, y) = 1;
    // The wall leaves x 1 to 3 and 21 to 23 open, so a route between the two halves has to go
    // round one of its ends.
    for (int x = 4; x < 21; ++x) g.at(x, 25) = 1;
    g.finder.Diagonals = 1;
    return g;
}

void ExpectConnected(Grid& g, std::pair<int, int> from, std::pair<int, int> to)
{
    // Call this only after a successful search between two different cells, since front and back
    // need a route that is not empty. Each cell must be free and at most one step, straight or
    // diagonal, from the one before.
    const Cells r = g.route();
    ASSERT_EQ(static_cast<int>(r.size()), g.finder.Paths);
    EXPECT_EQ(r.front(), to);
    EXPECT_EQ(r.back(), from);
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_LT(g.at(r[i].first, r[i].second), 1) << i;
        if (i == 0) continue;
        EXPECT_LE(std::abs(r[i].first - r[i - 1].first), 1) << i;
        EXPECT_LE(std::abs(r[i].second - r[i - 1].second), 1) << i;
    }
}

TEST(Pathfinder, RepeatedSearchesOnTheMatchGridAgree)
{
    Grid g = MatchGrid();
    g.finder.SetMap(g.cells.data(), 25, 50, 50);
    // Start and goal are in the middle column, so both ways round the wall are equally long. The
    // tie has to be broken the same way each time.
    ASSERT_EQ(g.finder.FindPath(12, 40, 12, 10), 1);
    ExpectConnected(g, {12, 40}, {12, 10});
    const std::vector<int> first = g.finder.Route;
    Rnd(); // the generator's state does not matter with Randomity 0
    ASSERT_EQ(g.finder.FindPath(12, 40, 12, 10), 1);
    EXPECT_EQ(g.finder.Route, first);
}

TEST(Pathfinder, RandomityRepeatsFromTheSameSeed)
{
    Grid g = MatchGrid();
    g.finder.SetMap(g.cells.data(), 25, 50, 50);
    g.finder.Randomity = 0.5f;
    SeedRnd(42);
    ASSERT_EQ(g.finder.FindPath(3, 45, 20, 5), 1);
    ExpectConnected(g, {3, 45}, {20, 5});
    const std::vector<int> first = g.finder.Route;
    // The random part of the search draws from the shared generator. Without the same seed again,
    // the second search would go on from where the first left off and could take another way.
    SeedRnd(42);
    ASSERT_EQ(g.finder.FindPath(3, 45, 20, 5), 1);
    EXPECT_EQ(g.finder.Route, first);
}

} // namespace
