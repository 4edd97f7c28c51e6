// The match ball in a real window (Xvfb, Mesa software GL) on the pitch the
// engine sets up: a dropped ball is drawn with its shadow under it and its
// landing marker while it is above 40 units; lower the marker goes.
#include "app/program_constants.h"
#include "game/match/core/match_engine.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "pitch_window_support.h"

#include <GL/glew.h>

namespace {

using namespace pitchwindow;

int Differ(const PixmapPtr& a, const PixmapPtr& b)
{
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) n += ReadPixel(a, x, y) != ReadPixel(b, x, y);
    return n;
}

// Pixels that change when the entity is hidden.
int Drawn(const e3d::EntityPtr& e)
{
    const PixmapPtr shown = Render();
    e3d::HideEntity(e);
    const PixmapPtr hidden = Render();
    e3d::ShowEntity(e);
    return Differ(shown, hidden);
}

} // namespace

TEST(BallWindow, ADroppedBallShowsItsShadowAndLandingMarker)
{
    testsupport::TempDir save;
    ASSERT_NO_FATAL_FAILURE(Open(save));
    cUpdatesPerSec = 100;
    cGameSpeed = 60;
    TFixture fixture;
    {
        TMatchEngine engine{TEngineIni::FromLines({"PitchWidth=34", "PitchLength=52", "cShrinkage=0.5",
                                                   "Gravity=0.5", "Bounce=0.5"})};
        engine.SetUpEngine(&fixture, 0, 0, 0);
        engine.SetUpPitch();
        engine.SetUpCollisions();
        e3d::EntityColor(engine.ground, 120, 120, 120);
        TBall* ball = TBall::Create(1);
        e3d::PositionEntity(ball->mesh, 0, 150, 0);
        // The match options' cursor percentages (no career here).
        TGameObject::UpdateCursorAlphas(50, 50);
        // Seen from behind, the ball and the ground under it apart.
        e3d::PositionEntity(camera_match, 0, 80, -400);
        e3d::EntityPtr aim = e3d::CreatePivot();
        e3d::PositionEntity(aim, 0, 75, 0);
        e3d::PointEntity(camera_match, aim);
        StepMatch(engine);
        TGameObject::DrawAll();
        ASSERT_GT(ball->GetY(), 40.0f);
        EXPECT_EQ(ball->bounce->hide, 0) << "the landing marker shows above 40 units";
        EXPECT_GT(Drawn(ball->shadow), 20) << "the shadow draws";
        EXPECT_GT(Drawn(ball->bounce), 20) << "the landing marker draws";
        EXPECT_GT(Drawn(ball->mesh), 20) << "the ball draws";
        EXPECT_NEAR(e3d::EntityX(ball->shadow), ball->GetX(), 1e-3);
        EXPECT_NEAR(e3d::EntityZ(ball->shadow), ball->GetZ(), 1e-3);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        for (int i = 0; i < 400 && ball->GetY() > 40; ++i) StepMatch(engine);
        TGameObject::DrawAll();
        EXPECT_NE(ball->bounce->hide, 0) << "below 40 units the marker goes";
        engine.FreeEngine();
    }
    e3d::ClearWorld(1, 1, 1);
    EndGraphics();
}
