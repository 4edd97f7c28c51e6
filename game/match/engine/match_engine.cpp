/*
 * Builds, steps, draws and frees one match, and publishes it through the global matchengine and
 * SetMatch. Both constructors fill ini_ and then share construct, which reads the tuning before it
 * starts the clock. UpdateMatch advances the match by one step and RenderMatch only draws.
 * FreeEngine takes the scene and objects down in a set order, and the destructor calls it if
 * nobody has.
 */
#include "game/match/core/match_engine.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/debug_line.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/rules/weather.h"
#include "game/match/play/ball.h"
#include "game/match/teams/teams.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "platform/input.h"

TMatchEngine* matchengine = nullptr;

TMatchEngine::TMatchEngine() : ini_(gAppLoc + "Settings/Engine.ini") { construct(); }

TMatchEngine::TMatchEngine(const TEngineIni& ini) : ini_(ini) { construct(); }

void TMatchEngine::construct()
{
    strHiScore = GetLocaleText("High Score") + ": ";
    strTeam = GetLocaleText("Team");
    halfstring = GetLocaleText("Half");
    shootoutstring = GetLocaleText("Penalties");
    pointstring = GetLocaleText("Points") + ": ";
    // Must come before the next lines, which use cUpdatesPerSec and cGameSpeed. The division is
    // whole: 60 updates per second give steps of 16 ms.
    ReadMatchTuning(ini_, *this);
    // cUpdatesPerSec is clamped to 10..1000 when read; guard a zero all the same.
    update_time = cUpdatesPerSec > 0 ? 1000 / cUpdatesPerSec : 100;
    MatchClock().Reset(update_time, cGameSpeed);
    TBall::ResetForNewEngine();
    ResetClockState();
    // The clock starts afresh, so must the keyboard's last use.
    TJoyDevice::lastkeyboard = 0;
    if (matchengine) AppLog("TMatchEngine: a second engine replaces the first", LOG_ERROR);
    matchengine = this;
    SetMatch(this);
}

TMatchEngine::~TMatchEngine()
{
    // freed_ is set at the end of FreeEngine, so an engine already freed by hand is not taken down
    // twice.
    if (!freed_) FreeEngine();
    // If a newer engine has replaced this one, the globals belong to that engine and must stay.
    if (matchengine == this) {
        matchengine = nullptr;
        SetMatch(nullptr);
    }
}

int TMatchEngine::SetUpEngine(TFixture* fixture_, int teammode_, int quickmatch_, int challenge_type_)
{
    // Only the pointer is kept, so the fixture must outlive its use here. Null is allowed:
    // FixtureMatchType and FixtureCompetitionId then give 0.
    fixture = fixture_;
    teammode = teammode_;
    quickmatch = quickmatch_;
    challenge_type = challenge_type_;
    return 0;
}

void TMatchEngine::UpdateMatch()
{
    // Counted before anything else, so the frames recorded in this step already see the new
    // number.
    ++replayframecount;
    UpdatePlayStatus();
    UpdateWeather();
    // Every object records its frame for this step, then updates and moves.
    TGameObject::UpdateAll();
    MatchView().UpdateCamera(*this, 0);
    UpdateMatchTime();
    // The crowd's sound, a suspended window and the replay keys are the
    // window's; headless nothing there changes play.
    MatchView().AfterStep(*this);
}

void TMatchEngine::RenderMatch()
{
    MatchView().RenderMatch(*this);
    TLine::DrawAll();
}

void TMatchEngine::PauseGame()
{
    FlushKeys();
    // Leaving kPlaying also makes TStepDriver::Frame stop stepping and drop its time backlog.
    matchstatus = kMenu;
    MatchView().UpdateScreenMatch(*this);
    if (m_PlayStatus == 9) SkipToTunnel();
}

void TMatchEngine::FreeEngine()
{
    const std::string before = GetMem();
    // Sounds stop before their objects go; the game objects go after the scene.
    for (int c = 0; c < static_cast<int>(TMatchChannel::Count); ++c)
        MatchAudio().Stop(static_cast<TMatchChannel>(c));
    if (camera_match) e3d::HideEntity(camera_match);
    if (TeamsHooks().freeLooks) TeamsHooks().freeLooks(*this);
    FreeWeather();
    FreePitchScene();
    for (e3d::EntityPtr& target : challenge_target)
        if (target) {
            e3d::FreeEntity(target);
            // Emptied after the free, so the array holds no handle to a freed entity.
            target.reset();
        }
    localPlayer = nullptr;
    // Needs Club1 and Club2 still set, since a null club is skipped without renumbering.
    ResetSubSelectionNumbers();
    ClearSides();
    TGameObject::FreeObjectsAll();
    EraseOldKits();
    freed_ = true;
    AppLog("Free Engine: " + before + " before, " + GetMem() + " after");
}

int TMatchEngine::FixtureMatchType() const { return fixture ? fixture->m_MatchType : 0; }

int TMatchEngine::FixtureCompetitionId() const { return fixture ? fixture->m_CompetitionId : 0; }

TRatingWeights TMatchEngine::RatingWeights() const
{
    TRatingWeights w;
    w.minute = cRatingMinute;
    w.passes = cRatingPasses;
    w.goals = cRatingGoals;
    w.saves = cRatingSaves;
    w.defensiveHeaders = cRatingDefensiveHeaders;
    w.shots = cRatingShots;
    w.assists = cRatingAssists;
    w.tackles = cRatingTackles;
    w.yellows = cRatingYellows;
    w.reds = cRatingReds;
    return w;
}

void TMatchEngine::RememberBall()
{
    // Without an active ball, tempBall keeps what it last remembered.
    if (TBall* ball = TBall::SelectActiveBall()) tempBall.UpdateTempBall(*ball);
}

void TMatchEngine::HandOverBall(TPerson& off, TPerson& on) { tempBall.CheckTempBall(off.m_Id, on.m_Id); }

int TMatchEngine::BallPlayStatusWhenKicked() const
{
    const TBall* ball = TBall::SelectActiveBall();
    // -1 stands for no active ball, so callers must tell it apart from a real status.
    return ball ? ball->m_iMatchPlayStatusWhenKicked : -1;
}
