/*
 * Checks the target of each engine call and passes the call on to the scene, picking and overlay
 * classes, which do the real work. A call with a target runs through a macro that uses Need or
 * NeedAs: an empty or wrong object is reported by Complain and ends the command with an empty
 * result, while a good entity first has its bones posed by Show and is then bound to the local
 * name x. Creating and loading calls have no target, so they pose just the parent, if one is
 * given. Apart from the set of names already logged, no state is kept here; settings and results
 * live in the classes behind.
 */
#include "engine3d/engine_api.h"

#include "app/applog.h"
#include "engine3d/maths/vector.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/render/texture_gl.h"
#include "engine3d/scene/animation.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/light.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/sprite.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

#include <set>
#include <type_traits>
#include <utility>

namespace e3d {

namespace {

// One line per command name: a game loop would otherwise log every frame.
void Complain(const char* cmd, const std::string& what)
{
    // The set lives until the program ends and is shared by all callers, so a command that has
    // complained once stays silent from then on.
    static std::set<std::string> said;
    // insert reports true in second only when the name is new. The key is the command name without
    // the reason: if EntityTexture first gets an empty object and later a light, only "no object
    // given" is logged.
    if (said.insert(cmd).second) AppLog(std::string("Engine command ") + cmd + ": " + what);
}

// An entity a command reads or moves shows its bones' latest pose first.
template <class T>
void Show(const std::shared_ptr<T>& p)
{
    // The test is made at compile time, so for surfaces, brushes and textures the call to
    // PoseForRead is dropped and need not compile. An empty pointer is passed over quietly, which
    // lets commands use Show on an optional parent.
    if constexpr (std::is_base_of_v<TEntity, T>)
        if (p) TAnimation::PoseForRead(p.get());
}

// Gives back the bare pointer, or null after logging. It takes no share in ownership: the caller's
// shared reference must outlive the use of the result, which holds inside a command because the
// reference is its own parameter.
template <class T>
T* Need(const std::shared_ptr<T>& p, const char* cmd)
{
    if (!p) Complain(cmd, "no object given");
    Show(p);
    return p.get();
}

// Like Need, but also requires a certain kind of entity. The result is a shared reference of the
// narrower type, so it holds its own share in the object until the command returns; it is empty
// both for a missing object and for one of another kind.
template <class T>
std::shared_ptr<T> NeedAs(const EntityPtr& e, const char* cmd, const char* kind)
{
    // Tested apart from the cast, because casting an empty pointer also gives an empty one and the
    // log would then blame the kind of an object that was not there.
    if (!e) {
        Complain(cmd, "no object given");
        return nullptr;
    }
    // Posing comes before the cast, so an entity of the wrong kind is posed too, although the
    // command then does nothing with it.
    Show(e);
    auto t = std::dynamic_pointer_cast<T>(e);
    if (!t) Complain(cmd, std::string("the object is not a ") + kind);
    return t;
}

} // namespace

// Target checks: leave the command with 0 / nothing when the object is missing.
#define E3D_ENT(e) TEntity* x = Need(e, __func__); if (!x) return {}
// The empty braces make one macro fit many return types: they give 0 for numbers, an empty string,
// or an empty reference. __func__ is expanded inside the command that uses the macro, so the log
// names that command and not a helper. The macro declares x in the command's own scope, which
// means one use per command and no parameter called x. It is also several statements, so it cannot
// stand as the unbraced body of an if.
#define E3D_AS(T, kind, e) auto x = NeedAs<T>(e, __func__, kind); if (!x) return {}
// For commands that return void, where returning empty braces would not compile. The semicolon
// written after the macro completes the bare return.
#define E3D_AS_V(T, kind, e) auto x = NeedAs<T>(e, __func__, kind); if (!x) return
// For surfaces, textures and brushes, which have no kinds to tell apart, so the plain check of
// Need is enough.
#define E3D_OBJ(p) auto* x = Need(p, __func__); if (!x) return {}
// The quoted word goes straight into the log line, here as "the object is not a mesh".
#define E3D_MESH(e) E3D_AS(TMesh, "mesh", e)
#define E3D_CAM(e) E3D_AS(TCamera, "camera", e)
#define E3D_LIGHT(e) E3D_AS(TLight, "light", e)
#define E3D_SPRITE(e) E3D_AS(TSprite, "sprite", e)

int InitEngineModule() { return TGlobal::InitEngineModule(); }

// ---- world ----
int AmbientLight(float r, float g, float b) { return TGlobal::AmbientLight(r, g, b); }
int AntiAlias(int samples) { return TGlobal::AntiAlias(samples); }
int ClearCollisions() { return TGlobal::ClearCollisions(); }
int ClearWorld(int e, int b, int t) { return TGlobal::ClearWorld(e, b, t); }
int Collisions(int s, int d, int m, int r) { return TGlobal::Collisions(s, d, m, r); }
int Graphics3D(int w, int h, int d, int m, int r) { return TGlobal::Graphics3D(w, h, d, m, r); }
int RenderWorld() { return TGlobal::RenderWorld(); }
int UpdateWorld(float step) { return TGlobal::UpdateWorld(step); }
// exchange stores the new setting and returns the old one in one step, so a caller can keep the
// result and pass it back later to restore what was there. The setting is static and holds for the
// whole engine.
bool PoseBonesWhenRead(bool on) { return std::exchange(TAnimation::deferred_posing, on); }
int Wireframe(int enable) { return TGlobal::Wireframe(enable); }

// ---- entities ----
int MeshCullRadius(const EntityPtr& e, float radius) { E3D_ENT(e); return x->freed ? 0 : (x->cull_radius = -radius, 0); }
int Animate(const EntityPtr& e, int mode, float speed, int seq, int trans) { E3D_ENT(e); return x->Animate(mode, speed, seq, trans); }
int Animating(const EntityPtr& e) { E3D_ENT(e); return x->Animating(); }
int AnimLength(const EntityPtr& e) { E3D_ENT(e); return x->AnimLength(); }
int AnimSeq(const EntityPtr& e) { E3D_ENT(e); return x->AnimSeq(); }
float AnimTime(const EntityPtr& e) { E3D_ENT(e); return x->AnimTime(); }
EntityPtr CollisionEntity(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionEntity(i); }
float CollisionNX(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionNX(i); }
float CollisionNY(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionNY(i); }
float CollisionNZ(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionNZ(i); }
SurfacePtr CollisionSurface(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionSurface(i); }
float CollisionTime(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionTime(i); }
int CollisionTriangle(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionTriangle(i); }
float CollisionX(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionX(i); }
float CollisionY(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionY(i); }
float CollisionZ(const EntityPtr& e, int i) { E3D_ENT(e); return x->CollisionZ(i); }
int CountChildren(const EntityPtr& e) { E3D_ENT(e); return x->CountChildren(); }
int CountCollisions(const EntityPtr& e) { E3D_ENT(e); return x->CountCollisions(); }
// The parent is optional, so it gets Show and no complaint when empty. It is posed before the
// target is checked, and therefore also when the target turns out to be missing.
EntityPtr CopyEntity(const EntityPtr& e, const EntityPtr& parent) { Show(parent); E3D_ENT(e); return x->CopyEntity(parent); }
// The second entity is used as well as read, so it must exist too. Both checks log under the same
// command name: with both missing, the first one logs and returns, and the second is not reached.
float DeltaPitch(const EntityPtr& e, const EntityPtr& other) { E3D_ENT(e); if (!Need(other, __func__)) return 0; return x->DeltaPitch(other); }
float DeltaYaw(const EntityPtr& e, const EntityPtr& other) { E3D_ENT(e); if (!Need(other, __func__)) return 0; return x->DeltaYaw(other); }
int EntityAlpha(const EntityPtr& e, float a) { E3D_ENT(e); return x->EntityAlpha(a); }
int EntityAutoFade(const EntityPtr& e, float n, float f) { E3D_ENT(e); return x->EntityAutoFade(n, f); }
int EntityBlend(const EntityPtr& e, int b) { E3D_ENT(e); return x->EntityBlend(b); }
int EntityBox(const EntityPtr& e, float bx, float by, float bz, float w, float h, float d) { E3D_ENT(e); return x->EntityBox(bx, by, bz, w, h, d); }
std::string EntityClass(const EntityPtr& e) { E3D_ENT(e); return x->EntityClass(); }
EntityPtr EntityCollided(const EntityPtr& e, int type) { E3D_ENT(e); return x->EntityCollided(type); }
int EntityColor(const EntityPtr& e, float r, float g, float b) { E3D_ENT(e); return x->EntityColor(r, g, b); }
// A result of 0 can mean that both entities stand in the same place or that one was missing; only
// the log tells the two apart.
float EntityDistance(const EntityPtr& e, const EntityPtr& other) { E3D_ENT(e); if (!Need(other, __func__)) return 0; return x->EntityDistance(other); }
int EntityFX(const EntityPtr& e, int fx) { E3D_ENT(e); return x->EntityFX(fx); }
std::string EntityName(const EntityPtr& e) { E3D_ENT(e); return x->EntityName(); }
int EntityOrder(const EntityPtr& e, int order) { E3D_ENT(e); return x->EntityOrder(order); }
// An empty parent goes through without complaint, unlike the second entity of PointEntity or
// EntityDistance. The parent is posed first because its current transform may matter to where the
// child ends up.
int EntityParent(const EntityPtr& e, const EntityPtr& parent, int global) { E3D_ENT(e); Show(parent); return x->EntityParent(parent, global); }
int EntityPickMode(const EntityPtr& e, int mode, int obscurer) { E3D_ENT(e); return x->EntityPickMode(mode, obscurer); }
float EntityPitch(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityPitch(global); }
int EntityRadius(const EntityPtr& e, float rx, float ry) { E3D_ENT(e); return x->EntityRadius(rx, ry); }
float EntityRoll(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityRoll(global); }
int EntityShininess(const EntityPtr& e, float s) { E3D_ENT(e); return x->EntityShininess(s); }
// Takes a mesh only, while neighbours such as EntityColor and EntityAlpha accept every kind of
// entity. The texture itself is not checked here and goes on even when empty.
int EntityTexture(const EntityPtr& e, const TexturePtr& t, int frame, int index) { E3D_MESH(e); return x->EntityTexture(t, frame, index); }
int EntityType(const EntityPtr& e, int type, int recursive) { E3D_ENT(e); return x->EntityType(type, recursive); }
float EntityX(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityX(global); }
float EntityY(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityY(global); }
float EntityYaw(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityYaw(global); }
float EntityZ(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityZ(global); }
int ExtractAnimSeq(const EntityPtr& e, int first, int last, int seq) { E3D_ENT(e); return x->ExtractAnimSeq(first, last, seq); }
EntityPtr FindChild(const EntityPtr& e, const std::string& name) { E3D_ENT(e); return x->FindChild(name); }
int FreeEntity(const EntityPtr& e) { E3D_ENT(e); return x->FreeEntity(); }
// Skips Need on purpose of use: asking whether something is gone should neither log nor pose
// bones. An empty reference answers false, since it names no entity that was freed. The shared
// reference keeps the object's memory alive, so the flag can still be read after FreeEntity.
bool EntityFreed(const EntityPtr& e) { return e && e->freed; }
EntityPtr GetChild(const EntityPtr& e, int index) { E3D_ENT(e); return x->GetChild(index); }
int GetEntityType(const EntityPtr& e) { E3D_ENT(e); return x->GetEntityType(); }
float GetMatElement(const EntityPtr& e, int row, int col) { E3D_ENT(e); return x->GetMatElement(row, col); }
EntityPtr GetParent(const EntityPtr& e) { E3D_ENT(e); return x->GetParent(); }
int HideEntity(const EntityPtr& e) { E3D_ENT(e); return x->HideEntity(); }
// The bones are posed inside the macro, before the move, so a relative move starts from the latest
// pose and not from an older one. The same order holds for TurnEntity and TranslateEntity.
int MoveEntity(const EntityPtr& e, float mx, float my, float mz) { E3D_ENT(e); return x->MoveEntity(mx, my, mz); }
int NameEntity(const EntityPtr& e, const std::string& name) { E3D_ENT(e); return x->NameEntity(name); }
int PaintEntity(const EntityPtr& e, const BrushPtr& b) { E3D_MESH(e); return x->PaintEntity(b); }
// The target is posed as well as checked, so an entity aimed at a bone points to where the bone is
// now.
int PointEntity(const EntityPtr& e, const EntityPtr& target, float roll) { E3D_ENT(e); if (!Need(target, __func__)) return 0; return x->PointEntity(target, roll); }
int PositionEntity(const EntityPtr& e, float px, float py, float pz, int global) { E3D_ENT(e); return x->PositionEntity(px, py, pz, global); }
int ResetEntity(const EntityPtr& e) { E3D_ENT(e); return x->ResetEntity(); }
int RotateEntity(const EntityPtr& e, float p, float y, float r, int global) { E3D_ENT(e); return x->RotateEntity(p, y, r, global); }
int ScaleEntity(const EntityPtr& e, float sx, float sy, float sz, int global) { E3D_ENT(e); return x->ScaleEntity(sx, sy, sz, global); }
int SetAnimTime(const EntityPtr& e, float time, int seq) { E3D_ENT(e); return x->SetAnimTime(time, seq); }
int ShowEntity(const EntityPtr& e) { E3D_ENT(e); return x->ShowEntity(); }
// These three take no entity and read one static result, so they say nothing about which transform
// it came from.
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }
// Either end may be empty here: Show passes over it and the call is forwarded as it is. Both ends
// are posed because the outcome depends on both. The coordinates are named x, y and z, which would
// clash with the x that the target macros declare.
int TFormNormal(float x, float y, float z, const EntityPtr& s, const EntityPtr& d) { Show(s); Show(d); return TEntity::TFormNormal(x, y, z, s, d); }
int TFormPoint(float x, float y, float z, const EntityPtr& s, const EntityPtr& d) { Show(s); Show(d); return TEntity::TFormPoint(x, y, z, s, d); }
int TFormVector(float x, float y, float z, const EntityPtr& s, const EntityPtr& d) { Show(s); Show(d); return TEntity::TFormVector(x, y, z, s, d); }
int TranslateEntity(const EntityPtr& e, float tx, float ty, float tz, int global) { E3D_ENT(e); return x->TranslateEntity(tx, ty, tz, global); }
int TurnEntity(const EntityPtr& e, float p, float y, float r, int global) { E3D_ENT(e); return x->TurnEntity(p, y, r, global); }
float EntityScaleX(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityScaleX(global); }
float EntityScaleY(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityScaleY(global); }
float EntityScaleZ(const EntityPtr& e, int global) { E3D_ENT(e); return x->EntityScaleZ(global); }

