// Picking through the collision core.
#include "engine3d/scene/pick.h"

#include "engine3d/collision/collision_api.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/surface.h"

#include <algorithm>

namespace e3d {

using col::Vector;

// Each entity on ent_list is tried in turn, and the details of the final hit are read from the
// core once, after the loop. On a miss only picked_ent and picked_time are reset; position,
// normal, surface and triangle keep their former values, so look at picked_ent before using them.
EntityPtr TPick::Pick(float x1, float y1, float z1, float x2, float y2, float z2, float radius)
{
    picked_ent.reset();
    picked_time = 1.0f;
    // The core wants an origin and a direction rather than two end points, which makes time 0 the
    // start and time 1 the far end.
    const col::Line line(Vector(x1, y1, z1), Vector(x2 - x1, y2 - y1, z2 - z1));
    col::CollisionInfo sweep;   // only its destination radius and box are used
    col::Collision coll;
    EntityPtr hit;
    for (const EntityPtr& e : ent_list) {
        if (e->pick_mode == 0 || e->Hidden()) continue;
        // The box is stored as a corner and a size, while the core takes two corners: box_x -1
        // with box_w 2 gives -1 and 1. Mode 2 skips this, so sweep may then still hold the sizes
        // of an entity before it.
        if (e->pick_mode != 2)
            C_UpdateCollisionInfoObject(&sweep, e->radius_x, e->box_x, e->box_y, e->box_z, e->box_x + e->box_w,
                                        e->box_y + e->box_h, e->box_z + e->box_d);
        // Stays null for an entity that is no mesh.
        const col::MeshCollider* tree = nullptr;
        if (auto* mesh = dynamic_cast<TMesh*>(e.get())) {
            // Must run before col_tree is dereferenced on the next line.
            TreeCheck(*mesh);
            tree = mesh->col_tree->c_col_tree;
        }
        if (C_Pick(&sweep, line, radius, &coll, CoreTransform(*e), tree, e->pick_mode)) hit = e;
    }
    picked_ent = hit;
    if (hit) {
        picked_x = C_CollisionX();
        picked_y = C_CollisionY();
        picked_z = C_CollisionZ();
        picked_nx = C_CollisionNX();
        picked_ny = C_CollisionNY();
        picked_nz = C_CollisionNZ();
        picked_time = C_CollisionTime();
        picked_triangle = C_CollisionTriangle();
        auto* mesh = dynamic_cast<TMesh*>(hit.get());
        // The core reports a surface number, which only a mesh can turn into a surface; a hit on
        // another entity clears picked_surface.
        picked_surface = mesh ? mesh->GetSurface(C_CollisionSurface()) : nullptr;
    }
    return picked_ent;
}

// The direction becomes an end point here: from (1, 2, 3) along (0, 0, 10) the segment ends at (1,
// 2, 13).
EntityPtr TPick::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius)
{
    return Pick(x, y, z, x + dx, y + dy, z + dz, radius);
}

EntityPtr TPick::EntityPick(const EntityPtr& ent, float range)
{
    if (!ent || ent->freed) return nullptr;
    // The result comes back in the static tformed fields, so they have to be read before another
    // transform overwrites them.
    TEntity::TFormPoint(0, 0, range, ent, nullptr);
    return Pick(ent->EntityX(1), ent->EntityY(1), ent->EntityZ(1), TEntity::tformed_x, TEntity::tformed_y,
                TEntity::tformed_z, 0);
}

// Runs a real pick with radius 0 and then puts the picked fields back, so a caller can test
// visibility between a pick and reading its results. A null or freed entity on either side counts
// as not visible.
int TPick::EntityVisible(const EntityPtr& src, const EntityPtr& dest)
{
    if (!src || !dest || src->freed || dest->freed) return 0;
    const float saved[7] = {picked_x, picked_y, picked_z, picked_nx, picked_ny, picked_nz, picked_time};
    const EntityPtr saved_ent = picked_ent;
    const SurfacePtr saved_surf = picked_surface;
    const int saved_tri = picked_triangle;
    const EntityPtr hit = Pick(src->EntityX(1), src->EntityY(1), src->EntityZ(1), dest->EntityX(1), dest->EntityY(1),
                               dest->EntityZ(1), 0);
    picked_x = saved[0];
    picked_y = saved[1];
    picked_z = saved[2];
    picked_nx = saved[3];
    picked_ny = saved[4];
    picked_nz = saved[5];
    picked_time = saved[6];
    picked_ent = saved_ent;
    picked_surface = saved_surf;
    picked_triangle = saved_tri;
    // No hit also means visible, because dest need not be pickable itself.
    return (!hit || hit == dest) ? 1 : 0;
}

// ---- entity side ---------------------------------------------------------------------

int TEntity::EntityPickMode(int mode, int obs)
{
    if (freed) return 0;
    // The old mode is compared with the new one, so an entity enters the list only when going from
    // 0 to non-zero and is not listed twice. A change from 1 to 2 keeps its place, which decides
    // ties in Pick.
    if (pick_mode == 0 && mode != 0) TPick::ent_list.push_back(shared_from_this());
    else if (pick_mode != 0 && mode == 0)
        TPick::ent_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
    pick_mode = mode;
    obscurer = obs;
    return 0;
}

EntityPtr TEntity::EntityPick(float range)
{
    if (freed) return nullptr;
    return TPick::EntityPick(shared_from_this(), range);
}

EntityPtr TEntity::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius)
{
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}

int TEntity::EntityVisible(const EntityPtr& src, const EntityPtr& dest)
{
    return TPick::EntityVisible(src, dest);
}

} // namespace e3d
