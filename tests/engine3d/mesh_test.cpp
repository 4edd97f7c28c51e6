// Meshes and primitives: bounds, edits, merging, copies and loading.
#include "engine_fixture.h"
#include "support/folder_swap.h"

#include "app/missing_lookups.h"
#include "app/volumes.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/surface.h"
#include "support/test_support.h"

#include <cmath>
#include <string>
#include <vector>

using namespace e3d;

namespace {

// A flat grid in y = 0 of n x n quads, side 1 each, from (0, 0, 0).
MeshPtr Grid(int n, float y = 0)
{
    // Vertices run along x first, n + 1 to a row. For n = 2 the quad at x = 1, z = 1 has a = 1 * 3
    // + 1 = 4, b = 5, c = 7, d = 8, and its two triangles share the edge from b to c.
    MeshPtr m = TMesh::CreateMesh();
    SurfacePtr s = m->CreateSurface();
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) s->AddVertex(float(x), y, float(z));
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            s->AddTriangle(a, c, b);
            s->AddTriangle(b, c, d);
        }
    return m;
}

} // namespace

using MeshTest = EngineTest;
using PrimitiveTest = EngineTest;

TEST_F(MeshTest, BoundsAndEdits)
{
    MeshPtr cube = TMesh::CreateCube();
    EXPECT_EQ(cube->EntityClass(), "Mesh");
    EXPECT_EQ(cube->MeshWidth(), 2.0f);
    EXPECT_EQ(cube->MeshHeight(), 2.0f);
    EXPECT_EQ(cube->MeshDepth(), 2.0f);
    // The cube spans -1 to 1 on each axis, so its farthest points, the corners, are sqrt(3) from
    // the centre.
    EXPECT_NEAR(cube->cull_radius, std::sqrt(3.0f), 1e-6f);
    SurfacePtr s = cube->GetSurface(1);
    const float nz0 = s->VertexNZ(0);
    cube->ScaleMesh(2, 1, 1);
    EXPECT_EQ(cube->MeshWidth(), 4.0f);
    EXPECT_EQ(s->VertexNZ(0), nz0);   // normals unchanged
    // Scaling moves the geometry, so the collision tree has to be marked for a reset along with
    // it.
    EXPECT_EQ(cube->col_tree->reset_col_tree, 1);

    // Moving a vertex leaves the old bounds until a mesh operation resets them.
    s->VertexCoords(0, -10, -1, -1);
    EXPECT_EQ(cube->MeshWidth(), 4.0f);
    cube->PositionMesh(1, 0, 3);
    // After scaling, x ran from -2 to 2 and vertex 0 was then put at -10. Shifted by 1 the range
    // is -9 to 3, which is 12 wide.
    EXPECT_EQ(cube->MeshWidth(), 12.0f);
    EXPECT_EQ(s->VertexZ(1), 2.0f);   // -1 + 3

    MeshPtr empty = TMesh::CreateMesh();
    // Without vertices the width is a large negative number, not 0, so it can't be used as a size.
    // Surfaces are numbered from 1, and asking for one that doesn't exist gives null.
    EXPECT_EQ(empty->MeshWidth(), -2000000000.0f);
    EXPECT_EQ(empty->CountSurfaces(), 0);
    EXPECT_EQ(empty->GetSurface(1), nullptr);

    // Yaw 90 turns +z to -x, positions and normals alike.
    MeshPtr r = TMesh::CreateMesh();
    SurfacePtr rs = r->CreateSurface();
    rs->AddVertex(0, 0, 1);
    rs->VertexNormal(0, 0, 0, 1);
    // The turn is opposite to the one TMatrix::Rotate(0, 90, 0) makes, which takes +z to +x.
    r->RotateMesh(0, 90, 0);
    EXPECT_NEAR(rs->VertexX(0), -1.0f, 1e-6f);
    EXPECT_NEAR(rs->VertexZ(0), 0.0f, 1e-6f);
    EXPECT_NEAR(rs->VertexNX(0), -1.0f, 1e-6f);

    MeshPtr f = TMesh::CreateCube();
    SurfacePtr fs = f->GetSurface(1);
    // Flipping swaps the first and last corner of a triangle, which reverses its winding, and
    // negates the normals: vertex 0 had -1 in z. Both have to change together, or lighting and
    // visible side would disagree.
    f->FlipMesh();
    EXPECT_EQ(fs->TriangleVertex(0, 0), 2);
    EXPECT_EQ(fs->TriangleVertex(0, 2), 0);
    EXPECT_EQ(fs->VertexNZ(0), 1.0f);

    // A flat mesh fitted into a box lies on the box's bottom.
    MeshPtr flat = Grid(2, 5);
    // The grid has no height, so no y scale could stretch it to 4. In x it is already 2 wide, so
    // it is only shifted to start at -1.
    flat->FitMesh(-1, 3, -1, 2, 4, 2, 0);
    SurfacePtr gs = flat->GetSurface(1);
    for (int v = 0; v < gs->CountVertices(); ++v) EXPECT_EQ(gs->VertexY(v), 3.0f) << v;
    EXPECT_EQ(flat->MeshWidth(), 2.0f);
    EXPECT_EQ(gs->VertexX(0), -1.0f);
    MeshPtr fitted = TMesh::CreateCube();
    fitted->FitMesh(0, 0, 0, 10, 2, 2, 1);   // uniform: the 2-unit cube scales by 1 and is centred in x
    EXPECT_NEAR(fitted->MeshWidth(), 2.0f, 1e-5f);
    // The box allows scales of 10 / 2 = 5 in x and 2 / 2 = 1 in y and z, and uniform fitting takes
    // the smallest. That leaves 10 - 2 = 8 free in x, 4 on each side.
    EXPECT_NEAR(fitted->GetSurface(1)->VertexX(0), 4.0f, 1e-5f);

    // On a mesh the blend mode reaches the surface's brush as well as the entity's own.
    cube->EntityBlend(3);
    EXPECT_EQ(s->brush->blend, 3);
    EXPECT_EQ(cube->brush->blend, 3);
    EXPECT_EQ(cube->CountVertices(), 24);
    EXPECT_EQ(cube->CountTriangles(), 12);
}

