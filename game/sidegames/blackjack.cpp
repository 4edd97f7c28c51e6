/*
 * Plays blackjack as a state machine advanced in fixed steps. Main turns elapsed time into steps,
 * and each Step runs the handler of the current Stage and then moves the cards and banners. A hand
 * goes from ready through reset, deal, hit and hold to result and back to ready, with hold skipped
 * when the hand is decided early. Cards are shared pointers that travel from the deck to the two
 * hands and back before the next shuffle. The stake is taken when the hand starts and paid out in
 * Result, so a hand must always be run to its end.
 */
#include "game/sidegames/blackjack.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "game/model/user_cash.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "game/sidegames/casino_helpers.h"
#include "game/sidegames/casino.h"
#include "gui/toolkit.h"
#include "platform/audio.h"
#include "platform/draw2d.h"

#include <algorithm>

float MidScreenX = 400, MidScreenY = 300, dealerY = 200, playerY = 400;

TGame gameBlackJack;
std::unique_ptr<TDeck> Deck = TDeck::Create();
THand Human, Computer;
ImagePtr Back;
std::array<ImagePtr, 52> CardImg;
std::array<std::string, 52> AllSuit;
std::array<int, 52> AllValue{};
TButton::Ptr Bust, Blackjack, Win, Lose, Tie;

namespace {

const std::array<const char*, 4> kSuits{"club", "diamond", "heart", "spade"};
// A damped spring for each of the six channels: the distance pulls, the current speed times lag
// brakes. With lag 8 the factor is 2 / 64, so a channel at rest 100 away gets a speed of 3.125 on
// its first step. Lag must not be 0, and the pace depends on the number of calls, not on real
// time.
void Ease(std::array<float, 6>& pos, std::array<float, 6>& speed, const std::array<float, 6>& goal, float lag)
{
    for (int i = 0; i < 6; ++i) {
        speed[i] += (goal[i] - pos[i] - speed[i] * lag) * 2.0f / (lag * lag);
        pos[i] += speed[i];
    }
}

void SetHitText(const std::string& key)
{
    if (!btn_BlackJackHit) return;
    const std::string text = GetLocaleText(key);
    // Step calls this on every step of the hit and ready stages, so the label is compared first
    // and SetText runs only on a change.
    if (!btn_BlackJackHit->gLabel || btn_BlackJackHit->gLabel->gOrigText != text) btn_BlackJackHit->SetText(text);
}

ImagePtr LoadCasinoImage(const std::string& path)
{
    return LoadMyImage(path);
}

} // namespace

// --- Cards, banners, timer -------------------------------------------------------

TCard::Ptr TCard::Create(int i)
{
    auto card = std::make_shared<TCard>();
    card->index = i;
    // While the tables are unfilled, suit and value are worked out from the index: 51 gives 51 /
    // 13 = 3, spade, and 2 + 51 % 13 = 14, the ace.
    card->Suit = AllSuit[i].empty() ? kSuits[i / 13] : AllSuit[i];
    card->Value = AllValue[i] ? AllValue[i] : 2 + i % 13;
    return card;
}

void TCard::Update()
{
    Ease(Pos, Speed, Goal, Lag);
}

void TCard::Draw() const
{
    // A card with face 0 shows the common back; the index picks its picture, so CardImg must keep
    // the same order as Create.
    DrawCentred(face ? CardImg[index] : Back, Pos, w, h);
}

TButton::Ptr TButton::Create(const std::string& name, const ImagePtr& image, const ImagePtr& glow)
{
    auto b = std::make_shared<TButton>();
    b->name = name;
    b->Image = image;
    b->GlowImage = glow;
    return b;
}

void TButton::Update()
{
    Ease(Pos, Speed, Goal, Lag);
    Ease(GlowPos, GlowSpeed, GlowGoal, Lag);
}

