/*
 * Checks number helpers: a player's value from his rank, number texts, percentage changes and
 * clamps, chance draws, ages and transfer windows. Many tests run through tables of inputs and
 * expected results, often placed on both sides of a limit. The value tests depend on the global
 * gTopGlobalRank, which their fixture sets before each test and returns to 0 afterwards.
 */
#include "app/random.h"
#include "game/worldcore/chance.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/number_adjust.h"
#include "game/worldcore/number_text.h"
#include "game/worldcore/player_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// gTopGlobalRank of 100 makes a rank its own percentage.
class PlayerValueTest : public ::testing::Test {
protected:
    void SetUp() override { gTopGlobalRank = 100.0f; }
    void TearDown() override { gTopGlobalRank = 0.0f; }
};

TDateTime date(int y, int m, int d)
{
    TDateTime t;
    t.Set_DateSerial(y, m, d);
    return t;
}

} // namespace

TEST_F(PlayerValueTest, BandsAndRounding)
{
    struct Case { float rank; int value; };
    // A band applies only above its lower limit, so 51 earns 25000 a point and 50 only 10000. The
    // product is then rounded down: 97 x 260000 = 25220000 becomes 25200000.
    const Case cases[] = {
        {98, 29400000}, // 98 x 300000
        {97, 25200000}, // 97 is not above 97: 97 x 260000
        {51, 1200000},  // 1275000 rounded down
        {50, 500000},   // band 45
        {41, 41000},
        {36, 18000},
        {11, 110},
        {10, 0},        // 10 per cent or less is worth nothing
        {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GetPlayerValue(c.rank), c.value) << c.rank;
}

TEST_F(PlayerValueTest, PercentageOfTheBestRank)
{
    gTopGlobalRank = 80.0f;
    EXPECT_EQ(GetWorldRankingPercentage(40.0f), 50);
    // 79.9 of 80 is 99.875 per cent, which is cut to 99 and not rounded to 100.
    EXPECT_EQ(GetWorldRankingPercentage(79.9f), 99);
    // Before the first ranking pass there is nothing to divide by.
    gTopGlobalRank = 0.0f;
    EXPECT_EQ(GetWorldRankingPercentage(40.0f), 0);
    EXPECT_EQ(GetPlayerValue(40.0f), 0);
}

TEST(PlayerValueRoundOff, BySize)
{
    struct Case { int in, out; };
    // The step grows with the size: 100000 for 1234567, 10000 for 123456, 1000 for 12345 and 10
    // for 999. Rounding is always down, and a negative value becomes 0.
    const Case cases[] = {{1234567, 1200000}, {123456, 120000}, {12345, 12000}, {1050, 1000},
                          {1001, 1000}, {999, 990}, {100, 100}, {101, 100}, {7, 7}, {-5, 0}};
    for (const Case& c : cases) {
        int v = c.in;
        EXPECT_EQ(PlayerValueRoundOff(v), 0);
        EXPECT_EQ(v, c.out) << c.in;
    }
}

TEST(NumberText, Commas)
{
    struct Case { const char* in; const char* out; };
    // The minus sign is not counted as a digit, or "-100" would get a comma after it.
    const Case cases[] = {
        {"0", "0"}, {"999", "999"}, {"1000", "1,000"}, {"-123456", "-123,456"},
        {"1234567", "1,234,567"}, {"-100", "-100"},
        {"123456789012345", "123,456,789,012,345"},
        // At most four separators.
        {"1234567890123456", "1234,567,890,123,456"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetStringNumberWithCommas(c.in), c.out) << c.in;
}

TEST(NumberText, FloatCutNotRounded)
{
    struct Case { float x; int n; const char* out; };
    // Digits are cut towards zero, so -3.75 gives -3.7. Missing decimals are filled with zeros,
    // and a negative count acts like 0.
    const Case cases[] = {
        {2.789f, 1, "2.7"}, {2.789f, 0, "2"}, {12.0f, 2, "12.00"}, {0.0f, 1, "0.0"},
        {-3.75f, 1, "-3.7"}, {2e9f, 1, "2.0"}, {99.99f, 1, "99.9"}, {5.5f, -1, "5"},
    };
    for (const Case& c : cases) EXPECT_EQ(GetFloatAsString(c.x, c.n), c.out) << c.x << " " << c.n;
    EXPECT_EQ(GetFloatAsString(std::numeric_limits<float>::infinity(), 1), "inf");
}

TEST(NumberText, InsertAndListIds)
{
    std::string s = "Caf\xC3\xA9s";
    // The accented letter takes two bytes, so four characters end after byte 5. Inserting at byte
    // 4 would split the letter.
    StrInsert(s, "-", 4); // counted in characters, not bytes
    EXPECT_EQ(s, "Caf\xC3\xA9-s");
    StrInsert(s, "<", 0);
    StrInsert(s, ">", 99);
    EXPECT_EQ(s, "<Caf\xC3\xA9-s>");

    const std::vector<std::string> ids = {"12", "7", "x"};
    EXPECT_EQ(GetSelectedIdFromList(ids, 0), 12);
    EXPECT_EQ(GetSelectedIdFromList(ids, 1), 7);
    // Text that is no number gives 0, the same answer as an index outside the list.
    EXPECT_EQ(GetSelectedIdFromList(ids, 2), 0);
    EXPECT_EQ(GetSelectedIdFromList(ids, 3), 0);
    EXPECT_EQ(GetSelectedIdFromList(ids, -1), 0);
}

TEST(NumberAdjust, PercentagesAndClamps)
{
    struct Case { int v, pct, out; };
    // The change is held between -100 and 100 per cent: 250 only doubles 1000. Fractions are cut,
    // so 10 per cent of 7 adds nothing.
    const Case cases[] = {{150, -200, 0}, {7, 10, 7}, {200, 10, 220}, {200, -15, 170},
                          {29, 100, 58}, {-50, 10, -55}, {1000, 250, 2000}};
    for (const Case& c : cases) {
        int v = c.v;
        AdjustByPercentage(v, c.pct);
        EXPECT_EQ(v, c.out) << c.v << " by " << c.pct;
    }
    float f = 50.0f;
    AdjustByPercentageFloat(f, 10.0f);
    EXPECT_FLOAT_EQ(f, 55.0f);
    AdjustByPercentageFloat(f, -300.0f);
    EXPECT_FLOAT_EQ(f, 0.0f);

    int i = 5;
    ValidateMinMax(i, 10, 20);
    EXPECT_EQ(i, 10);
    i = 25;
    ValidateMinMax(i, 10, 20);
    EXPECT_EQ(i, 20);
    // Every ordering comparison with NaN is false, so a plain pair of below and above checks would
    // let it through. It must end at the lower limit.
    float g = std::nanf("");
    ValidateMinMaxFloat(g, 1.0f, 100.0f);
    EXPECT_EQ(g, 1.0f);
    g = 150.5f;
    ValidateMinMaxFloat(g, 1.0f, 100.0f);
    EXPECT_EQ(g, 100.0f);
}

TEST(Chance, DiceAndGoals)
{
    SeedRnd(7);
    for (int i = 0; i < 200; ++i) {
        // A first argument of 1 never succeeds against 6 and 7 always does, so the loop holds for
        // any roll.
        EXPECT_EQ(DiceRoll(1, 6), 0);
        EXPECT_EQ(DiceRoll(7, 6), 1);
    }
    // The weight bands of the goal table, at their edges.
    struct Case { int r, goals; };
    // Each band includes its upper edge: 4 goals own draws 6145 to 6400, while 9 goals own 6447
    // alone.
    const Case cases[] = {{1, 0}, {1536, 0}, {1537, 1}, {6144, 3}, {6145, 4}, {6400, 4},
                          {6401, 5}, {6432, 5}, {6433, 6}, {6440, 6}, {6444, 7}, {6446, 8},
                          {6447, 9}, {6448, 10}};
    for (const Case& c : cases) EXPECT_EQ(GoalsForDraw(c.r), c.goals) << c.r;
    for (int i = 0; i < 500; ++i) {
        const int g = GetRandomGoal();
        EXPECT_GE(g, 0);
        EXPECT_LE(g, 10);
    }
}

TEST(GameCalendar, AgeAndTransferWindow)
{
    const TDateTime dob = date(1990, 7, 15);
    EXPECT_EQ(GetAgeFromDOB(dob, date(2008, 7, 14)), 17);
    EXPECT_EQ(GetAgeFromDOB(dob, date(2008, 7, 15)), 18);
    // The day of the month alone would mislead in these two: 30 is past 15 but June is too early,
    // and 1 is before 15 but August is late enough.
    EXPECT_EQ(GetAgeFromDOB(dob, date(2008, 6, 30)), 17);
    EXPECT_EQ(GetAgeFromDOB(dob, date(2008, 8, 1)), 18);

    EXPECT_EQ(TransferWindowOpen(date(2008, 7, 15)), 1);
    // Entry 0 is a filler so that the month itself is the index; January, June, July and August
    // are open.
    const int open[13] = {0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(TransferWindowOpen(date(2009, m, 1)), open[m]) << m;
}
