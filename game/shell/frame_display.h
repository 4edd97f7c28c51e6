#pragma once
// Every loop that shows something draws its frame through DoDisplay: the
// program clock, the music, the background or the 3D scene by screen and
// engine status, the GUI, the overlays and the screen messages, a
// screenshot on request, then the flip.
#include <memory>
#include <string>

namespace e3d {
class TEntity;
}

class vek_TButton;

// flip 1 shows the frame; 0 leaves the flip to the caller. Returns 0, or the
// match weather's result while a match is drawn.
int DoDisplay(int flip);
// The 3D part of a frame by engine status. Returns 0.
int Do3D();
// The 2D background of the current screen in the blend mode. Returns 0.
int DrawBackground(int blend);
// One credits line as a screen message every 5 seconds (start screen).
int DoCredits();
// Frames per second, memory and clock on the bottom line (debug mode).
int DoFPS();
// "MEMORY: " and the bytes the program holds, with thousands separators.
std::string GetMem();
// The figure of GetMem for a byte count ("1,234,567").
std::string GroupThousands(long long bytes);
// Game seconds per fixed update step.
float GetGameSpeed();
// A 3D camera's zoom for a horizontal field of view in degrees. Returns 0.
int SetCameraFOV(const std::shared_ptr<e3d::TEntity>& camera, float fov);

// The screenshot file for the next shot: the first free
// folder + "Screenshot_" + n + ".jpg", counting n from 1; empty when all are taken.
std::string NextScreenshotPath(const std::string& folder);
// Writes the back buffer as drawn so far (the whole window) to the next
// free screenshot file of the save folder. True when written.
bool SaveScreenShot();
// Whether the screenshot key (F5 or 5) is held or was pressed since the last
// question: a tap that begins and ends within one slow frame counts too.
bool ScreenshotKeyPressed();

// Tool tips of the image buttons from the language (once, after the
// language and the gadgets). Other screens add their buttons.
int SetToolTips();
// Sets every button a tool tip names to null: their gadgets went with the
// GUI (vek_GUI::Reset), so nothing reaches them through a tool tip.
void ForgetToolTipButtons();
void AddToolTip(vek_TButton** button, const std::string& key);

// Scale 1, colour, alpha, blend and font (1 small, 2 medium, 3 large).
void SetFrameDrawing(int r, int g, int b, float alpha, int blend, int font);
