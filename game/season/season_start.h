#pragma once
// Season start: on the first day of a month competitions whose season
// begins get their fixtures. The international pass runs on the career's
// start day and month (with the world's yearly jobs), the continental pass
// in each continent's set-up month, the national pass in the month before a
// nation's top league starts. At a career's start the game date moves to
// three days before the user's club's first fixture and the world's earlier
// fixtures are played.
#include "app/datetime.h"

// The passes due on the game date; with careerStart also the career-start
// steps (pre-game matches, the user's age and potential). Returns 0.
int CheckSeasonStart(int careerStart);
// Each returns 0 and does nothing unless the game date is its day.
int SetUpInternationals();
int SetUpContinentals();
int SetUpNationals();
// Moves the game date to three days before the user's first fixture and
// plays every fixture of the world dated up to the new game date.
void SetUpPreGameMatches();
// Moves the game date to three days before the user's club's first
// unplayed fixture: back without passes when it lies behind, forward a day
// at a time with every pass when it lies ahead (never past it), or, while
// the club has none, day by day until one appears (at most two years).
void SetSeasonStartDate();

// The months of the continents' club seasons (Engine.ini, 0 none).
int ContinentalSetUpMonth(int continentId);
