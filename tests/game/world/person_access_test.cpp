// Person selection and the person queries on a career made from the small
// test world.
#include "game/world/core/db_helpers.h"
#include "game/world/person_queries.h"
#include "game/world/person_selections.h"
#include "test_world_career.h"

#include <algorithm>

namespace {

class PersonAccessTest : public TestWorldCareer {
protected:
    // Distinct world ranks for every player.
    void rankEveryone() { exec("UPDATE person SET globalrankF = ((id * 37) % 1000) / 10.0 + 0.05"); }
    // The match day's quick rows, taken now.
    void makeQuickTable() { TakeQuickPersonSnapshot(); }
};

} // namespace

TEST_F(PersonAccessTest, OnePersonWithExtraTablesOrNull)
{
    world_->addPersonRows(5);
    exec("UPDATE personhealth SET energy = 77 WHERE id = 5; UPDATE personstatsleague SET goals = 4 WHERE id = 5");
    const TPerson::Ptr p = SelectPerson(5, PersonSelect::ById, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_Id, 5);
    EXPECT_EQ(p->m_LastName, text("SELECT lastname FROM person WHERE id = 5"));
    EXPECT_EQ(p->m_Club, 1);
    EXPECT_FLOAT_EQ(p->m_EnergyF, 77.0f);
    EXPECT_EQ(p->m_Goals[0], 4);
    EXPECT_EQ(p->m_Wage, 1000);
    EXPECT_EQ(TPerson::list.Count(), 1u);

    EXPECT_EQ(SelectPerson(99999, PersonSelect::ById, 0), nullptr);
    EXPECT_TRUE(TPerson::list.Exists());
    EXPECT_TRUE(TPerson::list.Empty());
    EXPECT_EQ(SelectPerson(5, 7, 0), nullptr); // no such mode
    EXPECT_TRUE(TPerson::list.Empty());

    // The search appends, without the extra tables.
    SelectSearchPerson(5);
    SelectSearchPerson(6);
    SelectSearchPerson(99999);
    EXPECT_EQ(idsOf(TPerson::list), (std::vector<int>{5, 6}));
    EXPECT_FLOAT_EQ(TPerson::list.First()->m_EnergyF, 50.0f);
}

TEST_F(PersonAccessTest, SquadTakesLoanInsAndLeavesLoanOutsAndManagers)
{
    // Person 10 belongs to club 1 and is on loan at club 4.
    ASSERT_EQ(value("SELECT onloanto FROM person WHERE id = 10 AND club = 1"), 4);
    // A player-manager plays; the manager does not.
    exec("UPDATE person SET classification = 1 WHERE id = 22");
    SelectPerson(1, PersonSelect::ClubSquad, 0);
    auto squad = asSet(idsOf(TPerson::list));
    EXPECT_EQ(squad.count(10), 0u);
    EXPECT_EQ(squad.count(22), 1u);
    EXPECT_EQ(squad.count(value("SELECT id FROM person WHERE club = 1 AND classification = 2")), 0u);
    EXPECT_EQ(squad, asSet(ids("SELECT id FROM person WHERE club = 1 AND classification < 2 AND onloanto = 0")));

    SelectPerson(4, PersonSelect::ClubSquad, 0);
    squad = asSet(idsOf(TPerson::list));
    EXPECT_EQ(squad.count(10), 1u);
    EXPECT_EQ(squad.size(), ids("SELECT id FROM person WHERE club = 4 AND classification < 2 AND onloanto = 0").size() + 1);

    // The quick table gives the same squad as light persons.
    exec("UPDATE person SET squadstatus = 2.7, preferredformation = 3 WHERE id = 10");
    makeQuickTable();
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)), squad);
    for (const auto& p : TPerson::list) {
        EXPECT_EQ(p->m_QuickPlayer, 1);
        EXPECT_EQ(p->m_PreferredFormation, 0);
        if (p->m_Id == 10) EXPECT_EQ(p->m_SquadStatus, 2);
    }
    EXPECT_TRUE(std::is_sorted(TPerson::list.begin(), TPerson::list.end(),
                               [](const auto& a, const auto& b) { return a->m_Id < b->m_Id; }));
    // The quick rows stay as they were read until they are taken again.
    exec("UPDATE person SET onloanto = 0 WHERE id = 10");
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    makeQuickTable();
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 0u);
    SelectPerson(1, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    ASSERT_TRUE(SelectPerson(10, PersonSelect::ById, 1));
    EXPECT_EQ(SelectPerson(10, PersonSelect::ById, 1)->m_Club, 1);
    exec("UPDATE person SET onloanto = 4 WHERE id = 10");
    makeQuickTable();
    // The club's squad loader goes through the same selection.
    SelectPerson(1, PersonSelect::ClubSquad, 0);
    const auto own = asSet(idsOf(TPerson::list));
    TClub::Ptr club = TClub::CreateQuick(1, 80, 1, 0, 0);
    std::set<int> loaded;
    for (const auto& p : club->l_Squad)
        if (p->m_Id > 0) loaded.insert(p->m_Id);
    EXPECT_EQ(loaded, own);
}