// ---- cameras ----
int CameraClsColor(const EntityPtr& c, float r, float g, float b) { E3D_CAM(c); return x->CameraClsColor(r, g, b); }
int CameraClsMode(const EntityPtr& c, int color, int zbuffer) { E3D_CAM(c); return x->CameraClsMode(color, zbuffer); }
int CameraFogColor(const EntityPtr& c, float r, float g, float b) { E3D_CAM(c); return x->CameraFogColor(r, g, b); }
int CameraFogMode(const EntityPtr& c, int mode) { E3D_CAM(c); return x->CameraFogMode(mode); }
int CameraFogRange(const EntityPtr& c, float n, float f) { E3D_CAM(c); return x->CameraFogRange(n, f); }
int CameraProject(const EntityPtr& c, float px, float py, float pz) { E3D_CAM(c); return x->CameraProject(px, py, pz); }
int CameraProjMode(const EntityPtr& c, int mode) { E3D_CAM(c); return x->CameraProjMode(mode); }
int CameraRange(const EntityPtr& c, float n, float f) { E3D_CAM(c); return x->CameraRange(n, f); }
int CameraViewport(const EntityPtr& c, int vx, int vy, int w, int h) { E3D_CAM(c); return x->CameraViewport(vx, vy, w, h); }
int CameraZoom(const EntityPtr& c, float zoom) { E3D_CAM(c); return x->CameraZoom(zoom); }
CameraPtr CreateCamera(const EntityPtr& parent) { Show(parent); return TCamera::CreateCamera(parent); }
int EntityInView(const EntityPtr& e, const EntityPtr& c)
{
    // The camera is the second argument but becomes x, as it is the object that does the test. It
    // is also checked first, so with a missing camera the entity is neither checked nor posed.
    E3D_CAM(c);
    if (!Need(e, __func__)) return 0;
    return int(x->EntityInView(e));
}
// Read from static members of TCamera: there is one set of values for all cameras, not one for
// each.
float ProjectedX() { return TCamera::projected_x; }
float ProjectedY() { return TCamera::projected_y; }
float ProjectedZ() { return TCamera::projected_z; }

