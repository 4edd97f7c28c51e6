/*
 * Converts quaternions to rotation matrices and to Euler angles in degrees, and interpolates
 * between two of them. QuatToMat and QuatToEuler share WriteRotation, so the angles are read from
 * the same snapped elements a caller of QuatToMat receives. No state is kept between calls.
 */
#include "engine3d/maths/quaternion.h"

#include "engine3d/maths/degrees.h"
#include "engine3d/maths/matrix.h"

#include <cmath>

namespace e3d {

namespace {

void WriteRotation(float w, float x, float y, float z, TMatrix& m)
{
    m.grid[0][0] = 1 - 2 * (y * y + z * z);
    m.grid[0][1] = 2 * (x * y - w * z);
    m.grid[0][2] = 2 * (w * y + x * z);
    m.grid[1][0] = 2 * (x * y + w * z);
    m.grid[1][1] = 1 - 2 * (z * z + x * x);
    m.grid[1][2] = 2 * (y * z - w * x);
    m.grid[2][0] = 2 * (x * z - w * y);
    m.grid[2][1] = 2 * (y * z + w * x);
    m.grid[2][2] = 1 - 2 * (y * y + x * x);
    m.grid[3][3] = 1;
    // Rounding noise becomes exactly 0, so a vanishing pair gives atan2(0, 0) = 0 in QuatToEuler
    // instead of an arbitrary angle.
    for (auto& row : m.grid)
        for (float& v : row)
            if (v > -0.0001f && v < 0.0001f) v = 0.0f;
}

} // namespace

void TQuaternion::QuatToMat(float w, float x, float y, float z, TMatrix& mat)
{
    WriteRotation(w, x, y, z, mat);
}

void TQuaternion::QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll)
{
    TMatrix m;
    WriteRotation(w, x, y, z, m);
    const auto& g = m.grid;
    // The root is never negative, which keeps pitch within -90 to 90. For a unit quaternion at
    // either end, the pairs behind yaw and roll vanish and both angles come out as 0.
    pitch = ATan2Deg(g[2][1], std::sqrt(g[2][0] * g[2][0] + g[2][2] * g[2][2]));
    yaw = ATan2Deg(g[2][0], g[2][2]);
    roll = ATan2Deg(g[0][1], g[1][1]);
}

int TQuaternion::Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw,
                       float& cx, float& cy, float& cz, float& cw, float t)
{
    if (std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f && std::fabs(az - bz) < 0.001f &&
        std::fabs(aw - bw) < 0.001f) {
        cx = ax;
        cy = ay;
        cz = az;
        cw = aw;
        return 1;
    }
    float cosine = ax * bx + ay * by + az * bz + aw * bw;
    // A quaternion and its negative are the same rotation, so b is flipped to take the shorter way
    // round.
    if (cosine <= 0) {
        cosine = -cosine;
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
    }
    float s0, s1;
    // Nearly equal directions get linear weights, because the sine used as divisor goes to 0. This
    // also keeps a cosine rounded to just above 1 away from acos. Otherwise, omega = 60 and t =
    // 0.5 give both weights 0.5 / 0.866 = 0.577.
    if (1 - cosine > 0.0001f) {
        const float omega = ACosDeg(cosine);
        const float so = SinDeg(omega);
        s0 = SinDeg((1 - t) * omega) / so;
        s1 = SinDeg(t * omega) / so;
    } else {
        s0 = 1 - t;
        s1 = t;
    }
    cx = s0 * ax + s1 * bx;
    cy = s0 * ay + s1 * by;
    cz = s0 * az + s1 * bz;
    cw = s0 * aw + s1 * bw;
    return 0;
}

} // namespace e3d
