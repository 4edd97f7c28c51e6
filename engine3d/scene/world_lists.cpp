#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/pick.h"

namespace e3d {

EntityList TEntity::entity_list;
EntityList TEntity::cam_list;
float TEntity::tformed_x = 0, TEntity::tformed_y = 0, TEntity::tformed_z = 0;

EntityList TPick::ent_list;
EntityPtr TPick::picked_ent;
SurfacePtr TPick::picked_surface;

std::list<TCollisionPair> TCollisionPair::list;
std::array<EntityList, TCollisionPair::kTypes> TCollisionPair::ent_lists;

void TCollisionPair::RemoveFromTypeList(TEntity* e, int type)
{
    if (type < 0 || type >= kTypes) return;
    ent_lists[type].remove_if([e](const EntityPtr& p) { return p.get() == e; });
}

} // namespace e3d
