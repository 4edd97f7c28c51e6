/*
 * Fills the stable screen's tables from THorse::list and turns its buttons into actions on horses,
 * bets and the race engine. A handler finds the selected horse by looking up the table row in an
 * id list, asks THorse to act and, when that worked, calls UdpateStables(0), which rebuilds
 * tables, lists and labels together. The engine's racestatus steers the screen: 4 before a race, 2
 * once the play button starts it, 5 when it has finished. SetUpStableGlobals finds the gadgets,
 * AddStableDispatchRows routes their events, and InstallStable ties the screen to the shell
 * through hooks.
 */
#include "game/sidegames/stable_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/text.h"
#include "game/life/horse.h"
#include "game/model/currency.h"
#include "game/model/user_cash.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/help_pages.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/sidegames/casino_helpers.h"
#include "game/sidegames/casino.h"
#include "game/sidegames/race_engine.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <algorithm>

// These stay null until SetUpStableGlobals has found or created the gadgets, so code that uses
// them has to cope with null.
vek_TPanel* pan_StableTitle = nullptr;
vek_TTable* tbl_StableOwned = nullptr;
vek_TLabel* lbl_StableOwned = nullptr;
vek_TButton* btn_StableIncrease = nullptr;
vek_TButton* btn_StableSellHorse = nullptr;
vek_TButton* btn_StableTreatHorse = nullptr;
vek_TButton* btn_StableRaceHorse = nullptr;
vek_TTable* tbl_StableSellers = nullptr;
vek_TButton* btn_StableBuyHorse = nullptr;
vek_TPanel* pan_StableRace = nullptr;
vek_TLabel* lbl_StableRace = nullptr;
vek_TTable* tbl_StableRunners = nullptr;
vek_TComboBox* cmb_StableBetType = nullptr;
vek_TComboBox* cmb_StableBetAmount = nullptr;
vek_TButton* btn_StableBet = nullptr;
vek_TPanel* pan_StableNav = nullptr;
vek_TButton* btn_StableHome = nullptr;
vek_TButton* btn_StablePlay = nullptr;

// Horse ids as text, in the row order of the owned, sellers and runners tables. A row number is an
// index into its list, so list and table have to be cleared and filled together.
std::vector<std::string> ownedlist, sellerlist, runnerlist;

namespace {

vek_TButton* NavImageButton(const char* name, const char* file, int x, int y, int w, int h)
{
    if (!pan_StableNav) return nullptr;
    vek_TButton* button = vek_CreateImageButton(name, ButtonPictureFolder() + file, x, y, w, h, pan_StableNav);
    RegisterImageButton(button);
    return button;
}

// Without an engine the screen acts as it does before a race.
int RaceStatus()
{
    return horseengine ? horseengine->racestatus : 4;
}

std::string Money(long long amount)
{
    return TCurrency::GetStringShort(OpCurrency, amount);
}

// The horse id of a table's selected row, 0 without one.
int SelectedId(vek_TTable* table, const std::vector<std::string>& ids)
{
    return table ? GetSelectedIdFromList(ids, table->SelectedItem()) : 0;
}

// The six columns shared by the owned and the sellers tables; their order has to match the columns
// of both.
std::vector<std::string> HorseRow(const THorse& h)
{
    return {h.m_Name,          h.GetEnergyString(), h.GetHealthString(),
            h.GetFormString(), h.GetPrizeString(),  h.GetValueString()};
}

// Adds the id and the row in one go, which keeps row numbers and list indexes equal. The id is
// stored even when the table is null.
void AddRow(vek_TTable* table, std::vector<std::string>& ids, std::vector<std::string> row, int id)
{
    ids.push_back(IntToText(id));
    if (table) table->AddItem(std::move(row), id);
}

// Selects by row number, not by horse: after a sale the same row may hold another horse, or be
// gone, which the range test catches. A row of -1 means nothing was selected.
void Reselect(vek_TTable* table, int row)
{
    if (table && row >= 0 && row < table->CountItems()) table->SelectItem(row);
}

} // namespace

