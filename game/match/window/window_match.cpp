#include "game/match/window/window_match.h"

#include "game/match/play/input_source.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_stats.h"
#include "game/match/core/match_view.h"
#include "game/match/engine/step_driver.h"
#include "game/match/window/frame_timer.h"
#include "game/match/window/held_picture.h"
#include "game/match/window/match_screen.h"
#include "game/match/window/match_options.h"
#include "game/match/window/replay_window.h"
#include "game/match/window/training_setup.h"
#include "game/match/window/kit_match_loop.h"
#include "game/model/kit_colours.h"
#include "game/shell/navigation.h"

#include "app/applog.h"
#include "app/datetime.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/model/club.h"
#include "game/model/contract_offer.h"
#include "game/model/fixture.h"
#include "game/model/message_tip.h"
#include "game/model/model_codes.h"
#include "game/model/news_item.h"
#include "game/model/null_member.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/screens/club_screen.h"
#include "game/screens/club_selectors.h"
#include "game/screens/help_pages.h"
#include "game/screens/kit_screen.h"
#include "game/screens/modal_frame.h"
#include "game/screens/person_panels.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/season/day_loop.h"
#include "game/season/text_match.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "gui/gadget_find.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/frame_pacing.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

vek_TButton* btn_MatchQuit = nullptr;
vek_TButton* btn_MatchOptions = nullptr;
vek_TButton* btn_MatchHelp = nullptr;
vek_TButton* btn_MatchReplay = nullptr;
vek_TButton* btn_MatchRematch = nullptr;
vek_TPanel* pan_TacticsDisplay = nullptr;
vek_TPanel* pan_TrainingSetUp = nullptr;

