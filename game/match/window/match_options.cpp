/*
 * Runs the options screen of a match: control bindings, camera, cursors, radar, player names and
 * assist switches. SetUpMatchOptionsGlobals looks the gadgets up, AddMatchOptionsDispatchRows ties
 * them to their handlers, and SetUpScreen_MatchOptions fills the screen on entry. Handlers change
 * the running engine, the stored options or both, and then bring the gadgets into line. Rebinding
 * a control spans several frames: ButtonControlChange arms gCapture, and UpdateControlCapture
 * polls until a press, Escape or the time limit ends it. MatchOptionsComplete returns to the match
 * screen.
 */
#include "game/match/window/match_options.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/key_names.h"
#include "app/locale.h"
#include "app/settings.h"
#include "app/program_constants.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/window/window_match.h"
#include "game/model/fixture.h"
#include "game/model/message_tip.h"
#include "game/screens/controller_settings.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/kit_screen.h"
#include "game/screens/options_screen.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gadget_find.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>
#include <array>
#include <string>

// These gadget pointers are null until SetUpMatchOptionsGlobals has run and again after a GUI
// reset, so code that uses them has to allow for null.
vek_TButton* btn_MatchControls = nullptr;
vek_TButton *btn_MatchControls_Up = nullptr, *btn_MatchControls_Right = nullptr, *btn_MatchControls_Down = nullptr,
            *btn_MatchControls_Left = nullptr, *btn_MatchControls_Shoot = nullptr, *btn_MatchControls_Pass = nullptr,
            *btn_MatchControls_Lob = nullptr, *btn_MatchControls_Call = nullptr, *btn_MatchControls_Sprint = nullptr;
vek_TLabel *lbl_MatchControls_Up = nullptr, *lbl_MatchControls_Right = nullptr, *lbl_MatchControls_Down = nullptr,
           *lbl_MatchControls_Left = nullptr, *lbl_MatchControls_Shoot = nullptr, *lbl_MatchControls_Pass = nullptr,
           *lbl_MatchControls_Lob = nullptr, *lbl_MatchControls_Call = nullptr, *lbl_MatchControls_Sprint = nullptr;
vek_TCheckBox *chk_Options_ReceiverAssist = nullptr, *chk_Options_AutoPass = nullptr,
              *chk_Options_ManualMovement = nullptr, *chk_Options_ManualKicks = nullptr,
              *chk_Options_DribblingAdvanced = nullptr;
vek_TButton* btn_MatchCamPosition = nullptr;
vek_TLabel *lbl_CamHeight = nullptr, *lbl_CamAngle = nullptr;
vek_TSlider *sld_CamHeight = nullptr, *sld_CamAngle = nullptr;
vek_TCheckBox* chk_CamPlayer = nullptr;
vek_TSlider *sld_Options_BallCursor = nullptr, *sld_Options_TeammateCursor = nullptr;
vek_TButton *btn_Options_PlayerNames = nullptr, *btn_Radar = nullptr;

// Slider limits, in slider units: MatchOptionsCam multiplies the height by 100 and the angle by 10
// before the engine gets them.
int cMinCamHeight = 0, cMaxCamHeight = 0, cMinCamAngle = 1;

