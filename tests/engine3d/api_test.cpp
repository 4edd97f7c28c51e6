// The engine's commands: every one of them exists once and runs on a small
// world; the commands that do more or less than forward; missing objects.
#include "engine_fixture.h"

#include "app/applog.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/model.h"
#include "engine3d/scene/surface.h"
#include "support/test_support.h"
#include "kqf/kqf_writer.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <type_traits>

using namespace e3d;

namespace {

// The command names as the header declares them.
std::set<std::string> DeclaredCommands()
{
    // The header is read from the source tree when the test runs. If it can't be opened, the first
    // getline fails, the set stays empty and the count check in the first test reports it.
    std::ifstream in(testsupport::sourceDir() + "/engine3d/engine_api.h");
    std::string line;
    bool inside = false;
    std::set<std::string> names;
    // A declaration counts only if it starts in the first column as a one-word return type, a
    // space, a name and an opening bracket: "int CountSurfaces(" yields CountSurfaces. Indented
    // lines don't match, nor do types in two words or with & or *, such as "const std::string&
    // Name(", so a command declared that way would be missing from the set.
    const std::regex decl(R"(^[A-Za-z][\w:<>]*\s+(\w+)\()");
    while (std::getline(in, line)) {
        // Only lines between the two markers are considered, so the marker texts in the header
        // must stay as they are. The end marker can't be taken for the start one, because "of"
        // stands between its dashes and "commands".
        if (line.find("---- commands ----") != std::string::npos) inside = true;
        else if (line.find("---- end of commands") != std::string::npos) inside = false;
        // The match points into line, which the next getline overwrites. Inserting m[1] makes a
        // string of its own, so the names outlive the loop.
        std::smatch m;
        if (inside && std::regex_search(line, m, decl)) names.insert(m[1]);
    }
    // Being a set, overloads of one command collapse into a single name.
    return names;
}

// Adds a log recorder to the engine fixture. A test that cares about log lines calls Capture() at
// the point from which they should count; TearDown() switches the log mode back for all of them.
class ApiTest : public EngineTest {
protected:
    // Filled by the sink that Capture() installs, in the order the lines arrive.
    std::vector<std::string> log;
    // Starts a fresh recording: whatever was logged before the call is forgotten.
    void Capture()
    {
        log.clear();
        // Lines that begin with "Logging" are dropped, since the tests compare the number of lines
        // and expect a fixed prefix on them. The sink keeps a pointer to this fixture, so it must
        // not be used after the fixture is gone.
        AppLogMode(1, [this](const std::string& l) {
            if (l.find("Logging") != 0) log.push_back(l);
        });
    }
    void TearDown() override
    {
        // GoogleTest destroys the fixture after TearDown, and the sink writes into its log member.
        // The mode is therefore reset here, and before the base class tears the engine down.
        AppLogMode(0);
        EngineTest::TearDown();
    }
};

} // namespace

