/*
 * Gives the day loop its host and match day.
 */
#include "game/career/composition_root.h"

#include "game/season/day_loop.h"

void InstallLogicServices(TCareerDayLoopHost* host, TDayLoopMatchDay* matchDay)
{
    // Static, so the pointer handed over stays valid after the return.
    static TCareerDayLoopHost headless;
    InstallDayLoop(host ? host : &headless, matchDay);
}