namespace {

constexpr const char* kTable = "matchoptions";
constexpr int kEsc = 27;
constexpr int kJoyButtons = 15;

// Values of the joytype column. RefreshControlGadgets also uses them as an index into its
// captions, so the order and the range 0 to 3 must stay.
enum : int { kKeyboard = 0, kJoystick = 1, kMouse = 2, kKeyboardMouse = 3 };

// The nine binding rows in the order of ButtonControlChange 1..9.
struct TBindingRow {
    vek_TButton** button;
    vek_TLabel** label;
    const char* key;  // the keyboard column
    const char* joy;  // the joystick column, or nullptr (directions)
};
// The rows hold the addresses of the gadget variables, not the gadgets, so the table can be const
// and exist before the lookup fills them. A row's index is its control number less one: Call is
// number 8 and sits at index 7.
const std::array<TBindingRow, 9> kBindings = {{
    {&btn_MatchControls_Up, &lbl_MatchControls_Up, "btn_up", nullptr},
    {&btn_MatchControls_Right, &lbl_MatchControls_Right, "btn_right", nullptr},
    {&btn_MatchControls_Down, &lbl_MatchControls_Down, "btn_down", nullptr},
    {&btn_MatchControls_Left, &lbl_MatchControls_Left, "btn_left", nullptr},
    {&btn_MatchControls_Shoot, &lbl_MatchControls_Shoot, "btn_shoot", "jbtn_shoot"},
    {&btn_MatchControls_Pass, &lbl_MatchControls_Pass, "btn_pass", "jbtn_pass"},
    {&btn_MatchControls_Lob, &lbl_MatchControls_Lob, "btn_lob", "jbtn_lob"},
    {&btn_MatchControls_Call, &lbl_MatchControls_Call, "btn_call", "jbtn_call"},
    {&btn_MatchControls_Sprint, &lbl_MatchControls_Sprint, "btn_sprint", "jbtn_sprint"},
}};
constexpr int kCall = 8;

// The column a binding button changes for the controller type, or nullptr
// when that type does not use it.
const char* BindingColumn(int which, int type)
{
    if (which < 1 || which > 9) return nullptr;
    const TBindingRow& row = kBindings[size_t(which - 1)];
    if (which <= 4) return type == kKeyboard || type == kKeyboardMouse ? row.key : nullptr;
    // Call keeps its key when keyboard and mouse are used together, unlike the other four actions,
    // which the mouse takes over. With type 3, number 8 gives btn_call while number 5 gives
    // nullptr.
    if (which == kCall) {
        if (type == kKeyboard || type == kKeyboardMouse) return row.key;
        return type == kJoystick ? row.joy : nullptr;
    }
    if (type == kKeyboard) return row.key;
    return type == kJoystick ? row.joy : nullptr;
}

// The one binding now being changed. The column points at a string literal of kBindings, so it
// needs no owner. The button stays null when the gadget or its label is missing; the capture then
// runs without a prompt, and there is no caption to restore.
struct TCapture {
    bool active = false;
    bool joystick = false;
    const char* column = nullptr;
    int started = 0;
    vek_TButton* button = nullptr;  // shows the prompt in place of its caption
    std::string caption;
};
TCapture gCapture;

int Option(const char* column) { return GetDatabaseInt(column, kTable, 1); }
void WriteOption(const char* column, int value) { UpdateDatabaseInt(kTable, column, value, 1); }

std::string Text(const char* key) { return GetLocaleText(key); }

void SetLabel(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

void Show(vek_TGadget* gadget, bool shown) { SetGadgetShown(gadget, shown); }

// One assist switch: its engine field, column and check box.
struct TAssist {
    // A pointer to member lets the same two functions serve all five switches on whichever engine
    // is running.
    int TMatchEngine::*field;
    const char* column;
    vek_TCheckBox** box;
};
const TAssist kReceiverAssist{&TMatchEngine::receiverassistance, "autoselect", &chk_Options_ReceiverAssist};
const TAssist kAutoPass{&TMatchEngine::autopass, "autopass", &chk_Options_AutoPass};
const TAssist kManualMovement{&TMatchEngine::manualmovement, "manualmovement", &chk_Options_ManualMovement};
const TAssist kManualKicks{&TMatchEngine::manualkicks, "manualkicks", &chk_Options_ManualKicks};
const TAssist kDribblingAdvanced{&TMatchEngine::cDribblingAdvanced, "dribblingadvanced",
                                 &chk_Options_DribblingAdvanced};

int UpdateAssist(const TAssist& a)
{
    if (matchengine && *a.box) (*a.box)->SetState(matchengine->*a.field);
    return 0;
}

// The engine's field decides, not the box: 0 becomes 1 and any other value becomes 0. The box is
// then set from the engine. Without an engine nothing is changed or stored.
int ToggleAssist(const TAssist& a)
{
    if (!matchengine) return 0;
    int& value = matchengine->*a.field;
    value = value == 0 ? 1 : 0;
    WriteOption(a.column, value);
    return UpdateAssist(a);
}

// A cycling button's text; a value outside the texts keeps the old one.
template <size_t N>
void SetCycleText(vek_TButton* button, int value, const std::array<const char*, N>& texts)
{
    if (button && value >= 0 && value < int(N)) button->SetText(Text(texts[size_t(value)]));
}

// Indexed by camdirection, radarsize and playernames. For radar and names the array size is also
// the length of the cycle, so another text adds a step; the camera wraps at a literal 3 in
// ButtonMatchCamPosition, which has to change together with its texts.
const std::array<const char*, 3> kCameraTexts = {"Vertical", "Horizontal", "Player"};
const std::array<const char*, 3> kRadarTexts = {"Off", "Small", "Large"};
const std::array<const char*, 4> kNameTexts = {"Off", "One", "All", "Panel"};

// The pressed button's own caption again; no capture waits any more.
void ClearCapture()
{
    // The caption must go back before the next line wipes it. With no capture pending the button
    // is null and this is a plain reset, so it may be called at any time.
    if (gCapture.button && gCapture.button->gLabel) gCapture.button->SetText(gCapture.caption);
    gCapture = {};
}

// A cycling setting steps to its next value (a value outside the cycle
// stays), its button follows and the column keeps it.
int StepCycle(int TMatchEngine::*field, size_t count, const char* column, int (*update)())
{
    if (!matchengine) return 0;
    int& v = matchengine->*field;
    // With three texts, 2 steps to (2 + 1) % 3 = 0, from Large back to Off. A value of 5 is left
    // as it is, yet it is still written to the column below. The update call reads the field, so
    // it has to follow the step.
    if (v >= 0 && v < int(count)) v = (v + 1) % int(count);
    update();
    WriteOption(column, v);
    return 0;
}

template <size_t N>
int UpdateCycleButton(const char* name, vek_TButton* button, int TMatchEngine::*field,
                      const std::array<const char*, N>& texts)
{
    AppLog(name);
    if (matchengine) SetCycleText(button, matchengine->*field, texts);
    return 0;
}

int EndCapture(bool store, int value)
{
    if (store) {
        // Needs a capture in progress: the column is read here, before ClearCapture sets it to
        // null.
        AppLog("GetNewControl: " + std::string(gCapture.column) + " <- " + std::to_string(value));
        WriteOption(gCapture.column, value);
    } else {
        AppLog("GetNewControl: cancelled");
    }
    ClearCapture();
    // The devices and the screen are refreshed even after a cancel. RefreshControlGadgets, reached
    // through the screen setup, reads the columns again, and that is how a new binding gets into
    // its label.
    UpdateGlobalJoyDevice();
    return SetUpScreen_MatchOptions();
}

} // namespace

// The clamp comes before the cast because converting a float too large for int is undefined. The
// fraction is cut off: 12.9 gives 12 and -3 gives 0.
int CamHeightBound(float value) { return static_cast<int>(std::clamp(value, 0.0f, 10000.0f)); }
// Works the same way for the angle: 0.4 is raised to 1, and 9.7 is lowered to 9.
int CamAngleBound(float value) { return static_cast<int>(std::clamp(value, 1.0f, 9.0f)); }

void SetUpMatchOptionsGlobals()
{
    AppLog("Include MatchOptions");
    btn_MatchControls = vek_GetGadgetAs<vek_TButton>("matchoptionscontrolpanel/btn_controls");
    // Must keep the order of kBindings: names[i] fills the variables of row i, so a swap here
    // would make a button change another action's column.
    const std::array<const char*, 9> names = {"up", "right", "down", "left", "shoot", "pass", "lob", "call", "sprint"};
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = names[i];
        *kBindings[i].button = vek_GetGadgetAs<vek_TButton>("matchoptionscontrolpanel/btn_" + n);
        *kBindings[i].label = vek_GetGadgetAs<vek_TLabel>("matchoptionscontrolpanel/lbl_" + n);
    }
    btn_MatchCamPosition = vek_GetGadgetAs<vek_TButton>("matchoptionscampanel/btn_camposition");
    lbl_CamHeight = vek_GetGadgetAs<vek_TLabel>("matchoptionscampanel/lbl_camheight");
    sld_CamHeight = vek_GetGadgetAs<vek_TSlider>("matchoptionscampanel/sld_camheight");
    lbl_CamAngle = vek_GetGadgetAs<vek_TLabel>("matchoptionscampanel/lbl_camangle");
    sld_CamAngle = vek_GetGadgetAs<vek_TSlider>("matchoptionscampanel/sld_camangle");
    chk_CamPlayer = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscampanel/chk_camplayer");
    cMinCamHeight = CamHeightBound(LoadVariable("Settings/Engine.ini", "cMinCamHeight", 0, 10000));
    cMaxCamHeight = CamHeightBound(LoadVariable("Settings/Engine.ini", "cMaxCamHeight", 0, 10000));
    cMinCamAngle = CamAngleBound(LoadVariable("Settings/Engine.ini", "cMinCamAngle", 1, 9));
    if (sld_CamHeight) {
        sld_CamHeight->SetRange(cMinCamHeight, cMaxCamHeight);
        sld_CamHeight->SetIncrement(1);
    }
    if (sld_CamAngle) {
        // The upper end is fixed at 9, which reaches the engine as a camr of 90.
        sld_CamAngle->SetRange(cMinCamAngle, 9);
        sld_CamAngle->SetIncrement(1);
    }
    sld_Options_BallCursor = vek_GetGadgetAs<vek_TSlider>("matchoptionscursorspanel/sld_ballcursor");
    sld_Options_TeammateCursor = vek_GetGadgetAs<vek_TSlider>("matchoptionscursorspanel/sld_teammatecursor");
    btn_Options_PlayerNames = vek_GetGadgetAs<vek_TButton>("matchoptionscursorspanel/btn_playernames");
    btn_Radar = vek_GetGadgetAs<vek_TButton>("matchoptionscursorspanel/btn_radar");
    chk_Options_ReceiverAssist = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscontrolpanel/chk_receiverassist");
    chk_Options_AutoPass = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscontrolpanel/chk_autopass");
    chk_Options_ManualMovement = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscontrolpanel/chk_manualmovement");
    chk_Options_ManualKicks = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscontrolpanel/chk_manualkicks");
    chk_Options_DribblingAdvanced = vek_GetGadgetAs<vek_TCheckBox>("matchoptionscontrolpanel/chk_dribblingadvanced");
    // A plain reset rather than ClearCapture, which would write to the button remembered from
    // before this lookup.
    gCapture = {};
}

void AddMatchOptionsDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    constexpr int kAction = vek_EventGadgetAction;
    std::vector<TDispatchRow> rows = {
        DispatchRow(kSelect, btn_MatchControls, true, [](TFixture*) { ButtonControlChange(0); }),
        DispatchRow(kSelect, btn_MatchCamPosition, true, [](TFixture*) { ButtonMatchCamPosition(); }),
        DispatchRow(kAction, sld_CamHeight, true, [](TFixture*) { MatchOptionsCam(); }),
        DispatchRow(kAction, sld_CamAngle, true, [](TFixture*) { MatchOptionsCam(); }),
        DispatchRow(kAction, chk_CamPlayer, true, [](TFixture*) { MatchOptionsCam(); }),
        DispatchRow(kAction, sld_Options_BallCursor, false, [](TFixture*) { MatchOptionsCursors(); }),
        DispatchRow(kAction, sld_Options_TeammateCursor, false, [](TFixture*) { MatchOptionsCursors(); }),
        DispatchRow(kSelect, btn_Radar, true, [](TFixture*) { ButtonMatchRadar(); }),
        DispatchRow(kSelect, btn_Options_PlayerNames, true, [](TFixture*) { ButtonMatchPlayerNames(); }),
        DispatchRow(kAction, chk_Options_ReceiverAssist, true, [](TFixture*) { MatchOptionsReceiverAssist(); }),
        DispatchRow(kAction, chk_Options_AutoPass, true, [](TFixture*) { MatchOptionsAutoPass(); }),
        DispatchRow(kAction, chk_Options_ManualMovement, true, [](TFixture*) { MatchOptionsManualMovement(); }),
        DispatchRow(kAction, chk_Options_ManualKicks, true, [](TFixture*) { MatchOptionsManualKicks(); }),
        DispatchRow(kAction, chk_Options_DribblingAdvanced, true,
                    [](TFixture*) { MatchOptionsDribblingAdvanced(); }),
    };
    // The handler copies the number, because the loop variable no longer exists when a button is
    // pressed.
    for (int which = 1; which <= 9; ++which)
        rows.push_back(DispatchRow(kSelect, *kBindings[size_t(which - 1)].button, true,
                                   [which](TFixture*) { ButtonControlChange(which); }));
    AddDispatchRows(rows);
}

