// The contract offers screen headless on a career of the small test world:
// stepping through offers, loans, the term lists and their buttons, the
// counter-offer and the club's answer, accepting, and no offer at all.
#include "app/locale.h"
#include "app/text.h"
#include "app/wage_bands.h"
#include "game/world/club_selections.h"
#include "game/model/contract_offer.h"
#include "game/model/message_tip.h"
#include "game/screens/contract_screen.h"
#include "game/screens/modal_ui.h"
#include "game/screens/unattended_ui.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_install.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

namespace {

using testsupport::CareerValue;


// Keeps the keys and item texts of the messages shown.
struct TMessagesKept : TUnattendedUi {
    std::vector<std::pair<std::string, std::string>> shown;
    // Nothing is passed on to the base class: each call only adds its key and item to the list, in
    // the order shown, and the other two arguments are dropped.
    void DoMessage(const std::string& key, const std::string&, const std::string& item, int) override
    {
        shown.emplace_back(key, item);
    }
};

// Runs the contract screen without a window by driving the global gadgets directly. A test writes
// offers into the career database, sets the screen up so that ViewContract is loaded from them,
// sends gadget events, and then reads back the gadgets, the current screen and the database.
class ContractScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language first: the layouts look their texts up as they are read.
        LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
        // A fatal failure here or at the career below makes gtest skip the test body, so no test
        // runs on missing gadgets or an empty database. TearDown still runs.
        ASSERT_TRUE(guitest::LoadGameLayouts());
        // These three calls look the gadgets up by way of the loaded layouts, so they have to come
        // after the load.
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpContractGlobals();
        ClearDispatchTable();
        InstallShell();
        SetScreens(&ui_);
        AddContractDispatchRows();
        // Fills gWageBandList, whose entries match the items of the wage list one for one; the
        // tests pick wages by that index.
        SetUpWageBands(100000);
        ASSERT_TRUE(career_.Create());
        TMessageTip::TipsOff();
    }
    void TearDown() override
    {
        // ViewContract is a global, so an offer left in it would still be there when the next test
        // starts.
        ViewContract = nullptr;
        ClearDispatchTable();
        ShellHooks().setUpScreen.erase("contractscreen");
        // ui_ dies with the fixture, so another UI is installed before that happens.
        InstallShellCareerUi();
        vek_GUI::Reset();
        // The globals looked up again find nothing: none is left dangling.
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpContractGlobals();
    }
    // A due offer to the user from a club; returns its id.
    static int offer(int clubId, int loan, int length = 3, int wage = 5000)
    {
        auto o = TContractOffer::CreateContractOffer(PlayerId, clubId, loan);
        o->m_Length = length;
        o->m_Wage = wage;
        o->m_Delay = 0;
        o->InsertOfferIntoDb();
        return o->m_Id;
    }
    // The event goes straight to the gadget, without a mouse position, and is handled before this
    // returns. A press therefore also reaches a dimmed button, and the screen's own code has to
    // refuse it.
    static void press(vek_TGadget* gadget)
    {
        vek_CreateEvent(vek_EventGadgetSelect, gadget);
        CheckInput(nullptr);
    }
    // Picks an item of a list as a click on it does.
    static void pick(vek_TComboBox* list, int item)
    {
        list->SelectItem(item);
        CheckInput(nullptr);
    }
    // The screen shows a usable button at 1.0 and a dimmed one at 0.5.
    static float alpha(const vek_TGadget* g) { return g->gAlpha; }

    testsupport::TestCareer career_{5};
    TMessagesKept ui_;
};

