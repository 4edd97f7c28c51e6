/*
 * Builds and frees the mesh data and trees used for collision, and computes smoothed vertex
 * normals. A MeshInfo is created, filled by one C_AddSurface call per surface and handed to
 * C_CreateColTree. The collider copies both lists, so the MeshInfo can be deleted or extended
 * afterwards without changing the tree. C_UpdateNormals needs none of these objects and works on
 * plain arrays.
 */
#include "engine3d/collision/collision_api.h"

#include <map>

namespace e3d {

using col::Vector;

col::MeshInfo* C_NewMeshInfo()
{
    return new col::MeshInfo();
}

void C_DeleteMeshInfo(col::MeshInfo* info)
{
    delete info;
}

void C_AddSurface(col::MeshInfo* info, int tri_count, int vert_count, const int32_t* tris, const float* verts,
                  int surface)
{
    if (!info) return;
    // The vertices go in before the indices are checked, so a surface can refer to its own. After
    // 3 earlier vertices, a surface adding 4 may use indices up to 6, and a triangle naming 7 is
    // dropped.
    for (int i = 0; i < vert_count; ++i) info->verts.emplace_back(verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]);
    const int64_t nverts = int64_t(info->verts.size());
    for (int i = 0; i < tri_count; ++i) {
        col::Triangle t;
        t.surface = surface;
        t.index = i;
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
            t.verts[k] = tris[i * 3 + k];
            inside = inside && t.verts[k] >= 0 && t.verts[k] < nverts;
        }
        // A corner outside the vertices cannot be read, and a triangle without
        // area has no plane to collide with: neither enters the tree.
        if (!inside) continue;
        const Vector& a = info->verts[size_t(t.verts[0])];
        const Vector n = (info->verts[size_t(t.verts[1])] - a).cross(info->verts[size_t(t.verts[2])] - a);
        // Written as a negation so that a NaN length is rejected too.
        if (!(n.length() > 0.0f)) continue;
        info->tris.push_back(t);
    }
}

col::MeshCollider* C_CreateColTree(const col::MeshInfo* info)
{
    if (!info) return nullptr;
    return new col::MeshCollider(info->verts, info->tris);
}

void C_DeleteColTree(col::MeshCollider* collider)
{
    delete collider;
}

namespace {

// Positions within EPSILON on an axis count as equal there; x decides first.
struct NearLess {
    bool operator()(const Vector& l, const Vector& r) const
    {
        // Falls through to the next axis when the difference is within EPSILON: x values 0 and
        // 0.0000005 tie, and y decides.
        if (l.x < r.x - col::EPSILON) return true;
        if (l.x > r.x + col::EPSILON) return false;
        if (l.y < r.y - col::EPSILON) return true;
        if (l.y > r.y + col::EPSILON) return false;
        return l.z < r.z - col::EPSILON;
    }
};

} // namespace

void C_UpdateNormals(int tri_count, int vert_count, const uint16_t* tris, const float* verts, float* normals)
{
    const auto pos = [verts](int v) { return Vector(verts[v * 3], verts[v * 3 + 1], verts[v * 3 + 2]); };
    std::map<Vector, Vector, NearLess> sums;
    for (int t = 0; t < tri_count; ++t) {
        const int i0 = tris[t * 3], i1 = tris[t * 3 + 1], i2 = tris[t * 3 + 2];
        const Vector p0 = pos(i0), p1 = pos(i1), p2 = pos(i2);
        const Vector n = (p1 - p0).cross(p2 - p1);
        // A triangle without area has no direction to give.
        const Vector face = n.length() > 0.0f ? n.normalized() : Vector();
        // Unit normals are added, so a large triangle weighs no more than a small one. Vertices
        // stored separately at one position share a sum, which smooths across them.
        sums[p2] += face;
        sums[p1] += face;
        sums[p0] += face;
    }
    for (int v = 0; v < vert_count; ++v) {
        Vector n;
        const auto it = sums.find(pos(v));
        // Faces pointing opposite ways can cancel: (0, 1, 0) and (0, -1, 0) sum to zero. Such a
        // vertex keeps the zero normal instead of becoming NaN.
        if (it != sums.end() && it->second.length() > 0.0f) n = it->second.normalized();
        normals[v * 3] = n.x;
        normals[v * 3 + 1] = n.y;
        normals[v * 3 + 2] = n.z;
    }
}

} // namespace e3d
