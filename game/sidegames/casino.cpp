/*
 * Ties the casino to the rest of the game: it finds or creates the gadgets, opens the lobby and
 * the blackjack table, and holds the betting rules. SetUpCasinoGlobals fills the gadget pointers,
 * AddCasinoDispatchRows links buttons to game actions, and InstallCasino registers the screens,
 * frame loops and settlement as shell hooks. A bet passes through CasinoBet, which takes the
 * stake, and later through UpdateGambling, which charges free time and raises the gambling value.
 */
#include "game/sidegames/casino.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/model/currency.h"
#include "game/model/screen_message.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/help_pages.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/sidegames/casino_helpers.h"
#include "game/sidegames/blackjack.h"
#include "game/sidegames/race_engine.h"
#include "game/sidegames/roulette.h"
#include "game/sidegames/slot_machine.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/audio.h"

#include <algorithm>
#include <string>

// These pointers stay null until SetUpCasinoGlobals runs and are null again after a GUI reset, so
// code that uses them has to test first, as TGame::HitButton does with the bet box.
vek_TPanel* pan_CasinoNav = nullptr;
vek_TButton* btn_CasinoHome = nullptr;
vek_TButton* btn_BlackJack = nullptr;
vek_TButton* btn_Roulette = nullptr;
vek_TButton* btn_SlotMachine = nullptr;
vek_TComboBox* cmb_BlackJackBetAmount = nullptr;
vek_TButton* btn_BlackJackHit = nullptr;
vek_TButton* btn_BlackJackHold = nullptr;
vek_TComboBox* cmb_RouletteBetAmount = nullptr;
vek_TLabel* lbl_RouletteTotal = nullptr;
vek_TLabel* lbl_RouletteBall = nullptr;
vek_TButton* btn_RouletteSpin = nullptr;
vek_TButton* btn_RouletteClear = nullptr;
vek_TPanel* pan_SlotsControl = nullptr;
vek_TPanel* pan_SlotsNudges = nullptr;
vek_TPanel* pan_SlotsNudgeCount = nullptr;
vek_TComboBox* cmb_SlotMachineBetAmount = nullptr;
vek_TButton* btn_SlotMachinePlay = nullptr;
vek_TButton* btn_SlotMachineNudge1 = nullptr;
vek_TButton* btn_SlotMachineNudge2 = nullptr;
vek_TButton* btn_SlotMachineNudge3 = nullptr;
vek_TLabel* lbl_nudges = nullptr;

namespace {

// Tells a first visit to the blackjack table from a return, which needs the old cards cleared.
bool gBlackJackVisited = false;

vek_TButton* CasinoImageButton(const char* name, const char* file, int x)
{
    // Without the navigation panel there is no parent to attach to, so the button stays null.
    if (!pan_CasinoNav) return nullptr;
    vek_TButton* button = vek_CreateImageButton(name, ButtonPictureFolder() + file, x, 10, 32, 32, pan_CasinoNav);
    RegisterImageButton(button);
    return button;
}

} // namespace

int BetAmountOfItem(int item, int fallback)
{
    // The item number is a direct index into kBetAmounts. A negative or too large one yields the
    // fallback, which for blackjack is the last stake.
    return item >= 0 && item < static_cast<int>(kBetAmounts.size()) ? kBetAmounts[static_cast<std::size_t>(item)]
                                                                     : fallback;
}

long long StepsOwed(long long& lastFrame, long long now)
{
    constexpr int kStep = 16, kMaxSteps = 60;
    // A negative lastFrame means the clock has not started, and a clock that ran backwards is
    // treated the same way: both restart at now and owe nothing.
    if (lastFrame < 0 || now < lastFrame) lastFrame = now;
    long long owed = (now - lastFrame) / kStep;
    // After a long pause at most 60 steps, 960 ms, are made up. Moving lastFrame to now drops the
    // rest; otherwise the backlog would be replayed over the following frames.
    if (owed > kMaxSteps) {
        owed = kMaxSteps;
        lastFrame = now;
    } else {
        // Only whole steps are consumed, so the remainder counts towards the next frame. From 1000
        // to 1040 two steps are owed, lastFrame becomes 1032 and 8 ms carry over.
        lastFrame += owed * kStep;
    }
    return owed;
}

