#pragma once
// Puts the message box and the pickers behind the career UI, so that every
// question, notice, tip, squad number and second position of the records
// below the screens really asks the user.
#include "game/shell/shell_career_ui.h"

class TModalCareerUi : public TShellCareerUi {
public:
    int Message(const std::string& key, const std::string& file, const std::string& item, int amount) override;
    void DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount) override;
    int DoSquadNo(int clubId) override;
    void SecondPosition() override;
    // The contract screen.
    void ShowContract() override;
    void ButtonContractReject() override;
    // Asks whether to restore the damaged career's backup.
    int OfferBackup(const std::string& career, const std::string& problem) override;
    // The menu globe's view (menu_globe.cpp).
    void ShowGlobeEntities(int view) override;
    // The health panel's confidence bar.
    void ShowConfidence(int personId, int value, const std::string& text) override;
    // The awards screen's tables and its chosen shirt.
    void ShowAwards(const TAwardsView& view) override;
    int SelectedShirtRow() override;
    // The squad table's position texts of the tactics panel.
    std::string GetTacticsPositionString(int selectionNo, const TFormation& formation) override;
    // The life screens' parts that the life rules refresh.
    void CheckGirlfriendSpendSlider() override;
    void UpdateRelationProgressBars() override;
    void SetUpPanel_Lifestyle() override;
    void ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total) override;
    // The options screen: the check boxes a career brings, the fading volumes.
    void ApplyOptionBoxes(int training3D, int buttonTips, int globe) override;
    void UpdateVolumes() override;
    // The user's controller device from the match options (controller_settings.cpp).
    void UpdateGlobalJoyDevice() override;
};

// Installs one program-wide TModalCareerUi as the career UI.
void InstallModalCareerUi();
