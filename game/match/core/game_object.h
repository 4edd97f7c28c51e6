#pragma once
// TGameObject: the base of every moving object of the 3D match and the horse
// race (ball, cones and domes, footballers, horses). All live objects sit in
// one program-wide list in creation order, which owns them; the match steps,
// draws and frees them through it. An object sees, during its update, the
// already-moved state of the objects before it.
//
// Make objects with TGameObject::Make<T>(args...): it constructs the object
// and appends it to the list. FreeObject removes and destroys it; inside a
// walk over the list (UpdateAll, DrawAll, DoTextAll, FreeObjectsAll) the
// destruction waits for the walk's end, so an object may free itself or
// others from any of its operations.
#include "game/match/core/my_vector.h"
#include "game/match/core/replay_frame.h"

#include "engine3d/engine_api.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TJoyDevice;

class TGameObject {
public:
    // obType codes (also the collision type of the object's mesh).
    enum { kNone = 0, kBall = 1, kPlayer = 2, kHorse = 7, kCone = 9 };

    virtual ~TGameObject();
    TGameObject(const TGameObject&) = delete;
    TGameObject& operator=(const TGameObject&) = delete;

    int obType = 0;
    float x = 0, y = 0, z = 0;
    float oldx = 0, oldy = 0, oldz = 0;
    // Moves the object by (X, Y, -Z) x the step's speed factor per step.
    TMyVector vecVelocity;
    float direction = 0, olddirection = 0;
    int xrot = 0, yrot = 0, zrot = 0;
    float radius = 0, mass = 0;
    e3d::EntityPtr mesh;        // the 3D body; every getter reads it
    e3d::EntityPtr shadow;      // ground shadow sprite
    e3d::EntityPtr cursor;      // marker sprite
    e3d::EntityPtr meta_entity; // pivot placed where the object is heading
    std::string m_sReplayText;

    // ---- type functions over the list ---------------------------------------------
    template <class T, class... A>
    static T* Make(A&&... args)
    {
        auto object = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = object.get();
        list_.push_back(std::move(object));
        return raw;
    }
    // The live objects in list order.
    static std::vector<TGameObject*> List();
    // The controller record of a footballer; none for other objects.
    virtual TJoyDevice* JoyDevice() { return nullptr; }
    static int Count();

    // One step of all objects: the fundamentals hook, then per object (the
    // replay frame when a match engine exists,) Update and MoveAndGroove,
    // then the collisions hook when a match engine exists.
    static void UpdateAll();
    static void DrawAll();
    static void DoTextAll();
    // Logs "FreeObjectsAll", frees every object, then AppLogObjects.
    static void FreeObjectsAll();
    // Every object's recorded replay frames are dropped (the cast changed).
    static void ClearReplayFramesAll();
    // Logs "AppLogObjects" and one line per object with its GetObName.
    static void AppLogObjects();
    // Percentages 0..100: the ball's cursor (and its bounce sprite), the
    // footballers' cursors.
    static void UpdateCursorAlphas(int ballPercent, int mateCursorPercent);

    // Team-wide passes around the per-object walk of UpdateAll, filled by
    // the footballers: their fundamentals and encroachment before it, their
    // collisions after it. Unset: nothing (no footballers).
    struct THooks {
        std::function<void()> fundamentals;
        std::function<void()> collisions;
    };
    static THooks& Hooks();

    // The key Compare orders by (the footballers' keys: 10 selection number,
    // 23 distance to the ball, 24 to its predicted point, 25 pass potential,
    // 41 distance to the interception point).
    static int sortby;
    // Stable sort of the list by Compare under sortby: equal keys keep their
    // list order, every run. Inside a walk the walk goes on by position.
    static void SortList(bool ascending = true);

    // ---- one object ------------------------------------------------------------------
    virtual void Update() = 0;
    virtual void MoveAndGroove() = 0;
    virtual void Draw() = 0;
    virtual void DoText() = 0;
    // Records this step's replay frame (frame = the engine's step count).
    virtual void AddReplayFrame(int frame) = 0;
    // The frame of this step with the object's type, place, turn and velocity.
    TReplayFrame MotionFrame(int step) const;
    // Order under sortby: negative, 0 (equal or not comparable) or positive.
    virtual int Compare(const TGameObject& other) const { return 0; }

    float GetX() const;
    float GetY() const;
    float GetZ() const;
    float GetMetaX() const;
    float GetMetaY() const;
    float GetMetaZ() const;
    float GetPitch() const;
    float GetYaw() const;
    float GetRoll() const;
    // Horizontal speed: sqrt(X^2 + Z^2) of the velocity.
    float GetSpeed() const;
    // Bearing of the velocity, 0..359.
    float GetMyDirection() const;
    std::string GetObjectTypeAsString() const;
    std::string GetObName() const;
    // Screen position through camera_match.
    float GetScreenX() const;
    float GetScreenY() const;

    // Removes and destroys the object: FreeObjectSpecifics, its entities,
    // its replay frames. The object must not be used afterwards.
    void FreeObject();

    // ---- replay control (replay/replay_control.cpp) -----------------------------------
    // Every object shows its oldest frame next; logs "ResetReplayFramesAll".
    static void ResetReplayFramesAll();
    // Every object shows and draws its newest frame; logs "ReplayFinished".
    static void LastReplayFrameAll();
    // One step of the replay when now (ms) has reached the last step's time
    // plus |speed| step times: every object one frame on (speed >= 0) or
    // back (< 0), three at +-0.1, holding at either end. 1 stepped, 0 not.
    static int ReplayStepAll(float speed, long long now);
    // True when the first object holds more than 10 frames.
    static bool ReplayAvailable();
    // Shows the current frame: place, turn and label.
    void ReplayFrame();
    // The recorded frames, oldest first; none for objects that keep none.
    virtual size_t ReplayFrameCount() const { return 0; }
    virtual const TReplayFrame* ReplayFrameAt(size_t i) const { return nullptr; }
    // Replaces the recorded frames (a replay file's).
    virtual void SetReplayFrames(std::vector<TReplayFrame> frames) {}
    size_t currReplayLink = 0; // the frame shown

    // Where self, chasing target, should run (world x and z): the target's
    // meta point when it is slow (speed below 6), a high ball's landing spot,
    // else the closing point of the two velocities (the meta point when that
    // lies more than 90 degrees off the line to the target, or when the
    // relative speed is 0). Returns 0.
    int GetIntercept(const TGameObject& target, float& outX, float& outZ) const;

protected:
    TGameObject() = default;
    virtual void FreeObjectSpecifics() = 0;
    // What a replay step shows of a frame beyond place and turn (a
    // footballer's animation). Default: nothing.
    virtual void ReplayAnimation(const TReplayFrame& frame) {}
    // Drops the replay frames the subclass keeps. Default: none kept.
    virtual void ClearReplayFrames() {}
    // A ball high in the air gives where it will come down; others nothing.
    virtual bool DiveSpot(float& spotX, float& spotZ) const { return false; }
    // The cursor's transparency (the ball also sets its bounce sprite).
    virtual void ApplyCursorAlpha(float alpha);

private:
    static std::vector<std::unique_ptr<TGameObject>> list_;
    static std::vector<std::unique_ptr<TGameObject>> freed_; // freed during a walk
    static int walking_;
    // Runs f over every live object, tolerating removal and appends.
    static void walk(const std::function<void(TGameObject&)>& f);
};
