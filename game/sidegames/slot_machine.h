#pragma once
// The three-reel fruit machine with nudges ("slotmachinescreen"), and its
// small version that the relations screen's spend-time action plays to
// decide how much a relationship improves (no money). Reels move in fixed
// 16 ms steps of the frame loop's clock, so a seeded spin always stops on
// the same symbols and runs without a window.
#include "platform/image.h"

#include <array>
#include <string>

// One reel: a strip of symbols in two copies scrolling down through a
// clipped 86 x 192 window.
class TSlotStrip {
public:
    // Rows of the strip above the symbol shown in the window when the reel
    // rests on symbol i with yPos1 = i x symbol height: the window shows the
    // strip row (kShownRow - i) mod fruitCount.
    static constexpr int kShownRow = 2;
    static constexpr int kWindowY = 203, kWindowW = 86, kWindowH = 192;

    ImagePtr imgStrip;
    int reelH = 0;
    int fruitCount = 8;
    int xPos = 0;
    float yPos1 = 0, yPos2 = 0;
    float yVel = 0;
    long long spintime = 0;
    int spinlength = 0;
    int reelstopped = 1;
    int fruit = 0;
    int mini = 0;

    void SetUp(int x, int relationId);
    // One step at the step clock `now`.
    void Update(long long now);
    void Nudge(long long now);
    void Spin(int reel, long long now);
    void Draw() const;
    // The symbol height (reelH / fruitCount, whole pixels).
    int SymbolHeight() const { return fruitCount > 0 ? reelH / fruitCount : 0; }

private:
    void Stop(int i);
};

class TSlotMachine {
public:
    static constexpr int mpf = 16;
    TSlotStrip slot1, slot2, slot3;
    int spinning = 0;
    int nudging = 0;
    int nudges = 0;
    int hiddennudges = 0;
    int minislots = 0;
    // The stake taken by the last paid spin: its prize and meter settle on it.
    int stake = 0;
    // The lowest stake of the paid spins that earned the nudges held or
    // pending: a win that needed a nudge pays at it when the spin's stake is
    // higher, so a stake raised after a pair does not buy the nudge's win.
    int nudgestake = 0;
    ImagePtr imgBG;

    void SetUp(int relationId);
    void Main(long long now);
    void Step();
    void Draw() const;
    void Spin(int relationId);
    void DoPrize();
    // The stake of the bet box's selected item (0 without one).
    int GetBetTotal() const;
    void UpdateNudgeButtons();
    void Nudge(int reel);
    // A quit request: the reels run to their stop undrawn and settle.
    void Settle();
    long long Clock() const { return clock_; }
    void StartClock(long long now) { lastFrame_ = now; }
    // The prize multiple of three equal casino symbols.
    static int Multiplier(int fruit);

private:
    bool AllStopped() const { return slot1.reelstopped && slot2.reelstopped && slot3.reelstopped; }
    void HidePanelsForMini(bool hide);
    long long clock_ = 0;
    long long lastFrame_ = -1;
    long long stopTime_ = -1;
};

extern TSlotMachine gameSlotMachine;
// The strips' pictures (start-up; empty without a window or file).
void SetUpSlotsGlobals();
// The slot machine's screen: id 0 the casino's, a relation id the small one.
int SetUpScreen_SlotMachine(int relationId);
// The relation ids with a strip of their own.
bool IsMiniRelation(int relationId);
