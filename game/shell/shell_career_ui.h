#pragma once
// The screens' side of the career records' UI interface, as far as the shell
// holds it: the home news list, the current screen's name, the tinted
// navigation buttons, the contract and newspaper buttons and the GUI sounds.
// The message box and the other screens' tables stay with the base (null)
// versions until their screens override them in a class derived from this.
#include "game/model/career_ui.h"

class TShellCareerUi : public TCareerUi {
public:
    void PlayMySound(int kind) override;
    std::string CurrentScreen() override;
    // Yellow, until the screen is visited.
    void HighlightButton(TNavButton button) override;
    void ShowNewsList(int type, const std::vector<TNewsListRow>& rows) override;
    void SetContractButtonVisible(bool visible) override;
    void CheckNewspaperButton() override;
    void HideNewspaperButton() override;
};

// Installs one program-wide TShellCareerUi as CareerUi() and ModelUi().
void InstallShellCareerUi();
