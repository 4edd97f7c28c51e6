#pragma once
// The options screen ("optionscreen") of a running career: music and effects
// volume, the colour scheme and the panels' transparency, the display
// currency, save as, the menu globe, 3D training matches, button tips, full
// screen, the fixture scope and the user's preferred position and side. The
// navigation bar's options button opens it; its own play button (or the
// options button) saves the career and goes back.
//
// Volumes, colours and transparency live in memory until SaveGame; the
// currency, the check boxes and the preferred position and side are written
// to row 1 of "gameoptions" the moment they change.
#include <array>
#include <string>

class vek_TButton;
class vek_TCheckBox;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TSlider;

// Gadget references, looked up once by SetUpOptionsGlobals (null when the
// layout lacks the gadget; a null reference is skipped everywhere). The
// interface panel, the colour canvas and the colour combo are the shell's
// (game/shell/colours.h); the save panel's are in save_game_panel.h.
extern vek_TPanel* pan_OptionNav;
extern vek_TButton* btn_PlayOption;
extern vek_TSlider* sld_Options_SoundFX;
extern vek_TSlider* sld_Options_Music;
extern vek_TCheckBox* chk_Options_Globe;
extern vek_TComboBox* cmb_Options_DefaultColours;
extern vek_TComboBox* cmb_Options_Alpha;
extern vek_TLabel* lbl_Options_Currency;
extern vek_TComboBox* cmb_Options_Currency;
extern vek_TComboBox* cmb_Options_PrefPos;
extern vek_TComboBox* cmb_Options_PrefSide;
extern vek_TButton* btn_ResultsGlobal;
extern vek_TCheckBox* chk_Options_TrainingAction;
extern vek_TCheckBox* chk_Options_ButtonTips;
extern vek_TCheckBox* chk_Options_Fullscreen;

// The global set-up (the "Options" include unit): looks the gadgets up,
// makes the play button and the colour picker canvas, and fills the colour,
// alpha and currency combos (the currencies must be loaded).
void SetUpOptionsGlobals();

// Fills the screen from the globals and the career (also the refresh after
// leaving full screen). Does not switch screens.
int SetUpScreen_Options();

// Sound: both sliders into OpVolumeMusic / OpVolumeFX (below 3 is 0), then
// UpdateVolumes and the running match's own volumes.
int UpdateOptionsSound();

// Save as: the typed name cleaned; a usable one makes the button usable.
int TextOptionsSaveName();
int ButtonOptionsSaveAs();

// Colours: the seven presets of the colour combo; the transparency combo.
int ComboOptionsDefaultColours();
int ButtonOptionsAlpha();
int UpdateComboAlpha();

// The four GUI colours (panels, buttons, text, background) as RRGGBB.
using TGuiColours = std::array<std::string, 4>;
// Presets 0..4 ("Forever Blue" .. "Steel Orange"); another item gives "".
TGuiColours PresetColours(int item);
// The home kit of a club (shirt colour 1, shirt colour 2, socks, shorts) as
// RRGGBB; false (colours untouched) when the club has no row.
bool ClubKitColours(int clubId, TGuiColours& out);
// The panel opacity of transparency item 0..4 (100% .. 0%); -1 for another.
float AlphaOfItem(int item);
// The item of an opacity, compared exactly; -1 for another value.
int ItemOfAlpha(float alpha);

// Currency: the combo set to OpCurrency; a new choice written at once.
int UpdateComboCurrency();
int ComboOptionsCurrency();

// Check boxes, each written at once.
int UpdateOptionsTrainingAction();
int UpdateOptionsGlobe();
int UpdateOptionsButtonTips();
// The states a loaded career brings: the three check boxes, the button
// tips and the globe.
void ApplyOptionBoxStates(int training3D, int buttonTips, int globe);

// Preferred position and side of the user in matches.
int ComboOptionsPrefPosition();
int ComboOptionsPrefSide();

// The fixture scope: 0 becomes 1, anything else 0; then the caption.
int ButtonResultsGlobal();
// "Local" or "Global" by gFixtureSwitch, then the fixtures screen rebuilt.
int UpdateResultsButton();

// The full screen box: window and full screen swapped on the same window.
int CheckOptionsFullscreen();

// The screen's rows in the program's dispatcher.
void AddOptionsDispatchRows();
// Registers the screen's set-up and the fading volumes with the shell.
void InstallOptionsScreen();