namespace {

std::unique_ptr<TMatchEngine> gEngine;
TMatchFrameTimer gTimer;
TWindowMatchCounts gCounts;
// The clock at the last frame (or unpause): the next frame's time runs from it.
int gLastTik = 0;
// The user's injury length when the match began.
int gInjuryBefore = 0;
int gMatchViewStats = 0;
TFixture* gFixture = nullptr;
// The frames of play drawn, the milliseconds they took and the longest of
// them in the period under way (its number counts on through extra time),
// for the debug log.
struct THalfFrames {
    int period = 1, half = -1;
    long long frames = 0, ms = 0;
    int longest = 0;
};
THalfFrames gHalfFrames;

constexpr int kEsc = 27;

// The match screen's buttons by the names the match uses.
vek_TButton* ButtonNamed(const std::string& name)
{
    const std::pair<const char*, vek_TButton**> buttons[] = {
        {"btn_MatchPlay", &btn_MatchPlay},       {"btn_MatchQuit", &btn_MatchQuit},
        {"btn_MatchOptions", &btn_MatchOptions}, {"btn_MatchHelp", &btn_MatchHelp},
        {"btn_MatchReplay", &btn_MatchReplay},   {"btn_MatchRematch", &btn_MatchRematch},
        {"btn_Match_SwapShirts", &btn_Match_SwapShirts}, {"btn_Match_SubOff", &btn_Match_SubOff}};
    for (const auto& [n, b] : buttons)
        if (name == n) return *b;
    return nullptr;
}

// The match screen as the headless match sees it: its buttons by name; a
// button the screen does not make yet is passed over.
class TWindowMatchScreen : public TMatchScreen {
public:
    void SetButtonVisible(const std::string& button, bool visible) override
    {
        if (vek_TButton* b = ButtonNamed(button)) SetGadgetShown(b, visible);
        else if (vek_TGadget* g = vek_FindGadget(button)) SetGadgetShown(g, visible);
    }
    void UpdatePanelMatchTime(TMatchEngine&) override { UpdatePanel_MatchTime(); }
    void DisplayPlayerStats(TMatchEngine&) override { ::DisplayPlayerStats(); }
    // Training's and the challenges' panel of the user's abilities.
    void ShowPersonAbilities(TPerson& person) override
    {
        TPerson::Ptr shown;
        if (matchengine)
            for (const TClub* club : {matchengine->Club1, matchengine->Club2})
                if (club)
                    for (const auto& p : club->l_Squad)
                        if (p.get() == &person) shown = p;
        if (shown) SetUpPanel_PersonAbilities(shown);
    }
    void MatchOptionsLoaded(TMatchEngine&) override { RefreshMatchOptionButtons(); }
};

int StepMillis() { return MatchClock().UpdateTime(); }

// In the menu Esc, the user's call key or his pad's call button (on either
// of the first two pads) resumes play. Each is asked, so that no press is
// left over for play.
bool ResumePressed(TMatchEngine& e)
{
    TInputSource& in = ControlInput();
    const TJoyDevice& joy = e.GetGlobalJoyDevice();
    const int esc = in.KeyHit(kEsc);
    const int call = in.KeyHit(joy.btn_call);
    const int pad = in.JoyHit(joy.jbtn_call, 0) + in.JoyHit(joy.jbtn_call, 1);
    return esc + call + pad > 0;
}

// The match camera's frame, and where it stands before the view's first
// step moves it: high beside the halfway line, looking at the centre spot.
void PlaceMatchCamera()
{
    if (!camera_match) return;
    e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
    e3d::CameraClsMode(camera_match, 1, 1);
    e3d::CameraClsColor(camera_match, 34, 96, 44);
    // Far enough for the sky box's corners, as the pitch's set-up has it.
    e3d::CameraRange(camera_match, 1, 14000);
    e3d::PositionEntity(camera_match, -Yards(90), Yards(70), 0);
    if (matchengine && matchengine->ground) e3d::PointEntity(camera_match, matchengine->ground);
    e3d::ShowEntity(camera_match);
}

// The 3D part of a frame while the match is on. The kit screen's models
// turn by the frame's time; the match's world moves only by its steps, so
// the line-up and the match screen hold its picture.
THeldPicture gHeld;

void DrawMatchWorld(int status)
{
    const auto render = [status] {
        e3d::End2D();
        if (status == TMatchEngine::kKitScreen) {
            if (gKitMatch.camera) e3d::CameraViewport(gKitMatch.camera, 0, 0, screenW, screenH);
            e3d::UpdateWorld(static_cast<float>(dt / 1000.0 * cGameSpeed));
        } else if (camera_match) {
            e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
        }
        e3d::RenderWorld();
        e3d::Begin2D();
    };
    if (status == TMatchEngine::kLineUp || status == TMatchEngine::kMenu) {
        gHeld.Draw(status, vek_ScreenName(), render);
        return;
    }
    gHeld.Drop();
    render();
}

void EnsureKitCamera()
{
    if (gKitMatch.camera) return;
    gKitMatch.camera = e3d::CreateCamera();
    if (!gKitMatch.camera) return;
    e3d::CameraClsMode(gKitMatch.camera, 1, 1);
    e3d::CameraClsColor(gKitMatch.camera, 34, 96, 44);
    e3d::CameraRange(gKitMatch.camera, 1, 10000);
    e3d::HideEntity(gKitMatch.camera);
}

void SetQuitButton(bool skip)
{
    if (!btn_MatchQuit) return;
    btn_MatchQuit->LoadImage(ButtonPictureFolder() + (skip ? "Skip.png" : "Quit.png"));
    btn_MatchQuit->gTip = GetLocaleText(skip ? "Skip Action" : "Quit Match");
}

// The kit screen's hint in the info box beside the match's navigation: it
// belongs to the kit screen and is cleared when the kit screen closes.
void ShowKitHint(bool shown)
{
    if (auto* info = vek_GetGadgetAs<vek_TLabel>("matchinfo/lbl_info"))
        info->SetText(shown ? GetLocaleText("KIT_INFO") : std::string());
}

// The match screen: the team panels in the colours of the kits chosen, the
// names, the navigation panel.
void ShowMatchScreen()
{
    vek_SetScreen("matchscreen", 1);
    for (vek_TPanel* p : {pan_Match_Team1, pan_Match_Team2, pan_Match_Info, pan_Match_Data, pan_NavMatch})
        SetGadgetShown(p, true);
    int r = 0, g = 0, b = 0;
    if (pan_Match_Team1 && GetKitColour(gKitMatch.shirtCol1[size_t(gKitMatch.Kit1)], r, g, b))
        pan_Match_Team1->SetColour(r, g, b);
    if (pan_Match_Team2 && GetKitColour(gKitMatch.shirtCol2[size_t(gKitMatch.Kit2)], r, g, b))
        pan_Match_Team2->SetColour(r, g, b);
    DisplayNames();
    Screens().ShowGlobeEntities(0);
    if (matchengine) SetUpScreen_Match(matchengine->fixture);
}

// The user's side: the home side when he plays for it (or for its nation).
TClub::Ptr UsersSide(const TMatchEngine& e)
{
    const TFixture& f = *e.fixture;
    bool home = PlayerClubId == f.m_HomeTeam;
    if (!home && f.m_Level == 1 && PlayerId != 0 && db.IsOpen())
        home = GetDatabaseInt("nationality", "person", PlayerId) == f.m_HomeTeam;
    return home ? e.club1Held : e.club2Held;
}

// Window side of the set-up: the engine, its scene and sides, the view.
void SetUpWindowEngine(TFixture& fixture, int teammode, int quickmatch, int challengeType)
{
    if (!matchengine) gEngine = std::make_unique<TMatchEngine>();
    TMatchEngine& e = *matchengine;
    e.matchstatus = TMatchEngine::kKitScreen;
    e.SetUpEngine(&fixture, teammode, quickmatch, challengeType);
    e.SetUpEngineScene();
    MatchView().SetUpView(e);
}

void FreeWindowEngine()
{
    if (!matchengine) return;
    MatchView().FreeView(*matchengine);
    matchengine->EndMatch();
    gEngine.reset();
}

// End of a match in the window: the screens of the career or the start,
// the engine freed, the navigation back.
void EndWindowMatch()
{
    if (!matchengine) return;
    TMatchEngine& e = *matchengine;
    if (e.quickmatch != 0) {
        Screens().ShowGlobeEntities(e.FixtureMatchType() >= 6 ? 1 : 3);
    } else {
        UpdatePanel_Date();
        const auto it = ShellHooks().setUpScreen.find("fixturescreen");
        if (it != ShellHooks().setUpScreen.end() && it->second) it->second();
        else vek_SetScreen("fixturescreen", 1);
        Screens().ShowGlobeEntities(1);
        TContractOffer::CheckContractButton();
        CheckNewspaperButton();
    }
    FreeWindowEngine();
    TitleAndNavPanelHide(0);
    switchSquadExpand = 1;
    SetGadgetShown(btn_SqdExpand, true);
    CheckViewObjects();
    CheckMatchBeforeAndAfter(0);
    DoDisplay(1);
}

// A career match the window was closed on: the rest is decided as a skip
// decides it, so the day that is being played stays whole.
void DecideOnClose(TFixture& fixture)
{
    TMatchEngine* e = matchengine;
    if (!e || e->quickmatch != 0 || e->FixtureMatchType() >= 6 || fixture.m_Result != 0) return;
    AppLog("MatchLoop: the window was closed; the rest of the match is simulated");
    // The user may come on as a substitute once; then the rest is simulated again.
    for (int pass = 0; pass < 3 && fixture.m_Result == 0 && e->half != 0; ++pass) e->FullTime(0);
    if (fixture.m_Result == 0) ::CalculateResult(fixture, dateGame, -1);
}

// In debug mode: the frames drawn and the seconds played in the period
// just ended (the frame rate a user saw in it).
void LogHalfFrames()
{
    THalfFrames& h = gHalfFrames;
    if (gDebugMode != 0 && h.frames > 0) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "MatchLoop: half %d: %lld frames drawn in %.1f s of play, %.1f frames a second, longest frame %d ms",
                      h.period, h.frames, h.ms / 1000.0, h.ms > 0 ? h.frames * 1000.0 / h.ms : 0.0, h.longest);
        AppLog(line);
    }
    h = {h.period + 1, -1, 0, 0, 0};
}

