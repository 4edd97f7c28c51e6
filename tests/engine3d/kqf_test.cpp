// The kqf reader on files the writer makes: every rule of the format, and
// damaged files that must give nothing, one log line and an empty world.
#include "engine_fixture.h"

#include "app/applog.h"
#include "engine3d/maths/quaternion.h"
#include "engine3d/scene/bone.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"
#include "platform/pixmap.h"
#include "support/test_support.h"
#include "kqf/kqf_writer.h"

#include <cmath>
#include <cstring>
#include <functional>

using namespace e3d;

namespace {

// The texture coordinates repeat x and y, so a test can predict u and v from the position: V(3, 1,
// 0) gives u 3 and v 1. Fields not set here keep the writer's defaults, so a test that needs a
// colour or a normal sets it itself.
kqf::Vertex V(float x, float y, float z)
{
    kqf::Vertex v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.uv = {x, y};
    return v;
}

// A root mesh over a pool of 8 vertices: 0..3 for brush 0, 4..7 for brush 1.
kqf::Model TwoBrushes(int32_t second_brush)
{
    kqf::Model m;
    kqf::Brush a, b;
    a.name = "Red";
    a.red = 1; a.green = 0; a.blue = 0;
    b.name = "Blue";
    b.red = 0; b.green = 0; b.blue = 1;
    m.brushes = {a, b};
    m.root.name = "Root";
    m.root.kind = kqf::Kind::Mesh;
    // x is the pool index, which lets a test tell from a loaded x which pool vertex it came from;
    // y alternates between 0 and 1 so the triangles have area, and z is 0 so the mesh is flat.
    for (int i = 0; i < 8; ++i) m.root.mesh.verts.push_back(V(float(i), float(i % 2), 0));
    m.root.mesh.runs.push_back({0, {{0, 1, 2}, {1, 3, 2}}});
    // With second_brush 0 both runs share a brush and load as one surface of 8 vertices; with 1
    // they load as two surfaces of 4.
    m.root.mesh.runs.push_back({second_brush, {{4, 5, 6}, {5, 7, 6}}});
    return m;
}

// Save turns a model into bytes, SaveBytes puts bytes on disk and returns the path, and Load reads
// that path back while collecting log lines. Tests of damaged files skip Save and hand altered
// bytes to SaveBytes.
class KqfTest : public EngineTest {
protected:
    testsupport::TempDir dir;
    // Holds the lines of the latest Load only, so a test must check it before loading again.
    std::vector<std::string> log;

    std::string Save(const kqf::Model& m, const std::string& name = "model.kqf")
    {
        kqf::WriteResult r = kqf::Write(m);
        // This is an EXPECT because gtest's ASSERT macros need a function that returns void. A
        // refused model is therefore still saved, and the test goes on to load the result.
        EXPECT_TRUE(r.ok()) << r.error;
        return SaveBytes(r.bytes, name);
    }
    std::string SaveBytes(const std::vector<uint8_t>& b, const std::string& name = "model.kqf")
    {
        // The string is built from a pair of iterators, so zero bytes inside the file are kept.
        // Two saves under the same name replace each other; a test that wants both files passes a
        // second name.
        testsupport::writeFile(dir.path() / name, std::string(b.begin(), b.end()));
        return (dir.path() / name).string();
    }
    MeshPtr Load(const std::string& path, const EntityPtr& parent = nullptr)
    {
        log.clear();
        // The callback captures this fixture, so the mode is set back to 0 before Load returns. An
        // early return added between the two calls would leave it installed.
        AppLogMode(1, [this](const std::string& l) {
            // Only lines that begin with "Logging" are dropped, which keeps them out of the tests
            // that expect exactly one line per failed load.
            if (l.find("Logging") != 0) log.push_back(l);
        });
        MeshPtr m = TModel::LoadAnimKQF(path, parent);
        AppLogMode(0);
        return m;
    }
};

} // namespace

