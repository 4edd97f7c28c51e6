// The club screen on the small test world with the game's layouts on the
// null backend: the harmony verdicts, a club without id, the club actions
// against the database with scripted answers, and the squad table's
// filters, views and parallel lists.
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/life/relationships.h"
#include "game/screens/club_actions.h"
#include "game/screens/club_screen.h"
#include "game/screens/club_selectors.h"
#include "game/screens/person_panels.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/season/season_career_support.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/world/club_selections.h"
#include "game/world/person_selections.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "career_screen_support.h"

#include <deque>
#include <string>
#include <vector>

namespace {

// Answers the questions from a script (1 Yes when it runs out) and records
// every key shown.
class TScriptedScreens : public TScreensPort {
public:
    // Records the key before it answers, so a message shown after the script has run dry still
    // appears in shown. Each call takes one answer, whether the message is a question or a plain
    // notice.
    int Message(const std::string& key, const std::string&, const std::string& item, int) override
    {
        shown.push_back(key);
        items.push_back(item);
        if (answers.empty()) return 1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // Used up from the front, one entry per message. With {1} and two messages, the first takes
    // the 1 and the second gets the default, which is also 1.
    std::deque<int> answers;
    std::vector<std::string> shown, items;
};

// Fixture for the club screen with a footballer of club 3 as the user. The tests steer it by
// writing database rows or the loaded squad's objects, then choosing combo items and letting
// CheckInput run the handlers.
class ClubScreenTest : public CareerScreenTest {
protected:
    // The order matters: the gadget globals can only be looked up once the base class has loaded
    // the layouts, and the user's ids must be set before the screen picks its view objects.
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before anything uses the layouts.
        ASSERT_NO_FATAL_FAILURE(CareerScreenTest::SetUp());
        SetUpClubGlobals();
        SetUpPersonGlobals();
        SetUpSquadSelectGlobals();
        SetUpTacticsGlobals();
        // The table is emptied first, so that CheckInput finds the club screen's rows and none
        // added earlier.
        ClearDispatchTable();
        AddClubDispatchRows();
        SetScreens(&screens_);
        TContractOffer::SetUpContractOfferDatabase();
        // OR IGNORE keeps a health or contract row the world already has and only fills the gaps.
        // Later UPDATEs of personcontract, such as the one of transferlisted, would change nothing
        // without a row.
        exec("INSERT OR IGNORE INTO personhealth SELECT id, 80, 50, 40, 0, 0, 0, 0, 0 FROM person");
        exec("INSERT OR IGNORE INTO personcontract (id, wage) SELECT id, 500 FROM person");
        // The user is the person with the lowest id at club 3 with classification 0. A result of 0
        // or less would mean that nobody fits, so the assertion stops the test there.
        PlayerId = value("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id LIMIT 1");
        ASSERT_GT(PlayerId, 0);
        PlayerClubId = 3;
        PlayerClass = 0;
        switchSquadExpand = 0;
        // No personality clash with the boss: relationship changes count as given.
        exec("UPDATE person SET ego = 50, flamboyance = 50, intelligence = 50 WHERE club IN (3, 4, 5)");
        // With the screen current and the user's ids set, CheckViewObjects fills ViewClub and
        // ViewPerson. The tests dereference both without asking again, hence the assertions.
        vek_SetScreen("clubscreen", 0);
        CheckViewObjects();
        ASSERT_TRUE(ViewClub);
        ASSERT_TRUE(ViewPerson);
    }
    void TearDown() override
    {
        // The port points at screens_, a member that dies with the fixture, so it must be taken
        // out before then.
        SetScreens(nullptr);
        ClearDispatchTable();
        vek_GUI::Reset();
        // Looked up again in no layout: no reference to a freed gadget is left
        // for the tests after this one.
        SetUpClubGlobals();
        // These shared pointers are globals and would otherwise carry this test's person and club
        // past the end of its world.
        ViewPerson.reset();
        ViewClub.reset();
        SeasonCareerTest::TearDown();
    }
    // Changes the viewed club without redrawing the screen; only the action combo is refilled, as
    // its items depend on the club.
    void view(int clubId)
    {
        ViewClub = SelectClub(clubId, 0, 0);
        ASSERT_TRUE(ViewClub);
        SetUpCombo_ClubAction();
    }
    // Chooses the action item (after a fresh refill) with scripted answers.
    void act(int item, std::initializer_list<int> answers = {})
    {
        // The refill makes item numbers match the present state, since an earlier action may have
        // changed what the combo offers. Clearing shown limits each expectation on it to the
        // messages of this one action.
        SetUpCombo_ClubAction();
        ASSERT_LT(item, cmb_Select_ClubAction->CountItems());
        screens_.answers.assign(answers.begin(), answers.end());
        screens_.shown.clear();
        // Selecting only marks the item; the CheckInput call after it is what leads to the
        // action's handler.
        cmb_Select_ClubAction->SelectItem(item);
        CheckInput(nullptr);
    }
    // Row 1 of relations is the boss, the same value GetRelationship(1) reads back.
    void setBoss(float v) { exec("UPDATE relations SET relationship = " + std::to_string(v) + " WHERE id = 1"); }
    int user(const std::string& column) { return value("SELECT " + column + " FROM person WHERE id = " + std::to_string(PlayerId)); }
    // In these tests 0 means not listed, 1 the transfer list and 2 the loan list; the loan test
    // starts from 3 for a player out on loan.
    int listed() { return value("SELECT transferlisted FROM personcontract WHERE id = " + std::to_string(PlayerId)); }
    // The three parallel lists of the squad panel.
    void expectParallel()
    {
        // The counts are asserted before the loop because it indexes personlist by table row. The
        // person selector is compared by length only, the table's data with the ids entry by
        // entry.
        ASSERT_EQ(tbl_Squad->CountItems(), static_cast<int>(personlist.size()));
        ASSERT_EQ(cmb_Select_Person->CountItems(), static_cast<int>(personlist.size()));
        for (int i = 0; i < tbl_Squad->CountItems(); ++i)
            EXPECT_EQ(std::to_string(tbl_Squad->GetData(i)), personlist[i]) << i;
    }
    // The row is looked up by person id, as filters and views can move people; -1 means he is not
    // listed.
    int rowOf(int personId) { return tbl_Squad->FindData(personId); }
    void refill() { SetUpPanel_Squad(ViewClub, 0, 0); }

