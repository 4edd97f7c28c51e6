/*
 * Builds rotations and triangle meshes for models. Angles become matrices, matrices become
 * quaternions for storage or blending, and Slerp blends two of them. On the mesh side, Box and the
 * wall of Cylinder go through Grid, which samples a surface function, derives normals from it and
 * adds vertices and triangles; cylinder caps add theirs directly. Vertices and triangles pile up
 * in the builder, with triangles naming vertices by number, until Build copies them out grouped by
 * brush.
 */
#include "tools/modelgen/geom.h"

#include <algorithm>

namespace modelgen {

// M3 starts as the identity, so only the four entries that mix y and z are set. RotX(90) takes (0,
// 1, 0) to (0, 0, 1).
M3 RotX(double deg)
{
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    M3 r;
    r.m[1][1] = c; r.m[1][2] = -s;
    r.m[2][1] = s; r.m[2][2] = c;
    return r;
}

M3 RotY(double deg)
{
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    M3 r;
    r.m[0][0] = c; r.m[0][2] = s;
    r.m[2][0] = -s; r.m[2][2] = c;
    return r;
}

M3 RotZ(double deg)
{
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    M3 r;
    r.m[0][0] = c; r.m[0][1] = -s;
    r.m[1][0] = s; r.m[1][1] = c;
    return r;
}

M3 Euler(double pitch, double yaw, double roll) { return RotY(yaw) * RotX(pitch) * RotZ(roll); }

// Negating x, y and z gives the conjugate, so the stored quaternion is the inverse rotation of r;
// ToM3 on it would yield r.T().
void PutQuat(const M3& r, float q[4])
{
    const Quat k = ToQuat(r);
    q[0] = float(k.w);
    q[1] = float(-k.x);
    q[2] = float(-k.y);
    q[3] = float(-k.z);
}

// Divides by four times a component known to be well away from zero: w when the trace is positive,
// else the one with the largest diagonal entry. A half turn about x has diagonal 1, -1, -1 and
// trace -1, so the second branch gives s = 4, x = 1, w = 0. The input must be a pure rotation,
// without scale.
Quat ToQuat(const M3& r)
{
    const auto& m = r.m;
    Quat q;
    const double tr = m[0][0] + m[1][1] + m[2][2];
    if (tr > 0) {
        const double s = std::sqrt(tr + 1.0) * 2;
        q.w = 0.25 * s;
        q.x = (m[2][1] - m[1][2]) / s;
        q.y = (m[0][2] - m[2][0]) / s;
        q.z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
        q.w = (m[2][1] - m[1][2]) / s;
        q.x = 0.25 * s;
        q.y = (m[0][1] + m[1][0]) / s;
        q.z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
        q.w = (m[0][2] - m[2][0]) / s;
        q.x = (m[0][1] + m[1][0]) / s;
        q.y = 0.25 * s;
        q.z = (m[1][2] + m[2][1]) / s;
    } else {
        const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
        q.w = (m[1][0] - m[0][1]) / s;
        q.x = (m[0][2] + m[2][0]) / s;
        q.y = (m[1][2] + m[2][1]) / s;
        q.z = 0.25 * s;
    }
    // One sign for every key, so neighbouring keys never flip.
    if (q.w < 0) q = {-q.w, -q.x, -q.y, -q.z};
    return q;
}

M3 ToM3(const Quat& q)
{
    M3 r;
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    r.m[0][0] = 1 - 2 * (y * y + z * z); r.m[0][1] = 2 * (x * y - w * z); r.m[0][2] = 2 * (x * z + w * y);
    r.m[1][0] = 2 * (x * y + w * z); r.m[1][1] = 1 - 2 * (x * x + z * z); r.m[1][2] = 2 * (y * z - w * x);
    r.m[2][0] = 2 * (x * z - w * y); r.m[2][1] = 2 * (y * z + w * x); r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
}

Quat Slerp(Quat a, Quat b, double t)
{
    double c = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    // q and -q are the same rotation; flipping b takes the shorter arc.
    if (c < 0) { b = {-b.w, -b.x, -b.y, -b.z}; c = -c; }
    double ka = 1 - t, kb = t;
    // Near-equal inputs keep the linear weights, because sin(th) approaches zero and would spoil
    // the division. The final normalising makes up for the length lost.
    if (c < 0.9999) {
        const double th = std::acos(c), s = std::sin(th);
        ka = std::sin((1 - t) * th) / s;
        kb = std::sin(t * th) / s;
    }
    Quat q{ka * a.w + kb * b.w, ka * a.x + kb * b.x, ka * a.y + kb * b.y, ka * a.z + kb * b.z};
    const double l = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return {q.w / l, q.x / l, q.y / l, q.z / l};
}

// Pushes one entry to each of the three arrays, so one number reaches all of them. The normal may
// have any length, which lets Grid pass a raw cross product.
int MeshBuilder::Vertex(const V3& p, const V3& n, double u, double v)
{
    kqf::Vertex k;
    k.x = float(p.x); k.y = float(p.y); k.z = float(p.z);
    const V3 un = n.Unit();
    k.nx = float(un.x); k.ny = float(un.y); k.nz = float(un.z);
    k.uv = {float(u), float(v)};
    verts_.push_back(k);
    pos_.push_back(p);
    nrm_.push_back(un);
    return int(verts_.size()) - 1;
}

void MeshBuilder::Tri(int a, int b, int c, int brush) { tris_.push_back({brush, {a, b, c}}); }

void MeshBuilder::TriOut(int a, int b, int c, int brush)
{
    // Uses the same winding rule as Grid: (b - a) x (c - a) points along the normal. The length of
    // this product is twice the triangle's area.
    const V3 face = (Pos(b) - Pos(a)).Cross(Pos(c) - Pos(a));
    if (face.Len() < 1e-9) return;
    const V3 n = nrm_[size_t(a)] + nrm_[size_t(b)] + nrm_[size_t(c)];
    if (face.Dot(n) >= 0) Tri(a, b, c, brush);
    else Tri(a, c, b, brush);
}

// cols and rows must be at least 1, as both are divisors. at is called several times per vertex,
// so it must return the same point for the same s and t.
int MeshBuilder::Grid(int cols, int rows, const std::function<V3(double, double)>& at,
                      const std::function<std::array<double, 2>(double, double)>& uv, int brush, bool twoSided)
{
    const int first = Count();
    const double e = 1e-4;
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            const double s = double(i) / cols, t = double(j) / rows;
            // Central difference, clamped to 0..1 so at is never asked for a point outside the
            // surface. At a border it becomes one-sided and shorter, which is harmless since only
            // the direction counts.
            const V3 ds = at(std::min(1.0, s + e), t) - at(std::max(0.0, s - e), t);
            const V3 dt = at(s, std::min(1.0, t + e)) - at(s, std::max(0.0, t - e));
            V3 n = ds.Cross(dt);
            if (n.Len() < 1e-12) n = at(s, t) * 1.0;   // a pole: point outwards from the origin
            const auto tc = uv(s, t);
            Vertex(at(s, t), n, tc[0], tc[1]);
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // Rows hold cols + 1 vertices. With cols = 2, cell i = 1, j = 1 has corners 4, 5, 7
            // and 8 past first.
            const int a = first + j * (cols + 1) + i, b = a + 1, c = a + cols + 1, d = c + 1;
            // Clockwise seen from the normal's side (the engine's front faces).
            Tri(a, b, c, brush);
            Tri(b, d, c, brush);
            if (twoSided) {
                // The back reuses the same vertices, so it is lit with the front's normals.
                Tri(a, c, b, brush);
                Tri(b, c, d, brush);
            }
        }
    return first;
}

