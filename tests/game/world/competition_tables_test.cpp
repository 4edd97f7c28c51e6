/*
 * Checks the SQLite tables kept for each competition, a fixtures and a league table named by its
 * id, and the lookups that read them. The tests create a table first and add rows afterwards,
 * because creating it again empties it, then compare the answers with values worked out from those
 * few rows. Several lookups are also asked about a competition that has no tables, which must read
 * as empty instead of failing. The last two tests turn to the links between competitions and to a
 * nation's competitions.
 */
#include "game/worldcore/competition_links.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/fixtures_of_day.h"
#include "world_test_db.h"

namespace {

TDateTime date(int y, int m, int d)
{
    TDateTime t;
    t.Set_DateSerial(y, m, d);
    return t;
}

class CompetitionTablesTest : public WorldDbTest {};

} // namespace

TEST_F(CompetitionTablesTest, EveryFixtureTableHasBothIndexes)
{
    for (int id : {1, 2, 12, 120})
        CreateFixturesTable(id);
    for (int id : {1, 2, 12, 120}) {
        const std::string table = FixturesTableName(id);
        // sqlite_master keeps the text of each CREATE INDEX, so the pattern depends on the column
        // list being spelled exactly like this, spaces included, and standing at the very end.
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table +
                        "' AND sql LIKE '%(dateYY, dateMM, dateDD)'"), 1) << table;
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + table +
                        "' AND sql LIKE '%(round)'"), 1) << table;
    }
    // Making a table again replaces it, old rows and all, and keeps its indexes.
    addFixture(12, 1, 2008, 8, 9, 1, 0, 1, 0, 5, 6);
    CreateFixturesTable(12);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fixtures12"), 0);
    // SQLite drops a table's indexes with the table, so both must be made anew. Indexes it builds
    // itself for key constraints have a null sql and are left out of the count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name = 'fixtures12'"), 2);
}

// SQLite refuses a BEGIN inside an open transaction, and a COMMIT would end the caller's. Both
// creators must therefore work within a transaction they did not start.
TEST_F(CompetitionTablesTest, TablesNestInsideAnOpenTransaction)
{
    exec("CREATE TABLE probe (x INTEGER)");
    exec("BEGIN");
    exec("INSERT INTO probe VALUES (1)");
    CreateFixturesTable(7);
    CreateLeagueTable(7);
    // The caller's transaction is still open and can still be undone.
    EXPECT_EQ(sqlite3_get_autocommit(db.Handle()), 0);
    // The rollback has to take back the caller's row and the new fixture table together, which
    // shows that nothing was committed on the way.
    exec("ROLLBACK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM probe"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'fixtures7'"), 0);
}

TEST_F(CompetitionTablesTest, LeagueTableNamesItsForColumn)
{
    CreateLeagueTable(3);
    exec("INSERT INTO league3 VALUES (10, 1, 2, 1, 1, 0, 4, 2, 4)");
    // FOR is an SQL keyword, so the column is named in double quotes; single quotes would make it
    // a plain string.
    EXPECT_EQ(count("SELECT \"for\" FROM league3 WHERE clubid = 10"), 4);
    EXPECT_EQ(CompetitionExists(3), 1);
    EXPECT_EQ(CompetitionExists(4), 0); // no tables at all
    // A row in either table is enough to exist. Emptying the league brings the answer to 0, and
    // the single fixture added below brings it back to 1 while the league stays empty.
    CreateLeagueTable(3);
    EXPECT_EQ(CompetitionExists(3), 0);
    CreateFixturesTable(3);
    addFixture(3, 1, 2008, 8, 9, 1, 1, 1, 0, 10, 11);
    EXPECT_EQ(CompetitionExists(3), 1);
}

TEST_F(CompetitionTablesTest, RoundsGroupsAndParticipation)
{
    CreateFixturesTable(5);
    EXPECT_EQ(GetNoofRounds(5), 0);
    addFixture(5, 1, 2008, 8, 9, 1, 1, 1, 0, 10, 11);
    addFixture(5, 2, 2008, 8, 9, 1, 2, 1, 0, 12, 13);
    // Team 10 was at home in group 1 in the first row and is at home in group 2 here, so its group
    // number is 2.
    addFixture(5, 3, 2008, 8, 16, 2, 2, 1, 0, 10, 12);
    addFixture(5, 4, 2008, 8, 16, 3, 1, 1, 0, 14, 11);
    EXPECT_EQ(GetNoofRounds(5), 3);
    EXPECT_EQ(CheckFixturesForAnotherRound(5, 2), 1);
    EXPECT_EQ(CheckFixturesForAnotherRound(5, 3), 0);
    EXPECT_EQ(CheckFixturesForTeamParticipation(5, 13), 1);
    EXPECT_EQ(CheckFixturesForTeamParticipation(5, 99), 0);
    // The last home fixture in table order decides; away only gives 0.
    EXPECT_EQ(GetMyGroupNumber(10, 5), 2);
    EXPECT_EQ(GetMyGroupNumber(11, 5), 0);
    // A missing table is empty.
    EXPECT_EQ(GetNoofRounds(6), 0);
    EXPECT_EQ(CheckFixturesForTeamParticipation(6, 10), 0);
    EXPECT_EQ(GetMyGroupNumber(10, 6), 0);
}

TEST_F(CompetitionTablesTest, FirstAndLastDates)
{
    CreateFixturesTable(8);
    EXPECT_FALSE(GetFirstFixtureDate(8).has_value());
    addFixture(8, 1, 0, 0, 0, 1, 0, 2, 1, -1, -2);          // not dated
    addFixture(8, 2, 2008, 9, 3, 1, 0, 2, 1, 10, 11);
    addFixture(8, 3, 2008, 10, 1, 2, 0, 2, 1, 12, 13);
    addFixture(8, 4, 2008, 10, 8, 2, 0, 3, 3, 13, 12);      // replay
    auto first = GetFirstFixtureDate(8);
    ASSERT_TRUE(first.has_value());
    // The undated row would sort first with 0/0/0 and must be passed over. The date is packed as
    // 2008 * 10000 + 9 * 100 + 3.
    EXPECT_EQ(first->Year * 10000 + first->Month * 100 + first->Day, 20080903);
    // With 1 the replay of 8 October is left out and 1 October is last; with 0 it counts. Any
    // other kind, such as 2 below, gives no date.
    auto main = GetLastFixtureDate(8, 1);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(main->Month * 100 + main->Day, 1001);
    auto all = GetLastFixtureDate(8, 0);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->Month * 100 + all->Day, 1008);
    EXPECT_FALSE(GetLastFixtureDate(8, 2).has_value());
    EXPECT_FALSE(GetLastFixtureDate(9, 0).has_value());
}

