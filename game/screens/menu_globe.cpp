/*
 * Builds the 3D scene behind the menus once and then draws and moves it every frame through the
 * hooks set by InstallMenuGlobe. ShowGlobeEntities picks the visible parts; DrawGlobe renders them
 * and, except in the preview, lets Advance set the angles and zoom that the next frame shows. On
 * the loading screen the first entry of the shared stadium list steers this motion:
 * PositionStadiumPanel writes its distance from the camera, and Advance turns that into spin speed
 * and zoom. Until MakeGlobeGlobals has run, globeMain is null and the hooks fall back to the 2D
 * background or do nothing.
 */
#include "game/screens/menu_globe.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "app/volumes.h"
#include "app/text.h"
#include "game/model/stadium.h"
#include "game/screens/modal_ui.h"
#include "game/shell/actor_models.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/game_images.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"

#include <cmath>

std::unique_ptr<TTVLGlobe> globeMain;
e3d::EntityPtr gNewPlayerModel;

namespace {

// The program's texture flags for ordinary textures: colour and mipmapped.
constexpr int kLoadMyTexture = 9;
constexpr double kDegrees = 3.14159265358979323846 / 180.0;

// Null is allowed, so ShowGlobeEntities can pass parts that were left out without detail or failed
// to load.
void ShowIf(const e3d::EntityPtr& e, bool shown)
{
    if (!e) return;
    if (shown)
        e3d::ShowEntity(e);
    else
        e3d::HideEntity(e);
}

// The earth's and the ball's meshes are turned so that the map's date line
// and poles sit where the stadium projection expects them.
void TurnIntoPlace(const e3d::EntityPtr& mesh)
{
    // The two turns do not commute: swapping them would leave the map facing another way.
    e3d::RotateMesh(mesh, -90, 0, 0);
    e3d::RotateMesh(mesh, 0, 0, 90);
}

e3d::MeshPtr MakeCloudSphere(const e3d::TexturePtr& tex, float alpha, bool flipped)
{
    e3d::MeshPtr c = e3d::CreateSphere(32);
    e3d::RotateMesh(c, -90, 0, 0);
    // The extra turn keeps the two cloud layers, which share one texture, from lying pattern on
    // pattern.
    if (flipped) e3d::RotateMesh(c, 270, 0, 0);
    // One percent larger than the earth, so the clouds lie just above its surface instead of
    // coinciding with it.
    e3d::ScaleMesh(c, 1.01f, 1.01f, 1.01f);
    e3d::EntityAlpha(c, alpha);
    e3d::UpdateNormals(c);
    e3d::EntityFX(c, 1);
    if (tex) e3d::EntityTexture(c, tex, 0, 0);
    return c;
}

// Eases value by step towards target; within the dead zone it stays.
void Ease(float& value, float target, float step, float deadZone)
{
    // The direction comes from the comparison, so the sign of step does not matter. The step is
    // not cut short at the target; the dead zone is what lets the value settle. With target 2 and
    // dead zone 0.1, a value rising from 1 stops once it reaches about 1.9.
    if (value > target + deadZone)
        value -= std::fabs(step);
    else if (value < target - deadZone)
        value += std::fabs(step);
}

// The remainder past 359 is dropped: 358.5 + 1 gives 0. Negative angles pass through unchanged.
float Wrap359(float angle) { return angle > 359.0f ? 0.0f : angle; }

} // namespace

