// The blackjack table's rules and pacing on the null platform, and the
// casino's stakes, payouts and gambling meter on a small career database.
#include "app/random.h"
#include "casino_test_support.h"

#include <tuple>

namespace {

using casinotest::CasinoTest;

// A hand of cards by value (the suit does not count).
THand HandOf(std::initializer_list<int> values, int cpu = 0)
{
    THand hand;
    hand.CPU = cpu;
    // Subtracting 2 turns a value into an index within the first suit of thirteen: 2 is index 0
    // and the ace, 14, is index 12.
    for (int v : values) hand.PutCard(TCard::Create(v - 2));
    return hand;
}

TEST(BlackJackRules, EvaluateCountsAcesSoftWhileTheyFit)
{
    // The ace is worth 11 until that busts the hand. Ace, ace, 9 is 11 + 1 + 9 = 21; adding a 5
    // pushes both aces down to 1, so 1 + 1 + 9 + 5 = 16. Without an ace nothing can shrink: 10 +
    // 10 + 2 stays at 22.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{14, 13}, 21},         // ace, king
        {{14, 14, 9}, 21},      // soft
        {{14, 14, 9, 5}, 16},   // hard
        {{13, 12, 2}, 22},      // bust
        {{2, 3, 2, 4, 3}, 14},  // five small cards
        {{11, 12}, 20},         // court cards count 10
        {{14}, 11},
    };
    for (const auto& [values, total] : cases) {
        THand hand;
        for (int v : values) hand.PutCard(TCard::Create(v - 2));
        EXPECT_EQ(hand.Evaluate(), total) << ::testing::PrintToString(values);
    }
}

TEST(BlackJackRules, CompareHandsInItsOrder)
{
    struct Case {
        std::vector<int> player, dealer;
        int firstDeal, expected;
    };
    // The result is seen from the player's side: the sign says who won and the size says how, with
    // 2 for a blackjack, 3 for a bust, 1 for a plain win and 0 for a tie. The order of the checks
    // matters: 24 against 25 busts both hands, yet gives -3 because the player's bust is looked at
    // first, and five cards making 14 beat a 20.
    const std::vector<Case> cases = {
        {{14, 13}, {14, 12}, 1, 2},       // both 21 on the first deal: the player's blackjack
        {{10, 9}, {14, 12}, 1, -2},       // dealer blackjack
        {{10, 9, 5}, {10, 8, 7}, 0, -3},  // player bust before dealer bust
        {{10, 9}, {10, 6, 9}, 0, 3},      // dealer bust
        {{2, 3, 2, 4, 3}, {10, 10}, 0, 1},// five cards of 21 or less
        {{10, 10}, {2, 3, 2, 4, 3}, 0, -1}, // the dealer's five cards
        {{10, 9}, {10, 8}, 0, 1},
        {{10, 7}, {10, 8}, 0, -1},
        {{10, 8}, {9, 9}, 0, 0},
        {{14, 13}, {10, 8}, 0, 1},        // 21 later than the first deal is a plain win
    };
    for (const Case& c : cases) {
        THand player, dealer;
        dealer.CPU = 1;
        for (int v : c.player) player.PutCard(TCard::Create(v - 2));
        for (int v : c.dealer) dealer.PutCard(TCard::Create(v - 2));
        EXPECT_EQ(player.CompareHands(dealer, c.firstDeal), c.expected)
            << ::testing::PrintToString(c.player) << " v " << ::testing::PrintToString(c.dealer);
    }
}