int SetUpScreen_MatchOptions()
{
    vek_SetScreen("matchoptionsscreen", 1);
    AppLog("SetUpScreen_MatchOptions");
    SetUpSlider(sld_Options_SoundFX, 0, 100, OpVolumeFX, 1);
    SetUpSlider(sld_Options_Music, 0, 100, OpVolumeMusic, 1);
    Show(btn_MatchPlay, true);
    Show(btn_MatchHelp, true);
    for (vek_TButton* b : {btn_MatchQuit, btn_MatchOptions, btn_MatchReplay, btn_MatchRematch}) Show(b, false);
    AppLog("Set Cam Sliders");
    // The camera sliders start from the stored columns, not from the engine's camy and camr.
    if (sld_CamHeight) sld_CamHeight->SetValue(Option("camheight"));
    if (sld_CamAngle) sld_CamAngle->SetValue(Option("camangle"));
    // Shows or hides the sliders just filled, depending on the camera direction, and saves the
    // engine's options as well.
    CheckCamControls();
    AppLog("Do UpdateGlobalJoyDevice");
    UpdateGlobalJoyDevice();
    // Reads the controller type and the bindings from the table, so calling this whole setup again
    // is enough to show a changed control.
    RefreshControlGadgets();
    AppLog("Set Up Sliders");
    // Also drains the camera sliders' events: entering changes no camera.
    SetUpSlider(sld_Options_BallCursor, 0, 100, Option("opmatchballcursor"), 1);
    SetUpSlider(sld_Options_TeammateCursor, 0, 100, Option("opmatchteammatecursor"), 1);
    UpdateCameraButton();
    UpdatePlayerNameButton();
    UpdateRadarButton();
    TMessageTip::DoTip("CMESSAGETIP_MATCHOPTIONS");
    return 0;
}

