#pragma once
// Plane geometry of the computer's sight lines (x across, z along).

// 1 when the segment (x1, z1)-(x2, z2) passes closer than r to (cx, cz);
// a segment of zero length counts as its start point.
int LineToCircle(float x1, float z1, float x2, float z2, float cx, float cz, float r);
// The straight distance between two points.
float PointToPointDist(float x1, float z1, float x2, float z2);