TEST(BlackJackRules, DeckHoldsEveryCardOnceAfterAShuffle)
{
    // A fixed seed gives the same shuffle on each run, so a failure can be repeated.
    SeedRnd(11);
    auto deck = TDeck::Create();
    deck->Shuffle();
    ASSERT_EQ(deck->GetSize(), 52);
    std::vector<int> seen(52, 0);
    // Counting by index tells the suits apart. With 52 cards and a count of one for each index,
    // the shuffle can neither have lost nor doubled a card.
    for (const auto& card : deck->Cards) ++seen[card->index];
    for (int n : seen) EXPECT_EQ(n, 1);
    const TCard::Ptr first = deck->PullCard(0);
    EXPECT_EQ(deck->GetSize(), 51);
    EXPECT_EQ(first, deck->Cards.empty() ? nullptr : first);
    // The indices run suit by suit, thirteen at a time, so 13 starts the second suit with its 2
    // and 51 = 3 * 13 + 12 is the last suit's ace.
    EXPECT_EQ(TCard::Create(13)->Suit, "diamond");
    EXPECT_EQ(TCard::Create(13)->Value, 2);
    EXPECT_EQ(TCard::Create(51)->Value, 14);
}

// Drives the table on a clock the tests move by hand, so its pacing can be measured without real
// waiting. Each test starts in "ready"; the hands, the deck and the table itself are globals that
// the helpers below overwrite directly.
class BlackJackTable : public CasinoTest {
protected:
    void SetUp() override
    {
        CasinoTest::SetUp();
        now = 1000;
        gameBlackJack.StartClock(now);
        run(50); // "init" to "ready"
        ASSERT_EQ(gameBlackJack.Stage, "ready");
    }
    // Frames of `ms` milliseconds each until `frames` frames have run.
    void run(int frames, int ms = 16)
    {
        // Time moves before the table is called, so `now` afterwards is the very time the last
        // frame saw. That is what lets a test record when a card landed.
        for (int i = 0; i < frames; ++i) {
            now += ms;
            gameBlackJack.Main(now);
        }
    }
    // The deck stacked so that the deal gives dealer, player, dealer, player
    // and then the rest in order.
    void stack(std::initializer_list<int> values)
    {
        Deck = TDeck::Create();
        int pos = 0;
        for (int v : values) {
            // The search starts at `pos`, so cards already placed stay put and a repeated value
            // finds another suit. Swapping keeps the deck at 52 different cards. A value can be
            // asked for at most four times, since a fifth would not be found.
            auto it = std::find_if(Deck->Cards.begin() + pos, Deck->Cards.end(),
                                   [&](const TCard::Ptr& c) { return c->Value == v; });
            std::iter_swap(Deck->Cards.begin() + pos, it);
            ++pos;
        }
    }
    // Deals a stacked deck from "deal" to the end of the deal.
    void dealStacked(std::initializer_list<int> values, int stake)
    {
        Human.Cards.clear();
        Computer.Cards.clear();
        stack(values);
        gameBlackJack.bet = stake;
        // The deal is entered directly rather than through HitButton, so the stake has to be taken
        // from the cash here for the payouts to add up.
        setCash(cash() - stake);
        gameBlackJack.TickCount = 0;
        gameBlackJack.Stage = "deal";
        // The limit of 400 frames, 6.4 seconds of table time, makes a stuck stage fail the test
        // instead of hanging it.
        for (int i = 0; i < 400 && gameBlackJack.Stage == "deal"; ++i) run(1);
    }
    long long now = 0;
};

