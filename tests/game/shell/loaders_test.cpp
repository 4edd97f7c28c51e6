// The loaders' path rule and log lines, and the fall-back chains of the
// game's pictures.
#include "app/applog.h"
#include "app/globals.h"
#include "app/volumes.h"
#include "game/shell/game_images.h"
#include "game/shell/loaders.h"
#include "platform/platform.h"
#include "support/test_support.h"
#include "support/world_db.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Calls the file loaders and the game-picture chooser with two temporary folders as the data and
// save folders. Results are judged three ways: by what the call returns, by the global picture
// slots such as imgManager, and by the log lines collected in log_. PlayerId is 7 throughout,
// which decides when the user's own pictures are tried. Logging, slots, PlayerId and folders are
// all global state, so TearDown puts each of them back or empties it.
class LoadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        folders_.App(data_.str());
        folders_.Save(save_.str());
        oldPlayer_ = PlayerId;
        PlayerId = 7;
        AppLogMode(1, [this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override
    {
        AppLogMode(0);
        for (ImagePtr* img : {&imgGlobeStadium, &imgManager, &imgPlayer, &imgClubLogo, &imgCompetitionLogo})
            img->reset();
        PlayerId = oldPlayer_;
        folders_.Restore();
    }
    // A small picture (PNG bytes whatever the extension: the loaders read by content).
    static void picture(const std::string& path, int w = 6, int h = 4)
    {
        // The save folder starts empty and the chains look several levels down, so the parent
        // folders have to be made before the picture can be saved.
        fs::create_directories(fs::path(path).parent_path());
        PixmapPtr p = CreatePixmap(w, h, PF_RGBA8888);
        p->ClearPixels(0xFF336699);
        ASSERT_TRUE(SavePixmapPNG(p, path));
    }
    // Matches any part of a line, so a test may give just the start of a message and leave out the
    // path that follows.
    bool logged(const std::string& line) const
    {
        for (const auto& l : log_)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir data_, save_;
    testsupport::FolderSwap folders_;
    int oldPlayer_ = 0;
    std::vector<std::string> log_;
};

TEST_F(LoadersTest, RelativePathsComeFromTheDataFolder)
{
    EXPECT_EQ(GameFilePath("Media/a.png"), gAppLoc + "Media/a.png");
    // A path that already starts with the save or data folder comes back unchanged; a second
    // prefix would point nowhere.
    EXPECT_EQ(GameFilePath(gSaveLoc + "Images/b.png"), gSaveLoc + "Images/b.png");
    EXPECT_EQ(GameFilePath(gAppLoc + "c.png"), gAppLoc + "c.png");
    EXPECT_EQ(GameFilePath("incbin::Inc/x.ttf"), "incbin::Inc/x.ttf");
}

TEST_F(LoadersTest, MissingFilesAreLoggedAndGiveNothing)
{
    EXPECT_EQ(LoadMyImage("Media/none.png"), nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see image: " + gAppLoc + "Media/none.png"));
    EXPECT_EQ(LoadMyAnimImage("Media/none.png", 2, 2, 0, 1), nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see anim image: "));
    EXPECT_EQ(LoadMyPixmapPNG("Media/none.png"), nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see pixmap: "));
    EXPECT_EQ(LoadMySound("Skin/Sounds/none.ogg"), nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see sound: "));
    EXPECT_EQ(LoadMyImageFont("none.ttf", 9), nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see font: "));
    // The log is not cleared between the five calls, so this one check covers them all: a missing
    // file is reported before any "Loading" line is written.
    EXPECT_FALSE(logged("Loading "));
}

TEST_F(LoadersTest, UnreadableFilesAreLoggedAsFailedLoads)
{
    // The file exists, so the loader gets past the existence test and fails only on the content.
    // That is why a "Loading" line comes before the error here, unlike for a missing file.
    testsupport::writeFile(gAppLoc + "Media/broken.png", "not a picture");
    EXPECT_EQ(LoadMyImage("Media/broken.png"), nullptr);
    EXPECT_TRUE(logged("Loading image: " + gAppLoc + "Media/broken.png"));
    EXPECT_TRUE(logged("ERROR! >>>>>>>>>>>>>> Image could not be loaded: " + gAppLoc + "Media/broken.png"));
    EXPECT_FALSE(logged("Image loaded"));
}

TEST_F(LoadersTest, GoodFilesLoad)
{
    // 8 by 4 pixels hold exactly two cells of 4 by 4, which is what the animated load below asks
    // for.
    picture(gAppLoc + "Media/cells.png", 8, 4);
    ImagePtr img = LoadMyImage("Media/cells.png");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(ImageWidth(img), 8);
    // This has to be checked before the animated load, because "Anim Image loaded" contains the
    // same text and would satisfy the search by itself.
    EXPECT_TRUE(logged("Image loaded"));
    ImagePtr anim = LoadMyAnimImage(gAppLoc + "Media/cells.png", 4, 4, 0, 2);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(ImageFrames(anim), 2);
    EXPECT_TRUE(logged("Anim Image loaded"));
    EXPECT_NE(LoadMyPixmapPNG("Media/cells.png"), nullptr);
}

TEST_F(LoadersTest, EmbeddedFilesSkipTheExistenceTest)
{
    // The platform's own font is embedded; no "Loading" line, no data-folder prefix.
    EXPECT_NE(LoadMyImageFont("incbin::Platform/DefaultFont.ttf", 12), nullptr);
    EXPECT_FALSE(logged("Loading font"));
    EXPECT_TRUE(logged("Font loaded"));
    // An embedded name that is not there fails at the load itself.
    EXPECT_EQ(LoadMyImage("incbin::Inc/none.png"), nullptr);
    EXPECT_TRUE(logged("ERROR! >>>>>>>>>>>>>> Image could not be loaded: incbin::Inc/none.png"));
}

// Each chain, from the user's own pictures down to the default.
TEST_F(LoadersTest, PictureChainsTakeTheFirstFileThatExists)
{
    struct Case {
        int kind, id;
        std::vector<std::string> present;   // files made before the call
        std::string expected;               // "" : nothing chosen
    };
    const std::string s = gSaveLoc, a = "";
    // The rows fix the order within a chain: the user's You.jpg comes before the picture with his
    // id, the stadium's .jpg comes before its .png, and the default comes last. You.jpg is ignored
    // for ids other than PlayerId, as the rows for 8 and 9 show. Defaults are returned as relative
    // paths and need not exist, while kinds 0 and 6 choose nothing.
    const std::vector<Case> cases = {
        {kGameImageStadium, 3, {}, "Media/Stadiums/Small/StadiumIm.jpg"},
        {kGameImageStadium, 3, {s + "Images/Stadiums/StadiumIm3.png"}, s + "Images/Stadiums/StadiumIm3.png"},
        {kGameImageStadium, 3, {s + "Images/Stadiums/StadiumIm3.png", s + "Images/Stadiums/StadiumIm3.jpg"},
         s + "Images/Stadiums/StadiumIm3.jpg"},
        // The user (PlayerId 7) first tries his own picture.
        {kGameImageManager, 7, {s + "Images/People/Default/You.jpg", s + "Images/People/PersonIm7.jpg"},
         s + "Images/People/Default/You.jpg"},
        {kGameImageManager, 8, {s + "Images/People/Default/You.jpg"}, "Media/Player/BossIm.jpg"},
        {kGameImageManager, 8, {s + "Images/People/PersonIm8.png"}, s + "Images/People/PersonIm8.png"},
        {kGameImagePlayer, 7, {s + "Images/People/You.jpg", s + "Images/People/PersonIm7.jpg"},
         s + "Images/People/You.jpg"},
        {kGameImagePlayer, 7, {s + "Images/People/PersonIm7.jpg"}, s + "Images/People/PersonIm7.jpg"},
        {kGameImagePlayer, 9, {s + "Images/People/You.jpg"}, "Media/Player/PersonIm.jpg"},
        {kGameImageClub, 5, {s + "Images/Clubs/ClubIm5.jpg"}, s + "Images/Clubs/ClubIm5.jpg"},
        {kGameImageCompetition, 4, {s + "Images/Competitions/CompetitionIm4.png"},
         s + "Images/Competitions/CompetitionIm4.png"},
        {kGameImageCompetition, 4, {}, ""},
        {0, 1, {}, ""},
        {6, 1, {}, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // Each row needs an empty save folder. Otherwise the You.jpg made for the first row of
        // player 7 would still be there in the next one and win over the PersonIm7.jpg expected
        // there.
        fs::remove_all(save_.path());
        fs::create_directories(save_.path());
        for (const auto& f : c.present) picture(f);
        EXPECT_EQ(LoadMyGameImage(c.kind, c.id), c.expected);
    }
}

TEST_F(LoadersTest, DefaultPicturesLoadAndMissingOnesLeaveTheSlotEmpty)
{
    picture(gAppLoc + "Media/Player/PersonIm.jpg");
    picture(gSaveLoc + "Images/People/PersonIm9.png");
    LoadMyGameImage(kGameImagePlayer, 9);
    ASSERT_NE(imgPlayer, nullptr);
    // No default manager picture in this data folder: the old one is freed all the same.
    imgManager = imgPlayer;
    // The chosen path is returned even though its file is missing, so the return value does not
    // prove that a picture was loaded; only the slot does.
    EXPECT_EQ(LoadMyGameImage(kGameImageManager, 8), "Media/Player/BossIm.jpg");
    EXPECT_EQ(imgManager, nullptr);
    EXPECT_TRUE(logged("WARNING! >>>>>>>>>>>> Cannot see image: " + gAppLoc + "Media/Player/BossIm.jpg"));
    // The slot is filled again so that the next call has something to clear: choosing no picture
    // at all must empty it too.
    imgCompetitionLogo = imgPlayer;
    EXPECT_EQ(LoadMyGameImage(kGameImageCompetition, 4), "");
    EXPECT_EQ(imgCompetitionLogo, nullptr);
}

TEST_F(LoadersTest, ClubWithoutPictureGetsItsShieldOnce)
{
    auto world = testsupport::WorldDb::TestWorldCopy();
    // The data folder changes to the built one, while the save folder stays temporary, so the
    // shield is written there and not among real saves.
    gAppLoc = testsupport::dataDir();
    const std::string shield = gSaveLoc + "Images/Clubs/ClubIm2.png";
    // With no picture there beforehand, the file found after the call must have been made by it.
    ASSERT_FALSE(fs::exists(shield));
    EXPECT_EQ(LoadMyGameImage(kGameImageClub, 2), shield);
    ASSERT_TRUE(fs::exists(shield));
    EXPECT_NE(imgClubLogo, nullptr);
    // The second call has to find the file made by the first and return the same path. An
    // unchanged write time shows that the shield was not written again.
    const auto written = fs::last_write_time(shield);
    EXPECT_EQ(LoadMyGameImage(kGameImageClub, 2), shield);
    EXPECT_EQ(fs::last_write_time(shield), written);
}

} // namespace
