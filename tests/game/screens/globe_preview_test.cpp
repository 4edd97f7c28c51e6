// The new player's preview: the footballer's texture composed in memory
// (kit, body from the skin, hair over it, the skin's marker colours turned
// into eyes and boots) and the preview model in the globe's scene.
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/screens/globe_preview.h"
#include "game/screens/menu_globe.h"
#include "game/shell/actor_models.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

namespace {

PixmapPtr Filled(uint32_t argb)
{
    PixmapPtr p = CreatePixmap(512, 256, PF_RGBA8888);
    p->ClearPixels(argb);
    return p;
}

TEST(GlobePreviewTexture, BodyHairAndMarkerColours)
{
    SetNullBackend(true);
    const PixmapPtr kit = Filled(0xFFC80000);
    PixmapPtr skin = Filled(0xFFC89678);
    skin->WritePixel(288, 26, 0xFF000080);   // eye marker
    skin->WritePixel(300, 240, 0xFFFF00FF);  // boot A marker
    skin->WritePixel(400, 240, 0xFF00FFFF);  // boot B marker
    skin->WritePixel(10, 10, 0xFF000080);    // in the kit half: not used
    PixmapPtr hair = Filled(0xFFFFFFFF);
    hair->WritePixel(270, 5, 0xFF3C2814);    // a hair pixel
    hair->WritePixel(271, 5, 0xFFFF2814);    // a channel at 255: no hair
    TPlayerTextureParts parts;
    parts.eyeR = 10, parts.eyeG = 200, parts.eyeB = 30;
    parts.bootAR = 1, parts.bootAG = 2, parts.bootAB = 3;
    parts.bootBR = 4, parts.bootBG = 5, parts.bootBB = 6;
    const PixmapPtr t = ComposePlayerTexture(kit, skin, hair, parts);
    ASSERT_TRUE(t);
    auto rgb = [&](int x, int y) { return t->ReadPixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(10, 10), 0xC80000u);    // the kit half is the kit's
    EXPECT_EQ(rgb(350, 100), 0xC89678u);  // the body half is the skin's
    EXPECT_EQ(rgb(288, 26), 0x0AC81Eu);   // eyes
    EXPECT_EQ(rgb(300, 240), 0x010203u);  // boot colour A
    EXPECT_EQ(rgb(400, 240), 0x040506u);  // boot colour B
    EXPECT_EQ(rgb(270, 5), 0x3C2814u);    // hair over the skin
    EXPECT_EQ(rgb(271, 5), 0xC89678u);
    // Hair style 1 lays no hair; no kit, no texture; the kit is not changed.
    parts.hairStyle = 1;
    EXPECT_EQ(ComposePlayerTexture(kit, skin, hair, parts)->ReadPixel(270, 5) & 0xFFFFFF, 0xC89678u);
    EXPECT_FALSE(ComposePlayerTexture(nullptr, skin, hair, parts));
    EXPECT_EQ(kit->ReadPixel(350, 100) & 0xFFFFFF, 0xC80000u);
}

class GlobePreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::InitEngineModule();
        folders_.App(testsupport::dataDir());
        folders_.Save(save_.str());
        gDetail = 1;
        SetUpPlayerGlobals();
    }
    void TearDown() override
    {
        preview_.Free();
        playermesh.reset();
        playercursor.reset();
        e3d::ClearWorld(1, 1, 1);
        folders_.Restore();
    }
    TNewPlayerDress DressWithSkin(int skin)
    {
        SavePixmapPNG(Filled(0xFF2040C0), save_.str() + "kit.png");
        TNewPlayerDress d;
        d.kitPath = save_.str() + "kit.png";
        d.skinPath = gAppLoc + "Media/Player/Skin" + std::to_string(skin) + ".png";
        d.hairPath = gAppLoc + "Media/Player/Hair1.png";
        d.squadNumber = 7;
        return d;
    }
    testsupport::TempDir save_;
    testsupport::FolderSwap folders_;
    TGlobePreview preview_;
};

TEST_F(GlobePreviewTest, CopyOfTheFootballerPlacedDressedAndFreed)
{
    ASSERT_TRUE(playermesh) << "the footballer model is not built";
    preview_.Create();
    ASSERT_TRUE(preview_.Exists());
    EXPECT_EQ(gNewPlayerModel, preview_.Mesh());
    EXPECT_FALSE(preview_.Mesh()->Hidden());
    // Left of the middle and near enough to the camera to fill the free
    // area's height (the window test measures it).
    EXPECT_FLOAT_EQ(e3d::EntityX(preview_.Mesh()), -25);
    EXPECT_FLOAT_EQ(e3d::EntityZ(preview_.Mesh()), 80);
    float depth = 0, width = 0, height = 0;
    preview_.ModelSize(depth, width, height);
    EXPECT_GT(depth * width * height, 0);
    // The wizard's build factors (1.8 m, 80 kg): the height as asked, the
    // model's proportions kept; a heavier build widens it.
    const float heightUnits = 1.8f * 1.094f * 20, weightUnits = 8 * 1.094f * 20;
    preview_.Scale(weightUnits / width, heightUnits / depth, weightUnits / height);
    EXPECT_NEAR(e3d::EntityScaleY(preview_.Mesh()), heightUnits / depth, 1e-4);
    EXPECT_NEAR(e3d::EntityScaleX(preview_.Mesh()), e3d::EntityScaleY(preview_.Mesh()), 1e-4);
    preview_.Scale(1.25f * weightUnits / width, heightUnits / depth, 1.25f * weightUnits / height);
    EXPECT_NEAR(e3d::EntityScaleX(preview_.Mesh()), 1.25f * e3d::EntityScaleY(preview_.Mesh()), 1e-4);
    EXPECT_NEAR(e3d::EntityScaleZ(preview_.Mesh()), e3d::EntityScaleX(preview_.Mesh()), 1e-4);

    // A new skin changes the face of the texture; the kit half stays.
    preview_.Dress(DressWithSkin(1));
    ASSERT_TRUE(preview_.Texture());
    const PixmapPtr first = CopyPixmap(preview_.Texture());
    preview_.Dress(DressWithSkin(4));
    const PixmapPtr second = preview_.Texture();
    int faceChanged = 0;
    for (int y = 30; y < 60; y += 3)
        for (int x = 262; x < 314; x += 4) faceChanged += first->ReadPixel(x, y) != second->ReadPixel(x, y);
    EXPECT_GT(faceChanged, 50);
    EXPECT_EQ(first->ReadPixel(60, 100), second->ReadPixel(60, 100));

    preview_.Free();
    EXPECT_FALSE(preview_.Exists());
    EXPECT_FALSE(gNewPlayerModel);
}

} // namespace
