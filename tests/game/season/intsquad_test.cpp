// National squads named 14 days before a competition's first fixture and
// lapsing the day after the last fixture of the competition that ends the
// window; the pairs come from the test world's IntComps.ini.
#include "app/notify.h"
#include "game/season/international_squads.h"
#include "game/worldcore/competition_tables.h"
#include "game/world/person_tables.h"
#include "season_career_support.h"

TEST(IntCompsFile, ParsesPairsAtTheFirstComma)
{
    const auto pairs = ParseInternationalCompPairs("51,51\r\n53, 54\n57\nx,9,1\n");
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0], std::make_pair(51, 51));
    EXPECT_EQ(pairs[1], std::make_pair(53, 54));
    EXPECT_EQ(pairs[2], std::make_pair(0, 0)); // no comma: does nothing
    EXPECT_EQ(pairs[3], std::make_pair(0, 9));
}

class IntSquadTest : public SeasonCareerTest {
protected:
    void SetUp() override
    {
        SeasonCareerTest::SetUp();
        ResetInternationalCompPairs();
        CreatePersonDataAll();
    }
    void TearDown() override
    {
        ResetInternationalCompPairs();
        SeasonCareerTest::TearDown();
    }
    void addFixture(int comp, int id, int y, int m, int d, int home, int away)
    {
        TStatement st = db.Prepare("INSERT INTO fixtures" + std::to_string(comp) +
                                       " VALUES (?, ?, ?, ?, 1, 0, 1, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                                   id, y, m, d, home, away);
        ASSERT_EQ(st.Run(), SQLITE_OK) << db.LastError();
    }
    void runOn(int y, int m, int d)
    {
        dateGame.Set_DateSerial(y, m, d);
        CheckInternationalSquadSelection();
    }
    int selected(int nation)
    {
        return value("SELECT COUNT(*) FROM personstatsinternational s JOIN person p ON p.id = s.id "
                     "WHERE s.selected > 0 AND p.nationality = " + std::to_string(nation));
    }
    static int day(int y, int m, int d) { return TDateTime::Conv_Date2Julian(TDateTime::FromDate(y, m, d)); }
};

TEST_F(IntSquadTest, SelectedFourteenDaysAheadAndLapsedAfterTheLastFixture)
{
    // Qualifying 51 (its own pair): England, Spain, Italy; Sweden only away; one undrawn place.
    CreateFixturesTable(51);
    addFixture(51, 1, 2008, 7, 15, 1, 2);
    addFixture(51, 2, 2008, 7, 15, 4, -1);
    addFixture(51, 3, 2008, 9, 10, 2, 10);

    runOn(2008, 6, 30);
    EXPECT_EQ(selected(1), 0);
    runOn(2008, 7, 1);
    for (int nation : {1, 2, 4, 10}) EXPECT_GT(selected(nation), 10) << nation;
    EXPECT_EQ(selected(21), 0);
    EXPECT_EQ(value("SELECT MAX(selected) FROM personstatsinternational"), day(2008, 9, 10));
    EXPECT_EQ(value("SELECT COUNT(DISTINCT selected) FROM personstatsinternational WHERE selected > 0"), 1);

    runOn(2008, 9, 10); // the last day is kept
    EXPECT_GT(selected(1), 0);
    runOn(2008, 9, 11);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsinternational WHERE selected <> 0"), 0);
}

TEST_F(IntSquadTest, PairEndsWithTheLaterCompetition)
{
    // 53,54 in the test world's file: the finals' squads stay until the final.
    CreateFixturesTable(53);
    CreateFixturesTable(54);
    addFixture(53, 1, 2010, 6, 11, 21, 22);
    addFixture(54, 1, 2010, 7, 11, -1, -2);
    runOn(2010, 5, 28);
    EXPECT_GT(selected(21), 0);
    EXPECT_EQ(value("SELECT MAX(selected) FROM personstatsinternational"), day(2010, 7, 11));
    // A final drawn only from placeholders names nobody on its own day.
    exec("UPDATE personstatsinternational SET selected = 0");
    dateGame.Set_DateSerial(2010, 6, 27);
    CheckInternationalCompDates(54, 54);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsinternational WHERE selected <> 0"), 0);
}

TEST_F(IntSquadTest, TheLapseWritesOnlyTheRowsStillSelected)
{
    // The daily lapse must not rewrite the thousands of rows that hold 0.
    CreateFixturesTable(51);
    addFixture(51, 1, 2008, 9, 10, 1, 2);
    exec("UPDATE personstatsinternational SET selected = 0");
    exec("UPDATE personstatsinternational SET selected = " + std::to_string(day(2008, 7, 20)) +
         " WHERE id IN (SELECT id FROM personstatsinternational ORDER BY id LIMIT 3)");
    exec("CREATE TEMP TABLE written (id INTEGER)");
    exec("CREATE TEMP TRIGGER lapse AFTER UPDATE OF selected ON personstatsinternational "
         "BEGIN INSERT INTO written VALUES (new.id); END");
    runOn(2008, 8, 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM written"), 3);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsinternational WHERE selected <> 0"), 0);
    exec("DROP TRIGGER lapse");
}

TEST_F(IntSquadTest, TheFileIsReadOnceAndItsAbsenceIsFatal)
{
    InternationalCompPairs();
    std::filesystem::remove(data_.path() / "Settings" / "IntComps.ini");
    EXPECT_NO_THROW(runOn(2008, 6, 2)); // read once, not every day
    ResetInternationalCompPairs();
    ScopedFatalThrows throws;
    EXPECT_THROW(runOn(2008, 6, 3), TFatalError);
}