int MatchOptionsComplete()
{
    // Leaving the screen abandons a waiting capture without storing anything. If it stayed active,
    // UpdateControlCapture would go on taking the GUI's events on the match screen.
    ClearCapture();
    Show(btn_MatchOptions, true);
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    const int type = e->FixtureMatchType();
    // A match of type 8 offers Quit only while challenge_time is above 0, and this function does
    // not show Replay for it.
    if (type == 8) {
        if (e->challenge_time > 0) Show(btn_MatchQuit, true);
    } else {
        Show(btn_MatchReplay, true);
        Show(btn_MatchQuit, true);
    }
    // The options screen has shown Play and Help, so they must be hidden again wherever they do
    // not belong. Below type 6, a half of 0 hides both and gives a quick match its Rematch button;
    // from type 6 on, Help is hidden and Play stays.
    if (type < 6) {
        Show(btn_MatchHelp, true);
        if (e->half == 0) {
            Show(btn_MatchPlay, false);
            if (e->quickmatch != 0) Show(btn_MatchRematch, true);
            Show(btn_MatchHelp, false);
        }
    } else {
        Show(btn_MatchHelp, false);
    }
    e->SaveMatchOptions();
    vek_SetScreen("matchscreen", 1);
    MatchView().UpdateScreenMatch(*e);
    return 0;
}

