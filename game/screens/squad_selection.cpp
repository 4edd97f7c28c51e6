/*
 * Runs team picking for the viewed club: it swaps selection numbers, books match substitutions,
 * keeps the orders of the three set-piece takers and resizes the squad panel. A swap ends in
 * RefillSquadTable, which goes through SetUpPanel_Squad and from there to UpdateTakerLists.
 * Sorting sets the static TPerson::m_SortBy and reorders ViewClub->l_Squad itself, so taker sorts
 * have to be followed by a return to selection order. The gadget pointers are null until
 * SetUpSquadSelectGlobals has run.
 */
#include "game/screens/squad_selection.h"

#include "game/screens/squad_table.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "game/model/null_member.h"
#include "game/ports.h"
#include "game/screens/person_panels.h"
#include "game/screens/pickers.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/loaders.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/number_text.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TLabel *lbl_FrK = nullptr, *lbl_Crn = nullptr, *lbl_Pen = nullptr;
vek_TComboBox *cmb_FreeKickTaker = nullptr, *cmb_CornerTaker = nullptr, *cmb_PenaltyTaker = nullptr;
std::vector<std::string> lst_FrKTaker, lst_CrnTaker, lst_PenTaker;
int switchSquadExpand = 0;

void TTeamControlPort::SetTeamMode(bool) { NullMemberReached("TTeamControlPort::SetTeamMode"); }
void TTeamControlPort::ControlPerson(int) { NullMemberReached("TTeamControlPort::ControlPerson"); }
void TTeamControlPort::CheckCamControls() { NullMemberReached("TTeamControlPort::CheckCamControls"); }

namespace {

// Serves while no port is set, so gTeamControl is never null and callers need no test.
TTeamControlPort gNullTeamControl;
TTeamControlPort* gTeamControl = &gNullTeamControl;

// Person sort keys of the three set-piece orders, and the selection number's.
constexpr int kFreeKickKey = 37, kCornerKey = 38, kPenaltyKey = 39, kSelectionKey = 10;

bool MatchOn() { return GetMatchEngineStatus() > 1; }

bool OffTheCards(const TPerson& p) { return p.m_MatchReds > 0 || p.m_MatchYellows > 1; }

// The bookkeeping of a player leaving the pitch for another.
void Substitute(TClub& club, TPerson& off, TPerson& on)
{
    // Counted first, so the men taken off get 101, 102 and 103. SelectPlayer refuses such numbers,
    // which keeps them from coming back on.
    ++club.m_SubsUsed;
    off.m_SelectionNo = 100 + club.m_SubsUsed;
    const int minute = Match().MatchMinute();
    off.m_MatchSubbedOff = minute;
    on.m_MatchSubbedOn = minute;
    on.m_MatchAppearance = 1;
    Match().HandOverBall(off, on);
}

// The combo is held as a pointer to the global pointer because kKinds is built before the gadgets
// are looked up.
struct TTakerKind {
    vek_TComboBox** combo;
    std::vector<std::string>* ids;
    int key;
    int ratingKey;
    int TPerson::*order;
};
const TTakerKind kKinds[3] = {
    {&cmb_FreeKickTaker, &lst_FrKTaker, kFreeKickKey, SortKey::FreeKickRating, &TPerson::m_FreeKickOrder},
    {&cmb_CornerTaker, &lst_CrnTaker, kCornerKey, SortKey::CornerRating, &TPerson::m_CornerOrder},
    {&cmb_PenaltyTaker, &lst_PenTaker, kPenaltyKey, SortKey::PenaltyRating, &TPerson::m_PenaltyOrder}};

void SortSquad(int key)
{
    TPerson::m_SortBy = key;
    ViewClub->l_Squad.Sort(true);
}

// By the kind's order; persons of the same order (a new career's squad has
// none chosen) by their rating for it, best first, so that a keeper (rated
// 0) is never listed as the first taker for want of an order.
void SortForTakers(const TTakerKind& kind)
{
    // The rating pass comes first because the pass by order leaves equals as they stand; swapped,
    // ratings would override the chosen order.
    TPerson::m_SortBy = kind.ratingKey;
    ViewClub->l_Squad.Sort(false);
    SortSquad(kind.key);
}

// Gives the picked person order 0, below any rank, then sorts and numbers everyone from 1. With A,
// B, C, D on 1 to 4, picking C sorts to C 0, A 1, B 2, D 4 and ends as C 1, A 2, B 3, D 4.
int ChooseTaker(const TTakerKind& kind)
{
    vek_TComboBox* combo = *kind.combo;
    if (!combo) return 0;
    if (!ViewClub || ViewClub->m_Id != PlayerClubId || PlayerClass == 0) {
        combo->SelectItem(0);
        vek_FlushEvents();
        return 0;
    }
    // Alpha below 1 marks a disabled combo; SetUpPanel_Squad and UpdateTakerLists set 0.5 for
    // that.
    if (combo->gAlpha < 1.0f) return 0;
    const int chosen = GetSelectedIdFromList(*kind.ids, combo->SelectedItem());
    if (const TPerson::Ptr p = ViewClub->SelectPersonFromSquadById(chosen)) (*p).*kind.order = 0;
    SortForTakers(kind);
    int rank = 1;
    for (const auto& p : ViewClub->l_Squad) (*p).*kind.order = rank++;
    ViewClub->UpdateSquadSelectionNos();
    UpdateTakerLists();
    return 0;
}

} // namespace

