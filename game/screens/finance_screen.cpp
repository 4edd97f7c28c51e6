/*
 * Fills the finance screen and carries out what the player does on it: sharing out the weekly
 * surplus, and buying and selling shop items. SetUpFinancesGlobals must look up the gadgets first;
 * SetUpScreen_Finances then loads the sliders from the player's finances row and rebuilds the
 * panels from the database. A slider move goes from its dispatch row to CheckSpendTotal, which
 * trims the other sliders, stores all five and redraws the budget through UpdateFinanceSliders.
 * The shop buttons change the category or the stock held; a purchase or sale ends by setting up
 * the whole screen again. The gadget pointers, gShopItemType and gSavedSpendTotal are the state
 * these functions share.
 */
#include "game/screens/finance_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/life/relationships.h"
#include "game/life/weekly_finances.h"
#include "game/model/achievement.h"
#include "game/model/currency.h"
#include "game/model/shop_item.h"
#include "game/model/sponsor.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <array>
#include <cmath>

vek_TSlider* sld_Spend_Family = nullptr;
vek_TSlider* sld_Spend_Friends = nullptr;
vek_TSlider* sld_Spend_Girlfriend = nullptr;
vek_TSlider* sld_Spend_Lifestyle = nullptr;
vek_TSlider* sld_Spend_Charity = nullptr;
vek_TLabel* lbl_Spend_Family = nullptr;
vek_TLabel* lbl_Spend_Friends = nullptr;
vek_TLabel* lbl_Spend_Girlfriend = nullptr;
vek_TLabel* lbl_Spend_Lifestyle = nullptr;
vek_TLabel* lbl_Spend_Charity = nullptr;
vek_TProgressBar* prg_Spend_Total = nullptr;
vek_TPanel* pan_Finances = nullptr;
vek_TTable* tbl_Finances = nullptr;
vek_TLabel* lbl_FinancesBalance = nullptr;
vek_TLabel* lbl_SpendTotal1 = nullptr;
vek_TLabel* lbl_SpendTotal2 = nullptr;
vek_TLabel* lbl_SaveTotal1 = nullptr;
vek_TLabel* lbl_SaveTotal2 = nullptr;
vek_TLabel* lbl_ShopTitle = nullptr;
vek_TTable* tbl_Shop = nullptr;
vek_TButton* btn_Shop_ItemType = nullptr;
vek_TButton* btn_Shop_ItemBuy = nullptr;
vek_TButton* btn_Shop_ItemSell = nullptr;
vek_TPanel* pan_Sponsors = nullptr;
vek_TTable* tbl_Sponsors = nullptr;
vek_TLabel* lbl_SponsorsTotal = nullptr;
vek_TProgressBar* prg_Lifestyle = nullptr;
vek_TLabel* lbl_Lifestyle = nullptr;
vek_TLabel* lbl_Lifestyle_Cash1 = nullptr;
vek_TLabel* lbl_Lifestyle_Vehicles1 = nullptr;
vek_TLabel* lbl_Lifestyle_Properties1 = nullptr;
vek_TLabel* lbl_Lifestyle_Assets1 = nullptr;
vek_TLabel* lbl_Lifestyle_Cash2 = nullptr;
vek_TLabel* lbl_Lifestyle_Vehicles2 = nullptr;
vek_TLabel* lbl_Lifestyle_Properties2 = nullptr;
vek_TLabel* lbl_Lifestyle_Assets2 = nullptr;

int gShopItemType = 1;

