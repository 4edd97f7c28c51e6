// Person selection and the person queries on a career made from the small
// test world.
#include "game/model/person_writes.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_queries.h"
#include "game/world/person_selections.h"
#include "test_world_career.h"

#include <algorithm>

namespace {

// Checks that persons are loaded, selected and written as the database holds them. SelectPerson
// and its relatives fill the shared TPerson::list, which the tests read right after each call,
// since the next selection replaces it. The last argument of SelectPerson chooses between the
// tables as they are now (0) and the quick rows (1), which keep the state of the moment they were
// taken. Most tests therefore change a row, load again, and compare with the same question asked
// in plain SQL.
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
    // Gives person 5 rows in the health, contract and statistics tables, which the updates below
    // need.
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
    // The returned person is also the only entry of the shared list.
    EXPECT_EQ(TPerson::list.Count(), 1u);

    // A failed selection returns null but still leaves a list, an empty one, so the person loaded
    // before is gone from it.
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
    // The table holds 77 for person 5. The 50 he shows instead tells that his health row was not
    // read.
    EXPECT_FLOAT_EQ(TPerson::list.First()->m_EnergyF, 50.0f);
}

TEST_F(PersonAccessTest, SquadTakesLoanInsAndLeavesLoanOutsAndManagers)
{
    // Person 10 belongs to club 1 and is on loan at club 4.
    ASSERT_EQ(value("SELECT onloanto FROM person WHERE id = 10 AND club = 1"), 4);
    // A player-manager plays; the manager does not.
    exec("UPDATE person SET classification = 1 WHERE id = 22");
    // Full load from the tables: person 10 is missing at the club that owns him while his loan
    // lasts.
    SelectPerson(1, PersonSelect::ClubSquad, 0);
    auto squad = asSet(idsOf(TPerson::list));
    EXPECT_EQ(squad.count(10), 0u);
    EXPECT_EQ(squad.count(22), 1u);
    EXPECT_EQ(squad.count(value("SELECT id FROM person WHERE club = 1 AND classification = 2")), 0u);
    EXPECT_EQ(squad, asSet(ids("SELECT id FROM person WHERE club = 1 AND classification < 2 AND onloanto = 0")));

    SelectPerson(4, PersonSelect::ClubSquad, 0);
    squad = asSet(idsOf(TPerson::list));
    EXPECT_EQ(squad.count(10), 1u);
    // The club's own players who are not out on loan, plus the one loan-in, person 10.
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
    // Quick squads come in order of id.
    EXPECT_TRUE(std::is_sorted(TPerson::list.begin(), TPerson::list.end(),
                               [](const auto& a, const auto& b) { return a->m_Id < b->m_Id; }));
    // The quick rows stay as they were read until they are taken again.
    exec("UPDATE person SET onloanto = 0 WHERE id = 10");
    // The loan has ended in the table, but the quick rows still place person 10 at club 4.
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    // Taking the rows again moves him back to club 1, for both clubs' squads.
    makeQuickTable();
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 0u);
    SelectPerson(1, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    ASSERT_TRUE(SelectPerson(10, PersonSelect::ById, 1));
    EXPECT_EQ(SelectPerson(10, PersonSelect::ById, 1)->m_Club, 1);
    // A deferred day takes the rows at its first quick load.
    exec("UPDATE person SET onloanto = 4 WHERE id = 10");
    // Deferring takes nothing yet. The rows are read at the quick load below, so the loan set just
    // before is in them, while the change made after that load is not.
    DeferQuickPersonSnapshot();
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    exec("UPDATE person SET onloanto = 0 WHERE id = 10");
    SelectPerson(4, PersonSelect::ClubSquad, 1);
    EXPECT_EQ(asSet(idsOf(TPerson::list)).count(10), 1u);
    // Puts the loan back and takes the rows again, so tables and quick rows agree for the squad
    // loader below.
    exec("UPDATE person SET onloanto = 4 WHERE id = 10");
    makeQuickTable();
    // The club's squad loader goes through the same selection.
    SelectPerson(1, PersonSelect::ClubSquad, 0);
    const auto own = asSet(idsOf(TPerson::list));
    TClub::Ptr club = TClub::CreateQuick(1, 80, 1, 0, 0);
    std::set<int> loaded;
    // Compares positive ids only; other entries of the squad are passed over.
    for (const auto& p : club->l_Squad)
        if (p->m_Id > 0) loaded.insert(p->m_Id);
    EXPECT_EQ(loaded, own);
}

