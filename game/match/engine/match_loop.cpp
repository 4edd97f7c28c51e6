// The engine's loop without screens: the scene's set-up after the match's
// arguments, the user's match options, the computer managers, the refresh
// after substitutions, leaving the menu and ending the match.
#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_stats.h"
#include "game/career/career_database.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/match/teams/teams.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/season/text_match.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/fixture_lists.h"
#include "platform/filesystem.h"

#include <string>

// Fills and changes the engine's shared match state between set-up and end. SetUpEngineScene
// builds on what SetUpEngine chose, so the headless runner calls that first, and it pulls in
// LoadMatchOptions on the way. When a squad changes, UpdateAfterSubs reloads formations, settles
// who is steered and then resets positions and kicks; AfterTeamChange wraps it with a set-piece
// delay. Camera, button and screen updates go through MatchView(), which lets the same code serve
// a match without a window. EndMatch comes last because it frees the engine.
int TMatchEngine::SetUpEngineScene()
{
    const std::string before = GetMem();
    strHiScore += std::to_string(GetDatabaseInt("highscore", "challengescores", challenge_type));
    // Only a second leg reads the first leg's scores; for other fixtures leg1scr1 and leg1scr2
    // keep their values.
    if (fixture && fixture->m_Leg == 2) GetFirstLegScore(*fixture, leg1scr1, leg1scr2);
    SetUpPitch();
    SetUpWeather();
    LoadMatchOptions();
    // A first pick readies the engine's pick lists before play needs them.
    e3d::LinePick(0, 0, 0, 10, 10, 10, 0);
    // The table holds the addresses of the members, and the loop below skips an entity that is
    // null.
    const std::pair<e3d::EntityPtr*, const char*> names[] = {
        {&ground, "Ground"},       {&goal1, "Goal1"},           {&goal2, "goal2"},
        {&net1, "net1"},           {&net2, "net2"},             {&netstand1, "netstand1"},
        {&netstand2, "netstand2"}, {&goal1pivot, "goal1pivot"}, {&goal2pivot, "goal2pivot"}};
    for (const auto& [entity, name] : names)
        if (*entity) e3d::NameEntity(*entity, name);
    SetUpSides();
    // Both files are keyed by PlayerId, so a quick match leaves the last career match's report and
    // picture in place.
    if (quickmatch == 0 && PlayerId != 0) {
        // The previous match's report and picture.
        for (const std::string& file : {gSaveLoc + "Images/Temp/Report" + std::to_string(PlayerId) + ".txt",
                                        gSaveLoc + "Images/Temp/MatchPix" + std::to_string(PlayerId) + ".png"})
            if (FileExists(file)) DeleteFile(file);
    }
    AppLog("EngineSetUp: " + before + " before, " + GetMem() + " after");
    return 0;
}

int TMatchEngine::LoadMatchOptions()
{
    AppLog("Loading Match Options");
    // Without a career (no open database) every column reads 0: the
    // construction's defaults stay for what 0 cannot mean.
    if (!db.IsOpen()) return 0;
    EnsureMatchOptionsRow();
    camdirection = GetDatabaseInt("camposition", "matchoptions", 1);
    // The column holds hundreds and camangle holds tens: a stored 3 becomes a camy of 300, a
    // stored 4 a camr of 40. SaveMatchOptions divides by the same factors, so the two must change
    // together.
    camy = static_cast<float>(GetDatabaseInt("camheight", "matchoptions", 1) * 100);
    camr = static_cast<float>(GetDatabaseInt("camangle", "matchoptions", 1) * 10);
    TrackPlayer = GetDatabaseInt("camplayer", "matchoptions", 1);
    radarsize = GetDatabaseInt("radarsize", "matchoptions", 1);
    playernames = GetDatabaseInt("playernames", "matchoptions", 1);
    receiverassistance = GetDatabaseInt("autoselect", "matchoptions", 1);
    autopass = GetDatabaseInt("autopass", "matchoptions", 1);
    manualmovement = GetDatabaseInt("manualmovement", "matchoptions", 1);
    manualkicks = GetDatabaseInt("manualkicks", "matchoptions", 1);
    cDribblingAdvanced = GetDatabaseInt("dribblingadvanced", "matchoptions", 1);
    OpVolumeMusic = GetDatabaseInt("opvolumemusic", "gameoptions", 1);
    OpVolumeFX = GetDatabaseInt("opvolumefx", "gameoptions", 1);
    MatchScreen().MatchOptionsLoaded(*this);
    return 0;
}

// Writes back the camera and volume values only; the radar, name, pass and movement options that
// LoadMatchOptions reads are not stored here.
int TMatchEngine::SaveMatchOptions()
{
    if (!db.IsOpen()) return 0;
    UpdateDatabaseInt("matchoptions", "camposition", camdirection, 1);
    // The cast and the integer division drop the remainder: a camy of 350 is stored as 3 and loads
    // again as 300.
    UpdateDatabaseInt("matchoptions", "camheight", static_cast<int>(camy) / 100, 1);
    UpdateDatabaseInt("matchoptions", "camangle", static_cast<int>(camr) / 10, 1);
    // The check box's state: the options screen copies it into TrackPlayer.
    UpdateDatabaseInt("matchoptions", "camplayer", TrackPlayer, 1);
    UpdateDatabaseInt("gameoptions", "opvolumemusic", OpVolumeMusic, 1);
    UpdateDatabaseInt("gameoptions", "opvolumefx", OpVolumeFX, 1);
    return 0;
}

