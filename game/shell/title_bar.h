#pragma once
// The title bar shared by the career screens: the progress title (money,
// free time or energy), the title buttons packed against its right end, the
// navigation button of the shown screen dimmed; and the user's money.
#include "game/model/user_cash.h"

#include <string>

class vek_TButton;
class vek_TComboBox;
class vek_TProgressBar;

// Called at the end of every screen switch. Returns 0.
int SetUpTitleBar();
// kind 0 money, 1 free time, 2 energy; another kind changes nothing. Returns 0.
int UpdateProgressTitle(int kind);

// A screen's navigation button (dimmed while it is shown) and progress title
// (-1 none, 0 money, 1 free time, 2 energy); the casino and the screens
// without a button add theirs. A later entry for a screen replaces it.
void AddTitleBarScreen(const std::string& screen, vek_TButton** button, int progressKind);
// The selection combos of the person and club screens, shown on those two
// screens only (they come with those screens).
void SetTitleBarSelectionCombos(vek_TComboBox** nation, vek_TComboBox** club, vek_TComboBox** person,
                                vek_TComboBox** clubAction);
// The traffic-light colour of a value bar by its value: green above 90,
// otherwise red turning to yellow, (255, value x 2.55 truncated, 0).
struct TProgressRgb {
    int r = 0, g = 0, b = 0;
};
TProgressRgb ProgressColourOf(int value);
// Colours a bar by its own value (null: skipped). Returns 0.
int SetProgressColour(vek_TProgressBar* bar);
