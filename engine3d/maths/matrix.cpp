/*
 * Fills, inverts and composes the engine's 4 x 4 transforms. Translate, Scale and the turns give
 * the product that Multiply would give with the matching elementary matrix, written out for the
 * rows they change. All of them work in place, so the order of calls decides the result. Composing
 * onto a new, all-zero matrix leaves columns 0 to 2 at zero, so LoadIdentity or another full write
 * has to come first.
 */
#include "engine3d/maths/matrix.h"

#include "engine3d/maths/degrees.h"

namespace e3d {

void TMatrix::LoadIdentity()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            grid[i][j] = (i == j) ? 1.0f : 0.0f;
}

TMatrix TMatrix::Inverse() const
{
    TMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.grid[i][j] = grid[j][i];
    r.grid[0][3] = r.grid[1][3] = r.grid[2][3] = 0.0f;
    r.grid[3][3] = 1.0f;
    const float t0 = grid[3][0], t1 = grid[3][1], t2 = grid[3][2];
    // The old translation is turned back as well as negated: element i is minus its dot product
    // with row i. Without rotation, (1, 2, 3) becomes (-1, -2, -3).
    for (int i = 0; i < 3; ++i)
        r.grid[3][i] = -(t0 * grid[i][0] + t1 * grid[i][1] + t2 * grid[i][2]);
    return r;
}

void TMatrix::Multiply(const TMatrix& m)
{
    // Every new row reads all four old rows, so the results wait here until the last one is done.
    float out[4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = m.grid[i][0] * grid[0][j] + m.grid[i][1] * grid[1][j] +
                        m.grid[i][2] * grid[2][j] + m.grid[i][3] * grid[3][j];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            grid[i][j] = out[i][j];
}

void TMatrix::Translate(float x, float y, float z)
{
    // The shift follows the matrix's own axes: on an identity scaled by 2, Translate(1, 0, 0)
    // moves row 3 by 2.
    for (int j = 0; j < 3; ++j)
        grid[3][j] = x * grid[0][j] + y * grid[1][j] + z * grid[2][j] + grid[3][j];
}

void TMatrix::Scale(float x, float y, float z)
{
    for (int j = 0; j < 3; ++j) {
        grid[0][j] *= x;
        grid[1][j] *= y;
        grid[2][j] *= z;
    }
}

void TMatrix::Rotate(float pitch, float yaw, float roll)
{
    RotateYaw(yaw);
    RotatePitch(pitch);
    RotateRoll(roll);
}

namespace {
// Rows a' = c a + s b and b' = -s a + c b over columns 0..2.
void Turn(float* a, float* b, float c, float s)
{
    for (int j = 0; j < 3; ++j) {
        // Both results are taken from the old a and b before either is stored.
        const float na = c * a[j] + s * b[j];
        const float nb = -s * a[j] + c * b[j];
        a[j] = na;
        b[j] = nb;
    }
}
} // namespace

void TMatrix::RotatePitch(float a)
{
    Turn(grid[1], grid[2], CosDeg(a), SinDeg(a));
}

void TMatrix::RotateYaw(float a)
{
    // R0' = c R0 - s R2, R2' = s R0 + c R2
    Turn(grid[0], grid[2], CosDeg(a), -SinDeg(a));
}

void TMatrix::RotateRoll(float a)
{
    Turn(grid[0], grid[1], CosDeg(a), SinDeg(a));
}

} // namespace e3d
