#pragma once
// The pitch and ball window tests: a real window with the 3D engine, the
// built data folder, and a frame rendered through the match camera.
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/render/overlay2d.h"
#include "game/match/core/match_globals.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace pitchwindow {

constexpr int kW = 400, kH = 300;

// Opens the window and the engine, points the folders at the built data
// and a save folder, and makes the match camera as the start-up does.
inline void Open(const testsupport::TempDir& save)
{
    ASSERT_TRUE(Graphics(kW, kH, 0, 60));
    e3d::InitEngineModule();
    e3d::Graphics3D(kW, kH, 0, 2, 60);
    gAppLoc = testsupport::dataDir();
    gSaveLoc = save.str();
    SetUpMatchEngineGlobals();
}

inline PixmapPtr Render()
{
    e3d::TOverlay2D::End2D();
    SetViewport(0, 0, kW, kH);
    e3d::CameraViewport(camera_match, 0, 0, kW, kH);
    e3d::RenderWorld();
    e3d::TOverlay2D::Begin2D();
    return GrabPixmap(0, 0, kW, kH);
}

} // namespace pitchwindow
