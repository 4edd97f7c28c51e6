#pragma once
// Small vector and rotation maths for the model generator, and a builder that
// turns shapes into kqf mesh data. Double precision; the writer stores floats.
#include "kqf/kqf_writer.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace modelgen {

constexpr double kPi = 3.14159265358979323846;
inline double Rad(double deg) { return deg * kPi / 180.0; }

struct V3 {
    double x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(double s) const { return {x * s, y * s, z * s}; }
    V3 operator-() const { return {-x, -y, -z}; }
    double Dot(const V3& o) const { return x * o.x + y * o.y + z * o.z; }
    V3 Cross(const V3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Len() const { return std::sqrt(Dot(*this)); }
    V3 Unit() const { const double l = Len(); return l > 0 ? *this * (1.0 / l) : V3{}; }
};

// A rotation as a 3 x 3 matrix acting on column vectors: m[row][col].
struct M3 {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    V3 operator*(const V3& v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    M3 operator*(const M3& o) const
    {
        M3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    M3 T() const
    {
        M3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
};

// Rotations by degrees about the x (pitch), y (yaw) and z (roll) axes, right-handed
// about each axis as written (x toward y, y toward z, z toward x).
M3 RotX(double deg);
M3 RotY(double deg);
M3 RotZ(double deg);
// Applied in the order z, then x, then y (so yaw is outermost).
M3 Euler(double pitch, double yaw, double roll);

struct Quat {
    double w = 1, x = 0, y = 0, z = 0;
};
Quat ToQuat(const M3& r);
// A bone key's quaternion (w, x, y, z) in the file for a rotation of the engine's axes.
void PutQuat(const M3& r, float q[4]);
M3 ToM3(const Quat& q);
Quat Slerp(Quat a, Quat b, double t);

// A mesh under construction: vertices with normals and one set of
// texture coordinates, triangles grouped by brush.
class MeshBuilder {
public:
    // Adds a vertex; returns its number.
    int Vertex(const V3& p, const V3& n, double u, double v);
    void Tri(int a, int b, int c, int brush = -1);
    // A triangle turned to face the way its vertex normals point; a
    // triangle of no area is left out.
    void TriOut(int a, int b, int c, int brush = -1);
    void Quad(int a, int b, int c, int d, int brush = -1) { Tri(a, b, c, brush); Tri(a, c, d, brush); }
    int Count() const { return int(verts_.size()); }
    const V3& Pos(int i) const { return pos_[size_t(i)]; }
    void SetPos(int i, const V3& p) { pos_[size_t(i)] = p; }

    // A grid of (cols + 1) x (rows + 1) vertices from at(s, t) with s, t in
    // 0..1, texture coordinates uv(s, t); triangles face the side whose normal
    // is (dP/ds x dP/dt). Returns the first vertex.
    int Grid(int cols, int rows, const std::function<V3(double, double)>& at,
             const std::function<std::array<double, 2>(double, double)>& uv, int brush = -1, bool twoSided = false);
    // A box from lo to hi with the texture stretched on each face.
    void Box(const V3& lo, const V3& hi, int brush = -1);
    // A cylinder (or cone, r1 != r0) along the segment a..b, capped.
    void Cylinder(const V3& a, const V3& b, double r0, double r1, int segs, int brush = -1, bool caps = true);

    // The mesh: smoothing follows the stored normals; brushes in first-use order of runs.
    kqf::Mesh Build() const;

private:
    std::vector<kqf::Vertex> verts_;
    std::vector<V3> pos_, nrm_;
    std::vector<std::pair<int, std::array<int32_t, 3>>> tris_;
};

} // namespace modelgen