// One frame of play: the steps that fit, then the frame.
void PlayFrame(TMatchEngine& e)
{
    if (gHalfFrames.half < 0) gHalfFrames.half = e.half;
    const int steps = gTimer.Bank(dt, StepMillis());
    for (int i = 0; i < steps && e.matchstatus == TMatchEngine::kPlaying; ++i) {
        StepMatch(e);
        ++gCounts.steps;
    }
    // The window sent to the background pauses a match the user plays in.
    if (e.matchstatus == TMatchEngine::kPlaying && e.localPlayer && AppSuspended()) e.PauseGame();
    ++gCounts.playFrames;
    // After the final whistle (half 0) no period is under way.
    if (e.half != 0) {
        ++gHalfFrames.frames;
        gHalfFrames.ms += dt;
        gHalfFrames.longest = std::max(gHalfFrames.longest, dt);
    }
    MatchPlayFramePass()();
    if (e.half != gHalfFrames.half) LogHalfFrames();
    // The match screen's gadgets are not used during play.
    while (vek_PollEvent() != 0) {
    }
}

// The start of a match: screen buttons, engine, kit screen.
void StartMatch(TFixture& fixture, int teammode, int quickmatch, int challengeType)
{
    CheckMatchBeforeAndAfter(1);
    TitleAndNavPanelHide(1);
    switchSquadExpand = 0;
    SetGadgetShown(btn_Contract, false);
    ResetImageButtonColours();
    const int type = fixture.m_MatchType;
    for (vek_TButton* b : {btn_MatchQuit, btn_MatchOptions, btn_MatchPlay, btn_MatchHelp, btn_MatchReplay})
        SetGadgetShown(b, true);
    SetGadgetShown(btn_MatchRematch, false);
    if (type == 8) SetGadgetShown(btn_MatchReplay, false);
    if (type >= 6) SetGadgetShown(btn_MatchHelp, false);
    SetGadgetShown(pan_TacticsDisplay, type < 6);
    SetGadgetShown(pan_TrainingSetUp, type == 7);
    SetQuitButton(quickmatch == 0 && type < 6);
    SetUpWindowEngine(fixture, teammode, quickmatch, challengeType);
    // The event table opens with the day and the sides.
    if (const TMatchEngine& e = *matchengine; e.Club1 && e.Club2)
        matchengine->AddInfoLine(TDateTime::Get_String(dateGame, "DD-MMM-YY"),
                                 e.Club1->m_Name + " " + GetLocaleText("sla_versus") + " " + e.Club2->m_Name);
    FillKitScreenMatch(fixture, *matchengine);
    gKitMatch.teamMode = teammode;
    while (vek_PollEvent() != 0) {
    }
    EnsureKitCamera();
    ShowKitHint(true);
    // The kit camera stands at ground level inside the match's world: the
    // weather's sky would fill the picture behind the footballers. It shows
    // again when the match camera takes over.
    if (matchengine->sky) e3d::HideEntity(matchengine->sky);
    SetUpScreen_Kit();
    gTimer.Reset();
    gCounts = {};
    gHalfFrames = {};
    ClearTacPlayers();
    if (type == 8) ButtonPlayDuringMatch(&fixture);
}

