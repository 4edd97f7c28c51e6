// Keyframe and skeletal animation on models the kqf writer makes: key search
// and interpolation, the playback modes of the world update, transitions,
// sequences, skinning and its deferral, and repeatability.
#include "engine_fixture.h"

#include "engine3d/engine_api.h"
#include "engine3d/maths/quaternion.h"
#include "engine3d/scene/animation.h"
#include "engine3d/scene/bone.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"
#include "support/test_support.h"
#include "kqf/kqf_writer.h"

#include <cmath>
#include <cstring>
#include <functional>

using namespace e3d;

namespace {

kqf::Key PosKey(int frame, float x)
{
    kqf::Key k;
    k.frame = frame;
    k.p[0] = x;
    return k;
}

kqf::Key RotKey(int frame, float w, float x, float y, float z)
{
    kqf::Key k;
    k.frame = frame;
    k.q[0] = w; k.q[1] = x; k.q[2] = y; k.q[3] = z;
    return k;
}

// A quad mesh with `bones` flat bones under it; every vertex is weighted to
// bone 1 unless a test changes it.
kqf::Model Skinned(int frames, int bones, const std::function<void(int, kqf::Node&)>& keys = nullptr)
{
    kqf::Model m;
    m.root.name = "Body";
    m.root.kind = kqf::Kind::Mesh;
    for (int i = 0; i < 4; ++i) {
        kqf::Vertex v;
        v.x = float(i % 2);
        v.y = float(i / 2);
        v.z = 0.5f;
        v.uv = {0, 0};
        m.root.mesh.verts.push_back(v);
    }
    m.root.mesh.runs.push_back({-1, {{0, 1, 2}, {1, 3, 2}}});
    m.root.anim = kqf::Anim{0, frames, 30};
    for (int b = 1; b <= bones; ++b) {
        kqf::Node n;
        n.name = "bone" + std::to_string(b);
        n.kind = kqf::Kind::Bone;
        if (b == 1) n.bone.weights = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
        if (keys) keys(b, n);
        m.root.children.push_back(n);
    }
    return m;
}

// Bone 1 has a position key on every frame with x = the frame number, so the
// bone's x shows the frame posed.
kqf::Model FrameCounter(int frames)
{
    return Skinned(frames, 1, [frames](int, kqf::Node& n) {
        kqf::Keys k{1, {}};
        for (int f = 0; f <= frames; ++f) k.keys.push_back(PosKey(f, float(f)));
        n.bone.keys.push_back(k);
    });
}

// Four bones moving and turning over 30 frames, every vertex weighed to each.
kqf::Model FourMovingBones()
{
    const float s = std::sqrt(0.5f);
    return Skinned(30, 4, [s](int b, kqf::Node& n) {
        n.pos[1] = float(b);
        n.bone.keys.push_back({1, {PosKey(0, 0), PosKey(15, float(b)), PosKey(30, 0)}});
        n.bone.keys.push_back({4, {RotKey(0, 1, 0, 0, 0), RotKey(20, s, 0, 0, s)}});
        n.bone.weights = {{0, 0.5f}, {1, 0.3f}, {2, 1.0f / float(b)}, {3, 0.25f}};
    });
}

// Every bone matrix and every skinned vertex of mesh, skinned now.
void AppendSkin(TMesh& mesh, std::vector<float>& out)
{
    TAnimation::Skin(mesh);
    for (const EntityPtr& e : mesh.bones) {
        const TMatrix& t = static_cast<TBone&>(*e).tform_mat;
        out.insert(out.end(), t.Data(), t.Data() + 16);
    }
    for (const SurfacePtr& as : mesh.anim_surf_list)
        out.insert(out.end(), as->vert_coords.begin(), as->vert_coords.begin() + as->no_verts * 3);
}

class AnimationTest : public EngineTest {
protected:
    testsupport::TempDir dir;

