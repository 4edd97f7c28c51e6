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
    // The life screens' parts that the life rules refresh.
    void CheckGirlfriendSpendSlider() override;
    void SetUpPanel_Lifestyle() override;
    void ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total) override;
};

// Installs one program-wide TModalCareerUi as the career UI.
void InstallModalCareerUi();