int TMatchEngine::CheckComManagement()
{
    AppLog("MatchEngine.CheckComManagement: " + std::to_string(MatchMillisecs()));
    // Match types from 6 up get no computer management for either side.
    if (FixtureMatchType() >= 6) return 0;
    // A club is left to its user only if its id is PlayerClubId and PlayerClass is not 0; with
    // PlayerClass 0 the computer manages that club too. A null club is skipped.
    const auto computerManages = [](const TClub* club) {
        return club && (club->m_Id != PlayerClubId || PlayerClass == 0);
    };
    // Each club gets the figures from its own side, own value first: at 1-2, Club1 is passed 1, 2
    // and Club2 is passed 2, 1.
    if (computerManages(Club1)) Club1->CheckComManagement(matchscore1, matchscore2, possession1, possession2);
    if (computerManages(Club2)) Club2->CheckComManagement(matchscore2, matchscore1, possession2, possession1);
    return 0;
}

// Clears localPlayer as well, so no footballer stays marked as steered after his controller is
// changed.
void TMatchEngine::HandAllToComputer()
{
    for (TGameObject* o : TGameObject::List())
        if (auto* p = dynamic_cast<TPlayer*>(o)) p->m_controller = TPlayer::kComputer;
    localPlayer = nullptr;
}

// Both formations are reloaded even when changed is 0; a nonzero value adds the game object check,
// the colours, the replay clearing and the ball update. Control is settled after the object check,
// because that check may alter which footballers there are to select from.
int TMatchEngine::UpdateAfterSubs(int changed)
{
    AppLog("UpdateAfterSubs: " + std::to_string(changed));
    for (TClub* club : {Club1, Club2})
        if (club) club->LoadFormation(-1);
    if (changed) {
        if (Club1) Club1->CheckGameObjects(1);
        if (Club2) Club2->CheckGameObjects(2);
        // The footballers' colours only look: set by the view when there is one.
        if (TeamsHooks().setUpColoursAll) TeamsHooks().setUpColoursAll();
    }
    if (computerOnly) {
        HandAllToComputer();
    } else {
        localPlayer = TPlayer::SelectLocalPlayer();
        // In team mode 1 an empty first answer has a new local player selected and the question
        // asked again. In other modes localPlayer may stay null.
        if (!localPlayer && teammode == 1) {
            TPlayer::SelectNewLocalPlayer();
            localPlayer = TPlayer::SelectLocalPlayer();
        }
    }
    if (changed) {
        // The recorded replay would show a cast that is no longer on the pitch.
        TGameObject::ClearReplayFramesAll();
        if (TBall* ball = TBall::SelectActiveBall()) tempBall.UpdateMatchBallWithTempBallData(*ball);
    }
    TGameObject::UpdateAll();
    TPlayer::QuickSetPositions();
    TPlayer::ResetQuickIdPassAll();
    TPlayer::ResetKicksAll();
    TPlayer::UpdatePlayerFundamentals();
    MatchView().UpdateButtonSubOff(*this);
    return 0;
}

int TMatchEngine::UnPauseMatch()
{
    AppLog("UnPauseMatch");
    matchstatus = kPlaying;
    // The menu's time is not made up (the step driver banks nothing outside play).
    execution_time = 0;
    MatchView().UpdateCamera(*this, 1);
    return 0;
}

int TMatchEngine::EndMatch()
{
    AppLog("EndMatch");
    // Progress is recorded before FreeEngine, while the match's objects still exist.
    UpdateHumanSkillsProgress();
    FreeEngine();
    return 0;
}

void TMatchEngine::AfterTeamChange()
{
    UpdateAfterSubs(1);
    QuickSet = 0;
    // Set after UpdateAfterSubs, which works on the same ball, so this delay is the last value
    // written here.
    if (TBall* ball = TBall::SelectActiveBall()) ball->m_iSetPieceDelay = 2000.0f;
    MatchView().UpdateScreenMatch(*this);
}

bool TMatchEngine::WantsSubstitution(const TPersonActor* actor) const
{
    // The cast gives null for a null actor or one that is not a TPlayer, and the answer is then
    // false.
    const auto* p = dynamic_cast<const TPlayer*>(actor);
    return p && p->m_SubMeRequest != 0;
}

void TMatchEngine::PlayCurrentFixtureWithoutUser()
{
    AppLog("PlayCurrentFixtureWithoutUser");
    // A fixture the user does not play in 3D is decided by the text match.
    if (fixture) CalculateResult(*fixture, dateGame, -1);
    matchstatus = kEnded;
}

// Turns two possession counts into whole percentages that add up to 100. The + 1 keeps the divisor
// above zero when both counts are 0, and it also leaves the sum short, as does the truncation; the
// loop gives the whole shortfall to the larger side. Counts of 30 and 10 give 73.2 and 24.4, cut
// to 73 and 24, and the missing 3 make it 76 and 24.
void TMatchEngine::PossessionPercents(int possession1, int possession2, int& home, int& away)
{
    const float f = 100.0f / static_cast<float>(possession1 + possession2 + 1);
    const float h = static_cast<float>(possession1) * f, a = static_cast<float>(possession2) * f;
    home = static_cast<int>(h);
    away = static_cast<int>(a);
    while (home + away < 100) {
        if (h > a) ++home;
        else ++away;
    }
}