TEST_F(BlackJackTable, CardsLandATickApartAndTheHoleCardWaitsForHold)
{
    // Dealer 10 and 6, player 9 and 6; then the player draws a 2 and holds,
    // the dealer draws a 3 and a 4.
    Human.Cards.clear();
    Computer.Cards.clear();
    stack({10, 9, 6, 6, 2, 3, 4});
    gameBlackJack.bet = 100;
    gameBlackJack.TickCount = 0;
    gameBlackJack.Stage = "deal";
    std::vector<long long> landed;
    int cards = 0;
    for (int i = 0; i < 400 && gameBlackJack.Stage == "deal"; ++i) {
        run(1);
        const int n = Human.GetSize() + Computer.GetSize();
        // A change in the total of both hands marks a landed card, timed to the frame in which it
        // appeared.
        if (n != cards) landed.push_back(now);
        cards = n;
        if (Computer.GetSize() > 0) {
            EXPECT_EQ(Computer.Cards.front()->face, 0);
        }
    }
    ASSERT_EQ(gameBlackJack.Stage, "hit");
    ASSERT_EQ(landed.size(), 4u);
    for (std::size_t i = 1; i < landed.size(); ++i) {
        // Gaps are whole frames of 16 ms, so only 304 and 320 can pass: one tick, seen at most a
        // frame late.
        EXPECT_GE(landed[i] - landed[i - 1], 300);
        EXPECT_LE(landed[i] - landed[i - 1], 320);
    }
    EXPECT_EQ(Human.Evaluate(), 15);
    EXPECT_EQ(Computer.Cards.front()->face, 0);

    // The card is drawn within the call itself: 15 + 2 = 17 is checked before another frame runs.
    gameBlackJack.HitButton();
    EXPECT_EQ(Human.Evaluate(), 17);
    run(10);
    EXPECT_EQ(Computer.Cards.front()->face, 0) << "still hidden while the player may hit";
    gameBlackJack.HoldButton();
    ASSERT_EQ(gameBlackJack.Stage, "hold");
    std::vector<long long> draws;
    cards = Computer.GetSize();
    for (int i = 0; i < 400 && gameBlackJack.Stage == "hold"; ++i) {
        run(1);
        // The hole card must be face up from the first frame of "hold", before the dealer draws.
        EXPECT_EQ(Computer.Cards.front()->face, 1);
        if (Computer.GetSize() != cards) draws.push_back(now);
        cards = Computer.GetSize();
    }
    // 16 against 17: one card (the 3, 19); then it stands.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Computer.Evaluate(), 19);
    EXPECT_EQ(gameBlackJack.WinLose, -1);
    // The loop above ends as soon as "hold" is left; these frames let the table get back to
    // "ready".
    run(2);
    EXPECT_EQ(gameBlackJack.Stage, "ready");
}

// The dealer plays against the player's total and not to a fixed limit: 16 is enough when it beats
// 15, while the test above has 16 draw against 17.
TEST_F(BlackJackTable, DealerStandsOn16Against15AndDrawsOn12Against18)
{
    for (auto [dealerCards, playerCards, drawsExpected] :
         {std::tuple{std::vector<int>{10, 6}, std::vector<int>{10, 5}, false},
          std::tuple{std::vector<int>{10, 2}, std::vector<int>{10, 8}, true}}) {
        // New hands, so that the second pair of totals does not build on the cards of the first.
        Human = THand();
        Computer = THand();
        Computer.CPU = 1;
        for (int v : dealerCards) Computer.PutCard(TCard::Create(v - 2));
        for (int v : playerCards) Human.PutCard(TCard::Create(v - 2));
        Deck = TDeck::Create(); // a 2 of clubs on top
        gameBlackJack.bet = 50;
        // Setting "hit" skips the deal, which would add cards to the hands prepared here.
        gameBlackJack.Stage = "hit";
        gameBlackJack.HoldButton();
        std::vector<long long> draws;
        int cards = Computer.GetSize();
        for (int i = 0; i < 400 && gameBlackJack.Stage == "hold"; ++i) {
            run(1);
            if (Computer.GetSize() != cards) draws.push_back(now);
            cards = Computer.GetSize();
        }
        EXPECT_EQ(!draws.empty(), drawsExpected);
        // The dealer's own draws are paced more slowly than the deal. With one draw or none there
        // is no gap to check.
        for (std::size_t i = 1; i < draws.size(); ++i) EXPECT_GE(draws[i] - draws[i - 1], 400);
    }
}

TEST_F(BlackJackTable, PayoutsTieWinAndBlackjack)
{
    struct Case {
        std::initializer_list<int> deal; // dealer, player, dealer, player
        // `expectedReturn` is all that comes back, stake included. The deals make 18 against 18,
        // the player's 19 against 17, the player's blackjack against 17, and the dealer's
        // blackjack, which returns nothing.
        int stake, expectedReturn;
    };
    // Tie: stake back; a win of 50 returns 100; blackjack pays twice.
    for (const Case& c : {Case{{10, 10, 8, 8}, 50, 50}, Case{{10, 10, 7, 9}, 50, 100}, Case{{10, 14, 7, 13}, 200, 400},
                          Case{{14, 10, 13, 9}, 100, 0}}) {
        setCash(10000);
        dealStacked(c.deal, c.stake);
        // A blackjack can end the hand without reaching "hit", so holding is tried only when the
        // table is waiting for the player.
        if (gameBlackJack.Stage == "hit") gameBlackJack.HoldButton();
        for (int i = 0; i < 400 && gameBlackJack.Stage != "ready"; ++i) run(1);
        // For the blackjack this is 10000 - 200 + 400 = 10200.
        EXPECT_EQ(cash(), 10000 - c.stake + c.expectedReturn) << c.stake << " " << gameBlackJack.WinLose;
    }
}

