#include "game/shell/graphics_window.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/text.h"
#include "engine3d/engine_api.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"

bool SetUpGraphicsWindow(int window)
{
    if (window < 0 || window > 3) return false;
    const bool full = window == 1;
    AppLog("Graphics window: " + IntToText(screenW) + " x " + IntToText(screenH) + (full ? ", full screen" : ""));
    if (!Graphics(screenW, screenH, full ? OpBitDepth : 0, OpHertz, GRAPHICS_BACKBUFFER)) {
        AppLog("Could not open the graphics window", LOG_ERROR);
        return false;
    }
    // The drawable takes its new size at the next swap: show one frame first.
    SetClsColor(0, 0, 0);
    Cls();
    Flip(0);
    ResetDrawState();
    // The 3D engine takes the same context at the same size.
    e3d::Graphics3D(screenW, screenH, full ? OpBitDepth : 0, window, OpHertz);
    // The engine switches its 3D states on in the shared context; the menus
    // draw with the 2D layer's own until a 3D frame takes them.
    Refresh2DState();
    return true;
}
