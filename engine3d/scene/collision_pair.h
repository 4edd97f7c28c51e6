#pragma once
// The collision rules, the entities of each collision type and the pass
// that sweeps every moved source entity against its destinations.
#include "engine3d/collision/geom.h"
#include "engine3d/scene/handles.h"

#include <array>
#include <list>

namespace e3d {

class TMesh;

struct TCollisionPair {
    int src_type = 0, des_type = 0, col_method = 0, response = 0;

    static constexpr int kTypes = 100;
    static std::list<TCollisionPair> list;                 // declaration order
    static std::array<EntityList, kTypes> ent_lists;       // by collision type

    // Replaces the method and response of a pair declared before, else appends.
    static int Collisions(int src_type, int des_type, int method, int response);
    // Empties the pair table.
    static int ClearCollisions();
    // Drops an entity from its type's list.
    static void RemoveFromTypeList(TEntity* e, int type);
};

// 1 when the source moved since its last pass (the destination is not looked at).
int QuickCheck(const TEntity& src, const TEntity& dest);
// The collision pass of one world update.
int UpdateCollisions();
// Makes sure the mesh's collision tree exists and is current.
void TreeCheck(TMesh& mesh);
// An entity's world transform as the collision core takes it (public coordinates).
col::Transform CoreTransform(const TEntity& e);

} // namespace e3d
