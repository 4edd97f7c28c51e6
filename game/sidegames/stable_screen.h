#pragma once
// The stable screen ("stablescreen"): the runners of the day's next (or
// last) race with odds, the user's bets and, after the race, places and
// winnings; the user's own horses; the horses for sale. Its buttons buy,
// sell, treat and enter horses, place bets, add stable places, run the race
// and go home. The bets of each race are settled here, once.
#include <array>
#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

extern vek_TPanel* pan_StableTitle;
extern vek_TTable* tbl_StableOwned;
extern vek_TLabel* lbl_StableOwned;
extern vek_TButton* btn_StableIncrease;
extern vek_TButton* btn_StableSellHorse;
extern vek_TButton* btn_StableTreatHorse;
extern vek_TButton* btn_StableRaceHorse;
extern vek_TTable* tbl_StableSellers;
extern vek_TButton* btn_StableBuyHorse;
extern vek_TPanel* pan_StableRace;
extern vek_TLabel* lbl_StableRace;
extern vek_TTable* tbl_StableRunners;
extern vek_TComboBox* cmb_StableBetType;
extern vek_TComboBox* cmb_StableBetAmount;
extern vek_TButton* btn_StableBet;
extern vek_TPanel* pan_StableNav;
extern vek_TButton* btn_StableHome;
extern vek_TButton* btn_StablePlay;

// Horse ids (as text) of the rows of the three tables, in row order.
extern std::vector<std::string> ownedlist, sellerlist, runnerlist;

// Stakes of the items of the bet amount box.
inline constexpr std::array<int, 8> kStableBetAmounts{0, 25, 50, 100, 250, 500, 750, 1000};
// What a place in the stable costs, and the most places there can be.
inline constexpr int kStablePlaceCost = 250000, kMaxStableSize = 16;

// Looks the gadgets up, makes the stable's image buttons and fills the bet
// type box.
void SetUpStableGlobals();

// The bet amount box's stake (0 for no or another selection).
int GetBetAmount();
// "Your Stable" with the horses owned and the places.
void UpdateStableSizeLabel();
// Redraws the three tables from THorse::list by the race's state; with
// settle 1 (once, after a race) the bets are settled: the stakes feed the
// gambling meter and the winnings are paid.
void UdpateStables(int settle);

int TableClickRaceRunners();
int ComboRaceBetType();
int ComboRaceBetAmount();
int ButtonStableBet();
int ButtonStableIncrease();
int ButtonStableSellHorse();
int ButtonStableTreatHorse();
int ButtonStableRaceHorse();
int ButtonStableBuyHorse();
int ButtonStablePlay();
int ButtonStableHome();

// The navigation's stable button and the screen's own gadgets.
void AddStableDispatchRows();
// The screen's set-up by name and the race's status, quit and leave hooks.
void InstallStable();
