#pragma once
// The save panel ("savegamepanel"): the career's name, shared by the
// options screen and the new-player wizard's leagues screen.
class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TTextField;

extern vek_TPanel* pan_Options_Save;
extern vek_TLabel* lbl_Options_SaveAs;
extern vek_TButton* btn_Options_SaveAs;
extern vek_TTextField* txt_Options_SaveName;

// Looks the panel's gadgets up (once; a second call looks them up again).
void SetUpSaveGamePanelGlobals();
