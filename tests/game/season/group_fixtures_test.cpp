/*
 * Checks how teams are spread over groups by pots and how group-stage fixtures are written for
 * national teams and continental clubs. The seeding test calls the arithmetic directly: GroupSizes
 * gives the base size and the number of larger groups, and PotPositions turns both into draw
 * slots. The other tests fill a CompRow, store it with addCompetition, run a creator and read the
 * fixtures and league tables back. Negative team numbers mark places still open, while real teams
 * get a league row holding their group. Nations, clubs and entrant counts have to be in place
 * before the creator runs.
 */
#include "game/season/group_fixtures.h"

#include "game/season/league_fixtures.h"

#include "season_test_support.h"

#include <map>
#include <set>

using namespace seasontest;

TEST(GroupSeeding, PotPositions)
{
    // Ten teams in three groups give sizes 4, 3 and 3, so the groups start at slots 0, 4 and 7.
    // The first pot takes those three heads, the next pots take 1, 5, 8 and 2, 6, 9, and the tenth
    // team gets slot 3, the extra place of group 1. With two teams in three groups the last group
    // stays empty.
    const struct {
        int teams, groups;
        std::vector<int> positions;
    } cases[] = {
        {10, 3, {0, 4, 7, 1, 5, 8, 2, 6, 9, 3}},
        {8, 4, {0, 2, 4, 6, 1, 3, 5, 7}},
        {4, 1, {0, 1, 2, 3}},
        {2, 3, {0, 1}},
        {0, 2, {}},
    };
    for (const auto& c : cases) {
        int per = 0, extra = 0;
        GroupSizes(c.teams, c.groups, per, extra);
        EXPECT_EQ(PotPositions(c.teams, per, extra), c.positions) << c.teams << " in " << c.groups;
    }
    int per = 0, extra = 0;
    GroupSizes(33, 8, per, extra);
    EXPECT_EQ(per, 4);
    EXPECT_EQ(extra, 1);
}

namespace {

class GroupFixtures : public SeasonTest {
protected:
    // A world-wide national-team stage of q qualifiers in g groups: every
    // place a placeholder.
    TCompetition::Ptr finals(int q, int groups, int duration = 1, int secondary = 99)
    {
        // No nations are added for this stage, so the entrant count alone decides how many places
        // there are to split.
        world_.entrants[53] = q;
        CompRow s;
        s.id = 53;
        s.locale = 2;
        s.level = 1;
        s.based = 0;
        s.startyear = 2009;
        s.startmonth = 6;
        s.startweek = 2;
        s.duration = duration;
        s.brk = 23;
        s.primary = 6;
        s.secondary = secondary;
        s.groups = groups;
        s.rounds = 1;
        return addCompetition(s);
    }
    std::map<int, std::vector<Row>> byGroup(int comp)
    {
        std::map<int, std::vector<Row>> groups;
        // A group without fixtures gets no key, so the size of the map also shows whether each
        // expected group has matches.
        for (const auto& r : fixtures(comp)) groups[r.group].push_back(r);
        return groups;
    }
};

} // namespace

TEST_F(GroupFixtures, PlaceholderGroupsUseTheSameNumbersInEveryGroup)
{
    for (int q : {32, 33}) {
        SCOPED_TRACE(q);
        // Both runs use competition 53, so each needs a fresh database.
        freshDb();
        CreateFixturesInternational(*finals(q, 8));
        const auto groups = byGroup(53);
        ASSERT_EQ(groups.size(), 8u);
        for (const auto& [g, rows] : groups) {
            std::set<int> sides;
            for (const auto& r : rows) {
                sides.insert(r.home);
                sides.insert(r.away);
                EXPECT_EQ(r.matchtype, 0);
                EXPECT_EQ(r.leg, 0);
                // One group a day: match day j of group g on start + 8 (j - 1) + g - 1.
                EXPECT_EQ(r.day(), DayNumber(TDateTime::FromDate(2009, 6, 8)) + 8 * (r.round - 1) + g - 1);
            }
            // 33 is 8 x 4 + 1, so group 1 alone takes a fifth team. Numbers restart at -1 in each
            // group; the set sorts ascending, so its first element is -size and its last -1. One
            // round robin has 6 matches for four teams and 10 for five.
            const int size = q == 33 && g == 1 ? 5 : 4;
            EXPECT_EQ(static_cast<int>(sides.size()), size) << "group " << g;
            EXPECT_EQ(*sides.begin(), -size);
            EXPECT_EQ(*sides.rbegin(), -1);
            EXPECT_EQ(static_cast<int>(rows.size()), size * (size - 1) / 2);
        }
        EXPECT_EQ(count("SELECT count() FROM league53"), 0);
    }
}

