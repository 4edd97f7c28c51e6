#include "game/career/career_day_loop.h"

#include "game/career/career_shell.h"
#include "game/career/save_game.h"
#include "game/season/day_loop.h"
#include "game/season/season_start.h"

void TCareerDayLoopHost::SaveGame()
{
    ::SaveGame();
}

void InstallCareerDayLoop(TCareerDayLoopHost* host, TDayLoopMatchDay* matchDay)
{
    static TCareerDayLoopHost headless;
    InstallDayLoop(host ? host : &headless, matchDay);
    TCareerHooks& hooks = CareerHooks();
    hooks.checkSeasonStart = [](int careerStart) { CheckSeasonStart(careerStart); };
    hooks.playTime = [](int quiet) { PlayTime(quiet); };
}
