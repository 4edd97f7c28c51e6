/*
 * Runs the replay viewer, either on the match in progress or on a saved replay file. Both ways put
 * the engine into the state kReplay, and while it lasts ReplayViewerFrame steps the replay and has
 * ReplayFramePass draw it. The camera values travel both ways: MatchReplayCam takes them from the
 * sliders, and ShowReplayCamera puts direction and height back on them. PlayReplayFile builds an
 * engine of its own and has to restore what it borrows, such as the 3D hook and the save button.
 * The gadgets must be looked up before the dispatch rows are added.
 */
#include "game/match/window/replay_window.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/core/tuning.h"
#include "game/match/replay/replay_file.h"
#include "game/match/replay/replay_viewer.h"
#include "game/match/window/window_match.h"
#include "game/model/fixture.h"
#include "game/model/person.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/pitch_geometry.h"
#include "gui/button.h"
#include "gui/check_box.h"
#include "gui/event.h"
#include "gui/gadget.h"
#include "gui/gadget_references.h"
#include "gui/label.h"
#include "gui/slider.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/frame_pacing.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>
#include <filesystem>
#include <memory>

vek_TSlider* sld_ReplayCamDirection = nullptr;
vek_TSlider* sld_ReplayCamHeight = nullptr;
vek_TSlider* sld_ReplayCamAngle = nullptr;
vek_TButton* btn_ExitReplay = nullptr;
vek_TButton* btn_SaveReplay = nullptr;
vek_TLabel* lbl_ReplayControls1 = nullptr;
vek_TLabel* lbl_ReplayControls2 = nullptr;
vek_TLabel* lbl_ReplayControls3 = nullptr;
vek_TLabel* lbl_ReplayControls4 = nullptr;
vek_TCheckBox* chk_Replay_Names = nullptr;

namespace {

constexpr int kF1 = 112, kKey1 = 49;
// When the viewer was entered: the word "Replay" blinks from then.
long long gViewerStart = 0;

void SetSaveAlpha(float alpha)
{
    if (btn_SaveReplay) btn_SaveReplay->SetAlpha(alpha);
}

// The replay's 3D frame: the match camera renders the world as it stands.
void DrawReplayWorld(int)
{
    // The 3D frame is rendered between two stretches of 2D drawing; the texts that come after it
    // need the 2D mode back.
    e3d::End2D();
    if (camera_match) e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
    e3d::RenderWorld();
    e3d::Begin2D();
}

// The sliders show the camera the controller moved (their events dropped).
void ShowReplayCamera(TMatchEngine& e)
{
    if (sld_ReplayCamDirection) sld_ReplayCamDirection->SetValue(static_cast<int>(e.replaycamdirection));
    if (sld_ReplayCamHeight) sld_ReplayCamHeight->SetValue(static_cast<int>(e.replaycamy / 100));
    // A slider event left in the queue would run MatchReplayCam, and a camera height of 2350,
    // shown as 23, would come back as 2300.
    vek_FlushEvents();
}

// The blinking word and, for a replay file, its title at the top.
void DrawReplayTexts(const TMatchEngine& e, long long now)
{
    if (ReplayWordShown(now, gViewerStart)) {
        SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 3);
        const std::string word = GetLocaleText("Replay");
        DrawText(word, static_cast<float>(screenW / 2 - TextWidth(word) / 2), 10);
    }
    if (e.replayfile) {
        SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
        const std::string& title = e.replayfile->pname;
        DrawText(title, static_cast<float>(screenW / 2 - TextWidth(title) / 2), 10);
    }
}

// Back on the match screen once the viewer was left during a match.
void AfterViewer(TMatchEngine& e)
{
    // ReplayViewerFrame asks this in each frame, so the screen name makes the switch happen just
    // once. Full alpha lets the next viewing be saved again.
    if (e.matchstatus == TMatchEngine::kMenu && vek_ScreenName() == "matchreplayscreen") {
        vek_SetScreen("matchscreen", 1);
        SetSaveAlpha(1);
    }
}

} // namespace

