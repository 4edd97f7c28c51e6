// The person panels and the person screen on the small test world with the
// game's layouts on the null backend: placement by screen, the keeper's
// headings and captions, card icons, contract dates, the flair and potential
// shown, eye colours, boot and hair colours, and the user's club history.
#include "game/model/club_history.h"
#include "game/model/sponsor.h"
#include "game/screens/club_history.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/season/day_loop.h"
#include "game/season/season_career_support.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"
#include "game/world/club_selections.h"
#include "game/worldcore/code_strings.h"
#include "game/shell/shell_gadgets.h"
#include "game/world/person_selections.h"
#include "game/world/person_tables.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "career_screen_support.h"

#include <string>
#include <vector>

namespace {

// Records the messages; the confidence bar goes to the health panel.
class TRecordingScreens : public TScreensPort {
public:
    // Keeps only the key and drops the file and the other arguments, so a test can tell which
    // message came and in what order, but not its details.
    void DoMessage(const std::string& key, const std::string&, const std::string&, int) override
    {
        messages.push_back(key);
    }
    // Hands the three values on unchanged, so a confidence figure reported through the port ends
    // up on a gadget that a test can read.
    void ShowConfidence(int personId, int value, const std::string& text) override
    {
        ShowConfidenceBar(personId, value, text);
    }
    // Grows over a whole test until it is cleared. A check must therefore look at the last entry
    // or clear the list first, or it meets messages of earlier steps.
    std::vector<std::string> messages;
};

// Registers the person screen's dispatch rows, so that a test can queue a gadget event, let
// CheckInput run the real handler and then read the gadgets or the database. The viewed person,
// the user's id and the ability view are globals shared with the code under test.
class PersonPanelsTest : public CareerScreenTest {
protected:
    // The base set-up comes first because the steps after it need its database and layouts. If it
    // fails fatally, the macro leaves this function before they run.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CareerScreenTest::SetUp());
        SetUpPersonGlobals();
        ClearDispatchTable();
        AddPersonDispatchRows();
        // The tests switch to these screens by name. Only a screen that does not exist yet is
        // created, so one that is already there stays as it is.
        for (const char* s : {"clubscreen", "searchscreen", "trainingscreen", "incidentscreen", "matchscreen"})
            if (!vek_GUI::GetScreen(s)) vek_CreateScreen(s, "career");
        SetScreens(&screens_);
        CreateTableClubHistory();
        TSponsor::SetUpSponsorDatabase();
        exec("CREATE TABLE IF NOT EXISTS shortlist (clubid INTEGER, playerid INTEGER, playerclubid INTEGER, "
             "stage INTEGER)");
        // OR IGNORE leaves existing health rows alone. The values go in by position, so their
        // number must match the table's columns. The 80 comes back as energy and the 40 as
        // confidence in the placement test.
        exec("INSERT OR IGNORE INTO personhealth SELECT id, 80, 50, 40, 0, 0, 0, 0, 0 FROM person");
        // A global that a test run earlier in the same process may have left at 1. At 0 the
        // abilities appear as bars, which the flair test takes as its starting point.
        gAbilityView = 0;
    }
    // The port is a member of this fixture, so the global pointer to it is cleared before the
    // fixture is destroyed. The viewed person and club are globals too and are released here, so
    // that they do not outlive the career they came from.
    void TearDown() override
    {
        SetScreens(nullptr);
        ClearDispatchTable();
        vek_GUI::Reset();
        ViewPerson.reset();
        ViewClub.reset();
        SeasonCareerTest::TearDown();
    }

