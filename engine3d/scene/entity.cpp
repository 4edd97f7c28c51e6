/*
 * Keeps scene nodes placed, linked and copied. Transform calls edit the local position, angles and
 * scale, then RefreshMatrix rebuilds the world matrix from the parent's and UpdateChildren carries
 * it down the subtree. World positions and angles are read back from that matrix, while world
 * scale is multiplied up the parent chain. Attach enters a new node into its parent and the
 * program-wide list, and FreeEntity takes it out of everything again. Linking uses
 * shared_from_this, so a node must already be held by a shared pointer.
 */
#include "engine3d/scene/entity.h"

#include "engine3d/maths/degrees.h"
#include "engine3d/scene/animation.h"
#include "engine3d/scene/bone.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/pick.h"

#include <cmath>

namespace e3d {

TEntity::TEntity() : brush(std::make_shared<TBrush>()) {}

// ---- matrix upkeep ---------------------------------------------------------

void TEntity::UpdateMat(int load_identity)
{
    // The steps multiply on the right, so a local point is scaled first, then rotated, then moved.
    // Without the identity, mat must already hold the parent's world matrix, or the local
    // transform is applied on top of an old one.
    if (load_identity) mat.LoadIdentity();
    mat.Translate(px, py, pz);
    mat.Rotate(rx, ry, rz);
    mat.Scale(sx, sy, sz);
}

// Does not leave a former parent; the caller has to detach first, or the entity stays in two child
// lists. With no parent, mat is left untouched.
void TEntity::AddParent(const EntityPtr& p)
{
    parent = p.get();
    if (p) {
        mat.Overwrite(p->mat);
        p->child_list.push_back(shared_from_this());
    }
}

void TEntity::UpdateChildren(TEntity* e)
{
    // Bones waiting for their pose follow the mesh when they take it.
    const bool waiting = e->pose_pending && TAnimation::NoteMove(*e);
    // Parents come before their children, since each child's matrix starts as a copy of its
    // parent's finished one. A skipped bone also holds back everything below it.
    for (const EntityPtr& child : e->child_list) {
        if (waiting && dynamic_cast<const TBone*>(child.get())) continue;
        child->mat.Overwrite(e->mat);
        child->UpdateMat(0);
        UpdateChildren(child.get());
    }
}

void TEntity::RefreshMatrix(bool always_children)
{
    if (!parent) {
        UpdateMat(1);
    } else {
        mat.Overwrite(parent->mat);
        UpdateMat(0);
    }
    // With always_children a childless entity still goes through UpdateChildren, which tells
    // TAnimation of the move when a pose is pending.
    if (always_children || !child_list.empty()) UpdateChildren(this);
}

// Keeps the list in descending order. A positive order goes in front of its equals, zero or
// negative goes behind them: adding 3 to 5, 3, 0 puts it before the old 3, adding 0 puts it at the
// end.
EntityList::iterator TEntity::EntityListAdd(EntityList& list)
{
    EntityPtr self = shared_from_this();
    if (order > 0) {
        auto it = list.begin();
        while (it != list.end() && (*it)->order > order) ++it;
        return list.insert(it, self);
    }
    for (auto rit = list.rbegin(); rit != list.rend(); ++rit) {
        // base() of a reverse iterator is the position just after its element, so the entity lands
        // behind the one found.
        if ((*rit)->order >= order || (*rit)->order >= 0) return list.insert(rit.base(), self);
    }
    return list.insert(list.begin(), self);
}

void TEntity::Attach(const std::string& cls, const EntityPtr& p)
{
    class_name = cls;
    // The parent is linked before the matrix is built, because RefreshMatrix starts from the
    // parent's matrix.
    AddParent(p);
    link = EntityListAdd(entity_list);
    linked = true;
    RefreshMatrix();
}

// ---- life ------------------------------------------------------------------

int TEntity::FreeEntity()
{
    if (freed) return 0;
    // Set before anything is unlinked, so a second call returns at once.
    freed = true;
    EntityPtr self = shared_from_this();   // alive until the end of this call
    if (linked) {
        entity_list.erase(link);
        // The iterator is dead after the erase; linked guards against erasing it twice.
        link = {};
        linked = false;
    }
    cam_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
    if (collision_type != 0) TCollisionPair::RemoveFromTypeList(this, collision_type);
    if (pick_mode != 0) TPick::ent_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
    if (parent) {
        parent->child_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
        parent = nullptr;
    }
    mat = TMatrix();
    // From here on the brush is null, which is why the appearance calls test freed before touching
    // it.
    brush.reset();
    collision.clear();
    no_collisions = 0;
    EntityList children;
    // The children are moved to a local list and lose their parent pointer first, so that a
    // child's own FreeEntity does not alter the list being walked.
    children.swap(child_list);
    for (const EntityPtr& child : children) {
        child->parent = nullptr;
        child->FreeEntity();
    }
    return 0;
}

void TEntity::CopyEntityFrame(const EntityPtr& copy, const EntityPtr& p)
{
    // Each child's copy links itself under the new entity through its own CopyEntity, which fills
    // the copy's child_list.
    for (const EntityPtr& child : child_list) child->CopyEntity(copy);
    copy->AddParent(p);
    copy->link = copy->EntityListAdd(entity_list);
    copy->linked = true;
    copy->collision_type = collision_type;
    if (collision_type > 0 && collision_type < TCollisionPair::kTypes)
        TCollisionPair::ent_lists[collision_type].push_back(copy);
    if (pick_mode != 0) TPick::ent_list.push_back(copy);
    // AddParent sets the matrix only when there is a parent, so a root copy needs the identity
    // here before the multiplication.
    if (p) copy->mat.Overwrite(p->mat);
    else copy->mat.LoadIdentity();
    copy->mat.Multiply(mat);

    copy->px = px; copy->py = py; copy->pz = pz;
    copy->sx = sx; copy->sy = sy; copy->sz = sz;
    copy->rx = rx; copy->ry = ry; copy->rz = rz;
    copy->qw = qw; copy->qx = qx; copy->qy = qy; copy->qz = qz;
    copy->name = name;
    copy->class_name = class_name;
    copy->order = order;
    copy->cull_radius = cull_radius;
    copy->radius_x = radius_x; copy->radius_y = radius_y;
    copy->box_x = box_x; copy->box_y = box_y; copy->box_z = box_z;
    copy->box_w = box_w; copy->box_h = box_h; copy->box_d = box_d;
    copy->pick_mode = pick_mode;
    copy->obscurer = obscurer;
    // A copy of a hidden entity starts out visible itself, though a hidden parent still hides it.
    copy->hide = 0;
    // The children were copied while the copy's matrix was still blank:
    // bring their world matrices under it.
    UpdateChildren(copy.get());
}

// ---- transforms --------------------------------------------------------------

int TEntity::PositionEntity(float x, float y, float z, int global)
{
    if (freed) return 0;
    // For a local position, or an entity without a parent, these values are final; only z changes
    // sign for storage.
    px = x;
    py = y;
    pz = -z;
    if (global == 1 && parent) {
        TEntity* P = parent;
        // The world position becomes an offset from the parent, then the parent's rotation and
        // scale are undone. For an unrotated parent at x 10 with scale 2, world x 16 gives 6, then
        // a local 3.
        px = x - P->EntityX(1);
        py = y - P->EntityY(1);
        pz = -z + P->EntityZ(1);
        TMatrix m;
        m.LoadIdentity();
        m.Scale(1.0f / P->EntityScaleX(1), 1.0f / P->EntityScaleY(1), 1.0f / P->EntityScaleZ(1));
        m.RotateRoll(-P->EntityRoll(1));
        // Pitch goes in with a plus sign because the stored rx is already its negative; yaw and
        // roll are stored as given and need the minus.
        m.RotatePitch(P->EntityPitch(1));
        m.RotateYaw(-P->EntityYaw(1));
        m.Translate(px, py, pz);
        px = m.grid[3][0];
        py = m.grid[3][1];
        pz = m.grid[3][2];
    }
    RefreshMatrix();
    return 0;
}

// Turns the step by the entity's own angles and adds it to the local position, so it moves along
// its own axes. Its own scale does not stretch the step.
int TEntity::MoveEntity(float x, float y, float z)
{
    if (freed) return 0;
    TMatrix m;
    m.LoadIdentity();
    m.RotateYaw(ry);
    m.RotatePitch(rx);
    m.RotateRoll(rz);
    m.Translate(x, y, -z);
    px += m.grid[3][0];
    py += m.grid[3][1];
    pz += m.grid[3][2];
    RefreshMatrix(true);
    return 0;
}

int TEntity::TranslateEntity(float x, float y, float z, int global)
{
    if (freed) return 0;
    // Unlike MoveEntity, the entity's own rotation plays no part: a local step runs along the
    // parent's axes.
    float vx = x, vy = y, vz = -z;
    if (global == 1 && parent) {
        TEntity* P = parent;
        TMatrix m;
        // A step is a direction, so the parent's rotation is undone but its position is left out.
        m.LoadIdentity();
        m.RotateRoll(-P->EntityRoll(1));
        m.RotatePitch(P->EntityPitch(1));
        m.RotateYaw(-P->EntityYaw(1));
        m.Translate(x, y, -z);
        vx = m.grid[3][0];
        vy = m.grid[3][1];
        vz = m.grid[3][2];
    }
    px += vx;
    py += vy;
    pz += vz;
    RefreshMatrix();
    return 0;
}

int TEntity::ScaleEntity(float x, float y, float z, int global)
{
    if (freed) return 0;
    sx = x;
    sy = y;
    sz = z;
    // Divides by every ancestor's scale, so that WorldScale multiplies back to the requested
    // value: a wanted 1 under scales 2 and 4 is stored as 0.125.
    if (global == 1) {
        for (TEntity* e = parent; e; e = e->parent) {
            sx /= e->sx;
            sy /= e->sy;
            sz /= e->sz;
        }
    }
    RefreshMatrix();
    return 0;
}

int TEntity::RotateEntity(float pitch, float yaw, float roll, int global)
{
    if (freed) return 0;
    rx = -pitch;
    ry = yaw;
    rz = roll;
    if (global == 1 && parent) {
        // World angles become local by subtracting the parent's angle by angle. Pitch 30 under a
        // parent pitched 10 stores rx -20, a local pitch of 20.
        rx = -pitch + parent->EntityPitch(1);
        ry = yaw - parent->EntityYaw(1);
        rz = roll - parent->EntityRoll(1);
    }
    RefreshMatrix();
    return 0;
}

int TEntity::TurnEntity(float pitch, float yaw, float roll, int)
{
    if (freed) return 0;
    // Angles add up without wrapping: two turns of 200 in yaw leave ry at 400, and the local
    // EntityYaw returns just that.
    rx -= pitch;
    ry += yaw;
    rz += roll;
    RefreshMatrix();
    return 0;
}

// Aims the entity's forward z axis at the target using world positions. For a target 10 ahead and
// 10 up, dy is -10 over a distance of 10, so pitch is -45: negative pitch looks up. The world
// angles then go through RotateEntity with global 1.
int TEntity::PointEntity(const EntityPtr& target, float roll)
{
    if (freed || !target || target->freed) return 0;
    const float dx = EntityX(1) - target->EntityX(1);
    const float dy = EntityY(1) - target->EntityY(1);
    const float dz = EntityZ(1) - target->EntityZ(1);
    const float pitch = ATan2Deg(dy, std::sqrt(dx * dx + dz * dz));
    const float yaw = ATan2Deg(dx, -dz);
    return RotateEntity(pitch, yaw, roll, 1);
}

// ---- queries -----------------------------------------------------------------

float TEntity::EntityX(int global) const
{
    if (freed) return 0;
    return global ? mat.grid[3][0] : px;
}

float TEntity::EntityY(int global) const
{
    if (freed) return 0;
    return global ? mat.grid[3][1] : py;
}

float TEntity::EntityZ(int global) const
{
    if (freed) return 0;
    return global ? -mat.grid[3][2] : -pz;
}

float TEntity::EntityPitch(int global) const
{
    if (freed) return 0;
    if (!global) return -rx;
    const auto& g = mat.grid;
    // Measures the forward axis against the horizontal plane. The distance is never negative, so
    // the result stays within -90 to 90: a lone pitch of 120 reads back as 60, with yaw turned by
    // 180.
    return Snap0001(ATan2Deg(g[2][1], std::sqrt(g[2][0] * g[2][0] + g[2][2] * g[2][2])));
}

float TEntity::EntityYaw(int global) const
{
    if (freed) return 0;
    if (!global) return ry;
    // Heading of the forward axis in the horizontal plane. It comes from the matrix, so a stored
    // yaw of 400 reads as 40.
    return ATan2Deg(Snap0001(mat.grid[2][0]), Snap0001(mat.grid[2][2]));
}

float TEntity::EntityRoll(int global) const
{
    if (freed) return 0;
    if (!global) return rz;
    return ATan2Deg(Snap0001(mat.grid[0][1]), Snap0001(mat.grid[1][1]));
}

float TEntity::WorldScale(float TEntity::*axis, int global) const
{
    if (freed) return 0;
    // Works on the scale fields rather than the matrix, with the axis chosen by member pointer.
    float s = this->*axis;
    if (global == 1)
        for (TEntity* e = parent; e; e = e->parent) s *= e->*axis;
    return s;
}

float TEntity::EntityScaleX(int global) const { return WorldScale(&TEntity::sx, global); }
float TEntity::EntityScaleY(int global) const { return WorldScale(&TEntity::sy, global); }
float TEntity::EntityScaleZ(int global) const { return WorldScale(&TEntity::sz, global); }

// The first index picks the axis and row 3 holds the position. Values come out as stored, so the z
// position has the opposite sign of EntityZ(1).
float TEntity::GetMatElement(int row, int col) const
{
    if (freed || row < 0 || row > 3 || col < 0 || col > 3) return 0;
    return mat.grid[row][col];
}

float TEntity::EntityDistanceSquared(const EntityPtr& other) const
{
    if (freed || !other || other->freed) return 0;
    // The stored z is negated on both sides, which squaring cancels, so no conversion is needed.
    const float dx = mat.grid[3][0] - other->mat.grid[3][0];
    const float dy = mat.grid[3][1] - other->mat.grid[3][1];
    const float dz = mat.grid[3][2] - other->mat.grid[3][2];
    return dx * dx + dy * dy + dz * dz;
}

float TEntity::EntityDistanceSquared0(const EntityPtr& other) const
{
    if (freed || !other || other->freed) return 0;
    const float dx = EntityX(1) - other->EntityX(1);
    const float dy = EntityY(1) - other->EntityY(1);
    const float dz = EntityZ(1) - other->EntityZ(1);
    return dx * dx + dy * dy + dz * dz;
}

float TEntity::EntityDistance(const EntityPtr& other) const
{
    // Zero can mean the same place, but also a missing or freed entity.
    return std::sqrt(EntityDistanceSquared(other));
}

float TEntity::DeltaYaw(const EntityPtr& other) const
{
    if (freed || !other || other->freed) return 0;
    // This is the world yaw toward the other entity, not the turn still needed from the current
    // yaw. A target 10 along x gives -90, as in PointEntity.
    return -ATan2Deg(other->EntityX(1) - EntityX(1), other->EntityZ(1) - EntityZ(1));
}

float TEntity::DeltaPitch(const EntityPtr& other) const
{
    if (freed || !other || other->freed) return 0;
    const float dx = other->EntityX(1) - EntityX(1);
    const float dz = other->EntityZ(1) - EntityZ(1);
    return -ATan2Deg(other->EntityY(1) - EntityY(1), std::sqrt(dx * dx + dz * dz));
}

// ---- transforms between spaces ---------------------------------------------------

namespace {

// Into the destination's local space: undo each level from the root down.
void InverseChain(TMatrix& m, const TEntity* dest, bool with_translation)
{
    // Starts at dest and multiplies on the right, so the root's inverse meets the point first.
    // Within a level the order is the reverse of UpdateMat: scale, rotation, translation.
    m.LoadIdentity();
    for (const TEntity* e = dest; e; e = e->parent) {
        m.Scale(1.0f / e->sx, 1.0f / e->sy, 1.0f / e->sz);
        m.RotateRoll(-e->rz);
        m.RotatePitch(-e->rx);
        m.RotateYaw(-e->ry);
        if (with_translation) m.Translate(-e->px, -e->py, -e->pz);
    }
}

} // namespace

namespace {

// (x, y, z) through the matrix as a point in the caller's coordinates.
void Through(TMatrix& m, float& x, float& y, float& z)
{
    // Translating by the point leaves the transformed point in row 3; z is negated on the way in
    // and out.
    m.Translate(x, y, -z);
    x = m.grid[3][0];
    y = m.grid[3][1];
    z = -m.grid[3][2];
}

// Source space to world, then world to destination space; a vector leaves
// every translation out.
void TForm(TMatrix& scratch, float x, float y, float z, const TEntity* src, const TEntity* dest, bool point)
{
    // A null source means the input is already in world space, and a null destination leaves the
    // result there. The origin of a source at x 5 becomes 3 for a plain destination at x 2.
    if (src) {
        scratch.Overwrite(src->mat);
        if (!point) {
            scratch.grid[3][0] = scratch.grid[3][1] = scratch.grid[3][2] = 0;
            scratch.grid[3][3] = 1;
            scratch.grid[0][3] = scratch.grid[1][3] = scratch.grid[2][3] = 0;
        }
        Through(scratch, x, y, z);
    }
    if (dest) {
        InverseChain(scratch, dest, point);
        Through(scratch, x, y, z);
    }
    TEntity::tformed_x = x;
    TEntity::tformed_y = y;
    TEntity::tformed_z = z;
}

} // namespace

// The result lands in the shared tformed fields, so read it before the next transform call. With a
// freed entity they keep the previous result.
int TEntity::TFormPoint(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest)
{
    if (Dead(src) || Dead(dest)) return 0;
    static TMatrix scratch;
    TForm(scratch, x, y, z, src.get(), dest.get(), true);
    return 0;
}

int TEntity::TFormVector(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest)
{
    if (Dead(src) || Dead(dest)) return 0;
    static TMatrix scratch;
    TForm(scratch, x, y, z, src.get(), dest.get(), false);
    return 0;
}

int TEntity::TFormNormal(float x, float y, float z, const EntityPtr& src, const EntityPtr& dest)
{
    if (Dead(src) || Dead(dest)) return 0;
    TFormVector(x, y, z, src, dest);
    // Scale in either space can change the length, so it is divided out: a unit vector through a
    // source scaled by 2 comes back with length 1. The zero test avoids dividing by zero.
    const float len = std::sqrt(tformed_x * tformed_x + tformed_y * tformed_y + tformed_z * tformed_z);
    if (len == 0.0f) {
        tformed_x = tformed_y = tformed_z = 0.0f;
        return 0;
    }
    tformed_x /= len;
    tformed_y /= len;
    tformed_z /= len;
    return 0;
}

// ---- hierarchy -----------------------------------------------------------------

int TEntity::EntityParent(const EntityPtr& new_parent, int global)
{
    if (freed || Dead(new_parent)) return 0;
    // World values must be taken before detaching, since the world scale is multiplied along the
    // old parent chain.
    const float x = EntityX(1), y = EntityY(1), z = EntityZ(1);
    const float pitch = EntityPitch(1), yaw = EntityYaw(1), roll = EntityRoll(1);
    const float scx = EntityScaleX(1), scy = EntityScaleY(1), scz = EntityScaleZ(1);
    EntityPtr self = shared_from_this();
    if (parent) {
        parent->child_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
        parent = nullptr;
    }
    px = x;
    py = y;
    pz = -z;
    rx = -pitch;
    ry = yaw;
    rz = roll;
    sx = scx;
    sy = scy;
    sz = scz;
    // Without a parent the local values are the world values just stored, so the entity keeps its
    // world place whatever global says.
    if (!new_parent) {
        UpdateMat(1);
        return 0;
    }
    AddParent(new_parent);
    if (global == 1) {
        // Each call turns the saved world values into values local to the new parent.
        PositionEntity(x, y, z, 1);
        RotateEntity(pitch, yaw, roll, 1);
        ScaleEntity(scx, scy, scz, 1);
    } else {
        // The old world values now count as local ones: an entity from x 10 under a plain parent
        // at x 5 ends at x 15. AddParent has already put the parent's matrix into mat.
        UpdateMat(0);
        // The children follow the entity's new world matrix.
        if (!child_list.empty()) UpdateChildren(this);
    }
    return 0;
}

EntityPtr TEntity::GetParent() const
{
    if (freed || !parent) return nullptr;
    return parent->shared_from_this();
}

int TEntity::CountChildren() const
{
    return freed ? 0 : static_cast<int>(child_list.size());
}

EntityPtr TEntity::GetChild(int n) const
{
    if (freed) return nullptr;
    // Positions count from 1, so 0, a negative n or one past the end finds nothing.
    int i = 0;
    for (const EntityPtr& c : child_list)
        if (++i == n) return c;
    return nullptr;
}

EntityPtr TEntity::FindChild(const std::string& child_name) const
{
    if (freed) return nullptr;
    for (const EntityPtr& c : child_list) {
        // A child is tested before its own subtree, and the first match wins. The entity's own
        // name is not tested.
        if (c->name == child_name) return c;
        if (EntityPtr found = c->FindChild(child_name)) return found;
    }
    return nullptr;
}

int TEntity::CountAllChildren(const EntityPtr& e, int count)
{
    if (!e || e->freed) return count;
    for (const EntityPtr& c : e->child_list) {
        // The entity itself is not counted, and a non-zero starting count is added to the result.
        ++count;
        count = CountAllChildren(c, count);
    }
    return count;
}

EntityPtr TEntity::GetChildFromAll(int n, int& counter, const EntityPtr& e) const
{
    if (freed || Dead(e)) return nullptr;
    const TEntity* base = e ? e.get() : this;
    for (const EntityPtr& c : base->child_list) {
        // The counter is shared by the whole recursion and must start at 0. Numbering is depth
        // first: with a first child that has one child of its own, n 2 is that grandchild and n 3
        // the second child.
        if (++counter == n) return c;
        if (EntityPtr found = GetChildFromAll(n, counter, c)) return found;
    }
    return nullptr;
}

// ---- visibility, names, order ---------------------------------------------------

int TEntity::ShowEntity()
{
    if (!freed) hide = 0;
    return 0;
}

int TEntity::HideEntity()
{
    if (!freed) hide = 1;
    return 0;
}

int TEntity::Hidden() const
{
    if (freed) return 0;
    // One hidden ancestor is enough, so showing a child under a hidden parent does not make it
    // visible.
    for (const TEntity* e = this; e; e = e->parent)
        if (e->hide == 1) return 1;
    return 0;
}

int TEntity::NameEntity(const std::string& n)
{
    if (!freed) name = n;
    return 0;
}

std::string TEntity::EntityName() const
{
    return freed ? std::string() : name;
}

std::string TEntity::EntityClass() const
{
    return freed ? std::string() : class_name;
}

int TEntity::EntityOrder(int new_order)
{
    if (freed) return 0;
    order = new_order;
    // Only a camera is moved, within cam_list. The place in entity_list stays, and link still
    // points there for FreeEntity.
    if (class_name == "Camera") {
        cam_list.remove_if([this](const EntityPtr& p) { return p.get() == this; });
        EntityListAdd(cam_list);
    }
    return 0;
}

// ---- appearance ---------------------------------------------------------------------

int TEntity::EntityColor(float r, float g, float b)
{
    if (freed) return 0;
    // Takes 0 to 255 and stores 0 to 1, so 255 becomes 1; values outside are not clamped.
    brush->red = r / 255.0f;
    brush->green = g / 255.0f;
    brush->blue = b / 255.0f;
    return 0;
}

int TEntity::EntityAlpha(float a)
{
    if (!freed) brush->alpha = a;
    return 0;
}

int TEntity::EntityShininess(float s)
{
    if (!freed) brush->shine = s;
    return 0;
}

int TEntity::EntityTexture(const TexturePtr& texture, int frame, int index)
{
    // The frame is clamped into the texture's frames.
    if (!freed) brush->BrushTexture(texture, frame, index);
    return 0;
}

int TEntity::EntityBlend(int blend)
{
    if (!freed) brush->blend = blend;
    return 0;
}

int TEntity::EntityFX(int fx)
{
    if (!freed) brush->fx = fx;
    return 0;
}

int TEntity::EntityAutoFade(float near_dist, float far_dist)
{
    if (freed) return 0;
    auto_fade = 1;
    fade_near = near_dist;
    fade_far = far_dist;
    return 0;
}

int TEntity::PaintEntity(const BrushPtr& b)
{
    if (freed || !b) return 0;
    // The fields are copied into the entity's own brush rather than sharing the given one, so a
    // later EntityColor here leaves that brush unchanged.
    brush->no_texs = b->no_texs;
    brush->name = b->name;
    brush->red = b->red;
    brush->green = b->green;
    brush->blue = b->blue;
    brush->alpha = b->alpha;
    brush->shine = b->shine;
    brush->blend = b->blend;
    brush->fx = b->fx;
    brush->tex = b->tex;
    return 0;
}

void TEntity::BoundingSphereNew(float& x, float& y, float& z, float& radius)
{
    x = EntityX(1);
    y = EntityY(1);
    z = EntityZ(1);
    // The radius may be stored negative; callers get its size only. The centre is the entity's
    // world origin.
    radius = std::fabs(cull_radius);
}

} // namespace e3d
