#pragma once
// The scene node every 3D object derives from.
//
// Callers see a left-handed, y-up world; every z and the pitch are stored
// negated so that matrices go to OpenGL unchanged, and each operation
// converts at its boundary. The world matrix `mat` is cached and rebuilt
// with the whole subtree whenever a transform changes.
//
// Entities are shared: a caller may keep one after FreeEntity. A freed
// entity is inert: every operation on it does nothing and returns 0 or
// nothing, and an operation given a freed entity as its other argument
// does the same.
#include "engine3d/maths/matrix.h"
#include "engine3d/scene/collision_impact.h"
#include "engine3d/scene/handles.h"

#include <string>
#include <vector>

namespace e3d {

class TEntity : public std::enable_shared_from_this<TEntity> {
public:
    TEntity();
    virtual ~TEntity() = default;
    TEntity(const TEntity&) = delete;
    TEntity& operator=(const TEntity&) = delete;

    // ---- fields -----------------------------------------------------------
    EntityList child_list;
    TEntity* parent = nullptr;       // owned by the parent's child_list
    TMatrix mat;
    float px = 0, py = 0, pz = 0;    // pz = -z
    float sx = 1, sy = 1, sz = 1;
    float rx = 0, ry = 0, rz = 0;    // rx = -pitch
    float qw = 0, qx = 0, qy = 0, qz = 0;
    std::string name;
    std::string class_name;          // "Pivot", "Camera", "Light", mesh kinds
    int hide = 0;
    int order = 0;
    float alpha_order = 0;
    int auto_fade = 0;
    float fade_near = 0, fade_far = 0, fade_alpha = 0;
    BrushPtr brush;
    float cull_radius = 0;
    float radius_x = 1, radius_y = 1;
    float box_x = -1, box_y = -1, box_z = -1, box_w = 2, box_h = 2, box_d = 2;
    int collision_type = 0;
    int no_collisions = 0;
    std::vector<TCollisionImpact> collision;
    int pick_mode = 0;
    int obscurer = 0;
    int anim = 0, anim_render = 0, anim_mode = 0;
    float anim_time = 0, anim_speed = 0;
    int anim_seq = 0, anim_trans = 0, anim_dir = 1;
    std::vector<int> anim_seqs_first{0}, anim_seqs_last{0};
    int no_seqs = 0;
    int anim_update = 0;
    // A mesh whose bones wait to be posed (TAnimation::deferred_posing).
    int pose_pending = 0;
    float old_x = 0, old_y = 0, old_z = 0;
    EntityList::iterator link{};     // place in entity_list while linked
    bool linked = false;
    bool freed = false;

    // The program-wide lists (creation-time order rule, see EntityListAdd).
    static EntityList entity_list;
    static EntityList cam_list;
    static float tformed_x, tformed_y, tformed_z;

    // ---- life -------------------------------------------------------------
    // A copy of this entity and its subtree under parent (or the root).
    virtual EntityPtr CopyEntity(const EntityPtr& parent = nullptr) = 0;
    // Draws or loads the node for the current camera.
    virtual void Update() = 0;
    // Removes the entity and its subtree from the world; it becomes inert.
    virtual int FreeEntity();

    // ---- transforms (global: exactly 1 means world space) ------------------
    int PositionEntity(float x, float y, float z, int global = 0);
    int MoveEntity(float x, float y, float z);
    int TranslateEntity(float x, float y, float z, int global = 0);
    int ScaleEntity(float x, float y, float z, int global = 0);
    int RotateEntity(float pitch, float yaw, float roll, int global = 0);
    int TurnEntity(float pitch, float yaw, float roll, int global = 0);
    int PointEntity(const EntityPtr& target, float roll = 0);

    // ---- queries (global: any non-zero value means world space) ------------
    float EntityX(int global = 0) const;
    float EntityY(int global = 0) const;
    float EntityZ(int global = 0) const;
    float EntityPitch(int global = 0) const;
    float EntityYaw(int global = 0) const;
    float EntityRoll(int global = 0) const;
    // Here only exactly 1 means world space.
    float EntityScaleX(int global = 0) const;
    float EntityScaleY(int global = 0) const;
    float EntityScaleZ(int global = 0) const;
    float GetMatElement(int row, int col) const;
    float EntityDistance(const EntityPtr& other) const;
    float EntityDistanceSquared(const EntityPtr& other) const;
    float EntityDistanceSquared0(const EntityPtr& other) const;
    float DeltaYaw(const EntityPtr& other) const;
    float DeltaPitch(const EntityPtr& other) const;

