#pragma once
// Swept-sphere tests and the response that turns a contact into the next
// step of a sweep. Everything is in the engine's public coordinates and in
// single precision; quadratic roots are taken in double.
#include "engine3d/collision/geom.h"

namespace e3d::col {

class MeshCollider;

// The nearest contact found so far in one step of a sweep.
struct Collision {
    float time = 1.0f;
    Vector normal;
    int surface = 0;
    int index = 0;

    // Takes a contact no later than the one held, made by a line moving
    // against the normal that did not start more than 0.001 behind it.
    bool update(const Line& line, float t, const Vector& n);
};

// One moving entity's sweep.
struct CollisionInfo {
    Vector dest_pos, src_pos, radii, fallback_pos;
    Transform height_tform;
    float radius = 0;
    float inv_height_scale = 1, height_scale = 1;
    int plane_count = 0;
    Plane planes[2];
    Line sweep_line;
    Vector first_dir;
    float travel = 0, travel_xz = 0;
    int hits = 0;
    float dst_radius = 1.0f;
    Box dst_box{Vector(1, 1, 1), Vector(1, 1, 1)};
};

bool sphereCollide(const Line& line, float radius, const Vector& centre, float dst_radius, Collision& coll);
bool edgeTest(const Vector& a, const Vector& b, const Vector& pn, const Vector& en, const Line& line, float radius,
              Collision& coll);
// Only the front side, towards which (b - a) x (c - a) points, collides. A
// triangle without area never does.
bool triangleCollide(const Line& line, float radius, const Vector& a, const Vector& b, const Vector& c,
                     Collision& coll);
// The box in its own axes; faces in the order of kBoxQuads.
bool boxCollide(const Line& line, float radius, const Box& box, Collision& coll);
// Methods: 1 sphere, 2 the collider's polygons, 3 box.
bool hitTest(const Line& line, float radius, const Transform& t, const MeshCollider* collider, int method,
             Collision& coll, const CollisionInfo& info);

inline constexpr int kBoxQuads[6][4] = {{2, 3, 1, 0}, {3, 7, 5, 1}, {7, 6, 4, 5},
                                        {6, 2, 0, 4}, {6, 7, 3, 2}, {0, 1, 5, 4}};

} // namespace e3d::col
