/*
 * Holds the one shared copy of the entity, camera, pick and collision lists and results, and takes
 * an entity out of one collision type's list.
 */
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/pick.h"

namespace e3d {

EntityList TEntity::entity_list;
EntityList TEntity::cam_list;
float TEntity::tformed_x = 0, TEntity::tformed_y = 0, TEntity::tformed_z = 0;

EntityList TPick::ent_list;
float TPick::picked_x = 0, TPick::picked_y = 0, TPick::picked_z = 0;
float TPick::picked_nx = 0, TPick::picked_ny = 0, TPick::picked_nz = 0;
float TPick::picked_time = 0;
EntityPtr TPick::picked_ent;
SurfacePtr TPick::picked_surface;
int TPick::picked_triangle = 0;

std::list<TCollisionPair> TCollisionPair::list;
std::array<EntityList, TCollisionPair::kTypes> TCollisionPair::ent_lists;

void TCollisionPair::RemoveFromTypeList(TEntity* e, int type)
{
    // The type indexes ent_lists directly, so one outside 0 to kTypes - 1 is ignored.
    if (type < 0 || type >= kTypes) return;
    // Entries match by address, so duplicates of e all go.
    ent_lists[type].remove_if([e](const EntityPtr& p) { return p.get() == e; });
}

} // namespace e3d
