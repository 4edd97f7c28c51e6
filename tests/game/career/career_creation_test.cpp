/*
 * Runs new-career creation against a SQLite world database and checks what it leaves in the
 * tables, the globals and the save folder. Each test makes a TestCareer, creates through it or
 * through StartNewCareer, and reads the result back: dump compares whole tables, while text and
 * CareerValue fetch single values. The open database, dbGame, PlayerId and dateGame are globals
 * shared with the code under test, so what is read belongs to the latest creation. The refusal
 * tests look at the result code and at the files left behind instead.
 */
#include "support/career_db.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/ports.h"
#include "game/career/save_names.h"
#include "game/career/temp_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::DefaultNewCareer;
using testsupport::CareerValue;
using testsupport::TestCareer;

// Every row of a table as "a|b|c" lines in id order; floats end in "f" and
// texts are quoted, so 50 and 50.0 and '50' differ.
std::string dump(const std::string& table)
{
    std::string out;
    TStatement st = db.Prepare("SELECT * FROM " + table + " ORDER BY id");
    // A statement that does not prepare leaves the text empty, so a missing table shows up as a
    // mismatch with the expected rows.
    while (st.Ok() && st.Next()) {
        for (int c = 0; c < st.ColumnCount(); ++c) {
            if (c) out += "|";
            // The type is read before the text: SQLite leaves a column's type undefined once its
            // value has been converted.
            const int type = sqlite3_column_type(st.Handle(), c);
            out += type == SQLITE_TEXT ? "'" + st.Text(c) + "'" : st.Text(c);
            if (type == SQLITE_FLOAT) out += "f";
        }
        out += "\n";
    }
    return out;
}

std::string text(const std::string& sql)
{
    TStatement st = db.Prepare(sql);
    return st.Ok() && st.Next() ? st.Text(0) : "<none>";
}

// Pins complete rows through SELECT *, so an added, moved or differently typed column fails here
// as well as a changed default. Code that relies on these first rows has to be looked at when an
// expected line changes.
TEST(CareerCreation, CareerTablesHoldTheirFirstRows)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    EXPECT_EQ(dbGame, "TestCareer");
    EXPECT_EQ(db.File(), career.CareerFile());
    // The id is pasted into the queries and expected rows below, so the test stops here without a
    // valid one.
    ASSERT_GT(PlayerId, 0);
    EXPECT_EQ(text("SELECT firstname FROM person WHERE id = " + std::to_string(PlayerId)), "Alex");
    const std::string p = std::to_string(PlayerId);

    EXPECT_EQ(dump("gamedata"), "1|" + p + "|2008|6|1|2008|6|1|0|1|0|0|0|'4.07'|0|0|'0'|'0'|0.0f|0.0f\n");
    EXPECT_EQ(dump("racedata"), "1|1|2008|6|1\n");
    // The finances row carries the footballer's id, not 1.
    EXPECT_EQ(dump("finances"), p + "|500|0|0|0|0|0|0\n");
    // Builds eleven rows in which ids 1, 2, 3, 5 and 6 start at 50.0 and the others at 0.0; id 4,
    // for instance, gives "4|0.0f|0|0|0".
    std::string relations;
    for (int id = 1; id <= 11; ++id) {
        const bool warm = id == 1 || id == 2 || id == 3 || id == 5 || id == 6;
        relations += std::to_string(id) + (warm ? "|50.0f" : "|0.0f") + "|0|0|0\n";
    }
    EXPECT_EQ(dump("relations"), relations);
    EXPECT_EQ(dump("gameoptions"), "1|50|50|'C2CFF5'|'B9F597'|'FFFFFF'|'5078DC'|0.75f|'GBP'|1|1|1|0|'0'|'0'\n");
    EXPECT_EQ(dump("matchoptions"),
              "1|0|6|5|1|0|38|39|40|37|90|88|67|32|160|2|0|1|3|5|50|50|2|3|0|1|1|1|0\n");
    EXPECT_EQ(CareerValue("SELECT count(*) FROM pragma_table_info('matchoptions')"), 29);
    std::string scores;
    for (int id = 1; id <= 12; ++id) scores += std::to_string(id) + "|0\n";
    EXPECT_EQ(dump("challengescores"), scores);

    // The world set-up ran: per-person rows, the career's life tables.
    EXPECT_EQ(CareerValue("SELECT count(*) FROM personcontract WHERE id = " + p), 1);
    // Asking sqlite_master gives 0 for a missing table where a query on the table itself would
    // fail; the streamed name tells which one it was.
    for (const char* t : {"personhealth", "personstatsleague", "personstatscareer", "shortlist", "news",
                          "contractoffer", "shopitems", "achievements", "sponsor"})
        EXPECT_GE(CareerValue(std::string("SELECT count(*) FROM sqlite_master WHERE name = '") + t + "'"), 1) << t;
    EXPECT_EQ(CheckDatabaseIntegrity(), "");
    EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
    // The abandoned new-career file is gone.
    EXPECT_FALSE(std::filesystem::exists(career.SaveFolder() + "Save/NewSaveFile.db"));
}

