/*
 * Works out match geometry on plain floats. The only state is the pitch scale, which SetPitchScale
 * stores and Yards multiplies by, so Yards gives 0 until a scale is set. GetDiffBetweenTwoAngles
 * leans on VerifyAngle and perp_dot; the other calculations stand alone.
 */
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

namespace {

float gPitchScale = 0.0f;
constexpr float kDegPerRad = 57.2957795130823208768f;
constexpr float kRadPerDeg = 0.0174532925199432957692f;

} // namespace

void SetPitchScale(float worldUnitsPerYard) { gPitchScale = worldUnitsPerYard; }
float GetPitchScale() { return gPitchScale; }

float Yards(float yards) { return yards * gPitchScale; }
float YtoM(float yards) { return yards * 0.9144f; }
float MtoY(float metres) { return metres * 1.094f; }

float GetDirection(float x1, float y1, float x2, float y2)
{
    float a = std::atan2(y2 - y1, x2 - x1) * kDegPerRad;
    if (a > 359.0f) a -= 360.0f;
    // atan2 answers within -180..180, so directions with negative y are lifted here: from (0, 0)
    // to (0, -1) gives -90, then 270.
    if (a < 0.0f) a += 360.0f;
    return a;
}

float GetDistance(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

float GetDistance3D(float x1, float y1, float z1, float x2, float y2, float z2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int VerifyAngle(float& angle)
{
    // Steps of 360 would never finish on an infinite or huge value.
    if (!std::isfinite(angle)) {
        angle = 0.0f;
        return 0;
    }
    // fmod keeps the sign and leaves less than one turn, so the loops below need few steps: -36010
    // becomes -10, then 350.
    if (std::fabs(angle) > 36000.0f) angle = std::fmod(angle, 360.0f);
    while (angle < 0.0f) angle += 360.0f;
    while (angle > 359.0f) angle -= 360.0f;
    return 0;
}

int perp_dot(const TVector& v1, const TVector& v2)
{
    const float p = v1.x * v2.y - v1.y * v2.x;
    return static_cast<int>(p);
}

float GetDiffBetweenTwoAngles(float a1, float a2, int absolute)
{
    VerifyAngle(a1);
    VerifyAngle(a2);
    TVector v1;
    // Length 10 makes the products reach 100 before perp_dot cuts them to an integer. Angles less
    // than about 0.57 degrees apart still give 0, as 100 * sin is then below 1.
    v1.x = 10.0f * std::cos(a1 * kRadPerDeg);
    v1.y = 10.0f * std::sin(a1 * kRadPerDeg);
    TVector v2;
    v2.x = 10.0f * std::cos(a2 * kRadPerDeg);
    v2.y = 10.0f * std::sin(a2 * kRadPerDeg);
    float diff = std::atan2(static_cast<float>(perp_dot(v1, v2)), v1.Dot(v2)) * kDegPerRad;
    if (absolute) diff = std::fabs(diff);
    return diff;
}

TInterceptPoint Lines_Intersect(float x1, float y1, float x2, float y2,
                                float x3, float y3, float x4, float y4)
{
    TInterceptPoint p;
    const float d = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (d == 0.0f) return p;
    // For AB (0, 0)-(4, 0) and CD (1, -1)-(1, 1), d is 8, intercept_AB 2 / 8 = 0.25 and
    // intercept_CD 4 / 8 = 0.5, so the point is (1, 0).
    p.intercept_AB = ((y1 - y3) * (x4 - x3) - (x1 - x3) * (y4 - y3)) / d;
    p.intercept_CD = ((y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1)) / d;
    p.x = x1 + p.intercept_AB * (x2 - x1);
    p.y = y1 + p.intercept_AB * (y2 - y1);
    p.intercept = (p.intercept_AB >= 0.0f && p.intercept_AB <= 1.0f &&
                   p.intercept_CD >= 0.0f && p.intercept_CD <= 1.0f) ? 1 : 0;
    return p;
}