// Each face gets its own four vertices, 24 in all, so edges stay sharp. lo must not exceed hi on
// any axis, or the faces turn inwards.
void MeshBuilder::Box(const V3& lo, const V3& hi, int brush)
{
    const V3 d = hi - lo;
    // Each face: an origin corner and two edge vectors with s x t pointing out.
    struct Face { V3 o, s, t; };
    const Face faces[6] = {
        {{lo.x, lo.y, lo.z}, {0, d.y, 0}, {d.x, 0, 0}},   // -z
        {{hi.x, lo.y, hi.z}, {0, d.y, 0}, {-d.x, 0, 0}},  // +z
        {{lo.x, lo.y, hi.z}, {0, d.y, 0}, {0, 0, -d.z}},  // -x
        {{hi.x, lo.y, lo.z}, {0, d.y, 0}, {0, 0, d.z}},   // +x
        {{lo.x, hi.y, lo.z}, {0, 0, d.z}, {d.x, 0, 0}},   // +y
        {{lo.x, lo.y, lo.z}, {d.x, 0, 0}, {0, 0, d.z}},   // -y
    };
    for (const Face& f : faces)
        Grid(1, 1, [&](double s, double t) { return f.o + f.s * s + f.t * t; },
             [](double s, double t) { return std::array<double, 2>{t, 1 - s}; }, brush);
}

