#include "start/start_up.h"

#include "app/locale.h"
#include "app/notify.h"
#include "app/settings.h"
#include "start/setup_constants.h"
#include "platform/incbin.h"
#include "start_fixture.h"

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class StartUpTest : public StartTest {
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        // StartUp copies this file to You.jpg, so it must be there first; plain text is enough
        // because the tests only compare bytes.
        writeFile(app_.path() / "Media/Player/PersonIm.jpg", "picture bytes");
    }
};

} // namespace

TEST_F(StartUpTest, MakesTheSaveFolderTreeAndDefaults)
{
    // A save folder two levels below an existing one.
    gSaveLoc = save_.str() + "deep/Torvalo 4/";
    StartUp();
    for (const auto& folder : SaveFolderTree())
        EXPECT_TRUE(fs::is_directory(gSaveLoc + folder)) << folder;
    // The loop above passes for whatever the list holds, so the count catches a folder dropped
    // from it.
    EXPECT_EQ(SaveFolderTree().size(), 15u);
    EXPECT_EQ(readFile(gSaveLoc + "Images/People/You.jpg"), "picture bytes");
    EXPECT_EQ(readFile(SettingsIniPath()),
              "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nbitdepth=32\r\nhertz=60\r\nlanguage=en\r\n"
              "detail=1\r\ndebug=0\r\n");
}

TEST_F(StartUpTest, ASecondStartChangesNothing)
{
    StartUp();
    writeFile(gSaveLoc + "Images/People/You.jpg", "my own picture");
    writeFile(SettingsIniPath(), "language=de\r\n");
    const auto youTime = fs::last_write_time(gSaveLoc + "Images/People/You.jpg");
    const auto iniTime = fs::last_write_time(SettingsIniPath());
    // Without the pause, a rewrite could land on the same timestamp and go unnoticed by the time
    // checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    StartUp();
    EXPECT_EQ(readFile(gSaveLoc + "Images/People/You.jpg"), "my own picture");
    EXPECT_EQ(readFile(SettingsIniPath()), "language=de\r\n");
    EXPECT_EQ(fs::last_write_time(gSaveLoc + "Images/People/You.jpg"), youTime);
    EXPECT_EQ(fs::last_write_time(SettingsIniPath()), iniTime);
}

TEST_F(StartUpTest, AFileWhereAFolderBelongsBlocksOnlyThatFolder)
{
    writeFile(gSaveLoc + "Replays", "not a folder");
    StartUp();
    EXPECT_TRUE(fs::is_regular_file(gSaveLoc + "Replays"));
    EXPECT_TRUE(fs::is_directory(gSaveLoc + "Save"));
    EXPECT_TRUE(fs::is_directory(gSaveLoc + "Tactics"));
}

TEST_F(StartUpTest, WithoutTheDefaultPictureTheStartGoesOn)
{
    fs::remove(app_.path() / "Media/Player/PersonIm.jpg");
    StartUp();
    EXPECT_FALSE(fs::exists(gSaveLoc + "Images/People/You.jpg"));
    EXPECT_TRUE(fs::is_regular_file(SettingsIniPath()));
}

TEST_F(StartUpTest, ASaveFolderThatCannotBeMadeEndsTheProgram)
{
    writeFile(save_.path() / "blocker", "a file");
    // "blocker" is a regular file, so no folder can be made beneath it.
    gSaveLoc = save_.str() + "blocker/Torvalo 4/";
    // The exit happens in a child process, and the pattern is matched against its error output.
    EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1), "Error 1: Unable to create save folder\\. Please go to .+");
}

TEST_F(StartUpTest, SaveFolderFromEngineIni)
{
    testsupport::TempDir home;
    testsupport::ScopedHome scoped(home.path());
    const std::string docs = home.str() + "Documents/Torvalo 4/";
    struct Case {
        const char* line;
        std::string saveLoc;
    };
    // A value starting with a slash is kept and gains a closing slash if it lacks one; an empty
    // value, a relative one such as "abc", or no SaveLoc line gives the Documents folder.
    const Case cases[] = {
        {"SaveLoc=", docs},
        {"SaveLoc=abc", docs},
        {"SaveLoc=  abc  ", docs},
        {"SaveLoc=/srv/My Saves/", "/srv/My Saves/"},
        {"SaveLoc=/srv/My Saves", "/srv/My Saves/"},
        {"cPort=80", docs},
    };
    for (const auto& c : cases) {
        writeFile(EngineIniPath(), std::string(c.line) + "\r\n");
        FindSaveFolder();
        EXPECT_EQ(gSaveLoc, c.saveLoc) << c.line;
    }
}

TEST_F(StartUpTest, AMissingEngineIniIsFatal)
{
    ScopedFatalThrows fatal;
    try {
        FindSaveFolder();
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not open file: " + gAppLoc + "Settings/Engine.ini");
    }
}

TEST_F(StartUpTest, LanguageFilesAreReadFromTheEmbeddedFiles)
{
    static const char kBlf[] = R"(<blf default="en"><tag name="Hello"><trans lang="en">Hello</trans>)"
                               R"(<trans lang="de">Hallo</trans></tag></blf>)";
    // The minus one leaves out the literal's terminating null.
    RegisterIncbin("Tests/TVL4.blf", kBlf, sizeof kBlf - 1);
    InitialiseModules();
    ScopedFatalThrows fatal;
    LoadLocaleFile("incbin::Tests/TVL4.blf");
    SetCurrentLocale("de");
    // The file's default is "en", so "Hallo" shows that the switch to "de" took effect.
    EXPECT_EQ(GetLocaleText("Hello"), "Hallo");
    EXPECT_THROW(LoadLocaleFile("incbin::Tests/Missing.blf"), TFatalError);
}
