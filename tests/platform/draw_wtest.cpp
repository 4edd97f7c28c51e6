// Draws into a real window (under Xvfb) and checks the pixels of the grab.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const PixmapPtr& p, int x, int y)
{
    uint32_t v = p->ReadPixel(x, y);
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

::testing::AssertionResult Near(const PixmapPtr& p, int x, int y, Rgb want, int tol = 3)
{
    Rgb got = At(p, x, y);
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << got.r << "," << got.g << ","
                                         << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
}

ImagePtr Solid(int w, int h, uint32_t argb)
{
    auto img = CreateImage(w, h, 1, FILTEREDIMAGE);
    LockImage(img)->ClearPixels(argb);
    UnlockImage(img);
    return img;
}

int BrightPixels(const PixmapPtr& p, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (At(p, x, y).r > 128) ++n;
    return n;
}

class Window : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SetAppTitle("Platform test");
        ASSERT_TRUE(Graphics(320, 240, 0, 60));
    }
    static void TearDownTestSuite() { EndGraphics(); }
    void SetUp() override
    {
        ResetDrawState();
        SetClsColor(0, 0, 64);
        Cls();
    }
};

} // namespace

TEST_F(Window, ImagesRotatedAlphaBlendedAndText)
{
    ASSERT_TRUE(GraphicsOpen());
    EXPECT_EQ(GraphicsWidth(), 320);

    // A plain image.
    SetBlend(SOLIDBLEND);
    DrawImage(Solid(20, 20, 0xFFFF0000u), 10, 10);

    // A 40 x 20 green image turned by 90 degrees about its middle at half alpha:
    // it covers x 90..110, y 80..120.
    auto green = Solid(40, 20, 0xFF00FF00u);
    MidHandleImage(green);
    SetBlend(ALPHABLEND);
    SetAlpha(0.5f);
    SetRotation(90);
    DrawImage(green, 100, 100);
    SetRotation(0);
    SetAlpha(1);

    // Text from the embedded TrueType font.
    auto font = LoadImageFont("incbin::Test/DejaVuSans.ttf", 24, SMOOTHFONT);
    ASSERT_TRUE(font);
    SetImageFont(font);
    SetColor(255, 255, 255);
    const std::string text = "Hello 42";
    const int tx = 20, ty = 170;
    DrawText(text, tx, ty);
    const int tw = TextWidth(text), th = TextHeight(text);

    auto grab = GrabPixmap(0, 0, 320, 240);
    ASSERT_TRUE(grab);
    EXPECT_EQ(grab->Width(), 320);

    EXPECT_TRUE(Near(grab, 5, 5, {0, 0, 64}));        // clear colour
    EXPECT_TRUE(Near(grab, 15, 15, {255, 0, 0}));     // the image
    EXPECT_TRUE(Near(grab, 29, 29, {255, 0, 0}));
    EXPECT_TRUE(Near(grab, 31, 15, {0, 0, 64}));      // just beside it

    EXPECT_TRUE(Near(grab, 100, 85, {0, 128, 32}));   // half green over the clear colour
    EXPECT_TRUE(Near(grab, 95, 115, {0, 128, 32}));
    EXPECT_TRUE(Near(grab, 85, 100, {0, 0, 64}));     // where it would be unturned
    EXPECT_TRUE(Near(grab, 115, 100, {0, 0, 64}));

    int inside = BrightPixels(grab, tx, ty, tw, th);
    EXPECT_GT(inside, tw * th / 12);                  // text pixels in the text's box
    EXPECT_EQ(BrightPixels(grab, tx + tw + 2, ty, 40, th), 0);   // none right of it
    EXPECT_EQ(BrightPixels(grab, tx, ty + th + 2, tw, 20), 0);   // none below it
}

TEST_F(Window, ViewportOriginScaleAndBlendModes)
{
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 0);
    SetViewport(50, 50, 20, 20);
    DrawRect(0, 0, 320, 240);                         // clipped to the viewport
    SetViewport(0, 0, 320, 240);

    SetOrigin(200, 20);
    SetScale(2, 3);
    SetColor(0, 255, 255);
    DrawRect(0, 0, 10, 10);                           // 20 x 30 at (200, 20)
    SetScale(1, 1);
    SetOrigin(0, 0);

    SetColor(255, 255, 255);
    SetBlend(SOLIDBLEND);
    DrawRect(250, 150, 30, 30);
    SetBlend(SHADEBLEND);
    SetColor(128, 0, 255);
    DrawRect(250, 150, 10, 30);                       // multiplies
    SetBlend(LIGHTBLEND);
    SetColor(0, 0, 100);
    DrawRect(10, 200, 10, 10);                        // adds to the clear colour
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    DrawLine(100, 200, 140, 200);

    auto g = GrabPixmap(0, 0, 320, 240);
    ASSERT_TRUE(g);
    EXPECT_TRUE(Near(g, 55, 55, {255, 255, 0}));
    EXPECT_TRUE(Near(g, 69, 69, {255, 255, 0}));
    EXPECT_TRUE(Near(g, 71, 55, {0, 0, 64}));
    EXPECT_TRUE(Near(g, 45, 45, {0, 0, 64}));
    EXPECT_TRUE(Near(g, 219, 49, {0, 255, 255}));
    EXPECT_TRUE(Near(g, 221, 45, {0, 0, 64}));
    EXPECT_TRUE(Near(g, 210, 51, {0, 0, 64}));
    EXPECT_TRUE(Near(g, 255, 160, {128, 0, 255}));
    EXPECT_TRUE(Near(g, 265, 160, {255, 255, 255}));
    EXPECT_TRUE(Near(g, 15, 205, {0, 0, 164}));
    EXPECT_TRUE(Near(g, 120, 200, {255, 255, 255}));
    EXPECT_TRUE(Near(g, 140, 200, {255, 255, 255}));  // the last pixel too
    EXPECT_TRUE(Near(g, 120, 201, {0, 0, 64}));
    EXPECT_EQ(GetScreenPixel(55, 55), 0xFFFFFF00u);
}

