// The collision core on its own: swept tests, responses, sweeps to the end.
#include "engine3d/collision/collision_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace e3d;
using col::Collision;
using col::Matrix;
using col::MeshCollider;
using col::Transform;
using col::Vector;

namespace {

// A collider from triangles given corner by corner (public coordinates).
struct Tris {
    std::vector<float> v;
    void add(const Vector& a, const Vector& b, const Vector& c)
    {
        for (const Vector& p : {a, b, c}) v.insert(v.end(), {p.x, p.y, p.z});
    }
    // Two triangles a-b-c, a-c-d facing (b - a) x (c - a).
    void quad(const Vector& a, const Vector& b, const Vector& c, const Vector& d)
    {
        add(a, b, c);
        add(a, c, d);
    }
    std::unique_ptr<MeshCollider> tree() const
    {
        std::vector<int32_t> idx(v.size() / 3);
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = int32_t(i);
        col::MeshInfo* info = C_NewMeshInfo();
        C_AddSurface(info, int(idx.size() / 3), int(idx.size()), idx.data(), v.data(), 1);
        std::unique_ptr<MeshCollider> t(C_CreateColTree(info));
        C_DeleteMeshInfo(info);
        return t;
    }
};

Tris Floor(float y = 0, float s = 10)
{
    Tris t;
    t.quad({-s, y, -s}, {-s, y, s}, {s, y, s}, {s, y, -s});
    return t;
}

// A whole sweep as the engine's pass runs it against one collider: the final
// position, or nothing (false) when it never touched.
bool Sweep(const Vector& from, const Vector& to, const Vector& radii, const MeshCollider* tree, int response,
           Vector& out, int* contacts = nullptr)
{
    col::CollisionInfo* info = C_CreateCollisionInfoObject(to, from, radii);
    int n = 0;
    for (;;) {
        Collision* c = C_CreateCollisionObject();
        const bool hit = C_CollisionDetect(info, c, Transform(), tree, 2) == 1;
        const bool more = hit && C_CollisionResponse(info, c, response) == 1;
        C_DeleteCollisionObject(c);
        n += hit;
        if (!more) break;
    }
    const bool moved = C_CollisionFinal(info) == 1;
    C_DeleteCollisionInfoObject(info);
    if (contacts) *contacts = n;
    if (moved) out = Vector(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ());
    return moved;
}

} // namespace

TEST(CollisionCore, SphereOntoTriangle)
{
    Tris t;
    t.add({-10, 0, -10}, {-10, 0, 10}, {10, 0, 10});
    auto tree = t.tree();
    col::CollisionInfo* info = C_CreateCollisionInfoObject({-5, -5, 5}, {-5, 5, 5}, {1, 1, 1});
    Collision c;
    ASSERT_EQ(C_CollisionDetect(info, &c, Transform(), tree.get(), 2), 1);
    EXPECT_NEAR(c.time, 0.4f, 1e-6f);
    EXPECT_EQ(c.normal, Vector(0, 1, 0));
    EXPECT_EQ(C_CollisionSurface(), 1);
    EXPECT_EQ(C_CollisionTriangle(), 0);
    EXPECT_EQ(C_CollisionResponse(info, &c, 1), 0);   // stop
    EXPECT_NEAR(C_CollisionX(), -5.0f, 1e-5f);
    EXPECT_NEAR(C_CollisionY(), 0.0f, 1e-5f);
    EXPECT_NEAR(C_CollisionZ(), 5.0f, 1e-5f);
    ASSERT_EQ(C_CollisionFinal(info), 1);
    EXPECT_NEAR(C_CollisionPosY(), 1.001f, 1e-5f);
    C_DeleteCollisionInfoObject(info);

    // From below: the back side records nothing.
    col::CollisionInfo* below = C_CreateCollisionInfoObject({-5, 5, 5}, {-5, -5, 5}, {1, 1, 1});
    Collision d;
    EXPECT_EQ(C_CollisionDetect(below, &d, Transform(), tree.get(), 2), 0);
    EXPECT_EQ(d.time, 1.0f);
    C_DeleteCollisionInfoObject(below);

    // Grazing an edge or a corner from outside gives the edge or corner normal.
    struct Graze {
        const char* what;
        Vector from, to, normal;
    } grazes[] = {
        {"edge x = -10", {-10.5f, 5, 0}, {-10.5f, -5, 0}, {-0.5f, std::sqrt(0.75f), 0}},
        {"corner (-10, 0, 10)", {-10.5f, 5, 10.5f}, {-10.5f, -5, 10.5f}, {-0.5f, std::sqrt(0.5f), 0.5f}},
    };
    for (const Graze& g : grazes) {
        col::CollisionInfo* gi = C_CreateCollisionInfoObject(g.to, g.from, {1, 1, 1});
        Collision gc;
        ASSERT_EQ(C_CollisionDetect(gi, &gc, Transform(), tree.get(), 2), 1) << g.what;
        EXPECT_NEAR(gc.normal.x, g.normal.x, 1e-4f) << g.what;
        EXPECT_NEAR(gc.normal.y, g.normal.y, 1e-4f) << g.what;
        EXPECT_NEAR(gc.normal.z, g.normal.z, 1e-4f) << g.what;
        C_DeleteCollisionInfoObject(gi);
    }
}