TEST_F(KqfTest, OneMeshIsTrimmedAndPaintedWithItsBrush)
{
    kqf::Model m = TwoBrushes(0);
    // The mesh gets Blue while its run keeps Red, so the two brushes can be told apart after
    // loading.
    m.root.mesh.brush = 1;
    m.root.mesh.runs.pop_back();
    m.root.mesh.runs[0].tris = {{1, 2, 3}};   // vertices 1..3 of 8
    MeshPtr mesh = Load(Save(m));
    ASSERT_NE(mesh, nullptr) << (log.empty() ? "" : log[0]);
    EXPECT_EQ(mesh->EntityClass(), "Mesh");
    EXPECT_EQ(mesh->EntityName(), "Root");
    ASSERT_EQ(mesh->CountSurfaces(), 1);
    // Surfaces are counted from 1 here, but vertices, triangles and triangle corners from 0.
    SurfacePtr s = mesh->GetSurface(1);
    EXPECT_EQ(s->CountVertices(), 3);
    // Indices are rebased to the first vertex used: pool indices 1, 2, 3 become 0, 1, 2, so corner
    // 0 gives 1 - 1 = 0 and corner 2 gives 3 - 1 = 2.
    EXPECT_EQ(s->TriangleVertex(0, 0), 0);
    EXPECT_EQ(s->TriangleVertex(0, 2), 2);
    EXPECT_EQ(s->VertexX(0), 1.0f);
    // vmin and vmax keep the range in pool numbering, before rebasing.
    EXPECT_EQ(s->vmin, 1);
    EXPECT_EQ(s->vmax, 3);
    // The mesh brush is blue; the surface brush (red) is painted after it.
    EXPECT_EQ(mesh->brush->blue, 1.0f);
    EXPECT_EQ(s->brush->red, 1.0f);
    EXPECT_EQ(s->brush->name, "Red");
    EXPECT_TRUE(log.empty());
}

TEST_F(KqfTest, TriangleRunsSplitByBrush)
{
    MeshPtr two = Load(Save(TwoBrushes(1)));
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->CountSurfaces(), 2);
    for (int i = 1; i <= 2; ++i) {
        SurfacePtr s = two->GetSurface(i);
        EXPECT_EQ(s->CountVertices(), 4) << i;
        EXPECT_EQ(s->CountTriangles(), 2) << i;
        EXPECT_EQ(s->TriangleVertex(0, 0), 0) << i;   // rebased to 0
        // Corner 1 of the second triangle is pool vertex 3 in the first surface and 7 in the
        // second; the latter is rebased as 7 - 4 = 3, so both surfaces give the same answer.
        EXPECT_EQ(s->TriangleVertex(1, 1), 3) << i;
    }
    EXPECT_EQ(two->GetSurface(2)->VertexX(0), 4.0f);
    EXPECT_EQ(two->GetSurface(2)->brush->name, "Blue");

    // Both runs now name brush 0, so their 4 + 4 vertices and 2 + 2 triangles must end up in a
    // single surface.
    MeshPtr one = Load(Save(TwoBrushes(0), "one.kqf"));
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->CountSurfaces(), 1);
    EXPECT_EQ(one->GetSurface(1)->CountVertices(), 8);
    EXPECT_EQ(one->GetSurface(1)->CountTriangles(), 4);
}

TEST_F(KqfTest, VertexValuesNormalsAndColours)
{
    // Without normals: smoothed after the last run; a flat quad faces -z (towards the caller).
    MeshPtr smooth = Load(Save(TwoBrushes(1)));
    ASSERT_NE(smooth, nullptr);
    SurfacePtr s = smooth->GetSurface(2);
    // The quad lies in the xy plane, so a unit normal has all its length in z. fabs accepts either
    // sign. Both surfaces are checked, because smoothing has to reach the one from the last run as
    // well as the first.
    EXPECT_NEAR(std::fabs(s->VertexNZ(0)), 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(smooth->GetSurface(1)->VertexNZ(0)), 1.0f, 1e-5f);

    kqf::Model m = TwoBrushes(0);
    // Flags 3 stores a normal and a colour with each vertex, so the loader has normals to keep and
    // does not compute its own.
    m.root.mesh.flags = 3;
    m.root.mesh.runs.pop_back();
    m.root.mesh.verts[0].r = 1;
    m.root.mesh.verts[0].g = 0.5f;
    m.root.mesh.verts[0].b = 0;
    m.root.mesh.verts[0].a = 1;
    // Triangle 0 1 2 spans (0,0,0), (1,1,0) and (2,0,2), whose own normal points along (2, -2,
    // -2). An x of exactly 1 after loading can therefore only come from the file.
    m.root.mesh.verts[0].nx = 1;
    m.root.mesh.verts[0].nz = 0;
    m.root.mesh.verts[2].z = 2;
    MeshPtr coloured = Load(Save(m, "c.kqf"));
    ASSERT_NE(coloured, nullptr);
    s = coloured->GetSurface(1);
    EXPECT_FLOAT_EQ(s->vert_col[0], 1.0f);
    EXPECT_FLOAT_EQ(s->vert_col[1], 0.5f);
    EXPECT_FLOAT_EQ(s->vert_col[2], 0.0f);
    EXPECT_FLOAT_EQ(s->vert_col[3], 1.0f);
    EXPECT_EQ(s->VertexNX(0), 1.0f);   // as written: not smoothed
    EXPECT_EQ(s->VertexZ(2), 2.0f);
    // The stored coordinates have z negated and VertexZ turns it back, so the same vertex reads 2
    // through the accessor and -2 in the array. With three floats per vertex, z of vertex 2 is at
    // index 2 * 3 + 2 = 8.
    EXPECT_EQ(s->vert_coords[2 * 3 + 2], -2.0f);
    EXPECT_EQ(s->VertexU(3), 3.0f);
    EXPECT_EQ(s->VertexV(3), 1.0f);
}