TEST_F(ContractScreenTest, OffersStepByIdAndWrap)
{
    const int first = offer(7, 0);
    press(btn_Contract);
    EXPECT_EQ(vek_ScreenName(), "contractscreen");
    ASSERT_TRUE(ViewContract);
    EXPECT_EQ(ViewContract->m_Id, first);
    // With a single due offer there is nowhere to step, so both arrows are hidden.
    EXPECT_TRUE(btn_ContractOffer_Prev->gHidden);
    EXPECT_TRUE(btn_ContractOffer_Next->gHidden);
    EXPECT_EQ(prg_ContractOffer_Name->gText, GetClubNameFromId(7, 0));
    EXPECT_EQ(prg_ContractOffer_Length->gText, "3 Years");
    EXPECT_EQ(lbl_ContractOffer_Title->GetText(), "Contract Offer");

    const int second = offer(9, 0);
    // The steps below rely on the later offer having the higher id.
    ASSERT_GT(second, first);
    // The second offer went straight into the database, so the screen must be set up again to
    // notice it. It still shows the first offer afterwards.
    SetUpScreen_Contract();
    EXPECT_FALSE(btn_ContractOffer_Prev->gHidden);
    EXPECT_FALSE(btn_ContractOffer_Next->gHidden);
    press(btn_ContractOffer_Next);
    EXPECT_EQ(ViewContract->m_Id, second);
    press(btn_ContractOffer_Next); // from the higher id back to the lower
    EXPECT_EQ(ViewContract->m_Id, first);
    press(btn_ContractOffer_Prev); // and back round to the higher
    EXPECT_EQ(ViewContract->m_Id, second);
}

TEST_F(ContractScreenTest, ALoanStandsAtSixMonthsUnlessAnotherLengthIsPicked)
{
    for (int pickThree : {0, 1}) {
        // The offer carries a length of 3, yet the screen shows six months in both passes; three
        // months come only from the pick.
        offer(7, 1, 3);
        SetUpScreen_Contract();
        ASSERT_TRUE(ViewContract);
        EXPECT_EQ(lbl_ContractOffer_Title->GetText(), "Loan Offer");
        EXPECT_TRUE(cmb_ContractOffer_Wage->gHidden);
        EXPECT_TRUE(btn_ContractOffer_Negotiate->gHidden);
        EXPECT_EQ(prg_ContractOffer_Length->gText, "6 Months");
        if (pickThree) {
            pick(cmb_ContractOffer_Length, 1);
            EXPECT_EQ(prg_ContractOffer_Length->gText, "3 Months");
        }
        EXPECT_EQ(alpha(btn_ContractOffer_Accept), 1.0f);
        press(btn_ContractOffer_Accept);
        EXPECT_EQ(vek_ScreenName(), "homescreen");
        EXPECT_EQ(CareerValue("SELECT onloanto FROM person WHERE id = " + std::to_string(PlayerId)), 7);
        // The loan's end is stored as a day number counting 30 days to a month: today + 180 for
        // six months, today + 90 for three.
        const int months = pickThree ? 3 : 6;
        EXPECT_EQ(CareerValue("SELECT loanlength FROM person WHERE id = " + std::to_string(PlayerId)),
                  TDateTime::Conv_Date2Julian(dateGame) + 30 * months);
        // Ends the loan before the second pass; otherwise the club 7 left by the first would
        // satisfy the check without a new signing.
        db.Execute("UPDATE person SET onloanto = 0, loanlength = 0 WHERE id = ?", PlayerId);
    }
}

TEST_F(ContractScreenTest, PickedTermsSwapAcceptForNegotiateUntilReset)
{
    offer(7, 0);
    SetUpScreen_Contract();
    EXPECT_EQ(alpha(btn_ContractOffer_Accept), 1.0f);
    EXPECT_EQ(alpha(btn_ContractOffer_Negotiate), 0.5f);
    EXPECT_EQ(alpha(btn_ContractOffer_Reset), 0.5f);
    ASSERT_EQ(cmb_ContractOffer_Wage->CountItems(), static_cast<int>(gWageBandList.size()));

    pick(cmb_ContractOffer_Wage, 2);
    EXPECT_EQ(alpha(btn_ContractOffer_Accept), 0.5f);
    EXPECT_EQ(alpha(btn_ContractOffer_Negotiate), 1.0f);
    EXPECT_EQ(alpha(btn_ContractOffer_Reset), 1.0f);
    // A dimmed accept signs nothing.
    press(btn_ContractOffer_Accept);
    EXPECT_EQ(vek_ScreenName(), "contractscreen");

    press(btn_ContractOffer_Reset);
    // -1 means that no item is selected, so no changed wage is being asked for.
    EXPECT_EQ(cmb_ContractOffer_Wage->SelectedItem(), -1);
    EXPECT_EQ(alpha(btn_ContractOffer_Accept), 1.0f);
    EXPECT_EQ(alpha(btn_ContractOffer_Negotiate), 0.5f);

    // A dimmed negotiate sends no counter-offer.
    press(btn_ContractOffer_Negotiate);
    // This offer is the only row in the table, so the query needs no id.
    EXPECT_EQ(CareerValue("SELECT offercount FROM contractoffer"), ViewContract->m_OfferCount);
    EXPECT_EQ(CareerValue("SELECT delay FROM contractoffer"), 0);
}

