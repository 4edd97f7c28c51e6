/*
 * Fills the options gadgets from the option globals and the gameoptions row, and carries the
 * user's changes back to them. SetUpOptionsGlobals has to run first, since it finds or creates the
 * gadgets that the handlers read. Setting a combo or slider from code can queue the same events as
 * a user's choice, so the set-up functions end by discarding them. Colour choices go through Col1
 * to Col4 and OpPanelAlpha, then ApplyColours. Some handlers write to the database at once, while
 * those for sound, colours and window mode change only globals here.
 */
#include "game/screens/options_screen.h"

#include "game/model/null_member.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/career/save_names.h"
#include "game/model/currency.h"
#include "game/screens/fixtures_screen.h"
#include "game/screens/gadget_helpers.h"
#include "game/screens/help_pages.h"
#include "game/screens/options_save.h"
#include "game/screens/options_volumes.h"
#include "game/screens/save_game_panel.h"
#include "game/season/day_loop.h"
#include "game/shell/frame_display.h"
#include "game/shell/colours.h"
#include "game/shell/dispatcher.h"
#include "game/shell/graphics_window.h"
#include "game/shell/gui_colour.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "game/worldcore/code_strings.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"

#include <cstdio>

// Null until SetUpOptionsGlobals has run, and still null afterwards for a gadget the layout lacks,
// so code tests a reference before calling through it.
vek_TPanel* pan_OptionNav = nullptr;
vek_TButton* btn_PlayOption = nullptr;
vek_TSlider* sld_Options_SoundFX = nullptr;
vek_TSlider* sld_Options_Music = nullptr;
vek_TCheckBox* chk_Options_Globe = nullptr;
vek_TComboBox* cmb_Options_DefaultColours = nullptr;
vek_TComboBox* cmb_Options_Alpha = nullptr;
vek_TLabel* lbl_Options_Currency = nullptr;
vek_TComboBox* cmb_Options_Currency = nullptr;
vek_TComboBox* cmb_Options_PrefPos = nullptr;
vek_TComboBox* cmb_Options_PrefSide = nullptr;
vek_TButton* btn_ResultsGlobal = nullptr;
vek_TCheckBox* chk_Options_TrainingAction = nullptr;
vek_TCheckBox* chk_Options_ButtonTips = nullptr;
vek_TCheckBox* chk_Options_Fullscreen = nullptr;

