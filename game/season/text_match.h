#pragma once
// The text-mode match: a fixture played minute by minute from the persons of
// both squads (attacks, passes, tackles, shots, goals, assists, saves,
// cards, injuries, substitutions, extra time, penalties, man of the match).
// Offline it loads both clubs, plays the whole match and writes the
// persons' statistics.
#include "app/datetime.h"
#include "game/model/club.h"
#include "game/model/fixture.h"

// Offline (club1 and club2 null): -1 when the match was played and its
// statistics written; 0 when it went to a bye or a quick result. With
// clubs: the minute it stopped at. start -1 plays a whole match. The result
// goes into the fixture object only.
int CalculateResult(TFixture& fixture, const TDateTime& date, int start, TClub* club1 = nullptr,
                    TClub* club2 = nullptr);

// The number of minute steps the last CalculateResult took (for tests and logs).
extern int gLastTextMatchSteps;

int DoShot(TPerson& shooter, TPerson* keeper, TFixture& fixture, float chance, int team, TClub& club, int live,
           int minute);
int GetAssister(int scorerId, TClub& club);
// The id of the substitute who came on for out, or 0.
int DoSub(TPerson& out, TClub& club, int minute, int live, int team);
int CheckOnPitch(const TPerson& p);
int CheckOnBench(const TPerson& p);
int GetRandomTeamMateId(int personId, TClub& club);
int GetRandomOpponentId(TClub& club);
