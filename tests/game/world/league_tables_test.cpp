/*
 * Enters clubs and nations into league tables, loads them in standings order, and writes changed
 * rows back, checking each step against the database. SelectLeagueTable fills the program-wide
 * TLeague::list, and UpdateDbLeagueTable saves what that list holds, so a table has to be selected
 * before its order is read or its rows are changed. The lists of clubs and nations are shared in
 * the same way, and some tests drop them to get a known start. A group number of 0 selects all
 * groups together.
 */
#include "app/locale.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/league_rows.h"
#include "game/world/league_tables.h"
#include "world_test_db.h"

#include <vector>

namespace {

class LeagueTablesTest : public WorldDbTest {
protected:
    // Reads the list in memory and not the table, so it shows the state of the last
    // SelectLeagueTable.
    std::vector<int> order()
    {
        std::vector<int> ids;
        for (const auto& row : TLeague::list) ids.push_back(row->m_ClubId);
        return ids;
    }
    // The nine values go in by column position. Points are taken as given and not worked out from
    // wins and draws, so a test can set up any tie it needs.
    void row(int comp, int club, int group, int pld, int w, int d, int l, int gf, int ga, int pts)
    {
        TStatement st = db.Prepare("INSERT INTO league" + std::to_string(comp) + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                   club, group, pld, w, d, l, gf, ga, pts);
        ASSERT_EQ(st.Run(), SQLITE_OK);
    }
};

} // namespace

TEST_F(LeagueTablesTest, StandingsOrder)
{
    addCompetition(1, "League", 0, 0, 5, 0);
    CreateLeagueTable(1);
    //       club grp pld  w  d  l  gf ga pts
    row(1,   10, 1,  3, 1, 1, 1,  4, 4, 4);
    row(1,   11, 1,  3, 2, 0, 1,  5, 3, 6);
    row(1,   12, 1,  3, 1, 1, 1,  6, 6, 4); // more goals for than 10
    row(1,   13, 1,  3, 1, 1, 1,  4, 4, 4); // equal to 10 in every key
    row(1,   14, 1,  3, 0, 3, 0,  2, 2, 3);
    row(1,    9, 1,  3, 1, 1, 1,  3, 1, 4); // better difference
    SelectLeagueTable(1, 1, 1);
    // Club 11 leads with 6 points. Of the four clubs on 4 points, 9 comes first with a difference
    // of +2, then 12 with 6 goals against 4. Clubs 10 and 13 are equal in everything and stay in
    // that order.
    EXPECT_EQ(order(), (std::vector<int>{11, 9, 12, 10, 13, 14}));
    EXPECT_EQ(TLeague::m_Level, 0);

    const TLeagueTableData d = GetTableData(1, 12, 1);
    EXPECT_EQ(d.pld, 3);
    EXPECT_EQ(d.won, 1);
    EXPECT_EQ(d.drn, 1);
    EXPECT_EQ(d.lst, 1);
    EXPECT_EQ(d.gf, 6);
    EXPECT_EQ(d.ga, 6);
    EXPECT_EQ(d.pts, 4);
    // A club not in the table gives a record of zeros and no error, and so do a wrong group and a
    // competition without a table.
    const TLeagueTableData none = GetTableData(1, 99, 0);
    EXPECT_EQ(none.pld + none.won + none.drn + none.lst + none.gf + none.ga + none.pts, 0);
    EXPECT_EQ(GetTableData(1, 12, 2).pts, 0); // not in group 2
    EXPECT_EQ(GetTableData(77, 12, 0).pts, 0); // no table
}

TEST_F(LeagueTablesTest, AllZeroTableSortsByName)
{
    addCompetition(2, "League", 0, 0, 5, 0);
    addClub(1, "Zeta Rovers", "Zeta", 5);
    addClub(2, "Alpha United", "Alpha", 5);
    addClub(3, "Mid Town", "Mid", 5);
    CreateLeagueTable(2);
    InsertTeamIdsIntoLeague(2, 1, {1, 2, 3});
    SelectLeagueTable(2, 1, 1);
    EXPECT_EQ(order(), (std::vector<int>{2, 3, 1}));
    // Once a point is won the standings order holds again.
    TLeague::list[1]->m_Points = 1; // Mid
    TLeague::list[1]->m_Played = 1;
    // The edit exists only in memory until this call. Selecting first would reload the old zeros
    // over it.
    UpdateDbLeagueTable(2, 1);
    SelectLeagueTable(2, 1, 1);
    // Mid leads with its point. Zeta now stands before Alpha although both are still at zero:
    // names count only while the whole table is empty.
    EXPECT_EQ(order(), (std::vector<int>{3, 1, 2}));
}

