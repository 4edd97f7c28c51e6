/*
 * Moves the user through the new-player wizard and decides at each step whether he may go on. The
 * current screen's name is the only record of where he is: ButtonForward and ButtonBack read it,
 * and ButtonForward runs the check of the screen being left before it shows the next. gSetUpSteps
 * remembers which screens have had their defaults, so ButtonNewGame must empty it before a new
 * run. The checks also colour labels, correct input and pass results on, such as the point
 * allowances that screen 1's age sets for screen 7.
 */
#include "game/screens/new_player_wizard.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/message_tip.h"
#include "game/model/screen_message.h"
#include "game/ports.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_clubs.h"
#include "game/screens/new_player_details.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <functional>
#include <set>
#include <string>

vek_TButton* btn_Fwd = nullptr;
vek_TButton* btn_Back = nullptr;

namespace {

// The screens set up in the current wizard: each is filled with its defaults
// once, and shows the user's choices when he comes back to it.
std::set<std::string> gSetUpSteps;

// Runs the screen's set-up the first time it is entered in this wizard;
// later only its title bar is brought up to date.
void setUpOnce(const std::string& screen, const std::function<void()>& setUp)
{
    // The insert succeeds only for a name not yet in the set, so the test and the record are one
    // step. A second set-up would overwrite the user's choices with the defaults.
    if (gSetUpSteps.insert(screen).second) setUp();
    else SetUpTitleBar();
}


// A missing field reads as empty text, so the checks treat it like one left blank.
std::string text(vek_TTextField* field) { return field ? field->GetText() : std::string(); }

// Switches to a wizard screen with the globe view set first.
void showStep(const std::string& screen, int globeView)
{
    Screens().ShowGlobeEntities(globeView);
    vek_SetScreen(screen, 1);
}

// Marks a box's label by whether an item is chosen; true when one is.
bool checkChosen(vek_TComboBox* box, vek_TLabel* label)
{
    // Item 0 is a real choice; only a negative index means that nothing is selected.
    const bool chosen = SelectedItemOf(box) >= 0;
    MarkFieldLabel(label, chosen ? TFieldMark::Fine : TFieldMark::Missing);
    return chosen;
}

} // namespace

void SetUpNewPlayerGlobals()
{
    btn_Fwd = vek_GetGadgetAs<vek_TButton>("playbuttonpanel/btn_fwd");
    btn_Back = vek_GetGadgetAs<vek_TButton>("playbuttonpanel/btn_back");
    SetUpNewPlayer1Globals();
}

void SetNewPlayerAllowances(int ageItem)
{
    // No age chosen gives a negative item, which leaves the allowances as they were.
    if (ageItem < 0 || ageItem > 6) return;
    // Item 0 gives 40 skill points and item 6 gives 52. The second allowance runs from 20 to 32
    // and holds for fitness and for tactics and technique separately, as DetailsOk7 compares each
    // group with it.
    totalpointsSkill = 40 + 2 * ageItem;
    totalpointsFitTacTec = 20 + 2 * ageItem;
}

int ButtonNewGame()
{
    TScreenMessage::Clear();
    gSetUpSteps.clear();
    // Screen 7 is filled here because ButtonForward only shows it and never sets it up. Its
    // sliders therefore keep their values however often the user passes through.
    SetUpScreen_NewPlayer7();
    vek_SetScreen("newplayerscreen1", 1);
    if (SetUpScreen_NewPlayer1() != 0) {
        // No world to copy: the problem was shown; back where the user was.
        Screens().ShowGlobeEntities(3);
        vek_SetScreen("startscreen", 1);
    }
    return 0;
}

int ButtonForward()
{
    // The name is read once, before showStep changes it, so one press moves one screen at most. A
    // failed check returns at once and leaves the user where he is, with the labels marked.
    const std::string screen = vek_ScreenName();
    if (screen == "newplayerscreen1") {
        if (!DetailsOk1()) return 0;
        showStep("newplayerscreen2", 2);
        setUpOnce("newplayerscreen2", [] { SetUpScreen_NewPlayer2(); });
    } else if (screen == "newplayerscreen2") {
        if (!DetailsOk2()) return 0;
        showStep("newplayerscreen3", 2);
        setUpOnce("newplayerscreen3", [] { SetUpScreen_NewPlayer3(); });
    } else if (screen == "newplayerscreen3") {
        if (!DetailsOk3()) return 0;
        showStep("newplayerscreen7", 2);
        SetUpTitleBar();
        TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER7");
    } else if (screen == "newplayerscreen7") {
        if (!DetailsOk7()) return 0;
        showStep("newplayerscreen6", 2);
        setUpOnce("newplayerscreen6", [] { SetUpScreen_NewPlayer6(); });
        TMessageTip::DoTip("CMESSAGETIP_NEWPLAYER6");
    } else if (screen == "newplayerscreen6") {
        if (!DetailsOk6()) return 0;
        showStep("newplayerscreen4", 2);
        setUpOnce("newplayerscreen4", [] { SetUpScreen_NewPlayer4(); });
    } else if (screen == "newplayerscreen4") {
        if (!DetailsOk4()) return 0;
        showStep("newplayerscreen5", 3);
        setUpOnce("newplayerscreen5", [] { SetUpScreen_NewPlayer5(); });
        // Runs on every arrival, not just the first, so it also covers a user who went back and
        // changed an earlier choice.
        KeepOwnLeagueIncluded();
    } else if (screen == "newplayerscreen5") {
        if (!DetailsOk5()) return 0;
        FinishNewPlayerWizard();
    }
    return 0;
}