void SetUpStableGlobals()
{
    AppLog("Include Stable");
    FindGadget(pan_StableTitle, "stabletitlepanel");
    FindGadget(tbl_StableOwned, "stableownedpanel/tbl_yourstable");
    FindGadget(lbl_StableOwned, "stableownedpanel/lbl_yourstable");
    FindGadget(btn_StableIncrease, "stableownedpanel/btn_StableIncrease");
    FindGadget(btn_StableSellHorse, "stableownedpanel/btn_SellHorse");
    FindGadget(btn_StableTreatHorse, "stableownedpanel/btn_TreatHorse");
    FindGadget(btn_StableRaceHorse, "stableownedpanel/btn_RaceHorse");
    FindGadget(tbl_StableSellers, "stablebuypanel/tbl_forsale");
    FindGadget(btn_StableBuyHorse, "stablebuypanel/btn_BuyHorse");
    FindGadget(pan_StableRace, "stableracepanel");
    FindGadget(lbl_StableRace, "stableracepanel/lbl_nextrace");
    FindGadget(tbl_StableRunners, "stableracepanel/tbl_runners");
    FindGadget(cmb_StableBetType, "stableracepanel/cmb_bettype");
    FindGadget(cmb_StableBetAmount, "stableracepanel/cmb_betamount");
    FindGadget(btn_StableBet, "stableracepanel/btn_Bet");
    FindGadget(pan_StableNav, "stablenavpanel");
    // NavImageButton needs pan_StableNav, so the panel has to be looked up before the buttons are
    // made.
    btn_StableHome = NavImageButton("btn_StableHome", "Home.png", 10, 10, 32, 32);
    // Places the 64 x 32 button 10 pixels from the panel's right and bottom edges: 74 - 64 and 42
    // - 32.
    if (pan_StableNav)
        btn_StablePlay = NavImageButton("btn_StablePlay", "PlayRace.png", static_cast<int>(pan_StableNav->gW) - 74,
                                        static_cast<int>(pan_StableNav->gH) - 42, 64, 32);
    if (cmb_StableBetType) {
        // Cleared first so that a second set-up does not double the entries. ButtonStableBet
        // relies on this order: item 0 is Win, item 1 is Place.
        cmb_StableBetType->ClearItems();
        cmb_StableBetType->AddItem(GetLocaleText("Win"), 0);
        cmb_StableBetType->AddItem(GetLocaleText("Place"), 0);
    }
    ownedlist.clear();
    sellerlist.clear();
    runnerlist.clear();
    AddToolTip(&btn_StableHome, "Home");
    AddToolTip(&btn_StablePlay, "stable_RunRace");
    SetToolTips();
    RegisterHelpIcon("btn_StableHome", &btn_StableHome);
    RegisterHelpIcon("btn_StablePlay", &btn_StablePlay);
}

// The selected item is used as an index into kStableBetAmounts, so the box has to list the amounts
// in that order. No selection, or one out of range, gives 0.
int GetBetAmount()
{
    const int item = cmb_StableBetAmount ? cmb_StableBetAmount->SelectedItem() : -1;
    return item >= 0 && item < static_cast<int>(kStableBetAmounts.size())
               ? kStableBetAmounts[static_cast<std::size_t>(item)]
               : 0;
}

// Shows horses owned against places, such as 3/5 after the title. Both numbers are fetched anew,
// so call it after either changes.
void UpdateStableSizeLabel()
{
    SetLabelText(lbl_StableOwned, GetLocaleText("Your Stable") + " " +
                                      IntToText(THorse::CountHorsesOwnedInDatabase()) + "/" +
                                      IntToText(StableSize()));
}

