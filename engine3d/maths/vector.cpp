/*
 * Measures, rescales and orders vectors, and gives the yaw and pitch of a direction in degrees.
 * SetLength goes through Normalize, so it needs a non-zero vector too.
 */
#include "engine3d/maths/vector.h"

#include "engine3d/maths/degrees.h"

#include <cmath>

namespace e3d {

void TVector::Normalize()
{
    const float d = 1.0f / Length();
    x *= d;
    y *= d;
    z *= d;
}

float TVector::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

int TVector::SetLength(float f)
{
    Normalize();
    x *= f;
    y *= f;
    z *= f;
    return 0;
}

int TVector::Compare(const TVector& o) const
{
    if (x != o.x) return x > o.x ? 1 : -1;
    if (y != o.y) return y > o.y ? 1 : -1;
    if (z != o.z) return z > o.z ? 1 : -1;
    return 0;
}

float TVector::VectorYaw(float x, float y, float z)
{
    return ATan2Deg(-x, z);
}

float TVector::VectorPitch(float x, float y, float z)
{
    // The angle is measured from the +y axis and shifted: +y gives 0 - 90 = -90, a level direction
    // 0, and -y 180 - 90 = 90.
    const float p = ATan2Deg(std::sqrt(x * x + z * z), y) - 90.0f;
    return (p >= -0.0001f && p <= 0.0001f) ? 0.0f : p;
}

} // namespace e3d
