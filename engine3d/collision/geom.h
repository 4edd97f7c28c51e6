#pragma once
// The collision core's own value types, in the engine's public (left-handed)
// coordinates. They are used only inside the core and at its entry points.
#include <cmath>
#include <limits>

namespace e3d::col {

struct Vector {
    float x = 0, y = 0, z = 0;

    Vector() = default;
    Vector(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector operator+(const Vector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector operator-(const Vector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator*(float f) const { return {x * f, y * f, z * f}; }
    Vector operator/(float f) const { return {x / f, y / f, z / f}; }
    Vector& operator+=(const Vector& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector& operator-=(const Vector& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    float dot(const Vector& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector cross(const Vector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero vector gives not-a-number components; callers guard it.
    Vector normalized() const { return *this / length(); }
    void normalize() { *this = normalized(); }
    bool operator==(const Vector& v) const { return x == v.x && y == v.y && z == v.z; }
};

// Axis-aligned box; an empty box has a = +inf and b = -inf.
struct Box {
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    Vector a{kInf, kInf, kInf};
    Vector b{-kInf, -kInf, -kInf};

    Box() = default;
    Box(const Vector& lo, const Vector& hi) : a(lo), b(hi) {}
    void update(const Vector& v)
    {
        if (v.x < a.x) a.x = v.x;
        if (v.y < a.y) a.y = v.y;
        if (v.z < a.z) a.z = v.z;
        if (v.x > b.x) b.x = v.x;
        if (v.y > b.y) b.y = v.y;
        if (v.z > b.z) b.z = v.z;
    }
    void expand(float r)
    {
        a -= Vector(r, r, r);
        b += Vector(r, r, r);
    }
    float width() const { return b.x - a.x; }
    float height() const { return b.y - a.y; }
    float depth() const { return b.z - a.z; }
    // Corner c: x from b when bit 0 is set, y by bit 1, z by bit 2.
    Vector corner(int c) const { return {(c & 1) ? b.x : a.x, (c & 2) ? b.y : a.y, (c & 4) ? b.z : a.z}; }
    // Touching boxes overlap.
    bool overlaps(const Box& o) const
    {
        return std::fmin(b.x, o.b.x) >= std::fmax(a.x, o.a.x) && std::fmin(b.y, o.b.y) >= std::fmax(a.y, o.a.y) &&
               std::fmin(b.z, o.b.z) >= std::fmax(a.z, o.a.z);
    }
};

inline constexpr float EPSILON = 0.000001f;

} // namespace e3d::col
