/*
 * Forwards the day loop's requests to the shell: progress, redraw, sounds, screens and the
 * newspaper button. The class adds no fields of its own; it works on the shell's gadgets and
 * hooks, and a hook or newspaper button that is not there turns its call into a no-op.
 */
#include "game/shell/gui_day_loop_host.h"

#include "game/model/incident.h"
#include "game/shell/frame_display.h"
#include "game/shell/gui_sounds.h"
#include "game/shell/home_screen.h"
#include "game/shell/loading_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"

void TGuiDayLoopHost::SetProgressBar(int percent, const std::string& text) { ShowLoadingProgress(percent, text); }

void TGuiDayLoopHost::DoDisplay() { ::DoDisplay(1); }

void TGuiDayLoopHost::UpdatePanelDate() { UpdatePanel_Date(); }

void TGuiDayLoopHost::PlayMySound(int kind) { PlayGuiSound(kind); }

std::string TGuiDayLoopHost::CurrentScreen() { return vek_ScreenName(); }

// Without the leading :: the method would call itself without end.
void TGuiDayLoopHost::ButtonFixtures() { ::ButtonFixtures(); }

void TGuiDayLoopHost::UpdateNationComboList()
{
    if (ShellHooks().updateNationComboList) ShellHooks().updateNationComboList();
}

void TGuiDayLoopHost::ButtonHome() { ::ButtonHome(); }

void TGuiDayLoopHost::ShowIncidentScreen() { ShowScreen("incidentscreen", ""); }

void TGuiDayLoopHost::ShowNewspaperButton()
{
    if (!btn_Newspaper) return;
    btn_Newspaper->Show();
    // The button goes 42 pixels left of the play button, or 84 while the contract button is shown:
    // with play at 596 that is x 554 or 512.
    const int playX = btn_Play ? static_cast<int>(btn_Play->gX) : 596;
    const bool contract = btn_Contract && !btn_Contract->gHidden;
    btn_Newspaper->SetTopLeft(playX - (contract ? 84 : 42), 10);
}

void TGuiDayLoopHost::HideNewspaperButton()
{
    if (btn_Newspaper) btn_Newspaper->Hide();
}

bool TGuiDayLoopHost::NewspaperButtonShown() { return btn_Newspaper && !btn_Newspaper->gHidden; }

void TGuiDayLoopHost::SaveGame()
{
    if (ShellHooks().saveGame) ShellHooks().saveGame();
}

int TGuiDayLoopHost::CheckForIncident()
{
    // Nobody could answer an incident before its screen exists.
    const bool screen = ShellHooks().setUpScreen.count("incidentscreen") > 0;
    return screen ? TIncident::CheckForIncident() : 0;
}
