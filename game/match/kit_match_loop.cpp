#include "game/match/kit_match_loop.h"
#include "game/match/view/match_looks.h"
#include "game/match/view/match_window_view.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_engine.h"
#include "game/match/teams/teams.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/kit.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/screens/kit_screen.h"
#include "game/screens/modal_frame.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "platform/draw2d.h"
#include "platform/filesystem.h"
#include "platform/system.h"

namespace {

// Whether the kit screen is up: the match's status is then 9 for the rest
// of the program (title bar, play button, 3D drawing).
bool gKitScreenUp = false;

// The match camera the footballers hang on, made on first use and kept
// (hidden) between matches. It clears to a pitch green: the stadium comes
// with the 3D match.
void EnsureCamera()
{
    if (gKitMatch.camera) return;
    gKitMatch.camera = e3d::CreateCamera();
    if (!gKitMatch.camera) return;
    e3d::CameraClsMode(gKitMatch.camera, 1, 1);
    e3d::CameraClsColor(gKitMatch.camera, 34, 96, 44);
    e3d::CameraRange(gKitMatch.camera, 1, 10000);
    e3d::HideEntity(gKitMatch.camera);
}

// The world while the kit screen is up: the footballers animate and turn
// in front of the match camera, the menus are drawn over them.
void DrawKitWorld(int)
{
    e3d::End2D();
    if (gKitMatch.camera) e3d::CameraViewport(gKitMatch.camera, 0, 0, screenW, screenH);
    e3d::UpdateWorld(static_cast<float>(dt / 1000.0 * cGameSpeed));
    e3d::RenderWorld();
    e3d::Begin2D();
}

} // namespace

void FillKitScreenMatch(const TFixture& fixture, const TMatchEngine& engine)
{
    TKitScreenMatch& m = gKitMatch;
    m.homeTeam = fixture.m_HomeTeam;
    m.awayTeam = fixture.m_AwayTeam;
    m.matchType = fixture.m_MatchType;
    m.teamMode = 0;
    auto name = [&fixture](int side, int kind) {
        const int id = side == 1 ? fixture.m_HomeTeam : fixture.m_AwayTeam;
        return teams::IsNationSide(side, fixture.m_Level) ? TNation::GetNationNameFromId(id, kind)
                                                          : World().GetClubNameFromId(id, kind);
    };
    m.name1 = name(1, 0);
    m.name2 = name(2, 0);
    m.shortName1 = name(1, 1);
    m.shortName2 = name(2, 1);
    if (m.shortName1 == m.name1) m.shortName1.clear();
    if (m.shortName2 == m.name2) m.shortName2.clear();
    m.shirtCol1.fill(0);
    m.shirtCol2.fill(0);
    for (int k = 0; k < 3; ++k) {
        if (engine.Club1) m.shirtCol1[size_t(k)] = engine.Club1->m_Kit[size_t(k)].m_ShirtCol1;
        if (engine.Club2) m.shirtCol2[size_t(k)] = engine.Club2->m_Kit[size_t(k)].m_ShirtCol1;
    }
}

void TKitScreenMatchDay::MatchLoop(TFixture& fixture)
{
    AppLog("MatchLoop: kit screen for fixture " + std::to_string(fixture.m_Id));
    // The engine (its tuning read once) lives until the result is in, as
    // the match's would.
    TMatchEngine engine;
    ShowKitScreen(fixture, 0, engine);
    // Closing the window here still decides the match, so the day that
    // is being played stays whole before the program shuts down.
    TDayLoopMatchDay::MatchLoop(fixture);
}

void TKitScreenMatchDay::PlayQuickMatch(TFixture& fixture)
{
    AppLog("PlayQuickMatch: kit screen");
    {
        TMatchEngine engine;
        ShowKitScreen(fixture, 1, engine);
    }
    TDayLoopMatchDay::PlayQuickMatch(fixture);
}

void TKitScreenMatchDay::ShowKitScreen(TFixture& fixture, int quick, TMatchEngine& engine)
{
    // Team mode goes with the quick match: the user may take either side.
    engine.matchstatus = TMatchEngine::kKitScreen;
    engine.SetUpEngine(&fixture, quick, quick, 0);
    engine.SetUpSides();
    ShowKitScreenUntilPlay(fixture, quick, engine);
    // No 3D play yet: the match is over once the kit screen is left.
    engine.matchstatus = TMatchEngine::kEnded;
    engine.FreeEngine();
}

void TKitScreenMatchDay::ShowKitScreenUntilPlay(TFixture& fixture, int teamMode, const TMatchEngine& engine)
{
    FillKitScreenMatch(fixture, engine);
    gKitMatch.teamMode = teamMode;
    EnsureCamera();
    bool play = false;
    gKitScreenPlay = [&play] { play = true; };
    auto oldPlay = ShellHooks().buttonPlayDuringMatch;
    ShellHooks().buttonPlayDuringMatch = [&play](TFixture*) { play = true; };
    auto old3D = ShellHooks().do3D;
    ShellHooks().do3D = DrawKitWorld;
    gKitScreenUp = true;
    SetUpScreen_Kit();
    while (!play && !AppTerminate()) {
        UpdateKitScreen();
        // A nested loop as a modal box's: the same frame pass.
        ModalFramePass()();
        CheckInput(&fixture);
    }
    AppLog("ButtonPlayDuringMatch:9");
    FreeKitScreen();
    gKitScreenUp = false;
    ShellHooks().do3D = old3D;
    ShellHooks().buttonPlayDuringMatch = oldPlay;
    gKitScreenPlay = nullptr;
    Screens().ShowGlobeEntities(1);
}

void InstallKitScreenMatchLoop()
{
    static TKitScreenMatchDay matchDay;
    SetMatchDaySeams(&matchDay);
    ShellHooks().matchEngineStatus = [previous = ShellHooks().matchEngineStatus] {
        if (gKitScreenUp) return 9;
        if (matchengine && matchengine->matchstatus != 0) return matchengine->matchstatus;
        return previous ? previous() : 0;
    };
}

void InstallMatch()
{
    static TPlatformMatchAudio audio;
    SetMatchAudio(&audio);
    InstallMatchWindowView();
    InstallMatchLooks();
    InstallKitScreenMatchLoop();
}