// Fills the screen's fields with values that differ from what is stored, then reads the person
// row. Most boxes pass an index that creation has to translate, so the expected numbers below pin
// those translations.
TEST(CareerCreation, TheFootballerTakesTheScreensValues)
{
    TestCareer career;
    TNewCareer c = DefaultNewCareer();
    // The apostrophes must reach the row unchanged. Pasted raw into an SQL statement, the one in
    // D'Arcy would end the string literal.
    c.firstName = "D'Arcy";
    c.lastName = "O'Neil";
    c.knownName = "Robert'); DROP TABLE person; --";
    c.placeOfBirth = "Bo'ness";
    c.ageIndex = 6;
    c.positionIndex = 2;
    c.eyeColIndex = 1;
    c.footIndex = 0;
    c.sideIndex = 0;
    c.squadNoIndex = 22;
    c.hairColIndex = 3;
    c.skinColIndex = 2;
    c.heightSlider = 100;
    c.weightSlider = 0;
    c.egoIndex = 0;
    c.intelligenceIndex = 1;
    c.flamboyanceIndex = 5;
    c.abilities.pace = 61;
    c.abilities.tackling = 37;
    c.abilities.setPiece = 44;
    ASSERT_TRUE(career.Create(c));
    const std::string where = " FROM person WHERE id = " + std::to_string(PlayerId);
    EXPECT_EQ(text("SELECT firstname" + where), "D'Arcy");
    EXPECT_EQ(text("SELECT lastname" + where), "O'Neil");
    EXPECT_EQ(text("SELECT knownname" + where), c.knownName);
    EXPECT_EQ(text("SELECT placeofbirth" + where), "Bo'ness");
    // Each age item lies one year further back: item 6 gives 1993 - 6 = 1987, in line with 1992
    // and 1991 for items 1 and 2 in the February test.
    EXPECT_EQ(CareerValue("SELECT dobyear" + where), 1987);
    // This test leaves the birth month and day as DefaultNewCareer gives them.
    EXPECT_EQ(CareerValue("SELECT dobmonth" + where), 4);
    EXPECT_EQ(CareerValue("SELECT dobday" + where), 15);
    // Index 2 of the position box is stored as 4, so the index itself is not the position.
    EXPECT_EQ(CareerValue("SELECT position" + where), 4);
    EXPECT_EQ(CareerValue("SELECT eyecol" + where), 12);
    EXPECT_EQ(CareerValue("SELECT foot" + where), 0);
    EXPECT_EQ(CareerValue("SELECT side" + where), 0);
    // The squad number box counts from 0: index 22 is number 23.
    EXPECT_EQ(CareerValue("SELECT prefsquadno" + where), 23);
    EXPECT_EQ(CareerValue("SELECT haircol" + where), 3);
    EXPECT_EQ(CareerValue("SELECT skincol" + where), 2);
    EXPECT_EQ(CareerValue("SELECT hairstyle" + where), 0);
    EXPECT_EQ(CareerValue("SELECT bootcol" + where), 9);
    // The sliders are scaled: height at 100 gives 200, and weight at 0 gives 60, not 0.
    EXPECT_EQ(CareerValue("SELECT height" + where), 200);
    EXPECT_EQ(CareerValue("SELECT weight" + where), 60);
    EXPECT_EQ(CareerValue("SELECT ego" + where), 25);
    EXPECT_EQ(CareerValue("SELECT intelligence" + where), 75);
    // Neither this value nor the next three are set above; they pin what the footballer starts
    // with.
    EXPECT_EQ(CareerValue("SELECT potentialF" + where), 100);
    EXPECT_EQ(CareerValue("SELECT aggression" + where), 1);
    EXPECT_EQ(CareerValue("SELECT consistency" + where), 50);
    EXPECT_EQ(CareerValue("SELECT determination" + where), 50);
    EXPECT_EQ(CareerValue("SELECT tacklingF" + where), 37);
    EXPECT_EQ(CareerValue("SELECT setpieceF" + where), 44);
    EXPECT_EQ(CareerValue("SELECT simulate" + where), 1);
    EXPECT_EQ(CareerValue("SELECT nationality" + where), 1);
    EXPECT_EQ(CareerValue("SELECT favouriteclub" + where), 1);
    EXPECT_EQ(CareerValue("SELECT dislikedclub" + where), 2);
    // The table still holds the rest of the world's people, so the known name was stored as text
    // and not run as SQL.
    EXPECT_GT(CareerValue("SELECT count(*) FROM person"), 700);
    // The first contract: joined on the game date, one year, wage 100.
    EXPECT_EQ(CareerValue("SELECT club" + where), 5);
    // The global has to agree with the club stored in the row.
    EXPECT_EQ(PlayerClubId, 5);
    EXPECT_EQ(CareerValue("SELECT joinedas" + where), 2);
    EXPECT_EQ(CareerValue("SELECT squadstatus" + where), 4);
    // Compared with the game date and not with fixed years: a game date in 2008 gives a contract
    // from 2008 to 2009, ending in the same month.
    EXPECT_EQ(CareerValue("SELECT contractstartyear" + where), dateGame.Year);
    EXPECT_EQ(CareerValue("SELECT contractendyear" + where), dateGame.Year + 1);
    EXPECT_EQ(CareerValue("SELECT contractendmonth" + where), dateGame.Month);
    EXPECT_EQ(CareerValue("SELECT wage FROM personcontract WHERE id = " + std::to_string(PlayerId)), 100);
}

