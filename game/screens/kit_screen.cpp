/*
 * Runs the screen before a match, where two turning player models show the chosen kits and the
 * user picks who controls each team. SetUpScreen_Kit reads gKitMatch, makes the models, loads the
 * kit textures and then uses KitSelectChange and CheckControlsText to fill the rest. Button
 * presses change kitchoices, PlayerClubId or the controller device, and the captions and icons are
 * then worked out again from those values. UpdateKitScreen turns the models a step at each call,
 * and FreeKitScreen releases the models and textures. SetUpKitSelectGlobals has to run first,
 * since it fills the gadget pointers.
 */
#include "game/screens/kit_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "game/model/kit_colours.h"
#include "game/ports.h"
#include "game/screens/controller_settings.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/help_pages.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/actor_models.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_gadgets.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/filesystem.h"
#include "platform/input.h"

#include <cmath>

vek_TPanel* pan_KitSelect = nullptr;
vek_TButton* btn_KitSelectChange = nullptr;
vek_TButton* btn_Controls1 = nullptr;
vek_TButton* btn_Controls2 = nullptr;
vek_TButton* btn_JoyControl1 = nullptr;
vek_TButton* btn_JoyControl2 = nullptr;
vek_TPanel* pan_Match_Team1 = nullptr;
vek_TPanel* pan_Match_Team2 = nullptr;
vek_TLabel* lbl_Match_Team1 = nullptr;
vek_TLabel* lbl_Match_Team2 = nullptr;
vek_TPanel* pan_Match_Info = nullptr;
vek_TPanel* pan_Match_Data = nullptr;
vek_TPanel* pan_NavMatch = nullptr;
vek_TButton* btn_MatchPlay = nullptr;

e3d::EntityPtr playerkit1, playerkit2;
e3d::TexturePtr tex1_0, tex1_1, tex1_2, tex2_0, tex2_1, tex2_2, tex3;

int kitchoices = 0;
// The match being prepared. The code here reads its teams, names, colours, camera and ground, and
// writes only Kit1 and Kit2, the kits chosen.
TKitScreenMatch gKitMatch;
// Called by the play button; while it is empty a press does nothing.
std::function<void()> gKitScreenPlay;

using namespace kitscreen;

namespace {

float gKitAngle = 0;

// Gives the addresses of the texture globals, indexed by kit, so callers can load into them as
// well as read them. Any team other than 1 gets team 2's set.
std::array<e3d::TexturePtr*, 3> Textures(int team)
{
    if (team == 1) return {&tex1_0, &tex1_1, &tex1_2};
    return {&tex2_0, &tex2_1, &tex2_2};
}

// A button's alpha doubles as its enabled state: SetUpScreen_Kit dims one to 0.5, and below 1 it
// counts as not usable. A missing button is not usable either.
bool Usable(const vek_TButton* b)
{
    return b && b->gAlpha >= 1.0f;
}

void SetIcon(vek_TButton* b, const std::string& file)
{
    if (!b) return;
    b->LoadImage(gAppLoc + file);
}

// The panel keeps its present colour when GetKitColour does not know the number.
void ColourPanel(vek_TPanel* panel, int kitColour)
{
    int r = 0, g = 0, b = 0;
    if (panel && GetKitColour(kitColour, r, g, b)) panel->SetColour(r, g, b);
}

// The kit of a team (1 or 2) on its model: kit 0 always, 1 and 2 when
// their texture exists; the reflection layer on top in detail mode.
void DressModel(const e3d::EntityPtr& model, int team, int kit)
{
    if (!model) return;
    const e3d::TexturePtr& tex = *Textures(team)[kit];
    // The kit goes on layer 0 and the reflection on layer 1, so changing kits replaces only the
    // lower one. With no texture loaded the model keeps what it wore.
    if (tex) e3d::EntityTexture(model, tex, 0, 0);
    if (gDetail != 0 && tex3) e3d::EntityTexture(model, tex3, 0, 1);
}

e3d::EntityPtr MakeModel(int team, float x)
{
    // Returns null without a loaded player mesh. The screen still works then, so code using
    // playerkit1 or playerkit2 has to test them.
    if (!playermesh) return nullptr;
    e3d::EntityPtr model = e3d::CopyEntity(playermesh, gKitMatch.camera);
    AppLog("CopyMesh");
    if (!model) return nullptr;
    e3d::PositionEntity(model, x, -70, 500);
    e3d::RotateEntity(model, 0, 0, 0);
    e3d::SetAnimTime(model, 0);
    e3d::ShowEntity(model);
    (void)team;
    return model;
}

} // namespace

