/*
 * Checks how fixtures are kept off one another's days: first the tests that only answer whether a
 * date clashes with a mid-season break, an international match or another cup, then the repairs
 * that move a club's fixture to a later day. The tests share one pattern: add competitions, add
 * fixtures to their tables, call the function, then read the dates back from the database. What a
 * test sees therefore depends on the rows it added and on the global competition list, game date
 * and user's club.
 */
#include "game/season/fixture_clashes.h"

#include "game/season/fixture_repair.h"
#include "season_test_support.h"

using namespace seasontest;

namespace {

TDateTime date(int y, int m, int d)
{
    return TDateTime::FromDate(y, m, d);
}

// Nations 1 and 12 both lie on continent 6, so one continental competition can concern either of
// them. The six clubs all belong to nation 1.
class FixtureClashes : public SeasonTest {
protected:
    void SetUp() override
    {
        SeasonTest::SetUp();
        addNation(1, 6, 80);
        addNation(12, 6, 70);
        for (int i = 1; i <= 6; ++i) addClub(i, 1, 11, 80 - i);
    }
    // What based means depends on locale: a nation for 0, a continent for 1, and 0 for the world
    // (locale 2). The fixtures table is made here because addFixture needs it to exist.
    TCompetition::Ptr comp(int id, int locale, int level, int based, int type, int status = 1, int simulate = 1)
    {
        CompRow s;
        s.id = id;
        s.name = "Comp " + std::to_string(id);
        s.locale = locale;
        s.level = level;
        s.based = based;
        s.type = type;
        s.status = status;
        s.simulate = simulate;
        auto c = addCompetition(s);
        CreateFixturesTable(id);
        return c;
    }
    // Returns the entry of the global list, or null for an unknown id. Callers dereference it
    // unchecked, so the competition must have been added first.
    TCompetition::Ptr find(int id)
    {
        for (const auto& c : TCompetition::list)
            if (c->m_Id == id) return c;
        return nullptr;
    }
    int newsCount() { return count("SELECT count() FROM news"); }
};

} // namespace

TEST_F(FixtureClashes, MidSeasonBreak)
{
    TCompetition c;
    EXPECT_EQ(CheckMidBreakClash(date(2009, 1, 15), c), 0); // no break
    c.m_MidBreakMonth = 1;
    c.m_MidBreakWeek = 2;
    c.m_MidBreakDuration = 3;
    // Week 2 begins on the 8th, and three weeks later is the 29th; both end days count as break,
    // so the 7th and the 30th are free.
    const struct {
        int d, clash;
    } cases[] = {{7, 0}, {8, 1}, {20, 1}, {29, 1}, {30, 0}};
    for (const auto& k : cases) EXPECT_EQ(CheckMidBreakClash(date(2009, 1, k.d), c), k.clash) << k.d;
}

TEST_F(FixtureClashes, InternationalDatesThatConcernACompetition)
{
    auto league = comp(40, 0, 0, 12, 0);
    comp(51, 1, 1, 6, 0);       // qualifying of continent 6
    comp(53, 2, 1, 0, 0);       // world finals
    comp(54, 1, 1, 6, 1, 1, 0); // not simulated
    comp(55, 1, 1, 4, 0);       // another continent
    addFixture(51, 1, 2008, 9, 6, 12, 13);
    addFixture(51, 2, 2008, 10, 11, -1, -2);
    addFixture(51, 3, 2008, 11, 15, 14, 15);
    addFixture(53, 1, 2009, 6, 10, -1, -2);
    addFixture(54, 1, 2008, 12, 6, 12, 14);
    addFixture(55, 1, 2009, 2, 7, -1, -2);
    league = find(40);
    // An international match blocks two days on either side: the one on 6 September blocks the 4th
    // to the 8th, but not the 3rd or the 9th.
    const struct {
        int y, m, d, clash;
    } cases[] = {
        {2008, 9, 4, 1},  {2008, 9, 3, 0},   {2008, 9, 8, 1},  {2008, 9, 9, 0},  // nation 12's match
        {2008, 10, 13, 1},                                                   // open teams of its continent
        {2008, 11, 15, 0},                                                   // other nations
        {2009, 6, 11, 1},                                                    // open teams of the world
        {2008, 12, 6, 0},                                                    // not simulated
        {2009, 2, 7, 0},                                                     // another continent
    };
    for (const auto& k : cases)
        EXPECT_EQ(CheckInternationalClash(date(k.y, k.m, k.d), *league), k.clash) << k.m << "-" << k.d;

    // A continental club competition keeps clear of all of its continent's dates.
    auto continental = comp(31, 1, 0, 6, 0);
    // The match of 15 November is between nations 14 and 15, which left the league of nation 12
    // alone but blocks the next day here.
    EXPECT_EQ(CheckInternationalClash(date(2008, 11, 16), *continental), 1);
    EXPECT_EQ(CheckInternationalClash(date(2009, 2, 7), *continental), 0);
}