    MeshPtr Load(const kqf::Model& m, const std::string& name = "anim.kqf")
    {
        const std::string path = Save(m, name);
        MeshPtr mesh = TModel::LoadAnimKQF(path);
        EXPECT_NE(mesh, nullptr);
        return mesh;
    }
    std::string Save(const kqf::Model& m, const std::string& name)
    {
        kqf::WriteResult r = kqf::Write(m);
        EXPECT_TRUE(r.ok()) << r.error;
        testsupport::writeFile(dir.path() / name, std::string(r.bytes.begin(), r.bytes.end()));
        return (dir.path() / name).string();
    }
    static TBone& Bone(const MeshPtr& m, int n) { return static_cast<TBone&>(*m->bones[size_t(n - 1)]); }
    // The frames posed by n world updates, read from the frame counter bone.
    static std::vector<float> Posed(const MeshPtr& m, int n, float step = 1)
    {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            Bone(m, 1).px = -99;
            TGlobal::UpdateWorld(step);
            out.push_back(Bone(m, 1).px);
        }
        return out;
    }
    void TearDown() override
    {
        TAnimation::deferred_skinning = true;
        TGlobal::update_trace = nullptr;
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(AnimationTest, KeySearchInterpolatesWrapsAndClamps)
{
    // Bone 1: positions at 0 and 10 (range 0..12); rotations at 0 and 10.
    // Bone 2: a single rotation key at 4. Bone 3: no rotation keys at all.
    const float s = std::sqrt(0.5f);
    MeshPtr m = Load(Skinned(12, 3, [&](int b, kqf::Node& n) {
        if (b == 1) {
            n.bone.keys.push_back({1, {PosKey(0, 2), PosKey(10, 12)}});
            n.bone.keys.push_back({4, {RotKey(0, 1, 0, 0, 0), RotKey(10, s, 0, s, 0)}});
        } else if (b == 2) {
            n.bone.keys.push_back({4, {RotKey(4, s, s, 0, 0)}});
        } else {
            n.rot[0] = 0.8f; n.rot[1] = 0.6f;
        }
    }));
    ASSERT_TRUE(m);
    TBone& b1 = Bone(m, 1);
    TBone& b2 = Bone(m, 2);
    TBone& b3 = Bone(m, 3);
    const TAnimationKeys& k = *b1.keys;

    TAnimation::AnimateMesh(*m, 5, 0, 12);
    EXPECT_FLOAT_EQ(b1.kx, 7);
    float cx, cy, cz, cw;
    TQuaternion::Slerp(k.qx[0], k.qy[0], k.qz[0], k.qw[0], k.qx[10], k.qy[10], k.qz[10], k.qw[10], cx, cy, cz, cw, 0.5f);
    EXPECT_FLOAT_EQ(b1.kqw, cw);
    EXPECT_FLOAT_EQ(b1.kqy, cy);
    EXPECT_EQ(m->anim_render, 1);
    // Bone 2's only key rules everywhere; bone 3 takes its rest quaternion as stored.
    for (float f : {0.0f, 4.0f, 9.5f}) {
        TAnimation::AnimateMesh(*m, f, 0, 12);
        EXPECT_FLOAT_EQ(b2.kqw, b2.keys->qw[4]) << f;
        EXPECT_FLOAT_EQ(b2.kqx, b2.keys->qx[4]) << f;
        EXPECT_EQ(b3.kqw, b3.n_qw);
        EXPECT_EQ(b3.kqx, b3.n_qx);
    }

    // On a key frame: the key.
    TAnimation::AnimateMesh(*m, 10, 0, 12);
    EXPECT_FLOAT_EQ(b1.kx, 12);
    EXPECT_FLOAT_EQ(b1.kqw, k.qw[10]);
    // Past the range's last key: the next key is the range's first, at a
    // negative distance, so the position runs on beyond the last key.
    TAnimation::AnimateMesh(*m, 11, 0, 12);
    EXPECT_FLOAT_EQ(b1.kx, 12 + 1 * (2 - 12) / (1.0f - 11.0f));
    // Clamping to the range.
    TAnimation::AnimateMesh(*m, 40, 0, 10);
    EXPECT_FLOAT_EQ(b1.kx, 12);
    TAnimation::AnimateMesh(*m, -3, 0, 10);
    EXPECT_FLOAT_EQ(b1.kx, 2);
    // The bone's fields follow the pose.
    EXPECT_FLOAT_EQ(b1.px, 2);
    EXPECT_FLOAT_EQ(b1.mat2.grid[3][0], 2);
}

TEST_F(AnimationTest, PlaybackModes)
{
    MeshPtr m = Load(FrameCounter(10));
    ASSERT_TRUE(m);
    // Mode 1 (loop) on 0..10: frame 0 once, then 1 (10 + 1 - 10).
    m->Animate(1, 1, 0, 0);
    EXPECT_EQ(Posed(m, 13), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    EXPECT_EQ(m->Animating(), 1);

    // Mode 2 (ping-pong) on 0..2: the turn at the top within one update, the
    // first frame twice at the bottom.
    const int seq = m->ExtractAnimSeq(0, 2, 0);
    m->Animate(2, 1, seq, 0);
    EXPECT_EQ(Posed(m, 11), (std::vector<float>{0, 1, 2, 1, 0, 0, 1, 2, 1, 0, 0}));

    // Mode 3 (once) with last 10: stops, then poses 10 once more and idles.
    m->Animate(3, 4, 0, 0);
    EXPECT_EQ(Posed(m, 3), (std::vector<float>{0, 4, 8}));
    EXPECT_EQ(m->Animating(), 0);
    EXPECT_EQ(m->anim_update, 1);
    EXPECT_EQ(Posed(m, 1), (std::vector<float>{10}));
    EXPECT_EQ(m->anim_update, 0);
    EXPECT_EQ(Posed(m, 1), (std::vector<float>{-99}));   // idle: nothing posed

    // Mode 0 poses once; the step scales the speed.
    m->Animate(1, 2, 0, 0);
    EXPECT_EQ(Posed(m, 3, 0.5f), (std::vector<float>{0, 1, 2}));
    m->Animate(0, 1, seq, 0);
    EXPECT_EQ(Posed(m, 2), (std::vector<float>{0, -99}));
}

TEST_F(AnimationTest, TransitionBlendsFromTheLastPose)
{
    MeshPtr m = Load(FrameCounter(20));
    ASSERT_TRUE(m);
    const int seq = m->ExtractAnimSeq(10, 20, 0);
    m->SetAnimTime(2, 0);   // the pose a transition starts from: x = 2
    m->Animate(1, 1, seq, 5);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m->AnimTime(), 0);
        EXPECT_EQ(m->Animating(), 1);
        TGlobal::UpdateWorld(1);
        xs.push_back(Bone(m, 1).px);
        EXPECT_FLOAT_EQ(Bone(m, 1).kx, 2);   // the saved pose stays
    }
    EXPECT_EQ(xs, (std::vector<float>{2 + 0.25f * 8, 2 + 0.5f * 8, 2 + 0.75f * 8, 10}));
    TGlobal::UpdateWorld(1);
    EXPECT_FLOAT_EQ(Bone(m, 1).px, 10);
    EXPECT_FLOAT_EQ(m->AnimTime(), 1);

    // A transition of 1 is no blend: playback starts at time 0, clamped to first.
    m->Animate(3, 1, seq, 1);
    EXPECT_EQ(Posed(m, 2), (std::vector<float>{10, 10}));
}

TEST_F(AnimationTest, SequencesAndHeldTime)
{
    MeshPtr m = Load(FrameCounter(40));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ExtractAnimSeq(6, 35, 0), 1);
    EXPECT_EQ(m->anim_seqs_first[1], 6);
    EXPECT_EQ(m->anim_seqs_last[1], 35);
    EXPECT_EQ(m->ExtractAnimSeq(0, 5, 1), 2);
    EXPECT_EQ(m->anim_seqs_first[2], 6);
    EXPECT_EQ(m->anim_seqs_last[2], 11);
    const int s3 = m->ExtractAnimSeq(6, 16, 0);
    m->SetAnimTime(12, s3);
    EXPECT_FLOAT_EQ(Bone(m, 1).px, 8);   // 18 - 10
    EXPECT_FLOAT_EQ(m->AnimTime(), 2);
    EXPECT_EQ(m->Animating(), 0);
    EXPECT_EQ(m->AnimSeq(), s3);
    EXPECT_EQ(m->AnimLength(), 10);
    // A sequence the entity does not have changes nothing.
    EXPECT_EQ(m->Animate(1, 1, 99, 0), 0);
    EXPECT_EQ(m->AnimSeq(), s3);
    EXPECT_EQ(m->ExtractAnimSeq(0, 1, -1), 0);
}

