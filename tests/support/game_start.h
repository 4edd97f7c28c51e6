#pragma once
// The game's own start-up for a window test that runs the game in the test's
// process. After the window with the game's texts, skin and layouts
// (OpenGameWindow), it takes the start-up's steps that follow: the window's
// 3D set-up, the shared fonts and pictures, the composition root (InstallGame: the shell, the
// message box's UI, every screen's set-up hooks and dispatcher rows, the kit
// screen's match day) and every unit's globals in the start-up's include
// order (DefaultIncludes). So a screen whose globals, dispatcher rows or
// set-up the start-up forgot fails that screen's own test. A test replaces a
// port member only after this, through the root's own setters.
// The test program links tvl_start.
#include "app/globals.h"
#include "engine3d/engine_api.h"
#include "game/shell/graphics_window.h"
#include "game/shell/shared_media.h"
#include "start/start_hooks.h"

namespace testsupport {

inline void StartGameInWindow()
{
    e3d::InitEngineModule();
    // The window as the start-up sets it up: 800 x 600, the 3D engine in
    // its context (the menu globe and the models draw there).
    screenW = 800;
    screenH = 600;
    SetUpGraphicsWindow(0);
    LoadSharedFonts();
    LoadSharedImages();
    StartHooks();
    InstallGame();
    MakeIncludedGlobals();
}

} // namespace testsupport