// ---- lights and pivots ----
LightPtr CreateLight(int type, const EntityPtr& parent) { Show(parent); return TLight::CreateLight(type, parent); }
int LightColor(const EntityPtr& l, float r, float g, float b) { E3D_LIGHT(l); return x->LightColor(r, g, b); }
int LightConeAngles(const EntityPtr& l, float inner, float outer) { E3D_LIGHT(l); return x->LightConeAngles(inner, outer); }
int LightRange(const EntityPtr& l, float range) { E3D_LIGHT(l); return x->LightRange(range); }
// With no target to check, an empty parent is accepted silently and passed on; a given one is
// posed before the pivot is attached to it.
EntityPtr CreatePivot(const EntityPtr& parent) { Show(parent); return TPivot::CreatePivot(parent); }

// ---- meshes ----
void AddMesh(const EntityPtr& src, const EntityPtr& dest)
{
    // The source is checked first and a failure leaves before the destination is looked at. The
    // destination needs another name, d, because the macro has already taken x. The source's
    // operation is the one called, with the destination as its argument.
    E3D_AS_V(TMesh, "mesh", src);
    if (auto d = NeedAs<TMesh>(dest, __func__, "mesh")) x->AddMesh(d);
}
MeshPtr CopyMesh(const EntityPtr& m, const EntityPtr& parent) { Show(parent); E3D_MESH(m); return x->CopyMesh(parent); }
int CountSurfaces(const EntityPtr& m) { E3D_MESH(m); return x->CountSurfaces(); }
MeshPtr CreateCone(int segments, int solid, const EntityPtr& parent) { Show(parent); return TMesh::CreateCone(segments, solid, parent); }
MeshPtr CreateCylinder(int segments, int solid, const EntityPtr& parent) { Show(parent); return TMesh::CreateCylinder(segments, solid, parent); }
MeshPtr CreateCube(const EntityPtr& parent) { Show(parent); return TMesh::CreateCube(parent); }
MeshPtr CreateMesh(const EntityPtr& parent) { Show(parent); return TMesh::CreateMesh(parent); }
MeshPtr CreateSphere(int segments, const EntityPtr& parent) { Show(parent); return TMesh::CreateSphere(segments, parent); }
// Only the mesh is checked. The brush may be empty, which is also its default in the declaration.
SurfacePtr CreateSurface(const EntityPtr& m, const BrushPtr& b) { E3D_MESH(m); return x->CreateSurface(b); }
SurfacePtr FindSurface(const EntityPtr& m, const BrushPtr& b) { E3D_MESH(m); return x->FindSurface(b); }
void FitMesh(const EntityPtr& m, float fx, float fy, float fz, float w, float h, float d, int uniform) { E3D_AS_V(TMesh, "mesh", m); x->FitMesh(fx, fy, fz, w, h, d, uniform); }
void FlipMesh(const EntityPtr& m) { E3D_AS_V(TMesh, "mesh", m); x->FlipMesh(); }
SurfacePtr GetSurface(const EntityPtr& m, int index) { E3D_MESH(m); return x->GetSurface(index); }
// A load has no target, so this layer logs nothing for it; a caller has to test the returned
// reference itself.
EntityPtr LoadAnimMesh(const std::string& file, const EntityPtr& parent) { Show(parent); return TMesh::LoadAnimMesh(file, parent); }
EntityPtr LoadMesh(const std::string& file, const EntityPtr& parent) { Show(parent); return TMesh::LoadMesh(file, parent); }
float MeshDepth(const EntityPtr& m) { E3D_MESH(m); return x->MeshDepth(); }
float MeshHeight(const EntityPtr& m) { E3D_MESH(m); return x->MeshHeight(); }
float MeshWidth(const EntityPtr& m) { E3D_MESH(m); return x->MeshWidth(); }
void PaintMesh(const EntityPtr& m, const BrushPtr& b) { E3D_AS_V(TMesh, "mesh", m); x->PaintMesh(b); }
void PositionMesh(const EntityPtr& m, float px, float py, float pz) { E3D_AS_V(TMesh, "mesh", m); x->PositionMesh(px, py, pz); }
void RotateMesh(const EntityPtr& m, float p, float y, float r) { E3D_AS_V(TMesh, "mesh", m); x->RotateMesh(p, y, r); }
void ScaleMesh(const EntityPtr& m, float sx, float sy, float sz) { E3D_AS_V(TMesh, "mesh", m); x->ScaleMesh(sx, sy, sz); }
int UpdateNormals(const EntityPtr& m) { E3D_MESH(m); return x->UpdateNormals(); }

