// The ball and the pitch props. Sizes are real ones at 10 world units a
// metre, divided by the scale the game loads each model with.
#include "tools/modelgen/props.h"

#include "tools/modelgen/geom.h"

namespace modelgen {

kqf::Model OneMesh(const std::string& name, const MeshBuilder& b)
{
    kqf::Model m;
    m.root.name = name;
    m.root.kind = kqf::Kind::Mesh;
    m.root.mesh = b.Build();
    return m;
}

kqf::Brush Plain(const std::string& name, double r, double g, double b, int tex)
{
    kqf::Brush br;
    br.name = name;
    br.red = float(r); br.green = float(g); br.blue = float(b);
    if (tex >= 0) br.tex = {tex};
    return br;
}

kqf::Model AnimatedMesh(const std::string& name, const std::string& texture, const std::string& brush,
                        const MeshBuilder& b, int frames)
{
    kqf::Model m = OneMesh(name, b);
    m.textures.push_back({texture});
    m.brushes.push_back(Plain(brush, 1, 1, 1, 0));
    m.root.anim = kqf::Anim{0, frames, 30};
    return m;
}

namespace {

// Goal models are loaded at 0.07: model units per metre.
constexpr double kGoalUnits = 10.0 / 0.07;
// The corner flag is loaded at 0.05.
constexpr double kFlagUnits = 10.0 / 0.05;

} // namespace

kqf::Model Ball()
{
    MeshBuilder b;
    const double r = kBallRadius;
    b.Grid(16, 8,
           [r](double s, double t) {
               const double th = t * kPi, ph = s * 2 * kPi;
               return V3{r * std::sin(th) * std::cos(ph), r * std::cos(th), r * std::sin(th) * std::sin(ph)};
           },
           [](double s, double t) { return std::array<double, 2>{s, t}; }, 0);
    kqf::Model m = OneMesh("Ball", b);
    m.textures.push_back({"Ball_Normal.png"});
    m.brushes.push_back(Plain("Panels", 1, 1, 1, 0));
    return m;
}

kqf::Model GoalPosts()
{
    const double k = kGoalUnits, half = kGoalWidth / 2, t = kPostThickness;
    MeshBuilder b;
    b.Box(V3{-half, 0, -t / 2} * k, V3{-half + t, kGoalHeight, t / 2} * k, 0);
    b.Box(V3{half - t, 0, -t / 2} * k, V3{half, kGoalHeight, t / 2} * k, 0);
    b.Box(V3{-half + t, kGoalHeight - t, -t / 2} * k, V3{half - t, kGoalHeight, t / 2} * k, 0);
    kqf::Model m = OneMesh("GoalSquarePosts", b);
    m.brushes.push_back(Plain("Posts", 1, 1, 1));
    return m;
}

kqf::Model GoalNet()
{
    const double k = kGoalUnits, x = kGoalWidth / 2 - kPostThickness, h = kGoalHeight, z0 = kPostThickness / 2;
    const double top = kNetTopDepth, bottom = kNetDepth, mesh = 8.0;   // texture repeats a metre
    MeshBuilder b;
    auto uv = [mesh](double du, double dv) {
        return [=](double s, double t) { return std::array<double, 2>{s * du * mesh, t * dv * mesh}; };
    };
    // The two sides: from the goal line back to the slanting back edge.
    for (int side = -1; side <= 1; side += 2) {
        b.Grid(4, 4,
               [=](double s, double t) {
                   const double y = h * (1 - t), depth = top + (bottom - top) * t;
                   return V3{side * x, y, z0 + (depth - z0) * s} * k;
               },
               uv(bottom, h), 0, true);
    }
    // The roof from the crossbar back, and the slanting back.
    b.Grid(8, 2, [=](double s, double t) { return V3{-x + 2 * x * s, h, z0 + (top - z0) * t} * k; }, uv(2 * x, top), 0, true);
    b.Grid(8, 4,
           [=](double s, double t) { return V3{-x + 2 * x * s, h * (1 - t), top + (bottom - top) * t} * k; },
           uv(2 * x, h), 0, true);
    kqf::Model m = OneMesh("GoalNet", b);
    m.brushes.push_back(Plain("Net", 1, 1, 1));
    return m;
}

kqf::Model NetStands()
{
    const double k = kGoalUnits, x = kGoalWidth / 2 - kPostThickness / 2, h = kGoalHeight, r = 0.03;
    const double top = kNetTopDepth, bottom = kNetDepth;
    MeshBuilder b;
    auto bar = [&](V3 a, V3 c) { b.Cylinder(a * k, c * k, r * k, r * k, 6, 0); };
    for (int side = -1; side <= 1; side += 2) {
        bar({side * x, 0, top}, {side * x, h, top});               // upright behind the post
        bar({side * x, h, kPostThickness / 2}, {side * x, h, top}); // from the post's top back
        bar({side * x, r, kPostThickness / 2}, {side * x, r, bottom}); // along the ground
        bar({side * x, h, top}, {side * x, r, bottom});           // the slanting brace
    }
    bar({-x, h, top}, {x, h, top});
    bar({-x, r, bottom}, {x, r, bottom});
    kqf::Model m = OneMesh("NetStands", b);
    m.brushes.push_back(Plain("Stands", 0.55, 0.57, 0.6));
    return m;
}

kqf::Model Cone()
{
    // 0.3 m tall on a square foot, unscaled (10 units a metre).
    MeshBuilder b;
    b.Cylinder({0, kConeFoot, 0}, {0, kConeHeight, 0}, kConeRadius, kConeRadius * 0.18, 12, 0, true);
    b.Box({-kConeFootHalf, 0, -kConeFootHalf}, {kConeFootHalf, kConeFoot, kConeFootHalf}, 0);
    kqf::Model m = OneMesh("Cone", b);
    m.textures.push_back({"ConeMapr.png"});
    m.brushes.push_back(Plain("Cone", 1, 1, 1, 0));
    return m;
}

kqf::Model Dome()
{
    // A low flattened cap, unscaled.
    MeshBuilder b;
    b.Grid(16, 4,
           [](double s, double t) {
               const double th = t * Rad(80), ph = s * 2 * kPi;
               return V3{kDomeRadius * std::sin(th) * std::cos(ph), kDomeHeight * std::cos(th),
                         kDomeRadius * std::sin(th) * std::sin(ph)};
           },
           [](double s, double t) { return std::array<double, 2>{s, t}; }, 0);
    kqf::Model m = OneMesh("Dome", b);
    m.brushes.push_back(Plain("Dome", 1, 1, 1));
    return m;
}

kqf::Model Flag()
{
    const double k = kFlagUnits;
    MeshBuilder b;
    // The cloth first: the stadium code paints surface FlagSurface (1, the first).
    b.Grid(6, 2,
           [=](double s, double t) {
               const double wave = 0.03 * std::sin(s * kPi * 1.5);
               return V3{s * kFlagClothW, kFlagHeight - t * kFlagClothH, wave} * k;
           },
           [](double s, double t) { return std::array<double, 2>{s, t}; }, 0, true);
    b.Cylinder({0, 0, 0}, V3{0, kFlagHeight, 0} * k, 0.02 * k, 0.02 * k, 8, 1, true);
    kqf::Model m = OneMesh("Flag", b);
    m.brushes.push_back(Plain("Cloth", 1, 1, 0));
    m.brushes.push_back(Plain("Pole", 1, 1, 1));
    return m;
}

} // namespace modelgen
