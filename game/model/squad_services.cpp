/*
 * Holds the current service objects through pointers that fall back to static null versions, so
 * the accessors can return references without a test.
 */
#include "game/model/squad_services.h"

namespace {
TSquadServices nullServices;
TSquadMatch nullMatch;
TSquadServices* services = &nullServices;
TSquadMatch* match = &nullMatch;
} // namespace

TSquadServices& SquadServices()
{
    return *services;
}

TSquadMatch& SquadMatch()
{
    return *match;
}

void SetSquadServices(TSquadServices* s)
{
    services = s ? s : &nullServices;
}

void SetSquadMatch(TSquadMatch* m)
{
    match = m ? m : &nullMatch;
}