// The day box counts from 0, so index 28 asks for the 29th. Born in 1992 that day exists and is
// kept; born in 1991 it becomes the 28th. Index 9 gives the 10th, which shows that days within the
// month are left alone.
TEST(CareerCreation, AFebruaryBirthdayKeepsTheChosenDay)
{
    // Age items 1 and 2: born 1992 (a leap year) and 1991.
    const struct {
        int ageIndex, dayIndex, day;
    } cases[] = {{1, 28, 29}, {2, 28, 28}, {2, 9, 10}};
    for (const auto& k : cases) {
        // Every case has its own TestCareer, since a second creation under an existing name is
        // refused unless replaceExisting is set.
        TestCareer career;
        TNewCareer c = DefaultNewCareer();
        c.ageIndex = k.ageIndex;
        // Months count from 0 too, so 1 is February.
        c.dobMonthIndex = 1;
        c.dobDayIndex = k.dayIndex;
        ASSERT_TRUE(career.Create(c));
        const std::string where = " FROM person WHERE id = " + std::to_string(PlayerId);
        EXPECT_EQ(CareerValue("SELECT dobmonth" + where), 2) << k.dayIndex;
        EXPECT_EQ(CareerValue("SELECT dobday" + where), k.day) << k.ageIndex << " " << k.dayIndex;
    }
}

TEST(CareerCreation, BoxesWithoutSelectionKeepTheirRules)
{
    TestCareer career;
    TNewCareer c = DefaultNewCareer();
    c.ageIndex = -1;     // no age chosen: birth year 0
    c.eyeColIndex = 3;   // beyond the three colours: 14
    c.positionIndex = -1; // the generated forward stays
    ASSERT_TRUE(career.Create(c));
    const std::string where = " FROM person WHERE id = " + std::to_string(PlayerId);
    // No selection is a case of its own: carrying the year rule on to -1 would give 1994.
    EXPECT_EQ(CareerValue("SELECT dobyear" + where), 0);
    EXPECT_EQ(CareerValue("SELECT eyecol" + where), 14);
    EXPECT_EQ(CareerValue("SELECT position" + where), 7);
}

