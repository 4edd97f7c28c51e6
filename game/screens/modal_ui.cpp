#include "game/screens/modal_ui.h"

#include "game/screens/finance_screen.h"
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

void TModalCareerUi::CheckGirlfriendSpendSlider() { ::CheckGirlfriendSpendSlider(); }

void TModalCareerUi::SetUpPanel_Lifestyle() { ::SetUpPanel_Lifestyle(); }

void TModalCareerUi::ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total)
{
    ShowSponsorRows(rows, total);
}

void InstallModalCareerUi()
{
    static TModalCareerUi ui;
    SetScreens(&ui);
}