// ---- surfaces ----
int AddTriangle(const SurfacePtr& s, int a, int b, int c) { E3D_OBJ(s); return x->AddTriangle(a, b, c); }
int AddVertex(const SurfacePtr& s, float vx, float vy, float vz, float u, float v, float w) { E3D_OBJ(s); return x->AddVertex(vx, vy, vz, u, v, w); }
int ClearSurface(const SurfacePtr& s, int verts, int tris) { E3D_OBJ(s); return x->ClearSurface(verts, tris); }
int CountTriangles(const SurfacePtr& s) { E3D_OBJ(s); return x->CountTriangles(); }
int CountVertices(const SurfacePtr& s) { E3D_OBJ(s); return x->CountVertices(); }
int PaintSurface(const SurfacePtr& s, const BrushPtr& b) { E3D_OBJ(s); return x->PaintSurface(b); }
// Only the surface is checked in this layer. The triangle and corner numbers go on unchanged, as
// do the vertex numbers in the commands around it.
int TriangleVertex(const SurfacePtr& s, int t, int corner) { E3D_OBJ(s); return x->TriangleVertex(t, corner); }
float VertexAlpha(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexAlpha(v); }
float VertexBlue(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexBlue(v); }
int VertexColor(const SurfacePtr& s, int v, float r, float g, float b, float a) { E3D_OBJ(s); return x->VertexColor(v, r, g, b, a); }
int VertexCoords(const SurfacePtr& s, int v, float vx, float vy, float vz) { E3D_OBJ(s); return x->VertexCoords(v, vx, vy, vz); }
float VertexGreen(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexGreen(v); }
int VertexNormal(const SurfacePtr& s, int v, float nx, float ny, float nz) { E3D_OBJ(s); return x->VertexNormal(v, nx, ny, nz); }
float VertexNX(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexNX(v); }
float VertexNY(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexNY(v); }
float VertexNZ(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexNZ(v); }
float VertexRed(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexRed(v); }
// The second texture coordinate is called vv because v is already the vertex number; mixing them
// up would still compile, since int and float convert to each other.
int VertexTexCoords(const SurfacePtr& s, int v, float u, float vv, float w, int set) { E3D_OBJ(s); return x->VertexTexCoords(v, u, vv, w, set); }
float VertexU(const SurfacePtr& s, int v, int set) { E3D_OBJ(s); return x->VertexU(v, set); }
float VertexV(const SurfacePtr& s, int v, int set) { E3D_OBJ(s); return x->VertexV(v, set); }
float VertexW(const SurfacePtr& s, int v, int set) { E3D_OBJ(s); return x->VertexW(v, set); }
float VertexX(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexX(v); }
float VertexY(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexY(v); }
float VertexZ(const SurfacePtr& s, int v) { E3D_OBJ(s); return x->VertexZ(v); }

