// Club and national-team loads, the family loaders, the club queries and
// the regions, on a career made from the small test world.
#include "app/locale.h"
#include "game/world/club_regions.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "support/world_db.h"
#include "test_world_career.h"

#include <cmath>

namespace {

class ClubSelectionsTest : public TestWorldCareer {};

} // namespace

TEST_F(ClubSelectionsTest, FullAndLightLoadsAgreeAndMissingRowsGiveNull)
{
    exec("UPDATE club SET financialstatus = 77, region = 2, bteamof = 3 WHERE id = 4");
    const TClub::Ptr full = SelectClub(4, SquadMode::None, 0);
    ASSERT_TRUE(full);
    EXPECT_EQ(TClub::list.Count(), 1u);
    EXPECT_EQ(full->m_Name, "Dunmore Wanderers");
    EXPECT_EQ(full->m_ShortName, "Dunmore");
    EXPECT_EQ(full->m_Nation, 1);
    EXPECT_EQ(full->m_FinancialStatus, 77); // the column is spelled financialstatus
    EXPECT_EQ(full->m_Region, 2);
    EXPECT_EQ(full->m_BTeamOf, 3);
    EXPECT_EQ(full->m_Competition[0], 11);
    EXPECT_EQ(full->m_Kit[0].m_Style, GetDatabaseInt("homekittype", "club", 4));
    EXPECT_EQ(full->m_Kit[3].m_SocksCol, GetDatabaseInt("keeperkitsockscol", "club", 4));
    EXPECT_EQ(full->m_ManagerId, value("SELECT id FROM person WHERE club = 4 AND classification = 2"));
    EXPECT_EQ(full->m_NationalTeam, 0);
    EXPECT_TRUE(full->l_Squad.Empty());

    const TClub::Ptr light = SelectClub(4, SquadMode::None, 1);
    ASSERT_TRUE(light);
    EXPECT_EQ(TClub::list.Count(), 1u); // the single loaders empty the list
    EXPECT_EQ(light->m_Id, full->m_Id);
    EXPECT_EQ(light->m_Strength, full->m_Strength);
    EXPECT_EQ(light->m_NationalTeam, full->m_NationalTeam);
    EXPECT_TRUE(light->m_Name.empty());

    EXPECT_EQ(SelectClub(999, SquadMode::None, 0), nullptr);
    EXPECT_TRUE(TClub::list.Empty());
    EXPECT_EQ(SelectNationalTeam(999, SquadMode::None, 1), nullptr);
    EXPECT_TRUE(TClub::list.Empty());

    // National teams: tla as six-letter name, rivals from the nation, coach as manager.
    exec("UPDATE nation SET rivalnation1 = 4 WHERE id = 2");
    const TClub::Ptr spain = SelectNationalTeam(2, SquadMode::None, 0);
    ASSERT_TRUE(spain);
    EXPECT_EQ(spain->m_Name, "Spain");
    EXPECT_EQ(spain->m_SixLetterName, "ESP");
    EXPECT_EQ(spain->m_Nation, 2);
    EXPECT_EQ(spain->m_RivalClub[0], 4);
    EXPECT_EQ(spain->m_NationalTeam, 1);
    EXPECT_EQ(spain->m_ManagerId, value("SELECT id FROM person WHERE club = 2 AND classification = 3"));
    EXPECT_GT(spain->m_ManagerId, 0);
    const TClub::Ptr spainLight = SelectNationalTeam(2, SquadMode::None, 1);
    ASSERT_TRUE(spainLight);
    EXPECT_EQ(spainLight->m_Strength, spain->m_Strength);
    EXPECT_EQ(spainLight->m_NationalTeam, 1);
}

TEST_F(ClubSelectionsTest, ManagersCoachesAndSquads)
{
    // Two managers: the later row's id and formation count.
    const int earlier = value("SELECT MIN(id) FROM person WHERE club = 5 AND classification = 0");
    const int later = value("SELECT id FROM person WHERE club = 5 AND classification = 2");
    ASSERT_LT(earlier, later);
    exec("UPDATE person SET classification = 2, preferredformation = 3 WHERE id = " + std::to_string(earlier));
    exec("UPDATE person SET preferredformation = 7 WHERE id = " + std::to_string(later));
    const TClub::Ptr club = SelectClub(5, SquadMode::None, 0);
    ASSERT_TRUE(club);
    EXPECT_EQ(club->m_ManagerId, later);
    ASSERT_TRUE(club->m_Formation);
    EXPECT_EQ(club->m_Formation->m_Id, 7);

    // A nation without a coach.
    exec("DELETE FROM person WHERE club = 10 AND classification = 3");
    const TClub::Ptr sweden = SelectNationalTeam(10, SquadMode::None, 0);
    ASSERT_TRUE(sweden);
    EXPECT_EQ(sweden->m_ManagerId, 0);

    // With a squad and the computer's pick: the squad is the club's players.
    const TClub::Ptr picked = SelectClub(1, SquadMode::Pick, 0);
    ASSERT_TRUE(picked);
    const auto players = asSet(ids("SELECT id FROM person WHERE ((club = 1 AND onloanto = 0) OR onloanto = 1) "
                                   "AND classification < 2"));
    std::set<int> squad;
    int starters = 0;
    for (const auto& p : picked->l_Squad) {
        if (p->m_Id > 0) squad.insert(p->m_Id);
        if (p->m_SelectionNo >= 0 && p->m_SelectionNo <= 10) ++starters;
    }
    EXPECT_EQ(squad, players);
    EXPECT_EQ(starters, 11);
}

