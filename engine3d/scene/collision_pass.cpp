// Entity collision settings, the pair table, the tree upkeep of meshes and
// the pass that sweeps moved entities through the collision core.
#include "engine3d/collision/collision_api.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/surface.h"

#include <vector>

namespace e3d {

using col::Vector;

// ---- pair table ----------------------------------------------------------------

int TCollisionPair::Collisions(int src, int des, int method, int resp)
{
    // A source and destination type pair is stored once. A repeat call edits the entry in place,
    // so the order in which Sweep tries the pairs stays the same.
    for (TCollisionPair& p : list)
        if (p.src_type == src && p.des_type == des) {
            p.col_method = method;
            p.response = resp;
            return 0;
        }
    list.push_back({src, des, method, resp});
    return 0;
}

// Only the rules go. Entities keep their collision type and their place in ent_lists, so declaring
// pairs again is enough for the next pass to use them.
int TCollisionPair::ClearCollisions()
{
    list.clear();
    return 0;
}

// ---- entity settings -------------------------------------------------------------

int TEntity::EntityType(int type, int recursive)
{
    if (freed || type < 0 || type >= TCollisionPair::kTypes) return 0;
    // Type 0 means membership in no list. Setting the same type again must skip this step, or the
    // entity would be listed twice and swept twice in a pass.
    if (type != collision_type) {
        if (collision_type != 0) TCollisionPair::RemoveFromTypeList(this, collision_type);
        if (type != 0) TCollisionPair::ent_lists[size_t(type)].push_back(shared_from_this());
    }
    collision_type = type;
    // The current place becomes the start of the next sweep, so QuickCheck reports no movement
    // until the entity is moved after this call.
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    if (recursive == 1)
        for (const EntityPtr& c : child_list) c->EntityType(type, 1);
    return 0;
}

int TEntity::EntityRadius(float rx, float ry)
{
    if (freed) return 0;
    radius_x = rx;
    // A zero ry takes the horizontal radius: EntityRadius(2) stores 2 and 2, EntityRadius(2, 3)
    // stores 2 and 3.
    radius_y = ry == 0 ? rx : ry;
    return 0;
}

// The box is kept as a corner and extents, and Sweep adds them up for the core: the default corner
// -1 with size 2 spans -1 to 1.
int TEntity::EntityBox(float x, float y, float z, float w, float h, float d)
{
    if (freed) return 0;
    box_x = x;
    box_y = y;
    box_z = z;
    box_w = w;
    box_h = h;
    box_d = d;
    return 0;
}

int TEntity::ResetEntity()
{
    if (freed) return 0;
    no_collisions = 0;
    collision.clear();
    // After a jump to a new place this keeps the next pass from sweeping the whole path in
    // between.
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    return 0;
}

namespace {

// Lookup behind the Collision getters: impact 1 is element 0. The pointer is good only until the
// collision vector changes, so the getters read it at once.
const TCollisionImpact* Impact(const TEntity& e, int i)
{
    if (e.freed || i < 1 || i > e.no_collisions || size_t(i) > e.collision.size()) return nullptr;
    return &e.collision[size_t(i - 1)];
}

} // namespace

float TEntity::CollisionX(int i) const { const auto* c = Impact(*this, i); return c ? c->x : 0.0f; }
float TEntity::CollisionY(int i) const { const auto* c = Impact(*this, i); return c ? c->y : 0.0f; }
float TEntity::CollisionZ(int i) const { const auto* c = Impact(*this, i); return c ? c->z : 0.0f; }
float TEntity::CollisionNX(int i) const { const auto* c = Impact(*this, i); return c ? c->nx : 0.0f; }
float TEntity::CollisionNY(int i) const { const auto* c = Impact(*this, i); return c ? c->ny : 0.0f; }
float TEntity::CollisionNZ(int i) const { const auto* c = Impact(*this, i); return c ? c->nz : 0.0f; }
float TEntity::CollisionTime(int i) const { const auto* c = Impact(*this, i); return c ? c->time : 0.0f; }
EntityPtr TEntity::CollisionEntity(int i) const { const auto* c = Impact(*this, i); return c ? c->ent : nullptr; }
SurfacePtr TEntity::CollisionSurface(int i) const { const auto* c = Impact(*this, i); return c ? c->surf : nullptr; }
int TEntity::CollisionTriangle(int i) const { const auto* c = Impact(*this, i); return c ? c->tri : 0; }

// An impact is stored on the moving source alone. So the entity's own impacts are searched first,
// then those of every entity of the type, to find one that ran into this entity.
EntityPtr TEntity::EntityCollided(int type) const
{
    if (freed || type < 0 || type >= TCollisionPair::kTypes) return nullptr;
    for (const TCollisionImpact& c : collision)
        if (c.ent && c.ent->collision_type == type) return c.ent;
    for (const EntityPtr& e : TCollisionPair::ent_lists[size_t(type)])
        for (const TCollisionImpact& c : e->collision)
            if (c.ent.get() == this) return e;
    return nullptr;
}

// ---- the core's view of an entity -------------------------------------------------

col::Transform CoreTransform(const TEntity& e)
{
    // The stored matrix has z negated, so entries with exactly one z index change sign. m[2][2]
    // would change twice and stays as it is.
    const auto& m = e.mat.grid;
    return col::Transform(col::Matrix(Vector(m[0][0], m[0][1], -m[0][2]), Vector(m[1][0], m[1][1], -m[1][2]),
                                      Vector(-m[2][0], -m[2][1], m[2][2])),
                          Vector(m[3][0], m[3][1], -m[3][2]));
}

void TreeCheck(TMesh& mesh)
{
    TColTree& tree = *mesh.col_tree;
    // The flag is cleared as the old tree goes, so one request causes one rebuild, even when
    // several copies share the holder.
    if (tree.reset_col_tree == 1) {
        C_DeleteColTree(tree.c_col_tree);
        tree.c_col_tree = nullptr;
        tree.reset_col_tree = 0;
    }
    if (tree.c_col_tree) return;
    col::MeshInfo* info = C_NewMeshInfo();
    int offset = 0, number = 0;
    std::vector<int32_t> tris;
    std::vector<float> verts;
    for (const SurfacePtr& s : *mesh.surf_list) {
        // Skipped empty surfaces still use up a number, so the number given to the core remains
        // the surface's 1-based place in surf_list.
        ++number;
        if (number > mesh.no_surfs) break;
        if (s->no_verts < 1 || s->no_tris < 1) continue;
        tris.resize(size_t(s->no_tris) * 3);
        // Vertex indices run on across surfaces: if the first surface has 4 vertices, vertex 0 of
        // the second becomes 4.
        for (int t = 0; t < s->no_tris; ++t)
            for (int k = 0; k < 3; ++k) tris[size_t(t) * 3 + size_t(k)] = s->TriangleVertex(t, k) + offset;
        verts.assign(s->vert_coords.begin(), s->vert_coords.begin() + s->no_verts * 3);
        // Vertices are stored with z negated; this turns them back to the public coordinates that
        // CoreTransform also uses.
        for (int v = 0; v < s->no_verts; ++v) verts[size_t(v) * 3 + 2] = -verts[size_t(v) * 3 + 2];
        C_AddSurface(info, s->no_tris, s->no_verts, tris.data(), verts.data(), number);
        offset += s->no_verts;
    }
    tree.c_col_tree = C_CreateColTree(info);
    C_DeleteMeshInfo(info);
}

// ---- the pass -----------------------------------------------------------------------

int QuickCheck(const TEntity& src, const TEntity&)
{
    // The comparison is exact and covers position only: turning or scaling the source does not
    // count, nor does a destination moving into a resting source.
    return (src.EntityX(1) != src.old_x || src.EntityY(1) != src.old_y || src.EntityZ(1) != src.old_z) ? 1 : 0;
}

namespace {

void Sweep(TEntity& e, int type)
{
    // The sweep runs from the old position to the current one; the horizontal radius serves both x
    // and z.
    col::CollisionInfo* info = C_CreateCollisionInfoObject(Vector(e.EntityX(1), e.EntityY(1), e.EntityZ(1)),
                                                           Vector(e.old_x, e.old_y, e.old_z),
                                                           Vector(e.radius_x, e.radius_y, e.radius_x));
    int response = 0;
    col::Collision* coll = nullptr;
    // Each round finds one contact and lets the core respond to it, until nothing is hit or the
    // response returns 0. Exactly one collision object is alive when the loop ends.
    for (;;) {
        coll = C_CreateCollisionObject();
        EntityPtr hit;
        for (const TCollisionPair& pair : TCollisionPair::list) {
            if (pair.src_type != type || pair.des_type < 0 || pair.des_type >= TCollisionPair::kTypes) continue;
            for (const EntityPtr& d : TCollisionPair::ent_lists[size_t(pair.des_type)]) {
                if (d->Hidden() || d.get() == &e || !QuickCheck(e, *d)) continue;
                if (pair.col_method != 2)
                    C_UpdateCollisionInfoObject(info, d->radius_x, d->box_x, d->box_y, d->box_z, d->box_x + d->box_w,
                                                d->box_y + d->box_h, d->box_z + d->box_d);
                const col::MeshCollider* tree = nullptr;
                if (auto* mesh = dynamic_cast<TMesh*>(d.get())) {
                    TreeCheck(*mesh);
                    tree = mesh->col_tree->c_col_tree;
                }
                // A later non-zero result replaces the earlier one, so hit and response belong to
                // the last destination the core accepted in this round.
                if (C_CollisionDetect(info, coll, CoreTransform(*d), tree, pair.col_method)) {
                    hit = d;
                    response = pair.response;
                }
            }
        }
        if (!hit) break;
        const int more = C_CollisionResponse(info, coll, response);
        TCollisionImpact impact;
        impact.x = C_CollisionX();
        impact.y = C_CollisionY();
        impact.z = C_CollisionZ();
        impact.nx = C_CollisionNX();
        impact.ny = C_CollisionNY();
        impact.nz = C_CollisionNZ();
        impact.time = C_CollisionTime();
        impact.ent = hit;
        if (auto* mesh = dynamic_cast<TMesh*>(hit.get())) impact.surf = mesh->GetSurface(C_CollisionSurface());
        impact.tri = C_CollisionTriangle();
        e.collision.push_back(impact);
        ++e.no_collisions;
        if (!more) break;
        C_DeleteCollisionObject(coll);
        coll = nullptr;
    }
    C_DeleteCollisionObject(coll);
    // The core's final position is in world space, hence global 1, which PositionEntity converts
    // for a parented entity.
    if (C_CollisionFinal(info)) e.PositionEntity(C_CollisionPosX(), C_CollisionPosY(), C_CollisionPosZ(), 1);
    C_DeleteCollisionInfoObject(info);
}

} // namespace

int UpdateCollisions()
{
    for (int type = 0; type < TCollisionPair::kTypes; ++type) {
        // A snapshot: placing an entity never changes the lists, but keep the
        // walk independent of them anyway.
        const std::vector<EntityPtr> sources(TCollisionPair::ent_lists[size_t(type)].begin(),
                                             TCollisionPair::ent_lists[size_t(type)].end());
        for (const EntityPtr& e : sources) {
            if (e->freed) continue;
            e->no_collisions = 0;
            e->collision.clear();
            // A hidden source loses its impacts but keeps its old position, so once shown again it
            // is swept from where its last pass ended.
            if (e->Hidden()) continue;
            Sweep(*e, type);
            // Read after Sweep may have placed the entity, so the next pass starts from the
            // corrected position.
            e->old_x = e->EntityX(1);
            e->old_y = e->EntityY(1);
            e->old_z = e->EntityZ(1);
        }
    }
    return 0;
}

} // namespace e3d
