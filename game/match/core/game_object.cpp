/*
 * Runs the game objects in list order and controls when they are destroyed. UpdateAll and walk
 * raise walking_ while they go over list_ by index. An object freed meanwhile moves from its slot
 * to freed_, so the other slots keep their positions and the object outlives the call it is in.
 * When the outermost pass ends, the empty slots are erased and freed_ is emptied. Place and angles
 * are read from the mesh, not from the x, y, z and rotation fields.
 */
#include "game/match/core/game_object.h"

#include "app/applog.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/shell/shared_media.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <cmath>

std::vector<std::unique_ptr<TGameObject>> TGameObject::list_;
std::vector<std::unique_ptr<TGameObject>> TGameObject::freed_;
int TGameObject::walking_ = 0;
int TGameObject::sortby = 0;

TGameObject::~TGameObject() = default;

TGameObject::THooks& TGameObject::Hooks()
{
    static THooks hooks;
    return hooks;
}

std::vector<TGameObject*> TGameObject::List()
{
    std::vector<TGameObject*> out;
    out.reserve(list_.size());
    for (const auto& o : list_)
        if (o) out.push_back(o.get());
    return out;
}

int TGameObject::Count()
{
    int n = 0;
    // Slots emptied during a walk are not counted, so the result can be smaller than list_.size().
    for (const auto& o : list_) n += o != nullptr;
    return n;
}

void TGameObject::walk(const std::function<void(TGameObject&)>& f)
{
    ++walking_;
    // By index: objects made during the walk are appended and visited too.
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i]) f(*list_[i]);
    // Walks can nest, for example when an object's Update starts another one. Only the outermost
    // may compact the list, since erasing earlier would shift the slots under an outer index.
    if (--walking_ == 0) {
        std::erase(list_, nullptr);
        freed_.clear();
    }
}

void TGameObject::SortList(bool ascending)
{
    // Slots emptied during a walk stay (after the live objects) until its end.
    std::stable_sort(list_.begin(), list_.end(), [ascending](const auto& a, const auto& b) {
        // A live object sorts before an empty slot and two empty slots count as equal, which keeps
        // the ordering valid for stable_sort and Compare away from null.
        if (!a || !b) return a && !b;
        // Descending order swaps the operands instead of negating the result, so equal keys still
        // compare as equal and keep their places.
        return ascending ? a->Compare(*b) < 0 : b->Compare(*a) < 0;
    });
}

void TGameObject::UpdateAll()
{
    SetImageFont(FontSmall);
    if (Hooks().fundamentals) Hooks().fundamentals();
    TMatchEngine* engine = matchengine;
    ++walking_;
    for (size_t i = 0; i < list_.size(); ++i) {
        // Each call may free the object (its slot empties): the rest is skipped.
        if (list_[i] && engine) list_[i]->AddReplayFrame(engine->replayframecount);
        if (list_[i]) list_[i]->Update();
        if (list_[i]) list_[i]->MoveAndGroove();
    }
    if (--walking_ == 0) {
        std::erase(list_, nullptr);
        freed_.clear();
    }
    if (matchengine && Hooks().collisions) Hooks().collisions();
}

void TGameObject::DrawAll()
{
    walk([](TGameObject& o) { o.Draw(); });
}

void TGameObject::DoTextAll()
{
    walk([](TGameObject& o) { o.DoText(); });
}

void TGameObject::FreeObjectsAll()
{
    AppLog("FreeObjectsAll");
    walk([](TGameObject& o) { o.FreeObject(); });
    AppLogObjects();
}

void TGameObject::ClearReplayFramesAll()
{
    // List() gives a snapshot of raw pointers, so a ClearReplayFrames override must not free
    // objects.
    for (TGameObject* o : List()) o->ClearReplayFrames();
}

void TGameObject::AppLogObjects()
{
    AppLog("AppLogObjects");
    for (TGameObject* o : List()) AppLog(o->GetObName());
}

void TGameObject::ApplyCursorAlpha(float alpha)
{
    if (cursor) e3d::EntityAlpha(cursor, alpha);
}

void TGameObject::UpdateCursorAlphas(int ballPercent, int mateCursorPercent)
{
    for (TGameObject* o : List()) {
        if (o->obType == kBall) o->ApplyCursorAlpha(ballPercent / 100.0f);
        else if (o->obType == kPlayer) o->ApplyCursorAlpha(mateCursorPercent / 100.0f);
    }
}

void TGameObject::FreeObject()
{
    // The subclass cleans up first, while the mesh and the other entities still exist. This cannot
    // move to the base destructor, where the subclass overrides can no longer be reached.
    FreeObjectSpecifics();
    for (e3d::EntityPtr* e : {&mesh, &shadow, &cursor, &meta_entity})
        if (*e) {
            e3d::FreeEntity(*e);
            e->reset();
        }
    ClearReplayFrames();
    for (auto& slot : list_)
        if (slot.get() == this) {
            if (walking_ > 0) {
                freed_.push_back(std::move(slot)); // slot is now empty
            } else {
                // Outside a walk, self holds the object while its empty slot is erased. The object
                // dies at the end of this block, so nothing after it may touch a member.
                std::unique_ptr<TGameObject> self = std::move(slot);
                std::erase(list_, nullptr);
                // self goes out of scope here and destroys this object.
            }
            // Must leave the loop here: the erase above shifts the list and invalidates the loop's
            // iterator.
            return;
        }
}

