/*
 * Stores and edits the geometry of one surface and records in reset_vbo which buffers are out of
 * date for the upload hook. Vertices have to be added before triangles or setters can name them,
 * since indices are checked against no_verts. A reset_vbo of -1 already has every bit set, so the
 * edits leave it alone. The removal helpers read everything out through the accessors, clear the
 * surface and add the remainder again, which keeps the storage conventions in one place.
 */
#include "engine3d/scene/surface.h"

#include "app/applog.h"
#include "engine3d/scene/brush.h"

#include <string>

namespace e3d {

// Shared by all surfaces; both hooks are null until a renderer installs them.
TSurface::BufferHooks TSurface::buffer_hooks;

TSurface::TSurface() : brush(std::make_shared<TBrush>()) {}

TSurface::~TSurface()
{
    FreeVBO();
}

// Returns the index of the new vertex. The vertex starts white with a zero normal and zero second
// texture coordinates, and the last parameter is ignored.
int TSurface::AddVertex(float x, float y, float z, float u, float v, float)
{
    ++no_verts;
    // Empty arrays go with a capacity of 1, so the first vertex (1 >= 1) already triggers the
    // allocation and the capacity becomes 2; the second makes it 4. Setting the capacity without
    // resizing the arrays would let the writes below run past their ends.
    if (no_verts >= vert_array_size) {
        while (vert_array_size <= no_verts) vert_array_size *= 2;
        const size_t cap = size_t(vert_array_size);
        vert_coords.resize(cap * 3);
        vert_tex_coords0.resize(cap * 2);
        vert_tex_coords1.resize(cap * 2);
        vert_norm.resize(cap * 3);
        vert_col.resize(cap * 4);
    }
    const size_t i = size_t(no_verts - 1);
    vert_coords[i * 3] = x;
    vert_coords[i * 3 + 1] = y;
    // Negated for storage; VertexZ negates it back.
    vert_coords[i * 3 + 2] = -z;
    vert_tex_coords0[i * 2] = u;
    vert_tex_coords0[i * 2 + 1] = v;
    vert_tex_coords1[i * 2] = 0;
    vert_tex_coords1[i * 2 + 1] = 0;
    vert_norm[i * 3] = vert_norm[i * 3 + 1] = vert_norm[i * 3 + 2] = 0;
    for (int k = 0; k < 4; ++k) vert_col[i * 4 + size_t(k)] = 1.0f;
    // Every vertex buffer grows with the vertex, not only the ones set later.
    if (reset_vbo != -1) reset_vbo |= VBO_COORDS | VBO_TEXCOORDS | VBO_NORMALS | VBO_COLOURS;
    return no_verts - 1;
}

// Returns the triangle count, not an index: the new triangle is the result minus 1. A refusal
// returns the unchanged count, so callers can detect it by comparing.
int TSurface::AddTriangle(int a, int b, int c)
{
    // All three corners are checked before anything is changed, so a refused triangle leaves no
    // partial entry. The 16-bit limit comes first because a larger index would wrap in the cast to
    // uint16_t.
    for (int i : {a, b, c}) {
        if (i < 0 || i > kMaxIndex) {
            AppLog("TSurface: triangle (" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) +
                   ") refused: vertex indices are 16-bit", LOG_ERROR);
            return no_tris;
        }
        // A corner past the vertices would be read out of the arrays when drawn or picked.
        if (i >= no_verts) {
            AppLog("TSurface: triangle (" + std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) +
                   ") refused: the surface has " + std::to_string(no_verts) + " vertices", LOG_ERROR);
            return no_tris;
        }
    }
    ++no_tris;
    if (no_tris >= tri_array_size) {
        while (tri_array_size <= no_tris) tri_array_size *= 2;
        tris.resize(size_t(tri_array_size) * 3);
    }
    const size_t t = size_t(no_tris - 1);
    // Negating z mirrors the shape and would turn the triangle's front to the back; storing the
    // corners in reverse restores it. A triangle (0, 1, 2) is kept as 2, 1, 0.
    tris[t * 3] = uint16_t(c);
    tris[t * 3 + 1] = uint16_t(b);
    tris[t * 3 + 2] = uint16_t(a);
    if (reset_vbo != -1) reset_vbo |= VBO_COORDS | VBO_TEXCOORDS | VBO_TRIS;
    return no_tris;
}

