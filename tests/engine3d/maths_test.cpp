// Matrices, quaternions, the engine vector and the box helpers.
#include "engine3d/maths/box.h"
#include "engine3d/maths/matrix.h"
#include "engine3d/maths/quaternion.h"
#include "engine3d/maths/vector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace e3d;

namespace {

// Only columns 0 to 2 are compared, so a test that cares about column 3 has to check it
// separately. The streamed row number matters because several tests call this in a loop.
void ExpectRow(const TMatrix& m, int row, float a, float b, float c, float tol = 1e-6f)
{
    EXPECT_NEAR(m.grid[row][0], a, tol) << "row " << row;
    EXPECT_NEAR(m.grid[row][1], b, tol) << "row " << row;
    EXPECT_NEAR(m.grid[row][2], c, tol) << "row " << row;
}

// Fills the cells with 1 to 16 row by row. Every cell differs, so a swapped or transposed cell
// cannot go unnoticed, and column 3 holds 4, 8, 12, 16.
TMatrix Sample()
{
    TMatrix m;
    float v = 1;
    for (auto& row : m.grid)
        for (float& e : row) e = v++;
    return m;
}

} // namespace

TEST(Maths, MatrixEdgeCases)
{
    // A new matrix is all zeros, not the identity, so LoadIdentity has to come before Translate,
    // Scale or Rotate.
    TMatrix fresh;
    for (auto& row : fresh.grid)
        for (float e : row) EXPECT_EQ(e, 0.0f);

    TMatrix id;
    id.LoadIdentity();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(id.grid[i][j], i == j ? 1.0f : 0.0f);

    // Identity times a matrix changes nothing; column 3 is never written.
    TMatrix a = Sample();
    a.Multiply(id);
    const TMatrix s = Sample();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(a.grid[i][j], s.grid[i][j]);
    TMatrix b = Sample();
    b.Multiply(Sample());
    // A full 4x4 product would put 13*4 + 14*8 + 15*12 + 16*16 = 600 into grid[3][3]; the old 16
    // stays because Multiply leaves column 3 alone.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b.grid[i][3], s.grid[i][3]);
    EXPECT_EQ(b.grid[3][3], 16.0f);

    // m x this: the child's local transform runs first, then the parent's.
    TMatrix parent, child;
    parent.LoadIdentity();
    parent.Translate(10, 0, 0);
    child.LoadIdentity();
    child.Scale(2, 2, 2);
    child.Translate(1, 0, 0);   // applied before the scale: moves 2 units
    parent.Multiply(child);
    // Row 3 holds the translation: the child's 1 is doubled by its scale to 2, then the parent
    // adds 10.
    EXPECT_FLOAT_EQ(parent.grid[3][0], 12.0f);
    EXPECT_FLOAT_EQ(parent.grid[0][0], 2.0f);

    TMatrix t;
    t.LoadIdentity();
    t.grid[0][0] = 2;
    // Translate moves along the matrix's own axes, so a step of 1 along an x axis of length 2
    // lands at 2.
    t.Translate(1, 0, 0);
    EXPECT_FLOAT_EQ(t.grid[3][0], 2.0f);

    TMatrix r;
    r.LoadIdentity();
    r.Rotate(0, 90, 0);
    // Each row is where one axis ends up: after a yaw of 90, x points to -z and z points to +x.
    ExpectRow(r, 0, 0, 0, -1);
    ExpectRow(r, 2, 1, 0, 0);
    ExpectRow(r, 3, 0, 0, 0);
}

TEST(Maths, RotationOrderIsYawPitchRoll)
{
    // Rotate(p, y, r) == RotateYaw(y); RotatePitch(p); RotateRoll(r), and a
    // point is rolled first: (1, 0, 0) rolled 90 becomes (0, 1, 0), then
    // pitched 90 about x it becomes (0, 0, 1).
    TMatrix m;
    m.LoadIdentity();
    m.Rotate(90, 0, 90);
    ExpectRow(m, 0, 0, 0, 1);
    TMatrix n;
    n.LoadIdentity();
    // Three different angles, so a changed order or two swapped arguments in Rotate would give
    // another matrix.
    n.RotateYaw(20);
    n.RotatePitch(30);
    n.RotateRoll(40);
    TMatrix o;
    o.LoadIdentity();
    o.Rotate(30, 20, 40);
    for (int i = 0; i < 3; ++i) ExpectRow(o, i, n.grid[i][0], n.grid[i][1], n.grid[i][2]);
}