// From start, 0 to 999 ms show the word, 1000 to 1999 hide it and 2000 shows it again. A time
// before start gives false; without that test its negative remainder would count as below 1000.
bool ReplayWordShown(long long now, long long start)
{
    const long long t = now - start;
    return t >= 0 && t % 2000 < 1000;
}

void SetUpReplayScreenGlobals()
{
    const std::string panel = "matchreplaycampanel/";
    sld_ReplayCamDirection = vek_GetGadgetAs<vek_TSlider>(panel + "sld_replaycamdirection");
    sld_ReplayCamHeight = vek_GetGadgetAs<vek_TSlider>(panel + "sld_replaycamheight");
    sld_ReplayCamAngle = vek_GetGadgetAs<vek_TSlider>(panel + "sld_replaycamangle");
    btn_ExitReplay = vek_GetGadgetAs<vek_TButton>(panel + "btn_exitreplay");
    btn_SaveReplay = vek_GetGadgetAs<vek_TButton>(panel + "btn_savereplay");
    lbl_ReplayControls1 = vek_GetGadgetAs<vek_TLabel>(panel + "lbl_controls1");
    lbl_ReplayControls2 = vek_GetGadgetAs<vek_TLabel>(panel + "lbl_controls2");
    lbl_ReplayControls3 = vek_GetGadgetAs<vek_TLabel>(panel + "lbl_controls3");
    lbl_ReplayControls4 = vek_GetGadgetAs<vek_TLabel>(panel + "lbl_controls4");
    chk_Replay_Names = vek_GetGadgetAs<vek_TCheckBox>(panel + "chk_names");
    const TEngineIni ini(gAppLoc + "Settings/Engine.ini");
    const int low = static_cast<int>(ClampedTuningValue(ini, "cMinCamHeight", 0, 10000, nullptr));
    const int high = static_cast<int>(ClampedTuningValue(ini, "cMaxCamHeight", 0, 10000, nullptr));
    // Should the lowest height exceed the highest, the range shrinks to one value instead of
    // running backwards: 30 and 20 give 30 to 30.
    const std::pair<vek_TSlider*, std::pair<int, int>> ranges[] = {
        {sld_ReplayCamDirection, {1, 360}}, {sld_ReplayCamHeight, {low, std::max(low, high)}}, {sld_ReplayCamAngle, {1, 9}}};
    for (const auto& [slider, range] : ranges)
        if (slider) {
            slider->SetRange(range.first, range.second);
            slider->SetIncrement(1);
        }
    // The box and the flag are reset together so that they agree from the start.
    if (chk_Replay_Names) chk_Replay_Names->SetState(0);
    ReplayNamesShown() = false;
    ReplayViewerHooks().cameraChanged = ShowReplayCamera;
}

int SetUpScreen_Replay()
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    vek_SetScreen("matchreplayscreen", 1);
    AppLog("SetUpScreen_Replay");
    const std::pair<vek_TLabel*, std::string> help[] = {
        {lbl_ReplayControls1, GetLocaleText("Pass") + ":"},
        {lbl_ReplayControls2, GetLocaleText("Pause") + "/" + GetLocaleText("Slow-Motion")},
        {lbl_ReplayControls3, GetLocaleText("Lob") + ":"},
        {lbl_ReplayControls4, GetLocaleText("Height") + "/" + GetLocaleText("Direction")}};
    for (const auto& [label, text] : help)
        if (label) label->SetText(text);
    if (sld_ReplayCamDirection) sld_ReplayCamDirection->SetValue(static_cast<int>(e->replaycamdirection));
    if (sld_ReplayCamHeight) sld_ReplayCamHeight->SetValue(static_cast<int>(e->replaycamy / 100));
    if (sld_ReplayCamAngle) sld_ReplayCamAngle->SetValue(static_cast<int>(e->replaycamr / 10));
    e->replaycamy = e->camy;
    e->replaycamr = e->camr;
    e->replaycamdirection = 0;
    e->matchstatus = TMatchEngine::kReplay;
    // The same clock as the time ReplayViewerFrame hands on, not the time since gStartTime that
    // the loop in PlayReplayFile counts.
    gViewerStart = MilliSecs();
    return 0;
}