TEST_F(MeshTest, AddMeshCopyMeshAndFindSurface)
{
    MeshPtr src = TMesh::CreateMesh();
    BrushPtr red = TBrush::CreateBrush(255, 0, 0);
    // Two surfaces with the same brush, one triangle each, at z = 0 and z = 1. The brushes match
    // on purpose, so that merging by brush can be told apart from copying surface by surface.
    for (int k = 0; k < 2; ++k) {
        SurfacePtr s = src->CreateSurface(red);
        s->AddVertex(0, 0, float(k));
        s->AddVertex(1, 0, float(k));
        s->AddVertex(0, 1, float(k));
        s->AddTriangle(0, 1, 2);
        s->VertexColor(1, 10, 20, 30, 0.5f);
    }
    // Into an empty mesh: surface for surface, even with equal brushes.
    MeshPtr target = TMesh::CreateMesh();
    // The argument is what grows: src is added to target and stays as it is.
    src->AddMesh(target);
    ASSERT_EQ(target->CountSurfaces(), 2);
    EXPECT_EQ(target->GetSurface(1)->brush->red, 1.0f);
    EXPECT_NEAR(target->GetSurface(1)->VertexGreen(1), 20.0f, 1e-3f);
    EXPECT_EQ(target->GetSurface(1)->VertexAlpha(1), 0.5f);
    // Again: both go onto the first matching surface, indices shifted.
    src->AddMesh(target);
    ASSERT_EQ(target->CountSurfaces(), 2);
    SurfacePtr t1 = target->GetSurface(1);
    // The first surface had 3 vertices and takes 3 from each source surface. The indices shift by
    // the count at that moment: triangle 1 starts at 0 + 3 = 3, and triangle 2 ends at 2 + 6 = 8.
    EXPECT_EQ(t1->CountVertices(), 9);
    EXPECT_EQ(t1->CountTriangles(), 3);
    EXPECT_EQ(t1->TriangleVertex(1, 0), 3);
    EXPECT_EQ(t1->TriangleVertex(2, 2), 8);
    EXPECT_EQ(t1->reset_vbo, -1);
    EXPECT_EQ(target->FindSurface(red), t1);
    EXPECT_EQ(target->FindSurface(TBrush::CreateBrush(0, 0, 255)), nullptr);

    MeshPtr copy = src->CopyMesh();
    ASSERT_EQ(copy->CountSurfaces(), 2);
    EXPECT_NE(copy->GetSurface(1), src->GetSurface(1));
    // CopyMesh gives the copy surfaces of its own, so an edit here must not reach src. CopyEntity
    // behaves differently, as the next test shows.
    copy->GetSurface(1)->VertexCoords(0, 9, 9, 9);
    EXPECT_EQ(src->GetSurface(1)->VertexX(0), 0.0f);
}