namespace {

// Stands for "nothing stored yet". No sum of the sliders comes near it, so the next
// CheckSpendTotal finds a difference and stores. Totals are whole numbers small enough for a float
// to hold exactly, so comparing with == is reliable here.
constexpr float kNoTotal = -999999.0f;
// The total of the sliders as last stored.
float gSavedSpendTotal = kNoTotal;

// The five sliders in the order of their indexes 1..5 and their columns.
struct TSpendSlider {
    // Addresses of the global pointers, not the pointers themselves: the table is built while
    // those are still null, and SetUpFinancesGlobals fills them in later. Reading through the
    // address gives the gadget of the moment.
    vek_TSlider** slider;
    vek_TLabel** label;
    const char* column;
};
// The position here is the slider's index less one, and the dispatch rows pass that index as a
// bare number, so a reordered table needs the same change in AddFinanceDispatchRows. The column
// name serves both for loading a share and for storing it.
const std::array<TSpendSlider, 5> kSpend = {{
    {&sld_Spend_Family, &lbl_Spend_Family, "spendfamily"},
    {&sld_Spend_Friends, &lbl_Spend_Friends, "spendfriends"},
    {&sld_Spend_Girlfriend, &lbl_Spend_Girlfriend, "spendgirlfriend"},
    {&sld_Spend_Lifestyle, &lbl_Spend_Lifestyle, "spendlifestyle"},
    {&sld_Spend_Charity, &lbl_Spend_Charity, "spendcharity"},
}};

// A slider the layout does not have counts as 0, so sums and labels need no null checks of their
// own.
int SliderValue(const vek_TSlider* slider)
{
    return slider ? slider->GetValue() : 0;
}

std::string Money(long long amount)
{
    return TCurrency::GetString(OpCurrency, amount);
}

// lang-keys
const char* ShopTitleKey(int type)
{
    // Type 1 has no case of its own and takes the default, as does a number outside 1 to 3.
    switch (type) {
    case 2: return "Property";
    case 3: return "Gym Equipment";
    default: return "Vehicles";
    }
}

} // namespace

// Has to run before the screen is set up, since the code below skips a gadget whose pointer is
// null. A path names the panel first and the gadget inside it second, and must match the layout.
void SetUpFinancesGlobals()
{
    AppLog("Include Finances");
    sld_Spend_Family = vek_GetGadgetAs<vek_TSlider>("pan_disposable/sld_family");
    sld_Spend_Friends = vek_GetGadgetAs<vek_TSlider>("pan_disposable/sld_friends");
    sld_Spend_Girlfriend = vek_GetGadgetAs<vek_TSlider>("pan_disposable/sld_girlfriend");
    sld_Spend_Lifestyle = vek_GetGadgetAs<vek_TSlider>("pan_disposable/sld_lifestyle");
    sld_Spend_Charity = vek_GetGadgetAs<vek_TSlider>("pan_disposable/sld_charity");
    lbl_Spend_Family = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_familynum");
    lbl_Spend_Friends = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_friendsnum");
    lbl_Spend_Girlfriend = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_girlfriendnum");
    lbl_Spend_Lifestyle = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_lifestylenum");
    lbl_Spend_Charity = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_charitynum");
    prg_Spend_Total = vek_GetGadgetAs<vek_TProgressBar>("pan_disposable/prg_spendtotal");
    pan_Finances = vek_GetGadgetAs<vek_TPanel>("pan_finances");
    tbl_Finances = vek_GetGadgetAs<vek_TTable>("pan_finances/tbl_finances");
    lbl_FinancesBalance = vek_GetGadgetAs<vek_TLabel>("pan_finances/lbl_total");
    lbl_SpendTotal1 = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_totalspend1");
    lbl_SpendTotal2 = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_totalspend2");
    lbl_SaveTotal1 = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_totalsave1");
    lbl_SaveTotal2 = vek_GetGadgetAs<vek_TLabel>("pan_disposable/lbl_totalsave2");
    lbl_ShopTitle = vek_GetGadgetAs<vek_TLabel>("pan_shop/lbl_title");
    tbl_Shop = vek_GetGadgetAs<vek_TTable>("pan_shop/tbl_shopitems");
    btn_Shop_ItemType = vek_GetGadgetAs<vek_TButton>("pan_shop/btn_itemtype");
    btn_Shop_ItemBuy = vek_GetGadgetAs<vek_TButton>("pan_shop/btn_itembuy");
    btn_Shop_ItemSell = vek_GetGadgetAs<vek_TButton>("pan_shop/btn_itemsell");
    pan_Sponsors = vek_GetGadgetAs<vek_TPanel>("pan_sponsors");
    tbl_Sponsors = vek_GetGadgetAs<vek_TTable>("pan_sponsors/tbl_sponsors");
    lbl_SponsorsTotal = vek_GetGadgetAs<vek_TLabel>("pan_sponsors/lbl_total");
    prg_Lifestyle = vek_GetGadgetAs<vek_TProgressBar>("pan_lifestyle/prg_lifestyle");
    lbl_Lifestyle = vek_GetGadgetAs<vek_TLabel>("pan_lifestyle/lbl_lifestyle");
    lbl_Lifestyle_Cash1 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_cash1");
    lbl_Lifestyle_Vehicles1 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_vehicles1");
    lbl_Lifestyle_Properties1 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_properties1");
    lbl_Lifestyle_Assets1 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_assets1");
    lbl_Lifestyle_Cash2 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_cash2");
    lbl_Lifestyle_Vehicles2 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_vehicles2");
    lbl_Lifestyle_Properties2 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_properties2");
    lbl_Lifestyle_Assets2 = vek_GetGadgetAs<vek_TLabel>("pan_assets/lbl_assets2");
    // Fresh gadgets start with vehicles in the shop and no remembered total, so the first slider
    // move afterwards is stored whatever it adds up to.
    gShopItemType = 1;
    gSavedSpendTotal = kNoTotal;
}