// Works from a table of name and call. The table's names are first compared with those parsed from
// the header, then each call is run on the shared objects made below. Most rows only have to run
// through; a few also check a result.
TEST_F(ApiTest, EveryCommandOnceOnASmallWorld)
{
    // The size is set by hand because the table's Graphics3D call only runs later, after the
    // camera has been made. It matches that call and the CameraViewport row, and makes 400, 300 in
    // the CameraPick row the middle of the picture.
    TGlobal::width = 800;
    TGlobal::height = 600;
    CameraPtr cam = CreateCamera();
    LightPtr light = CreateLight(2);
    EntityPtr piv = CreatePivot();
    MeshPtr cube = CreateCube();
    // The pivot stays at the origin, so a cube at z = 5 gives the EntityDistance and EntityZ rows
    // their expected 5.
    PositionEntity(cube, 0, 0, 5);
    // Surfaces are counted from 1. The cube has a single one with 6 x 4 = 24 vertices and 6 x 2 =
    // 12 triangles, the numbers that the AddVertex and CountTriangles rows expect.
    SurfacePtr surf = GetSurface(cube, 1);
    SpritePtr sprite = CreateSprite();
    BrushPtr brush = CreateBrush(255, 0, 0);
    // The TextureWidth and TextureHeight rows read this 16 back.
    TexturePtr tex = CreateTexture(16, 16);
    testsupport::TempDir dir;
    // Nothing creates a file of this name in the new directory, so the Load rows take their path
    // for a file that isn't there. They must return from it without an "Engine command" line in
    // the log.
    const std::string missing = (dir.path() / "missing").string();

    // One call per command: name -> call.
    const std::map<std::string, std::function<void()>> calls = {
        {"AmbientLight", [] { AmbientLight(128, 128, 128); }},
        {"AntiAlias", [] { AntiAlias(0); }},
        {"ClearCollisions", [] { ClearCollisions(); }},
        {"ClearWorld", [] { ClearWorld(0, 1, 0); }},
        {"Collisions", [] { Collisions(1, 2, 2, 1); }},
        {"Graphics3D", [] { Graphics3D(800, 600, 0, 2, 60); }},
        {"RenderWorld", [] { RenderWorld(); }},
        {"UpdateWorld", [] { UpdateWorld(1); }},
        {"Wireframe", [] { Wireframe(0); }},
        {"MeshCullRadius", [&] { MeshCullRadius(cube, 3); }},
        {"Animate", [&] { Animate(cube, 1, 1, 0, 0); }},
        {"Animating", [&] { Animating(cube); }},
        {"AnimLength", [&] { AnimLength(cube); }},
        {"AnimSeq", [&] { AnimSeq(cube); }},
        {"AnimTime", [&] { AnimTime(cube); }},
        {"CollisionEntity", [&] { CollisionEntity(cube, 1); }},
        {"CollisionNX", [&] { CollisionNX(cube, 1); }},
        {"CollisionNY", [&] { CollisionNY(cube, 1); }},
        {"CollisionNZ", [&] { CollisionNZ(cube, 1); }},
        {"CollisionSurface", [&] { CollisionSurface(cube, 1); }},
        {"CollisionTime", [&] { CollisionTime(cube, 1); }},
        {"CollisionTriangle", [&] { CollisionTriangle(cube, 1); }},
        {"CollisionX", [&] { CollisionX(cube, 1); }},
        {"CollisionY", [&] { CollisionY(cube, 1); }},
        {"CollisionZ", [&] { CollisionZ(cube, 1); }},
        {"CountChildren", [&] { CountChildren(piv); }},
        {"CountCollisions", [&] { CountCollisions(cube); }},
        {"CopyEntity", [&] { FreeEntity(CopyEntity(cube)); }},
        {"DeltaPitch", [&] { DeltaPitch(cube, piv); }},
        {"DeltaYaw", [&] { DeltaYaw(cube, piv); }},
        {"EntityAlpha", [&] { EntityAlpha(cube, 1); }},
        {"EntityAutoFade", [&] { EntityAutoFade(cube, 100, 200); }},
        {"EntityBlend", [&] { EntityBlend(cube, 1); }},
        {"EntityBox", [&] { EntityBox(cube, -1, -1, -1, 2, 2, 2); }},
        {"EntityClass", [&] { EXPECT_EQ(EntityClass(cam), "Camera"); }},
        {"EntityCollided", [&] { EntityCollided(cube, 2); }},
        {"EntityColor", [&] { EntityColor(cube, 255, 0, 0); }},
        {"EntityDistance", [&] { EXPECT_FLOAT_EQ(EntityDistance(cube, piv), 5); }},
        {"EntityFX", [&] { EntityFX(cube, 0); }},
        {"EntityName", [&] { EntityName(cube); }},
        {"EntityOrder", [&] { EntityOrder(cube, 0); }},
        {"EntityParent", [&] { EntityParent(sprite, piv); }},
        {"EntityPickMode", [&] { EntityPickMode(cube, 2); }},
        {"EntityPitch", [&] { EntityPitch(cube); }},
        {"EntityRadius", [&] { EntityRadius(cube, 1); }},
        {"EntityRoll", [&] { EntityRoll(cube); }},
        {"EntityShininess", [&] { EntityShininess(cube, 0.5f); }},
        {"EntityTexture", [&] { EntityTexture(cube, tex); }},
        {"EntityType", [&] { EntityType(cube, 1); }},
        {"EntityX", [&] { EntityX(cube); }},
        {"EntityY", [&] { EntityY(cube); }},
        {"EntityYaw", [&] { EntityYaw(cube); }},
        {"EntityZ", [&] { EXPECT_FLOAT_EQ(EntityZ(cube), 5); }},
        {"ExtractAnimSeq", [&] { ExtractAnimSeq(cube, 0, 0); }},
        {"FindChild", [&] { FindChild(piv, "x"); }},
        {"FreeEntity", [&] { FreeEntity(CreatePivot()); }},
        {"EntityFreed", [&] {
             // The local pointer is kept across FreeEntity, so the same entity can be asked before
             // and after: first not freed, then freed.
             const EntityPtr p = CreatePivot();
             EXPECT_FALSE(EntityFreed(p));
             FreeEntity(p);
             EXPECT_TRUE(EntityFreed(p));
             // A null pointer doesn't count as a freed entity.
             EXPECT_FALSE(EntityFreed(nullptr));
         }},
        {"GetChild", [&] { GetChild(piv, 1); }},
        {"GetEntityType", [&] { GetEntityType(cube); }},
        {"GetMatElement", [&] { GetMatElement(cube, 3, 0); }},
        {"GetParent", [&] { GetParent(sprite); }},
        {"HideEntity", [&] { HideEntity(piv); }},
        {"MoveEntity", [&] { MoveEntity(piv, 0, 0, 1); }},
        {"NameEntity", [&] { NameEntity(cube, "Cube"); }},
        {"PaintEntity", [&] { PaintEntity(cube, brush); }},
        {"PointEntity", [&] { PointEntity(piv, cube); }},
        {"PositionEntity", [&] { PositionEntity(piv, 0, 0, 0); }},
        {"ResetEntity", [&] { ResetEntity(cube); }},
        {"RotateEntity", [&] { RotateEntity(piv, 0, 0, 0); }},
        {"ScaleEntity", [&] { ScaleEntity(piv, 1, 1, 1); }},
        {"SetAnimTime", [&] { SetAnimTime(cube, 0); }},
        {"ShowEntity", [&] { ShowEntity(piv); }},
        {"TFormedX", [] { TFormedX(); }},
        {"TFormedY", [] { TFormedY(); }},
        {"TFormedZ", [] { TFormedZ(); }},
        {"TFormNormal", [&] { TFormNormal(0, 0, 1, cube, nullptr); }},
        {"TFormPoint", [&] { TFormPoint(0, 0, 0, cube, nullptr); }},
        {"TFormVector", [&] { TFormVector(0, 0, 1, cube, nullptr); }},
        {"TranslateEntity", [&] { TranslateEntity(piv, 0, 0, 0); }},
        {"TurnEntity", [&] { TurnEntity(piv, 0, 0, 0); }},
        {"EntityScaleX", [&] { EntityScaleX(cube); }},
        {"EntityScaleY", [&] { EntityScaleY(cube); }},
        {"EntityScaleZ", [&] { EntityScaleZ(cube); }},
        {"CameraClsColor", [&] { CameraClsColor(cam, 0, 0, 0); }},
        {"CameraClsMode", [&] { CameraClsMode(cam, 1, 1); }},
        {"CameraFogColor", [&] { CameraFogColor(cam, 0, 0, 0); }},
        {"CameraFogMode", [&] { CameraFogMode(cam, 0); }},
        {"CameraFogRange", [&] { CameraFogRange(cam, 1, 1000); }},
        {"CameraProject", [&] { CameraProject(cam, 0, 0, 5); }},
        {"CameraProjMode", [&] { CameraProjMode(cam, 1); }},
        {"CameraRange", [&] { CameraRange(cam, 1, 1000); }},
        {"CameraViewport", [&] { CameraViewport(cam, 0, 0, 800, 600); }},
        {"CameraZoom", [&] { CameraZoom(cam, 1); }},
        {"CreateCamera", [&] { FreeEntity(CreateCamera()); }},
        {"EntityInView", [&] { EXPECT_EQ(EntityInView(cube, cam), int(cam->EntityInView(cube))); }},
        {"ProjectedX", [] { ProjectedX(); }},
        {"ProjectedY", [] { ProjectedY(); }},
        {"ProjectedZ", [] { ProjectedZ(); }},
        {"CreateLight", [] { FreeEntity(CreateLight(1)); }},
        {"LightColor", [&] { LightColor(light, 255, 255, 255); }},
        {"LightConeAngles", [&] { LightConeAngles(light, 20, 60); }},
        {"LightRange", [&] { LightRange(light, 50); }},
        {"CreatePivot", [] { FreeEntity(CreatePivot()); }},
        {"AddMesh", [&] { MeshPtr m = CreateMesh(); AddMesh(cube, m); EXPECT_EQ(CountSurfaces(m), 1); FreeEntity(m); }},
        {"CopyMesh", [&] { FreeEntity(CopyMesh(cube)); }},
        {"CountSurfaces", [&] { EXPECT_EQ(CountSurfaces(cube), 1); }},
        {"CreateCone", [] { FreeEntity(CreateCone()); }},
        {"CreateCylinder", [] { FreeEntity(CreateCylinder()); }},
        {"CreateCube", [] { FreeEntity(CreateCube()); }},
        {"CreateMesh", [] { FreeEntity(CreateMesh()); }},
        {"CreateSphere", [] { FreeEntity(CreateSphere()); }},
        {"CreateSurface", [&] { MeshPtr m = CreateMesh(); EXPECT_TRUE(CreateSurface(m)); FreeEntity(m); }},
        {"FindSurface", [&] { FindSurface(cube, brush); }},
        {"FitMesh", [&] { MeshPtr m = CreateCube(); FitMesh(m, 0, 0, 0, 1, 1, 1); FreeEntity(m); }},
        {"FlipMesh", [&] { MeshPtr m = CreateCube(); FlipMesh(m); FreeEntity(m); }},
        {"GetSurface", [&] { EXPECT_EQ(GetSurface(cube, 1), surf); }},
        {"LoadAnimMesh", [&] { LoadAnimMesh(missing); }},
        {"LoadMesh", [&] { LoadMesh(missing); }},
        {"MeshDepth", [&] { EXPECT_FLOAT_EQ(MeshDepth(cube), 2); }},
        {"MeshHeight", [&] { MeshHeight(cube); }},
        {"MeshWidth", [&] { MeshWidth(cube); }},
        {"PaintMesh", [&] { PaintMesh(cube, brush); }},
        {"PositionMesh", [&] { PositionMesh(cube, 0, 0, 0); }},
        {"RotateMesh", [&] { RotateMesh(cube, 0, 0, 0); }},
        {"ScaleMesh", [&] { ScaleMesh(cube, 1, 1, 1); }},
        {"UpdateNormals", [&] { UpdateNormals(cube); }},
        {"AddTriangle", [&] { MeshPtr m = CreateMesh(); SurfacePtr s = CreateSurface(m); for (int i = 0; i < 3; ++i) AddVertex(s, float(i), 0, 0); AddTriangle(s, 0, 1, 2); EXPECT_EQ(CountTriangles(s), 1); FreeEntity(m); }},
        {"AddVertex", [&] { EXPECT_EQ(CountVertices(surf), 24); }},
        {"ClearSurface", [&] { MeshPtr m = CopyMesh(cube); ClearSurface(GetSurface(m, 1)); FreeEntity(m); }},
        {"CountTriangles", [&] { EXPECT_EQ(CountTriangles(surf), 12); }},
        {"CountVertices", [&] { CountVertices(surf); }},
        {"PaintSurface", [&] { PaintSurface(surf, brush); }},
        {"TriangleVertex", [&] { TriangleVertex(surf, 0, 0); }},
        {"VertexAlpha", [&] { VertexAlpha(surf, 0); }},
        {"VertexBlue", [&] { VertexBlue(surf, 0); }},
        {"VertexColor", [&] { VertexColor(surf, 0, 255, 255, 255); }},
        {"VertexCoords", [&] { VertexCoords(surf, 0, VertexX(surf, 0), VertexY(surf, 0), VertexZ(surf, 0)); }},
        {"VertexGreen", [&] { VertexGreen(surf, 0); }},
        {"VertexNormal", [&] { VertexNormal(surf, 0, VertexNX(surf, 0), VertexNY(surf, 0), VertexNZ(surf, 0)); }},
        {"VertexNX", [&] { VertexNX(surf, 0); }},
        {"VertexNY", [&] { VertexNY(surf, 0); }},
        {"VertexNZ", [&] { VertexNZ(surf, 0); }},
        {"VertexRed", [&] { VertexRed(surf, 0); }},
        {"VertexTexCoords", [&] { VertexTexCoords(surf, 0, VertexU(surf, 0), VertexV(surf, 0)); }},
        {"VertexU", [&] { VertexU(surf, 0); }},
        {"VertexV", [&] { VertexV(surf, 0); }},
        {"VertexW", [&] { VertexW(surf, 0); }},
        {"VertexX", [&] { VertexX(surf, 0); }},
        {"VertexY", [&] { VertexY(surf, 0); }},
        {"VertexZ", [&] { VertexZ(surf, 0); }},
        {"CreateSprite", [] { FreeEntity(CreateSprite()); }},
        {"HandleSprite", [&] { HandleSprite(sprite, 0, 0); }},
        {"LoadSprite", [&] { LoadSprite(missing); }},
        {"RotateSprite", [&] { RotateSprite(sprite, 10); }},
        {"ScaleSprite", [&] { ScaleSprite(sprite, 1, 1); }},
        {"SpriteViewMode", [&] { SpriteViewMode(sprite, 1); }},
        {"BackBufferToTex", [&] { BackBufferToTex(tex); }},
        {"ClearTextureFilters", [] { ClearTextureFilters(); }},
        {"CreateTexture", [] { FreeTexture(CreateTexture(8, 8)); }},
        {"FreeTexture", [] { FreeTexture(CreateTexture(4, 4)); }},
        {"GetBrushTexture", [&] { GetBrushTexture(brush); }},
        {"LoadAnimTexture", [&] { LoadAnimTexture(missing, 1, 8, 8, 0, 1); }},
        {"LoadTexture", [&] { LoadTexture(missing); }},
        {"PositionTexture", [&] { PositionTexture(tex, 0, 0); }},
        {"RotateTexture", [&] { RotateTexture(tex, 0); }},
        {"ScaleTexture", [&] { ScaleTexture(tex, 1, 1); }},
        {"SetCubeFace", [&] { SetCubeFace(tex, 0); }},
        {"SetCubeMode", [&] { SetCubeMode(tex, 1); }},
        {"TextureBlend", [&] { TextureBlend(tex, 2); }},
        {"TextureCoords", [&] { TextureCoords(tex, 0); }},
        {"TextureHeight", [&] { EXPECT_EQ(TextureHeight(tex), 16); }},
        {"TextureFilter", [] { TextureFilter("", 9); }},
        {"TextureName", [&] { TextureName(tex); }},
        {"TextureWidth", [&] { EXPECT_EQ(TextureWidth(tex), 16); }},
        {"BrushAlpha", [&] { BrushAlpha(brush, 1); }},
        {"BrushBlend", [&] { BrushBlend(brush, 1); }},
        {"BrushColor", [&] { BrushColor(brush, 255, 0, 0); }},
        {"BrushFX", [&] { BrushFX(brush, 0); }},
        {"BrushShininess", [&] { BrushShininess(brush, 0); }},
        {"BrushTexture", [&] { BrushTexture(brush, tex); }},
        {"CreateBrush", [] { FreeBrush(CreateBrush()); }},
        {"FreeBrush", [] { FreeBrush(CreateBrush()); }},
        {"GetEntityBrush", [&] { GetEntityBrush(cube); }},
        {"GetSurfaceBrush", [&] { GetSurfaceBrush(surf); }},
        {"LoadBrush", [&] { LoadBrush(missing); }},
        {"CameraPick", [&] { CameraPick(cam, 400, 300); }},
        {"EntityPick", [&] { EntityPick(piv, 10); }},
        {"EntityVisible", [&] { EntityVisible(piv, cube); }},
        {"LinePick", [] { LinePick(0, 0, 0, 0, 0, 10); }},
        {"PickedEntity", [] { PickedEntity(); }},
        {"PickedNX", [] { PickedNX(); }},
        {"PickedNY", [] { PickedNY(); }},
        {"PickedNZ", [] { PickedNZ(); }},
        {"PickedSurface", [] { PickedSurface(); }},
        {"PickedTime", [] { PickedTime(); }},
        {"PickedTriangle", [] { PickedTriangle(); }},
        {"PickedX", [] { PickedX(); }},
        {"PickedY", [] { PickedY(); }},
        {"PickedZ", [] { PickedZ(); }},
        {"VectorPitch", [] { VectorPitch(0, 1, 1); }},
        {"VectorYaw", [] { EXPECT_NEAR(VectorYaw(1, 0, 0), -90, 1e-3); }},
        {"Text", [] { Text(0, 0, "x"); }},
        {"Begin2D", [] { Begin2D(); }},
        {"End2D", [] { End2D(); Begin2D(); }},
        {"LightMesh", [] { EXPECT_EQ(LightMesh(), 0); }},
        {"MeshesIntersect", [] { EXPECT_EQ(MeshesIntersect(), 0); }},
        {"CreatePlane", [] { EXPECT_EQ(CreatePlane(), 0); }},
        {"AlignToVector", [] { EXPECT_EQ(AlignToVector(), 0); }},
        {"LoadAnimSeq", [&] { EXPECT_EQ(LoadAnimSeq(cube, missing), 0); }},
        {"SetAnimKey", [] { EXPECT_EQ(SetAnimKey(), 0); }},
        {"AddAnimSeq", [] { EXPECT_EQ(AddAnimSeq(), 0); }},
    };
    std::set<std::string> table;
    // A second row with the same name would not show up here: a map built from a list keeps one
    // entry per key and drops the other silently.
    for (const auto& [name, call] : calls) table.insert(name);
    const std::set<std::string> declared = DeclaredCommands();
    // The fixed count guards the parser itself, for instance when a marker or the declaration
    // style changes. A new command needs its declaration, a row in the table and a new number
    // here.
    EXPECT_EQ(declared.size(), 211u);
    // Equality works both ways: it fails for a declared command without a row and for a row whose
    // command is no longer declared.
    EXPECT_EQ(table, declared);
    // Recording starts after the world has been set up, so the check after the loop sees only
    // lines from the table's calls.
    Capture();
    // The map runs in the order of its keys, not in the order written above. CountChildren thus
    // sees the pivot before EntityParent attaches the sprite, and GetParent sees it afterwards.
    // Rows share the cube, so those that would change its shape or counts, such as FitMesh and
    // ClearSurface, work on a mesh of their own, and ScaleMesh uses factors of 1.
    for (const auto& [name, call] : calls) {
        // Adds the command's name to the message of a check that fails inside the call.
        SCOPED_TRACE(name);
        call();
    }
    // Nothing above gave a command a missing or wrong object.
    for (const std::string& l : log) EXPECT_EQ(l.find("Engine command"), std::string::npos) << l;
    // TextureFilter sorts after ClearTextureFilters, so the filter it sets is still there when the
    // loop ends. Clearing again keeps it from reaching textures loaded by later tests.
    ClearTextureFilters();
}

