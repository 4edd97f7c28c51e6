/*
 * Joins the running match to the window: set-up loads pictures and sounds, each step plays the
 * crowd and moves the camera, and each drawn frame gets the display over it. The pictures in
 * images_ live from SetUpView to FreeView and are shared by the match display, the replay's radar
 * and MatchHudImages.
 */
#include "game/match/view/match_window_view.h"

#include "app/globals.h"
#include "game/match/core/match_engine.h"
#include "game/match/view/match_camera.h"
#include "game/match/view/match_grab.h"
#include "game/match/view/match_sounds.h"
#include "game/match/view/weather_view.h"
#include "game/shell/game_images.h"
#include "platform/input.h"

namespace {
TMatchWindowView gWindowView;
} // namespace

void TMatchWindowView::SetUpView(TMatchEngine& engine)
{
    SetUpImages(images_);
    SetUpSounds(engine);
    UpdateVolumes(engine);
    // Quick matches and engines without a fixture get no logo; one already held is not loaded
    // again.
    if (!engine.quickmatch && engine.fixture && !images_.comp) {
        // The loader keeps the picture in the shared competition logo.
        if (!LoadMyGameImage(kGameImageCompetition, engine.FixtureCompetitionId()).empty())
            images_.comp = imgCompetitionLogo;
    }
}

void TMatchWindowView::FreeView(TMatchEngine&)
{
    // Emptying comp as well lets the next SetUpView load the logo of its own competition.
    images_ = THudImages{};
    DropMatchPicture();
}

void TMatchWindowView::AfterStep(TMatchEngine& engine) { DoSoundCrowd(engine); }

void TMatchWindowView::UpdateCamera(TMatchEngine& engine, int instant) { UpdateMatchCamera(engine, instant); }

THudFrame TMatchWindowView::Frame() const
{
    THudFrame f;
    f.screenW = screenW, f.screenH = screenH;
    f.mouseX = MouseX(), f.mouseY = MouseY();
    f.millisecs = gMillisecs;
    return f;
}

void TMatchWindowView::RenderMatch(TMatchEngine& engine)
{
    // The newspaper's picture: the pitch as drawn, before the display's layer.
    TakeMatchPicture();
    RenderHud(engine, ScreenPainter(), images_, Frame());
}

int TMatchWindowView::GetCamDirection(const TMatchEngine& engine) const { return CamDirection(engine); }

// The leading :: picks the free function; without it the name would find this method itself and
// recurse without end.
void TMatchWindowView::UpdateReplayCamera(TMatchEngine& engine) { ::UpdateReplayCamera(engine); }

void TMatchWindowView::RenderReplay(TMatchEngine& engine) { RenderRadar(engine, ScreenPainter(), images_, Frame()); }

void TMatchWindowView::SetUpWeather(TMatchEngine& engine) { SetUpWeatherLooks(engine); }

void TMatchWindowView::FreeWeather(TMatchEngine& engine) { FreeWeatherLooks(engine); }

void InstallMatchWindowView() { SetMatchView(&gWindowView); }

const THudImages& MatchHudImages() { return gWindowView.Images(); }
