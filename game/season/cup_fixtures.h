#pragma once
// Knock-out schedules: national teams (every side a placeholder filled by
// the qualifiers later) and clubs (national cups and continental ones, the
// clubs known now drawn into the first round at once).
#include "game/season/draw_entrants.h"

#include <vector>

class TCompetition;

// Rounds of a knock-out of n entrants: 1 for up to 2, 2 for 3..4, 3 for
// 5..8, ... 9 for 257..512; from 513 on the whole part of sqrt(n + 1).
int GetNoofRoundsKO(int entrants);

// Ties of each round of a knock-out of q entrants over `rounds` rounds (0 or
// less: as many as the entrants need). With as many rounds as needed and q
// not a power of two, the first round holds only q - B/2 ties (B the bracket
// of 2^rounds) and the other entrants go straight into round 2, so that no
// place stays empty and every winner has a place. With a fixed number of
// rounds a round of q sides has (q + 1) / 2 ties (an odd one out plays a
// walk-over) and sends that many on; once one side is left no round follows.
std::vector<int> KnockoutTies(int entrants, int rounds);

// National-team knock-out: every tie between placeholders, -k against
// -(k + 1) (k = 1, 3, 5 ...; the second leg the other way round). First
// legs take two ties a day from the start date on, second legs one a week,
// and the next round starts 3 days after the last tie. Returns 0.
int CreateFixturesInternationalKO(TCompetition& comp);

// Club knock-out: rounds spread over the counted playing time (6 weeks a
// month, less the mid-season break), each leg of a round on one free match
// day (outside the break, clear of international dates and concurrent
// cups). The clubs known now (entered for a continental competition, or the
// divisions of places 100, 101 and 107) are drawn into the first round;
// missing entrants stay open places. Returns 0.
int CreateFixturesClubKO(TCompetition& comp);

// Draws the teams into the open places of TFixture::list: in the order of
// their random numbers, each takes the first open place of the first round
// (both legs of its tie), then the byes of round 2, at most entryPlaces
// teams; the rest are not placed. Teams with id 0 (entrants still to come)
// are kept apart where possible, so that no tie is between two of them, and
// then become placeholders again, numbered -1, -2, ... per round (both legs
// of a tie the same number). Returns 0.
int PlaceClublistInFixturelist(std::vector<TDrawTeam>& teams, int entryPlaces);
