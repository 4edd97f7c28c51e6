/*
 * Drives skeletal animation: it chooses a time in a sequence, turns bone keys into bone matrices
 * and bends mesh vertices by them. Step advances the time and asks for a keyed or blended pose,
 * which is made at once or noted in pending_pose until PoseNow makes it. A finished pose sets
 * skin_pending, and Skin then rewrites the vertices. A keyed pose has to come before a blend,
 * because it leaves in the bones the values the blend starts from. The entity methods at the end
 * start, cut and append the sequences that Step plays.
 */
#include "engine3d/scene/animation.h"

#include "app/applog.h"
#include "engine3d/maths/quaternion.h"
#include "engine3d/scene/bone.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"

#include <filesystem>
#include <set>

namespace e3d {

// When set, a new pose only marks the mesh, and its vertices are recomputed when Skin or
// VertexDeform is next called.
bool TAnimation::deferred_skinning = true;
// When set, AnimateMesh and AnimateMesh2 only note the pose, so several requests between two reads
// cost one posing.
bool TAnimation::deferred_posing = false;

namespace {

// Gives null for an entity that is no mesh, has no animation or is freed; the callers then return
// without touching it.
TMesh* AnimatedMesh(TEntity& ent)
{
    auto* m = dynamic_cast<TMesh*>(&ent);
    return m && m->anim != 0 && !m->freed ? m : nullptr;
}

// A sequence number the entity does not have is refused with one log line
// per entry point, instead of reading past the sequence arrays.
bool ValidSeq(const TEntity& e, int seq, const char* what)
{
    if (seq >= 0 && size_t(seq) < e.anim_seqs_first.size()) return true;
    static std::set<std::string> said;
    if (said.insert(what).second) AppLog(std::string(what) + ": no animation sequence " + std::to_string(seq));
    return false;
}

// Keys of one bone. A frame outside the key arrays (a sequence cut beyond the
// model's frames) holds no key.
struct KeySearch {
    const TAnimationKeys& k;
    // Bit 1 marks a position key and bit 4 a rotation key, as the callers use them.
    bool Has(int i, int bit) const { return i >= 0 && size_t(i) < k.flags.size() && (k.flags[size_t(i)] & bit); }

