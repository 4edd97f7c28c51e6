#pragma once
// Trigonometry in degrees, as every engine angle is given. Computed in double
// and handed back as float, the precision the engine stores.
#include <cmath>

namespace e3d {

inline constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
inline constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

inline float SinDeg(double a) { return static_cast<float>(std::sin(a * kDegToRad)); }
inline float CosDeg(double a) { return static_cast<float>(std::cos(a * kDegToRad)); }
inline float ACosDeg(double v) { return static_cast<float>(std::acos(v) * kRadToDeg); }
inline float ATan2Deg(double a, double b) { return static_cast<float>(std::atan2(a, b) * kRadToDeg); }

// Values within +-0.0001 become exactly 0 (the angle queries snap their
// inputs and results this way).
inline float Snap0001(float v) { return (v >= -0.0001f && v <= 0.0001f) ? 0.0f : v; }

} // namespace e3d
