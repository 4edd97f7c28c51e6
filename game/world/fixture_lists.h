#pragma once
// The program-wide fixture list (TFixture::list) and the competitions'
// fixture tables: writing the list out, loading fixtures into it, and the
// first-leg score of a tie.
#include "game/model/fixture.h"

// Writes every fixture of TFixture::list into fixtures<compId> in one batch;
// a row whose id is already there is left out (and logged).
int InsertFixtureListIntoDb(int compId);
// Loads full fixtures into TFixture::list and sorts the whole list in
// fixture order (old entries too when clear is 0). Year 9999 stands for any
// date: round above 0 that round, else every row. Any other year: round
// above 0 that round on that date, round 0 that date, round below 0 every
// row. Where a condition stands, result other than -1 filters by result.
int SelectFixtures(int compId, int round, int year, int month, int day, int clear, int result);
// Light fixtures (no names), unsorted; result -1 for every row.
int SelectFixturesQuick(int compId, int clear, int result);
// The club's fixtures of every club competition of TCompetition::list whose
// draw is complete (no unplayed first match with an open slot), in list and
// table order. TFixture::list is emptied first.
int SelectFixturesByClub(int clubId);
// For a second leg: the first leg's goals, score1 those of the first leg's
// home side (this fixture's away team). A first leg played today and not yet
// written back is read from TFixture::list. Without a first leg the outputs
// stay as they were.
int GetFirstLegScore(const TFixture& fixture, int& score1, int& score2);
