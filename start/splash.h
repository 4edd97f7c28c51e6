#pragma once
// Splash screens and the credits.
#include <string>

// Shows the picture (an "incbin::" name or a data-folder path) over the
// whole window: it fades in from black, stays hold milliseconds, and fades
// out. Esc or a left click ends it at once. Returns 0 when the picture
// cannot be loaded (nothing is shown), else 1; a quit request during the
// splash ends the program when the splash ends.
int DoSplashScreen(const std::string& path, int hold);

// The fade's grey level (0..255) at elapsed milliseconds of a splash that
// holds for hold milliseconds: up over the fade-in, 255 while holding, down
// over the fade-out; below 0 once the fade-out is over.
constexpr int kSplashFadeMillis = 850;
int SplashLevel(int elapsed, int hold);

// Fills `credits` from the embedded credits text; a missing text is fatal.
void LoadCredits();