std::unique_ptr<TTVLGlobe> TTVLGlobe::CreateGlobe()
{
    AppLog("CreateGlobe");
    auto g = std::make_unique<TTVLGlobe>();
    // The scene is built even when the setting is 0, so SetGlobeActive can switch it on later
    // without loading anything.
    g->active = static_cast<int>(LoadVariable(gAppLoc + "Settings/Engine.ini", "cGlobeActive", 0, 1));

    AppLog("LoadGlobeMesh");
    g->globe = e3d::CreateSphere(32);
    e3d::UpdateNormals(g->globe);
    e3d::EntityFX(g->globe, 1);
    g->globetex1 = LoadMyTexture("Media/Planet/earthmap.png", kLoadMyTexture);
    g->globenormaltex = LoadMyTexture("Media/Planet/earthmapnormal.png", kLoadMyTexture);
    if (g->globetex1) e3d::TextureBlend(g->globetex1, 2);
    if (g->globenormaltex) e3d::TextureBlend(g->globenormaltex, 4);
    if (g->globetex1) e3d::EntityTexture(g->globe, g->globetex1, 0, 1);
    TurnIntoPlace(g->globe);

    // Without detail the cloud pointers stay null, which ShowIf and Advance both allow for.
    if (gDetail) {
        g->cloudtex1 = LoadMyTexture("Media/Planet/earthcloudmap.png", 2);
        g->cloud1 = MakeCloudSphere(g->cloudtex1, 0.4f, false);
        g->cloud2 = MakeCloudSphere(g->cloudtex1, 0.2f, true);
    }

    AppLog("LoadBallMesh");
    g->tvlball = LoadMyMesh("Media/Ball/ball.kqf");
    // Noted before the sphere replaces the null pointer, because the choice of texture further
    // down still depends on it.
    const bool standIn = !g->tvlball;
    if (standIn) {
        // Without the model the start screen still has a ball to turn.
        AppLog("LoadBallMesh: no ball model, a sphere in football panels stands in");
        g->tvlball = e3d::CreateSphere(24);
        // Cancels the 0.25 scaling below, which is meant for the model: 4 x 0.25 leaves the sphere
        // at its created size.
        e3d::ScaleMesh(g->tvlball, 4, 4, 4);
    }
    e3d::ScaleMesh(g->tvlball, 0.25f, 0.25f, 0.25f);
    e3d::UpdateNormals(g->tvlball);
    TurnIntoPlace(g->tvlball);
    e3d::UpdateNormals(g->tvlball);
    e3d::EntityFX(g->tvlball, 0);
    g->balltex1 = LoadMyTexture(standIn ? "Media/Planet/standinball.png" : "Media/Ball/Ball_Normal.png", kLoadMyTexture);
    if (g->balltex1) e3d::EntityTexture(g->tvlball, g->balltex1, 0, 0);
    if (gDetail) {
        g->reflection = LoadMyTexture("Media/Planet/reflection.jpg", 64);
        if (g->reflection) {
            e3d::TextureBlend(g->reflection, 3);
            e3d::EntityTexture(g->tvlball, g->reflection, 0, 1);
        }
    }

    AppLog("Load Atmosphere");
    g->atmosphere = LoadMySprite("Media/Planet/atmoswhite.png", 1);
    if (g->atmosphere) {
        e3d::ScaleSprite(g->atmosphere, 1.3f, 1.3f);
        e3d::EntityAlpha(g->atmosphere, 0.25f);
        e3d::SpriteViewMode(g->atmosphere, 2);
        e3d::EntityBlend(g->atmosphere, 3);
        e3d::EntityColor(g->atmosphere, 255, 255, 255);
    } else {
        // The glow is decoration: the globe goes on without it.
        AppLog("Could not load atmoswhite: the globe has no glow", LOG_ERROR);
    }

    g->gcam_pivot = e3d::CreatePivot();
    // The camera and the light hang on the pivot at the globe's centre, so turning the pivot in
    // Advance swings both round the globe at a fixed distance, 3.5 for the camera.
    g->camera_globe = e3d::CreateCamera(g->gcam_pivot);
    e3d::PositionEntity(g->camera_globe, 0, 0, -3.5f);
    e3d::CameraRange(g->camera_globe, 1, 1000);
    g->sunlight = e3d::CreateLight(2, g->gcam_pivot);
    e3d::PositionEntity(g->sunlight, 1.5f, 1.5f, -3.5f);

    g->camera_player = e3d::CreateCamera();
    e3d::CameraRange(g->camera_player, 1, 10000);
    SetCameraFOV(g->camera_player, 64);

    // Has to come last: it shows or hides the parts made above and sets the clear colour of both
    // cameras, which must exist by then.
    g->ShowGlobeEntities(kGlobeBall);
    AppLog("Created Globe");
    return g;
}

