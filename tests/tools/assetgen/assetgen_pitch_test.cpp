// The pitch's pictures: the grounds and stripes tile without a seam, the
// stripes only brighten, the rain's frames are one picture falling, and the
// flake is a soft dot.
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "asset_readers.h"
#include "support/test_support.h"

using assettest::Png;
using assettest::readPng;

namespace {

// A picture that cannot be read comes back with ok unset rather than as a failure here, so callers
// assert ok before they touch any pixel.
Png pitchPicture(const std::string& name)
{
    return readPng(testsupport::dataDir() + "Media/Pitch/" + name + ".png");
}

// Mean colour step between two columns (or rows) of a picture.
double columnStep(const Png& p, int a, int b)
{
    // Adds the absolute differences of red, green and blue on every row and leaves alpha out. Two
    // columns that differ by 6 in red alone give a step of 2.
    double sum = 0;
    for (int y = 0; y < p.height; ++y)
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p.at(a, y)[c]) - int(p.at(b, y)[c]));
    return sum / (3.0 * p.height);
}
// The same measure for two rows, averaged over the width instead of the height.
double rowStep(const Png& p, int a, int b)
{
    double sum = 0;
    for (int x = 0; x < p.width; ++x)
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p.at(x, a)[c]) - int(p.at(x, b)[c]));
    return sum / (3.0 * p.width);
}

TEST(PitchPictures, GroundsAndStripesTileWithoutASeam)
{
    for (const char* name : {"Pitch_Grass", "Pitch_Mud", "Pitch_Snow", "Pitch_Indoor2", "Mow0", "Mow1", "Mow2",
                             "Mow3", "Mow4"}) {
        SCOPED_TRACE(name);
        const Png p = pitchPicture(name);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.width, 256);
        EXPECT_EQ(p.height, 256);
        // The step across the wrap is like a step inside the picture.
        double inside = 0;
        // The largest step between neighbouring columns is the yardstick for the seam, so a
        // strongly striped picture is allowed a stronger step at the wrap than a smooth one. If
        // the largest inner step is 3.2, the wrap may reach 4.2.
        for (int x = 1; x < p.width; ++x) inside = std::max(inside, columnStep(p, x - 1, x));
        EXPECT_LE(columnStep(p, p.width - 1, 0), inside + 1.0);
        // Starts again from zero, because a large step between columns must not loosen the limit
        // for the rows.
        inside = 0;
        for (int y = 1; y < p.height; ++y) inside = std::max(inside, rowStep(p, y - 1, y));
        EXPECT_LE(rowStep(p, p.height - 1, 0), inside + 1.0);
    }
}

TEST(PitchPictures, GroundsHaveTheirColours)
{
    struct Case { const char* name; bool green, white; };
    for (const Case& c : {Case{"Pitch_Grass", true, false}, Case{"Pitch_Mud", true, false},
                          Case{"Pitch_Snow", false, true}, Case{"Pitch_Indoor2", true, false}}) {
        SCOPED_TRACE(c.name);
        const Png p = pitchPicture(c.name);
        ASSERT_TRUE(p.ok);
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) r += p.at(x, y)[0], g += p.at(x, y)[1], b += p.at(x, y)[2];
        const double n = double(p.width) * p.height;
        if (c.green) {
            // The sums are compared as means per pixel: with a mean red of 80 and a mean blue of
            // 40, green has to be above 96.
            EXPECT_GT(g / n, 1.2 * std::max(r, b) / n);
        }
        if (c.white) {
            // Testing the weakest channel means that all three means are above 200, so a bright
            // but tinted ground fails.
            EXPECT_GT(std::min({r, g, b}) / n, 200);
        }
    }
}

TEST(PitchPictures, StripesOnlyBrightenInBands)
{
    for (const char* name : {"Mow0", "Mow1", "Mow2", "Mow3", "Mow4"}) {
        SCOPED_TRACE(name);
        const Png p = pitchPicture(name);
        ASSERT_TRUE(p.ok);
        int dark = 0, light = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // Green alone stands for the pixel. Zero means that the stripe adds nothing there,
                // and any other value counts as part of a light band.
                const int v = p.at(x, y)[1];
                EXPECT_LT(v, 64) << "a light touch added to the ground";
                (v == 0 ? dark : light) += 1;
            }
        // Both kinds must cover more than a quarter of the picture, which is 16384 pixels at 256
        // by 256. An entirely black or entirely lit picture fails one of the two checks.
        EXPECT_GT(dark, p.width * p.height / 4);
        EXPECT_GT(light, p.width * p.height / 4);
    }
}

TEST(PitchPictures, TheRainsFramesAreOnePictureFalling)
{
    const Png p = pitchPicture("Rain");
    ASSERT_TRUE(p.ok);
    // Eight square frames of 64 pixels lie side by side, so frame f starts at column 64 f. The
    // loops below rely on this exact size to stay inside the picture.
    ASSERT_EQ(p.width, 8 * 64);
    ASSERT_EQ(p.height, 64);
    int drawn = 0;
    for (int f = 0; f < 8; ++f)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Frame f is frame 0 moved down by 8 f rows, wrapping.
                const int y0 = ((y - 8 * f) % 64 + 64) % 64;
                // The row is wrapped twice because % keeps the sign of a negative number in C++.
                // For frame 3 and row 10, 10 - 24 is -14, which becomes row 50 of frame 0. Only
                // alpha is compared, with two levels of tolerance.
                EXPECT_NEAR(p.at(f * 64 + x, y)[3], p.at(x, y0)[3], 2) << f << " " << x << " " << y;
                drawn += p.at(f * 64 + x, y)[3] > 0;
            }
    // The strip has 32768 pixels, so between 656 and 8191 of them must have some alpha.
    EXPECT_GT(drawn, 8 * 64 * 64 / 50) << "streaks are drawn";
    EXPECT_LT(drawn, 8 * 64 * 64 / 4) << "mostly clear";
}

TEST(PitchPictures, TheFlakeIsASoftWhiteDot)
{
    const Png p = pitchPicture("Flake");
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.width, 16);
    EXPECT_EQ(p.height, 16);
    // The corner is fully clear while the middle is nearly opaque and bright, so the dot cannot be
    // a filled square.
    EXPECT_EQ(p.at(0, 0)[3], 0);
    EXPECT_GT(p.at(8, 8)[3], 200);
    EXPECT_GT(p.at(8, 8)[0], 240);
}

} // namespace
