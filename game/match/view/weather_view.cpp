#include "game/match/view/weather_view.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "engine3d/engine_api.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/rules/weather.h"
#include "game/match/view/match_looks.h"
#include "game/shell/loaders.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_hooks.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kIndoorTraining = 6;
constexpr float kFlakeHalf = 1.0f; // a flake is 2 x 2 units

// The weather's pictures, sound and flake batch of the match being shown.
struct TWeatherLooks {
    ImagePtr imgRain;
    SoundPtr soundRain;
    e3d::MeshPtr flakes;
    e3d::SurfacePtr flakeSurf;
    int flakeCount = 0;
    // The camera's world x and z at the last snow frame.
    float lastCamX = 0, lastCamZ = 0;
    long long lastFrame = -1; // gMillisecs of the last window frame
};
TWeatherLooks gLooks;

// The flake's opacity: whole near the camera, fading out from half the box's depth.
float FlakeAlpha(float z, float depth)
{
    const float near = depth / 2;
    if (z <= near) return 1.0f;
    return std::clamp(1.0f - (z - near) / (depth - near), 0.0f, 1.0f);
}

void MakeFlakeBatch(const TWeather& w)
{
    gLooks.flakeCount = int(w.l_Flakes.size());
    if (gLooks.flakeCount == 0 || !camera_match) return;
    gLooks.flakes = e3d::CreateMesh(camera_match);
    e3d::BrushPtr brush = LoadMyBrush("Media/Pitch/Flake.png", 2);
    gLooks.flakeSurf = e3d::CreateSurface(gLooks.flakes, brush);
    if (brush) e3d::FreeBrush(brush);
    if (!gLooks.flakeSurf) return;
    for (int i = 0; i < gLooks.flakeCount; ++i) {
        const int v = e3d::AddVertex(gLooks.flakeSurf, 0, 0, 0, 0, 0);
        e3d::AddVertex(gLooks.flakeSurf, 0, 0, 0, 1, 0);
        e3d::AddVertex(gLooks.flakeSurf, 0, 0, 0, 1, 1);
        e3d::AddVertex(gLooks.flakeSurf, 0, 0, 0, 0, 1);
        e3d::AddTriangle(gLooks.flakeSurf, v, v + 1, v + 2);
        e3d::AddTriangle(gLooks.flakeSurf, v, v + 2, v + 3);
    }
    // Unlit white flakes whose vertex alpha fades them with distance.
    e3d::EntityFX(gLooks.flakes, 1 | 2 | 32);
    e3d::EntityBlend(gLooks.flakes, 1);
}

// The flakes' quads where the weather has them, facing the camera.
void PlaceFlakes(const TWeather& w)
{
    if (!gLooks.flakeSurf) return;
    const int n = std::min(gLooks.flakeCount, int(w.l_Flakes.size()));
    for (int i = 0; i < n; ++i) {
        const TSnowFlake& f = w.l_Flakes[size_t(i)];
        const int v = 4 * i;
        const float a = FlakeAlpha(f.z, w.weather_z);
        e3d::VertexCoords(gLooks.flakeSurf, v, f.x - kFlakeHalf, f.y + kFlakeHalf, f.z);
        e3d::VertexCoords(gLooks.flakeSurf, v + 1, f.x + kFlakeHalf, f.y + kFlakeHalf, f.z);
        e3d::VertexCoords(gLooks.flakeSurf, v + 2, f.x + kFlakeHalf, f.y - kFlakeHalf, f.z);
        e3d::VertexCoords(gLooks.flakeSurf, v + 3, f.x - kFlakeHalf, f.y - kFlakeHalf, f.z);
        for (int k = 0; k < 4; ++k) e3d::VertexColor(gLooks.flakeSurf, v + k, 255, 255, 255, a);
    }
}

// A held replay draws the rain as it stands: no ramp, no next frame.
void DoRain(TWeather& w, float steps, bool held)
{
    TMatchAudio& audio = MatchAudio();
    const bool draw = w.RampRain(held ? 0.0f : steps, MatchClock().GameSpeed(), float(OpVolumeFX) / 100.0f);
    audio.SetVolume(TMatchChannel::Weather, w.volRain);
    if (w.doingweather == 1 && !audio.Playing(TMatchChannel::Weather)) audio.Play(TMatchChannel::Weather, gLooks.soundRain);
    if (!draw) return;
    SetAlpha(w.alphaRain);
    if (!held) w.StepRainFrame(gMillisecs);
    if (gLooks.imgRain) TileImage(gLooks.imgRain, 0, -float(w.rainTime % 128), w.rainFrame);
}

void DoSnow(TWeather& w, float steps)
{
    if (!camera_match) return;
    const float camX = e3d::EntityX(camera_match, 1), camZ = e3d::EntityZ(camera_match, 1);
    const float a = (gLooks.lastCamX - camX) * 0.1f, d = (gLooks.lastCamZ - camZ) * 0.1f;
    const float fall = MatchClock().GameSpeed() * std::max(steps, 0.0f);
    w.DoSnow(a, d, fall, [](float lo, float hi) { return FxRnd(lo, hi); },
             [](float x, float y, float z, float& lx, float& ly, float& lz) {
                 e3d::TFormVector(x, y, z, nullptr, camera_match);
                 lx = e3d::TFormedX(), ly = e3d::TFormedY(), lz = e3d::TFormedZ();
             });
    PlaceFlakes(w);
    gLooks.lastCamX = camX;
    gLooks.lastCamZ = camZ;
}

} // namespace