TEST_F(PersonAccessTest, BestOfANationalityInOrder)
{
    rankEveryone();
    exec("UPDATE person SET nationality = 1 WHERE classification = 0");
    const int players = value("SELECT COUNT(*) FROM person WHERE nationality = 1 AND classification = 0");
    ASSERT_GT(players, 250);

    SelectPerson(1, PersonSelect::BestOfNation, 0);
    ASSERT_EQ(TPerson::list.Count(), 250u);
    float lowest = 1000.0f;
    for (std::size_t i = 0; i < TPerson::list.Count(); ++i) {
        const auto& p = TPerson::list[i];
        EXPECT_EQ(p->m_Classification, 0);
        if (i > 0) EXPECT_GE(TPerson::list[i - 1]->m_GlobalRankF, p->m_GlobalRankF);
        lowest = std::min(lowest, p->m_GlobalRankF);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE nationality = 1 AND classification = 0 AND globalrankF > " +
                    std::to_string(lowest + 0.001f)),
              249);

    // The quick table has no nationality: nobody.
    makeQuickTable();
    SelectPerson(1, PersonSelect::BestOfNation, 1);
    EXPECT_TRUE(TPerson::list.Empty());
}

TEST_F(PersonAccessTest, CoachesAndNextId)
{
    exec("UPDATE person SET club = 0 WHERE id = (SELECT id FROM person WHERE club = 3 AND classification = 2)");
    exec("UPDATE person SET simulate = 0 WHERE id = (SELECT id FROM person WHERE club = 4 AND classification = 2)");
    const auto managers = ids("SELECT id FROM person WHERE classification IN (1, 2)");
    struct Case {
        int simulated, unattached;
        std::string where;
    };
    const Case cases[] = {{0, 0, ""},
                          {1, 0, " AND simulate = 1"},
                          {0, 1, " AND club = 0"},
                          {1, 1, " AND simulate = 1 AND club = 0"}};
    for (const auto& c : cases) {
        SelectCoaches(c.simulated, c.unattached);
        EXPECT_EQ(asSet(idsOf(TPerson::list)), asSet(ids("SELECT id FROM person WHERE classification IN (1, 2)" + c.where)))
            << c.simulated << c.unattached;
    }
    SelectCoaches(0, 0);
    EXPECT_EQ(TPerson::list.Count(), managers.size());

    EXPECT_EQ(GetNextPersonID(), value("SELECT MAX(id) FROM person") + 1);
    exec("DELETE FROM person");
    EXPECT_EQ(GetNextPersonID(), 1);
}

TEST_F(PersonAccessTest, DatesStatisticsAndAbilities)
{
    exec("UPDATE person SET dobyear = 1985, dobmonth = 3, dobday = 9, contractstartyear = 2007, contractstartmonth = 7, "
         "contractstartday = 1, contractendyear = 2010, contractendmonth = 6, contractendday = 30, "
         "joinedclubyear = 1, joinedclubmonth = 5, joinedclubday = 5 WHERE id = 5");
    struct DateCase {
        int kind, y, m, d;
    };
    for (const auto& c : {DateCase{1, 1985, 3, 9}, DateCase{2, 2007, 7, 1}, DateCase{3, 2010, 6, 30},
                          DateCase{4, 0, 0, 0}, DateCase{5, 0, 0, 0}}) {
        const TDateTime t = GetPersonDate(5, c.kind);
        EXPECT_EQ(t.Year, c.y) << c.kind;
        EXPECT_EQ(t.Month, c.m) << c.kind;
        EXPECT_EQ(t.Day, c.d) << c.kind;
    }
    EXPECT_EQ(GetPersonDate(99999, 1).Year, 0);

    world_->addPersonRows(5);
    auto stats = GetPlayerStats(5, 0);
    ASSERT_EQ(stats.size(), 14u);
    EXPECT_EQ(stats[0], "League");
    EXPECT_EQ(stats[1], "0");
    EXPECT_EQ(stats[12], "0-0-0-0-0");
    EXPECT_EQ(stats[13], "0.0");
    exec("UPDATE personstatscareer SET started = 2, sub = 1, goals = 4, yellows = 2, reds = 1, averagerating = 20, "
         "form0 = 6, form4 = 8 WHERE id = 5");
    stats = GetPlayerStats(5, 4);
    ASSERT_EQ(stats.size(), 14u);
    EXPECT_EQ(stats[0], "Club Career");
    EXPECT_EQ(stats[1], "3");
    EXPECT_EQ(stats[2], "1");
    EXPECT_EQ(stats[3], "4");
    EXPECT_EQ(stats[10], "2"); // yellows before reds
    EXPECT_EQ(stats[11], "1");
    EXPECT_EQ(stats[12], "6-0-0-0-8");
    EXPECT_EQ(stats[13], "6.6"); // 20 / 3 cut, not rounded
    EXPECT_EQ(GetPlayerStats(5, 3)[0], "International");
    EXPECT_TRUE(GetPlayerStats(5, 5).empty());
    EXPECT_TRUE(GetPlayerStats(5, -1).empty());
    EXPECT_TRUE(GetPlayerStats(6, 0).empty());

    exec("UPDATE person SET tacklingF = 99.2, dribblingF = 98.9, weakfootF = 12.5, potentialF = 99.0, "
         "determination = 64 WHERE id = 5");
    EXPECT_EQ(GetPersonAbilityData(5, 1), 100);
    EXPECT_EQ(GetPersonAbilityData(5, 4), 98);
    EXPECT_EQ(GetPersonAbilityData(5, 16), 12);
    EXPECT_EQ(GetPersonAbilityData(5, 17), 99);
    EXPECT_EQ(GetPersonAbilityData(5, 20), 64);
    EXPECT_EQ(GetPersonAbilityData(5, 0), 0);
    EXPECT_EQ(GetPersonAbilityData(5, 21), 0);
    EXPECT_EQ(GetPersonAbilityData(99999, 1), 0);
}

