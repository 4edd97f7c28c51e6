#pragma once
// The game side of the window tests that run a career: the default career
// of the small test world, made as the start screen's wizard makes it.
#include "app/globals.h"
#include "game/model/incident.h"
#include "game/shell/shell_career_ui.h"
#include "support/career_db.h"

#include <cstdio>
#include <cstdlib>

// Makes the default career with nobody at the message boxes (the shell's UI
// answers them as Enter) and nobody to answer life incidents (none are
// defined, so the day loop does not stop on one); ends the program with
// code 3 when it fails.
inline void MakeDefaultCareerOrExit()
{
    gCareerFileWait = 0;
    InstallShellCareerUi();
    if (StartNewCareer(testsupport::DefaultNewCareer()) != TNewCareerResult::Ok) {
        std::fprintf(stderr, "The career could not be made\n");
        std::_Exit(3);
    }
    TIncident::list.clear();
    TIncident::newgirllist.clear();
}
