#pragma once
// The double-zero roulette table ("roulettescreen"): chips clicked onto a
// 5 x 14 betting table, a turning wheel and a ball that orbits, drops,
// bounces and settles in one of 38 pockets. Wheel and ball move in fixed
// 16 ms steps of the frame loop's clock, so a seeded spin always ends in the
// same pocket, with or without a window.
#include "platform/image.h"

#include <array>
#include <utility>

class TRouletteWheel {
public:
    static constexpr int iWheelSize = 150, iRimSize = 270;
    static constexpr float kPocketDegrees = 9.473f;
    // The numbers of the 38 pockets in wheel order (37 is "00").
    static constexpr std::array<int, 38> PocketNum{0,  1,  13, 36, 24, 3,  15, 34, 22, 5,  17, 32, 20,
                                                   7,  11, 30, 26, 9,  28, 37, 2,  14, 35, 23, 4,  16,
                                                   33, 21, 6,  18, 31, 19, 8,  12, 29, 25, 10, 27};
    ImagePtr imageOuter, imageInner;
    float fX = 200, fY = 300;
    float fRot = 0, fSpeed = 0;

    void Reset();
    void Update();
    void Draw() const;
    // 1 red, 0 black, -1 green (0 and 37).
    static int GetColour(int number);
};

class TRouletteBall {
public:
    static constexpr float fGrav = 0.35f;
    ImagePtr imBallIm;
    float fLineRot = 0, fSpeed = 0, fDist = 135, fVel = 0, fX = 0, fY = 0, fPocket = 0;
    int bStopped = 1;
    int bDropped = 0;

    void Reset(const TRouletteWheel& wheel);
    void Update(const TRouletteWheel& wheel);
    void Draw() const;
    // The pocket index under the ball, 0..37.
    int Pocket() const;
};

class TRoulette {
public:
    static constexpr int kBets = 50;
    ImagePtr imgRouletteTable;
    std::array<ImagePtr, 9> imgChip;
    TRouletteWheel wheel;
    TRouletteBall roulball;
    int tableX = 400, tableY = 80;
    int tableW = 375, tableH = 448;
    int tableColW = 75, tableRowH = 32;
    int result = 1;
    std::array<int, kBets> bet{};

    void SetUp();
    // One frame at the frame clock `now` (ms): the steps owed, the table's
    // input, the drawing.
    void Main(long long now);
    // One fixed step of wheel and ball; the result once the ball rests.
    void Step();
    void Draw();
    void Spin();
    // The mouse: a chip is placed when the left button is released inside
    // the table where it went down.
    void CheckTableInput();
    int GetCol(int x) const;
    int GetRow(int y) const;
    // The bet of a cell (x within the table decides row 1's column 4); -1 for
    // a cell without one.
    int CellBet(int column, int row, int x) const;
    void PlaceBet(int column, int row, int x);
    void SetBet(int index);
    void DrawChips();
    void PlaceChip(int column, int row, int amount);
    // Where DrawChips puts the chip of a bet index (table pixels).
    std::pair<int, int> ChipPosition(int index) const;
    int GetBetTotal() const;
    void ClearBets();
    void GetResult();
    // The payout of one stake on a bet index for a winning number (the
    // stake returned included); 0 when it loses.
    static int Payout(int index, int number, int stake);
    // A quit request: the spin runs to its end undrawn and settles.
    void Settle();
    void UpdateTotalLabel() const;
    long long Clock() const { return clock_; }
    void StartClock(long long now) { lastFrame_ = now; }

private:
    long long clock_ = 0;
    long long lastFrame_ = -1;
    bool pressedInTable_ = false;
    int pressX_ = 0, pressY_ = 0;
};

extern TRoulette gameRoulette;
// The table's pictures and set-up (start-up).
void SetUpRouletteGlobals();
int SetUpScreen_Roulette();