// A match day's snapshot of the clubs it expects gives their squads as the
// snapshot of everyone would (loan-ins included, as they were when taken);
// any other quick load reads its rows when it comes.
TEST_F(PersonAccessTest, SquadSnapshotOfSomeClubsServesThemAsTakenAndReadsTheRestWhenLoaded)
{
    ASSERT_EQ(value("SELECT onloanto FROM person WHERE id = 10 AND club = 1"), 4);
    rankEveryone();
    // Returns a squad as pairs of id and rank in list order, so a comparison covers who is in it,
    // the values as they were read, and the order.
    auto quickSquad = [](int club) {
        SelectPerson(club, PersonSelect::ClubSquad, 1);
        std::vector<std::pair<int, float>> rows;
        for (const auto& p : TPerson::list) rows.emplace_back(p->m_Id, p->m_GlobalRankF);
        return rows;
    };
    makeQuickTable();
    // The reference squads, from a snapshot of everyone.
    const auto full1 = quickSquad(1), full4 = quickSquad(4), full16 = quickSquad(16);
    ASSERT_FALSE(full1.empty());
    // Makes sure that person 264 is in the reference squad of club 16, exactly once, before the
    // squads are compared.
    ASSERT_EQ(std::count_if(full16.begin(), full16.end(), [](const auto& r) { return r.first == 264; }), 1);

    // Club 9999 has no players; asking for it must do no harm and give an empty squad.
    TakeQuickSquadSnapshot({1, 4, 16, 9999});
    // Changes both things a late read would show: the loan that puts person 10 in club 4's squad,
    // and the ranks. Squads equal to the reference therefore come from the snapshot.
    exec("UPDATE person SET onloanto = 0, globalrankF = 1.5 WHERE id = 10; UPDATE person SET globalrankF = 2.5 "
         "WHERE club = 16 OR club = 2");
    EXPECT_EQ(quickSquad(4), full4);
    EXPECT_EQ(quickSquad(1), full1);
    EXPECT_EQ(quickSquad(16), full16);
    EXPECT_TRUE(quickSquad(9999).empty());
    // Club 2 was not expected: read when loaded, then kept as read.
    const auto two = quickSquad(2);
    ASSERT_FALSE(two.empty());
    for (const auto& [id, rank] : two) EXPECT_FLOAT_EQ(rank, 2.5f);
    exec("UPDATE person SET globalrankF = 3.5 WHERE club = 2");
    // Once read, the squad is kept: the later rank of 3.5 does not appear.
    EXPECT_EQ(quickSquad(2), two);
    // One person: as he is now.
    ASSERT_TRUE(SelectPerson(10, PersonSelect::ById, 1));
    EXPECT_FLOAT_EQ(TPerson::list.First()->m_GlobalRankF, 1.5f);
    EXPECT_EQ(TPerson::list.Count(), 1u);
}

