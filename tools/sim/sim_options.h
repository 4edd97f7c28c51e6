#pragma once
// The command line of torvalo-sim.
#include "app/datetime.h"

#include <optional>
#include <string>
#include <vector>

struct TSimOptions {
    std::string world;          // world database; empty: the data folder's Database/TVL4.db
    std::string dataFolder;     // the game's data folder (with a trailing "/")
    std::string settingsFolder; // IntComps.ini and RunOnceComps.ini of the world; empty: the data folder's
    std::string saveFolder;     // empty: a temporary folder, removed at the end
    unsigned seed = 1;
    int days = 0;
    int seasons = 0;
    std::optional<TDateTime> until;
    int clubId = 0;             // the user's club; 0: the first club of the first top division
    std::vector<int> nations;   // simulated nations; empty: every nation with clubs
    std::string dumpFile;       // a text dump of the career database at the end
    bool check = false;         // world checks at each season's end and at the end
    bool brief = false;         // champions and winners only, no tables
    int statsSeasons = 0;       // --stats N: the user's league played N times by the text match, no day loop
    bool help = false;
};

// Parses the arguments (without the program name). False with a message on
// an unknown option or a bad value.
bool ParseSimOptions(const std::vector<std::string>& args, TSimOptions& options, std::string& error);
// The usage text.
std::string SimUsage();