void TButton::Draw() const
{
    const float w = static_cast<float>(ImageWidth(Image)), h = static_cast<float>(ImageHeight(Image));
    DrawCentred(Image, Pos, w, h);
    DrawCentred(GlowImage, GlowPos, w, h);
}

TTimer TTimer::Create(int wait, long long now)
{
    TTimer t;
    t.Start = now;
    t.Wait = wait;
    return t;
}

int TTimer::Tick(long long now)
{
    // The wait must be exceeded, not just reached. On a 16 ms step clock a Wait of 300 ticks after
    // 19 steps (304 ms), and 400 after 26 (416 ms). Start moves to now, so the excess is not
    // carried over.
    if (now - Start <= Wait) return 0;
    ++Ticks;
    Start = now;
    return 1;
}

// --- Deck and hands -----------------------------------------------------------------

std::unique_ptr<TDeck> TDeck::Create()
{
    auto deck = std::make_unique<TDeck>();
    for (int i = 0; i < 52; ++i) deck->Cards.push_back(TCard::Create(i));
    return deck;
}

TCard::Ptr TDeck::GetCard(int i) const
{
    return i >= 0 && i < GetSize() ? Cards[i] : nullptr;
}

TCard::Ptr TDeck::PullCard(int sound)
{
    if (sound) PlayCasinoSound(snd_BlackJackSweep);
    if (Cards.empty()) return nullptr;
    // Takes from the front while PutCard adds at the back. Hands inherit this, which is how Reset
    // empties them.
    TCard::Ptr card = Cards.front();
    Cards.erase(Cards.begin());
    return card;
}

void TDeck::PutCard(const TCard::Ptr& card)
{
    if (card) Cards.push_back(card);
}

void TDeck::Shuffle()
{
    for (auto& card : Cards) card->Order = static_cast<int>(Rnd(0, 65000));
    // Cards with equal keys keep their earlier order, so the result depends on the pile's order
    // before the shuffle as well as on the keys.
    std::stable_sort(Cards.begin(), Cards.end(),
                     [](const TCard::Ptr& a, const TCard::Ptr& b) { return a->Order < b->Order; });
}

void THand::PutCard(const TCard::Ptr& card)
{
    if (!card) return;
    Cards.push_back(card);
    // This is the slot Update will give the last card of the centred row, so the new card does not
    // slide sideways. Only x is set; the card glides in from whatever height it last had, to the
    // row chosen by CPU.
    const float x = MidScreenX + 50.0f * static_cast<float>(GetSize() - 1);
    card->Pos[0] = x;
    card->Goal = {x, CPU ? dealerY : playerY, 0, 1, 1, 1};
    card->face = 1;
}

void THand::Update()
{
    const int n = GetSize();
    for (int i = 0; i < n; ++i) {
        // Recentres the row on each step, with cards 100 apart. Three cards around 400 head for
        // 300, 400 and 500.
        Cards[i]->Goal[0] = MidScreenX - 50.0f * static_cast<float>(n - 1) + 100.0f * static_cast<float>(i);
        Cards[i]->Update();
    }
}

void THand::Draw() const
{
    for (const auto& card : Cards) card->Draw();
}

int THand::Evaluate() const
{
    int hard = 0;
    bool ace = false;
    for (const auto& card : Cards) {
        if (card->Value == 14) {
            hard += 1;
            ace = true;
        } else {
            hard += std::min(card->Value, 10);
        }
    }
    // At most one ace can count 11, since two would already make 22. Ace, ace and 9 are 11 hard
    // and 21 soft, so 21; ace, king and 5 stay at 16 because 26 is too much. An empty hand gives
    // 0.
    const int soft = ace ? hard + 10 : hard;
    return soft <= 21 && soft > hard ? soft : hard;
}

