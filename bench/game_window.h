#pragma once
// The game's window for the benchmarks that draw a game scene: 800 x 600
// with the 3D engine on it, opened once for the program (under Xvfb for
// Mesa's software GL). False when no window could be opened.
#include "app/globals.h"
#include "engine3d/engine_api.h"
#include "platform/platform.h"

inline bool OpenGameWindow()
{
    static const bool open = [] {
        if (!Graphics(800, 600, 0, 60)) return false;
        screenW = 800;
        screenH = 600;
        e3d::InitEngineModule();
        e3d::Graphics3D(800, 600, 0, 2, 60);
        return true;
    }();
    return open;
}