TEST_F(AnimationTest, SkinningWeighsBoneTransforms)
{
    MeshPtr m = Load(Skinned(4, 5, [](int b, kqf::Node& n) {
        if (b == 3) n.bone.keys.push_back({1, {PosKey(0, 2)}});
        if (b == 5) n.bone.keys.push_back({1, {PosKey(0, 4)}});
    }));
    ASSERT_TRUE(m);
    TSurface& as = *m->anim_surf_list.front();
    const TSurface& bind = *m->surf_list->front();
    // Vertex 0: half bone 3, half bone 5. Vertex 1: no bone in the first slot.
    as.vert_bone1_no[0] = 3; as.vert_weight1[0] = 0.5f;
    as.vert_bone2_no[0] = 5; as.vert_weight2[0] = 0.5f;
    as.vert_bone3_no[0] = 0; as.vert_bone4_no[0] = 0;
    as.vert_bone1_no[1] = 0; as.vert_bone2_no[1] = 1; as.vert_weight2[1] = 1;
    as.vert_coords[3] = 7;   // what vertex 1 holds stays
    TAnimation::AnimateMesh(*m, 0, 0, 4);
    EXPECT_EQ(m->skin_pending, 1);
    TAnimation::Skin(*m);
    EXPECT_EQ(m->skin_pending, 0);
    EXPECT_FLOAT_EQ(as.vert_coords[0], bind.vert_coords[0] + 3);   // mean of +2 and +4
    EXPECT_FLOAT_EQ(as.vert_coords[1], bind.vert_coords[1]);
    EXPECT_FLOAT_EQ(as.vert_coords[3], 7);
    EXPECT_NE(as.reset_vbo & TSurface::VBO_COORDS, 0);

    // Weights are used as stored; NormaliseWeights rescales a stray sum.
    as.vert_weight2[0] = 1.5f;
    TAnimation::NormaliseWeights(*m);
    EXPECT_FLOAT_EQ(as.vert_weight1[0], 0.25f);
    EXPECT_FLOAT_EQ(as.vert_weight2[0], 0.75f);
}

