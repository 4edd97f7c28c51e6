/*
 * Checks the lists of wage and bonus bands that a setup call fills for a given top wage. Both are
 * globals, so each check reads the state left by the latest call.
 */
#include "app/wage_bands.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WageBands, EndWithTheTopWage)
{
    struct Case {
        float top;
        std::vector<std::string> tail;   // the last two entries
        size_t count;
    };
    // The top wage closes the list once, even when it is a regular band such as 100000. A fraction
    // is cut off: 50000.7 ends in 50000.
    const Case cases[] = {
        {50000, {"45000", "50000"}, 19},
        {100000, {"90000", "100000"}, 24},
        {110000, {"100000", "110000"}, 25},
        {500000, {"450000", "500000"}, 33},
        {50000.7f, {"45000", "50000"}, 19},
    };
    for (const auto& c : cases) {
        SetUpWageBands(c.top);
        ASSERT_GE(gWageBandList.size(), 2u) << c.top;
        EXPECT_EQ(std::vector<std::string>(gWageBandList.end() - 2, gWageBandList.end()), c.tail) << c.top;
        EXPECT_EQ(gWageBandList.size(), c.count) << c.top;
        EXPECT_EQ(gWageBandList.front(), "100") << c.top;
    }
}

TEST(WageBands, BonusBandsAreWholeAndASecondCallStartsAfresh)
{
    SetUpWageBands(150000);
    // Appending without clearing first would double both counts.
    SetUpWageBands(150000);
    ASSERT_EQ(gBonusBandList.size(), 19u);
    EXPECT_EQ(gBonusBandList.front(), "10");
    EXPECT_EQ(gBonusBandList.back(), "5000");
    EXPECT_EQ(gWageBandList.back(), "150000");
    EXPECT_EQ(gWageBandList.size(), 26u);
}
