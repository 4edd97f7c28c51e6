#pragma once
// The new-player wizard: entered from the start screen's New button, seven
// screens walked in the order 1, 2, 3, 7, 6, 4, 5 with a check before each
// step on, Back to the screen as it was left, and the finish into a new
// career.
#include <string>

class vek_TButton;

extern vek_TButton* btn_Fwd;
extern vek_TButton* btn_Back;

// The Back / Forward bar and screen 1's gadgets.
void SetUpNewPlayerGlobals();

// Enters the wizard: screen 7's sliders once, then screen 1 (which makes
// the new career's database and the preview).
int ButtonNewGame();
int ButtonForward();
int ButtonBack();

// The checks; 1 when the user may go on. They colour the field labels
// white, red (missing) or blue (corrected).
int DetailsOk1();
int DetailsOk2();
int DetailsOk3();
int DetailsOk4();
int DetailsOk5();
int DetailsOk6();
int DetailsOk7();

// The point allowances of an age item (0..6: aged 15..21); another item
// keeps them.
void SetNewPlayerAllowances(int ageItem);

// The wizard's rows of the program's dispatcher, and the preview freed when
// the program quits a career from a wizard screen.
void AddNewPlayerDispatchRows();
