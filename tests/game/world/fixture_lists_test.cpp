#include "app/globals.h"
#include "app/locale.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/world/fixture_lists.h"
#include "game/world/fixture_strings.h"
#include "world_test_db.h"

#include <vector>

namespace {

TDateTime date(int y, int m, int d)
{
    TDateTime t;
    t.Set_DateSerial(y, m, d);
    return t;
}

class FixtureListsTest : public WorldDbTest {
protected:
    void SetUp() override
    {
        WorldDbTest::SetUp();
        ResetLocaleTexts();
        for (int c = 1; c <= 4; ++c) addClub(c, "Club " + std::to_string(c), "C" + std::to_string(c), 5);
    }
    void TearDown() override
    {
        ResetLocaleTexts();
        PlayerId = 0;
        PlayerClubId = 0;
        WorldDbTest::TearDown();
    }
    std::vector<int> ids()
    {
        std::vector<int> out;
        for (const auto& f : TFixture::list) out.push_back(f->m_Id);
        return out;
    }
};

} // namespace

TEST_F(FixtureListsTest, InsertAndSelect)
{
    addCompetition(1, "League", 0, 0, 5, 0);
    CreateFixturesTable(1);
    TFixture::list.Make();
    InsertFixtureListIntoDb(1); // an empty list inserts nothing
    EXPECT_EQ(count("SELECT COUNT(*) FROM fixtures1"), 0);

    TFixture::Create(1, 2008, 8, 16, 2, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    TFixture::Create(2, 2008, 8, 9, 1, 0, 1, 0, 3, 4, 1, 1, 2, 2, 0, 0, 0, 0, 1, 0);
    TFixture::Create(3, 2008, 8, 9, 1, 0, 1, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    InsertFixtureListIntoDb(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fixtures1"), 3);
    // An id already in the table is left out; the others still go in.
    TFixture::list.Clear();
    TFixture::Create(3, 2009, 1, 1, 9, 0, 1, 0, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    TFixture::Create(4, 2008, 8, 16, 2, 0, 1, 0, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
    InsertFixtureListIntoDb(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fixtures1"), 4);
    EXPECT_EQ(count("SELECT round FROM fixtures1 WHERE id = 3"), 1);

    // Every row, in fixture order: round, date, group, leg, home name.
    SelectFixtures(1, 0, 9999, 99, 99, 1, -1);
    EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(TFixture::list[0]->m_HomeTeamName, "C2");
    // One date, unplayed only.
    SelectFixtures(1, 0, 2008, 8, 9, 1, 0);
    EXPECT_EQ(ids(), (std::vector<int>{3}));
    // One round; clear 0 appends and sorts old and new together.
    SelectFixtures(1, 2, 9999, 0, 0, 0, -1);
    EXPECT_EQ(ids(), (std::vector<int>{3, 1, 4}));
    // A round on a date, and a round below 0 for every row.
    SelectFixtures(1, 1, 2008, 8, 9, 1, 1);
    EXPECT_EQ(ids(), (std::vector<int>{2}));
    SelectFixtures(1, -1, 2008, 1, 1, 1, 0);
    EXPECT_EQ(TFixture::list.Count(), 4u);
    // A missing table adds nothing.
    SelectFixtures(9, 0, 9999, 99, 99, 1, -1);
    EXPECT_TRUE(TFixture::list.Empty());

    SelectFixturesQuick(1, 1, 0);
    EXPECT_EQ(TFixture::list.Count(), 3u);
    EXPECT_EQ(TFixture::list[0]->m_HomeTeamName, "");
    SelectFixturesQuick(1, 0, -1);
    EXPECT_EQ(TFixture::list.Count(), 7u);
}

TEST_F(FixtureListsTest, ByClubSkipsIncompleteDraws)
{
    addCompetition(1, "League", 0, 0, 5, 0);
    addCompetition(2, "Cup", 0, 0, 5, 1);
    addCompetition(3, "Empty Cup", 0, 0, 5, 1);
    addCompetition(4, "Nations", 2, 1, 0, 0);
    addCompetition(5, "No Table", 0, 0, 5, 1);
    for (int c : {1, 2, 3, 4}) CreateFixturesTable(c);
    addFixture(1, 1, 2008, 8, 9, 1, 0, 1, 0, 1, 2);
    addFixture(1, 2, 2008, 8, 16, 2, 0, 1, 0, 3, 1);
    addFixture(1, 3, 2008, 8, 16, 2, 0, 1, 0, 2, 4);
    addFixture(2, 1, 2008, 9, 3, 1, 0, 3, 1, 1, 4);
    addFixture(2, 2, 2008, 9, 24, 2, 0, 3, 1, -1, -2);  // later round still open
    addFixture(4, 1, 2008, 9, 6, 1, 1, 1, 0, 1, 3);     // nations: not a club competition
    SelectCompetitionsAll(0);
    SelectFixturesByClub(1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TFixture::list[1]->m_CompetitionId, 1);
    // One open side is enough to leave the cup out; once both are known it counts.
    exec("UPDATE fixtures2 SET hometeam = 1 WHERE id = 2");
    SelectFixturesByClub(1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
    exec("UPDATE fixtures2 SET awayteam = 3 WHERE id = 2");
    SelectFixturesByClub(1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(FixtureListsTest, FirstLegScoreAndScoreLine)
{
    AddLocaleText("sla_penalties", "pens");
    AddLocaleText("sla_penaltiesscore", "$score pens");
    AddLocaleText("sla_versus", "v");
    AddLocaleText("Leg", "Leg");
    addCompetition(6, "Cup", 0, 0, 5, 1, 1, 0);
    CreateFixturesTable(6);
    addFixture(6, 1, 2008, 9, 3, 1, 0, 4, 1, 2, 1, 1, 1, 1, 0);       // first leg: 2 beat 1 1-0
    addFixture(6, 2, 2008, 9, 10, 1, 0, 5, 2, 1, 2, 1, 3, 1, 0, 3, 4); // second leg 1-0, 2 through on pens
    addFixture(6, 3, 2008, 9, 3, 1, 0, 4, 1, 4, 3, 0);                // first leg played today
    addFixture(6, 4, 2008, 9, 10, 1, 0, 5, 2, 3, 4, 0);
    SelectFixtures(6, 0, 9999, 99, 99, 1, -1);
    ASSERT_EQ(TFixture::list.Count(), 4u);
    const auto& second = *TFixture::list[2];
    ASSERT_EQ(second.m_Id, 2);
    int s1 = -1, s2 = -1;
    GetFirstLegScore(second, s1, s2);
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(GetStringScoreline(second, 0), "(1) 1-0 (1) 3-4 pens");
    EXPECT_EQ(GetStringFixInfo(second), "Leg 2");
    EXPECT_EQ(GetStringFixInfo(*TFixture::list[0]), "Leg 1");

    // The first leg of the other tie is played in memory, not yet written.
    auto& firstLeg = *TFixture::list[1];
    ASSERT_EQ(firstLeg.m_Id, 3);
    firstLeg.m_Score1 = 2;
    firstLeg.m_Score2 = 1;
    EXPECT_EQ(GetStringScoreline(*TFixture::list[3], 0), "(1) - (2)");
    // A fixture that is not a second leg keeps the caller's values.
    s1 = s2 = 7;
    GetFirstLegScore(firstLeg, s1, s2);
    EXPECT_EQ(s1 + s2, 14);
    EXPECT_EQ(GetStringScoreline(firstLeg, 0), "v");
}

TEST_F(FixtureListsTest, FixturesOfADay)
{
    addNation(5, "Norland", "NOR", 1);
    addNation(6, "Eastland", "EAS", 2);
    addClub(10, "Far Away", "Far", 6);
    world_.insert("person", {{"id", 1}, {"nationality", 5}, {"club", 10}});
    PlayerId = 1;
    PlayerClubId = 10;
    addCompetition(1, "Norland League", 0, 0, 5, 0);      // his nationality's nation, not his club's
    addCompetition(2, "Continent One Cup", 1, 0, 1, 1);   // his nationality's continent
    addCompetition(3, "Eastland League", 0, 0, 6, 0);     // his club's nation
    addCompetition(4, "Unsimulated", 0, 0, 6, 0, 1, 0, 0);
    for (int c : {1, 2, 3, 4}) CreateFixturesTable(c);
    addFixture(1, 1, 2008, 9, 6, 1, 0, 1, 0, 1, 2, 0);
    addFixture(2, 1, 2008, 9, 3, 1, 0, 3, 1, 1, 2, 1, 1, 1, 0);   // played
    addFixture(3, 1, 2008, 9, 13, 1, 0, 1, 0, 3, 4, 0);
    addFixture(4, 1, 2008, 9, 20, 1, 0, 1, 0, 3, 4, 0);

    // Only played fixtures on the day: result 0 finds none, 99 finds them.
    EXPECT_EQ(FixturesToday(date(2008, 9, 3), 0, 1), 0);
    EXPECT_EQ(FixturesToday(date(2008, 9, 3), 99, 1), 1);
    // The continental cup of his nationality's continent counts locally
    // although his club plays on another continent.
    EXPECT_EQ(FixturesToday(date(2008, 9, 3), 99, 0), 1);
    EXPECT_EQ(FixturesToday(date(2008, 9, 13), 0, 0), 1);
    EXPECT_EQ(FixturesToday(date(2008, 9, 6), 0, 0), 0);   // his nationality's league is not local
    EXPECT_EQ(FixturesToday(date(2008, 9, 6), 0, 1), 1);
    EXPECT_EQ(FixturesToday(date(2008, 9, 20), 0, 1), 0);  // not simulated
    EXPECT_EQ(FixturesToday(date(2008, 9, 4), 99, 1), 0);

    // The whole world counts whatever a screen has left in the list.
    TCompetition::list.Clear();
    TCompetition::list.Append(TCompetition::SelectCompetition(3));
    EXPECT_EQ(FixturesToday(date(2008, 9, 6), 0, 1), 1);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 6), 0, 1), 1);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 6), 0, 3), 0);
}

TEST_F(FixtureListsTest, CompetitionSelections)
{
    addCompetition(1, "League", 0, 0, 5, 0);
    addCompetition(2, "Cup", 0, 0, 5, 1);
    addCompetition(3, "Continental", 1, 0, 1, 1);
    addCompetition(4, "Continental Two", 1, 0, 1, 3, 1, 4, 0);
    addCompetition(5, "Other Continent", 1, 0, 2, 1);
    addCompetition(6, "Second Leg Open", 0, 0, 5, 1);
    addCompetition(7, "Empty", 0, 0, 5, 1);
    exec("INSERT INTO promotionplaces VALUES (1, 3, 101, 2)");
    for (int c : {1, 2, 3, 6, 7}) CreateFixturesTable(c);
    addFixture(1, 1, 2008, 8, 9, 1, 0, 1, 0, 1, 2);
    addFixture(2, 1, 2008, 9, 3, 1, 0, 3, 1, 1, 2);
    addFixture(2, 2, 2008, 9, 24, 2, 0, 3, 1, -1, -2);     // open tie: not complete
    addFixture(3, 1, 2008, 9, 3, 1, 0, 3, 1, 3, -2);       // one known side is enough
    addFixture(6, 1, 2008, 9, 3, 1, 0, 5, 2, -1, -2);      // a second leg between open slots

    auto listed = [] {
        std::vector<int> out;
        for (const auto& c : TCompetition::list) out.push_back(c->m_Id);
        return out;
    };
    SelectCompetitionsAll(0);
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(TCompetition::list[1]->m_PrevCompId, 3); // linked through the place of code 101
    EXPECT_EQ(TCompetition::list[2]->m_NextCompId, 2);
    EXPECT_EQ(TCompetition::list[0]->m_NextCompId, 0); // leagues are not linked
    SelectCompetitionsAll(1);
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    SelectCompetitionsByCreation();
    EXPECT_EQ(listed(), (std::vector<int>{1, 3, 6}));
    exec("UPDATE fixtures2 SET awayteam = 4 WHERE id = 2");
    SelectCompetitionsByCreation();
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 6}));
    SelectClubCompetitionsByContinentId(1, 0);
    EXPECT_EQ(listed(), (std::vector<int>{3, 4}));
    SelectClubCompetitionsByContinentId(1, 1);
    EXPECT_EQ(listed(), (std::vector<int>{3}));
}