// Rebuilds the whole screen from THorse::list. With settle 1 it also books the race's stakes and
// pays its winnings; nothing here records that this was done, so a race must be settled by a
// single call. The handlers in this unit pass 0. With a status other than 4 or 5 the runners table
// stays empty and there is nothing to settle.
void UdpateStables(int settle)
{
    AppLog("UpdateStables");
    // Read before the tables are cleared, since clearing loses the selection.
    const int ownedRow = tbl_StableOwned ? tbl_StableOwned->SelectedItem() : -1;
    const int sellerRow = tbl_StableSellers ? tbl_StableSellers->SelectedItem() : -1;
    for (vek_TTable* table : {tbl_StableRunners, tbl_StableOwned, tbl_StableSellers})
        if (table) table->ClearItems();
    ownedlist.clear();
    sellerlist.clear();
    runnerlist.clear();

    // Sets the buttons for the case that no owned horse is running; the runners loop below changes
    // them when it meets one.
    SetButtonText(btn_StableRaceHorse, GetLocaleText("Race Horse"));
    SetGadgetShown(btn_StableSellHorse, true);
    SetGadgetShown(btn_StableTreatHorse, true);
    const int status = RaceStatus();
    if (status == 4) {
        SetGadgetShown(btn_StableRaceHorse, true);
        // Sorting reorders the shared THorse::list itself. Before a race the runners are listed by
        // strength, after it by finishing place.
        THorse::m_SortBy = THorse::kByStrength;
        THorse::list.Sort(false);
    } else if (status == 5) {
        SetGadgetShown(btn_StableRaceHorse, false);
        THorse::m_SortBy = THorse::kByPlace;
        THorse::list.Sort(true);
    }

    long long staked = 0, won = 0;
    if (status == 4 || status == 5) {
        // Winnings takes the size of the field, so the runners are counted in full before the
        // first one is worked out.
        const int field = static_cast<int>(std::count_if(THorse::list.begin(), THorse::list.end(),
                                                         [](const THorse::Ptr& h) { return h->m_Racing != 0; }));
        for (const auto& horse : THorse::list) {
            if (!horse->m_Racing) continue;
            staked += horse->Stake();
            const long long w = horse->Winnings(field);
            won += w;
            std::vector<std::string> row{horse->m_Name, horse->GetPriceString(), horse->GetBetString()};
            // A finished race adds two columns, place and winnings, making five where there were
            // three. The Total row below has to keep the same count.
            if (status == 5) {
                row.push_back(IntToText(horse->m_Place));
                row.push_back(Money(w));
            }
            AddRow(tbl_StableRunners, runnerlist, std::move(row), horse->m_Id);
            // One owned runner is enough to turn the race button into Withdraw and to hide selling
            // and treating for the whole stable.
            if (horse->m_Owned == 1) {
                SetButtonText(btn_StableRaceHorse, GetLocaleText("Withdraw"));
                SetGadgetShown(btn_StableSellHorse, false);
                SetGadgetShown(btn_StableTreatHorse, false);
            }
        }
    }

    // After a finished race the list is in place order, so it is sorted again before the owned and
    // sellers tables are filled.
    THorse::m_SortBy = THorse::kByStrength;
    THorse::list.Sort(false);
    for (const auto& horse : THorse::list) {
        // m_Owned is 1 for the player's horses and -1 for those on sale; a horse with another
        // value appears in neither table.
        if (horse->m_Owned == 1) AddRow(tbl_StableOwned, ownedlist, HorseRow(*horse), horse->m_Id);
        if (horse->m_Owned == -1) AddRow(tbl_StableSellers, sellerlist, HorseRow(*horse), horse->m_Id);
    }

    const std::string raceNo = " " + IntToText(raceno) + "/6";
    if (status == 4) {
        SetLabelText(lbl_StableRace, GetLocaleText("Next Race") + raceNo);
        // The Total row is added last and has no entry in runnerlist, so the runners' rows still
        // line up with their ids.
        if (tbl_StableRunners) tbl_StableRunners->AddItem({GetLocaleText("Total"), "", Money(staked)}, 0);
    } else if (status == 5) {
        SetLabelText(lbl_StableRace, GetLocaleText("Result") + raceNo);
        if (tbl_StableRunners)
            tbl_StableRunners->AddItem({GetLocaleText("Total"), "", Money(staked), "", Money(won)}, 0);
    }

    if (settle == 1) {
        // The gambling meter counts the stakes even when nothing was won. Both sums come from the
        // runners loop, so they cover this race's field alone.
        if (staked > 0) UpdateGambling(1, staked);
        if (won > 0) CasinoWin(won, -1, -1);
    }

    Reselect(tbl_StableOwned, ownedRow);
    Reselect(tbl_StableSellers, sellerRow);
    // Drops GUI events that are waiting after the refill and the reselection, so they are not
    // handled as the player's clicks.
    DiscardGuiEvents();
    UpdateStableSizeLabel();
    if (horseengine) horseengine->RecountRunners();
    DiscardGuiEvents();
}

