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
};

// Installs one program-wide TModalCareerUi as the career UI.
void InstallModalCareerUi();