int THand::CompareHands(const THand& other, int firstDeal) const
{
    const int a = Evaluate(), b = other.Evaluate();
    // Positive codes favour this hand: 3 the other went over 21, 2 a 21 on the first deal, 1 a
    // better hand, 0 a tie, with negatives as the mirror image. If both hold 21 on the first deal,
    // this hand wins because it is tested first.
    if (firstDeal) {
        if (a == 21) return 2;
        if (b == 21) return -2;
    }
    if (a > 21) return -3;
    if (b > 21) return 3;
    // Five cards without going over beat any total, so five cards worth 15 win against a 20. The
    // bust tests have to come before this.
    if (GetSize() == 5) return 1;
    if (other.GetSize() == 5) return -1;
    if (a > b) return 1;
    if (a < b) return -1;
    return 0;
}

// --- The table ---------------------------------------------------------------------

void TGame::StartClock(long long now)
{
    lastFrame_ = now;
}

bool TGame::HandUnderWay() const
{
    // The stages between taking the stake and paying it. A new stage in that span must be listed
    // here, or Settle would leave its hand unpaid.
    return Stage == "reset" || Stage == "deal" || Stage == "hit" || Stage == "hold" || Stage == "result";
}

void TGame::Main(long long now)
{
    const long long owed = StepsOwed(lastFrame_, now);
    for (long long i = 0; i < owed; ++i) Step();
    Draw();
}

void TGame::Step()
{
    // The clock moves before the handler runs, and a stage set by a handler is first acted on in
    // the next step.
    clock_ += mpf;
    if (Stage == "init")
        Initialize();
    else if (Stage == "deal")
        Deal();
    else if (Stage == "reset")
        Reset(0);
    else if (Stage == "hit")
        SetHitText("Hit");
    else if (Stage == "hold")
        Hold();
    else if (Stage == "result")
        Result();
    else if (Stage == "ready")
        Ready();
    Update();
}

void TGame::Draw()
{
    // The dealer's total stays off the screen while the player is choosing, since one dealer card
    // is still face down.
    if (Stage == "hit")
        DrawScores(0);
    else if (Stage == "hold" || Stage == "result" || Stage == "ready")
        DrawScores(1);
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 1);
    Computer.Draw();
    Human.Draw();
    for (const auto& b : ScreenButtons) b->Draw();
    SetTransform(0, 1, 1);
    SetAlpha(1);
}

void TGame::Update()
{
    Computer.Update();
    Human.Update();
    for (const auto& b : ScreenButtons) b->Update();
    // The alpha goal returns to 1 after each movement, so a fade or dimming lasts only while a
    // stage handler asks for it again on every step.
    for (THand* hand : {&Computer, &Human})
        for (const auto& card : hand->Cards) card->Goal[5] = 1;
}

void TGame::Initialize()
{
    ScreenButtons.clear();
    // A banner that was never created is left out, so the loops over ScreenButtons need no null
    // test.
    for (const auto& b : {Win, Lose, Tie, Blackjack, Bust})
        if (b) ScreenButtons.push_back(b);
    timer = TTimer::Create(300, clock_);
    BetTimer = clock_;
    Stage = "ready";
}

void TGame::HitButton()
{
    // One button serves two stages: it starts a hand in ready and draws a card in hit. In other
    // stages a press does nothing.
    if (Stage == "ready") {
        const int item = cmb_BlackJackBetAmount ? cmb_BlackJackBetAmount->SelectedItem() : 0;
        // Without a valid selection the previous stake is used again.
        const int stake = BetAmountOfItem(item, bet);
        if (CasinoBet(stake)) {
            // From the stake on there is no way out until the hand is paid.
            HideCasinoButtons(1);
            bet = stake;
            ButtonTimer = clock_;
            TickCount = 0;
            Stage = "reset";
        }
    } else if (Stage == "hit") {
        ButtonTimer = clock_;
        Human.PutCard(Deck->PullCard(1));
        WinLose = Human.CompareHands(Computer, 0);
        // The comparison is provisional while the player draws; only a bust or a fifth card ends
        // the hand here. Reaching 21 does not, so the player still has to hold.
        if (WinLose == -3 || Human.GetSize() == 5) Stage = "result";
    }
}