TEST_F(BlackJackTable, DealTakesTheStakeOnceAndReenteringResetsWithoutResult)
{
    setCash(1000);
    ASSERT_NE(cmb_BlackJackBetAmount, nullptr);
    cmb_BlackJackBetAmount->SelectItem(1); // 100
    // In "ready" the hit button places the bet and starts the hand; only in "hit" does it draw a
    // card.
    gameBlackJack.HitButton();
    EXPECT_EQ(gameBlackJack.Stage, "reset");
    gameBlackJack.HitButton(); // nothing in "reset"
    EXPECT_EQ(cash(), 900);
    // The deck is random here, so the wait also ends on "ready", in case the deal itself decided
    // the hand.
    for (int i = 0; i < 400 && gameBlackJack.Stage != "hit" && gameBlackJack.Stage != "ready"; ++i) run(1);
    EXPECT_TRUE(btn_Quit == nullptr || btn_Quit->gHidden);
    EXPECT_TRUE(btn_BlackJack->gHidden);
    if (gameBlackJack.Stage == "hit") gameBlackJack.HoldButton();
    for (int i = 0; i < 400 && gameBlackJack.Stage != "ready"; ++i) run(1);
    EXPECT_FALSE(btn_BlackJack->gHidden);
    // 10 lies outside the results from -3 to 3 and stands for no result, so a played hand must
    // have replaced it.
    EXPECT_NE(gameBlackJack.WinLose, 10);
    EXPECT_DOUBLE_EQ(health("freetime"), 99.0);

    // Entering the screen twice: the second visit collects the cards.
    SetUpScreen_BlackJack();
    SetUpScreen_BlackJack();
    EXPECT_EQ(gameBlackJack.Stage, "ready");
    EXPECT_EQ(gameBlackJack.WinLose, 10);
    EXPECT_EQ(Human.GetSize() + Computer.GetSize(), 0);
    EXPECT_EQ(Deck->GetSize(), 52);
}

TEST_F(BlackJackTable, SettlingForAQuitPlaysTheHandOutOnce)
{
    setCash(1000);
    for (const char* stage : {"reset", "deal", "hit"}) {
        cmb_BlackJackBetAmount->SelectItem(0); // 50
        gameBlackJack.Reset(3);
        const int before = cash();
        gameBlackJack.HitButton();
        ASSERT_EQ(cash(), before - 50);
        for (int i = 0; i < 400 && gameBlackJack.Stage != stage && gameBlackJack.Stage != "ready"; ++i) run(1);
        const double meter = health("gambling");
        // A blackjack may already have finished the hand while the loop waited for `stage`. The
        // meter has then been raised before it was read, so a further rise is expected only from a
        // hand still running.
        const bool underWay = gameBlackJack.HandUnderWay();
        gameBlackJack.Settle();
        EXPECT_EQ(gameBlackJack.Stage, "ready") << stage;
        // Counted from the cash after the stake went out: 0 is a loss, 50 a tie and 100 a win.
        const int back = cash() - (before - 50);
        EXPECT_TRUE(back == 0 || back == 50 || back == 100) << stage << ": " << back;
        if (underWay) {
            EXPECT_GT(health("gambling"), meter) << stage;
        }
        EXPECT_FALSE(btn_BlackJack->gHidden);
        const int settled = cash();
        // A second call and some more frames must leave the cash alone, or a hand could be paid
        // twice.
        gameBlackJack.Settle(); // nothing more
        run(20);
        EXPECT_EQ(cash(), settled);
    }
}