TReplayFrame TGameObject::MotionFrame(int step) const
{
    TReplayFrame f;
    f.obType = obType;
    f.ftime = step;
    f.x = GetX(), f.y = GetY(), f.z = GetZ();
    f.xrot = GetPitch(), f.yrot = GetYaw(), f.zrot = GetRoll();
    f.vecVelocity = vecVelocity;
    return f;
}

float TGameObject::GetX() const { return e3d::EntityX(mesh); }
float TGameObject::GetY() const { return e3d::EntityY(mesh); }
float TGameObject::GetZ() const { return e3d::EntityZ(mesh); }
float TGameObject::GetMetaX() const { return e3d::EntityX(meta_entity); }
float TGameObject::GetMetaY() const { return e3d::EntityY(meta_entity); }
float TGameObject::GetMetaZ() const { return e3d::EntityZ(meta_entity); }
float TGameObject::GetPitch() const { return e3d::EntityPitch(mesh); }
float TGameObject::GetYaw() const { return e3d::EntityYaw(mesh); }
float TGameObject::GetRoll() const { return e3d::EntityRoll(mesh); }

float TGameObject::GetSpeed() const
{
    return static_cast<float>(std::sqrt(vecVelocity.X * vecVelocity.X + vecVelocity.Z * vecVelocity.Z));
}

float TGameObject::GetMyDirection() const
{
    // The angle is taken in the velocity's own axes, whose Z runs opposite to world z. atan2 gives
    // -180 to 180: X 0 and Z -5 make -90, which VerifyAngle is there to bring into range.
    float a = static_cast<float>(std::atan2(vecVelocity.Z, vecVelocity.X) * 180.0 / 3.14159265358979323846);
    VerifyAngle(a);
    return a;
}

std::string TGameObject::GetObjectTypeAsString() const
{
    switch (obType) {
    case 0: return "None";
    case 1: return "Ball";
    case 2: return "Player";
    case 3: return "GoalNet";
    case 4: return "GoalPost";
    case 5: return "Stadium";
    case 6: return "Pitch";
    case 7: return "Horse";
    case 9: return "Cone";
    default: return "";
    }
}

std::string TGameObject::GetObName() const
{
    // Names fewer types than GetObjectTypeAsString: a cone gives an empty string, so AppLogObjects
    // logs an empty line for it.
    switch (obType) {
    case 1: return "Ball";
    case 2: return "Player";
    case 7: return "Horse";
    default: return "";
    }
}

float TGameObject::GetScreenX() const
{
    e3d::CameraProject(camera_match, GetX(), GetY(), GetZ());
    return e3d::ProjectedX();
}

float TGameObject::GetScreenY() const
{
    e3d::CameraProject(camera_match, GetX(), GetY(), GetZ());
    return e3d::ProjectedY();
}

int TGameObject::GetIntercept(const TGameObject& target, float& outX, float& outZ) const
{
    const auto meta = [&] {
        outX = target.GetMetaX();
        outZ = target.GetMetaZ();
        return 0;
    };
    if (target.GetSpeed() < 6.0f) return meta();
    float spotX = 0, spotZ = 0;
    if (target.obType == kBall && target.GetY() > Yards(4.0f) && target.DiveSpot(spotX, spotZ)) {
        outX = spotX;
        outZ = spotZ;
        return 0;
    }
    const float tx = target.GetX(), tz = target.GetZ(), sx = GetX(), sz = GetZ();
    const TMyVector p(tx - sx, 0, tz - sz);
    // The target's velocity relative to the chaser, with Z negated to match world z, as p already
    // is.
    const TMyVector v(target.vecVelocity.X - vecVelocity.X, 0, -target.vecVelocity.Z + vecVelocity.Z);
    const double closing = v.GetLength();
    // Equal velocities never close: chase the meta point.
    if (closing == 0.0) return meta();
    // Distance over relative speed, cut by 5 percent so the point falls a little short. With a
    // chaser at rest at (0, 0) and a target at (30, 40) with velocity X 6, Z 8: 50 / 10 * 0.95 =
    // 4.75, giving the point (58.5, 2).
    const double t = p.GetLength() / closing * static_cast<double>(0.95f);
    outX = static_cast<float>(tx + target.vecVelocity.X * t);
    outZ = static_cast<float>(tz - target.vecVelocity.Z * t);
    const float toTarget = GetDirection(sx, sz, tx, tz);
    const float toPoint = GetDirection(sx, sz, outX, outZ);
    // Only the size of the relative speed was used, not its direction, so the point can land
    // behind the chaser. With the chaser at x 0 moving at -4 and the target at x 10 moving at -8,
    // t is 2.375 and the point is x -9, opposite to the target, so the meta point is used.
    if (GetDiffBetweenTwoAngles(toTarget, toPoint, 1) > 90.0f) return meta();
    return 0;
}
