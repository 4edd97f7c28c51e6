#pragma once
// The main frame loop and the shutdown.
#include <string>

class TFixture;

// One frame until the shell's display takes over: the program clock, the
// music, the main background, the GUI, then the frame is shown (flip 1).
int MinimalDoDisplay(int flip, const std::string& text);
// GUI events until the shell's dispatcher takes over: every queued event is
// dropped (the screens shown so far have no handlers of their own).
int MinimalCheckInput(TFixture* fixture);

// Runs frames until the program is asked to quit, `running` is cleared, or
// Esc is held on the start screen.
void MainLoop();
// Leaves the program: abandoned career files, the exit splash, the 3D world
// and the window. Does not return.
[[noreturn]] void Shutdown();