TEST_F(KqfTest, TexturesAreLoadedFromTheModelFolder)
{
    PixmapPtr p = CreatePixmap(4, 4, PF_RGB888);
    // The model names the texture by bare file name, so the picture has to lie in the folder the
    // model is saved to.
    ASSERT_TRUE(SavePixmapPNG(p, (dir.path() / "skin.png").string()));
    kqf::Model m = TwoBrushes(0);
    m.root.mesh.runs.pop_back();
    // The flags are 65536 + 9: the loader takes the 65536 bit out and reports it as coords 1,
    // leaving flags 9. The last value is a rotation in radians, which becomes an angle of 180
    // degrees.
    m.textures.push_back({"skin.png", 65545, 3, 0.25f, 0.5f, 2, 3, 3.14159265f});
    // Layer 1 is deliberately empty: -1 still takes up a layer, so the brush counts 2 textures
    // while tex[1] is null.
    m.brushes[0].tex = {0, -1};
    MeshPtr mesh = Load(Save(m));
    ASSERT_NE(mesh, nullptr) << log[0];
    TexturePtr t = mesh->GetSurface(1)->brush->tex[0];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->flags, 9);
    EXPECT_EQ(t->coords, 1);
    EXPECT_EQ(t->blend, 3);
    EXPECT_NEAR(t->angle, 180.0f, 1e-4f);
    EXPECT_EQ(t->u_pos, 0.25f);
    EXPECT_EQ(t->v_scale, 3.0f);
    EXPECT_EQ(mesh->GetSurface(1)->brush->no_texs, 2);
    EXPECT_EQ(mesh->GetSurface(1)->brush->tex[1], nullptr);
}

TEST_F(KqfTest, NodesNestAndComposeTheirMatrices)
{
    kqf::Model m = TwoBrushes(0);
    m.root.pos[2] = 5;
    kqf::Node a, b;
    a.name = "Arm";
    a.pos[0] = 1;
    b.name = "Hand";
    b.pos[1] = 2;
    b.kind = kqf::Kind::Mesh;
    b.mesh = m.root.mesh;
    // Children are stored by value, so each node must be complete before it is pushed: Hand into
    // Arm here, then Arm into the root. A later change to a or b would not reach the model.
    a.children.push_back(b);            // a plain node: an empty mesh
    m.root.children.push_back(a);
    EntityPtr holder = TMesh::CreateMesh();
    holder->PositionEntity(0, 10, 0);
    MeshPtr root = Load(Save(m), holder);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetParent(), holder);
    // The engine keeps z negated in pz, and EntityZ gives the file's sign back.
    EXPECT_EQ(root->pz, -5.0f);
    EXPECT_EQ(root->EntityZ(), 5.0f);
    EXPECT_EQ(root->rx, 0.0f);
    EXPECT_EQ(root->ry, 0.0f);
    EXPECT_EQ(root->rz, 0.0f);
    ASSERT_EQ(root->CountChildren(), 1);
    EntityPtr arm = root->GetChild(1);
    EXPECT_EQ(arm->EntityName(), "Arm");
    EXPECT_EQ(arm->EntityClass(), "Mesh");
    ASSERT_EQ(arm->CountChildren(), 1);
    EntityPtr hand = arm->GetChild(1);
    EXPECT_EQ(hand->EntityName(), "Hand");
    // With argument 1 the position is global and sums the chain: x is 1 from Arm, y is 10 from the
    // holder plus 2 from Hand, and z is 5 from the root.
    EXPECT_NEAR(hand->EntityX(1), 1.0f, 1e-5f);
    EXPECT_NEAR(hand->EntityY(1), 12.0f, 1e-5f);
    EXPECT_NEAR(hand->EntityZ(1), 5.0f, 1e-5f);
    // The four are the holder, Root, Arm and Hand, so the load leaves no helper entities behind.
    EXPECT_EQ(TEntity::entity_list.size(), 4u);
}