int ButtonControlChange(int which)
{
    if (which == 0) {
        // Cycles the type, stores it and refreshes the devices.
        ControllerSettings().ButtonControlChange(0);
        return SetUpScreen_MatchOptions();
    }
    // The type is read from the table on each press, so a type that was cycled a moment ago
    // already counts.
    const char* column = BindingColumn(which, Option("joytype"));
    // A control that this type does not use starts no capture; the screen is only refreshed.
    if (!column) {
        UpdateGlobalJoyDevice();
        return SetUpScreen_MatchOptions();
    }
    // Waits frame by frame in UpdateControlCapture; the button shows the prompt.
    FlushKeys();
    // Emptying the input queues keeps an earlier press or click from being taken for the new
    // binding.
    FlushMouse();
    FlushJoy(-1);
    gCapture.active = true;
    gCapture.column = column;
    // The first letter of the column tells the device: jbtn_shoot waits for a joystick button,
    // btn_shoot for a key. A new column name has to keep to this.
    gCapture.joystick = column[0] == 'j';
    gCapture.started = ControlCaptureClock()();
    AppLog("GetNewControl: " + std::string(column));
    // The caption is saved before the prompt overwrites it, so that ClearCapture can bring it
    // back.
    if (vek_TButton* b = *kBindings[size_t(which - 1)].button; b && b->gLabel) {
        gCapture.button = b;
        gCapture.caption = b->gLabel->GetText();
        b->SetText(Text(gCapture.joystick ? "MO_PRESSBUTTON" : "MO_PRESSKEY"));
    }
    return 0;
}

bool ControlCaptureActive() { return gCapture.active; }

bool UpdateControlCapture()
{
    // Each call does one frame's polling. True means the capture is still waiting; false means
    // either that none was pending or that this call ended it.
    if (!gCapture.active) return false;
    // No other gadget answers while the capture waits.
    while (vek_PollEvent() != 0) {
    }
    const int key = NextKeyPress();
    // Tested before the device is looked at, so Escape cancels a joystick capture too and can
    // never itself be bound to a control.
    if (key == kEsc) {
        EndCapture(false, 0);
        return false;
    }
    if (gCapture.joystick) {
        int pressed = -1;
        // The loop does not stop at the first hit, so the highest button held wins: with 2 and 5
        // down, 5 is stored. Keys other than Escape are ignored while a joystick button is
        // awaited.
        for (int b = 0; b < kJoyButtons; ++b)
            if (ControlCaptureJoyButton()(b)) pressed = b;
        if (pressed >= 0) {
            EndCapture(true, pressed);
            return false;
        }
    } else if (key > 0) {
        EndCapture(true, key);
        return false;
    }
    // On a timeout a keyboard binding keeps its old key, because store is false, while a joystick
    // binding is overwritten with -1.
    if (ControlCaptureClock()() - gCapture.started > kCaptureTimeoutMs) {
        // A joystick binding that timed out stands for no button.
        EndCapture(gCapture.joystick, -1);
        return false;
    }
    return true;
}

// Returns a reference to a static function object, so a caller can put another clock in its place.
// The start time and the later reading must come from the same clock, so it should not be
// exchanged during a capture.
std::function<int()>& ControlCaptureClock()
{
    static std::function<int()> clock = [] { return MilliSecs(); };
    return clock;
}

// Replaceable in the same way as the clock. While a joystick capture waits, it is asked for
// buttons 0 to 14 on each poll.
std::function<bool(int)>& ControlCaptureJoyButton()
{
    static std::function<bool(int)> down = [](int button) { return JoyDown(button, 0); };
    return down;
}

int UpdateGlobalJoyDevice()
{
    ControllerSettings().UpdateGlobalJoyDevice();
    return 0;
}