TEST_F(PersonAccessTest, DisplayNamesClubsAndManagers)
{
    struct Case {
        const char *first, *last, *known;
        int lastOnly;
        const char* expected;
    };
    const Case cases[] = {
        {"Ann", "Lee", "Annie", 0, "Annie"}, {"Ann", "Lee", "None", 0, "Ann Lee"}, {"Ann", "Lee", " ", 1, "Lee"},
        {"", "Lee", "", 0, "Lee"},           {"Ann", "", "", 1, "Ann"},            {"Ann", "O'Hara", "", 0, "Ann O'Hara"},
    };
    for (const auto& c : cases) {
        TStatement st = db.Prepare("UPDATE person SET firstname = ?, lastname = ?, knownname = ? WHERE id = 5",
                                   c.first, c.last, c.known);
        ASSERT_EQ(st.Run(), SQLITE_OK);
        EXPECT_EQ(GetPersonName(5, c.lastOnly), c.expected) << c.first << "/" << c.last << "/" << c.known;
        EXPECT_EQ(World().GetPersonName(5, c.lastOnly), c.expected);
    }
    EXPECT_EQ(GetPersonName(99999, 0), "");

    PlayerId = 10; // on loan from club 1 at club 4
    EXPECT_EQ(GetCurrentClubId(), 4);
    PlayerId = 5;
    EXPECT_EQ(GetCurrentClubId(), 1);

    EXPECT_EQ(GetManagerId(1, 0), value("SELECT id FROM person WHERE club = 1 AND classification = 2"));
    EXPECT_EQ(GetManagerId(2, 1), value("SELECT id FROM person WHERE club = 2 AND classification = 3"));
    EXPECT_EQ(GetManagerId(28, 0), 0); // the club without a manager
    EXPECT_EQ(GetManagerId(99, 1), 0);
}

TEST_F(PersonAccessTest, RandomNamesAlwaysEnd)
{
    // A nationality with names gives one of them.
    const auto english = [&] {
        std::set<std::string> names;
        TStatement st = db.Prepare("SELECT firstname FROM firstname WHERE nationality = 1");
        while (st.Next()) names.insert(st.Text(0));
        return names;
    }();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(english.count(GetRandomName("firstname", 1)), 1u);
    EXPECT_FALSE(GetRandomName("lastname", 2).empty());

    // One without names borrows another's; stored empty names do not count.
    exec("INSERT INTO lastname VALUES ('', 3)");
    const std::string borrowed = GetRandomName("lastname", 3);
    EXPECT_FALSE(borrowed.empty());
    TStatement known = db.Prepare("SELECT nationality FROM lastname WHERE lastname = ?", borrowed);
    ASSERT_TRUE(known.Next());
    EXPECT_NE(known.Int(0), 3);
    EXPECT_FALSE(World().GetRandomName("firstname", 3).empty());

    // No names at all, or a kind that is no name table: the empty text, at once.
    exec("DELETE FROM firstname");
    EXPECT_EQ(GetRandomName("firstname", 1), "");
    EXPECT_EQ(GetRandomName("person", 1), "");
    EXPECT_EQ(GetRandomName("firstname; DROP TABLE person", 1), "");
    EXPECT_GT(value("SELECT COUNT(*) FROM person"), 0);
}
