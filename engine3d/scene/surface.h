#pragma once
// One piece of a mesh drawn with one material: growable vertex and triangle
// arrays, the surface's brush and its buffer-object names.
//
// Stored data is what OpenGL gets: positions and normals with z negated, a
// triangle (a, b, c) as (c, b, a). The accessors hide both. Capacities follow
// the engine's rule: always at least one more than the count.
#include "engine3d/scene/handles.h"

#include <array>
#include <cstdint>
#include <vector>

namespace e3d {

class TSurface {
public:
    enum : int { VBO_COORDS = 1, VBO_TEXCOORDS = 2, VBO_NORMALS = 4, VBO_COLOURS = 8, VBO_TRIS = 16 };
    static constexpr int kMaxIndex = 65535;   // triangle indices are 16-bit

    TSurface();
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    int no_verts = 0;
    int no_tris = 0;
    std::vector<uint16_t> tris;
    std::vector<float> vert_coords;
    std::vector<float> vert_tex_coords0;
    std::vector<float> vert_tex_coords1;
    std::vector<float> vert_norm;
    std::vector<float> vert_col;
    std::vector<int> vert_bone1_no, vert_bone2_no, vert_bone3_no, vert_bone4_no;
    std::vector<float> vert_weight1, vert_weight2, vert_weight3, vert_weight4;
    BrushPtr brush;
    std::array<unsigned, 7> vbo_id{};
    int vert_array_size = 1;
    int tri_array_size = 1;
    int vmin = 1000000, vmax = 0;
    int reset_vbo = -1;
    int alpha_enable = 0;

    // ---- building ------------------------------------------------------------
    int AddVertex(float x, float y, float z, float u = 0, float v = 0, float w = 0);
    // Refuses (log line, nothing added) a corner outside 0..65535.
    int AddTriangle(int a, int b, int c);
    int CountVertices() const { return no_verts; }
    int CountTriangles() const { return no_tris; }

    // ---- vertices (an index outside the vertices is ignored / reads 0) -------
    int VertexCoords(int v, float x, float y, float z);
    int VertexColor(int v, float r, float g, float b, float a = 1);
    int VertexNormal(int v, float nx, float ny, float nz);
    int VertexTexCoords(int v, float u, float vv, float w = 0, int set = 0);
    float VertexX(int v) const;
    float VertexY(int v) const;
    float VertexZ(int v) const;
    float VertexNX(int v) const;
    float VertexNY(int v) const;
    float VertexNZ(int v) const;
    float VertexRed(int v) const;
    float VertexGreen(int v) const;
    float VertexBlue(int v) const;
    float VertexAlpha(int v) const;
    float VertexU(int v, int set = 0) const;
    float VertexV(int v, int set = 0) const;
    float VertexW(int, int = 0) const { return 0; }

    // ---- triangles ---------------------------------------------------------------
    int TriangleVertex(int t, int corner) const;   // in AddTriangle order
    float TriangleNX(int t) const;
    float TriangleNY(int t) const;
    float TriangleNZ(int t) const;

    // ---- whole surface -----------------------------------------------------------
    int UpdateNormals() { return 0; }   // the mesh smooths its surfaces
    int ClearSurface(int verts = 1, int tris = 1);
    int PaintSurface(const BrushPtr& b);
    SurfacePtr Copy() const;
    int Compare(const TSurface& other) const;
    static int RemoveTri(const SurfacePtr& surf, int t);
    static int RemoveVerts(const SurfacePtr& surf);

    // ---- buffers: filled by the renderer, which installs these hooks -------------
    int UpdateVBO();
    int FreeVBO();
    struct BufferHooks {
        void (*upload)(TSurface& surf) = nullptr;    // uploads what reset_vbo names, clears it
        void (*release)(TSurface& surf) = nullptr;   // deletes the buffer objects
    };
    static BufferHooks buffer_hooks;

private:
    bool HasVertex(int v) const { return v >= 0 && v < no_verts; }
    void TriangleNormal(int t, float& nx, float& ny, float& nz) const;
};

} // namespace e3d
