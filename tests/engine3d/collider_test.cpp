// The mesh collider's tree of boxes and the smoothed normals.
#include "engine3d/collision/collision_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace e3d;
using e3d::col::Box;
using e3d::col::MeshCollider;
using e3d::col::Vector;

namespace {

// n triangles in a row along x, each a small upright triangle.
col::MeshInfo* Row(int n)
{
    col::MeshInfo* info = C_NewMeshInfo();
    std::vector<float> v;
    std::vector<int32_t> t;
    for (int i = 0; i < n; ++i) {
        const float x = float(i);
        v.insert(v.end(), {x, 0, 0, x + 0.5f, 0, 0, x, 0.5f, 0});
        t.insert(t.end(), {i * 3, i * 3 + 1, i * 3 + 2});
    }
    C_AddSurface(info, n, n * 3, t.data(), v.data(), 1);
    return info;
}

// An n x n grid of quads (2n^2 triangles) with extents w (x), h (y), d (z).
col::MeshInfo* Block(int n, float w, float h, float d)
{
    col::MeshInfo* info = C_NewMeshInfo();
    std::vector<float> v;
    std::vector<int32_t> t;
    int base = 0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) {
            const float x = w * float(i) / float(n), z = d * float(k) / float(n);
            const float y = h * float(i + k) / float(2 * n);
            v.insert(v.end(), {x, y, z, x + w / float(n), y, z, x, y + h / float(n), z + d / float(n)});
            v.insert(v.end(), {x + w / float(n), y + h / float(n), z + d / float(n)});
            t.insert(t.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
            base += 4;
        }
    C_AddSurface(info, 2 * n * n, base, t.data(), v.data(), 1);
    return info;
}

void Collect(const MeshCollider::Node* n, std::vector<int>& out)
{
    if (n->leaf()) out.insert(out.end(), n->triangles.begin(), n->triangles.end());
    else {
        Collect(n->left.get(), out);
        Collect(n->right.get(), out);
    }
}

// The highest (or lowest) triangle centre on an axis below a node.
float Extreme(const MeshCollider* c, const MeshCollider::Node* n, int axis, bool highest)
{
    std::vector<int> tris;
    Collect(n, tris);
    float best = highest ? -1e30f : 1e30f;
    for (int t : tris) {
        Vector sum;
        for (int v : c->triangles()[size_t(t)].verts) sum += c->vertices()[size_t(v)];
        const float k = (axis == 0 ? sum.x : axis == 1 ? sum.y : sum.z) / 3.0f;
        best = highest ? std::max(best, k) : std::min(best, k);
    }
    return best;
}

int LeafTriangles(const MeshCollider* c, int leaf)
{
    return int(c->leaves().at(size_t(leaf))->triangles.size());
}

} // namespace

TEST(Collider, LeafSizesAndSplitAxis)
{
    col::MeshInfo* sixteen = Row(16);
    MeshCollider* one = C_CreateColTree(sixteen);
    ASSERT_EQ(one->leaves().size(), 1u);
    EXPECT_TRUE(one->root()->leaf());
    EXPECT_EQ(LeafTriangles(one, 0), 16);

    col::MeshInfo* seventeen = Row(17);
    MeshCollider* two = C_CreateColTree(seventeen);
    ASSERT_EQ(two->leaves().size(), 2u);
    EXPECT_FALSE(two->root()->leaf());
    EXPECT_EQ(LeafTriangles(two, 0), 8);
    EXPECT_EQ(LeafTriangles(two, 1), 9);
    EXPECT_LT(two->root()->left->box.b.x, two->root()->right->box.b.x);   // split on x, the long side

    // A flat square splits on z, a cube-shaped block on y (ties go to y, then z).
    struct Shape {
        const char* what;
        float w, h, d;
        int axis;
    } shapes[] = {{"flat square", 4, 0, 4, 2}, {"cube", 4, 4, 4, 1}, {"long in x", 8, 1, 2, 0}};
    for (const Shape& s : shapes) {
        col::MeshInfo* info = Block(4, s.w, s.h, s.d);
        MeshCollider* c = C_CreateColTree(info);
        const MeshCollider::Node* l = c->root()->left.get();
        const MeshCollider::Node* r = c->root()->right.get();
        ASSERT_TRUE(l && r) << s.what;
        // Only on the split axis do all of the left half's centres lie below the right half's.
        for (int axis = 0; axis < 3; ++axis) {
            const float leftMax = Extreme(c, l, axis, true), rightMin = Extreme(c, r, axis, false);
            EXPECT_EQ(leftMax < rightMin, axis == s.axis) << s.what << " axis " << axis;
        }
        C_DeleteColTree(c);
        C_DeleteMeshInfo(info);
    }

    // A query box outside the root reaches no leaf; one over the first triangles only their leaf.
    int reached = 0;
    const auto count = [&reached](const MeshCollider::Node&) {
        ++reached;
        return false;
    };
    EXPECT_FALSE(two->Descend(Box(Vector(-5, -5, -5), Vector(-2, 5, 5)), count));
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(two->Descend(Box(Vector(-1, -1, -1), Vector(0, 1, 1)), count));   // touching counts
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(two->Descend(Box(Vector(-1, -1, -1), Vector(30, 1, 1)), [](const MeshCollider::Node& leaf) {
        return leaf.triangles.size() == 9;
    }));

    // No triangles: one empty leaf that nothing reaches.
    col::MeshInfo* none = C_NewMeshInfo();
    MeshCollider* empty = C_CreateColTree(none);
    EXPECT_EQ(empty->leaves().size(), 1u);
    EXPECT_FALSE(empty->Descend(Box(Vector(-1e9f, -1e9f, -1e9f), Vector(1e9f, 1e9f, 1e9f)), count));

    for (MeshCollider* c : {one, two, empty}) C_DeleteColTree(c);
    for (col::MeshInfo* i : {sixteen, seventeen, none}) C_DeleteMeshInfo(i);
    C_DeleteColTree(nullptr);
}

