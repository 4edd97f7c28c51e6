#pragma once
// The day loop's host is a port (TDayLoopHost in game/ports.h); here the
// throttle that a window host uses for its progress display.
#include "game/ports.h"

// Decides which progress calls redraw, so that a window build does not wait
// for a frame on every call. The caller passes its own clock (milliseconds):
// game logic never reads one. A call redraws when it changes screens
// (percent 0 or above 99), or when at least minInterval milliseconds passed
// since the last redraw and the percent changed.
class TProgressThrottle {
public:
    explicit TProgressThrottle(long long minIntervalMs = 50) : minInterval_(minIntervalMs) {}
    bool Due(int percent, long long nowMs);
    void Reset() { drawn_ = false; }

private:
    long long minInterval_;
    long long last_ = 0;
    int lastPercent_ = -1;
    bool drawn_ = false;
};