    // From frame down to first, then from last down; two passes at most.
    bool Prev(int frame, int first, int last, int bit, int& out) const
    {
        // With first 0, last 10 and keys at 5 and 8, a search from frame 2 finds nothing down to
        // 0, restarts at 10 and returns 8.
        int i = frame;
        for (int pass = 0; pass < 2; ++pass) {
            for (; i >= first; --i)
                if (Has(i, bit)) { out = i; return true; }
            i = last;
        }
        return false;
    }
    // From frame + 1 up to last, then from first up; two passes at most.
    bool Next(int frame, int first, int last, int bit, int& out) const
    {
        int j = frame + 1;
        for (int pass = 0; pass < 2; ++pass) {
            for (; j <= last; ++j)
                if (Has(j, bit)) { out = j; return true; }
            j = first;
        }
        return false;
    }
};

// Matrices, Euler angles and position fields of a bone at pose (x, y, z, q).
void PoseBone(TBone& bone, float x, float y, float z, float qw, float qx, float qy, float qz)
{
    bone.mat.LoadIdentity();
    TQuaternion::QuatToMat(qw, qx, qy, qz, bone.mat);
    bone.mat.grid[3][0] = x;
    bone.mat.grid[3][1] = y;
    bone.mat.grid[3][2] = z;
    float pitch = 0, yaw = 0, roll = 0;
    TQuaternion::QuatToEuler(qw, qx, qy, qz, pitch, yaw, roll);
    bone.rx = -pitch;
    bone.ry = yaw;
    bone.rz = roll;
    bone.px = x;
    bone.py = y;
    bone.pz = z;
    const TMatrix local = bone.mat;
    // mat composes with whatever parent there is, the mesh included, while mat2 composes with
    // parent bones only and so stays in the mesh's own space. Both read the parent's matrices as
    // they stand, so a parent bone has to be posed before its children.
    bone.mat2 = local;
    if (bone.parent) {
        bone.mat = bone.parent->mat;
        bone.mat.Multiply(local);
        if (const auto* pb = dynamic_cast<const TBone*>(bone.parent)) {
            bone.mat2 = pb->mat2;
            bone.mat2.Multiply(local);
        }
    }
    // This is the matrix VertexDeform applies. inv_mat, where there is one, acts on the vertex
    // first and mat2 after it.
    bone.tform_mat = bone.mat2;
    if (bone.inv_mat) bone.tform_mat.Multiply(*bone.inv_mat);
    if (!bone.child_list.empty()) TEntity::UpdateChildren(&bone);
}

// Records that the vertices lag behind the bones. PoseNow has cleared pose_pending by the time it
// gets here, so the call through Skin does not pose again.
void Posed(TMesh& mesh)
{
    mesh.skin_pending = 1;
    if (!TAnimation::deferred_skinning) TAnimation::Skin(mesh);
}

} // namespace

namespace {

// The keyed pose at frame f: the bones' key fields, and their matrices when pose.
void KeyedPose(TMesh* mesh, float f, int first, int last, bool pose)
{
    // Times outside the sequence hold its end frames; the searches below rely on frame lying
    // within first..last.
    if (f > float(last)) f = float(last);
    if (f < float(first)) f = float(first);
    const int frame = int(f);
    for (const EntityPtr& e : mesh->bones) {
        auto* bone = dynamic_cast<TBone*>(e.get());
        if (!bone || !bone->keys) continue;
        const KeySearch ks{*bone->keys};
        const TAnimationKeys& k = *bone->keys;
        float x, y, z;
        int i = 0, j = 0;
        // Without any position key in the range the bone takes its n_ position; rotation is
        // treated the same way below, on its own, so a bone may have keys for just one of them.
        if (!ks.Prev(frame, first, last, 1, i) || !ks.Next(frame, first, last, 1, j)) {
            x = bone->n_px; y = bone->n_py; z = bone->n_pz;
        } else {
            const float dprev = f - float(i), dnext = float(j) - f;
            const size_t a = size_t(i), b = size_t(j);
            // The sum is j - i, which is 0 when both searches land on the same key. With a lone
            // key at 5 and f = 7 the distances are 2 and -2, and the key is taken as it is instead
            // of dividing by 0.
            if (dprev + dnext != 0) {
                // Keys at 4 and 8 with f = 5 give distances 1 and 3, so the result lies a quarter
                // of the way to the second key.
                x = k.px[a] + dprev * (k.px[b] - k.px[a]) / (dprev + dnext);
                y = k.py[a] + dprev * (k.py[b] - k.py[a]) / (dprev + dnext);
                z = k.pz[a] + dprev * (k.pz[b] - k.pz[a]) / (dprev + dnext);
            } else {
                x = k.px[a]; y = k.py[a]; z = k.pz[a];
            }
        }
        float qw, qx, qy, qz;
        if (!ks.Prev(frame, first, last, 4, i) || !ks.Next(frame, first, last, 4, j)) {
            qw = bone->n_qw; qx = bone->n_qx; qy = bone->n_qy; qz = bone->n_qz;
        } else {
            const float dprev = f - float(i), dnext = float(j) - f;
            const size_t a = size_t(i), b = size_t(j);
            if (dprev + dnext != 0) {
                const float t = dprev * (1.0f / (dprev + dnext));
                TQuaternion::Slerp(k.qx[a], k.qy[a], k.qz[a], k.qw[a], k.qx[b], k.qy[b], k.qz[b], k.qw[b],
                                   qx, qy, qz, qw, t);
            } else {
                qw = k.qw[a]; qx = k.qx[a]; qy = k.qy[a]; qz = k.qz[a];
            }
        }
        // Stored even when no matrices are wanted, because BlendPose starts from these fields.
        bone->kx = x; bone->ky = y; bone->kz = z;
        bone->kqw = qw; bone->kqx = qx; bone->kqy = qy; bone->kqz = qz;
        if (pose) PoseBone(*bone, x, y, z, qw, qx, qy, qz);
    }
}

// The blend by b from the last keyed pose to the first keys of first..last.
void BlendPose(TMesh* mesh, float b, int first, int last)
{
    for (const EntityPtr& e : mesh->bones) {
        auto* bone = dynamic_cast<TBone*>(e.get());
        if (!bone || !bone->keys) continue;
        const KeySearch ks{*bone->keys};
        const TAnimationKeys& k = *bone->keys;
        int t = 0;
        float x, y, z;
        // Next begins one past the frame it is given, so first - 1 makes first itself the first
        // candidate.
        if (ks.Next(first - 1, first, last, 1, t)) {
            const size_t a = size_t(t);
            // The divisor comes to 1, so this is a plain linear blend: from 10 towards a key at
            // 30, b = 0.25 gives 15.
            x = bone->kx + b * (k.px[a] - bone->kx) / (b + (1 - b));
            y = bone->ky + b * (k.py[a] - bone->ky) / (b + (1 - b));
            z = bone->kz + b * (k.pz[a] - bone->kz) / (b + (1 - b));
        } else {
            x = bone->n_px; y = bone->n_py; z = bone->n_pz;
        }
        float qw, qx, qy, qz;
        if (ks.Next(first - 1, first, last, 4, t)) {
            const size_t a = size_t(t);
            TQuaternion::Slerp(bone->kqx, bone->kqy, bone->kqz, bone->kqw, k.qx[a], k.qy[a], k.qz[a], k.qw[a],
                               qx, qy, qz, qw, b * (1.0f / (b + (1 - b))));
        } else {
            qw = bone->n_qw; qx = bone->n_qx; qy = bone->n_qy; qz = bone->n_qz;
        }
        // The k fields are not written here, so every step of a transition blends from the same
        // starting pose.
        PoseBone(*bone, x, y, z, qw, qx, qy, qz);
    }
}

} // namespace

void TAnimation::AnimateMesh(TEntity& ent, float f, int first, int last)
{
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return;
    mesh->anim_render = 1;
    if (deferred_posing) {
        TMesh::PendingPose& p = mesh->pending_pose;
        // A keyed pose replaces the whole earlier note, a blend included, since it would overwrite
        // that result anyway.
        p.keyed = true;
        p.blend = false;
        p.moved = false;
        p.f = f;
        p.first = first;
        p.last = last;
        p.mat = mesh->mat;
        mesh->pose_pending = 1;
        return;
    }
    PoseNow(*mesh); // a pose noted before posing was made immediate
    KeyedPose(mesh, f, first, last, true);
    Posed(*mesh);
}

void TAnimation::AnimateMesh2(TEntity& ent, float b, int first, int last)
{
    TMesh* mesh = AnimatedMesh(ent);
    if (!mesh) return;
    mesh->anim_render = 1;
    if (deferred_posing) {
        TMesh::PendingPose& p = mesh->pending_pose;
        // keyed is left as it was: a keyed pose noted earlier but not yet made must still run to
        // supply the blend's start.
        p.blend = true;
        p.moved = false;
        p.b = b;
        p.blend_first = first;
        p.blend_last = last;
        p.mat = mesh->mat;
        mesh->pose_pending = 1;
        return;
    }
    // Makes a pose that is still noted, so that the k fields hold the latest keyed pose before the
    // blend reads them.
    PoseNow(*mesh);
    BlendPose(mesh, b, first, last);
    Posed(*mesh);
}

void TAnimation::PoseNow(TEntity& ent)
{
    if (!ent.pose_pending) return;
    // Cleared before the work, because Posed can reach Skin, which calls PoseNow again; a flag
    // still set would recurse.
    ent.pose_pending = 0;
    auto* mesh = dynamic_cast<TMesh*>(&ent);
    if (!mesh || mesh->freed) return;
    TMesh::PendingPose& p = mesh->pending_pose;
    // The root bones compose with the mesh as it stood when the pose was
    // asked for; a later move of the mesh reaches them after this.
    const TMatrix now = mesh->mat;
    mesh->mat = p.mat;
    // A keyed pose under a blend only feeds the blend's start.
    if (p.keyed) KeyedPose(mesh, p.f, p.first, p.last, !p.blend);
    if (p.blend) BlendPose(mesh, p.b, p.blend_first, p.blend_last);
    mesh->mat = now;
    // Posed at every update, the bones would have followed each move since:
    // the last move's matrix over their posed places.
    if (p.moved)
        for (const EntityPtr& child : mesh->child_list)
            if (dynamic_cast<const TBone*>(child.get())) {
                child->mat.Overwrite(mesh->mat);
                child->UpdateMat(0);
                TEntity::UpdateChildren(child.get());
            }
    // The bones' k fields now hold the keyed pose, so a later blend does not need to repeat it.
    p.keyed = p.blend = p.moved = false;
    Posed(*mesh);
}

// Brings an entity's place up to date before it is read. Only ancestors matter: a pending pose
// moves the bones below a mesh and what hangs from them, not the mesh itself.
void TAnimation::PoseForRead(const TEntity* ent)
{
    for (const TEntity* e = ent ? ent->parent : nullptr; e; e = e->parent)
        if (e->pose_pending) PoseNow(const_cast<TEntity&>(*e));
}

// Marks that the mesh moved after its pose was noted, so PoseNow carries the bones to the new
// place. False means the entity is no mesh and nothing was noted.
bool TAnimation::NoteMove(TEntity& ent)
{
    auto* mesh = dynamic_cast<TMesh*>(&ent);
    if (!mesh) return false;
    mesh->pending_pose.moved = true;
    return true;
}

// Reads the vertices of surf_list and writes those of anim_surf_list, pairing the two lists in
// order. As the source stays untouched, repeated poses do not build up on one another.
void TAnimation::VertexDeform(TMesh& mesh)
{
    PoseNow(mesh);
    std::vector<const TMatrix*> m(mesh.bones.size(), nullptr);
    for (size_t i = 0; i < mesh.bones.size(); ++i)
        if (const auto* b = dynamic_cast<const TBone*>(mesh.bones[i].get())) m[i] = &b->tform_mat;
    // Bone number n (from 1), or nothing for a number the mesh does not have.
    auto bone = [&](int n) -> const TMatrix* { return n >= 1 && size_t(n) <= m.size() ? m[size_t(n - 1)] : nullptr; };
    // Adds one bone's weighted share: the vertex as a row times the matrix, plus the translation
    // in row 3. Weights 0.75 and 0.25 on bones that carry it to x = 4 and x = 8 give 5. A missing
    // bone adds nothing.
    auto add = [](float out[3], const float v[3], const TMatrix* M, float w) {
        if (!M) return;
        for (int c = 0; c < 3; ++c)
            out[c] += w * (v[0] * M->grid[0][c] + v[1] * M->grid[1][c] + v[2] * M->grid[2][c] + M->grid[3][c]);
    };
    auto surf = mesh.surf_list ? mesh.surf_list->begin() : SurfaceList::iterator{};
    for (const SurfacePtr& as : mesh.anim_surf_list) {
        if (!mesh.surf_list || surf == mesh.surf_list->end()) break;
        const TSurface& s = **surf++;
        as->reset_vbo |= TSurface::VBO_COORDS;
        // The smallest of the counts bounds the loop, so surfaces of unequal size are not read
        // past their end.
        const int n = std::min({as->no_verts, s.no_verts, int(as->vert_bone1_no.size())});
        for (int i = 0; i < n; ++i) {
            const size_t u = size_t(i);
            const int b1 = as->vert_bone1_no[u];
            // Bone number 0 means none. A vertex without a first bone keeps the coordinates it
            // has, and below the first 0 ends the vertex's list.
            if (b1 == 0) continue;
            const float* v = &s.vert_coords[u * 3];
            float out[3] = {0, 0, 0};
            add(out, v, bone(b1), as->vert_weight1[u]);
            const int b2 = as->vert_bone2_no[u];
            if (b2 != 0) {
                add(out, v, bone(b2), as->vert_weight2[u]);
                const int b3 = as->vert_bone3_no[u];
                if (b3 != 0) {
                    add(out, v, bone(b3), as->vert_weight3[u]);
                    const int b4 = as->vert_bone4_no[u];
                    if (b4 != 0) add(out, v, bone(b4), as->vert_weight4[u]);
                }
            }
            float* dst = &as->vert_coords[u * 3];
            dst[0] = out[0];
            dst[1] = out[1];
            dst[2] = out[2];
        }
    }
    mesh.skin_pending = 0;
}

void TAnimation::Skin(TMesh& mesh)
{
    PoseNow(mesh);
    if (mesh.skin_pending) VertexDeform(mesh);
}

void TAnimation::NormaliseWeights(TMesh& mesh)
{
    for (const SurfacePtr& as : mesh.anim_surf_list) {
        const size_t n = std::min({size_t(std::max(as->no_verts, 0)), as->vert_weight1.size()});
        for (size_t i = 0; i < n; ++i) {
            float* w[4] = {&as->vert_weight1[i], &as->vert_weight2[i], &as->vert_weight3[i], &as->vert_weight4[i]};
            const float s = *w[0] + *w[1] + *w[2] + *w[3];
            if (s < 0.99f || s > 1.01f) {
                // Weights that are all zero stay so; the factor 1 avoids a division by 0.
                const float k = s == 0 ? 1.0f : 1.0f / s;
                for (float* x : w) *x *= k;
            }
        }
    }
}

// Poses the entity at its current time and then advances the time, so the new time shows at the
// next step. While a transition runs, it blends instead and leaves the mode alone.
void TAnimation::Step(TEntity& e, float step)
{
    if (e.freed || !ValidSeq(e, e.anim_seq, "UpdateWorld")) return;
    const int first = e.anim_seqs_first[size_t(e.anim_seq)];
    const int last = e.anim_seqs_last[size_t(e.anim_seq)];
    bool ends = false;
    if (e.anim_trans > 0) {
        --e.anim_trans;
        ends = e.anim_trans == 1;
    }
    if (e.anim_trans > 0) {
        // During a transition anim_time is the blend fraction. With anim_trans set to 3 from time
        // 0, the steps blend at 0.5 and 1; the second then puts anim_time at first, and the third
        // poses by keys.
        e.anim_time += (1 - e.anim_time) / float(e.anim_trans);
        AnimateMesh2(e, e.anim_time, first, last);
        if (ends) e.anim_time = float(first);
        return;
    }
    AnimateMesh(e, e.anim_time, first, last);
    const float ds = e.anim_speed * step;
    switch (e.anim_mode) {
    case 0:
        // The pose was made above, so a still animation shows its frame once more before its
        // updates stop.
        e.anim_update = 0;
        break;
    case 1:
        e.anim_time += ds;
        // The overshoot is carried over: in 10..20, a time of 20.5 becomes 10.5.
        if (e.anim_time > float(last)) e.anim_time = float(first) + (e.anim_time - float(last));
        break;
    case 2:
        // Plays back and forth. In 0..10 at 9.5 with a step of 1, 10.5 is too far: the step is
        // undone, the direction turns, and the next test already moves back to 8.5. At the low end
        // the undone step is the last, and the time rises from the next call on.
        if (e.anim_dir == 1) {
            e.anim_time += ds;
            if (e.anim_time > float(last)) {
                e.anim_time -= ds;
                e.anim_dir = -1;
            }
        }
        if (e.anim_dir == -1) {
            e.anim_time -= ds;
            if (e.anim_time < float(first)) {
                e.anim_time += ds;
                e.anim_dir = 1;
            }
        }
        break;
    case 3:
        e.anim_time += ds;
        if (e.anim_time > float(last)) {
            // Plays once: the time stops at last, and mode 0 lets the next step pose that frame
            // before it ends the updates.
            e.anim_time = float(last);
            e.anim_mode = 0;
        }
        break;
    default:
        break;
    }
}

// ---- entity methods ---------------------------------------------------------------

int TEntity::Animate(int mode, float speed, int seq, int trans)
{
    if (freed || !ValidSeq(*this, seq, "Animate")) return 0;
    anim_mode = mode;
    anim_speed = speed;
    anim_seq = seq;
    anim_trans = trans;
    anim_time = float(anim_seqs_first[size_t(seq)]);
    anim_update = 1;
    // A transition counts anim_time from 0 to 1 as a fraction, not as a frame.
    if (trans > 0) anim_time = 0;
    return 0;
}

int TEntity::SetAnimTime(float time, int seq)
{
    if (freed || !ValidSeq(*this, seq, "SetAnimTime")) return 0;
    // Mode -1 marks a time set by hand: Animating reports it as not running, yet AnimTime still
    // gives its position.
    anim_mode = -1;
    anim_speed = 0;
    anim_seq = seq;
    anim_trans = 0;
    anim_time = time;
    anim_update = 0;
    const int first = anim_seqs_first[size_t(seq)];
    const int last = anim_seqs_last[size_t(seq)];
    const float len = float(last - first);
    // time counts from the start of the sequence and wraps by its length: in 10..20, 25 starts as
    // 35 and comes down to 15.
    float t = time + float(first);
    // A time so large that a step no longer changes it stops the walk.
    if (len > 0) {
        while (t > float(last) && t - len != t) t -= len;
        while (t < float(first) && t + len != t) t += len;
    }
    TAnimation::AnimateMesh(*this, t, first, last);
    anim_time = t;
    return 0;
}

int TEntity::AnimLength() const
{
    // The cast turns a negative sequence number into a huge one, so the one comparison refuses
    // both ends.
    if (freed || size_t(anim_seq) >= anim_seqs_first.size()) return 0;
    return anim_seqs_last[size_t(anim_seq)] - anim_seqs_first[size_t(anim_seq)];
}

float TEntity::AnimTime() const
{
    // While a transition runs anim_time holds a blend fraction, not a frame, so 0 is given.
    if (freed || anim_trans > 0 || size_t(anim_seq) >= anim_seqs_first.size()) return 0;
    if (anim_mode > 0 || anim_mode == -1) return anim_time - float(anim_seqs_first[size_t(anim_seq)]);
    return 0;
}

int TEntity::Animating() const
{
    if (freed) return 0;
    return (anim_trans >= 1 || anim_mode > 0) ? 1 : 0;
}

// Cuts a new sequence out of an existing one and returns its number. The frames count from the
// start of seq: 5..15 of a sequence starting at 100 becomes 105..115. No keys are copied.
int TEntity::ExtractAnimSeq(int first, int last, int seq)
{
    if (freed || !ValidSeq(*this, seq, "ExtractAnimSeq")) return 0;
    const int offset = seq != 0 ? anim_seqs_first[size_t(seq)] : 0;
    ++no_seqs;
    anim_seqs_first.resize(size_t(no_seqs) + 1, 0);
    anim_seqs_last.resize(size_t(no_seqs) + 1, 0);
    anim_seqs_first[size_t(no_seqs)] = first + offset;
    anim_seqs_last[size_t(no_seqs)] = last + offset;
    return no_seqs;
}

int TEntity::LoadAnimSeq(const std::string& file)
{
    if (freed) return 0;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return 0;
    MeshPtr other = TModel::LoadAnimKQF(file, nullptr);
    if (!other) return 0;
    auto* self = dynamic_cast<TMesh*>(this);
    if (!self || anim == 0 || other->anim == 0) {
        other->FreeEntity();
        return 0;
    }
    const int old_last = anim_seqs_last[0];
    const int added = other->anim_seqs_last[0];
    ++no_seqs;
    anim_seqs_first.resize(size_t(no_seqs) + 1, 0);
    anim_seqs_last.resize(size_t(no_seqs) + 1, 0);
    // The new sequence begins on the old last frame, because append drops that entry and puts the
    // loaded first frame in its place. An old range 0..50 and a loaded one of 20 frames give
    // 50..70.
    anim_seqs_first[size_t(no_seqs)] = old_last;
    anim_seqs_last[size_t(no_seqs)] = old_last + added;
    // Sequence 0 spans all the frames, so it grows by the loaded length.
    anim_seqs_last[0] += added;
    for (const EntityPtr& e : self->bones) {
        auto* bone = dynamic_cast<TBone*>(e.get());
        if (!bone || !bone->keys) continue;
        // Bones are matched by name; one without a counterpart, or whose counterpart has no keys,
        // keeps its own as they are.
        auto src = std::dynamic_pointer_cast<TBone>(other->FindChild(bone->name));
        if (!src || !src->keys) continue;
        // Keys shared with copies of the model stay as they are.
        if (bone->keys.use_count() > 1) bone->keys = bone->keys->Copy();
        TAnimationKeys& k = *bone->keys;
        const TAnimationKeys& o = *src->keys;
        auto append = [](auto& dst, const auto& from) {
            if (!dst.empty()) dst.pop_back();
            dst.insert(dst.end(), from.begin(), from.end());
        };
        append(k.flags, o.flags);
        append(k.px, o.px); append(k.py, o.py); append(k.pz, o.pz);
        append(k.sx, o.sx); append(k.sy, o.sy); append(k.sz, o.sz);
        append(k.qw, o.qw); append(k.qx, o.qx); append(k.qy, o.qy); append(k.qz, o.qz);
        k.frames = anim_seqs_last[0];
    }
    other->FreeEntity();
    return no_seqs;
}

} // namespace e3d
