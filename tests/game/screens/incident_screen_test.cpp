// The incident screen headless on a career of the small test world: its
// panels by incident type, the relationship bars, answering once through
// the dispatcher, the life rules behind the effects, and the day loop
// stopping on it.
#include "game/career/composition_root.h"
#include "app/random.h"
#include "game/model/message_tip.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "game/life/confidence.h"
#include "game/life/relationships.h"
#include "game/screens/finance_screen.h"
#include "game/screens/incident_screen.h"
#include "game/screens/unattended_ui.h"
#include "game/screens/person_panels.h"
#include "game/season/day_loop.h"
#include "game/shell/dispatcher.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_install.h"
#include "game/world/person_queries.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

namespace {

class IncidentScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(guitest::LoadGameLayouts());
        // The game's day-loop host below draws on these.
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpPersonGlobals();
        SetUpFinancesGlobals();
        SetUpIncidentGlobals();
        ClearDispatchTable();
        InstallShell();
        SetScreens(&ui_);
        InstallIncidentScreen();
        AddIncidentDispatchRows();
        ASSERT_TRUE(career_.CreateAndStart());
        TMessageTip::TipsOff();
    }
    void TearDown() override
    {
        gCurrentIncident.reset();
        ClearDispatchTable();
        ShellHooks().setUpScreen.erase("incidentscreen");
        SetIncidentScreen(nullptr);
        SetIncidentCareer(nullptr);
        InstallShellCareerUi();
        vek_GUI::Reset();
        // The globals looked up again find nothing: none is left dangling.
        MakeWindowHomeGlobals();
        SetUpHomeScreenGlobals();
        SetUpPersonGlobals();
        SetUpFinancesGlobals();
        SetUpIncidentGlobals();
        // The game's day-loop host draws on gadgets that are gone now: the
        // tests after this one get the headless host back.
        InstallLogicServices();
    }
    // An incident of a type whose first answer has the given effects.
    static TIncident::Ptr incident(const std::string& type, std::vector<TIncidentEffect> effects)
    {
        auto inc = std::make_shared<TIncident>();
        inc->m_Id = 900;
        inc->m_Type = type;
        inc->m_Description = "Something happened";
        TIncidentChoice first{"Answer", {}};
        first.m_OutComeList.push_back({0, "It went well", std::move(effects)});
        inc->m_ChoiceList.push_back(first);
        inc->m_ChoiceList.push_back({"Other answer", {{0, "Other outcome", {}}}});
        return inc;
    }
    // Shows the incident as the day loop does.
    static void show(const TIncident::Ptr& inc)
    {
        gCurrentIncident = inc;
        inc->DisplayIncident();
        SetUpScreen_Incident();
    }
    static void press(vek_TGadget* button)
    {
        vek_CreateEvent(vek_EventGadgetSelect, button);
        CheckInput(nullptr);
    }
    static float relation(int row) { return GetRelationship(row); }

    testsupport::TestCareer career_{5};
    TUnattendedUi ui_;
};

TEST_F(IncidentScreenTest, PanelsFollowTheIncidentType)
{
    show(incident("media", {}));
    EXPECT_EQ(vek_ScreenName(), "incidentscreen");
    EXPECT_FALSE(pan_RelationsAll->gHidden);
    EXPECT_EQ(lbl_IncidentDesc->GetText().rfind("Something happened", 0), 0u);
    EXPECT_FALSE(btn_Incident_Choice1->gHidden);
    EXPECT_FALSE(btn_Incident_Choice2->gHidden);
    EXPECT_TRUE(btn_Incident_Choice3->gHidden);
    EXPECT_TRUE(btn_IncidentPlay->gHidden);
    EXPECT_FALSE(pan_PersonHealth->gHidden);
    EXPECT_EQ(pan_PersonHealth->gX, 540);
    EXPECT_TRUE(pan_Finances->gHidden);
    EXPECT_TRUE(pan_Sponsors->gHidden);

    show(incident("newsponsor", {}));
    EXPECT_TRUE(pan_RelationsAll->gHidden);
    EXPECT_TRUE(pan_PersonHealth->gHidden);
    EXPECT_FALSE(pan_Finances->gHidden);
    EXPECT_FALSE(pan_Sponsors->gHidden);
    EXPECT_EQ(std::make_pair(pan_Finances->gX, pan_Finances->gY), std::make_pair(540.0f, 70.0f));
    EXPECT_EQ(std::make_pair(pan_Sponsors->gX, pan_Sponsors->gY), std::make_pair(490.0f, 323.0f));
}

