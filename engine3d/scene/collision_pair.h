#pragma once
// The collision rules and the entities of each collision type.
#include "engine3d/scene/handles.h"

#include <array>
#include <list>

namespace e3d {

struct TCollisionPair {
    int src_type = 0, des_type = 0, col_method = 0, response = 0;

    static constexpr int kTypes = 100;
    static std::list<TCollisionPair> list;                 // insertion order
    static std::array<EntityList, kTypes> ent_lists;       // by collision type

    // Drops an entity from its type's list.
    static void RemoveFromTypeList(TEntity* e, int type);
};

} // namespace e3d
