/*
 * Keeps the installed shell and the shared hooks; the shell pointer is never null, so callers need
 * no check.
 */
#include "game/career/career_shell.h"

namespace {
TCareerShell nullShell;
TCareerShell* installed = &nullShell;
} // namespace

TCareerShell& CareerShell() { return *installed; }
void SetCareerShell(TCareerShell* shell) { installed = shell ? shell : &nullShell; }

TCareerHooks& CareerHooks()
{
    static TCareerHooks hooks;
    return hooks;
}