TEST_F(IncidentScreenTest, BarsShowTruncatedValues)
{
    db.Execute("UPDATE relations SET relationship = 49.9 WHERE id = 1");
    db.Execute("UPDATE relations SET relationship = 95 WHERE id = 8");
    UpdateRelationsPanelAll();
    EXPECT_EQ(prg_RelationsAll_Boss->GetValue(), 49);
    EXPECT_EQ(prg_RelationsAll_Media->GetValue(), 95);
    EXPECT_EQ(prg_RelationsAll_Team->GetValue(), static_cast<int>(relation(2)));
}

TEST_F(IncidentScreenTest, AnAnswerAppliesOnceAndShowsItsOutcome)
{
    db.Execute("UPDATE relations SET relationship = 30 WHERE id = 3");
    db.Execute("UPDATE relations SET relationship = 30 WHERE id = 5");
    db.Execute("UPDATE relations SET relationship = 30 WHERE id = 6");
    db.Execute("UPDATE relations SET relationship = 30 WHERE id = 7");
    db.Execute("UPDATE relations SET relationship = 50 WHERE id = 1");
    db.Execute("UPDATE personhealth SET confidence = 20 WHERE id = ?", PlayerId);
    show(incident("test", {{"boss", 10}, {"confidence", 50}}));

    press(btn_Incident_Choice1);
    const float boss = relation(1);
    // The boss change is scaled by the personality clash with his manager,
    // as every relationship change is.
    const int clash = GetPersonalityClash(PlayerId, GetManagerId(GetCurrentClubId(), 0));
    const float expected = 50 + 10 * (clash > 66 ? 0.5f : clash > 33 ? 0.75f : 1.0f);
    EXPECT_FLOAT_EQ(boss, expected) << "clash " << clash;
    // Confidence stops at the cap of his private life: (30 * 4) / 3.
    EXPECT_FLOAT_EQ(GetMaxConfidenceLevel(), 40);
    EXPECT_FLOAT_EQ(GetDatabaseFloat("confidence", "personhealth", PlayerId), 40);
    EXPECT_EQ(lbl_IncidentDesc->GetText().rfind("It went well", 0), 0u);
    for (vek_TButton* b : {btn_Incident_Choice1, btn_Incident_Choice2, btn_Incident_Choice3, btn_Incident_Choice4})
        EXPECT_TRUE(b->gHidden);
    EXPECT_FALSE(btn_IncidentPlay->gHidden);
    EXPECT_EQ(vek_ScreenName(), "incidentscreen");
    EXPECT_EQ(prg_RelationsAll_Boss->GetValue(), static_cast<int>(expected));

    // A second press of the (hidden) button changes nothing.
    press(btn_Incident_Choice1);
    EXPECT_FLOAT_EQ(relation(1), boss);

    press(btn_IncidentPlay);
    EXPECT_EQ(vek_ScreenName(), "homescreen");
}

TEST_F(IncidentScreenTest, RequirementsReadTheUsersPerson)
{
    db.Execute("UPDATE person SET intcaps = 7, globalrankF = 123.5 WHERE id = ?", PlayerId);
    EXPECT_EQ(IncidentCareer().InternationalCaps(), 7);
    EXPECT_FLOAT_EQ(IncidentCareer().GlobalRank(), 123.5f);
    db.Execute("UPDATE personstatsleague SET started = 3, sub = 1, averagerating = 30 WHERE id = ?", PlayerId);
    EXPECT_DOUBLE_EQ(IncidentCareer().AverageRatingClub(), 7.5);
}

TEST_F(IncidentScreenTest, WithoutAnIncidentTheScreenGoesHome)
{
    gCurrentIncident.reset();
    vek_SetScreen("fixturescreen", 1);
    SetUpScreen_Incident();
    EXPECT_EQ(vek_ScreenName(), "homescreen");
}

TEST_F(IncidentScreenTest, TheDayLoopStopsOnIncidentsButNotQuietlyNorOnMatchDays)
{
    SeedRnd(21);
    // Quiet play never stops on an incident.
    for (int turn = 0; turn < 6; ++turn) {
        PlayTime(1);
        EXPECT_NE(vek_ScreenName(), "incidentscreen");
    }
    bool stopped = false;
    for (int turn = 0; turn < 80 && !stopped; ++turn) {
        PlayTime(0);
        if (vek_ScreenName() == "fixturescreen") PlayTime(0); // the day's matches
        if (vek_ScreenName() == "incidentscreen") {
            stopped = true;
            EXPECT_TRUE(gCurrentIncident);
            EXPECT_EQ(bFixturesToday, 0);
            EXPECT_FALSE(btn_Incident_Choice1->gHidden);
        }
    }
    EXPECT_TRUE(stopped) << "no incident came";
}

} // namespace
