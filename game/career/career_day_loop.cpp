/*
 * Passes the day loop's save to the free SaveGame; without the :: the method would call itself.
 */
#include "game/career/career_day_loop.h"

#include "game/career/save_game.h"

void TCareerDayLoopHost::SaveGame()
{
    ::SaveGame();
}
