#pragma once
// What the headless match asks of what only draws: the camera that follows
// play, the heads-up display of a frame, the match screen's panels. The
// view/ part of the match fills it in as it is built; until then and in
// headless runs the null version draws nothing (a legitimate answer: no
// rule reads what these draw). The match reaches it through MatchView().
class TMatchEngine;

class TMatchView {
public:
    virtual ~TMatchView() = default;
    // Once when the window's match sets up, after the scene: the pictures of
    // the heads-up display and the footballers' overlays. Headless: nothing.
    virtual void SetUpView(TMatchEngine& engine) {}
    // When the match is freed: what SetUpView made.
    virtual void FreeView(TMatchEngine& engine) {}
    // Once per step: the match camera follows play (instant: jump there).
    virtual void UpdateCamera(TMatchEngine& engine, int instant) {}
    // Once per drawn frame after the 3D render: the heads-up display.
    virtual void RenderMatch(TMatchEngine& engine) {}
    // The match screen's panels after a pause or a change of the match.
    virtual void UpdateScreenMatch(TMatchEngine& engine) {}
    // The camera's effective mode (0 vertical, 1 horizontal, 2 player), which
    // the aim of a shot reads. Without a camera: the user's chosen mode.
    virtual int GetCamDirection(const TMatchEngine& engine) const;
    // After each step, what only a window has: the application sent to the
    // background pauses, the replay keys open the viewer. Headless: nothing.
    virtual void AfterStep(TMatchEngine& engine) {}
    // The match screen's substitution button after a change of line-up.
    virtual void UpdateButtonSubOff(TMatchEngine& engine) {}
    // Once per frame of the replay viewer: its orbiting camera, and its
    // heads-up display (the radar alone).
    virtual void UpdateReplayCamera(TMatchEngine& engine) {}
    virtual void RenderReplay(TMatchEngine& engine) {}
    // The weather's looks after its type is chosen: ground and mowing
    // textures, clear colour, sky box, snow flakes; and freeing them.
    virtual void SetUpWeather(TMatchEngine& engine) {}
    virtual void FreeWeather(TMatchEngine& engine) {}
};

TMatchView& MatchView();
// nullptr puts the null version back. The caller keeps view alive.
void SetMatchView(TMatchView* view);