TEST_F(GroupFixtures, LongPlaceholderStagePlaysInWindowsOutsideSummer)
{
    auto comp = finals(8, 2, 22, 3);
    // The helper fixes June 2009 and one round, so the autumn start and second round are set on
    // the returned object before the creator sees it. Two groups of four with each pair meeting
    // twice make 2 x 6 x 2 = 24 fixtures.
    comp->m_StartMonth = 9;
    comp->m_StartYear = 2008;
    comp->m_StartWeek = 1;
    comp->m_Rounds = 2;
    CreateFixturesInternational(*comp);
    const auto rows = fixtures(53);
    ASSERT_EQ(rows.size(), 24u);
    for (const auto& r : rows) {
        EXPECT_FALSE(r.m >= 5 && r.m <= 8) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_TRUE(r.weekday() == 6 || r.weekday() == 3);
    }
}

TEST_F(GroupFixtures, ContinentsNationsAreDrawnNowByPots)
{
    // The values belong to nations 10 to 16, so the order by strength is 11, 13, 15, 12, 16, 10,
    // 14. Nation 99 is stronger than all of them but lies on continent 4; the count of seven
    // league rows shows that it stays out.
    const int strengths[] = {60, 90, 70, 80, 50, 75, 65};
    for (int i = 0; i < 7; ++i) addNation(10 + i, 6, strengths[i]);
    addNation(99, 4, 99); // another continent
    // An international date of the continent elsewhere keeps the matches away.
    CompRow other;
    other.id = 52;
    other.locale = 1;
    other.level = 1;
    other.based = 6;
    other.startyear = 2008;
    addCompetition(other);
    CreateFixturesTable(52);
    addFixture(52, 1, 2008, 10, 11, 98, 97);

    CompRow s;
    s.id = 51;
    s.locale = 1;
    s.level = 1;
    s.based = 6;
    s.startyear = 2008;
    s.startmonth = 9;
    s.startweek = 1;
    s.duration = 22;
    s.brk = 2;
    s.primary = 6;
    s.secondary = 3;
    s.groups = 2;
    s.rounds = 2;
    CreateFixturesInternational(*addCompetition(s));

    const auto rows = leagueRows(51);
    ASSERT_EQ(rows.size(), 7u);
    // Pots: 90, 80 head groups 1 and 2; 75, 70 second; 65, 60 third; 50 fourth in group 1.
    EXPECT_EQ(rows.at(11), 1);
    EXPECT_EQ(rows.at(13), 2);
    EXPECT_EQ(rows.at(15), 1);
    EXPECT_EQ(rows.at(12), 2);
    EXPECT_EQ(rows.at(16), 1);
    EXPECT_EQ(rows.at(10), 2);
    EXPECT_EQ(rows.at(14), 1);
    const auto groups = byGroup(51);
    EXPECT_EQ(groups.at(1).size(), 12u); // 4 nations, twice each
    EXPECT_EQ(groups.at(2).size(), 6u);  // 3 nations (with byes)
    for (const auto& r : fixtures(51)) {
        EXPECT_EQ(r.matchtype, 1);
        EXPECT_TRUE(r.weekday() == 6 || r.weekday() == 3);
        EXPECT_FALSE(r.m >= 5 && r.m <= 8) << r.y << "-" << r.m << "-" << r.d;
        EXPECT_EQ(rows.at(r.home), r.group);
        EXPECT_EQ(rows.at(r.away), r.group);
        // Only a match on Saturday 11 October itself could fail here. The neighbouring Saturdays
        // are seven days off, and the nearest Wednesdays, 8 and 15 October, are already three and
        // four days away.
        if (r.weekday() == 6) EXPECT_GE(std::abs(r.day() - DayNumber(TDateTime::FromDate(2008, 10, 11))), 3);
    }
}