int ButtonBack()
{
    const std::string screen = vek_ScreenName();
    static const std::pair<const char*, const char*> kBack[] = {
        {"newplayerscreen2", "newplayerscreen1"}, {"newplayerscreen3", "newplayerscreen2"},
        {"newplayerscreen7", "newplayerscreen3"}, {"newplayerscreen6", "newplayerscreen7"},
        {"newplayerscreen4", "newplayerscreen6"}, {"newplayerscreen5", "newplayerscreen4"},
    };
    // Going back runs no check and no set-up, so a half-filled screen can be left and is found
    // again as it was. Globe view 2 is also right when leaving screen 5, which was entered with
    // view 3.
    for (const auto& [from, to] : kBack)
        if (screen == from) {
            showStep(to, 2);
            return 0;
        }
    if (screen == "newplayerscreen1") {
        // Back on screen 1 leaves the wizard, so the database and the preview that entering it
        // made are given up here.
        db.Close();
        DeleteNewPlayerMesh();
        showStep("startscreen", 3);
    }
    return 0;
}

int DetailsOk1()
{
    // Marks from an earlier press are wiped first; the tests below then mark only what is wrong
    // now.
    for (vek_TLabel* label : {lbl_NewPlayer_FName, lbl_NewPlayer_FirstNat, lbl_NewPlayer_DOB})
        MarkFieldLabel(label, TFieldMark::Fine);
    // Blanks around a name are no part of it: the fields show what is kept.
    for (vek_TTextField* field : {txt_NewPlayer_FName, txt_NewPlayer_LName, txt_NewPlayer_NName, txt_NewPlayer_BirthPlace})
        if (field && field->GetText() != TextTrim(field->GetText())) field->SetText(TextTrim(field->GetText()));
    int ok = 1;
    // Either a first or a last name is enough. Nickname and birthplace may stay empty.
    if (text(txt_NewPlayer_FName).empty() && text(txt_NewPlayer_LName).empty()) {
        MarkFieldLabel(lbl_NewPlayer_FName, TFieldMark::Missing);
        ok = 0;
    }
    if (!checkChosen(cmb_NewPlayer_FirstNat, lbl_NewPlayer_FirstNat)) ok = 0;

    // A day past the month's end becomes its last day (29 February).
    const int month = SelectedItemOf(cmb_NewPlayer_DOBMonth);
    const int day = SelectedItemOf(cmb_NewPlayer_DOBDay);
    int corrected = -1;
    // Items count from 0, so month 1 is February and day items 29 and 30 are the 30th and 31st.
    // For 31 April, month 3 and day 30 give item 29, the 30th. The 29th of February is accepted,
    // as no year is looked at here.
    if (month == 1 && (day == 29 || day == 30)) corrected = 28;
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 30) corrected = 29;
    // A corrected day does not fail the check: the user goes on, and the label's colour tells him
    // of the change if he comes back.
    if (corrected >= 0 && cmb_NewPlayer_DOBDay) {
        cmb_NewPlayer_DOBDay->SelectItem(corrected);
        DiscardGuiEvents();
        MarkFieldLabel(lbl_NewPlayer_DOB, TFieldMark::Corrected);
    }
    // The day is read from the box again because the correction may have changed it.
    if (month < 0 || SelectedItemOf(cmb_NewPlayer_DOBDay) < 0) {
        MarkFieldLabel(lbl_NewPlayer_DOB, TFieldMark::Missing);
        ok = 0;
    }
    // Done on every press, so a changed age reaches screen 7's totals. The allowances must come
    // before the bars are updated. Age itself is not checked.
    SetNewPlayerAllowances(SelectedItemOf(cmb_NewPlayer_Age));
    UpdateNewPlayerProgressBars();
    return ok;
}

int DetailsOk2()
{
    // Every box is tested even after one has failed, so a single press marks all the missing
    // fields. The second position and the squad number are not required.
    int ok = 1;
    if (!checkChosen(cmb_NewPlayer_Foot, lbl_NewPlayer_Foot)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_Position, lbl_NewPlayer_Position)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_Side, lbl_NewPlayer_Side)) ok = 0;
    UpdateStartingAttributeLabels();
    return ok;
}

int DetailsOk3()
{
    int ok = 1;
    if (!checkChosen(cmb_NewPlayer_HairCol, lbl_NewPlayer_HairCol)) ok = 0;
    // This box is hidden from the user but still has to hold an item, or he could not get past the
    // screen.
    if (!checkChosen(cmb_NewPlayer_HairStyle, lbl_NewPlayer_HairStyle)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_SkinCol, lbl_NewPlayer_SkinCol)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_EyeCol, lbl_NewPlayer_EyeCol)) ok = 0;
    return ok;
}

