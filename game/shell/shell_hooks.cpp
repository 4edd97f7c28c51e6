/*
 * Holds the program's single hook table, created on first use.
 */
#include "game/shell/shell_hooks.h"

TShellHooks& ShellHooks()
{
    static TShellHooks hooks;
    return hooks;
}

int GetMatchEngineStatus()
{
    // An unset hook reads as 0, no match or race.
    return ShellHooks().matchEngineStatus ? ShellHooks().matchEngineStatus() : 0;
}
