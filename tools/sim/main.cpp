// torvalo-sim: makes a career in a world and plays it headless.
#include "app/sqliter.h"
#include "tools/cli/command_line.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/sim_run.h"

#include <iostream>

// Returns 2 when the arguments don't parse, 0 after printing the usage for help, and otherwise
// whatever RunSim returns. Parse errors go to stderr with the usage, while requested help goes to
// stdout.
int main(int argc, char** argv)
{
    PrepareSqliteLibrary();
    std::vector<std::string> args(argv + 1, argv + argc);
    TSimOptions options;
    std::string error;
    if (!ParseSimOptions(args, options, error)) {
        std::cerr << "torvalo-sim: " << error << "\n" << SimUsage();
        return 2;
    }
    if (options.help) {
        std::cout << SimUsage();
        return 0;
    }
    if (options.dataFolder.empty()) options.dataFolder = DataFolderBesideProgram();
    return RunSim(options, std::cout, std::cerr);
}
