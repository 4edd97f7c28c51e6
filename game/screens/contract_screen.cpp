/*
 * Shows the user's due offers one at a time and carries out the answer to each.
 * SetUpScreen_Contract selects the offers and makes the first one ViewContract; ShowContract then
 * fills the panels and the lists of terms from it. Each pick in a list runs CheckContractButtons,
 * which stores its result as button alpha, and the button handlers read that alpha to decide
 * whether they may act. Rejecting or negotiating leads back to the set-up, which goes home when no
 * offer is left, while accepting goes home at once. ViewContract is shared by all these steps and
 * can be replaced while a handler runs.
 */
#include "game/screens/contract_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/text.h"
#include "app/wage_bands.h"
#include "game/model/currency.h"
#include "game/model/message_tip.h"
#include "game/model/nation.h"
#include "game/ports.h"
#include "game/screens/club_screen.h"
#include "game/screens/finance_screen.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/person_panels.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TProgressBar* prg_ContractOffer_Name = nullptr;
vek_TProgressBar* prg_ContractOffer_Length = nullptr;
vek_TProgressBar* prg_ContractOffer_Wage = nullptr;
vek_TProgressBar* prg_ContractOffer_BonusGoal = nullptr;
vek_TProgressBar* prg_ContractOffer_BonusAssist = nullptr;
vek_TProgressBar* prg_ContractOffer_BonusCleanSheet = nullptr;
vek_TLabel* lbl_ContractOffer_Title = nullptr;
vek_TLabel* lbl_ContractOffer_Length = nullptr;
vek_TLabel* lbl_ContractOffer_Wage = nullptr;
vek_TLabel* lbl_ContractOffer_BonusGoal = nullptr;
vek_TLabel* lbl_ContractOffer_BonusAssist = nullptr;
vek_TLabel* lbl_ContractOffer_BonusCleanSheet = nullptr;
vek_TLabel* lbl_ContractOffer_Nation = nullptr;
vek_TComboBox* cmb_ContractOffer_Length = nullptr;
vek_TComboBox* cmb_ContractOffer_Wage = nullptr;
vek_TComboBox* cmb_ContractOffer_BonusGoal = nullptr;
vek_TComboBox* cmb_ContractOffer_BonusAssist = nullptr;
vek_TComboBox* cmb_ContractOffer_BonusCleanSheet = nullptr;
vek_TPanel* pan_NavContract = nullptr;
vek_TButton* btn_ContractOffer_Reset = nullptr;
vek_TButton* btn_ContractOffer_Reject = nullptr;
vek_TButton* btn_ContractOffer_Negotiate = nullptr;
vek_TButton* btn_ContractOffer_Accept = nullptr;
vek_TButton* btn_ContractOffer_Exit = nullptr;
vek_TButton* btn_ContractOffer_Prev = nullptr;
vek_TButton* btn_ContractOffer_Next = nullptr;

std::shared_ptr<TContractOffer> ViewContract;

