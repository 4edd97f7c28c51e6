/*
 * Passes world queries from the data model on to the free functions that do the work; nearly all
 * the methods here add nothing of their own. GetClubsNextFixtureDate is the exception: the lookup
 * it calls works through the shared fixture list, so it saves and restores that list around the
 * call. InstallWorldServices has to run before the model asks its first question through the port.
 */
#include "game/world/world_services.h"

#include "game/world/career_people.h"
#include "game/world/club_selections.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_links.h"
#include "game/worldcore/competition_tables.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"
#include "game/world/person_queries.h"
#include "game/world/person_selections.h"
#include "game/world/squad_numbers.h"

#include <utility>
#include <vector>

std::string TWorldServices::GetClubNameFromId(int teamId, int shortName)
{
    // The leading :: picks the free function. Without it the name would find this member again and
    // the call would recurse without end. The same holds for the other forwarders.
    return ::GetClubNameFromId(teamId, shortName);
}

float TWorldServices::GetLatitude(int clubId) { return ::GetLatitude(clubId); }
float TWorldServices::GetLongitude(int clubId) { return ::GetLongitude(clubId); }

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

void TWorldServices::SelectPerson(int id, int kind, int tableFlag) { ::SelectPerson(id, kind, tableFlag); }

std::optional<TDateTime> TWorldServices::GetClubsNextFixtureDate(int clubId)
{
    // The caller may be walking the fixture list (a match day).
    const bool existed = TFixture::list.Exists();
    // A copy of the entries, taken before the lookup can refill the shared list, so that a
    // caller's loop finds the same entries afterwards.
    std::vector<TFixture::Ptr> kept = TFixture::list.Items();
    std::optional<TDateTime> date;
    // The date is copied out while the found fixture is still at hand, before the old list goes
    // back. With no next fixture, date stays empty and the caller gets no value.
    if (const auto next = GetClubsNextFixture(clubId)) date = next->m_FixtureDate;
    TFixture::list.Items() = std::move(kept);
    // A list that did not exist before the call is dropped again, provided it is empty, so that
    // Exists() answers the caller as it did before.
    if (!existed && TFixture::list.Empty()) TFixture::list.Drop();
    return date;
}

std::string TWorldServices::GetRandomName(const std::string& kind, int nationality)
{
    return ::GetRandomName(kind, nationality);
}

std::string TWorldServices::GetPersonName(int personId, int lastOnly)
{
    return ::GetPersonName(personId, lastOnly);
}

int TWorldServices::ChooseSquadNumber(int personId, int clubId)
{
    return ::ChooseSquadNumber(personId, clubId);
}

void TWorldServices::RefreshSquadStatus(int clubId) { ::RefreshSquadStatus(clubId); }

void InstallWorldServices()
{
    // Built on the first call and kept until the program ends, so the pointer handed to SetWorld
    // does not dangle. A second call installs the same object again.
    static TWorldServices services;
    SetWorld(&services);
}
