/*
 * Turns each frame's milliseconds into a number of fixed steps, carries the remainder to the next
 * frame and caps the count, keeping a running total of what the cap threw away.
 */
#include "game/match/window/frame_timer.h"

#include "app/applog.h"

#include <algorithm>
#include <string>

int TMatchFrameTimer::Bank(int elapsedMs, int stepMs)
{
    if (stepMs <= 0) return 0;
    bank_ += std::max(elapsedMs, 0);
    const int steps = bank_ / stepMs;
    if (steps <= kMaxStepsPerFrame) {
        bank_ -= steps * stepMs;
        return steps;
    }
    const int over = bank_ - kMaxStepsPerFrame * stepMs;
    // What is left over of a step stays banked, like after any frame.
    const int keep = bank_ % stepMs;
    // With 20 ms steps and 1010 ms banked, over is 510 and keep is 10, so 500 ms count as dropped.
    dropped_ += over - keep;
    if (!logged_) {
        logged_ = true;
        AppLog("MatchLoop: a frame of " + std::to_string(bank_) + " ms runs " + std::to_string(kMaxStepsPerFrame) +
               " steps, the rest is dropped (said once a match)");
    }
    bank_ = keep;
    return kMaxStepsPerFrame;
}

void TMatchFrameTimer::Reset()
{
    bank_ = 0;
    dropped_ = 0;
    logged_ = false;
}
