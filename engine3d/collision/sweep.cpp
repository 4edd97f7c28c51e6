// The flat entry points of a sweep: start, detect, respond, finish, pick, and
// the last contact they leave behind.
#include "engine3d/collision/collision_api.h"

#include <cmath>

namespace e3d {

using namespace col;

namespace {

// One record serves the whole program: each detect or pick that hits overwrites the first four
// values, and a miss leaves the earlier ones standing. col_pos is written by C_CollisionFinal
// alone, so it can belong to an earlier sweep until that has run.
struct LastContact {
    Vector col_normal;
    float col_time = 0;
    int col_surface = 0;
    int col_index = 0;
    Vector col_coords;
    Vector col_pos;
};

LastContact g_last;

void Remember(const Collision& c)
{
    g_last.col_normal = c.normal;
    g_last.col_time = c.time;
    g_last.col_surface = c.surface;
    g_last.col_index = c.index;
}

float LengthXZ(const Vector& v)
{
    return std::sqrt(v.x * v.x + v.z * v.z);
}

} // namespace

CollisionInfo* C_CreateCollisionInfoObject(const Vector& pos, const Vector& old_pos, const Vector& radii)
{
    auto* info = new CollisionInfo();
    info->dest_pos = pos;
    info->src_pos = old_pos;
    info->radii = radii;
    // Kept unstretched, so that C_CollisionFinal can hand it back without undoing the height
    // scale.
    info->fallback_pos = old_pos;
    info->radius = radii.x;
    if (radii.x != radii.y) {
        // The ellipsoid becomes a sphere of radius x in a space stretched in y.
        info->height_scale = radii.x / radii.y;
        // With radii (1, 2, 1) the scale is 0.5 and its inverse 2: a start height of 6 is swept as
        // 3, and the half-height of 2 becomes 1, equal to the radius.
        info->inv_height_scale = 1.0f / info->height_scale;
        info->height_tform.m.j.y = info->height_scale;
        info->src_pos.y *= info->height_scale;
        info->dest_pos.y *= info->height_scale;
    }
    info->sweep_line = Line(info->src_pos, info->dest_pos - info->src_pos);
    info->first_dir = info->sweep_line.d;
    info->travel = info->sweep_line.d.length();
    info->travel_xz = LengthXZ(info->sweep_line.d);
    return info;
}

void C_UpdateCollisionInfoObject(CollisionInfo* info, float dst_radius, float ax, float ay, float az, float bx,
                                 float by, float bz)
{
    info->dst_radius = dst_radius;
    info->dst_box = Box(Vector(ax, ay, az), Vector(bx, by, bz));
}

void C_DeleteCollisionInfoObject(CollisionInfo* info)
{
    delete info;
}

Collision* C_CreateCollisionObject()
{
    return new Collision();
}

void C_DeleteCollisionObject(Collision* coll)
{
    delete coll;
}

int C_CollisionDetect(CollisionInfo* info, Collision* coll, const Transform& dest, const MeshCollider* collider,
                      int method)
{
    // The collider has to be stretched like the sweep line, or the test would mix two spaces.
    const Transform t = info->height_scale != 1.0f ? info->height_tform * dest : dest;
    if (!hitTest(info->sweep_line, info->radius, t, collider, method, *coll, *info)) return 0;
    Remember(*coll);
    return 1;
}

// Returns 1 when a new sweep line is ready for another detect, 0 when the move is settled. Call it
// only after a detect that hit, since it reads the normal and time left in coll.
int C_CollisionResponse(CollisionInfo* info, Collision* coll, int response)
{
    const Vector centre = info->sweep_line * coll->time;
    Vector contact = centre - coll->normal * info->radius;
    contact.y /= info->height_scale;
    g_last.col_coords = contact;

    // The tenth hit gives up; a count of 10 makes C_CollisionFinal report the starting position
    // instead of the destination.
    if (++info->hits >= 10) return 0;

    const auto finish = [info] {
        info->dest_pos = info->src_pos;
        return 0;
    };
    // The plane lies COLLISION_EPSILON out from the sphere's centre at contact, so the next sweep
    // starts just clear of the surface.
    const Plane slide(coll->normal, -coll->normal.dot(centre) - COLLISION_EPSILON);
    const float t = slide.t_intersect(info->sweep_line);
    coll->time = t;
    if (t > 0) {
        info->src_pos = info->sweep_line * t;
        // What is left to travel shrinks by the share already used: 10 units stopped at t = 0.25
        // leave 7.5.
        info->travel *= 1 - t;
        info->travel_xz *= 1 - t;
    }
    if (response == 1) return finish();

    const Vector dropped = slide.nearest(info->dest_pos);
    if (info->plane_count == 0) {
        info->dest_pos = dropped;
    } else if (info->plane_count == 1) {
        const Plane& kept = info->planes[0];
        // The slid destination stays in front of the older plane, so that plane can be forgotten.
        if (kept.distance(dropped) >= 0) {
            info->dest_pos = dropped;
            info->plane_count = 0;
        } else {
            const float c = std::fabs(kept.n.dot(slide.n));
            // The negated test also sends a NaN this way.
            if (!(c < 0.999999f)) {
                // Caught between two (nearly) parallel planes: back to the start.
                info->hits = 10;
                return 0;
            }
            // Slide along the crease where both planes meet. The older plane is kept, so the count
            // rises to two below.
            info->dest_pos = kept.intersect(slide).nearest(info->dest_pos);
        }
    } else {
        if (info->planes[0].distance(dropped) >= 0 && info->planes[1].distance(dropped) >= 0) {
            info->dest_pos = dropped;
            info->plane_count = 0;
        } else {
            return finish();
        }
    }

    Vector d = info->dest_pos - info->src_pos;
    if (d.dot(info->first_dir) <= 0) return finish();   // never backwards
    // Response 2 caps the step by its full length, 3 by its horizontal length: with h 4 and
    // travel_xz 2 the whole step, height included, is halved.
    if (response == 2) {
        const float len = d.length();
        if (len <= EPSILON) return finish();
        if (len > info->travel) d = d * (info->travel / len);
    } else if (response == 3) {
        const float h = LengthXZ(d);
        if (h <= EPSILON) return finish();
        if (h > info->travel_xz) d = d * (info->travel_xz / h);
    }
    info->sweep_line = Line(info->src_pos, d);
    info->dest_pos = info->src_pos + d;
    // The index is 0 or 1 here: with two planes already stored, the branch above either resets the
    // count or returns.
    info->planes[info->plane_count++] = slide;
    return 1;
}

int C_CollisionFinal(CollisionInfo* info)
{
    if (info->hits == 0) return 0;
    if (info->hits >= 10) {
        g_last.col_pos = info->fallback_pos;
    } else {
        g_last.col_pos = info->dest_pos;
        g_last.col_pos.y *= info->inv_height_scale;
    }
    return 1;
}

int C_Pick(const CollisionInfo* info, const Line& line, float radius, Collision* coll, const Transform& dest,
           const MeshCollider* collider, int method)
{
    if (!hitTest(line, radius, dest, collider, method, *coll, *info)) return 0;
    Remember(*coll);
    // The line comes in unstretched, so the point needs no division by a height scale.
    g_last.col_coords = line * coll->time - coll->normal * radius;
    return 1;
}

float C_CollisionPosX() { return g_last.col_pos.x; }
float C_CollisionPosY() { return g_last.col_pos.y; }
float C_CollisionPosZ() { return g_last.col_pos.z; }
float C_CollisionX() { return g_last.col_coords.x; }
float C_CollisionY() { return g_last.col_coords.y; }
float C_CollisionZ() { return g_last.col_coords.z; }
float C_CollisionNX() { return g_last.col_normal.x; }
float C_CollisionNY() { return g_last.col_normal.y; }
float C_CollisionNZ() { return g_last.col_normal.z; }
float C_CollisionTime() { return g_last.col_time; }
int C_CollisionSurface() { return g_last.col_surface; }
int C_CollisionTriangle() { return g_last.col_index; }

} // namespace e3d
