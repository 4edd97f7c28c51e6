// A footballer in a real window: made from a person as a match makes him,
// he is drawn standing (taller than wide) and in another pose after 100
// steps of his run.
#include "app/applog.h"
#include "app/program_constants.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/render/overlay2d.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/model/person.h"
#include "platform/platform.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kW = 400, kH = 300;
constexpr int kClear[3] = {10, 20, 30};

struct Shot {
    PixmapPtr pixels;
    int count = 0, left = kW, right = -1, top = kH, bottom = -1;
};

bool Drawn(uint32_t p)
{
    return std::abs(int(p >> 16 & 255) - kClear[0]) + std::abs(int(p >> 8 & 255) - kClear[1]) +
               std::abs(int(p & 255) - kClear[2]) > 12;
}

Shot Take()
{
    e3d::TOverlay2D::End2D();
    SetViewport(0, 0, kW, kH);
    e3d::RenderWorld();
    e3d::TOverlay2D::Begin2D();
    Shot s;
    s.pixels = GrabPixmap(0, 0, kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (Drawn(ReadPixel(s.pixels, x, y))) {
                ++s.count;
                s.left = std::min(s.left, x), s.right = std::max(s.right, x);
                s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
            }
    return s;
}

int Differing(const Shot& a, const Shot& b)
{
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += Drawn(ReadPixel(a.pixels, x, y)) != Drawn(ReadPixel(b.pixels, x, y));
    return n;
}

} // namespace

TEST(PlayerWindow, AFootballerStandsAndRuns)
{
    SetAppTitle("Footballer");
    ASSERT_TRUE(Graphics(kW, kH, 0, 60));
    e3d::InitEngineModule();
    e3d::TGlobal::Graphics3D(kW, kH, 0, 2, 60);
    gAppLoc = testsupport::dataDir();
    testsupport::TempDir save;
    gSaveLoc = save.str();
    cUpdatesPerSec = 100;
    {
        TMatchEngine engine; // the shipped Engine.ini
        TPerson person;
        person.m_Id = 4242;
        person.m_LastName = "Window";
        person.m_SelectionNo = 7;
        person.m_Height = 183;
        person.m_Weight = 78;
        person.m_AbPaceF = 60, person.m_AbAccelerationF = 55, person.m_AbStrengthF = 50;
        TPlayer& p = *TPlayer::Create(person, 0);
        p.m_team = 1;
        e3d::ShowEntity(p.mesh);
        e3d::EntityAlpha(p.mesh, 1);
        e3d::RotateEntity(p.mesh, 0, 90.0f - float(p.m_facing), 0);

        // Standing, seen from the side at about one and a half body heights.
        p.MyAnimSeq = p.CANIM_STAND;
        p.DoAnim();
        e3d::UpdateWorld(MatchClock().GameSpeed());
        const float h = p.m_height * engine.cShrinkage;
        e3d::CameraPtr cam = e3d::CreateCamera();
        e3d::CameraClsColor(cam, kClear[0], kClear[1], kClear[2]);
        e3d::PositionEntity(cam, 0, h * 0.5f, -1.6f * h);
        const Shot standing = Take();
        ASSERT_GT(standing.count, 200) << "he is drawn";
        const int tall = standing.bottom - standing.top, wide = standing.right - standing.left;
        EXPECT_GT(tall, wide) << "standing: " << wide << " x " << tall;

        // 100 steps of the run: an injured footballer above the run speed
        // runs, each run chained to the next by the step's choice.
        person.m_MatchInjured = 1;
        p.vecVelocity.X = 0.2;
        for (int i = 0; i < 100; ++i) {
            p.DoAnim();
            e3d::UpdateWorld(MatchClock().GameSpeed());
        }
        ASSERT_EQ(e3d::AnimSeq(p.mesh), p.CANIM_RUN);
        const Shot running = Take();
        EXPECT_GT(running.count, 200);
        EXPECT_GT(Differing(standing, running), 100) << "another pose";
        TGameObject::FreeObjectsAll();
    }
    ResetPlayerModel();
    e3d::ClearWorld(1, 1, 1);
    EndGraphics();
}
