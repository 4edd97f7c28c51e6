#pragma once
// The match options screen ("matchoptionsscreen") reached from the paused
// match: the controller type and its bindings, the camera, the cursors, the
// radar, the names, five assists and the two volumes. Every change is kept
// at once in row 1 of the career's matchoptions (the camera columns through
// the engine's SaveMatchOptions), so a new match starts with them.
//
// A binding is captured without blocking the window: the pressed button
// shows a prompt while frames keep drawing; the next key (or joystick
// button) binds, Esc cancels, and after ten seconds a key capture cancels
// while a joystick capture stores -1 (no button).
#include <functional>

class vek_TButton;
class vek_TCheckBox;
class vek_TLabel;
class vek_TSlider;

extern vek_TButton* btn_MatchControls;
extern vek_TButton *btn_MatchControls_Up, *btn_MatchControls_Right, *btn_MatchControls_Down, *btn_MatchControls_Left,
    *btn_MatchControls_Shoot, *btn_MatchControls_Pass, *btn_MatchControls_Lob, *btn_MatchControls_Call,
    *btn_MatchControls_Sprint;
extern vek_TLabel *lbl_MatchControls_Up, *lbl_MatchControls_Right, *lbl_MatchControls_Down, *lbl_MatchControls_Left,
    *lbl_MatchControls_Shoot, *lbl_MatchControls_Pass, *lbl_MatchControls_Lob, *lbl_MatchControls_Call,
    *lbl_MatchControls_Sprint;
extern vek_TCheckBox *chk_Options_ReceiverAssist, *chk_Options_AutoPass, *chk_Options_ManualMovement,
    *chk_Options_ManualKicks, *chk_Options_DribblingAdvanced;
extern vek_TButton* btn_MatchCamPosition;
extern vek_TLabel *lbl_CamHeight, *lbl_CamAngle;
extern vek_TSlider *sld_CamHeight, *sld_CamAngle;
extern vek_TCheckBox* chk_CamPlayer;
extern vek_TSlider *sld_Options_BallCursor, *sld_Options_TeammateCursor;
extern vek_TButton *btn_Options_PlayerNames, *btn_Radar;

// The camera sliders' bounds from Settings/Engine.ini.
extern int cMinCamHeight, cMaxCamHeight, cMinCamAngle;

// The "MatchOptions" unit of the start-up: the gadgets above, the bounds and
// the sliders' ranges.
void SetUpMatchOptionsGlobals();
// The bounds as the start-up takes them from the settings' values: heights
// clamped to 0..10000, the angle to 1..9, each truncated.
int CamHeightBound(float value);
int CamAngleBound(float value);
void AddMatchOptionsDispatchRows();

int SetUpScreen_MatchOptions();
// Leaving the screen with Play: the menu's buttons for the match's state.
int MatchOptionsComplete();
// 0 the controller type; 1..9 up, right, down, left, shoot, pass, lob, call,
// sprint: starts a capture when the type uses that binding, otherwise the
// screen is only rebuilt.
int ButtonControlChange(int which);
int UpdateGlobalJoyDevice();
int RefreshControlGadgets();
int ButtonMatchCamPosition();
int MatchOptionsCam();
int CheckCamControls();
int UpdateCameraButton();
int MatchOptionsCursors();
int ButtonMatchRadar();
int UpdateRadarButton();
int ButtonMatchPlayerNames();
int UpdatePlayerNameButton();
int MatchOptionsReceiverAssist();
int MatchOptionsAutoPass();
int MatchOptionsManualMovement();
int MatchOptionsManualKicks();
int MatchOptionsDribblingAdvanced();
int UpdateReceiverAssist();
int UpdateAutoPass();
int UpdateManualMovement();
int UpdateManualKicks();
int UpdateDribblingAdvanced();
// The engine's options just loaded: its buttons and check boxes.
void RefreshMatchOptionButtons();

// --- capture of a binding ---------------------------------------------------
bool ControlCaptureActive();
// Once a frame while the match waits in its menu: looks for the key or
// button; returns true while a capture is still waiting (the frame's GUI
// events are then dropped).
bool UpdateControlCapture();
// The capture's clock (MilliSecs) and joystick buttons (JoyDown on port 0);
// tests give their own.
std::function<int()>& ControlCaptureClock();
std::function<bool(int button)>& ControlCaptureJoyButton();
constexpr int kCaptureTimeoutMs = 10000;