int SetUpScreen_Finances()
{
    SetUpTitleBar();
    // The stored shares go into the sliders before anything is drawn, because UpdateFinanceSliders
    // takes both the percentages and the saved amount from the sliders, not from the database.
    for (const TSpendSlider& s : kSpend)
        SetUpSlider(*s.slider, 0, 50, GetDatabaseInt(s.column, "finances", PlayerId), 1);
    UpdateFinanceSliders();
    UpdateShopPanel();
    SetUpPanel_Lifestyle();
    TSponsor::PopulateTable();
    return 0;
}

// Without this, a new career whose sliders came to the old career's last total, say 40 and 40,
// would look already stored and its shares would not be written.
void ResetSpendTotal()
{
    gSavedSpendTotal = kNoTotal;
}

int CheckSpendTotal(int moved)
{
    // Starts with the slider after the moved one, so the moved one keeps its value. With sliders
    // at 50, 30, 20, 10, 0 and the first one moved, the total of 110 comes down in turns over the
    // second, third and fourth to 50, 26, 17, 7, 0, which makes 100.
    int k = moved + 1;
    // Each pass lowers at most one slider by one step; a guard against a
    // total that cannot come down (no slider left above 0) ends the loop.
    for (int guard = 0; GetFinanceSliderTotal() > 100 && guard < 5 * 101; ++guard) {
        // A move of slider 5 starts k at 6, which fits no slider; that pass changes nothing and
        // the step below wraps k to 1.
        if (k >= 1 && k <= 5 && k != moved) {
            vek_TSlider* slider = *kSpend[static_cast<std::size_t>(k - 1)].slider;
            if (slider && slider->GetValue() > 0) {
                slider->SetValue(slider->GetValue() - 1);
                // Forces the store further down. If the total was 100 before the move and has been
                // trimmed back to 100, it would equal the remembered total although the individual
                // shares have changed.
                gSavedSpendTotal = 0;
            }
        }
        DiscardGuiEvents();
        k = k >= 5 ? 1 : k + 1;
    }
    // Summed afresh, since the loop may have lowered sliders. An unchanged total ends the call
    // here, with no database writes and no redraw of the panel.
    const int total = GetFinanceSliderTotal();
    if (static_cast<float>(total) == gSavedSpendTotal) return 0;
    for (const TSpendSlider& s : kSpend)
        UpdateDatabaseInt("finances", s.column, SliderValue(*s.slider), PlayerId);
    // Comes after the writes, and also redraws the budget panel, so the amounts spent and saved
    // follow the new shares.
    UpdateFinanceSliders();
    gSavedSpendTotal = static_cast<float>(total);
    return 0;
}

// More than a sum: it also redraws the total bar. CheckSpendTotal uses it as its loop condition,
// so the bar follows each step down.
int GetFinanceSliderTotal()
{
    int total = 0;
    for (const TSpendSlider& s : kSpend) total += SliderValue(*s.slider);
    if (prg_Spend_Total) {
        // Green fades as the total grows while red stays full: 0 gives 255 (yellow), 50 gives 127
        // (orange), and 100 gives -0.5, which the cast cuts to 0 (red). The factor just above 2.55
        // makes the green run out at 100.
        prg_Spend_Total->SetColour(255, static_cast<int>(255.0f - static_cast<float>(total) * 2.555f), 0, 1);
        prg_Spend_Total->SetText(std::to_string(total) + "%");
        prg_Spend_Total->SetValue(total);
    }
    return total;
}

