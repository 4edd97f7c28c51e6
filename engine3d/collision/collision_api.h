#pragma once
// The collision core's flat entry points: the only way the engine reaches it.
// Objects cross as opaque handles the engine deletes through the same API.
#include "engine3d/collision/mesh_collider.h"

#include <cstdint>

namespace e3d {

col::MeshInfo* C_NewMeshInfo();
void C_DeleteMeshInfo(col::MeshInfo* info);
// Appends tri_count triangles (three vertex indices each, already offset by
// the vertices of the surfaces added before) and vert_count vertices (x, y, z).
// Indices are 32-bit, so one collider may span more than 65,536 vertices.
void C_AddSurface(col::MeshInfo* info, int tri_count, int vert_count, const int32_t* tris, const float* verts,
                  int surface);
col::MeshCollider* C_CreateColTree(const col::MeshInfo* info);
void C_DeleteColTree(col::MeshCollider* collider);

// Smoothed normals: every vertex gets the normalised sum of the unit face
// normals of all triangles touching its position (positions within 0.000001
// count as one). A vertex that no triangle touches gets (0, 0, 0).
void C_UpdateNormals(int tri_count, int vert_count, const uint16_t* tris, const float* verts, float* normals);

} // namespace e3d