TEST(CareerCreation, RefusedNamesLeaveNoCareer)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    // Closing comes before the file is read: when the last connection closes, SQLite moves the
    // write-ahead log into the main file, so the bytes compared are complete.
    db.Close();
    const std::string before = testsupport::readFile(career.CareerFile());
    // The list holds a career that exists, the name of the temporary creation file, the quick
    // match database in other letter case, an empty name, one with a space, and two that would act
    // as paths.
    for (const char* name : {"TestCareer", "NewSaveFile", "quickmatch", "", "bad name", "a/b", ".."}) {
        TNewCareer c = DefaultNewCareer();
        c.saveName = name;
        EXPECT_EQ(StartNewCareer(c), TNewCareerResult::BadName) << name;
    }
    // The comparison sits inside EXPECT_TRUE, so a mismatch does not print two whole database
    // files.
    EXPECT_TRUE(testsupport::readFile(career.CareerFile()) == before);
    EXPECT_FALSE(std::filesystem::exists(career.SaveFolder() + "Save/NewSaveFile.db"));
}

TEST(CareerCreation, TheWorldDatabaseIsNeverWritten)
{
    TestCareer career;
    const std::string world = career.DataFolder() + "Database/TVL4.db";
    // Read before the creation, so that the comparison afterwards covers everything creation did.
    const std::string before = testsupport::readFile(world);
    ASSERT_TRUE(career.Create());
    EXPECT_EQ(testsupport::readFile(world), before);
    // SQLite keeps these side files next to a database while it works on it; one left here would
    // show that the world was opened in a way that writes beside it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(world + suffix));
}

// Takes the place of the screens and keeps the reported messages in order, so that a test can
// count them.
class ProblemRecorder : public TScreensPort {
public:
    void ReportProblem(const std::string& message) override { problems.push_back(message); }
    std::vector<std::string> problems;
};

// Tries three states of the world file in turn: absent, cut to its first third, and 8192 bytes of
// 'x'. Each attempt must give NoWorld and one report, and leave neither an open database nor a new
// file.
TEST(CareerCreation, AMissingOrBrokenWorldIsReported)
{
    TestCareer career;
    ProblemRecorder shell;
    SetScreens(&shell);
    const std::string world = career.DataFolder() + "Database/TVL4.db";
    // The whole content is kept in memory, because the file is removed before the shortened one is
    // made from it.
    const std::string good = testsupport::readFile(world);

    std::filesystem::remove(world);
    EXPECT_EQ(StartNewCareer(DefaultNewCareer()), TNewCareerResult::NoWorld);
    // A world that is cut short is no database.
    testsupport::writeFile(world, good.substr(0, good.size() / 3));
    EXPECT_EQ(StartNewCareer(DefaultNewCareer()), TNewCareerResult::NoWorld);
    // Not a database at all.
    testsupport::writeFile(world, std::string(8192, 'x'));
    EXPECT_EQ(StartNewCareer(DefaultNewCareer()), TNewCareerResult::NoWorld);
    // The recorder is a local object, so the global port must let go of it before the test ends.
    SetScreens(nullptr);

    // One message per attempt: a second report for the same failure would break this as much as a
    // missing one.
    EXPECT_EQ(shell.problems.size(), 3u);
    EXPECT_EQ(dbGame, "TVL4.db");
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(career.SaveFolder() + "Save/NewSaveFile.db"));
    EXPECT_FALSE(std::filesystem::exists(career.CareerFile()));
}

TEST(CareerCreation, TheQuickMatchDatabaseHasOptionsButNoCareer)
{
    TestCareer career;
    // 0 means success here; the calls below need the database this one leaves open.
    ASSERT_EQ(CreateNewDatabase(1), 0);
    EXPECT_EQ(dbGame, "QuickMatch");
    CreateOptionTables();
    EXPECT_EQ(CareerValue("SELECT count(*) FROM challengescores"), 12);
    // Without gamedata there is no career in the file, though the temporary club table checked
    // next is filled.
    EXPECT_EQ(CareerValue("SELECT count(*) FROM sqlite_master WHERE name = 'gamedata'"), 0);
    EXPECT_GT(CareerValue("SELECT count(*) FROM tempclub"), 0);
    EXPECT_TRUE(std::filesystem::exists(career.SaveFolder() + "Save/QuickMatch.db"));
}

} // namespace

