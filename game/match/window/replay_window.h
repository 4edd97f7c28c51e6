#pragma once
// The replay viewer in the window: the replay screen "matchreplayscreen"
// with its camera panel, entering it during a match (the menu's replay
// button, F1 or 1 in play), saving the recorded replay once, the viewer's
// frames (state 7), and playing a replay file from the start screen.
#include <functional>
#include <string>

class TFixture;
class vek_TButton;
class vek_TCheckBox;
class vek_TLabel;
class vek_TSlider;

extern vek_TSlider* sld_ReplayCamDirection;
extern vek_TSlider* sld_ReplayCamHeight;
extern vek_TSlider* sld_ReplayCamAngle;
extern vek_TButton* btn_ExitReplay;
extern vek_TButton* btn_SaveReplay;
extern vek_TLabel* lbl_ReplayControls1;
extern vek_TLabel* lbl_ReplayControls2;
extern vek_TLabel* lbl_ReplayControls3;
extern vek_TLabel* lbl_ReplayControls4;
extern vek_TCheckBox* chk_Replay_Names;

// The replay panel's gadgets, looked up once at start-up.
void SetUpReplayScreenGlobals();
void AddReplayDispatchRows();

// Not in a challenge and only with more than 10 recorded frames: every
// object rewinds, state 7, the replay screen. Returns 0.
int ButtonReplay(TFixture* fixture);
// The replay screen: key help, the camera sliders, state 7. Returns 0.
int SetUpScreen_Replay();
// The replay camera takes the sliders' values. Returns 0.
int MatchReplayCam();
// Saves the recorded replay once (the button is dimmed after). Returns 0.
int ButtonMatchSaveReplay();
int ButtonMatchExitReplay();

// During play: F1 or 1 opens the viewer.
void CheckReplayKeys(TFixture* fixture);
// One frame of the viewer (state 7) inside the match's loop.
void ReplayViewerFrame(TFixture* fixture);
// What a viewer frame draws once the frames stepped (now: program time,
// ms): the game objects, the 3D frame, the radar, the word "Replay" and a
// replay file's title, the objects' labels, the flip (tests wrap it).
std::function<void(long long now)>& ReplayFramePass();
// The word "Replay" shows in the first second of every two since start.
bool ReplayWordShown(long long now, long long start);

// Plays the save folder's replay file (name with ".rep") in an engine of
// its own: 0 played, 1 not loaded (the user was told why), 2 the program
// is to quit.
int PlayReplayFile(const std::string& file);
