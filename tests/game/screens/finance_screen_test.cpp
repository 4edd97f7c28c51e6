// The finance screen on a small career: the spending sliders, the weekly
// budget, the shop and the lifestyle rating.
#include "app/locale.h"
#include "game/life/relationships.h"
#include "game/life/weekly_finances.h"
#include "game/model/user_cash.h"
#include "life_screen_support.h"

#include <cmath>
#include <tuple>

namespace {

class FinanceScreenTest : public LifeScreenTest {
protected:
    void spend(int family, int friends, int girlfriend, int lifestyle, int charity)
    {
        db.Execute("UPDATE finances SET spendfamily = ?, spendfriends = ?, spendgirlfriend = ?, spendlifestyle = ?, "
                   "spendcharity = ? WHERE id = ?",
                   family, friends, girlfriend, lifestyle, charity, kUser);
    }
    std::vector<int> stored()
    {
        std::vector<int> out;
        for (const char* c : {"spendfamily", "spendfriends", "spendgirlfriend", "spendlifestyle", "spendcharity"})
            out.push_back(finance(c));
        return out;
    }
    static std::vector<int> sliders()
    {
        return {sld_Spend_Family->GetValue(), sld_Spend_Friends->GetValue(), sld_Spend_Girlfriend->GetValue(),
                sld_Spend_Lifestyle->GetValue(), sld_Spend_Charity->GetValue()};
    }
    void open()
    {
        ResetSpendTotal();
        vek_SetScreen("financescreen", 1);
        SetUpScreen_Finances();
    }
    // Picks a shop row by item id in the category shown.
    void pick(int item)
    {
        const int r = tbl_Shop->FindData(item);
        ASSERT_GE(r, 0) << item;
        tbl_Shop->SelectItem(r);
        DiscardGuiEvents();
    }
};

TEST_F(FinanceScreenTest, RaisingOneSliderLowersTheOthersInTurn)
{
    setRelation(Relation::Girlfriend, 60);
    spend(0, 20, 20, 20, 20);
    open();
    ASSERT_EQ(sliders(), (std::vector<int>{0, 20, 20, 20, 20}));
    EXPECT_EQ(sld_Spend_Girlfriend->gAlpha, 1.0f);

    // The user drags family to 50: 30 too many, taken a step at a time from
    // friends, girlfriend, lifestyle and charity, friends first.
    sld_Spend_Family->SetValue(50);
    dispatch();
    EXPECT_EQ(sliders(), (std::vector<int>{50, 12, 12, 13, 13}));
    EXPECT_EQ(stored(), (std::vector<int>{50, 12, 12, 13, 13}));
    EXPECT_EQ(lbl_Spend_Friends->GetText(), "12%");
    EXPECT_EQ(prg_Spend_Total->GetValue(), 100);

    // A move that leaves the total as stored writes nothing.
    db.Execute("UPDATE finances SET spendcharity = 49 WHERE id = ?", kUser);
    sld_Spend_Family->SetValue(50);
    dispatch();
    EXPECT_EQ(finance("spendcharity"), 49);
    // A real change is stored.
    sld_Spend_Charity->SetValue(3);
    dispatch();
    EXPECT_EQ(stored(), (std::vector<int>{50, 12, 12, 13, 3}));
}

TEST_F(FinanceScreenTest, WithoutAGirlfriendHerSliderIsDimmedAtZero)
{
    spend(10, 10, 25, 10, 10);
    open();
    EXPECT_EQ(sld_Spend_Girlfriend->GetValue(), 0);
    EXPECT_EQ(sld_Spend_Girlfriend->gAlpha, 0.5f);
    EXPECT_EQ(finance("spendgirlfriend"), 0);
    EXPECT_EQ(lbl_Spend_Girlfriend->GetText(), "0%");

    // A drag on the dimmed slider is ignored: it goes back to 0, nothing stored.
    sld_Spend_Girlfriend->SetValue(30);
    dispatch();
    EXPECT_EQ(sld_Spend_Girlfriend->GetValue(), 0);
    EXPECT_EQ(finance("spendgirlfriend"), 0);

    // A new girlfriend makes it usable.
    setRelation(Relation::Girlfriend, 60);
    CheckGirlfriendSpendSlider();
    EXPECT_EQ(sld_Spend_Girlfriend->gAlpha, 1.0f);
    sld_Spend_Girlfriend->SetValue(30);
    dispatch();
    EXPECT_EQ(finance("spendgirlfriend"), 30);
}

TEST_F(FinanceScreenTest, WeeklyBudgetRows)
{
    db.Execute("UPDATE personcontract SET wage = 2000 WHERE id = ?", kUser);
    db.Execute("UPDATE finances SET shirtsales = 40 WHERE id = ?", kUser);
    sign(1, 5200); // 100 a week
    setOwned(9, 1);   // a car of 18000: 9000 owned, 90 a week
    setOwned(24, 2);  // two studio flats of 95000: 950 a week
    setRelation(Relation::Girlfriend, 60);
    spend(10, 10, 10, 10, 10);
    open();

    ASSERT_EQ(tbl_Finances->CountItems(), 9);
    const std::vector<std::vector<std::string>> expected = {
        {"Wage", money(2000), ""},
        {"Sponsorship", money(100), ""},
        {"Shirt Sales (40)", money(200), ""},
        {"Living Costs (2)", "", money(200)},
        {"Property Costs (2)", "", money(950)},
        {"Vehicle Costs (1)", "", money(90)},
        {"Stable Costs (0)", "", money(0)},
        {"Children (0)", "", money(0)},
        {"Total", money(2300), money(1240)},
    };
    for (int r = 0; r < 9; ++r) EXPECT_EQ(row(tbl_Finances, r), expected[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(lbl_FinancesBalance->GetText(), "Weekly Balance: " + money(1060));
    // 50 % of the balance is spent.
    EXPECT_EQ(lbl_SpendTotal2->GetText(), money(530));
    EXPECT_EQ(lbl_SaveTotal2->GetText(), money(530));

    // A week in deficit: the balance is negative, nothing to spend or save.
    db.Execute("UPDATE personcontract SET wage = 0 WHERE id = ?", kUser);
    db.Execute("UPDATE finances SET shirtsales = 0 WHERE id = ?", kUser);
    SetUpPanel_Finance();
    EXPECT_EQ(lbl_FinancesBalance->GetText(), "Weekly Balance: " + money(100 - 1040));
    EXPECT_EQ(lbl_SpendTotal1->GetText(), "Spend: ");
    EXPECT_EQ(lbl_SpendTotal2->GetText(), money(0));
    EXPECT_EQ(lbl_SaveTotal2->GetText(), money(0));
}

// The panel's "Save" is what the Friday settlement then pays into the cash
// (no shirts sold, no vehicle: what the settlement leaves out), however the
// percentages divide the surplus; "Spend" is the rest of the balance.
TEST_F(FinanceScreenTest, TheSaveFigureIsWhatTheWeeksSettlementPays)
{
    struct Case {
        int wage;
        bool girlfriend;
        int family, friends, partner, lifestyle, charity;
    };
    const Case cases[] = {
        {1054, false, 10, 10, 0, 5, 5},  // 1002 less 30 %: 701.4, once shown as 702
        {2107, true, 7, 13, 3, 9, 11},   // 1897 less 43 % with her share
        {333, false, 0, 0, 0, 0, 0},     // nothing spent
        {4999, false, 50, 50, 0, 0, 0},  // everything spent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        db.Execute("UPDATE personcontract SET wage = ? WHERE id = ?", c.wage, kUser);
        setRelation(Relation::Girlfriend, c.girlfriend ? 60 : 0);
        spend(c.family, c.friends, c.partner, c.lifestyle, c.charity);
        setCash(500);
        open();
        const std::string save = lbl_SaveTotal2->GetText();
        const long long balance = c.wage - c.wage / 20 * (c.girlfriend ? 2 : 1);
        DoWeeklyFinances();
        EXPECT_EQ(save, money(GetCash() - 500));
        EXPECT_EQ(lbl_SpendTotal2->GetText(), money(balance - (GetCash() - 500)));
    }
}

TEST_F(FinanceScreenTest, BudgetPanelPlacedByScreen)
{
    struct Case {
        const char* screen;
        int x, y;
    };
    for (const Case& c : {Case{"financescreen", 10, 70}, Case{"contractscreen", 535, 70},
                          Case{"incidentscreen", 540, 70}}) {
        const auto at = FinancePanelPosition(c.screen);
        ASSERT_TRUE(at) << c.screen;
        EXPECT_EQ(*at, (std::pair{c.x, c.y})) << c.screen;
    }
    EXPECT_FALSE(FinancePanelPosition("homescreen"));
    // On the finance screen it stands there, beside the layout's offset.
    pan_Finances->PositionGadget(300, 300);
    open();
    EXPECT_EQ(static_cast<int>(pan_Finances->gX), gOffSetX + 10);
    EXPECT_EQ(static_cast<int>(pan_Finances->gY), gOffSetY + 70);
}

TEST_F(FinanceScreenTest, ShopBuysAndSells)
{
    open();
    // The category steps 1, 2, 3 and back to 1.
    std::vector<int> types;
    for (int i = 0; i < 4; ++i) {
        types.push_back(gShopItemType);
        ButtonShopItemType();
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 1}));
    ButtonShopItemType();
    EXPECT_EQ(lbl_ShopTitle->GetText(), "Gym Equipment");
    EXPECT_EQ(tbl_Shop->CountItems(), 8);

    // Buying without the money: refused, nothing changes.
    setCash(2000);
    pick(42); // a treadmill of 2500
    lifeUi.answers = {1};
    ButtonShopItemBuy();
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_NOFUNDS"}));
    EXPECT_EQ(owned(42), 0);
    EXPECT_EQ(GetCash(), 2000);
    // With it: paid and owned.
    setCash(3000);
    lifeUi.messages.clear();
    pick(42);
    ButtonShopItemBuy();
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_SHOP_PURCHASECHECK", "CMESSAGE_SHOP_PURCHASED"}));
    EXPECT_EQ(owned(42), 1);
    EXPECT_EQ(GetCash(), 500);
    // Answering No buys nothing.
    lifeUi.messages.clear();
    lifeUi.answers = {0};
    pick(44);
    ButtonShopItemBuy();
    EXPECT_EQ(owned(44), 0);

    // Sale prices: a vehicle at half its value, property at its full value.
    db.Execute("UPDATE shopitems SET value = 20000 WHERE id = 9");
    db.Execute("UPDATE shopitems SET value = 300000 WHERE id = 27");
    struct Sale {
        int type, item, price;
    };
    for (const Sale& s : {Sale{1, 9, 10000}, Sale{2, 27, 300000}}) {
        gShopItemType = s.type;
        UpdateShopPanel();
        setOwned(s.item, 1);
        setCash(0);
        UpdateShopPanel();
        lifeUi.messages.clear();
        pick(s.item);
        ButtonShopItemSell();
        EXPECT_EQ(lifeUi.messages.at(0).key, "CMESSAGE_SHOP_SELLCHECK");
        EXPECT_EQ(lifeUi.messages.at(0).amount, s.price);
        EXPECT_EQ(GetCash(), s.price);
        EXPECT_EQ(owned(s.item), 0);
        // Not owned any more: nothing to sell.
        lifeUi.messages.clear();
        pick(s.item);
        ButtonShopItemSell();
        EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_SHOP_NOTOWNED"}));
        EXPECT_EQ(GetCash(), s.price);
    }

    // No row chosen: both buttons only refresh.
    lifeUi.messages.clear();
    UpdateShopPanel();
    ASSERT_EQ(tbl_Shop->SelectedItem(), -1);
    ButtonShopItemBuy();
    ButtonShopItemSell();
    EXPECT_TRUE(lifeUi.messages.empty());
}

TEST_F(FinanceScreenTest, LifestyleBandsAndRating)
{
    struct Band {
        float rating;
        const char* key;
    };
    const Band bands[] = {
        {0, "lifestyle_Frugal"},          {4.99f, "lifestyle_Frugal"},       {5, "lifestyle_Ordinary"},
        {9.99f, "lifestyle_Ordinary"},    {10, "lifestyle_Unremarkable"},    {20, "lifestyle_Refined"},
        {30, "lifestyle_Ostentatious"},   {45, "lifestyle_Rich"},            {60, "lifestyle_Elegant"},
        {70, "lifestyle_Extravagant"},    {80, "lifestyle_Lavish"},          {90, "lifestyle_Excessive"},
        {98.99f, "lifestyle_Excessive"},  {99, "lifestyle_SuperStar"},
    };
    for (const Band& b : bands) EXPECT_EQ(LifestyleBandKey(b.rating), b.key) << b.rating;

    // Nothing owned: the least share, 2, so the meter x 0.5 + 1.
    setRelation(Relation::Lifestyle, 14);
    open();
    EXPECT_EQ(prg_Lifestyle->GetValue(), 8);
    EXPECT_EQ(lbl_Lifestyle->GetText(), "Ordinary");
    EXPECT_EQ(lbl_Lifestyle_Assets1->GetText(), "Total Assets:");

    // A catalogue worth nothing gives a number, not NaN.
    for (auto [owned, catalogue, share] : {std::tuple{0LL, 0LL, 2.0f}, std::tuple{5LL, 1LL, 100.0f},
                                           std::tuple{50LL, 200LL, 50.0f}, std::tuple{1LL, 10000LL, 2.0f}})
        EXPECT_EQ(LifestyleShare(owned, catalogue), share) << owned << "/" << catalogue;
    db.Execute("DELETE FROM shopitems");
    SetUpPanel_Lifestyle();
    EXPECT_FALSE(std::isnan(LifestyleRating(14, 0, 0)));
    EXPECT_EQ(prg_Lifestyle->GetValue(), 8);

    // The island and the club: sums past 32 bits; everything owned, meter
    // 100: rating 100, achievement 45, once.
    TShopItem::SetUpShopDatabase();
    db.Execute("UPDATE shopitems SET owned = 1");
    setRelation(Relation::Lifestyle, 100);
    setCash(2000000000);
    SetUpPanel_Lifestyle();
    EXPECT_EQ(prg_Lifestyle->GetValue(), 100);
    EXPECT_EQ(lbl_Lifestyle->GetText(), "SuperStar");
    EXPECT_GT(awarded(45), 0);
    const long long assets = 2000000000LL + TShopItem::GetValueOfItemsOwned(1) + TShopItem::GetValueOfItemsOwned(2);
    EXPECT_GT(assets, 2147483647LL);
    EXPECT_EQ(lbl_Lifestyle_Assets2->GetText(), money(assets));
    const int day = awarded(45);
    SetUpPanel_Lifestyle();
    EXPECT_EQ(awarded(45), day);
}

} // namespace
