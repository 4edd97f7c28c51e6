// Reading the footballer's sources and posing the skeleton.
#include "tools/modelgen/player.h"

#include "game/match/play/player_anims.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace modelgen {
namespace {

// Turns body.txt and poses.txt into checked tables and those into a skeleton pose for every frame.
// The parser reads the body first, because pose lines name its bones, and refuses a parent it has
// not met yet. Solve depends on that order, as it places each bone from its parent in a single
// pass. AnimatePlayer has PosePlayer ground each key pose, then blends between the results and
// runs Solve again for each frame.
bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Returns -1 for an unknown or empty name, which callers also read as "no parent".
int BoneIndex(const PlayerSources& src, const std::string& name)
{
    for (size_t i = 0; i < src.bones.size(); ++i)
        if (src.bones[i].name == name) return int(i);
    return -1;
}

// Splits a line into words, dropping a "#" comment.
std::vector<std::string> Words(std::string line)
{
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    // Splitting on white space also drops a carriage return at the line's end, which the binary
    // read leaves in.
    std::istringstream ss(line);
    std::vector<std::string> w;
    for (std::string s; ss >> s;) w.push_back(s);
    return w;
}

// The whole word must be a number: "12cm" stops after 2 of its 4 characters and is refused. stod
// throws on words without a number and on values out of range, and both become false.
bool Num(const std::string& s, double& v)
{
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// The other side's bone: Right and Left swapped, and where the skeleton
// names the two sides unevenly ("RightHand1", "LeftHand") a trailing 1 toggled.
std::string OtherSide(const PlayerSources& src, const std::string& name)
{
    std::string other;
    if (name.rfind("Right", 0) == 0) other = "Left" + name.substr(5);
    else if (name.rfind("Left", 0) == 0) other = "Right" + name.substr(4);
    else return name;
    // The plain swap wins if such a bone exists. Otherwise "RightHand1" becomes "LeftHand1" and
    // then "LeftHand", while "LeftHand" becomes "RightHand" and then "RightHand1".
    if (BoneIndex(src, other) >= 0) return other;
    if (!other.empty() && other.back() == '1') other.pop_back();
    else other += '1';
    // With no counterpart at all, the rotation stays on the bone it came from.
    return BoneIndex(src, other) >= 0 ? other : name;
}

// A pose seen in a mirror across x: sides swapped, yaw and roll turned round.
PoseDef Mirror(const PlayerSources& src, const PoseDef& p)
{
    PoseDef m;
    // A mirror across x keeps turns about x and reverses those about y and z: 30, 10, 5 becomes
    // 30, -10, -5.
    for (const auto& [bone, r] : p.rot) m.rot[OtherSide(src, bone)] = {r.x, -r.y, -r.z};
    m.shift = {-p.shift.x, p.shift.y, p.shift.z};
    return m;
}

} // namespace

// Reads line by line and stops at the first error, with the file and line in error. out is cleared
// at the start and may be partly filled on failure, so use it only when this returns true.
bool ParsePlayerSources(const std::string& body, const std::string& poses, PlayerSources& out, std::string& error)
{
    out = {};
    int lineNo = 0;
    // Sees lineNo by reference, so it reports the line being read; checks on the files as a whole
    // set it to 0 first.
    auto fail = [&](const std::string& file, const std::string& why) {
        error = file + " line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    // Checks the length before indexing, but lets extra words pass; branches that need an exact
    // count test w.size() themselves.
    auto nums = [](const std::vector<std::string>& w, size_t from, size_t n, double* v) {
        if (w.size() < from + n) return false;
        for (size_t i = 0; i < n; ++i)
            if (!Num(w[from + i], v[i])) return false;
        return true;
    };
    {
        std::istringstream in(body);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo;
            const auto w = Words(line);
            if (w.empty()) continue;
            // Six is the most a line needs: the two end points of a part.
            double v[6];
            if (w[0] == "frames" && nums(w, 1, 1, v)) {
                out.frames = int(v[0]);
            } else if (w[0] == "bone" && w.size() == 7 && nums(w, 3, 4, v)) {
                BoneDef b{w[1], w[2] == "-" ? "" : w[2], {v[0], v[1], v[2]}, v[3]};
                // Only bones already read count, so a parent always gets a lower index than its
                // children. Solve and Player both rely on this.
                if (!b.parent.empty() && BoneIndex(out, b.parent) < 0) return fail("body.txt", "unknown parent " + b.parent);
                if (b.parent.empty() && !out.bones.empty()) return fail("body.txt", "a second root bone");
                out.bones.push_back(b);
            } else if (w[0] == "part" && w.size() == 10 && nums(w, 4, 6, v)) {
                PartDef p;
                p.name = w[1];
                p.region = w[2];
                double segs = 0;
                // Player splits the segments evenly between front and back, so an odd count would
                // lose one.
                if (!Num(w[3], segs) || segs < 4 || int(segs) % 2) return fail("body.txt", "segments must be even and at least 4");
                p.segs = int(segs);
                p.from = {v[0], v[1], v[2]};
                p.to = {v[3], v[4], v[5]};
                out.parts.push_back(p);
            } else if (w[0] == "ring" && !out.parts.empty() && (w.size() == 5 || w.size() == 7) && nums(w, 1, 3, v)) {
                RingDef r{v[0], v[1], v[2], w[4], "", 0};
                if (w.size() == 7) {
                    r.bone2 = w[5];
                    if (!Num(w[6], r.w2)) return fail("body.txt", "bad weight");
                }
                // Checked here because Player uses the first bone's index straight away, with no
                // test for -1.
                if (BoneIndex(out, r.bone) < 0 || (!r.bone2.empty() && BoneIndex(out, r.bone2) < 0))
                    return fail("body.txt", "unknown bone in ring");
                // A ring belongs to the latest part, and Player joins rings in the order they are
                // listed.
                out.parts.back().rings.push_back(r);
            } else {
                return fail("body.txt", "cannot read \"" + line + "\"");
            }
        }
    }
    if (out.bones.empty() || out.frames <= 0) return fail("body.txt", "no bones or no frames");
    lineNo = 0;
    std::istringstream in(poses);
    std::string line;
    // These point at the block being filled. Map entries do not move when others are added; the
    // vector's may, so seq is set again after each push_back.
    PoseDef* pose = nullptr;
    SeqDef* seq = nullptr;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto w = Words(line);
        if (w.empty()) continue;
        double v[3];
        if (w[0] == "end") {
            pose = nullptr;
            seq = nullptr;
        } else if (w[0] == "pose" && (w.size() == 2 || (w.size() == 4 && (w[2] == "from" || w[2] == "mirror")))) {
            if (out.poses.count(w[1])) return fail("poses.txt", "pose " + w[1] + " twice");
            PoseDef p;
            if (w.size() == 4) {
                auto base = out.poses.find(w[3]);
                if (base == out.poses.end()) return fail("poses.txt", "unknown pose " + w[3]);
                // "from" starts with a copy that later lines override bone by bone, "mirror" with
                // the copy's sides swapped. The base must stand earlier in the file.
                p = w[2] == "from" ? base->second : Mirror(out, base->second);
            }
            pose = &(out.poses[w[1]] = p);
        } else if (w[0] == "seq" && w.size() == 4 && nums(w, 2, 2, v)) {
            out.seqs.push_back({w[1], int(v[0]), int(v[1]), {}});
            seq = &out.seqs.back();
            // last may equal out.frames, since the animation has frames 0 to out.frames inclusive.
            if (seq->first < 0 || seq->last > out.frames || seq->first > seq->last) return fail("poses.txt", "frames out of range");
        } else if (pose && w[0] == "shift" && nums(w, 1, 3, v)) {
            // Tested before the general four-word line, which would take "shift" for a bone's
            // name.
            pose->shift = {v[0], v[1], v[2]};
        } else if (pose && w.size() == 4 && nums(w, 1, 3, v)) {
            if (BoneIndex(out, w[0]) < 0) return fail("poses.txt", "unknown bone " + w[0]);
            pose->rot[w[0]] = {v[0], v[1], v[2]};
        } else if (seq && w.size() == 2 && nums(w, 0, 1, v)) {
            // Poses must be defined before a sequence uses them, so the lookup by name in
            // AnimatePlayer finds each one.
            if (!out.poses.count(w[1])) return fail("poses.txt", "unknown pose " + w[1]);
            const int f = int(v[0]);
            // Key frames must rise strictly: after a key at 10 the next is 11 or later. This keeps
            // the span between two keys above zero.
            if (f < seq->first || f > seq->last || (!seq->keys.empty() && f <= seq->keys.back().first))
                return fail("poses.txt", "key frame out of order or outside the sequence");
            seq->keys.push_back({f, w[1]});
        } else {
            return fail("poses.txt", "cannot read \"" + line + "\"");
        }
    }
    // The sequences are the game's, in its order, over its frames.
    lineNo = 0;
    if (out.frames != playeranims::kFrames) return fail("body.txt", "the animation must have " + std::to_string(playeranims::kFrames) + " frames");
    // Must come before the loop, which uses one index for both lists.
    if (out.seqs.size() != playeranims::kSequences.size()) return fail("poses.txt", "35 sequences needed");
    for (size_t i = 0; i < out.seqs.size(); ++i) {
        const auto& want = playeranims::kSequences[i];
        const SeqDef& s = out.seqs[i];
        if (s.name != want.name || s.first != want.first || s.last != want.last)
            return fail("poses.txt", "sequence " + std::to_string(i + 1) + " must be " + want.name + " " +
                                         std::to_string(want.first) + ".." + std::to_string(want.last));
    }
    // AnimatePlayer falls back on this pose when no sequence has set any frame.
    if (!out.poses.count("stand")) return fail("poses.txt", "no pose \"stand\"");
    // A sequence without keys is allowed and is filled like a gap. One with keys must reach both
    // ends, so that none of its frames is left to gap blending.
    for (const SeqDef& s : out.seqs)
        if (!s.keys.empty() && (s.keys.front().first != s.first || s.keys.back().first != s.last)) {
            lineNo = 0;
            return fail("poses.txt", "sequence " + s.name + " needs keys on its first and last frames");
        }
    return true;
}

