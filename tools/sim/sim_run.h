#pragma once
// A career made and played headless: the world copied into a career, the
// user's footballer at a club, the days played through the day loop, and a
// summary of what the seasons settled with the run's timings.
#include "tools/sim/sim_options.h"

#include <ostream>

// Exit codes of a run.
enum TSimExit { kSimOk = 0, kSimProblems = 1, kSimFailed = 2 };

// The run's timings as the summary prints them.
struct TSimFigures {
    int days = 0;
    double playSeconds = 0;       // wall clock of the days played
    double medianDayCpuMs = 0;    // the median day's processor time
};

// Runs the whole simulation and writes its summary to out, messages to err
// (and the timings to figures when given).
int RunSim(const TSimOptions& options, std::ostream& out, std::ostream& err, TSimFigures* figures = nullptr);

// The tuning values the simulated world reads from the data folder's
// "Settings/Engine.ini" (the same keys and bounds as the game's start-up).
void ReadSimulationTuning();
