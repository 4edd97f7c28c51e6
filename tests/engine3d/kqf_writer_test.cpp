// The kqf writer: refusals, the tag-aliasing nudge, sizes, determinism and
// the text description.
#include "kqf/kqf_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// A valid model of one brush and one run, which the tests then alter. It has to pass the writer
// unchanged, or a refusal could come from something other than the tested edit.
kqf::Model Quad()
{
    kqf::Model m;
    m.brushes.push_back({});
    m.root.name = "Root";
    m.root.kind = kqf::Kind::Mesh;
    for (int i = 0; i < 4; ++i) {
        kqf::Vertex v;
        // The two bits of i are the corner: 0 gives (0,0), 1 gives (1,0), 2 gives (0,1) and 3
        // gives (1,1).
        v.x = float(i & 1);
        v.y = float(i >> 1);
        v.uv = {v.x, v.y};
        m.root.mesh.verts.push_back(v);
    }
    m.root.mesh.runs.push_back({0, {{0, 1, 2}, {1, 3, 2}}});
    return m;
}

int32_t IntAt(const std::vector<uint8_t>& b, size_t at)
{
    // Copied with memcpy because the offset may be unaligned. The caller must leave at least four
    // bytes from at to the end.
    int32_t v;
    std::memcpy(&v, &b[at], 4);
    return v;
}

} // namespace

TEST(KqfWriter, RefusesWhatTheReaderCannotRead)
{
    // Each change breaks one rule of a fresh Quad, and message is the complete error text, not a
    // part of it.
    struct Case {
        const char* what;
        std::function<void(kqf::Model&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"texture named like a tag", [](kqf::Model& m) { m.textures.push_back({"NODEskin.png"}); },
         "texture 0 file \"NODEskin.png\" begins with a chunk tag"},
        {"brush named like a tag", [](kqf::Model& m) { m.brushes[0].name = "KEYS of the body"; },
         "brush 0 name \"KEYS of the body\" begins with a chunk tag"},
        {"nine layers", [](kqf::Model& m) { m.brushes[0].tex.assign(9, -1); },
         "a brush has 9 texture layers (at most 8)"},
        {"unknown texture", [](kqf::Model& m) { m.brushes[0].tex = {0}; }, "brush 0 names unknown texture 0"},
        {"unknown mesh brush", [](kqf::Model& m) { m.root.mesh.brush = 3; }, "node \"Root\" names unknown brush 3"},
        {"unknown run brush", [](kqf::Model& m) { m.root.mesh.runs[0].brush = -2; },
         "node \"Root\" triangle run 0 names unknown brush -2"},
        {"unknown vertex", [](kqf::Model& m) { m.root.mesh.runs[0].tris[0][2] = 4; },
         "node \"Root\" names unknown vertex 4"},
        {"pool too big", [](kqf::Model& m) { m.root.mesh.verts.resize(65537, m.root.mesh.verts[0]); },
         "node \"Root\" has 65537 vertices in one pool (at most 65536)"},
        {"collidable pool too big",
         [](kqf::Model& m) {
             // A collidable model has the lower limit of 32767 vertices per pool; the same 32768
             // vertices would be within the ordinary limit of 65536.
             m.collidable = true;
             m.root.mesh.verts.resize(32768, m.root.mesh.verts[0]);
         },
         "node \"Root\" has 32768 vertices in one pool (at most 32767)"},
        {"key past the frames",
         [](kqf::Model& m) {
             m.root.anim = kqf::Anim{0, 10, 30};
             kqf::Node b;
             b.name = "Hip";
             b.kind = kqf::Kind::Bone;
             // With 10 frames the valid keys are 0..10, so 11 is the first one refused.
             b.bone.keys.push_back({1, {kqf::Key{11}}});
             m.root.children.push_back(b);
         },
         "node \"Hip\" has a key at frame 11 outside 0..10"},
        {"too deep",
         [](kqf::Model& m) {
             kqf::Node* n = &m.root;
             for (int i = 0; i < 100; ++i) {
                 n->children.push_back({});
                 // n moves down to the child just added, and nothing is pushed to a vector above
                 // it afterwards, so the pointer stays valid. The root is level 0, which puts n99
                 // at level 100, one past the last allowed.
                 n = &n->children.back();
                 n->name = "n" + std::to_string(i);
             }
         },
         "node \"n99\" is nested deeper than 100 levels"},
        {"bone root", [](kqf::Model& m) { m.root.kind = kqf::Kind::Bone; }, "the root node is a bone"},
        {"set size 4", [](kqf::Model& m) { m.root.mesh.set_size = 4; },
         "node \"Root\" has texture-coordinate sets of 4 floats (1 to 3)"},
        {"version 100", [](kqf::Model& m) { m.version = 100; }, "version 100 is outside 0..99"},
        {"too many bone frames",
         [](kqf::Model& m) {
             m.root.anim = kqf::Anim{0, 100000, 30};
             kqf::Node b;
             b.kind = kqf::Kind::Bone;
             // Each bone needs 100001 frames: 19 bones come to 1900019, and the twentieth reaches
             // 2000020 and passes the limit. That is why only the last bone is named and expected
             // in the message.
             for (int i = 0; i < 20; ++i) m.root.children.push_back(b);
             m.root.children.back().name = "last";
         },
         "node \"last\": the bones' keys need more than 2000000 frames"},
        {"too many surface copies",
         [](kqf::Model& m) {
             m.root.mesh.verts.resize(65536, m.root.mesh.verts[0]);
             m.brushes.push_back({});
             // Together with Quad's own run on brush 0 this makes 65 runs whose brush changes each
             // time. Counted as a full copy of the pool per run, that is 65 * 65536 = 4259840
             // vertices; 64 runs would exactly meet the limit of 4194304.
             for (int i = 0; i < 64; ++i) m.root.mesh.runs.push_back({i % 2 == 0 ? 1 : 0, {{0, 1, 2}}});
         },
         "node \"Root\": the surfaces copy more than 4194304 vertices"},
    };
    for (const Case& c : cases) {
        kqf::Model m = Quad();
        c.change(m);
        kqf::WriteResult r = kqf::Write(m);
        EXPECT_EQ(r.error, c.message) << c.what;
        // A refusal must not hand back partly written bytes.
        EXPECT_TRUE(r.bytes.empty()) << c.what;
    }
    // 100 levels (0..99) are still fine.
    kqf::Model ok = Quad();
    kqf::Node* n = &ok.root;
    // 99 nested children below the root make levels 0..99. The pointer moves down as in the "too
    // deep" case, one step less far.
    for (int i = 0; i < 99; ++i) {
        n->children.push_back({});
        n = &n->children.back();
    }
    EXPECT_TRUE(kqf::Write(ok).ok()) << kqf::Write(ok).error;
}

