// The slot machine on the null platform: prizes, the stake kept from the
// spin, nudges, the reels' snapping and the small machine for spending time.
#include "app/random.h"
#include "casino_test_support.h"
#include "game/life/relationships.h"
#include "game/sidegames/slot_machine.h"

#include <tuple>

namespace {

using casinotest::CasinoTest;

class SlotMachineTest : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        vek_ParsePanelFile(testsupport::sourceDir() + "/data/Skin/Panels/shell/shell.xml");
        vek_TScreen* slots = vek_GUI::GetScreen("slotmachinescreen");
        for (const char* panel : {"slotmachinecontrolspanel", "slotmachinenudgespanel", "slotmachinenudgecountpanel"})
            slots->AddPanel(vek_GetPanel(panel));
        vek_CreateScreen("relationscreen", "career")->AddPanel(vek_GetPanel("titlepanel"));
        SetUpCasinoGlobals();
        SetUpBetAmounts();
        SetUpSlotsGlobals();
        ShellHooks().setUpScreen["relationscreen"] = [this] { ++relationsShown; };
        SetUpScreen_SlotMachine(0);
        setCash(100000);
    }
    void TearDown() override
    {
        ShellHooks().setUpScreen.erase("relationscreen");
        CasinoTest::TearDown();
    }
    TSlotMachine& m = gameSlotMachine;
    // Every reel at rest on the given symbols while the machine still counts
    // as spinning: the next step settles.
    void land(int a, int b, int c)
    {
        int f[] = {a, b, c};
        int i = 0;
        for (TSlotStrip* s : {&m.slot1, &m.slot2, &m.slot3}) {
            s->reelstopped = 1;
            s->yVel = 0;
            s->fruit = f[i++];
        }
        m.Step();
    }
    void spinTo(int a, int b, int c)
    {
        m.Spin(0);
        ASSERT_EQ(m.spinning, 1);
        land(a, b, c);
        ASSERT_EQ(m.spinning, 0);
    }
    int stepsToRest(int limit = 1000)
    {
        int n = 0;
        while (m.spinning && n < limit) {
            m.Step();
            ++n;
        }
        return n;
    }
    int relationsShown = 0;
};

TEST_F(SlotMachineTest, ThreeOfAKindPaysItsMultipleOfTheStakeTakenAtTheSpin)
{
    const int multiples[] = {1, 2, 4, 6, 8, 10, 13, 15};
    for (int fruit = 0; fruit < 8; ++fruit) {
        setCash(100000);
        cmb_SlotMachineBetAmount->SelectItem(5); // 1,000
        m.Spin(0);
        EXPECT_EQ(cash(), 99000);
        // The box changed while the reels turn: the prize stays on 1,000.
        cmb_SlotMachineBetAmount->SelectItem(8);
        land(fruit, fruit, fruit);
        EXPECT_EQ(cash(), 99000 + 1000 * multiples[fruit]) << fruit;
    }
    // The meter rises by 0.35 per spin on the stake of the spin (1,000
    // against 100,000 cash), not by the box's 10,000.
    setHealth("gambling", 0);
    setCash(3000);
    cmb_SlotMachineBetAmount->SelectItem(5);
    m.Spin(0);
    cmb_SlotMachineBetAmount->SelectItem(8);
    land(0, 1, 2);
    EXPECT_NEAR(health("gambling"), 0.35, 1e-4);
    EXPECT_EQ(cash(), 2000);
}

TEST_F(SlotMachineTest, PairsEarnNudgesForTheNextPaidSpin)
{
    for (auto [a, b, c] : {std::tuple{1, 1, 4}, std::tuple{4, 2, 2}, std::tuple{3, 5, 3}}) {
        SetUpScreen_SlotMachine(0);
        spinTo(a, b, c);
        EXPECT_EQ(m.hiddennudges, 1);
        EXPECT_EQ(m.nudges, 0);
        m.Spin(0);
        EXPECT_EQ(m.nudges, 1) << a << b << c;
        land(0, 1, 2);
    }
    // Never more than three held.
    SetUpScreen_SlotMachine(0);
    for (int i = 0; i < 5; ++i) spinTo(1, 1, 4);
    EXPECT_EQ(m.nudges, 3);
    // With nudges: the bet box hidden, the nudge buttons at full alpha.
    EXPECT_TRUE(cmb_SlotMachineBetAmount->gHidden);
    EXPECT_FLOAT_EQ(btn_SlotMachineNudge1->gAlpha, 1.0f);
    EXPECT_EQ(lbl_nudges->GetText(), "3");
}

