// The start-up units of the match actors ("TBall", "TPlayer") in a real
// window: the cone, dome, cone colours, footballer and player arrow are
// loaded, none of them shows, and each draws once shown.
#include "app/applog.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/global.h"
#include "game/shell/actor_models.h"
#include "platform/platform.h"
#include "start/start_hooks.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kClear[3] = {10, 20, 30};

// Pixels of the frame that are not the clear colour.
int Drawn()
{
    e3d::TOverlay2D::End2D();
    SetViewport(0, 0, 400, 300);
    e3d::RenderWorld();
    e3d::TOverlay2D::Begin2D();
    PixmapPtr shot = GrabPixmap(0, 0, 400, 300);
    int n = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const uint32_t p = ReadPixel(shot, x, y);
            if (std::abs(int(p >> 16 & 255) - kClear[0]) + std::abs(int(p >> 8 & 255) - kClear[1]) +
                    std::abs(int(p & 255) - kClear[2]) > 12)
                ++n;
        }
    return n;
}

int GreenPixels()
{
    PixmapPtr shot = GrabPixmap(0, 0, 400, 300);
    int n = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const uint32_t p = ReadPixel(shot, x, y);
            if ((p >> 8 & 255) > 150 && (p >> 16 & 255) < 60 && (p & 255) < 60) ++n;
        }
    return n;
}

} // namespace

TEST(MatchActorsStartUp, ObjectsAreMadeHiddenAndDrawWhenShown)
{
    SetAppTitle("Match actors");
    ASSERT_TRUE(Graphics(400, 300, 0, 60));
    e3d::InitEngineModule();
    e3d::TGlobal::Graphics3D(400, 300, 0, 2, 60);
    gAppLoc = testsupport::dataDir();
    testsupport::TempDir save;
    gSaveLoc = save.str();
    std::string log;
    AppLogMode(1, [&log](const std::string& line) { log += line + "\n"; });
    int ran = 0;
    for (const auto& unit : DefaultIncludes())
        if ((unit.name == "TBall" || unit.name == "TPlayer") && unit.makeGlobals) {
            unit.makeGlobals();
            ++ran;
        }
    ASSERT_EQ(ran, 2);
    ASSERT_TRUE(conemesh && domemesh && playermesh && playercursor)
        << log;
    AppLogMode(0);
    ASSERT_TRUE(texConeRed && texConeBlue && texConeGreen);

    // A camera above the origin, looking down at where they all are.
    e3d::CameraPtr cam = e3d::CreateCamera();
    e3d::CameraClsColor(cam, kClear[0], kClear[1], kClear[2]);
    e3d::PositionEntity(cam, 0, 400, -1);
    e3d::EntityPtr aim = e3d::CreatePivot();
    e3d::PointEntity(cam, aim);
    EXPECT_EQ(Drawn(), 0) << "an object of the start-up shows";

    // Each draws once shown, so the empty frame meant hidden.
    for (const e3d::EntityPtr& e : {conemesh, domemesh, playermesh}) {
        e3d::ShowEntity(e);
        e3d::ScaleEntity(e, 5, 5, 5);
        EXPECT_GT(Drawn(), 20);
        e3d::HideEntity(e);
    }
    // The arrow is green and lies flat: seen from above it shows whole.
    e3d::ShowEntity(playercursor);
    EXPECT_GT(Drawn(), 100);
    EXPECT_GT(GreenPixels(), 100);
    e3d::ClearWorld(1, 1, 1);
    EndGraphics();
}