TEST_F(AnimationTest, LoadAnimSeqAppendsKeysByBoneName)
{
    MeshPtr m = Load(FrameCounter(10));
    ASSERT_TRUE(m);
    // The second file: a bone of the same name, 4 frames, x = 100 + frame.
    kqf::Model more = Skinned(4, 1, [](int, kqf::Node& n) {
        kqf::Keys k{1, {}};
        for (int f = 0; f <= 4; ++f) k.keys.push_back(PosKey(f, 100.0f + float(f)));
        n.bone.keys.push_back(k);
    });
    const std::string file = Save(more, "more.kqf");
    const size_t entities = TEntity::entity_list.size();
    EXPECT_EQ(m->LoadAnimSeq(file), 1);
    EXPECT_EQ(TEntity::entity_list.size(), entities);   // the second model is gone
    EXPECT_EQ(m->anim_seqs_first[1], 10);
    EXPECT_EQ(m->anim_seqs_last[1], 14);
    EXPECT_EQ(m->anim_seqs_last[0], 14);
    EXPECT_EQ(Bone(m, 1).keys->frames, 14);
    m->SetAnimTime(0, 1);
    EXPECT_FLOAT_EQ(Bone(m, 1).px, 100);   // its frame 0 sits on the old last frame
    m->SetAnimTime(4, 1);
    EXPECT_FLOAT_EQ(Bone(m, 1).px, 104);

    // A copy shares the keys; appending to it leaves the original's alone.
    auto copy = std::dynamic_pointer_cast<TMesh>(m->CopyEntity());
    ASSERT_TRUE(copy);
    EXPECT_EQ(Bone(copy, 1).keys, Bone(m, 1).keys);
    EXPECT_EQ(copy->LoadAnimSeq(file), 2);
    EXPECT_NE(Bone(copy, 1).keys, Bone(m, 1).keys);
    EXPECT_EQ(Bone(copy, 1).keys->frames, 18);
    EXPECT_EQ(Bone(m, 1).keys->frames, 14);
    copy->FreeEntity();

    EXPECT_EQ(m->LoadAnimSeq((dir.path() / "missing.kqf").string()), 0);
    MeshPtr still = Load([] {
        kqf::Model p = Skinned(4, 0);
        p.root.anim.reset();
        return p;
    }(), "still.kqf");
    ASSERT_TRUE(still);
    EXPECT_EQ(still->LoadAnimSeq(file), 0);
    EXPECT_EQ(m->no_seqs, 1);
}