// Any view other than 1, 2 or 3 hides every part of the scene. The view is also remembered, since
// DrawGlobe decides by it whether to move the globe, turn the preview model or draw markers.
int TTVLGlobe::ShowGlobeEntities(int view)
{
    viewingtype = view;
    AppLog("ShowGlobeEntities:" + IntToText(view));
    const bool earth = view == kGlobeEarth, preview = view == kGlobePreview, ball = view == kGlobeBall;
    const bool any = earth || preview || ball;
    // The preview leaves the globe camera and its pivot as they are.
    if (!preview) {
        ShowIf(camera_globe, earth || ball);
        ShowIf(gcam_pivot, earth || ball);
    }
    ShowIf(camera_player, preview);
    ShowIf(globe, earth);
    ShowIf(cloud1, earth);
    ShowIf(cloud2, earth);
    ShowIf(tvlball, ball);
    ShowIf(atmosphere, any);
    ShowIf(sunlight, any);
    if (earth || ball) {
        // Only the target is set here; Advance eases the actual zoom towards it over the following
        // frames.
        globe_DefaultZoom = 2.0f;
        if (atmosphere) {
            e3d::EntityAlpha(atmosphere, 0.25f);
            e3d::EntityColor(atmosphere, 255, 255, 255);
        }
    }
    if (ball) globe_tilt = 0;
    // Advance takes a filled list as a sign to slow the spin, so stadiums left over would make the
    // start screen's ball turn at half speed. The list is shared, so whoever wants markers again
    // must refill it.
    if ((preview || ball) && TStadium::list.Exists()) TStadium::list.Clear();
    if (any) UpdateCameraColour();
    AppLog("GlobeShown");
    return 0;
}

void TTVLGlobe::Advance(float speed, const std::string& screen)
{
    // The share of the full spin speed: 1 without stadiums, 0.5 with stadiums on ordinary screens,
    // and by distance on the loading screen.
    float g = 1.0f;
    float h = globe_DefaultZoom;
    if (!TStadium::list.Empty()) {
        if (screen != "loadingscreen") {
            g = 0.5f;
            Ease(globe_tilt, 0, speed * globe_tiltspeed, globe_tiltspeed);
        } else {
            TStadium& s = *TStadium::list.First();
            // Must run before the lines below, which read the m_Distance it writes.
            PositionStadiumPanel(s);
            const float cx = e3d::EntityX(camera_globe, 1), cy = e3d::EntityY(camera_globe, 1),
                        cz = e3d::EntityZ(camera_globe, 1);
            const float d = std::sqrt(cx * cx + cy * cy + cz * cz);
            const float t = e3d::MeshDepth(globe);
            // The distance from the camera to the nearest point of the globe; span then works out
            // to the globe's diameter. With the camera 3.5 away and a diameter of 2, w is 2.5: a
            // stadium right in front (2.5) gives a factor of 0.25 and one at the far side (4.5)
            // gives 1.25. The earth hurries round while the stadium is behind and lingers when it
            // faces the viewer.
            const float w = d - t / 2;
            const float span = (d + t / 2) - w;
            if (span > 0) g = 0.25f + (s.m_Distance - w) / span;
            // The camera moves to the stadium's own latitude: 50 degrees north pulls the tilt
            // towards -50.
            Ease(globe_tilt, -s.m_Latitude, speed * globe_tiltspeed, 0);
            // Zooms in as the stadium comes round: 2.0, the usual zoom, at distance 4.5 and 4.0 at
            // distance 2.5.
            h = 6.5f - s.m_Distance;
        }
    }
    // Keeps the camera from swinging over a pole and showing the globe upside down.
    if (globe_tilt < -90) globe_tilt = -90;
    if (globe_tilt > 90) globe_tilt = 90;
    globe_spin = Wrap359(globe_spin + speed * globe_spinspeed * g);

    // The globe's axis lies along z, as in StadiumGlobePoint, so the spin is a turn about z, and
    // the base of -90 puts the camera level with the equator at tilt 0.
    e3d::RotateEntity(gcam_pivot, -90 + globe_tilt, 0, 0);
    e3d::RotateEntity(globe, 0, 0, globe_spin);
    if (playermesh) e3d::RotateEntity(playermesh, 0, 0, globe_spin * 4);
    e3d::RotateEntity(tvlball, 0, 0, globe_spin);

    cloud_spin1 = Wrap359(cloud_spin1 + cloud_spinspeed1);
    cloud_spin2 = Wrap359(cloud_spin2 + cloud_spinspeed2);
    // Subtracting the drift lets each cloud layer fall slowly behind the earth, the two at
    // different rates.
    if (cloud1) e3d::RotateEntity(cloud1, 0, 0, globe_spin - cloud_spin1);
    if (cloud2) e3d::RotateEntity(cloud2, 0, 0, globe_spin - cloud_spin2);
    // The glow takes the same angles as the camera's pivot and so keeps facing the camera.
    if (atmosphere) e3d::RotateEntity(atmosphere, -90 + globe_tilt, 0, 0);

    Ease(globe_zoom, h, 0.01f * speed, 0.1f);
    e3d::CameraZoom(camera_globe, globe_zoom);
}

