/*
 * Picks a match's weather once at set-up from the home ground's latitude, the month and random
 * draws, then on each update compares the match minute with the spell's two bounds to switch the
 * rain on or off. That switch, doingweather, is shared state: the ball's friction hook reads it,
 * and the rain's volume and opacity climb or fade by it. The engine owns the TWeather object, so
 * updates do nothing until SetUpWeather has run. A replay takes its stored type instead of drawing
 * one.
 */
#include "game/match/rules/weather.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/input_source.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIndoorTraining = 6;
constexpr int kRainKey = 82; // R
constexpr float kMaxDrift = 0.051f;

// An Engine.ini key clamped to its bounds and truncated (absent: the lower bound).
int TuningInt(const TEngineIni& ini, const char* key, int min, int max)
{
    const double v = ini.Number(key).value_or(0.0);
    return static_cast<int>(std::clamp(v, double(min), double(max)));
}

} // namespace

TSeason SeasonOf(int month, float latitude)
{
    static const TSeason north[12] = {TSeason::Winter, TSeason::Winter, TSeason::Spring, TSeason::Spring,
                                      TSeason::Spring, TSeason::Summer, TSeason::Summer, TSeason::Summer,
                                      TSeason::Autumn, TSeason::Autumn, TSeason::Autumn, TSeason::Winter};
    const TSeason s = north[std::clamp(month, 1, 12) - 1];
    // Latitude 0 falls through to the reversed seasons, and it is also what a fixture without a
    // stadium gets: January there counts as summer.
    if (latitude > 0) return s;
    switch (s) {
    case TSeason::Winter: return TSeason::Summer;
    case TSeason::Summer: return TSeason::Winter;
    case TSeason::Spring: return TSeason::Autumn;
    default: return TSeason::Spring;
    }
}

void SeasonWeatherPair(TSeason season, int& lighter, int& heavier)
{
    switch (season) {
    case TSeason::Summer: lighter = kWeatherFine, heavier = kWeatherGrey; break;
    case TSeason::Winter: lighter = kWeatherWet, heavier = kWeatherSnow; break;
    default: lighter = kWeatherGrey, heavier = kWeatherWet; break; // spring, autumn
    }
}

float HomeGroundLatitude(const TFixture& fixture)
{
    int stadium = 0;
    if (fixture.m_Level == 0) stadium = GetDatabaseInt("stadium", "club", fixture.m_HomeTeam);
    else if (fixture.m_Level == 1) stadium = GetDatabaseInt("stadium", "nation", fixture.m_HomeTeam);
    return stadium > 0 ? GetDatabaseFloat("latitude", "stadium", stadium) : 0.0f;
}

int TWeather::SetUpMatchWeather(const TFixture& fixture, bool outdoor, bool forceSnow)
{
    const float latitude = HomeGroundLatitude(fixture);
    const TSeason season = SeasonOf(dateGame.Month, latitude);
    int type = kWeatherFine;
    if (Rand(1, 2) != 1) {
        int lighter = 0, heavier = 0;
        SeasonWeatherPair(season, lighter, heavier);
        // The sign is dropped, since only the distance from the equator counts here. At 60 degrees
        // the limit is 45, so a draw of 44 gives the heavier type and 45 the lighter.
        type = float(Rand(1, 90)) < std::fabs(latitude) * 0.75f ? heavier : lighter;
    }
    if (forceSnow) type = kWeatherSnow;
    // Comes after the forcing, so that forced snow indoors still ends as wet.
    if (!outdoor && type == kWeatherSnow) type = kWeatherWet;
    // With both at 0 there is no spell, because UpdateStep's finish test then holds from minute 0.
    rainMatchStartTime = rainMatchFinishTime = 0;
    if (type == kWeatherGrey) {
        if (Rand(1, 3) == 1) {
            rainMatchStartTime = Rand(0, 120);
            rainMatchFinishTime = rainMatchStartTime + Rand(10, 110);
        }
    } else if (type == kWeatherWet) {
        rainMatchStartTime = Rand(-45, 120);
        rainMatchFinishTime = rainMatchStartTime + Rand(60, 200);
    }
    // Raised only after the finish was worked out from the raw start, so an early start shortens
    // the spell: start -30 and length 60 give minutes 0 to 30.
    rainMatchStartTime = std::max(rainMatchStartTime, 0);
    weatherType = type;
    return type;
}