TTeamControlPort& TeamControl() { return *gTeamControl; }
// Keeps only the pointer and never deletes it, so the port must outlive its registration.
void SetTeamControl(TTeamControlPort* port) { gTeamControl = port ? port : &gNullTeamControl; }

void SetUpSquadSelectGlobals()
{
    AppLog("Include SquadSelect");
    lbl_FrK = vek_GetGadgetAs<vek_TLabel>("clubsquad/lbl_fk");
    lbl_Crn = vek_GetGadgetAs<vek_TLabel>("clubsquad/lbl_crn");
    lbl_Pen = vek_GetGadgetAs<vek_TLabel>("clubsquad/lbl_pen");
    cmb_FreeKickTaker = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_freekicktaker");
    cmb_CornerTaker = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_cornertaker");
    cmb_PenaltyTaker = vek_GetGadgetAs<vek_TComboBox>("clubsquad/cmb_penaltytaker");
    lst_FrKTaker.clear();
    lst_CrnTaker.clear();
    lst_PenTaker.clear();
    switchSquadExpand = 0;
}

void ShapeSquadPanel(int x, int y, int w, int h, int tableHeight)
{
    vek_TPanel* squad = vek_GetPanel("clubsquad");
    if (!squad) return;
    squad->SetTopLeft(gOffSetX + x, gOffSetY + y);
    squad->SetDimensions(w, h);
    if (vek_TGadget* table = vek_GetGadget("clubsquad/tbl_squad"))
        table->SetDimensions(static_cast<int>(table->gW), tableHeight);
    // Offsets are measured from the bottom edge: with h 220 the labels sit at y 198 and the combos
    // at 195, with h 460 at 438 and 435.
    const struct {
        vek_TGadget* g;
        int x;
        int dy;
    } row[] = {{lbl_FrK, 10, 22}, {cmb_FreeKickTaker, 40, 25}, {lbl_Crn, 180, 22},
               {cmb_CornerTaker, 210, 25}, {lbl_Pen, 350, 22}, {cmb_PenaltyTaker, 380, 25}};
    for (const auto& r : row)
        if (r.g) r.g->SetTopLeft(r.x, h - r.dy);
}

// Both shapes end at the same bottom edge (310 + 220 and 70 + 460 are both 530), and the table
// gains the same 240 as the panel. The flag changes before SetUpTacticsPanel is called, which
// reads it to show or hide the formation controls.
int ButtonExpandSquadSelectPanel()
{
    AppLog("ButtonExpandSquadSelectPanel");
    vek_TGadget* expand = vek_GetGadget("clubsquad/btn_SqdExpand");
    vek_TPanel* clubProfile = vek_GetPanel("clubprofile");
    vek_TPanel* personalities = vek_GetPanel("clubpersonalities");
    const bool noClub = !ViewClub || ViewClub->m_Id == 0;
    if (switchSquadExpand == 1) {
        if (auto* b = dynamic_cast<vek_TButton*>(expand))
            b->SetImage(LoadMyImage(ButtonPictureFolder() + "ClubExpandSmall.png"));
        switchSquadExpand = 0;
        SetGadgetShown(pan_Tactics, false);
        SetGadgetShown(clubProfile, true);
        SetGadgetShown(pan_PersonProfile, true);
        ShapeSquadPanel(10, 310, 515, 220, 160);
        SetUpTacticsPanel(ViewClub);
        SetUpPanel_PersonProfile(ViewPerson);
        SetGadgetShown(personalities, !noClub);
    } else {
        if (auto* b = dynamic_cast<vek_TButton*>(expand))
            b->SetImage(LoadMyImage(ButtonPictureFolder() + "ClubContractSmall.png"));
        switchSquadExpand = 1;
        SetGadgetShown(pan_Tactics, !noClub);
        SetGadgetShown(pan_PersonProfile, noClub);
        SetGadgetShown(personalities, false);
        SetGadgetShown(clubProfile, false);
        ShapeSquadPanel(10, 70, 515, 460, 400);
        SetUpTacticsPanel(ViewClub);
    }
    return 0;
}

