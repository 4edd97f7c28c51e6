#pragma once
// The collision core's flat entry points: the only way the engine reaches it.
// Objects cross as opaque handles the engine deletes through the same API.
#include "engine3d/collision/collision.h"
#include "engine3d/collision/mesh_collider.h"

#include <cstdint>

namespace e3d {

col::MeshInfo* C_NewMeshInfo();
void C_DeleteMeshInfo(col::MeshInfo* info);
// Appends tri_count triangles (three vertex indices each, already offset by
// the vertices of the surfaces added before) and vert_count vertices (x, y, z).
// Indices are 32-bit, so one collider may span more than 65,536 vertices. A
// triangle without area, or with a corner outside the vertices, is left out
// (its index still counts), so it never gives a contact.
void C_AddSurface(col::MeshInfo* info, int tri_count, int vert_count, const int32_t* tris, const float* verts,
                  int surface);
col::MeshCollider* C_CreateColTree(const col::MeshInfo* info);
void C_DeleteColTree(col::MeshCollider* collider);

// ---- sweeps -------------------------------------------------------------------
// Points, lines and transforms cross as values. Methods: 1 sphere, 2 polygons,
// 3 box; responses: 1 stop, 2 slide, 3 slide without going down slopes.
col::CollisionInfo* C_CreateCollisionInfoObject(const col::Vector& pos, const col::Vector& old_pos,
                                                const col::Vector& radii);
void C_UpdateCollisionInfoObject(col::CollisionInfo* info, float dst_radius, float ax, float ay, float az,
                                 float bx, float by, float bz);
void C_DeleteCollisionInfoObject(col::CollisionInfo* info);
col::Collision* C_CreateCollisionObject();
void C_DeleteCollisionObject(col::Collision* coll);
// 1 when the step's line meets the destination no later than the record's contact.
int C_CollisionDetect(col::CollisionInfo* info, col::Collision* coll, const col::Transform& dest,
                      const col::MeshCollider* collider, int method);
// 1 when the sweep goes on with a new (slid) step, 0 when it is finished.
int C_CollisionResponse(col::CollisionInfo* info, col::Collision* coll, int response);
// 1 when the sweep touched something and col_pos holds where it ends.
int C_CollisionFinal(col::CollisionInfo* info);
// A pick: the info serves only for its destination radius and box.
int C_Pick(const col::CollisionInfo* info, const col::Line& line, float radius, col::Collision* coll,
           const col::Transform& dest, const col::MeshCollider* collider, int method);

// The last contact and the last final position.
float C_CollisionPosX();
float C_CollisionPosY();
float C_CollisionPosZ();
float C_CollisionX();
float C_CollisionY();
float C_CollisionZ();
float C_CollisionNX();
float C_CollisionNY();
float C_CollisionNZ();
float C_CollisionTime();
int C_CollisionSurface();
int C_CollisionTriangle();

// Smoothed normals: every vertex gets the normalised sum of the unit face
// normals of all triangles touching its position (positions within 0.000001
// count as one). A vertex that no triangle touches gets (0, 0, 0).
void C_UpdateNormals(int tri_count, int vert_count, const uint16_t* tris, const float* verts, float* normals);

} // namespace e3d
