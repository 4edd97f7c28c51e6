#include "game/career/career_day_loop.h"

#include "game/career/career_database.h"
#include "game/career/save_game.h"
#include "game/season/day_loop.h"

void TCareerDayLoopHost::SaveGame()
{
    ::SaveGame();
}

void InstallCareerDayLoop(TCareerDayLoopHost* host, TDayLoopMatchDay* matchDay)
{
    static TCareerDayLoopHost headless;
    InstallDayLoop(host ? host : &headless, matchDay);
    InstallCareerSeasonHooks();
}