TEST_F(Window, MaskedImagesAndGrabImage)
{
    auto pix = CreatePixmap(4, 4, PF_RGB888);
    pix->ClearPixels(0xFFFF0020u);
    pix->WritePixel(1, 1, 0xFF00FF00u);
    SetMaskColor(255, 0, 32);
    auto img = LoadImage(pix, MASKEDIMAGE);
    SetMaskColor(0, 0, 0);
    SetBlend(MASKBLEND);
    SetScale(10, 10);
    DrawImage(img, 100, 100);                          // 40 x 40 on screen
    SetScale(1, 1);
    auto g = GrabPixmap(100, 100, 40, 40);
    EXPECT_TRUE(Near(g, 15, 15, {0, 255, 0}));
    EXPECT_TRUE(Near(g, 35, 35, {0, 0, 64}));          // masked away

    // Grabbing the back buffer into an image and drawing it elsewhere.
    auto copy = CreateImage(40, 40, 1, 0);
    GrabImage(copy, 100, 100);
    SetBlend(SOLIDBLEND);
    DrawImage(copy, 200, 100);
    EXPECT_TRUE(Near(GrabPixmap(200, 100, 40, 40), 15, 15, {0, 255, 0}));
}

TEST_F(Window, SavedStateSurvivesForeignOpenGLAndResize)
{
    SetBlend(SOLIDBLEND);
    SetColor(10, 200, 30);
    Push2DState();
    Pop2DState();
    Pop2DState();                                     // unmatched: sets the 2D state up again
    DrawRect(0, 0, 10, 10);
    EXPECT_TRUE(Near(GrabPixmap(0, 0, 10, 10), 5, 5, {10, 200, 30}));

    // The window grows; drawing reaches its new corner at once.
    ASSERT_TRUE(Graphics(400, 300, 0, 60));
    EXPECT_EQ(GraphicsWidth(), 400);
    int vx, vy, vw, vh;
    GetViewport(vx, vy, vw, vh);
    EXPECT_EQ(vw, 400);
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(255, 0, 255);
    DrawRect(380, 280, 20, 20);
    auto g = GrabPixmap(0, 0, 400, 300);
    EXPECT_TRUE(Near(g, 395, 295, {255, 0, 255}));
    EXPECT_TRUE(Near(g, 370, 270, {0, 0, 0}));
    Flip(0);
    ASSERT_TRUE(Graphics(320, 240, 0, 60));

    // Full screen on the same context: the logical 320 x 240 is scaled to the
    // screen, and drawing, grabs and images keep working.
    auto keep = Solid(8, 8, 0xFF00FFFFu);
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    DrawImage(keep, 0, 0);                            // uploads the texture
    ASSERT_TRUE(Graphics(320, 240, 32, 60));
    EXPECT_TRUE(GraphicsFullScreen());
    EXPECT_EQ(GraphicsWidth(), 320);
    Cls();
    DrawImage(keep, 300, 220);
    g = GrabPixmap(0, 0, 320, 240);
    EXPECT_TRUE(Near(g, 304, 224, {0, 255, 255}, 12));
    EXPECT_TRUE(Near(g, 290, 210, {0, 0, 0}, 12));
    SetGraphicsFullScreen(false);
    EXPECT_FALSE(GraphicsFullScreen());
    Cls();
    DrawImage(keep, 312, 232);                        // the far corner, 1:1 again
    g = GrabPixmap(0, 0, 320, 240);
    EXPECT_TRUE(Near(g, 315, 235, {0, 255, 255}));
    EXPECT_TRUE(Near(g, 310, 230, {0, 0, 0}));

    auto modes = GraphicsModes();
    ASSERT_FALSE(modes.empty());
    for (const auto& m : modes) EXPECT_TRUE(m.depth == 16 || m.depth == 32) << m.depth;
}