int UpdateFinanceSliders()
{
    // Goes first because it may set the girlfriend slider to 0; the labels and the budget panel
    // below then read the corrected value.
    CheckGirlfriendSpendSlider();
    for (const TSpendSlider& s : kSpend) SetLabelText(*s.label, std::to_string(SliderValue(*s.slider)) + "%");
    SetUpPanel_Finance();
    return 0;
}

int CheckGirlfriendSpendSlider()
{
    if (GetRelationship(Relation::Girlfriend) > 0) {
        // Undoes the dimming left from a time without a girlfriend. The slider's value is not
        // touched.
        SetGadgetAlpha(sld_Spend_Girlfriend, 1.0f);
        return 0;
    }
    // Writes when there is a share to remove, or when there is no slider to tell whether there is
    // one. A slider already at 0 costs no write, which matters because this runs on each refresh
    // of the sliders.
    if (SliderValue(sld_Spend_Girlfriend) != 0 || !sld_Spend_Girlfriend)
        UpdateDatabaseInt("finances", "spendgirlfriend", 0, PlayerId);
    if (sld_Spend_Girlfriend) {
        sld_Spend_Girlfriend->SetAlpha(0.5f);
        sld_Spend_Girlfriend->SetValue(0);
        // Pending events are dropped after the value is set here, so that a change made by the
        // program is not handled as a move by the player.
        DiscardGuiEvents();
    }
    SetLabelText(lbl_Spend_Girlfriend, std::to_string(SliderValue(sld_Spend_Girlfriend)) + "%");
    return 0;
}

std::optional<std::pair<int, int>> FinancePanelPosition(const std::string& screen)
{
    if (screen == "financescreen") return std::pair{10, 70};
    if (screen == "contractscreen") return std::pair{535, 70};
    if (screen == "incidentscreen") return std::pair{540, 70};
    return std::nullopt;
}

int SetUpPanel_Finance()
{
    if (pan_Finances) {
        pan_Finances->Show();
        // A screen FinancePanelPosition does not know gives no value, and the panel is shown where
        // it already stands.
        if (const auto at = FinancePanelPosition(vek_ScreenName()))
            pan_Finances->PositionGadget(gOffSetX + at->first, gOffSetY + at->second);
    }
    const long long wage = GetDatabaseInt("wage", "personcontract", PlayerId);
    // The sponsorship total is spread over 52 weeks and the remainder dropped: 100000 a year
    // counts as 1923 a week.
    const long long sponsorship = TSponsor::GetSponsorshipTotal() / 52;
    const long long shirts = GetDatabaseInt("shirtsales", "finances", PlayerId);
    const long long living = GetLivingCosts();
    const long long property = GetPropertyCosts();
    const long long vehicles = GetVehicleCosts();
    const long long stable = GetStableCosts();
    const long long children = GetChildrenCosts();
    // A shirt sold brings in 5. A wage of 1000, sponsorship of 1923 a week and 40 shirts make 1000
    // + 1923 + 200 = 3123. The table's Total row shows this sum beside the costs.
    const long long income = wage + sponsorship + shirts * 5;
    const long long costs = living + property + vehicles + stable + children;
    const long long balance = income - costs;

    if (tbl_Finances) {
        tbl_Finances->ClearItems();
        // Needs no capture because tbl_Finances is a global; it is called just inside this null
        // check. Income rows leave the third cell empty and cost rows the second, which gives two
        // columns of money.
        auto row = [](const std::string& caption, const std::string& in, const std::string& out) {
            tbl_Finances->AddItem({caption, in, out});
        };
        auto count = [](const char* key, long long n) {
            return GetLocaleText(key) + " (" + std::to_string(n) + ")";
        };
        row(GetLocaleText("Wage"), Money(wage), "");
        row(GetLocaleText("Sponsorship"), Money(sponsorship), "");
        row(count("Shirt Sales", shirts), Money(shirts * 5), "");
        // The number in brackets is the people living on the budget: 2 with a girlfriend,
        // otherwise 1. The property and vehicle rows below count the items owned of shop types 2
        // and 1.
        row(count("Living Costs", GetRelationship(Relation::Girlfriend) > 0 ? 2 : 1), "", Money(living));
        row(count("Property Costs", TShopItem::CountItemsOwned(2)), "", Money(property));
        row(count("Vehicle Costs", TShopItem::CountItemsOwned(1)), "", Money(vehicles));
        row(count("Stable Costs", GetDatabaseInt("stablesize", "gamedata", 1)), "", Money(stable));
        row(count("Children", GetNoofChildren()), "", Money(children));
        row(GetLocaleText("Total"), Money(income), Money(costs));
        DiscardGuiEvents();
    }
    SetLabelText(lbl_FinancesBalance, GetLocaleText("finance_Balance") + ": " + Money(balance));

    // Called for its redraw of the total bar; the sum is not needed here.
    GetFinanceSliderTotal();
    // A week that loses money has nothing to share out, so both amounts below become 0, while the
    // balance label above still shows the negative figure.
    const long long base = balance < 0 ? 0 : balance;
    // Saved is what the settlement pays in, worked out as it does (its cut
    // to whole money last); spent is the rest.
    const long long save =
        base > 0 ? static_cast<long long>(SurplusAfterSpending(static_cast<float>(base), SliderValue(sld_Spend_Family),
                                                               SliderValue(sld_Spend_Friends),
                                                               SliderValue(sld_Spend_Lifestyle),
                                                               SliderValue(sld_Spend_Charity),
                                                               SliderValue(sld_Spend_Girlfriend)))
                 : 0;
    // Taken as the difference, so spent and saved add up to the base exactly even after the cut.
    // If 500.5 of 1001 were left over, 500 would be shown as saved and 501 as spent. The shares
    // above are passed with the girlfriend last, unlike the order in kSpend, so they can't be
    // swapped for a loop over that table.
    const long long spend = base - save;
    SetLabelText(lbl_SpendTotal1, GetLocaleText("Spend") + ": ");
    SetLabelText(lbl_SpendTotal2, Money(spend));
    SetLabelText(lbl_SaveTotal1, GetLocaleText("Save") + ": ");
    SetLabelText(lbl_SaveTotal2, Money(save));
    return 0;
}

