// Surfaces and brushes: the accessors that hide z negation and reversed
// corners, growth, dirty bits and the whole-surface edits.
#include "engine_fixture.h"

#include "app/applog.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

#include <string>
#include <vector>

using namespace e3d;

// One surface is carried through the whole test, so every number depends on the steps before it:
// four vertices and two triangles first, then a third triangle, then a fifth vertex, and last a
// clear that drops only the triangles.
TEST(Surface, EdgeCases)
{
    auto s = std::make_shared<TSurface>();
    EXPECT_EQ(s->vert_array_size, 1);
    EXPECT_EQ(s->AddVertex(0, 0, 0), 0);
    EXPECT_EQ(s->AddVertex(1, 0, 0), 1);
    EXPECT_EQ(s->AddVertex(0, 1, 0), 2);
    EXPECT_EQ(s->vert_array_size, 4);
    s->AddVertex(0, 0, 1);
    EXPECT_EQ(s->vert_array_size, 8);   // capacity 4 grows to 8 at the fourth vertex

    // AddVertex answers with the new vertex's index, starting at 0, but AddTriangle answers with
    // the triangle count after the call, so the first triangle gives 1.
    EXPECT_EQ(s->AddTriangle(0, 1, 2), 1);
    EXPECT_EQ(s->TriangleVertex(0, 0), 0);
    EXPECT_EQ(s->TriangleVertex(0, 2), 2);
    // The stored order is the reverse of the caller's: corners 0, 1, 2 lie in tris as 2, 1, 0, and
    // TriangleVertex turns them back.
    EXPECT_EQ(s->tris[0], 2);
    EXPECT_EQ(s->tris[1], 1);
    EXPECT_EQ(s->tris[2], 0);
    EXPECT_EQ(s->AddTriangle(0, 2, 3), 2);
    // The triangle array grows as the vertex array does, as soon as the count reaches the
    // capacity: a second triangle would fill a capacity of 2, so it is already 4.
    EXPECT_EQ(s->tri_array_size, 4);

    s->VertexCoords(1, 1, 2, 3);
    EXPECT_EQ(s->VertexZ(1), 3.0f);
    // Index 5 is 1 * 3 + 2, the z of vertex 1. Raw arrays hold z negated, so code that reads them
    // directly must flip the sign that the accessors hide.
    EXPECT_EQ(s->vert_coords[5], -3.0f);
    s->VertexNormal(1, 0, 0, 1);
    EXPECT_EQ(s->VertexNZ(1), 1.0f);
    EXPECT_EQ(s->vert_norm[5], -1.0f);

    // A new vertex is white, opaque, without a normal.
    EXPECT_EQ(s->VertexRed(2), 255.0f);
    EXPECT_EQ(s->VertexAlpha(2), 1.0f);
    EXPECT_EQ(s->VertexNX(2), 0.0f);
    EXPECT_EQ(s->VertexNY(2), 0.0f);
    s->VertexColor(2, 255, 128, 0, 0.5f);
    EXPECT_NEAR(s->VertexRed(2), 255.0f, 1e-4f);
    EXPECT_NEAR(s->VertexGreen(2), 128.0f, 1e-4f);
    EXPECT_NEAR(s->VertexBlue(2), 0.0f, 1e-4f);
    EXPECT_EQ(s->VertexAlpha(2), 0.5f);

    // After a draw: each setter marks its own bit; a set other than 0 and 1
    // changes nothing but still marks the coordinates.
    s->reset_vbo = 0;
    s->VertexTexCoords(0, 0.25f, 0.75f, 0, 1);
    EXPECT_EQ(s->VertexU(0, 1), 0.25f);
    EXPECT_EQ(s->VertexV(0, 1), 0.75f);
    s->reset_vbo = 0;
    s->VertexTexCoords(0, 9, 9, 0, 2);
    EXPECT_EQ(s->reset_vbo, int(TSurface::VBO_TEXCOORDS));
    EXPECT_EQ(s->VertexU(0, 2), 0.0f);
    EXPECT_EQ(s->VertexU(0, 0), 0.0f);
    EXPECT_EQ(s->VertexU(0, 1), 0.25f);
    EXPECT_EQ(s->VertexW(0, 0), 0.0f);
    s->reset_vbo = 0;
    s->AddTriangle(1, 2, 3);
    // Bit 16 comes with a new triangle and is absent after AddVertex below, which marks 1, 2, 4
    // and 8 instead.
    EXPECT_EQ(s->reset_vbo, 1 | 2 | 16);
    // A new vertex marks every vertex array, so no buffer is shorter than the triangles reach.
    s->reset_vbo = 0;
    s->AddVertex(5, 5, 5);
    EXPECT_EQ(s->reset_vbo, 1 | 2 | 4 | 8);

    // (P1 - P0) x (P2 - P1) in the caller's coordinates: the corners of
    // triangle 0 are (0,0,0), (1,2,3), (0,1,0): (1,2,3) x (-1,-1,-3).
    EXPECT_FLOAT_EQ(s->TriangleNX(0), -3.0f);
    // Worked out: x = 2 * -3 - 3 * -1 = -3, y = 3 * -1 - 1 * -3 = 0, z = 1 * -1 - 2 * -1 = 1. The
    // result is not scaled to unit length.
    EXPECT_FLOAT_EQ(s->TriangleNY(0), 0.0f);
    EXPECT_FLOAT_EQ(s->TriangleNZ(0), 1.0f);

    // The first argument would clear the vertices and the second clears the triangles, so all five
    // vertices stay with their values.
    s->ClearSurface(0, 1);
    EXPECT_EQ(s->CountTriangles(), 0);
    EXPECT_EQ(s->CountVertices(), 5);
    // -1 has every bit set, so any single dirty bit tested later is found set.
    EXPECT_EQ(s->reset_vbo, -1);
    EXPECT_EQ(s->tri_array_size, 1);
    EXPECT_EQ(s->VertexZ(1), 3.0f);
    // Out-of-range indices read 0 and write nothing.
    EXPECT_EQ(s->VertexX(99), 0.0f);
    EXPECT_EQ(s->VertexCoords(-1, 1, 1, 1), 0);
}