TEST_F(ContractScreenTest, ACounterOfferIsAnsweredTwoDaysLater)
{
    // The offered 90000 lies above the lowest wage band, so picking item 0 asks for less than the
    // club offers.
    const int id = offer(7, 0, 3, 90000);
    SetUpScreen_Contract();
    // Items count from 0 and start at one year, so item 4 asks for five years.
    pick(cmb_ContractOffer_Length, 4);
    pick(cmb_ContractOffer_Wage, 0);
    press(btn_ContractOffer_Negotiate);
    // Five years asked and granted; a wage below the offer is taken as asked.
    EXPECT_EQ(CareerValue("SELECT length FROM contractoffer WHERE id = " + std::to_string(id)), 5);
    EXPECT_EQ(CareerValue("SELECT wage FROM contractoffer WHERE id = " + std::to_string(id)),
              TextToInt(gWageBandList[0]));
    // The agreed terms are already in the row, but the delay of 2 keeps the offer from being due.
    EXPECT_EQ(CareerValue("SELECT delay FROM contractoffer WHERE id = " + std::to_string(id)), 2);
    EXPECT_EQ(CareerValue("SELECT neg_length FROM contractoffer WHERE id = " + std::to_string(id)), -1);
    // Away until the club has answered: the screen has no due offer, and
    // the user is told so.
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    EXPECT_EQ(TContractOffer::SelectContracts(0, 1), 0);
    // Fatal on purpose, since the next lines index the first message.
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].first, "CMESSAGE_CONTRACT_COUNTEROFFER");
    EXPECT_EQ(ui_.shown[0].second, GetClubNameFromId(7, 0));
}

TEST_F(ContractScreenTest, AClubThatBreaksOffRemovesTheOffer)
{
    const int id = offer(7, 0);
    // Set before the screen loads the offer, so that the negotiation sees nine earlier rounds and
    // the club breaks off.
    db.Execute("UPDATE contractoffer SET offercount = 9 WHERE id = ?", id);
    SetUpScreen_Contract();
    pick(cmb_ContractOffer_Wage, 1);
    press(btn_ContractOffer_Negotiate);
    EXPECT_EQ(CareerValue("SELECT count() FROM contractoffer"), 0);
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    // Only the counter-offer notice is ruled out; other messages may be shown.
    for (const auto& [key, item] : ui_.shown) EXPECT_NE(key, "CMESSAGE_CONTRACT_COUNTEROFFER");
}

TEST_F(ContractScreenTest, AcceptSignsAndGoesHome)
{
    // Length and wage differ from the helper's defaults, so the 12345 found later can only come
    // from this offer.
    offer(9, 0, 4, 12345);
    SetUpScreen_Contract();
    press(btn_ContractOffer_Accept);
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    EXPECT_EQ(CareerValue("SELECT club FROM person WHERE id = " + std::to_string(PlayerId)), 9);
    EXPECT_EQ(CareerValue("SELECT wage FROM personcontract WHERE id = " + std::to_string(PlayerId)), 12345);
    EXPECT_EQ(CareerValue("SELECT count() FROM contractoffer"), 0);
}

TEST_F(ContractScreenTest, RejectRemovesTheOfferAndWithoutOffersTheScreenGoesHome)
{
    offer(7, 0);
    offer(9, 0);
    SetUpScreen_Contract();
    press(btn_ContractOffer_Reject);
    // One offer is left after the first rejection, so the screen stays open; the second rejection
    // empties the table and leads home.
    EXPECT_EQ(vek_ScreenName(), "contractscreen");
    EXPECT_EQ(CareerValue("SELECT count() FROM contractoffer"), 1);
    press(btn_ContractOffer_Reject);
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    EXPECT_EQ(CareerValue("SELECT count() FROM contractoffer"), 0);
    // Moves off the home screen first, so that the last check proves the set-up itself went there
    // and not the rejection before it.
    vek_SetScreen("fixturescreen", 1);
    SetUpScreen_Contract();
    EXPECT_EQ(vek_ScreenName(), "homescreen");
}

} // namespace
