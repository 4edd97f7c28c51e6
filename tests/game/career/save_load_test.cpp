/*
 * Takes a career database through save, close, load, backup and damage, and compares what comes
 * back with what was there before. The game's state lives in globals such as dbGame, dateGame,
 * PlayerId and the Op settings, so a typical test changes them, saves or backs up, closes db and
 * loads again by the name in dbGame. A recorder takes the place of the screens: it counts the
 * calls a load makes and gives the answer to the offer of a backup. Those globals outlive a test,
 * so the fixture puts the settings back afterwards.
 */
#include "support/career_db.h"

#include "app/sqliter.h"
#include "game/ports.h"
#include "game/model/currency.h"
#include "game/model/user_cash.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testsupport::CareerRows;
using testsupport::CareerValue;
using testsupport::TestCareer;

// Answers the backup offer from restore, which a test sets before it loads; the counters run on
// over several loads until the recorder is replaced.
class ShellRecorder : public TScreensPort {
public:
    void ApplyOptionBoxes(int training3D, int buttonTips, int globe) override
    {
        // The flags are joined as digits, so 1, 1 and 1 give "111" and one comparison checks all
        // three and their order.
        boxes = std::to_string(training3D) + std::to_string(buttonTips) + std::to_string(globe);
    }
    void UpdateVolumes() override { ++volumes; }
    void ApplyGuiColours() override { ++colours; }
    void ShowGlobeEntities(int view) override { globeView = view; }
    int OfferBackup(const std::string& career, const std::string& problem) override
    {
        ++offers;
        offeredFor = career;
        // 0 declines the backup and 1 accepts it; a test that sets nothing declines.
        return restore;
    }
    void ReportProblem(const std::string& message) override { ++problems; }
    std::string boxes, offeredFor;
    int volumes = 0, colours = 0, globeView = 0, offers = 0, restore = 0, problems = 0;
};

// Overwrites a stretch in the middle of the file with garbage.
void damage(const std::string& path)
{
    const auto size = std::filesystem::file_size(path);
    // Opening for reading and writing together keeps the existing bytes; opening for writing alone
    // would empty the file.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // Starting at half the size leaves the SQLite header at the front intact, so the file still
    // looks like a database. In a file under 32768 bytes the junk would run past the old end and
    // lengthen it.
    f.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(16384, '\x5A');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

class SaveLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetScreens(&shell_);
        ASSERT_TRUE(career_.Create());
    }
    void TearDown() override
    {
        // The recorder ends with the fixture, so the port must let go of it here.
        SetScreens(nullptr);
        OpCurrency = "GBP";
        Col1 = "C2CFF5";
        OpPanelAlpha = 0.75f;
        OpVolumeMusic = OpVolumeFX = 50;
    }
    // The career's state as saving and loading see it.
    std::string state()
    {
        // Only the user's own row of person is compared in full; the other people are covered by
        // their number and the sum of simulate. PlayerId is read at the time of the call, so after
        // a load the right row is found only if the load restored it.
        return CareerRows("SELECT * FROM gamedata") + CareerRows("SELECT * FROM gameoptions") + CareerRows("SELECT * FROM racedata") +
               CareerRows("SELECT * FROM person WHERE id = " + std::to_string(PlayerId)) +
               CareerRows("SELECT count(*), sum(simulate) FROM person");
    }
    TestCareer career_;
    ShellRecorder shell_;
};

