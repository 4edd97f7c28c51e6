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

// A line o + d t.
struct Line {
    Vector o, d;
    Line() = default;
    Line(const Vector& o_, const Vector& d_) : o(o_), d(d_) {}
    Vector operator*(float t) const { return o + d * t; }
    Vector nearest(const Vector& v) const { return o + d * ((v - o).dot(d) / d.dot(d)); }
};

// n . v + d = 0.
struct Plane {
    Vector n;
    float d = 0;
    Plane() = default;
    Plane(const Vector& n_, float d_) : n(n_), d(d_) {}
    // Through three points; the normal points towards which (b - a) x (c - a) points.
    Plane(const Vector& a, const Vector& b, const Vector& c) : n((b - a).cross(c - a).normalized()), d(-n.dot(a)) {}
    float distance(const Vector& v) const { return n.dot(v) + d; }
    float t_intersect(const Line& l) const { return -distance(l.o) / n.dot(l.d); }
    Vector intersect(const Line& l) const { return l * t_intersect(l); }
    Vector nearest(const Vector& v) const { return v - n * distance(v); }
    // The line on both planes.
    Line intersect(const Plane& q) const
    {
        const Vector dir = n.cross(q.n).normalized();
        return Line(q.intersect(Line(n * -d, n.cross(dir))), dir);
    }
};

// Basis vectors i, j, k as columns.
struct Matrix {
    Vector i{1, 0, 0}, j{0, 1, 0}, k{0, 0, 1};
    Matrix() = default;
    Matrix(const Vector& i_, const Vector& j_, const Vector& k_) : i(i_), j(j_), k(k_) {}
    Vector operator*(const Vector& v) const { return i * v.x + j * v.y + k * v.z; }
    Matrix operator*(const Matrix& m) const { return {*this * m.i, *this * m.j, *this * m.k}; }
    // Transpose.
    Matrix operator~() const { return {{i.x, j.x, k.x}, {i.y, j.y, k.y}, {i.z, j.z, k.z}}; }
    // Inverse by cofactors and determinant.
    Matrix operator-() const
    {
        const Vector r0 = j.cross(k), r1 = k.cross(i), r2 = i.cross(j);
        const float det = i.dot(r0);
        return ~Matrix(r0 / det, r1 / det, r2 / det);
    }
};

// m p + v.
struct Transform {
    Matrix m;
    Vector v;
    Transform() = default;
    Transform(const Matrix& m_, const Vector& v_) : m(m_), v(v_) {}
    Vector operator*(const Vector& p) const { return m * p + v; }
    Line operator*(const Line& l) const
    {
        const Vector a = *this * l.o;
        return Line(a, *this * (l.o + l.d) - a);
    }
    Box operator*(const Box& b) const
    {
        Box out;
        for (int c = 0; c < 8; ++c) out.update(*this * b.corner(c));
        return out;
    }
    Transform operator*(const Transform& t) const { return {m * t.m, m * t.v + v}; }
    // Inverse of an orthonormal transform.
    Transform operator~() const
    {
        const Matrix mt = ~m;
        return {mt, mt * -v};
    }
    // General inverse.
    Transform operator-() const
    {
        const Matrix mi = -m;
        return {mi, mi * -v};
    }
};

inline Box LineBox(const Line& l)
{
    Box b;
    b.update(l.o);
    b.update(l.o + l.d);
    return b;
}

inline constexpr float EPSILON = 0.000001f;
inline constexpr float COLLISION_EPSILON = 0.001f;

} // namespace e3d::col