// The file names are appended directly, so folder must end in a slash unless it is empty.
bool LoadPlayerSources(const std::string& folder, PlayerSources& out, std::string& error)
{
    std::string body, poses;
    if (!ReadFile(folder + "body.txt", body) || !ReadFile(folder + "poses.txt", poses)) {
        error = "cannot read body.txt or poses.txt in " + folder;
        return false;
    }
    return ParsePlayerSources(body, poses, out, error);
}

namespace {

// Forward kinematics from local rotations and a hips position.
Posed Solve(const PlayerSources& src, const std::vector<Quat>& local, const V3& hips)
{
    Posed p;
    const size_t n = src.bones.size();
    p.pos.resize(n);
    p.rot.resize(n);
    p.local = local;
    p.hips = hips;
    const int hipsIndex = BoneIndex(src, "Hips");
    for (size_t i = 0; i < n; ++i) {
        const BoneDef& b = src.bones[i];
        const int parent = BoneIndex(src, b.parent);
        const M3 r = ToM3(local[i]);
        if (parent < 0) {
            // The root keeps its rest position; the pose moves the body through the hips.
            p.pos[i] = b.at;
            p.rot[i] = r;
        } else {
            p.rot[i] = p.rot[size_t(parent)] * r;
            // The rest offset from the parent is turned by the parent's world rotation, so the
            // distance between the two joints stays the same.
            p.pos[i] = p.pos[size_t(parent)] + p.rot[size_t(parent)] * (b.at - src.bones[size_t(parent)].at);
        }
        // Set before any child of the hips is reached, so everything below them follows the new
        // position.
        if (int(i) == hipsIndex) p.pos[i] = hips;
    }
    return p;
}

} // namespace

