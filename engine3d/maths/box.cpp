/*
 * Builds axis-aligned boxes from two or three points and tests them against other boxes and
 * spheres. Nothing is stored between calls: boxes leave through reference parameters, test results
 * as 1 or 0. Both tests expect each minimum to be no greater than its maximum, which is the form
 * the two builders produce.
 */
#include "engine3d/maths/box.h"

#include <algorithm>

namespace e3d {

void BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minx, float& miny,
                   float& minz, float& maxx, float& maxy, float& maxz)
{
    minx = std::min(x1, x2);
    miny = std::min(y1, y2);
    minz = std::min(z1, z2);
    maxx = std::max(x1, x2);
    maxy = std::max(y1, y2);
    maxz = std::max(z1, z2);
}

void BoxFromTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
                float& minx, float& miny, float& minz, float& maxx, float& maxy, float& maxz)
{
    // The start values are reversed so that the first corner replaces both ends; this holds for
    // coordinates between -1000000 and 1000000.
    minx = miny = minz = 1000000.0f;
    maxx = maxy = maxz = -1000000.0f;
    for (const float x : {x1, x2, x3}) {
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
    }
    for (const float y : {y1, y2, y3}) {
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
    }
    for (const float z : {z1, z2, z3}) {
        minz = std::min(minz, z);
        maxz = std::max(maxz, z);
    }
}

int BoxBoxIntersection(float minx1, float miny1, float minz1, float maxx1, float maxy1, float maxz1, float minx2,
                       float miny2, float minz2, float maxx2, float maxy2, float maxz2)
{
    if (maxx1 < minx2 || minx1 > maxx2) return 0;
    if (maxy1 < miny2 || miny1 > maxy2) return 0;
    if (maxz1 < minz2 || minz1 > maxz2) return 0;
    return 1;
}

int BoxSphereIntersection(float minx, float miny, float minz, float maxx, float maxy, float maxz, float sx,
                          float sy, float sz, float r)
{
    float d = 0;
    // Adds the squared distance from centre to box along one axis, nothing when the centre lies
    // between the faces. For a box from 0 to 1 on each axis and the centre (3, 0.5, 2), d is 4 + 0
    // + 1 = 5: r = 2 misses, r = 3 hits.
    const auto axis = [&d](float c, float lo, float hi) {
        if (c < lo) d += (c - lo) * (c - lo);
        else if (c > hi) d += (c - hi) * (c - hi);
    };
    axis(sx, minx, maxx);
    axis(sy, miny, maxy);
    axis(sz, minz, maxz);
    return d <= r * r ? 1 : 0;
}

} // namespace e3d
