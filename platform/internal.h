#pragma once
// Shared between the platform layer's own files; not for the rest of the
// program.
#include "platform/system.h"

#include <string>

namespace platform_internal {

// SDL sub-systems, started on first use (never under the null backend).
bool StartSdlVideo();
bool SdlVideoStarted();
bool StartSdlJoystick();
bool StartSdlAudio();

// Pumps SDL's queue into the input state and the system flags.
void PumpSdlEvents();
// The joystick part of the pump.
void HandleJoystickDevices();

// Called by the event pump.
void RaiseSystemEvent(SystemEvent e);
void SetSuspended(bool on);

// Window coordinates (physical pixels of the drawable) to the logical
// graphics size and back.
void WindowToLogical(float wx, float wy, float& lx, float& ly);
void LogicalToWindow(float lx, float ly, float& wx, float& wy);

// The mouse state of the input module (for warping and pointer display).
void SetMousePosition(int x, int y);

// Text helpers that are not yet in app/.
std::string LowerAscii(std::string s);

} // namespace platform_internal

namespace platform_internal {

// The drawable's physical size and where the logical graphics area lies in
// it (in full screen the logical area is scaled and centred).
struct Letterbox {
    int drawableW = 0, drawableH = 0;
    float scale = 1;
    float offsetX = 0, offsetY = 0;   // top-left of the logical area, physical pixels
};
Letterbox CurrentLetterbox();

// True while an OpenGL context is current; the generation changes whenever
// a new context is made, so textures of an old one are known as gone.
bool HaveGL();
int ContextGeneration();

// The drawing layer's answer to a new or resized window.
void GraphicsChanged();

// Takes the window's new size after the window system changed it.
void WindowSizeChanged();

// Mouse helpers of the window.
void WarpMouse(int x, int y);
void ShowSystemPointer(bool on);
void PostGenericKey(int key, bool down);

} // namespace platform_internal
