#pragma once
// The window's view of the match: the match cameras and the heads-up display
// (radar, score bar, clock, shoot-out panel, power bar) behind TMatchView.
// The game installs it; headless runs keep the null view.
#include "game/match/core/match_view.h"
#include "game/match/view/hud.h"

class TMatchWindowView : public TMatchView {
public:
    // The display's and the overlays' pictures, a career match's
    // competition logo, the match's sounds and their volumes.
    void SetUpView(TMatchEngine& engine) override;
    void FreeView(TMatchEngine& engine) override;
    // The crowd's loops, chants and training's birds, once a step.
    void AfterStep(TMatchEngine& engine) override;
    void UpdateCamera(TMatchEngine& engine, int instant) override;
    // The heads-up display through the window's 2D layer.
    void RenderMatch(TMatchEngine& engine) override;
    int GetCamDirection(const TMatchEngine& engine) const override;
    // The match screen's panels and its request-to-come-off button.
    void UpdateScreenMatch(TMatchEngine& engine) override;
    void UpdateButtonSubOff(TMatchEngine& engine) override;
    void UpdateReplayCamera(TMatchEngine& engine) override;
    void RenderReplay(TMatchEngine& engine) override;
    // The weather's ground, sky, clear colour and flakes.
    void SetUpWeather(TMatchEngine& engine) override;
    void FreeWeather(TMatchEngine& engine) override;

    const THudImages& Images() const { return images_; }

private:
    THudFrame Frame() const;
    THudImages images_;
};

// Installs the program's one window view as MatchView().
void InstallMatchWindowView();
// The pictures the installed window view loaded (empty before its set-up):
// the footballers' overlays draw the call bubble, offside flag, cursors,
// cards and injury mark from them.
const THudImages& MatchHudImages();
