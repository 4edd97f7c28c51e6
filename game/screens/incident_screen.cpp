/*
 * Finds the gadgets of the incident screen, fills them for gCurrentIncident and hands the pressed
 * answer back to that incident. SetUpIncidentGlobals fills the gadget pointers that the rest of
 * the code shares. InstallIncidentScreen gives the model one object for text and visibility and
 * another for headlines. The shell's set-up hook and the model's Refresh both end in
 * SetUpScreen_Incident, which draws the side panels or goes home when no incident is waiting. A
 * choice button goes through ButtonIncidentChoice, which applies the answer and then clears
 * gCurrentIncident.
 */
#include "game/screens/incident_screen.h"

#include "app/applog.h"
#include "app/globals.h"
#include "game/life/life_services.h"
#include "game/model/sponsor.h"
#include "game/screens/finance_screen.h"
#include "game/screens/help_pages.h"
#include "game/screens/newspaper.h"
#include "game/screens/person_panels.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_selections.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TPanel* pan_NavIncident = nullptr;
vek_TButton* btn_IncidentPlay = nullptr;
vek_TLabel* lbl_IncidentDesc = nullptr;
vek_TButton* btn_Incident_Choice1 = nullptr;
vek_TButton* btn_Incident_Choice2 = nullptr;
vek_TButton* btn_Incident_Choice3 = nullptr;
vek_TButton* btn_Incident_Choice4 = nullptr;
vek_TPanel* pan_RelationsAll = nullptr;
vek_TProgressBar* prg_RelationsAll_Boss = nullptr;
vek_TProgressBar* prg_RelationsAll_Team = nullptr;
vek_TProgressBar* prg_RelationsAll_Fans = nullptr;
vek_TProgressBar* prg_RelationsAll_Sponsors = nullptr;
vek_TProgressBar* prg_RelationsAll_Media = nullptr;
vek_TProgressBar* prg_RelationsAll_Family = nullptr;
vek_TProgressBar* prg_RelationsAll_Friends = nullptr;
vek_TProgressBar* prg_RelationsAll_Girlfriend = nullptr;

namespace {

// T is deduced from the pointer passed in, so a gadget is looked up as the type its global
// declares.
template <class T>
void Find(T*& ref, const char* path)
{
    ref = vek_GetGadgetAs<T>(path);
}

// Maps the model's answer numbers, which start at 1, to buttons. Any other number gives null,
// which SetChoice tests before it writes the text.
vek_TButton* ChoiceButton(int n)
{
    switch (n) {
    case 1: return btn_Incident_Choice1;
    case 2: return btn_Incident_Choice2;
    case 3: return btn_Incident_Choice3;
    case 4: return btn_Incident_Choice4;
    default: return nullptr;
    }
}

// The side panels other screens own, shown or hidden by their layout names.
void ShowPanel(const char* name, bool shown)
{
    SetGadgetShown(vek_GetGadget(name), shown);
}

} // namespace

void SetUpIncidentGlobals()
{
    AppLog("Include Incidents");
    Find(pan_NavIncident, "navpanelincident");
    // The play button is made by code inside the navigation panel; without that panel it has no
    // parent, so the pointer stays null.
    btn_IncidentPlay = pan_NavIncident ? vek_CreateImageButton("btn_IncidentPlay", ButtonPictureFolder() + "Play.png",
                                                               596, 10, 64, 32, pan_NavIncident)
                                       : nullptr;
    RegisterImageButton(btn_IncidentPlay);
    RegisterHelpIcon("btn_IncidentPlay", &btn_IncidentPlay);
    AddToolTip(&btn_IncidentPlay, "Continue");
    SetToolTips();
    Find(lbl_IncidentDesc, "pan_incident/lbl_description");
    Find(btn_Incident_Choice1, "pan_incident/btn_option1");
    Find(btn_Incident_Choice2, "pan_incident/btn_option2");
    Find(btn_Incident_Choice3, "pan_incident/btn_option3");
    Find(btn_Incident_Choice4, "pan_incident/btn_option4");
    Find(pan_RelationsAll, "pan_relationsall");
    Find(prg_RelationsAll_Boss, "pan_relationsall/prg_boss");
    Find(prg_RelationsAll_Team, "pan_relationsall/prg_team");
    Find(prg_RelationsAll_Fans, "pan_relationsall/prg_fans");
    Find(prg_RelationsAll_Sponsors, "pan_relationsall/prg_sponsors");
    Find(prg_RelationsAll_Media, "pan_relationsall/prg_media");
    Find(prg_RelationsAll_Family, "pan_relationsall/prg_family");
    Find(prg_RelationsAll_Friends, "pan_relationsall/prg_friends");
    Find(prg_RelationsAll_Girlfriend, "pan_relationsall/prg_girlfriend");
    // Starts with no incident waiting; until one is set, SetUpScreen_Incident goes home.
    gCurrentIncident = nullptr;
}