int TSurface::VertexCoords(int v, float x, float y, float z)
{
    if (!HasVertex(v)) return 0;
    vert_coords[size_t(v) * 3] = x;
    vert_coords[size_t(v) * 3 + 1] = y;
    vert_coords[size_t(v) * 3 + 2] = -z;
    if (reset_vbo != -1) reset_vbo |= VBO_COORDS;
    return 0;
}

// Red, green and blue are given as 0 to 255 and stored as 0 to 1, while alpha is already 0 to 1.
// Values are not clamped: 510 is stored as 2.
int TSurface::VertexColor(int v, float r, float g, float b, float a)
{
    if (!HasVertex(v)) return 0;
    float* c = &vert_col[size_t(v) * 4];
    c[0] = r / 255.0f;
    c[1] = g / 255.0f;
    c[2] = b / 255.0f;
    c[3] = a;
    if (reset_vbo != -1) reset_vbo |= VBO_COLOURS;
    return 0;
}

int TSurface::VertexNormal(int v, float nx, float ny, float nz)
{
    if (!HasVertex(v)) return 0;
    vert_norm[size_t(v) * 3] = nx;
    vert_norm[size_t(v) * 3 + 1] = ny;
    // Normals are mirrored in z like the positions, or lighting would not match the shape.
    vert_norm[size_t(v) * 3 + 2] = -nz;
    if (reset_vbo != -1) reset_vbo |= VBO_NORMALS;
    return 0;
}

int TSurface::VertexTexCoords(int v, float u, float vv, float, int set)
{
    if (!HasVertex(v)) return 0;
    // Only sets 0 and 1 have storage.
    if (set == 0 || set == 1) {
        std::vector<float>& tc = set == 0 ? vert_tex_coords0 : vert_tex_coords1;
        tc[size_t(v) * 2] = u;
        tc[size_t(v) * 2 + 1] = vv;
    }
    if (reset_vbo != -1) reset_vbo |= VBO_TEXCOORDS;
    return 0;
}

// The arrays are longer than the vertex count, so the getters check against no_verts; the array
// size alone would let unused slots be read as vertices.
float TSurface::VertexX(int v) const { return HasVertex(v) ? vert_coords[size_t(v) * 3] : 0.0f; }
float TSurface::VertexY(int v) const { return HasVertex(v) ? vert_coords[size_t(v) * 3 + 1] : 0.0f; }
float TSurface::VertexZ(int v) const { return HasVertex(v) ? -vert_coords[size_t(v) * 3 + 2] : 0.0f; }
float TSurface::VertexNX(int v) const { return HasVertex(v) ? vert_norm[size_t(v) * 3] : 0.0f; }
float TSurface::VertexNY(int v) const { return HasVertex(v) ? vert_norm[size_t(v) * 3 + 1] : 0.0f; }
float TSurface::VertexNZ(int v) const { return HasVertex(v) ? -vert_norm[size_t(v) * 3 + 2] : 0.0f; }
// Undoes the division in VertexColor, so colours come back on the 0 to 255 scale; VertexAlpha
// needs no such step.
float TSurface::VertexRed(int v) const { return HasVertex(v) ? vert_col[size_t(v) * 4] * 255.0f : 0.0f; }
float TSurface::VertexGreen(int v) const { return HasVertex(v) ? vert_col[size_t(v) * 4 + 1] * 255.0f : 0.0f; }
float TSurface::VertexBlue(int v) const { return HasVertex(v) ? vert_col[size_t(v) * 4 + 2] * 255.0f : 0.0f; }
float TSurface::VertexAlpha(int v) const { return HasVertex(v) ? vert_col[size_t(v) * 4 + 3] : 0.0f; }

float TSurface::VertexU(int v, int set) const
{
    if (!HasVertex(v) || (set != 0 && set != 1)) return 0.0f;
    return (set == 0 ? vert_tex_coords0 : vert_tex_coords1)[size_t(v) * 2];
}