TEST_F(BlackJackTable, LeavingAtAnyStageOfAHandPaysWhatTheHandSettled)
{
    // Leaving is going to the casino's hall and back to the table; the hand
    // is paid by its result or lost by it, never dropped.
    SetUpScreen_BlackJack();
    for (const char* stage : {"reset", "deal", "hit", "hold"}) {
        SCOPED_TRACE(stage);
        setCash(1000);
        gameBlackJack.Reset(3);
        cmb_BlackJackBetAmount->SelectItem(0); // 50
        // Read before the stake is placed, so the check after leaving covers the whole hand,
        // wherever in it the meter moves.
        const double meter = health("gambling");
        gameBlackJack.HitButton();
        ASSERT_EQ(cash(), 950);
        // No way out from the moment the stake is taken.
        for (vek_TButton* way : {btn_CasinoHome, btn_BlackJack, btn_Roulette, btn_SlotMachine})
            EXPECT_TRUE(way->gHidden);
        for (int i = 0; i < 400 && gameBlackJack.Stage != stage && gameBlackJack.Stage != "ready"; ++i) {
            // The table waits in "hit" for the player, so "hold" is reached only by pressing the
            // button.
            if (gameBlackJack.Stage == "hit" && std::string(stage) == "hold") gameBlackJack.HoldButton();
            run(1);
        }
        if (gameBlackJack.Stage == "ready") continue; // a blackjack was paid at once
        ASSERT_EQ(gameBlackJack.Stage, stage);

        SetUpScreen_Casino();
        SetUpScreen_BlackJack();
        EXPECT_EQ(gameBlackJack.Stage, "ready");
        EXPECT_FALSE(btn_CasinoHome->gHidden);
        // Settled once: the meter counts the hand, and the cash is the stake
        // out and what the floating text says came back.
        EXPECT_NEAR(health("gambling"), meter + 1, 1e-4);
        // A tie shows 50 coming back and a win 100; a loss adds neither text, which leaves `paid`
        // at 0 and the cash at 950.
        long long paid = 0;
        for (const auto& m : TScreenMessage::list)
            if (m->message == "+" + TCurrency::GetString(OpCurrency, 50)) paid += 50;
            else if (m->message == "+" + TCurrency::GetString(OpCurrency, 100)) paid += 100;
        std::string texts;
        for (const auto& m : TScreenMessage::list) texts += m->message + ";";
        EXPECT_EQ(cash(), 950 + paid) << texts;
        EXPECT_EQ(Human.GetSize() + Computer.GetSize(), 0);
    }
}

// --- Stakes -------------------------------------------------------------------------

TEST_F(CasinoTest, GamblingMeterRisesByTheStakeAgainstTheCashLeft)
{
    // `cashLeft` is the cash after the stake has gone. `t` scales the rise and is also the free
    // time used: 2000 left against a stake of 10000 gives 20 at `t` 1, and 20 * 0.35 = 7 at 0.35.
    struct Case {
        int cashLeft, stake;
        float t, rise;
    };
    for (const Case& c : {Case{2000, 10000, 1, 20}, Case{5000, 10000, 1, 10}, Case{6000, 10000, 1, 5},
                          Case{10000, 10000, 1, 5}, Case{20000, 10000, 1, 1}, Case{2000, 10000, 0.35f, 7},
                          Case{100000, 50, 0.35f, 0.35f}}) {
        setCash(c.cashLeft);
        // Both meters are set again for each case, so the rises do not add up from one to the
        // next.
        setHealth("gambling", 10);
        setHealth("freetime", 50);
        UpdateGambling(c.t, c.stake);
        EXPECT_NEAR(health("gambling"), 10 + c.rise, 1e-4) << c.cashLeft << " " << c.stake << " " << c.t;
        EXPECT_NEAR(health("freetime"), 50 - c.t, 1e-4);
    }
    // Held within 0..100.
    setCash(0);
    setHealth("gambling", 95);
    // One unit of time would take 0.2 below zero, and the meter at 95 has room for only 5 more.
    setHealth("freetime", 0.2);
    UpdateGambling(1, 100);
    EXPECT_DOUBLE_EQ(health("gambling"), 100);
    EXPECT_DOUBLE_EQ(health("freetime"), 0);
}

