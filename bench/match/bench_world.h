#pragma once
// A headless 3D world for the match benchmarks: the null backend, an empty
// world, the footballer model loaded afresh from the built data folder, and
// 10 ms steps.
#include "app/program_constants.h"
#include "app/volumes.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "platform/system.h"

inline void StartBenchWorld()
{
    SetNullBackend(true);
    e3d::TGlobal::InitEngineModule();
    e3d::TGlobal::ClearWorld(1, 1, 1);
    ResetPlayerModel();
    gAppLoc = TVL_DATA_DIR;
    cUpdatesPerSec = 100;
}