TEST_F(KqfTest, BonesWeightsAndKeys)
{
    kqf::Model m = TwoBrushes(0);
    m.root.mesh.runs.pop_back();
    m.root.mesh.runs[0].tris = {{0, 1, 2}, {1, 3, 2}};
    m.root.anim = kqf::Anim{0, 4, 30};
    // Five bones pull on vertex 2, but a vertex keeps four. Sorted by strength they are bone 2
    // (0.4), 4 (0.3), 3 (0.2) and 1 (0.1); bone 5 with 0.05 is the one dropped.
    const float weights[5] = {0.1f, 0.4f, 0.2f, 0.3f, 0.05f};
    for (int i = 0; i < 5; ++i) {
        kqf::Node b;
        b.name = "b" + std::to_string(i + 1);
        b.kind = kqf::Kind::Bone;
        b.pos[2] = 1;
        b.bone.weights = {{2, weights[i]}, {7, 1.0f}};   // vertex 7 lies outside the surface
        if (i == 0) {
            kqf::Key k;
            k.frame = 3;
            k.p[2] = 2;
            // The same frame is given twice, first with flags 1 for the position and then with
            // flags 4 for the rotation. The loader must merge them into one frame with flags 1 + 4
            // = 5, not let the second run replace the first.
            b.bone.keys.push_back({1, {k}});
            k.q[0] = 1;
            k.q[3] = 0.5f;
            b.bone.keys.push_back({4, {k}});
        }
        m.root.children.push_back(b);
    }
    // A bone under a bone composes its bind matrix with the parent bone only.
    kqf::Node child;
    child.name = "tip";
    child.kind = kqf::Kind::Bone;
    child.pos[1] = 3;
    // This goes under b5, the last bone, and must follow the loop because children[4] does not
    // exist before it.
    m.root.children[4].children.push_back(child);

    MeshPtr mesh = Load(Save(m));
    ASSERT_NE(mesh, nullptr) << log[0];
    EXPECT_EQ(mesh->anim, 1);
    EXPECT_EQ(mesh->anim_seqs_last[0], 4);
    ASSERT_EQ(mesh->anim_surf_list.size(), 1u);
    const TSurface& as = *mesh->anim_surf_list.front();
    // Bone numbers stored on vertices start at 1, so number 2 means mesh->bones[1].
    EXPECT_EQ(as.vert_bone1_no[2], 2);
    EXPECT_EQ(as.vert_bone2_no[2], 4);
    EXPECT_EQ(as.vert_bone3_no[2], 3);
    EXPECT_EQ(as.vert_bone4_no[2], 1);
    EXPECT_FLOAT_EQ(as.vert_weight1[2], 0.4f);
    EXPECT_FLOAT_EQ(as.vert_weight4[2], 0.1f);

    // Bones are numbered in file order: b1..b5, then tip.
    ASSERT_EQ(mesh->no_bones, 6);
    auto b1 = std::dynamic_pointer_cast<TBone>(mesh->bones[0]);
    auto tip = std::dynamic_pointer_cast<TBone>(mesh->bones[5]);
    ASSERT_TRUE(b1 && tip);
    EXPECT_EQ(b1->EntityClass(), "Bone");
    EXPECT_EQ(tip->EntityName(), "tip");
    ASSERT_EQ(b1->keys->frames, 4);
    EXPECT_EQ(b1->keys->flags[3], 5);
    // A frame without a key has flags 0, which tells it apart from a key that holds zeros.
    EXPECT_EQ(b1->keys->flags[0], 0);
    // Positions are mirrored in z, so 2 becomes -2. Of the quaternion, w and z change sign: (w 1,
    // z 0.5) is kept as (-1, -0.5). The key arrays are indexed by frame number, so frame 3 is at
    // [3].
    EXPECT_EQ(b1->keys->pz[3], -2.0f);
    EXPECT_EQ(b1->keys->qw[3], -1.0f);
    EXPECT_EQ(b1->keys->qz[3], -0.5f);
    EXPECT_EQ(b1->n_pz, -1.0f);
    // tip's bind matrix: its own translation after b5's, not the mesh's.
    EXPECT_NEAR(tip->mat.grid[3][1], 3.0f, 1e-5f);
    // Row 3 of the grid holds the translation, and its z is b5's file value 1 negated. The inverse
    // matrix has to undo it, hence +1 below.
    EXPECT_NEAR(tip->mat.grid[3][2], -1.0f, 1e-5f);
    ASSERT_NE(tip->inv_mat, nullptr);
    EXPECT_NEAR(tip->inv_mat->grid[3][2], 1.0f, 1e-5f);
    EXPECT_EQ(tip->GetParent(), mesh->bones[4]);
}

