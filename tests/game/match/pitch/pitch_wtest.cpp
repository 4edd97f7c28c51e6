// The pitch in a real window (Xvfb, Mesa software GL), made by the engine's
// set-up alone: from the default camera above the centre spot the halfway
// line shows over the grass, and a camera behind a goal sees its frame.
#include "game/match/core/match_engine.h"
#include "game/model/fixture.h"
#include "pitch_window_support.h"

#include <GL/glew.h>

#include <cstdlib>

namespace {

using namespace pitchwindow;

constexpr int kGrass[3] = {30, 110, 40};

int Channel(uint32_t p, int shift) { return int(p >> shift & 255); }

bool Grass(uint32_t p)
{
    return std::abs(Channel(p, 16) - kGrass[0]) <= 12 && std::abs(Channel(p, 8) - kGrass[1]) <= 12 &&
           std::abs(Channel(p, 0) - kGrass[2]) <= 12;
}

// A marking over grass: clearly lighter than the grass in every channel.
bool Marking(uint32_t p)
{
    return Channel(p, 16) > kGrass[0] + 40 && Channel(p, 8) > kGrass[1] + 25 && Channel(p, 0) > kGrass[2] + 40;
}

} // namespace

TEST(PitchWindow, TheHalfwayLineAndTheGoalFramesAreDrawn)
{
    testsupport::TempDir save;
    ASSERT_NO_FATAL_FAILURE(Open(save));

    TFixture fixture;
    {
        TMatchEngine engine{TEngineIni::FromLines({"PitchWidth=34", "PitchLength=52"})};
        engine.SetUpEngine(&fixture, 0, 0, 0);
        engine.SetUpPitch();
        // The weather's grass comes later: a grass colour stands in.
        e3d::EntityColor(engine.ground, kGrass[0], kGrass[1], kGrass[2]);

        // From the default camera, 200 units above the centre spot, the
        // halfway line crosses the middle of the picture.
        PixmapPtr shot = Render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        int grass = 0, row = 0, column = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) grass += Grass(ReadPixel(shot, x, y));
        for (int x = 0; x < kW; ++x)
            for (int y = kH / 2 - 3; y <= kH / 2 + 3; ++y)
                if (Marking(ReadPixel(shot, x, y))) {
                    ++row;
                    break;
                }
        for (int y = 0; y < kH; ++y)
            for (int x = kW / 2 - 3; x <= kW / 2 + 3; ++x)
                if (Marking(ReadPixel(shot, x, y))) {
                    ++column;
                    break;
                }
        EXPECT_GT(grass, kW * kH / 2) << "the ground is mostly grass";
        EXPECT_TRUE(row > kW * 3 / 4 || column > kH * 3 / 4)
            << "the halfway line crosses the picture: " << row << " of " << kW << " columns, " << column << " of "
            << kH << " rows";
        if (const char* keep = std::getenv("TVL_KEEP_SHOTS")) SavePixmapPNG(shot, std::string(keep) + "/pitch.png");

        // Behind the penalty spot, looking at the goal: its frame draws.
        e3d::PositionEntity(camera_match, 0, 20, float(engine.GoalLine1 - 120));
        e3d::PointEntity(camera_match, engine.goal1pivot);
        const PixmapPtr withGoal = Render();
        e3d::HideEntity(engine.goal1);
        const PixmapPtr without = Render();
        e3d::ShowEntity(engine.goal1);
        int differ = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differ += ReadPixel(withGoal, x, y) != ReadPixel(without, x, y);
        EXPECT_GT(differ, 200) << "the goal frame draws";
        if (const char* keep = std::getenv("TVL_KEEP_SHOTS")) SavePixmapPNG(withGoal, std::string(keep) + "/goal.png");
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        engine.FreeEngine();
    }
    e3d::ClearWorld(1, 1, 1);
    EndGraphics();
}