void SetUpCasinoGlobals()
{
    AppLog("Include Casino");
    // The panel must be found before the four image buttons, which are created inside it.
    FindGadget(pan_CasinoNav, "casinonavpanel");
    btn_CasinoHome = CasinoImageButton("btn_CasinoHome", "Home.png", 10);
    // The buttons are 32 wide and start 42 apart, leaving a gap of 10.
    btn_BlackJack = CasinoImageButton("btn_BlackJack", "BlackJack.png", 52);
    btn_Roulette = CasinoImageButton("btn_Roulette", "Roulette.png", 94);
    btn_SlotMachine = CasinoImageButton("btn_Slots", "Slots.png", 136);
    FindGadget(cmb_BlackJackBetAmount, "blackjackcontrolspanel/cmb_betamount");
    FindGadget(btn_BlackJackHit, "blackjackcontrolspanel/btn_hit");
    FindGadget(btn_BlackJackHold, "blackjackcontrolspanel/btn_hold");
    FindGadget(cmb_RouletteBetAmount, "roulettecontrolspanel/cmb_betamount");
    FindGadget(lbl_RouletteTotal, "roulettecontrolspanel/lbl_bettotal");
    FindGadget(lbl_RouletteBall, "rouletteballpanel/lbl_ball");
    FindGadget(btn_RouletteSpin, "roulettecontrolspanel/btn_spin");
    FindGadget(btn_RouletteClear, "roulettecontrolspanel/btn_clear");
    FindGadget(pan_SlotsControl, "slotmachinecontrolspanel");
    FindGadget(pan_SlotsNudges, "slotmachinenudgespanel");
    FindGadget(pan_SlotsNudgeCount, "slotmachinenudgecountpanel");
    FindGadget(cmb_SlotMachineBetAmount, "slotmachinecontrolspanel/cmb_betamount");
    FindGadget(btn_SlotMachinePlay, "slotmachinecontrolspanel/btn_play");
    FindGadget(btn_SlotMachineNudge1, "slotmachinenudgespanel/btn_nudge1");
    FindGadget(btn_SlotMachineNudge2, "slotmachinenudgespanel/btn_nudge2");
    FindGadget(btn_SlotMachineNudge3, "slotmachinenudgespanel/btn_nudge3");
    FindGadget(lbl_nudges, "slotmachinenudgecountpanel/lbl_nudges");
    AddToolTip(&btn_CasinoHome, "Home");
    AddToolTip(&btn_BlackJack, "Blackjack");
    AddToolTip(&btn_Roulette, "Roulette");
    AddToolTip(&btn_SlotMachine, "Slot Machine");
    // Comes after the AddToolTip calls so that the new entries are included.
    SetToolTips();
    RegisterHelpIcon("btn_CasinoHome", &btn_CasinoHome);
    RegisterHelpIcon("btn_BlackJack", &btn_BlackJack);
    RegisterHelpIcon("btn_Roulette", &btn_Roulette);
    RegisterHelpIcon("btn_SlotMachine", &btn_SlotMachine);
    // The tables have no navigation button of their own; kind 0 makes the title bar show the
    // player's money.
    for (const char* screen : {"blackjackscreen", "roulettescreen", "slotmachinescreen"})
        AddTitleBarScreen(screen, nullptr, 0);
    gBlackJackVisited = false;
}

int SetUpScreen_Casino()
{
    TScreenMessage::Clear();
    // The screen has to change before SetUpTitleBar, which decides what to show from the current
    // screen name.
    vek_SetScreen("casinoscreen", 1);
    SetUpTitleBar();
    // Each visit to the lobby rebuilds the bet lists and puts the choice back to the first amount.
    SetUpBetAmounts();
    if (chn_CasinoAmbience) {
        ResumeChannel(chn_CasinoAmbience);
        if (snd_CasinoAmbience) PlaySound(snd_CasinoAmbience, chn_CasinoAmbience);
    }
    SetGadgetShown(btn_Search, false);
    return 0;
}

