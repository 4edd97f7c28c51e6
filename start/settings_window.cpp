/*
 * Shows the settings window and runs its loop before the game opens its own. RunSettingsWindow
 * loads language and skin through SetUpLanguage, looks up the gadgets, fills the boxes from
 * Settings.ini, then draws, polls and handles events until ok becomes 1 or the user leaves.
 * WriteIni reads the boxes back by item index, so the order in which they are filled decides what
 * is stored. A new language takes effect by writing the file and restarting the program.
 */
#include "start/settings_window.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "app/settings.h"
#include "app/text.h"
#include "app/volumes.h"
#include "platform/frame_pacing.h"
#include "start/program_end.h"
#include "start/settings_modes.h"
#include "game/shell/loaders.h"
#include "gui/gadget_references.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

// RunSettingsWindow clears it before its loop; 0 after the loop means the user left.
int ok = 0;
std::vector<std::string> locales;
ImagePtr imgTVL4;
ImagePtr imgLang;
vek_TButton* btn_ok = nullptr;
vek_TComboBox* cmb_Language = nullptr;
vek_TComboBox* cmb_Screen = nullptr;
vek_TComboBox* cmb_Res = nullptr;
vek_TComboBox* cmb_Detail = nullptr;
vek_TLabel* lbl_Joypad = nullptr;

namespace {

constexpr int kWindowW = 600;
constexpr int kWindowH = 400;
constexpr int kJoystickPollMillis = 1500;

// The boxes may be missing from the layout: every use checks.
void ComboAdd(vek_TComboBox* combo, const std::string& text)
{
    if (combo) combo->AddItem(text);
}

void ComboSelect(vek_TComboBox* combo, int index)
{
    if (combo) combo->SelectItem(index);
}

// A missing box reads as -1, which WriteIni takes as nothing chosen.
int ComboSelected(const vek_TComboBox* combo) { return combo ? combo->SelectedItem() : -1; }

int SettingInt(const char* key, float min, float max)
{
    return static_cast<int>(LoadVariable(SettingsIniPath(), key, min, max));
}

void FillModes()
{
    const TGraphicsMode saved{SettingInt("screenW", 800, 1440), SettingInt("screenH", 600, 900),
                              SettingInt("bitdepth", 16, 32), SettingInt("hertz", 0, 1000)};
    const std::vector<TGraphicsMode> modes = GraphicsModes();
    for (const auto& m : modes)
        AppLog(IntToText(m.width) + " x " + IntToText(m.height) + " htz:" + IntToText(m.hertz) +
               " BitDepth:" + IntToText(m.depth));
    const TGraphicsMode desktop = DesktopMode();
    if (NoModeListed(modes))
        AppLog("No screen mode fits 800-1440 x 600-900: offering the display's modes of at least 800 x 600 "
               "and an 800 x 600 window");
    for (const auto& m : ListedModes(modes, desktop)) ComboAdd(cmb_Res, SettingsModeText(m));
    // Uses the same modes and desktop as the line above, since the result is an index into that
    // list.
    ComboSelect(cmb_Res, PreselectedMode(modes, saved, desktop));
}

void FillBoxes()
{
    // Filled first, because GetLanguageNum searches it below.
    locales = GetAvailableLocales();
    for (const auto& code : locales)
        ComboAdd(cmb_Language, GetLanguage(code, 0));
    // The item index is the stored value: 0 window, 1 full screen; Low and High below are 0 and 1
    // likewise.
    ComboAdd(cmb_Screen, GetLocaleText("Window"));
    ComboAdd(cmb_Screen, GetLocaleText("Full Screen"));
    FillModes();
    ComboAdd(cmb_Detail, GetLocaleText("Low"));
    ComboAdd(cmb_Detail, GetLocaleText("High"));
    ComboSelect(cmb_Language, GetLanguageNum(LoadVariableString(SettingsIniPath(), "language")));
    ComboSelect(cmb_Screen, SettingInt("fullscreen", 0, 1));
    ComboSelect(cmb_Detail, SettingInt("detail", 0, 1));
}

void DrawSettingsFrame()
{
    SetClsColor(0, 0, 0);
    Cls();
    vek_Refresh();
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    SetBlend(ALPHABLEND);
    // Centred: a logo 300 wide starts at 300 - 150 = 150.
    if (imgTVL4) DrawImage(imgTVL4, static_cast<float>(kWindowW / 2 - ImageWidth(imgTVL4) / 2), 20);
    if (imgLang && cmb_Language)
        DrawImage(imgLang, cmb_Language->gX + cmb_Language->gW + 20, cmb_Language->gY - 12);
}

} // namespace

int GetLanguageNum(const std::string& code)
{
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i] == code) return static_cast<int>(i);
    return -1;
}

std::string GetLanguageName(int index)
{
    return index >= 0 && index < static_cast<int>(locales.size()) ? locales[index] : std::string();
}

