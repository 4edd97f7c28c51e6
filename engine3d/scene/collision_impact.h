#pragma once
// One recorded contact of the collision pass.
#include "engine3d/scene/handles.h"

namespace e3d {

struct TCollisionImpact {
    float x = 0, y = 0, z = 0;      // contact point, world space
    float nx = 0, ny = 0, nz = 0;   // unit normal from the surface hit toward the source
    float time = 0;                 // 0 at the start of the step, 1 at its end
    EntityPtr ent;                  // the destination hit
    SurfacePtr surf;                // the surface hit, or none
    int tri = 0;                    // triangle index within surf
};

} // namespace e3d
