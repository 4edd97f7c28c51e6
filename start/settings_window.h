#pragma once
// The settings window: a 600 x 400 window before the game's own, where the
// user picks the language, window or full screen, the screen mode and the
// detail, sees whether a joystick is attached, and confirms with OK or
// Enter. Esc or closing the window ends the program without writing
// anything; choosing a language writes the settings and starts the program
// again in it.
#include "platform/image.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;

extern int ok;                         // 1 once the user confirmed
extern std::vector<std::string> locales;   // item i of the language box is locales[i]
extern ImagePtr imgTVL4;               // the logo
extern ImagePtr imgLang;               // the current language's flag (or none)
extern vek_TButton* btn_ok;
extern vek_TComboBox* cmb_Language;
extern vek_TComboBox* cmb_Screen;
extern vek_TComboBox* cmb_Res;
extern vek_TComboBox* cmb_Detail;
extern vek_TLabel* lbl_Joypad;

// Opens the window, runs it until the user confirms and writes the
// settings; every other way out ends the program.
void RunSettingsWindow();

// Loads the language file and the current language, the flag, the skin, the
// GUI fonts and every layout, and shows "settingsscreen".
void SetUpLanguage();
// Handles the window's GUI events (once per frame).
void CheckSettingsInput();
// Writes Settings.ini from the window's boxes. Returns 0.
int WriteIni();
// The index of a code in locales, -1 when absent; locales[index] ("" outside).
int GetLanguageNum(const std::string& code);
std::string GetLanguageName(int index);
