#pragma once
// The match's simulation clock. Every timer of the 3D match (the stamps the
// match compares, `gMillisecs` of the match rules) reads MatchMillisecs();
// it advances by one fixed step of update_time milliseconds per update step
// and never otherwise (the step driver runs no step while the match is not
// being played), so a match repeats exactly and runs headless faster
// than real time. It starts at a fixed epoch far from 0, so a stamp of 0 is
// long past at the first step.

class TMatchClock {
public:
    static constexpr long long kEpoch = 10'000'000;

    // Starts afresh at the epoch: steps of updateTime ms (1000 div
    // cUpdatesPerSec) and the per-step factor gs = gameSpeed * updateTime / 1000.
    void Reset(int updateTime, float gameSpeed);
    // One step.
    void Advance();

    long long Now() const { return now_; }
    int UpdateTime() const { return updateTime_; }
    // The per-step speed factor; GetGameSpeed gives the same during a match.
    float GameSpeed() const { return gs_; }
    long long Steps() const { return steps_; }

private:
    long long now_ = kEpoch;
    long long steps_ = 0;
    int updateTime_ = 10;
    float gs_ = 0.1f;
};

// The one clock of the match (and of the horse race).
TMatchClock& MatchClock();
// Now on the match clock, in milliseconds.
inline long long MatchMillisecs() { return MatchClock().Now(); }
// The per-step speed factor of a fixed step of updateTime ms.
float StepGameSpeed(float gameSpeed, int updateTime);