// Runs the frames of one match until it ends, is to be played again, or
// the program is asked to quit. Returns the final state.
int RunMatchFrames(TFixture& fixture)
{
    gLastTik = MatchLoopClock()();
    while (matchengine) {
        TMatchEngine& e = *matchengine;
        const int now = MatchLoopClock()();
        dt = now - gLastTik;
        gLastTik = now;
        tik = now;
        ++gCounts.frames;
        const int status = e.matchstatus;
        if (status != TMatchEngine::kPlaying) gTimer.Discard();
        switch (status) {
        case TMatchEngine::kKitScreen:
            UpdateKitScreen();
            ModalFramePass()();
            CheckInput(&fixture);
            break;
        case TMatchEngine::kLineUp:
            ModalFramePass()();
            CheckInput(&fixture);
            break;
        case TMatchEngine::kMenu:
            ModalFramePass()();
            if (UpdateControlCapture()) break;
            CheckInput(&fixture);
            if (!matchengine) break;
            MatchScreen().UpdatePanelMatchTime(e);
            // A paused match holds still: a goal's message drifting and
            // fading over it would go on moving.
            TScreenMessage::Clear();
            if (e.matchstatus == TMatchEngine::kMenu && e.half > 0 && vek_ScreenName() != "matchoptionsscreen" &&
                ResumePressed(e)) {
                AppLog("JoyHit");
                e.GetGlobalJoyDevice().b_calling = 0;
                ButtonPlayDuringMatch(&fixture);
            }
            break;
        case TMatchEngine::kPlaying:
            PlayFrame(e);
            CheckReplayKeys(&fixture);
            break;
        case TMatchEngine::kReplay:
            ReplayViewerFrame(&fixture);
            break;
        default: break;
        }
        if (AppTerminate()) return -1;
        if (!matchengine) return TMatchEngine::kEnded;
        if (e.matchstatus == TMatchEngine::kEnded || e.matchstatus == TMatchEngine::kRematch) return e.matchstatus;
    }
    return TMatchEngine::kEnded;
}

} // namespace