TEST_F(SlotMachineTest, NudgesCostNothingEarnNothingButCanWin)
{
    cmb_SlotMachineBetAmount->SelectItem(1); // 100
    spinTo(6, 6, 2);
    m.Spin(0);
    land(6, 6, 1); // a pair again: one more hidden
    ASSERT_EQ(m.nudges, 1);
    ASSERT_EQ(m.hiddennudges, 1);
    const int before = cash();
    m.Nudge(3);
    EXPECT_EQ(m.nudging, 1);
    EXPECT_EQ(m.nudges, 0);
    m.Nudge(2); // ignored while a reel moves
    m.Spin(0);  // ignored too
    EXPECT_EQ(cash(), before);
    land(6, 6, 5); // the nudge's pair earns nothing more
    EXPECT_EQ(m.hiddennudges, 1);
    EXPECT_EQ(cash(), before);

    // A nudge to three of a kind pays on the spin's stake and clears the nudges.
    m.nudges = 2;
    m.Nudge(3);
    land(6, 6, 6);
    EXPECT_EQ(cash(), before + 100 * 13);
    EXPECT_EQ(m.nudges, 0);
    EXPECT_EQ(m.hiddennudges, 0);
    EXPECT_FALSE(cmb_SlotMachineBetAmount->gHidden);
    EXPECT_FLOAT_EQ(btn_SlotMachineNudge1->gAlpha, 0.5f);
    m.Nudge(1); // none held
    EXPECT_EQ(m.spinning, 0);
}

TEST_F(SlotMachineTest, ANudgesWinPaysAtTheLowerOfItsSpinsStakeAndTheStakesThatEarnedTheNudges)
{
    auto nudgeToWin = [&](int fruit) {
        const int before = cash();
        m.Nudge(2);
        land(fruit, fruit, fruit);
        return cash() - before;
    };
    // A pair at 100, the box raised to 1,000 for the spin that holds its
    // nudge (the box shows while the nudge is pending): a pair there too,
    // then the nudge's win pays 8 x 100, not 8 x 1,000.
    cmb_SlotMachineBetAmount->SelectItem(1);
    spinTo(2, 2, 5);
    EXPECT_FALSE(cmb_SlotMachineBetAmount->gHidden);
    cmb_SlotMachineBetAmount->SelectItem(5);
    m.Spin(0);
    land(4, 1, 4);
    ASSERT_EQ(m.nudges, 1);
    EXPECT_EQ(nudgeToWin(4), 8 * 100);

    // A paid spin's own win pays its stake, nudges held or not.
    spinTo(1, 1, 0);
    m.Spin(0);
    ASSERT_EQ(m.nudges, 1);
    const int before = cash();
    land(3, 3, 3);
    EXPECT_EQ(cash(), before + 6 * 1000);

    // Earned at 1,000 and the spin lowered to 100: the win pays 100's.
    spinTo(5, 5, 0);
    cmb_SlotMachineBetAmount->SelectItem(1);
    m.Spin(0);
    land(1, 2, 5);
    EXPECT_EQ(nudgeToWin(5), 10 * 100);

    // Earned at 1,000 and played at 1,000: 1,000's.
    cmb_SlotMachineBetAmount->SelectItem(5);
    spinTo(6, 6, 0);
    m.Spin(0);
    land(6, 0, 1);
    EXPECT_EQ(nudgeToWin(6), 13 * 1000);

    // A visit starts with no nudge and no stake behind one.
    spinTo(7, 7, 0);
    SetUpScreen_SlotMachine(0);
    EXPECT_EQ(m.hiddennudges, 0);
    EXPECT_EQ(m.nudgestake, 0);
}

