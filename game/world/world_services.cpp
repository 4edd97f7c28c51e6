#include "game/world/world_services.h"

#include "game/world/competition_selections.h"
#include "game/world/core/competition_links.h"
#include "game/world/core/competition_tables.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"

std::string TWorldServices::GetStringFixtureWinner(int competitionId, int fixtureId, int level, int shortName)
{
    return ::GetStringFixtureWinner(competitionId, fixtureId, level, shortName);
}

int TWorldServices::GetNextCompetitionId(int competitionId) { return ::GetNextCompetitionId(competitionId); }
int TWorldServices::GetPrevCompetitionId(int competitionId) { return ::GetPrevCompetitionId(competitionId); }

int TWorldServices::GetPrevLeagueContinuationCompetitionId(int competitionId)
{
    return ::GetPrevLeagueContinuationCompetitionId(competitionId);
}

int TWorldServices::GetTopDivisionByNationId(int nationId) { return ::GetTopDivisionByNationId(nationId); }
void TWorldServices::SelectCompetitionsAll(int simulatedOnly) { ::SelectCompetitionsAll(simulatedOnly); }

void TWorldServices::SelectFixtures(int competitionId, int round, int year, int month, int day, int clear,
                                    int result)
{
    ::SelectFixtures(competitionId, round, year, month, day, clear, result);
}

void TWorldServices::SelectLeagueTable(int competitionId, int group, int clear)
{
    ::SelectLeagueTable(competitionId, group, clear);
}

void InstallWorldServices()
{
    static TWorldServices services;
    SetModelWorld(&services);
}