// Team 2 with kit 1 gives "Images/Temp/tempkit2_1.png" below the save folder.
std::string KitTexturePath(int team, int kit)
{
    return gSaveLoc + "Images/Temp/tempkit" + std::to_string(team) + "_" + std::to_string(kit) + ".png";
}

// Tells from the files alone which kits exist; KitSelectChange uses it when there are no models
// and so no need for loaded textures.
TKitsPresent KitFilesPresent(int team)
{
    TKitsPresent present{};
    for (int k = 0; k < 3; ++k) present[k] = FileExists(KitTexturePath(team, k));
    return present;
}

void SetUpKitSelectGlobals()
{
    AppLog("Include KitSelect");
    pan_KitSelect = vek_GetGadgetAs<vek_TPanel>("kitselectpanel");
    btn_KitSelectChange = vek_GetGadgetAs<vek_TButton>("kitselectpanel/btn_changekits");
    btn_Controls1 = vek_GetGadgetAs<vek_TButton>("kitselectpanel/btn_controls1");
    btn_Controls2 = vek_GetGadgetAs<vek_TButton>("kitselectpanel/btn_controls2");
    const std::string cpu = ButtonPictureFolder() + "CPU.png";
    btn_JoyControl1 = pan_KitSelect ? vek_CreateImageButton("btn_JoyControl1", cpu, 10, 10, 32, 32, pan_KitSelect) : nullptr;
    // The second icon is placed from the panel's real width, which leaves it as far from the right
    // edge as the first is from the left.
    btn_JoyControl2 = pan_KitSelect ? vek_CreateImageButton("btn_JoyControl2", cpu, SecondIconX(pan_KitSelect->gW),
                                                            10, 32, 32, pan_KitSelect)
                                    : nullptr;
    RegisterHelpIcon("btn_JoyControl1", &btn_JoyControl1);
    pan_Match_Team1 = vek_GetGadgetAs<vek_TPanel>("matchteampanel1");
    pan_Match_Team2 = vek_GetGadgetAs<vek_TPanel>("matchteampanel2");
    lbl_Match_Team1 = vek_GetGadgetAs<vek_TLabel>("matchteampanel1/lbl_Team");
    lbl_Match_Team2 = vek_GetGadgetAs<vek_TLabel>("matchteampanel2/lbl_Team");
    pan_Match_Info = vek_GetGadgetAs<vek_TPanel>("matchinfo");
    pan_Match_Data = vek_GetGadgetAs<vek_TPanel>("matchdata");
    pan_NavMatch = vek_GetGadgetAs<vek_TPanel>("navpanelmatch");
    // 74 is the button's width of 64 plus a margin of 10, so a panel 800 wide puts it at x 726.
    btn_MatchPlay = pan_NavMatch ? vek_CreateImageButton("btn_MatchPlay", ButtonPictureFolder() + "PlayBall.png",
                                                         static_cast<int>(pan_NavMatch->gW) - 74, 10, 64, 32, pan_NavMatch)
                                 : nullptr;
    RegisterImageButton(btn_MatchPlay);
    RegisterHelpIcon("btn_MatchPlay", &btn_MatchPlay);
    AddToolTip(&btn_MatchPlay, "Play");
    AddToolTip(&btn_JoyControl1, "Controls");
    AddToolTip(&btn_JoyControl2, "Controls");
    SetToolTips();
}

