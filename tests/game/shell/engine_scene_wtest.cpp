// A 3D scene made only with the engine's commands and the game's loaders,
// drawn in a real window (Xvfb, Mesa software GL).
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "game/shell/loaders_3d.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool Near(uint32_t argb, int r, int g, int b, int tol = 3)
{
    return std::abs(int((argb >> 16) & 255) - r) <= tol && std::abs(int((argb >> 8) & 255) - g) <= tol &&
           std::abs(int(argb & 255) - b) <= tol;
}

} // namespace

TEST(EngineScene, CommandsAndLoadersDrawAScene)
{
    ASSERT_TRUE(Graphics(800, 600, 0, 60));
    e3d::InitEngineModule();
    e3d::Graphics3D(800, 600, 0, 2, 60);

    testsupport::TempDir dir;
    PixmapPtr red = CreatePixmap(32, 32, PF_RGBA8888);
    red->ClearPixels(0xFFD02010u);
    ASSERT_TRUE(SavePixmapPNG(red, dir.str() + "crate.png"));
    PixmapPtr yellow = CreatePixmap(16, 16, PF_RGBA8888);
    yellow->ClearPixels(0xFFF0F000u);
    ASSERT_TRUE(SavePixmapPNG(yellow, dir.str() + "spot.png"));

    e3d::CameraPtr cam = e3d::CreateCamera();
    e3d::CameraClsColor(cam, 0, 0, 40);
    e3d::LightPtr light = e3d::CreateLight(1);
    e3d::RotateEntity(light, 30, 20, 0);
    e3d::EntityPtr pivot = e3d::CreatePivot();
    e3d::PositionEntity(pivot, 0, 0, 6);
    e3d::MeshPtr cube = e3d::CreateCube(pivot);
    e3d::EntityFX(cube, 1);
    e3d::TexturePtr tex = LoadMyTexture(dir.str() + "crate.png");
    ASSERT_TRUE(tex);
    e3d::EntityTexture(cube, tex);
    e3d::SpritePtr sprite = LoadMySprite(dir.str() + "spot.png");
    ASSERT_TRUE(sprite);
    e3d::EntityFX(sprite, 1);
    e3d::PositionEntity(sprite, 3, 2, 6);
    e3d::ScaleSprite(sprite, 0.5f, 0.5f);

    for (int frame = 0; frame < 3; ++frame) {
        e3d::TurnEntity(pivot, 0, 20, 0);   // the child cube turns with its pivot
        e3d::End2D();
        SetViewport(0, 0, 800, 600);
        e3d::UpdateWorld(1);
        e3d::RenderWorld();
        e3d::Begin2D();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    EXPECT_TRUE(Near(GetScreenPixel(400, 300), 0xD0, 0x20, 0x10)) << std::hex << GetScreenPixel(400, 300);
    // The sprite at (3, 2, 6): at depth 6 the view spans 6 units to each side
    // and 4.5 up and down. A loaded sprite adds its colour to the clear colour.
    const int sx = 600, sy = int(300 - 300 * 2 / 4.5);
    EXPECT_TRUE(Near(GetScreenPixel(sx, sy), 0xF0, 0xF0, 40)) << std::hex << GetScreenPixel(sx, sy);
    EXPECT_TRUE(Near(GetScreenPixel(5, 5), 0, 0, 40));
    e3d::ClearWorld(1, 1, 1);
    EndGraphics();
}
