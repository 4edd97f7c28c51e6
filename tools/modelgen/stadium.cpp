// Four stepped stands around the pitch, the board that carries the
// advertisers' pictures, and the crowd planes that sit over the seats.
#include "tools/modelgen/stadium.h"

#include "tools/modelgen/geom.h"
#include "tools/modelgen/props.h"

namespace modelgen {
namespace {

// The stadium and the crowd are loaded at 0.6: model units per world unit.
constexpr double kUnits = 1.0 / 0.6;
// The stands: 10 m from the lines, 25 m deep, 12 steps up to 15 m.
constexpr double kGap = 100, kDepth = 250, kFrontY = 10, kTopY = 150;
constexpr int kSteps = 12;
// The crowd sits 0.8 m above the seats, one figure about 0.6 m wide.
constexpr double kSeated = 8, kFigureW = 6;

// A stand's frame: `across` runs along the line it faces (-half..half),
// `out` away from the pitch from its front edge; turned to world x, z.
struct TStand {
    double edge;     // distance of the front from the pitch's centre line
    double half;     // half its length
    bool alongX;     // it faces a touch line (runs along z) when false
    double sign;     // +1 on the positive side
    V3 At(double across, double out, double y) const
    {
        const double d = sign * (edge + out);
        return (alongX ? V3{across, y, d} : V3{d, y, across}) * kUnits;
    }
};

std::array<TStand, 4> Stands()
{
    const double sideHalf = kHalfPitchL + kGap + kDepth, endHalf = kHalfPitchW + kGap;
    return {TStand{kHalfPitchW + kGap, sideHalf, false, -1}, TStand{kHalfPitchW + kGap, sideHalf, false, 1},
            TStand{kHalfPitchL + kGap, endHalf, true, -1}, TStand{kHalfPitchL + kGap, endHalf, true, 1}};
}

void Quad(MeshBuilder& b, const TStand& s, double out0, double y0, double out1, double y1, int brush, double uMax = 1,
          double vMax = 1)
{
    b.Grid(1, 1, [&](double u, double v) { return s.At(-s.half + 2 * s.half * u, out0 + (out1 - out0) * v, y0 + (y1 - y0) * v); },
           [=](double u, double v) { return std::array<double, 2>{u * uMax, v * vMax}; }, brush, true);
}

} // namespace

kqf::Model Stadium()
{
    MeshBuilder b;
    const double stepD = kDepth / kSteps, stepH = (kTopY - kFrontY) / kSteps;
    for (const TStand& s : Stands()) {
        Quad(b, s, 0, 0, 0, kFrontY, 1);                       // the front wall
        for (int i = 0; i < kSteps; ++i) {
            const double out = i * stepD, y = kFrontY + i * stepH;
            Quad(b, s, out, y, out + stepD, y, 0);             // the seats of a row
            Quad(b, s, out + stepD, y, out + stepD, y + stepH, 1); // the step up
        }
        Quad(b, s, kDepth, kTopY, kDepth, 0, 1);               // the back wall
    }
    kqf::Model m = OneMesh("Stadium", b);
    // The seat surface comes first: the game paints surface SeatSurface (1).
    m.brushes.push_back(Plain("Seats", 0.8, 0.8, 0.8));
    m.brushes.push_back(Plain("Concrete", 0.55, 0.55, 0.52));
    return m;
}

kqf::Model Hoarding()
{
    constexpr double w = 60, h = 10, t = 0.5;
    MeshBuilder b;
    // The face toward -z and the one toward +z, each reading left to right.
    b.Grid(1, 1, [=](double s, double v) { return V3{-w / 2 + w * s, h - h * v, -t}; },
           [](double s, double v) { return std::array<double, 2>{s, v}; }, 0);
    b.Grid(1, 1, [=](double s, double v) { return V3{w / 2 - w * s, h - h * v, t}; },
           [](double s, double v) { return std::array<double, 2>{s, v}; }, 0);
    kqf::Model m = OneMesh("Hoarding", b);
    m.brushes.push_back(Plain("Board", 1, 1, 1));
    return m;
}

kqf::Model Fans()
{
    MeshBuilder b;
    const double stepD = kDepth / kSteps, stepH = (kTopY - kFrontY) / kSteps;
    for (const TStand& s : Stands()) {
        // One plane from the first row's seats to the last, the picture
        // repeated once per figure along the stand and once per row.
        const double y0 = kFrontY + kSeated, y1 = kFrontY + (kSteps - 1) * stepH + kSeated;
        Quad(b, s, stepD / 2, y0, kDepth - stepD / 2, y1, 0, 2 * s.half / (4 * kFigureW), (kSteps - 1) / 4.0);
    }
    kqf::Model m = OneMesh("Fans", b);
    m.textures.push_back({"Fan16.png"});
    m.brushes.push_back(Plain("Crowd", 1, 1, 1, 0));
    return m;
}

} // namespace modelgen