void TGame::HoldButton()
{
    if (Stage != "hit") return;
    ButtonTimer = clock_;
    TickCount = 0;
    Stage = "hold";
}

void TGame::Reset(int tick)
{
    // A non-zero tick jumps straight to that count. Reset(3) clears the table at once and returns
    // to ready, while 0 is the normal step that lets the cards leave first and then goes on to
    // deal.
    if (tick != 0) TickCount = tick;
    for (const auto& b : ScreenButtons) b->Goal[5] = 0;
    timer.Wait = 300;
    if (TickCount == 1) {
        for (const auto& card : Human.Cards) card->Goal = {0, 896, 0, 1, 1, 0};
        for (const auto& card : Computer.Cards) card->Goal = {0, -128, 0, 1, 1, 0};
    }
    if (TickCount == 3) {
        for (THand* hand : {&Human, &Computer})
            while (hand->GetSize() > 0) Deck->PutCard(hand->PullCard(0));
        Deck->Shuffle();
        TickCount = 0;
        if (tick != 0) {
            Stage = "ready";
            // A code that no case in Ready handles, so no banner is shown for an empty table.
            WinLose = 10;
        } else {
            Stage = "deal";
        }
        return;
    }
    if (timer.Tick(clock_)) ++TickCount;
}

void TGame::Deal()
{
    HideCasinoButtons(1);
    timer.Wait = 300;
    // An odd count deals one card and moves on; the timer's tick makes the
    // next odd count, so the cards land one tick apart.
    switch (TickCount) {
    case 1:
        Computer.PutCard(Deck->PullCard(1));
        // PutCard turns each card face up, so the dealer's first card is turned down afterwards.
        if (Computer.GetSize() > 0) Computer.Cards.front()->face = 0;
        ++TickCount;
        break;
    case 3:
        Human.PutCard(Deck->PullCard(1));
        ++TickCount;
        break;
    case 5:
        Computer.PutCard(Deck->PullCard(1));
        ++TickCount;
        break;
    case 7:
        Human.PutCard(Deck->PullCard(1));
        TickCount = 0;
        WinLose = Human.CompareHands(Computer, 1);
        // A 21 on either side at this point skips the player's turn and goes straight to the
        // payout.
        Stage = WinLose == 2 || WinLose == -2 ? "result" : "hit";
        return;
    default: break;
    }
    if (timer.Tick(clock_)) ++TickCount;
}

void TGame::Hold()
{
    timer.Wait = 400;
    if (Computer.GetSize() > 0) Computer.Cards.front()->face = 1;
    const int d = Computer.Evaluate(), p = Human.Evaluate();
    if (TickCount) {
        TickCount = 0;
        // The dealer draws one card per tick, and only while behind, below 17 and under five
        // cards. With 16 against 18 the dealer draws; with 16 against 16 the dealer stops and the
        // hand is a tie.
        if (p > d && Computer.GetSize() < 5 && d < 17) {
            Computer.PutCard(Deck->PullCard(1));
        } else {
            WinLose = Human.CompareHands(Computer, 0);
            Stage = "result";
            return;
        }
    }
    if (timer.Tick(clock_)) TickCount = 1;
}

void TGame::Result()
{
    // Runs before the payout, so the stake is weighed against the cash left without the winnings.
    UpdateGambling(1, bet);
    if (WinLose == 0)
        CasinoWin(bet, -1, -1);
    else if (WinLose > 0)
        CasinoWin(2 * bet, -1, -1);
    // Leaving the stage in the same step is what keeps the hand from being paid twice.
    Stage = "ready";
    HideCasinoButtons(0);
}