// ---- sprites ----
SpritePtr CreateSprite(const EntityPtr& parent) { Show(parent); return TSprite::CreateSprite(parent); }
int HandleSprite(const EntityPtr& s, float hx, float hy) { E3D_SPRITE(s); return x->HandleSprite(hx, hy); }
SpritePtr LoadSprite(const std::string& file, int flags, const EntityPtr& parent) { Show(parent); return TSprite::LoadSprite(file, flags, parent); }
int RotateSprite(const EntityPtr& s, float a) { E3D_SPRITE(s); return x->RotateSprite(a); }
int ScaleSprite(const EntityPtr& s, float sx, float sy) { E3D_SPRITE(s); return x->ScaleSprite(sx, sy); }
int SpriteViewMode(const EntityPtr& s, int mode) { E3D_SPRITE(s); return x->SpriteViewMode(mode); }

// ---- textures ----
int BackBufferToTex(const TexturePtr& t, int level, int frame) { E3D_OBJ(t); return CopyBackBuffer(t, level, frame); }
int ClearTextureFilters() { return TTexture::ClearTextureFilters(); }
// Forwards the picture without a check or a log line, so an empty pixmap reaches the texture class
// as it came.
TexturePtr TextureFromPixmap(const PixmapPtr& pixmap, int flags) { return TTexture::FromPixmap(pixmap, flags); }
// The underlying call has one more argument than the command offers; it is filled with nullptr
// here and in both texture loading commands.
TexturePtr CreateTexture(int w, int h, int flags, int frames) { return TTexture::CreateTexture(w, h, flags, frames, nullptr); }
void FreeTexture(const TexturePtr& t)
{
    // The macros for plain objects return empty braces, which a void function cannot do, so the
    // pointer from Need is tested directly.
    if (Need(t, __func__)) t->FreeTexture();
}
// The class function wants the shared reference, so b is passed on and x serves only as the check.
// GetEntityBrush and GetSurfaceBrush work the same way.
TexturePtr GetBrushTexture(const BrushPtr& b, int index) { E3D_OBJ(b); return TTexture::GetBrushTexture(b, index); }
TexturePtr LoadAnimTexture(const std::string& file, int flags, int fw, int fh, int first, int count)
{
    return TTexture::LoadAnimTexture(file, flags, fw, fh, first, count, nullptr);
}
TexturePtr LoadTexture(const std::string& file, int flags) { return TTexture::LoadTexture(file, flags, nullptr); }
int PositionTexture(const TexturePtr& t, float u, float v) { E3D_OBJ(t); return x->PositionTexture(u, v); }
int RotateTexture(const TexturePtr& t, float a) { E3D_OBJ(t); return x->RotateTexture(a); }
int ScaleTexture(const TexturePtr& t, float u, float v) { E3D_OBJ(t); return x->ScaleTexture(u, v); }
int SetCubeFace(const TexturePtr& t, int face) { E3D_OBJ(t); return x->SetCubeFace(face); }
int SetCubeMode(const TexturePtr& t, int mode) { E3D_OBJ(t); return x->SetCubeMode(mode); }
int TextureBlend(const TexturePtr& t, int b) { E3D_OBJ(t); return x->TextureBlend(b); }
int TextureCoords(const TexturePtr& t, int c) { E3D_OBJ(t); return x->TextureCoords(c); }
int TextureHeight(const TexturePtr& t) { E3D_OBJ(t); return x->TextureHeight(); }
int TextureFilter(const std::string& text, int flags) { return TTexture::TextureFilter(text, flags); }
std::string TextureName(const TexturePtr& t) { E3D_OBJ(t); return x->TextureName(); }
int TextureWidth(const TexturePtr& t) { E3D_OBJ(t); return x->TextureWidth(); }

