// The heads-up display drawn by the window's 2D layer over a plain grey
// frame: the radar tints its area green inside a white outline, the score
// bar is its green blend over the frame, the power bar grows up from the
// middle of the right edge.
#include "view_fixture.h"

#include "app/globals.h"
#include "game/match/view/hud.h"
#include "platform/platform.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kW = 800, kH = 600, kGrey = 60;

int Red(uint32_t p) { return int(p >> 16 & 255); }
int Green(uint32_t p) { return int(p >> 8 & 255); }
int Blue(uint32_t p) { return int(p & 255); }

class HudWindowTest : public viewtest::ViewTest {};

TEST_F(HudWindowTest, RadarScoreBarAndPowerBarOverTheScene)
{
    SetNullBackend(false); // the fixture chose the windowless platform
    SetAppTitle("Heads-up test");
    ASSERT_TRUE(Graphics(kW, kH, 0, 60));
    Flip(0);
    ResetDrawState();
    SetClsColor(kGrey, kGrey, kGrey);
    Cls();

    me().radarsize = 2;
    me().camdirection = 0;
    TPlayer& l = Local(0, 0);
    ball_->m_iControlledBy = l.m_Person->m_Id;
    l.m_kickpower = 100;
    Ball(me().PitchWidth / 3, me().PitchLength / 3); // off the radar's centre
    THudImages images;
    THudFrame frame;
    frame.screenW = kW, frame.screenH = kH;
    RenderHud(me(), ScreenPainter(), images, frame);

    // The radar: green over the grey inside, a white outline at its left edge.
    const int w = int(me().PitchWidth / 10), h = int(me().PitchLength / 10);
    const int top = int(std::trunc(kH - h - 10.0f));
    const uint32_t inside = GetScreenPixel(10 + w / 4, top + h / 4);
    EXPECT_GT(Green(inside), Red(inside) + 20);
    EXPECT_GT(Green(inside), Blue(inside) + 20);
    const uint32_t edge = GetScreenPixel(10, top + h / 4);
    EXPECT_GT(Red(edge), kGrey + 40);
    EXPECT_GT(Blue(edge), kGrey + 40);
    // Beside the radar the frame is untouched.
    EXPECT_EQ(Green(GetScreenPixel(10 + w + 20, top + h / 4)), kGrey);

    // The score bar: (100, 250, 90) at half over the grey.
    const uint32_t bar = GetScreenPixel(kW / 2 + 100, 7);
    EXPECT_NEAR(Red(bar), (100 + kGrey) / 2, 3);
    EXPECT_NEAR(Green(bar), (250 + kGrey) / 2, 3);
    EXPECT_NEAR(Blue(bar), (90 + kGrey) / 2, 3);

    // The full power bar: red at half over the dark backing, up from the middle.
    const uint32_t power = GetScreenPixel(kW - 30, kH / 2 - 100);
    EXPECT_GT(Red(power), Green(power) + 60);
    EXPECT_EQ(Red(GetScreenPixel(kW - 30, kH / 2 + 20)), kGrey);
    EndGraphics();
}

} // namespace
