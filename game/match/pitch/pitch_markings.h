#pragma once
// TPitch: the painted markings of the pitch, flat meshes on the ground at
// draw order 4, kept in one list with the textures they load, all freed
// together by FreePitch.
#include "engine3d/engine_api.h"

#include <vector>

class TPitch {
public:
    // The outline (halfway line, touch lines, goal lines); unless
    // outlineOnly, also the centre circle, both areas, spots and arcs.
    // Reads the line positions of `matchengine`. Returns 0.
    static int CreatePitch(int outlineOnly);
    // A line of the given width between two ground points (x, z). No line is
    // exactly axis-parallel: equal ends move the first by 1. Returns 0.
    static int MyCreateLine(float x1, float z1, float x2, float z2, float width);
    // A disc of radius 2 x size at (x, z): kind 0 a plain spot, 1 a circle
    // ("Spot.png"), 2 an arc ("D.png"), turned 180 degrees when flip is 1.
    // Returns 0.
    static int MyCreateSpot(float x, float z, float size, int kind, int flip);
    // Logs "FreePitch" and frees every marking and texture. Returns 0.
    static int FreePitch();

    static const std::vector<e3d::EntityPtr>& List() { return list; }
    static const std::vector<e3d::TexturePtr>& TexList() { return texlist; }

private:
    static std::vector<e3d::EntityPtr> list;
    static std::vector<e3d::TexturePtr> texlist;
};
