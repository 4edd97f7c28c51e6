// The horse and jockey as textured boxes on a small skeleton (a body that
// bobs, four legs that swing from the hips) and the white course rail.
#include "tools/modelgen/race_models.h"

#include "tools/modelgen/geom.h"
#include "tools/modelgen/props.h"

#include <cmath>
#include <functional>
#include <vector>

namespace modelgen {

namespace {

// Texture blocks of HorseTex2.png (64 x 64): u0, v0, u1, v1 in pixels.
struct Block {
    double u0, v0, u1, v1;
};
constexpr Block kCoat{0, 0, 64, 32}, kSilks{0, 32, 32, 48}, kCap{32, 32, 64, 48}, kDark{0, 48, 16, 64},
    kCloth{16, 48, 32, 64}, kFace{32, 48, 48, 64}, kBoots{48, 48, 64, 64};

// A box whose six faces sample the inner part of one texture block; returns
// the numbers of its vertices.
std::vector<int> BoxUV(MeshBuilder& b, const V3& lo, const V3& hi, const Block& k)
{
    const double iu = (k.u1 - k.u0) * 0.25, iv = (k.v1 - k.v0) * 0.25;
    const double u0 = (k.u0 + iu) / 64, u1 = (k.u1 - iu) / 64, v0 = (k.v0 + iv) / 64, v1 = (k.v1 - iv) / 64;
    std::vector<int> out;
    // Each face: its normal and two edge directions over the box.
    const V3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                     {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
    const V3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        const int a = b.Vertex(c[faces[f][0]], normals[f], u0, v1);
        const int bb = b.Vertex(c[faces[f][1]], normals[f], u1, v1);
        const int cc = b.Vertex(c[faces[f][2]], normals[f], u1, v0);
        const int d = b.Vertex(c[faces[f][3]], normals[f], u0, v0);
        b.TriOut(a, bb, cc, 0);
        b.TriOut(a, cc, d, 0);
        for (int v : {a, bb, cc, d}) out.push_back(v);
    }
    return out;
}

constexpr double kHip = 75;

struct Leg {
    const char* name;
    double x, z, phase;
};
// Front legs near the chest, hind legs near the quarters; the phases make a
// gallop's four-beat order.
constexpr Leg kLegs[4] = {{"LegFL", -10, -40, 0.0}, {"LegFR", 10, -40, 0.25}, {"LegHL", -10, 46, 0.55},
                          {"LegHR", 10, 46, 0.8}};

// The gallop's share of a frame: 0 outside 14..55, else the cycle's turn
// (two strides over the sequence).
double Stride(int frame)
{
    if (frame < kGallopFirst || frame > kGallopLast) return -1;
    return double(frame - kGallopFirst) / double(kGallopLast - kGallopFirst + 1) * 2.0;
}

// A bone at `at` whose key on each frame is posed by pose(stride share,
// position, pitch about x), both starting from the bind pose.
kqf::Node Bone(const char* name, const V3& at, const std::vector<std::pair<int32_t, float>>& weights,
               const std::function<void(double, V3&, double&)>& pose)
{
    kqf::Node n;
    n.name = name;
    n.kind = kqf::Kind::Bone;
    n.pos[0] = float(at.x);
    n.pos[1] = float(at.y);
    n.pos[2] = float(at.z);
    n.bone.weights = weights;
    kqf::Keys keys;
    keys.flags = 5;
    for (int f = 0; f < kHorseFrames; ++f) {
        kqf::Key k;
        k.frame = f;
        V3 p = at;
        double pitch = 0;
        pose(Stride(f), p, pitch);
        k.p[0] = float(p.x);
        k.p[1] = float(p.y);
        k.p[2] = float(p.z);
        PutQuat(RotX(pitch), k.q);
        keys.keys.push_back(k);
    }
    n.bone.keys.push_back(keys);
    return n;
}

} // namespace

kqf::Model Horse()
{
    MeshBuilder b;
    std::vector<std::pair<int32_t, float>> bodyWeights;
    auto body = [&](const V3& lo, const V3& hi, const Block& k) {
        for (int v : BoxUV(b, lo, hi, k)) bodyWeights.push_back({v, 1.0f});
    };
    // The horse (nose at z = -100, tail tip at z = +100).
    body({-16, 70, -55}, {16, 120, 60}, kCoat);
    body({-10, 98, -82}, {10, 150, -45}, kCoat);
    body({-8, 128, -100}, {8, 158, -70}, kCoat);
    body({-3, 140, -72}, {3, 160, -48}, kDark);
    body({-4, 78, 60}, {4, 116, 100}, kDark);
    body({-17, 112, -12}, {17, 122, 26}, kCloth);
    // The jockey: silks, sleeves and cap in the two racing colours.
    body({-9, 122, -14}, {9, 168, 6}, kSilks);
    body({-14, 140, -34}, {-9, 152, -6}, kCap);
    body({9, 140, -34}, {14, 152, -6}, kCap);
    body({-6, 168, -12}, {6, 182, 0}, kFace);
    body({-7, 182, -14}, {7, 192, 2}, kCap);
    body({-21, 98, -8}, {-16, 128, 10}, kBoots);
    body({16, 98, -8}, {21, 128, 10}, kBoots);

    std::vector<std::vector<std::pair<int32_t, float>>> legWeights(4);
    for (int i = 0; i < 4; ++i) {
        const Leg& l = kLegs[i];
        auto& w = legWeights[size_t(i)];
        for (int v : BoxUV(b, {l.x - 4, 8, l.z - 5}, {l.x + 4, kHip, l.z + 5}, kCoat)) w.push_back({v, 1.0f});
        for (int v : BoxUV(b, {l.x - 5, 0, l.z - 6}, {l.x + 5, 8, l.z + 6}, kDark)) w.push_back({v, 1.0f});
    }

    kqf::Model m = AnimatedMesh("Horse", "HorseTex2.png", "Horse", b, kHorseFrames);

    kqf::Node root = Bone("Body", {0, 0, 0}, bodyWeights, [](double s, V3& at, double& pitch) {
        // The body rises and pitches a little twice a stride.
        at.y = s < 0 ? 0 : 4 * std::sin(s * 4 * kPi);
        pitch = s < 0 ? 0 : 3 * std::sin(s * 2 * kPi);
    });
    for (int i = 0; i < 4; ++i) {
        const Leg& l = kLegs[i];
        // Vertices are given in the mesh's space; the bone's bind pose takes them to its own.
        kqf::Node n = Bone(l.name, {l.x, kHip, l.z}, legWeights[size_t(i)], [&l](double s, V3&, double& pitch) {
            pitch = s < 0 ? 0 : 32 * std::sin((s + l.phase) * 2 * kPi);
        });
        root.children.push_back(n);
    }
    m.root.children.push_back(root);
    return m;
}

kqf::Model Railing()
{
    // Along x, centred on its middle: two posts and two white bars.
    MeshBuilder b;
    const double half = kRailLength / 2, h = kRailHeight / 2;
    for (double x : {-half, half - 6}) b.Box({x, -h, -3}, {x + 6, h, 3}, 0);
    b.Box({-half, h - 8, -2}, {half, h - 2, 2}, 0);
    b.Box({-half, -4, -2}, {half, 2, 2}, 0);
    kqf::Model m = OneMesh("Railing", b);
    m.brushes.push_back(Plain("Rail", 0.95, 0.95, 0.95));
    return m;
}

} // namespace modelgen
