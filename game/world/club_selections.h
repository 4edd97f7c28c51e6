#pragma once
// Clubs and national teams loaded into TClub::list, and the small club
// questions many parts of the game share (names, next fixture, stadium
// position, counts for the promotion places).
//
// A full load reads the whole row and may load and pick a squad; a light
// load reads only id and strength. The family loaders give light clubs
// without squads and add to the list unless asked to clear it.
#include "game/model/club.h"
#include "game/model/fixture.h"

#include <string>

// Squad modes of the single-club loaders: no squad, the squad, the squad
// with the computer's pick of the team.
namespace SquadMode {
constexpr int None = -1;
constexpr int Load = 0;
constexpr int Pick = 1;
} // namespace SquadMode

// Empties TClub::list and loads the club; nullptr when it has no row.
TClub::Ptr SelectClub(int clubId, int squadMode, int light);
// The same for a nation's national team (its coach is its manager).
TClub::Ptr SelectNationalTeam(int nationId, int squadMode, int light);

// Light clubs of a league (division), of a nation, or of a continental
// competition (by nation, strongest first within a nation). Return 0.
int SelectClubsByDivision(int competitionId, int clear, int unused = 0);
int SelectClubsByNation(int nationId, int clear);
int SelectClubsByContinentalComp1(int competitionId, int clear);
// Light clubs of the division meeting place code 101 (not in an active
// continental competition) or 107 (in one); other codes add nothing.
int SelectClubsByCondition(int competitionId, int placeCode, int clear);

// The team's name (shortName: the short name when it has one); a negative
// id is an undecided slot: "Team" and the number. Id 0 gives "".
std::string GetClubNameFromId(int teamId, int shortName);
// The club's first unplayed fixture by date in the competitions of
// TCompetition::list (fills TFixture::list); nullptr when none.
TFixture::Ptr GetClubsNextFixture(int clubId);
// Position of the club's stadium; 0.0 when unknown.
float GetLatitude(int clubId);
float GetLongitude(int clubId);
// Mean of the whole parts of the players' world ranks; 0.0 without players.
float GetClubAveragePlayerRank(int clubId);
// The highest club id plus 1 (1 for no clubs).
int GetNextClubID();
// 1 when the new-career club table (tempclub) holds a club of the nation
// (simulatedOnly: a simulated one).
int ClubsInThisNationCheck(int nationId, int simulatedOnly);

// Clubs of a division (place code 100), those of it outside (101) or inside
// (107) an active continental competition.
int CountTeamsInDivision(int competitionId);
int CountTeamsNotInContinentalComps(int competitionId);
int CountTeamsInContinentalComps(int competitionId);
