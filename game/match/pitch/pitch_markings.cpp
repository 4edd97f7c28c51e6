/*
 * Builds the pitch markings as thin 3D shapes from the engine's line and spot positions.
 * CreatePitch works out the layout and hands each piece to MyCreateLine or MyCreateSpot, which add
 * it to static lists shared by the whole class. CreatePitch does not empty those lists, so
 * FreePitch must run before the markings are built anew.
 */
#include "game/match/pitch/pitch_markings.h"

#include "app/applog.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/shell/loaders_3d.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

std::vector<e3d::EntityPtr> TPitch::list;
std::vector<e3d::TexturePtr> TPitch::texlist;

// Without an engine nothing is built, and the return value is 0 all the same. outlineOnly stops
// after the halfway line and the four boundary lines.
int TPitch::CreatePitch(int outlineOnly)
{
    if (!matchengine) return 0;
    const TMatchEngine& m = *matchengine;
    const float G1 = float(m.GoalLine1), G2 = float(m.GoalLine2), SL = float(m.SideLineL), SR = float(m.SideLineR);
    const float w = 0.5f;
    MyCreateLine(SL, 0, SR, 0, w);
    MyCreateLine(SL, G1, SL, G2, w);
    MyCreateLine(SR, G1, SR, G2, w);
    MyCreateLine(SL, G1, SR, G1, w);
    MyCreateLine(SL, G2, SR, G2, w);
    if (outlineOnly) return 0;
    // The circle and the arcs are 10 yards across from their spots on any
    // configured width (a spot's size is half its radius).
    const float ring = Yards(10) / 2;
    MyCreateSpot(0, 0, ring, 1, 0);
    // The penalty and goal areas at both ends: half width, depth.
    for (const auto& [half, depth] : {std::pair{22.0f, 18.0f}, std::pair{10.0f, 6.0f}}) {
        for (const float g : {G1, G2}) {
            // The front line lies infield: towards lower z from G1, towards higher z from G2.
            const float front = g == G1 ? g - Yards(depth) : g + Yards(depth);
            MyCreateLine(-Yards(half), g, -Yards(half), front, w);
            MyCreateLine(Yards(half), g, Yards(half), front, w);
            MyCreateLine(-Yards(half), front, Yards(half), front, w);
        }
    }
    MyCreateSpot(0, float(m.PenSpot1), 1, 0, 0);
    MyCreateSpot(0, float(m.PenSpot2), 1, 0, 0);
    // Centred 12 yards from the goal line with a 10 yard radius, the arc reaches 22 yards, 4
    // beyond the penalty area's front.
    MyCreateSpot(0, G1 - Yards(12), ring, 2, 0);
    MyCreateSpot(0, G2 + Yards(12), ring, 2, 1);
    return 0;
}

int TPitch::MyCreateLine(float x1, float z1, float x2, float z2, float width)
{
    // Shifts the start by 1 so that neither difference passed to GetDirection is zero.
    if (x1 == x2) x1 += 1;
    if (z1 == z2) z1 += 1;
    const float direction = GetDirection(x1, z1, x2, z2);
    const float distance = GetDistance(x1, z1, x2, z2);
    const double rad = direction * 3.14159265358979323846 / 180.0;
    e3d::EntityPtr line = e3d::CreateCube();
    // The cube spans -1 to 1, so half the distance gives the full length, and it is placed at the
    // midpoint: a length of 100 along x from 0 is scaled by 50 and centred at 50.
    e3d::ScaleEntity(line, distance / 2, width, width);
    e3d::PositionEntity(line, float(x1 + std::cos(rad) * distance / 2), 0, float(z1 + std::sin(rad) * distance / 2));
    e3d::RotateEntity(line, 0, direction, 0);
    e3d::EntityFX(line, 5);
    e3d::EntityAlpha(line, 0.4f);
    e3d::EntityOrder(line, 4);
    list.push_back(line);
    return 0;
}

int TPitch::MyCreateSpot(float x, float z, float size, int kind, int flip)
{
    e3d::EntityPtr spot = e3d::CreateCylinder(32, 1);
    e3d::ScaleEntity(spot, 2 * size, 1, 2 * size);
    e3d::PositionEntity(spot, x, 0, z);
    e3d::EntityFX(spot, 5);
    e3d::EntityOrder(spot, 4);
    e3d::EntityAlpha(spot, size >= 10 ? 1.0f : 0.4f);
    if (kind == 1 || kind == 2) {
        e3d::TexturePtr tex = LoadMyTexture(kind == 1 ? "Media/Pitch/Spot.png" : "Media/Pitch/D.png", gLoadMyAlphaTexture);
        // If the picture fails to load, the disc stays untextured but is still listed for
        // FreePitch.
        if (tex) {
            e3d::EntityTexture(spot, tex);
            texlist.push_back(tex);
        }
        if (kind == 2 && flip == 1) e3d::RotateEntity(spot, 0, 180, 0);
    }
    list.push_back(spot);
    return 0;
}

int TPitch::FreePitch()
{
    AppLog("FreePitch");
    for (const auto& e : list) e3d::FreeEntity(e);
    list.clear();
    for (const auto& t : texlist) e3d::FreeTexture(t);
    texlist.clear();
    return 0;
}
