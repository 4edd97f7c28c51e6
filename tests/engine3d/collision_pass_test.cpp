// The engine's collision pass, picking and a repeatable bouncing ball.
#include "engine_fixture.h"

#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace e3d;

namespace {

// A square at height y facing up (or down), half-size s, on a new surface.
SurfacePtr Square(const MeshPtr& m, float y, float s = 10, bool up = true)
{
    SurfacePtr q = m->CreateSurface();
    q->AddVertex(-s, y, -s);
    q->AddVertex(-s, y, s);
    q->AddVertex(s, y, s);
    q->AddVertex(s, y, -s);
    if (up) {
        q->AddTriangle(0, 1, 2);
        q->AddTriangle(0, 2, 3);
    } else {
        q->AddTriangle(2, 1, 0);
        q->AddTriangle(3, 2, 0);
    }
    return q;
}

// A wall x = x0 facing -x.
SurfacePtr WallX(const MeshPtr& m, float x0, float s = 10)
{
    SurfacePtr q = m->CreateSurface();
    q->AddVertex(x0, -s, s);
    q->AddVertex(x0, s, s);
    q->AddVertex(x0, s, -s);
    q->AddVertex(x0, -s, -s);
    q->AddTriangle(0, 1, 2);
    q->AddTriangle(0, 2, 3);
    return q;
}

EntityPtr Ball(float x, float y, float z, int type = 1, float r = 1)
{
    EntityPtr b = TPivot::CreatePivot();
    b->PositionEntity(x, y, z, 0);
    b->EntityRadius(r);
    b->EntityType(type);
    return b;
}

bool InList(const EntityList& l, const EntityPtr& e)
{
    return std::find(l.begin(), l.end(), e) != l.end();
}

} // namespace

using CollisionPass = EngineTest;
using Picking = EngineTest;

TEST_F(CollisionPass, SlidesAlongAMeshAndRecordsTheTriangle)
{
    MeshPtr ground = TMesh::CreateMesh();
    Square(ground, 5, 10, false);   // a ceiling, facing down: surface 1
    SurfacePtr floor = Square(ground, 0);   // surface 2
    ground->EntityType(3);
    TGlobal::Collisions(1, 3, 2, 2);
    EntityPtr ball = Ball(-5, 3, 0);
    ball->PositionEntity(5, -3, 0, 0);   // diagonally down into the floor
    UpdateCollisions();

    ASSERT_GE(ball->CountCollisions(), 1);
    EXPECT_EQ(ball->CollisionEntity(1), ground);
    EXPECT_EQ(ball->CollisionSurface(1), floor);
    EXPECT_TRUE(ball->CollisionTriangle(1) == 0 || ball->CollisionTriangle(1) == 1);
    EXPECT_NEAR(ball->CollisionNY(1), 1.0f, 1e-6f);   // towards the source
    EXPECT_NEAR(ball->CollisionY(1), 0.0f, 1e-5f);
    EXPECT_GT(ball->CollisionTime(1), 0.0f);
    EXPECT_NEAR(ball->EntityY(1), 1.001f, 1e-4f);    // touching
    EXPECT_GT(ball->EntityX(1), ball->CollisionX(1) + 0.5f);   // and slid on
    EXPECT_EQ(ball->EntityCollided(3), ground);
    EXPECT_EQ(ground->EntityCollided(1), ball);
    EXPECT_EQ(ball->EntityCollided(4), nullptr);

    // Out of range: 0.0, nothing, 0.
    EXPECT_EQ(ball->CollisionX(0), 0.0f);
    EXPECT_EQ(ball->CollisionEntity(ball->CountCollisions() + 1), nullptr);
    EXPECT_EQ(ball->CollisionTriangle(-1), 0);
    EXPECT_EQ(ball->CollisionSurface(0), nullptr);

    // Not moved since: no impacts, even overlapping the floor now.
    ball->PositionEntity(0, 0.5f, 0, 0);
    ball->ResetEntity();
    UpdateCollisions();
    EXPECT_EQ(ball->CountCollisions(), 0);
    EXPECT_EQ(ball->EntityY(1), 0.5f);
}