// All three sliders are read whichever one moved, and a missing slider leaves its value alone.
// Height counts in hundreds and angle in tens: 12 and 4 give 1200 and 40.
int MatchReplayCam()
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    if (sld_ReplayCamDirection) e->replaycamdirection = static_cast<float>(sld_ReplayCamDirection->GetValue());
    if (sld_ReplayCamHeight) e->replaycamy = static_cast<float>(sld_ReplayCamHeight->GetValue() * 100);
    if (sld_ReplayCamAngle) e->replaycamr = static_cast<float>(sld_ReplayCamAngle->GetValue() * 10);
    return 0;
}

int ButtonReplay(TFixture* fixture)
{
    TMatchEngine* e = matchengine;
    if (!e || e->FixtureMatchType() == 8) return 0;
    AppLog("ButtonReplay");
    // Tested before the rewind and the change of state, so a refused replay leaves both as they
    // were.
    if (!TGameObject::ReplayAvailable()) return 0;
    TGameObject::ResetReplayFramesAll();
    e->matchstatus = TMatchEngine::kReplay;
    ButtonPlayDuringMatch(fixture);
    return 0;
}

int ButtonMatchSaveReplay()
{
    AppLog("ButtonMatchSaveReplay");
    if (!btn_SaveReplay || btn_SaveReplay->gAlpha != 1.0f || !matchengine) return 0;
    std::string error;
    const std::string name = TReplay::CreateReplay(error);
    // An empty name means failure. Returning here keeps the button at full alpha, so the user can
    // try again.
    if (name.empty()) {
        // The game goes on: the user is told which file could not be written.
        Screens().Message("CMESSAGE_REPLAYNOTSAVED", (std::filesystem::path(gSaveLoc) / "Replays").string(), error, 0);
        return 0;
    }
    TScreenMessage::Create(name + " " + GetLocaleText("FILE_SAVED"), 5, 3, 0, 0, 1, 1, 0);
    SetSaveAlpha(0.5f);
    return 0;
}

int ButtonMatchExitReplay()
{
    if (!matchengine || matchengine->matchstatus != TMatchEngine::kReplay) return 0;
    // This has to come first, since AfterViewer acts on the state it leaves behind.
    matchengine->ExitReplay();
    AfterViewer(*matchengine);
    return 0;
}

void CheckReplayKeys(TFixture* fixture)
{
    TMatchEngine* e = matchengine;
    if (!e || e->matchstatus != TMatchEngine::kPlaying) return;
    // Both keys are asked before the test, as || would skip the second one whenever the first was
    // hit.
    const bool f1 = KeyHit(kF1) > 0;
    const bool one = KeyHit(kKey1) > 0;
    if (f1 || one) ButtonReplay(fixture);
}

void ReplayViewerFrame(TFixture* fixture)
{
    static TFramePacer pacer;
    CheckInput(fixture);
    // Read only after CheckInput, so that a button or key handled there already counts in this
    // frame.
    TMatchEngine* e = matchengine;
    if (e && e->matchstatus == TMatchEngine::kReplay) {
        const long long now = MilliSecs();
        // The state is tested again because DoReplay may itself leave the viewer, and then no
        // replay frame is to be drawn.
        if (e->DoReplay(now) == 1 && e->matchstatus == TMatchEngine::kReplay) ReplayFramePass()(now);
    }
    if (e) AfterViewer(*e);
    pacer.Wait(false);
    PollSystem();
}

// Gives out a reference, so assigning to it changes what later viewer frames draw.
std::function<void(long long now)>& ReplayFramePass()
{
    static std::function<void(long long)> pass = [](long long now) {
        TMatchEngine* e = matchengine;
        if (!e) return;
        // The order matters: the texts go over the finished 3D frame, and the flip comes last to
        // show it all at once.
        TGameObject::DrawAll();
        DoDisplay(0);
        MatchView().RenderReplay(*e);
        DrawReplayTexts(*e, now);
        TGameObject::DoTextAll();
        Flip(cFlipGlobal);
    };
    return pass;
}