// Covers commands whose result differs from that of the engine method behind them, or that take a
// different route to it, by comparing the two side by side.
TEST_F(ApiTest, CommandsThatDoMoreOrLessThanForward)
{
    TGlobal::width = 800;
    TGlobal::height = 600;
    MeshPtr cube = CreateCube();
    EntityPtr parent = CreatePivot();
    // Attached before either is placed, so the final positions don't depend on what attaching does
    // to the cube's place.
    EntityParent(cube, parent);
    PositionEntity(parent, 3, 1, 2);
    TurnEntity(parent, 0, 30, 0);
    PositionEntity(cube, 1, 2, 3);
    // The parent is both moved and turned, so that the cube's world x is not simply the 1 it was
    // given. Row 3, column 0 of the matrix has to agree with the x that EntityX returns when its
    // second argument is 1.
    EXPECT_FLOAT_EQ(GetMatElement(cube, 3, 0), EntityX(cube, 1));

    // A frustum value of 0.7 is outside for the command.
    CameraPtr cam = CreateCamera();
    MeshPtr probe = CreateCube();
    // With the radius 0.5 and the probe at z = 1.2, the expected 0.7 is what a near plane at z = 1
    // gives: 0.2 in front of the plane plus 0.5.
    MeshCullRadius(probe, 0.5f);
    PositionEntity(probe, 0, 0, 1.2f);
    RenderWorld();
    EXPECT_NEAR(cam->EntityInView(probe), 0.7f, 1e-4f);
    // The command returns a whole number, the method's value cut towards zero, so 0.7 becomes 0.
    // The EntityInView row of the first test states the same rule with int(...). Code that needs
    // values between 0 and 1 has to ask the camera itself.
    EXPECT_EQ(EntityInView(probe, cam), 0);

    BrushPtr b = GetEntityBrush(cube);
    // Has to come first: a null result would also differ from cube->brush and pass the next check.
    ASSERT_TRUE(b);
    // The caller gets a brush object other than the one the entity holds.
    EXPECT_NE(b, cube->brush);

    // FlipMesh returns nothing and the mesh is flipped.
    static_assert(std::is_void_v<decltype(FlipMesh(cube))>);
    SurfacePtr s = GetSurface(cube, 1);
    // Read before the flip, as the mesh is changed in place.
    const int corner = TriangleVertex(s, 0, 0);
    FlipMesh(cube);
    // The flip is seen by the vertex number at corner 0 of triangle 0. Swapping only corners 1 and
    // 2 would turn the triangle round too, but would fail here.
    EXPECT_NE(TriangleVertex(s, 0, 0), corner);

    // The command LoadAnimSeq is a placeholder even for a real animated file.
    testsupport::TempDir dir;
    kqf::Model m;
    m.root.name = "Body";
    m.root.kind = kqf::Kind::Mesh;
    kqf::Vertex v;
    v.uv = {0, 0};
    // Three equal vertices are enough, because only the animation of the loaded file is looked at,
    // not its shape.
    m.root.mesh.verts = {v, v, v};
    m.root.mesh.runs.push_back({-1, {{0, 1, 2}}});
    // The 5 comes back below as the last frame of sequence 0.
    m.root.anim = kqf::Anim{0, 5, 30};
    kqf::Node bone;
    bone.name = "b";
    bone.kind = kqf::Kind::Bone;
    // push_back stores a copy, so the bone must be complete by now.
    m.root.children.push_back(bone);
    const kqf::WriteResult r = kqf::Write(m);
    const std::string file = (dir.path() / "anim.kqf").string();
    // The string is built from a pair of iterators, which keeps zero bytes in the data; building
    // it from a char pointer would stop at the first one.
    testsupport::writeFile(file, std::string(r.bytes.begin(), r.bytes.end()));
    EntityPtr anim = LoadAnimMesh(file);
    // Stops the test here if loading failed, since the lines below dereference the pointer.
    ASSERT_TRUE(anim);
    EXPECT_EQ(LoadAnimSeq(anim, file), 0);
    // Together with the 0 returned above, shows that the command left the entity with the sequence
    // from its own file, number 0, which ends at frame 5.
    EXPECT_EQ(anim->no_seqs, 0);
    EXPECT_EQ(anim->anim_seqs_last[0], 5);
    // Kept last, because a sequence added by the method would upset the no_seqs check. The same
    // file gives 1 here and 0 through the command, so the file is not the reason for the 0.
    EXPECT_EQ(anim->LoadAnimSeq(file), 1);   // the entity method itself works
}