namespace {

// T is deduced from the pointer passed in, so the declared type of the global decides which gadget
// type is asked for.
template <class T>
void Find(T*& ref, const char* path)
{
    ref = vek_GetGadgetAs<T>(path);
}

std::string Money(long long amount) { return TCurrency::GetString(OpCurrency, amount); }

void SetBar(vek_TProgressBar* bar, const std::string& text)
{
    if (bar) bar->SetText(text);
}

void SetAlphaOf(vek_TGadget* g, float alpha)
{
    if (g) g->SetAlpha(alpha);
}

// The exact comparison works because the alphas set in this unit are 0.5f and 1.0f, which a float
// holds without rounding. A missing gadget counts as not usable.
bool Usable(const vek_TGadget* g) { return g && g->gAlpha == 1.0f; }


// The amount at a list's index as a whole number; the default when out of range.
int BandAmount(const std::vector<std::string>& bands, int index, int otherwise)
{
    // With three bands, index 2 reads the last one, while 3 and -1 (nothing picked) both return
    // the default.
    if (index < 0 || index >= static_cast<int>(bands.size())) return otherwise;
    return static_cast<int>(TextToInt(bands[static_cast<std::size_t>(index)]));
}

// A number with its unit word, singular for 1.
std::string Count(int n, const char* one, const char* many)
{
    // Only 1 takes the singular: 1 gives the word for "Year", 0 and 5 the word for "Years".
    return IntToText(n) + " " + GetLocaleText(n == 1 ? one : many);
}

void DropQueuedEvents()
{
    // Empties the whole queue, so a key or mouse event waiting there is lost as well.
    while (vek_PollEvent() != 0) {
    }
}

// The money terms: their caption, bar and list.
struct TTerm {
    // Pointers to the global pointers: the table is built while the globals are still null, and
    // going through them at each use finds the gadgets looked up later. Copies of the pointers
    // would stay null.
    vek_TLabel** label;
    vek_TProgressBar** bar;
    vek_TComboBox** list;
};
// The length is left out because it stays visible for a loan and its list is filled from other
// values.
const TTerm kMoneyTerms[] = {
    {&lbl_ContractOffer_Wage, &prg_ContractOffer_Wage, &cmb_ContractOffer_Wage},
    {&lbl_ContractOffer_BonusGoal, &prg_ContractOffer_BonusGoal, &cmb_ContractOffer_BonusGoal},
    {&lbl_ContractOffer_BonusAssist, &prg_ContractOffer_BonusAssist, &cmb_ContractOffer_BonusAssist},
    {&lbl_ContractOffer_BonusCleanSheet, &prg_ContractOffer_BonusCleanSheet, &cmb_ContractOffer_BonusCleanSheet},
};

void ShowPanel(const char* name, bool shown) { SetGadgetShown(vek_GetGadget(name), shown); }

} // namespace

// The layout numbers the bonus terms: 1 is the goal, 2 the assist and 3 the clean sheet, for bars,
// labels and lists alike.
void SetUpContractGlobals()
{
    AppLog("Include Contracts");
    Find(prg_ContractOffer_Name, "pan_contractoffer/prg_name");
    Find(prg_ContractOffer_Length, "pan_contractoffer/prg_length");
    Find(prg_ContractOffer_Wage, "pan_contractoffer/prg_wage");
    Find(prg_ContractOffer_BonusGoal, "pan_contractoffer/prg_bonus1");
    Find(prg_ContractOffer_BonusAssist, "pan_contractoffer/prg_bonus2");
    Find(prg_ContractOffer_BonusCleanSheet, "pan_contractoffer/prg_bonus3");
    Find(lbl_ContractOffer_Title, "pan_contractoffer/lbl_title");
    Find(lbl_ContractOffer_Length, "pan_contractoffer/lbl_length");
    Find(lbl_ContractOffer_Wage, "pan_contractoffer/lbl_wage");
    Find(lbl_ContractOffer_BonusGoal, "pan_contractoffer/lbl_bonus1");
    Find(lbl_ContractOffer_BonusAssist, "pan_contractoffer/lbl_bonus2");
    Find(lbl_ContractOffer_BonusCleanSheet, "pan_contractoffer/lbl_bonus3");
    Find(cmb_ContractOffer_Length, "pan_contractoffer/cmb_length");
    Find(cmb_ContractOffer_Wage, "pan_contractoffer/cmb_wage");
    Find(cmb_ContractOffer_BonusGoal, "pan_contractoffer/cmb_bonus1");
    Find(cmb_ContractOffer_BonusAssist, "pan_contractoffer/cmb_bonus2");
    Find(cmb_ContractOffer_BonusCleanSheet, "pan_contractoffer/cmb_bonus3");
    Find(pan_NavContract, "navpanelcontract");
    Find(btn_ContractOffer_Reset, "pan_contractoffer/btn_reset");
    Find(btn_ContractOffer_Reject, "navpanelcontract/btn_reject");
    Find(btn_ContractOffer_Negotiate, "navpanelcontract/btn_negotiate");
    Find(btn_ContractOffer_Accept, "navpanelcontract/btn_accept");
    Find(btn_ContractOffer_Exit, "navpanelcontract/btn_exit");
    Find(btn_ContractOffer_Prev, "navpanelcontract/btn_prev");
    Find(btn_ContractOffer_Next, "navpanelcontract/btn_next");
    Find(lbl_ContractOffer_Nation, "pan_contractoffer/lbl_nation");
    // The offer shown earlier is let go with the old gadgets; SetUpScreen_Contract chooses a new
    // one.
    ViewContract = nullptr;
}