TEST_F(GroupFixtures, ContinentalGroupsFillMissingClubsWithPlaceholders)
{
    addNation(1, 6, 80);
    const int strengths[] = {70, 90, 60, 80, 50, 85};
    for (int i = 0; i < 6; ++i) addClub(200 + i, 1, 11, strengths[i], 31);
    // Six clubs enter for eight places, so both groups are filled to four with two open places.
    world_.entrants[31] = 8;
    CompRow s;
    s.id = 31;
    s.locale = 1;
    s.based = 6;
    s.startmonth = 9;
    s.startweek = 3;
    s.duration = 3;
    s.primary = 2;
    s.secondary = 3;
    s.groups = 2;
    s.rounds = 2;
    CreateFixtures(*addCompetition(s));

    const auto rows = leagueRows(31);
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.at(201), 1); // 90
    EXPECT_EQ(rows.at(205), 2); // 85
    const auto groups = byGroup(31);
    ASSERT_EQ(groups.size(), 2u);
    std::set<int> open;
    // A club must appear only in the group its league row names. Negative sides are collected over
    // both groups, because the two open places are numbered across the whole stage and not per
    // group.
    for (const auto& [g, list] : groups) {
        EXPECT_EQ(list.size(), 12u);
        for (const auto& r : list) {
            EXPECT_EQ(r.weekday(), 2);
            for (int side : {r.home, r.away})
                if (side < 0) open.insert(side);
                else EXPECT_EQ(rows.at(side), g);
        }
    }
    EXPECT_EQ(open, (std::set<int>{-2, -1}));
}

TEST_F(GroupFixtures, MoreEnteredClubsThanQualifiersAllPlay)
{
    addNation(1, 6, 80);
    for (int i = 0; i < 10; ++i) addClub(200 + i, 1, 11, 90 - i, 31);
    // Ten clubs have entered, so this lower count must not cut any of them off: two groups of five
    // give 10 matches each.
    world_.entrants[31] = 8;
    CompRow s;
    s.id = 31;
    s.locale = 1;
    s.based = 6;
    s.groups = 2;
    s.rounds = 1;
    CreateFixturesClubContinentalLeague(*addCompetition(s));
    std::set<int> playing;
    for (const auto& r : fixtures(31)) {
        playing.insert(r.home);
        playing.insert(r.away);
    }
    EXPECT_EQ(playing.size(), 10u);
    EXPECT_EQ(fixtures(31).size(), 20u); // two groups of 5
}

TEST_F(GroupFixtures, AwkwardCountsEnd)
{
    // One team has nobody to play and gives 0 fixtures, two teams give 1 and 25 give 300.
    for (int q : {1, 2, 25}) {
        SCOPED_TRACE(q);
        freshDb();
        CreateFixturesInternational(*finals(q, 1));
        EXPECT_EQ(static_cast<int>(fixtures(53).size()), q * (q - 1) / 2);
    }
    // A continent without nations.
    freshDb();
    CompRow s;
    s.id = 51;
    s.locale = 1;
    s.level = 1;
    s.based = 5;
    CreateFixturesInternational(*addCompetition(s));
    EXPECT_TRUE(fixtures(51).empty());
    EXPECT_EQ(count("SELECT count() FROM league51"), 0);
}
