#include "game/screens/person_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/model/message_tip.h"
#include "game/screens/person_panels.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/world/person_selections.h"
#include "gui/toolkit.h"

int gPersonSquadView = 0;

int SetUpPersonPanels(const TPerson::Ptr& person)
{
    SetGadgetShown(pan_PersonProfile, true);
    SetUpPanel_PersonProfile(person);
    SetUpPanel_PersonHealth(person);
    SetUpPanel_PersonStats(person);
    SetUpPanel_PersonAbilities(person);
    SetUpPanel_PersonDetails(person);
    SetUpPanel_PersonContract(person);
    // The contract fill shows its panel: the squad may stand there.
    return ApplyPersonSquadView();
}

int ApplyPersonSquadView()
{
    if (vek_ScreenName() != "personscreen") return 0;
    const bool squad = gPersonSquadView == 1 && ViewClub;
    // The abilities stand where the club screen has the squad: here it
    // takes the place of the statistics and the contract, in turn with them.
    if (squad) ShapeSquadPanel(275, 310, 515, 220, 160);
    SetGadgetShown(vek_GetPanel("personstats"), !squad);
    SetGadgetShown(vek_GetPanel("personcontract"), !squad);
    SetGadgetShown(pan_Squad, squad);
    SetGadgetShown(btn_Person_SquadView, ViewClub != nullptr);
    return 0;
}

int ButtonPersonSquadView()
{
    gPersonSquadView = gPersonSquadView == 1 ? 0 : 1;
    return ApplyPersonSquadView();
}

int SetUpScreen_Person(const TPerson::Ptr& person)
{
    AppLog("SetUpScreen_Person");
    SetUpTitleBar();
    SetUpViewCombo();
    SetUpPersonPanels(person);
    // The squad fill also rebuilds the title bar's person selector and its
    // id list: without it the selector is empty after a load, or names
    // the persons of another club.
    if (ViewClub) SetUpPanel_Squad(ViewClub, 7, 1);
    if (GetMatchEngineStatus() != 0) SetGadgetShown(pan_Nav, false);
    TMessageTip::DoTip("CMESSAGETIP_PLAYER");
    return 0;
}

int ButtonPerson()
{
    CheckViewObjects();
    vek_SetScreen("personscreen", 1);
    return SetUpScreen_Person(ViewPerson);
}

int ButtonViewPerson()
{
    const std::string screen = vek_ScreenName();
    // Back to the club screen of ViewClub (its set-up shows ViewClub).
    if (screen == "personscreen") return ShowScreen("clubscreen", "");
    if (screen == "searchscreen") DayLoopHost().UpdateNationComboList();
    vek_SetScreen("personscreen", 1);
    return SetUpScreen_Person(ViewPerson);
}

int ShowPersonScreen(int personId)
{
    TPerson::Ptr person = SelectPerson(personId, PersonSelect::ById, 0);
    if (!person) {
        AppLog("ShowPersonScreen: no person " + std::to_string(personId));
        return 0;
    }
    ViewPerson = person;
    vek_SetScreen("personscreen", 1);
    return SetUpScreen_Person(ViewPerson);
}

void AddPersonDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    AddDispatchRows({
        DispatchRow(kSelect, btn_Person, true, [](TFixture*) { ButtonPerson(); }),
        DispatchRow(kSelect, btn_Person_ProfView, false, [](TFixture*) { ButtonViewPerson(); }),
        DispatchRow(kSelect, btn_Person_ProfClub, false, [](TFixture*) { ButtonViewPerson(); }),
        DispatchRow(kSelect, btn_Person_SquadView, false, [](TFixture*) { ButtonPersonSquadView(); }),
        DispatchRow(kSelect, btn_Squad_PersonStats, false, [](TFixture*) { ButtonPersonSquadView(); }),
    });
    AddPersonPanelDispatchRows();
}

void InstallPersonScreen()
{
    ShellHooks().setUpScreen["personscreen"] = [] { SetUpScreen_Person(ViewPerson); };
    // The club screen fills the club card through the same hook: both run.
    auto clubPart = ShellHooks().setUpProfilePanels;
    ShellHooks().setUpProfilePanels = [clubPart](const TPerson::Ptr& person, const TClub::Ptr& club) {
        SetUpPanel_PersonProfile(person);
        SetUpPanel_PersonHealth(person);
        if (clubPart) clubPart(person, club);
    };
}