TEST_F(CollisionPass, PairsTypesResetAndHiddenSources)
{
    TGlobal::Collisions(1, 3, 2, 2);
    TGlobal::Collisions(1, 3, 1, 1);
    ASSERT_EQ(TCollisionPair::list.size(), 1u);
    EXPECT_EQ(TCollisionPair::list.front().col_method, 1);
    EXPECT_EQ(TCollisionPair::list.front().response, 1);
    TGlobal::ClearCollisions();
    EXPECT_TRUE(TCollisionPair::list.empty());

    EntityPtr e = Ball(0, 0, 0, 5);
    EntityPtr other = Ball(0, 0, 0, 7);
    EXPECT_TRUE(InList(TCollisionPair::ent_lists[5], e));
    e->EntityType(7);
    EXPECT_FALSE(InList(TCollisionPair::ent_lists[5], e));
    EXPECT_EQ(TCollisionPair::ent_lists[7].back(), e);
    EXPECT_EQ(e->GetEntityType(), 7);
    e->EntityType(7);
    EXPECT_EQ(TCollisionPair::ent_lists[7].size(), 2u);
    e->EntityType(0);
    EXPECT_FALSE(InList(TCollisionPair::ent_lists[7], e));
    EXPECT_TRUE(InList(TCollisionPair::ent_lists[7], other));
    // Recursive: the children take the type too.
    EntityPtr kid = TPivot::CreatePivot(e);
    e->EntityType(9, 1);
    EXPECT_EQ(kid->GetEntityType(), 9);

    // A wall at x = 5; the source jumps across it.
    MeshPtr wall = TMesh::CreateMesh();
    WallX(wall, 5);
    wall->EntityType(3);
    TGlobal::Collisions(1, 3, 2, 2);
    EntityPtr b = Ball(0, 0, 0);
    b->PositionEntity(10, 0, 0, 0);
    b->ResetEntity();
    UpdateCollisions();
    EXPECT_EQ(b->CountCollisions(), 0);
    EXPECT_EQ(b->EntityX(1), 10.0f);

    // Hidden while it moves back; shown, its first pass sweeps the whole way.
    b->PositionEntity(0, 0, 0, 0);
    b->ResetEntity();
    b->HideEntity();
    b->PositionEntity(3, 0, 0, 0);
    UpdateCollisions();
    b->PositionEntity(8, 0, 0, 0);
    UpdateCollisions();
    EXPECT_EQ(b->CountCollisions(), 0);
    EXPECT_EQ(b->EntityX(1), 8.0f);
    b->ShowEntity();
    UpdateCollisions();
    ASSERT_EQ(b->CountCollisions(), 1);
    EXPECT_NEAR(b->EntityX(1), 3.999f, 1e-4f);
    // A hidden destination is passed through.
    wall->HideEntity();
    b->PositionEntity(8, 0, 0, 0);
    UpdateCollisions();
    EXPECT_EQ(b->CountCollisions(), 0);
    EXPECT_EQ(b->EntityX(1), 8.0f);
}

TEST_F(CollisionPass, TheTenthContactPutsTheSourceBack)
{
    // Inside a tube facing inwards, a move along the wall slides from facet to
    // facet. With 64 facets the tenth contact comes before the wall turns
    // across the move: back to the start with ten impacts. With 32 the slide
    // ends on the wall after fewer contacts.
    struct Case {
        int facets;
        bool back;
    } cases[] = {{64, true}, {32, false}};
    for (const Case& c : cases) {
        TGlobal::ClearWorld(1, 1, 1);
        MeshPtr tube = TMesh::CreateCylinder(c.facets, 0);
        tube->ScaleMesh(10, 10, 10);
        tube->FlipMesh();
        tube->EntityType(2);
        TGlobal::Collisions(1, 2, 2, 2);
        EntityPtr b = Ball(0, 0, -8.5f);
        b->PositionEntity(100, 0, -8.5f, 0);
        UpdateCollisions();
        if (c.back) {
            EXPECT_EQ(b->CountCollisions(), 10);
            EXPECT_EQ(b->EntityX(1), 0.0f);
            EXPECT_EQ(b->EntityZ(1), -8.5f);
        } else {
            EXPECT_LT(b->CountCollisions(), 10);
            EXPECT_GT(b->CountCollisions(), 2);
            EXPECT_NEAR(std::hypot(b->EntityX(1), b->EntityZ(1)), 9.0f, 0.05f);   // against the wall
        }
    }
}

