#pragma once
// Runs the match in fixed steps. One step: the match clock advances, the
// engine updates every game object, the footballers' bodies turn to their
// headings, then the 3D world is updated by the step's speed factor gs, so
// collisions and bones change per step, never per drawn frame, and a
// headless match repeats exactly and plays as the window's does.
//
// A frame of the match loop gives the milliseconds it took (Frame): they
// are banked and as many whole steps run as fit, only while the match is
// being played (matchstatus 2); in any other state the bank is emptied, so
// leaving the menu never causes a burst of catch-up steps.
class TMatchEngine;

// One fixed step of the engine.
void StepMatch(TMatchEngine& engine);

class TStepDriver {
public:
    // The bank never holds more than this (a stalled frame is not made up).
    static constexpr int kMaxBacklogMs = 250;

    // Banks elapsedMs and runs the steps that fit; returns how many ran.
    int Frame(TMatchEngine& engine, int elapsedMs);
    int Backlog() const { return execution_time_; }
    void Discard() { execution_time_ = 0; }

private:
    int execution_time_ = 0;
};