int RefreshControlGadgets()
{
    AppLog("Refresh control gadgets");
    const int type = Option("joytype");
    // An unknown type leaves the gadgets untouched; the check also keeps the index into captions
    // within its four entries.
    if (type < kKeyboard || type > kKeyboardMouse) return 0;
    const std::array<const char*, 4> captions = {"Keyboard", "JoyPad", "Mouse", nullptr};
    if (btn_MatchControls)
        btn_MatchControls->SetText(captions[size_t(type)] ? Text(captions[size_t(type)])
                                                          : Text("Keyboard") + "+" + Text("Mouse"));
    const bool keys = type == kKeyboard || type == kKeyboardMouse;
    const bool mouse = type == kMouse || type == kKeyboardMouse;
    for (int which = 1; which <= 9; ++which) {
        const TBindingRow& row = kBindings[size_t(which - 1)];
        // This has to agree with BindingColumn: a dimmed button is one for which that function
        // returns nullptr. Type 3 leaves the directions and Call bright and dims Shoot, Pass, Lob
        // and Sprint.
        const bool usable = which <= 4 ? keys : which == kCall ? type != kMouse : !mouse;
        SetGadgetAlpha(*row.button, usable ? 1.0f : 0.5f);
        // Stays empty where the type has no key or button to name, such as the directions on a
        // joystick. The empty text is still written, which removes what the previous type had left
        // there.
        std::string label;
        if (which <= 4) {
            if (keys) label = KeyName(Option(row.key));
        } else if (type == kKeyboard) {
            label = KeyName(Option(row.key));
        } else if (type == kJoystick) {
            label = Text("JoyButton") + " " + std::to_string(Option(row.joy));
        }
        SetLabel(*row.label, label);
    }
    // Has to follow the loop, which has just written empty texts to these five labels for both
    // mouse types.
    if (mouse) {
        const std::string m = Text("Mouse");
        SetLabel(lbl_MatchControls_Shoot, m + " 1 + " + m + " 2");
        SetLabel(lbl_MatchControls_Pass, m + " 1");
        SetLabel(lbl_MatchControls_Lob, m + " 2");
        SetLabel(lbl_MatchControls_Call, m + " 3 / " + KeyName(Option("btn_call")));
        SetLabel(lbl_MatchControls_Sprint, Text("Mouse Cursor"));
    }
    return 0;
}

int ButtonMatchCamPosition()
{
    if (!matchengine) return 0;
    int& d = matchengine->camdirection;
    // In team mode the step from 1 to 2 is turned into 0 by CheckCamControls, so the button only
    // alternates between 0 and 1. That correction must come before MatchOptionsCam updates the
    // camera.
    if (d >= 0 && d <= 2) d = (d + 1) % 3;
    CheckCamControls();
    return MatchOptionsCam();
}

int MatchOptionsCam()
{
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    // A height of 25 on the slider becomes a camy of 2500, and an angle of 3 a camr of 30. A
    // missing gadget leaves the engine's value alone.
    if (sld_CamHeight) e->camy = static_cast<float>(sld_CamHeight->GetValue() * 100);
    if (sld_CamAngle) e->camr = static_cast<float>(sld_CamAngle->GetValue() * 10);
    if (chk_CamPlayer) e->TrackPlayer = chk_CamPlayer->GetState();
    // The camera is updated before the display is drawn, so the change can be seen while the
    // slider is still being used.
    MatchView().UpdateCamera(*e, 1);
    DoDisplay(1);
    return 0;
}

// More than a display check: it can change camdirection, and with an engine present each call also
// saves the match options.
int CheckCamControls()
{
    AppLog("CheckCamControls");
    TMatchEngine* e = matchengine;
    if (!e) return 0;
    // The player camera exists only when the user plays his own footballer.
    if (e->teammode != 0 && e->camdirection == 2) e->camdirection = 0;
    // Everything is shown first and then hidden case by case, so the sliders come back when the
    // camera leaves direction 2. That direction hides all five gadgets, while team mode alone
    // hides just the check box.
    for (vek_TGadget* g : std::initializer_list<vek_TGadget*>{lbl_CamHeight, lbl_CamAngle, sld_CamHeight,
                                                               sld_CamAngle, chk_CamPlayer})
        Show(g, true);
    if (e->teammode != 0) Show(chk_CamPlayer, false);
    SetCycleText(btn_MatchCamPosition, e->camdirection, kCameraTexts);
    if (e->camdirection == 2)
        for (vek_TGadget* g : std::initializer_list<vek_TGadget*>{lbl_CamHeight, lbl_CamAngle, sld_CamHeight,
                                                                   sld_CamAngle, chk_CamPlayer})
            Show(g, false);
    e->SaveMatchOptions();
    return 0;
}

int UpdateCameraButton()
{
    AppLog("UpdateCameraButton");
    if (!matchengine) return 0;
    SetCycleText(btn_MatchCamPosition, matchengine->camdirection, kCameraTexts);
    if (chk_CamPlayer) chk_CamPlayer->SetState(matchengine->TrackPlayer);
    return 0;
}

