// The footballer's mesh, skeleton and animation keys.
#include "tools/modelgen/player.h"
#include "tools/modelgen/props.h"

#include "game/model/player_layout.h"

#include <algorithm>

namespace modelgen {
namespace {

using namespace playerlayout;

// Where a part's two halves go on the texture, in pixels: the front half
// runs from its right side (angle +90) to its left side (-90), the back half
// from its right side (90) round to its left side (270); rows v0 at the
// part's start, v1 at its end.
struct Region {
    // Values of u may run downwards: the back of "hips" goes from 256 to 128. Its front goes from
    // 0 to 128, so the halves meet on the left side and the texture's cut falls on the right.
    double fr, fl, br, bl, v0, v1;
};

// Looks the name up in a fixed table. On an unknown name r is left as it was and Player leaves the
// part out of the mesh.
bool FindRegion(const std::string& name, Region& r)
{
    const double st = kCollarRows, sb = kSleeveBottom;
    static const std::pair<const char*, Region> table[] = {
        {"torso", {kTorsoFrontLeft, kTorsoFrontRight, kTorsoBackRight, kTorsoBackLeft, kCollarRows, kShirtBottom}},
        {"hips", {0, 128, 256, 128, kShortsTop, kHipsBottom}},
        {"sleeveR", {0, kSleeveW, 256, 256 - kSleeveW, st, sb}},
        {"sleeveL", {kTorsoFrontRight, 128, kTorsoBackLeft, 128, st, sb}},
        {"armR", {256, 288, 320, 288, kArmsTop, kArmsBottom}},
        {"armL", {320, 352, 384, 352, kArmsTop, kArmsBottom}},
        {"handR", {384, 400, 416, 400, kHandsTop, kHandsBottom}},
        {"handL", {416, 432, 448, 432, kHandsTop, kHandsBottom}},
        {"thighR", {0, 64, 128, 64, kHipsBottom, kShortsBottom}},
        {"thighL", {128, 192, 256, 192, kHipsBottom, kShortsBottom}},
        {"kneeR", {256, 288, 320, 288, kKneesTop, kKneesBottom}},
        {"kneeL", {320, 352, 384, 352, kKneesTop, kKneesBottom}},
        {"shinR", {0, 64, 128, 64, kSocksTop, kSocksBottom}},
        {"shinL", {128, 192, 256, 192, kSocksTop, kSocksBottom}},
        {"boot", {kBodyLeft, kBootSoleLeft, kBootSoleLeft, 512, kBootsTop, kTextureH}},
        {"neck", {384, 416, 448, 416, kNeckTop, kNeckBottom}},
        {"head", {kHeadLeft, kHeadBackLeft, kHeadRight, kHeadBackLeft, kHeadBottom, kHeadTop}},
    };
    for (const auto& [n, reg] : table)
        if (name == n) {
            r = reg;
            return true;
        }
    return false;
}

// Gives -1 for an unknown or empty name. Player uses that to tell the root, which has no parent,
// and a ring without a second bone.
int BoneNo(const PlayerSources& src, const std::string& name)
{
    for (size_t i = 0; i < src.bones.size(); ++i)
        if (src.bones[i].name == name) return int(i);
    return -1;
}

// Upright to the lying bind pose and back: L turns +y (up) onto +z.
const M3 kLie = RotX(90);
// Undoes kLie, so kLie * r * kStand is the upright rotation r expressed in the lying axes.
const M3 kStand = RotX(-90);

V3 Lie(const V3& v) { return kLie * v; }

} // namespace

// Builds the skinned mesh first, gathering weights per bone, then one node per bone with a key for
// each frame, and last hangs the nodes into a tree. It indexes bones without checks, so src must
// have passed ParsePlayerSources.
kqf::Model Player(const PlayerSources& src)
{
    MeshBuilder mb;
    // Indexed like src.bones; each entry pairs a vertex number with its weight.
    std::vector<std::vector<std::pair<int32_t, float>>> weights(src.bones.size());
    for (const PartDef& part : src.parts) {
        Region reg{};
        if (!FindRegion(part.region, reg)) continue;
        const V3 axis = (part.to - part.from).Unit();
        // The part's depth direction must not be parallel to its axis, so a part running mostly
        // along z measures its depth from y instead.
        const V3 zref = std::abs(axis.z) > 0.7 ? V3{0, 1, 0} : V3{0, 0, 1};
        // Takes the share along the axis out of +x, leaving a sideways direction square to the
        // part. A part must therefore not run exactly along x.
        const V3 X = (V3{1, 0, 0} - axis * axis.x).Unit();
        const V3 Z = (zref - axis * axis.Dot(zref) - X * X.Dot(zref)).Unit();
        // Each half has its own edge vertices, since the same point can need a different u in
        // front and back. With segs 8, half is 4 and the front columns stand at 90, 45, 0, -45 and
        // -90 degrees.
        const int half = part.segs / 2;
        for (int side = 0; side < 2; ++side) {
            // Front: angle +90 .. -90; back: 90 .. 270.
            const double a0 = side == 0 ? 90 : 90, a1 = side == 0 ? -90 : 270;
            const double u0 = side == 0 ? reg.fr : reg.br, u1 = side == 0 ? reg.fl : reg.bl;
            const int first = mb.Count();
            for (const RingDef& ring : part.rings) {
                const V3 c = part.from + (part.to - part.from) * ring.t;
                for (int j = 0; j <= half; ++j) {
                    const double s = double(j) / half, ang = Rad(a0 + (a1 - a0) * s);
                    const double sn = std::sin(ang), cs = std::cos(ang);
                    const V3 p = c + X * (ring.rx * sn) + Z * (ring.rz * cs);
                    // An ellipse's normal is not its radius direction: each component is divided
                    // by its own radius. A zero radius drops out instead of dividing by zero.
                    V3 n = X * (ring.rx > 0 ? sn / ring.rx : 0) + Z * (ring.rz > 0 ? cs / ring.rz : 0);
                    // A ring shrunk to a point has no sideways normal, so it faces outward along
                    // the axis at the nearer end.
                    if (n.Len() < 1e-9) n = ring.t < 0.5 ? -axis : axis;
                    const double u = (u0 + (u1 - u0) * s) / kTextureW;
                    const double v = (reg.v0 + (reg.v1 - reg.v0) * ring.t) / kTextureH;
                    const int vi = mb.Vertex(Lie(p), Lie(n), u, v);
                    const int b1 = BoneNo(src, ring.bone), b2 = BoneNo(src, ring.bone2);
                    // The two weights add up to 1. A ring with one bone has w2 0, so that bone
                    // takes the vertex whole.
                    weights[size_t(b1)].push_back({vi, float(1 - ring.w2)});
                    if (b2 >= 0) weights[size_t(b2)].push_back({vi, float(ring.w2)});
                }
            }
            const int cols = half + 1;
            for (size_t i = 0; i + 1 < part.rings.size(); ++i)
                for (int j = 0; j < half; ++j) {
                    // a and b lie on this ring, c and d below them on the next. With 5 columns, i
                    // = 1 and j = 2 give first + 7, 8, 12 and 13.
                    const int a = first + int(i) * cols + j, b = a + 1, c = a + cols, d = c + 1;
                    mb.TriOut(a, b, c, 0);
                    mb.TriOut(b, d, c, 0);
                }
        }
    }

    kqf::Model m = AnimatedMesh("Player", "Skin1.png", "Body", mb, src.frames);

    const std::vector<Posed> frames = AnimatePlayer(src);
    // Bones as nodes, children below their parents, in the order of body.txt.
    std::vector<kqf::Node> nodes(src.bones.size());
    for (size_t i = 0; i < src.bones.size(); ++i) {
        const BoneDef& b = src.bones[i];
        const int parent = BoneNo(src, b.parent);
        kqf::Node& n = nodes[i];
        n.name = b.name;
        n.kind = kqf::Kind::Bone;
        const V3 offset = Lie(parent < 0 ? b.at : b.at - src.bones[size_t(parent)].at);
        n.pos[0] = float(offset.x); n.pos[1] = float(offset.y); n.pos[2] = float(offset.z);
        n.bone.weights = weights[i];
        kqf::Keys keys;
        keys.flags = 5;
        for (size_t f = 0; f < frames.size(); ++f) {
            kqf::Key k;
            k.frame = int32_t(f);
            V3 p = offset;
            M3 r;
            if (parent < 0) {
                // The root stands the lying body up.
                r = kStand;
            } else {
                // The kStand and kLie between neighbouring bones cancel down the chain, so with
                // the root's kStand the upright pose comes out.
                r = kLie * ToM3(frames[f].local[i]) * kStand;
                // Other joints keep their rest offset, so limb lengths hold. The hips position is
                // measured from the origin, not from the parent's rest place.
                if (b.name == "Hips") p = Lie(frames[f].hips);
            }
            k.p[0] = float(p.x); k.p[1] = float(p.y); k.p[2] = float(p.z);
            PutQuat(r, k.q);
            keys.keys.push_back(k);
        }
        n.bone.keys.push_back(keys);
    }
    // Attach children bottom-up so each node is complete when copied.
    for (size_t i = src.bones.size(); i-- > 0;) {
        const int parent = BoneNo(src, src.bones[i].parent);
        // Going backwards, inserting at the front keeps siblings in source order. Nodes are copied
        // by value, and since parents precede children, a node already has its whole subtree here.
        if (parent >= 0) nodes[size_t(parent)].children.insert(nodes[size_t(parent)].children.begin(), nodes[i]);
    }
    // Node 0 is the root: the parser accepts a bone without a parent only as the first one.
    m.root.children.push_back(nodes[0]);
    return m;
}

} // namespace modelgen