TEST(CollisionCore, SlopesEllipsoidAndCorner)
{
    // A 45-degree slope y = x, facing up and to -x.
    Tris s;
    s.quad({-20, -20, -20}, {-20, -20, 20}, {20, 20, 20}, {20, 20, -20});
    auto slope = s.tree();
    const float k = std::sqrt(0.5f);
    const auto above = [k](const Vector& p) { return (p.y - p.x) * k; };   // distance from the slope

    struct Case {
        const char* what;
        Vector from, to;
        int response;
        bool slides;
    } cases[] = {
        {"diagonal, slide", {-4, 4, 0}, {4, -2, 0}, 2, true},
        {"diagonal, no descent", {-4, 4, 0}, {4, -2, 0}, 3, true},
        {"drop, slide", {0, 4, 0}, {0, -4, 0}, 2, true},
        {"drop, no descent", {0, 4, 0}, {0, -4, 0}, 3, false},
    };
    for (const Case& c : cases) {
        Vector end;
        ASSERT_TRUE(Sweep(c.from, c.to, {1, 1, 1}, slope.get(), c.response, end)) << c.what;
        EXPECT_NEAR(above(end), 1.001f, 1e-3f) << c.what;   // resting on the slope
        // A straight drop first touches with its centre at x = 0.
        const float touchX = 0.0f;
        if (c.from.x == 0) {
            if (c.slides) EXPECT_LT(end.x, touchX - 0.5f) << c.what;   // slid down
            else EXPECT_NEAR(end.x, touchX, 1e-3f) << c.what;          // stays where it touched
        } else {
            EXPECT_GT(end.x, -1.0f) << c.what;   // went on along the slope
        }
    }

    // An ellipsoid (1, 2, 1) dropped on y = 0 rests with its centre at 2.002.
    auto floor = Floor().tree();
    Vector rest;
    ASSERT_TRUE(Sweep({0, 10, 0}, {0, -10, 0}, {1, 2, 1}, floor.get(), 2, rest));
    EXPECT_NEAR(rest.y, 2.002f, 1e-4f);
    EXPECT_NEAR(rest.x, 0.0f, 1e-6f);

    // Diagonally into a right-angled corner: it ends touching both walls.
    Tris walls;
    walls.quad({5, -10, 10}, {5, 10, 10}, {5, 10, -10}, {5, -10, -10});    // x = 5, facing -x
    walls.quad({-10, 10, 5}, {10, 10, 5}, {10, -10, 5}, {-10, -10, 5});    // z = 5, facing -z
    auto corner = walls.tree();
    Vector end;
    int contacts = 0;
    ASSERT_TRUE(Sweep({0, 0, 0}, {10, 0, 8}, {1, 1, 1}, corner.get(), 2, end, &contacts));
    EXPECT_NEAR(end.x, 3.999f, 2e-3f);
    EXPECT_NEAR(end.z, 3.999f, 2e-3f);
    EXPECT_GE(contacts, 2);
}