namespace {

// The alpha of a gadget that stays visible while it has nothing to offer, such as the save button
// before a new name is typed; 1.0 is the lit state.
constexpr float kDimmed = 0.5f;

// The presets' four colours: panels, buttons, text, background.
const TGuiColours kPresets[] = {
    {"C2CFF5", "B9F597", "FFFFFF", "5078DC"}, // Forever Blue
    {"F12600", "FFFF00", "FFFFFF", "000000"}, // Hell Fire
    {"FFFFFF", "FFFFFF", "3F3F3F", "97A8F6"}, // Silver Surfer
    {"22BD00", "22BD00", "FFFFFF", "0CBD00"}, // Green Green Grass
    {"2D2D2D", "2D2D2D", "F7BA00", "D96100"}, // Steel Orange
};
// In the order of the alpha combo's items, whose texts count the other way: item 0 reads 100% and
// means 0.0, item 1 reads 75% and means 0.25. The texts are filled in by SetUpOptionsGlobals, so
// both lists have to change together. These five values are exact in binary, which lets
// ItemOfAlpha compare with ==.
constexpr float kAlphas[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

// The gadget type is deduced from the reference, so each gadget is looked up as the type its
// global is declared with.
template <class T>
void Find(T*& ref, const char* path)
{
    ref = vek_GetGadgetAs<T>(path);
}

// Clearing first keeps a second set-up from doubling the items. Texts that are the same in every
// language, such as 75%, are passed with localised false and go in as written.
void FillCombo(vek_TComboBox* combo, std::initializer_list<const char*> items, bool localised)
{
    if (!combo) return;
    combo->ClearItems();
    for (const char* item : items) combo->AddItem(localised ? GetLocaleText(item) : std::string(item));
}

int CheckState(const vek_TCheckBox* box)
{
    return box ? box->GetState() : 0;
}

// The mask keeps each channel to two digits, so six digits and the terminator fit in the buffer:
// 255, 128, 0 gives FF8000.
std::string Hex(int r, int g, int b)
{
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", r & 255, g & 255, b & 255);
    return out;
}

// The colours in effect: the toolkit's scheme, the globe's cameras, the
// image buttons, then one refresh.
void ApplyColours()
{
    if (ShellHooks().updateGlobeCameraColour) ShellHooks().updateGlobeCameraColour();
    SetGuiColour(Col1, Col2, Col3, OpPanelAlpha, "FFFFFF");
    ResetImageButtonColours();
    vek_Refresh();
}

int RandomClubId()
{
    // Stays 0 when the count query fails, so the test below covers a failed query as well as an
    // empty table.
    int clubs = 0;
    {
        // The inner scope finishes this statement before the next one is prepared.
        TStatement count = db.Prepare("SELECT count() FROM club");
        if (count.Ok() && count.Next()) clubs = count.Int(0);
    }
    // With no clubs the upper bound below would be -1. With 20 clubs the offset is drawn with the
    // bounds 0 and 19; it counts rows, not ids, so gaps between the ids do no harm.
    if (clubs < 1) return 0;
    // Only the look changes: the effects' generator, not the game's.
    TStatement st = db.Prepare("SELECT id FROM club ORDER BY id LIMIT 1 OFFSET ?", FxRand(0, clubs - 1));
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

} // namespace

void SetUpOptionsGlobals()
{
    Find(pan_OptionNav, "optionnavpanel");
    // This button and the colour canvas further down are created here, not looked up, so they are
    // set to null first: without their panel no old pointer stays behind.
    btn_PlayOption = nullptr;
    if (pan_OptionNav) {
        btn_PlayOption =
            vek_CreateImageButton("btn_Play", ButtonPictureFolder() + "Play.png", 596, 10, 64, 32, pan_OptionNav);
        RegisterImageButton(btn_PlayOption);
    }
    // The address of the global is registered, not the button it points to at the moment.
    RegisterHelpIcon("btn_PlayOption", &btn_PlayOption);
    AddToolTip(&btn_PlayOption, "Confirm");
    SetToolTips();
    Find(pan_Options_Interface, "optionpanelinterface");
    SetUpSaveGamePanelGlobals();
    Find(sld_Options_SoundFX, "optionpanelsound/sld_volumefx");
    Find(sld_Options_Music, "optionpanelsound/sld_volumemusic");
    Find(chk_Options_Globe, "optionpanelinterface/chk_globe");
    Find(cmb_Options_DefaultColours, "optionpanelinterface/cmb_resetcolours");
    Find(cmb_Options_Colour, "optionpanelinterface/cmb_colour");
    Find(cmb_Options_Alpha, "optionpanelinterface/cmb_alpha");
    can_OptionColour = nullptr;
    if (pan_Options_Interface) {
        can_OptionColour = vek_CreateCanvas("can_OptionColour", 200, 32, 112, 98, pan_Options_Interface);
        if (can_OptionColour) can_OptionColour->SetDraw([] { DrawColourPicker(); });
    }
    Find(lbl_Options_Currency, "optionpanelgeneral/lbl_currency");
    Find(cmb_Options_Currency, "optionpanelgeneral/cmb_currency");
    Find(cmb_Options_PrefPos, "optionpanelgeneral/cmb_prefpos");
    Find(cmb_Options_PrefSide, "optionpanelgeneral/cmb_prefside");
    Find(btn_ResultsGlobal, "optionpanelgeneral/btn_results");
    Find(chk_Options_TrainingAction, "optionpanelgeneral/chk_trainingaction");
    Find(chk_Options_ButtonTips, "optionpanelgeneral/chk_buttontips");
    Find(chk_Options_Fullscreen, "optionpanelwindow/chk_fullscreen");

    // lang-keys: the colour schemes.
    FillCombo(cmb_Options_DefaultColours,
              {"Forever Blue", "Hell Fire", "Silver Surfer", "Green Green Grass", "Steel Orange", "My Club",
               "Random Club"},
              true);
    if (cmb_Options_DefaultColours) cmb_Options_DefaultColours->SelectItem(0);
    // lang-keys: the parts a picked colour goes to.
    FillCombo(cmb_Options_Colour, {"Panels", "Buttons", "Text", "Background"}, true);
    if (cmb_Options_Colour) cmb_Options_Colour->SelectItem(0);
    FillCombo(cmb_Options_Alpha, {"100%", "75%", "50%", "25%", "0%"}, false);
    if (cmb_Options_Currency) {
        cmb_Options_Currency->ClearItems();
        // UpdateComboCurrency finds the current currency by comparing these texts with OpCurrency,
        // so the names have to go in unchanged.
        for (const auto& currency : TCurrency::list) cmb_Options_Currency->AddItem(currency->m_sName);
    }
    // The start-up's own selections are not the user's choices.
    DiscardGuiEvents();
}

// Also used to put the gadgets back to the stored state while the screen is open:
// ButtonOptionsSaveAs calls it after a save attempt, ComboOptionsPrefSide after a choice it turns
// down.
int SetUpScreen_Options()
{
    if (chk_Options_Fullscreen) chk_Options_Fullscreen->SetState(OpWindow == 1 ? 1 : 0);
    // Leaving full screen refreshes the box from any screen; the rest (the
    // shared save panel above all) belongs to the options screen.
    if (vek_ScreenName() != "optionscreen") return 0;
    SetUpTitleBar();
    SetUpSlider(sld_Options_SoundFX, 0, 100, OpVolumeFX, 1);
    SetUpSlider(sld_Options_Music, 0, 100, OpVolumeMusic, 1);
    UpdateComboCurrency();
    UpdateComboAlpha();

    if (pan_Options_Save) {
        pan_Options_Save->SetTopLeft(gOffSetX + 405, gOffSetY + 70);
        pan_Options_Save->Show();
    }
    if (btn_Options_SaveAs) {
        btn_Options_SaveAs->Show();
        // The field below shows the career's own name, which cannot name a copy.
        // TextOptionsSaveName lights the button once a usable name is typed.
        btn_Options_SaveAs->SetAlpha(kDimmed);
    }
    if (txt_Options_SaveName) txt_Options_SaveName->SetText(dbGame);

    // Reading the id back shows whether the person exists. Without him the position and side
    // combos are left alone, but the events of the gadgets already set above still have to be
    // dropped.
    if (PlayerId < 1 || GetDatabaseInt("id", "person", PlayerId) != PlayerId) {
        DiscardGuiEvents();
        return 0;
    }

    const int position = GetDatabaseInt("position", "person", PlayerId);
    const int second = GetDatabaseInt("secondposition", "person", PlayerId);
    if (cmb_Options_PrefPos) {
        cmb_Options_PrefPos->ClearItems();
        cmb_Options_PrefPos->SetAlpha(kDimmed);
        cmb_Options_PrefPos->AddItem(GetStringPositionOnly(position, 0));
        cmb_Options_PrefPos->SelectItem(0);
        // Item 0 is the main position and item 1 the second, and spare2 holds that item number.
        // Without a second position there is a single item and the combo stays dimmed.
        if (second > 0) {
            cmb_Options_PrefPos->SetAlpha(1.0f);
            cmb_Options_PrefPos->AddItem(GetStringPositionOnly(second, 0));
            if (GetDatabaseInt("spare2", "gameoptions", 1) == 1) cmb_Options_PrefPos->SelectItem(1);
        }
    }

    const int side = GetDatabaseInt("side", "person", PlayerId);
    if (cmb_Options_PrefSide) {
        cmb_Options_PrefSide->ClearItems();
        cmb_Options_PrefSide->Hide();
        cmb_Options_PrefSide->AddItem(GetLocaleText("Any"));
        // Any takes item 0, so a side code sits one item further on: codes 0, 1 and 2 become items
        // 1, 2 and 3.
        for (int code = 0; code <= 2; ++code) cmb_Options_PrefSide->AddItem(GetStringSideOnly(code, 0));
        if (side >= 0 && side <= 2) {
            // A one-sided player has no choice: his side, hidden.
            cmb_Options_PrefSide->SelectItem(side + 1);
        } else if (side >= 3 && side <= 6) {
            // spare3 holds an item number, not a side code, so no 1 is added here. A value outside
            // 0 to 3 selects nothing.
            const int stored = GetDatabaseInt("spare3", "gameoptions", 1);
            if (stored >= 0 && stored <= 3) cmb_Options_PrefSide->SelectItem(stored);
            cmb_Options_PrefSide->Show();
        }
    }
    UpdateResultsButton();
    // The screen's own selections above are not the user's choices.
    DiscardGuiEvents();
    return 0;
}

// Handles both sliders: whichever moved, both are read, and a missing slider leaves its volume as
// it was.
int UpdateOptionsSound()
{
    if (sld_Options_Music) OpVolumeMusic = sld_Options_Music->GetValue();
    if (sld_Options_SoundFX) OpVolumeFX = sld_Options_SoundFX->GetValue();
    // The bottom of the scale counts as silence: 2 becomes 0, while 3 stays 3.
    if (OpVolumeMusic < 3) OpVolumeMusic = 0;
    if (OpVolumeFX < 3) OpVolumeFX = 0;
    UpdateVolumes();
    // A match engine with a non-zero status is told of the new volumes through its own hook, after
    // UpdateVolumes has run.
    if (GetMatchEngineStatus() != 0) {
        if (ShellHooks().matchUpdateVolumes) ShellHooks().matchUpdateVolumes();
        else NullMemberReached("TShellHooks::matchUpdateVolumes");
    }
    return 0;
}

// The name field is shared by two screens. On newplayerscreen5 the name is only cleaned and put
// back, and a blank field is not remarked on; on the options screen it also decides whether the
// save button is lit. On other screens the call does nothing.
int TextOptionsSaveName()
{
    if (!txt_Options_SaveName) return 0;
    const std::string screen = vek_ScreenName();
    const std::string typed = txt_Options_SaveName->GetText();
    if (screen == "newplayerscreen5") {
        txt_Options_SaveName->SetText(CleanTypedSaveName(typed, false));
        return 0;
    }
    if (screen != "optionscreen") return 0;
    // The career's own name standing in the field is no change to tell of.
    const std::string name = typed == dbGame ? typed : CleanTypedSaveName(typed, true);
    // An empty name, the career's own name and a reserved one all end here: the button is dimmed
    // and the field returns to the career's name.
    if (!SaveAsNameUsable(name)) {
        // A reserved name would otherwise vanish from the field unexplained.
        TellReservedSaveName(name);
        SetGadgetAlpha(btn_Options_SaveAs, kDimmed);
        txt_Options_SaveName->SetText(dbGame);
    } else {
        txt_Options_SaveName->SetText(name);
        SetGadgetAlpha(btn_Options_SaveAs, 1.0f);
    }
    return 0;
}

int ButtonOptionsSaveAs()
{
    AppLog("SaveAs");
    // A press on the dimmed button counts as the end of typing. The name is checked and the button
    // may light up, but saving takes another press.
    if (!GadgetUsable(btn_Options_SaveAs)) return TextOptionsSaveName();
    AppLog("Alpha OK");
    const std::string typed = txt_Options_SaveName ? txt_Options_SaveName->GetText() : std::string();
    // Typed again since the button lit: the name is cleaned (and that said)
    // once more.
    const std::string name = CleanTypedSaveName(typed, true);
    // CleanTypedSaveName has already told the user, so only the field is left to restore.
    if (name.empty()) {
        AppLog("No Save text");
        if (txt_Options_SaveName) txt_Options_SaveName->SetText(dbGame);
        return 0;
    }
    if (txt_Options_SaveName) txt_Options_SaveName->SetText(name);
    SetGadgetAlpha(btn_Options_SaveAs, kDimmed);
    // SaveCareerAs would refuse a reserved name without a message, so that case is caught and
    // explained first. Its result is not needed here, as it reports a finished or failed save
    // itself.
    if (!TellReservedSaveName(name)) SaveCareerAs(name);
    // Saved, declined or failed: the field shows the career's name now.
    SetUpScreen_Options();
    return 0;
}

// An item outside the table gives a default-made set of colours, not an error.
TGuiColours PresetColours(int item)
{
    if (item < 0 || item >= static_cast<int>(std::size(kPresets))) return {};
    return kPresets[item];
}

// The columns are read in the order of Col1 to Col4: the first shirt colour goes to the panels,
// the second to the buttons, the socks to the text and the shorts to the background. When no row
// is found, out is left untouched, and ComboOptionsDefaultColours relies on that.
bool ClubKitColours(int clubId, TGuiColours& out)
{
    TStatement st = db.Prepare(
        "SELECT homekitshirtcol1, homekitshirtcol2, homekitsockscol, homekitshortscol FROM club WHERE id = ?", clubId);
    if (!st.Ok() || !st.Next()) return false;
    for (int i = 0; i < 4; ++i) {
        int r = 0, g = 0, b = 0;
        GetColour(st.Int(i), r, g, b);
        out[i] = Hex(r, g, b);
    }
    return true;
}

int ComboOptionsDefaultColours()
{
    const int item = SelectedItemOf(cmb_Options_DefaultColours);
    if (item < 0) return 0;
    // Every scheme starts from this alpha, whatever was set before; UpdateComboAlpha below then
    // moves the combo to item 3, which reads 25%.
    OpPanelAlpha = 0.75f;
    // Starting from the colours in effect means that a club that cannot be read keeps them, and
    // only the alpha changes.
    TGuiColours colours = {Col1, Col2, Col3, Col4};
    // Items 0 to 4 follow the order of kPresets, 5 is the player's club and 6 a random one. A
    // preset added to the table shifts these numbers, here and in the combo's list.
    if (item <= 4) {
        colours = PresetColours(item);
    } else {
        const int club = item == 5 ? PlayerClubId : RandomClubId();
        if (!ClubKitColours(club, colours)) AppLog("No kit colours for club " + std::to_string(club));
    }
    Col1 = colours[0];
    Col2 = colours[1];
    Col3 = colours[2];
    Col4 = colours[3];
    UpdateComboAlpha();
    ApplyColours();
    return 0;
}

// -1 stands for no such item. It lies below every real alpha, so callers need only test for a
// negative value.
float AlphaOfItem(int item)
{
    return item >= 0 && item < static_cast<int>(std::size(kAlphas)) ? kAlphas[item] : -1.0f;
}

// The reverse of AlphaOfItem: 0.75 gives 3. An alpha that is not one of the five gives -1, and
// UpdateComboAlpha then leaves the selection alone.
int ItemOfAlpha(float alpha)
{
    for (int i = 0; i < static_cast<int>(std::size(kAlphas)); ++i)
        if (alpha == kAlphas[i]) return i;
    return -1;
}

int ButtonOptionsAlpha()
{
    const float alpha = AlphaOfItem(SelectedItemOf(cmb_Options_Alpha));
    if (alpha < 0) return 0;
    OpPanelAlpha = alpha;
    ApplyColours();
    return 0;
}

// Pending events are not discarded here. Should the selection raise one, ButtonOptionsAlpha would
// only set the same alpha again.
int UpdateComboAlpha()
{
    if (!cmb_Options_Alpha) return 0;
    const int item = ItemOfAlpha(OpPanelAlpha);
    if (item >= 0) cmb_Options_Alpha->SelectItem(item);
    return 0;
}

int UpdateComboCurrency()
{
    if (!cmb_Options_Currency) return 0;
    for (int i = 0; i < cmb_Options_Currency->CountItems(); ++i) {
        // The search goes by the item's text; when none matches, both the selection and the label
        // stay as they were.
        if (cmb_Options_Currency->GetText(i) != OpCurrency) continue;
        cmb_Options_Currency->SelectItem(i);
        // Keeps this selection from reaching ComboOptionsCurrency as a user's choice, which would
        // write the option to the database again.
        DiscardGuiEvents();
        SetLabelText(lbl_Options_Currency, TCurrency::GetDescription(OpCurrency));
        break;
    }
    return 0;
}

int ComboOptionsCurrency()
{
    if (SelectedItemOf(cmb_Options_Currency) < 0) return 0;
    // The global changes first, because the database row and the label below are both filled from
    // it.
    OpCurrency = cmb_Options_Currency->SelectedText();
    UpdateDatabaseString("gameoptions", "opcurrency", OpCurrency, 1);
    SetLabelText(lbl_Options_Currency, TCurrency::GetDescription(OpCurrency));
    UpdateProgressTitle(0);
    // This hook is optional: unlike the globe's and the match volumes', its absence is not
    // reported.
    if (ShellHooks().setUpBetAmounts) ShellHooks().setUpBetAmounts();
    return 0;
}

// The choice is only stored here, with nothing to apply at once. A missing box is stored as 0, as
// CheckState returns that for null.
int UpdateOptionsTrainingAction()
{
    UpdateDatabaseInt("gameoptions", "optraining3D", CheckState(chk_Options_TrainingAction), 1);
    return 0;
}

// The state is kept in the column spare1 and then passed to the globe, so the change shows without
// reopening the screen.
int UpdateOptionsGlobe()
{
    const int state = CheckState(chk_Options_Globe);
    UpdateDatabaseInt("gameoptions", "spare1", state, 1);
    if (ShellHooks().setGlobeActive) ShellHooks().setGlobeActive(state);
    else NullMemberReached("TShellHooks::setGlobeActive");
    return 0;
}

int UpdateOptionsButtonTips()
{
    const int state = CheckState(chk_Options_ButtonTips);
    UpdateDatabaseInt("gameoptions", "buttontips", state, 1);
    vek_TButton::gButtonTips = state;
    return 0;
}

// Works in the opposite direction to the three Update functions above: values come in, boxes and
// live settings follow, and nothing is written to the database. Any non-zero value ticks a box,
// but gButtonTips and the globe's hook receive the number unchanged.
void ApplyOptionBoxStates(int training3D, int buttonTips, int globe)
{
    if (chk_Options_TrainingAction) chk_Options_TrainingAction->SetState(training3D ? 1 : 0);
    if (chk_Options_ButtonTips) chk_Options_ButtonTips->SetState(buttonTips ? 1 : 0);
    if (chk_Options_Globe) chk_Options_Globe->SetState(globe ? 1 : 0);
    vek_TButton::gButtonTips = buttonTips;
    if (ShellHooks().setGlobeActive) ShellHooks().setGlobeActive(globe);
    else NullMemberReached("TShellHooks::setGlobeActive");
}

int ComboOptionsPrefPosition()
{
    const int item = SelectedItemOf(cmb_Options_PrefPos);
    if (item < 0) return 0;
    // The item number is stored, 0 for the main position and 1 for the second, and not the
    // position's code. PlayerPrefPos is kept equal to the stored value.
    UpdateDatabaseInt("gameoptions", "spare2", item, 1);
    PlayerPrefPos = item;
    return 0;
}

int ComboOptionsPrefSide()
{
    const int item = SelectedItemOf(cmb_Options_PrefSide);
    if (item < 0) return 0;
    const int side = GetDatabaseInt("side", "person", PlayerId);
    // Two-sided players cannot choose the side they do not play.
    if ((side == 3 && item == 3) || (side == 4 && item == 2) || (side == 5 && item == 1)) {
        SetUpScreen_Options();
        return 0;
    }
    UpdateDatabaseInt("gameoptions", "spare3", item, 1);
    PlayerPrefSide = item;
    return 0;
}

// Flips the scope between 0 and 1 for the running program; it is not stored in the database here.
int ButtonResultsGlobal()
{
    gFixtureSwitch = gFixtureSwitch == 0 ? 1 : 0;
    return UpdateResultsButton();
}

// Also called by SetUpScreen_Options, so opening the options screen sets up the fixtures lists
// too.
int UpdateResultsButton()
{
    SetButtonText(btn_ResultsGlobal, GetLocaleText(gFixtureSwitch == 0 ? "Local" : "Global"));
    // The fixtures screen's lists follow the scope.
    SetUpScreen_Fixtures();
    return 0;
}

// Modes 0 and 1 swap. From mode 2 the first click gives 1 and the next gives 0, so this box does
// not lead back to mode 2 or 3.
int CheckOptionsFullscreen()
{
    // Modes 2 and 3 are windows too: the box turns any of them to full screen.
    OpWindow = OpWindow == 1 ? 0 : 1;
    if (!SetUpGraphicsWindow(OpWindow)) AppLog("The window mode could not be changed", LOG_ERROR);
    if (chk_Options_Fullscreen) chk_Options_Fullscreen->SetState(OpWindow == 1 ? 1 : 0);
    return 0;
}

// Buttons and combos are tied to the select event; check boxes, sliders and the name field to the
// action event. The fixture handed to each handler is ignored.
void AddOptionsDispatchRows()
{
    constexpr int kSelect = vek_EventGadgetSelect;
    constexpr int kAction = vek_EventGadgetAction;
    AddDispatchRows({
        DispatchRow(kSelect, btn_PlayOption, true, [](TFixture*) { ButtonOptions(); }),
        DispatchRow(kSelect, btn_Options_SaveAs, false, [](TFixture*) { ButtonOptionsSaveAs(); }),
        DispatchRow(kSelect, cmb_Options_DefaultColours, false, [](TFixture*) { ComboOptionsDefaultColours(); }),
        DispatchRow(kSelect, cmb_Options_Alpha, false, [](TFixture*) { ButtonOptionsAlpha(); }),
        DispatchRow(kSelect, cmb_Options_Currency, false, [](TFixture*) { ComboOptionsCurrency(); }),
        DispatchRow(kSelect, cmb_Options_PrefPos, false, [](TFixture*) { ComboOptionsPrefPosition(); }),
        DispatchRow(kSelect, cmb_Options_PrefSide, false, [](TFixture*) { ComboOptionsPrefSide(); }),
        DispatchRow(kSelect, btn_ResultsGlobal, false, [](TFixture*) { ButtonResultsGlobal(); }),
        DispatchRow(kAction, chk_Options_Globe, false, [](TFixture*) { UpdateOptionsGlobe(); }),
        DispatchRow(kAction, sld_Options_SoundFX, false, [](TFixture*) { UpdateOptionsSound(); }),
        DispatchRow(kAction, sld_Options_Music, false, [](TFixture*) { UpdateOptionsSound(); }),
        DispatchRow(kAction, txt_Options_SaveName, false, [](TFixture*) { TextOptionsSaveName(); }),
        DispatchRow(kAction, chk_Options_TrainingAction, false, [](TFixture*) { UpdateOptionsTrainingAction(); }),
        DispatchRow(kAction, chk_Options_ButtonTips, false, [](TFixture*) { UpdateOptionsButtonTips(); }),
        DispatchRow(kAction, chk_Options_Fullscreen, false, [](TFixture*) { CheckOptionsFullscreen(); }),
    });
}

void InstallOptionsScreen()
{
    // The key has to match the screen name that SetUpScreen_Options tests for, or the set-up would
    // stop after the full screen box.
    ShellHooks().setUpScreen["optionscreen"] = [] { SetUpScreen_Options(); };
    ShellHooks().updateVolumes = [] { UpdateVolumes(); };
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// The initialiser runs once at program start and its value is never read. A gadget global added to
// this unit has to join the list, or it would keep pointing at a gadget that a reset has removed.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_OptionNav, btn_PlayOption, sld_Options_SoundFX, sld_Options_Music, chk_Options_Globe,
                     cmb_Options_DefaultColours, cmb_Options_Alpha, lbl_Options_Currency, cmb_Options_Currency, cmb_Options_PrefPos,
                     cmb_Options_PrefSide, btn_ResultsGlobal, chk_Options_TrainingAction, chk_Options_ButtonTips,
                     chk_Options_Fullscreen);
} // namespace
