// The shell's pictures: the delete-all button, the colour picker, the
// splash marks, the competition gloss, the default stadium and manager
// pictures and the backgrounds.
#include <cstdlib>

#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

namespace {

const char* const kFiles[] = {
    "Skin/Graphics/Buttons/TrashSmall.png", "Media/Interface/ColourPick.png",
    "Media/Interface/Ostrel.png",           "Media/Interface/Tessix.png",
    "Media/Club/CompShine.png",
    "Media/Stadiums/Small/StadiumIm.jpg",   "Media/Player/BossIm.jpg",
    "Media/Backgrounds/bg_stable.jpg",      "Media/Backgrounds/bg_casino.jpg",
    "Media/Backgrounds/bg_felt.png",        "Media/Backgrounds/bg_feltblue.png",
    "Media/Backgrounds/bg_machine.png",     "Media/Backgrounds/bg_minimachine.png",
};

TEST(GeneratedHomeArt, TheBuildsFilesAreWhatTheParametersMake)
{
    testsupport::TempDir t;
    const std::string cmd = std::string("'") + ASSETGEN_EXE + "' homeart '" + ASSETGEN_PARAMS + "home.txt' '" + t.str() +
                            "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const char* f : kFiles)
        EXPECT_EQ(testsupport::readFile(t.str() + f), testsupport::readFile(testsupport::dataDir() + f)) << f;
}

TEST(GeneratedHomeArt, SizesAndLooks)
{
    const std::string data = testsupport::dataDir();
    struct Size {
        const char* file;
        int w, h;
    };
    for (const Size& s : {Size{"Skin/Graphics/Buttons/TrashSmall.png", 20, 20}, Size{"Media/Interface/ColourPick.png", 112, 98},
                          Size{"Media/Interface/Ostrel.png", 56, 56}, Size{"Media/Interface/Tessix.png", 84, 44},
                          Size{"Media/Club/CompShine.png", 128, 128},
                          Size{"Media/Backgrounds/bg_felt.png", 800, 600}, Size{"Media/Backgrounds/bg_feltblue.png", 800, 600},
                          Size{"Media/Backgrounds/bg_machine.png", 800, 600},
                          Size{"Media/Backgrounds/bg_minimachine.png", 350, 260}}) {
        assettest::Png p = assettest::readPng(data + s.file);
        ASSERT_TRUE(p.ok) << s.file;
        EXPECT_EQ(p.width, s.w) << s.file;
        EXPECT_EQ(p.height, s.h) << s.file;
    }
    for (const Size& s : {Size{"Media/Stadiums/Small/StadiumIm.jpg", 237, 172}, Size{"Media/Player/BossIm.jpg", 120, 150},
                          Size{"Media/Backgrounds/bg_stable.jpg", 800, 600}, Size{"Media/Backgrounds/bg_casino.jpg", 800, 600}}) {
        assettest::Jpeg j = assettest::readJpeg(data + s.file);
        ASSERT_TRUE(j.ok) << s.file;
        EXPECT_EQ(j.width, s.w) << s.file;
        EXPECT_EQ(j.height, s.h) << s.file;
    }

    // The picker: light at the top, dark at the bottom, saturated in the
    // middle row, and a grey scale at the right.
    assettest::Png pick = assettest::readPng(data + "Media/Interface/ColourPick.png");
    ASSERT_TRUE(pick.ok);
    EXPECT_GT(pick.at(0, 0)[0], 240);
    EXPECT_GT(pick.at(0, 0)[2], 240);
    EXPECT_LT(pick.at(50, 97)[1], 10);
    const unsigned char* red = pick.at(0, 49);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 60);
    const unsigned char* g = pick.at(108, 60);
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);

    // The splash marks: solid in the middle, clear in the corners; the
    // gloss is white, clear at the bottom right and strongest along its band.
    for (const char* mark : {"Media/Interface/Ostrel.png", "Media/Interface/Tessix.png"}) {
        assettest::Png m = assettest::readPng(data + mark);
        ASSERT_TRUE(m.ok) << mark;
        EXPECT_EQ(m.at(0, 0)[3], 0) << mark;
        EXPECT_EQ(m.at(m.width / 2, m.height / 2)[3], 255) << mark;
    }
    assettest::Png shine = assettest::readPng(data + "Media/Club/CompShine.png");
    ASSERT_TRUE(shine.ok);
    EXPECT_EQ(shine.at(127, 127)[3], 0);
    EXPECT_GT(shine.at(40, 40)[3], 150);
    EXPECT_GE(shine.at(40, 40)[0], 250);

    // The button and the slot machine keep clear parts.
    EXPECT_EQ(assettest::readPng(data + "Skin/Graphics/Buttons/TrashSmall.png").at(0, 19)[3], 0);
    assettest::Png machine = assettest::readPng(data + "Media/Backgrounds/bg_machine.png");
    EXPECT_EQ(machine.at(400, 300)[3], 0);   // the reels' window
    EXPECT_EQ(machine.at(400, 500)[3], 255);
}

} // namespace
