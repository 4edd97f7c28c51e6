/*
 * Builds the 3D course for the horse race, steps the race on a fixed time step and draws it.
 * InstallRaceCourse hooks the drawing callback, which hands the elapsed time to RaceFrame; that
 * reads Escape, lets THorseEngine::Frame turn the time into UpdateRace steps, then renders the
 * world and the names. The status steers it: 2 runs, 10 is paused, other values neither step nor
 * draw. What Run hides is noted in the scene, so RaceOver or the scene's destructor can put it
 * back.
 */
#include "game/sidegames/race_scene.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/tuning.h"
#include "game/screens/menu_globe.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/race_horse.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>

namespace {

TRaceSeam3D gCourseSeam;
int gLastTick = 0;

// The panels of the stable screen: hidden while the race runs, so its
// clicks cannot bet, buy or leave under a race.
constexpr const char* kStablePanels[] = {"titlepanel",       "stabletitlepanel", "stableracepanel",
                                         "stableownedpanel", "stablebuypanel",   "stablenavpanel"};

// Only panels that were showing are hidden and noted, so one that was hidden already stays hidden
// when ShowStablePanels works through the list.
void HideStablePanels(TRaceScene& scene)
{
    for (const char* name : kStablePanels)
        if (vek_TPanel* panel = vek_GetPanel(name); panel && !panel->gHidden) {
            panel->Hide();
            scene.hiddenPanels.push_back(panel);
        }
}

void ShowStablePanels(TRaceScene& scene)
{
    for (vek_TPanel* panel : scene.hiddenPanels) panel->Show();
    scene.hiddenPanels.clear();
}

// The view is saved only while globeView is -1; otherwise a second call could save the hidden view
// over the one to go back to.
void HideGlobe(TRaceScene& scene)
{
    if (!globeMain || scene.globeView >= 0) return;
    scene.globeView = globeMain->viewingtype;
    globeMain->ShowGlobeEntities(kGlobeHidden);
}

void RestoreGlobe(TRaceScene& scene)
{
    if (globeMain && scene.globeView >= 0) globeMain->ShowGlobeEntities(scene.globeView);
    scene.globeView = -1;
}

void FreeAll(std::vector<e3d::EntityPtr>& entities)
{
    for (const auto& e : entities) e3d::FreeEntity(e);
    entities.clear();
}

} // namespace

// --- The course ------------------------------------------------------------------------

