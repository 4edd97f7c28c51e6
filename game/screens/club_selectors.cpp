/*
 * Keeps the title bar's nation, club and person lists in step with ViewClub and ViewPerson. A
 * nation refill runs on into the club refill, which reads the nation just selected. A user's pick
 * goes the other way: from the item index through the id list to the viewed object, then to the
 * screen that shows it. Items and ids are added in pairs, so an index means the same row in both.
 */
#include "game/screens/club_selectors.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/model_codes.h"
#include "game/model/nation.h"
#include "game/screens/club_screen.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/selection_lists.h"
#include "game/screens/squad_table.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/title_bar.h"
#include "game/world/club_selections.h"
#include "game/worldcore/number_text.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TComboBox* cmb_Select_Nation = nullptr;
vek_TComboBox* cmb_Select_Club = nullptr;
vek_TComboBox* cmb_Select_Person = nullptr;
vek_TComboBox* cmb_Select_ClubAction = nullptr;
// nationlist, clublist and personlist are defined once, in selection_lists.cpp.

void SetUpSelectorGlobals()
{
    cmb_Select_Nation = vek_GetGadgetAs<vek_TComboBox>("titlepanel/cmb_nation");
    cmb_Select_Club = vek_GetGadgetAs<vek_TComboBox>("titlepanel/cmb_club");
    cmb_Select_Person = vek_GetGadgetAs<vek_TComboBox>("titlepanel/cmb_player");
    cmb_Select_ClubAction = vek_GetGadgetAs<vek_TComboBox>("titlepanel/cmb_action");
    ClearSelectionLists();
    // The addresses of the pointers are passed, so the title bar can read their current values.
    SetTitleBarSelectionCombos(&cmb_Select_Nation, &cmb_Select_Club, &cmb_Select_Person, &cmb_Select_ClubAction);
}

void ClearSelectionLists()
{
    // The combos keep their items, so index and id match again only after the next refill.
    nationlist.clear();
    clublist.clear();
    personlist.clear();
}

int UpdateNationComboList()
{
    AppLog("UpdateNationComboList");
    // This replaces the content of the shared TNation::list and the sort below reorders it, so no
    // caller may be walking that list.
    TNation::list.Drop();
    TNation::SelectNationsAll();
    nationlist.clear();
    clublist.clear();
    for (vek_TComboBox* c : {cmb_Select_Nation, cmb_Select_Club, cmb_Select_Person}) {
        if (c) c->ClearItems();
        vek_FlushEvents();
    }
    TNation::m_SortBy = SortKey::Name;
    TNation::list.Sort(true);
    int selected = 0;
    for (const auto& nation : TNation::list) {
        if (ClubsInThisNationCheck(nation->m_Id, 1) != 1) continue;
        // The index is taken before the push and counts listed nations only: if two passed the
        // check before the viewed club's nation, nationlist holds two entries and selected becomes
        // 2. With no match it stays 0, the first item.
        if (ViewClub && nation->m_Id == ViewClub->m_Nation) selected = static_cast<int>(nationlist.size());
        nationlist.push_back(IntToText(nation->m_Id));
        if (cmb_Select_Nation) cmb_Select_Nation->AddItem(nation->m_Name);
    }
    if (cmb_Select_Nation && !nationlist.empty()) cmb_Select_Nation->SelectItem(selected);
    vek_FlushEvents();
    // Has to follow the selection above, because the club refill reads the nation combo's selected
    // item.
    return UpdateClubComboList();
}

int UpdateClubComboList()
{
    AppLog("UpdateClubComboList");
    const int nation =
        cmb_Select_Nation ? GetSelectedIdFromList(nationlist, cmb_Select_Nation->SelectedItem()) : 0;
    if (cmb_Select_Club) cmb_Select_Club->ClearItems();
    vek_FlushEvents();
    clublist.clear();
    // Stays -1 when the viewed club is not among the rows, as after a change to another nation.
    int viewedRow = -1;
    {
        // The inner block destroys the statement before the screen set-up below starts.
        TStatement st =
            db.Prepare("SELECT id, shortname FROM club WHERE nation = ? AND simulate = 1 ORDER BY shortname", nation);
        while (st.Ok() && st.Next()) {
            if (ViewClub && st.Int(0) == ViewClub->m_Id) viewedRow = static_cast<int>(clublist.size());
            clublist.push_back(IntToText(st.Int(0)));
            if (cmb_Select_Club) cmb_Select_Club->AddItem(st.Text(1));
        }
    }
    // A viewed club in the third row gives 2 and is selected here. Row 0 and -1 share the other
    // branch, which acts on the club screen only.
    if (viewedRow > 0) {
        if (cmb_Select_Club) cmb_Select_Club->SelectItem(viewedRow);
        vek_FlushEvents();
    } else if (ViewClub && vek_ScreenName() == "clubscreen") {
        // The first item's selection raises no change: the screen is built here.
        SetUpScreen_Club(ViewClub);
    }
    return 0;
}

int ComboSelectNation()
{
    if (!cmb_Select_Nation || cmb_Select_Nation->SelectedItem() < 0) return 0;
    return UpdateClubComboList();
}

int ComboSelectClub()
{
    if (!cmb_Select_Club || cmb_Select_Club->SelectedItem() < 0) return 0;
    TClub::Ptr club = SelectClub(GetSelectedIdFromList(clublist, cmb_Select_Club->SelectedItem()), 0, 0);
    // A failed lookup keeps the old ViewClub and leaves the screen untouched.
    if (!club) return 0;
    ViewClub = club;
    const std::string screen = vek_ScreenName();
    if (screen == "clubscreen")
        SetUpScreen_Club(ViewClub);
    else if (screen == "personscreen")
        SetUpScreen_Person(ViewPerson);
    return 0;
}

int ComboSelectPerson()
{
    if (!cmb_Select_Person || cmb_Select_Person->SelectedItem() < 0) return 0;
    const int index = cmb_Select_Person->SelectedItem();
    TPerson::Ptr person = SelectPerson(GetSelectedIdFromList(personlist, index), 0, 0);
    if (!person) return 0;
    ViewPerson = person;
    const std::string screen = vek_ScreenName();
    // On the person screen the panels only: a fresh squad fill would put
    // the filters back on their first items (a filter that leaves the
    // viewed person out picks its first person through here).
    if (screen == "clubscreen")
        SetUpPanel_PersonProfile(ViewPerson);
    else if (screen == "personscreen")
        SetUpPersonPanels(ViewPerson);
    // The squad table's rows run parallel to personlist, so the combo's index selects the same
    // person there.
    if (tbl_Squad) tbl_Squad->SelectItem(index);
    vek_FlushEvents();
    return 0;
}

void AddSelectorDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, cmb_Select_Nation, false, [](TFixture*) { ComboSelectNation(); }),
        DispatchRow(kSelect, cmb_Select_Club, false, [](TFixture*) { ComboSelectClub(); }),
        DispatchRow(kSelect, cmb_Select_Person, false, [](TFixture*) { ComboSelectPerson(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists for its initialiser, which makes the call at start-up. A gadget pointer
// added to this unit belongs in the argument list too.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(cmb_Select_Nation, cmb_Select_Club, cmb_Select_Person, cmb_Select_ClubAction);
} // namespace
