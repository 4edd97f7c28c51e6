#pragma once
// The part of every program's composition root that needs no window: world
// access, the season loop, and the day loop with its host and match day. torvalo-sim and the tests call it alone; the game
// calls it from InstallShell and then adds the services that need a window.
#include "game/career/career_day_loop.h"

// host nullptr: a headless TCareerDayLoopHost; matchDay nullptr: the day
// loop's text-mode match day. Safe to call again (the last call wins).
void InstallLogicServices(TCareerDayLoopHost* host = nullptr, TDayLoopMatchDay* matchDay = nullptr);