TEST_F(CompetitionTablesTest, WinnerText)
{
    // A doubled quote is one apostrophe in SQL. Club and nation share id 10, so only the level
    // argument decides which name comes back.
    exec("INSERT INTO club (id, name, shortname) VALUES (10, 'Harbour Town', 'Harbour'), (11, 'O''Reilly Park', 'O''Reilly')");
    exec("INSERT INTO nation (id, name, shortname) VALUES (10, 'Norland', 'NOR')");
    CreateFixturesTable(9);
    addFixture(9, 1, 2008, 9, 3, 1, 0, 3, 1, 10, 11, 1, 1, 2, 1);
    // Level at 1-1 with a shoot-out of 3-4: the away side, club 10, goes through.
    addFixture(9, 2, 2008, 9, 3, 1, 0, 3, 1, 11, 10, 1, 3, 1, 1, 3, 4);
    // Played but drawn, so there is no winner yet and both names are given, as for the unplayed
    // tie in the next row.
    addFixture(9, 3, 2008, 9, 3, 1, 0, 2, 1, 10, 11, 1, 1, 0, 0);
    addFixture(9, 4, 2008, 9, 3, 1, 0, 3, 1, 10, 11, 0, 0, 0, 0);
    // No club has id -3, so its half of the text stays empty.
    addFixture(9, 5, 2008, 9, 3, 1, 0, 3, 1, -3, 11, 0, 0, 0, 0);
    EXPECT_EQ(GetStringFixtureWinner(9, 1, 0, 0), "Harbour Town");
    EXPECT_EQ(GetStringFixtureWinner(9, 2, 0, 1), "Harbour");      // on penalties
    EXPECT_EQ(GetStringFixtureWinner(9, 3, 0, 1), "Harbour or O'Reilly");
    EXPECT_EQ(GetStringFixtureWinner(9, 4, 0, 0), "Harbour Town or O'Reilly Park");
    EXPECT_EQ(GetStringFixtureWinner(9, 5, 0, 1), " or O'Reilly");
    EXPECT_EQ(GetStringFixtureWinner(9, 1, 1, 0), "Norland");      // nation names at level 1
    EXPECT_EQ(GetStringFixtureWinner(9, 1, 2, 0), "");
    EXPECT_EQ(GetStringFixtureWinner(9, 4, 0, 2), " or ");
    EXPECT_EQ(GetStringFixtureWinner(9, 99, 0, 0), " or ");
}

