/*
 * Looks up the save panel's gadgets by layout path and keeps them in shared pointers, which are
 * null until SetUpSaveGamePanelGlobals has run.
 */
#include "game/screens/save_game_panel.h"

#include "gui/gadget_references.h"
#include "gui/toolkit.h"

vek_TPanel* pan_Options_Save = nullptr;
vek_TLabel* lbl_Options_SaveAs = nullptr;
vek_TButton* btn_Options_SaveAs = nullptr;
vek_TTextField* txt_Options_SaveName = nullptr;

void SetUpSaveGamePanelGlobals()
{
    pan_Options_Save = vek_GetGadgetAs<vek_TPanel>("savegamepanel");
    lbl_Options_SaveAs = vek_GetGadgetAs<vek_TLabel>("savegamepanel/lbl_savename");
    btn_Options_SaveAs = vek_GetGadgetAs<vek_TButton>("savegamepanel/btn_saveas");
    txt_Options_SaveName = vek_GetGadgetAs<vek_TTextField>("savegamepanel/txt_savename");
}

// A GUI reset leaves none of this unit's gadget references behind.
namespace {
// Only the initialiser matters here: it registers the pointers, so a newly added one must be
// listed too.
[[maybe_unused]] const bool kGadgetReferencesCleared =
    vek_ClearOnReset(pan_Options_Save, lbl_Options_SaveAs, btn_Options_SaveAs, txt_Options_SaveName);
} // namespace