int SetUpScreen_Contract()
{
    AppLog("SetUpScreen_Contract");
    vek_SetScreen("contractscreen", 1);
    SetUpTitleBar();
    ViewPerson = nullptr;
    ViewClub = nullptr;
    // Gives the number of offers and fills TContractOffer::list, from which the first offer is
    // taken below and which the previous and next buttons walk.
    const int offers = TContractOffer::SelectContracts(0, 1);
    if (offers == 0) {
        ViewContract = nullptr;
        ButtonHome();
        return 0;
    }
    // With a single offer there is nothing to step to.
    SetGadgetShown(btn_ContractOffer_Prev, offers > 1);
    SetGadgetShown(btn_ContractOffer_Next, offers > 1);
    ViewContract = TContractOffer::list.First();
    ShowContract();
    // Reached only when an offer is on the screen.
    TMessageTip::DoTip("CMESSAGETIP_CONTRACT");
    return 0;
}

int ShowContract()
{
    if (!ViewContract) return 0;
    // Person and club come from the offer and must be set before the panels, which are handed
    // these two globals.
    ViewPerson = SelectPerson(ViewContract->m_PlayerId, 0, 0);
    ViewClub = SelectClub(ViewContract->m_ClubId, 0, 0);
    // The side panels that other screens fill place themselves here.
    for (const char* panel : {"clubprofile", "personcontract", "pan_finances"}) ShowPanel(panel, true);
    SetUpPanel_ClubProfile(ViewClub);
    SetUpPanel_PersonContract(ViewPerson);
    SetUpPanel_Finance();
    // The panel comes before the lists: for a loan, filling the lists picks a length and writes it
    // over the length bar that the panel has just set.
    SetUpPanel_ContractOffer();
    SetUpCombos_ContractOffer();
    return 0;
}

int SetUpPanel_ContractOffer()
{
    if (!ViewContract) return 0;
    const TContractOffer& o = *ViewContract;
    SetGadgetShown(btn_ContractOffer_Negotiate, true);
    if (lbl_ContractOffer_Title) lbl_ContractOffer_Title->SetText(GetLocaleText("Contract Offer"));
    // The texts are set as for a contract first; the loan branch below then replaces the title and
    // the length.
    SetBar(prg_ContractOffer_Name, GetClubNameFromId(o.m_ClubId, 0));
    SetBar(prg_ContractOffer_Length, Count(o.m_Length, "Year", "Years"));
    SetBar(prg_ContractOffer_Wage, Money(o.m_Wage) + " (" + GetLocaleText("Week") + ")");
    SetBar(prg_ContractOffer_BonusGoal, Money(o.m_Bonus_Goal));
    SetBar(prg_ContractOffer_BonusAssist, Money(o.m_Bonus_Assist));
    SetBar(prg_ContractOffer_BonusCleanSheet, Money(o.m_Bonus_CleanSheet));
    // The offer holds only the club's id, so the nation is read from the club's row and then
    // turned into its name.
    if (lbl_ContractOffer_Nation)
        lbl_ContractOffer_Nation->SetText(
            "(" + TNation::GetNationNameFromId(GetDatabaseInt("nation", "club", o.m_ClubId), 0) + ")");
    const bool contract = o.m_Loan == 0;
    if (!contract) {
        if (lbl_ContractOffer_Title) lbl_ContractOffer_Title->SetText(GetLocaleText("Loan Offer"));
        // The same m_Length counts months for a loan and years for a contract.
        SetBar(prg_ContractOffer_Length, Count(o.m_Length, "Month", "Months"));
    }
    // A loan has no money terms to discuss, so their captions, bars and lists are hidden together,
    // along with Reset and Negotiate.
    for (const TTerm& t : kMoneyTerms) {
        SetGadgetShown(*t.label, contract);
        SetGadgetShown(*t.bar, contract);
        SetGadgetShown(*t.list, contract);
    }
    SetGadgetShown(btn_ContractOffer_Reset, contract);
    SetGadgetShown(btn_ContractOffer_Negotiate, contract);
    SetGadgetShown(cmb_ContractOffer_Length, true);
    return 0;
}

