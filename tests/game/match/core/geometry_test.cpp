// The match's vector of doubles, and the fading debug lines.
#include "game/match/core/debug_line.h"
#include "game/match/core/my_vector.h"
#include "game/shell/frame_display.h"
#include "match_fixture.h"

#include <cmath>
#include <cstring>

namespace {

bool SameBits(const TMyVector& a, const TMyVector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MyVector, CrossAndRotationUseTheOldComponents)
{
    TMyVector v(1, 2, 3);
    const TMyVector w(4, 5, 6);
    v.CrossPV(&w);
    EXPECT_EQ(v.X, 2 * 6 - 3 * 5);
    EXPECT_EQ(v.Y, 3 * 4 - 1 * 6);
    EXPECT_EQ(v.Z, 1 * 5 - 2 * 4);

    // A quarter turn about z takes x to y; about the (unit) z axis by
    // Rodrigues the same.
    TMyVector r(1, 0, 0);
    const TMyVector zAxis(0, 0, 1);
    r.RotateAroundV(&zAxis, 90);
    EXPECT_NEAR(r.X, 0, 1e-12);
    EXPECT_NEAR(r.Y, 1, 1e-12);
    EXPECT_NEAR(r.Z, 0, 1e-12);
    // A general axis: each new component from the old ones, length kept.
    TMyVector g(1, 2, 3);
    TMyVector axis(1, 1, 1);
    axis.Normalize();
    g.RotateAroundV(&axis, 120); // a third of a turn about the diagonal cycles the components
    EXPECT_NEAR(g.X, 3, 1e-12);
    EXPECT_NEAR(g.Y, 1, 1e-12);
    EXPECT_NEAR(g.Z, 2, 1e-12);

    TMyVector rx(0, 1, 0), ry(0, 0, 1), rz(1, 0, 0);
    rx.RotateAroundX(90);
    ry.RotateAroundY(90);
    rz.RotateAroundZ(90);
    EXPECT_NEAR(rx.Z, 1, 1e-12);
    EXPECT_NEAR(ry.X, 1, 1e-12);
    EXPECT_NEAR(rz.Y, 1, 1e-12);
}

TEST(MyVector, DivIsMulByTheReciprocal)
{
    for (const TMyVector& start : {TMyVector(1.1, -2.3, 3.7), TMyVector(1e-300, 7, -0.1)}) {
        TMyVector a = start, b = start;
        a.Div(2);
        b.Mul(0.5);
        EXPECT_TRUE(SameBits(a, b));
        TMyVector c = start, d = start;
        c.Div(3);
        d.Mul(1.0 / 3);
        EXPECT_TRUE(SameBits(c, d));
    }
}

TEST(MyVector, NullArgumentsAndZeroLength)
{
    TMyVector v(1, 2, 3);
    const TMyVector before = v;
    v.Add(nullptr).Sub(nullptr).CrossPV(nullptr).Set(nullptr).RotateAroundV(nullptr, 30);
    EXPECT_TRUE(SameBits(v, before));
    EXPECT_EQ(v.GetDotPV(nullptr), 0.0);
    TMyVector zero;
    zero.Normalize();
    EXPECT_EQ(zero.X, 0.0);
    EXPECT_EQ(zero.Y, 0.0);
    EXPECT_EQ(zero.Z, 0.0);
    TMyVector n(3, 0, 4);
    n.Normalize();
    EXPECT_DOUBLE_EQ(n.GetLength(), 1.0);
    EXPECT_EQ(TMyVector(3, 0, 4).GetLengthSqr(), 25.0);
    EXPECT_EQ(TMyVector(1, 2, 3).GetDotPV(&before), 14.0);
}

class DebugLineTest : public matchtest::MatchCoreTest {
protected:
    void TearDown() override
    {
        TLine::ClearAll();
        MatchCoreTest::TearDown();
    }
};

TEST_F(DebugLineTest, ALineAtSpeedPointSixIsDrawnOnTwoFramesThenGone)
{
    TLine::DrawAll(); // nothing made yet: nothing happens
    TLine::ClearAll();
    TMatchEngine engine{TEngineIni::FromLines({})}; // the match's step: gs 0.6
    ASSERT_FLOAT_EQ(GetGameSpeed(), 0.6f);
    TLine::Create(0, 0, 100, 50, 255, 0, 0);
    ASSERT_EQ(TLine::List().size(), 1u);
    EXPECT_EQ(TLine::List()[0].fade, 1.0f);
    EXPECT_EQ(TLine::List()[0].x2, 100.0f);
    TLine::DrawAll();
    ASSERT_EQ(TLine::List().size(), 1u) << "drawn at full opacity, kept";
    EXPECT_NEAR(TLine::List()[0].fade, 0.46f, 1e-6);
    TLine::DrawAll();
    EXPECT_TRUE(TLine::List().empty()) << "drawn a second time at 0.46, then gone";
}

} // namespace
