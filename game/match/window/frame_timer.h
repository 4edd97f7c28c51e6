#pragma once
// The window's match runs in whole fixed steps: each frame banks the
// milliseconds it took and runs as many steps as fit, carrying the rest.
// A stalled frame (a slow disk, a dragged window) would otherwise ask for
// hundreds of catch-up steps at once: at most kMaxStepsPerFrame run, the
// rest of the bank is dropped and that is logged once a match.
class TMatchFrameTimer {
public:
    static constexpr int kMaxStepsPerFrame = 25;

    // Banks elapsedMs (negative counts as 0) and returns the steps of
    // stepMs to run now; the part of a step left over is kept.
    int Bank(int elapsedMs, int stepMs);
    // The bank emptied (time outside play is never made up).
    void Discard() { bank_ = 0; }
    int Backlog() const { return bank_; }
    // Milliseconds dropped by the cap since the match began.
    long long Dropped() const { return dropped_; }
    // A new match: nothing banked, nothing dropped, the log line again.
    void Reset();

private:
    int bank_ = 0;
    long long dropped_ = 0;
    bool logged_ = false;
};