TEST_F(SaveLoad, SaveCloseLoadGivesTheSameState)
{
    dateGame.Set_DateSerial(2008, 8, 15);
    gFixtureSwitch = 3;
    bFixturesToday = 1;
    OpVolumeMusic = 20;
    OpVolumeFX = 70;
    Col1 = "112233";
    OpPanelAlpha = 0.6f;
    OpCurrency = "EUR";
    SaveGame();
    // Read from the tables, so it holds what SaveGame wrote and not what the globals say.
    const std::string saved = state();
    const int player = PlayerId, club = PlayerClubId;
    db.Close();

    // These values differ from the saved ones, so a value that the load leaves alone fails the
    // checks below.
    dateGame.Set_DateSerial(2001, 1, 1);
    gFixtureSwitch = 0;
    OpVolumeMusic = OpVolumeFX = 0;
    Col1 = "000000";
    OpPanelAlpha = 0.1f;
    OpCurrency = "USD";
    PlayerId = PlayerClubId = 0;
    PlayerClass = 9;
    // Assigning over the recorder clears its counts but keeps its address, so the registered port
    // stays valid and the counts below belong to this load alone.
    shell_ = ShellRecorder{};
    dbGame = "TestCareer";
    ASSERT_EQ(LoadGame(), 1);

    EXPECT_EQ(state(), saved);
    EXPECT_EQ(PlayerId, player);
    EXPECT_EQ(PlayerClubId, club);
    EXPECT_EQ(PlayerClass, 0);
    EXPECT_EQ(dateGame.Year, 2008);
    EXPECT_EQ(dateGame.Month, 8);
    EXPECT_EQ(dateGame.Day, 15);
    EXPECT_EQ(gFixtureSwitch, 3);
    EXPECT_EQ(OpVolumeMusic, 20);
    EXPECT_EQ(OpVolumeFX, 70);
    EXPECT_EQ(Col1, "112233");
    // An exact comparison on purpose: the float must come back as the same value, not just a near
    // one.
    EXPECT_EQ(OpPanelAlpha, 0.6f);
    EXPECT_EQ(OpCurrency, "EUR");
    EXPECT_EQ(raceno, 1);
    EXPECT_EQ(shell_.boxes, "111"); // 3D training matches on in a new career
    EXPECT_EQ(shell_.volumes, 1);
    EXPECT_EQ(shell_.colours, 1);
    EXPECT_EQ(shell_.globeView, 1);
    // The start date is written from the constants; bFixturesToday only written.
    EXPECT_EQ(CareerValue("SELECT startyear FROM gamedata"), 2008);
    EXPECT_EQ(CareerValue("SELECT bFixturesToday FROM gamedata"), 1);
}

TEST_F(SaveLoad, CashIsSixtyFourBitsAndAnOldCareersCashReadsUnchanged)
{
    // Closing in between makes the amount go through the file, so GetCash afterwards can't be
    // answered from the old connection.
    auto reload = [&] {
        SaveGame();
        db.Close();
        dbGame = "TestCareer";
        return LoadGame();
    };
    // What the 32-bit game wrote at its cap.
    db.Execute("UPDATE finances SET cash = 2147483647 WHERE id = ?", PlayerId);
    ASSERT_EQ(reload(), 1);
    EXPECT_EQ(GetCash(), 2147483647LL);
    // Past it, through save and load.
    ASSERT_EQ(UpdateCash(3000000000LL - 2147483647LL, 0), 1);
    // The update added 852516353 to 2147483647. The sum of 3000000000 does not fit a signed 32-bit
    // number, so a narrowing while saving or loading would change it.
    ASSERT_EQ(reload(), 1);
    EXPECT_EQ(GetCash(), 3000000000LL);
    // SQLite can keep a large number as a real or as text, which might still read back right;
    // typeof shows that it is stored as an integer.
    EXPECT_EQ(CareerRows("SELECT typeof(cash) FROM finances WHERE id = " + std::to_string(PlayerId)), "integer\n");
}

TEST_F(SaveLoad, ACareerWithoutTheRaceFieldLoadsAndABetLeftOpenComesBack)
{
    // A career from before the race field was kept.
    db.Query("DROP TABLE IF EXISTS racefield");
    db.Close();
    dbGame = "TestCareer";
    ASSERT_EQ(LoadGame(), 1);
    // The load itself has to make the missing table, and the inserts below rely on it.
    EXPECT_EQ(CareerValue("SELECT count() FROM sqlite_master WHERE name = 'racefield'"), 1);

    // The program stopped with two bets placed (their stakes taken).
    const long long cash = GetCash();
    // The last three values of a row are price, bettype and betamount: row 3 has type 0 with 500,
    // row 5 type 1 with 100, and row 8 type -1 with 0, which is no bet.
    db.Execute("INSERT INTO racefield VALUES(3, 1, 2008, 7, 1, 4, 0, 500), (5, 1, 2008, 7, 1, 6, 1, 100), "
               "(8, 1, 2008, 7, 1, 9, -1, 0)");
    db.Close();
    ASSERT_EQ(LoadGame(), 1);
    // Type 0 gives its amount back once and type 1 twice, so 500 + 2 * 100 = 700 returns; the row
    // without a bet adds nothing.
    EXPECT_EQ(GetCash(), cash + 500 + 2 * 100);
    // The rows and their prices stay and only the bet is cleared to -1 and 0. That keeps the next
    // load from paying the stakes again.
    EXPECT_EQ(CareerRows("SELECT id, price, bettype, betamount FROM racefield ORDER BY id"),
              "3|4|-1|0\n5|6|-1|0\n8|9|-1|0\n");
    // Once only.
    db.Close();
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(GetCash(), cash + 700);
}