int PlayReplayFile(const std::string& file)
{
    const std::string path = (std::filesystem::path(gSaveLoc) / "Replays" / file).string();
    // Declared before the engine, so it outlives the engine that SetUpReplay hands it to.
    auto replay = std::make_unique<TReplay>();
    std::string error;
    if (!TReplay::LoadReplayFile(path, *replay, error)) {
        DayLoopHost().SetProgressBar(0, "");
        Screens().Message("CMESSAGE_REPLAYBAD", file, error, 0);
        return 1;
    }
    // Locks the save button for the whole viewing, as this replay already is a file.
    SetSaveAlpha(0.5f);
    TFixture fixture;
    auto engine = std::make_unique<TMatchEngine>();
    TMatchEngine& e = *engine;
    Screens().ShowGlobeEntities(0);
    e.SetUpEngine(&fixture, 1, 0, 0);
    e.SetUpReplay(*replay);
    e.SetUpEngineScene();
    MatchView().SetUpView(e);
    e.LoadSquads();
    if (camera_match) {
        e3d::CameraClsMode(camera_match, 1, 1);
        e3d::CameraClsColor(camera_match, 34, 96, 44);
        e3d::CameraRange(camera_match, 1, 14000);
        e3d::ShowEntity(camera_match);
    }
    // Kept to be put back after the loop; until then the 3D drawing is the viewer's own.
    auto old3D = ShellHooks().do3D;
    ShellHooks().do3D = DrawReplayWorld;
    DayLoopHost().SetProgressBar(0, "");
    // Empties the event queue, so clicks made during loading do not reach the viewer.
    while (vek_PollEvent() != 0) {
    }
    SetUpScreen_Replay();
    // The address is compared so that the loop also ends when matchengine is cleared or set to
    // another engine, not just when this one reaches kEnded or the program is to quit.
    while (matchengine == &e && e.matchstatus != TMatchEngine::kEnded && !AppTerminate()) {
        const long long now = MilliSecs() - gStartTime;
        dt = static_cast<int>(now - tik);
        tik = now;
        ReplayViewerFrame(&fixture);
    }
    const bool quit = AppTerminate();
    // Taken down from the outside in: the view needs the engine, so it goes first, and the
    // replay's persons are dropped only once the engine is gone.
    MatchView().FreeView(e);
    e.FreeEngine();
    engine.reset();
    replay->persons.clear();
    // This empties the whole shared list, not just the replay's persons, so no loaded game may
    // still need it.
    TPerson::list.Clear();
    ShellHooks().do3D = old3D;
    SetSaveAlpha(1);
    Screens().ShowGlobeEntities(3);
    AppLog("PlayReplay: " + file + (quit ? ": the program is to quit" : ": played"));
    return quit ? 2 : 0;
}

// Buttons answer to a select event, sliders and the box to an action event. The three sliders
// share one handler because MatchReplayCam reads them all.
void AddReplayDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect, kAction = vek_EventGadgetAction;
    AddDispatchRows({
        DispatchRow(kSelect, btn_ExitReplay, true, [](TFixture*) { ButtonMatchExitReplay(); }),
        DispatchRow(kSelect, btn_SaveReplay, true, [](TFixture*) { ButtonMatchSaveReplay(); }),
        DispatchRow(kAction, sld_ReplayCamDirection, true, [](TFixture*) { MatchReplayCam(); }),
        DispatchRow(kAction, sld_ReplayCamHeight, true, [](TFixture*) { MatchReplayCam(); }),
        DispatchRow(kAction, sld_ReplayCamAngle, true, [](TFixture*) { MatchReplayCam(); }),
        DispatchRow(kAction, chk_Replay_Names, true,
                    [](TFixture*) { ReplayNamesShown() = chk_Replay_Names && chk_Replay_Names->GetState() != 0; }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Registered by the initialiser; a gadget pointer added to this unit has to join the list.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(sld_ReplayCamDirection, sld_ReplayCamHeight, sld_ReplayCamAngle, btn_ExitReplay, btn_SaveReplay,
                     lbl_ReplayControls1, lbl_ReplayControls2, lbl_ReplayControls3, lbl_ReplayControls4,
                     chk_Replay_Names);
} // namespace
