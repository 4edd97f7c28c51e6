#pragma once
// The finance screen ("financescreen"): the weekly budget, five sliders that
// divide the weekly surplus, the shop (vehicles, property, gym equipment),
// the sponsorships, the lifestyle rating and the assets. The budget panel is
// shared with the contract and incident screens.
#include <optional>
#include <string>
#include <utility>
#include <vector>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TProgressBar;
class vek_TSlider;
class vek_TTable;
struct TSponsorRow;

extern vek_TSlider* sld_Spend_Family;
extern vek_TSlider* sld_Spend_Friends;
extern vek_TSlider* sld_Spend_Girlfriend;
extern vek_TSlider* sld_Spend_Lifestyle;
extern vek_TSlider* sld_Spend_Charity;
extern vek_TLabel* lbl_Spend_Family;
extern vek_TLabel* lbl_Spend_Friends;
extern vek_TLabel* lbl_Spend_Girlfriend;
extern vek_TLabel* lbl_Spend_Lifestyle;
extern vek_TLabel* lbl_Spend_Charity;
extern vek_TProgressBar* prg_Spend_Total;
extern vek_TPanel* pan_Finances;
extern vek_TTable* tbl_Finances;
extern vek_TLabel* lbl_FinancesBalance;
extern vek_TLabel* lbl_SpendTotal1;
extern vek_TLabel* lbl_SpendTotal2;
extern vek_TLabel* lbl_SaveTotal1;
extern vek_TLabel* lbl_SaveTotal2;
extern vek_TLabel* lbl_ShopTitle;
extern vek_TTable* tbl_Shop;
extern vek_TButton* btn_Shop_ItemType;
extern vek_TButton* btn_Shop_ItemBuy;
extern vek_TButton* btn_Shop_ItemSell;
extern vek_TPanel* pan_Sponsors;
extern vek_TTable* tbl_Sponsors;
extern vek_TLabel* lbl_SponsorsTotal;
extern vek_TProgressBar* prg_Lifestyle;
extern vek_TLabel* lbl_Lifestyle;
extern vek_TLabel* lbl_Lifestyle_Cash1;
extern vek_TLabel* lbl_Lifestyle_Vehicles1;
extern vek_TLabel* lbl_Lifestyle_Properties1;
extern vek_TLabel* lbl_Lifestyle_Assets1;
extern vek_TLabel* lbl_Lifestyle_Cash2;
extern vek_TLabel* lbl_Lifestyle_Vehicles2;
extern vek_TLabel* lbl_Lifestyle_Properties2;
extern vek_TLabel* lbl_Lifestyle_Assets2;

// The shop category shown: 1 vehicles, 2 property, 3 gym equipment.
extern int gShopItemType;

void SetUpFinancesGlobals();

int SetUpScreen_Finances();
// Keeps the five sliders' total at most 100 by lowering the others one step
// at a time in turn (starting after the moved one, 1..5), then stores the
// sliders unless the total equals the one stored last.
int CheckSpendTotal(int moved);
// Forgets the stored total (a new career starts afresh).
void ResetSpendTotal();
int GetFinanceSliderTotal();
int UpdateFinanceSliders();
// The girlfriend slider is usable only while there is a girlfriend;
// otherwise it is dimmed at 0 and her share stored as 0.
int CheckGirlfriendSpendSlider();
// Fills the weekly budget panel and places it by the screen shown.
int SetUpPanel_Finance();
// Where the budget panel stands on a screen (before the layout offset);
// none where it keeps its place.
std::optional<std::pair<int, int>> FinancePanelPosition(const std::string& screen);
int UpdateShopPanel();
int ButtonShopItemType();
int ButtonShopItemBuy();
int ButtonShopItemSell();
// The lifestyle rating, its word and the assets.
int SetUpPanel_Lifestyle();
// The share of the catalogue owned, 2..100, and the rating it gives.
float LifestyleShare(long long ownedValue, long long catalogueValue);
float LifestyleRating(float meter, long long ownedValue, long long catalogueValue);
// The language key of a rating's band ("lifestyle_Frugal" .. "lifestyle_SuperStar").
std::string LifestyleBandKey(float rating);
// The sponsorship panel's rows (from TSponsor::PopulateTable).
void ShowSponsorRows(const std::vector<TSponsorRow>& rows, const std::string& total);

void AddFinanceDispatchRows();
