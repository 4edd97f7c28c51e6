#pragma once
// The casino: the hub screen "casinoscreen" with its navigation panel, the
// stakes and payouts every game (and the horse bets) go through, the
// gambling meter, and the hiding of the navigation while a game is under way.
#include <array>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;

// Stake of each item of the bet boxes.
inline constexpr std::array<int, 9> kBetAmounts{50, 100, 250, 500, 750, 1000, 2500, 5000, 10000};
// The stake of a box item; `fallback` for an item outside the table.
int BetAmountOfItem(int item, int fallback);

extern vek_TPanel* pan_CasinoNav;
extern vek_TButton* btn_CasinoHome;
extern vek_TButton* btn_BlackJack;
extern vek_TButton* btn_Roulette;
extern vek_TButton* btn_SlotMachine;
extern vek_TComboBox* cmb_BlackJackBetAmount;
extern vek_TButton* btn_BlackJackHit;
extern vek_TButton* btn_BlackJackHold;
extern vek_TComboBox* cmb_RouletteBetAmount;
extern vek_TLabel* lbl_RouletteTotal;
extern vek_TLabel* lbl_RouletteBall;
extern vek_TButton* btn_RouletteSpin;
extern vek_TButton* btn_RouletteClear;
extern vek_TPanel* pan_SlotsControl;
extern vek_TPanel* pan_SlotsNudges;
extern vek_TPanel* pan_SlotsNudgeCount;
extern vek_TComboBox* cmb_SlotMachineBetAmount;
extern vek_TButton* btn_SlotMachinePlay;
extern vek_TButton* btn_SlotMachineNudge1;
extern vek_TButton* btn_SlotMachineNudge2;
extern vek_TButton* btn_SlotMachineNudge3;
extern vek_TLabel* lbl_nudges;

// Looks the casino's gadgets up and makes the navigation's image buttons.
void SetUpCasinoGlobals();

int SetUpScreen_Casino();
int SetUpScreen_BlackJack();
// Takes a stake: refused with "CMESSAGE_NOFREETIME" when the user's free
// time is below 1, or by UpdateCash's funds check; a negative or absurd
// stake is refused with a log line. A stake of 0 takes nothing. 1 when taken.
int CasinoBet(long long amount);
// Free time minus t (within 0..100) and the gambling meter up by t, scaled
// by the stake against the cash left (x20, x10, x5 or x1).
void UpdateGambling(float t, int stake);
// The nine stakes in the display currency in each bet box, the first selected.
void SetUpBetAmounts();
// 1 hides the title bar's options, help and quit and the casino navigation;
// 0 shows them; any other value does nothing.
void HideCasinoButtons(int flag);

// The fixed 16 ms steps a table owes at the frame clock `now` since
// `lastFrame` (moved on by the steps taken): at most 60 a frame, a longer
// stall (a modal box, a slow load) is not replayed. A negative `lastFrame`
// starts the count at `now`.
long long StepsOwed(long long& lastFrame, long long now);

// The navigation and game buttons' dispatcher rows.
void AddCasinoDispatchRows();
// The casino's screens, per-frame games and settle hook in the shell hooks.
void InstallCasino();