TEST_F(MeshTest, CopyEntitySharesGeometry)
{
    MeshPtr m = TMesh::CreateCube();
    // The hidden state is set here to show that it is not carried over, while alpha and fade
    // distances are.
    m->HideEntity();
    m->EntityAlpha(0.5f);
    m->EntityAutoFade(5, 50);
    EntityPtr kid = TPivot::CreatePivot(m);
    kid->NameEntity("Bone");
    // The class name makes this plain pivot count as a bone, so the test needs no animated model.
    kid->class_name = "Bone";
    auto copy = std::dynamic_pointer_cast<TMesh>(m->CopyEntity(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Hidden(), 0);
    EXPECT_EQ(copy->surf_list, m->surf_list);
    EXPECT_EQ(copy->col_tree, m->col_tree);
    // The entity brush is a separate object with the same values, so the copy can be recoloured or
    // faded without touching m.
    EXPECT_NE(copy->brush, m->brush);
    EXPECT_EQ(copy->brush->alpha, 0.5f);
    EXPECT_EQ(copy->fade_far, 50.0f);
    ASSERT_EQ(copy->bones.size(), 1u);
    // The list must point at the copied child, not at kid; otherwise moving the copy's bones would
    // move the original's.
    EXPECT_EQ(copy->bones[0], copy->GetChild(1));
    copy->GetSurface(1)->PaintSurface(TBrush::CreateBrush(0, 0, 255));
    EXPECT_EQ(m->GetSurface(1)->brush->red, 0.0f);   // shared surfaces
    // Freeing one owner must leave the shared surfaces intact for the other.
    copy->FreeEntity();
    EXPECT_EQ(m->CountSurfaces(), 1);
    EXPECT_EQ(m->CountVertices(), 24);
}

TEST_F(MeshTest, LoadingModels)
{
    // Each ".3ds" that ends a part of the path is replaced, folder names included. The match needs
    // the dot, is case-sensitive and ignores longer endings such as ".3dsx".
    struct Name {
        const char* in;
        const char* out;
    } names[] = {{"Media/ball.3ds", "Media/ball.kqf"}, {"a.3ds/b.3ds", "a.kqf/b.kqf"},
                 {"Media/ball.3DS", "Media/ball.3DS"}, {"x.3dsx", "x.3dsx"}, {"3ds", "3ds"}};
    for (const Name& n : names) EXPECT_EQ(TMesh::ModelFileName(n.in), n.out) << n.in;

    testsupport::TempDir dir;
    testsupport::FolderSwap folders;
    folders.App(dir.str());
    // The file only has to exist under its converted name; its content is not parsed, since the
    // reader is replaced below.
    testsupport::writeFile(dir.path() / "ball.kqf", "kqf");
    std::vector<std::string> opened;
    // model_reader is static and so shared with other tests, which is why the real one is kept for
    // putting back.
    const TMesh::ModelReader kqfReader = TMesh::model_reader;
    // The model reader stands in for the kqf reader: a pivot with two meshes.
    TMesh::model_reader = [&opened](const std::string& file, const EntityPtr& parent) -> EntityPtr {
        opened.push_back(file);
        EntityPtr root = TPivot::CreatePivot(parent);
        MeshPtr a = TMesh::CreateCube(root);
        // b hangs below a, so in the world both cubes sit at x = 10, b at twice the size. The
        // final 0 asks for local values.
        a->PositionEntity(10, 0, 0, 0);
        MeshPtr b = TMesh::CreateCube(a);
        b->ScaleEntity(2, 2, 2, 0);
        return root;
    };
    EntityPtr parent = TPivot::CreatePivot();
    EntityPtr anim = TMesh::LoadAnimMesh("ball.3ds", parent);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "ball.kqf");
    EXPECT_EQ(anim->GetParent(), parent);

    // Taken after LoadAnimMesh, whose pivot and cubes stay in the list, so the difference counts
    // only what LoadMesh leaves behind.
    const size_t before = TEntity::entity_list.size();
    auto merged = std::dynamic_pointer_cast<TMesh>(TMesh::LoadMesh("ball.3ds", parent));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetParent(), parent);
    EXPECT_EQ(TEntity::entity_list.size(), before + 1);   // the hierarchy is gone again
    EXPECT_EQ(merged->CountSurfaces(), 1);                // equal brushes merge
    // Two cubes of 24 vertices each: merging joins surfaces but doesn't weld vertices.
    EXPECT_EQ(merged->CountVertices(), 48);
    // Each part went through its world matrix: x from 9 to 11 and, scaled 2, from 8 to 12.
    EXPECT_NEAR(merged->MeshWidth(), 4.0f, 1e-5f);
    EXPECT_NEAR(merged->min_x, 8.0f, 1e-5f);

    // Missing: a unit cube at the origin, without the parent; the miss is
    // reported once, however often the model is asked for.
    ClearMissingLookups();
    EntityPtr missing = TMesh::LoadAnimMesh("Media\\nothing.3ds", parent);
    // Still one call from LoadAnimMesh and one from LoadMesh: the reader isn't called for a file
    // that doesn't exist.
    EXPECT_EQ(opened.size(), 2u);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetParent(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TMesh>(missing)->CountVertices(), 24);
    TMesh::LoadAnimMesh("Media\\nothing.3ds", parent);
    // The miss is listed under the converted name, with the backslash kept as given.
    EXPECT_EQ(MissingLookups(), std::vector<std::string>{"file: Media\\nothing.kqf"});
    // The replacement refers to the local vector opened, so it has to leave the static before that
    // vector goes away.
    TMesh::model_reader = kqfReader;
    folders.Restore();
}

