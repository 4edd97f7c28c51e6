#pragma once
// A computer-only match played headless to full time: nobody is steered,
// nothing is drawn or heard. It does what a user would between the steps:
// leaves the kit and line-up screens, resumes play from the in-match menu,
// and at a tunnel (half time, full time) skips once every footballer
// stands in place or after 20 seconds of match time. Both generators are
// seeded from the seed, and the steps run on the match clock, so a seed
// repeats the match exactly.
#include "game/match/core/match_engine.h"

#include <cstdint>
#include <memory>
#include <string>

class TFixture;

struct TMatchRunLimits {
    // A match not at full time after this much match-clock time is an error.
    long long timeLimitMs = 4LL * 3600 * 1000;
    // The longest wait at a tunnel before it is skipped.
    int tunnelWaitMs = 20000;
    // Play stops after this many steps (0: no such stop) without an error;
    // a later Play goes on with the same match as if it had not stopped.
    long long steps = 0;
};

struct TMatchRunResult {
    bool fullTime = false;
    // Why there is no result (the play status and the clock).
    std::string error;
    long long steps = 0;
};

class TMatchAudio;
class TMatchView;

class TComputerMatch {
public:
    // Seeds both generators, makes the engine (its tuning read from the data
    // folder) with null audio and view, sets the match up and puts both
    // sides on the pitch with the computer steering all of them.
    // quickmatch 1: not a career fixture. With audio and view given, the
    // match sounds (and does what else the view does without a window)
    // through them; the caller keeps them alive.
    TComputerMatch(TFixture& fixture, std::uint64_t seed, int quickmatch, TMatchAudio* audio = nullptr,
                   TMatchView* view = nullptr);
    ~TComputerMatch();
    TComputerMatch(const TComputerMatch&) = delete;
    TComputerMatch& operator=(const TComputerMatch&) = delete;

    TMatchEngine& Engine() { return *engine_; }
    // Steps until full time (half 0) or the limit.
    TMatchRunResult Play(const TMatchRunLimits& limits = {});
    // Ends the match without screens (EndMatch) and releases the engine.
    void End();

private:
    // Whether every footballer stands within a yard of his place.
    bool allInPlace() const;
    std::unique_ptr<TMatchEngine> engine_;
    // The bone posing before the match (restored at its end).
    bool posedAtEveryUpdate_ = true;
    // The tunnel the footballers walk to (match clock when it began; -1
    // none) and whether it was skipped: kept from one Play to the next.
    long long tunnelSince_ = -1;
    bool tunnelSkipped_ = false;
};
