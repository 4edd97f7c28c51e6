#pragma once
// torvalo-match's run: each seed's match on a fresh temporary copy of the
// database (a world or a career), played by the computer to full time,
// then printed (score, result type, events, statistics, timings), and the
// replay and the table of rows written as asked.
#include "tools/match/match_options.h"

#include <ostream>
#include <string>

// Exit codes: 0 played; 1 a match or a file failed; 2 bad input.
enum TMatchToolExit { kMatchToolOk = 0, kMatchToolFailed = 1, kMatchToolBadInput = 2 };

// A quick-match database of the save folder made from a world file and
// left open: the world copied, the option and person tables a match needs.
// Empty, or what went wrong.
std::string OpenWorldForMatch(const std::string& world);
// Why a file cannot be a world (missing, empty, not a database); empty when
// it may be one. OpenWorldForMatch then checks its tables.
std::string CheckWorldFile(const std::string& world);

int RunMatchTool(const TMatchToolOptions& options, std::ostream& out, std::ostream& err);
// Reads and checks a replay file as the game does and prints its header and
// frame counts (or the fault, with kMatchToolBadInput).
int CheckReplayFile(const std::string& path, std::ostream& out, std::ostream& err);

// The header row of --csv.
extern const char* const kMatchCsvHeader;