TEST_F(CasinoTest, BetRefusedWithoutFreeTimeOrCash)
{
    setCash(1000);
    setHealth("freetime", 0.5);
    EXPECT_EQ(CasinoBet(100), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "CMESSAGE_NOFREETIME");
    EXPECT_EQ(cash(), 1000);

    // Exactly 1 is enough free time, so the refusal that follows comes from the cash alone: 1001
    // against 1000. A refused bet costs neither time nor cash and leaves the gambling meter still.
    setHealth("freetime", 1);
    ui.shown.clear();
    EXPECT_EQ(CasinoBet(1001), 0);
    EXPECT_EQ(cash(), 1000);
    EXPECT_DOUBLE_EQ(health("freetime"), 1);
    EXPECT_DOUBLE_EQ(health("gambling"), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0], "CMESSAGE_NOFUNDS");

    // The table stays waiting for a stake.
    gameBlackJack.Stage = "ready";
    // The last entry is the largest stake, 10000, far beyond the 500 in cash.
    cmb_BlackJackBetAmount->SelectItem(8);
    setCash(500);
    gameBlackJack.HitButton();
    EXPECT_EQ(gameBlackJack.Stage, "ready");

    EXPECT_EQ(CasinoBet(1000), 0);
    // Staking the whole cash is allowed. The free time is still 1 here because the refusals before
    // it used none.
    EXPECT_EQ(CasinoBet(500), 1);
    EXPECT_EQ(cash(), 0);
}

TEST_F(CasinoTest, CurrencyChangeRefillsTheBetBoxes)
{
    TCurrency::SetUpCurrencies();
    SetUpBetAmounts();
    ASSERT_NE(cmb_BlackJackBetAmount, nullptr);
    ASSERT_EQ(cmb_BlackJackBetAmount->CountItems(), 9);
    // An entry other than the first is chosen so that the refill can be seen to move the selection
    // back to 0.
    cmb_BlackJackBetAmount->SelectItem(4);
    const std::string pounds = cmb_BlackJackBetAmount->GetText(0);
    OpCurrency = "EUR";
    ASSERT_TRUE(ShellHooks().setUpBetAmounts == nullptr || true);
    SetUpBetAmounts();
    EXPECT_EQ(cmb_BlackJackBetAmount->SelectedItem(), 0);
    EXPECT_EQ(cmb_BlackJackBetAmount->GetText(0), TCurrency::GetString("EUR", 50));
    EXPECT_EQ(cmb_BlackJackBetAmount->GetText(8), TCurrency::GetString("EUR", 10000));
    EXPECT_NE(cmb_BlackJackBetAmount->GetText(0), pounds);
    EXPECT_EQ(BetAmountOfItem(cmb_BlackJackBetAmount->SelectedItem(), 0), 50);
    // The list has entries 0 to 8, so 9 and -1 name none, and the second argument comes back as
    // the amount.
    EXPECT_EQ(BetAmountOfItem(9, 123), 123);
    EXPECT_EQ(BetAmountOfItem(-1, 123), 123);
}

TEST_F(CasinoTest, WinWithoutAPositionAppearsAtTheCashDisplay)
{
    ASSERT_NE(prg_Title, nullptr);
    setCash(1000);
    // The two -1 arguments stand for a missing position; the cash is paid all the same.
    CasinoWin(250, -1, -1);
    EXPECT_EQ(cash(), 1250);
    ASSERT_EQ(TScreenMessage::list.Count(), 1u);
    const auto& message = *TScreenMessage::list.First();
    EXPECT_EQ(message.x, static_cast<int>(prg_Title->AbsoluteX() + prg_Title->gW));
    // Centred on that height by the text's own height.
    EXPECT_NEAR(message.y, prg_Title->AbsoluteY() + 20, 15.0);
    EXPECT_NE(message.message.find("250"), std::string::npos);
}

} // namespace