TEST_F(AnimationTest, UpdateWorldCollidesThenAnimatesAndCopiesSkinOnTheirOwn)
{
    MeshPtr m = Load(FrameCounter(10));
    ASSERT_TRUE(m);
    static std::vector<std::string> trace;
    trace.clear();
    TGlobal::update_trace = [](const char* stage) { trace.push_back(stage); };
    TGlobal::UpdateWorld(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"collisions", "animation"}));

    // A copy shares the bind pose but deforms its own vertices.
    auto copy = std::dynamic_pointer_cast<TMesh>(m->CopyEntity());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->surf_list, m->surf_list);
    m->SetAnimTime(3, 0);
    copy->SetAnimTime(7, 0);
    TAnimation::Skin(*m);
    TAnimation::Skin(*copy);
    const float bx = m->surf_list->front()->vert_coords[0];
    EXPECT_FLOAT_EQ(m->anim_surf_list.front()->vert_coords[0], bx + 3);
    EXPECT_FLOAT_EQ(copy->anim_surf_list.front()->vert_coords[0], bx + 7);
}

TEST_F(AnimationTest, DeferredSkinningMatchesImmediateAndRunsRepeat)
{
    const kqf::Model model = FourMovingBones();
    // One run: mixed modes, transitions and held times; returns every bone
    // matrix and every skinned vertex at the end.
    auto run = [&](bool deferred, int updates) {
        TGlobal::ClearWorld(1, 1, 1);
        TAnimation::deferred_skinning = deferred;
        MeshPtr a = Load(model);
        auto b = std::dynamic_pointer_cast<TMesh>(a->CopyEntity());
        const int seq = a->ExtractAnimSeq(5, 25, 0);
        a->Animate(1, 0.7f, 0, 0);
        b->Animate(2, 1.3f, seq, 3);
        std::vector<float> out;
        for (int i = 0; i < updates; ++i) {
            if (i % 37 == 11) b->Animate(3, 0.9f, 0, 4);
            if (i % 53 == 20) a->SetAnimTime(float(i % 17), seq);
            if (i % 53 == 25) a->Animate(1, 1.1f, seq, 2);
            if (i % 41 == 40) b->Animate(1, 0.5f, seq, 0);
            TGlobal::UpdateWorld(0.9f);
        }
        for (const MeshPtr& mesh : {a, b}) AppendSkin(*mesh, out);
        return out;
    };
    const std::vector<float> deferred = run(true, 100);
    const std::vector<float> immediate = run(false, 100);
    ASSERT_EQ(deferred.size(), immediate.size());
    EXPECT_EQ(0, std::memcmp(deferred.data(), immediate.data(), deferred.size() * sizeof(float)));

    const std::vector<float> first = run(true, 10000);
    const std::vector<float> second = run(true, 10000);
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
}

