// torvalo-match: plays computer-only 3D matches headless.
#include "app/sqliter.h"
#include "tools/cli/command_line.h"
#include "tools/match/match_options.h"
#include "tools/match/match_run.h"

#include <iostream>

int main(int argc, char** argv)
{
    // This runs before any database is opened, which first happens inside RunMatchTool.
    PrepareSqliteLibrary();
    std::vector<std::string> args(argv + 1, argv + argc);
    TMatchToolOptions options;
    std::string error;
    if (!ParseMatchToolOptions(args, options, error)) {
        std::cerr << "torvalo-match: " << error << "\n" << MatchToolUsage();
        return kMatchToolBadInput;
    }
    if (options.help) {
        std::cout << MatchToolUsage();
        return 0;
    }
    // Filled in only when --data was absent. RunMatchTool joins file names to this text directly,
    // so it has to end in a slash.
    if (options.dataFolder.empty()) options.dataFolder = DataFolderBesideProgram();
    return RunMatchTool(options, std::cout, std::cerr);
}
