#include "game/match/kit_match_loop.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/model/fixture.h"
#include "game/model/kit.h"
#include "game/ports.h"
#include "game/screens/kit_screen.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_hooks.h"
#include "platform/draw2d.h"
#include "platform/system.h"

namespace {

// The match camera and the footballer the kit screen copies, made on first
// use and kept (hidden) between matches.
void Ensure3D()
{
    if (!gKitMatch.camera) {
        gKitMatch.camera = e3d::CreateCamera();
        if (gKitMatch.camera) {
            // Drawn over the menus' background, not clearing it.
            e3d::CameraClsMode(gKitMatch.camera, 0, 1);
            e3d::HideEntity(gKitMatch.camera);
        }
    }
    if (!gKitMatch.playerMesh) {
        gKitMatch.playerMesh = LoadMyAnimMesh(gAppLoc + "Media/Player/Player.kqf");
        if (gKitMatch.playerMesh) e3d::HideEntity(gKitMatch.playerMesh);
    }
}

} // namespace

int PrepareKitScreenMatch(const TFixture& fixture)
{
    TKitScreenMatch& m = gKitMatch;
    m.homeTeam = fixture.m_HomeTeam;
    m.awayTeam = fixture.m_AwayTeam;
    m.matchType = fixture.m_MatchType;
    m.teamMode = 0;
    m.name1 = World().GetClubNameFromId(fixture.m_HomeTeam, 0);
    m.name2 = World().GetClubNameFromId(fixture.m_AwayTeam, 0);
    m.shortName1 = World().GetClubNameFromId(fixture.m_HomeTeam, 1);
    m.shortName2 = World().GetClubNameFromId(fixture.m_AwayTeam, 1);
    if (m.shortName1 == m.name1) m.shortName1.clear();
    if (m.shortName2 == m.name2) m.shortName2.clear();
    int written = 0;
    for (int k = 0; k < 3; ++k) {
        const TKit home = TKit::CreateById(fixture.m_HomeTeam, k);
        const TKit away = TKit::CreateById(fixture.m_AwayTeam, k);
        m.shirtCol1[k] = home.m_ShirtCol1;
        m.shirtCol2[k] = away.m_ShirtCol1;
        written += home.CreateKit(1, k);
        written += away.CreateKit(2, k);
    }
    return written;
}

void TKitScreenMatchDay::MatchLoop(TFixture& fixture)
{
    AppLog("MatchLoop: kit screen for fixture " + std::to_string(fixture.m_Id));
    PrepareKitScreenMatch(fixture);
    Ensure3D();
    bool play = false;
    gKitScreenPlay = [&play] { play = true; };
    auto old3D = ShellHooks().do3D;
    // The models hang on the match camera: the world is drawn while the
    // screen is up, the menus' own 3D part otherwise.
    ShellHooks().do3D = [old3D](int status) {
        if (old3D) {
            old3D(status);
            return;
        }
        SetClsColor(0, 0, 0);
        Cls();
        DrawBackground(2);
        if (gKitMatch.camera) e3d::RenderWorld();
    };
    SetUpScreen_Kit();
    while (!play && !AppTerminate()) {
        UpdateKitScreen();
        DoDisplay(1);
        PollSystem();
        CheckInput(&fixture);
    }
    FreeKitScreen();
    ShellHooks().do3D = old3D;
    gKitScreenPlay = nullptr;
    // Closing the window here still decides the match, so the day that
    // is being played stays whole before the program shuts down.
    TDayLoopMatchDay::MatchLoop(fixture);
}

void InstallKitScreenMatchLoop()
{
    static TKitScreenMatchDay matchDay;
    SetMatchDaySeams(&matchDay);
}