    TScriptedScreens screens_;
};

// The percentage falls by two for each point the average lies from 50, on either side: 57 and 43
// both give 86%, and 0 gives 0%.
TEST(ClubHarmony, VerdictByDeviationFromTheMiddle)
{
    struct Case {
        float average;
        const char* percent;
        const char* verdict;
    };
    // 51.9 and 52 pin down that the verdict does not come from the rounded percentage: 51.9 gives
    // 96.2, shown as 96% and still Excellent, while 52 gives exactly 96 and is Very Good.
    const Case cases[] = {
        {50, "100%", "Excellent"},  {51.9f, "96%", "Excellent"}, {52, "96%", "Very Good"}, {57, "86%", "Good"},
        {60, "80%", "Ok"},          {65, "70%", "Poor"},         {70, "60%", "Bad"},       {75, "50%", "Very Bad"},
        {80, "40%", "Disruptive"},  {20, "40%", "Disruptive"},   {43, "86%", "Good"},      {0, "0%", "Disruptive"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HarmonyText(c.average, c.average, c.average),
                  std::string(c.percent) + " " + GetLocaleText(c.verdict))
            << c.average;
    // The three averages count alike.
    EXPECT_EQ(HarmonyText(44, 56, 50), HarmonyText(50, 50, 50));
}

TEST_F(ClubScreenTest, AClubWithoutIdShowsOnlyItsName)
{
    // A fresh TClub gets a name and nothing else, so whatever needs a real club has to be hidden
    // instead of filled.
    auto none = std::make_shared<TClub>();
    none->m_Name = "No Club";
    SetUpPanel_ClubProfile(none);
    EXPECT_EQ(lbl_Club_ClubName->GetText(), "No Club");
    for (vek_TGadget* g : std::initializer_list<vek_TGadget*>{tbl_Club_League, lbl_Club_DivName, lbl_Club_NextOpp,
                                                              btn_Club_Fixtures, btn_Club_Stadium, lbl_Manager_Name,
                                                              prg_Manager_Ego, pan_HarmonyBalance})
        EXPECT_EQ(g->gHidden, 1);
    // A real club shows them again, its league with its own row selected.
    const int league = ViewClub->m_Competition[0];
    // The league table is made here and given a zeroed row for each club of the division. Without
    // a row for the viewed club there would be nothing to select in the list.
    world_->createLeagueTable(league);
    exec("INSERT INTO league" + std::to_string(league) +
         " (clubid, groupno, played, won, drawn, lost, \"for\", against, points) SELECT id, 1, 0, 0, 0, 0, 0, 0, 0"
         " FROM club WHERE division = " + std::to_string(league));
    SetUpScreen_Club(ViewClub);
    EXPECT_EQ(lbl_Club_ClubName->GetText(), ViewClub->m_Name);
    EXPECT_EQ(tbl_Club_League->gHidden, 0);
    ASSERT_GT(tbl_Club_League->CountItems(), 0);
    EXPECT_EQ(tbl_Club_League->GetData(tbl_Club_League->SelectedItem()), ViewClub->m_Id);
    // rfind with position 0 can match only at the start, so this checks the label's prefix and
    // leaves the coaching value open.
    EXPECT_EQ(lbl_Manager_Detail3->GetText().rfind(GetLocaleText("Coaching") + ": ", 0), 0u);
}

TEST_F(ClubScreenTest, ClubActionsAgainstTheDatabase)
{
    // Both are the same club on purpose: making a disliked club the desired one must also clear
    // the dislike.
    const int other = 5, disliked = 5;
    exec("UPDATE person SET dislikedclub = " + std::to_string(disliked) + ", desiredclub = 0 WHERE id = " +
         std::to_string(PlayerId));
    // Desired club: set (the disliked one: cleared), unset, own club.
    view(other);
    ASSERT_EQ(cmb_Select_ClubAction->CountItems(), 1); // not his club: only the desired club
    act(0);
    EXPECT_EQ(user("desiredclub"), other);
    EXPECT_EQ(user("dislikedclub"), 0);
    EXPECT_EQ(screens_.shown, std::vector<std::string>{"CMESSAGE_DESIREDCLUB_SET"});
    EXPECT_EQ(cmb_Select_ClubAction->GetText(0), GetLocaleText("Unset as desired club"));
    act(0);
    EXPECT_EQ(user("desiredclub"), 0);
    EXPECT_EQ(screens_.shown, std::vector<std::string>{"CMESSAGE_DESIREDCLUB_UNSET"});
    // At his own club the combo has more items: 1 is the rest, 2 the transfer list, 3 the contract
    // renewal and 4 the loan list. Item 0 is still there but only brings the mistake message.
    view(3);
    act(0);
    EXPECT_EQ(user("desiredclub"), 0);
    EXPECT_EQ(screens_.shown, std::vector<std::string>{"CMESSAGE_DESIREDCLUB_MISTAKE"});

    // A rest: Yes costs the boss 5; asked again it is cancelled silently.
    setBoss(60);
    act(1, {1});
    EXPECT_FLOAT_EQ(GetRelationship(1), 55);
    EXPECT_EQ(value("SELECT resting FROM gamedata WHERE id = 1"), 1);
    act(1);
    EXPECT_TRUE(screens_.shown.empty());
    EXPECT_EQ(value("SELECT resting FROM gamedata WHERE id = 1"), 0);

    // The transfer list: at boss 50 it costs 20, at 49 nothing.
    struct ListCase {
        float boss;
        const char* message;
        float after;
    };
    for (const ListCase& c : {ListCase{50, "CMESSAGE_TRANSFERLISTED_ON_NOTOK", 30},
                              ListCase{49, "CMESSAGE_TRANSFERLISTED_ON_OK", 49}}) {
        SCOPED_TRACE(c.boss);
        // The listing is cleared for each case, because item 2 takes a listed player off the list
        // instead of putting him on.
        exec("UPDATE personcontract SET transferlisted = 0 WHERE id = " + std::to_string(PlayerId));
        setBoss(c.boss);
        act(2, {1});
        EXPECT_EQ(screens_.shown, (std::vector<std::string>{"CMESSAGE_TRANSFERLISTED_GO_ON", c.message}));
        EXPECT_FLOAT_EQ(GetRelationship(1), c.after);
        EXPECT_EQ(listed(), 1);
    }
    // Coming off: No keeps the listing, Yes clears it.
    act(2, {0});
    EXPECT_EQ(listed(), 1);
    act(2, {1});
    EXPECT_EQ(listed(), 0);
    // The loan list.
    act(4, {1});
    EXPECT_EQ(listed(), 2);
    // Item 2 also ends a loan listing: the value goes from 2 straight to 0, not to 1.
    act(2, {1});
    EXPECT_EQ(listed(), 0);
}

// A renewal needs more than 180 days at the club and a boss relationship above 60; each refused
// case fails just one of the two.
TEST_F(ClubScreenTest, ContractRenewalNeedsTimeAndTheBoss)
{
    view(3);
    dateGame = TDateTime::FromDate(2009, 1, 1);
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    // Going through Julian day numbers lets the subtraction cross months and years: 180 days
    // before 1 January 2009 is 5 July 2008.
    auto joined = [&](int daysAgo) {
        TDateTime d;
        TDateTime::Conv_Julian2Date(today - daysAgo, d);
        exec("UPDATE person SET joinedclubyear = " + std::to_string(d.Year) + ", joinedclubmonth = " +
             std::to_string(d.Month) + ", joinedclubday = " + std::to_string(d.Day) + " WHERE id = " +
             std::to_string(PlayerId));
    };
    auto offers = [&] { return value("SELECT count() FROM contractoffer WHERE playerid = " + std::to_string(PlayerId)); };
    struct Case {
        int days;
        float boss;
        bool stored;
    };
    // The accepted case comes last because its offer stays pending, and a pending offer turns any
    // further request into the mistake message.
    for (const Case& c : {Case{180, 80, false}, Case{300, 60, false}, Case{181, 61, true}}) {
        SCOPED_TRACE(c.days);
        joined(c.days);
        setBoss(c.boss);
        const int before = offers();
        act(3, {1});
        if (c.stored) {
            ASSERT_GE(screens_.shown.size(), 2u);
            EXPECT_EQ(screens_.shown[0], "CMESSAGE_RENEWCONTRACT");
            EXPECT_EQ(screens_.shown[1], "CMESSAGE_RENEWCONTRACT_OK");
            EXPECT_EQ(offers(), before + 1);
        } else {
            EXPECT_EQ(screens_.shown, std::vector<std::string>{"CMESSAGE_RENEWCONTRACT_NOTOK"});
            EXPECT_EQ(offers(), before);
        }
    }
    // With the offer pending: the mistake, and the combo is not refilled.
    act(3);
    EXPECT_EQ(screens_.shown, std::vector<std::string>{"CMESSAGE_RENEWCONTRACT_MISTAKE"});
    // act refills the combo before it chooses, so item 3 still being selected shows that the
    // handler left the combo alone.
    EXPECT_EQ(cmb_Select_ClubAction->SelectedItem(), 3);
}

TEST_F(ClubScreenTest, EndingALoanReturnsToTheParentClub)
{
    const int parent = 3, loanClub = 4;
    // On loan the person keeps his parent club in club and has the loan club in onloanto, while
    // PlayerClubId follows the club he plays for.
    exec("UPDATE person SET club = 3, onloanto = 4, loanlength = 90 WHERE id = " + std::to_string(PlayerId));
    exec("UPDATE personcontract SET transferlisted = 3 WHERE id = " + std::to_string(PlayerId));
    exec("UPDATE relations SET relationship = 70 WHERE id IN (1, 2, 3)");
    PlayerClubId = loanClub;
    const int news = value("SELECT count() FROM news");
    view(loanClub);
    ASSERT_EQ(cmb_Select_ClubAction->CountItems(), 3);
    EXPECT_EQ(cmb_Select_ClubAction->GetText(2), GetLocaleText("Return from loan"));
    act(2, {1});
    EXPECT_EQ(screens_.shown.front(), "CMESSAGE_LOAN_CANCEL");
    EXPECT_EQ(PlayerClubId, parent);
    EXPECT_EQ(user("onloanto"), 0);
    EXPECT_EQ(user("loanlength"), 0);
    EXPECT_EQ(listed(), 0);
    // All three relationships set to 70 above must drop to 35, not just the boss's.
    for (int id : {1, 2, 3}) EXPECT_FLOAT_EQ(GetRelationship(id), 35) << id;
    EXPECT_EQ(value("SELECT count() FROM news"), news + 2);
    // The club screen shows the parent club again.
    EXPECT_EQ(vek_ScreenName(), "clubscreen");
    ASSERT_TRUE(ViewClub);
    EXPECT_EQ(ViewClub->m_Id, parent);
}

TEST_F(ClubScreenTest, SquadFiltersKeepTheThreeListsParallel)
{
    SetUpScreen_Club(ViewClub);
    expectParallel();
    ASSERT_GT(tbl_Squad->CountItems(), 10);
    // A left-sided viewed person and a right-sided team-mate.
    const int left = PlayerId;
    // Takes the first row that is not the user: row 1 if he stands in row 0, otherwise row 0.
    const int right = tbl_Squad->GetData(rowOf(left) == 0 ? 1 : 0);
    // The sides are changed in the loaded squad, not in the database; the filter works on these
    // objects, so the change counts at the next refill.
    for (const auto& p : ViewClub->l_Squad) {
        if (p->m_Id == left) p->m_Side = 0;
        if (p->m_Id == right) p->m_Side = 1;
    }
    cmb_FilterSide->SelectItem(1); // Left
    CheckInput(nullptr);
    expectParallel();
    EXPECT_EQ(rowOf(right), -1);
    ASSERT_GE(rowOf(left), 0);
    EXPECT_EQ(tbl_Squad->SelectedItem(), rowOf(left));
    EXPECT_EQ(cmb_Select_Person->SelectedItem(), rowOf(left));

    // A viewed person filtered out: the first listed becomes the viewed one.
    ViewPerson = SelectPerson(right, 0, 0);
    // The Left filter is still on, so the right-sided person now viewed is missing from the
    // refilled list.
    refill();
    expectParallel();
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(std::to_string(ViewPerson->m_Id), personlist.front());

    // No one left: the selector is empty too.
    for (const auto& p : ViewClub->l_Squad)
        if (p->m_Position == 1 || p->m_SecondPosition == 1) p->m_Side = 1;
    // The two filters add up: everyone with goalkeeper as first or second position was just made
    // right-sided, so Left and Goalkeepers together leave nobody.
    cmb_FilterPos->SelectItem(1); // Goalkeepers
    CheckInput(nullptr);
    expectParallel();
    EXPECT_EQ(tbl_Squad->CountItems(), 0);
    EXPECT_EQ(cmb_Select_Person->CountItems(), 0);
}

TEST_F(ClubScreenTest, ViewsOfKeepersInjuriesAndContracts)
{
    SetUpScreen_Club(ViewClub);
    ASSERT_GE(ViewClub->l_Squad.Count(), 3u);
    // References into the loaded squad, so the values set below are what the table shows at its
    // next refill. Position 1 is goalkeeper, and a second position of 0 means none.
    TPerson& keeper = *ViewClub->l_Squad[0];
    TPerson& allRounder = *ViewClub->l_Squad[1];
    TPerson& outfield = *ViewClub->l_Squad[2];
    keeper.m_Position = 1;
    keeper.m_SecondPosition = 0;
    keeper.m_AbTacklingF = 71;
    allRounder.m_Position = 1;
    allRounder.m_SecondPosition = 5;
    allRounder.m_AbTacklingF = 62;
    outfield.m_Position = 5;
    outfield.m_SecondPosition = 0;
    outfield.m_AbTacklingF = 55;
    // 14 and 15 lie on either side of the change of unit: 14 days are still shown in days, 15 as 2
    // weeks.
    keeper.m_InjuryLength = 14;
    allRounder.m_InjuryLength = 15;
    outfield.m_InjuryLength = 0;
    // An empty date stands for no known expiry and must show as dashes.
    keeper.m_ContractExpires = TDateTime();
    outfield.m_ContractExpires = TDateTime::FromDate(2011, 6, 30);
    auto cellOf = [&](const TPerson& p, int column) { return tbl_Squad->GetText(rowOf(p.m_Id), column); };
    struct Case {
        int view;
        const TPerson* person;
        int column;
        std::string text;
    };
    // Column 4 shows the same ability in the Skills and GoalKeeping views, with a dash where the
    // view does not suit the person. The all-rounder, keeper and outfield player at once, has his
    // 62 in both.
    const Case cases[] = {
        {SquadView::Skills, &keeper, 4, "-"},
        {SquadView::Skills, &allRounder, 4, "62"},
        {SquadView::Skills, &outfield, 4, "55"},
        {SquadView::GoalKeeping, &keeper, 4, "71"},
        {SquadView::GoalKeeping, &allRounder, 4, "62"},
        {SquadView::GoalKeeping, &outfield, 4, "-"},
        {SquadView::Health, &keeper, 9, "14" + GetLocaleText("sla_days")},
        {SquadView::Health, &allRounder, 9, "2" + GetLocaleText("sla_weeks")},
        {SquadView::Health, &outfield, 9, ""},
        {SquadView::Contract, &keeper, 3, "--- --"},
        {SquadView::Contract, &outfield, 3, outfield.m_ContractExpires.mGet_String("MMM YY")},
        {SquadView::Contract, &outfield, 0, outfield.GetFullName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + " " + c.person->GetFullName());
        cmb_SquadView->SelectItem(c.view);
        CheckInput(nullptr);
        EXPECT_EQ(CurrentSquadView(), c.view);
        expectParallel();
        EXPECT_EQ(cellOf(*c.person, c.column), c.text);
    }
    // The injured rows carry the injury icon.
    cmb_SquadView->SelectItem(SquadView::Form);
    CheckInput(nullptr);
    // Without a loaded icon the comparison could not tell an injured row from a fit one, so it is
    // left out.
    if (img_TableInj) {
        EXPECT_EQ(tbl_Squad->GetImage(rowOf(keeper.m_Id), 1), img_TableInj);
        EXPECT_NE(tbl_Squad->GetImage(rowOf(outfield.m_Id), 1), img_TableInj);
    }
}

} // namespace
