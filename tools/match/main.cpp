// torvalo-match: plays computer-only 3D matches headless.
#include "app/sqliter.h"
#include "tools/match/match_options.h"
#include "tools/match/match_run.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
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
    if (options.dataFolder.empty()) {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        options.dataFolder = (ec ? std::filesystem::current_path() : exe.parent_path()).string() + "/Data/";
    }
    return RunMatchTool(options, std::cout, std::cerr);
}