TEST_F(SaveLoad, NothingIsSavedWithoutAnOpenCareer)
{
    const std::string before = state();
    // With this name in dbGame no career counts as open, although db is still connected to one
    // here; an unwanted save would therefore show in state().
    dbGame = "TVL4.db";
    // The date must differ from the stored one, or a save that did happen could go unnoticed.
    dateGame.Set_DateSerial(2009, 1, 1);
    SaveGame();
    dbGame = "TestCareer";
    EXPECT_EQ(state(), before);
}

TEST_F(SaveLoad, AMissingCareerIsNotLoaded)
{
    dbGame = "NoSuchCareer";
    EXPECT_EQ(LoadCareer(), TLoadResult::Missing);
    EXPECT_EQ(LoadGame(), 0);
}

TEST_F(SaveLoad, ADamagedCareerOffersItsBackup)
{
    ASSERT_EQ(BackupSaveFile(), 0);
    const std::string backup = CareerBackupPath("TestCareer");
    ASSERT_TRUE(std::filesystem::exists(backup));
    // An empty text means that the check found nothing wrong.
    EXPECT_EQ(CheckDatabaseFileIntegrity(backup), "");
    const std::string atBackup = state();
    // Play on after the backup, then the file is damaged.
    dateGame.Set_DateSerial(2008, 9, 1);
    SaveGame();
    db.Close();
    damage(career_.CareerFile());

    // Declined: nothing is open and nothing is replaced.
    shell_.restore = 0;
    dbGame = "TestCareer";
    EXPECT_EQ(LoadCareer(), TLoadResult::Damaged);
    EXPECT_EQ(shell_.offers, 1);
    EXPECT_EQ(shell_.offeredFor, "TestCareer");
    EXPECT_FALSE(db.IsOpen());
    // Declining leaves the name under which SaveGame writes nothing, so dbGame has to be set again
    // before the next try.
    EXPECT_EQ(dbGame, "TVL4.db");

    // Accepted: the backup's state, the damaged file kept aside.
    shell_.restore = 1;
    dbGame = "TestCareer";
    ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
    EXPECT_EQ(shell_.offers, 2);
    EXPECT_EQ(state(), atBackup);
    EXPECT_EQ(dateGame.Month, 6);
    EXPECT_TRUE(std::filesystem::exists(career_.SaveFolder() + "Save/TestCareer.damaged"));
    EXPECT_EQ(CheckDatabaseIntegrity(), "");
}

TEST_F(SaveLoad, ADamagedCareerWithoutBackupIsReported)
{
    db.Close();
    damage(career_.CareerFile());
    dbGame = "TestCareer";
    EXPECT_EQ(LoadCareer(), TLoadResult::Damaged);
    // Without a backup there is nothing to offer, so the player gets a report instead of a
    // question.
    EXPECT_EQ(shell_.offers, 0);
    EXPECT_EQ(shell_.problems, 1);
}

TEST_F(SaveLoad, OnlyAWholeCareerLoads)
{
    ASSERT_EQ(BackupSaveFile(), 0);
    const std::string atBackup = state();
    db.Close();
    const std::string file = career_.CareerFile();
    const std::string damaged = career_.SaveFolder() + "Save/TestCareer.damaged";
    // Each passes SQLite's integrity check but is no whole career.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"zero bytes", [&] { testsupport::writeFile(file, ""); }},
        {"another database", [&] {
             // The career must go first, or the new table would just be added to it.
             std::filesystem::remove(file);
             ASSERT_EQ(db.Open(file, 0, TSQLiter::OpenMode::Create), SQLITE_OK);
             db.Query("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
             db.Close();
         }},
        {"half made", [&] {
             ASSERT_EQ(db.Open(file, 0, TSQLiter::OpenMode::MustExist), SQLITE_OK);
             for (const char* t : {"contractoffer", "shortlist", "news", "achievements"})
                 db.Query(std::string("DROP TABLE ") + t);
             db.Close();
         }},
        {"no gamedata row", [&] {
             ASSERT_EQ(db.Open(file, 0, TSQLiter::OpenMode::MustExist), SQLITE_OK);
             db.Query("DELETE FROM gamedata");
             db.Close();
         }},
    };
    // The cases share one file and run in order. Each ends with the backup restored and closed, so
    // the next one starts from a whole career again.
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        const std::string bytes = testsupport::readFile(file);
        // Declined: not loaded, the file left as it was.
        shell_.restore = 0;
        dbGame = "TestCareer";
        EXPECT_EQ(LoadCareer(), TLoadResult::Damaged);
        EXPECT_FALSE(db.IsOpen());
        // Compared inside EXPECT_TRUE so that a failure doesn't print two whole binary files.
        EXPECT_TRUE(testsupport::readFile(file) == bytes);
        // Accepted: the backup is the career, the file kept aside.
        shell_.restore = 1;
        dbGame = "TestCareer";
        ASSERT_EQ(LoadCareer(), TLoadResult::Loaded);
        EXPECT_EQ(state(), atBackup);
        // All cases use the same .damaged name, so the file kept aside must be this case's and not
        // the one from the case before.
        EXPECT_TRUE(testsupport::readFile(damaged) == bytes);
        db.Close();
    }
    // Four cases with one declined and one accepted offer each: 4 * 2 = 8.
    EXPECT_EQ(shell_.offers, 8);
}