// A squad's health, contract and statistics come with one query: every
// person gets his own row of each table asked for, and keeps what he had
// where a table is not asked for or has no row of his.
TEST_F(PersonAccessTest, ExtraTablesOfManyPersonsInOneQuery)
{
    for (int id : {5, 6, 7}) world_->addPersonRows(id);
    // The values are built from the id, so a row handed to the wrong person shows up.
    exec("UPDATE personhealth SET energy = id + 0.5, confidence = id * 2, injurytype = 1, injurylength = id");
    exec("UPDATE personcontract SET wage = id * 100, transferlisted = 1");
    // Each table gets its own values too: person 5 has 5 * 10 + 2 = 52 goals in table 2, with a
    // ban of 3 and a last form value of 7.
    for (int t = 0; t < StatsIndex::Count; ++t)
        exec(std::string("UPDATE ") + StatsTableName(t) + " SET goals = id * 10 + " + std::to_string(t) +
             ", currentban = " + std::to_string(t + 1) + ", form4 = id + " + std::to_string(t));
    exec("UPDATE personstatsinternational SET selected = id * 1000");

    // Person 8 has no rows of these tables.
    std::vector<TPerson::Ptr> made;
    // Plain pointers for the call; the shared pointers in made keep the persons alive.
    std::vector<TPerson*> persons;
    // The order is not that of the ids, and person 8 without rows stands in between. Rows have to
    // be matched by id, not by position.
    for (int id : {7, 8, 5, 6}) {
        made.push_back(std::make_shared<TPerson>());
        made.back()->m_Id = id;
        persons.push_back(made.back().get());
    }
    // Fills the fields with -1, which no row holds, so a field that was not read can be told from
    // one that was.
    auto reset = [&] {
        for (TPerson* p : persons) {
            p->m_EnergyF = -1.0f;
            p->m_InjuryLength = -1;
            p->m_Wage = -1;
            p->m_Goals.fill(-1);
            p->m_CurrentBan.fill(-1);
            for (auto& form : p->m_Form) form.fill(-1);
            p->m_InternationalSelection = -1;
        }
    };
    // Which tables are asked for, and the set of statistics tables that k stands for.
    struct Case {
        bool health, contract;
        int k;
        std::set<int> stats;
    };
    // k = 0 reads all five statistics tables and -1 none. 1 and 2 each read their own table and
    // table 4 as well, while 3 and 4 read just their own.
    const Case cases[] = {{true, true, 0, {0, 1, 2, 3, 4}}, {true, false, 1, {1, 4}}, {false, true, 2, {2, 4}},
                          {false, false, 3, {3}},           {true, false, 4, {4}},    {true, true, -1, {}}};
    for (const auto& c : cases) {
        reset();
        TPerson::SelectExtraTablesAll(persons, c.health, c.contract, c.k);
        for (TPerson* p : persons) {
            // Person 8 keeps his -1 values in every case.
            const bool rows = p->m_Id != 8;
            const std::string where = std::to_string(p->m_Id) + " k " + std::to_string(c.k);
            EXPECT_FLOAT_EQ(p->m_EnergyF, rows && c.health ? p->m_Id + 0.5f : -1.0f) << where;
            EXPECT_EQ(p->m_InjuryLength, rows && c.health ? p->m_Id : -1) << where;
            EXPECT_EQ(p->m_Wage, rows && c.contract ? p->m_Id * 100 : -1) << where;
            for (int t = 0; t < StatsIndex::Count; ++t) {
                const bool read = rows && c.stats.count(t) != 0;
                EXPECT_EQ(p->m_Goals[t], read ? p->m_Id * 10 + t : -1) << where << " table " << t;
                EXPECT_EQ(p->m_CurrentBan[t], read ? t + 1 : -1) << where << " table " << t;
                EXPECT_EQ(p->m_Form[t][4], read ? p->m_Id + t : -1) << where << " table " << t;
            }
            // This value comes from table 3 alone, so it is read for k = 0 and k = 3.
            EXPECT_EQ(p->m_InternationalSelection, rows && c.stats.count(3) ? p->m_Id * 1000 : -1) << where;
        }
    }

    // A table the career lacks costs only its own values.
    exec("DROP TABLE personstatscontinent");
    reset();
    TPerson::SelectExtraTablesAll(persons, true, true, 0);
    EXPECT_EQ(persons[2]->m_Goals[StatsIndex::Continental], -1);
    // persons[2] is person 5, by the order in which the list was made: 5 * 10 + 1 = 51 for the
    // cup. The tables that are still there load as before.
    EXPECT_EQ(persons[2]->m_Goals[StatsIndex::Cup], 51);
    EXPECT_EQ(persons[2]->m_Wage, 500);
    EXPECT_FLOAT_EQ(persons[2]->m_EnergyF, 5.5f);
}