int SetUpScreen_BlackJack()
{
    TScreenMessage::Clear();
    vek_SetScreen("blackjackscreen", 1);
    SetUpTitleBar();
    // A hand still under way (the table was left by a way the hidden
    // navigation does not cover) is played out and paid before the reset;
    // its payout floats at the title bar's cash.
    if (gameBlackJack.HandUnderWay()) gameBlackJack.Settle();
    // Skipped on the first visit, when the stage is still init. Reset would move it to ready, and
    // Initialize, which collects the banners, would never run.
    if (gBlackJackVisited) gameBlackJack.Reset(3);
    // A clock of -1 makes the next frame count as the first, so the time spent away from the table
    // is not played as steps.
    gameBlackJack.StartClock(-1);
    gBlackJackVisited = true;
    return 0;
}

int CasinoBet(long long amount)
{
    // A negative stake has to be refused here, because it is negated below and would add money.
    if (amount < 0 || amount > kMaxMoneyAmount) {
        AppLog("CasinoBet: a stake of " + std::to_string(amount) + " refused", LOG_ERROR);
        return 0;
    }
    // A game costs free time, so at least 1 must be left before any stake is taken.
    if (GetDatabaseFloat("freetime", "personhealth", PlayerId) < 1.0f) {
        Screens().DoMessage("CMESSAGE_NOFREETIME", "", "", 0);
        return 0;
    }
    // Callers treat 0 as a refused bet; TGame::HitButton starts the hand only on another result.
    return UpdateCash(-amount, 1);
}

void UpdateGambling(float t, int stake)
{
    // Free time stops at 0 if less than t is left.
    const float freetime = std::clamp(GetDatabaseFloat("freetime", "personhealth", PlayerId) - t, 0.0f, 100.0f);
    UpdateDatabaseFloat("personhealth", "freetime", freetime, PlayerId);
    const long long cash = GetCash();
    float rise = t;
    // Tested from the highest ratio down, since a stake of five times the cash meets the lower
    // conditions too. With t = 1 and 100 in cash, a stake of 50 adds 1, 100 adds 5, 200 adds 10
    // and 500 adds 20. With no cash left the first branch applies to any stake.
    if (stake >= 5 * cash)
        rise = t * 20;
    else if (stake >= 2 * cash)
        rise = t * 10;
    else if (stake >= cash)
        rise = t * 5;
    const float gambling = std::clamp(GetDatabaseFloat("gambling", "personhealth", PlayerId) + rise, 0.0f, 100.0f);
    UpdateDatabaseFloat("personhealth", "gambling", gambling, PlayerId);
}

void SetUpBetAmounts()
{
    for (vek_TComboBox* box : {cmb_BlackJackBetAmount, cmb_RouletteBetAmount, cmb_SlotMachineBetAmount}) {
        if (!box) continue;
        box->ClearItems();
        // Items are added in the order of kBetAmounts because BetAmountOfItem maps the selected
        // number straight back to that table.
        for (int amount : kBetAmounts) box->AddItem(TCurrency::GetString(OpCurrency, amount));
        // Selecting the first item means a list always has a valid choice after a rebuild.
        box->SelectItem(0);
    }
}

void HideCasinoButtons(int flag)
{
    // 1 hides and 0 shows; any other value leaves the buttons as they are. The search button is
    // not in the list because SetUpTitleBar already hides it on the casino screens.
    if (flag != 0 && flag != 1) return;
    for (vek_TButton* button :
         {btn_Options, btn_Help, btn_Quit, btn_CasinoHome, btn_BlackJack, btn_Roulette, btn_SlotMachine})
        SetGadgetShown(button, flag == 0);
}

