#pragma once
// The blackjack table: one hand at a time against the dealer with a single
// 52-card deck, collected and reshuffled before every hand. `TGame` is a
// state machine named by `Stage`, stepped by the frame loop's clock in fixed
// 16 ms steps (as many as the time owes), so a hand plays the same at any
// frame rate and without a window.
#include "platform/image.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A card: suit, value (2..14; 11 jack, 12 queen, 13 king, 14 ace) and its
// motion channels x, y, rotation, scale x, scale y, alpha.
class TCard {
public:
    using Ptr = std::shared_ptr<TCard>;
    static constexpr int w = 100, h = 150;
    static constexpr float Lag = 8.0f;

    std::string Suit;
    int Value = 0;
    int Order = 0;
    std::array<float, 6> Pos{0, 0, 0, 0, 0, 0};
    std::array<float, 6> Goal{0, 0, 0, 1, 1, 1};
    std::array<float, 6> Speed{0, 0, 0, 0, 0, 0};
    int face = 1;
    int index = 0;

    // The card of index i (0: two of clubs .. 51: ace of spades).
    static Ptr Create(int i);
    int Compare(const TCard& other) const { return Order > other.Order ? 1 : -1; }
    void Update();
    void Draw() const;
};

// A result banner (not a GUI button) gliding like the cards.
class TButton {
public:
    using Ptr = std::shared_ptr<TButton>;
    static constexpr float Lag = 8.0f;
    std::array<float, 6> Pos{0, 0, 0, 0, 0, 1};
    std::array<float, 6> Goal{0, 0, 0, 1, 1, 1};
    std::array<float, 6> Speed{};
    std::array<float, 6> GlowPos{};
    std::array<float, 6> GlowGoal{0, 0, 0, 1, 1, 0};
    std::array<float, 6> GlowSpeed{};
    ImagePtr Image, GlowImage;
    std::string name;

    static Ptr Create(const std::string& name, const ImagePtr& image, const ImagePtr& glow);
    void Update();
    void Draw() const;
};

// The table's timer: a tick once more than Wait ms of the step clock passed.
class TTimer {
public:
    long long Start = 0;
    int Ticks = 0;
    int Wait = 300;
    static TTimer Create(int wait, long long now);
    int Tick(long long now);
};

class TDeck {
public:
    std::vector<TCard::Ptr> Cards;
    virtual ~TDeck() = default;
    // A full pile of the 52 cards in index order.
    static std::unique_ptr<TDeck> Create();
    TCard::Ptr GetCard(int i) const;
    int GetSize() const { return static_cast<int>(Cards.size()); }
    // The first card off the pile (null when empty), with the sweep sound.
    TCard::Ptr PullCard(int sound);
    virtual void PutCard(const TCard::Ptr& card);
    // New random keys from the game's generator and a stable sort by them.
    void Shuffle();
};

class THand : public TDeck {
public:
    int CPU = 0;
    int Cash = 1000;
    int Bet = 1;
    void PutCard(const TCard::Ptr& card) override;
    void Update();
    void Draw() const;
    // The best total: aces count 11 when that stays at 21 or less.
    int Evaluate() const;
    // This hand's result against the other (codes of TGame::WinLose).
    int CompareHands(const THand& other, int firstDeal) const;
};

// Screen geometry of the table (set by SetUpBlackJackGlobals from the window size).
extern float MidScreenX, MidScreenY, dealerY, playerY;

class TGame {
public:
    static constexpr int mpf = 16;
    int bet = 0;
    std::vector<TButton::Ptr> ScreenButtons;
    std::string Stage = "init";
    int WinLose = 10;
    int TickCount = 0;
    long long ButtonTimer = 0;
    long long BetTimer = 0;
    TTimer timer;

    // One frame at the frame clock `now` (ms): the fixed steps the time owes,
    // then the drawing.
    void Main(long long now);
    // One fixed step of the stage and the motion.
    void Step();
    void Draw();
    void DrawScores(int showDealer);
    void Update();
    void Initialize();
    void Deal();
    void Reset(int tick);
    void HitButton();
    void HoldButton();
    void Hold();
    void Result();
    void Ready();
    // A quit request: the hand under way is played out at once (the player
    // stands, the dealer plays) and paid. Nothing is drawn.
    void Settle();
    // The step clock (ms): advanced 16 ms per step.
    long long Clock() const { return clock_; }
    // Starts the step clock at `now` (a new table, or tests).
    void StartClock(long long now);
    bool HandUnderWay() const;

private:
    long long clock_ = 0;
    long long lastFrame_ = -1;
};

extern TGame gameBlackJack;
extern std::unique_ptr<TDeck> Deck;
extern THand Human, Computer;
extern ImagePtr Back;
extern std::array<ImagePtr, 52> CardImg;
extern std::array<std::string, 52> AllSuit;
extern std::array<int, 52> AllValue;
extern TButton::Ptr Bust, Blackjack, Win, Lose, Tie;

// Card tables, banners, deck and hands (start-up). Without a window the
// pictures stay empty and everything else works.
void SetUpBlackJackGlobals();