TRaceScene::TRaceScene(int rails, int trees)
{
    if (camera_match) {
        e3d::ShowEntity(camera_match);
        e3d::CameraRange(camera_match, 1, 10000);
        e3d::CameraClsColor(camera_match, 110, 170, 250);
        e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
    }
    const TEngineIni ini(gAppLoc + "Settings/Engine.ini");
    // A missing setting counts as 0.3. The floor of 0.1 keeps the camera moving; at 0 it would
    // never follow the leader.
    cCameraLooseness = std::clamp(static_cast<float>(ini.Number("cCameraLooseness").value_or(0.3)), 0.1f, 1.0f);

    horse = LoadMyAnimMesh("Media/Horse/Horse.kqf");
    if (horse) e3d::HideEntity(horse);
    horsePixmap = LoadMyPixmapPNG("Media/Horse/HorseTex2.png");
    if (gDetail != 0) {
        // A cube map blended over the coat, as the footballers' kits have it.
        gloss = LoadMyTexture("Media/Player/MyCube.png", 128);
        if (gloss) {
            e3d::TextureBlend(gloss, 5);
            e3d::SetCubeMode(gloss, 2);
        }
    }

    pitch = e3d::CreateCube();
    e3d::ScaleEntity(pitch, 10000, 0.001f, 10000);
    e3d::PositionEntity(pitch, 0, 0, 0);
    e3d::UpdateNormals(pitch);
    e3d::EntityType(pitch, 6);
    e3d::EntityFX(pitch, gEntityFX);
    grass = LoadMyTexture("Media/Pitch/Pitch_Grass.png", gLoadMyTexture);
    if (grass) {
        e3d::ScaleTexture(grass, 500.0f / 20000.0f, 650.0f / 20000.0f);
        e3d::EntityTexture(pitch, grass);
    }

    railing = LoadMyMesh("Media/Horse/Railing.kqf");
    if (railing) {
        e3d::RotateMesh(railing, 0, 90, 0);
        e3d::HideEntity(railing);
        const float depth = e3d::MeshDepth(railing), height = e3d::MeshHeight(railing);
        // Two rows, at x -700 and 200. The offset of 10 starts them behind the zero line: i = 1
        // lies at -9 railing depths, i = 100 at 90.
        for (int i = 1; i <= rails; ++i)
            for (float x : {-700.0f, 200.0f}) {
                e3d::EntityPtr rail = e3d::CopyEntity(railing);
                e3d::ShowEntity(rail);
                e3d::PositionEntity(rail, x, height / 2, static_cast<float>(i - 10) * depth);
                l_Railings.push_back(rail);
            }
    }
    const e3d::SpritePtr kinds[2] = {LoadMySprite("Media/Horse/Tree1.png", gLoadMyAlphaTexture),
                                     LoadMySprite("Media/Horse/Tree2.png", gLoadMyAlphaTexture)};
    for (const auto& kind : kinds)
        if (kind) e3d::HideEntity(kind);
    for (int i = 1; i <= trees; ++i) {
        // The scenery only looks: its places come from the effects' generator.
        const e3d::SpritePtr& kind = kinds[FxRand(1, 2) - 1];
        // Both places are drawn before the test for a missing picture, so the generator gives the
        // same sequence whether or not the sprites loaded. The first tree falls at z from -2200 to
        // 50, the hundredth from 12650 to 14900.
        const float x = -4000.0f - static_cast<float>(FxRand(1, 2000));
        const float z = static_cast<float>(i + FxRand(1, 16)) * 150.0f - 2500.0f;
        if (!kind) continue;
        e3d::EntityPtr tree = e3d::CopyEntity(kind);
        e3d::ShowEntity(tree);
        e3d::ScaleSprite(tree, 256, 256);
        e3d::RotateEntity(tree, 0, 90, 0);
        e3d::SpriteViewMode(tree, 2);
        e3d::PositionEntity(tree, x, 200, z);
        e3d::MeshCullRadius(tree, 256);
        l_Trees.push_back(tree);
    }
    l_Trees.push_back(kinds[0]);
    l_Trees.push_back(kinds[1]);

    matchlight = e3d::CreateLight(1);
    e3d::LightColor(matchlight, 255, 255, 255);
    e3d::PositionEntity(matchlight, -1000, 800, 500);
    e3d::PointEntity(matchlight, pitch);

    board = e3d::CreateCube();
    e3d::ScaleEntity(board, 10, 80, 800);
    e3d::PositionEntity(board, -1600, 60, 9000);
    boardtex = LoadMyTexture("Media/Horse/RaceBoard.png", gLoadMyTexture);
    if (boardtex) e3d::EntityTexture(board, boardtex);
    e3d::EntityFX(board, 1);

    spr_finishpost = LoadMySprite("Media/Horse/RaceFinishPost.png", gLoadMyAlphaTexture);
    if (spr_finishpost) {
        e3d::ScaleSprite(spr_finishpost, 150, 150);
        e3d::RotateEntity(spr_finishpost, 0, 90, 0);
        e3d::PositionEntity(spr_finishpost, -1200, 125, 10000);
        e3d::SpriteViewMode(spr_finishpost, 2);
        e3d::MeshCullRadius(spr_finishpost, 1);
    }

    soundCrowd1 = LoadMySound("Media/Sounds/Match/Crowdloop1.ogg", 1);
    soundBugle = LoadMySound("Media/Sounds/Racing/Bugle.ogg", 0);
    soundHooves = LoadMySound("Media/Sounds/Racing/Hooves.ogg", 1);
    channelCrowd1 = AllocChannel();
    // The channels share one hoof loop, so each gets its own rate to keep them from sounding as
    // one. DoSounds sets the kept rate again at each start.
    for (int i = 0; i < kHoofChannels; ++i) {
        channelHorse[i] = AllocChannel();
        hoofRate[i] = static_cast<float>(FxRnd(0.8, 1.2));
        SetChannelRate(channelHorse[i], hoofRate[i]);
    }
}

