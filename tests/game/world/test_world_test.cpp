// The world access on the project's small test world, copied to a career file.
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/ports.h"
#include "game/model/competition.h"
#include "game/model/stadium.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_links.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/worldcore/stadium_positions.h"
#include "game/model/class_list.h"
#include "game/world/fixture_lists.h"
#include "game/world/stadium_selection.h"
#include "game/world/league_tables.h"
#include "game/world/world_services.h"
#include "game/model/text_placeholders.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// A stadium class of the shape the selection fills.
struct TestStadium {
    using Ptr = std::shared_ptr<TestStadium>;
    int m_Id = 0;
    std::string m_Name;
    std::string m_FileName;
    int m_Nation = 0;
    int m_Capacity = 0;
    float m_Longitude = 0.0f;
    float m_Latitude = 0.0f;
    // The list is static and outlives a single test, so the SelectStadium test drops it both
    // before its first selection and at its end.
    static inline TClassList<TestStadium> list;
    // Longitude comes before latitude in the parameter list. Both are floats, so a swap would
    // still compile and would show only in the position checks of the SelectStadium test.
    static Ptr Create(int id, const std::string& name, const std::string& filename, int nation, int capacity,
                      float longitude, float latitude)
    {
        auto s = std::make_shared<TestStadium>();
        s->m_Id = id;
        s->m_Name = name;
        s->m_FileName = filename;
        s->m_Nation = nation;
        s->m_Capacity = capacity;
        s->m_Longitude = longitude;
        s->m_Latitude = latitude;
        return list.Append(s);
    }
};

// Each test works on its own copy of the world file, so the UPDATE statements of one test reach
// neither the next test nor the project's file. The database handle and the model lists are
// program-wide, which is why they are reset on both sides of a test.
class TestWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes googletest skip the test body, so a world file that is
        // absent is reported here and not as a string of failed queries.
        const std::filesystem::path world = TVL_TEST_WORLD;
        ASSERT_TRUE(std::filesystem::exists(world)) << world;
        career_ = dir_.path() / "Career.db";
        std::filesystem::copy_file(world, career_);
        ASSERT_EQ(db.Open(career_.string(), 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
        // The career set-up marks what is simulated; here every nation with clubs.
        db.Query("UPDATE competition SET simulate = 1; UPDATE nation SET simulate = 1; UPDATE club SET simulate = 1;");
        InstallWorldServices();
        TCompetition::list.Drop();
        TFixture::list.Drop();
        TLeague::list.Drop();
    }
    // The database is closed here, while dir_ still exists; dir_ is destroyed later, together with
    // the fixture object.
    void TearDown() override
    {
        TCompetition::list.Drop();
        TFixture::list.Drop();
        TLeague::list.Drop();
        // The world port goes back to its null version.
        SetWorld(nullptr);
        db.Close();
    }
    // Gives -1 when the statement cannot be prepared or has no row, so a failed query does not
    // pass for a count of zero.
    int count(const std::string& sql)
    {
        TStatement st = db.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }

    testsupport::TempDir dir_;
    std::filesystem::path career_;
};

TDateTime date(int y, int m, int d)
{
    TDateTime t;
    t.Set_DateSerial(y, m, d);
    return t;
}

} // namespace