TEST_F(CollisionPass, TreesFollowMeshOperationsAndAreShared)
{
    MeshPtr ground = TMesh::CreateMesh();
    SurfacePtr s = Square(ground, 1);
    ground->EntityType(3);
    TGlobal::Collisions(1, 3, 2, 2);
    EntityPtr b = Ball(0, 10, 0);
    const auto drop = [&b] {
        b->PositionEntity(0, 10, 0, 0);
        b->ResetEntity();
        b->PositionEntity(0, -10, 0, 0);
        UpdateCollisions();
        return b->EntityY(1);
    };
    EXPECT_NEAR(drop(), 2.001f, 1e-4f);
    ground->ScaleMesh(1, 2, 1);   // the floor is now at y = 2
    EXPECT_NEAR(drop(), 3.001f, 1e-4f);
    for (int v = 0; v < 4; ++v) s->VertexCoords(v, s->VertexX(v), 6, s->VertexZ(v));
    EXPECT_NEAR(drop(), 3.001f, 1e-4f);   // vertex edits keep the old tree

    auto copy = std::dynamic_pointer_cast<TMesh>(ground->CopyEntity(nullptr));
    TreeCheck(*copy);
    EXPECT_EQ(copy->col_tree->c_col_tree, ground->col_tree->c_col_tree);
    ground->PositionMesh(0, 0, 0);   // marks the shared tree stale
    EXPECT_EQ(copy->col_tree->reset_col_tree, 1);
    TreeCheck(*copy);
    EXPECT_EQ(ground->col_tree->reset_col_tree, 0);
    EXPECT_EQ(copy->col_tree->c_col_tree, ground->col_tree->c_col_tree);
    copy->PositionEntity(0, -100, 0, 0);
    EXPECT_NEAR(drop(), 7.001f, 1e-4f);   // the rebuilt tree has the moved vertices
}

TEST_F(CollisionPass, ABouncingBallRepeatsExactly)
{
    const auto run = [] {
        TGlobal::ClearWorld(1, 1, 1);
        MeshPtr pitch = TMesh::CreateMesh();
        Square(pitch, 0, 30);
        pitch->EntityType(2);
        MeshPtr left = TMesh::CreateCube(), right = TMesh::CreateCube(), bar = TMesh::CreateCube();
        left->ScaleMesh(0.2f, 3, 0.2f);
        right->ScaleMesh(0.2f, 3, 0.2f);
        bar->ScaleMesh(4, 0.2f, 0.2f);
        left->PositionEntity(-4, 3, 10, 0);
        right->PositionEntity(4, 3, 10, 0);
        bar->PositionEntity(0, 6, 10, 0);
        MeshPtr net = TMesh::CreateMesh();
        WallX(net, 0, 6);
        net->RotateEntity(0, 90, 0, 0);   // a back wall facing the pitch
        net->PositionEntity(0, 3, 12, 0);
        for (const MeshPtr& m : {left, right, bar}) m->EntityType(3);
        net->EntityType(4);
        for (int t : {2, 3, 4}) TGlobal::Collisions(1, t, 2, 2);
        EntityPtr ball = Ball(0.3f, 2, 0, 1, 0.25f);
        float vx = 0.05f, vy = 0.2f, vz = 0.31f;
        std::vector<float> trace;
        for (int step = 0; step < 1000; ++step) {
            vy -= 0.01f;
            ball->TranslateEntity(vx, vy, vz, 0);
            UpdateCollisions();
            for (int i = 1; i <= ball->CountCollisions(); ++i) {
                const float nx = ball->CollisionNX(i), ny = ball->CollisionNY(i), nz = ball->CollisionNZ(i);
                const float d = vx * nx + vy * ny + vz * nz;
                if (d < 0) {
                    vx = (vx - 2 * d * nx) * 0.9f;
                    vy = (vy - 2 * d * ny) * 0.9f;
                    vz = (vz - 2 * d * nz) * 0.9f;
                }
            }
            if (std::fabs(ball->EntityZ(1)) > 25) vz = -vz;
            trace.insert(trace.end(), {ball->EntityX(1), ball->EntityY(1), ball->EntityZ(1), float(ball->CountCollisions())});
        }
        return trace;
    };
    const std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    float impacts = 0;
    for (size_t i = 3; i < a.size(); i += 4) impacts += a[i];
    EXPECT_GT(impacts, 20.0f);   // it really bounced
}

