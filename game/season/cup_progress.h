#pragma once
// Knock-out ties after they are played: the winner takes a random open side
// of the next round, a drawn single match gets a replay (leg 3) whose
// winner later fills the side that waits for it.
#include "app/datetime.h"
#include "game/model/fixture.h"

// The match day calls this for every played knock-out fixture that decides
// a tie (a second leg, a replay, or a single match). fixture is the loaded
// fixture with its scores set. Returns 0.
int DoCupTeamProgress(int compId, const TFixture& fixture);
// 1 when either team has an unplayed cup or international fixture within
// one day of the date (competitions of TCompetition::list).
int ReplayFixtureClashWithCupOrInt(const TDateTime& date, int team1, int team2);
// The date of a replay of the competition's tie, after the game date.
TDateTime ReplayDate(int compId, int homeTeam, int awayTeam);
