// Sprites: the quad, blending by load flags, and the placement that makes
// mat_sp from a camera; bones made outside the reader.
#include "engine_fixture.h"

#include "engine3d/scene/bone.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/sprite.h"
#include "engine3d/scene/surface.h"
#include "platform/pixmap.h"
#include "support/test_support.h"

#include <cmath>

using namespace e3d;

namespace {

// p x m for a point (w 1) or a direction (w 0).
void Apply(const TMatrix& m, float x, float y, float z, float w, float out[3])
{
    for (int c = 0; c < 3; ++c) out[c] = x * m.grid[0][c] + y * m.grid[1][c] + z * m.grid[2][c] + w * m.grid[3][c];
}

float Length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

} // namespace

using SpriteTest = EngineTest;

TEST_F(SpriteTest, LoadSpriteBlendsByFlags)
{
    testsupport::TempDir dir;
    const std::string png = (dir.path() / "glow.png").string();
    ASSERT_TRUE(SavePixmapPNG(CreatePixmap(4, 4, PF_RGBA8888), png));
    SpritePtr add = TSprite::LoadSprite(png, 0);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->EntityClass(), "Sprite");
    EXPECT_EQ(add->brush->blend, 3);
    EXPECT_EQ(add->brush->fx, 1);
    EXPECT_NE(add->brush->tex[0], nullptr);
    for (int flags : {2, 4}) {
        SpritePtr s = TSprite::LoadSprite(png, flags);
        EXPECT_EQ(s->brush->blend, 0) << flags;
        EXPECT_EQ(s->brush->fx, 1) << flags;
    }
    SurfacePtr q = add->GetSurface(1);
    ASSERT_EQ(q->CountVertices(), 4);
    EXPECT_EQ(q->CountTriangles(), 2);
    EXPECT_EQ(q->VertexX(0), -1.0f);
    EXPECT_EQ(q->VertexY(1), 1.0f);
    EXPECT_EQ(q->VertexV(0), 1.0f);
    EXPECT_EQ(q->VertexU(2), 1.0f);
}

TEST_F(SpriteTest, PlacementFacesTheCameraWithRollScaleAndHandle)
{
    SpritePtr sp = TSprite::CreateSprite();
    sp->PositionEntity(3, 4, 5);
    TMatrix cam;
    cam.LoadIdentity();
    cam.Rotate(30, 45, 10);
    cam.grid[3][0] = 100;

    // Mode 1 takes the camera's axes and keeps its own position.
    const TMatrix& m = sp->PlaceSprite(cam);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.grid[r][c], cam.grid[r][c], 1e-6f);
    EXPECT_NEAR(m.grid[3][0], 3.0f, 1e-6f);
    EXPECT_NEAR(m.grid[3][2], -5.0f, 1e-6f);

    // Angle 90: the quad's x axis lies along the camera's y axis.
    sp->RotateSprite(90);
    sp->PlaceSprite(cam);
    float x[3];
    Apply(sp->mat_sp, 1, 0, 0, 0, x);
    EXPECT_NEAR(std::fabs(x[0] * cam.grid[1][0] + x[1] * cam.grid[1][1] + x[2] * cam.grid[1][2]), 1.0f, 1e-5f);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sp->mat_sp.grid[2][c], cam.grid[2][c], 1e-5f);

    // Scale (2, 1) doubles the width only; (1, 1) leaves it.
    sp->RotateSprite(0);
    sp->ScaleSprite(2, 1);
    sp->PlaceSprite(cam);
    float y[3];
    Apply(sp->mat_sp, 1, 0, 0, 0, x);
    Apply(sp->mat_sp, 0, 1, 0, 0, y);
    EXPECT_NEAR(Length(x), 2.0f, 1e-5f);
    EXPECT_NEAR(Length(y), 1.0f, 1e-5f);
    sp->ScaleSprite(1, 1);

    // Handle (1, 1): the quad's corner sits on the sprite's position.
    sp->HandleSprite(1, 1);
    sp->PlaceSprite(cam);
    float corner[3];
    Apply(sp->mat_sp, 1, 1, 0, 1, corner);
    EXPECT_NEAR(corner[0], 3.0f, 1e-5f);
    EXPECT_NEAR(corner[1], 4.0f, 1e-5f);
    EXPECT_NEAR(corner[2], -5.0f, 1e-5f);

    // Mode 2 keeps the sprite's own matrix.
    sp->SpriteViewMode(2);
    sp->PlaceSprite(cam);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(sp->mat_sp.grid[r][c], sp->mat.grid[r][c]);
}

TEST_F(SpriteTest, CopiesKeepSpriteAndBoneFields)
{
    SpritePtr sp = TSprite::CreateSprite();
    sp->RotateSprite(45);
    sp->ScaleSprite(2, 3);
    sp->HandleSprite(0.5f, -1);
    sp->SpriteViewMode(2);
    auto copy = std::dynamic_pointer_cast<TSprite>(sp->CopyEntity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->angle, 45.0f);
    EXPECT_EQ(copy->scale_y, 3.0f);
    EXPECT_EQ(copy->handle_y, -1.0f);
    EXPECT_EQ(copy->view_mode, 2);
    EXPECT_EQ(copy->surf_list, sp->surf_list);
    EXPECT_EQ(copy->brush->fx, 1);
    EXPECT_NE(copy->brush, sp->brush);

    // A bone the reader did not make has no bind pose; its copy gets the identity.
    EntityPtr holder = TSprite::CreateSprite();
    auto bone = std::make_shared<TBone>();
    bone->n_px = 2;
    bone->keys = std::make_shared<TAnimationKeys>(3);
    bone->keys->px[3] = 7;
    bone->mat.LoadIdentity();
    auto bc = std::dynamic_pointer_cast<TBone>(bone->CopyEntity(holder));
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->GetParent(), holder);
    ASSERT_NE(bc->inv_mat, nullptr);
    EXPECT_EQ(bc->inv_mat->grid[0][0], 1.0f);
    EXPECT_EQ(bc->inv_mat->grid[3][3], 1.0f);
    EXPECT_EQ(bc->n_px, 2.0f);
    // Copies share the keys, which nothing changes after loading.
    ASSERT_EQ(bc->keys, bone->keys);
    EXPECT_EQ(bc->keys->px[3], 7.0f);
    bc->Update();   // draws nothing, changes nothing
    EXPECT_EQ(bc->n_px, 2.0f);
    bc->FreeEntity();
    EXPECT_EQ(bc->keys, nullptr);
    ASSERT_NE(bone->keys, nullptr);
    EXPECT_EQ(bone->keys->px[3], 7.0f);
}