void TGame::Ready()
{
    auto dim = [](THand& hand) {
        // Repeated on every step of ready, because Update sets the alpha goal back to 1 each time.
        for (const auto& card : hand.Cards) card->Goal[5] = 0.4f;
    };
    auto banner = [](const TButton::Ptr& b, float y) {
        if (!b) return;
        // Sets position and goal together, so the banner fades in on the hand's row without
        // gliding there.
        b->Pos[1] = y;
        b->Goal[1] = y;
        b->Goal[5] = 0.8f;
    };
    auto show = [](const TButton::Ptr& b) {
        if (b) b->Goal[5] = 1;
    };
    switch (WinLose) {
    case 3: dim(Computer); banner(Bust, dealerY); show(Win); break;
    case 2: dim(Human); banner(Blackjack, playerY); show(Win); break;
    case 1: show(Win); break;
    case 0: show(Tie); break;
    case -1: show(Lose); break;
    case -2:
        // Hold never ran for this outcome, so the dealer's hidden card is turned up here.
        if (Computer.GetSize() > 0) Computer.Cards.front()->face = 1;
        dim(Computer);
        banner(Blackjack, dealerY);
        show(Lose);
        break;
    case -3: dim(Human); banner(Bust, playerY); show(Lose); break;
    default: break;
    }
    SetHitText("Deal");
}

void TGame::DrawScores(int showDealer)
{
    SetFrameDrawing(255, 255, 255, 1, ALPHABLEND, 2);
    const float x = static_cast<float>(screenW / 2);
    const int dealer = Computer.Evaluate(), player = Human.Evaluate();
    if (showDealer == 1 && dealer > 0) {
        const std::string text = std::to_string(dealer);
        // Cards are 150 high, so 75 reaches the edge of the row and 10 more leaves a gap. A total
        // of 0, an empty hand, is not drawn.
        DrawText(text, x - static_cast<float>(TextWidth(text) / 2), dealerY - 75 - TextHeight(text) - 10);
    }
    if (player > 0) {
        const std::string text = std::to_string(player);
        DrawText(text, x - static_cast<float>(TextWidth(text) / 2), playerY + 75 + 10);
    }
}

void TGame::Settle()
{
    if (!HandUnderWay()) return;
    const TQuietCasino quiet;
    // The player stands; the steps run to the end of the hand undrawn.
    for (int i = 0; i < 5000 && HandUnderWay(); ++i) {
        if (Stage == "hit") HoldButton();
        Step();
    }
    AppLog("Blackjack hand under way played out and settled");
}

void SetUpBlackJackGlobals()
{
    AppLog("Include BlackJack");
    MidScreenX = static_cast<float>(screenW / 2);
    MidScreenY = static_cast<float>(screenH / 2);
    dealerY = MidScreenY - 100;
    playerY = MidScreenY + 100;
    const std::string folder = "Media/Casino/BlackJack/";
    Back = LoadCasinoImage(folder + "back.png");
    int n = 0;
    for (const char* suit : kSuits)
        for (int v = 2; v <= 14; ++v, ++n) {
            CardImg[n] = LoadCasinoImage(folder + std::to_string(v) + "_" + suit + ".png");
            AllSuit[n] = suit;
            AllValue[n] = v;
        }
    auto banner = [&](const char* name, const char* file, float y) {
        const ImagePtr image = LoadCasinoImage(folder + file);
        TButton::Ptr b = TButton::Create(name, image, image);
        // Position and goal both start with alpha 0, so a banner stays invisible until Ready
        // raises its goal.
        b->Pos = {MidScreenX, y, 0, 1, 1, 0};
        b->Goal = {MidScreenX, y, 0, 1, 1, 0};
        return b;
    };
    Bust = banner("Bust", "bust.png", 0);
    Blackjack = banner("Blackjack", "blackjack.png", 0);
    Win = banner("Win", "win.png", MidScreenY);
    Lose = banner("Lose", "lose.png", MidScreenY);
    Tie = banner("Tie", "tie.png", MidScreenY);
    gameBlackJack = TGame();
    // The one seedable generator stays as it is: tests seed it.
    Deck = TDeck::Create();
    Deck->Shuffle();
    Human = THand();
    Human.CPU = 0;
    Computer = THand();
    Computer.CPU = 1;
}