TEST_F(TestWorldTest, CompetitionsAndTheirLinks)
{
    SelectCompetitionsAll(0);
    const int all = count("SELECT COUNT(*) FROM competition");
    // Guards the comparison below, which two zeros would also satisfy.
    ASSERT_GT(all, 10);
    EXPECT_EQ(static_cast<int>(TCompetition::list.Count()), all);

    // Nothing is in play before fixtures exist.
    SelectCompetitionsByCreation();
    EXPECT_TRUE(TCompetition::list.Empty());

    EXPECT_EQ(GetTopDivisionByNationId(1), 11);
    EXPECT_EQ(GetTopDivisionByNationId(2), 21);
    EXPECT_EQ(GetTopDivisionByNationId(21), 0); // national team only
    EXPECT_EQ(ClubCompetitionInThisNationCheck(1, 0), 1);
    EXPECT_EQ(ClubCompetitionInThisNationCheck(1, 1), 0);
    EXPECT_EQ(ClubCompetitionInThisNationCheck(21, 0), 0);

    // The play-offs feed the first division back (place 103); the trophy is
    // fed by the first division's named places.
    EXPECT_EQ(GetNextCompetitionId(13), 11);
    EXPECT_EQ(GetPrevCompetitionId(15), 11);
    EXPECT_EQ(GetPrevLeagueContinuationCompetitionId(15), 11); // place 107; 100 does not count
    EXPECT_EQ(ParentCompetition(31), 31);
    EXPECT_EQ(ParentCompetition(24), 0);

    SelectClubCompetitionsByContinentId(6, 1);
    std::vector<int> continental;
    for (const auto& c : TCompetition::list) continental.push_back(c->m_Id);
    // Comparing whole vectors checks the order of the list as well as its members.
    EXPECT_EQ(continental, (std::vector<int>{31, 32, 33, 34}));
}

TEST_F(TestWorldTest, EveryCompetitionGetsItsTablesAndIndexes)
{
    // The ids are collected first and the statement ends with its block, so no read of the
    // database is open while the tables are being created.
    std::vector<int> ids;
    {
        TStatement st = db.Prepare("SELECT id FROM competition");
        while (st.Next()) ids.push_back(st.Int(0));
    }
    for (int id : ids) {
        CreateFixturesTable(id);
        CreateLeagueTable(id);
    }
    for (int id : ids) {
        const std::string t = FixturesTableName(id);
        // SQLite stores a null sql for the indexes it makes itself for primary keys and unique
        // columns. Leaving those out counts only the two indexes created by explicit statements.
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"
                        " AND tbl_name = '" + t + "'"), 2) << t;
    }
    EXPECT_EQ(count("PRAGMA integrity_check") , 0); // "ok" reads as 0

    // A league of the first division's clubs, nobody with a point: name order.
    std::vector<int> clubs;
    {
        TStatement st = db.Prepare("SELECT id FROM club WHERE division = 11 ORDER BY id");
        while (st.Next()) clubs.push_back(st.Int(0));
    }
    // Four clubs make at least two fixtures, so the counts below cover more than a single row.
    ASSERT_GE(clubs.size(), 4u);
    TFixture::list.Make();
    int fid = 0;
    // Pairs neighbours in the id order and leaves out a last odd club: five clubs give the pairs
    // 0-1 and 2-3, and fid ends at 2.
    for (std::size_t i = 0; i + 1 < clubs.size(); i += 2)
        TFixture::Create(++fid, 2008, 8, 9, 1, 0, 1, 0, clubs[i], clubs[i + 1], 0, 0, 0, 0, 0, 0, 0, 0, 11, 0);
    InsertFixtureListIntoDb(11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fixtures11"), fid);
    // Before any result is stored the match day is found with 0 and with 99. Once the fixtures are
    // played, 0 no longer finds it while 99 still does, as the end of this test checks.
    EXPECT_EQ(FixturesToday(date(2008, 8, 9), 0, 1), 1);
    EXPECT_EQ(FixturesToday(date(2008, 8, 9), 99, 1), 1);
    EXPECT_EQ(FixturesToday(date(2008, 8, 10), 99, 1), 0);
    EXPECT_EQ(CheckFixturesFinished(11), 0);
    // By now each competition has a fixtures table, but only competition 11 has rows in one, so an
    // empty table must not count as being in play.
    SelectCompetitionsByCreation();
    ASSERT_EQ(TCompetition::list.Count(), 1u);
    EXPECT_EQ(TCompetition::list[0]->m_Id, 11);

    // Replaces the list built by hand with the fixtures read back from the database, so the
    // results below are set on stored rows.
    SelectFixtures(11, 0, 2008, 8, 9, 1, 0);
    EXPECT_EQ(static_cast<int>(TFixture::list.Count()), fid);
    for (const auto& f : TFixture::list) {
        f->m_Result = 1;
        f->m_ResultType = 1;
        f->m_Score1 = 1;
        f->m_FixtureDate.Set_DateSerial(2008, 8, 9);
    }
    // Writes the results held in the list back to the world. The checks after it expect the day to
    // have no fixture left to play and the competition to be finished.
    TFixture::UpdateAllFixtures(1);
    EXPECT_EQ(FixturesToday(date(2008, 8, 9), 0, 1), 0);
    EXPECT_EQ(FixturesToday(date(2008, 8, 9), 99, 1), 1);
    EXPECT_EQ(CheckFixturesFinished(11), 1);
}