    // The user: the first player of club 3.
    void becomeUser()
    {
        // Ordering by id makes the pick the same on each run. The club id is set only after the
        // assertion, so it stays as it was when club 3 has no such player.
        PlayerId = value("SELECT id FROM person WHERE club = 3 AND classification = 0 ORDER BY id LIMIT 1");
        ASSERT_GT(PlayerId, 0);
        PlayerClubId = 3;
    }
    // Taken from club 4, so this is never the user picked by becomeUser. Repeated calls give the
    // same person as long as a test leaves clubs and classifications alone.
    int otherPlayer() { return value("SELECT id FROM person WHERE club = 4 AND classification = 0 ORDER BY id LIMIT 1"); }
    // Uses EXPECT because gtest's ASSERT macros cannot leave a function that returns a value. On a
    // failed load the null pointer is still returned to the caller.
    TPerson::Ptr load(int id)
    {
        TPerson::Ptr p = SelectPerson(id, PersonSelect::ById, 0);
        EXPECT_TRUE(p) << id;
        return p;
    }
    // Loads the person anew, so changes written to his row before the call are in the object.
    // Fields set by hand on the earlier object are lost.
    void view(int id) { ViewPerson = load(id); }
    static void onScreen(const char* screen) { vek_SetScreen(screen, 0); }
    static std::vector<std::string> row(vek_TTable* t, int r) { return t->GetAllText(r); }
    // The value beside a label of a two-column table ("<none>" without one).
    static std::string valueOf(vek_TTable* t, const std::string& label)
    {
        // The label has to match the translated text exactly, and the first matching row wins.
        for (int r = 0; r < t->CountItems(); ++r)
            if (t->GetText(r, 0) == label) return t->GetText(r, 1);
        return "<none>";
    }
    static std::vector<std::string> headings(vek_TTable* t)
    {
        std::vector<std::string> out;
        for (int c = 0; c < t->CountColumns(); ++c) out.push_back(t->GetColumn(c)->gHeading);
        return out;
    }
    // A null gadget counts as not shown. A check for false therefore says something about
    // visibility only when the gadget is known to exist.
    static bool shown(vek_TGadget* g) { return g && g->gHidden == 0; }

    TRecordingScreens screens_;
};