int MatchOptionsCursors()
{
    // Without its slider a cursor keeps the stored value, so the write below puts the same number
    // back.
    const int ball = sld_Options_BallCursor ? sld_Options_BallCursor->GetValue() : Option("opmatchballcursor");
    const int mate =
        sld_Options_TeammateCursor ? sld_Options_TeammateCursor->GetValue() : Option("opmatchteammatecursor");
    WriteOption("opmatchballcursor", ball);
    WriteOption("opmatchteammatecursor", mate);
    // Applies the new strengths at once; this and the stored columns need no running engine.
    TGameObject::UpdateCursorAlphas(ball, mate);
    return 0;
}

int ButtonMatchRadar() { return StepCycle(&TMatchEngine::radarsize, kRadarTexts.size(), "radarsize", UpdateRadarButton); }

int UpdateRadarButton() { return UpdateCycleButton("UpdateRadarButton", btn_Radar, &TMatchEngine::radarsize, kRadarTexts); }

int ButtonMatchPlayerNames()
{
    return StepCycle(&TMatchEngine::playernames, kNameTexts.size(), "playernames", UpdatePlayerNameButton);
}

int UpdatePlayerNameButton()
{
    return UpdateCycleButton("UpdatePlayerNameButton", btn_Options_PlayerNames, &TMatchEngine::playernames, kNameTexts);
}

// The MatchOptions functions change the engine and the column, while the matching Update functions
// only set the check box from the engine and can be called without side effects on the options.
int MatchOptionsReceiverAssist() { return ToggleAssist(kReceiverAssist); }
int MatchOptionsAutoPass() { return ToggleAssist(kAutoPass); }
int MatchOptionsManualMovement() { return ToggleAssist(kManualMovement); }
int MatchOptionsManualKicks() { return ToggleAssist(kManualKicks); }
int MatchOptionsDribblingAdvanced() { return ToggleAssist(kDribblingAdvanced); }
int UpdateReceiverAssist() { return UpdateAssist(kReceiverAssist); }
int UpdateAutoPass() { return UpdateAssist(kAutoPass); }
int UpdateManualMovement() { return UpdateAssist(kManualMovement); }
int UpdateManualKicks() { return UpdateAssist(kManualKicks); }
int UpdateDribblingAdvanced() { return UpdateAssist(kDribblingAdvanced); }

void RefreshMatchOptionButtons()
{
    UpdateCameraButton();
    UpdateRadarButton();
    UpdatePlayerNameButton();
    UpdateReceiverAssist();
    UpdateAutoPass();
    UpdateManualMovement();
    UpdateDribblingAdvanced();
    UpdateManualKicks();
    // Last, because it may still turn camera direction 2 into 0 in team mode. It then writes the
    // button's text again, so the text set by UpdateCameraButton above does not go stale.
    CheckCamControls();
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists only for the call that initialises it, hence maybe_unused. A gadget pointer
// added to this unit belongs in this list too; otherwise it would still point at a removed gadget
// after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared = vek_ClearOnReset(
    btn_MatchControls, btn_MatchControls_Up, btn_MatchControls_Right, btn_MatchControls_Down, btn_MatchControls_Left,
    btn_MatchControls_Shoot, btn_MatchControls_Pass, btn_MatchControls_Lob, btn_MatchControls_Call,
    btn_MatchControls_Sprint, lbl_MatchControls_Up, lbl_MatchControls_Right, lbl_MatchControls_Down,
    lbl_MatchControls_Left, lbl_MatchControls_Shoot, lbl_MatchControls_Pass, lbl_MatchControls_Lob,
    lbl_MatchControls_Call, lbl_MatchControls_Sprint, chk_Options_ReceiverAssist, chk_Options_AutoPass,
    chk_Options_ManualMovement, chk_Options_ManualKicks, chk_Options_DribblingAdvanced, btn_MatchCamPosition,
    lbl_CamHeight, lbl_CamAngle, sld_CamHeight, sld_CamAngle, chk_CamPlayer, sld_Options_BallCursor,
    sld_Options_TeammateCursor, btn_Options_PlayerNames, btn_Radar);
} // namespace