// Bones posed only when read show what posing at every update shows: read
// through the commands right after an update and after moves of the mesh and
// of its parent, through a pivot hung on a bone, after a copy, and at the end.
TEST_F(AnimationTest, PosingWhenReadMatchesPosingAtEveryUpdate)
{
    const kqf::Model model = FourMovingBones();
    auto run = [&](bool whenRead) {
        TGlobal::ClearWorld(1, 1, 1);
        const bool before = PoseBonesWhenRead(whenRead);
        MeshPtr a = Load(model);
        EntityPtr stand = CreatePivot();
        EntityParent(a, stand, 0);
        auto b = std::dynamic_pointer_cast<TMesh>(CopyEntity(a));
        const int seq = ExtractAnimSeq(a, 5, 25, 0);
        Animate(a, 1, 0.7f, 0, 0);
        Animate(b, 2, 1.3f, seq, 3);
        EntityPtr hung = CreatePivot(FindChild(b, "bone2"));
        PositionEntity(hung, 0.5f, 0.25f, 0);
        std::vector<float> out;
        auto read = [&](const EntityPtr& e) {
            for (float v : {EntityX(e, 1), EntityY(e, 1), EntityZ(e, 1), EntityPitch(e, 1), EntityYaw(e, 1)})
                out.push_back(v);
        };
        EntityPtr copy;
        for (int i = 0; i < 300; ++i) {
            if (i % 37 == 11) Animate(b, 3, 0.9f, 0, 4);
            if (i % 53 == 20) SetAnimTime(a, float(i % 17), seq);
            if (i % 53 == 25) Animate(a, 1, 1.1f, seq, 2);
            if (i % 41 == 40) Animate(b, 1, 0.5f, seq, 0);
            if (i % 3 == 0) TurnEntity(stand, 0, 7, 0);
            if (i % 5 == 0) MoveEntity(b, 0.1f, 0, 0.2f);
            if (i % 7 == 3) read(FindChild(b, "bone4"));
            if (i % 11 == 5) {
                TFormPoint(0, 0, 0, hung, nullptr);
                out.insert(out.end(), {TFormedX(), TFormedY(), TFormedZ()});
            }
            UpdateWorld(0.9f);
            if (i % 7 == 0) read(FindChild(a, "bone3"));
            if (i % 11 == 0) {
                TFormPoint(0, 0, 0, hung, nullptr);
                out.insert(out.end(), {TFormedX(), TFormedY(), TFormedZ()});
            }
            if (i == 150) copy = CopyEntity(a);
        }
        for (const MeshPtr& mesh : {a, b, std::dynamic_pointer_cast<TMesh>(copy)}) {
            for (int n = 1; n <= 4; ++n) read(FindChild(mesh, "bone" + std::to_string(n)));
            AppendSkin(*mesh, out);
        }
        PoseBonesWhenRead(before);
        return out;
    };
    const std::vector<float> whenRead = run(true);
    const std::vector<float> everyUpdate = run(false);
    ASSERT_EQ(whenRead.size(), everyUpdate.size());
    EXPECT_EQ(0, std::memcmp(whenRead.data(), everyUpdate.data(), whenRead.size() * sizeof(float)));
}
