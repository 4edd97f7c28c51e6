// The renderer in a real window (Xvfb, Mesa software GL): pixels of the
// grabbed frame.
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/sprite.h"
#include "engine3d/scene/texture.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace e3d;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(int x, int y)
{
    const uint32_t v = GetScreenPixel(x, y);
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

::testing::AssertionResult Near(int x, int y, Rgb want, int tol = 2)
{
    const Rgb got = At(x, y);
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g << ","
                                         << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
}

class Render3D : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SetAppTitle("Renderer test");
        ASSERT_TRUE(Graphics(800, 600, 0, 60));
        TGlobal::InitEngineModule();
        TGlobal::Graphics3D(800, 600, 0, 2, 60);
    }
    static void TearDownTestSuite()
    {
        TGlobal::ClearWorld(1, 1, 1);
        EndGraphics();
    }
    void SetUp() override
    {
        TGlobal::ClearWorld(1, 1, 1);
        ResetDrawState();
        SetClsColor(0, 0, 0);
        Cls();
        cam = TCamera::CreateCamera();
        cam->CameraClsColor(10, 20, 30);
    }
    // One frame of the display's 3D step; no GL error may come of it.
    void Frame()
    {
        TOverlay2D::End2D();
        SetViewport(0, 0, 800, 600);
        TGlobal::UpdateWorld(1);
        TGlobal::RenderWorld();
        TOverlay2D::Begin2D();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    static MeshPtr BrightCube(float z, int r, int g, int b)
    {
        MeshPtr m = TMesh::CreateCube();
        m->PositionEntity(0, 0, z);
        m->EntityColor(float(r), float(g), float(b));
        m->EntityFX(1);
        return m;
    }
    CameraPtr cam;
    testsupport::TempDir dir;
};

} // namespace

TEST_F(Render3D, ClearColourCubeAndQuarterViewport)
{
    Frame();
    EXPECT_TRUE(Near(400, 300, {10, 20, 30}));
    MeshPtr cube = BrightCube(4, 255, 0, 0);
    Frame();
    EXPECT_TRUE(Near(400, 300, {255, 0, 0}, 0));
    EXPECT_TRUE(Near(5, 5, {10, 20, 30}));
    EXPECT_TRUE(Near(795, 595, {10, 20, 30}));
    // The same from client arrays.
    const int vbo = TGlobal::vbo_enabled;
    ASSERT_EQ(vbo, 1);
    TGlobal::vbo_enabled = 0;
    cube->EntityColor(0, 0, 255);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0, 0, 255}, 0));
    TGlobal::vbo_enabled = vbo;

    // A quarter viewport clears only its quarter.
    SetClsColor(0, 0, 0);
    Cls();
    cube->HideEntity();
    cam->CameraViewport(0, 0, 400, 300);
    Frame();
    EXPECT_TRUE(Near(200, 150, {10, 20, 30}));
    EXPECT_TRUE(Near(600, 450, {0, 0, 0}));
    EXPECT_TRUE(Near(600, 150, {0, 0, 0}));
}

TEST_F(Render3D, BlendingCullingFogAndOrder)
{
    cam->CameraClsColor(0, 0, 0);
    MeshPtr white = BrightCube(4, 255, 255, 255);
    white->EntityAlpha(0.5f);
    Frame();
    EXPECT_TRUE(Near(400, 300, {128, 128, 128}, 2));
    white->FreeEntity();

    // Behind the camera: absent. From inside a cube only back faces face the
    // camera: culled, unless fx 16.
    MeshPtr behind = BrightCube(-4, 255, 0, 0);
    cam->CameraRange(0.1f, 100);
    MeshPtr room = BrightCube(0, 0, 255, 0);
    room->ScaleEntity(5, 5, 5);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0, 0, 0}));
    room->EntityFX(1 | 16);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0, 255, 0}));
    room->FreeEntity();
    behind->FreeEntity();

    // Linear fog tints a far cube; fx 8 leaves it unfogged.
    cam->CameraFogMode(1);
    cam->CameraFogColor(0, 0, 255);
    cam->CameraFogRange(1, 10);
    MeshPtr far = BrightCube(30, 255, 0, 0);
    far->ScaleEntity(4, 4, 4);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0, 0, 255}));
    far->EntityFX(1 | 8);
    Frame();
    EXPECT_TRUE(Near(400, 300, {255, 0, 0}));
    cam->CameraFogMode(0);

    // A non-zero order draws without the depth test: order -1 comes last and
    // covers a nearer mesh; order 1 comes first, so a farther mesh covers it.
    MeshPtr near = BrightCube(5, 0, 255, 0);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0, 255, 0}));
    far->EntityOrder(-1);
    Frame();
    EXPECT_TRUE(Near(400, 300, {255, 0, 0}));
    far->EntityOrder(0);
    near->EntityOrder(1);
    Frame();
    EXPECT_TRUE(Near(400, 300, {255, 0, 0}));
}