void SetUpLanguage()
{
    // GetLocaleText below needs the file loaded and the language set: the flag's NationId depends
    // on both.
    LoadLocaleFile(gAppLoc + "Languages/TVL4.blf");
    SetCurrentLocale(LoadVariableString(SettingsIniPath(), "language"));
    // The id comes from a data file: only its number goes into the path.
    imgLang = LoadMyImage(gAppLoc + "Media/Nations/NationIm_" + IntToText(TextToInt(GetLocaleText("NationId"))) + ".png");
    AppLog("Load Skin");
    vek_Initialise_XML();
    // Missing images are logged and the window carries on without them.
    if (!vek_LoadSkin(gAppLoc + "Skin")) {
        for (const auto& file : vek_SkinErrors())
            AppLog("Skin image missing: " + file, LOG_ERROR);
    }
    vek_AddFont("Default", "trebucbd.ttf", 11);
    vek_AddFont("Small", "trebucbd.ttf", 9);
    vek_AddFont("Medium", "trebucbd.ttf", 16);
    vek_AddFont("Large", "trebucbd.ttf", 24);
    vek_ParseGUI();
    vek_SetScreen("settingsscreen", 1);
}

void CheckSettingsInput()
{
    // Empties the queue, so several events of one frame are handled together.
    while (vek_PollEvent() != 0) {
        if (vek_EventID() != vek_EventGadgetSelect) continue;
        vek_TGadget* source = vek_EventSource();
        if (!source) continue;
        if (source == btn_ok) {
            ok = 1;
        } else if (source == cmb_Language) {
            // The next start reads the new language from Settings.ini.
            WriteIni();
            RestartProgram();
        }
    }
}

int WriteIni()
{
    TSettingsChoice choice;
    // -1 here leaves the mode's lines out of the entries.
    choice.mode = ComboSelected(cmb_Res);
    const int screen = ComboSelected(cmb_Screen);
    // Without a selection the value in the file is kept.
    choice.screen = screen >= 0 ? screen : SettingInt("fullscreen", 0, 1);
    // Without a chosen language the current one stays.
    const int language = ComboSelected(cmb_Language);
    choice.language = language >= 0 ? GetLanguageName(language) : GetCurrentLocale();
    const int detail = ComboSelected(cmb_Detail);
    choice.detail = detail >= 0 ? detail : SettingInt("detail", 0, 1);
    choice.debug = gDebugMode;
    // The index is resolved in a list built anew, so the modes and desktop must still be those
    // FillModes saw.
    WriteSettingsIfChanged(SettingsIniPath(), SettingsEntries(GraphicsModes(), choice, DesktopMode()));
    return 0;
}

void RunSettingsWindow()
{
    if (!Graphics(kWindowW, kWindowH, 0, 60, GRAPHICS_BACKBUFFER))
        FatalError("Could not open a window: is a display available?");
    // The drawable takes its size at the first swap.
    SetClsColor(0, 0, 0);
    Cls();
    Flip(0);
    ResetDrawState();

    SetUpLanguage();
    HideMouse();
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
    imgTVL4 = LoadMyImage(gAppLoc + "Skin/Graphics/Buttons/LogoTVL4_Large.png");

    // The gadgets can be found only once SetUpLanguage has parsed the layouts.
    btn_ok = vek_GetGadgetAs<vek_TButton>("settingspanel/btn_ok");
    cmb_Language = vek_GetGadgetAs<vek_TComboBox>("settingspanel/cmb_language");
    cmb_Screen = vek_GetGadgetAs<vek_TComboBox>("settingspanel/cmb_screen");
    cmb_Res = vek_GetGadgetAs<vek_TComboBox>("settingspanel/cmb_res");
    cmb_Detail = vek_GetGadgetAs<vek_TComboBox>("settingspanel/cmb_detail");
    lbl_Joypad = vek_GetGadgetAs<vek_TLabel>("settingspanel/lbl_joypad");

    FillBoxes();
    // WriteIni writes this back, so it is read before the first event can lead there.
    gDebugMode = SettingInt("debug", 0, 1);
    // Drops events queued during set-up: a language selection among them would restart the
    // program.
    vek_FlushEvents();

    ok = 0;
    int lastJoystickCheck = 0;
    TFramePacer pacer;
    for (;;) {
        DrawSettingsFrame();
        PollSystem();
        CheckSettingsInput();
        const int now = MilliSecs() - gStartTime;
        // With 0 as the start, the first check comes once the program clock passes 1500 ms; until
        // then the label is left as it was.
        if (now > lastJoystickCheck + kJoystickPollMillis) {
            lastJoystickCheck = now;
            if (lbl_Joypad) lbl_Joypad->SetText(GetLocaleText(JoyCount() > 0 ? "JOYFOUND" : "JOYNOTFOUND"));
        }
        // A quick press can come and go between two frames: count it too.
        if (KeyDown(KEY_ENTER) || KeyHit(KEY_ENTER) > 0) ok = 1;
        Flip(cFlipGlobal);
        pacer.Wait();
        // Escape closes an open list first; only with none open does it leave.
        const bool escape = KeyHit(KEY_ESCAPE) > 0 && !vek_CloseOpenList();
        if (escape || AppTerminate() || ok == 1) break;
    }
    // Confirming wins over Escape or closing in the same frame, since ok is then 1.
    if (ok == 0) {
        AppLog("Settings window left without confirming");
        EndProgram(0);
    }
    WriteIni();
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Only the initialiser matters: it registers the six pointers during static initialisation.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(btn_ok, cmb_Language, cmb_Screen, cmb_Res, cmb_Detail, lbl_Joypad);
} // namespace
