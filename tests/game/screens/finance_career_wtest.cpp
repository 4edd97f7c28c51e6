// From the home screen to the finance screen in a real window: the budget
// table filled, a spending slider dragged with the mouse, and a treadmill
// bought from the shop through the message box.
#include "life_window_support.h"

namespace {

class FinanceCareerWindow : public LifeWindowTest {
protected:
    FinanceCareerWindow() : LifeWindowTest("Torvalo finance career test") {}
};

TEST_F(FinanceCareerWindow, BudgetSliderAndShop)
{
    startCareer("Finances");
    db.Execute("UPDATE finances SET cash = 100000 WHERE id = ?", PlayerId);

    click(middle(btn_Finances));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "financescreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_EQ(tbl_Finances->CountItems(), 9);
    {
        const gamewindow::Shot shot = screenshot("finance_career_wtest");
        ASSERT_TRUE(shot.ok());
        // The budget rows carry text: the captions and the wage.
        const int tx = pan_Finances->gX + static_cast<int>(tbl_Finances->gX);
        const int ty = pan_Finances->gY + static_cast<int>(tbl_Finances->gY) + 20;
        EXPECT_GT(darkPixels(shot, tx, ty, 230, 150), 100);
    }

    // The family slider dragged to the right.
    ASSERT_EQ(sld_Spend_Family->GetValue(), 0);
    vek_TPanel* panel = sld_Spend_Family->GetPanel();
    const int barX = panel->gX + sld_Spend_Family->gStart + 7;
    const int barY = panel->gY + static_cast<int>(sld_Spend_Family->gY + sld_Spend_Family->gH / 2);
    drag({barX, barY}, {barX + 50, barY});
    for (int i = 0; i < 3; ++i) frame();
    const int family = sld_Spend_Family->GetValue();
    EXPECT_GT(family, 10);
    EXPECT_EQ(lbl_Spend_Family->GetText(), std::to_string(family) + "%");
    EXPECT_EQ(count("SELECT spendfamily FROM finances WHERE id = " + std::to_string(PlayerId)), family);

    // Change Category twice: the gym; a click on the treadmill, Buy, Yes.
    click(middle(btn_Shop_ItemType));
    click(middle(btn_Shop_ItemType));
    ASSERT_EQ(gShopItemType, 3);
    const int row = tbl_Shop->FindData(42);
    ASSERT_GE(row, 0);
    click(cell(tbl_Shop, row, 0, 20));
    ASSERT_EQ(tbl_Shop->SelectedItem(), row);
    const std::string cashBefore = prg_Title->gText;
    // The purchase check, then the notice of the purchase.
    clickInModalBoxes([] { return btn_MessageBox_Yes; });
    click(middle(btn_Shop_ItemBuy));
    ASSERT_TRUE(framesUntil([&] {
        return count("SELECT owned FROM shopitems WHERE id = 42") == 1 && bMessageBoxIsUp == 0;
    }, 600));
    stopModalClicks();
    EXPECT_EQ(count("SELECT cash FROM finances WHERE id = " + std::to_string(PlayerId)), 100000 - 2500);
    EXPECT_NE(prg_Title->gText, cashBefore);
    EXPECT_EQ(vek_ScreenName(), "financescreen");
}

} // namespace