int SetUpScreen_Incident()
{
    if (!gCurrentIncident) {
        // Nothing to answer: the home screen rather than an empty screen.
        AppLog("SetUpScreen_Incident without an incident");
        ButtonHome();
        return 0;
    }
    vek_SetScreen("incidentscreen", 1);
    SetUpTitleBar();
    // Must come before the panels, because SetUpPanel_PersonHealth below is given this record.
    ViewPerson = SelectPerson(PlayerId, 0, 0);
    // One flag picks the side panels: "newsponsor" gives finances and sponsors, any other type
    // gives health and relations.
    const bool sponsor = gCurrentIncident->m_Type == "newsponsor";
    if (!sponsor) {
        UpdateRelationsPanelAll();
        // Places the health panel for this screen and fills it.
        SetUpPanel_PersonHealth(ViewPerson);
    } else {
        SetUpPanel_Finance();
        TSponsor::PopulateTable();
    }
    // All four panels get a state on each visit, not just the two wanted, so a panel shown for the
    // last incident does not stay beside this one.
    SetGadgetShown(pan_RelationsAll, !sponsor);
    ShowPanel("personhealth", !sponsor);
    ShowPanel("pan_finances", sponsor);
    ShowPanel("pan_sponsors", sponsor);
    return 0;
}

int UpdateRelationsPanelAll()
{
    SetGadgetShown(pan_RelationsAll, true);
    // The numbers are row numbers in the "relationship" table and do not follow the order of the
    // pointers above: media is row 8, after family, friends and girlfriend at 5 to 7. A wrong
    // pairing would put one relation's value on another's bar without an error.
    const std::pair<vek_TProgressBar*, int> bars[] = {
        {prg_RelationsAll_Boss, 1},   {prg_RelationsAll_Team, 2},    {prg_RelationsAll_Fans, 3},
        {prg_RelationsAll_Sponsors, 4}, {prg_RelationsAll_Family, 5}, {prg_RelationsAll_Friends, 6},
        {prg_RelationsAll_Girlfriend, 7}, {prg_RelationsAll_Media, 8},
    };
    for (const auto& [bar, row] : bars) {
        if (!bar) continue;
        // The cast drops the fraction, so 49.9 shows as 49. The value is set first because
        // SetProgressColour gets only the bar and colours it by that value.
        bar->SetValue(static_cast<int>(GetDatabaseFloat("relationship", "relations", row)));
        SetProgressColour(bar);
    }
    return 0;
}

int ButtonIncidentChoice(int n)
{
    // A second press after an answer finds no incident and does nothing, so one answer is not
    // applied twice.
    if (!gCurrentIncident) return 0;
    // Let go first: the answer's own refresh may show the screen again.
    const TIncident::Ptr incident = gCurrentIncident;
    // gCurrentIncident is still set during this call, so a Refresh made from inside MakeChoice
    // redraws this screen instead of going home.
    incident->MakeChoice(n);
    gCurrentIncident = nullptr;
    return 0;
}

void TIncidentScreenGadgets::SetDescription(const std::string& text)
{
    if (lbl_IncidentDesc) lbl_IncidentDesc->SetText(text);
}

void TIncidentScreenGadgets::SetChoice(int number, const std::string& text)
{
    if (vek_TButton* b = ChoiceButton(number)) b->SetText(text);
}

void TIncidentScreenGadgets::ShowChoice(int number, bool visible) { SetGadgetShown(ChoiceButton(number), visible); }

void TIncidentScreenGadgets::ShowPlayButton(bool visible) { SetGadgetShown(btn_IncidentPlay, visible); }

void TIncidentScreenGadgets::Refresh() { SetUpScreen_Incident(); }

namespace {

// The life rules of the incidents, with the newspaper page for headlines.
class TScreenIncidentCareer : public TLifeIncidentCareer {
public:
    // The leading :: is needed: a plain NewsPaper would find this member first and call itself
    // without end.
    void NewsPaper(const std::string& text) override { ::NewsPaper(text); }
};

} // namespace

void InstallIncidentScreen()
{
    // Both are static because only their addresses are handed over, so they must outlive this
    // function.
    static TIncidentScreenGadgets screen;
    static TScreenIncidentCareer career;
    SetIncidentScreen(&screen);
    SetIncidentCareer(&career);
    ShellHooks().setUpScreen["incidentscreen"] = [] { SetUpScreen_Incident(); };
}

void AddIncidentDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    // Each answer row passes its own fixed number to ButtonIncidentChoice. The play row applies no
    // answer and only calls ButtonHome.
    AddDispatchRows({
        DispatchRow(kSelect, btn_Incident_Choice1, true, [](TFixture*) { ButtonIncidentChoice(1); }),
        DispatchRow(kSelect, btn_Incident_Choice2, true, [](TFixture*) { ButtonIncidentChoice(2); }),
        DispatchRow(kSelect, btn_Incident_Choice3, true, [](TFixture*) { ButtonIncidentChoice(3); }),
        DispatchRow(kSelect, btn_Incident_Choice4, true, [](TFixture*) { ButtonIncidentChoice(4); }),
        DispatchRow(kSelect, btn_IncidentPlay, true, [](TFixture*) { ButtonHome(); }),
    });
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The bool exists only so that its initialiser registers the pointers at program start. A gadget
// pointer added above belongs in this list too, or it would keep its old value after a reset.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_NavIncident, btn_IncidentPlay, lbl_IncidentDesc, btn_Incident_Choice1, btn_Incident_Choice2,
                     btn_Incident_Choice3, btn_Incident_Choice4, pan_RelationsAll, prg_RelationsAll_Boss, prg_RelationsAll_Team,
                     prg_RelationsAll_Fans, prg_RelationsAll_Sponsors, prg_RelationsAll_Media, prg_RelationsAll_Family,
                     prg_RelationsAll_Friends, prg_RelationsAll_Girlfriend);
} // namespace
