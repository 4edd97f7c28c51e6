#pragma once
// The game's graphics window: the settings window's window, resized (or put
// in full screen) to the chosen mode. The one OpenGL context stays, so
// everything loaded before keeps working.

// window: 1 full screen at screenW x screenH, OpBitDepth, OpHertz; 0 a window
// of that size; 2 and 3 (the automatic and scaled-window modes) a window as
// well. Any other value changes nothing. False when no window could be made.
bool SetUpGraphicsWindow(int window);