// The order matters: the 3D pass has to run between End2D and Begin2D, and the stadium labels and
// panel need the 2D layer back before they are drawn over the rendered globe.
int TTVLGlobe::DrawGlobe()
{
    if (active == 0) {
        // The 2D layer is still current here: no Begin2D without an End2D.
        SetClsColor(0, 0, 0);
        Cls();
        DrawBackground(2);
        return 0;
    }
    e3d::End2D();
    e3d::CameraViewport(camera_globe, 0, 0, screenW, screenH);
    e3d::CameraViewport(camera_player, 0, 0, screenW, screenH);
    e3d::LightColor(sunlight, 255, 255, 255);
    const float speed = GetGameSpeed();
    // Fades the ball in once something has set ballalpha below 1; from 0 at game speed 1 this
    // takes about 100 frames.
    if (ballalpha < 1) {
        ballalpha = std::min(1.0f, ballalpha + 0.01f * speed);
        e3d::EntityAlpha(tvlball, ballalpha);
    }
    e3d::UpdateWorld(static_cast<float>(dt / 1000.0 * cGameSpeed));
    e3d::RenderWorld();
    e3d::Begin2D();

    const std::string screen = vek_ScreenName();
    if (viewingtype != kGlobePreview) {
        Advance(speed, screen);
        // The markers over the earth; the first stadium of the loading
        // screen was placed (and marked) by Advance.
        if (viewingtype == kGlobeEarth) {
            const bool loading = screen == "loadingscreen";
            bool first = true;
            for (const auto& s : TStadium::list) {
                if (!(loading && first)) PositionStadiumPanel(*s);
                first = false;
            }
        }
    } else if (gNewPlayerModel) {
        e3d::TurnEntity(gNewPlayerModel, 0, speed * 1, 0);
    }
    // PositionStadiumPanel changes the drawing state for its labels, so the blend mode is set
    // again for whatever is drawn next.
    SetBlend(ALPHABLEND);
    return 0;
}

// The cameras hold the colour's parts, not Col4 itself, so this has to be called again after Col4
// changes.
int TTVLGlobe::UpdateCameraColour()
{
    int r = 0, g = 0, b = 0;
    ConvertHEXtoRGB(Col4, r, g, b);
    e3d::CameraClsColor(camera_globe, r, g, b);
    e3d::CameraClsColor(camera_player, r, g, b);
    return 0;
}

TGlobePoint StadiumGlobePoint(float latitude, float longitude, float spin)
{
    // The angle from the north pole: 0 there, 90 at the equator, 180 at the south pole. Latitude
    // 0, longitude 90 and spin 0 give a = 90 and b = 0, which is the point (0, 1, 0).
    double a = 90.0 - latitude;
    double b = longitude - 90.0 + spin;
    if (a < 0) a += 180;
    if (a > 180) a -= 180;
    // One correction is enough: with longitude within 180 either way and spin 0 to 359, b lies
    // between -270 and 449.
    if (b < 0) b += 360;
    if (b > 360) b -= 360;
    TGlobePoint p;
    p.x = std::sin(a * kDegrees) * std::sin(-b * kDegrees);
    p.y = std::sin(a * kDegrees) * std::cos(-b * kDegrees);
    p.z = std::cos(a * kDegrees);
    return p;
}