TEST_F(KqfTest, CutAtEveryByteGivesNothing)
{
    // The picture exists so that the texture reference can be resolved when the uncut file is
    // loaded.
    ASSERT_TRUE(SavePixmapPNG(CreatePixmap(4, 4, PF_RGB888), (dir.path() / "skin.png").string()));
    kqf::Model m = TwoBrushes(1);
    // Textures, a layered brush, animation, a bone, weights and a key are all added so that the
    // cuts fall inside many kinds of chunk, not just the mesh.
    m.textures.push_back({"skin.png"});
    m.brushes[1].tex = {0};
    m.root.anim = kqf::Anim{0, 2, 30};
    kqf::Node b;
    b.name = "b";
    b.kind = kqf::Kind::Bone;
    b.bone.weights = {{1, 0.5f}};
    b.bone.keys.push_back({1, {kqf::Key{1}}});
    m.root.children.push_back(b);
    const kqf::WriteResult r = kqf::Write(m);
    ASSERT_TRUE(r.ok());
    // The uncut file must load, which ties each failure in the loop to the cut itself.
    ASSERT_NE(Load(SaveBytes(r.bytes)), nullptr);
    // The world still holds the mesh just loaded and has to be emptied, or the entity_list checks
    // in the loop would fail from the first cut on.
    TGlobal::ClearWorld(1, 1, 1);
    // n is the number of bytes kept, from an empty file up to one byte short of the whole.
    for (size_t n = 0; n < r.bytes.size(); ++n) {
        const std::string path = SaveBytes(std::vector<uint8_t>(r.bytes.begin(), r.bytes.begin() + std::ptrdiff_t(n)));
        EXPECT_EQ(Load(path), nullptr) << n;
        EXPECT_EQ(log.size(), 1u) << n;
        if (!log.empty()) EXPECT_NE(log[0].find(path + ": byte "), std::string::npos) << log[0];
        EXPECT_TRUE(TEntity::entity_list.empty()) << n;
    }
}