// Calls 13 commands with a null or unsuitable object, two rounds of each, then reads the command
// names out of the log to see who complained and how often.
TEST_F(ApiTest, MissingObjectsGiveNothingAndOneLogLine)
{
    Capture();
    const EntityPtr none;
    MeshPtr pivot_as_mesh;
    // A valid entity that is neither a mesh nor a sprite. It tests the wrong kind of object, where
    // none tests a null one.
    EntityPtr piv = CreatePivot();
    // One command per class, twice each: 0 or nothing, one line per name.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(PositionEntity(none, 1, 2, 3), 0);
        EXPECT_EQ(EntityX(none), 0);
        EXPECT_EQ(CameraZoom(none, 2), 0);
        EXPECT_EQ(LightRange(none, 5), 0);
        EXPECT_EQ(CountSurfaces(none), 0);
        EXPECT_EQ(EntityTexture(piv, nullptr), 0);   // not a mesh
        // Returns nothing, so its log line is the only thing to check.
        FlipMesh(piv);
        EXPECT_EQ(AddVertex(nullptr, 0, 0, 0), 0);
        EXPECT_EQ(ScaleSprite(piv, 1, 1), 0);
        EXPECT_EQ(TextureWidth(nullptr), 0);
        EXPECT_EQ(BrushAlpha(nullptr, 1), 0);
        // Commands that return an object give a null pointer where the others give 0.
        EXPECT_EQ(CameraPick(none, 0, 0), nullptr);
        EXPECT_EQ(GetEntityBrush(none), nullptr);
    }
    std::set<std::string> named;
    for (const std::string& l : log) {
        // An assertion that ends the test, because the next line cuts the name out by position and
        // relies on this prefix.
        ASSERT_EQ(l.find("Engine command "), 0u) << l;
        // The prefix "Engine command " is 15 characters long and the name runs up to the colon. In
        // "Engine command FlipMesh:" the colon is at 23, so 23 - 15 = 8 characters are taken.
        named.insert(l.substr(15, l.find(':') - 15));
    }
    // The set drops repeats and the log doesn't, so equal sizes mean that no name was logged
    // twice: 26 calls, 13 lines.
    EXPECT_EQ(log.size(), named.size());
    // Also fails if a command stayed silent, so none of these names may have used up its one line
    // before the test starts.
    EXPECT_EQ(named, (std::set<std::string>{"PositionEntity", "EntityX", "CameraZoom", "LightRange", "CountSurfaces",
                                            "EntityTexture", "FlipMesh", "AddVertex", "ScaleSprite", "TextureWidth",
                                            "BrushAlpha", "CameraPick", "GetEntityBrush"}));
}