// These three selections need no action of their own: ButtonStableBet reads the table and both
// boxes when it is pressed.
int TableClickRaceRunners() { return 0; }
int ComboRaceBetType() { return 0; }
int ComboRaceBetAmount() { return 0; }

int ButtonStableBet()
{
    if (RaceStatus() == 5) {
        AppLog("Race finished");
        return 0;
    }
    // Nothing selected yields 0, and the player is asked to choose a horse.
    const int id = SelectedId(tbl_StableRunners, runnerlist);
    if (id <= 0) {
        Screens().DoMessage("CMESSAGE_SELECTHORSE", "", "", 0);
        return 0;
    }
    // Place is item 1 and is passed on as an each-way bet; no selection or a missing box counts as
    // a win bet.
    const int type = cmb_StableBetType && cmb_StableBetType->SelectedItem() == 1 ? THorse::kEachWay : THorse::kWin;
    if (THorse::BetOnHorse(id, type, GetBetAmount()) == 1) UdpateStables(0);
    return 0;
}

// Adds one place to the stable. The size limit is tested before the player is asked, and the money
// is taken before the new size is stored, so a refused payment leaves the stable as it was.
int ButtonStableIncrease()
{
    const int size = StableSize();
    if (size >= kMaxStableSize) {
        Screens().DoMessage("CMESSAGE_STABLE_MAXSIZE", "", "", 0);
        return 0;
    }
    if (Screens().Message("CMESSAGE_BUYSTABLE", "", "", kStablePlaceCost) != 1) return 0;
    if (UpdateCash(-kStablePlaceCost, 1) != 1) return 0;
    UpdateDatabaseInt("gamedata", "stablesize", size + 1, 1);
    UpdateStableSizeLabel();
    return 0;
}

int ButtonStableSellHorse()
{
    const int id = SelectedId(tbl_StableOwned, ownedlist);
    if (id <= 0) {
        Screens().DoMessage("CMESSAGE_SELECTHORSE", "", "", 0);
        return 0;
    }
    // Selling removes a row, so the tables and id lists are rebuilt at once; an old list would
    // point at the wrong horse.
    if (THorse::SellHorse(id) == 1) UdpateStables(0);
    return 0;
}

int ButtonStableTreatHorse()
{
    const int id = SelectedId(tbl_StableOwned, ownedlist);
    if (id <= 0) {
        Screens().DoMessage("CMESSAGE_SELECTHORSE", "", "", 0);
        return 0;
    }
    if (THorse::TreatHorse(id) == 1) UdpateStables(0);
    return 0;
}

// Enters the selected horse in the next race, or withdraws it if it is already running. Both ways
// save the field before the screen is rebuilt. After a finished race the button does nothing.
int ButtonStableRaceHorse()
{
    const int id = SelectedId(tbl_StableOwned, ownedlist);
    if (id <= 0) {
        Screens().DoMessage("CMESSAGE_SELECTHORSE", "", "", 0);
        return 0;
    }
    if (RaceStatus() == 5) return 0;
    const THorse::Ptr horse = THorse::Find(id);
    if (!horse) return 0;
    if (horse->m_Racing == 1 && horse->m_Owned == 1) {
        // Withdrawn: the others keep their odds, and a bet on it is returned.
        if (horse->m_BetType != THorse::kNoBet) THorse::BetOnHorse(id, horse->m_BetType, 0);
        // Cleared after the bet has been returned and before SaveField, so the saved field no
        // longer holds the horse.
        horse->m_Racing = 0;
        THorse::SaveField(raceno, dateRace);
        UdpateStables(0);
    } else if (horse->m_Energy < 20) {
        Screens().DoMessage("CMESSAGE_HORSETIRED", "", horse->m_Name, 0);
    } else {
        THorse::RaceHorse(id);
        THorse::SaveField(raceno, dateRace);
        UdpateStables(0);
    }
    return 0;
}

