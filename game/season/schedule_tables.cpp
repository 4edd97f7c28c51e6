/*
 * Builds all-play-all tables by arithmetic and hands them out through read cursors. A single cycle
 * is made day by day, written out with its mirror and closed by an end marker; the finished table
 * is cached by team count. A cursor borrows a cached table and keeps its own position, so it must
 * be restored before reading. The free functions share one cursor, so a read through any of them
 * moves the position for the others.
 */
#include "game/season/schedule_tables.h"

#include "app/applog.h"
#include "app/text.h"

#include <map>
#include <memory>

namespace {

using Day = std::vector<std::pair<int, int>>;

// Maps any integer onto 1..m. The added m handles negative remainders: with m = 3, slot 4 becomes
// 1 and slot 0 becomes 3.
int wrapSlot(int x, int m)
{
    return ((x - 1) % m + m) % m + 1;
}

// Match day d (1..n-1) of the single cycle of an even table of n slots.
Day matchDay(int n, int d)
{
    const int m = n - 1;
    Day day;
    const bool small = n <= 8;
    const bool fixedOne = !small && n != 14 && n != 16; // slot 1 stays fixed
    bool fixedHome;
    if (small)
        fixedHome = d % 2 == 0;
    else
        fixedHome = d == 1 || (d >= 4 && d % 2 == 0);

    Day others;
    int fixed, partner;
    if (fixedOne) {
        // Circle: n, n-2, ..., 2, n-1, n-3, ..., 3.
        std::vector<int> circle;
        for (int s = n; s >= 2; s -= 2) circle.push_back(s);
        for (int s = n - 1; s >= 3; s -= 2) circle.push_back(s);
        fixed = 1;
        // Over the days the partner is n, 2, n-1, n-2 and so on down to 3, so slot 1 meets each
        // other slot once; for n = 10 that is 10, 2, 9, 8, 7, 6, 5, 4, 3.
        partner = d == 1 ? n : d == 2 ? 2 : n + 2 - d;
        int h = 0;
        while (circle[h] != partner) ++h;
        for (int k = 1; k <= n / 2 - 1; ++k)
            others.emplace_back(circle[((h - k) % m + m) % m], circle[(h + k) % m]);
    } else {
        fixed = n;
        if (small)
            partner = d == 1 ? m : d - 1;
        else
            partner = d == 1 ? 1 : d == 2 ? m : d - 1;
        // Odd offsets on both sides of the partner pair up the remaining slots. For n = 4 on day 1
        // the partner is 3 and the only offset 1, giving (1, 2) beside (3, 4).
        for (int o = m - 2; o >= 1; o -= 2) others.emplace_back(wrapSlot(partner + o, m), wrapSlot(partner - o, m));
    }
    if (fixedHome) {
        day.emplace_back(fixed, partner);
        day.insert(day.end(), others.begin(), others.end());
    } else {
        day.insert(day.end(), others.rbegin(), others.rend());
        day.emplace_back(partner, fixed);
    }
    return day;
}

std::vector<int> buildTable(int teams)
{
    std::vector<int> table;
    if (teams < 2) return table;
    const int n = teams % 2 == 0 ? teams : teams + 1;
    std::vector<Day> cycle;
    for (int d = 1; d <= n - 1; ++d) cycle.push_back(matchDay(n, d));
    const int repeats = (teams == 9 || teams == 10) ? 4 : (teams == 11 || teams == 12) ? 2 : 1;
    auto slot = [&](int s) { return s == n && teams != n ? 0 : s; };
    for (int r = 0; r < repeats; ++r) {
        for (const Day& day : cycle)
            for (auto [h, a] : day) {
                table.push_back(slot(h));
                table.push_back(slot(a));
            }
        for (const Day& day : cycle)
            for (auto [h, a] : day) {
                table.push_back(slot(a));
                table.push_back(slot(h));
            }
    }
    table.push_back(-1);
    table.push_back(-1);
    return table;
}

TScheduleCursor gCursor;

} // namespace

const std::vector<int>& ScheduleTable(int teams)
{
    // Tables are never removed, and each vector has its own allocation, so a cursor's pointer
    // stays valid while other sizes are added.
    static std::map<int, std::unique_ptr<std::vector<int>>> tables;
    static const std::vector<int> none;
    if (teams < 2) return none;
    auto& slot = tables[teams];
    if (!slot) {
        if (teams > 24) AppLog("Schedule table built for " + IntToText(teams) + " teams");
        slot = std::make_unique<std::vector<int>>(buildTable(teams));
    }
    return *slot;
}

bool TScheduleCursor::Restore(int teams)
{
    if (teams < 2) {
        AppLog("No schedule table for " + IntToText(teams) + " teams", LOG_ERROR);
        return false;
    }
    table_ = &ScheduleTable(teams);
    pos_ = 0;
    teams_ = teams;
    return true;
}

int TScheduleCursor::Read()
{
    if (!table_ || pos_ >= table_->size()) return -1;
    return (*table_)[pos_++];
}

std::pair<int, int> TScheduleCursor::ReadPair()
{
    if (!table_) return {-1, -1};
    int l = Read(), m = Read();
    // The marker is skipped, not returned: two teams give (1, 2), (2, 1), then (1, 2) again. A
    // single Read beforehand would shift the pairs by one integer.
    if (l == -1 || m == -1) {
        pos_ = 0;
        l = Read();
        m = Read();
    }
    return {l, m};
}

TScheduleCursor& FixtureDataCursor()
{
    return gCursor;
}

int RestoreFixtureData(int teams)
{
    gCursor.Restore(teams);
    return 0;
}

int ReadFixtureData()
{
    return gCursor.Read();
}
