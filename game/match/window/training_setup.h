#pragma once
// The six set-piece buttons of an outdoor training match's screen (its
// panel shows only for that match): a free kick, a corner or a penalty for
// side 1 or 2, taken when play goes on.

class TMatchEngine;
class vek_TButton;

extern vek_TButton* btn_Training_FreeKick1;
extern vek_TButton* btn_Training_FreeKick2;
extern vek_TButton* btn_Training_Corner1;
extern vek_TButton* btn_Training_Corner2;
extern vek_TButton* btn_Training_Penalty1;
extern vek_TButton* btn_Training_Penalty2;

// Finds the six buttons in the panel and writes their captions.
void SetUpTrainingSetUpButtons();
// Usable (alpha 1) while the ball is in play, when a set piece can be
// given; dimmed to 0.5 while it is dead.
void UpdateTrainingSetUpButtons(const TMatchEngine& engine);
// Their rows of the dispatch table: each asks the running match for its
// set piece (nothing without a match).
void AddTrainingSetUpDispatchRows();