// The camera is only hidden, as it is a global this scene did not create. Panels and globe are put
// back for a course freed in mid-race; after RaceOver both calls find nothing left to do.
TRaceScene::~TRaceScene()
{
    if (camera_match) e3d::HideEntity(camera_match);
    for (const auto& e : {board, pitch}) if (e) e3d::FreeEntity(e);
    for (const auto& t : {boardtex, grass, gloss}) if (t) e3d::FreeTexture(t);
    for (const auto& e : {horse, railing}) if (e) e3d::FreeEntity(e);
    if (matchlight) e3d::FreeEntity(matchlight);
    if (spr_finishpost) e3d::FreeEntity(spr_finishpost);
    FreeAll(l_Railings);
    FreeAll(l_Trees);
    ShowStablePanels(*this);
    RestoreGlobe(*this);
    StopChannel(channelCrowd1);
    for (const auto& c : channelHorse) StopChannel(c);
}

void TRaceScene::Mute()
{
    SetChannelVolume(channelCrowd1, 0);
    for (const auto& c : channelHorse) SetChannelVolume(c, 0);
}

// --- The engine's course ------------------------------------------------------------------

THorseEngine::THorseEngine() : escapesSeen(KeyPresses(KEY_ESCAPE)) {}
THorseEngine::~THorseEngine() = default;

// Time is saved up in backlogMs and spent in whole steps: 50 ms owed at a step of 20 ms gives two
// steps and leaves 10 ms for the next frame. The cap stops one slow frame from setting off a long
// burst, and a negative elapsed time counts as 0.
int THorseEngine::Frame(int elapsedMs)
{
    if (racestatus != 2 || !course) {
        backlogMs = 0;
        return 0;
    }
    backlogMs = std::min(backlogMs + std::max(elapsedMs, 0), kMaxBacklogMs);
    const int step = std::max(update_time, 1);
    int steps = 0;
    // The status is tested before each step because UpdateRace can pause or finish the race, and
    // the steps still owed must not run after that.
    while (backlogMs >= step && racestatus == 2 && !quitAsked) {
        backlogMs -= step;
        UpdateRace();
        ++steps;
    }
    return steps;
}

// The order matters: the course moves first, its positions go to the runners, UpdateAll then works
// from them, and the camera follows the new leader. Copying after UpdateAll would leave the
// runners a step behind the course.
void THorseEngine::UpdateRace()
{
    UpdateRaceStatus();
    if (racestatus != 2 || !course || quitAsked) return;
    course->Step();
    place = course->Place();
    const auto& runnersOnCourse = course->Runners();
    // Lanes count from 1 and the course's runners from 0, so lane 3 reads runner 2.
    for (TGameObject* object : TGameObject::List())
        if (auto* h = dynamic_cast<TGameHorse*>(object); h && h->lane >= 1 &&
                                                        h->lane <= static_cast<int>(runnersOnCourse.size()))
            h->courseZ = runnersOnCourse[static_cast<std::size_t>(h->lane - 1)].z;
    TGameObject::UpdateAll();
    UpdateCamera();
    DoSounds();
    // The gallop advances with the steps, never with the drawn frames.
    if (scene) e3d::UpdateWorld(GetGameSpeed());
}

void THorseEngine::RenderRace()
{
    // The race draws no debug lines of its own: the runners' names are its 2D part.
    TGameObject::DoTextAll();
}

void THorseEngine::UpdateRaceStatus()
{
    if (gDebugMode == 1 && KeyDown(KEY_TAB)) {
        // Leaves through the stable's own end (the frame acts on it), never
        // by ending the program on the spot.
        quitAsked = true;
        return;
    }
    if (escapeHit) {
        escapeHit = false;
        PauseRace();
    }
    if (racestatus != 5 && course && course->AllFinished()) FinishRace();
}

// The keys are not flushed: a flush forgets a held Escape, and the frame
// would read it as pressed again.
void THorseEngine::PauseRace()
{
    racestatus = racestatus == 10 ? 2 : 10;
    backlogMs = 0;
}

// Run also starts the race with this. Taking the tick afresh keeps the time since the last race
// frame from being owed as steps.
void THorseEngine::UnPauseRace()
{
    racestatus = 2;
    gLastTick = MilliSecs();
    backlogMs = 0;
}

