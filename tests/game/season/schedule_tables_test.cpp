#include "game/season/schedule_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The first `days` match days of a table as "h-a, h-a / h-a ...".
std::string firstDays(int teams, int days)
{
    TScheduleCursor cursor;
    cursor.Restore(teams);
    const int perDay = (teams + 1) / 2;
    std::string out;
    for (int d = 0; d < days; ++d) {
        if (d) out += " / ";
        for (int p = 0; p < perDay; ++p) {
            const auto [h, a] = cursor.ReadPair();
            out += (p ? ", " : "") + std::to_string(h) + "-" + std::to_string(a);
        }
    }
    return out;
}

int cyclesOf(int teams)
{
    return teams == 9 || teams == 10 ? 4 : teams == 11 || teams == 12 ? 2 : 1;
}

} // namespace

TEST(ScheduleTables, MatchDaysOfTheKnownTables)
{
    const struct {
        int teams, days;
        const char* expected;
    } cases[] = {
        {4, 3, "1-2, 3-4 / 4-1, 2-3 / 3-1, 2-4"},
        {3, 3, "1-2, 3-0 / 0-1, 2-3 / 3-1, 2-0"},
        {2, 2, "1-2 / 2-1"},
        {8, 3, "1-6, 3-4, 5-2, 7-8 / 8-1, 6-3, 4-5, 2-7 / 3-1, 5-6, 7-4, 2-8"},
        {12, 2, "1-12, 3-10, 5-8, 7-6, 9-4, 11-2 / 12-3, 10-5, 8-7, 6-9, 4-11, 2-1"},
        {14, 2, "14-1, 12-3, 10-5, 8-7, 6-9, 4-11, 2-13 / 1-12, 3-10, 5-8, 7-6, 9-4, 11-2, 13-14"},
        // The mirror follows the single cycle: day 4 of 4 teams is day 1 reversed.
        {4, 6, "1-2, 3-4 / 4-1, 2-3 / 3-1, 2-4 / 2-1, 4-3 / 1-4, 3-2 / 1-3, 4-2"},
    };
    for (const auto& c : cases) EXPECT_EQ(firstDays(c.teams, c.days), c.expected) << c.teams << " teams";
}

// Every size from 2 to 30 (beyond 24 built by the same method): each match
// day uses every slot once, each pair meets twice per double cycle, once at
// each end, and the table ends with (-1, -1).
TEST(ScheduleTables, EveryPairMeetsHomeAndAwayForEverySize)
{
    for (int n = 2; n <= 30; ++n) {
        SCOPED_TRACE(n);
        const auto& table = ScheduleTable(n);
        const int slots = n % 2 == 0 ? n : n + 1;
        const int perDay = slots / 2;
        const int days = 2 * (slots - 1) * cyclesOf(n);
        ASSERT_EQ(table.size(), static_cast<std::size_t>(days * perDay * 2 + 2));
        EXPECT_EQ(table[table.size() - 2], -1);
        EXPECT_EQ(table.back(), -1);
        std::map<std::pair<int, int>, int> ordered;
        for (int d = 0; d < days; ++d) {
            std::set<int> seen;
            for (int p = 0; p < perDay; ++p) {
                const int h = table[(d * perDay + p) * 2], a = table[(d * perDay + p) * 2 + 1];
                seen.insert(h);
                seen.insert(a);
                if (h > 0 && a > 0) ++ordered[{h, a}];
            }
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(slots)) << "day " << d + 1;
        }
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (i != j) EXPECT_EQ(ordered[std::make_pair(i, j)], cyclesOf(n)) << i << " v " << j;
    }
}

TEST(ScheduleTables, CursorRestartsAtTheEndAndRefusesTooFewTeams)
{
    TScheduleCursor cursor;
    EXPECT_EQ(cursor.ReadPair(), std::make_pair(-1, -1)); // no table yet
    EXPECT_FALSE(cursor.Restore(1));
    EXPECT_FALSE(cursor.Restore(0));
    EXPECT_TRUE(cursor.Restore(2));
    EXPECT_EQ(cursor.ReadPair(), std::make_pair(1, 2));
    EXPECT_EQ(cursor.ReadPair(), std::make_pair(2, 1));
    EXPECT_EQ(cursor.ReadPair(), std::make_pair(1, 2)); // the end marker restarts the table
    EXPECT_FALSE(cursor.Restore(-3));
    EXPECT_EQ(cursor.Teams(), 2); // a refused size leaves the cursor where it was
    EXPECT_EQ(cursor.ReadPair(), std::make_pair(2, 1));

    RestoreFixtureData(4);
    EXPECT_EQ(ReadFixtureData(), 1);
    EXPECT_EQ(ReadFixtureData(), 2);
}