TEST_F(KqfTest, DamagedFilesGiveNothing)
{
    const std::vector<uint8_t> good = kqf::Write(TwoBrushes(1)).bytes;
    const std::string s(good.begin(), good.end());
    // Overwrites four bytes in place, so the file keeps its length and the offsets found below
    // stay valid for each case. memcpy is used because a field can start at an unaligned offset.
    auto put = [](std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); };
    // Each tag is followed by a four-byte size, so a chunk's content starts at tag + 8: the run's
    // brush for TRIS, with its first vertex index at + 12, the mesh brush for MESH, and the layer
    // count for BRUS.
    const size_t tris = s.find("TRIS"), brus = s.find("BRUS"), mesh = s.find("MESH");
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"bad tag", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "byte 0: not a kqf file"},
        {"version 100", [&](std::vector<uint8_t>& b) { put(b, 8, 100); }, "byte 8: version 100 is not supported"},
        {"vertex 70000", [&](std::vector<uint8_t>& b) { put(b, tris + 12, 70000); }, "vertex 70000 out of range"},
        {"brush 99", [&](std::vector<uint8_t>& b) { put(b, tris + 8, 99); }, "brush 99 out of range"},
        {"mesh brush 99", [&](std::vector<uint8_t>& b) { put(b, mesh + 8, 99); }, "brush 99 out of range"},
        {"nine layers", [&](std::vector<uint8_t>& b) { put(b, brus + 8, 9); }, "9 texture layers (at most 8)"},
        {"chunk size past the end", [&](std::vector<uint8_t>& b) { put(b, tris + 4, 1 << 30); },
         "TRIS chunk runs past the end of the file"},
    };
    for (const Case& c : cases) {
        // Damage is done to a fresh copy, so one case cannot hide the next.
        std::vector<uint8_t> b = good;
        c.damage(b);
        EXPECT_EQ(Load(SaveBytes(b)), nullptr) << c.what;
        // This must be an ASSERT, since the next line reads log[0].
        ASSERT_EQ(log.size(), 1u) << c.what;
        EXPECT_NE(log[0].find(c.reason), std::string::npos) << c.what << ": " << log[0];
        EXPECT_TRUE(TEntity::entity_list.empty()) << c.what;
    }

    // Frames patched up after writing: 21 bones of 100001 key frames each are refused.
    kqf::Model boned = TwoBrushes(1);
    boned.root.anim = kqf::Anim{0, 0, 30};
    kqf::Node bone;
    bone.kind = kqf::Kind::Bone;
    for (int i = 0; i < 21; ++i) boned.root.children.push_back(bone);
    std::vector<uint8_t> many = kqf::Write(boned).bytes;
    const size_t anim = std::string(many.begin(), many.end()).find("ANIM");
    // The frame count is the second value in ANIM. A count of 100000 means frames 0..100000, so 21
    // bones need 21 * 100001 = 2100021 key frames. The bones carry no keys; the bone and frame
    // counts alone must trigger the refusal.
    put(many, anim + 12, 100000);
    EXPECT_EQ(Load(SaveBytes(many)), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("bone keys need more than 2000000 frames"), std::string::npos) << log[0];
    EXPECT_TRUE(TEntity::entity_list.empty());

    // Deeper than 100 levels: the writer refuses it, so nest NODE chunks by hand.
    std::vector<uint8_t> deep(good.begin(), good.begin() + 12);
    // One level is 8 bytes of tag and size, 1 byte ending an empty name, and 40 bytes of fixed
    // node values.
    const size_t level_bytes = 8 + 1 + 40;
    for (int i = 0; i < 101; ++i) {
        const size_t at = deep.size();
        deep.insert(deep.end(), {'N', 'O', 'D', 'E', 0, 0, 0, 0});
        // A NODE's size covers all levels nested in it but not its own 8 header bytes: the
        // outermost gets 101 * 49 - 8 = 4941 and the innermost 49 - 8 = 41.
        put(deep, at + 4, int32_t((101 - i) * level_bytes - 8));
        deep.resize(deep.size() + 41, 0);
    }
    // The file size can be set only after the levels are in place; like a chunk size it leaves out
    // the first 8 bytes.
    put(deep, 4, int32_t(deep.size() - 8));
    EXPECT_EQ(Load(SaveBytes(deep)), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("nodes nest deeper than 100 levels"), std::string::npos) << log[0];
    EXPECT_TRUE(TEntity::entity_list.empty());

    // A second root NODE.
    std::vector<uint8_t> twice = good;
    const size_t node = s.find("NODE");
    // Copies everything from the root NODE to the end of the file, so the added root is itself
    // well formed and only its presence is wrong.
    twice.insert(twice.end(), good.begin() + std::ptrdiff_t(node), good.end());
    EXPECT_EQ(Load(SaveBytes(twice)), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("a second root NODE"), std::string::npos) << log[0];
    EXPECT_TRUE(TEntity::entity_list.empty());

    // Missing: nothing and a log line here; LoadAnimMesh gives its cube.
    EXPECT_EQ(Load((dir.path() / "absent.kqf").string()), nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(KqfTest, LoadMeshAndLoadAnimMeshUseTheReader)
{
    const std::string good = Save(TwoBrushes(1));
    EntityPtr anim = TMesh::LoadAnimMesh(good);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<TMesh>(anim)->CountSurfaces(), 2);
    auto merged = std::dynamic_pointer_cast<TMesh>(TMesh::LoadMesh(good));
    ASSERT_NE(merged, nullptr);
    // LoadMesh is checked by its vertex total: 4 from each of the two runs.
    EXPECT_EQ(merged->CountVertices(), 8);

    std::vector<uint8_t> bad = kqf::Write(TwoBrushes(1)).bytes;
    bad[0] = 'X';
    const std::string damaged = SaveBytes(bad, "bad.kqf");
    // The meshes loaded above stay in the world, so failure is judged by an unchanged count, not
    // by an empty list.
    const size_t before = TEntity::entity_list.size();
    AppLogMode(1, [](const std::string&) {});
    // Here the file exists but is damaged, and both loaders must then return null and leave
    // nothing in the world.
    EXPECT_EQ(TMesh::LoadAnimMesh(damaged), nullptr);
    EXPECT_EQ(TMesh::LoadMesh(damaged), nullptr);
    AppLogMode(0);
    EXPECT_EQ(TEntity::entity_list.size(), before);
}
