#pragma once
// Picking state shared by the world.
#include "engine3d/scene/handles.h"

namespace e3d {

struct TPick {
    static EntityList ent_list;       // every pickable entity, insertion order
    static EntityPtr picked_ent;
    static SurfacePtr picked_surface;
};

} // namespace e3d