float TSurface::VertexV(int v, int set) const
{
    if (!HasVertex(v) || (set != 0 && set != 1)) return 0.0f;
    return (set == 0 ? vert_tex_coords0 : vert_tex_coords1)[size_t(v) * 2 + 1];
}

// Corner 0 is read from the third slot, undoing the reversed storage. A bad triangle or corner
// gives 0, which is also a valid vertex index, so callers must check their ranges themselves.
int TSurface::TriangleVertex(int t, int corner) const
{
    if (t < 0 || t >= no_tris || corner < 0 || corner > 2) return 0;
    return tris[size_t(t) * 3 + size_t(2 - corner)];
}

// Cross product of the edges v0 to v1 and v1 to v2, not scaled to length 1; its length is twice
// the area. For (0, 0, 0), (2, 0, 0), (2, 2, 0) it gives (0, 0, 4). A triangle without area gives
// a zero vector.
void TSurface::TriangleNormal(int t, float& nx, float& ny, float& nz) const
{
    const int v0 = TriangleVertex(t, 0), v1 = TriangleVertex(t, 1), v2 = TriangleVertex(t, 2);
    const float ax = VertexX(v1) - VertexX(v0), ay = VertexY(v1) - VertexY(v0), az = VertexZ(v1) - VertexZ(v0);
    const float bx = VertexX(v2) - VertexX(v1), by = VertexY(v2) - VertexY(v1), bz = VertexZ(v2) - VertexZ(v1);
    nx = ay * bz - az * by;
    ny = az * bx - ax * bz;
    nz = ax * by - ay * bx;
}

// This and its two siblings compute the whole normal and return one part of it.
float TSurface::TriangleNX(int t) const
{
    float x, y, z;
    TriangleNormal(t, x, y, z);
    return x;
}

float TSurface::TriangleNY(int t) const
{
    float x, y, z;
    TriangleNormal(t, x, y, z);
    return y;
}

float TSurface::TriangleNZ(int t) const
{
    float x, y, z;
    TriangleNormal(t, x, y, z);
    return z;
}

// Each half can be cleared alone. After clearing only the vertices, the remaining triangles name
// vertices that read as 0 until new ones are added.
int TSurface::ClearSurface(int verts, int clear_tris)
{
    if (verts) {
        no_verts = 0;
        vert_coords.clear();
        vert_tex_coords0.clear();
        vert_tex_coords1.clear();
        vert_norm.clear();
        vert_col.clear();
        // The capacity has to go back to 1 along with the emptied arrays, so that the next
        // AddVertex allocates again; the triangle half does the same.
        vert_array_size = 1;
    }
    if (clear_tris) {
        no_tris = 0;
        tris.clear();
        tri_array_size = 1;
    }
    reset_vbo = -1;
    return 0;
}

int TSurface::PaintSurface(const BrushPtr& b)
{
    if (!b) return 0;
    if (!brush) brush = std::make_shared<TBrush>();
    // The animation frame belongs to the surface, so it survives the assignment of the other brush
    // settings.
    const int frame = brush->tex_frame;
    *brush = *b;
    brush->tex_frame = frame;
    return 0;
}

// The buffer names are left out on purpose: the copy starts with none and with reset_vbo at -1, so
// both surfaces never release the same buffers and the copy gets its own upload.
SurfacePtr TSurface::Copy() const
{
    auto s = std::make_shared<TSurface>();
    s->no_verts = no_verts;
    s->no_tris = no_tris;
    s->tris = tris;
    s->vert_coords = vert_coords;
    s->vert_tex_coords0 = vert_tex_coords0;
    s->vert_tex_coords1 = vert_tex_coords1;
    s->vert_norm = vert_norm;
    s->vert_col = vert_col;
    s->vert_bone1_no = vert_bone1_no;
    s->vert_bone2_no = vert_bone2_no;
    s->vert_bone3_no = vert_bone3_no;
    s->vert_bone4_no = vert_bone4_no;
    s->vert_weight1 = vert_weight1;
    s->vert_weight2 = vert_weight2;
    s->vert_weight3 = vert_weight3;
    s->vert_weight4 = vert_weight4;
    s->vert_array_size = vert_array_size;
    s->tri_array_size = tri_array_size;
    s->vmin = vmin;
    s->vmax = vmax;
    s->brush = brush ? brush->Copy() : nullptr;
    return s;
}