TEST(KqfWriter, NudgesAnXThatSpellsATagAndIsDeterministic)
{
    kqf::Model m = Quad();
    m.root.mesh.verts[1].x = 3140.95654296875f;   // the bits of "NODE"
    m.root.mesh.verts[2].x = 3300.95361328125f;   // "BONE"
    const kqf::WriteResult r = kqf::Write(m);
    ASSERT_TRUE(r.ok()) << r.error;
    // One note per moved value, in vertex order. The note quotes x as the model had it, not the
    // value written.
    ASSERT_EQ(r.notes.size(), 2u);
    EXPECT_NE(r.notes[0].find("vertex 1: x 3140.95654296875 spells the tag \"NODE\""), std::string::npos) << r.notes[0];
    EXPECT_NE(r.notes[1].find("\"BONE\""), std::string::npos) << r.notes[1];
    // No entry of the file spells a tag any more, and the value moved by one ulp.
    const std::string bytes(r.bytes.begin(), r.bytes.end());
    // The search starts at VRTS because the root's own NODE tag lies before it. The model has no
    // bones, so BONE may not occur anywhere in the file.
    EXPECT_EQ(bytes.find("NODE", bytes.find("VRTS")), std::string::npos);
    EXPECT_EQ(bytes.find("BONE"), std::string::npos);
    // Vertex 1 starts after the chunk's 8 header bytes, 12 bytes of vertex layout and one vertex
    // of 3 position and 2 texture floats: 8 + 12 + 20 = 40 bytes past the tag.
    const size_t x1 = bytes.find("VRTS") + 8 + 12 + 1 * (3 + 2) * 4;
    float x;
    std::memcpy(&x, &r.bytes[x1], 4);
    EXPECT_EQ(x, std::nextafter(3140.95654296875f, INFINITY));

    // The size stored at byte 4 leaves out the tag and the size field itself.
    EXPECT_EQ(IntAt(r.bytes, 4), int32_t(r.bytes.size() - 8));
    EXPECT_EQ(kqf::Write(m).bytes, r.bytes);   // same model, same bytes
    std::string error;
    kqf::Dump(r.bytes, error);
    EXPECT_EQ(error, "");
}

