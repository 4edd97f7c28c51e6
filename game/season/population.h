#pragma once
// Keeping the simulated world populated: squads topped up with young
// players in the places they lack most, one manager per club, and the
// yearly two-step retirement (announced one season, carried out the next).

// Tops up every simulated club (and the user's) and gives each one manager,
// then writes the per-person rows of the new persons. Returns 0.
int CheckPlayerGenerationAll(int showProgress);
// Generates players for a club (national 0) or a nation's pool (national 1)
// until it holds cMinSquadCount; lastFlag is the new persons' simulate
// flag. Writes person rows only. Returns 0.
int CheckPlayerGeneration(int teamId, int national, int lastFlag);
// Leaves the club exactly one manager or player-manager. Returns 0.
int CheckManagerGeneration(int clubId);
// Carries out last year's announced retirements and announces next year's.
// Nothing in the career's first year; the user's footballer never retires.
// Returns 0.
int DoPlayerRetirement();

// The squad's most needed slot at the current counters (positions and
// sides as person codes); exposed for the tests.
struct TSquadCounters {
    int gk = 0, dl = 0, dr = 0, dc = 0, dm = 0, ml = 0, mr = 0, mc = 0, am = 0, f = 0;
    int rows = 0;
    // Counts one position with the row's side.
    void Count(int position, int side);
    // Counts a generated player of that position and side.
    void Add(int position, int side);
    // Position and side of the next player; prev when nothing is short.
    void MostNeeded(int& position, int& side) const;
};