TEST(Surface, SixteenBitIndicesAreRefused)
{
    std::vector<std::string> log;
    // Lines that start with "Logging" are dropped, so the count below covers only the refusals.
    // The callback holds a reference to the local vector, so logging is switched off before the
    // test returns.
    AppLogMode(1, [&log](const std::string& l) {
        if (l.find("Logging") != 0) log.push_back(l);
    });
    TSurface s;
    // This makes 65537 vertices, so index 65536 does exist and is refused only because it needs
    // more than 16 bits; 65535 is the largest that fits.
    for (int i = 0; i <= 65536; ++i) s.AddVertex(0, 0, float(i));
    EXPECT_EQ(s.AddTriangle(0, 0, 65535), 1);
    EXPECT_EQ(s.AddTriangle(0, 65536, 0), 1);   // refused, not wrapped to 0
    EXPECT_EQ(s.AddTriangle(-1, 0, 0), 1);
    AppLogMode(0);
    EXPECT_EQ(s.CountTriangles(), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 65535);
    // Two refused calls, two lines: a refusal leaves the triangle count alone and is reported each
    // time.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("16-bit"), std::string::npos);
}

// With three vertices the valid corners are 0 to 2. Index 3 is the first bad one and 300 lies far
// beyond; each refusal returns the unchanged count of 1.
TEST_F(EngineTest, CornersPastTheVerticesAreRefused)
{
    std::vector<std::string> log;
    AppLogMode(1, [&log](const std::string& l) {
        if (l.find("Logging") != 0) log.push_back(l);
    });
    auto s = CreateSurface(CreateMesh());
    for (int i = 0; i < 3; ++i) AddVertex(s, float(i), 0, 0);
    // Through the engine's call as a program makes it: each corner in turn.
    EXPECT_EQ(AddTriangle(s, 0, 1, 2), 1);
    EXPECT_EQ(AddTriangle(s, 3, 1, 2), 1);
    EXPECT_EQ(AddTriangle(s, 0, 3, 2), 1);
    EXPECT_EQ(AddTriangle(s, 0, 1, 300), 1);
    AppLogMode(0);
    EXPECT_EQ(CountTriangles(s), 1);
    ASSERT_EQ(log.size(), 3u);
    for (const std::string& line : log) EXPECT_NE(line.find("the surface has 3 vertices"), std::string::npos) << line;
}