TEST(Maths, InverseIsExactOnlyForRigidMatrices)
{
    TMatrix rigid;
    rigid.LoadIdentity();
    // Translating before rotating keeps (3, -2, 5) in row 3 as it is. The rotation block has unit,
    // perpendicular rows, and for such a block the transpose is the inverse.
    rigid.Translate(3, -2, 5);
    rigid.Rotate(10, 20, 30);
    TMatrix prod = rigid;
    prod.Multiply(rigid.Inverse());   // inverse first, then the matrix
    // The comparisons turn into 1 or 0 and so spell out the identity's rows; for row 3 all three
    // are 0, meaning no translation is left.
    for (int i = 0; i < 4; ++i) ExpectRow(prod, i, i == 0, i == 1, i == 2, 1e-5f);
    EXPECT_EQ(rigid.Inverse().grid[3][3], 1.0f);

    TMatrix scaled;
    scaled.LoadIdentity();
    scaled.Scale(2, 2, 2);
    TMatrix p2 = scaled;
    p2.Multiply(scaled.Inverse());
    // A diagonal of 2 is its own transpose, so the product is 2 * 2 = 4, where a true inverse
    // would have held 0.5.
    EXPECT_FLOAT_EQ(p2.grid[0][0], 4.0f);   // not 1: the block is only transposed
}

TEST(Maths, QuaternionEdgeCases)
{
    TMatrix m;
    // Values planted in row 3 and column 3 show which cells QuatToMat overwrites and which it
    // keeps. The quaternion's scalar part comes first, so (1, 0, 0, 0) is no rotation.
    m.grid[3][0] = 5;
    m.grid[3][1] = 6;
    m.grid[3][2] = 7;
    m.grid[0][3] = 0.00005f;
    m.grid[1][3] = 0.5f;
    TQuaternion::QuatToMat(1, 0, 0, 0, m);
    ExpectRow(m, 0, 1, 0, 0, 0);
    ExpectRow(m, 1, 0, 1, 0, 0);
    ExpectRow(m, 2, 0, 0, 1, 0);
    ExpectRow(m, 3, 5, 6, 7, 0);
    EXPECT_EQ(m.grid[3][3], 1.0f);
    EXPECT_EQ(m.grid[0][3], 0.0f);    // snapped
    EXPECT_EQ(m.grid[1][3], 0.5f);    // kept

    // Starting at 9 proves that all three outputs are written, even when the angle is 0.
    float p = 9, y = 9, r = 9;
    TQuaternion::QuatToEuler(1, 0, 0, 0, p, y, r);
    EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(r, 0.0f);
    const float h = std::sqrt(0.5f);
    TQuaternion::QuatToEuler(h, 0, h, 0, p, y, r);   // 90 degrees about y
    EXPECT_NEAR(std::fabs(y), 90.0f, 1e-3f);
    EXPECT_NEAR(p, 0.0f, 1e-4f);
}

TEST(Maths, SlerpCases)
{
    const float h = std::sqrt(0.5f);
    // The expected result is 1 when the inputs are so close that a is returned as it is, and 0
    // otherwise. In the first case blending would give 0.7 * 0.0005 = 0.00035 in x, well outside
    // the 1e-5 tolerance. The halfway case lies 22.5 degrees from each end: sin 22.5 = 0.3826834,
    // cos 22.5 = 0.9238795.
    struct Case {
        const char* what;
        float a[4], b[4], t;
        float c[4];
        int result;
    } cases[] = {
        {"near-equal gives a", {0, 0, 0, 1}, {0.0005f, 0, 0, 1}, 0.7f, {0, 0, 0, 1}, 1},
        {"t = 0 gives a", {0, 0, 0, 1}, {0, h, 0, h}, 0.0f, {0, 0, 0, 1}, 0},
        {"t = 1 gives b", {0, 0, 0, 1}, {0, h, 0, h}, 1.0f, {0, h, 0, h}, 0},
        {"t = 1 gives -b on a's side", {0, 0, 0, 1}, {0, -h, 0, -h}, 1.0f, {0, h, 0, h}, 0},
        {"a against -a is a", {0, h, 0, h}, {0, -h, 0, -h}, 0.5f, {0, h, 0, h}, 0},
        {"halfway", {0, 0, 0, 1}, {0, h, 0, h}, 0.5f, {0, 0.3826834f, 0, 0.9238795f}, 0},
    };
    for (const Case& k : cases) {
        float c[4];
        const int res = TQuaternion::Slerp(k.a[0], k.a[1], k.a[2], k.a[3], k.b[0], k.b[1], k.b[2], k.b[3], c[0],
                                           c[1], c[2], c[3], k.t);
        EXPECT_EQ(res, k.result) << k.what;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], k.c[i], 1e-5f) << k.what << " component " << i;
    }
}

