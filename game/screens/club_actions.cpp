/*
 * Fills the club action combo and carries out what the user picks from it. The combo hands back
 * only a position, so SetUpCombo_ClubAction and the switch in Combo_ClubAction must agree on the
 * order of the items. The state lives in the database: each action writes there, and the combo is
 * then rebuilt from the stored values. Ending a loan goes further, since it also changes
 * PlayerClubId, creates news and reopens the club screen.
 */
#include "game/screens/club_actions.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/life/relationships.h"
#include "game/ports.h"
#include "game/screens/club_screen.h"
#include "game/screens/club_selectors.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"

namespace {

// Gives 0 when no club is viewed; callers must rule out 0 before comparing it with a stored club
// id.
int ViewedClubId()
{
    return ViewClub ? ViewClub->m_Id : 0;
}

int Resting()
{
    return GetDatabaseInt("resting", "gamedata", 1);
}

// The values as the combo uses them: 0 is unlisted, 1 on the transfer list, 2 on the loan list and
// 3 out on loan.
int TransferListed()
{
    return GetDatabaseInt("transferlisted", "personcontract", PlayerId);
}

// Callers take an answer of 1 as consent and anything else as a refusal.
int Ask(const std::string& key)
{
    return Screens().Message(key, "", "", 0);
}

void Tell(const std::string& key, const std::string& item = "")
{
    Screens().Message(key, "", item, 0);
}

void SetTransferListed(int value)
{
    UpdateDatabaseInt("personcontract", "transferlisted", value, PlayerId);
}

// A day number rather than a date, so that subtracting two of them gives the days between.
int JoinedClubDay()
{
    return TDateTime::Conv_Date2Julian(TDateTime::FromDate(GetDatabaseInt("joinedclubyear", "person", PlayerId),
                                                           GetDatabaseInt("joinedclubmonth", "person", PlayerId),
                                                           GetDatabaseInt("joinedclubday", "person", PlayerId)));
}

// Asked after the check for a pending offer.
void RenewContract()
{
    // Both limits are exclusive: 181 days at the club with a boss relationship of 61 gets the
    // question, while 180 days or a relationship of 60 gets the refusal.
    const int days = TDateTime::Conv_Date2Julian(dateGame) - JoinedClubDay();
    if (days > 180 && GetRelationship(Relation::Boss) > 60) {
        if (Ask("CMESSAGE_RENEWCONTRACT") != 1) return;
        Tell("CMESSAGE_RENEWCONTRACT_OK");
        auto offer = TContractOffer::CreateContractOffer(PlayerId, PlayerClubId, 0);
        // The offer may come back null, in which case nothing is stored.
        if (offer) offer->InsertOfferIntoDb();
    } else {
        Tell("CMESSAGE_RENEWCONTRACT_NOTOK");
    }
}

} // namespace

// Position 0 is the desired club and position 1 the rest; positions 2 to 4 depend on the listing.
// Another club than the user's own gets position 0 only, so the later cases of Combo_ClubAction
// can't be reached for it.
int SetUpCombo_ClubAction()
{
    if (!cmb_Select_ClubAction) return 0;
    cmb_Select_ClubAction->ClearItems();
    const int club = ViewedClubId();
    // Without the test for 0, having no viewed club would match a stored desiredclub of 0.
    const bool desired = club != 0 && club == GetDatabaseInt("desiredclub", "person", PlayerId);
    cmb_Select_ClubAction->AddItem(GetLocaleText(desired ? "Unset as desired club" : "Set as desired club"));
    if (club != 0 && club == PlayerClubId) {
        cmb_Select_ClubAction->AddItem(GetLocaleText(Resting() == 0 ? "Ask for a rest" : "Cancel rest request"));
        // With a wage of exactly 100, or no viewed person, the contract items are left out and the
        // combo ends after the rest item.
        if (ViewPerson && ViewPerson->m_Wage != 100) {
            // lang-keys
            static const std::vector<std::vector<const char*>> kByListing = {
                {"Go on transfer list", "Renew Contract", "Go on loan list"},
                {"Come off transfer list", "Renew Contract"},
                {"Come off loan list", "Renew Contract"},
                {"Return from loan"},
                {},
            };
            const int listed = TransferListed();
            // A stored value outside the table adds no items instead of reading past its end.
            if (listed >= 0 && listed < static_cast<int>(kByListing.size()))
                for (const char* key : kByListing[listed]) cmb_Select_ClubAction->AddItem(GetLocaleText(key));
        }
    }
    // Drops events raised by the refill, which could otherwise be taken for a choice by the user.
    vek_FlushEvents();
    return 0;
}

