// The relations screen on a small career: praise and criticism and their
// recency, spending time, the girlfriend's life events and the bars.
#include "app/program_constants.h"
#include "game/life/relationships.h"
#include "game/model/user_cash.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/title_bar.h"
#include "life_screen_support.h"

namespace {

// Plays the relations screen on the test career and reads the outcome back from the relations
// rows, the recorded messages, the free time and the gadgets. Tests either pick a combo entry or
// post a button event and let the dispatcher handle it, or call the handler directly. What counts
// as too recent depends on the game date, so tests move that date between actions. The fixture
// pins the cost of spending time, the slot machine hook and the two view switches before each
// test; it puts the cost and the hook back afterwards.
class RelationsScreenTest : public LifeScreenTest {
protected:
    void SetUp() override
    {
        LifeScreenTest::SetUp();
        oldTimeSpend_ = cTimeSpend;
        cTimeSpend = 40;
        oldSlots_ = ShellHooks().setUpSlotMachine;
        // Records the id instead of starting a slot game, so a test can tell which relation the
        // time was spent on.
        ShellHooks().setUpSlotMachine = [this](int id) { slotGames.push_back(id); };
        gRelationsBossView = 1;
        gRelationsGirlView = 1;
        // Clears the dates of the last action and the last time spent, so that the first action of
        // a test is not refused as too recent.
        for (int id = 1; id <= 11; ++id)
            db.Execute("UPDATE relations SET lastaction = 0, lastspendtime = 0 WHERE id = ?", id);
    }
    void TearDown() override
    {
        cTimeSpend = oldTimeSpend_;
        ShellHooks().setUpSlotMachine = oldSlots_;
        LifeScreenTest::TearDown();
    }
    // Picks an entry of an action combo as the user does.
    static void pick(vek_TComboBox* combo, int entry)
    {
        combo->SelectItem(entry);
        // The selection only takes effect once its event is dispatched.
        dispatch();
    }
    void laterBy(int days) { dateGame = TDateTime::Add("D", days, dateGame); }
    void setFreeTime(float t) { db.Execute("UPDATE personhealth SET freetime = ? WHERE id = ?", t, kUser); }
    float freeTime()
    {
        TStatement st = db.Prepare("SELECT freetime FROM personhealth WHERE id = ?", kUser);
        // Without a row the result is -1, which no expectation here accepts.
        return st.Next() ? static_cast<float>(st.Double(0)) : -1;
    }
    int details(int id) { return count("SELECT details FROM relations WHERE id = " + std::to_string(id)); }
    std::vector<int> slotGames;

private:
    float oldTimeSpend_ = 0;
    std::function<void(int)> oldSlots_;
};

TEST_F(RelationsScreenTest, PraiseIsRefusedWhileTooRecent)
{
    setRelation(Relation::Media, 50);
    setRelation(Relation::Sponsors, 40);
    SetUpScreen_Relations();

    struct Step {
        const char* what;
        int days;            // after the step before
        vek_TComboBox** combo;
        int id;
        float expectRow;     // the row's value afterwards
        float expectMedia;
        const char* message; // "" none
    };
    // The days add up: fans are praised on day 0, refused on day 27 and accepted on day 28, so the
    // refusal did not restart their 28 days. Sponsors are refused on day 34, six days after the
    // praise of day 28, and accepted on day 35. Each refusal costs 5 media points, 50 to 45 to 40,
    // and leaves the addressed row as it was.
    const Step steps[] = {
        {"fans praised", 0, &cmb_Actions_Fans, Relation::Fans, 55, 50, ""},
        {"fans again after 27 days", 27, &cmb_Actions_Fans, Relation::Fans, 55, 45, "CMESSAGE_PRAISETOOMUCH"},
        {"fans after 28 days", 1, &cmb_Actions_Fans, Relation::Fans, 60, 45, ""},
        {"sponsors 6 days after any media action", 6, &cmb_Actions_Sponsors, Relation::Sponsors, 40, 40,
         "CMESSAGE_PRAISETOOMUCH"},
        {"sponsors after 7 days", 1, &cmb_Actions_Sponsors, Relation::Sponsors, 45, 40, ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        laterBy(s.days);
        // Emptied for each step, otherwise an earlier refusal would still be in the list.
        lifeUi.messages.clear();
        // Entry 0 of an action combo praises and entry 1 criticises.
        pick(*s.combo, 0);
        EXPECT_FLOAT_EQ(relation(s.id), s.expectRow);
        EXPECT_FLOAT_EQ(relation(Relation::Media), s.expectMedia);
        EXPECT_EQ(lifeUi.keys(), s.message[0] ? std::vector<std::string>{s.message} : std::vector<std::string>{});
        // The combo shows no choice afterwards, so the same pick acts again.
        EXPECT_EQ((*s.combo)->SelectedItem(), -1);
    }
    // The game's screens port refreshes the bars after each change.
    UpdateRelationProgressBars();
    EXPECT_EQ(prg_Fans->GetValue(), 60);
    EXPECT_EQ(prg_Fans->gText, "60%");
}

TEST_F(RelationsScreenTest, LowMediaAndWhoIsAddressed)
{
    // Media at 9: refused, yet the media row is stamped.
    setRelation(Relation::Media, 9);
    SetUpScreen_Relations();
    pick(cmb_Actions_Fans, 0);
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_MEDIALOW"}));
    EXPECT_FLOAT_EQ(relation(Relation::Fans), 50);
    EXPECT_EQ(count("SELECT lastaction FROM relations WHERE id = 8"), today());

    // Criticising the team-mates with media at 50: media +5, team -10.
    struct Case {
        const char* what;
        int playerClass, bossView;
        vek_TComboBox** combo;
        int entry;
        int row;
        float change;
    };
    // With PlayerClass 0 the boss view decides who is meant: 0 the national boss, 1 the club's.
    // With PlayerClass 1 the club's chairman is addressed even at view 0.
    const Case cases[] = {
        {"team criticised", 0, 1, &cmb_Actions_Team, 1, Relation::Team, -10},
        {"player-manager praises the chairman", 1, 0, &cmb_Actions_Boss, 0, Relation::Boss, 5},
        {"national boss view", 0, 0, &cmb_Actions_Boss, 0, Relation::NationalBoss, 5},
        {"club boss view", 0, 1, &cmb_Actions_Boss, 1, Relation::Boss, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forty days are beyond both the 28-day and the 7-day wait, so neither the stamp of the
        // refusal above nor the case before can block this pick.
        laterBy(40);
        // Set again for each case, because a criticism adds 5 to the media.
        setRelation(Relation::Media, 50);
        setRelation(c.row, 50);
        PlayerClass = c.playerClass;
        gRelationsBossView = c.bossView;
        pick(*c.combo, c.entry);
        EXPECT_FLOAT_EQ(relation(c.row), 50 + c.change);
        EXPECT_FLOAT_EQ(relation(Relation::Media), c.entry == 1 ? 55 : 50);
    }
    PlayerClass = 0;
}

TEST_F(RelationsScreenTest, SpendTimeOncePerDay)
{
    // Exactly the pinned cost of 40, the smallest amount that is accepted; it leaves 0.
    setFreeTime(40);
    SetUpScreen_Relations();
    ASSERT_EQ(btn_Actions_Family->gAlpha, 1.0f);
    vek_CreateEvent(vek_EventGadgetSelect, btn_Actions_Family);
    dispatch();
    EXPECT_EQ(slotGames, (std::vector<int>{Relation::Family}));
    EXPECT_FLOAT_EQ(freeTime(), 0);
    // Time spent with one relation dims the buttons of all five.
    for (vek_TButton* b : {btn_Actions_Team, btn_Actions_Fans, btn_Actions_Family, btn_Actions_Friends,
                           btn_Actions_Girlfriend})
        EXPECT_EQ(b->gAlpha, 0.5f);

    // A second the same day is refused and costs nothing.
    setFreeTime(80);
    // Called directly, since the buttons are dimmed by now. Free time of 80 covers the cost, so
    // the refusal can only come from the day's limit.
    SpendTime(Relation::Friends);
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_SPENDTOOMUCHTIME"}));
    EXPECT_FLOAT_EQ(freeTime(), 80);
    EXPECT_EQ(slotGames.size(), 1u);

    // The next day, but too little free time.
    laterBy(1);
    UpdateSpendTimeButtons();
    EXPECT_EQ(btn_Actions_Family->gAlpha, 1.0f);
    // One below the cost of 40.
    setFreeTime(39);
    lifeUi.messages.clear();
    SpendTime(Relation::Friends);
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_NOFREETIME"}));
    EXPECT_FLOAT_EQ(freeTime(), 39);
}

TEST_F(RelationsScreenTest, GirlfriendLifeEvents)
{
    struct Proposal {
        float girlfriend, after;
        int married;
        const char* message;
    };
    // At 95 she refuses and 10 points are lost; at 30 the proposal backfires and the relation
    // drops to 0; 96 is enough. The accepted proposal comes last because the babies and the
    // divorce below need the marriage.
    for (const Proposal& p : {Proposal{95, 85, 0, "CMESSAGE_MARRIAGE_REFUSAL"},
                              Proposal{30, 0, 0, "CMESSAGE_MARRIAGE_BACKFIRE"},
                              Proposal{96, 100, 1, "CMESSAGE_MARRIAGE"}}) {
        SCOPED_TRACE(p.girlfriend);
        setRelation(Relation::Girlfriend, p.girlfriend);
        setRelation(Relation::Family, 50);
        setRelation(Relation::Friends, 50);
        SetUpScreen_Relations();
        ASSERT_EQ(cmb_Actions_Girlfriend->CountItems(), 2);
        lifeUi.messages.clear();
        cmb_Actions_Girlfriend->SelectItem(1);
        ComboRelationActionGirlfriend();
        EXPECT_EQ(lifeUi.keys().at(0), p.message);
        EXPECT_FLOAT_EQ(relation(Relation::Girlfriend), p.after);
        EXPECT_EQ(Married(), p.married);
    }
    EXPECT_GT(awarded(46), 0);
    // Up from the 50 set before the accepted proposal.
    EXPECT_FLOAT_EQ(relation(Relation::Family), 60);
    EXPECT_EQ(lbl_Girl->GetText(), "Wife");

    // Babies: 90 days after the wedding, then 270 after the first.
    struct Baby {
        int days;
        int children;
        const char* message;
    };
    // Days count from the row before: 89 and 1 make the 90 after the wedding, 269 and 1 the 270
    // after the first child. A refusal one day early does not restart the wait.
    for (const Baby& b : {Baby{89, 0, "CMESSAGE_BABIESTOOSOON1"}, Baby{1, 1, "CMESSAGE_MAKEBABIES"},
                          Baby{269, 1, "CMESSAGE_BABIESTOOSOON2"}, Baby{1, 2, "CMESSAGE_MAKEBABIES"}}) {
        SCOPED_TRACE(b.days);
        laterBy(b.days);
        setRelation(Relation::Girlfriend, 100, 1);
        SetUpCombos();
        lifeUi.messages.clear();
        cmb_Actions_Girlfriend->SelectItem(1);
        ComboRelationActionGirlfriend();
        EXPECT_EQ(lifeUi.keys().at(0), b.message);
        EXPECT_EQ(GetNoofChildren(), b.children);
    }
    gRelationsGirlView = 0;
    UpdateRelationProgressBars();
    EXPECT_EQ(lbl_Girl->GetText(), "Children (2)");
    gRelationsGirlView = 1;

    // Divorce: half the cash goes, no end message of the relationship.
    setCash(1001);
    setRelation(Relation::Girlfriend, 70, 1);
    SetUpCombos();
    lifeUi.messages.clear();
    // Answers yes to the question whether to end it, which comes before the end message.
    lifeUi.answers = {1};
    cmb_Actions_Girlfriend->SelectItem(0);
    ComboRelationActionGirlfriend();
    EXPECT_EQ(lifeUi.keys(), (std::vector<std::string>{"CMESSAGE_ENDRELATIONSHIPCHECK", "CMESSAGE_ENDMARRIAGE"}));
    EXPECT_EQ(GetCash(), 501);
    EXPECT_EQ(Married(), 0);
    EXPECT_FLOAT_EQ(relation(Relation::Girlfriend), 0);
}

TEST_F(RelationsScreenTest, BarColoursAndWithoutAClub)
{
    struct Colour {
        int value, r, g, b;
    };
    // Up to 90 red stays full and green is value * 255 / 100 cut to a whole number: 50 gives 127
    // and 90 gives 229. From 91 the bar is plain green.
    for (const Colour& c : {Colour{0, 255, 0, 0}, Colour{50, 255, 127, 0}, Colour{90, 255, 229, 0},
                            Colour{91, 0, 255, 0}}) {
        const TProgressRgb rgb = ProgressColourOf(c.value);
        EXPECT_EQ((std::vector<int>{rgb.r, rgb.g, rgb.b}), (std::vector<int>{c.r, c.g, c.b})) << c.value;
    }
    setRelation(Relation::Family, 95);
    SetUpScreen_Relations();
    EXPECT_EQ(prg_Family->gColour[1], (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(prg_Fans->gColour[1], (std::array<int, 3>{255, 127, 0}));
    EXPECT_EQ(cmb_Actions_Sponsors->gHidden, 1);
    EXPECT_EQ(cmb_Actions_Fans->gHidden, 0);

    PlayerClubId = 0;
    UpdateRelationProgressBars();
    for (vek_TProgressBar* bar : {prg_Boss, prg_Team, prg_Fans}) EXPECT_EQ(bar->GetValue(), 0);
    for (vek_TComboBox* combo : {cmb_Actions_Boss, cmb_Actions_Team, cmb_Actions_Fans})
        EXPECT_EQ(combo->gHidden, 1);
    // Only the bar shows 0 without a club; the stored relation keeps its value.
    EXPECT_FLOAT_EQ(relation(Relation::Fans), 50);
}

} // namespace
