// The replay viewer of the match engine and the set-up of a replay file's
// engine. What draws (the blinking word, the title, the sliders) is the
// window's (window/replay_window.cpp).
#include "game/match/replay/replay_viewer.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "game/match/play/input_source.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/debug_line.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_view.h"
#include "game/match/core/tuning.h"
#include "game/match/replay/replay_file.h"
#include "game/model/fixture.h"
#include "game/shell/frame_display.h"
#include "platform/input.h"

#include <algorithm>

namespace {
constexpr int kEsc = 27;
} // namespace

TReplayViewerHooks& ReplayViewerHooks()
{
    // One shared set, built at the first call, so hooks assigned through this reference are seen
    // by the engine whenever it runs.
    static TReplayViewerHooks hooks;
    return hooks;
}

TReplayPace ReplayPaceFor(bool passing, bool lobbing, float axisX)
{
    const bool centred = axisX > -0.2f && axisX < 0.2f;
    if (passing || lobbing) {
        // The lob pauses at every stick position, which leaves the stick free to move the camera
        // in ReplayInput.
        if (centred || lobbing) return {false, 0};
        // Pushed forward, a harder push gives a smaller value: x = 0.5 gives 3, x = 1 gives 2.
        const float slow = 4 - 2 * axisX;
        return {true, axisX > 0 ? slow : -slow};
    }
    if (centred) return {true, 1};
    return {true, axisX > 0 ? 0.1f : -0.1f};
}

bool TurnReplayCamera(TMatchEngine& e, float axisX, float axisY, float gs, float minHeight, float maxHeight)
{
    bool changed = false;
    if (axisX > 0.5f) {
        e.replaycamdirection += 3.0f * gs;
        // Past the end the direction restarts at 1 and the remainder is dropped: 359 + 3 gives 1,
        // not 2.
        if (e.replaycamdirection > 360) e.replaycamdirection = 1;
        changed = true;
    } else if (axisX < -0.5f) {
        e.replaycamdirection -= 3.0f * gs;
        if (e.replaycamdirection < 1) e.replaycamdirection = 360;
        changed = true;
    }
    if (axisY > 0.5f) {
        // A push against the limit leaves the height as it is but still reports a change.
        e.replaycamy = std::min(e.replaycamy + 6.0f * gs, maxHeight);
        changed = true;
    } else if (axisY < -0.5f) {
        e.replaycamy = std::max(e.replaycamy - 6.0f * gs, minHeight);
        changed = true;
    }
    return changed;
}

void ReplayCameraHeightRange(const TMatchEngine& e, float& minHeight, float& maxHeight)
{
    const int low = static_cast<int>(ClampedTuningValue(e.Ini(), "cMinCamHeight", 0, 10000, nullptr));
    const int high = static_cast<int>(ClampedTuningValue(e.Ini(), "cMaxCamHeight", 0, 10000, nullptr));
    minHeight = static_cast<float>(low) * 100;
    // Settings the wrong way round collapse to one height instead of an inverted range: 20 and 10
    // give 2000 for both.
    maxHeight = static_cast<float>(std::max(low, high)) * 100;
}

int TMatchEngine::SetUpReplay(TReplay& replay)
{
    // Only the address is kept, so the replay must outlive its use by the engine. ExitReplay also
    // tells by it which status to leave behind.
    replayfile = &replay;
    replaying = true;
    teammode = 1;
    quickmatch = 0;
    challenge_type = 0;
    matchstatus = kReplay;
    if (fixture) {
        fixture->m_Score1 = replay.scr1;
        fixture->m_Score2 = replay.scr2;
        fixture->m_Level = replay.level;
        fixture->m_MatchType = replay.matchtype;
        fixture->m_HomeTeam = replay.id1;
        fixture->m_AwayTeam = replay.id2;
    }
    // A date the calendar cannot hold keeps the game date.
    if (replay.year > 0 && replay.year < 10000 && replay.month >= 1 && replay.month <= 12 && replay.day >= 1 &&
        replay.day <= 31) {
        const TDateTime date = TDateTime::FromDate(replay.year, replay.month, replay.day);
        // The range test above lets day 31 through for every month, so 31 April is taken only if
        // the conversion gives back the same three fields.
        if (date.Year == replay.year && date.Month == replay.month && date.Day == replay.day) dateGame = date;
    }
    mowtype = replay.mowtype;
    weathertype = replay.weathertype;
    raining = replay.raining;
    // One number holds both kits as 3 * Kit1 + Kit2: 7 gives 2 and 1. Anything outside 0..8 falls
    // back to 0 for both.
    const int kits = replay.kitchoices >= 0 && replay.kitchoices <= 8 ? replay.kitchoices : 0;
    Kit1 = kits / 3;
    Kit2 = kits % 3;
    AppLog("SetUpReplay: " + replay.name + ", kits " + std::to_string(Kit1) + " and " + std::to_string(Kit2));
    return 0;
}

int TMatchEngine::ReplayInput(long long now)
{
    TJoyDevice& joy = GetGlobalJoyDevice();
    // Cleared before the update, so that the exit test below does not react to a call left from
    // before.
    joy.b_calling = 0;
    joy.Update(-1, 0, 0);
    const TReplayPace pace = ReplayPaceFor(joy.b_passing != 0, joy.b_lobbing != 0, joy.axis_x);
    // A pause reports 1 without touching the objects.
    const int result = pace.step ? TGameObject::ReplayStepAll(pace.speed, now) : 1;
    replayStepping = pace.step;
    // A held lob has already forced the pause, so the camera moves around a still frame.
    if (result == 1 && joy.b_lobbing) {
        float low = 0, high = 0;
        ReplayCameraHeightRange(*this, low, high);
        if (TurnReplayCamera(*this, joy.axis_x, joy.axis_y, GetGameSpeed(), low, high) &&
            ReplayViewerHooks().cameraChanged)
            ReplayViewerHooks().cameraChanged(*this);
    }
    if (ControlInput().KeyHit(kEsc) > 0 || joy.b_calling != 0) {
        joy.b_calling = 0;
        FlushKeys();
        ExitReplay();
    }
    return result;
}

int TMatchEngine::DoReplay(long long now)
{
    TLine::ClearAll();
    const int result = ReplayInput(now);
    // ReplayInput may have left the viewer through ExitReplay, which changes the status; the
    // camera is then left alone.
    if (matchstatus == kReplay) MatchView().UpdateReplayCamera(*this);
    return result;
}

void TMatchEngine::ExitReplay()
{
    AppLog("Exit Replay");
    TGameObject::LastReplayFrameAll();
    matchstatus = replayfile ? kEnded : kMenu;
}
