/*
 * Checks the plane geometry of the pitch: wrapping angles, directions and distances, unit
 * conversion, differences between angles and the crossing of two segments. Directions are in
 * degrees, counted from the positive x axis towards positive y. The pitch scale outlives the call
 * that sets it, so the test that changes it leaves it at 0.
 */
#include "game/worldcore/pitch_geometry.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PitchGeometry, VerifyAngle)
{
    struct Case { float in, out; };
    // Results lie between -1 and 359: 359.5 is above 359 and loses 360, giving -0.5, while 359
    // stays.
    const Case cases[] = {{-30.0f, 330.0f}, {720.0f, 0.0f}, {359.5f, -0.5f}, {359.0f, 359.0f},
                          {0.0f, 0.0f}, {-720.0f, 0.0f}};
    for (const Case& c : cases) {
        float a = c.in;
        EXPECT_EQ(VerifyAngle(a), 0);
        EXPECT_NEAR(a, c.out, 1e-3f) << c.in;
    }
    // Steps of 360 would never finish on these.
    float huge = 1e30f;
    // Near 1e30 neighbouring floats lie far more than 360 apart, so subtracting 360 gives the same
    // number back.
    VerifyAngle(huge);
    EXPECT_GE(huge, -1.0f);
    EXPECT_LE(huge, 359.0f);
    float inf = std::numeric_limits<float>::infinity();
    VerifyAngle(inf);
    EXPECT_EQ(inf, 0.0f);
}

TEST(PitchGeometry, DirectionsAndDistances)
{
    struct Case { float x1, y1, x2, y2, dir; };
    const Case cases[] = {{0, 0, 1, 0, 0}, {0, 0, 0, 1, 90}, {0, 0, -1, 0, 180},
                          {0, 0, 0, -1, 270}, {1, 1, 2, 2, 45}};
    for (const Case& c : cases) EXPECT_NEAR(GetDirection(c.x1, c.y1, c.x2, c.y2), c.dir, 1e-4f);
    EXPECT_FLOAT_EQ(GetDistance(0, 0, 3, 4), 5.0f);
    EXPECT_FLOAT_EQ(GetDistance3D(1, 1, 1, 3, 4, 7), 7.0f);
    EXPECT_FLOAT_EQ(YtoM(100.0f), 91.44f);
    EXPECT_FLOAT_EQ(MtoY(100.0f), 109.4f);

    SetPitchScale(20.0f);
    EXPECT_FLOAT_EQ(Yards(22.0f), 440.0f);
    SetPitchScale(0.0f);
    EXPECT_FLOAT_EQ(Yards(22.0f), 0.0f);
}

TEST(PitchGeometry, DifferenceOfTwoAngles)
{
    struct Case { float a1, a2; int absolute; float diff; };
    const Case cases[] = {
        {0, 90, 0, 90}, {90, 0, 0, -90}, {90, 0, 1, 90}, {350, 10, 0, 20},
        {10, 350, 0, -20}, {-30, 30, 0, 60}, {0, 180, 0, 180},
    };
    // A nonzero third argument drops the sign. Otherwise the short way round counts: 350 to 10 is
    // 20, not -340.
    for (const Case& c : cases)
        EXPECT_NEAR(GetDiffBetweenTwoAngles(c.a1, c.a2, c.absolute), c.diff, 0.5f) << c.a1 << " " << c.a2;
    // The perpendicular product is cut to an integer before the arc tangent.
    TVector v1, v2;
    v1.x = 10.0f;
    v2.x = 10.0f;
    v2.y = 0.9f;
    EXPECT_EQ(perp_dot(v1, v2), 9);
    EXPECT_EQ(GetDiffBetweenTwoAngles(0.0f, 0.5f, 0), 0.0f); // product 0.87 -> 0
    EXPECT_FLOAT_EQ(v1.Dot(v2), 100.0f);
}

TEST(PitchGeometry, SegmentIntersection)
{
    TInterceptPoint p = Lines_Intersect(0, 0, 10, 10, 0, 10, 10, 0);
    EXPECT_EQ(p.intercept, 1);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 5.0f);
    EXPECT_FLOAT_EQ(p.intercept_AB, 0.5f);
    EXPECT_FLOAT_EQ(p.intercept_CD, 0.5f);

    // The lines cross beyond the end of AB: the point is filled in anyway.
    p = Lines_Intersect(0, 0, 2, 2, 0, 10, 10, 0);
    // intercept_AB is a fraction of AB: 2.5 times its 2 units reaches x = 5, but only fractions up
    // to 1 lie on the segment.
    EXPECT_EQ(p.intercept, 0);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.intercept_AB, 2.5f);

    // Parallel segments.
    p = Lines_Intersect(0, 0, 10, 0, 0, 5, 10, 5);
    // With all fields 0, only intercept tells this from a crossing at the origin.
    EXPECT_EQ(p.intercept, 0);
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.intercept_AB, 0.0f);
    EXPECT_EQ(p.intercept_CD, 0.0f);
}
