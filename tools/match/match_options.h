#pragma once
// The command line of torvalo-match.
#include <cstdint>
#include <string>
#include <vector>

struct TMatchToolOptions {
    std::string world;          // world database; empty: the data folder's Database/TVL4.db
    std::string dataFolder;     // the game's data folder (with a trailing "/")
    std::string career;         // a career's name in the saves folder, or a path to its ".db"
    std::string savesFolder;    // where careers are ("Save/" inside); empty: the user's
    int fixtureId = 0;          // with --career: the fixture played
    int competitionId = 0;      // with --career: its competition, when the id is not unique
    int homeId = 0, awayId = 0; // with --world: the two clubs
    int leagueId = 0;           // --league: each seed plays one of the league's season fixtures
    std::uint64_t seedFirst = 1, seedLast = 1;
    bool seedRange = false;     // --seeds A-B: a summary over the seeds
    std::string replayFile;     // write the match's replay here
    bool stats = false;         // the match screen's statistics rows
    bool sound = false;         // the match's sounds and weather through the mixer (heard nowhere)
    std::string csvFile;        // one row per match under a header row
    long long timeLimitSeconds = 4 * 3600; // match-clock time before a match without full time fails
    bool help = false;
    std::string checkReplay;    // --check-replay FILE: read and check a replay file, play nothing
};

// Parses the arguments (without the program name). False with a message on
// an unknown option, a bad value or options that do not go together.
bool ParseMatchToolOptions(const std::vector<std::string>& args, TMatchToolOptions& options, std::string& error);
std::string MatchToolUsage();
