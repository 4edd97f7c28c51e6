/*
 * Declares the engine as a flat set of free functions working on shared references, so game code
 * needs no member calls on scene objects. A typical flow creates or loads an object, keeps the
 * returned reference and hands it back as the target of later calls. Targets are mostly typed as
 * general entities, and whether one really is a mesh, camera, light or sprite is found out at run
 * time. Some results are not returned but fetched afterwards through getters without arguments,
 * which read state shared by the whole engine. Default values are filled in at the call site, so
 * changing one here affects callers only once they are compiled again.
 */
#pragma once
// The engine's commands: the one door from the game into the 3D engine.
// Each command takes its target object first and forwards to the operation
// of the same name. Objects are shared references; "nothing" is an empty one.
//
// A missing object, or a non-mesh where a mesh is needed, makes a command
// return 0 or nothing, with one log line per command name.
//
// Every command is declared on one line below (a test reads them).
#include <string>

#include "platform/pixmap.h"

// The object kinds, so that a camera, light, mesh or sprite passes where an
// entity is asked for.
#include "engine3d/scene/camera.h"
#include "engine3d/scene/handles.h"
#include "engine3d/scene/light.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/sprite.h"

namespace e3d {

// Stands outside the list of commands and takes no target.
int InitEngineModule();

// ---- commands ----
// World
int AmbientLight(float red, float green, float blue);
int AntiAlias(int samples);
int ClearCollisions();
// A bare ClearWorld() passes 1 for all three groups. To leave some out, give the arguments in
// order: ClearWorld(1, 0, 0) asks for entities alone.
int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
int Collisions(int src_type, int dest_type, int method, int response);
// Graphics3D(800, 600) is forwarded with depth 0, mode 0 and rate 60. A different rate can only be
// given together with depth and mode.
int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60);
int RenderWorld();
int UpdateWorld(float step = 1);
int Wireframe(int enable);
// Entities
int MeshCullRadius(const EntityPtr& ent, float radius);
// Animate(ent) is not a stop: it passes mode 1, speed 1, sequence 0 and transition 0.
int Animate(const EntityPtr& ent, int mode = 1, float speed = 1, int seq = 0, int trans = 0);
int Animating(const EntityPtr& ent);
int AnimLength(const EntityPtr& ent);
int AnimSeq(const EntityPtr& ent);
float AnimTime(const EntityPtr& ent);
EntityPtr CollisionEntity(const EntityPtr& ent, int index);
float CollisionNX(const EntityPtr& ent, int index);
float CollisionNY(const EntityPtr& ent, int index);
float CollisionNZ(const EntityPtr& ent, int index);
// An empty reference comes back when the entity is missing, so test it before handing it to a
// surface command, which would log a complaint of its own.
SurfacePtr CollisionSurface(const EntityPtr& ent, int index);
float CollisionTime(const EntityPtr& ent, int index);
int CollisionTriangle(const EntityPtr& ent, int index);
float CollisionX(const EntityPtr& ent, int index);
float CollisionY(const EntityPtr& ent, int index);
float CollisionZ(const EntityPtr& ent, int index);
int CountChildren(const EntityPtr& ent);
int CountCollisions(const EntityPtr& ent);
// Leaving the parent out is allowed and brings no log line; a missing ent does.
EntityPtr CopyEntity(const EntityPtr& ent, const EntityPtr& parent = nullptr);
// Both entities are required. With either one missing the result is 0, which is also a valid
// angle.
float DeltaPitch(const EntityPtr& ent1, const EntityPtr& ent2);
float DeltaYaw(const EntityPtr& ent1, const EntityPtr& ent2);
int EntityAlpha(const EntityPtr& ent, float alpha);
int EntityAutoFade(const EntityPtr& ent, float near_dist, float far_dist);
int EntityBlend(const EntityPtr& ent, int blend);
int EntityBox(const EntityPtr& ent, float x, float y, float z, float w, float h, float d);
// A missing entity gives an empty string, not a null.
std::string EntityClass(const EntityPtr& ent);
EntityPtr EntityCollided(const EntityPtr& ent, int type);
int EntityColor(const EntityPtr& ent, float red, float green, float blue);
float EntityDistance(const EntityPtr& ent1, const EntityPtr& ent2);
int EntityFX(const EntityPtr& ent, int fx);
std::string EntityName(const EntityPtr& ent);
int EntityOrder(const EntityPtr& ent, int order);
// global defaults to 1 here, but to 0 in the position, rotation and scale commands. Code that
// mixes them should spell the argument out.
int EntityParent(const EntityPtr& ent, const EntityPtr& parent, int global = 1);
int EntityPickMode(const EntityPtr& ent, int mode, int obscurer = 0);
float EntityPitch(const EntityPtr& ent, int global = 0);
// Leaving radius_y out passes 0, not a copy of radius_x.
int EntityRadius(const EntityPtr& ent, float radius_x, float radius_y = 0);
float EntityRoll(const EntityPtr& ent, int global = 0);
int EntityShininess(const EntityPtr& ent, float shininess);
// The type lets every entity through the compiler, yet only a mesh is accepted at run time;
// PaintEntity has the same rule.
int EntityTexture(const EntityPtr& ent, const TexturePtr& tex, int frame = 0, int index = 0);
int EntityType(const EntityPtr& ent, int type, int recursive = 0);
float EntityX(const EntityPtr& ent, int global = 0);
float EntityY(const EntityPtr& ent, int global = 0);
float EntityYaw(const EntityPtr& ent, int global = 0);
float EntityZ(const EntityPtr& ent, int global = 0);
int ExtractAnimSeq(const EntityPtr& ent, int first, int last, int seq = 0);
EntityPtr FindChild(const EntityPtr& ent, const std::string& name);
// The reference is taken as const, so the caller's own copy is not emptied and still tests as
// present afterwards. Ask EntityFreed, or clear the copy by hand.
int FreeEntity(const EntityPtr& ent);
// Whether a kept entity was freed since (by FreeEntity or ClearWorld).
bool EntityFreed(const EntityPtr& ent);
EntityPtr GetChild(const EntityPtr& ent, int index);
int GetEntityType(const EntityPtr& ent);
float GetMatElement(const EntityPtr& ent, int row, int col);
EntityPtr GetParent(const EntityPtr& ent);
int HideEntity(const EntityPtr& ent);
int MoveEntity(const EntityPtr& ent, float x, float y, float z);
int NameEntity(const EntityPtr& ent, const std::string& name);
int PaintEntity(const EntityPtr& ent, const BrushPtr& brush);
int PointEntity(const EntityPtr& ent, const EntityPtr& target, float roll = 0);
int PositionEntity(const EntityPtr& ent, float x, float y, float z, int global = 0);
int ResetEntity(const EntityPtr& ent);
int RotateEntity(const EntityPtr& ent, float pitch, float yaw, float roll, int global = 0);
int ScaleEntity(const EntityPtr& ent, float x, float y, float z, int global = 0);
int SetAnimTime(const EntityPtr& ent, float time, int seq = 0);
int ShowEntity(const EntityPtr& ent);
// Fetch these right after the transform they belong to, as they name no entity and have a single
// shared result behind them.
float TFormedX();
float TFormedY();
float TFormedZ();
int TFormNormal(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
// src and dest must both be written out, but either may be empty without a complaint. The int
// returned is not the transformed point.
int TFormPoint(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
int TFormVector(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
int TranslateEntity(const EntityPtr& ent, float x, float y, float z, int global = 0);
int TurnEntity(const EntityPtr& ent, float pitch, float yaw, float roll, int global = 0);
float EntityScaleX(const EntityPtr& ent, int global = 0);
float EntityScaleY(const EntityPtr& ent, int global = 0);
float EntityScaleZ(const EntityPtr& ent, int global = 0);
// Cameras
int CameraClsColor(const EntityPtr& cam, float red, float green, float blue);
// The cam argument of these commands may be typed as a plain entity; one that is not a camera is
// logged and the command returns 0.
int CameraClsMode(const EntityPtr& cam, int color, int zbuffer);
int CameraFogColor(const EntityPtr& cam, float red, float green, float blue);
int CameraFogMode(const EntityPtr& cam, int mode);
int CameraFogRange(const EntityPtr& cam, float near_dist, float far_dist);
int CameraProject(const EntityPtr& cam, float x, float y, float z);
int CameraProjMode(const EntityPtr& cam, int mode);
int CameraRange(const EntityPtr& cam, float near_dist, float far_dist);
int CameraViewport(const EntityPtr& cam, int x, int y, int width, int height);
int CameraZoom(const EntityPtr& cam, float zoom);
CameraPtr CreateCamera(const EntityPtr& parent = nullptr);
// The camera comes second here, unlike in the other commands that take one. Swapped arguments
// still compile, because both are entity references, and fail only when the command runs.
int EntityInView(const EntityPtr& ent, const EntityPtr& cam);
// The projected values belong to no particular camera, so copy them before working with another
// one.
float ProjectedX();
float ProjectedY();
float ProjectedZ();
// Lights and pivots
LightPtr CreateLight(int type = 1, const EntityPtr& parent = nullptr);
int LightColor(const EntityPtr& light, float red, float green, float blue);
int LightConeAngles(const EntityPtr& light, float inner, float outer);
int LightRange(const EntityPtr& light, float range);
// Returns a general entity reference, whereas cameras, lights, meshes and sprites come back as
// their own type.
EntityPtr CreatePivot(const EntityPtr& parent = nullptr);
// Meshes
void AddMesh(const EntityPtr& src, const EntityPtr& dest);
MeshPtr CopyMesh(const EntityPtr& mesh, const EntityPtr& parent = nullptr);
int CountSurfaces(const EntityPtr& mesh);
MeshPtr CreateCone(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);
MeshPtr CreateCylinder(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);
MeshPtr CreateCube(const EntityPtr& parent = nullptr);
MeshPtr CreateMesh(const EntityPtr& parent = nullptr);
MeshPtr CreateSphere(int segments = 8, const EntityPtr& parent = nullptr);
// The brush may be left out here, but FindSurface has no default and needs one written in the
// call.
SurfacePtr CreateSurface(const EntityPtr& mesh, const BrushPtr& brush = nullptr);
SurfacePtr FindSurface(const EntityPtr& mesh, const BrushPtr& brush);
// Returns nothing, so a missing object or one that is not a mesh shows only in the log. The other
// void mesh commands behave alike.
void FitMesh(const EntityPtr& mesh, float x, float y, float z, float w, float h, float d, int uniform = 0);
void FlipMesh(const EntityPtr& mesh);
SurfacePtr GetSurface(const EntityPtr& mesh, int index);
// The result is a general entity even though the command sits among the meshes. Mesh commands
// check its kind again each time it is passed in.
EntityPtr LoadAnimMesh(const std::string& file, const EntityPtr& parent = nullptr);
EntityPtr LoadMesh(const std::string& file, const EntityPtr& parent = nullptr);
float MeshDepth(const EntityPtr& mesh);
float MeshHeight(const EntityPtr& mesh);
float MeshWidth(const EntityPtr& mesh);
void PaintMesh(const EntityPtr& mesh, const BrushPtr& brush);
void PositionMesh(const EntityPtr& mesh, float x, float y, float z);
void RotateMesh(const EntityPtr& mesh, float pitch, float yaw, float roll);
void ScaleMesh(const EntityPtr& mesh, float x, float y, float z);
int UpdateNormals(const EntityPtr& mesh);
// Surfaces
int AddTriangle(const SurfacePtr& surf, int v0, int v1, int v2);
// Texture coordinates left out are passed as 0, so AddVertex(surf, 1, 2, 3) gives the position and
// three zeros.
int AddVertex(const SurfacePtr& surf, float x, float y, float z, float u = 0, float v = 0, float w = 0);
int ClearSurface(const SurfacePtr& surf, int clear_verts = 1, int clear_tris = 1);
int CountTriangles(const SurfacePtr& surf);
int CountVertices(const SurfacePtr& surf);
int PaintSurface(const SurfacePtr& surf, const BrushPtr& brush);
int TriangleVertex(const SurfacePtr& surf, int tri, int corner);
float VertexAlpha(const SurfacePtr& surf, int vid);
float VertexBlue(const SurfacePtr& surf, int vid);
// Leaving alpha out passes 1, not the vertex's present alpha.
int VertexColor(const SurfacePtr& surf, int vid, float red, float green, float blue, float alpha = 1);
int VertexCoords(const SurfacePtr& surf, int vid, float x, float y, float z);
float VertexGreen(const SurfacePtr& surf, int vid);
int VertexNormal(const SurfacePtr& surf, int vid, float nx, float ny, float nz);
float VertexNX(const SurfacePtr& surf, int vid);
float VertexNY(const SurfacePtr& surf, int vid);
float VertexNZ(const SurfacePtr& surf, int vid);
float VertexRed(const SurfacePtr& surf, int vid);
// coord_set comes after w, so choosing a set means writing w as well: VertexTexCoords(surf, 5,
// 0.5, 0.5, 0, 1) addresses set 1. With five arguments the last one is w and the set stays 0.
int VertexTexCoords(const SurfacePtr& surf, int vid, float u, float v, float w = 0, int coord_set = 0);
float VertexU(const SurfacePtr& surf, int vid, int coord_set = 0);
float VertexV(const SurfacePtr& surf, int vid, int coord_set = 0);
float VertexW(const SurfacePtr& surf, int vid, int coord_set = 0);
float VertexX(const SurfacePtr& surf, int vid);
float VertexY(const SurfacePtr& surf, int vid);
float VertexZ(const SurfacePtr& surf, int vid);
// Sprites
SpritePtr CreateSprite(const EntityPtr& parent = nullptr);
int HandleSprite(const EntityPtr& sprite, float x, float y);
// flags stands before the parent, so a parent can be given only with the flags: LoadSprite(file,
// 1, parent).
SpritePtr LoadSprite(const std::string& file, int flags = 1, const EntityPtr& parent = nullptr);
int RotateSprite(const EntityPtr& sprite, float angle);
int ScaleSprite(const EntityPtr& sprite, float x, float y);
int SpriteViewMode(const EntityPtr& sprite, int mode);
// Textures
int BackBufferToTex(const TexturePtr& tex, int level = 0, int frame = 0);
int ClearTextureFilters();
// The default flags differ from those of LoadTexture, 9 against 1, so a created and a loaded
// texture do not start from the same flags.
TexturePtr CreateTexture(int width, int height, int flags = 9, int frames = 1);
void FreeTexture(const TexturePtr& tex);
TexturePtr GetBrushTexture(const BrushPtr& brush, int index = 0);
// Nothing has a default here: the frame size, first frame and count must all be given.
TexturePtr LoadAnimTexture(const std::string& file, int flags, int frame_w, int frame_h, int first_frame, int frame_count);
TexturePtr LoadTexture(const std::string& file, int flags = 1);
int PositionTexture(const TexturePtr& tex, float u, float v);
int RotateTexture(const TexturePtr& tex, float angle);
int ScaleTexture(const TexturePtr& tex, float u, float v);
int SetCubeFace(const TexturePtr& tex, int face);
int SetCubeMode(const TexturePtr& tex, int mode);
int TextureBlend(const TexturePtr& tex, int blend);
int TextureCoords(const TexturePtr& tex, int coords);
int TextureHeight(const TexturePtr& tex);
int TextureFilter(const std::string& match_text, int flags);
std::string TextureName(const TexturePtr& tex);
int TextureWidth(const TexturePtr& tex);
// Brushes
int BrushAlpha(const BrushPtr& brush, float alpha);
int BrushBlend(const BrushPtr& brush, int blend);
int BrushColor(const BrushPtr& brush, float red, float green, float blue);
int BrushFX(const BrushPtr& brush, int fx);
int BrushShininess(const BrushPtr& brush, float shininess);
int BrushTexture(const BrushPtr& brush, const TexturePtr& tex, int frame = 0, int index = 0);
BrushPtr CreateBrush(float red = 255, float green = 255, float blue = 255);
int FreeBrush(const BrushPtr& brush);
BrushPtr GetEntityBrush(const EntityPtr& ent);
BrushPtr GetSurfaceBrush(const SurfacePtr& surf);
BrushPtr LoadBrush(const std::string& file, int flags = 1, float u_scale = 1, float v_scale = 1);
// Picking
EntityPtr CameraPick(const EntityPtr& cam, float x, float y);
EntityPtr EntityPick(const EntityPtr& ent, float range);
int EntityVisible(const EntityPtr& src, const EntityPtr& dest);
// A radius of 0, the default, is passed on as a plain line. The direction is three separate
// numbers after the start point, not an end point.
EntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
// The getters from here on take no arguments, so read what you need before the next pick.
EntityPtr PickedEntity();
float PickedNX();
float PickedNY();
float PickedNZ();
SurfacePtr PickedSurface();
float PickedTime();
int PickedTriangle();
float PickedX();
float PickedY();
float PickedZ();
// Vectors
float VectorPitch(float x, float y, float z);
float VectorYaw(float x, float y, float z);
// 2D overlay
int Text(int x, int y, const std::string& text);
int Begin2D();
int End2D();
// Placeholders: they do nothing and return 0
int LightMesh();
int MeshesIntersect();
int CreatePlane();
int AlignToVector();
// Takes an entity and a file like a real load, but uses neither and does not log an empty entity.
// The 0 must not be taken for a sequence number.
int LoadAnimSeq(const EntityPtr& ent, const std::string& file);
int SetAnimKey();
int AddAnimSeq();
// ---- end of commands ----

// Beside the commands: a texture of a picture composed in memory (the
// footballers' dressed textures), so that no temporary file is written.
TexturePtr TextureFromPixmap(const PixmapPtr& pixmap, int flags = 9);
// Beside the commands too, for headless runs: bones are posed only when a command reads or moves them (or
// their mesh), as they would stand had they been posed at every update.
// Returns the setting before.
bool PoseBonesWhenRead(bool on);

} // namespace e3d