TEST(KqfWriter, TextDescriptionWritesEveryChunk)
{
    // Only a node is closed by "end"; mesh, anim and bone settings belong to the node that is
    // open. The run's brush -1 is accepted, whereas -2 is refused as unknown in the test above.
    // The key at frame 2 lies within the 4 frames of the root's anim.
    const char* text = R"(# a skinned strip
kqf 3
texture "skin.png" flags 65545 rot 3.14159265
brush "Body" colour 1 0.5 0 1 tex 0
node "Root" pos 0 0 5
  mesh brush 0 flags 2 sets 1 size 2
  v 0 0 0 c 1 0.5 0 1 uv 0 0
  v 1 0 0 c 1 1 1 1 uv 1 0
  v 0 1 0 c 1 1 1 1 uv 0 1
  tris brush -1
  t 0 1 2
  anim frames 4
  node "Hip"
    bone
    w 0 0.5
    keys flags 1
    k 2 p 0 1 0
  end
end
)";
    kqf::Model m;
    std::string error;
    ASSERT_TRUE(kqf::ParseText(text, m, error)) << error;
    const kqf::WriteResult r = kqf::Write(m);
    ASSERT_TRUE(r.ok()) << r.error;
    const std::string tree = kqf::Dump(r.bytes, error);
    EXPECT_EQ(error, "");
    // The names are searched for with their quotes, so the dump has to show the node names as well
    // as the tags.
    for (const char* t : {"KQFM", "version 3", "TEXS", "BRUS", "NODE", "\"Root\"", "MESH", "VRTS", "TRIS", "ANIM",
                          "\"Hip\"", "BONE", "KEYS"})
        EXPECT_NE(tree.find(t), std::string::npos) << t << "\n" << tree;

    // Error lines are counted from 1, and an unclosed node is reported at the line that opened it,
    // not at the end of the text. r was written before these calls reuse m.
    EXPECT_FALSE(kqf::ParseText("node \"a\"\n", m, error));
    EXPECT_EQ(error, "line 1: node \"a\" has no \"end\"");
    EXPECT_FALSE(kqf::ParseText("node \"a\"\n  v 1 2\nend\n", m, error));
    EXPECT_EQ(error, "line 2: a vertex outside a mesh");
    // The third coordinate is a letter, which must be reported and not read as 0.
    EXPECT_FALSE(kqf::ParseText("node \"a\"\nmesh\nv 1 2 x\nend\n", m, error));
    EXPECT_EQ(error, "line 3: a missing or malformed number");

    // check walks entries as the reader does: an x spelling "NODE" written by
    // another writer would end the vertex run early.
    std::vector<uint8_t> aliased = r.bytes;
    const size_t vrts = std::string(aliased.begin(), aliased.end()).find("VRTS");
    // One vertex here takes 9 floats, or 36 bytes, so this overwrites the x of the second vertex,
    // and the entry then starts with a tag.
    std::memcpy(&aliased[vrts + 8 + 12 + 36], "NODE", 4);   // second vertex: 3 + 4 colour + 2 uv floats
    kqf::Dump(aliased, error);
    EXPECT_NE(error.find("a VRTS entry spells a chunk tag"), std::string::npos) << error;

    // A damaged file is reported by the dump.
    std::vector<uint8_t> cut(r.bytes.begin(), r.bytes.end() - 3);
    kqf::Dump(cut, error);
    EXPECT_NE(error, "");
}