std::string CapacityText(int capacity) { return GroupThousands(capacity); }

namespace {
// The stadium whose picture the stadium panel's canvas holds (0: none).
int gStadiumPictureOf = 0;
} // namespace

void LoadStadiumPicture(int stadiumId)
{
    // The picture is checked as well as the id, so one that is gone or failed to load is tried
    // again.
    if (stadiumId == gStadiumPictureOf && imgGlobeStadium) return;
    LoadMyGameImage(kGameImageStadium, stadiumId);
    gStadiumPictureOf = stadiumId;
}

int PositionStadiumPanel(TStadium& s)
{
    if (!globeMain) return 0;
    const TTVLGlobe& gm = *globeMain;
    const TGlobePoint p = StadiumGlobePoint(s.m_Latitude, s.m_Longitude, gm.globe_spin);
    e3d::CameraProject(gm.camera_globe, float(p.x), float(p.y), float(p.z));
    // The projection's result is held by the engine, so it is read before another point is
    // projected.
    s.m_ScreenX = static_cast<int>(e3d::ProjectedX());
    s.m_ScreenY = static_cast<int>(e3d::ProjectedY());
    const double cx = e3d::EntityX(gm.camera_globe, 1), cy = e3d::EntityY(gm.camera_globe, 1),
                 cz = e3d::EntityZ(gm.camera_globe, 1);
    s.m_Distance = static_cast<float>(std::sqrt((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) +
                                                (p.z - cz) * (p.z - cz)));
    // A stadium nearer to the camera than the globe's centre counts as facing it: with the camera
    // 3.5 away, 2.5 is in view and 4.5 is not.
    s.m_InView = s.m_Distance < std::sqrt(cx * cx + cy * cy + cz * cz) ? 1 : 0;

    if (vek_ScreenName() == "loadingscreen") {
        LoadStadiumPicture(s.m_Id);
        if (pan_GlobeStadiumProfile) {
            vek_TPanel* panel = pan_GlobeStadiumProfile;
            panel->Show();
            const int pw = static_cast<int>(panel->gW), ph = static_cast<int>(panel->gH);
            // While the loading panel is shown, the stadium panel keeps inside the screen offsets
            // and sits 60 higher to clear it.
            if (pan_LoadingPanel && pan_LoadingPanel->gHidden == 0)
                panel->PositionGadget(screenW - gOffSetX - pw - 10, screenH - gOffSetY - 60 - ph - 10);
            else
                panel->PositionGadget(screenW - pw - 10, screenH - ph - 10);
        }
        if (lbl_GlobeStadium_StadName) lbl_GlobeStadium_StadName->SetText(s.m_Name);
        const std::string nationLine = GetLocaleText("Nation") + ": " + s.m_NationName;
        const std::string capacityLine = GetLocaleText("Capacity") + ": " + CapacityText(s.m_Capacity);
        if (!s.m_ClubName.empty()) {
            if (lbl_GlobeStadium_ClubName) lbl_GlobeStadium_ClubName->SetText(GetLocaleText("Club") + ": " + s.m_ClubName);
            if (lbl_GlobeStadium_Nation) lbl_GlobeStadium_Nation->SetText(nationLine);
            if (lbl_GlobeStadium_Capacity) {
                lbl_GlobeStadium_Capacity->SetText(capacityLine);
                // Undoes the Hide of the branch below, which an earlier stadium without a club may
                // have left in force.
                lbl_GlobeStadium_Capacity->Show();
            }
        } else {
            // Without a club the other two lines each move up one label, so no gap is left at the
            // top.
            if (lbl_GlobeStadium_ClubName) lbl_GlobeStadium_ClubName->SetText(nationLine);
            if (lbl_GlobeStadium_Nation) lbl_GlobeStadium_Nation->SetText(capacityLine);
            if (lbl_GlobeStadium_Capacity) lbl_GlobeStadium_Capacity->Hide();
        }
    } else if (pan_GlobeStadiumProfile) {
        pan_GlobeStadiumProfile->Hide();
    }

    // Stadiums on the far side are still marked, but faintly.
    SetFrameDrawing(255, 255, 255, s.m_InView == 1 ? 1.0f : 0.2f, ALPHABLEND, 1);
    const std::string label = ". " + s.m_Name;
    const int x = s.m_ScreenX - 1, y = s.m_ScreenY - 8;
    if (StadiumLabelClear(x, y, TextWidth(FontSmall, label), TextHeight(FontSmall)))
        DrawText(label, static_cast<float>(x), static_cast<float>(y));
    return 0;
}

