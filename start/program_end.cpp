/*
 * Shows the mouse again, closes sound and window, then either ends the process or replaces it with
 * a fresh run of the same executable.
 */
#include "start/program_end.h"

#include "app/applog.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> gArguments;

void CloseDevices()
{
    ShowMouse();
    StopAllChannels();
    CloseAudio();
    EndGraphics();
}

} // namespace

void SetProgramArguments(int argc, char** argv)
{
    // Copies the strings, so a restart does not depend on argv.
    gArguments.assign(argv, argv + argc);
}

void EndProgram(int code)
{
    CloseDevices();
    std::fflush(stdout);
    std::exit(code);
}

void RestartProgram()
{
    AppLog("Restarting the program");
    CloseDevices();
    // execv discards unflushed stdio buffers, so both streams are written out first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<std::string> args = gArguments;
    if (args.empty()) args.push_back("torvalo");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The running executable itself, wherever it was started from.
    execv("/proc/self/exe", argv.data());
    // Reached only if execv failed, since success does not return.
    std::fprintf(stderr, "Could not start the program again: %s\n", std::strerror(errno));
    std::exit(0);
}