TEST_F(LeagueTablesTest, NationsInGroupsAndAllGroupsInOneOrder)
{
    addCompetition(3, "Nations Cup", 2, 1, 0, 3, 1, 3);
    std::vector<TNation::Ptr> nations;
    for (int id = 1; id <= 10; ++id) {
        addNation(id, "Nation " + std::string(1, static_cast<char>('A' + id)), "N" + std::to_string(id), 1);
        auto n = std::make_shared<TNation>();
        n->m_Id = id;
        nations.push_back(n);
    }
    CreateLeagueTable(3);
    // Ten nations in three groups make 4, 3 and 3, filled in array order: 1 to 4, 5 to 7 and 8 to
    // 10.
    InsertNationArrayIntoLeagueGroups(3, 3, 1, nations);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league3 WHERE groupno = 1"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league3 WHERE groupno = 2"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league3 WHERE groupno = 3"), 3);
    EXPECT_EQ(count("SELECT groupno FROM league3 WHERE clubid = 5"), 2);
    // A nation entered again keeps its first row and group.
    InsertTeamIdsIntoLeagueGroups(3, 10, 0, {5});
    EXPECT_EQ(count("SELECT groupno FROM league3 WHERE clubid = 5"), 2);

    // Nobody has a point: nations in name order, all groups together.
    SelectLeagueTable(3, 0, 1);
    // The level is 1 for this competition of nations, where the club league above gave 0.
    EXPECT_EQ(TLeague::m_Level, 1);
    ASSERT_EQ(TLeague::list.Count(), 10u);
    // Short names "N1", "N10", "N2", ...: text order.
    EXPECT_EQ(order(), (std::vector<int>{1, 10, 2, 3, 4, 5, 6, 7, 8, 9}));

    exec("UPDATE league3 SET played = 1, won = 1, points = 3 WHERE clubid IN (4, 9)");
    exec("UPDATE league3 SET played = 1, drawn = 1, points = 1 WHERE clubid = 2");
    SelectLeagueTable(3, 0, 1);
    // Nations 4 and 9 sit in groups 1 and 3, yet stand side by side on 3 points, ahead of nation 2
    // with 1 point.
    EXPECT_EQ(order()[0], 4);
    EXPECT_EQ(order()[1], 9);
    EXPECT_EQ(order()[2], 2);
    SelectLeagueTable(3, 3, 1);
    // Nation 9 leads group 3 with its win. 8 stands before 10 because the order by name, which
    // would put "N10" first, no longer applies.
    EXPECT_EQ(order(), (std::vector<int>{9, 8, 10}));
}

TEST_F(LeagueTablesTest, ProgramWideListIntoOneGroup)
{
    addCompetition(5, "Nations League", 2, 1, 0, 0);
    CreateLeagueTable(5);
    InsertTeamListIntoLeague<TNation>(5, 1); // never made: nothing
    EXPECT_EQ(count("SELECT COUNT(*) FROM league5"), 0);
    for (int id : {7, 3, 9}) {
        auto n = std::make_shared<TNation>();
        n->m_Id = id;
        TNation::list.Append(n);
    }
    InsertTeamListIntoLeague<TNation>(5, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league5 WHERE groupno = 1 AND played = 0 AND points = 0"), 3);
}

TEST_F(LeagueTablesTest, ClubsIntoOneGroupAndIntoGroups)
{
    addCompetition(6, "League", 0, 0, 5, 0);
    addCompetition(7, "Cup Groups", 1, 0, 6, 3, 1, 2);
    CreateLeagueTable(6);
    CreateLeagueTable(7);
    // Dropping the list brings back the state before it was ever made, whatever an earlier test
    // left in it.
    TClub::list.Drop();
    InsertClubListIntoLeague(6, 1); // never made: nothing
    EXPECT_EQ(count("SELECT COUNT(*) FROM league6"), 0);
    std::vector<TClub::Ptr> clubs;
    for (int id : {40, 41, 42, 43, 44}) {
        auto c = std::make_shared<TClub>();
        c->m_Id = id;
        // Append hands back the pointer, so the same clubs serve both the list and the array used
        // for the groups.
        clubs.push_back(TClub::list.Append(c));
    }
    InsertClubListIntoLeague(6, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league6 WHERE groupno = 1 AND played = 0 AND points = 0"), 5);

    // Five clubs in two groups: the first group takes the one left over.
    InsertClubArrayIntoLeagueGroups(7, 2, 1, clubs);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league7 WHERE groupno = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM league7 WHERE groupno = 2"), 2);
    // Club 43 is the fourth of five. Group 1 takes 40 to 42, so he opens group 2.
    EXPECT_EQ(count("SELECT groupno FROM league7 WHERE clubid = 43"), 2);
    TClub::list.Drop();
}

TEST_F(LeagueTablesTest, UpdateInsideTheCallersTransaction)
{
    addCompetition(4, "League", 0, 0, 5, 0);
    CreateLeagueTable(4);
    InsertTeamIdsIntoLeague(4, 1, {1, 2});
    SelectLeagueTable(4, 0, 1);
    for (const auto& r : TLeague::list) {
        r->m_Played = 1;
        r->m_For = 2;
        r->m_Points = 3;
    }
    exec("BEGIN");
    // With 0 the update joins the transaction that the caller has opened, and the caller decides
    // whether it stays. The calls with 1 below run with no transaction open.
    UpdateDbLeagueTable(4, 0);
    EXPECT_EQ(sqlite3_get_autocommit(db.Handle()), 0); // nothing committed on its own
    exec("ROLLBACK");
    EXPECT_EQ(count("SELECT SUM(points) FROM league4"), 0);
    // The rollback undid the table but not the list, which still holds the new numbers. Two clubs
    // give 2 x 3 = 6 points and 2 x 2 = 4 goals.
    UpdateDbLeagueTable(4, 1);
    EXPECT_EQ(count("SELECT SUM(points) FROM league4"), 6);
    EXPECT_EQ(count("SELECT SUM(\"for\") FROM league4"), 4);
    // A table that was never loaded writes nothing.
    TLeague::list.Drop();
    EXPECT_EQ(UpdateDbLeagueTable(4, 1), 0);
}
