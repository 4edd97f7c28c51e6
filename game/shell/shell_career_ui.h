#pragma once
// The screens port (TScreensPort) as far as the shell holds it: the home news
// list, the current screen's name, the tinted navigation buttons, the
// contract and newspaper buttons, sounds, screen-message text, the title
// bar's money, and the colours, music and problem reports of career files.
// The message box and the other screens' members stay with the base (null)
// versions until their screens override them in a class derived from this one.
#include "game/ports.h"

class TShellCareerUi : public TScreensPort {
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
    float GetGameSpeed() override;
    // The home screen's set-up while a new career is made.
    void SetUpHomeScreen() override;
    // Career files.
    void ApplyOptionBoxes(int training3D, int buttonTips, int globe) override;
    void ApplyGuiColours() override;
    void CheckMusicTrack() override;
    // Logged and shown as a notification.
    void ReportProblem(const std::string& message) override;
};

// Installs one program-wide TShellCareerUi as Screens().
void InstallShellCareerUi();
