#include "game/season/season_services.h"

#include "game/season/promotion_places.h"
#include "game/season/run_once.h"

int TSeasonWorldServices::GetNoofTeamsInRound(int competitionId, int keepList)
{
    return ::GetNoofTeamsInRound(competitionId, keepList);
}

int TSeasonLoopSeams::CompInRunOnceList(int compId)
{
    return ::CompInRunOnceList(compId);
}

void TSeasonLoopSeams::SelectPromotionPlacesByPromotionToId(int compId)
{
    ::SelectPromotionPlacesByPromotionToId(compId);
}

void InstallSeasonServices()
{
    static TSeasonWorldServices world;
    static TSeasonLoopSeams seams;
    InstallWorldServices();
    SetWorld(&world);
    SetSeasonSeams(&seams);
}