int SetUpCombos_ContractOffer()
{
    // Without an offer the lists are filled as for a contract.
    const bool loan = ViewContract && ViewContract->m_Loan != 0;
    if (cmb_ContractOffer_Length) {
        cmb_ContractOffer_Length->ClearItems();
        for (int i = 0; i < 5; ++i) {
            // For a contract item i stands for i + 1 years, and ButtonContractNegotiate turns the
            // index back the same way. For a loan it is an index into kLoanMonths. Change the
            // order here and both readers have to follow.
            const int n = loan ? kLoanMonths[i] : i + 1;
            cmb_ContractOffer_Length->AddItem(loan ? Count(n, "Month", "Months") : Count(n, "Year", "Years"));
        }
        // Preselects six months (kLoanMonths[2]). CheckContractButtons below writes that into the
        // offer, so a loan offered for 12 months shows and holds 6 until the user picks another
        // length.
        if (loan) cmb_ContractOffer_Length->SelectItem(2);
    }
    for (const TTerm& t : kMoneyTerms) {
        vek_TComboBox* list = *t.list;
        if (!list) continue;
        list->ClearItems();
        // The items are added in band order, one for each entry, so that a list's selected index
        // can be used directly in the band list by BandAmount.
        const auto& bands = list == cmb_ContractOffer_Wage ? gWageBandList : gBonusBandList;
        for (const std::string& amount : bands) list->AddItem(Money(TextToInt(amount)));
    }
    // The refill is no choice of the user's.
    DropQueuedEvents();
    // The queued events are gone, so the button states have to be worked out directly.
    CheckContractButtons();
    return 0;
}

int CheckContractButtons()
{
    // Starts from the state with nothing picked: the offer can be accepted as it stands, and there
    // is nothing to reset or to negotiate.
    SetAlphaOf(btn_ContractOffer_Reset, 0.5f);
    SetAlphaOf(btn_ContractOffer_Negotiate, 0.5f);
    SetAlphaOf(btn_ContractOffer_Accept, 1.0f);
    int picked = 0;
    // One picked term is enough to swap the buttons. Picking a wage sets Reset and Negotiate to
    // 1.0 and Accept to 0.5, so ButtonContractAccept refuses until the picks are reset; this keeps
    // the user from accepting the club's terms while other terms are selected.
    auto lights = [&](const vek_TComboBox* list) {
        if (SelectedItemOf(list) < 0) return;
        picked = 1;
        SetAlphaOf(btn_ContractOffer_Reset, 1.0f);
        SetAlphaOf(btn_ContractOffer_Negotiate, 1.0f);
        SetAlphaOf(btn_ContractOffer_Accept, 0.5f);
    };
    // A loan's length does not go through lights: it changes the offer itself, and Accept stays
    // usable. The picked length does not count in the return value either.
    if (ViewContract && ViewContract->m_Loan != 0) {
        const int item = SelectedItemOf(cmb_ContractOffer_Length);
        // The upper bound matches the five entries of kLoanMonths.
        if (item >= 0 && item < 5) {
            ViewContract->m_Length = kLoanMonths[item];
            SetBar(prg_ContractOffer_Length, Count(ViewContract->m_Length, "Month", "Months"));
        }
    } else {
        lights(cmb_ContractOffer_Length);
    }
    for (const TTerm& t : kMoneyTerms) lights(*t.list);
    return picked;
}