TEST_F(FixtureClashes, ConcurrentCups)
{
    comp(14, 0, 0, 1, 1, 3);
    comp(15, 0, 0, 1, 1, 4);
    comp(16, 0, 0, 12, 1, 3);
    addFixture(15, 1, 2008, 10, 4, 1, 2, 1, 1, 1); // played ones count too
    addFixture(16, 1, 2008, 11, 1, 3, 4);
    auto cup = find(14);
    // One day from the other cup's date clashes, four days does not. Clubs play no part in the
    // question: only the date and the cup are passed.
    EXPECT_EQ(CheckCupToCupClash(date(2008, 10, 5), *cup), 1);
    EXPECT_EQ(CheckCupToCupClash(date(2008, 10, 8), *cup), 0);
    EXPECT_EQ(CheckCupToCupClash(date(2008, 11, 1), *cup), 0); // another nation's cup
}

TEST_F(FixtureClashes, CupFixtureAfterAContinentalMatchMoves)
{
    comp(11, 0, 0, 1, 0);
    comp(14, 0, 0, 1, 1, 3);
    comp(31, 1, 0, 6, 1);
    addFixture(31, 1, 2008, 10, 1, 1, 3, 1, 1);
    addFixture(14, 1, 2008, 10, 2, 1, 2, 1, 1);
    addFixture(14, 2, 2008, 10, 8, 5, 6, 1, 1);  // two days before a league match: left alone
    addFixture(11, 1, 2008, 10, 10, 5, 4);
    addFixture(14, 3, 2008, 10, 1, -1, -2, 1, 1); // open places take no part
    addFixture(31, 2, 2008, 10, 2, -3, -4, 1, 1);

    // Only club 1's cup match, the day after its continental one, has to move, so the count is 1.
    // The second call below must return 0, or the repair would have left or created a clash.
    EXPECT_EQ(CheckFullClubCupClashes(nullptr), 1);
    EXPECT_EQ(fixture(31, 1).date(), date(2008, 10, 1));
    const Row moved = fixture(14, 1);
    EXPECT_GE(moved.day() - DayNumber(date(2008, 10, 2)), 3);
    // Weekdays count from Sunday as 0, so these are Saturday and Wednesday.
    EXPECT_TRUE(moved.weekday() == 6 || moved.weekday() == 3);
    EXPECT_EQ(fixture(14, 2).date(), date(2008, 10, 8));
    EXPECT_EQ(fixture(11, 1).date(), date(2008, 10, 10));
    EXPECT_EQ(fixture(14, 3).date(), date(2008, 10, 1));
    EXPECT_EQ(fixture(31, 2).date(), date(2008, 10, 2));
    EXPECT_EQ(CheckFullClubCupClashes(nullptr), 0);
    EXPECT_FALSE(seams_.progress.empty());
    EXPECT_EQ(seams_.progress.back(), 0);
}

TEST_F(FixtureClashes, ContinentalMatchMovesTheLeagueMatchOfTheNextDay)
{
    comp(11, 0, 0, 1, 0);
    comp(31, 1, 0, 6, 1);
    addFixture(31, 1, 2008, 10, 3, 1, 3, 1, 1);
    addFixture(11, 1, 2008, 10, 4, 4, 1);
    // The list names only the continental competition, yet the fixture that moves belongs to the
    // league, which is not in it.
    std::vector<TCompetition::Ptr> changed{find(31)};
    EXPECT_EQ(CheckFullClubCupClashes(&changed), 1);
    EXPECT_EQ(fixture(31, 1).date(), date(2008, 10, 3));
    EXPECT_EQ(fixture(11, 1).date(), date(2008, 10, 8));
}