// a and b must differ, since the axis gives both ring directions.
void MeshBuilder::Cylinder(const V3& a, const V3& b, double r0, double r1, int segs, int brush, bool caps)
{
    const V3 axis = (b - a).Unit();
    // Crosses with y unless the axis is nearly parallel to it, where the product would shrink
    // towards zero; x serves then.
    const V3 side = std::abs(axis.y) < 0.9 ? axis.Cross({0, 1, 0}).Unit() : axis.Cross({1, 0, 0}).Unit();
    const V3 up = side.Cross(axis).Unit();
    auto ring = [&](double ang) { return side * std::cos(ang) + up * std::sin(ang); };
    Grid(segs, 1,
         [&](double s, double t) {
             const double r = r0 + (r1 - r0) * t;
             // The negative angle makes ds x dt point away from the axis; a positive one would
             // turn the wall inside out.
             return a + (b - a) * t + ring(-s * 2 * kPi) * r;
         },
         [](double s, double t) { return std::array<double, 2>{s, 1 - t}; }, brush);
    if (!caps) return;
    for (int end = 0; end < 2; ++end) {
        const double r = end ? r1 : r0;
        // A cone's tip has no disc to close.
        if (r <= 0) continue;
        const V3 c = end ? b : a;
        const V3 n = end ? axis : -axis;
        // Caps need vertices of their own because their normals run along the axis, unlike the
        // wall's.
        const int centre = Vertex(c, n, 0.5, 0.5);
        const int first = Count();
        for (int i = 0; i < segs; ++i) {
            const double ang = -i * 2 * kPi / segs;
            Vertex(c + ring(ang) * r, n, 0.5 + 0.5 * std::cos(ang), 0.5 + 0.5 * std::sin(ang));
        }
        for (int i = 0; i < segs; ++i) {
            // The modulo closes the fan: with segs = 8, the last triangle joins rim vertices 7 and
            // 0.
            const int p = first + i, q = first + (i + 1) % segs;
            if (end) Tri(centre, p, q, brush); else Tri(centre, q, p, brush);
        }
    }
}

// Leaves the builder unchanged. Triangles added with brushes 2, -1, 2 give two runs: brush 2 with
// the first and third, then brush -1 with the second. Order within a run is the order of adding.
kqf::Mesh MeshBuilder::Build() const
{
    kqf::Mesh mesh;
    mesh.flags = 1;
    mesh.verts = verts_;
    std::vector<int> order;
    for (const auto& t : tris_)
        if (std::find(order.begin(), order.end(), t.first) == order.end()) order.push_back(t.first);
    for (int b : order) {
        kqf::TriRun run;
        run.brush = b;
        for (const auto& t : tris_)
            if (t.first == b) run.tris.push_back(t.second);
        mesh.runs.push_back(run);
    }
    return mesh;
}

} // namespace modelgen