TEST(Collider, AddSurfaceKeepsSurfaceAndIndex)
{
    col::MeshInfo* info = C_NewMeshInfo();
    const float v[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const int32_t a[] = {0, 1, 2};
    C_AddSurface(info, 1, 3, a, v, 1);
    // A second surface past 65,536 vertices: 32-bit indices pass unchanged; a
    // triangle without area and one outside the vertices stay out of the tree.
    std::vector<float> many(70001 * 3, 0.0f);
    many[(70000 - 3) * 3] = 1;             // vertex 70000 at (1, 0, 0)
    many[(69999 - 3) * 3 + 1] = 1;         // vertex 69999 at (0, 1, 0)
    const int32_t b[] = {3, 4, 5, 3, 70000, 69999, 3, 4, 80000};
    C_AddSurface(info, 3, 70001, b, many.data(), 2);
    ASSERT_EQ(info->tris.size(), 2u);
    EXPECT_EQ(info->verts.size(), 70004u);
    EXPECT_EQ(info->tris[1].surface, 2);
    EXPECT_EQ(info->tris[1].index, 1);
    EXPECT_EQ(info->tris[1].verts[1], 70000);
    C_DeleteMeshInfo(info);
}

TEST(Collider, SmoothedNormals)
{
    // Two quads folded along x = 0 at 90 degrees, with the edge vertices duplicated.
    auto run = [](float nudge, std::vector<float>& n) {
        const float v[] = {-1, 0, 0, 0, 0, 0, 0, 0, 1, -1, 0, 1,                 // floor (y = 0)
                           0, 0, 0, 0, 1, 0, 0, 1, 1, 0 + nudge, 0, 1,           // wall (x = 0)
                           5, 5, 5};                                             // unused
        const uint16_t t[] = {0, 2, 1, 0, 3, 2, 4, 5, 7, 5, 6, 7};
        n.assign(9 * 3, 9.0f);
        C_UpdateNormals(4, 9, t, v, n.data());
    };
    std::vector<float> n;
    run(0, n);
    const float h = std::sqrt(0.5f);
    // Vertex 2 (floor) and 7 (wall) share (0, 0, 1), each in both triangles of
    // its quad: one normal, halfway between floor and wall.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(n[2 * 3 + k], n[7 * 3 + k]) << k;
    EXPECT_NEAR(std::fabs(n[2 * 3]), h, 1e-6f);
    EXPECT_NEAR(std::fabs(n[2 * 3 + 1]), h, 1e-6f);
    EXPECT_NEAR(std::fabs(n[0 * 3 + 1]), 1.0f, 1e-6f);   // only the floor there
    for (int k = 0; k < 3; ++k) EXPECT_EQ(n[8 * 3 + k], 0.0f);   // unused: (0, 0, 0), not NaN
    run(0.00001f, n);
    EXPECT_NE(n[2 * 3], n[7 * 3]);
    EXPECT_NEAR(std::fabs(n[7 * 3]), 1.0f, 1e-6f);
    EXPECT_NEAR(std::fabs(n[2 * 3 + 1]), 1.0f, 1e-6f);
}
