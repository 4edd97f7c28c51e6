/*
 * Builds a small ten-bone body in code and brings it into the engine by way of a file. Model()
 * makes the box mesh first, then hangs the bones of kDefs on the node tree, each with its weights
 * and keys. Write() encodes that model and stores the bytes; LoadStandIn() does so in the
 * temporary folder, loads the file and deletes it. Vertices are numbered ring * 4 + corner, which
 * triangles and weights both depend on.
 */
#include "game/match/play/player_skeleton.h"

#include "app/applog.h"
#include "game/match/play/player_anims.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace playerskeleton {

namespace {

// A null parent hangs the bone on the mesh root; any other parent must stand earlier in the table.
struct BoneDef {
    const char* name;
    const char* parent;
    float pos[3]; // relative to the parent
};

// Children after their parents.
constexpr BoneDef kDefs[] = {
    {"Hips", nullptr, {0, 0, 90}},          {"Spine", "Hips", {0, 0, 30}},
    {"Neck", "Spine", {0, 0, 30}},          {"Head1", "Neck", {0, 0, 20}},
    {"RightHand1", "Spine", {-25, 0, 20}},  {"LeftHand", "Spine", {25, 0, 20}},
    {"RightLeg", "Hips", {-10, 0, -30}},    {"RightToeBase", "RightLeg", {0, 0, -60}},
    {"LeftLeg1", "Hips", {10, 0, -30}},     {"LeftToeBase1", "LeftLeg1", {0, 0, -60}},
};

// Body rings at these heights, four corners each.
constexpr float kRings[] = {0, 60, 120, 180};

// The bone a corner vertex follows.
const char* OwnerOf(int ring, int corner)
{
    const bool left = corner == 1 || corner == 2; // x > 0
    // Each foot, leg and hand gets two vertices and the head four; Hips, Spine and Neck act only
    // through their children.
    switch (ring) {
    case 0: return left ? "LeftToeBase1" : "RightToeBase";
    case 1: return left ? "LeftLeg1" : "RightLeg";
    case 2: return left ? "LeftHand" : "RightHand1";
    default: return "Head1";
    }
}

kqf::Node* FindNode(kqf::Node& n, const std::string& name)
{
    if (n.name == name) return &n;
    for (kqf::Node& c : n.children)
        if (kqf::Node* f = FindNode(c, name)) return f;
    return nullptr;
}

} // namespace

kqf::Model Model()
{
    kqf::Model m;
    m.root.name = "Player";
    m.root.kind = kqf::Kind::Mesh;
    const float cx[4] = {-25, 25, 25, -25}, cy[4] = {-15, -15, 15, 15};
    for (float z : kRings)
        for (int c = 0; c < 4; ++c) {
            kqf::Vertex v;
            v.x = cx[c];
            v.y = cy[c];
            v.z = z;
            v.uv = {float(c) / 3.0f, z / 180.0f};
            m.root.mesh.verts.push_back(v);
        }
    kqf::TriRun run;
    for (int r = 0; r + 1 < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Corner 3 wraps round to corner 0: in ring 0 that side has a = 3 and b = 0, giving
            // triangles 3, 0, 7 and 0, 4, 7.
            const int a = r * 4 + c, b = r * 4 + (c + 1) % 4;
            run.tris.push_back({a, b, a + 4});
            run.tris.push_back({b, b + 4, a + 4});
        }
    // The caps wind opposite ways so that both face outwards, as the sides do.
    run.tris.push_back({0, 2, 1});
    run.tris.push_back({0, 3, 2});
    run.tris.push_back({12, 13, 14});
    run.tris.push_back({12, 14, 15});
    m.root.mesh.runs.push_back(run);
    m.root.anim = kqf::Anim{0, playeranims::kFrames, 30};

    // Keys: frame 0, the last frame, and the first, middle and last frame of
    // every sequence.
    std::set<int> frames{0, playeranims::kFrames};
    // The set sorts the frames and drops duplicates, so the keys come out in ascending order. The
    // middle rounds down: a range 10 to 21 gives 10, 15 and 21.
    for (const auto& r : playeranims::kSequences) frames.insert({r.first, (r.first + r.last) / 2, r.last});

    int boneIndex = 0;
    for (const BoneDef& d : kDefs) {
        kqf::Node bone;
        bone.name = d.name;
        bone.kind = kqf::Kind::Bone;
        for (int i = 0; i < 3; ++i) bone.pos[i] = d.pos[i];
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (std::string(OwnerOf(r, c)) == d.name) bone.bone.weights.push_back({r * 4 + c, 1.0f});
        kqf::Keys pos{1, {}}, rot{4, {}};
        for (int f : frames) {
            kqf::Key k;
            k.frame = f;
            for (int i = 0; i < 3; ++i) k.p[i] = d.pos[i];
            pos.keys.push_back(k);
            // A swing about x that differs by frame and bone, so poses differ.
            const float a = 0.25f * std::sin(float(f) * 0.37f + float(boneIndex));
            // cos and sin of one angle keep the quaternion at unit length. Bone 0 at frame 0 has a
            // = 0, hence no turn.
            k.q[0] = std::cos(a);
            k.q[1] = std::sin(a);
            k.q[2] = 0;
            k.q[3] = 0;
            rot.keys.push_back(k);
        }
        bone.bone.keys = {pos, rot};
        kqf::Node* parent = d.parent ? FindNode(m.root, d.parent) : &m.root;
        parent->children.push_back(std::move(bone));
        ++boneIndex;
    }
    return m;
}

bool Write(const std::string& path)
{
    const kqf::WriteResult r = kqf::Write(Model());
    if (!r.ok()) {
        AppLog("Player skeleton: " + r.error, LOG_ERROR);
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(r.bytes.data()), std::streamsize(r.bytes.size()));
    // Closed before the test, so that buffered bytes are flushed and a failure to open, write or
    // flush shows in one check.
    out.close();
    if (!out) {
        AppLog("Player skeleton: cannot write " + path, LOG_ERROR);
        return false;
    }
    return true;
}

e3d::EntityPtr LoadStandIn()
{
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) return nullptr;
    const std::string path = (dir / ("torvalo_player_standin_" + std::to_string(::getpid()) + ".kqf")).string();
    if (!Write(path)) return nullptr;
    e3d::EntityPtr mesh = e3d::LoadAnimMesh(path);
    // Removed whether or not the load worked; a failure to delete does not change the result.
    std::filesystem::remove(path, ec);
    return mesh;
}

} // namespace playerskeleton
