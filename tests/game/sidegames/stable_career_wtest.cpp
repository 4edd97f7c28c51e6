// From the home screen to the stable in a real window, by real clicks: the
// runners with their odds, a place added to the stable and a horse bought
// through the message box, the horse entered, a bet on a runner, the race
// run with Play, the result table with the places, and the career's cash
// equal to what went out and came back. Home returns to the home screen.
#include "game/life/horse.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/stable_screen.h"
#include "../screens/life_window_support.h"

namespace {

class StableCareerWindow : public LifeWindowTest {
protected:
    StableCareerWindow() : LifeWindowTest("Torvalo stable career test") {}

    void TearDown() override
    {
        horseengine.reset();
        THorse::list.Drop();
        LifeWindowTest::TearDown();
    }
    int cash() { return count("SELECT cash FROM finances WHERE id = " + std::to_string(PlayerId)); }
    // A real click on a table's row (the first column).
    void clickRow(vek_TTable* table, int row)
    {
        click(cell(table, row, 0, 20));
        ASSERT_EQ(table->SelectedItem(), row);
    }
    // A real click on a button that asks, answered Yes in the box.
    void clickAndAnswerYes(vek_TButton* button, std::function<bool()> done)
    {
        clickInModalBoxes([] { return btn_MessageBox_Yes; });
        click(middle(button));
        ASSERT_TRUE(framesUntil([&] { return done() && bMessageBoxIsUp == 0; }, 600));
        stopModalClicks();
    }
};

TEST_F(StableCareerWindow, BuyEnterBetRaceAndGoHome)
{
    startCareer("Stable");
    db.Execute("UPDATE finances SET cash = 2000000 WHERE id = ?", PlayerId);
    ASSERT_GE(count("SELECT count() FROM horse"), 150);

    click(middle(btn_Stable));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "stablescreen"; }));
    ASSERT_TRUE(horseengine);
    const int field = tbl_StableRunners->CountItems() - 1;
    ASSERT_GE(field, 6);
    EXPECT_NE(tbl_StableRunners->GetText(0, 1).find("/1"), std::string::npos);
    {
        const gamewindow::Shot shot = screenshot("stable_career_wtest");
        ASSERT_TRUE(shot.ok());
        // The runners' rows carry text (light on the rows' colour): names and odds.
        const int tx = pan_StableRace->gX + static_cast<int>(tbl_StableRunners->gX);
        const int ty = pan_StableRace->gY + static_cast<int>(tbl_StableRunners->gY) + 20;
        int light = 0;
        for (int y = ty; y < ty + 100; ++y)
            for (int x = tx; x < tx + 170; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                light += c.r > 220 && c.g > 220 && c.b > 220;
            }
        EXPECT_GT(light, 100);
    }
    const int start = cash();

    // A place in the stable, then a horse for sale: Yes to both.
    clickAndAnswerYes(btn_StableIncrease, [] { return StableSize() == 1; });
    ASSERT_GT(tbl_StableSellers->CountItems(), 0);
    clickRow(tbl_StableSellers, 0);
    const int bought = tbl_StableSellers->GetData(0);
    const int price = THorse::GetValueFunc(bought);
    clickAndAnswerYes(btn_StableBuyHorse, [&] { return tbl_StableOwned->FindData(bought) >= 0; });
    EXPECT_EQ(count("SELECT owned FROM horse WHERE id = " + std::to_string(bought)), 1);
    EXPECT_EQ(cash(), start - kStablePlaceCost - price);

    // Entered in the race; a 25 win bet on the first runner.
    clickRow(tbl_StableOwned, tbl_StableOwned->FindData(bought));
    click(middle(btn_StableRaceHorse));
    ASSERT_TRUE(framesUntil([&] { return tbl_StableRunners->FindData(bought) >= 0; }));
    clickRow(tbl_StableRunners, 0);
    const int favourite = tbl_StableRunners->GetData(0);
    click(middle(btn_StableBet));
    ASSERT_TRUE(framesUntil([&] { return THorse::Find(favourite)->m_BetType == THorse::kWin; }));
    const int stake = 25;
    EXPECT_EQ(cash(), start - kStablePlaceCost - price - stake);

    // Play: the race is run on the course (some hundreds of fixed steps,
    // a few frames each), then the result table shows the places.
    click(middle(btn_StablePlay));
    ASSERT_TRUE(framesUntil([] { return horseengine && horseengine->racestatus == 5; }, 20000));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(tbl_StableRunners->GetText(0, 3), "1");
    EXPECT_EQ(tbl_StableRunners->CountItems(), field + 2);
    const auto mine = THorse::Find(bought);
    const auto betOn = THorse::Find(favourite);
    const int prize = mine->m_Place <= 3 ? TRaceCourse::kPrizes[mine->m_Place - 1] : 0;
    const int winnings = betOn->Winnings(field + 1);
    EXPECT_EQ(cash(), start - kStablePlaceCost - price - stake + winnings + prize);
    EXPECT_EQ(count("SELECT raceno FROM racedata WHERE id = 1"), raceno + 1);
    screenshot("stable_career_wtest_result");

    // Home.
    click(middle(btn_StableHome));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    EXPECT_FALSE(horseengine);
}

} // namespace
