#pragma once
// The day loop's host in the game: the loading screen's progress bar, the
// frame, the title bar's date, the GUI sounds, the screens and the
// newspaper button.
#include "game/career/career_day_loop.h"

class TGuiDayLoopHost : public TCareerDayLoopHost {
public:
    void SetProgressBar(int percent, const std::string& text) override;
    void DoDisplay() override;
    void UpdatePanelDate() override;
    void PlayMySound(int kind) override;
    std::string CurrentScreen() override;
    void ButtonFixtures() override;
    void ButtonHome() override;
    void ShowIncidentScreen() override;
    void ShowNewspaperButton() override;
    void HideNewspaperButton() override;
    bool NewspaperButtonShown() override;
    void SaveGame() override;
    int CheckForIncident() override;
    // The title bar's selectors (ShellHooks().updateNationComboList).
    void UpdateNationComboList() override;
};
