/*
 * Connects the career UI's virtual calls to the free functions of the screens. Most methods only
 * forward, so the rules that call them need not know the screens. InstallModalCareerUi must run
 * before such calls can arrive here.
 */
#include "game/screens/modal_ui.h"

#include "game/screens/contract_screen.h"
#include "game/screens/awards_screen.h"
#include "game/screens/finance_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/options_screen.h"
#include "game/screens/options_volumes.h"
#include "game/screens/person_panels.h"
#include "game/screens/pickers.h"
#include "game/screens/relations_screen.h"
#include "game/screens/tactics_editor.h"

int TModalCareerUi::Message(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    // The leading :: selects the free function; without it the name would find the member below,
    // which returns nothing.
    return ::DoMessage(key, file, item, amount);
}

// For callers that need no answer: the box still waits for the user, but the result is dropped.
void TModalCareerUi::DoMessage(const std::string& key, const std::string& file, const std::string& item, int amount)
{
    ::DoMessage(key, file, item, amount);
}

// Without the :: this would call itself without end; the same holds for the other forwards that
// share their target's name.
int TModalCareerUi::DoSquadNo(int clubId) { return ::DoSquadNo(clubId); }

void TModalCareerUi::SecondPosition() { ::SecondPosition(); }

// Returns 1 to restore and 0 to decline, which includes Escape and a closed window. The career
// name fills "$file"; the problem text is not shown.
int TModalCareerUi::OfferBackup(const std::string& career, const std::string&)
{
    return ::DoMessage("CMESSAGE_RESTOREBACKUP", career, "", 0);
}

void TModalCareerUi::ShowConfidence(int personId, int value, const std::string& text)
{
    ShowConfidenceBar(personId, value, text);
}

void TModalCareerUi::ShowAwards(const TAwardsView& view) { ShowAwardsTables(view); }

int TModalCareerUi::SelectedShirtRow() { return SelectedAwardsShirtRow(); }

std::string TModalCareerUi::GetTacticsPositionString(int selectionNo, const TFormation& formation)
{
    return ::GetTacticsPositionString(selectionNo, formation);
}

void TModalCareerUi::CheckGirlfriendSpendSlider() { ::CheckGirlfriendSpendSlider(); }

void TModalCareerUi::UpdateRelationProgressBars() { ::UpdateRelationProgressBars(); }

void TModalCareerUi::SetUpPanel_Lifestyle() { ::SetUpPanel_Lifestyle(); }

void TModalCareerUi::ShowSponsorTable(const std::vector<TSponsorRow>& rows, const std::string& total)
{
    ShowSponsorRows(rows, total);
}

void TModalCareerUi::ApplyOptionBoxes(int training3D, int buttonTips, int globe)
{
    ApplyOptionBoxStates(training3D, buttonTips, globe);
}

void TModalCareerUi::UpdateVolumes() { ::UpdateVolumes(); }

void InstallModalCareerUi()
{
    // Static, so the address handed to SetScreens stays valid after this function returns.
    static TModalCareerUi ui;
    SetScreens(&ui);
}

void TModalCareerUi::ShowContract() { ::ShowContract(); }

void TModalCareerUi::ButtonContractReject() { ::ButtonContractReject(); }
