#pragma once
// A mesh's collision tree holder: the core's collider, rebuilt when a mesh
// operation asks for it (reset_col_tree 1). Copies made by CopyEntity share it.
#include "engine3d/collision/collision_api.h"

namespace e3d {

struct TColTree {
    col::MeshCollider* c_col_tree = nullptr;
    int reset_col_tree = 1;

    TColTree() = default;
    TColTree(const TColTree&) = delete;
    TColTree& operator=(const TColTree&) = delete;
    ~TColTree() { C_DeleteColTree(c_col_tree); }
};

} // namespace e3d
