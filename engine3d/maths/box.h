#pragma once
// Axis-aligned boxes given as minimum x, y, z and maximum x, y, z.
namespace e3d {

void BoxFromPoints(float x1, float y1, float z1, float x2, float y2, float z2, float& minx, float& miny,
                   float& minz, float& maxx, float& maxy, float& maxz);
void BoxFromTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
                float& minx, float& miny, float& minz, float& maxx, float& maxy, float& maxz);
// Touching boxes intersect.
int BoxBoxIntersection(float minx1, float miny1, float minz1, float maxx1, float maxy1, float maxz1, float minx2,
                       float miny2, float minz2, float maxx2, float maxy2, float maxz2);
// 1 when the sphere reaches the box (distance exactly r included).
int BoxSphereIntersection(float minx, float miny, float minz, float maxx, float maxy, float maxz, float sx,
                          float sy, float sz, float r);

} // namespace e3d