TEST_F(SaveLoad, ABackupReplacesTheOlderOne)
{
    ASSERT_EQ(BackupSaveFile(), 0);
    dateGame.Set_DateSerial(2008, 10, 2);
    SaveGame();
    ASSERT_EQ(BackupSaveFile(), 0);
    const std::string live = state();
    db.Close();
    // The backup opened as a career holds the latest save.
    std::filesystem::copy_file(CareerBackupPath("TestCareer"), career_.CareerFile("BackupCopy"));
    // Loading under a second name makes sure that the state comes from the copied backup and not
    // from TestCareer's own file.
    dbGame = "BackupCopy";
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(state(), live);
}

} // namespace

namespace {

TEST_F(SaveLoad, ACareerOpenInAnotherProgramIsNotTakenForDamaged)
{
    db.Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(career_.CareerFile().c_str(), &other), SQLITE_OK);
    // The exclusive locking mode is needed as well: in WAL mode BEGIN EXCLUSIVE alone still lets
    // other connections read.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    dbGame = "TestCareer";
    EXPECT_EQ(LoadCareer(), TLoadResult::InUse);
    // A locked file says nothing about damage, and an accepted offer would replace a good career
    // with an older one.
    EXPECT_EQ(shell_.offers, 0);
    EXPECT_EQ(shell_.problems, 1);
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    // In exclusive locking mode the lock outlasts the COMMIT, so only closing the connection frees
    // the file.
    sqlite3_close(other);
    dbGame = "TestCareer";
    EXPECT_EQ(LoadCareer(), TLoadResult::Loaded);
}

} // namespace

namespace {

TEST_F(SaveLoad, AFailedBackupKeepsTheOlderOne)
{
    ASSERT_EQ(BackupSaveFile(), 0);
    const std::string backup = CareerBackupPath("TestCareer");
    const std::string old = testsupport::readFile(backup);
    // The copy is written beside the backup first; make that impossible.
    std::filesystem::create_directories(backup + ".part/x");
    // A directory with something in it now has the .part name, so it can be neither opened as a
    // file nor removed by a plain delete.
    EXPECT_NE(BackupSaveFile(), 0);
    EXPECT_TRUE(testsupport::readFile(backup) == old);
    std::filesystem::remove_all(backup + ".part");
}

TEST_F(SaveLoad, AnAbandonedNewCareerIsDeletedWithItsJournals)
{
    const std::string save = career_.SaveFolder() + "Save/";
    // The names with -wal, -shm and -journal are SQLite's side files. One left behind could be
    // taken for part of a later database of the same name.
    for (const char* f : {"NewSaveFile.db", "NewSaveFile.db-wal", "NewSaveFile.db-shm", "NewSaveFile.db-journal",
                          "NewSaveFile.bak"})
        testsupport::writeFile(save + f, "x");
    EXPECT_EQ(DeleteAbandonedSaveFile(), 0);
    for (const char* f : {"NewSaveFile.db", "NewSaveFile.db-wal", "NewSaveFile.db-shm", "NewSaveFile.db-journal",
                          "NewSaveFile.bak"})
        EXPECT_FALSE(std::filesystem::exists(save + f)) << f;
    // The other career in the same folder must survive the clean-up.
    EXPECT_TRUE(std::filesystem::exists(career_.CareerFile()));
}

} // namespace