TEST(Surface, RemovingTrianglesAndVertices)
{
    auto s = std::make_shared<TSurface>();
    for (int i = 0; i < 6; ++i) {
        // The attributes are derived from i, so after the vertices are packed each one can still
        // be traced to its old index.
        const int v = s->AddVertex(float(i), float(i * 10), float(-i), float(i) / 10, 0.5f);
        s->VertexColor(v, float(i * 40), 10, 20, 0.3f);
        s->VertexNormal(v, 0, 1, float(i));
        s->VertexTexCoords(v, 0.1f * float(i), 0.2f, 0, 1);
    }
    s->AddTriangle(0, 2, 4);
    s->AddTriangle(4, 2, 5);
    s->AddTriangle(5, 0, 2);
    // Removing (4, 2, 5) moves the last triangle down from index 2 to 1, which is why its first
    // corner, 5, is read there next.
    TSurface::RemoveTri(s, 1);
    ASSERT_EQ(s->CountTriangles(), 2);
    EXPECT_EQ(s->TriangleVertex(1, 0), 5);
    // An index past the end is ignored.
    TSurface::RemoveTri(s, 7);
    EXPECT_EQ(s->CountTriangles(), 2);

    // Vertices 1 and 3 are unused.
    TSurface::RemoveVerts(s);
    ASSERT_EQ(s->CountVertices(), 4);   // 0, 2, 4, 5
    // Old vertices 0, 2, 4, 5 become 0, 1, 2, 3, so (0, 2, 4) turns into (0, 1, 2) and (5, 0, 2)
    // into (3, 0, 1).
    const int expect[2][3] = {{0, 1, 2}, {3, 0, 1}};
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s->TriangleVertex(t, k), expect[t][k]) << t << "," << k;
    // Vertex 3 was old vertex 5: everything but its alpha came along.
    EXPECT_EQ(s->VertexX(3), 5.0f);
    EXPECT_EQ(s->VertexZ(3), -5.0f);
    EXPECT_NEAR(s->VertexRed(3), 200.0f, 1e-3f);
    EXPECT_EQ(s->VertexAlpha(3), 1.0f);
    EXPECT_EQ(s->VertexNZ(3), 5.0f);
    // Set 0 came from AddVertex as 5 / 10 and set 1 from VertexTexCoords as 0.1 * 5, so both sets
    // have to be moved.
    EXPECT_NEAR(s->VertexU(3, 0), 0.5f, 1e-6f);
    EXPECT_NEAR(s->VertexU(3, 1), 0.5f, 1e-6f);
}

