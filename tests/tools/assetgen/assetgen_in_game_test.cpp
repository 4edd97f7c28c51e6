// The generated files as the game reads them: the toolkit loads the default
// skin and the platform decodes every sound and picture.
#include <gtest/gtest.h>

#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"

namespace {

// The toolkit keeps its images and cursors in static members shared by the whole test program, so
// it is reset on both sides of a test to stop one test's skin from reaching the next.
class InGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // graphics.
        ASSERT_TRUE(Graphics(800, 600));
        vek_GUI::Reset();
    }
    void TearDown() override { vek_GUI::Reset(); }
};

TEST_F(InGame, TheToolkitLoadsTheDefaultSkin)
{
    // The result is kept until the skin's errors have been gathered, so that a failure message
    // lists them all.
    bool ok = vek_LoadSkin(testsupport::dataDir() + "Skin");
    std::string errors;
    for (const std::string& e : vek_SkinErrors()) errors += e + "\n";
    ASSERT_TRUE(ok) << errors;
    for (const ImagePtr& piece : vek_TPanel::gImage) {
        // Stops at the first missing piece, before its size is asked for.
        ASSERT_TRUE(piece);
        EXPECT_EQ(ImageWidth(piece), 5);
        EXPECT_EQ(ImageHeight(piece), 5);
    }
    for (const ImagePtr& piece : vek_TButton::gImage) ASSERT_TRUE(piece);
    ASSERT_TRUE(vek_TCheckBox::gImage);
    EXPECT_EQ(ImageHeight(vek_TCheckBox::gImage), 15);
    for (const ImagePtr& cursor : vek_GUI::gCursor) ASSERT_TRUE(cursor);
}

TEST_F(InGame, ThePlatformDecodesTheSoundsAndPictures)
{
    const std::string data = testsupport::dataDir(), inc = std::string(TVL_EMBED_DIR) + "Inc/";
    for (const char* n : {"Click", "Open", "NewsPaper", "NewsPersonal", "NewsInjRecovery", "NewsAchievement",
                          "CasinoAmbience", "BlackJackSweep", "RouletteSpin", "RouletteHit", "RouletteLand",
                          "SlotsArm", "SlotsStop", "Cash"}) {
        SoundPtr s = LoadSound(data + "Skin/Sounds/" + n + ".ogg");
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->Rate(), 44100) << n;
        // 1000 frames at 44100 Hz are about 23 ms, enough to tell a decoded sound from an empty
        // one.
        EXPECT_GT(s->Frames(), 1000u) << n;
    }
    for (const char* n : {"M_PartyLQ2", "S_SwingLQ2", "B_FluteLQ2", "T_OleLQ2"}) {
        SoundPtr s = LoadSound(inc + n + ".ogg");
        ASSERT_TRUE(s) << n;
        // Guards against the music being mixed down to mono on loading.
        EXPECT_EQ(s->Channels(), 2) << n;
    }
    // These pictures are as wide as the 800 by 600 screen opened in SetUp; only the width is
    // compared.
    for (const std::string& pic : {inc + "Splash1.jpg", inc + "Screen5.jpg", data + "Media/Backgrounds/bg_main.jpg"}) {
        PixmapPtr p = LoadPixmap(pic);
        ASSERT_TRUE(p) << pic;
        EXPECT_EQ(PixmapWidth(p), 800) << pic;
    }
    for (const char* n : {"tbl_Inj", "tbl_Red", "tbl_Yel", "tbl_Int", "tbl_Star"})
        EXPECT_TRUE(LoadImage(data + "Skin/Graphics/Buttons/" + n + ".png")) << n;
}

} // namespace