TEST_F(Render3D, TexturesSpritesAnd2DAround3D)
{
    // A mipmapped texture from a PNG the test writes.
    PixmapPtr pix = CreatePixmap(64, 64, PF_RGBA8888);
    pix->ClearPixels(0xFF20C040u);
    const std::string file = (dir.path() / "tex.png").string();
    ASSERT_TRUE(SavePixmapPNG(pix, file));
    TexturePtr tex = TTexture::LoadTexture(file, 1 | 8);
    ASSERT_TRUE(tex);
    MeshPtr cube = BrightCube(4, 255, 255, 255);
    cube->EntityTexture(tex);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0x20, 0xC0, 0x40}, 3));
    EXPECT_NE(tex->gltex[0], 0u);

    // A cube map draws (all faces one colour).
    PixmapPtr strip = CreatePixmap(6 * 16, 16, PF_RGBA8888);
    strip->ClearPixels(0xFFC08000u);
    const std::string cube_file = (dir.path() / "cube.png").string();
    ASSERT_TRUE(SavePixmapPNG(strip, cube_file));
    TexturePtr cube_tex = TTexture::LoadCubeMapTexture(cube_file, 1 | 128);
    ASSERT_TRUE(cube_tex);
    cube->EntityTexture(cube_tex);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0xC0, 0x80, 0x00}, 3));
    cube->FreeEntity();

    // A sprite stays a screen-aligned square after the camera turns 60 degrees.
    SpritePtr sp = TSprite::CreateSprite();
    sp->EntityColor(255, 255, 0);
    sp->EntityFX(1);
    cam->TurnEntity(0, 60, 0);
    cam->TFormPoint(0, 0, 6, cam, nullptr);
    sp->PositionEntity(TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ());
    Frame();
    // Side of 2 units at distance 6 with a 90-degree view: 800 / 6 = 133 pixels.
    EXPECT_TRUE(Near(400, 300, {255, 255, 0}));
    EXPECT_TRUE(Near(400 + 60, 300 + 60, {255, 255, 0}));
    EXPECT_TRUE(Near(400 + 75, 300, {10, 20, 30}));
    EXPECT_TRUE(Near(400, 300 - 75, {10, 20, 30}));

    // 2D drawing before and after a 3D frame keeps colour, blend, viewport and
    // matrices: the same 2D pixels as without it.
    auto draw2d = [&](bool with3d) {
        SetClsColor(0, 0, 0);
        Cls();
        SetColor(200, 100, 50);
        SetBlend(ALPHABLEND);
        SetAlpha(0.5f);
        SetViewport(10, 10, 300, 200);
        SetOrigin(5, 5);
        DrawRect(20, 20, 50, 50);
        if (with3d) {
            cam->CameraViewport(400, 300, 400, 300);
            Frame();
        }
        DrawRect(100, 20, 50, 50);
        DrawText("Hi", 200, 20);
        ResetDrawState();
        return std::make_pair(GrabPixmap(0, 0, 320, 220), At(40, 40));
    };
    const auto plain = draw2d(false);
    const auto mixed = draw2d(true);
    for (int y = 0; y < 220; y += 3)
        for (int x = 0; x < 320; x += 3)
            ASSERT_EQ(plain.first->ReadPixel(x, y), mixed.first->ReadPixel(x, y)) << x << "," << y;
    EXPECT_TRUE(Near(600, 450, {255, 255, 0}) || Near(600, 450, {10, 20, 30}));
}

TEST_F(Render3D, TextureSurvivesFullScreenToggle)
{
    PixmapPtr pix = CreatePixmap(32, 32, PF_RGBA8888);
    pix->ClearPixels(0xFF3060F0u);
    const std::string file = (dir.path() / "blue.png").string();
    ASSERT_TRUE(SavePixmapPNG(pix, file));
    TexturePtr tex = TTexture::LoadTexture(file, 1);
    MeshPtr cube = BrightCube(4, 255, 255, 255);
    cube->EntityTexture(tex);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0x30, 0x60, 0xF0}, 3));
    SetGraphicsFullScreen(true);
    Flip(0);
    SetGraphicsFullScreen(false);
    Flip(0);
    Frame();
    EXPECT_TRUE(Near(400, 300, {0x30, 0x60, 0xF0}, 3));
}
