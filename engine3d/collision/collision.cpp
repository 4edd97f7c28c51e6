/*
 * Finds when a sphere moving along a line first touches a sphere, triangle, box or mesh. The
 * line's direction is the whole step, so times are fractions of it. hitTest picks the shape by
 * method number; the face tests push each plane out by the radius and turn to edgeTest when the
 * crossing point lies outside the face. Accepted contacts pass through Collision::update, and the
 * one Collision handed from test to test lets a later shape win only if it is met no later.
 */
#include "engine3d/collision/collision.h"

#include "engine3d/collision/mesh_collider.h"

#include <algorithm>
#include <cmath>

namespace e3d::col {

namespace {

// The smaller root of a t^2 + b t + q, or false when there is none.
bool SmallerRoot(float a, float b, float q, float& t)
{
    const float disc = b * b - 4 * a * q;
    if (disc < 0) return false;
    const double s = std::sqrt(double(disc));
    const float t1 = float((-double(b) + s) / (2.0 * double(a)));
    const float t2 = float((-double(b) - s) / (2.0 * double(a)));
    t = std::min(t1, t2);
    return true;
}

bool Finite(const Vector& v)
{
    // Normalising the zero normal of a flat triangle gives NaN, which makes ordinary comparisons
    // false and would slip past the early returns, so it needs its own check.
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

bool Collision::update(const Line& line, float t, const Vector& n)
{
    if (t > time) return false;
    if (n.dot(line.d) >= 0) return false;
    const Vector p = line * t;
    // The distance equals -t times n.dot(line.d), so only a negative time can fail here. With
    // n.dot(line.d) at -1, a time of -0.0005 is accepted and -0.002 is refused.
    if (n.dot(line.o - p) < -0.001f) return false;
    time = t;
    normal = n;
    return true;
}

bool sphereCollide(const Line& line, float radius, const Vector& centre, float dst_radius, Collision& coll)
{
    // Moving the centre to the origin makes the contact point itself the direction of the normal.
    // From (0, 0, -5) along (0, 0, 10) with both radii 1, a is 100, b is -100 and q is 21; the
    // roots are 0.3 and 0.7, so contact is at 0.3 with normal (0, 0, -1).
    const Line l(line.o - centre, line.d);
    const float a = l.d.dot(l.d);
    if (a == 0) return false;
    const float b = 2 * l.d.dot(l.o);
    const float q = l.o.dot(l.o) - (radius + dst_radius) * (radius + dst_radius);
    float t;
    if (!SmallerRoot(a, b, q, t) || t > coll.time) return false;
    return coll.update(line, t, (l * t).normalized());
}

bool edgeTest(const Vector& a, const Vector& b, const Vector& pn, const Vector& en, const Line& line, float radius,
              Collision& coll)
{
    const Vector ev = (b - a).normalized();
    // In this frame a is the origin, y runs along the edge, and x and z lie across it. The
    // cylinder around the edge becomes a circle in x and z, leaving a plain quadratic.
    const auto frame = [&](const Vector& w) { return Vector(en.dot(w), ev.dot(w), pn.dot(w)); };
    const Vector s = frame(line.o - a);
    const Vector e = frame(line.o + line.d - a);
    const Line l(s, e - s);

    float qa = l.d.x * l.d.x + l.d.z * l.d.z;
    if (qa == 0) return false;
    float qb = 2 * (l.d.x * s.x + l.d.z * s.z);
    float qc = s.x * s.x + s.z * s.z - radius * radius;
    float t;
    if (!SmallerRoot(qa, qb, qc, t) || t > coll.time) return false;
    Vector i = l * t;
    // Nothing is lost past b: the callers go round the outline, so the next edge starts at that
    // corner and tests it as its own start.
    if (i.y > (b - a).length()) return false;
    Vector n;
    if (i.y >= 0) {
        n = Vector(i.x, 0, i.z);
    } else {
        // Past the start: the sphere meets the corner.
        qa = l.d.dot(l.d);
        if (qa == 0) return false;
        qb = 2 * l.d.dot(l.o);
        qc = l.o.dot(l.o) - radius * radius;
        if (!SmallerRoot(qa, qb, qc, t) || t > coll.time) return false;
        i = l * t;
        n = i;
    }
    const Vector world = (en * n.x + ev * n.y + pn * n.z).normalized();
    return coll.update(line, t, world);
}

bool triangleCollide(const Line& line, float radius, const Vector& a, const Vector& b, const Vector& c,
                     Collision& coll)
{
    Plane p(a, b, c);
    if (!Finite(p.n)) return false;   // no area: no plane, no contact
    if (p.n.dot(line.d) >= 0) return false;
    // Moves the plane outwards so that the sphere can be treated as its centre point. The plane y
    // = 0 facing up with radius 2 becomes y = 2.
    p.d -= radius;
    const float t = p.t_intersect(line);
    if (t > coll.time) return false;
    // Each plane stands on one edge along the face normal and faces inwards, so a point over the
    // triangle has no negative distance to the three.
    const Plane e1(a + p.n, b, a), e2(b + p.n, c, b), e3(c + p.n, a, c);
    const Vector i = line * t;
    if (e1.distance(i) >= 0 && e2.distance(i) >= 0 && e3.distance(i) >= 0) return coll.update(line, t, p.n);
    if (radius <= 0) return false;
    // The results are stored first because joining the calls with || would stop at the first hit
    // and could miss an earlier contact on another edge.
    const bool h1 = edgeTest(a, b, p.n, e1.n, line, radius, coll);
    const bool h2 = edgeTest(b, c, p.n, e2.n, line, radius, coll);
    const bool h3 = edgeTest(c, a, p.n, e3.n, line, radius, coll);
    return h1 || h2 || h3;
}

bool boxCollide(const Line& line, float radius, const Box& box, Collision& coll)
{
    bool hit = false;
    for (const auto& q : kBoxQuads) {
        const Vector v[4] = {box.corner(q[0]), box.corner(q[1]), box.corner(q[2]), box.corner(q[3])};
        // A box without extent along an axis has faces without area: they
        // have no normal (it would be NaN), and the faces across them meet.
        if (!((v[1] - v[0]).cross(v[2] - v[0]).length() > 0)) continue;
        Plane p(v[0], v[1], v[2]);
        if (p.n.dot(line.d) >= 0) continue;
        p.d -= radius;
        const float t = p.t_intersect(line);
        // Every later face is farther: stop, keeping what an earlier face found.
        if (t > coll.time) return hit;
        Plane edges[4];
        for (int k = 0; k < 4; ++k) edges[k] = Plane(v[k] + p.n, v[(k + 1) % 4], v[k]);
        const Vector i = line * t;
        bool inside = true;
        for (const Plane& e : edges) inside = inside && e.distance(i) >= 0;
        if (inside) {
            hit |= coll.update(line, t, p.n);
        } else if (radius > 0) {
            for (int k = 0; k < 4; ++k) hit |= edgeTest(v[k], v[(k + 1) % 4], p.n, edges[k].n, line, radius, coll);
        }
    }
    return hit;
}

bool hitTest(const Line& line, float radius, const Transform& t, const MeshCollider* collider, int method,
             Collision& coll, const CollisionInfo& info)
{
    switch (method) {
    case 1:
        return sphereCollide(line, radius, t.v, info.dst_radius, coll);
    case 2:
        return collider && collider->collide(line, radius, t, coll);
    case 3: {
        // A box scaled to nothing along an axis has no orientation to meet.
        for (const Vector& axis : {t.m.i, t.m.j, t.m.k})
            if (!(axis.length() > 0)) return false;
        // The scale is dropped, so info.dst_box must already have its final size. Unit axes at
        // right angles are also what ~unit needs to be a true inverse, and they leave contact
        // times unchanged.
        const Transform unit(Matrix(t.m.i.normalized(), t.m.j.normalized(), t.m.k.normalized()), t.v);
        if (!boxCollide(~unit * line, radius, info.dst_box, coll)) return false;
        coll.normal = unit.m * coll.normal;
        return true;
    }
    default:
        return false;
    }
}

} // namespace e3d::col