int UpdateShopPanel()
{
    SetLabelText(lbl_ShopTitle, GetLocaleText(ShopTitleKey(gShopItemType)));
    SetButtonText(btn_Shop_ItemType, GetLocaleText("Change Category"));
    // Refills TShopItem::list with the shown category. The table rows come from that list, and
    // SelectedShopItem later looks the chosen row up through TShopItem, so list and table have to
    // be refreshed together.
    TShopItem::SelectShopItems(gShopItemType);
    if (!tbl_Shop) return 0;
    tbl_Shop->ClearItems();
    for (const auto& item : TShopItem::list)
        tbl_Shop->AddItem({item->m_Name, Money(item->m_Value), std::to_string(item->m_Owned)}, item->m_Id);
    DiscardGuiEvents();
    return 0;
}

int ButtonShopItemType()
{
    // Goes round 1, 2, 3 and back to 1. Testing for 3 or more also brings a number that is too
    // high back to vehicles.
    gShopItemType = gShopItemType >= 3 ? 1 : gShopItemType + 1;
    UpdateShopPanel();
    return 0;
}

namespace {

// Null without a table; both shop buttons then skip the trade and just rebuild the screen.
TShopItem* SelectedShopItem()
{
    return tbl_Shop ? TShopItem::GetSelectedItemFromList(tbl_Shop->SelectedItem()) : nullptr;
}

} // namespace

int ButtonShopItemBuy()
{
    if (TShopItem* item = SelectedShopItem()) {
        // The order counts: the player confirms first, and the cash is asked for only after a yes.
        // The item is added when UpdateCash answers 1; with another answer the stock stays as it
        // was.
        if (Screens().Message("CMESSAGE_SHOP_PURCHASECHECK", "", item->m_Name, item->m_Value) == 1 &&
            UpdateCash(-item->m_Value, 1) == 1) {
            item->m_Owned += 1;
            item->UpdateOwnedInDatabase();
            Screens().DoMessage("CMESSAGE_SHOP_PURCHASED", "", item->m_Name, item->m_Value);
        }
    }
    // Runs whether or not something was bought, so cash, vehicle costs and lifestyle rating are up
    // to date. It selects the shop list anew, so the item pointer above must not be used past this
    // point.
    SetUpScreen_Finances();
    return 0;
}

