/*
 * Pins down the order in which the static lists of persons, nations, league rows, fixtures and
 * competitions come out of Sort. Each test fills a list, sets that class's m_SortBy, sorts, and
 * compares ids or positions. Ties matter as much as keys: an ascending sort keeps equal entries as
 * they stood and a descending one turns them round, so the result depends on the order before the
 * call. Several tests sort the same list repeatedly for that reason.
 */
#include "game/model/class_list.h"
#include "model_test_support.h"

using namespace modeltest;

namespace {

std::vector<int> ids(const TClassList<TPerson>& list)
{
    std::vector<int> out;
    for (const auto& p : list) out.push_back(p->m_Id);
    return out;
}

// Persons with ids 1..n and the given squad numbers, appended in that order.
void addPersons(const std::vector<int>& squadNumbers)
{
    int id = 0;
    for (const int n : squadNumbers) {
        auto p = std::make_shared<TPerson>();
        p->m_Id = ++id;
        p->m_SquadNumber = n;
        TPerson::list.Append(p);
    }
}

using SortTest = ModelTest;

} // namespace

TEST_F(SortTest, EqualKeysKeepTheirOrderAscendingAndReverseDescending)
{
    // By id the numbers are 1:5, 2:3, 3:5, 4:1, 5:3, 6:5. Ascending gives 4, then 2 and 5, then 1,
    // 3 and 6; the descending sort starts from that result and yields its exact mirror.
    addPersons({5, 3, 5, 1, 3, 5});
    TPerson::m_SortBy = SortKey::SquadNumber;
    TPerson::list.Sort(true);
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{4, 2, 5, 1, 3, 6}));
    TPerson::list.Sort(false);
    // Larger first; the equal ones turn round each time.
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{6, 3, 1, 5, 2, 4}));
}

TEST_F(SortTest, ThreeEqualSelectionRatingsDescendingComeOutReversed)
{
    for (int id = 1; id <= 3; ++id) {
        auto p = std::make_shared<TPerson>();
        p->m_Id = id;
        p->m_Position = 3;
        p->m_Side = 2;
        // Equal abilities, position and side make the three ratings the same, so nothing but the
        // treatment of ties decides the order.
        for (float* a : p->Abilities()) *a = 60.0f;
        TPerson::list.Append(p);
    }
    TPerson::m_SortBy = 13;
    TPerson::m_SortSide = SortKey::SideCentre;
    TPerson::list.Sort(false);
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{3, 2, 1}));
    TPerson::list.Sort(true);
    // The ascending sort keeps the order it finds, which is the reversed one, and does not go back
    // to the order of the ids.
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{3, 2, 1}));
}

TEST_F(SortTest, AnUnknownKeyLeavesEveryListAsItWas)
{
    addPersons({9, 2, 7});
    TPerson::m_SortBy = 23; // stadium distance: not a person key
    TPerson::list.Sort(true);
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{1, 2, 3}));
    // An unknown key is not the same as equal keys: those would come out reversed here.
    TPerson::list.Sort(false);
    EXPECT_EQ(ids(TPerson::list), (std::vector<int>{1, 2, 3}));

    for (const int s : {50, 70, 60}) {
        TNation n;
        n.m_Id = s;
        n.m_Strength = s;
        TNation::Create(n);
    }
    TNation::m_SortBy = 7; // squad number: not a nation key
    TNation::list.Sort(false);
    EXPECT_EQ(TNation::list[0]->m_Id, 50);
    EXPECT_EQ(TNation::list[2]->m_Id, 60);
}

TEST_F(SortTest, StrongerNationsComeFirstUnderAnAscendingSort)
{
    for (const int s : {50, 70}) {
        TNation n;
        n.m_Strength = s;
        // The weaker nation comes first by name, so the sort by strength has to change the order
        // to pass.
        n.m_Name = s == 50 ? "Aland" : "Zeland";
        TNation::Create(n);
    }
    // A sort key must therefore be set after the last Create, as is done on the next line.
    EXPECT_EQ(TNation::m_SortBy, 1) << "creating a nation sorts by name afterwards";
    TNation::m_SortBy = SortKey::Strength;
    TNation::list.Sort(true);
    EXPECT_EQ(TNation::list[0]->m_Strength, 70);
    EXPECT_EQ(TNation::list[1]->m_Strength, 50);
}