std::function<int()>& MatchLoopClock()
{
    static std::function<int()> clock = [] { return MilliSecs(); };
    return clock;
}

std::function<void(int)>& MatchButtonWait()
{
    static std::function<void(int)> wait = [](int ms) { Delay(ms); };
    return wait;
}

std::function<void()>& MatchPlayFramePass()
{
    static std::function<void()> pass = [] {
        static TFramePacer pacer;
        TGameObject::DrawAll();
        DoDisplay(0);
        if (matchengine) matchengine->RenderMatch();
        TGameObject::DoTextAll();
        Flip(cFlipGlobal);
        pacer.Wait(false);
        PollSystem();
    };
    return pass;
}

const TWindowMatchCounts& WindowMatchCounts() { return gCounts; }
TMatchFrameTimer& WindowMatchTimer() { return gTimer; }

int WindowMatchLoop(TFixture& fixture, int teammode, int quickmatch, int challenge_type)
{
    AppLog("MatchLoop: fixture " + std::to_string(fixture.m_Id) + " type " + std::to_string(fixture.m_MatchType));
    TFixture* const outerFixture = gFixture;
    gFixture = &fixture;
    auto old3D = ShellHooks().do3D;
    ShellHooks().do3D = DrawMatchWorld;
    auto oldKitPlay = gKitScreenPlay;
    gKitScreenPlay = [] { ButtonPlayDuringMatch(gFixture); };
    // A rematch starts the same fixture over from the kit screen, in this loop.
    for (int challenge = challenge_type;; challenge = 0) {
        StartMatch(fixture, teammode, quickmatch, challenge);
        const int end = RunMatchFrames(fixture);
        // A period left unfinished (a skip, a quit, the window closed).
        LogHalfFrames();
        if (end == -1) {
            DecideOnClose(fixture);
            if (vek_ScreenName() == "kitscreen") FreeKitScreen();
            FreeWindowEngine();
            TitleAndNavPanelHide(0);
            break;
        }
        if (end == TMatchEngine::kRematch) {
            AppLog("MatchLoop: rematch");
            FreeWindowEngine();
            fixture.m_Score1 = fixture.m_Score2 = fixture.m_Pens1 = fixture.m_Pens2 = 0;
            continue;
        }
        EndWindowMatch();
        break;
    }
    gHeld.Drop();
    gKitScreenPlay = oldKitPlay;
    ShellHooks().do3D = old3D;
    gFixture = outerFixture;
    return 0;
}

int ButtonPlayDuringMatch(TFixture* fixture)
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    AppLog("ButtonPlayDuringMatch:" + std::to_string(e->matchstatus));
    if (gDebugMode != 0 || gDetail == 0) MatchButtonWait()(100);
    SetGadgetShown(btn_Cancel, false);
    FlushKeys();
    switch (e->matchstatus) {
    case TMatchEngine::kKitScreen: {
        FreeKitScreen();
        ShowKitHint(false);
        if (e->sky) e3d::ShowEntity(e->sky);
        e->matchstatus = TMatchEngine::kLineUp;
        e->Kit1 = gKitMatch.Kit1;
        e->Kit2 = gKitMatch.Kit2;
        PlaceMatchCamera();
        const TClub::Ptr side = UsersSide(*e);
        vek_SetScreen("clubscreen", 1);
        ViewClub = side;
        if (side) SetUpScreen_Club(side);
        // The club screen may show the globe: the match's world stays in view.
        Screens().ShowGlobeEntities(0);
        if (e->FixtureMatchType() >= 6 || PlayerClubId == 0) {
            ButtonPlayDuringMatch(fixture);
        } else if (side) {
            side->CheckIfSelectedForMatch();
        }
        break;
    }
    case TMatchEngine::kLineUp: {
        const TClub::Ptr side = ViewClub;
        if ((PlayerClass == 1 || PlayerClass == 2) && side && (side->CountFirstTeam() < 11 || side->CountSubs() < 5) &&
            Screens().Message("CMESSAGE_TEAMCOUNT", "", "", 0) != 1)
            return 0;
        e->LoadSquads();
        TGameObject::UpdateAll();
        e->matchstatus = TMatchEngine::kMenu;
        ShowMatchScreen();
        TMessageTip::DoTip("CMESSAGETIP_MATCH");
        break;
    }
    case TMatchEngine::kMenu: {
        const std::string screen = vek_ScreenName();
        if (screen == "clubscreen") {
            e->UpdateAfterSubs(CheckForSubs());
            ShowMatchScreen();
        } else if (screen == "matchoptionsscreen") {
            MatchOptionsComplete();
        } else if (screen == "matchscreen") {
            if (e->half != 0) {
                e->UnPauseMatch();
                // The time spent in the menu is not made up.
                gTimer.Discard();
                gLastTik = MatchLoopClock()();
            } else {
                e->matchstatus = TMatchEngine::kEnded;
            }
        }
        break;
    }
    case TMatchEngine::kReplay: SetUpScreen_Replay(); break;
    default: break;
    }
    return 0;
}