// Clashing fixtures of two competitions that share an id are both moved.
TEST_F(FixtureClashes, EqualIdsInTwoCompetitionsAreTwoClashes)
{
    comp(11, 0, 0, 1, 0);
    comp(12, 0, 0, 1, 0);
    comp(31, 1, 0, 6, 1);
    // Club 1 plays again the day after this match and club 3 played the day before, so the two
    // clashes lie on opposite sides of it.
    addFixture(31, 1, 2008, 10, 1, 1, 3, 1, 1);
    addFixture(11, 5, 2008, 10, 2, 1, 4);
    addFixture(12, 5, 2008, 9, 30, 3, 2);
    CheckFullClubCupClashes(nullptr);
    EXPECT_NE(fixture(11, 5).date(), date(2008, 10, 2));
    EXPECT_NE(fixture(12, 5).date(), date(2008, 9, 30));
}

TEST_F(FixtureClashes, MovedFixtureLandsThreeDaysLaterAndPushesLessImportantOnes)
{
    comp(11, 0, 0, 1, 0);
    comp(14, 0, 0, 1, 1, 3);
    addFixture(11, 1, 2008, 10, 4, 1, 4);
    auto league = find(11);
    auto f = ReArrangeClubFixture(1, *league);
    // Three days after Saturday the 4th is Tuesday the 7th, and the next Wednesday or Saturday is
    // the 8th.
    EXPECT_EQ(DayNumber(f->m_FixtureDate), DayNumber(date(2008, 10, 8)));
    EXPECT_EQ(fixture(11, 1).date(), date(2008, 10, 8));

    // The cup match of club 2 moves from 2 October; 8 October holds a league
    // match of club 2, which gives way.
    addFixture(14, 1, 2008, 10, 2, 2, 3, 1, 1);
    addFixture(11, 2, 2008, 10, 8, 2, 5);
    auto cup = find(14);
    f = ReArrangeClubFixture(1, *cup);
    EXPECT_EQ(fixture(14, 1).date(), date(2008, 10, 8));
    // The displaced match follows the same rule: three days after the 8th is Saturday the 11th,
    // which is taken at once.
    EXPECT_EQ(fixture(11, 2).date(), date(2008, 10, 11));

    // A missing row is left alone.
    f = ReArrangeClubFixture(99, *cup);
    // The result is still an object, carrying the requested id and an empty date, so callers can
    // tell a missing row by year 0.
    EXPECT_EQ(f->m_Id, 99);
    EXPECT_EQ(f->m_FixtureDate.Year, 0);
}

TEST_F(FixtureClashes, RescheduleNewsForTheUsersClubAfterTheFirstDay)
{
    comp(11, 0, 0, 1, 0);
    addFixture(11, 1, 2008, 10, 4, 1, 4);
    addFixture(11, 2, 2008, 10, 11, 2, 3);
    PlayerClubId = 1;
    ReArrangeClubFixture(1, *find(11));
    EXPECT_EQ(newsCount(), 0); // the career's first day
    dateGame.Set_DateTimeSerial(2008, 9, 1, 12, 0, 0);
    ReArrangeClubFixture(1, *find(11));
    EXPECT_EQ(newsCount(), 1);
    // The news count is cumulative, so staying at 1 shows that this move added nothing.
    ReArrangeClubFixture(2, *find(11)); // not the user's club
    EXPECT_EQ(newsCount(), 1);
}

// Nation 1's team plays every day for two years: no day is free, the search
// gives up after a year and the fixture stays where it was.
TEST_F(FixtureClashes, NoFreeDayLeavesTheFixtureWhereItWas)
{
    comp(11, 0, 0, 1, 0);
    comp(51, 1, 1, 6, 0);
    TDateTime d = date(2008, 7, 1);
    // The matches run from 1 July 2008 to 30 June 2010, which covers the whole year searched from
    // 4 October 2008.
    for (int i = 1; i <= 730; ++i, d = AddDays(d, 1)) addFixture(51, i, d.Year, d.Month, d.Day, 1, 12);
    addFixture(11, 1, 2008, 10, 4, 1, 4);
    ReArrangeClubFixture(1, *find(11));
    EXPECT_EQ(fixture(11, 1).date(), date(2008, 10, 4));
}

TEST_F(FixtureClashes, RepeatedRepairIsBounded)
{
    comp(11, 0, 0, 1, 0);
    comp(31, 1, 0, 6, 1);
    addFixture(31, 1, 2008, 10, 3, 1, 3, 1, 1);
    addFixture(11, 1, 2008, 10, 4, 4, 1);
    // The result counts passes, not moved fixtures, since only one fixture clashes here. It stops
    // at 2, short of the limit of 5.
    EXPECT_EQ(RepairClubCupClashes(nullptr, 5), 2); // one pass repairs, the next finds nothing
}
