#pragma once
// Picking: the nearest pickable entity along a segment, swept as a sphere of
// a given radius (0: a ray), and the details of that hit.
#include "engine3d/scene/handles.h"

namespace e3d {

struct TPick {
    static EntityList ent_list;       // every pickable entity, insertion order
    static float picked_x, picked_y, picked_z;
    static float picked_nx, picked_ny, picked_nz;
    static float picked_time;
    static EntityPtr picked_ent;
    static SurfacePtr picked_surface;
    static int picked_triangle;

    // The entity hit first from (x1, y1, z1) towards (x2, y2, z2); on equal
    // times the later one in ent_list. Hidden and mode-0 entities are skipped.
    static EntityPtr Pick(float x1, float y1, float z1, float x2, float y2, float z2, float radius = 0);
    static EntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
    // From the entity's origin to (0, 0, range) of its own space.
    static EntityPtr EntityPick(const EntityPtr& ent, float range);
    // 1 when nothing pickable but dest lies between the two; the picked
    // results stay those of the pick before.
    static int EntityVisible(const EntityPtr& src, const EntityPtr& dest);

    static float PickedX() { return picked_x; }
    static float PickedY() { return picked_y; }
    static float PickedZ() { return picked_z; }
    static float PickedNX() { return picked_nx; }
    static float PickedNY() { return picked_ny; }
    static float PickedNZ() { return picked_nz; }
    static float PickedTime() { return picked_time; }
    static EntityPtr PickedEntity() { return picked_ent; }
    static SurfacePtr PickedSurface() { return picked_surface; }
    static int PickedTriangle() { return picked_triangle; }
};

} // namespace e3d