// Solves twice: first with the hips at rest height to find how low the body reaches, then with the
// height corrected.
Posed PosePlayer(const PlayerSources& src, const PoseDef& pose)
{
    std::vector<Quat> local(src.bones.size());
    for (size_t i = 0; i < src.bones.size(); ++i) {
        auto it = pose.rot.find(src.bones[i].name);
        if (it != pose.rot.end()) local[i] = ToQuat(Euler(it->second.x, it->second.y, it->second.z));
    }
    const int h = BoneIndex(src, "Hips");
    V3 hips = h >= 0 ? src.bones[size_t(h)].at : V3{};
    hips.x += pose.shift.x;
    hips.z += pose.shift.z;
    // Ground: the lowest reach of any bone touches y = 0, then the lift.
    Posed p = Solve(src, local, hips);
    // Only bones with a radius count for grounding, so the skeleton needs at least one.
    double low = std::numeric_limits<double>::max();
    for (size_t i = 0; i < src.bones.size(); ++i)
        if (src.bones[i].radius > 0) low = std::min(low, p.pos[i].y - src.bones[i].radius);
    // Moving the hips up or down moves all bones below them equally, so one correction is enough.
    // With hips at 95, a lowest reach of 3 and a lift of 20, they end at 95 - 3 + 20 = 112.
    hips.y += -low + pose.shift.y;
    return Solve(src, local, hips);
}