TMatchLeaveQuestion MatchLeaveQuestion(const TMatchEngine& e)
{
    const int type = e.FixtureMatchType();
    if (type == 8) return {"CMESSAGE_QUIT_CHALLENGE", ""};
    if (type >= 6) return {"CMESSAGE_QUIT_TRAINING", ""};
    if (e.quickmatch != 0) return {"CMESSAGE_QUIT_QUICKMATCH", ""};
    // The rest is worked out until the end, or until the user comes on.
    bool bench = false;
    for (const TClub* club : {e.Club1, e.Club2})
        if (club)
            for (const auto& p : club->l_Squad)
                if (p->m_Id == PlayerId && p->m_SelectionNo >= Selection::FirstSub &&
                    p->m_SelectionNo <= Selection::LastSub && p->m_MatchAppearance == 0)
                    bench = true;
    return {"CMESSAGE_SKIP", GetLocaleText(bench ? "MATCH_SKIP_TO_SUBON" : "MATCH_SKIP_TO_FULLTIME")};
}

int ButtonMatchQuit()
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    const bool career = e->quickmatch == 0 && e->FixtureMatchType() < 6;
    const TMatchLeaveQuestion question = MatchLeaveQuestion(*e);
    if (Screens().Message(question.key, question.file, "", 0) != 1 || !matchengine) return 0;
    if (career) {
        AppLog("ButtonMatchQuit: skip");
        e->FullTime(0);
        MatchView().UpdateScreenMatch(*e);
        return 0;
    }
    AppLog("ButtonMatchQuit: quit");
    e->UpdateHumanSkillsProgress();
    e->matchstatus = TMatchEngine::kEnded;
    return 0;
}

int ButtonMatchRematch()
{
    if (!matchengine) return 0;
    if (Screens().Message("CMESSAGE_REPLAYMATCH", "", "", 0) == 1 && matchengine)
        matchengine->matchstatus = TMatchEngine::kRematch;
    return 0;
}

int ButtonMatchViewStats()
{
    gMatchViewStats = gMatchViewStats == 0 ? 1 : 0;
    ShowViewStatsTables(gMatchViewStats);
    return 0;
}

int TitleAndNavPanelHide(int flag)
{
    if (flag != 0 && flag != 1) return 0;
    for (vek_TButton* b : {btn_Search, btn_Options, btn_Help, btn_Quit, btn_Home, btn_Person, btn_Awards,
                           btn_Tournaments, btn_Club, btn_Training, btn_Stable, btn_Relations, btn_Finances, btn_Casino})
        SetGadgetShown(b, flag == 0);
    if (flag == 1)
        for (vek_TGadget* g : {static_cast<vek_TGadget*>(cmb_Select_Nation), static_cast<vek_TGadget*>(cmb_Select_Club),
                               static_cast<vek_TGadget*>(cmb_Select_Person)})
            SetGadgetShown(g, false);
    return 0;
}

int CheckMatchBeforeAndAfter(int flag)
{
    if (PlayerId == 0 || !db.IsOpen()) return 0;
    const int injury = GetDatabaseInt("injurylength", "personhealth", PlayerId);
    if (flag == 1) {
        gInjuryBefore = injury;
        return 0;
    }
    if (gInjuryBefore == 0 && injury > 0)
        TNewsItem::Create(1, "CNEWS_INJURY", 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0.0f, "", 1);
    // Once a match.
    gInjuryBefore = injury;
    return 0;
}