void AddCasinoDispatchRows()
{
    constexpr int kSelect = 12;
    // Navigation rows open a screen through its set-up function, while table rows call the game
    // object directly. The blackjack methods check the stage themselves, so a press at the wrong
    // moment is ignored there and needs no test here.
    AddDispatchRows({
        DispatchRow(kSelect, btn_Casino, true, [](TFixture*) { SetUpScreen_Casino(); }),
        DispatchRow(kSelect, btn_CasinoHome, true, [](TFixture*) { ButtonHome(); }),
        DispatchRow(kSelect, btn_BlackJack, true, [](TFixture*) { SetUpScreen_BlackJack(); }),
        DispatchRow(kSelect, btn_BlackJackHit, false, [](TFixture*) { gameBlackJack.HitButton(); }),
        DispatchRow(kSelect, btn_BlackJackHold, false, [](TFixture*) { gameBlackJack.HoldButton(); }),
        DispatchRow(kSelect, btn_Roulette, true, [](TFixture*) { SetUpScreen_Roulette(); }),
        DispatchRow(kSelect, btn_RouletteSpin, false, [](TFixture*) { gameRoulette.Spin(); }),
        DispatchRow(kSelect, btn_RouletteClear, false, [](TFixture*) { gameRoulette.ClearBets(); }),
        DispatchRow(kSelect, btn_SlotMachine, true, [](TFixture*) { SetUpScreen_SlotMachine(0); }),
        DispatchRow(kSelect, btn_SlotMachinePlay, false, [](TFixture*) { gameSlotMachine.Spin(0); }),
        DispatchRow(kSelect, btn_SlotMachineNudge1, false, [](TFixture*) { gameSlotMachine.Nudge(1); }),
        DispatchRow(kSelect, btn_SlotMachineNudge2, false, [](TFixture*) { gameSlotMachine.Nudge(2); }),
        DispatchRow(kSelect, btn_SlotMachineNudge3, false, [](TFixture*) { gameSlotMachine.Nudge(3); }),
    });
}

void InstallCasino()
{
    TShellHooks& hooks = ShellHooks();
    hooks.setUpScreen["casinoscreen"] = [] { SetUpScreen_Casino(); };
    hooks.setUpScreen["blackjackscreen"] = [] { SetUpScreen_BlackJack(); };
    // gMillisecs is read when the hook runs, so each frame passes its own time to Main.
    hooks.casinoMain["blackjackscreen"] = [] { gameBlackJack.Main(gMillisecs); };
    hooks.setUpBetAmounts = [] { SetUpBetAmounts(); };
    hooks.setUpScreen["roulettescreen"] = [] { SetUpScreen_Roulette(); };
    hooks.casinoMain["roulettescreen"] = [] { gameRoulette.Main(gMillisecs); };
    hooks.setUpScreen["slotmachinescreen"] = [] { SetUpScreen_SlotMachine(0); };
    hooks.casinoMain["slotmachinescreen"] = [] { gameSlotMachine.Main(gMillisecs); };
    hooks.slotMachineMiniPicture = []() -> ImagePtr {
        // There is a picture only while the small machine is active; otherwise the caller receives
        // null.
        return gameSlotMachine.minislots != 0 ? gameSlotMachine.imgBG : nullptr;
    };
    // The relations screen's spend-time action: the small machine, spun at once.
    hooks.setUpSlotMachine = [](int relationId) {
        // The set-up must come first so that the spin runs on a machine prepared for this
        // relation.
        SetUpScreen_SlotMachine(relationId);
        gameSlotMachine.Spin(relationId);
    };
    // One hook closes every open bet. A new game that takes stakes has to be added here, or its
    // running bet would not be settled with the others.
    hooks.settleGames = [] {
        gameBlackJack.Settle();
        gameSlotMachine.Settle();
        gameRoulette.Settle();
        SettleHorseBets();
    };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists so that the registration runs during static initialisation; nothing reads
// its value. A gadget pointer added to this unit must join the list, or it would still point at
// the old gadget after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_CasinoNav, btn_CasinoHome, btn_BlackJack, btn_Roulette, btn_SlotMachine, cmb_BlackJackBetAmount,
                     btn_BlackJackHit, btn_BlackJackHold, cmb_RouletteBetAmount, lbl_RouletteTotal, lbl_RouletteBall,
                     btn_RouletteSpin, btn_RouletteClear, pan_SlotsControl, pan_SlotsNudges, pan_SlotsNudgeCount,
                     cmb_SlotMachineBetAmount, btn_SlotMachinePlay, btn_SlotMachineNudge1, btn_SlotMachineNudge2,
                     btn_SlotMachineNudge3, lbl_nudges);
} // namespace