void TWeather::UpdateStep(int matchmin, bool rainKey)
{
    if (rainKey) {
        rainMatchStartTime = 0;
        rainMatchFinishTime = 1000;
    }
    if (matchmin >= rainMatchStartTime) doingweather = 1;
    if (matchmin >= rainMatchFinishTime) doingweather = 0;
}

void TWeather::StopWeather() { doingweather = 0, volRain = 0, alphaRain = 0; }

bool TWeather::RampRain(float steps, float gs, float fxCap)
{
    const float dv = 0.003f * gs * steps, da = 0.001f * gs * steps;
    if (doingweather == 1) {
        if (volRain < 1) volRain = std::min(volRain + dv, 1.0f);
        volRain = std::min(volRain, fxCap);
        if (alphaRain < 0.3f) alphaRain = std::min(alphaRain + da, 0.3f);
        return true;
    }
    if (volRain > 0) volRain = std::max(volRain - dv, 0.0f);
    volRain = std::min(volRain, fxCap);
    // The volume was already lowered above, so it goes on fading in later calls once the picture
    // is gone. The call that brings the opacity to 0 still returns true.
    if (alphaRain <= 0) return false;
    alphaRain = std::max(alphaRain - da, 0.0f);
    return true;
}

void TWeather::StepRainFrame(long long now)
{
    if (now - rainTime <= 70) return;
    rainFrame = rainFrame == 0 ? 7 : rainFrame - 1;
    rainTime = now;
}

float TWeather::CapDrift(float v) { return std::clamp(v, -kMaxDrift, kMaxDrift); }

void TWeather::Wrap(TSnowFlake& f) const
{
    // Shifts by one box width at most per call: with weather_x 75, x = 80 comes back at -70.
    if (f.x < -weather_x) f.x += 2 * weather_x;
    else if (f.x > weather_x) f.x -= 2 * weather_x;
    if (f.y < -weather_y) f.y += 2 * weather_y;
    else if (f.y > weather_y) f.y -= 2 * weather_y;
    if (f.z < 0) f.z += weather_z;
    else if (f.z > weather_z) f.z -= weather_z;
}

void TWeather::FreeWeather()
{
    StopWeather();
    l_Flakes.clear();
    l_Flakes.shrink_to_fit();
}

// ---- the engine's part -------------------------------------------------------------------

int TMatchEngine::SetUpWeather()
{
    AppLog("SetUpWeather");
    weather = std::make_unique<TWeather>();
    AppLog("Created Weather Object");
    // The ball's friction reads the weather of the running engine.
    TBall::Hooks().weather = [](int& type) {
        // The hook captures nothing and looks up the global engine on every call, so it holds no
        // pointer to a finished match. Without weather, type is left as it was.
        if (!matchengine || !matchengine->weather) return false;
        type = matchengine->weather->weatherType;
        return matchengine->weather->doingweather != 0;
    };
    const int kind = FixtureMatchType();
    if (!replaying) {
        static const TFixture none;
        weathertype = weather->SetUpMatchWeather(fixture ? *fixture : none, kind != kIndoorTraining,
                                                 TuningInt(Ini(), "cForceSnow", 0, 1) == 1);
        const int home = fixture ? fixture->m_HomeTeam : 0;
        // The second remainder keeps a negative id within 0 to 4: -3 gives 2.
        mowtype = ((home % 5) + 5) % 5;
    } else {
        weather->weatherType = weathertype;
        // The start is still 0 in the new object, so a replay marked as rainy rains from the first
        // minute on.
        if (raining) weather->rainMatchFinishTime = 9999;
    }
    if (kind == kIndoorTraining) weather->rainMatchStartTime = weather->rainMatchFinishTime = 0;
    // Ground, mowing, clear colour, sky and flakes only look.
    MatchView().SetUpWeather(*this);
    AppLog("Weather Set Up");
    return 0;
}

int TMatchEngine::SnowFlakeCount() const { return TuningInt(Ini(), "cSnowFlakes", 0, 2000); }

void TMatchEngine::UpdateWeather()
{
    if (!weather) return;
    weather->UpdateStep(matchmin, ControlInput().KeyDown(kRainKey));
    // The replay file's header records whether it rained.
    if (!replaying) raining = weather->doingweather;
}

void TMatchEngine::FreeWeather()
{
    MatchView().FreeWeather(*this);
    if (weather) weather->FreeWeather();
}