    // ---- transforms between spaces; none means world space ------------------
    static int TFormPoint(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
    static int TFormVector(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
    // A zero vector gives (0, 0, 0).
    static int TFormNormal(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest);
    static float TFormedX() { return tformed_x; }
    static float TFormedY() { return tformed_y; }
    static float TFormedZ() { return tformed_z; }

    // ---- hierarchy -----------------------------------------------------------
    int EntityParent(const EntityPtr& parent, int global = 1);
    EntityPtr GetParent() const;
    int CountChildren() const;
    EntityPtr GetChild(int n) const;                 // 1-based
    EntityPtr FindChild(const std::string& name) const;  // pre-order
    static int CountAllChildren(const EntityPtr& e, int count = 0);
    EntityPtr GetChildFromAll(int n, int& counter, const EntityPtr& e = nullptr) const;

    // ---- visibility, names, order -------------------------------------------
    int ShowEntity();
    int HideEntity();
    int Hidden() const;
    int NameEntity(const std::string& n);
    std::string EntityName() const;
    std::string EntityClass() const;
    int EntityOrder(int order);

    // ---- appearance over the entity's own brush -----------------------------
    int EntityColor(float r, float g, float b);
    int EntityAlpha(float a);
    int EntityShininess(float s);
    int EntityTexture(const TexturePtr& texture, int frame = 0, int index = 0);
    virtual int EntityBlend(int blend);
    int EntityFX(int fx);
    int EntityAutoFade(float near_dist, float far_dist);
    int PaintEntity(const BrushPtr& b);

    // ---- collisions (collision_pass.cpp) -------------------------------------
    // Moves the entity between the type lists; recursive 1 does the children too.
    int EntityType(int type, int recursive = 0);
    int GetEntityType() const { return freed ? 0 : collision_type; }
    int EntityRadius(float rx, float ry = 0);
    int EntityBox(float x, float y, float z, float w, float h, float d);
    // Forgets the impacts; the next pass starts from where the entity is now.
    int ResetEntity();
    int CountCollisions() const { return freed ? 0 : no_collisions; }
    // Impact i counted from 1; out of range: 0, nothing.
    float CollisionX(int i) const;
    float CollisionY(int i) const;
    float CollisionZ(int i) const;
    float CollisionNX(int i) const;
    float CollisionNY(int i) const;
    float CollisionNZ(int i) const;
    float CollisionTime(int i) const;
    EntityPtr CollisionEntity(int i) const;
    SurfacePtr CollisionSurface(int i) const;
    int CollisionTriangle(int i) const;
    EntityPtr EntityCollided(int type) const;

    // ---- picking (pick.cpp) ----------------------------------------------------
    int EntityPickMode(int mode, int obscurer = 0);
    EntityPtr EntityPick(float range);
    EntityPtr LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
    int EntityVisible(const EntityPtr& src, const EntityPtr& dest);

    // ---- animation (animation.cpp) ---------------------------------------------
    // Starts sequence seq: mode 0 pose once, 1 loop, 2 ping-pong, 3 once;
    // trans > 0 blends from the current pose over that many updates.
    int Animate(int mode = 1, float speed = 1, int seq = 0, int trans = 0);
    // Poses frame time of sequence seq at once and holds it.
    int SetAnimTime(float time, int seq = 0);
    int AnimSeq() const { return freed ? 0 : anim_seq; }
    int AnimLength() const;
    float AnimTime() const;
    int Animating() const;
    // A new sequence first..last, counted from sequence seq's first frame
    // (seq 0: absolute frames); its number.
    int ExtractAnimSeq(int first, int last, int seq = 0);
    // Appends another model file's keys by bone name; the new sequence's
    // number, or 0.
    int LoadAnimSeq(const std::string& file);

    // World centre and radius of the culling sphere.
    virtual void BoundingSphereNew(float& x, float& y, float& z, float& radius);

    // ---- matrix upkeep -------------------------------------------------------
    void UpdateMat(int load_identity = 0);
    void AddParent(const EntityPtr& parent);
    static void UpdateChildren(TEntity* e);
    // Inserts into an ordered list by `order`; returns the new link.
    EntityList::iterator EntityListAdd(EntityList& list);

protected:
    // Rebuilds mat from the parent and, when children exist (or always),
    // the subtree below.
    void RefreshMatrix(bool always_children = false);
    // The common copy frame: children, parent, lists, matrix, copied fields.
    void CopyEntityFrame(const EntityPtr& copy, const EntityPtr& parent);
    // Creation: class name, parent, entity_list, matrix.
    void Attach(const std::string& cls, const EntityPtr& parent);
    static bool Dead(const EntityPtr& e) { return e && e->freed; }
    // The axis scale, times every ancestor's with global 1.
    float WorldScale(float TEntity::*axis, int global) const;
};

} // namespace e3d
