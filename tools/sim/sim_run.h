#pragma once
// A career made and played headless: the world copied into a career, the
// user's footballer at a club, the days played through the day loop, and a
// summary of what the seasons settled with the run's timings.
#include "tools/sim/sim_options.h"

#include <ostream>

// Exit codes of a run.
enum TSimExit { kSimOk = 0, kSimProblems = 1, kSimFailed = 2 };

// Runs the whole simulation and writes its summary to out, messages to err.
int RunSim(const TSimOptions& options, std::ostream& out, std::ostream& err);

// The tuning values the simulated world reads from the data folder's
// "Settings/Engine.ini" (the same keys and bounds as the game's start-up).
void ReadSimulationTuning();