TEST(Surface, CopyPaintCompareAndBuffers)
{
    auto s = std::make_shared<TSurface>();
    s->AddVertex(1, 2, 3);
    s->AddTriangle(0, 0, 0);
    s->brush->BrushColor(255, 0, 0);
    s->brush->tex_frame = 3;
    s->vmin = 0;
    s->reset_vbo = 0;
    s->alpha_enable = 1;
    SurfacePtr c = s->Copy();
    EXPECT_EQ(c->VertexZ(0), 3.0f);
    EXPECT_EQ(c->CountTriangles(), 1);
    // The copy has not been drawn, so everything is marked for upload even though the source was
    // clean.
    EXPECT_EQ(c->reset_vbo, -1);
    EXPECT_EQ(c->alpha_enable, 0);
    EXPECT_EQ(c->vmin, 0);
    EXPECT_NE(c->brush, s->brush);
    EXPECT_EQ(c->brush->tex_frame, 3);
    c->VertexCoords(0, 0, 0, 0);
    EXPECT_EQ(s->VertexZ(0), 3.0f);
    // Swapping the two sides flips the sign, as an ordering needs.
    EXPECT_EQ(s->Compare(*c), 1);
    EXPECT_EQ(c->Compare(*s), -1);

    BrushPtr b = TBrush::CreateBrush(0, 255, 0);
    b->tex_frame = 9;
    c->PaintSurface(b);
    EXPECT_EQ(c->brush->green, 1.0f);
    // Painting takes the colours but keeps the surface's own frame: 3 stays although the brush
    // carries 9.
    EXPECT_EQ(c->brush->tex_frame, 3);
    b->BrushColor(0, 0, 0);
    EXPECT_EQ(c->brush->green, 1.0f);   // later changes do not reach the surface

    // A static local can be used by the lambda without a capture; it is zeroed separately so that
    // a repeated run starts afresh.
    static int released = 0;
    released = 0;
    TSurface::buffer_hooks.release = [](TSurface&) { ++released; };
    // A non-zero id stands in for an uploaded buffer, which is what makes the destructor call the
    // hook.
    c->vbo_id[0] = 5;
    c.reset();   // the last holder lets go: its buffers are deleted
    EXPECT_EQ(released, 1);
    s.reset();   // never drawn: nothing to delete
    EXPECT_EQ(released, 1);
    // The hook is shared by all surfaces, so it is taken out before other tests destroy theirs.
    TSurface::buffer_hooks.release = nullptr;
}

using BrushTest = EngineTest;

TEST_F(BrushTest, EdgeCases)
{
    BrushPtr b = TBrush::CreateBrush(255, 128, 0);
    EXPECT_EQ(b->red, 1.0f);
    EXPECT_EQ(b->green, 128.0f / 255.0f);
    EXPECT_EQ(b->blue, 0.0f);
    EXPECT_EQ(b->alpha, 1.0f);
    EXPECT_EQ(b->shine, 0.0f);
    EXPECT_EQ(b->blend, 0);
    EXPECT_EQ(b->fx, 0);
    EXPECT_EQ(b->no_texs, 0);

    BrushPtr same = TBrush::CreateBrush(255, 128, 0);
    EXPECT_EQ(TBrush::CompareBrushes(b, same), 1);
    // The name takes no part in the comparison, while the shininess set next does.
    same->name = "other";
    EXPECT_EQ(TBrush::CompareBrushes(b, same), 1);
    same->BrushShininess(0.5f);
    EXPECT_EQ(TBrush::CompareBrushes(b, same), 0);
    EXPECT_EQ(TBrush::CompareBrushes(nullptr, nullptr), 1);
    EXPECT_EQ(TBrush::CompareBrushes(b, nullptr), 0);

    TexturePtr t = TTexture::CreateTexture(8, 8, 1, 3);
    BrushPtr a = TBrush::CreateBrush(), c = TBrush::CreateBrush();
    // Layer 2 makes no_texs 3, the highest used layer plus one, even with layers 0 and 1 empty.
    // Frame 5 of a three-frame texture is clamped to 2.
    a->BrushTexture(t, 5, 2);
    EXPECT_EQ(a->no_texs, 3);
    EXPECT_EQ(a->tex_frame, 2);
    c->BrushTexture(t, -1, 2);
    EXPECT_EQ(c->tex_frame, 0);
    EXPECT_EQ(TBrush::CompareBrushes(a, c), 1);   // frames differ, still equal
    c->BrushTexture(t, 0, 0);
    EXPECT_EQ(TBrush::CompareBrushes(a, c), 0);   // layer 0 only in one

    EntityPtr e = TPivot::CreatePivot();
    e->EntityColor(10, 20, 30);
    // The brush returned is a copy: changing it leaves the entity at 10 / 255 until PaintEntity
    // writes it back.
    BrushPtr got = TBrush::GetEntityBrush(e);
    got->BrushColor(255, 255, 255);
    EXPECT_NEAR(e->brush->red, 10.0f / 255.0f, 1e-7f);
    e->PaintEntity(got);
    EXPECT_EQ(e->brush->red, 1.0f);
}