TEST_F(CompetitionTablesTest, FixturesOfADayAndFinished)
{
    CreateFixturesTable(4);
    addFixture(4, 1, 2008, 9, 3, 1, 0, 2, 1, 10, 11, 1, 1, 1, 1);     // drawn, played
    addFixture(4, 2, 2008, 9, 10, 1, 0, 3, 3, 11, 10, 0);              // its replay, unplayed
    addFixture(4, 3, 2008, 9, 17, 2, 0, 2, 1, 4, 12, -1);              // waits for the replay
    // The result column reads 1 for played, 0 for unplayed and -1 for a tie whose teams are not
    // settled. FixturesTodayByComp filters on it, and 99 takes every state.
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 3), 0, 4), 0);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 3), 99, 4), 1);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 3), 1, 4), 1);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 10), 0, 4), 1);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 4), 99, 4), 0);
    EXPECT_EQ(FixturesTodayByComp(date(2008, 9, 3), 99, 40), 0);
    // Only a replay and a waiting tie are left: finished.
    EXPECT_EQ(CheckFixturesFinished(4), 1);
    // An ordinary unplayed tie, unlike the two rows above, keeps the competition open.
    addFixture(4, 4, 2008, 9, 17, 2, 0, 2, 1, 13, 14, 0);
    EXPECT_EQ(CheckFixturesFinished(4), 0);
    EXPECT_EQ(CheckFixturesFinished(40), 1);
}

TEST_F(CompetitionTablesTest, FirstLegRow)
{
    CreateFixturesTable(6);
    addFixture(6, 1, 2008, 9, 3, 1, 0, 4, 1, 11, 10, 1, 1, 2, 1);
    addFixture(6, 2, 2008, 9, 10, 1, 0, 5, 2, 10, 11, 0);
    // The first leg is looked up with the second leg's teams, 10 at home to 11, and is found with
    // them the other way round. Its scores come back as stored, 2 for team 11 and 1 for team 10.
    auto row = FindFirstLegRow(6, 1, 10, 11);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->id, 1);
    EXPECT_EQ(row->score1, 2);
    EXPECT_EQ(row->score2, 1);
    // Both legs belong to round 1, so round 2 has none.
    EXPECT_FALSE(FindFirstLegRow(6, 2, 10, 11).has_value());
}

TEST_F(CompetitionTablesTest, PromotionLinks)
{
    // Each row leads from its second value to its fourth, and the third tells the kind of link.
    // Into 30, code 101 gives the previous competition 21 and code 102 the continuation 22, while
    // the plain 1 from 20 is ignored.
    exec("INSERT INTO promotionplaces VALUES (1, 20, 1, 30), (2, 21, 101, 30), (3, 22, 102, 30),"
         " (4, 30, 5, 40), (5, 30, 103, 41), (6, 30, 104, 42)");
    EXPECT_EQ(ParentCompetition(30), 30);
    EXPECT_EQ(ParentCompetition(20), 0);
    EXPECT_EQ(GetPrevCompetitionId(30), 21);
    EXPECT_EQ(GetPrevLeagueContinuationCompetitionId(30), 22);
    // Three rows leave 30, and only the one with code 103 names the next competition: 41, not 40
    // or 42.
    EXPECT_EQ(GetNextCompetitionId(30), 41);
    EXPECT_EQ(GetNextCompetitionId(20), 0);
    EXPECT_EQ(GetPrevCompetitionId(41), 30);
    EXPECT_EQ(GetPrevCompetitionId(99), 0);
}

TEST_F(CompetitionTablesTest, NationCompetitions)
{
    addCompetition(1, "Norland League", 0, 0, 5, 0, 1);
    addCompetition(2, "Norland Second", 0, 0, 5, 0, 0);
    addCompetition(3, "Norland Cup", 0, 0, 5, 1, 1);
    addCompetition(4, "Continental Cup", 1, 0, 5, 1, 1);
    addCompetition(5, "Eastland League", 0, 0, 6, 0, 0);
    // Only competition 1 is an active league of nation 5: the second league is inactive and the
    // others are cups.
    EXPECT_EQ(GetTopDivisionByNationId(5), 1);
    EXPECT_EQ(GetTopDivisionByNationId(6), 0); // its only league is not active
    EXPECT_EQ(GetTopDivisionByNationId(7), 0);

    // Competitions alone are not enough; the nation also needs a club. With 1 as second argument
    // something must be in play too, and one fixture in the cup's table satisfies that below.
    EXPECT_EQ(ClubCompetitionInThisNationCheck(5, 0), 0); // no club yet
    exec("INSERT INTO club (id, name, nation) VALUES (1, 'North End', 5)");
    EXPECT_EQ(ClubCompetitionInThisNationCheck(5, 0), 1);
    EXPECT_EQ(ClubCompetitionInThisNationCheck(5, 1), 0); // nothing in play
    CreateFixturesTable(3);
    addFixture(3, 1, 2008, 9, 3, 1, 0, 3, 1, 1, 2);
    EXPECT_EQ(ClubCompetitionInThisNationCheck(5, 1), 1);
    EXPECT_EQ(ClubCompetitionInThisNationCheck(8, 0), 0);  // no competition at all
}