int ButtonContractReset()
{
    // Reset is dimmed while nothing is picked, so the calls from negotiating and stepping then
    // leave the lists as they are.
    if (!Usable(btn_ContractOffer_Reset)) return 0;
    SetUpCombos_ContractOffer();
    return 0;
}

int ButtonContractReject()
{
    // Also the club's breaking off: only a dimmed button holds it back.
    if (btn_ContractOffer_Reject && !Usable(btn_ContractOffer_Reject)) return 0;
    // ViewContract is cleared after the deletion, so nothing here goes on showing the rejected
    // offer. While a negotiation is running, this is also how ButtonContractNegotiate learns that
    // the club broke off.
    if (ViewContract) ViewContract->DeleteContractOffer();
    ViewContract = nullptr;
    // The set-up selects the offers again and starts from the first one, not from the neighbour of
    // the rejected one.
    if (!TContractOffer::list.Empty())
        SetUpScreen_Contract();
    else
        ButtonHome();
    return 0;
}

int ButtonContractNegotiate()
{
    if (!ViewContract) return 0;
    TContractOffer& o = *ViewContract;
    const int length = SelectedItemOf(cmb_ContractOffer_Length);
    // Item 0 means 1 year and item 4 means 5. With no pick the length becomes -1, whatever was
    // asked for before.
    o.m_NegLength = length >= 0 ? length + 1 : -1;
    // A money term without a pick keeps its earlier value, because the current m_Neg field is
    // passed as the default.
    o.m_NegWage = BandAmount(gWageBandList, SelectedItemOf(cmb_ContractOffer_Wage), o.m_NegWage);
    AppLog("$" + IntToText(o.m_NegWage));
    o.m_NegBonus_Goal = BandAmount(gBonusBandList, SelectedItemOf(cmb_ContractOffer_BonusGoal), o.m_NegBonus_Goal);
    o.m_NegBonus_Assist = BandAmount(gBonusBandList, SelectedItemOf(cmb_ContractOffer_BonusAssist), o.m_NegBonus_Assist);
    o.m_NegBonus_CleanSheet =
        BandAmount(gBonusBandList, SelectedItemOf(cmb_ContractOffer_BonusCleanSheet), o.m_NegBonus_CleanSheet);
    // Comes after the picks have been read, because the refill clears the lists they are read
    // from.
    ButtonContractReset();
    // The club may break off (the offer goes through the reject handler).
    const std::shared_ptr<TContractOffer> keep = ViewContract;
    // The local reference keeps the offer alive during its own method: the reject handler can run
    // inside this call and clear ViewContract, which might otherwise be the last owner.
    keep->Negotiate();
    // Still standing (the club did not break off): the offer is away until
    // the club answers, so the user is told why it left the screen.
    if (ViewContract == keep)
        Screens().DoMessage("CMESSAGE_CONTRACT_COUNTEROFFER", "", GetClubNameFromId(keep->m_ClubId, 0), 0);
    // Runs in both cases, so the next due offer appears, or the home screen if there is none.
    SetUpScreen_Contract();
    return 0;
}

int ButtonContractAccept()
{
    // A dimmed button means that terms are picked in the lists, and these are not part of what
    // gets accepted.
    if (!Usable(btn_ContractOffer_Accept) || !ViewContract) return 0;
    // Holds the offer for the length of the call, even if ViewContract is changed meanwhile.
    const std::shared_ptr<TContractOffer> keep = ViewContract;
    keep->AcceptOffer();
    ViewContract = nullptr;
    ButtonHome();
    return 0;
}

