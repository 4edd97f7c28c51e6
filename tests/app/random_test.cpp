/*
 * Checks the ranges and the repeatability of the random numbers. Rand includes both bounds, while
 * Rnd leaves out the upper one. SeedRnd fixes the sequence behind both, and draws from FxRand and
 * FxRnd do not move it.
 */
#include "app/random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, RandStaysInsideInclusiveRange)
{
    SeedRnd(7);
    bool sawLow = false, sawHigh = false;
    // With 5 possible values, 5000 draws are plenty to meet both ends.
    for (int i = 0; i < 5000; ++i) {
        const int v = Rand(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        sawLow |= v == -2;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Rand(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = Rand(10, 1); // reversed bounds
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        const int w = Rand(3); // 1..3
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 3);
    }
    // This range holds 2^32 values, so a width kept in an int would overflow. Any int is a valid
    // result, which leaves nothing to compare.
    const int big = Rand(-2147483647 - 1, 2147483647);
    (void)big;
}

TEST(Random, RndExcludesUpperBound)
{
    SeedRnd(11);
    for (int i = 0; i < 5000; ++i) {
        const double v = Rnd(1.5, 2.5);
        ASSERT_GE(v, 1.5);
        ASSERT_LT(v, 2.5);
        const double u = Rnd();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // With equal bounds the upper bound does come out.
    EXPECT_EQ(Rnd(3.0, 3.0), 3.0);
}

TEST(Random, SeedRepeatsTheSequence)
{
    // Mixes both kinds of draw, so the seed has to cover Rand and Rnd alike.
    auto draw = [] {
        std::vector<double> v;
        for (int i = 0; i < 50; ++i) {
            v.push_back(Rand(1, 1000));
            v.push_back(Rnd(0.0, 10.0));
        }
        return v;
    };
    SeedRnd(12345);
    EXPECT_EQ(RndSeed(), 12345u);
    const auto a = draw();
    SeedRnd(12345);
    EXPECT_EQ(draw(), a);
    SeedRnd(54321);
    EXPECT_NE(draw(), a);
}

TEST(Random, EffectsGeneratorDoesNotDisturbTheGame)
{
    SeedRnd(99);
    const int first = Rand(1, 1000000);
    SeedRnd(99);
    for (int i = 0; i < 10; ++i) FxRand(1, 10), FxRnd(0.0, 1.0);
    EXPECT_EQ(Rand(1, 1000000), first);
}
