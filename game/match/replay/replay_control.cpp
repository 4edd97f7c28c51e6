// The game objects' replay control: which recorded frame each object shows,
// stepped by the viewer at a speed in step times. Frames play in recording
// order, one object's list at a time.
#include "app/applog.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/replay_frame.h"

#include <climits>
#include <cmath>

namespace {
// The time of the last replay step; none before the first.
long long gLastReplayStep = LLONG_MIN;
} // namespace

void TGameObject::ResetReplayFramesAll()
{
    AppLog("ResetReplayFramesAll");
    gLastReplayStep = LLONG_MIN;
    for (TGameObject* o : List()) o->currReplayLink = 0;
}

void TGameObject::LastReplayFrameAll()
{
    for (TGameObject* o : List()) {
        const size_t n = o->ReplayFrameCount();
        o->currReplayLink = n > 0 ? n - 1 : 0;
        o->ReplayFrame();
        o->Draw();
    }
    AppLog("ReplayFinished");
}

bool TGameObject::ReplayAvailable()
{
    const std::vector<TGameObject*> all = List();
    return !all.empty() && all.front()->ReplayFrameCount() > 10;
}

void TGameObject::ReplayFrame()
{
    const TReplayFrame* f = ReplayFrameAt(currReplayLink);
    if (!f) return;
    if (mesh) {
        e3d::RotateEntity(mesh, f->xrot, f->yrot, f->zrot);
        e3d::PositionEntity(mesh, f->x, f->y, f->z);
        // The jump to the frame's place is no movement.
        e3d::ResetEntity(mesh);
    }
    m_sReplayText = f->obText;
}

int TGameObject::ReplayStepAll(float speed, long long now)
{
    const int step = MatchClock().UpdateTime();
    // In float: the speeds are floats (0.1 x 10 is one step time of 1 ms).
    const float wait = std::fabs(speed) * float(step);
    if (gLastReplayStep != LLONG_MIN && double(now) < double(gLastReplayStep) + wait) return 0;
    // The fast speeds move three frames a step.
    const bool fast = std::fabs(speed - 0.1f) < 1e-6f || std::fabs(speed + 0.1f) < 1e-6f;
    const int frames = fast ? 3 : 1;
    for (TGameObject* o : List()) {
        const size_t n = o->ReplayFrameCount();
        if (n == 0) continue;
        for (int i = 0; i < frames; ++i) {
            if (speed < 0) {
                if (o->currReplayLink > 0) --o->currReplayLink;
            } else if (o->currReplayLink + 1 < n) {
                ++o->currReplayLink;
            }
        }
        if (o->currReplayLink >= n) o->currReplayLink = n - 1;
    }
    gLastReplayStep = now;
    for (TGameObject* o : List()) {
        o->ReplayFrame();
        if (const TReplayFrame* f = o->ReplayFrameAt(o->currReplayLink)) o->ReplayAnimation(*f);
    }
    return 1;
}