TEST_F(PrimitiveTest, Counts)
{
    // A sphere needs at least 2 segments, a cylinder or cone at least 3, and 101 is too many. The
    // check has to come before the entity is created, or a refused call would leave one in
    // entity_list.
    EXPECT_EQ(TMesh::CreateSphere(1), nullptr);
    EXPECT_EQ(TMesh::CreateSphere(101), nullptr);
    EXPECT_EQ(TMesh::CreateCylinder(2, 0), nullptr);
    EXPECT_EQ(TMesh::CreateCone(2, 0), nullptr);
    EXPECT_EQ(TMesh::CreateCone(101, 0), nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), 0u);   // nothing made

    // verts2 and tris2 describe the second surface, which only solid shapes have. Sphere 8 adds up
    // to 32 triangles with 3 vertices each and 96 quads with 4, so 96 + 384 = 480 vertices and 32
    // + 192 = 224 triangles. The open cylinder has 2 * (3 + 1) = 8 vertices, because the first
    // column is repeated to close the side.
    struct Case {
        const char* what;
        MeshPtr mesh;
        int surfaces, verts1, tris1, verts2, tris2;
    } cases[] = {
        {"sphere 2", TMesh::CreateSphere(2), 1, 16, 8, 0, 0},
        {"sphere 8", TMesh::CreateSphere(8), 1, 16 * 6 + 16 * 6 * 4, 32 + 16 * 6 * 2, 0, 0},
        {"cylinder 3", TMesh::CreateCylinder(3, 0), 1, 8, 6, 0, 0},
        {"cylinder 3 solid", TMesh::CreateCylinder(3, 1), 2, 8, 6, 6, 2},
        {"cone 4", TMesh::CreateCone(4, 0), 1, 9, 4, 0, 0},
        {"cone 4 solid", TMesh::CreateCone(4, 1), 2, 9, 4, 5, 3},
        {"cube", TMesh::CreateCube(), 1, 24, 12, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.mesh, nullptr) << c.what;
        ASSERT_EQ(c.mesh->CountSurfaces(), c.surfaces) << c.what;
        EXPECT_EQ(c.mesh->GetSurface(1)->CountVertices(), c.verts1) << c.what;
        EXPECT_EQ(c.mesh->GetSurface(1)->CountTriangles(), c.tris1) << c.what;
        if (c.surfaces == 2) {
            EXPECT_EQ(c.mesh->GetSurface(2)->CountVertices(), c.verts2) << c.what;
            EXPECT_EQ(c.mesh->GetSurface(2)->CountTriangles(), c.tris2) << c.what;
        }
        EXPECT_LE(c.mesh->MeshWidth(), 2.0f + 1e-5f) << c.what;   // a 3-sided cylinder is narrower
        EXPECT_NEAR(c.mesh->MeshHeight(), 2.0f, 1e-5f) << c.what;
    }
    SurfacePtr cone = cases[4].mesh->GetSurface(1);
    int tips = 0;
    // The tip is not shared: each of the 4 sides has its own vertex there, which leaves 9 - 4 = 5
    // for the base ring.
    for (int v = 0; v < cone->CountVertices(); ++v) tips += cone->VertexY(v) == 1.0f;
    EXPECT_EQ(tips, 4);
}

