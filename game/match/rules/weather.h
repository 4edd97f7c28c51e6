#pragma once
// The match's weather: fine, grey with a chance of a rain spell, wet with a
// certain spell, or snow, chosen by the home ground's latitude and the
// season when the match is set up. What the ball reads of it (the weather
// type and whether a spell is falling) is chosen and updated here with the
// game's generator and the match minute, so it is the same headless and in
// the window; the rain overlay and sound and the snow flakes are the view's
// (view/weather_view.cpp) and draw from the effects generator only.
#include "engine3d/engine_api.h"

#include <vector>

class TFixture;
class TMatchEngine;

// Weather types.
enum { kWeatherFine = 0, kWeatherGrey = 1, kWeatherWet = 2, kWeatherSnow = 3 };

// Seasons of SeasonOf.
enum class TSeason { Spring, Summer, Autumn, Winter };

// A snow flake: its place relative to the camera and its drift.
struct TSnowFlake {
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
};

class TWeather {
public:
    int doingweather = 0;        // 1 while a rain spell is on
    int weatherType = kWeatherFine;
    int rainMatchStartTime = 0;  // match minute the spell starts
    int rainMatchFinishTime = 0; // match minute it stops (0: none)
    int rainFrame = 0;           // picture 0..7 of the rain
    long long rainTime = 0;      // gMillisecs when rainFrame last changed
    float volRain = 0, alphaRain = 0;
    float weather_x = 75, weather_y = 150, weather_z = 200;
    std::vector<TSnowFlake> l_Flakes;

    // Chooses a live match's weather with the game's generator: the home
    // ground's latitude and the game date's season, "cForceSnow", indoor
    // training never snowy, the rain spell. Returns the type. Flakes are
    // made by the caller (they only look).
    int SetUpMatchWeather(const TFixture& fixture, bool outdoor, bool forceSnow);
    // The spell's part of the update step: the R key held makes it minute 0
    // to 1000; then doingweather by the match minute (the end wins).
    void UpdateStep(int matchmin, bool rainKey);
    // Everything off (no match engine).
    void StopWeather();

    // The rain's volume and opacity after `steps` update steps' worth of
    // time at the per-step factor gs, the volume capped at fxCap (the
    // effects volume over 100). False when nothing is to be drawn.
    bool RampRain(float steps, float gs, float fxCap);
    // The rain picture's frame at program time now: one down every 70 ms.
    void StepRainFrame(long long now);

    // Snow: count flakes in the box in front of the camera, random places
    // from rnd(a, b) (the effects generator in the game).
    template <class Rnd>
    void CreateSnow(int count, Rnd&& rnd)
    {
        l_Flakes.clear();
        for (int i = 0; i < count; ++i) {
            TSnowFlake f;
            f.x = float(rnd(-weather_x, weather_x));
            f.y = float(rnd(-weather_y, weather_y));
            f.z = float(rnd(0.0f, weather_z));
            l_Flakes.push_back(f);
        }
    }
    // One drawn frame of snow: each flake's drift changes a little
    // (rnd(-0.01, 0.01), capped at 0.051 either way), it wraps inside the
    // box, then moves in world terms by (a + vx, -fall, d + vz), a and d a
    // tenth of the camera's move since the last frame. toLocal turns a world
    // move into the camera's terms (the flakes are placed relative to it).
    template <class Rnd, class ToLocal>
    void DoSnow(float a, float d, float fall, Rnd&& rnd, ToLocal&& toLocal)
    {
        for (TSnowFlake& f : l_Flakes) {
            f.vx = CapDrift(f.vx + float(rnd(-0.01f, 0.01f)));
            f.vz = CapDrift(f.vz + float(rnd(-0.01f, 0.01f)));
            Wrap(f);
            float lx = 0, ly = 0, lz = 0;
            toLocal(a + f.vx, -fall, d + f.vz, lx, ly, lz);
            f.x += lx, f.y += ly, f.z += lz;
        }
    }
    void Wrap(TSnowFlake& f) const;
    static float CapDrift(float v);
    // Releases the flakes and the state.
    void FreeWeather();
};

// The season of a month at a latitude (south of the equator, and on it,
// the seasons turn round).
TSeason SeasonOf(int month, float latitude);
// The (lighter, heavier) weather pair of a season.
void SeasonWeatherPair(TSeason season, int& lighter, int& heavier);
// The latitude of the fixture's home ground (0 without a stadium).
float HomeGroundLatitude(const TFixture& fixture);