int ButtonShopItemSell()
{
    if (TShopItem* item = SelectedShopItem()) {
        if (item->m_Owned <= 0) {
            Screens().DoMessage("CMESSAGE_SHOP_NOTOWNED", "", item->m_Name, 0);
        } else {
            // Vehicles (type 1) sell for half their value, rounded down, so one worth 25001 brings
            // 12500. Property and gym equipment bring their full value. The same price is used in
            // the question, the payment and the closing message.
            const int price = item->m_ItemType == 1 ? item->m_Value / 2 : item->m_Value;
            if (Screens().Message("CMESSAGE_SHOP_SELLCHECK", "", item->m_Name, price) == 1) {
                UpdateCash(price, 0);
                item->m_Owned -= 1;
                item->UpdateOwnedInDatabase();
                Screens().DoMessage("CMESSAGE_SHOP_SOLD", "", item->m_Name, price);
            }
        }
    }
    SetUpScreen_Finances();
    return 0;
}

// Owning half the catalogue's value already counts as everything. With a catalogue of 2000000,
// items worth 300000 are 30 percent of the half; 1200000 would be 120 and is held at 100, and
// 10000 would be 1 and is raised to 2.
float LifestyleShare(long long ownedValue, long long catalogueValue)
{
    const long long half = catalogueValue / 2;
    // Half the catalogue worth nothing would divide by zero: owning anything
    // is then the whole share, owning nothing the least.
    if (half <= 0) return ownedValue > 0 ? 100.0f : 2.0f;
    float share = static_cast<float>(static_cast<double>(ownedValue) / static_cast<double>(half) * 100.0);
    if (share < 2.0f) share = 2.0f;
    if (share > 100.0f) share = 100.0f;
    return share;
}

// Meter and share weigh the same. A meter of 60 with a share of 30 gives 30 + 15 = 45, which
// LifestyleBandKey turns into "lifestyle_Rich".
float LifestyleRating(float meter, long long ownedValue, long long catalogueValue)
{
    return meter * 0.5f + LifestyleShare(ownedValue, catalogueValue) / 2.0f;
}

// lang-keys
std::string LifestyleBandKey(float rating)
{
    struct TBand {
        float from;
        const char* key;
    };
    static constexpr TBand kBands[] = {
        {99, "lifestyle_SuperStar"},   {90, "lifestyle_Excessive"},    {80, "lifestyle_Lavish"},
        {70, "lifestyle_Extravagant"}, {60, "lifestyle_Elegant"},      {45, "lifestyle_Rich"},
        {30, "lifestyle_Ostentatious"}, {20, "lifestyle_Refined"},     {10, "lifestyle_Unremarkable"},
        {5, "lifestyle_Ordinary"},
    };
    // The first band whose lower limit is reached wins, so the table must stay sorted from high to
    // low. A rating of 45 is "lifestyle_Rich" and 44.9 falls to the next band; below 5 nothing
    // matches and the last return applies.
    for (const TBand& band : kBands)
        if (rating >= band.from) return band.key;
    return "lifestyle_Frugal";
}

int SetUpPanel_Lifestyle()
{
    const long long cash = GetCash();
    const long long vehicles = TShopItem::GetValueOfItemsOwned(1);
    const long long property = TShopItem::GetValueOfItemsOwned(2);
    SetLabelText(lbl_Lifestyle_Cash1, GetLocaleText("Cash") + ":");
    SetLabelText(lbl_Lifestyle_Vehicles1, GetLocaleText("Vehicles") + ":");
    SetLabelText(lbl_Lifestyle_Properties1, GetLocaleText("Property") + ":");
    SetLabelText(lbl_Lifestyle_Assets1, GetLocaleText("Total Assets") + ":");
    SetLabelText(lbl_Lifestyle_Cash2, Money(cash));
    SetLabelText(lbl_Lifestyle_Vehicles2, Money(vehicles));
    SetLabelText(lbl_Lifestyle_Properties2, Money(property));
    // Gym equipment is not part of this total: it adds cash, vehicles and property alone. The
    // rating below, in turn, takes no account of cash.
    SetLabelText(lbl_Lifestyle_Assets2, Money(cash + vehicles + property));

    const float rating = LifestyleRating(GetRelationship(Relation::Lifestyle), TShopItem::GetValueOfItemsOwned(0),
                                         TShopItem::GetValueOfItemsAll());
    // The bar drops the fraction, while the achievement test and the band use the full rating.
    // With the share at 100, a rating above 99 needs a meter above 98.
    if (prg_Lifestyle) prg_Lifestyle->SetValue(static_cast<int>(rating));
    if (rating > 99) TAchievement::CheckAchievement(45);
    SetLabelText(lbl_Lifestyle, GetLocaleText(LifestyleBandKey(rating)));
    return 0;
}

