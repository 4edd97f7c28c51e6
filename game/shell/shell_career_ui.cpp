#include "game/shell/shell_career_ui.h"

#include "game/season/day_loop.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "gui/toolkit.h"

void TShellCareerUi::PlayMySound(int kind) { ::PlayMySound(kind); }

std::string TShellCareerUi::CurrentScreen() { return vek_ScreenName(); }

void TShellCareerUi::HighlightButton(TNavButton button)
{
    vek_TButton* b = button == TNavButton::Home ? btn_Home : btn_Awards;
    if (b) b->SetColour(255, 255, 0);
}

void TShellCareerUi::ShowNewsList(int type, const std::vector<TNewsListRow>& rows) { ShowHomeNewsList(type, rows); }

void TShellCareerUi::SetContractButtonVisible(bool visible)
{
    if (!btn_Contract) return;
    if (visible) btn_Contract->Show();
    else btn_Contract->Hide();
}

void TShellCareerUi::CheckNewspaperButton() { ::CheckNewspaperButton(); }

void TShellCareerUi::HideNewspaperButton()
{
    if (btn_Newspaper) btn_Newspaper->Hide();
}

void InstallShellCareerUi()
{
    static TShellCareerUi ui;
    SetCareerUi(&ui);
}
