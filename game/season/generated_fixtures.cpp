/*
 * Fills the shared TFixture::list with a schedule in memory, leaving dates and team ids to the
 * callers: WalkGroupSchedule reads slot pairs and hands them to two callbacks, the day callback
 * running before the pairs of that day, so it can set the date that the pair callback then passes
 * to AddGeneratedFixture.
 */
#include "game/season/generated_fixtures.h"

#include "app/applog.h"
#include "app/text.h"
#include "game/season/schedule_tables.h"

void StartFixtureList()
{
    TFixture::list.Clear();
    TFixture::list.Make();
}

TFixture::Ptr AddGeneratedFixture(int id, const TDateTime& date, int round, int group, int matchType, int leg,
                                  int home, int away, int compId)
{
    auto f = TFixture::CreateQuick(id, date.Year, date.Month, date.Day, round, matchType, leg, home, away, compId);
    f->m_GroupNo = group;
    return f;
}

void WalkGroupSchedule(int size, int rounds, int& fixtureId, const std::function<void(int)>& newDay,
                       const std::function<void(int, int, int, int)>& pair)
{
    if (size < 2) {
        if (size == 1) AppLog("A group of one team has no matches");
        return;
    }
    TScheduleCursor& cursor = FixtureDataCursor();
    cursor.Restore(size);
    const int slots = size % 2 == 0 ? size : size + 1;
    const int perDay = slots / 2;
    // For 5 teams and 2 rounds slots is 6 and perDay 3, so 5 * 2 * 3 = 30 pairs are read over 10
    // match days.
    const long long pairs = static_cast<long long>(slots - 1) * rounds * perDay;
    int day = 0;
    for (long long k = 0; k < pairs; ++k) {
        const auto [l, m] = cursor.ReadPair();
        if (k % perDay == 0) newDay(++day);
        ++fixtureId;
        if (l > 0 && m > 0) pair(day, l, m, fixtureId);
    }
}

int KnockoutMatchType(int noofLegs, int leg)
{
    switch (noofLegs) {
    case 0: return 3;
    case 1: return 2;
    case 2: return leg == 2 ? 5 : 4;
    default: return 0;
    }
}
