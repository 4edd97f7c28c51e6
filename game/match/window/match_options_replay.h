#pragma once
// The replay viewer's camera strip ("matchreplaycampanel" on
// "matchreplayscreen"): its gadgets, the key help, and the replay camera
// taken from its three sliders. The viewer itself sets the screen up when
// a replay starts and runs the dispatcher in its frames.
class vek_TButton;
class vek_TCheckBox;
class vek_TLabel;
class vek_TSlider;

extern vek_TSlider *sld_ReplayCamDirection, *sld_ReplayCamHeight, *sld_ReplayCamAngle;
extern vek_TButton *btn_ExitReplay, *btn_SaveReplay;
extern vek_TLabel *lbl_ReplayControls1, *lbl_ReplayControls2, *lbl_ReplayControls3, *lbl_ReplayControls4;
extern vek_TCheckBox* chk_Replay_Names;

// Part of the "MatchOptions" unit of the start-up (after the camera bounds).
void SetUpReplayCamGlobals();
void AddReplayCamDispatchRows();

// Shows the strip with the replay camera as it was (clamped by the
// sliders), then starts the replay camera from the match camera; the
// sliders' posted events later bring the camera to what they show.
int SetUpScreen_Replay();
int MatchReplayCam();