// What the writes store, a load reads back; one set of statements serves
// many persons, and a single table's write leaves the others alone.
TEST_F(PersonAccessTest, PersonWritesStoreWhatTheLoadReads)
{
    for (int id : {5, 6}) world_->addPersonRows(id);
    // One object for both persons, so the second round also shows that nothing of the first person
    // stays behind in its statements.
    TPersonWrites writes;
    for (int id : {5, 6}) {
        TPerson p;
        p.m_Id = id;
        // Values depend on the id, so one person's data stored under the other would be noticed.
        p.m_EnergyF = 40.25f + id;
        p.m_Confidence = 3.5f;
        p.m_InjuryType = 2;
        p.m_InjuryLength = id;
        for (int t = 0; t < StatsIndex::Count; ++t) {
            p.m_Goals[t] = id * 10 + t;
            p.m_AverageRating[t] = 7 * t;
            p.m_Form[t] = {1, 2, 3, 4, id + t};
        }
        p.m_InternationalSelection = 2454000 + id;
        p.m_AbConsistency = 60 + id;
        p.m_AbAggression = 30 + id;
        writes.Health(p);
        // The 0 stands for all five statistics tables, as k does in the load.
        writes.Stats(p, 0);
        writes.ConsistencyAggression(p);

        // A fresh person, so the values compared below come from the tables and not from p.
        TPerson back;
        back.m_Id = id;
        back.SelectPersonExtraTables(0);
        EXPECT_FLOAT_EQ(back.m_EnergyF, p.m_EnergyF);
        EXPECT_FLOAT_EQ(back.m_Confidence, 3.5f);
        EXPECT_EQ(back.m_InjuryType, 2);
        EXPECT_EQ(back.m_InjuryLength, id);
        EXPECT_EQ(back.m_Goals, p.m_Goals);
        EXPECT_EQ(back.m_AverageRating, p.m_AverageRating);
        EXPECT_EQ(back.m_Form, p.m_Form);
        EXPECT_EQ(back.m_InternationalSelection, p.m_InternationalSelection);
        // These two abilities are columns of person and not of the extra tables, so they are read
        // directly.
        EXPECT_EQ(value("SELECT consistency FROM person WHERE id = " + std::to_string(id)), 60 + id);
        EXPECT_EQ(value("SELECT aggression FROM person WHERE id = " + std::to_string(id)), 30 + id);
    }
    // The content of two other statistics tables before a write that is meant for one.
    const std::string untouched = world_->dump("personstatscup") + world_->dump("personstatscareer");
    TPerson p;
    p.m_Id = 5;
    p.m_Goals.fill(99);
    // Names a single table, where Stats with 0 above wrote them all. The person is nearly empty,
    // so a write to the other tables would show in the dumps.
    p.UpdateStats(0, StatsIndex::International);
    EXPECT_EQ(value("SELECT goals FROM personstatsinternational WHERE id = 5"), 99);
    EXPECT_EQ(world_->dump("personstatscup") + world_->dump("personstatscareer"), untouched);
}