void ShowSponsorRows(const std::vector<TSponsorRow>& rows, const std::string& total)
{
    // The incident screen shows the table under the weekly budget.
    // Shown again here: an incident's screen hides it when it shows no money.
    if (pan_Sponsors) {
        pan_Sponsors->Show();
        const bool incident = vek_ScreenName() == "incidentscreen";
        pan_Sponsors->PositionGadget(gOffSetX + (incident ? 490 : 272), gOffSetY + (incident ? 323 : 318));
    }
    if (tbl_Sponsors) {
        // Emptied first, so that filling the panel again for another screen does not double the
        // rows. The total arrives as finished text and is shown even where there is no table.
        tbl_Sponsors->ClearItems();
        for (const TSponsorRow& r : rows) tbl_Sponsors->AddItem({r.name, r.expiry, r.amount});
        DiscardGuiEvents();
    }
    SetLabelText(lbl_SponsorsTotal, total);
}

void AddFinanceDispatchRows()
{
    // The name has to be the one ShowScreen is given below and FinancePanelPosition tests for; a
    // different spelling would leave the screen unfilled or the panel out of place.
    ShellHooks().setUpScreen["financescreen"] = [] { SetUpScreen_Finances(); };
    constexpr int kSelect = vek_EventGadgetSelect;
    constexpr int kAction = vek_EventGadgetAction;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Finances, true,
                    [](TFixture*) { ShowScreen("financescreen", "CMESSAGETIP_FINANCES"); }),
        DispatchRow(kAction, sld_Spend_Family, false, [](TFixture*) { CheckSpendTotal(1); }),
        DispatchRow(kAction, sld_Spend_Friends, false, [](TFixture*) { CheckSpendTotal(2); }),
        // A dimmed girlfriend slider goes back to 0 instead.
        DispatchRow(kAction, sld_Spend_Girlfriend, false,
                    [](TFixture*) {
                        // Looked up when the event comes in, because a girlfriend can arrive or
                        // leave between two moves of the slider.
                        if (GadgetUsable(sld_Spend_Girlfriend))
                            CheckSpendTotal(3);
                        else
                            CheckGirlfriendSpendSlider();
                    }),
        DispatchRow(kAction, sld_Spend_Lifestyle, false, [](TFixture*) { CheckSpendTotal(4); }),
        DispatchRow(kAction, sld_Spend_Charity, false, [](TFixture*) { CheckSpendTotal(5); }),
        DispatchRow(kSelect, btn_Shop_ItemType, false, [](TFixture*) { ButtonShopItemType(); }),
        DispatchRow(kSelect, btn_Shop_ItemBuy, false, [](TFixture*) { ButtonShopItemBuy(); }),
        DispatchRow(kSelect, btn_Shop_ItemSell, false, [](TFixture*) { ButtonShopItemSell(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The initialiser does the work and the value itself is not read. A gadget pointer added to this
// unit belongs in this list too, or it would still point at the old gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(sld_Spend_Family, sld_Spend_Friends, sld_Spend_Girlfriend, sld_Spend_Lifestyle, sld_Spend_Charity,
                     lbl_Spend_Family, lbl_Spend_Friends, lbl_Spend_Girlfriend, lbl_Spend_Lifestyle, lbl_Spend_Charity,
                     prg_Spend_Total, pan_Finances, tbl_Finances, lbl_FinancesBalance, lbl_SpendTotal1, lbl_SpendTotal2,
                     lbl_SaveTotal1, lbl_SaveTotal2, lbl_ShopTitle, tbl_Shop, btn_Shop_ItemType, btn_Shop_ItemBuy, btn_Shop_ItemSell,
                     pan_Sponsors, tbl_Sponsors, lbl_SponsorsTotal, prg_Lifestyle, lbl_Lifestyle, lbl_Lifestyle_Cash1,
                     lbl_Lifestyle_Vehicles1, lbl_Lifestyle_Properties1, lbl_Lifestyle_Assets1, lbl_Lifestyle_Cash2,
                     lbl_Lifestyle_Vehicles2, lbl_Lifestyle_Properties2, lbl_Lifestyle_Assets2);
} // namespace