TEST_F(SortTest, LeagueRowsByPointsPerGameAndRowsThatHaveNotPlayed)
{
    // The last argument is the points and the second the games played; the points are given
    // directly and need not agree with the wins and draws.
    TLeague::Create(1, 2, 1, 1, 0, 3, 2, 3); // 1.5 a game
    TLeague::Create(2, 0, 0, 0, 0, 0, 0, 0); // no game yet
    TLeague::Create(3, 1, 0, 0, 0, 2, 0, 2); // 2 a game
    TLeague::Create(4, 2, 1, 1, 0, 5, 4, 3); // 1.5 a game, more goals
    TLeague::m_SortBy = SortKey::PointsPerGame;
    TLeague::list.Sort(true);
    std::vector<int> order;
    for (const auto& r : TLeague::list) order.push_back(r->m_ClubId);
    // Club 3 leads with 2 / 1. Clubs 4 and 1 tie at 3 / 2 and also on goal difference, so 5 goals
    // beat 3. Club 2 has no games to divide by and goes last.
    EXPECT_EQ(order, (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(SortTest, ATableWithoutPointsIsListedByNameAndOtherwiseKeepsItsOrder)
{
    addClub(1, "Zebras", 50);
    addClub(2, "Ants", 50);
    TLeague::Create(1, 0, 0, 0, 0, 0, 0, 0);
    TLeague::Create(2, 0, 0, 0, 0, 0, 0, 0);
    // No row has a point yet, so the key becomes 1 and the clubs are ordered by name, Ants before
    // Zebras.
    TLeague::CheckNameSort();
    EXPECT_EQ(TLeague::m_SortBy, 1);
    EXPECT_EQ(TLeague::list[0]->m_ClubId, 2);

    TLeague::list.Clear();
    // Set back to 0, so that a switch to the name key would show up below.
    TLeague::m_SortBy = 0;
    TLeague::Create(1, 1, 1, 0, 0, 1, 0, 3);
    TLeague::Create(2, 1, 0, 0, 1, 0, 1, 0);
    TLeague::CheckNameSort();
    EXPECT_EQ(TLeague::m_SortBy, 0);
    EXPECT_EQ(TLeague::list[0]->m_ClubId, 1);
}

TEST_F(SortTest, FixturesOfOneDayWithAPlaceholderKeepTheirOrder)
{
    addClub(1, "Zebras", 50);
    addClub(2, "Ants", 50);
    TFixture::CreateQuick(1, 2008, 8, 9, 1, 3, 1, 1, 2, 5)->m_HomeTeamName = "Zebras";
    // The home team -1 marks a side not yet known. By name "Team 1" would come before "Zebras",
    // yet fixture 2 stays behind fixture 1.
    TFixture::CreateQuick(2, 2008, 8, 9, 1, 3, 1, -1, 2, 5)->m_HomeTeamName = "Team 1";
    TFixture::CreateQuick(3, 2008, 8, 2, 1, 3, 1, 2, 1, 5)->m_HomeTeamName = "Ants";
    TFixture::m_SortBy = SortKey::Date;
    TFixture::list.Sort(true);
    EXPECT_EQ(TFixture::list[0]->m_Id, 3);
    EXPECT_EQ(TFixture::list[1]->m_Id, 1);
    EXPECT_EQ(TFixture::list[2]->m_Id, 2);

    // Without the placeholder the home names decide.
    TFixture::list[2]->m_HomeTeam = 2;
    // The name has to change along with the team id, as it is the name that is compared: "Ants"
    // now goes ahead of "Zebras".
    TFixture::list[2]->m_HomeTeamName = "Ants";
    TFixture::list.Sort(true);
    EXPECT_EQ(TFixture::list[1]->m_Id, 2);
}

TEST_F(SortTest, CompetitionOrders)
{
    // Level and locale default to 0, so a call names them just where they matter.
    auto make = [](int id, int type, int status, int year, int month, int level = 0, int locale = 0) {
        TCompetition c;
        c.m_Id = id;
        c.m_CompetitionType = type;
        c.m_Status = status;
        c.m_StartYear = year;
        c.m_StartMonth = month;
        c.m_Level = level;
        c.m_Locale = locale;
        return TCompetition::Create(c);
    };
    make(1, CCOMPTYPE_KO, 1, 2008, 8);
    make(2, CCOMPTYPE_LEAGUECONTINUATION, 0, 2009, 1);
    make(3, CCOMPTYPE_POOL, 1, 2008, 6);
    make(4, CCOMPTYPE_LEAGUE, 1, 2008, 9);
    make(5, CCOMPTYPE_LEAGUECONTINUATION, 1, 2008, 3);
    make(6, CCOMPTYPE_LEAGUE, 0, 2008, 7, 1);
    EXPECT_EQ(TCompetition::list[1]->m_StartMonth, 0) << "a continuation has no start of its own";

    auto order = [] {
        std::vector<int> out;
        for (const auto& c : TCompetition::list) out.push_back(c->m_Id);
        return out;
    };
    TCompetition::m_SortBy = SortKey::CompetitionTypeGroup;
    TCompetition::list.Sort(true);
    // Leagues come first, then continuations, the pool and the knock-out. Within the two pairs the
    // competition with status 1 stands before the one with status 0, even though 6 starts earlier
    // than 4.
    EXPECT_EQ(order(), (std::vector<int>{4, 6, 5, 2, 3, 1}));

    // Priority: nations' competitions 1, club leagues 4, knock-outs 3, other formats 5.
    TCompetition::m_SortBy = SortKey::Priority;
    TCompetition::list.Sort(true);
    // Competition 6, the one made with level 1, leads with priority 1; then come 1 with 3 and 4
    // with 4, while 3, 5 and 2 share priority 5.
    EXPECT_EQ(order(), (std::vector<int>{6, 1, 4, 3, 5, 2}));
}