// The order matters: models and textures must exist before KitSelectChange, which dresses the
// models and takes an empty texture slot as a missing kit. The device must be updated before
// CheckControlsText, which reads it for the icons.
void SetUpScreen_Kit()
{
    vek_SetScreen("kitscreen", 1);
    AppLog("SetUpScreenKit:" + GetMem());
    for (vek_TPanel* p : {pan_Match_Team1, pan_Match_Team2, pan_Match_Info, pan_Match_Data, pan_NavMatch})
        if (p) p->Show();
    Screens().ShowGlobeEntities(0);
    if (gKitMatch.camera) {
        e3d::ShowEntity(gKitMatch.camera);
        // std::tan takes radians, hence the factor; 1 / tan of 32 degrees is about 1.6.
        e3d::CameraZoom(gKitMatch.camera, 1.0f / std::tan(32.0f * 3.14159265f / 180.0f));
        if (gKitMatch.ground) e3d::PointEntity(gKitMatch.camera, gKitMatch.ground);
    }
    playerkit1 = MakeModel(1, -120);
    playerkit2 = MakeModel(2, 120);
    for (int team = 1; team <= 2; ++team) {
        const auto slots = Textures(team);
        // Each slot is emptied before the file test, so a kit without a picture for this match
        // ends up null and is not left with the last match's texture.
        for (int k = 0; k < 3; ++k) {
            *slots[k] = nullptr;
            // The texture loader compares file times, so this match's
            // pictures replace the last match's ones of the same name.
            if (FileExists(KitTexturePath(team, k))) *slots[k] = LoadMyTexture(KitTexturePath(team, k), 1);
        }
    }
    for (const auto& model : {playerkit1, playerkit2})
        if (model) e3d::EntityFX(model, 0);
    // The reflection is loaded only in detail mode and only when there is a model to wear it.
    // DressModel tests tex3 again, as loading may fail.
    if (gDetail != 0 && (playerkit1 || playerkit2)) {
        tex3 = LoadMyTexture(gAppLoc + "Media/Player/MyCube.png", 128);
        if (tex3) {
            e3d::TextureBlend(tex3, 5);
            e3d::SetCubeMode(tex3, 2);
        }
    }
    gKitAngle = 0;
    DisplayNames();
    // Starting from -1 makes the following call land on pair 0, so each opening begins with both
    // teams in kit 0.
    kitchoices = -1;
    KitSelectChange();
    for (const auto& model : {playerkit1, playerkit2})
        if (model) {
            e3d::ExtractAnimSeq(model, 6, 35);
            e3d::Animate(model, 1, 1, 1);
        }
    // Both buttons are made usable again first, because an earlier opening may have left either
    // one dimmed.
    if (btn_Controls1) btn_Controls1->SetAlpha(1.0f);
    if (btn_Controls2) btn_Controls2->SetAlpha(1.0f);
    // Outside team mode one button is dimmed, which also makes the "both usable" test in
    // TeamController1 and TeamController2 fail. With the user's club at home, button 2 is dimmed.
    const int dim = DimmedControlsButton(gKitMatch.teamMode, PlayerClubId, gKitMatch.homeTeam);
    if (dim == 1 && btn_Controls1) btn_Controls1->SetAlpha(0.5f);
    if (dim == 2 && btn_Controls2) btn_Controls2->SetAlpha(0.5f);
    ControllerSettings().UpdateGlobalJoyDevice();
    AppLog("UpdateJoyDevice");
    CheckControlsText();
    FlushMouse();
    AppLog("KitScreenSetup:" + GetMem());
}

void UpdateKitScreen()
{
    gKitAngle = TurnAngle(gKitAngle, GetGameSpeed());
    // The models turn in opposite directions from one shared angle.
    float pitch = 0, yaw1 = gKitAngle, yaw2 = -gKitAngle;
    // Holding either key in debug mode tilts both models and stops their turn. Only the local
    // values change, so gKitAngle runs on and the turn resumes from there.
    if (gDebugMode == 1 && (KeyDown(38) || KeyDown(40))) pitch = -70, yaw1 = yaw2 = 0;
    if (playerkit1) e3d::RotateEntity(playerkit1, pitch, yaw1, 0);
    if (playerkit2) e3d::RotateEntity(playerkit2, pitch, yaw2, 0);
}

void FreeKitScreen()
{
    AppLog("FreeKitScreenStart:" + GetMem());
    // The pointers are set to null after freeing, so a second call does nothing to them and
    // KitSelectChange no longer takes the models as present.
    for (e3d::EntityPtr* model : {&playerkit1, &playerkit2}) {
        if (*model) e3d::FreeEntity(*model);
        *model = nullptr;
    }
    for (e3d::TexturePtr* tex : {&tex1_0, &tex1_1, &tex1_2, &tex2_0, &tex2_1, &tex2_2, &tex3}) {
        if (*tex) e3d::FreeTexture(*tex);
        *tex = nullptr;
    }
    // The camera comes from gKitMatch and was not made here, so it is hidden and not freed.
    if (gKitMatch.camera) e3d::HideEntity(gKitMatch.camera);
    AppLog("FreeKitScreen:" + GetMem());
}

void KitSelectChange()
{
    TKitsPresent t1{true, false, false}, t2{true, false, false};
    // With a model on screen a kit counts as present only if its texture was loaded; without
    // models its file is enough. Kit 0 is taken as present in both cases.
    const bool models = playerkit1 || playerkit2;
    if (models) {
        for (int k = 1; k < 3; ++k) t1[k] = *Textures(1)[k] != nullptr, t2[k] = *Textures(2)[k] != nullptr;
    } else {
        t1 = KitFilesPresent(1);
        t2 = KitFilesPresent(2);
    }
    // If team 1 has only kit 0 and team 2 has kits 0 and 1, repeated presses go 0, 1, 0, because
    // each other pair needs a missing kit.
    kitchoices = NextKitChoice(kitchoices, t1, t2);
    gKitMatch.Kit1 = Kit1Of(kitchoices);
    gKitMatch.Kit2 = Kit2Of(kitchoices);
    ColourPanel(pan_Match_Team1, gKitMatch.shirtCol1[gKitMatch.Kit1]);
    ColourPanel(pan_Match_Team2, gKitMatch.shirtCol2[gKitMatch.Kit2]);
    DressModel(playerkit1, 1, gKitMatch.Kit1);
    DressModel(playerkit2, 2, gKitMatch.Kit2);
}