namespace {

TEST(CareerCreation, AnExistingCareerIsReplacedOnlyWhenAgreed)
{
    TestCareer career;
    ASSERT_TRUE(career.Create());
    // The backup is made before the replacement, otherwise the last check would pass with nothing
    // to delete.
    ASSERT_EQ(BackupSaveFile(), 0);
    TNewCareer again = DefaultNewCareer();
    again.firstName = "Second";
    again.playFirstDays = false;
    // The same request is sent twice and only replaceExisting differs, so the refusal comes from
    // the existing career and not from the name's form.
    EXPECT_EQ(StartNewCareer(again), TNewCareerResult::BadName);
    again.replaceExisting = true;
    ASSERT_EQ(StartNewCareer(again), TNewCareerResult::Ok);
    // Read through the new PlayerId, which shows that the replacement is now the open career.
    EXPECT_EQ(text("SELECT firstname FROM person WHERE id = " + std::to_string(PlayerId)), "Second");
    // The old career's backup went with it.
    EXPECT_FALSE(std::filesystem::exists(CareerBackupPath("TestCareer")));
}

TEST(CareerCreation, TheFixturesCheckSwitchStopsAfterTheElimination)
{
    TestCareer career;
    gOnlyCheckFixtures = 1;
    const bool made = career.Create();
    // The switch is global and is reset before the ASSERT: a failing ASSERT leaves the test at
    // once and would keep it on for later tests.
    gOnlyCheckFixtures = 0;
    ASSERT_TRUE(made);
    // The missing shortlist together with the gamedata table below places the stop: after the
    // career's first tables, before its life tables.
    EXPECT_EQ(CareerValue("SELECT count(*) FROM sqlite_master WHERE name = 'shortlist'"), 0);
    EXPECT_EQ(CareerValue("SELECT count(*) FROM sqlite_master WHERE name = 'gamedata'"), 1);
    EXPECT_EQ(CareerValue("SELECT simulate FROM nation WHERE id = 4"), 0);
}

} // namespace

namespace {

TEST(CareerCreation, TheWholeCreationStartsTheSeasonAndPlaysOn)
{
    TestCareer career;
    // The debug log of the creation: no step reads a table the career has yet to make.
    std::vector<std::string> missing;
    // The callback holds a reference to the local list, so logging is switched off right after the
    // creation, before an ASSERT can leave the test.
    AppLogMode(1, [&](const std::string& line) {
        if (line.find("no such table") != std::string::npos) missing.push_back(line);
    });
    const bool made = career.CreateAndStart();
    AppLogMode(0);
    ASSERT_TRUE(made);
    // Comparing with an empty list, not just its size, prints the offending log lines on failure.
    EXPECT_EQ(missing, std::vector<std::string>{});
    const std::string where = " FROM person WHERE id = " + std::to_string(PlayerId);
    // The season start moved the game date on from 1 June; the contract
    // starts on the date it was given, before the first day played.
    EXPECT_GT(TDateTime::Conv_Date2Julian(dateGame), TDateTime::Conv_Date2Julian(TDateTime::FromDate(2008, 6, 1)));
    // The start date is stored as three columns and put together here, so that it can be compared
    // as one day number.
    const TDateTime start = TDateTime::FromDate(CareerValue("SELECT contractstartyear" + where),
                                                CareerValue("SELECT contractstartmonth" + where),
                                                CareerValue("SELECT contractstartday" + where));
    EXPECT_GT(TDateTime::Conv_Date2Julian(start), TDateTime::Conv_Date2Julian(TDateTime::FromDate(2008, 6, 1)));
    // Together with the line above this brackets the start: later than 1 June 2008 and no later
    // than the current game date.
    EXPECT_LE(TDateTime::Conv_Date2Julian(start), TDateTime::Conv_Date2Julian(dateGame));
    EXPECT_EQ(CareerValue("SELECT joinedas" + where), 2);
    // Stops the test if no person is set, since the next line follows the pointer.
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, PlayerId);
    EXPECT_EQ(CheckDatabaseIntegrity(), "");
    // The day loop saved the date it reached.
    SaveGame();
    EXPECT_EQ(CareerValue("SELECT month FROM gamedata"), dateGame.Month);
}

} // namespace
