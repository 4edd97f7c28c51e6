#pragma once
// The user's match in the window: the kit screen (9), the line-up on the
// club screen (1), the match screen paused (3), play in fixed steps (2),
// the end (0) and a rematch (8), each frame drawn once whatever the state.
// Runs inside the caller's frame: the day loop's transaction stays open
// until the match is decided, also when the window is closed mid-match.
#include <functional>
#include <string>

class TFixture;
class TMatchEngine;
class TMatchFrameTimer;
class vek_TButton;
class vek_TPanel;

// The clock the loop reads once a frame (MilliSecs; tests give their own).
std::function<int()>& MatchLoopClock();
// The wait of a press of the match's play button in debug mode or at
// detail 0, so that each press shows in the log apart (Delay; tests give
// their own).
std::function<void(int ms)>& MatchButtonWait();
// What a frame of play draws and polls after its steps: the game objects,
// the 3D frame, the heads-up display, their texts, the flip, the system's
// events (tests wrap it to act between frames).
std::function<void()>& MatchPlayFramePass();

// Plays one match from the kit screen to the end; a rematch starts it over
// inside the call. Returns 0 with the engine freed.
int WindowMatchLoop(TFixture& fixture, int teammode, int quickmatch, int challenge_type);

// The handlers of the match's screens.
int ButtonPlayDuringMatch(TFixture* fixture);
// The question the skip or quit button asks in the engine's kind of match
// (a career match skips to full time, or to the user's coming on when he
// waits on the bench; a quick match, training and a challenge are left),
// and the text its "$file" takes.
struct TMatchLeaveQuestion {
    std::string key, file;
};
TMatchLeaveQuestion MatchLeaveQuestion(const TMatchEngine& engine);
// Skip (a career match: the rest by the text match) or Quit (others).
int ButtonMatchQuit();
int ButtonMatchRematch();
int ButtonMatchViewStats();
// 1 hides the title and navigation buttons and the selectors, 0 shows the
// buttons again, any other value does nothing.
int TitleAndNavPanelHide(int flag);
// 1 remembers the user's injury length; 0 writes the injury news when he
// came in uninjured and is injured now.
int CheckMatchBeforeAndAfter(int flag);

// The steps run and frames drawn by the last match (rematches count anew).
struct TWindowMatchCounts {
    long long steps = 0, playFrames = 0, frames = 0;
};
const TWindowMatchCounts& WindowMatchCounts();
TMatchFrameTimer& WindowMatchTimer();

// The match screen's gadgets made in code: the buttons of the match's
// navigation panel (quit or skip, options, help, replay, rematch).
extern vek_TButton* btn_MatchQuit;
extern vek_TButton* btn_MatchOptions;
extern vek_TButton* btn_MatchHelp;
extern vek_TButton* btn_MatchReplay;
extern vek_TButton* btn_MatchRematch;
extern vek_TPanel* pan_TacticsDisplay;
extern vek_TPanel* pan_TrainingSetUp;

// The "Match" unit of the start-up: the gadgets above.
void SetUpMatchScreenGlobals();
void AddMatchDispatchRows();
// The status, the play button and the match screen's buttons for the shell
// and the headless match.
void InstallWindowMatch();