TEST_F(Picking, LinePicksSpheresHiddenAndVisibility)
{
    MeshPtr floor = TMesh::CreateMesh();
    SurfacePtr fs = Square(floor, 0);
    floor->EntityPickMode(2);
    EntityPtr hit = TPick::LinePick(0, 10, 0, 0, -20, 0, 0);
    EXPECT_EQ(hit, floor);
    EXPECT_EQ(TPick::PickedEntity(), floor);
    EXPECT_NEAR(TPick::PickedTime(), 0.5f, 1e-6f);
    EXPECT_NEAR(TPick::PickedY(), 0.0f, 1e-6f);
    EXPECT_NEAR(TPick::PickedNY(), 1.0f, 1e-6f);
    EXPECT_EQ(TPick::PickedSurface(), fs);
    EXPECT_TRUE(TPick::PickedTriangle() == 0 || TPick::PickedTriangle() == 1);
    EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 1), floor);
    EXPECT_NEAR(TPick::PickedTime(), 0.45f, 1e-6f);
    EXPECT_NEAR(TPick::PickedY(), 0.0f, 1e-5f);

    // Nothing hit: no entity, time 1, the point of the last hit kept.
    EXPECT_EQ(TPick::LinePick(50, 10, 0, 0, -20, 0, 0), nullptr);
    EXPECT_EQ(TPick::PickedTime(), 1.0f);
    EXPECT_NEAR(TPick::PickedY(), 0.0f, 1e-5f);

    // Two spheres on a line: the nearer wins in either list order.
    for (int order = 0; order < 2; ++order) {
        EntityPtr nearS = TPivot::CreatePivot(), farS = TPivot::CreatePivot();
        nearS->PositionEntity(0, 5, 0, 0);
        farS->PositionEntity(0, 2, 0, 0);
        nearS->EntityRadius(0.5f);
        farS->EntityRadius(0.5f);
        if (order == 0) {
            nearS->EntityPickMode(1);
            farS->EntityPickMode(1);
        } else {
            farS->EntityPickMode(1);
            nearS->EntityPickMode(1);
        }
        EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), nearS) << order;
        EXPECT_NEAR(TPick::PickedY(), 5.5f, 1e-5f);
        nearS->HideEntity();
        EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), farS);
        farS->EntityPickMode(0);
        EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), floor);
        EXPECT_EQ(TPick::PickedSurface(), fs);
        nearS->FreeEntity();
        farS->FreeEntity();
    }
    // A sphere hit names no surface; mode 2 on a pivot never hits.
    EntityPtr goal = TPivot::CreatePivot();
    goal->PositionEntity(0, 3, 0, 0);
    goal->EntityPickMode(1);
    EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), goal);
    EXPECT_EQ(TPick::PickedSurface(), nullptr);
    goal->EntityPickMode(2);
    EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), floor);
    goal->EntityPickMode(0);

    // An entity looking straight down picks the floor.
    EntityPtr eye = TPivot::CreatePivot();
    eye->PositionEntity(1, 4, 1, 0);
    eye->RotateEntity(90, 0, 0, 0);
    EXPECT_EQ(eye->EntityPick(10), floor);
    EXPECT_NEAR(TPick::PickedX(), 1.0f, 1e-5f);
    EXPECT_NEAR(TPick::PickedTime(), 0.4f, 1e-5f);

    // Visibility through a wall: 0, and the picked results are the pick before.
    MeshPtr wall = TMesh::CreateMesh();
    WallX(wall, 5);
    wall->EntityPickMode(2);
    EntityPtr a = TPivot::CreatePivot(), b = TPivot::CreatePivot();
    b->PositionEntity(8, 0, 0, 0);
    EXPECT_EQ(TPick::LinePick(0, 10, 0, 0, -20, 0, 0), floor);
    EXPECT_EQ(TPick::EntityVisible(a, b), 0);
    EXPECT_EQ(TPick::PickedEntity(), floor);
    EXPECT_NEAR(TPick::PickedTime(), 0.5f, 1e-6f);
    b->PositionEntity(4, 0, 0, 0);
    EXPECT_EQ(a->EntityVisible(a, b), 1);
    b->EntityPickMode(1);
    b->PositionEntity(8, 0, 0, 0);
    EXPECT_EQ(TPick::EntityVisible(a, b), 0);   // the wall comes first
    wall->FreeEntity();
    EXPECT_EQ(TPick::EntityVisible(a, b), 1);   // the destination itself
}
