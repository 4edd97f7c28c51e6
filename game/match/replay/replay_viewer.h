#pragma once
// The replay viewer's rules without a window: how the user's controller
// steps the recorded frames (play, slow motion, fast forward and rewind,
// pause) and turns and raises the replay camera.

class TMatchEngine;

// What the controller asks of one viewer frame: a step at speed (in step
// times; its sign the direction, +-0.1 fast), or a pause.
struct TReplayPace {
    bool step = false;
    float speed = 0;
};
// Pass or lob held: a pause with the stick centred (|x| < 0.2) or the lob
// held, else slow motion (4 - 2x forward, -(4 - 2x) back). Nothing held:
// 1 centred, 0.1 pushed right, -0.1 pushed left.
TReplayPace ReplayPaceFor(bool passing, bool lobbing, float axisX);

// The replay camera with the lob held: x beyond +-0.5 turns it by 3 x gs
// degrees (1..360, wrapping), y beyond +-0.5 raises or lowers it by 6 x gs
// within minHeight..maxHeight (x 100 of the slider's units). True when the
// direction or height changed.
bool TurnReplayCamera(TMatchEngine& engine, float axisX, float axisY, float gs, float minHeight, float maxHeight);

// The replay camera's height range in world units (Engine.ini's
// cMinCamHeight and cMaxCamHeight, x 100).
void ReplayCameraHeightRange(const TMatchEngine& engine, float& minHeight, float& maxHeight);

// What the window does around the viewer: the sliders showing a changed
// camera, the key flush when the viewer is left. Unset: nothing.
struct TReplayViewerHooks {
    void (*cameraChanged)(TMatchEngine&) = nullptr;
};
TReplayViewerHooks& ReplayViewerHooks();