int DetailsOk6()
{
    int ok = 1;
    if (!checkChosen(cmb_NewPlayer_Ego, lbl_NewPlayer_Ego)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_Intelligence, lbl_NewPlayer_Intelligence)) ok = 0;
    if (!checkChosen(cmb_NewPlayer_Flamboyance, lbl_NewPlayer_Flamboyance)) ok = 0;
    return ok;
}

int DetailsOk7()
{
    // With all three allowances used up the user goes on unasked. Otherwise a message asks him,
    // and only the answer 1 lets him leave points unspent. For age item 3 the marks to reach are
    // 26, 26 and 46.
    if (GetFitnessSliderTotal() >= totalpointsFitTacTec && GetTacTecSliderTotal() >= totalpointsFitTacTec &&
        GetSkillSliderTotal() >= totalpointsSkill)
        return 1;
    return Screens().Message("CMESSAGE_SKILLPOINTS", "", "", 0) == 1 ? 1 : 0;
}

void AddNewPlayerDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    constexpr int kAction = vek_EventGadgetAction;
    // Reads the boxes when the event comes, not when the row is made. Squad items count from 0, so
    // item 8 is number 9.
    auto looks = [](TFixture*) {
        UpdateNewPlayerColours(SelectedItemOf(cmb_NewPlayer_SkinCol), SelectedItemOf(cmb_NewPlayer_HairCol),
                               SelectedItemOf(cmb_NewPlayer_HairStyle), SelectedItemOf(cmb_NewPlayer_EyeCol), -1,
                               SelectedItemOf(cmb_NewPlayer_SquadNo) + 1);
    };
    std::vector<TDispatchRow> rows = {
        DispatchRow(kSelect, btn_Fwd, true, [](TFixture*) { ButtonForward(); }),
        DispatchRow(kSelect, btn_Back, true, [](TFixture*) { ButtonBack(); }),
        DispatchRow(kAction, sld_NewPlayer_Height, false, [](TFixture*) { SliderHeightWeight(0, 0); }),
        DispatchRow(kAction, sld_NewPlayer_Weight, false, [](TFixture*) { SliderHeightWeight(0, 0); }),
        DispatchRow(kSelect, cmb_NewPlayer_HairCol, false, looks),
        DispatchRow(kSelect, cmb_NewPlayer_HairStyle, false, looks),
        DispatchRow(kSelect, cmb_NewPlayer_SkinCol, false, looks),
        DispatchRow(kSelect, cmb_NewPlayer_EyeCol, false, looks),
        DispatchRow(kSelect, cmb_NewPlayer_SquadNo, false,
                    [](TFixture*) { UpdateNewPlayerColours(0, 0, 0, 0, -1, SelectedItemOf(cmb_NewPlayer_SquadNo) + 1); }),
        DispatchRow(kSelect, cmb_NewPlayer_SkillPreset, false, [](TFixture*) { ComboNewPlayerPreset(); }),
    };
    // Each slider of screen 7 balances its group, with its number in it.
    auto addSliders = [&rows](std::initializer_list<vek_TSlider**> sliders, int (*check)(int)) {
        int number = 1;
        for (vek_TSlider** slider : sliders) {
            // Each row needs its own copy of the number, since the counter has moved on by the
            // time the row runs. Numbers start at 1 in list order, so the third slider of a list
            // calls its check with 3; reordering a list changes which slider is balanced.
            const int n = number++;
            rows.push_back(DispatchRow(kAction, *slider, false, [check, n](TFixture*) { check(n); }));
        }
    };
    addSliders({&sld_NewPlayer_Fitness1, &sld_NewPlayer_Fitness2, &sld_NewPlayer_Fitness3, &sld_NewPlayer_Fitness4},
               CheckFitnessTotal);
    addSliders({&sld_NewPlayer_TacTec1, &sld_NewPlayer_TacTec2, &sld_NewPlayer_TacTec3, &sld_NewPlayer_TacTec4},
               CheckTacTecTotal);
    addSliders({&sld_NewPlayer_Skills1, &sld_NewPlayer_Skills2, &sld_NewPlayer_Skills3, &sld_NewPlayer_Skills4,
                &sld_NewPlayer_Skills5, &sld_NewPlayer_Skills6, &sld_NewPlayer_Skills7, &sld_NewPlayer_Skills8},
               CheckSkillsTotal);
    // The club screens add to the same list, so this has to come before the list is handed over.
    AddNewPlayerClubsDispatchRows(rows);
    AddDispatchRows(rows);

    // Quitting from a wizard screen frees the preview too.
    auto previous = ShellHooks().leaveCareer;
    // The hook set earlier is kept and called after the preview is freed, so other units' clean-up
    // still runs. Each call of this method wraps one more layer around it.
    ShellHooks().leaveCareer = [previous] {
        DeleteNewPlayerMesh();
        if (previous) previous();
    };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The constant exists only so that its initialiser runs at program start and registers the two
// pointers.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_Fwd, btn_Back);
} // namespace
