#pragma once
// The graphics window. One window and one OpenGL context live for the whole
// run: opening graphics again at another size resizes the same window, and
// full screen is switched on that window, so images, fonts and textures stay
// valid. The window's logical size (GraphicsWidth x GraphicsHeight) is what
// drawing and the mouse use; in full screen it is scaled to the desktop,
// keeping its aspect.
#include <string>
#include <vector>

struct TGraphicsMode {
    int width = 0, height = 0;
    int depth = 0;    // 16 or 32 (24-bit desktops are reported as 32)
    int hertz = 0;    // 0 when unknown
};

// The modes the display offers, largest first (the display's own order).
// Empty without a display.
std::vector<TGraphicsMode> GraphicsModes();
int CountGraphicsModes();
bool GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz);
// The desktop's current mode.
TGraphicsMode DesktopMode();

// Graphics flags (extras for the 3D renderer; a depth buffer is always made).
enum : int {
    GRAPHICS_BACKBUFFER = 2,
    GRAPHICS_ALPHABUFFER = 4,
    GRAPHICS_DEPTHBUFFER = 8,
    GRAPHICS_STENCILBUFFER = 16,
    GRAPHICS_ACCUMBUFFER = 32,
};

// Opens the window at width x height, or changes the open one: depth 0 is a
// window, any other depth full screen. hertz is a wish only. Returns false
// when no window can be made (the reason goes to the platform log). With the
// null backend it only records the size and returns true.
bool Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
// Closes the window and its context.
void EndGraphics();
bool GraphicsOpen();        // a real window with an OpenGL context
int GraphicsWidth();
int GraphicsHeight();
int GraphicsDepth();
int GraphicsHertz();
bool GraphicsFullScreen();
// Switches between window (false) and full screen (true) at the current size.
void SetGraphicsFullScreen(bool full);

// Shows the back buffer; sync 1 waits for the display's refresh, 0 does not,
// -1 keeps the previous choice. Also processes pending system events.
void Flip(int sync = -1);

// The window's title (also kept before the window opens).
void SetAppTitle(const std::string& title);
std::string AppTitle();