int SetUpTacticsPanel(const TClub::Ptr& club)
{
    AppLog("SetUpTacticsPanel");
    UpdateTacticCombo();
    tac_Edit = 1;
    ButtonTacticEdit();
    // The formation is found by its name among the combo's texts; without a match the selection is
    // left alone.
    if (club && club->m_Formation && cmb_TacticSelect)
        for (int i = 0; i < cmb_TacticSelect->CountItems(); ++i)
            if (cmb_TacticSelect->GetText(i) == club->m_Formation->m_Name) {
                cmb_TacticSelect->SelectItem(i);
                vek_FlushEvents();
            }
    const bool own = club && PlayerClubId > 0 && club->m_Id == PlayerClubId && switchSquadExpand == 1 && PlayerClass != 0;
    SetGadgetShown(cmb_TacticSelect, own);
    SetGadgetShown(btn_tacedit, own);
    if (pan_Tactics && lbl_TeamControl)
        lbl_TeamControl->SetTopLeft(static_cast<int>(pan_Tactics->gW) - 53, static_cast<int>(pan_Tactics->gH) - 54);
    ShowTeamControl(club.get());
    return 0;
}

// The test for an id above 0 matters when the user has no club: two ids of 0 would otherwise
// match.
bool MayPickLineUp(const TClub* club)
{
    return club && PlayerClubId > 0 && club->m_Id == PlayerClubId && PlayerClass > 0;
}

bool TeamControlUsable(const TClub* club) { return GetMatchEngineStatus() != 0 && MayPickLineUp(club); }

void ShowTeamControl(const TClub* club)
{
    const bool control = TeamControlUsable(club);
    SetGadgetShown(btn_TeamControl, control);
    SetGadgetShown(lbl_TeamControl, control);
    if (control && lbl_TeamControl) lbl_TeamControl->SetText(GetLocaleText(PlayerId > 0 ? "Player" : "Team"));
}

// Every check comes before the first change, so a refused pick leaves both numbers alone. Numbers
// 0 to 10 are on the pitch, 11 to 15 on the bench. In a match, first 9 and a person on 12 give
// that person 9; the former 9 gets 12 and then, through Substitute, 101 if he is the first man
// taken off.
int SelectPlayer(int first, int personId)
{
    AppLog("SelectPlayer");
    if (!ViewClub) return 0;
    TClub& club = *ViewClub;
    const bool match = MatchOn();
    if (personId == -1) {
        vek_TTable* squad = vek_GetGadgetAs<vek_TTable>("clubsquad/tbl_squad");
        personId = squad ? squad->GetData(vek_TTable::SELECTED) : 0;
    }
    const TPerson::Ptr b = club.SelectPersonFromSquadById(personId);
    const TPerson::Ptr a = club.SelectPersonFromSquadBySelectionNo(first);
    const int bNo = b ? b->m_SelectionNo : -1;
    // True when exactly one of the two is on the pitch. A missing person counts as -1 here but is
    // refused before the result is used.
    const bool substitution = (first <= 10) != (bNo <= 10);
    // A refusal also forgets the first pick, so the next click starts a new pair.
    auto refuse = [] {
        tacselect = -1;
        return 0;
    };
    // In a match (the line-up screen too) the manager alone picks.
    if (GetMatchEngineStatus() != 0 && !MayPickLineUp(&club)) {
        if (club.m_Id == PlayerClubId) Screens().DoMessage("CMESSAGE_NOTMANAGER", "", "", 0);
        return refuse();
    }
    if (!b || first < 0 || first > 99 || bNo < 0 || bNo > 99) return refuse();
    if (match && (bNo > 15 || first > 15)) return refuse();
    // The man on 0 cannot trade places with another on the pitch, but he can be replaced from the
    // bench.
    if (match && ((first == 0 && bNo <= 10) || (bNo == 0 && first <= 10)) && first != bNo) return refuse();
    if (match && substitution && club.m_SubsUsed > 2) return refuse();
    // Every target slot of the squad counts, the fifth substitute's too.
    if (first <= 15 && !b->ElegibleToPlay(1, 0)) return refuse();
    // Outside a match the slot may be vacant; the person then simply takes the number.
    if (!a && match) return refuse();
    if (match && substitution && (OffTheCards(*b) || (a && OffTheCards(*a)))) return refuse();

    if (a) {
        a->m_SelectionNo = bNo;
        // Covers the slot's holder going off; the branch further down covers a slot on the bench.
        // Only one of the two numbers is above 10 in a substitution, so Substitute runs once at
        // most.
        if (match && substitution && a->m_SelectionNo > 10) Substitute(club, *a, *b);
        a->UpdateDatabase(1);
    }
    b->m_SelectionNo = first;
    if (match && substitution && b->m_SelectionNo > 10 && a) {
        Substitute(club, *b, *a);
        AppLog(b->m_LastName + " off");
        AppLog(a->m_LastName + " on");
    }
    b->UpdateDatabase(1);
    tacselect = -1;
    RefillSquadTable();
    return 0;
}

