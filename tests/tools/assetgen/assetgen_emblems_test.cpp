// The settings window's logo, the default player picture and the default
// language's flag.
#include <cstdlib>

#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

namespace {

// Handed to the generator as an argument, so the first test needs this font installed at this
// path.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Runs the generator through the shell and returns its status, 0 for success. dir must end in a
// slash because the file names are appended directly; the single quotes let paths contain spaces.
int makeEmblems(const std::string& dir)
{
    const std::string cmd = std::string("'") + ASSETGEN_EXE + "' emblems '" + ASSETGEN_PARAMS + "emblems.txt' " + kFont +
                            " '" + dir + "logo.png' '" + dir + "person.jpg' '" + dir + "flag.png' 2>/dev/null";
    return std::system(cmd.c_str());
}

// Compares byte for byte, so the generator must give the same output on each run, and parameters
// changed without rebuilding the data show up here.
TEST(GeneratedEmblems, TheBuildsFilesAreWhatTheParametersMake)
{
    testsupport::TempDir t;
    ASSERT_EQ(makeEmblems(t.str()), 0);
    const std::string data = testsupport::dataDir();
    EXPECT_EQ(testsupport::readFile(t.str() + "logo.png"),
              testsupport::readFile(data + "Skin/Graphics/Buttons/LogoTVL4_Large.png"));
    EXPECT_EQ(testsupport::readFile(t.str() + "person.jpg"), testsupport::readFile(data + "Media/Player/PersonIm.jpg"));
    EXPECT_EQ(testsupport::readFile(t.str() + "flag.png"), testsupport::readFile(data + "Media/Nations/NationIm_1.png"));
}

TEST(GeneratedEmblems, SizesAndLooks)
{
    const std::string data = testsupport::dataDir();
    assettest::Png logo = assettest::readPng(data + "Skin/Graphics/Buttons/LogoTVL4_Large.png");
    ASSERT_TRUE(logo.ok);
    EXPECT_EQ(logo.width, 400);
    EXPECT_EQ(logo.height, 88);
    // Index 3 of a pixel is its alpha: 0 is clear, 255 solid.
    EXPECT_EQ(logo.at(0, 0)[3], 0);              // rounded corners stay clear
    EXPECT_EQ(logo.at(200, 6)[3], 255);          // the badge is solid
    EXPECT_GT(logo.at(200, 6)[2], logo.at(200, 6)[0]);   // and blue

    assettest::Jpeg person = assettest::readJpeg(data + "Media/Player/PersonIm.jpg");
    ASSERT_TRUE(person.ok);
    EXPECT_EQ(person.width, 120);
    EXPECT_EQ(person.height, 150);
    // Reads the first component only, so it works for grey and for RGB files. In a picture 120
    // wide, (60, 54) is pixel 54 * 120 + 60 = 6540.
    auto grey = [&](int x, int y) { return person.pixels[(size_t(y) * person.width + x) * person.components]; };
    EXPECT_LT(grey(60, 54), grey(5, 5));         // the head is darker than the ground
    EXPECT_LT(grey(60, 140), grey(5, 140));      // and so are the shoulders

    assettest::Png flag = assettest::readPng(data + "Media/Nations/NationIm_1.png");
    ASSERT_TRUE(flag.ok);
    EXPECT_EQ(flag.width, 54);
    EXPECT_EQ(flag.height, 36);
    // The exact middle of 54 by 36, where the arms of the cross meet.
    const unsigned char* centre = flag.at(27, 18);
    EXPECT_GT(centre[0], 180);
    EXPECT_LT(centre[1], 60);                    // the red cross
    // A point in the upper left quarter, away from both arms.
    const unsigned char* field = flag.at(10, 8);
    EXPECT_GT(field[0], 240);
    EXPECT_GT(field[1], 240);                    // the white field
}

} // namespace