// ---- brushes ----
int BrushAlpha(const BrushPtr& b, float a) { E3D_OBJ(b); return x->BrushAlpha(a); }
int BrushBlend(const BrushPtr& b, int blend) { E3D_OBJ(b); return x->BrushBlend(blend); }
// Blue is shortened to bl because b is the brush.
int BrushColor(const BrushPtr& b, float r, float g, float bl) { E3D_OBJ(b); return x->BrushColor(r, g, bl); }
int BrushFX(const BrushPtr& b, int fx) { E3D_OBJ(b); return x->BrushFX(fx); }
int BrushShininess(const BrushPtr& b, float s) { E3D_OBJ(b); return x->BrushShininess(s); }
// The brush must exist, but the texture is passed on unchecked, so an empty one does not stop the
// command or cause a log line.
int BrushTexture(const BrushPtr& b, const TexturePtr& t, int frame, int index) { E3D_OBJ(b); return x->BrushTexture(t, frame, index); }
BrushPtr CreateBrush(float r, float g, float b) { return TBrush::CreateBrush(r, g, b); }
int FreeBrush(const BrushPtr& b) { E3D_OBJ(b); return x->FreeBrush(); }
// Accepts entities of every kind, not meshes alone, and hands back whatever brush the class makes
// of it.
BrushPtr GetEntityBrush(const EntityPtr& e) { E3D_ENT(e); return TBrush::GetEntityBrush(e); }
BrushPtr GetSurfaceBrush(const SurfacePtr& s) { E3D_OBJ(s); return TBrush::GetSurfaceBrush(s); }
BrushPtr LoadBrush(const std::string& file, int flags, float u, float v) { return TBrush::LoadBrush(file, flags, u, v); }