TEST_F(PrimitiveTest, CubeTableAndSmoothedNormals)
{
    SurfacePtr c = TMesh::CreateCube()->GetSurface(1);
    EXPECT_EQ(c->VertexX(0), -1.0f);
    EXPECT_EQ(c->VertexY(0), -1.0f);
    EXPECT_EQ(c->VertexZ(0), -1.0f);
    // Three vertices share this corner, one per face. Vertex 0 belongs to the face looking to -z,
    // so its normal has no x part.
    EXPECT_EQ(c->VertexNZ(0), -1.0f);
    EXPECT_EQ(c->VertexNX(0), 0.0f);
    for (int set : {0, 1}) {
        EXPECT_EQ(c->VertexU(0, set), 0.0f);
        EXPECT_EQ(c->VertexV(0, set), 1.0f);
    }
    EXPECT_EQ(c->TriangleVertex(4, 0), 14);
    EXPECT_EQ(c->TriangleVertex(4, 2), 9);

    // Smoothing the cube gives the three vertices at each corner one normal:
    // the normalised sum of the unit normals of the triangles meeting there,
    // pointing out of the corner.
    MeshPtr smooth = TMesh::CreateCube();
    smooth->UpdateNormals();
    SurfacePtr sc = smooth->GetSurface(1);
    for (int v = 0; v < 24; ++v) {
        float sx = 0, sy = 0, sz = 0;
        // Works out the expected normal independently of UpdateNormals. Triangles are matched by
        // position, not by index, because the three vertices at a corner have different indices.
        // Exact comparison works as the coordinates are exactly 1 or -1.
        for (int t = 0; t < 12; ++t) {
            bool touches = false;
            for (int k = 0; k < 3; ++k) {
                const int w = sc->TriangleVertex(t, k);
                touches |= sc->VertexX(w) == sc->VertexX(v) && sc->VertexY(w) == sc->VertexY(v) &&
                           sc->VertexZ(w) == sc->VertexZ(v);
            }
            if (!touches) continue;
            const float nx = sc->TriangleNX(t), ny = sc->TriangleNY(t), nz = sc->TriangleNZ(t);
            // Dividing by the length gives every triangle the same weight, whatever its area. A
            // face whose two triangles both meet at the corner still counts twice: weights of 2,
            // 1, 1 give (2, 1, 1) / sqrt(6), not the plain diagonal.
            const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
            sx += nx / l;
            sy += ny / l;
            sz += nz / l;
        }
        const float l = std::sqrt(sx * sx + sy * sy + sz * sz);
        EXPECT_NEAR(sc->VertexNX(v), sx / l, 1e-5f) << v;
        EXPECT_NEAR(sc->VertexNY(v), sy / l, 1e-5f) << v;
        EXPECT_NEAR(sc->VertexNZ(v), sz / l, 1e-5f) << v;
        // Position and normal must have the same sign on each axis. An unsmoothed face normal has
        // zeros in two of them and would fail here.
        EXPECT_GT(sc->VertexNX(v) * sc->VertexX(v), 0.0f) << v;
        EXPECT_GT(sc->VertexNY(v) * sc->VertexY(v), 0.0f) << v;
        EXPECT_GT(sc->VertexNZ(v) * sc->VertexZ(v), 0.0f) << v;
    }
    for (int v : {12, 20}) {   // the other two vertices at (-1, -1, -1)
        EXPECT_EQ(sc->VertexNX(v), sc->VertexNX(0));
        EXPECT_EQ(sc->VertexNZ(v), sc->VertexNZ(0));
    }

    // Every sphere vertex: a unit normal pointing outward; seam vertices (same
    // place, other u) share it.
    SurfacePtr s = TMesh::CreateSphere(8)->GetSurface(1);
    int seams = 0;
    for (int v = 0; v < s->CountVertices(); ++v) {
        const float nx = s->VertexNX(v), ny = s->VertexNY(v), nz = s->VertexNZ(v);
        EXPECT_NEAR(nx * nx + ny * ny + nz * nz, 1.0f, 1e-4f) << v;
        // The radius is 1, so this is the cosine of the angle between normal and position. 0.9
        // allows about 25 degrees, since normals averaged from flat triangles needn't be exactly
        // radial.
        EXPECT_GT(nx * s->VertexX(v) + ny * s->VertexY(v) + nz * s->VertexZ(v), 0.9f) << v;
        for (int w = v + 1; w < s->CountVertices(); ++w) {
            // Positions get a small tolerance because sines and cosines at the start and end of a
            // full turn can differ by rounding. The normals below must match exactly, or the seam
            // would show in the lighting.
            if (std::fabs(s->VertexX(v) - s->VertexX(w)) > 1e-6f || std::fabs(s->VertexY(v) - s->VertexY(w)) > 1e-6f ||
                std::fabs(s->VertexZ(v) - s->VertexZ(w)) > 1e-6f || s->VertexU(v) == s->VertexU(w))
                continue;
            ++seams;
            EXPECT_EQ(s->VertexNX(v), s->VertexNX(w));
            EXPECT_EQ(s->VertexNZ(v), s->VertexNZ(w));
        }
    }
    // Without this the seam checks would also pass if no pair had ever been found.
    EXPECT_GT(seams, 0);
}
