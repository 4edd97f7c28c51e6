#include "game/shell/shell_career_ui.h"

#include "game/season/day_loop.h"
#include "game/season/day_loop_host.h"
#include "game/shell/gui_sounds.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "gui/toolkit.h"

std::string TShellCareerUi::CurrentScreen() { return vek_ScreenName(); }

void TShellCareerUi::HighlightButton(TNavButton button)
{
    const char* path = button == TNavButton::Home ? "navpanel/btn_Home" : "navpanel/btn_Awards";
    if (vek_TGadget* g = vek_GetGadget(path)) g->SetColour(255, 255, 0);
}

void TShellCareerUi::ShowNewsList(int type, const std::vector<TNewsListRow>& rows) { ShowHomeNewsList(type, rows); }

void TShellCareerUi::SetContractButtonVisible(bool visible)
{
    if (vek_TGadget* g = vek_GetGadget("navpanel/btn_Contract")) {
        if (visible) g->Show();
        else g->Hide();
    }
}

void TShellCareerUi::PlayMySound(int kind) { PlayGuiSound(kind); }

void TShellCareerUi::CheckNewspaperButton() { ::CheckNewspaperButton(); }

void TShellCareerUi::HideNewspaperButton() { DayLoopHost().HideNewspaperButton(); }

void TShellCareerUi::UpdateProgressTitle(int kind) { ::UpdateProgressTitle(kind); }

void TShellCareerUi::CashTextPosition(int& x, int& y)
{
    if (!prg_Title) return;
    x = static_cast<int>(prg_Title->AbsoluteX() + prg_Title->gW);
    y = static_cast<int>(prg_Title->AbsoluteY()) + 20;
}

void InstallShellCareerUi()
{
    static TShellCareerUi ui;
    SetCareerUi(&ui);
}