bool StadiumLabelClear(int x, int y, int w, int h)
{
    // The gap the layouts keep between panels: a label in it would be cut
    // by the panels either side.
    constexpr int kGap = 10;
    // Tests the label against the panel grown by the gap on all four sides; just touching that
    // border is allowed. For a panel starting at x 100, a label 50 wide is clear at x 40, where it
    // ends at 90, but not at 41.
    auto over = [&](const vek_TPanel* p) {
        if (!p || p->gHidden != 0) return false;
        const int px = static_cast<int>(p->gX), py = static_cast<int>(p->gY);
        const int pw = static_cast<int>(p->gW), ph = static_cast<int>(p->gH);
        return x < px + pw + kGap && px - kGap < x + w && y < py + ph + kGap && py - kGap < y + h;
    };
    // With no current screen only the pop-ups are tested.
    if (const vek_TScreen* screen = vek_GUI::gCurrentScreen)
        for (const vek_TPanel* p : screen->gPanels)
            if (over(p)) return false;
    for (const vek_TPanel* p : vek_GUI::gPopUps)
        if (over(p)) return false;
    return true;
}

void MakeGlobeGlobals()
{
    // A repeated call keeps the existing globe together with its view and angles.
    if (!globeMain) globeMain = TTVLGlobe::CreateGlobe();
}

void SetGlobeActive(int active)
{
    // Any value but 0 is stored as 1, because the loading-screen hook tests for exactly 1 while
    // DrawGlobe tests for 0. The call has no effect before the globe is made.
    if (globeMain) globeMain->active = active != 0 ? 1 : 0;
}

void TModalCareerUi::ShowGlobeEntities(int view)
{
    if (globeMain) globeMain->ShowGlobeEntities(view);
}

// The hooks look up globeMain each time they run, so they may be installed before the globe
// exists. Meant to be called once: each further call would wrap the leave-career hook again.
void InstallMenuGlobe()
{
    ShellHooks().do3D = [](int status) {
        // An unset hook counts as no match, so status 1 then still shows the globe.
        const bool matchExists = ShellHooks().matchEngineExists && ShellHooks().matchEngineExists();
        if (status == 0 || (status == 1 && !matchExists)) {
            if (globeMain) {
                globeMain->DrawGlobe();
            } else {
                SetClsColor(0, 0, 0);
                Cls();
                DrawBackground(2);
            }
            return;
        }
        // A match or race world: shown, and advanced unless it is held (1, 3, 7, 10).
        e3d::End2D();
        if (status != 1 && status != 3 && status != 7 && status != 10)
            e3d::UpdateWorld(static_cast<float>(dt / 1000.0 * cGameSpeed));
        e3d::RenderWorld();
        e3d::Begin2D();
    };
    ShellHooks().updateGlobeCameraColour = [] {
        if (globeMain) globeMain->UpdateCameraColour();
    };
    ShellHooks().setGlobeActive = SetGlobeActive;
    ShellHooks().showStadiumWhileLoading = [] {
        return globeMain && globeMain->active == 1 && GetMatchEngineStatus() == 0 && !TStadium::list.Empty();
    };
    // The earlier hook is copied before it is replaced; looking it up inside the new one would
    // make that call itself without end.
    auto previous = ShellHooks().leaveCareer;
    ShellHooks().leaveCareer = [previous] {
        if (previous) previous();
        // A career may have switched the globe off, so leaving it brings the 3D scene back for the
        // menus.
        SetGlobeActive(1);
    };
}