TEST(Maths, VectorAndBoxes)
{
    // Looking up is a negative pitch and looking to +x a negative yaw. Straight up or down has no
    // heading, and yaw is then expected to be 0.
    struct Angle {
        float x, y, z, pitch, yaw;
    } angles[] = {{0, 1, 0, -90, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 0, -90}, {0, -1, 0, 90, 0}};
    for (const Angle& a : angles) {
        EXPECT_NEAR(TVector::VectorPitch(a.x, a.y, a.z), a.pitch, 1e-4f) << a.x << a.y << a.z;
        EXPECT_NEAR(TVector::VectorYaw(a.x, a.y, a.z), a.yaw, 1e-4f) << a.x << a.y << a.z;
    }
    EXPECT_EQ(TVector::VectorPitch(0, 0, 1), 0.0f);

    const TVector v = TVector::Create(1, 2, 3), w = TVector::Create(4, 5, 6);
    EXPECT_FLOAT_EQ(v.Dot(w), 32.0f);
    const TVector c = v.Cross(w);
    EXPECT_FLOAT_EQ(c.x, -3);
    EXPECT_FLOAT_EQ(c.y, 6);
    EXPECT_FLOAT_EQ(c.z, -3);
    EXPECT_EQ(v.Compare(w), -1);
    // x is equal, so y decides: 3 against 2 gives 1, and the smaller z no longer counts.
    EXPECT_EQ(TVector::Create(1, 3, 0).Compare(TVector::Create(1, 2, 9)), 1);
    EXPECT_EQ(v.Compare(v), 0);
    TVector s = v;
    s.SetLength(2);
    EXPECT_NEAR(s.Length(), 2.0f, 1e-6f);

    // Box [0, 1]^3 against spheres on the +x side.
    EXPECT_EQ(BoxSphereIntersection(0, 0, 0, 1, 1, 1, 2, 0.5f, 0.5f, 1.0f), 1);   // touching at r
    // The box point nearest to the centre is (1, 0.5, 0.5), at distance 1, so a radius of 0.99
    // falls just short.
    EXPECT_EQ(BoxSphereIntersection(0, 0, 0, 1, 1, 1, 2, 0.5f, 0.5f, 0.99f), 0);
    EXPECT_EQ(BoxSphereIntersection(0, 0, 0, 1, 1, 1, 0.5f, 0.5f, 0.5f, 0.0f), 1);  // inside
    EXPECT_EQ(BoxBoxIntersection(0, 0, 0, 1, 1, 1, 1, 0, 0, 2, 1, 1), 1);          // touching
    // x and z overlap, but the gap in y from 1 to 1.5 is enough to separate the boxes.
    EXPECT_EQ(BoxBoxIntersection(0, 0, 0, 1, 1, 1, 0, 1.5f, 0, 1, 2, 1), 0);
    float mn[3], mx[3];
    BoxFromTri(1, -2, 3, -4, 5, 0, 2, 2, 2, mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]);
    EXPECT_EQ(mn[0], -4);
    EXPECT_EQ(mn[1], -2);
    EXPECT_EQ(mn[2], 0);
    EXPECT_EQ(mx[0], 2);
    EXPECT_EQ(mx[1], 5);
    EXPECT_EQ(mx[2], 3);
    // The corners come unsorted: x runs from 3 down to 1. The arrays still hold the triangle's
    // box, so a stale -4 in mn[0] would show.
    BoxFromPoints(3, 0, -1, 1, 2, 1, mn[0], mn[1], mn[2], mx[0], mx[1], mx[2]);
    EXPECT_EQ(mn[0], 1);
    EXPECT_EQ(mx[0], 3);
    EXPECT_EQ(mn[2], -1);
}