// ---- picking ----
EntityPtr CameraPick(const EntityPtr& c, float px, float py) { E3D_CAM(c); return x->CameraPick(px, py); }
// The entity is posed by the macro before the pick, so a pick that starts from a bone uses its
// latest place.
EntityPtr EntityPick(const EntityPtr& e, float range) { E3D_ENT(e); return TPick::EntityPick(e, range); }
int EntityVisible(const EntityPtr& s, const EntityPtr& d)
{
    // Two targets of equal standing, so Need is called directly instead of through a macro. The
    // second check is skipped when the first fails, which leaves the destination unposed, but the
    // command returns anyway.
    if (!Need(s, __func__) || !Need(d, __func__)) return 0;
    return TPick::EntityVisible(s, d);
}
// Works from bare coordinates, so there is no object to check and no bone is posed at this level.
EntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) { return TPick::LinePick(x, y, z, dx, dy, dz, radius); }
// This and the getters below ask TPick for what it has kept and need no target. They cannot log a
// missing pick, so a caller should look at the reference returned by the pick itself.
EntityPtr PickedEntity() { return TPick::PickedEntity(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
SurfacePtr PickedSurface() { return TPick::PickedSurface(); }
float PickedTime() { return TPick::PickedTime(); }
int PickedTriangle() { return TPick::PickedTriangle(); }
float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }

// ---- vectors ----
float VectorPitch(float x, float y, float z) { return TVector::VectorPitch(x, y, z); }
float VectorYaw(float x, float y, float z) { return TVector::VectorYaw(x, y, z); }

// ---- 2D overlay ----
int Text(int x, int y, const std::string& text) { return TOverlay2D::Text(x, y, text); }
int Begin2D() { return TOverlay2D::Begin2D(); }
// The overlay calls are forwarded without checks, and this layer does not track whether a Begin2D
// is open.
int End2D() { return TOverlay2D::End2D(); }

// ---- placeholders ----
int LightMesh() { return 0; }
int MeshesIntersect() { return 0; }
int CreatePlane() { return 0; }
int AlignToVector() { return 0; }
// The parameters have no names because they are ignored; an empty entity brings no complaint.
int LoadAnimSeq(const EntityPtr&, const std::string&) { return 0; }
int SetAnimKey() { return 0; }
int AddAnimSeq() { return 0; }

} // namespace e3d