int Combo_ClubAction()
{
    if (!cmb_Select_ClubAction || !ViewClub) return 0;
    // Nothing selected gives a negative index, and the function leaves before touching the
    // database.
    const int index = cmb_Select_ClubAction->SelectedItem();
    if (index < 0) return 0;
    const int desired = GetDatabaseInt("desiredclub", "person", PlayerId);
    const int disliked = GetDatabaseInt("dislikedclub", "person", PlayerId);
    const int listed = TransferListed();
    const int club = ViewClub->m_Id;
    bool loanEnded = false;
    switch (index) {
    case 0:
        // Tested before the user's own club, so a desired club that has since become his own can
        // still be unset.
        if (club == desired) {
            UpdateDatabaseInt("person", "desiredclub", 0, PlayerId);
            Tell("CMESSAGE_DESIREDCLUB_UNSET");
        } else if (club == PlayerClubId) {
            Tell("CMESSAGE_DESIREDCLUB_MISTAKE");
        } else {
            UpdateDatabaseInt("person", "desiredclub", club, PlayerId);
            Tell("CMESSAGE_DESIREDCLUB_SET", ViewClub->m_Name);
            // A club can't be desired and disliked at once; choosing it as desired clears the
            // dislike.
            if (club == disliked) UpdateDatabaseInt("person", "dislikedclub", 0, PlayerId);
        }
        break;
    case 1:
        if (Resting() == 0) {
            if (Ask("CMESSAGE_ASKBOSSFORAREST") == 1) {
                // Asking costs 5 points with the boss. Cancelling the request in the other branch
                // doesn't give them back.
                UpdateRelationship(Relation::Boss, -5, 0, 0);
                UpdateDatabaseInt("gamedata", "resting", 1, 1);
            }
        } else {
            UpdateDatabaseInt("gamedata", "resting", 0, 1);
        }
        break;
    case 2:
        switch (listed) {
        case 0:
            if (Ask("CMESSAGE_TRANSFERLISTED_GO_ON") == 1) {
                // A boss who thinks little of the player (below 50) lets him go without a penalty;
                // from 50 upwards the request costs 20 points. He is listed either way.
                if (GetRelationship(Relation::Boss) < 50) {
                    Tell("CMESSAGE_TRANSFERLISTED_ON_OK");
                } else {
                    Tell("CMESSAGE_TRANSFERLISTED_ON_NOTOK");
                    UpdateRelationship(Relation::Boss, -20, 0, 0);
                }
                SetTransferListed(1);
            }
            break;
        case 1:
            if (Ask("CMESSAGE_TRANSFERLISTED_COME_OFF") == 1) SetTransferListed(0);
            break;
        case 2:
            if (Ask("CMESSAGE_LOANLISTED_COME_OFF") == 1) SetTransferListed(0);
            break;
        case 3:
            // Set only when the user agreed and the database accepted the change, so a failed
            // write doesn't lead to the club screen.
            if (Ask("CMESSAGE_LOAN_CANCEL") == 1) loanEnded = EndUserLoan() == 1;
            break;
        default: break;
        }
        break;
    case 3:
        // A pending offer: the combo keeps its items.
        if (TContractOffer::CheckContractsForOffer(PlayerId, PlayerClubId) != 0) {
            Tell("CMESSAGE_RENEWCONTRACT_MISTAKE");
            return 0;
        }
        RenewContract();
        break;
    case 4:
        if (Ask("CMESSAGE_LOANLISTED_GO_ON") == 1) SetTransferListed(2);
        break;
    default: break;
    }
    // The refill below looks at ViewPerson->m_Wage, so the contract is selected again first if the
    // user's own player is on view.
    if (ViewPerson && ViewPerson->m_Id == PlayerId) ViewPerson->SelectPersonContract();
    SetUpCombo_ClubAction();
    // Left until last because it switches the screen and sets up the whole club view, this combo
    // included.
    if (loanEnded) ButtonClub();
    return 0;
}

int EndUserLoan()
{
    // Both clubs are read before the updates, because onloanto is cleared by the first of them and
    // the news still needs the loan club.
    const int parent = GetDatabaseInt("club", "person", PlayerId);
    const int loanClub = GetDatabaseInt("onloanto", "person", PlayerId);
    bool ok = true;
    {
        TDbBatch batch;
        // The chain stops at the first statement that fails, and the rollback then undoes those
        // before it. The three relationships restart at 35.
        ok = db.Execute("UPDATE person SET onloanto = 0, loanlength = 0 WHERE id = ?", PlayerId) == SQLITE_OK &&
             db.Execute("UPDATE personcontract SET transferlisted = 0 WHERE id = ?", PlayerId) == SQLITE_OK &&
             db.Execute("UPDATE relations SET relationship = 35 WHERE id IN (1, 2, 3)") == SQLITE_OK;
        if (!ok) batch.Rollback();
    }
    if (!ok) {
        AppLog("EndUserLoan: the loan could not be ended (" + db.LastError() + "); it stays as it was");
        return 0;
    }
    // Changed only after the writes succeeded, so memory and database name the same club.
    PlayerClubId = parent;
    for (int type : {2, 1})
        TNewsItem::Create(type, "CNEWS_TRANSFER_LOANEND", PlayerId, parent, loanClub, 0, nullptr, 0, 0, 0, 0, 0.0f, "",
                          0);
    return 1;
}

void AddClubActionDispatchRows()
{
    AddDispatchRows({
        DispatchRow(vek_EventGadgetSelect, cmb_Select_ClubAction, false, [](TFixture*) { Combo_ClubAction(); }),
    });
}
