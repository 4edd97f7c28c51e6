#pragma once
// The screens' side of the career records' UI interface, as far as the shell
// holds it: the home news list, the current screen's name, the tinted
// navigation buttons and the contract button. The message box, sounds and
// the other screens' tables stay with the base (null) versions until their
// screens override them in a class derived from this one.
#include "game/model/career_ui.h"

class TShellCareerUi : public TCareerUi {
public:
    std::string CurrentScreen() override;
    // Yellow, until the screen is visited.
    void HighlightButton(TNavButton button) override;
    void ShowNewsList(int type, const std::vector<TNewsListRow>& rows) override;
    void SetContractButtonVisible(bool visible) override;
    // The GUI sounds and the newspaper button of the day loop.
    void PlayMySound(int kind) override;
    void CheckNewspaperButton() override;
    void HideNewspaperButton() override;
    // Screen messages in the shared fonts through the platform's 2D text.
    int TextWidth(int size, const std::string& text) override;
    int TextHeight(int size) override;
    void DrawText(const std::string& text, int x, float y, float alpha, int size, bool black) override;
    void UpdateProgressTitle(int kind) override;
    void CashTextPosition(int& x, int& y) override;
};

// Installs one program-wide TShellCareerUi as CareerUi() and ModelUi().
void InstallShellCareerUi();
