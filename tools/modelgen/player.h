#pragma once
// The footballer: a skinned mesh with a skeleton and one long animation,
// built from body.txt (bones and body parts, upright, in centimetres) and
// poses.txt (key poses and the sequences made of them).
//
// Axes: the sources are written upright (y up, facing +z, right hand on
// +x, feet on y = 0). The file's bind pose lies along +z (feet at z = 0,
// front toward -y), so the mesh's depth is the body height and its height
// the body depth; the bone "Root" turns every posed frame upright.
#include "kqf/kqf_writer.h"
#include "tools/modelgen/geom.h"

#include <map>
#include <string>
#include <vector>

namespace modelgen {

struct BoneDef {
    std::string name, parent;   // parent empty for the root
    V3 at;                      // rest position, upright
    double radius = 0;          // how far the body reaches below the bone (grounding)
};

struct RingDef {
    double t = 0, rx = 0, rz = 0;   // along the part, across (x) and front-to-back
    std::string bone, bone2;        // weight 1 - w2 to bone, w2 to bone2
    double w2 = 0;
};

struct PartDef {
    std::string name, region;
    V3 from, to;
    int segs = 8;
    std::vector<RingDef> rings;
};

struct PoseDef {
    std::map<std::string, V3> rot;   // bone -> pitch, yaw, roll (degrees, local, upright)
    V3 shift;                        // hips offset: x and z in place, y lift above the ground
};

struct SeqDef {
    std::string name;
    int first = 0, last = 0;
    std::vector<std::pair<int, std::string>> keys;   // frame, pose
};

struct PlayerSources {
    std::vector<BoneDef> bones;
    std::vector<PartDef> parts;
    std::map<std::string, PoseDef> poses;
    std::vector<SeqDef> seqs;
    int frames = 0;
};

bool ParsePlayerSources(const std::string& body, const std::string& poses, PlayerSources& out, std::string& error);
bool LoadPlayerSources(const std::string& folder, PlayerSources& out, std::string& error);

// World (upright) bone positions and rotations of a pose after grounding.
struct Posed {
    std::vector<V3> pos;
    std::vector<M3> rot;       // world rotation
    std::vector<Quat> local;   // local rotation relative to the parent
    V3 hips;                   // hips position
};
Posed PosePlayer(const PlayerSources& src, const PoseDef& pose);
// Every frame 0..frames, keys interpolated; frames outside a sequence blend
// from the last pose before to the next one after.
std::vector<Posed> AnimatePlayer(const PlayerSources& src);

kqf::Model Player(const PlayerSources& src);

} // namespace modelgen