// Sorting in ascending order puts opaque surfaces ahead of transparent ones.
int TSurface::Compare(const TSurface& other) const
{
    if (alpha_enable > other.alpha_enable) return 1;
    if (alpha_enable < other.alpha_enable) return -1;
    return 0;
}

// Later triangles move down by one: after removing 1, the former 2 is 1. An index outside the
// range removes nothing, though the list is still rebuilt.
int TSurface::RemoveTri(const SurfacePtr& surf, int t)
{
    if (!surf) return 0;
    // Saved in AddTriangle order, because they are passed to AddTriangle again and reversed there
    // once more.
    std::vector<int> corners;
    corners.reserve(size_t(surf->no_tris) * 3);
    for (int i = 0; i < surf->no_tris; ++i)
        for (int k = 0; k < 3; ++k) corners.push_back(surf->TriangleVertex(i, k));
    const int count = surf->no_tris;
    surf->ClearSurface(0, 1);
    for (int i = 0; i < count; ++i)
        if (i != t) surf->AddTriangle(corners[size_t(i) * 3], corners[size_t(i) * 3 + 1], corners[size_t(i) * 3 + 2]);
    return 0;
}

// Drops vertices no triangle uses and renumbers the others in their old order. With four vertices
// and the single triangle (0, 2, 3), vertex 1 goes and the triangle becomes (0, 1, 2).
int TSurface::RemoveVerts(const SurfacePtr& surf)
{
    if (!surf) return 0;
    struct Rec {
        bool used = false;
        float x, y, z, nx, ny, nz, r, g, b, u0, v0, u1, v1;
    };
    std::vector<Rec> recs(size_t(surf->no_verts));
    std::vector<int> corners;
    for (int i = 0; i < surf->no_tris; ++i)
        for (int k = 0; k < 3; ++k) {
            const int v = surf->TriangleVertex(i, k);
            corners.push_back(v);
            if (v < 0 || v >= surf->no_verts) continue;
            Rec& r = recs[size_t(v)];
            // A vertex shared by several triangles is simply recorded again with the same values.
            r = {true,
                 surf->VertexX(v), surf->VertexY(v), surf->VertexZ(v),
                 surf->VertexNX(v), surf->VertexNY(v), surf->VertexNZ(v),
                 surf->VertexRed(v), surf->VertexGreen(v), surf->VertexBlue(v),
                 surf->VertexU(v, 0), surf->VertexV(v, 0), surf->VertexU(v, 1), surf->VertexV(v, 1)};
        }
    surf->ClearSurface(1, 1);
    // Maps each old index to its new one; it must be filled completely before the triangles are
    // added back.
    std::vector<int> renumber(recs.size(), 0);
    for (size_t v = 0; v < recs.size(); ++v) {
        const Rec& r = recs[v];
        if (!r.used) continue;
        const int n = surf->AddVertex(r.x, r.y, r.z);
        surf->VertexNormal(n, r.nx, r.ny, r.nz);
        surf->VertexColor(n, r.r, r.g, r.b, 1);
        surf->VertexTexCoords(n, r.u0, r.v0, 0, 0);
        surf->VertexTexCoords(n, r.u1, r.v1, 0, 1);
        renumber[v] = n;
    }
    const auto map = [&](int v) { return (v >= 0 && v < int(renumber.size())) ? renumber[size_t(v)] : 0; };
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        surf->AddTriangle(map(corners[i]), map(corners[i + 1]), map(corners[i + 2]));
    return 0;
}

int TSurface::UpdateVBO()
{
    // Headless there are no buffers: the dirty bits stay for the first draw.
    if (buffer_hooks.upload) buffer_hooks.upload(*this);
    return 0;
}

// A non-zero first name stands for the whole set. Clearing the names makes a second call do
// nothing, so the destructor can follow an explicit release.
int TSurface::FreeVBO()
{
    if (vbo_id[0] != 0) {
        if (buffer_hooks.release) buffer_hooks.release(*this);
        else AppLog("TSurface: no renderer installed to delete buffer objects", LOG_ERROR);
        vbo_id.fill(0);
    }
    return 0;
}

} // namespace e3d
