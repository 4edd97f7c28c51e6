/*
 * Passes entrant counts to the season's free function. Its static object is installed after the
 * life services and outlives every caller.
 */
#include "game/season/season_services.h"

#include "game/life/life_services.h"

#include "game/season/promotion_places.h"

int TSeasonWorldServices::GetNoofTeamsInRound(int competitionId, int keepList)
{
    return ::GetNoofTeamsInRound(competitionId, keepList);
}

void InstallSeasonServices()
{
    static TSeasonWorldServices world;
    InstallLifeServices();
    SetWorld(&world);
}