TEST_F(ClubSelectionsTest, FamilyLoadersAndPlaceCounts)
{
    SelectClubsByDivision(11, 1);
    EXPECT_EQ(asSet(idsOf(TClub::list)), asSet(ids("SELECT id FROM club WHERE division = 11")));
    SelectClubsByDivision(12, 0); // appends
    EXPECT_EQ(TClub::list.Count(), 16u);
    for (const auto& c : TClub::list) {
        EXPECT_EQ(c->m_Strength, GetDatabaseInt("strength", "club", c->m_Id));
        EXPECT_TRUE(c->l_Squad.Empty());
    }
    SelectClubsByNation(4, 1);
    EXPECT_EQ(idsOf(TClub::list), (std::vector<int>{29, 30, 31, 32}));

    // By nation, strongest first within a nation.
    exec("UPDATE club SET strength = 70 WHERE id = 24");
    SelectClubsByContinentalComp1(34, 1);
    EXPECT_EQ(idsOf(TClub::list), (std::vector<int>{9, 10, 24, 23}));

    // Division 12: clubs 9 and 10 in the active cup 34, 11 in a missing competition.
    exec("UPDATE club SET continentalcompetition1 = 999 WHERE id = 11");
    struct Case {
        int code;
        std::vector<int> clubs;
    };
    const Case cases[] = {{101, {11, 12, 13, 14, 15, 16}}, {107, {9, 10}}, {100, {}}, {102, {}}, {103, {}},
                          {104, {}}, {105, {}}, {106, {}}, {108, {}}};
    for (const auto& c : cases) {
        SelectClubsByCondition(12, c.code, 1);
        EXPECT_EQ(asSet(idsOf(TClub::list)), asSet(c.clubs)) << "code " << c.code;
    }
    EXPECT_EQ(CountTeamsInDivision(12), 8);
    EXPECT_EQ(CountTeamsNotInContinentalComps(12), 6);
    EXPECT_EQ(CountTeamsInContinentalComps(12), 2);
    EXPECT_EQ(CountTeamsInDivision(999), 0);

    // An inactive competition counts as none.
    exec("UPDATE competition SET status = 0 WHERE id = 34");
    EXPECT_EQ(CountTeamsNotInContinentalComps(12), 8);
    EXPECT_EQ(CountTeamsInContinentalComps(12), 0);
}

TEST_F(ClubSelectionsTest, NamesPositionsRanksAndIds)
{
    testsupport::loadTestTexts();
    EXPECT_EQ(GetClubNameFromId(-12, 0), GetLocaleText("Team") + " 12");
    EXPECT_EQ(GetClubNameFromId(0, 1), "");
    EXPECT_EQ(GetClubNameFromId(3, 0), "Carrow Albion");
    EXPECT_EQ(GetClubNameFromId(3, 1), "Carrow");
    exec("UPDATE club SET shortname = '' WHERE id = 3");
    EXPECT_EQ(GetClubNameFromId(3, 1), "Carrow Albion");
    // The model reaches the names through its seam.
    EXPECT_EQ(World().GetClubNameFromId(17, 1), "Valdoro");

    const int stadium = GetDatabaseInt("stadium", "club", 7);
    EXPECT_FLOAT_EQ(GetLatitude(7), GetDatabaseFloat("latitude", "stadium", stadium));
    EXPECT_FLOAT_EQ(GetLongitude(7), GetDatabaseFloat("longitude", "stadium", stadium));
    EXPECT_NE(GetLatitude(7), 0.0f);
    EXPECT_EQ(GetLatitude(999), 0.0f);
    exec("UPDATE club SET stadium = 9999 WHERE id = 7");
    EXPECT_EQ(GetLongitude(7), 0.0f);

    // Whole parts of the ranks: 10 and 20.
    exec("UPDATE person SET club = 0 WHERE club = 32 AND classification = 0 AND id NOT IN "
         "(SELECT id FROM person WHERE club = 32 AND classification = 0 ORDER BY id LIMIT 2)");
    exec("UPDATE person SET globalrankF = 10.9 WHERE id = (SELECT MIN(id) FROM person WHERE club = 32 AND "
         "classification = 0)");
    exec("UPDATE person SET globalrankF = 20.2 WHERE id = (SELECT MAX(id) FROM person WHERE club = 32 AND "
         "classification = 0)");
    EXPECT_FLOAT_EQ(GetClubAveragePlayerRank(32), 15.0f);
    EXPECT_EQ(GetClubAveragePlayerRank(999), 0.0f);

    EXPECT_EQ(GetNextClubID(), 33);
    exec("DELETE FROM club");
    EXPECT_EQ(GetNextClubID(), 1);

    exec("CREATE TEMP TABLE tempclub (id INTEGER, nation INTEGER, simulate INTEGER);"
         "INSERT INTO tempclub VALUES (5, 1, 0), (6, 2, 1)");
    EXPECT_EQ(ClubsInThisNationCheck(1, 0), 1);
    EXPECT_EQ(ClubsInThisNationCheck(1, 1), 0);
    EXPECT_EQ(ClubsInThisNationCheck(2, 1), 1);
    EXPECT_EQ(ClubsInThisNationCheck(4, 0), 0);
}

