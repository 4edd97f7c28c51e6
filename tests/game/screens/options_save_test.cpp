// Saving a running career under another name, on a real career of the small
// test world: refused names, another career's name answered No or Yes, a new
// name, and a copy that cannot be written.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/career/career_files.h"
#include "game/ports.h"
#include "game/screens/options_save.h"
#include "support/career_db.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

// Stands in for the screens and notes each message as "key:file". Questions and plain notices
// share one list in the order they came, so a test can check both what was asked and what was told
// last.
class TAnswering : public TScreensPort {
public:
    // The reply to each question: 1 is Yes, 0 is No.
    int answer = 1;
    std::vector<std::string> keys;
    int Message(const std::string& key, const std::string& file, const std::string&, int) override
    {
        keys.push_back(key + ":" + file);
        return answer;
    }
    void DoMessage(const std::string& key, const std::string& file, const std::string&, int) override
    {
        keys.push_back(key + ":" + file);
    }
};

// Every test runs on a real career file named TestCareer that is open in the global db, with the
// recording port in place of the screens.
class OptionsSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(career_.Create());
        SetScreens(&screens_);
    }
    // The port is a member of the fixture, so the global pointer to it must be cleared before the
    // fixture goes.
    void TearDown() override { SetScreens(nullptr); }
    // Reads through the global db and therefore from whichever career is open at that moment; -1
    // means the row is missing.
    static int GameYear()
    {
        TStatement st = db.Prepare("SELECT year FROM gamedata WHERE id = 1");
        return st.Next() ? st.Int(0) : -1;
    }
    // A second career: a copy of this one with another year.
    void MakeOther(const std::string& name)
    {
        ASSERT_EQ(CopyOpenDatabase(CareerFilePath(name)), SQLITE_OK);
        // A connection of its own changes the copy, so db stays on TestCareer. The year 1999 is
        // what tells the two careers apart afterwards.
        TSQLiter other;
        ASSERT_EQ(other.Open(CareerFilePath(name), 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
        other.Query("UPDATE gamedata SET year = 1999 WHERE id = 1");
        other.Close();
        testsupport::writeFile(CareerBackupPath(name), "the other career's backup");
    }

    testsupport::TestCareer career_;
    TAnswering screens_;
};

TEST_F(OptionsSaveTest, NamesThatCannotNameACopy)
{
    // Empty names, names of punctuation and blanks alone, the running career's own name and two
    // particular names are all refused, and without any message.
    for (const char* name : {"", "!!!", "TestCareer", "QuickMatch", "newsavefile", " . "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveAsNameUsable(name));
        EXPECT_EQ(SaveCareerAs(name), TSaveAsResult::Refused);
    }
    EXPECT_TRUE(screens_.keys.empty());
    EXPECT_EQ(dbGame, "TestCareer");
    EXPECT_TRUE(SaveAsNameUsable("My Career!"));
}

TEST_F(OptionsSaveTest, AnotherCareersNameAsksFirst)
{
    MakeOther("Other");
    const std::string before = readFile(CareerFilePath("Other"));
    screens_.answer = 0;
    EXPECT_EQ(SaveCareerAs("Other"), TSaveAsResult::Declined);
    // The question names the save as typed, not its file's path.
    EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_OVERWRITEFILE:Other"});
    EXPECT_EQ(readFile(CareerFilePath("Other")), before);
    EXPECT_EQ(readFile(CareerBackupPath("Other")), "the other career's backup");
    EXPECT_EQ(dbGame, "TestCareer");

    screens_.keys.clear();
    screens_.answer = 1;
    // Must be read before saving, because afterwards db is open on the copy.
    const int year = GameYear();
    EXPECT_EQ(SaveCareerAs("Other"), TSaveAsResult::Saved);
    EXPECT_EQ(dbGame, "Other");
    EXPECT_EQ(db.File(), CareerFilePath("Other"));
    EXPECT_EQ(GameYear(), year) << "the copy is this career";
    EXPECT_FALSE(fs::exists(CareerBackupPath("Other"))) << "the replaced career's backup went with it";
    EXPECT_EQ(screens_.keys.back(), "CMESSAGE_GAMESAVED:Other");
}

TEST_F(OptionsSaveTest, ANewNameCarriesOnInTheCopy)
{
    EXPECT_EQ(SaveCareerAs("Second Go"), TSaveAsResult::Saved);
    // The blank is dropped from the name, so "Second Go" becomes SecondGo for the career, its file
    // and the closing message alike.
    EXPECT_EQ(dbGame, "SecondGo");
    EXPECT_TRUE(fs::exists(CareerFilePath("SecondGo")));
    EXPECT_EQ(db.File(), CareerFilePath("SecondGo"));
    EXPECT_GT(PlayerId, 0);
    // The old career stays as it was saved.
    db.Query("UPDATE gamedata SET year = 2042 WHERE id = 1");
    TSQLiter old;
    ASSERT_EQ(old.Open(CareerFilePath("TestCareer"), 1, TSQLiter::OpenMode::ReadOnly), SQLITE_OK);
    TStatement st = old.Prepare("SELECT year FROM gamedata WHERE id = 1");
    ASSERT_TRUE(st.Next());
    EXPECT_NE(st.Int(0), 2042);
    EXPECT_EQ(screens_.keys, std::vector<std::string>{"CMESSAGE_GAMESAVED:SecondGo"});
}

TEST_F(OptionsSaveTest, ACopyThatCannotBeWrittenKeepsTheCareer)
{
    // A folder stands where the copy would go.
    fs::create_directories(CareerFilePath("Blocked"));
    // Yes to a possible question about overwriting, so that the attempt gets as far as the
    // copying. Only the last message is checked for the same reason.
    screens_.answer = 1;
    EXPECT_EQ(SaveCareerAs("Blocked"), TSaveAsResult::Failed);
    EXPECT_EQ(screens_.keys.back(), "CMESSAGE_SAVEASFAILED:Blocked");
    EXPECT_EQ(dbGame, "TestCareer");
    // After the failure db must be open on the old career again, and the year read below shows
    // that it still answers queries.
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.File(), CareerFilePath("TestCareer"));
    EXPECT_GT(GameYear(), 2000);
    EXPECT_TRUE(fs::is_directory(CareerFilePath("Blocked")));
}

} // namespace