std::vector<Posed> AnimatePlayer(const PlayerSources& src)
{
    // One more than the frame count, as both frame 0 and the last frame are included.
    const size_t frames = size_t(src.frames) + 1;
    std::vector<Posed> out(frames);
    std::vector<bool> set(frames, false);
    // Solves each named pose once. A map keeps its entries in place, so the two references handed
    // to blend stay valid when the second lookup adds an entry.
    std::map<std::string, Posed> cache;
    auto posed = [&](const std::string& name) -> const Posed& {
        auto it = cache.find(name);
        if (it == cache.end()) it = cache.emplace(name, PosePlayer(src, src.poses.at(name))).first;
        return it->second;
    };
    // Mixes local rotations and hips, then solves afresh; mixing joint positions directly would
    // shorten limbs halfway. The result is not grounded again: the hips height runs straight
    // between the two poses.
    auto blend = [&](const Posed& a, const Posed& b, double t) {
        std::vector<Quat> q(src.bones.size());
        for (size_t i = 0; i < q.size(); ++i) q[i] = Slerp(a.local[i], b.local[i], t);
        return Solve(src, q, a.hips + (b.hips - a.hips) * t);
    };
    // A sequence keeps frames an earlier one set (the overlaps share them).
    for (const SeqDef& s : src.seqs)
        for (size_t k = 0; k + 1 <= s.keys.size(); ++k) {
            const auto& [fa, pa] = s.keys[k];
            // The last key is paired with itself, so a sequence with a single key still sets its
            // frame.
            const auto& [fb, pb] = k + 1 < s.keys.size() ? s.keys[k + 1] : s.keys[k];
            for (int f = fa; f <= fb; ++f) {
                if (set[size_t(f)]) continue;
                // Keys at 10 and 14 put frame 11 at 0.25. At equal frames t is 0, which avoids
                // dividing by zero.
                const double t = fb > fa ? double(f - fa) / (fb - fa) : 0;
                out[size_t(f)] = blend(posed(pa), posed(pb), t);
                set[size_t(f)] = true;
            }
        }
    // Gaps blend from the frame before to the frame after.
    for (size_t f = 0; f < frames; ++f) {
        if (set[f]) continue;
        // a walks down and b up to the nearest frame set by a sequence. Gap frames are never
        // marked as set, so they do not serve as ends for their neighbours.
        size_t a = f, b = f;
        while (a > 0 && !set[a]) --a;
        while (b + 1 < frames && !set[b]) ++b;
        const Posed& pa = set[a] ? out[a] : posed("stand");
        const Posed& pb = set[b] ? out[b] : posed("stand");
        const double t = set[a] && set[b] ? double(f - a) / double(b - a) : 0.5;
        // With one end missing, both arguments are the end that exists, so frames before the first
        // set one or after the last hold its pose. With neither, the result is "stand".
        out[f] = blend(set[a] ? pa : pb, set[b] ? pb : pa, set[a] && set[b] ? t : 0);
    }
    return out;
}

} // namespace modelgen
