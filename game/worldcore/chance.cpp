/*
 * Turns even draws from Rand into yes-or-no chances and weighted goal counts.
 */
#include "game/worldcore/chance.h"

#include "app/random.h"

#include <iterator>

namespace {
constexpr int kGoalWeights[] = {1536, 1536, 1536, 1536, 256, 32, 8, 4, 2, 1, 1};
// Must equal the sum of the weights above.
constexpr int kGoalWeightSum = 6448;
} // namespace

int DiceRoll(int chance, int sides)
{
    const int r = Rand(1, sides);
    return r < chance ? 1 : 0;
}

int GoalsForDraw(int r)
{
    int upTo = 0;
    for (int goals = 0; goals < static_cast<int>(std::size(kGoalWeights)); ++goals) {
        // For r = 6200 the running sum passes 6144, then 6400, giving 4 goals.
        upTo += kGoalWeights[goals];
        if (r <= upTo) return goals;
    }
    return static_cast<int>(std::size(kGoalWeights)) - 1;
}

int GetRandomGoal()
{
    return GoalsForDraw(Rand(1, kGoalWeightSum));
}