int ButtonStableBuyHorse()
{
    const int id = SelectedId(tbl_StableSellers, sellerlist);
    if (id <= 0) {
        Screens().DoMessage("CMESSAGE_SELECTHORSE", "", "", 0);
        return 0;
    }
    if (THorse::BuyHorse(id) == 1) UdpateStables(0);
    return 0;
}

// Moves the race on by its status: 4 starts it, 5 sets up a race again. With another status, such
// as 2 while it runs, the press is ignored, so the objects are not created twice.
int ButtonStablePlay()
{
    AppLog("ButtonStablePlay");
    if (!horseengine) return 0;
    if (horseengine->racestatus == 4) {
        AppLog("CENGINESTATUS_PRERACE");
        horseengine->racestatus = 2;
        horseengine->CreateGameObjects();
    } else if (horseengine->racestatus == 5) {
        AppLog("CENGINESTATUS_RACEFINISH");
        horseengine->SetUpRace(1);
    }
    return 0;
}

// Leaves with status 0, where the endRace hook uses 6. EndRacing is called even when there is no
// engine.
int ButtonStableHome()
{
    if (horseengine) horseengine->racestatus = 0;
    EndRacing(0);
    return 0;
}

// The lambdas drop the handlers' int results, so a handler has to tell the player itself when it
// refuses.
void AddStableDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Stable, true, [](TFixture*) { GoHorseRacing(); }),
        DispatchRow(kSelect, btn_StableHome, true, [](TFixture*) { ButtonStableHome(); }),
        DispatchRow(kSelect, btn_StablePlay, true, [](TFixture*) { ButtonStablePlay(); }),
        DispatchRow(kSelect, btn_StableBet, false, [](TFixture*) { ButtonStableBet(); }),
        DispatchRow(kSelect, btn_StableIncrease, false, [](TFixture*) { ButtonStableIncrease(); }),
        DispatchRow(kSelect, btn_StableSellHorse, false, [](TFixture*) { ButtonStableSellHorse(); }),
        DispatchRow(kSelect, btn_StableTreatHorse, false, [](TFixture*) { ButtonStableTreatHorse(); }),
        DispatchRow(kSelect, btn_StableRaceHorse, false, [](TFixture*) { ButtonStableRaceHorse(); }),
        DispatchRow(kSelect, btn_StableBuyHorse, false, [](TFixture*) { ButtonStableBuyHorse(); }),
        DispatchRow(kSelect, tbl_StableRunners, false, [](TFixture*) { TableClickRaceRunners(); }),
        DispatchRow(kSelect, cmb_StableBetType, false, [](TFixture*) { ComboRaceBetType(); }),
        DispatchRow(kSelect, cmb_StableBetAmount, false, [](TFixture*) { ComboRaceBetAmount(); }),
    });
}

void InstallStable()
{
    TShellHooks& hooks = ShellHooks();
    hooks.setUpScreen["stablescreen"] = [] { GoHorseRacing(); };
    // A match's status first; else the race's while the stable is open.
    hooks.matchEngineStatus = [match = hooks.matchEngineStatus] {
        // match is a copy of the hook as it was before this assignment, so the call does not come
        // back here. A match hook set after InstallStable would replace this one and hide the
        // race's status.
        const int status = match ? match() : 0;
        if (status != 0) return status;
        return horseengine ? horseengine->racestatus : 0;
    };
    hooks.raceRunning = [] { return horseengine != nullptr; };
    hooks.endRace = [] {
        if (horseengine) horseengine->racestatus = 6;
        EndRacing(6);
    };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The initialiser runs at program start and nothing reads the constant. A gadget pointer added to
// this unit has to join the list, or it would keep its old address after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_StableTitle, tbl_StableOwned, lbl_StableOwned, btn_StableIncrease, btn_StableSellHorse,
                     btn_StableTreatHorse, btn_StableRaceHorse, tbl_StableSellers, btn_StableBuyHorse, pan_StableRace,
                     lbl_StableRace, tbl_StableRunners, cmb_StableBetType, cmb_StableBetAmount, btn_StableBet, pan_StableNav,
                     btn_StableHome, btn_StablePlay);
} // namespace