void SetUpMatchScreenGlobals()
{
    AppLog("Include Match");
    pan_TacticsDisplay = vek_GetGadgetAs<vek_TPanel>("pan_TacticsDisplay");
    pan_TrainingSetUp = vek_GetGadgetAs<vek_TPanel>("trainingsetup");
    SetUpTrainingSetUpButtons();
    SetUpMatchScreenPanels();
    if (!pan_NavMatch) pan_NavMatch = vek_GetGadgetAs<vek_TPanel>("navpanelmatch");
    if (!pan_NavMatch) return;
    const std::string folder = ButtonPictureFolder();
    btn_MatchQuit = vek_CreateImageButton("btn_MatchQuit", folder + "Skip.png", 10, 10, 32, 32, pan_NavMatch);
    btn_MatchOptions = vek_CreateImageButton("btn_MatchOptions", folder + "Options.png", 50, 10, 32, 32, pan_NavMatch);
    btn_MatchHelp = vek_CreateImageButton("btn_MatchHelp", folder + "Help.png", 90, 10, 32, 32, pan_NavMatch);
    btn_MatchReplay = vek_CreateImageButton("btn_MatchReplay", folder + "Replay.png", 130, 10, 32, 32, pan_NavMatch);
    btn_MatchRematch = vek_CreateImageButton("btn_MatchRematch", folder + "Rematch.png", 130, 10, 32, 32, pan_NavMatch);
    for (vek_TButton* b : {btn_MatchQuit, btn_MatchOptions, btn_MatchHelp, btn_MatchReplay, btn_MatchRematch})
        RegisterImageButton(b);
    if (btn_MatchOptions) btn_MatchOptions->gTip = GetLocaleText("Options");
    if (btn_MatchHelp) btn_MatchHelp->gTip = GetLocaleText("Help");
    if (btn_MatchReplay) btn_MatchReplay->gTip = GetLocaleText("Replay");
    if (btn_MatchRematch) btn_MatchRematch->gTip = GetLocaleText("Rematch");
    SetGadgetShown(btn_MatchRematch, false);
    RegisterHelpIcon("btn_MatchQuit", &btn_MatchQuit);
    RegisterHelpIcon("btn_MatchReplay", &btn_MatchReplay);
    RegisterHelpIcon("btn_MatchRematch", &btn_MatchRematch);
    RegisterHelpIcon("btn_MatchOptions", &btn_MatchOptions);
    RegisterHelpIcon("btn_MatchHelp", &btn_MatchHelp);
    SetUpReplayScreenGlobals();
}

void AddMatchDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_MatchQuit, true, [](TFixture*) { ButtonMatchQuit(); }),
        DispatchRow(kSelect, btn_MatchRematch, true, [](TFixture*) { ButtonMatchRematch(); }),
        DispatchRow(kSelect, btn_MatchHelp, true, [](TFixture*) { ButtonHelp(); }),
        DispatchRow(kSelect, btn_MatchOptions, true, [](TFixture*) { SetUpScreen_MatchOptions(); }),
        DispatchRow(kSelect, btn_MatchReplay, true, [](TFixture* f) { ButtonReplay(f); }),
    });
    AddMatchScreenDispatchRows();
    AddTrainingSetUpDispatchRows();
}

void InstallWindowMatch()
{
    static TWindowMatchScreen screen;
    SetMatchScreen(&screen);
    InstallMatchTeamControl();
    InstallMatchShirtSwap();
    ShellHooks().matchEngineStatus = [previous = ShellHooks().matchEngineStatus] {
        if (matchengine) return matchengine->matchstatus;
        return previous ? previous() : 0;
    };
    ShellHooks().matchEngineExists = [] { return matchengine != nullptr; };
    ShellHooks().buttonPlayDuringMatch = [](TFixture* fixture) { ButtonPlayDuringMatch(fixture ? fixture : gFixture); };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_MatchQuit, btn_MatchOptions, btn_MatchHelp, btn_MatchReplay, btn_MatchRematch,
                     pan_TacticsDisplay, pan_TrainingSetUp);
} // namespace