// Gives the z of the leading nose, kept within 0 and finishpost. With the post at 10000, a runner
// at 9950 and a nose of 80 give 10000, not 10030. So the camera stops at the post, and DoSounds
// can tell that the leader is home.
int THorseEngine::GetWinningZ() const
{
    if (!course || course->Runners().empty()) return 0;
    float lead = 0;
    for (const auto& runner : course->Runners()) lead = std::max(lead, runner.z + course->Nose());
    return static_cast<int>(std::min(lead, static_cast<float>(finishpost)));
}

// Each step covers the fraction k of the distance left: with k = 0.3, camZ 1000 and the leader at
// 1100, it goes to 1030, then 1051. Holding k to 1 keeps a high game speed from carrying it past
// its target.
void THorseEngine::UpdateCamera()
{
    if (!scene) return;
    TRaceScene& s = *scene;
    const float k = std::min(s.cCameraLooseness * GetGameSpeed(), 1.0f);
    s.camX += (TRaceScene::kCamX - s.camX) * k;
    s.camY += (TRaceScene::kCamY - s.camY) * k;
    s.camZ += (static_cast<float>(GetWinningZ()) - s.camZ) * k;
    if (!camera_match) return;
    e3d::RotateEntity(camera_match, TRaceScene::kCamPitch, TRaceScene::kCamYaw, 0);
    e3d::PositionEntity(camera_match, s.camX, s.camY, s.camZ);
    SetCameraFOV(camera_match, TRaceScene::kFov);
}

// Volumes follow the leader, not the whole field: they rise until the first nose reaches the post,
// then fade while the others come in. At game speed 1 the crowd takes about 1000 steps from silent
// to full and 200 back.
void THorseEngine::DoSounds()
{
    if (!scene || racestatus == 5) return;
    TRaceScene& s = *scene;
    const float gs = GetGameSpeed();
    // The bugle plays on this same channel, so the crowd loop waits until it has ended.
    if (s.soundCrowd1 && !ChannelPlaying(s.channelCrowd1)) PlaySound(s.soundCrowd1, s.channelCrowd1);
    const bool running = GetWinningZ() < finishpost;
    s.crowdvol = std::clamp(s.crowdvol + (running ? 0.001f : -0.005f) * gs, 0.0f, 1.0f);
    SetChannelVolume(s.channelCrowd1, s.crowdvol);
    if (running && s.horsevol < 1) s.horsevol += 0.02f * gs;
    if (!running && s.horsevol > 0) s.horsevol -= 0.01f * gs;
    s.horsevol = std::clamp(s.horsevol, 0.0f, 1.0f);
    for (int i = 0; i < TRaceScene::kHoofChannels; ++i) {
        // When each hoof loop joins in only looks and sounds: the effects' generator.
        if (s.soundHooves && !ChannelPlaying(s.channelHorse[i]) && FxRand(1, 20) == 1) {
            PlaySound(s.soundHooves, s.channelHorse[i]);
            SetChannelRate(s.channelHorse[i], s.hoofRate[i]);
        }
        SetChannelVolume(s.channelHorse[i], s.horsevol);
    }
}

// Runs the course to its end in one go, then takes the places and finishes as the stepped race
// does. Once finished_ is set it does nothing.
void THorseEngine::CompleteRace()
{
    if (!course || finished_) return;
    AppLog("The race under way is run to its end without pictures");
    course->RunToEnd();
    place = course->Place();
    FinishRace();
}

// --- The seam -----------------------------------------------------------------------------

void TRaceSeam3D::SetUpCourse(THorseEngine& engine)
{
    engine.scene = std::make_unique<TRaceScene>();
    if (engine.scene->horse) engine.nose = e3d::MeshDepth(engine.scene->horse) / 2;
}

// The runners go before the scene, because they were made from its model and textures.
void TRaceSeam3D::FreeCourse(THorseEngine& engine)
{
    if (TGameObject::Count() > 0) TGameObject::FreeObjectsAll();
    engine.scene.reset();
}

void TRaceSeam3D::RaceOver(THorseEngine& engine)
{
    if (!engine.scene) return;
    engine.scene->Mute();
    if (TGameObject::Count() > 0) TGameObject::FreeObjectsAll();
    ShowStablePanels(*engine.scene);
    RestoreGlobe(*engine.scene);
}