TEST_F(PersonAccessTest, BestOfANationalityInOrder)
{
    // The ranks are spread in steps of 0.1, so the order by rank can be checked.
    rankEveryone();
    exec("UPDATE person SET nationality = 1 WHERE classification = 0");
    const int players = value("SELECT COUNT(*) FROM person WHERE nationality = 1 AND classification = 0");
    // There must be more players than the list takes, or the limit of 250 would not be tested.
    ASSERT_GT(players, 250);

    SelectPerson(1, PersonSelect::BestOfNation, 0);
    ASSERT_EQ(TPerson::list.Count(), 250u);
    float lowest = 1000.0f;
    for (std::size_t i = 0; i < TPerson::list.Count(); ++i) {
        const auto& p = TPerson::list[i];
        EXPECT_EQ(p->m_Classification, 0);
        if (i > 0) EXPECT_GE(TPerson::list[i - 1]->m_GlobalRankF, p->m_GlobalRankF);
        // The rank of the weakest player selected, needed for the count below.
        lowest = std::min(lowest, p->m_GlobalRankF);
    }
    // If the list holds the best 250, exactly 249 players rank above its weakest. The added 0.001
    // keeps float rounding from counting him as above himself; it is far smaller than the step of
    // 0.1 between ranks.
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
    // Makes club 3's manager unattached and takes club 4's out of the simulation, so each filter
    // below has somebody to leave out.
    exec("UPDATE person SET club = 0 WHERE id = (SELECT id FROM person WHERE club = 3 AND classification = 2)");
    exec("UPDATE person SET simulate = 0 WHERE id = (SELECT id FROM person WHERE club = 4 AND classification = 2)");
    const auto managers = ids("SELECT id FROM person WHERE classification IN (1, 2)");
    struct Case {
        int simulated, unattached;
        std::string where;
    };
    // The two switches and the SQL condition each combination stands for; both together must both
    // hold.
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
    // The sets compared above would hide a manager listed twice; the count does not.
    EXPECT_EQ(TPerson::list.Count(), managers.size());

    EXPECT_EQ(GetNextPersonID(), value("SELECT MAX(id) FROM person") + 1);
    exec("DELETE FROM person");
    // With no persons there is no highest id, and numbering starts at 1.
    EXPECT_EQ(GetNextPersonID(), 1);
}