TEST(CollisionCore, SphereBoxAndEdgeCases)
{
    col::CollisionInfo* info = C_CreateCollisionInfoObject({5, 0, 0}, {-5, 0, 0}, {1, 1, 1});
    C_UpdateCollisionInfoObject(info, 1, -1, -1, -1, 1, 1, 1);
    Collision c;
    Transform at_origin;
    ASSERT_EQ(C_CollisionDetect(info, &c, at_origin, nullptr, 1), 1);
    EXPECT_NEAR(c.time, 0.3f, 1e-6f);
    EXPECT_NEAR(c.normal.x, -1.0f, 1e-6f);
    // Method 2 without a collider, and unknown methods, never hit.
    Collision none;
    EXPECT_EQ(C_CollisionDetect(info, &none, at_origin, nullptr, 2), 0);
    EXPECT_EQ(C_CollisionDetect(info, &none, at_origin, nullptr, 4), 0);
    C_DeleteCollisionInfoObject(info);

    // A box turned by yaw 90 and scaled 2: the face normal comes back turned,
    // and the box keeps its own size (scale is not applied to boxes).
    const Transform turned(Matrix(Vector(0, 0, -2), Vector(0, 2, 0), Vector(2, 0, 0)), Vector(0, 0, 0));
    col::CollisionInfo* bi = C_CreateCollisionInfoObject({-5, 0, 0}, {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    C_UpdateCollisionInfoObject(bi, 1, -1, -1, -3, 1, 1, 3);   // long in its own z, which the turn sends to x
    Collision bc;
    ASSERT_EQ(C_CollisionDetect(bi, &bc, turned, nullptr, 3), 1);
    EXPECT_NEAR(bc.normal.x, 1.0f, 1e-6f);
    EXPECT_NEAR(bc.normal.z, 0.0f, 1e-6f);
    EXPECT_NEAR(bc.time, (5.0f - 3.5f) / 10.0f, 1e-6f);
    C_DeleteCollisionInfoObject(bi);

    // Boxes without extent: a point box and a zero-scaled destination never
    // contact (their faces have no normal); a flat box still meets its broad
    // face. No case gives NaN.
    struct ZeroBox {
        const char* what;
        float box[6];
        Transform at;
        int hits;
    };
    const ZeroBox zero[] = {
        {"point box", {0, 0, 0, 0, 0, 0}, Transform(), 0},
        {"zero-scaled", {-1, -1, -1, 1, 1, 1}, Transform(Matrix(Vector(0, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)), Vector()), 0},
        {"all scaled away", {-1, -1, -1, 1, 1, 1}, Transform(Matrix(Vector(), Vector(), Vector()), Vector()), 0},
        {"flat in x", {0, -1, -1, 0, 1, 1}, Transform(), 1},
    };
    for (const ZeroBox& z : zero) {
        col::CollisionInfo* zi = C_CreateCollisionInfoObject({5, 0, 0}, {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
        C_UpdateCollisionInfoObject(zi, 0.5f, z.box[0], z.box[1], z.box[2], z.box[3], z.box[4], z.box[5]);
        Collision zc;
        EXPECT_EQ(C_CollisionDetect(zi, &zc, z.at, nullptr, 3), z.hits) << z.what;
        EXPECT_TRUE(std::isfinite(zc.time) && std::isfinite(zc.normal.x) && std::isfinite(zc.normal.y) &&
                    std::isfinite(zc.normal.z))
            << z.what;
        if (z.hits) EXPECT_NEAR(zc.time, (5.0f - 0.5f) / 10.0f, 1e-6f) << z.what;
        C_DeleteCollisionInfoObject(zi);
    }

    // A zero-length move never contacts, even overlapping.
    auto floor = Floor().tree();
    for (int method : {1, 2, 3}) {
        col::CollisionInfo* zi = C_CreateCollisionInfoObject({0, 0.5f, 0}, {0, 0.5f, 0}, {1, 1, 1});
        C_UpdateCollisionInfoObject(zi, 1, -1, -1, -1, 1, 1, 1);
        Collision zc;
        EXPECT_EQ(C_CollisionDetect(zi, &zc, Transform(), floor.get(), method), 0) << method;
        C_DeleteCollisionInfoObject(zi);
    }

    // Final after a sweep that touched nothing: 0, and col_pos stays.
    Vector rest;
    ASSERT_TRUE(Sweep({3, 10, 3}, {3, -10, 3}, {1, 1, 1}, floor.get(), 1, rest));
    const float x = C_CollisionPosX(), y = C_CollisionPosY();
    col::CollisionInfo* miss = C_CreateCollisionInfoObject({50, 5, 0}, {40, 5, 0}, {1, 1, 1});
    Collision mc;
    EXPECT_EQ(C_CollisionDetect(miss, &mc, Transform(), floor.get(), 2), 0);
    EXPECT_EQ(C_CollisionFinal(miss), 0);
    EXPECT_EQ(C_CollisionPosX(), x);
    EXPECT_EQ(C_CollisionPosY(), y);
    C_DeleteCollisionInfoObject(miss);

    // A sphere that starts inside a surface can move out of it.
    col::CollisionInfo* out = C_CreateCollisionInfoObject({0, -3, 0}, {0, 0.5f, 0}, {1, 1, 1});
    Collision oc;
    EXPECT_EQ(C_CollisionDetect(out, &oc, Transform(), floor.get(), 2), 0);
    C_DeleteCollisionInfoObject(out);
}