// Steps the input device, not the team. The text is refreshed even when the press is refused,
// which changes nothing on screen.
void ControlsChange1()
{
    if (ControlsChangeSteps(1, PlayerClubId, gKitMatch.homeTeam, gKitMatch.awayTeam, Usable(btn_Controls1)))
        ControllerSettings().ButtonControlChange(0);
    CheckControlsText();
}

void ControlsChange2()
{
    if (ControlsChangeSteps(2, PlayerClubId, gKitMatch.homeTeam, gKitMatch.awayTeam, Usable(btn_Controls2)))
        ControllerSettings().ButtonControlChange(0);
    CheckControlsText();
}

// Changes who plays the home team by writing the global PlayerClubId, so the choice lasts beyond
// this screen.
void TeamController1()
{
    const bool both = Usable(btn_Controls1) && Usable(btn_Controls2);
    PlayerClubId = TeamController(1, PlayerClubId, gKitMatch.homeTeam, gKitMatch.awayTeam, both);
    CheckControlsText();
}

void TeamController2()
{
    const bool both = Usable(btn_Controls1) && Usable(btn_Controls2);
    PlayerClubId = TeamController(2, PlayerClubId, gKitMatch.homeTeam, gKitMatch.awayTeam, both);
    CheckControlsText();
}

// Derives both captions and both icons from the current PlayerClubId and device, so a change to
// either must be followed by this call or the screen shows the old state.
void CheckControlsText()
{
    const TControlsView v =
        ControlsView(PlayerClubId, gKitMatch.homeTeam, gKitMatch.awayTeam, ControllerSettings().DeviceType());
    SetButtonText(btn_Controls1, GetLocaleText(v.caption1));
    SetButtonText(btn_Controls2, GetLocaleText(v.caption2));
    SetIcon(btn_JoyControl1, v.icon1);
    SetIcon(btn_JoyControl2, v.icon2);
    FlushMouse();
}

// Places the two name panels 400 pixels apart, relative to the screen offset, and fills in the
// names. The match type and the translated word "Team" go along for matches that show no real
// names.
void DisplayNames()
{
    const std::string team = GetLocaleText("Team");
    const std::string n1 = DisplayName(gKitMatch.name1, gKitMatch.shortName1, gKitMatch.matchType, 1, team);
    const std::string n2 = DisplayName(gKitMatch.name2, gKitMatch.shortName2, gKitMatch.matchType, 2, team);
    if (pan_Match_Team1) pan_Match_Team1->SetTopLeft(gOffSetX + 30, gOffSetY + 10);
    if (pan_Match_Team2) pan_Match_Team2->SetTopLeft(gOffSetX + 430, gOffSetY + 10);
    SetLabelText(lbl_Match_Team1, n1);
    SetLabelText(lbl_Match_Team2, n2);
}

void AddKitDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // The names cross here: the icon buttons btn_JoyControl1 and 2 change who controls a team,
    // while the caption buttons btn_Controls1 and 2 step the device.
    AddDispatchRows({
        DispatchRow(kSelect, btn_KitSelectChange, true, [](TFixture*) { KitSelectChange(); }),
        DispatchRow(kSelect, btn_JoyControl1, true, [](TFixture*) { TeamController1(); }),
        DispatchRow(kSelect, btn_JoyControl2, true, [](TFixture*) { TeamController2(); }),
        DispatchRow(kSelect, btn_Controls1, true, [](TFixture*) { ControlsChange1(); }),
        DispatchRow(kSelect, btn_Controls2, true, [](TFixture*) { ControlsChange2(); }),
        DispatchRow(kSelect, btn_MatchPlay, true, [](TFixture*) {
            // Calling an empty std::function would throw, so the test is needed.
            if (gKitScreenPlay) gKitScreenPlay();
        }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Covers gadget pointers only; the models and textures are released by FreeKitScreen. A new gadget
// global has to be added here to be cleared on a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_KitSelect, btn_KitSelectChange, btn_Controls1, btn_Controls2, btn_JoyControl1, btn_JoyControl2,
                     pan_Match_Team1, pan_Match_Team2, lbl_Match_Team1, lbl_Match_Team2, pan_Match_Info, pan_Match_Data,
                     pan_NavMatch, btn_MatchPlay);
} // namespace
