// Building the collision tree and smoothing the normals of a stadium-sized mesh.
#include "engine3d/collision/collision_api.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/surface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace e3d;

namespace {

// 100 x 150 quads = 30,000 triangles on a gently rolling sheet.
MeshPtr Sheet()
{
    MeshPtr m = TMesh::CreateMesh();
    SurfacePtr s = m->CreateSurface();
    const int nx = 100, nz = 150;
    // The bounds are inclusive because 100 x 150 quads need 101 x 151 = 15,251 vertices.
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x)
            s->AddVertex(float(x), std::sin(float(x) * 0.2f) * std::cos(float(z) * 0.1f) * 3.0f, float(z));
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            // A row holds nx + 1 vertices. For x = 2, z = 1 the corners are a = 103, b = 104, c =
            // 204 and d = 205. Both triangles below wind the same way, so their normals agree in
            // direction.
            const int a = z * (nx + 1) + x, b = a + 1, c = a + nx + 1, d = c + 1;
            s->AddTriangle(a, c, b);
            s->AddTriangle(b, c, d);
        }
    return m;
}

} // namespace

static void BM_ColTree30kTriangles(benchmark::State& state)
{
    TGlobal::InitEngineModule();
    MeshPtr m = Sheet();
    SurfacePtr s = m->GetSurface(1);
    // Copied once before the loop, so the conversion to int32_t is not timed. Only the first
    // no_tris * 3 indices are taken, three for each triangle.
    std::vector<int32_t> tris(s->tris.begin(), s->tris.begin() + s->no_tris * 3);
    for (auto _ : state) {
        // The timed part is a full life cycle: describe the mesh, build the tree and free both.
        // Freeing inside the loop keeps memory from growing with the iteration count, and the tree
        // goes before the info it was built from.
        col::MeshInfo* info = C_NewMeshInfo();
        C_AddSurface(info, s->no_tris, s->no_verts, tris.data(), s->vert_coords.data(), 1);
        col::MeshCollider* c = C_CreateColTree(info);
        benchmark::DoNotOptimize(c->root());
        C_DeleteColTree(c);
        C_DeleteMeshInfo(info);
    }
    state.counters["triangles"] = s->no_tris;
    TGlobal::ClearWorld(1, 1, 1);
}
BENCHMARK(BM_ColTree30kTriangles)->Unit(benchmark::kMillisecond);

static void BM_UpdateNormals30kTriangles(benchmark::State& state)
{
    TGlobal::InitEngineModule();
    MeshPtr m = Sheet();
    for (auto _ : state) {
        // Vertex positions stay the same between iterations, so each pass smooths the same
        // geometry.
        m->UpdateNormals();
        benchmark::DoNotOptimize(m->GetSurface(1)->vert_norm.data());
    }
    state.counters["triangles"] = m->CountTriangles();
    TGlobal::ClearWorld(1, 1, 1);
}
BENCHMARK(BM_UpdateNormals30kTriangles)->Unit(benchmark::kMillisecond);
