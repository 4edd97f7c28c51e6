// The built-in meshes: an exact cube, and a sphere, cylinder and cone whose
// normals are smoothed after building.
#include "engine3d/maths/degrees.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/surface.h"

namespace e3d {

namespace {

// One row of the cube table: position, normal and texture coordinates, in the order the
// initializers below list them.
struct CubeVertex {
    float x, y, z, nx, ny, nz, u, v;
};

// Every corner appears three times, once for each face that meets there, so each copy can hold its
// own face's flat normal. The corner (-1, -1, -1), for example, is entry 0 facing -z, entry 12
// facing -y and entry 20 facing -x.
constexpr CubeVertex kCube[24] = {
    {-1, -1, -1, 0, 0, -1, 0, 1}, {-1, 1, -1, 0, 0, -1, 0, 0}, {1, 1, -1, 0, 0, -1, 1, 0}, {1, -1, -1, 0, 0, -1, 1, 1},
    {-1, -1, 1, 0, 0, 1, 1, 1},   {-1, 1, 1, 0, 0, 1, 1, 0},   {1, 1, 1, 0, 0, 1, 0, 0},   {1, -1, 1, 0, 0, 1, 0, 1},
    {-1, -1, 1, 0, -1, 0, 0, 1},  {-1, 1, 1, 0, 1, 0, 0, 0},   {1, 1, 1, 0, 1, 0, 1, 0},   {1, -1, 1, 0, -1, 0, 1, 1},
    {-1, -1, -1, 0, -1, 0, 0, 0}, {-1, 1, -1, 0, 1, 0, 0, 1},  {1, 1, -1, 0, 1, 0, 1, 1},  {1, -1, -1, 0, -1, 0, 1, 0},
    {-1, -1, 1, -1, 0, 0, 0, 1},  {-1, 1, 1, -1, 0, 0, 0, 0},  {1, 1, 1, 1, 0, 0, 1, 0},   {1, -1, 1, 1, 0, 0, 1, 1},
    {-1, -1, -1, -1, 0, 0, 1, 1}, {-1, 1, -1, -1, 0, 0, 1, 0}, {1, 1, -1, 1, 0, 0, 0, 0},  {1, -1, -1, 1, 0, 0, 0, 1},
};

// Indices into kCube, two triangles to a face. For corners a, b, c the product (b - a) x (c - a)
// points out of the cube; 0, 1, 2 gives (0, 0, -4), the -z side. Keep that order when editing, or
// the face turns inside out.
constexpr int kCubeTris[12][3] = {
    {0, 1, 2},   {0, 2, 3},   {6, 5, 4},   {7, 6, 4},   {14, 13, 9},  {10, 14, 9},
    {8, 12, 15}, {8, 15, 11}, {22, 18, 19}, {23, 22, 19}, {16, 17, 21}, {16, 21, 20},
};

// A point of the unit sphere: polar angle p from the top, azimuth h.
void SpherePoint(float p, float h, float& x, float& y, float& z)
{
    // Azimuth 90 lies on +z and a growing h turns towards +x: p = 90 gives (0, 0, 1) at h = 90 and
    // (1, 0, 0) at h = 180. The builders below start at 90 and follow this direction, which their
    // triangle order depends on.
    x = -SinDeg(p) * CosDeg(h);
    y = CosDeg(p);
    z = SinDeg(p) * SinDeg(h);
}

int Vertex(TSurface& s, float x, float y, float z, float u, float v, bool both_sets)
{
    const int i = s.AddVertex(x, y, z, u, v);
    if (both_sets) s.VertexTexCoords(i, u, v, 0, 1);
    return i;
}

// Planar coordinates of a cap point, in both sets.
int CapVertex(TSurface& s, float x, float y, float z)
{
    // Maps the -1 to 1 range of x and z onto 0 to 1, so the centre of a cap would land on (0.5,
    // 0.5).
    return Vertex(s, x, y, z, x / 2 + 0.5f, z / 2 + 0.5f, true);
}

} // namespace

MeshPtr TMesh::CreateCube(const EntityPtr& parent)
{
    MeshPtr m = CreateMesh(parent);
    if (!m) return nullptr;
    SurfacePtr s = m->CreateSurface();
    for (const CubeVertex& c : kCube) {
        const int i = Vertex(*s, c.x, c.y, c.z, c.u, c.v, true);
        // The table's normals are exact, so this builder doesn't call UpdateNormals, which would
        // replace them.
        s->VertexNormal(i, c.nx, c.ny, c.nz);
    }
    for (const auto& t : kCubeTris) s->AddTriangle(t[0], t[1], t[2]);
    return m;
}

MeshPtr TMesh::CreateSphere(int segs, const EntityPtr& parent)
{
    // Tested before CreateMesh, so a refused count leaves no entity behind.
    if (segs < 2 || segs > 100) return nullptr;
    MeshPtr m = CreateMesh(parent);
    if (!m) return nullptr;
    SurfacePtr s = m->CreateSurface();
    const int n = 2 * segs;
    // A is 360 / (2 * segs), which equals 180 / segs, so one angle serves as both the sector width
    // and the step from pole to pole. With segs = 8 there are 16 sectors and A is 22.5.
    const float A = 360.0f / float(n), du = 1.0f / float(n), dv = 1.0f / float(segs);
    // With two segments A is 90, so both caps end on the equator and no band lies between them.
    // The result is an octahedron: four sectors of two triangles, sharing their equator vertices.
    if (segs == 2) {
        float h = 90, u = 1;
        for (int i = 0; i < n; ++i) {
            const int top = s->AddVertex(0, 1, 0, u - du / 2, 0);
            const int bottom = s->AddVertex(0, -1, 0, u - du / 2, 1);
            const int r1 = s->AddVertex(-CosDeg(h), 0, SinDeg(h), u, 0.5f);
            h += A;
            if (h >= 360) h -= 360;
            u -= du;
            const int r2 = s->AddVertex(-CosDeg(h), 0, SinDeg(h), u, 0.5f);
            s->AddTriangle(top, r1, r2);
            s->AddTriangle(r2, r1, bottom);
        }
    } else {
        float h = 90, u = 1;
        for (int i = 0; i < n; ++i) {
            // The poles are repeated for each sector so that u can sit in the middle of it, at u -
            // du / 2; a single pole vertex could hold just one u.
            const int top = s->AddVertex(0, 1, 0, u - du / 2, 0);
            const int bottom = s->AddVertex(0, -1, 0, u - du / 2, 1);
            float x, y, z;
            SpherePoint(A, h, x, y, z);
            const int c1 = s->AddVertex(x, y, z, u, dv);
            // The bottom ring is the top ring mirrored in y, with v mirrored to match.
            const int b1 = s->AddVertex(x, -y, z, u, 1 - dv);
            h += A;
            u -= du;
            SpherePoint(A, h, x, y, z);
            const int c2 = s->AddVertex(x, y, z, u, dv);
            const int b2 = s->AddVertex(x, -y, z, u, 1 - dv);
            s->AddTriangle(top, c1, c2);
            s->AddTriangle(b2, b1, bottom);
        }
        u = 1;
        h = 90;
        for (int i = 0; i < n; ++i) {
            // Bands between the two caps: band k spans the polar angles k * A to (k + 1) * A. With
            // segs = 3 there is one, from 60 to 120 degrees, whose edges lie on the cap rings.
            for (int k = 1; k <= segs - 2; ++k) {
                const float v = float(k) * dv;
                float x, y, z;
                SpherePoint(float(k) * A, h, x, y, z);
                const int a = Vertex(*s, x, y, z, u, v, true);
                SpherePoint(float(k + 1) * A, h, x, y, z);
                const int b = Vertex(*s, x, y, z, u, v + dv, true);
                SpherePoint(float(k) * A, h + A, x, y, z);
                const int c = Vertex(*s, x, y, z, u - du, v, true);
                SpherePoint(float(k + 1) * A, h + A, x, y, z);
                const int d = Vertex(*s, x, y, z, u - du, v + dv, true);
                s->AddTriangle(c, a, b);
                s->AddTriangle(d, c, b);
            }
            u -= du;
            h += A;
        }
    }
    m->UpdateNormals();
    return m;
}

MeshPtr TMesh::CreateCylinder(int segs, int solid, const EntityPtr& parent)
{
    if (segs < 3 || segs > 100) return nullptr;
    MeshPtr m = CreateMesh(parent);
    if (!m) return nullptr;
    SurfacePtr body = m->CreateSurface();
    const float A = 360.0f / float(segs), du = 1.0f / float(segs);
    // The caps get a surface of their own, apart from the side. Each is a fan around its first rim
    // point, so segs = 8 gives 6 triangles at either end; the bottom takes its points in reverse
    // order to face down.
    if (solid == 1) {
        SurfacePtr caps = m->CreateSurface();
        float h = 90;
        const int t0 = CapVertex(*caps, -CosDeg(h), 1, SinDeg(h));
        const int b0 = CapVertex(*caps, -CosDeg(h), -1, SinDeg(h));
        h += A;
        int t1 = CapVertex(*caps, -CosDeg(h), 1, SinDeg(h));
        int b1 = CapVertex(*caps, -CosDeg(h), -1, SinDeg(h));
        for (int i = 0; i < segs - 2; ++i) {
            h += A;
            const int t2 = CapVertex(*caps, -CosDeg(h), 1, SinDeg(h));
            const int b2 = CapVertex(*caps, -CosDeg(h), -1, SinDeg(h));
            caps->AddTriangle(t0, t1, t2);
            caps->AddTriangle(b2, b1, b0);
            t1 = t2;
            b1 = b2;
        }
    }
    std::vector<int> top, bottom;
    float u = 1;
    // Runs one step past segs: the last pair repeats the first position but has u near 0 instead
    // of 1, so the texture doesn't run backwards across the seam.
    for (int j = 0; j <= segs; ++j) {
        const float h = 90 + float(j) * A;
        top.push_back(Vertex(*body, -CosDeg(h), 1, SinDeg(h), u, 0, true));
        bottom.push_back(Vertex(*body, -CosDeg(h), -1, SinDeg(h), u, 1, true));
        u -= du;
    }
    for (int j = 1; j <= segs; ++j) {
        body->AddTriangle(top[size_t(j)], top[size_t(j - 1)], bottom[size_t(j - 1)]);
        body->AddTriangle(bottom[size_t(j)], top[size_t(j)], bottom[size_t(j - 1)]);
    }
    m->UpdateNormals();
    return m;
}

MeshPtr TMesh::CreateCone(int segs, int solid, const EntityPtr& parent)
{
    if (segs < 3 || segs > 100) return nullptr;
    MeshPtr m = CreateMesh(parent);
    if (!m) return nullptr;
    SurfacePtr body = m->CreateSurface();
    // Stays null unless solid is exactly 1, hence the test before each later use of cap.
    SurfacePtr cap = solid == 1 ? m->CreateSurface() : nullptr;
    const float A = 360.0f / float(segs), du = 1.0f / float(segs);
    float h = 90, u = 1;
    int tip = Vertex(*body, 0, 1, 0, u - du / 2, 0, true);
    int prev = Vertex(*body, -CosDeg(h), -1, SinDeg(h), u, 1, true);
    int c0 = 0, cprev = 0;
    if (cap) c0 = cprev = CapVertex(*cap, -CosDeg(h), -1, SinDeg(h));
    h += A;
    int rim = Vertex(*body, -CosDeg(h), -1, SinDeg(h), u - du, 1, true);
    // Two rim points must exist before the loop, because its first triangle joins a new point to
    // cprev and c0.
    if (cap) cprev = CapVertex(*cap, -CosDeg(h), -1, SinDeg(h));
    body->AddTriangle(rim, tip, prev);
    prev = rim;
    for (int i = 0; i < segs - 1; ++i) {
        u -= du;
        // Each side has its own tip vertex, with u halfway between its two rim points, as at the
        // sphere's poles.
        tip = Vertex(*body, 0, 1, 0, u - du / 2, 0, true);
        h += A;
        rim = Vertex(*body, -CosDeg(h), -1, SinDeg(h), u - du, 1, true);
        body->AddTriangle(rim, tip, prev);
        prev = rim;
        if (cap) {
            const int c = CapVertex(*cap, -CosDeg(h), -1, SinDeg(h));
            cap->AddTriangle(c, cprev, c0);
            cprev = c;
        }
    }
    m->UpdateNormals();
    return m;
}

} // namespace e3d