void WeatherClearColour(int weatherType, bool indoor, int& r, int& g, int& b)
{
    if (indoor) r = 60, g = 30, b = 255;
    else if (weatherType == kWeatherWet) r = 138, g = 148, b = 0;
    else if (weatherType == kWeatherSnow) r = 198, g = 200, b = 186;
    else r = 80, g = 150, b = 30;
}

const char* WeatherGroundPath(int weatherType, bool indoor)
{
    if (indoor) return "Media/Pitch/Pitch_Indoor2.png";
    if (weatherType == kWeatherWet) return "Media/Pitch/Pitch_Mud.png";
    if (weatherType == kWeatherSnow) return "Media/Pitch/Pitch_Snow.png";
    return "Media/Pitch/Pitch_Grass.png";
}

int SnowBatchVertices() { return gLooks.flakeSurf ? e3d::CountVertices(gLooks.flakeSurf) : 0; }

void SetUpWeatherLooks(TMatchEngine& e)
{
    if (!e.weather) return;
    TWeather& w = *e.weather;
    gLooks = TWeatherLooks{};
    gLooks.imgRain = LoadMyAnimImage("Media/Pitch/Rain.png", kRainCell, kRainCell, 0, kRainFrames);
    gLooks.soundRain = LoadMySound("Media/Sounds/Match/Rain.ogg", 1);
    const bool indoor = e.FixtureMatchType() == kIndoorTraining;
    if (w.weatherType == kWeatherSnow) {
        w.CreateSnow(e.SnowFlakeCount(), [](float lo, float hi) { return FxRnd(lo, hi); });
        MakeFlakeBatch(w);
        PlaceFlakes(w);
    }
    int r = 0, g = 0, b = 0;
    WeatherClearColour(e.weathertype, indoor, r, g, b);
    if (camera_match) e3d::CameraClsColor(camera_match, float(r), float(g), float(b));
    e.grass = LoadMyTexture(WeatherGroundPath(e.weathertype, indoor), gLoadMyTexture);
    if (indoor) {
        if (e.grass) e3d::ScaleTexture(e.grass, 0.03f, 0.03f);
        if (e.grass && e.ground) e3d::EntityTexture(e.ground, e.grass);
        return;
    }
    e.mow = LoadMyTexture("Media/Pitch/Mow" + std::to_string(e.mowtype) + ".png", 1);
    if (e.mow) {
        e3d::ScaleTexture(e.mow, 0.1f, 0.1f);
        e3d::TextureBlend(e.mow, 3);
    }
    const bool dark = e.weathertype == kWeatherWet || e.weathertype == kWeatherSnow;
    e.sky = looks::LoadSkyBox(dark);
    if (e.sky) {
        e3d::EntityOrder(e.sky, 10);
        e3d::PositionEntity(e.sky, 0, 250, 0);
    }
    if (e.grass) e3d::ScaleTexture(e.grass, 0.05f, 0.05f);
    if (e.ground) {
        if (e.grass) e3d::EntityTexture(e.ground, e.grass, 0, 0);
        // Snow covers the stripes.
        if (e.mow && e.weathertype != kWeatherSnow) e3d::EntityTexture(e.ground, e.mow, 0, 1);
    }
}

int DoWeatherFrame(TMatchEngine& e, float steps)
{
    if (!e.weather) return 0;
    // A paused match or replay, the kit screen and the line-up hold the
    // picture still.
    if (e.matchstatus != TMatchEngine::kPlaying && e.matchstatus != TMatchEngine::kReplay) return 0;
    TWeather& w = *e.weather;
    // In play the step decides the spell (the ball reads it); a replay's
    // frames decide it here, where it only looks.
    if (e.matchstatus != TMatchEngine::kPlaying) w.UpdateStep(e.matchmin, false);
    // A held replay holds its rain and snow too (the flakes stay where they
    // were last placed).
    const bool held = e.matchstatus == TMatchEngine::kReplay && !e.replayStepping;
    if (w.weatherType == kWeatherSnow) {
        if (!held) DoSnow(w, steps);
    } else {
        DoRain(w, steps, held);
    }
    return 0;
}

void FreeWeatherLooks(TMatchEngine& e)
{
    MatchAudio().Stop(TMatchChannel::Weather);
    if (gLooks.flakes) e3d::FreeEntity(gLooks.flakes);
    if (e.sky) e3d::FreeEntity(e.sky);
    e.sky.reset();
    gLooks = TWeatherLooks{};
}

void InstallMatchWeather()
{
    ShellHooks().doWeather = [] {
        if (!matchengine) return 0;
        // The frame's time in update steps (a long stall counts as a few).
        const int stepMs = std::max(MatchClock().UpdateTime(), 1);
        const long long elapsed = gLooks.lastFrame < 0 ? stepMs : gMillisecs - gLooks.lastFrame;
        gLooks.lastFrame = gMillisecs;
        const float steps = std::clamp(float(elapsed) / float(stepMs), 0.0f, 50.0f);
        return DoWeatherFrame(*matchengine, steps);
    };
}