// The day's bugle is counted even without a course. The volume is raised first because Mute or Run
// may have left this channel at 0.
void TRaceSeam3D::NewRaceDay(THorseEngine& engine)
{
    ++engine.bugles;
    if (!engine.scene) return;
    TRaceScene& s = *engine.scene;
    SetChannelVolume(s.channelCrowd1, 1);
    if (s.soundBugle) PlaySound(s.soundBugle, s.channelCrowd1);
}

void TRaceSeam3D::Run(THorseEngine& engine)
{
    if (!engine.scene) {
        TRaceSeam::Run(engine);
        return;
    }
    TRaceScene& s = *engine.scene;
    s.crowdvol = 0;
    SetChannelVolume(s.channelCrowd1, 0);
    engine.course = std::make_unique<TRaceCourse>(engine.finishpost, GetGameSpeed(), engine.nose);
    // Lanes follow the order of the AddRunner calls. UpdateRace relies on that, as it finds a
    // runner's position by lane - 1.
    int lane = 1;
    for (const auto& horse : engine.field) {
        engine.course->AddRunner(horse);
        TGameHorse* runner = TGameHorse::Create(horse, lane++, s.horse, s.horsePixmap, s.gloss);
        runner->courseZ = engine.course->Runners().back().z;
        runner->MoveAndGroove();
    }
    engine.runners = static_cast<int>(engine.field.size());
    // The camera jumps to its start; UpdateCamera alone would ease over from where the last race
    // ended.
    s.camX = TRaceScene::kCamX;
    s.camY = TRaceScene::kCamY;
    s.camZ = TRaceScene::kCamZ;
    HideStablePanels(s);
    // The course fills the window through the match camera alone: the
    // menu globe's cameras (in the same world) stay dark while it runs.
    HideGlobe(s);
    if (camera_match) {
        e3d::ShowEntity(camera_match);
        e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
        e3d::CameraClsMode(camera_match, 1, 1);
        e3d::CameraClsColor(camera_match, 110, 170, 250);
        e3d::CameraRange(camera_match, 1, 10000);
    }
    engine.UpdateCamera();
    // This comes last, because status 2 lets the frames step the course, and runners and camera
    // must be in place by then.
    engine.UnPauseRace();
}

// --- The frames ---------------------------------------------------------------------------

void RaceFrame(int elapsedMs)
{
    if (!horseengine || !horseengine->scene) return;
    THorseEngine& engine = *horseengine;
    // A press is a new count of Escape's presses since the last frame: a tap
    // that came and went between two slow frames counts too, and the main
    // loop still reads the key's hits itself after the frame.
    const long escapes = KeyPresses(KEY_ESCAPE);
    const bool pressed = escapes != engine.escapesSeen;
    engine.escapesSeen = escapes;
    if (engine.racestatus == 10) {
        // While paused a press only resumes. Passed on as escapeHit, it would pause the race again
        // at its next step.
        if (pressed) engine.UnPauseRace();
    } else {
        // The flag waits for UpdateRaceStatus, so a press in a frame too short for a step is kept
        // for a later one.
        if (pressed) engine.escapeHit = true;
        engine.Frame(elapsedMs);
    }
    if (engine.quitAsked) {
        // The engine goes with this call: nothing of it is touched after.
        if (ShellHooks().endRace) ShellHooks().endRace();
        return;
    }
    if (engine.racestatus != 2 && engine.racestatus != 10) return;
    e3d::End2D();
    e3d::RenderWorld();
    e3d::Begin2D();
    engine.RenderRace();
}

// The earlier do3D hook is kept by value and still called for frames that are not the race's, so
// what it draws goes on as before.
void InstallRaceCourse()
{
    SetRaceSeam(&gCourseSeam);
    auto previous = ShellHooks().do3D;
    ShellHooks().do3D = [previous](int status) {
        if (horseengine && horseengine->scene && (status == 2 || status == 10) && vek_ScreenName() == "stablescreen") {
            const int now = MilliSecs();
            const int elapsed = now - gLastTick;
            gLastTick = now;
            RaceFrame(elapsed);
            return;
        }
        if (previous) previous(status);
    };
}