TEST_F(ClubSelectionsTest, NextFixtureIsTheFirstUnplayedByDate)
{
    CreateFixturesTable(11);
    CreateFixturesTable(14);
    // (id, date, home, away, result) rows, out of date order.
    exec("INSERT INTO fixtures11 VALUES (1, 2008, 8, 9, 1, 0, 0, 0, 1, 2, 1, 1, 2, 1, 0, 0, 0, 0, 0),"
         "(2, 2008, 8, 30, 3, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),"
         "(3, 2008, 8, 16, 2, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
         "INSERT INTO fixtures14 VALUES (1, 2008, 8, 12, 1, 0, 3, 1, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    SelectCompetitionsAll(1);
    const TFixture::Ptr next = GetClubsNextFixture(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_CompetitionId, 14);
    EXPECT_EQ(next->m_FixtureDate.Day, 12);
    EXPECT_EQ(GetClubsNextFixture(29), nullptr);

    // The squad seam answers the date and leaves the fixture list alone.
    TFixture::list.Drop();
    TFixture::CreateQuick(77, 2010, 1, 1, 1, 0, 0, 1, 2, 11);
    const auto date = World().GetClubsNextFixtureDate(1);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->Month, 8);
    EXPECT_EQ(date->Day, 12);
    ASSERT_EQ(TFixture::list.Count(), 1u);
    EXPECT_EQ(TFixture::list.First()->m_Id, 77);
}

TEST_F(ClubSelectionsTest, RegionsSplitANationByItsStadiums)
{
    // Spain's twelve clubs: two go elsewhere; the ten left sit at latitudes
    // 49 (club 17) down to 40 (club 26), longitudes -3 (17) up to 6 (26).
    exec("UPDATE club SET nation = 99 WHERE id IN (27, 28)");
    for (int id = 17; id <= 26; ++id) {
        exec("INSERT INTO stadium (id, name, nation, latitude, longitude) VALUES (" + std::to_string(900 + id) +
             ", 'S', 2, " + std::to_string(66 - id) + ", " + std::to_string(id - 20) + ")");
        exec("UPDATE club SET stadium = " + std::to_string(900 + id) + " WHERE id = " + std::to_string(id));
    }
    exec("UPDATE stadium SET latitude = 45 WHERE id = 920"); // club 20 ties with club 21
    auto regions = [&] {
        std::vector<int> out;
        for (int id = 17; id <= 26; ++id) out.push_back(GetDatabaseInt("region", "club", id));
        return out;
    };

    // Competition 24 splits by latitude: the six lowest south (3), four
    // north (1). The cut falls between the tied clubs 20 and 21: the lower
    // id comes first and stays south.
    ASSERT_EQ(GetDatabaseInt("region", "competition", 24), 1);
    SetRegion(24);
    EXPECT_EQ(regions(), (std::vector<int>{1, 1, 1, 3, 1, 3, 3, 3, 3, 3}));
    EXPECT_EQ(GetDatabaseInt("region", "club", 27), 0); // of another nation now

    // By longitude (kind 2): the lower half east (2), the rest west (4).
    exec("UPDATE competition SET region = 2 WHERE id = 24");
    SetRegion(24);
    EXPECT_EQ(regions(), (std::vector<int>{2, 2, 2, 2, 2, 2, 4, 4, 4, 4}));
    // The count covers the division (23..28) but the whole nation is written.
    exec("UPDATE club SET region = 0");
    EXPECT_EQ(CountTeamsByRegion(24, 4), 4);
    EXPECT_EQ(CountTeamsByRegion(24, 2), 0);
    EXPECT_EQ(GetDatabaseInt("region", "club", 17), 2);

    // Seven clubs give 4 and 3; a club without a stadium sorts at the low end.
    exec("UPDATE competition SET region = 3 WHERE id = 24");
    exec("UPDATE club SET nation = 99 WHERE id IN (24, 25, 26)");
    exec("UPDATE club SET stadium = 0 WHERE id = 23");
    SetRegion(24);
    std::vector<int> seven;
    for (int id = 17; id <= 23; ++id) seven.push_back(GetDatabaseInt("region", "club", id));
    // Order: 23 (none), 22 (44), 20, 21 (45), 19, 18, 17.
    EXPECT_EQ(seven, (std::vector<int>{1, 1, 1, 3, 3, 3, 3}));

    // Not regional: every club of the nation gets 0.
    exec("UPDATE competition SET region = 0 WHERE id = 24");
    SetRegion(24);
    EXPECT_EQ(value("SELECT COUNT(*) FROM club WHERE nation = 2 AND region <> 0"), 0);
}