// Combo and id list are filled in one pass, so item i and entry i are the same person; ChooseTaker
// relies on that. Without a club both stay empty.
int UpdateTakerLists()
{
    for (const TTakerKind& k : kKinds) {
        if (*k.combo) (*k.combo)->ClearItems();
        k.ids->clear();
    }
    vek_FlushEvents();
    if (!ViewClub) return 0;
    for (const TTakerKind& k : kKinds) {
        SortForTakers(k);
        int rank = 1;
        for (const auto& p : ViewClub->l_Squad) {
            if (*k.combo) (*k.combo)->AddItem(std::to_string(rank) + " " + p->GetInitialDotLastName(), p->m_Id);
            k.ids->push_back(std::to_string(p->m_Id));
            ++rank;
        }
        if (*k.combo && (*k.combo)->CountItems() > 0) (*k.combo)->SelectItem(0);
    }
    vek_FlushEvents();
    // The loop leaves the squad in penalty order, so the selection order is put back here.
    SortSquad(kSelectionKey);
    if (cmb_PenaltyTaker)
        cmb_PenaltyTaker->SetAlpha(MatchOn() && Match().PlayStatus() == 10 ? 0.5f : 1.0f);
    return 0;
}

int ComboClubScreenFreeKickTaker() { return ChooseTaker(kKinds[0]); }
int ComboClubScreenCornerTaker() { return ChooseTaker(kKinds[1]); }
int ComboClubScreenPenaltyTaker() { return ChooseTaker(kKinds[2]); }

int ButtonTeamControl()
{
    // Outside a match the pick would take the career's footballer away.
    if (!ViewClub || !TeamControlUsable(ViewClub.get())) return 0;
    // An id of 0 means the user controls the whole side, any other id one footballer; button,
    // label and port are then brought in line.
    PlayerId = DoPlayerSelect(*ViewClub);
    AppLog("New PlayerId=" + std::to_string(PlayerId));
    if (PlayerId == 0) {
        if (btn_TeamControl) btn_TeamControl->SetImage(LoadMyImage(ButtonPictureFolder() + "ControlTeam.png"));
        TeamControl().SetTeamMode(true);
        if (lbl_TeamControl) lbl_TeamControl->SetText(GetLocaleText("Team"));
    } else {
        if (btn_TeamControl) btn_TeamControl->SetImage(LoadMyImage(ButtonPictureFolder() + "ControlPlayer.png"));
        TeamControl().SetTeamMode(false);
        if (lbl_TeamControl) lbl_TeamControl->SetText(GetLocaleText("Player"));
        TeamControl().ControlPerson(PlayerId);
    }
    TeamControl().CheckCamControls();
    return 0;
}

// Reset 0 keeps the user's filters and view through a swap.
void RefillSquadTable()
{
    AppLog("RefillSquadTable");
    if (ViewClub) SetUpPanel_Squad(ViewClub, SortKey::SelectionNo, 0);
}

void AddSquadSelectDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, cmb_FreeKickTaker, false, [](TFixture*) { ComboClubScreenFreeKickTaker(); }),
        DispatchRow(kSelect, cmb_CornerTaker, false, [](TFixture*) { ComboClubScreenCornerTaker(); }),
        DispatchRow(kSelect, cmb_PenaltyTaker, false, [](TFixture*) { ComboClubScreenPenaltyTaker(); }),
        DispatchRow(kSelect, btn_TeamControl, false, [](TFixture*) { ButtonTeamControl(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The call in the initializer is what counts, the bool itself is unused. A gadget pointer added to
// this unit has to join the list.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(lbl_FrK, lbl_Crn, lbl_Pen, cmb_FreeKickTaker, cmb_CornerTaker, cmb_PenaltyTaker);
} // namespace
