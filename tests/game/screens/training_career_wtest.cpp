// From the home screen to the training screen in a real window: the health
// bars and the dimmed gym machines, a workout on the owned treadmill and an
// indoor training resolved without play (3D training off), each checked in
// the career database.
#include "app/program_constants.h"
#include "game/screens/person_panels.h"
#include "game/screens/training_screen.h"
#include "game/worldcore/db_helpers.h"
#include "life_window_support.h"

#include <algorithm>
#include <cstdlib>

namespace {

class TrainingCareerWindow : public LifeWindowTest {
protected:
    TrainingCareerWindow() : LifeWindowTest("Torvalo training career test") {}
    void SetUp() override
    {
        LifeWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The tuning of the shipped Settings/Engine.ini (the start-up reads it).
        cGymProgression1 = 0.5f;
        cGymProgression2 = 1.0f;
        cGymEnergyCost1 = 10;
        cGymEnergyCost2 = 20;
        cGymTimeCost1 = 10;
        cGymTimeCost2 = 20;
    }
    float stored(const char* column, const char* table)
    {
        return GetDatabaseFloat(column, table, PlayerId);
    }
    // The mean colour of a box of a screenshot.
    static gamewindow::Rgb mean(const gamewindow::Shot& shot, int x0, int y0, int w, int h)
    {
        long r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                r += c.r;
                g += c.g;
                b += c.b;
            }
        const long n = static_cast<long>(w) * h;
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }
    static int distance(const gamewindow::Rgb& a, const gamewindow::Rgb& b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Left edge strip of a gadget (clear of its caption), in window pixels.
    static gamewindow::Rgb edge(const gamewindow::Shot& shot, vek_TGadget* g)
    {
        const auto [cx, cy] = middle(g);
        const int x = cx - static_cast<int>(g->gW) / 2 + 3;
        return mean(shot, x, cy - 3, 4, 6);
    }
};

TEST_F(TrainingCareerWindow, GymWorkoutAndIndoorTraining)
{
    startCareer("Training");
    // Training matches not played in 3D (new careers play them so): the
    // indoor training below is resolved at once.
    db.Execute("UPDATE gameoptions SET optraining3D = 0 WHERE id = 1");
    db.Execute("UPDATE shopitems SET owned = 1 WHERE id = 42");
    db.Execute("UPDATE personhealth SET energy = 100, freetime = 100, injurylength = 0 WHERE id = ?", PlayerId);
    const float paceBefore = stored("paceF", "person");

    click(middle(btn_Training));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "trainingscreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_EQ(btn_Gym_Pace1->gAlpha, 1.0f);
    ASSERT_EQ(btn_Gym_Pace2->gAlpha, 0.5f);
    {
        const gamewindow::Shot shot = screenshot("training_career_wtest");
        ASSERT_TRUE(shot.ok());
        // The energy bar is full and green (the traffic light above 90).
        const auto [ex, ey] = middle(prg_PersonHealth_Energy);
        const gamewindow::Rgb bar = mean(shot, ex - 100, ey - 2, 30, 4);
        EXPECT_GT(bar.g, 150);
        EXPECT_LT(bar.r, 120);
        // A dimmed machine stands out from its panel half as much as an
        // owned one: it is drawn at alpha 0.5.
        const auto [px, py] = middle(btn_Gym_Pace1);
        const gamewindow::Rgb panel = mean(shot, px - 4, py - 20, 8, 4);
        const int owned = distance(edge(shot, btn_Gym_Pace1), panel);
        const int dimmed = distance(edge(shot, btn_Gym_Pace2), panel);
        ASSERT_GT(owned, 30);
        EXPECT_GT(dimmed, owned * 0.3);
        EXPECT_LT(dimmed, owned * 0.7);
    }

    // A workout on the treadmill: the message, more pace, less energy.
    clickInModalBoxes([] { return btn_MessageBox_Yes; });
    click(middle(btn_Gym_Pace1));
    ASSERT_TRUE(framesUntil([&] { return stored("paceF", "person") > paceBefore && bMessageBoxIsUp == 0; }, 600));
    stopModalClicks();
    EXPECT_NEAR(stored("paceF", "person"), std::min(100.0f, paceBefore + cGymProgression1), 1e-3);
    const float energyAfterGym = stored("energy", "personhealth");
    EXPECT_LT(energyAfterGym, 100.0f);
    EXPECT_LT(stored("freetime", "personhealth"), 100.0f);
    EXPECT_EQ(vek_ScreenName(), "trainingscreen");

    // Indoor training: 3D training is off, so it is resolved at once.
    const float shootingBefore = stored("shootingF", "person");
    const float passingBefore = stored("passingF", "person");
    clickInModalBoxes([] { return btn_MessageBox_Yes; });
    click(middle(btn_Training_Indoor));
    ASSERT_TRUE(framesUntil([&] {
        return stored("shootingF", "person") > shootingBefore && bMessageBoxIsUp == 0;
    }, 600));
    stopModalClicks();
    EXPECT_GT(stored("passingF", "person"), passingBefore);
    EXPECT_LT(stored("energy", "personhealth"), energyAfterGym);
    EXPECT_EQ(vek_ScreenName(), "trainingscreen");
}

} // namespace