namespace {

int StepContract(bool next)
{
    if (!TContractOffer::list.Exists() || TContractOffer::list.Empty()) {
        ButtonHome();
        return 0;
    }
    // Clears the picks made for the offer being left, so that they are not carried over to the
    // next one.
    ButtonContractReset();
    TContractOffer::m_SortBy = 33;
    // The direction of the sort follows the direction of the step, because the loop below stops at
    // the first id beyond the current one. That is the nearest neighbour only if the ids come
    // rising for next and falling for previous.
    TContractOffer::list.Sort(next);
    // Without a shown offer the search starts from id 0.
    const int current = ViewContract ? ViewContract->m_Id : 0;
    std::shared_ptr<TContractOffer> found;
    // With ids 3, 7 and 9 and 7 on the screen, next walks 3, 7, 9 and stops at 9; previous walks
    // 9, 7, 3 and stops at 3.
    for (const auto& o : TContractOffer::list)
        if (next ? o->m_Id > current : o->m_Id < current) {
            found = o;
            break;
        }
    // Nothing beyond the current id means the end was reached, and the step wraps round: from 9,
    // next takes the first of the rising order, 3; from 3, previous takes 9.
    ViewContract = found ? found : TContractOffer::list.First();
    ShowContract();
    return 0;
}

} // namespace

int ButtonContractPrevious() { return StepContract(false); }

int ButtonContractNext() { return StepContract(true); }

void AddContractDispatchRows()
{
    // The key has to be the name that SetUpScreen_Contract passes to vek_SetScreen.
    ShellHooks().setUpScreen["contractscreen"] = [] { SetUpScreen_Contract(); };
    constexpr int kSelect = vek_EventGadgetSelect;
    auto checkButtons = [](TFixture*) { CheckContractButtons(); };
    // The exit row only goes home: the offer is neither rejected nor answered.
    AddDispatchRows({
        DispatchRow(kSelect, btn_Contract, true, [](TFixture*) { SetUpScreen_Contract(); }),
        DispatchRow(kSelect, cmb_ContractOffer_Length, true, checkButtons),
        DispatchRow(kSelect, cmb_ContractOffer_Wage, true, checkButtons),
        DispatchRow(kSelect, cmb_ContractOffer_BonusGoal, true, checkButtons),
        DispatchRow(kSelect, cmb_ContractOffer_BonusAssist, true, checkButtons),
        DispatchRow(kSelect, cmb_ContractOffer_BonusCleanSheet, true, checkButtons),
        DispatchRow(kSelect, btn_ContractOffer_Reset, true, [](TFixture*) { ButtonContractReset(); }),
        DispatchRow(kSelect, btn_ContractOffer_Reject, true, [](TFixture*) { ButtonContractReject(); }),
        // Guarded like the others: a dimmed press sends no empty counter-offer.
        DispatchRow(kSelect, btn_ContractOffer_Negotiate, true, [](TFixture*) { ButtonContractNegotiate(); }, true),
        DispatchRow(kSelect, btn_ContractOffer_Accept, true, [](TFixture*) { ButtonContractAccept(); }),
        DispatchRow(kSelect, btn_ContractOffer_Exit, true, [](TFixture*) { ButtonHome(); }),
        DispatchRow(kSelect, btn_ContractOffer_Prev, true, [](TFixture*) { ButtonContractPrevious(); }),
        DispatchRow(kSelect, btn_ContractOffer_Next, true, [](TFixture*) { ButtonContractNext(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// A gadget pointer added to this unit has to be listed here as well. ViewContract is no gadget and
// is cleared in SetUpContractGlobals instead.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(prg_ContractOffer_Name, prg_ContractOffer_Length, prg_ContractOffer_Wage, prg_ContractOffer_BonusGoal,
                     prg_ContractOffer_BonusAssist, prg_ContractOffer_BonusCleanSheet, lbl_ContractOffer_Title,
                     lbl_ContractOffer_Length, lbl_ContractOffer_Wage, lbl_ContractOffer_BonusGoal, lbl_ContractOffer_BonusAssist,
                     lbl_ContractOffer_BonusCleanSheet, lbl_ContractOffer_Nation, cmb_ContractOffer_Length, cmb_ContractOffer_Wage,
                     cmb_ContractOffer_BonusGoal, cmb_ContractOffer_BonusAssist, cmb_ContractOffer_BonusCleanSheet, pan_NavContract,
                     btn_ContractOffer_Reset, btn_ContractOffer_Reject, btn_ContractOffer_Negotiate, btn_ContractOffer_Accept,
                     btn_ContractOffer_Exit, btn_ContractOffer_Prev, btn_ContractOffer_Next);
} // namespace
