/*
 * Carries out requests that the game's layers make through the screens port, using the shell's
 * gadgets, fonts and sounds. Many members only forward to a free function, while the text members
 * share one font choice so that measuring and drawing agree. InstallShellCareerUi has to run
 * before Screens() reaches this object.
 */
#include "game/shell/shell_career_ui.h"

#include "app/applog.h"
#include "app/notify.h"
#include "app/program_constants.h"
#include "game/season/day_loop.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/gui_colour.h"
#include "game/season/day_loop_host.h"
#include "game/shell/gui_sounds.h"
#include "game/shell/home_screen.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/title_bar.h"
#include "gui/toolkit.h"
#include "platform/draw2d.h"
#include "platform/font.h"

namespace {

// 3 is large, 2 is medium and any other size is small. A shared font that is not loaded is
// replaced by the default image font, so text can still be measured and drawn.
FontPtr fontOfSize(int size)
{
    FontPtr f = size == 3 ? FontLarge : size == 2 ? FontMedium : FontSmall;
    return f ? f : DefaultImageFont();
}

} // namespace

std::string TShellCareerUi::CurrentScreen() { return vek_ScreenName(); }

void TShellCareerUi::HighlightButton(TNavButton button)
{
    // Any value other than Home selects the awards button. ButtonPlay turns both white again.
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

// The leading :: is needed: without it the member would call itself without end. The same holds
// for the other forwards of equal name.
void TShellCareerUi::CheckNewspaperButton() { ::CheckNewspaperButton(); }

void TShellCareerUi::HideNewspaperButton() { DayLoopHost().HideNewspaperButton(); }

int TShellCareerUi::TextWidth(int size, const std::string& text) { return ::TextWidth(fontOfSize(size), text); }

int TShellCareerUi::TextHeight(int size) { return ::TextHeight(fontOfSize(size)); }

void TShellCareerUi::DrawText(const std::string& text, int x, float y, float alpha, int size, bool black)
{
    // Saved first and restored last, so the message's colour, alpha and blend do not carry over
    // into later drawing.
    const TDrawState saved = GetDrawState();
    SetImageFont(fontOfSize(size));
    const int c = black ? 0 : 255;
    SetColor(c, c, c);
    SetAlpha(alpha);
    SetBlend(ALPHABLEND);
    ::DrawText(text, static_cast<float>(x), y);
    SetDrawState(saved);
}

void TShellCareerUi::UpdateProgressTitle(int kind) { ::UpdateProgressTitle(kind); }

void TShellCareerUi::CashTextPosition(int& x, int& y)
{
    // Without the title bar's gadget the caller's x and y stay unchanged, so they need values
    // beforehand.
    if (!prg_Title) return;
    // The right edge of the bar, 20 below its top: a bar at (300, 12) with width 200 gives (500,
    // 32).
    x = static_cast<int>(prg_Title->AbsoluteX() + prg_Title->gW);
    y = static_cast<int>(prg_Title->AbsoluteY()) + 20;
}

float TShellCareerUi::GetGameSpeed() { return ::GetGameSpeed(); }

void TShellCareerUi::SetUpHomeScreen()
{
    // Switches directly instead of through ShowScreen, so no tip is offered and no registered hook
    // is needed.
    vek_SetScreen("homescreen", 1);
    SetUpScreen_Home();
}

// Only the button tips are applied; the 3D training and globe values are ignored here.
void TShellCareerUi::ApplyOptionBoxes(int, int buttonTips, int) { vek_TButton::gButtonTips = buttonTips; }

void TShellCareerUi::ApplyGuiColours()
{
    // The order matters: the scheme tints gadgets, and the reset afterwards returns the image
    // buttons to white.
    SetGuiColour(Col1, Col2, Col3, OpPanelAlpha, "FFFFFF");
    ResetImageButtonColours();
}

void TShellCareerUi::CheckMusicTrack() { ::CheckMusicTrack(); }

void TShellCareerUi::ReportProblem(const std::string& message)
{
    AppLog(message, LOG_ERROR);
    Notify(message);
}

void InstallShellCareerUi()
{
    // Static, because Screens() keeps using the object after this function returns. A second call
    // installs the same object again.
    static TShellCareerUi ui;
    SetScreens(&ui);
}