TEST_F(TestWorldTest, StadiumsWithAPosition)
{
    EXPECT_EQ(StadiumHasPosition(1), 1);
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0 WHERE id = 1");
    // A latitude and longitude of zero together stand for having no position, and an unknown id
    // gets the same answer.
    EXPECT_EQ(StadiumHasPosition(1), 0);
    EXPECT_EQ(StadiumHasPosition(99999), 0);
    // The draw is random, so it is repeated to give stadium 1, which has just lost its position,
    // many chances to turn up wrongly.
    for (int i = 0; i < 20; ++i) {
        const int id = RandomStadiumWithPosition();
        EXPECT_NE(id, 1);
        EXPECT_EQ(StadiumHasPosition(id), 1);
    }
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0");
    // With nothing to draw from, the function must come back with 0 instead of drawing on without
    // end.
    EXPECT_EQ(RandomStadiumWithPosition(), 0);
}

TEST_F(TestWorldTest, SelectStadium)
{
    TestStadium::list.Drop();
    // A second argument of 1 starts the list afresh, while 0 adds to what it holds. That is why
    // the count stays at 1 over the first calls and reaches 2 with stadium 4.
    SelectStadiumInto<TestStadium>(2, 1);
    ASSERT_EQ(TestStadium::list.Count(), 1u);
    EXPECT_EQ(TestStadium::list[0]->m_Id, 2);
    EXPECT_EQ(TestStadium::list[0]->m_FileName, "Stadium2.jpg");
    // The latitude arrives positive here, whereas SelectStadium, tested below, turns it negative
    // for the globe.
    EXPECT_NEAR(TestStadium::list[0]->m_Latitude, 40.45f, 1e-4f);
    EXPECT_NEAR(TestStadium::list[0]->m_Longitude, -3.69f, 1e-4f);

    // Without a position another stadium, one that has a position, stands in.
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0 WHERE id = 1");
    SelectStadiumInto<TestStadium>(1, 1);
    ASSERT_EQ(TestStadium::list.Count(), 1u);
    EXPECT_NE(TestStadium::list[0]->m_Id, 1);
    EXPECT_EQ(StadiumHasPosition(TestStadium::list[0]->m_Id), 1);
    // A list that already holds a stadium gets nothing more after one attempt.
    SelectStadiumInto<TestStadium>(1, 0);
    EXPECT_EQ(TestStadium::list.Count(), 1u);
    SelectStadiumInto<TestStadium>(4, 0);
    EXPECT_EQ(TestStadium::list.Count(), 2u);

    // No stadium has a position: the selection returns with an empty list.
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0");
    SelectStadiumInto<TestStadium>(2, 1);
    // The list exists but holds nothing, so callers have to test for emptiness and not only for
    // existence.
    EXPECT_TRUE(TestStadium::list.Exists());
    EXPECT_TRUE(TestStadium::list.Empty());
    SelectStadiumInto<TestStadium>(99999, 1);
    EXPECT_TRUE(TestStadium::list.Empty());
    TestStadium::list.Drop();
}

