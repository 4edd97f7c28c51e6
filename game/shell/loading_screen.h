#pragma once
// The loading screen's progress bar, which long jobs (the day loop, a match
// day, career creation) show while they run. Redraws are throttled by time:
// a job that reports progress many times a second does not wait for a frame
// each time.
#include <string>

// Switches to "loadingscreen" (remembering the screen shown), sets the bar
// (no bar for 0 and 1; "Please Wait" becomes its language text), draws a
// frame when due, and goes back to the remembered screen for 0 and above 99.
// Returns 0.
int ShowLoadingProgress(int percent, const std::string& text);

// The least time between two redraws of the bar (milliseconds); a redraw
// also needs a new percentage, and switching screens always redraws.
inline constexpr int kProgressRedrawMillis = 40;
// The screen that the loading screen returns to.
const std::string& ProgressReturnScreen();
