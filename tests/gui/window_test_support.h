#pragma once
// Helpers of the toolkit's window tests: pixel checks on back-buffer grabs,
// drawing frames, and running xdotool.
#include "gui_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace guitest {

struct Rgb {
    int r, g, b;
};

inline Rgb PixelAt(const PixmapPtr& shot, int x, int y)
{
    uint32_t p = shot->ReadPixel(x, y);
    return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
}

inline ::testing::AssertionResult Near(const PixmapPtr& shot, int x, int y, uint32_t argb, int tolerance = 10)
{
    Rgb got = PixelAt(shot, x, y);
    Rgb want{int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF)};
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << ","
                                         << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
}

// One frame; the back buffer is grabbed before it is shown.
inline PixmapPtr DrawFrame()
{
    SetClsColor(40, 40, 40);
    Cls();
    vek_Refresh();
    PixmapPtr shot = GrabPixmap(0, 0, 800, 600);
    Flip(0);
    return shot;
}

using testsupport::RunText;

// Draws frames until the condition holds (at most maxFrames frames, 10 ms apart).
template <class F>
bool FramesUntil(F done, int maxFrames = 200)
{
    for (int i = 0; i < maxFrames; ++i) {
        DrawFrame();
        if (done()) return true;
        Delay(10);
    }
    return false;
}

// A real 800 x 600 window titled title, drawn into from a clean state.
inline void OpenWindow(const char* title)
{
    SetNullBackend(false);
    SetAppTitle(title);
    ASSERT_TRUE(Graphics(800, 600, 0)) << "no window";
    Flip(0);
    ResetDrawState();
}

// A real window titled title with the test skin and fonts.
class TestSkinWindow : public ::testing::Test {
protected:
    explicit TestSkinWindow(const char* title) : title_(title) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenWindow(title_));
        vek_GUI::Reset();
        RegisterTestFonts();
        ASSERT_TRUE(vek_LoadSkin(TestSkin()));
        vek_SetGuiResolution(800, 600);
    }
    void TearDown() override
    {
        vek_GUI::Reset();
        EndGraphics();
    }

private:
    const char* title_;
};

} // namespace guitest