TEST_F(SlotMachineTest, ReelsSnapOnASymbolFromEveryPosition)
{
    for (int mini : {0, 7}) {
        TSlotStrip s;
        s.SetUp(256, mini);
        const int h = s.SymbolHeight();
        ASSERT_GT(h, 0);
        for (int y = -s.reelH; y < 2 * s.reelH; y += 3)
            for (float v : {0.0f, 0.05f, 6.0f, 14.0f}) {
                s.yPos1 = static_cast<float>(y);
                s.yPos2 = s.yPos1 - s.reelH;
                s.yVel = v;
                s.reelstopped = 0;
                s.spintime = 0;
                s.spinlength = 0;
                for (int step = 1; step < 2000 && !s.reelstopped; ++step) s.Update(step * 16);
                ASSERT_TRUE(s.reelstopped) << y << " " << v;
                ASSERT_GE(s.fruit, 0);
                ASSERT_LT(s.fruit, s.fruitCount);
                EXPECT_FLOAT_EQ(s.yPos1, static_cast<float>(s.fruit * h)) << y << " " << v;
            }
    }
    // A strip without a picture height still stops, on symbol 0.
    TSlotStrip broken;
    broken.SetUp(256, 0);
    broken.reelH = 0;
    broken.reelstopped = 0;
    broken.yVel = 20;
    broken.Update(100000);
    EXPECT_TRUE(broken.reelstopped);
    EXPECT_EQ(broken.fruit, 0);
}

TEST_F(SlotMachineTest, SeededSpinsStopInBoundedTimeAndRepeat)
{
    cmb_SlotMachineBetAmount->SelectItem(0);
    std::vector<std::array<int, 3>> first;
    for (int round = 0; round < 2; ++round) {
        for (int seed = 1; seed <= 30; ++seed) {
            SeedRnd(seed);
            SetUpScreen_SlotMachine(0);
            m.Spin(0);
            const int steps = stepsToRest();
            EXPECT_LT(steps, 400) << seed; // under 6.4 s of the clock
            const std::array<int, 3> result{m.slot1.fruit, m.slot2.fruit, m.slot3.fruit};
            if (round == 0)
                first.push_back(result);
            else
                EXPECT_EQ(first[static_cast<std::size_t>(seed - 1)], result) << seed;
        }
    }
}

TEST_F(SlotMachineTest, SmallMachineRaisesTheRelationshipAndReturns)
{
    PlayerClubId = 5;
    db.Execute("UPDATE relations SET relationship = 40 WHERE id IN (2, 7)");
    setHealth("gambling", 3);
    const int money = cash();
    struct Case {
        int relation, a, b, c, rise;
        const char* text;
    };
    // The small strips' pictures repeat every three: 0 and 3 mean the same.
    for (const Case& k : {Case{7, 0, 3, 1, 5, "+5"}, Case{7, 2, 5, 2, 10, "+10"}, Case{2, 1, 4, 1, 10, "+10"},
                          Case{7, 0, 1, 2, 0, nullptr}}) {
        db.Execute("UPDATE relations SET relationship = 40 WHERE id = ?", k.relation);
        TScreenMessage::Clear();
        relationsShown = 0;
        ShellHooks().setUpSlotMachine(k.relation);
        EXPECT_EQ(vek_ScreenName(), "slotmachinescreen");
        EXPECT_EQ(m.minislots, k.relation);
        EXPECT_TRUE(pan_SlotsControl->gHidden);
        ASSERT_EQ(m.spinning, 1);
        land(k.a, k.b, k.c);
        EXPECT_NEAR(GetRelationship(k.relation), 40 + k.rise, 1e-4) << k.relation;
        if (k.text) {
            ASSERT_EQ(TScreenMessage::list.Count(), 1u);
            EXPECT_EQ(TScreenMessage::list.First()->message, k.text);
        } else {
            EXPECT_EQ(TScreenMessage::list.Count(), 0u);
        }
        // 1.5 s of the clock after the stop: back to the relations screen.
        for (int i = 0; i < 90; ++i) m.Step();
        EXPECT_EQ(relationsShown, 0);
        for (int i = 0; i < 10; ++i) m.Step();
        EXPECT_EQ(relationsShown, 1);
        EXPECT_EQ(vek_ScreenName(), "relationscreen");
        EXPECT_FALSE(pan_SlotsControl->gHidden);
    }
    EXPECT_EQ(cash(), money);
    EXPECT_DOUBLE_EQ(health("gambling"), 3);
    // The small machine's outcome is the symbol modulo three.
    SetUpScreen_SlotMachine(5);
    m.Spin(5);
    stepsToRest();
    EXPECT_LT(m.slot1.fruit, 6);
    PlayerClubId = 0;
}

} // namespace