TEST_F(PersonAccessTest, DatesStatisticsAndAbilities)
{
    // The date of joining the club is filled in so that kind 4, which gives the zero date below,
    // cannot pass just because the columns are empty.
    exec("UPDATE person SET dobyear = 1985, dobmonth = 3, dobday = 9, contractstartyear = 2007, contractstartmonth = 7, "
         "contractstartday = 1, contractendyear = 2010, contractendmonth = 6, contractendday = 30, "
         "joinedclubyear = 1, joinedclubmonth = 5, joinedclubday = 5 WHERE id = 5");
    struct DateCase {
        int kind, y, m, d;
    };
    // Kind 1 is the birth date, 2 the start and 3 the end of the contract. Other kinds give a date
    // of zeros, as does an unknown person.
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
    // One row of texts for the table: the title first, the form as entry 12 and the average rating
    // as entry 13.
    ASSERT_EQ(stats.size(), 14u);
    EXPECT_EQ(stats[0], "League");
    EXPECT_EQ(stats[1], "0");
    EXPECT_EQ(stats[12], "0-0-0-0-0");
    // No matches gives 0.0; there is no division by zero.
    EXPECT_EQ(stats[13], "0.0");
    exec("UPDATE personstatscareer SET started = 2, sub = 1, goals = 4, yellows = 2, reds = 1, averagerating = 20, "
         "form0 = 6, form4 = 8 WHERE id = 5");
    stats = GetPlayerStats(5, 4);
    ASSERT_EQ(stats.size(), 14u);
    EXPECT_EQ(stats[0], "Club Career");
    // Appearances are starts and substitutions together: 2 + 1 = 3. The average below divides the
    // stored rating sum by the same 3.
    EXPECT_EQ(stats[1], "3");
    EXPECT_EQ(stats[2], "1");
    EXPECT_EQ(stats[3], "4");
    EXPECT_EQ(stats[10], "2"); // yellows before reds
    EXPECT_EQ(stats[11], "1");
    EXPECT_EQ(stats[12], "6-0-0-0-8");
    EXPECT_EQ(stats[13], "6.6"); // 20 / 3 cut, not rounded
    EXPECT_EQ(GetPlayerStats(5, 3)[0], "International");
    // Kinds run from 0 to 4. Others give an empty list, and so does a person without a row.
    EXPECT_TRUE(GetPlayerStats(5, 5).empty());
    EXPECT_TRUE(GetPlayerStats(5, -1).empty());
    EXPECT_TRUE(GetPlayerStats(6, 0).empty());

    exec("UPDATE person SET tacklingF = 99.2, dribblingF = 98.9, weakfootF = 12.5, potentialF = 99.0, "
         "determination = 64 WHERE id = 5");
    // Abilities are cut to whole numbers, except that anything above 99 reads 100: 99.2 gives 100,
    // while 98.9 gives 98 and exactly 99.0 stays 99.
    EXPECT_EQ(GetPersonAbilityData(5, 1), 100);
    EXPECT_EQ(GetPersonAbilityData(5, 4), 98);
    EXPECT_EQ(GetPersonAbilityData(5, 16), 12);
    EXPECT_EQ(GetPersonAbilityData(5, 17), 99);
    EXPECT_EQ(GetPersonAbilityData(5, 20), 64);
    // The numbers run from 1 to 20; 0, 21 and an unknown person give 0.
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
    // The known name wins unless it is blank or the word None. Otherwise first and last name are
    // joined, or the last alone if asked for. If one of the two is empty, the other stands by
    // itself without a stray space.
    const Case cases[] = {
        {"Ann", "Lee", "Annie", 0, "Annie"}, {"Ann", "Lee", "None", 0, "Ann Lee"}, {"Ann", "Lee", " ", 1, "Lee"},
        {"", "Lee", "", 0, "Lee"},           {"Ann", "", "", 1, "Ann"},            {"Ann", "O'Hara", "", 0, "Ann O'Hara"},
    };
    for (const auto& c : cases) {
        // The names are bound as parameters, so the apostrophe in O'Hara needs no escaping.
        TStatement st = db.Prepare("UPDATE person SET firstname = ?, lastname = ?, knownname = ? WHERE id = 5",
                                   c.first, c.last, c.known);
        ASSERT_EQ(st.Run(), SQLITE_OK);
        EXPECT_EQ(GetPersonName(5, c.lastOnly), c.expected) << c.first << "/" << c.last << "/" << c.known;
        // The World() call must give the same name as the free function.
        EXPECT_EQ(World().GetPersonName(5, c.lastOnly), c.expected);
    }
    EXPECT_EQ(GetPersonName(99999, 0), "");

    PlayerId = 10; // on loan from club 1 at club 4
    // The current club is the loan club while a loan lasts, otherwise the club that owns him.
    EXPECT_EQ(GetCurrentClubId(), 4);
    PlayerId = 5;
    EXPECT_EQ(GetCurrentClubId(), 1);

    // The second argument picks the role: 0 finds classification 2 and 1 finds classification 3. A
    // club without such a person gives 0.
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
    // The choice is random, so the test draws several times and checks that the name belongs to
    // the nationality, not which one it is.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(english.count(GetRandomName("firstname", 1)), 1u);
    EXPECT_FALSE(GetRandomName("lastname", 2).empty());

    // One without names borrows another's; stored empty names do not count.
    exec("INSERT INTO lastname VALUES ('', 3)");
    const std::string borrowed = GetRandomName("lastname", 3);
    EXPECT_FALSE(borrowed.empty());
    // Looks up where the borrowed name came from; it must be stored under another nationality.
    TStatement known = db.Prepare("SELECT nationality FROM lastname WHERE lastname = ?", borrowed);
    ASSERT_TRUE(known.Next());
    EXPECT_NE(known.Int(0), 3);
    EXPECT_FALSE(World().GetRandomName("firstname", 3).empty());

    // No names at all, or a kind that is no name table: the empty text, at once.
    exec("DELETE FROM firstname");
    // With the table empty there is no nationality to borrow from, and the search has to end
    // instead of trying on.
    EXPECT_EQ(GetRandomName("firstname", 1), "");
    // An existing table that holds no names is refused in the same way.
    EXPECT_EQ(GetRandomName("person", 1), "");
    EXPECT_EQ(GetRandomName("firstname; DROP TABLE person", 1), "");
    // The person table still has its rows, so the text after the semicolon above was not run as
    // SQL.
    EXPECT_GT(value("SELECT COUNT(*) FROM person"), 0);
}