TEST_F(TestWorldTest, SelectStadiumOfTheGame)
{
    TStadium::list.Drop();
    // Two clubs play at the Italian stadium: club 2 first in row order.
    db.Query("UPDATE club SET stadium = 10 WHERE stadium = 4");
    db.Query("UPDATE club SET stadium = 4, name = 'Short Name', shortname = 'SN' WHERE id = 2");
    db.Query("UPDATE club SET stadium = 4, name = 'Second Club', shortname = 'C32' WHERE id = 32");
    SelectStadium(4, 1);
    ASSERT_EQ(TStadium::list.Count(), 1u);
    // This refers to the stadium inside the list, so it is read only before the next SelectStadium
    // call replaces the list.
    const TStadium& s = *TStadium::list[0];
    EXPECT_EQ(s.m_Id, 4);
    EXPECT_EQ(s.m_Name, "Italian Test Stadium");
    EXPECT_EQ(s.m_FileName, "Stadium4.jpg");
    EXPECT_EQ(s.m_Nation, 4);
    EXPECT_EQ(s.m_Capacity, 30000);
    EXPECT_NEAR(s.m_Longitude, 12.45f, 1e-4f);
    EXPECT_NEAR(s.m_Latitude, -41.93f, 1e-4f); // negated for the globe
    TStatement nation = db.Prepare("SELECT name FROM nation WHERE id = 4");
    ASSERT_TRUE(nation.Next());
    EXPECT_EQ(s.m_NationName, nation.Text(0));
    // The first club appears with its full name, here 10 characters long, and the one after it
    // with its short name.
    EXPECT_EQ(s.m_ClubName, "Short Name, C32");
    // A first name over 16 characters gives way to the short name.
    db.Query("UPDATE club SET name = 'Seventeen Chars X' WHERE id = 2");
    EXPECT_EQ(TStadium::ClubNamesOfStadium(4), "SN, C32");
    EXPECT_EQ(TStadium::ClubNamesOfStadium(99999), "");

    // Without a position a stadium drawn with the seeded generator stands in.
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0 WHERE id = 4");
    SeedRnd(5);
    SelectStadium(4, 1);
    ASSERT_EQ(TStadium::list.Count(), 1u);
    const int drawn = TStadium::list[0]->m_Id;
    EXPECT_NE(drawn, 4);
    SeedRnd(5);
    SelectStadium(4, 1);
    ASSERT_EQ(TStadium::list.Count(), 1u);
    EXPECT_EQ(TStadium::list[0]->m_Id, drawn);

    // Nearer first under sort key 23.
    SelectStadium(1, 0);
    ASSERT_EQ(TStadium::list.Count(), 2u);
    // The stadium added last gets the smaller distance, so the sort has to swap the two: 1.0 comes
    // before 3.0.
    TStadium::list[0]->m_Distance = 3.0f;
    TStadium::list[1]->m_Distance = 1.0f;
    TStadium::m_SortBy = 23;
    TStadium::list.Sort();
    EXPECT_EQ(TStadium::list[0]->m_Id, 1);
    // The sort key is static and would carry over into later sorts.
    TStadium::m_SortBy = 0;

    // No stadium has a position: returns at once with an empty list.
    db.Query("UPDATE stadium SET latitude = 0, longitude = 0");
    SelectStadium(2, 1);
    EXPECT_TRUE(TStadium::list.Empty());
    TStadium::list.Drop();
}

TEST_F(TestWorldTest, PlaceholdersGetPersonsNamesFromTheWorld)
{
    TStatement st = db.Prepare("SELECT id, club FROM person WHERE classification = 0 ORDER BY id LIMIT 1");
    ASSERT_TRUE(st.Next());
    const int person = st.Int(0);
    // An empty known name makes the full name fall back to first name plus last name.
    db.Query("UPDATE person SET firstname = 'Ann', lastname = 'Example', knownname = '' WHERE id = " +
             std::to_string(person));
    PlayerId = person;
    PlayerClubId = st.Int(1);
    const std::string text = "$playernamefull/$playernamefirst/$playername";

    SetWorld(nullptr); // the null version knows nobody
    // With no name to be found, the placeholders stay in the text as they are and are not blanked.
    EXPECT_EQ(WithTextModifiers(text, 0), text);

    InstallWorldServices();
    EXPECT_EQ(WithTextModifiers(text, 0), "Ann Example/Ann/Example");
    db.Query("UPDATE person SET knownname = 'Exa' WHERE id = " + std::to_string(person));
    // A known name takes the place of all three forms, the first name included.
    EXPECT_EQ(WithTextModifiers(text, 0), "Exa/Exa/Exa");
    EXPECT_FALSE(World().PersonExists(999999));
    EXPECT_EQ(World().FullName(999999), "");
    // TearDown of this fixture does not reset the user, so the test does it itself.
    PlayerId = 0;
    PlayerClubId = 0;
}