// Gathers place and size into one value, so a single comparison covers all four numbers and a
// failure prints them together.
struct TRect {
    int x, y, w, h;
};
// The casts cut off fractions, so a gadget at 10.9 compares equal to 10.
TRect rectOf(vek_TGadget* g) { return {int(g->gX), int(g->gY), int(g->gW), int(g->gH)}; }
bool operator==(const TRect& a, const TRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// gtest finds this operator when it prints a failed comparison. The home card would read "10,70
// 255x230".
std::ostream& operator<<(std::ostream& o, const TRect& r)
{
    return o << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

// Switches screens with the same person and sets the panel up again each time. Each row thus also
// proves that the place left by the row before is overwritten.
TEST_F(PersonPanelsTest, PanelsPlaceThemselvesByScreen)
{
    becomeUser();
    const TPerson::Ptr me = load(PlayerId);
    ASSERT_NE(pan_PersonProfile, nullptr);
    ASSERT_NE(btn_Person_ProfView, nullptr);
    struct Card {
        const char* screen;
        TRect panel;
        // The tops of the flamboyance and intelligence bars, which move with the panel's height.
        int flamY, intelY;
        // True where the card offers the way to the person screen. The club button is expected to
        // be shown exactly when this one is not.
        bool viewButton;
    };
    // Two layouts are expected: a card 230 high at the top left, and one 220 high at the right on
    // the club and search screens. The lower card sets the two bars closer together, 186 - 155 =
    // 31 pixels apart instead of 190 - 157 = 33.
    const Card cards[] = {
        {"homescreen", {10, 70, 255, 230}, 157, 190, true},
        {"trainingscreen", {10, 70, 255, 230}, 157, 190, true},
        {"personscreen", {10, 70, 255, 230}, 157, 190, false},
        {"clubscreen", {535, 310, 255, 220}, 155, 186, true},
        {"searchscreen", {535, 310, 255, 220}, 155, 186, true},
    };
    for (const Card& c : cards) {
        SCOPED_TRACE(c.screen);
        onScreen(c.screen);
        SetUpPanel_PersonProfile(me);
        EXPECT_EQ(rectOf(pan_PersonProfile), c.panel);
        EXPECT_EQ(int(prg_Person_Flamboyance->gY), c.flamY);
        EXPECT_EQ(int(prg_Person_Intelligence->gY), c.intelY);
        EXPECT_EQ(shown(btn_Person_ProfView), c.viewButton);
        EXPECT_EQ(shown(btn_Person_ProfClub), !c.viewButton);
    }

    struct Health {
        const char* screen;
        TRect panel;
        // The tops of the energy and injury bars.
        int firstBar, lastBar;
    };
    const Health healths[] = {{"incidentscreen", {540, 310, 250, 220}, 26, 190},
                              {"homescreen", {275, 70, 250, 230}, 30, 198},
                              {"trainingscreen", {275, 70, 250, 230}, 30, 198}};
    for (const Health& h : healths) {
        SCOPED_TRACE(h.screen);
        onScreen(h.screen);
        SetUpPanel_PersonHealth(me);
        EXPECT_EQ(rectOf(pan_PersonHealth), h.panel);
        EXPECT_EQ(int(prg_PersonHealth_Energy->gY), h.firstBar);
        EXPECT_EQ(int(prg_PersonHealth_Injury->gY), h.lastBar);
    }
    // The health values and colours: energy 80 is amber, the vices fixed.
    EXPECT_EQ(prg_PersonHealth_Energy->GetValue(), 80);
    EXPECT_EQ(prg_PersonHealth_Energy->gText, GetLocaleText("Energy") + " 80%");
    // Only the first colour channel is compared for energy, while gambling and injury are compared
    // as whole colours.
    EXPECT_EQ(prg_PersonHealth_Energy->gColour[1][0], 255);
    EXPECT_EQ(prg_PersonHealth_Gambling->gColour[1], (std::array<int, 3>{155, 0, 215}));
    EXPECT_EQ(prg_PersonHealth_Injury->gColour[1], (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(prg_PersonHealth_Confidence->GetValue(), 40);

    // The contract: under the budget on the contract screen, where the
    // person screen's squad button has no room; below the statistics on the
    // person screen. Shown on both (the person screen may have hidden it).
    struct Contract {
        const char* screen;
        TRect panel;
        bool squadButton;
    };
    // The order matters: the contract screen hides the squad button, so the person screen after it
    // has to bring the button back.
    const Contract contracts[] = {{"contractscreen", {535, 328, 255, 202}, false},
                                  {"personscreen", {275, 424, 515, 110}, true}};
    vek_TPanel* contract = vek_GetPanel("personcontract");
    ASSERT_NE(contract, nullptr);
    ASSERT_NE(btn_Person_SquadView, nullptr);
    for (const Contract& c : contracts) {
        SCOPED_TRACE(c.screen);
        onScreen(c.screen);
        // Hidden on purpose before each set-up. Otherwise the panel could still be visible from
        // before, and the check would not prove that the set-up shows it.
        contract->Hide();
        SetUpPanel_PersonContract(me);
        EXPECT_EQ(rectOf(contract), c.panel);
        EXPECT_TRUE(shown(contract));
        EXPECT_EQ(shown(btn_Person_SquadView), c.squadButton);
    }

    // Abilities: on training's match screen in the home squad's place (the
    // centre is the challenge's briefing's), else below the card.
    onScreen("matchscreen");
    SetUpPanel_PersonAbilities(me);
    EXPECT_EQ(int(pan_PersonAbilities->gX), 10);
    EXPECT_EQ(int(pan_PersonAbilities->gY), 62);
    // Goes from the match screen to the person screen without a reset, so the panel has to move
    // from 62 to 310. The card ends at 70 + 230 = 300 on this screen, which leaves ten pixels
    // between them.
    onScreen("personscreen");
    SetUpPanel_PersonAbilities(me);
    EXPECT_EQ(int(pan_PersonAbilities->gX), 10);
    EXPECT_EQ(int(pan_PersonAbilities->gY), 310);
}

TEST_F(PersonPanelsTest, KeepersHaveTheirOwnHeadingsAndCaptions)
{
    const int id = otherPlayer();
    struct Case {
        const char* name;
        int position, second;
        bool keeper;
    };
    // Only a first position of 1 makes a keeper. The second case has 3 as first and 1 as second
    // position and is expected to get the outfield wording.
    for (const Case c : {Case{"keeper", 1, 0, true}, Case{"second position keeper", 3, 1, false},
                         Case{"outfield", 5, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Written before the person is loaded, because view() takes the positions from the row.
        exec("UPDATE person SET position = " + std::to_string(c.position) +
             ", secondposition = " + std::to_string(c.second) + " WHERE id = " + std::to_string(id));
        view(id);
        onScreen("personscreen");
        SetUpPanel_PersonStats(ViewPerson);
        SetUpPanel_PersonAbilities(ViewPerson);
        const std::vector<std::string> h = headings(tbl_Person_Stats);
        // Checked with ASSERT because the next lines index into the list, up to column 7.
        ASSERT_EQ(h.size(), 14u);
        // The four columns whose meaning changes for a keeper. Column 6 between them is not
        // compared.
        const std::vector<std::string> keeperOnes = {h[3], h[4], h[5], h[7]};
        const std::vector<std::string> expected =
            c.keeper ? std::vector<std::string>{GetLocaleText("tla_Conceded"), GetLocaleText("tla_CleanSheets"),
                                                GetLocaleText("tla_1v1"), GetLocaleText("tla_Saves")}
                     : std::vector<std::string>{GetLocaleText("tla_Goals"), GetLocaleText("tla_Hattricks"),
                                                GetLocaleText("tla_Tackles"), GetLocaleText("tla_Shots")};
        EXPECT_EQ(keeperOnes, expected);
        // Bars 0 and 6 are the two captions compared between keeper and outfield player.
        const std::string first = c.keeper ? "Bravery" : "Tackling";
        const std::string seventh = c.keeper ? "Organisation" : "Set Pieces";
        EXPECT_EQ(prg_Person_Ability[0]->gText, GetLocaleText(first));
        EXPECT_EQ(prg_Person_Ability[6]->gText, GetLocaleText(seventh));
        ASSERT_EQ(tbl_Person_Abilities->CountItems(), 4);
        // The compact table names them with three letters.
        EXPECT_EQ(tbl_Person_Abilities->GetText(0, 0), GetLocaleText("tla_" + first));
        // The short key for set pieces has no space and no plural, so it cannot be built from the
        // bar's caption as the first one is.
        EXPECT_EQ(tbl_Person_Abilities->GetText(2, 2), GetLocaleText(c.keeper ? "tla_Organisation" : "tla_SetPiece"));
        EXPECT_EQ(tbl_Person_Abilities->GetText(3, 8), GetLocaleText("tla_Determination"));
    }
}

// Sets cards and bans straight on the loaded person and fills the statistics again for each case,
// with no database write in between.
TEST_F(PersonPanelsTest, CardIconsWarnOfBans)
{
    const int id = otherPlayer();
    view(id);
    struct Case {
        const char* name;
        // The kind is both the index into the person's yellow and ban arrays and the table row
        // where the icon is expected.
        int kind, yellows, ban;
        ImagePtr icon;
    };
    // In the league only the fourth yellow warns: three and five show nothing. A ban outranks the
    // yellows, so four yellows with a ban give the red icon. Kind 1, the cup, shows nothing even
    // with a ban, while one continental yellow is already enough for a warning.
    const Case cases[] = {
        {"three league yellows", 0, 3, 0, nullptr},     {"four league yellows", 0, 4, 0, img_TableYel},
        {"five league yellows", 0, 5, 0, nullptr},      {"league ban", 0, 4, 1, img_TableRed},
        {"a cup ban shows nothing", 1, 2, 1, nullptr},  {"one continental yellow", 2, 1, 0, img_TableYel},
        {"continental ban", 2, 0, 2, img_TableRed},     {"international yellow", 3, 2, 0, img_TableYel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both arrays are emptied first, or the cards of the case before would still mark their
        // own row.
        ViewPerson->m_CurrentYellows = {};
        ViewPerson->m_CurrentBan = {};
        ViewPerson->m_CurrentYellows[c.kind] = c.yellows;
        ViewPerson->m_CurrentBan[c.kind] = c.ban;
        SetUpPanel_PersonStats(ViewPerson);
        ASSERT_EQ(tbl_Person_Stats->CountItems(), 5);
        for (int r = 0; r < 5; ++r) {
            // The other four rows must have no icon, so a warning put in the wrong row fails as
            // well.
            const ImagePtr expected = r == c.kind ? c.icon : nullptr;
            EXPECT_EQ(tbl_Person_Stats->GetImage(r, 0), expected) << "row " << r;
        }
    }
}

TEST_F(PersonPanelsTest, ContractDatesAndLoans)
{
    TDateTime d;
    // The year 1900 stands for "no date": 1 May 1900 gives dashes, while the same day in 1901 is
    // printed normally.
    d.Set_DateSerial(1900, 5, 1);
    EXPECT_EQ(ContractDateText(d), "-- --- ----");
    d.Set_DateSerial(1901, 5, 1);
    EXPECT_EQ(ContractDateText(d), TDateTime::Get_String(d, "DD MMM YYYY"));

    const int id = otherPlayer();
    view(id);
    ViewPerson->m_ContractStart.Set_DateSerial(1900, 1, 1);
    ViewPerson->m_ContractExpires.Set_DateSerial(2011, 6, 30);
    ViewPerson->m_OnLoanTo = 0;
    SetUpPanel_PersonContract(ViewPerson);
    EXPECT_EQ(tbl_Person_Contract->gHeader, 0);
    EXPECT_EQ(valueOf(tbl_Person_Contract, GetLocaleText("Started")), "-- --- ----");
    EXPECT_EQ(valueOf(tbl_Person_Contract, GetLocaleText("Expires")),
              TDateTime::Get_String(ViewPerson->m_ContractExpires, "DD MMM YYYY"));
    EXPECT_EQ(valueOf(tbl_Person_Contract, GetLocaleText("On Loan To")), "<none>");
    // On loan: the loan club and the day the loan ends.
    ViewPerson->m_OnLoanTo = 5;
    // Despite its name the field holds the day the loan ends, as a Julian day number, and not a
    // number of days.
    ViewPerson->m_LoanLength = TDateTime::Conv_Date2Julian(TDateTime::FromDate(2009, 1, 15));
    SetUpPanel_PersonContract(ViewPerson);
    EXPECT_EQ(valueOf(tbl_Person_Contract, GetLocaleText("On Loan To")), GetClubNameFromId(5, 1));
    EXPECT_EQ(valueOf(tbl_Person_Contract, GetLocaleText("Loan Ends")), "15 " + GetLocaleText("tla_January") + " 2009");
}

// Abilities show their whole part (7.98 is 7), but anything above 99 shows
// a full 100, on the bars and in the table alike.
TEST_F(PersonPanelsTest, AbilitiesShowTheirWholePartAndAbove99AFull100)
{
    const int other = otherPlayer();
    onScreen("personscreen");
    // Kept as text so that each number enters the SQL exactly as written. The limit lies just
    // above 99: 99.0 stays 99, but 99.01 already gives 100.
    const std::pair<const char*, int> cases[] = {{"7.98", 7}, {"7.0", 7}, {"0.5", 0},     {"98.99", 98},
                                                 {"99.0", 99}, {"99.01", 100}, {"99.5", 100}, {"100.0", 100}};
    for (const auto& [stored, shownValue] : cases) {
        // The row is changed after the load, and the panel still has to show the new value, so it
        // reads the ability from the database and not from the loaded object. Loading afterwards
        // would also repair the 0.5 before it could be shown.
        view(other);
        exec(std::string("UPDATE person SET tacklingF = ") + stored + " WHERE id = " + std::to_string(other));
        SetUpPanel_PersonAbilities(ViewPerson);
        EXPECT_EQ(prg_Person_Ability[0]->GetValue(), shownValue) << stored;
        EXPECT_EQ(tbl_Person_Abilities->GetText(0, 1), std::to_string(shownValue)) << stored;
    }
}

TEST_F(PersonPanelsTest, FlairWithAlcoholAndPotential)
{
    becomeUser();
    const int other = otherPlayer();
    // Set after loading: a load repairs abilities below 1.
    auto arrange = [&](int id) {
        view(id);
        exec("UPDATE person SET flairF = 40.5, potentialF = -3 WHERE id = " + std::to_string(id));
        // Alcohol is set on the object, unlike the two abilities above, which go into the row. It
        // has to follow view(), which replaces the object.
        ViewPerson->m_Alcohol = 30;
    };
    onScreen("personscreen");
    arrange(PlayerId);
    SetUpPanel_PersonAbilities(ViewPerson);
    EXPECT_EQ(prg_Person_Ability[14]->GetValue(), 55); // 40 + 30 / 2
    EXPECT_EQ(prg_Person_Ability[16]->GetValue(), 0);  // negative potential
    // The table does not follow the order of the bars: flair is bar 14 but stands here in row 2,
    // column 5. Names are in the even columns, with their values to the right.
    EXPECT_EQ(tbl_Person_Abilities->GetText(2, 5), "55");
    // The same flair and alcohol for somebody who is not the user: he shows plain 40, so the extra
    // 15 is the user's alone.
    arrange(other);
    SetUpPanel_PersonAbilities(ViewPerson);
    EXPECT_EQ(prg_Person_Ability[14]->GetValue(), 40);
    EXPECT_EQ(tbl_Person_Abilities->GetText(0, 9), "0");

    // The view button and a click in the table switch between bars and table.
    EXPECT_TRUE(shown(prg_Person_Ability[0]));
    EXPECT_FALSE(shown(tbl_Person_Abilities));
    // The event only waits in the queue. CheckInput runs the handler that the fixture registered,
    // so nothing changes before that call.
    vek_CreateEvent(vek_EventGadgetSelect, btn_Person_AbilityView);
    CheckInput(nullptr);
    EXPECT_EQ(gAbilityView, 1);
    EXPECT_FALSE(shown(prg_Person_Ability[0]));
    EXPECT_FALSE(shown(lbl_Skills));
    EXPECT_TRUE(shown(tbl_Person_Abilities));
    vek_CreateEvent(vek_EventGadgetSelect, tbl_Person_Abilities);
    CheckInput(nullptr);
    EXPECT_EQ(gAbilityView, 0);
    // The bar with the highest index used here, so the way back has to restore more than the first
    // bar.
    EXPECT_TRUE(shown(prg_Person_Ability[19]));
}

TEST_F(PersonPanelsTest, DetailsShowEyeColoursAndTheShortlist)
{
    // Three stored codes are shown as other ones, and 5 stands for a code that passes unchanged.
    EXPECT_EQ(ShownEyeColour(14), 2);
    EXPECT_EQ(ShownEyeColour(12), 11);
    EXPECT_EQ(ShownEyeColour(16), 7);
    EXPECT_EQ(ShownEyeColour(5), 5);
    const int id = otherPlayer();
    // Club 7 has the player of club 4 on its list, so "Interested" must name club 7 and not his
    // own club.
    exec("INSERT INTO shortlist VALUES (7, " + std::to_string(id) + ", 4, 1)");
    for (const auto& [stored, shownCode] : {std::pair{14, 2}, std::pair{12, 11}, std::pair{16, 7}}) {
        exec("UPDATE person SET eyecol = " + std::to_string(stored) + " WHERE id = " + std::to_string(id));
        view(id);
        SetUpPanel_PersonDetails(ViewPerson);
        EXPECT_EQ(valueOf(tbl_Person_Details, GetLocaleText("Eye Colour")), GetStringColour(shownCode)) << stored;
    }
    EXPECT_EQ(valueOf(tbl_Person_Details, GetLocaleText("Interested")), GetClubNameFromId(7, 1));
}

TEST_F(PersonPanelsTest, BootAndHairColoursNeedTheirSponsors)
{
    becomeUser();
    const std::string me = std::to_string(PlayerId);
    // The hairstyle column carries the second boot colour: a choice in cmb_BootCol2 is read back
    // from it below. The starting values 3, 4 and 1 differ from the later picks 9, 12 and 5, so a
    // write cannot go unnoticed.
    exec("UPDATE person SET bootcol = 3, hairstyle = 4, haircol = 1 WHERE id = " + me);
    onScreen("personscreen");
    view(PlayerId);
    SetUpPanel_PersonDetails(ViewPerson);
    ASSERT_EQ(cmb_BootCol1->CountItems(), 18);
    ASSERT_EQ(cmb_HairCol->CountItems(), 7);

    // No boot deal: the message, nothing stored, the combos filled again.
    cmb_BootCol1->SelectItem(9);
    // Selecting an item queues the combo's event by itself, so no event is created by hand here.
    CheckInput(nullptr);
    EXPECT_EQ(screens_.messages, std::vector<std::string>{"CMESSAGE_BOOTCOLOUR"});
    EXPECT_EQ(value("SELECT bootcol FROM person WHERE id = " + me), 3);
    EXPECT_EQ(value("SELECT hairstyle FROM person WHERE id = " + me), 4);
    EXPECT_EQ(cmb_BootCol1->CountItems(), 18);
    // Filling the combo again drops the refused choice, which leaves nothing selected.
    EXPECT_EQ(cmb_BootCol1->SelectedItem(), -1);
    // Nor a hair colour without a hair deal.
    cmb_HairCol->SelectItem(5);
    CheckInput(nullptr);
    EXPECT_EQ(screens_.messages.back(), "CMESSAGE_HAIRCOLOUR");
    EXPECT_EQ(value("SELECT haircol FROM person WHERE id = " + me), 1);

    // With the deals both boot colours and the hair colour are stored.
    exec("UPDATE sponsor SET amount = 5000 WHERE id IN (1, 6)");
    // Removes the two refusals recorded above, so that the empty list further down proves that the
    // deals let all three choices through.
    screens_.messages.clear();
    cmb_BootCol1->SelectItem(9);
    CheckInput(nullptr);
    cmb_BootCol2->SelectItem(12);
    CheckInput(nullptr);
    cmb_HairCol->SelectItem(5);
    CheckInput(nullptr);
    EXPECT_TRUE(screens_.messages.empty());
    EXPECT_EQ(value("SELECT bootcol FROM person WHERE id = " + me), 9);
    EXPECT_EQ(value("SELECT hairstyle FROM person WHERE id = " + me), 12);
    EXPECT_EQ(value("SELECT haircol FROM person WHERE id = " + me), 5);
    // The table is read without another set-up call, so the handlers themselves must have
    // refreshed it. It joins both boot colours in one cell.
    EXPECT_EQ(valueOf(tbl_Person_Details, GetLocaleText("Boot Colour")),
              GetStringColour(9) + " / " + GetStringColour(12));

    // Another person: dimmed and empty; a choice changes nothing.
    view(otherPlayer());
    SetUpPanel_PersonDetails(ViewPerson);
    for (vek_TComboBox* c : {cmb_BootCol1, cmb_BootCol2, cmb_HairCol}) {
        EXPECT_EQ(c->gAlpha, 0.5f);
        EXPECT_EQ(c->CountItems(), 0);
    }
    const std::string other = std::to_string(otherPlayer());
    const int before = value("SELECT bootcol FROM person WHERE id = " + other);
    // Called directly because the emptied combos have no item left that could be selected.
    NewBootColour(1);
    EXPECT_EQ(value("SELECT bootcol FROM person WHERE id = " + other), before);
}

TEST_F(PersonPanelsTest, ClubHistoryKeepsEverySpellOfAClub)
{
    becomeUser();
    const std::string me = std::to_string(PlayerId);
    // Starts the career totals at zero, so the sums below come from the spells alone. REPLACE does
    // away with a row that may already exist.
    exec("INSERT OR REPLACE INTO personstatscareer (id, started, sub, goals, hattricks, tackles, passes, shots, "
         "assists, motm, reds, yellows, averagerating) VALUES (" + me + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    onScreen("personscreen");
    view(PlayerId);
    SetUpPanel_PersonStats(ViewPerson);
    EXPECT_EQ(tbl_Person_Stats->CountItems(), 5) << "never moved";

    // A spell at a club: its career numbers grow, then he leaves.
    auto spell = [&](int club, int started, int goals, int rating) {
        // Names the club he is leaving, so it has to be set before the history is updated. The
        // career numbers only grow, so the update must credit this club with just what was added
        // since the last one.
        PlayerClubId = club;
        exec("UPDATE personstatscareer SET started = started + " + std::to_string(started) + ", goals = goals + " +
             std::to_string(goals) + ", averagerating = averagerating + " + std::to_string(rating) +
             " WHERE id = " + me);
        UpdateTableClubHistory();
    };
    // The career runs through 10 starts and 4 goals, then no change, then 15 and 5. Club 3 must
    // get 10 + 5 = 15 starts and 4 + 1 = 5 goals. Club 5 gets a row although he never played
    // there.
    spell(3, 10, 4, 70);
    spell(5, 0, 0, 0);
    spell(3, 5, 1, 40);
    // Three spells but two rows, because the second time at club 3 is added to the first.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsclubhistory"), 2);
    EXPECT_EQ(value("SELECT started FROM personstatsclubhistory WHERE clubid = 3"), 15);
    EXPECT_EQ(value("SELECT goals FROM personstatsclubhistory WHERE clubid = 3"), 5);
    EXPECT_EQ(value("SELECT started FROM personstatsclubhistory WHERE clubid = 5"), 0);

    SetUpPanel_PersonStats(ViewPerson);
    // The five usual rows stay on top, so the club history begins at row 5.
    ASSERT_EQ(tbl_Person_Stats->CountItems(), 7);
    const std::vector<std::string> first = row(tbl_Person_Stats, 5);
    EXPECT_EQ(first[0], text("SELECT name FROM club WHERE id = 3"));
    EXPECT_EQ(first[1], "15");
    EXPECT_EQ(first[3], "5");
    // The rating column holds a sum that is divided by the appearances: (70 + 40) / 15 = 7.33,
    // shown with one decimal.
    EXPECT_EQ(first[13], "7.3");
    EXPECT_EQ(row(tbl_Person_Stats, 6)[13], "0.0") << "a row without appearances";

    // Another person never shows the user's history.
    view(otherPlayer());
    SetUpPanel_PersonStats(ViewPerson);
    EXPECT_EQ(tbl_Person_Stats->CountItems(), 5);
}

TEST_F(PersonPanelsTest, ScreenOpensFromTheNavigationAndTheCard)
{
    becomeUser();
    vek_SetScreen("homescreen", 0);
    ASSERT_NE(btn_Person, nullptr);
    vek_CreateEvent(vek_EventGadgetSelect, btn_Person);
    CheckInput(nullptr);
    EXPECT_EQ(vek_ScreenName(), "personscreen");
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, PlayerId);
    EXPECT_EQ(lbl_Person_Name->GetText(), ViewPerson->GetFullName());
    EXPECT_GT(tbl_Person_Contract->CountItems(), 8);
    EXPECT_GT(tbl_Person_Details->CountItems(), 15);

    // Somebody else by id, then the card's club button leaves for the club
    // screen of the viewed club.
    ShowPersonScreen(otherPlayer());
    EXPECT_EQ(ViewPerson->m_Id, otherPlayer());
    EXPECT_EQ(vek_ScreenName(), "personscreen");
    bool clubShown = false;
    ShellHooks().setUpScreen["clubscreen"] = [&] { clubShown = true; };
    vek_CreateEvent(vek_EventGadgetSelect, btn_Person_ProfClub);
    CheckInput(nullptr);
    EXPECT_EQ(vek_ScreenName(), "clubscreen");
    EXPECT_TRUE(clubShown);
    // The hook holds a reference to a local variable, so it has to go before the function ends.
    // Only EXPECT checks stand in between, and they do not return early.
    ShellHooks().setUpScreen.erase("clubscreen");
}

} // namespace
