#include "game/screens/modal_ui.h"

#include "game/screens/contract_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/pickers.h"

int TModalCareerUi::Message(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    return ::DoMessage(key, file, item, amount);
}

void TModalCareerUi::DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    ::DoMessage(key, file, item, amount);
}

int TModalCareerUi::DoSquadNo(int clubId) { return ::DoSquadNo(clubId); }

void TModalCareerUi::SecondPosition() { ::SecondPosition(); }

int TModalCareerUi::OfferBackup(const std::string& career, const std::string&)
{
    return ::DoMessage("CMESSAGE_RESTOREBACKUP", career, "", 0);
}

void InstallModalCareerUi()
{
    static TModalCareerUi ui;
    SetScreens(&ui);
}

void TModalCareerUi::ShowContract() { ::ShowContract(); }

void TModalCareerUi::ButtonContractReject() { ::ButtonContractReject(); }
