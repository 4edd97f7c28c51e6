#pragma once
// Building a generated schedule in TFixture::list.
#include "app/datetime.h"
#include "game/model/fixture.h"

#include <functional>

// Empties TFixture::list (and makes it exist).
void StartFixtureList();
// Appends a fixture with every other value 0 (date at 15:00).
TFixture::Ptr AddGeneratedFixture(int id, const TDateTime& date, int round, int group, int matchType, int leg,
                                  int home, int away, int compId);

// Reads the schedule of one group of `size` teams from the program's
// schedule cursor: (slots - 1) * rounds * slots / 2 pairs, slots being size
// rounded up to even. At the first pair of each match day calls
// newDay(match day number from 1); for every pair that is no bye calls
// pair(match day, home slot, away slot, fixture id). fixtureId counts every pair read,
// byes too. A group of fewer than 2 teams has no matches (logged).
void WalkGroupSchedule(int size, int rounds, int& fixtureId, const std::function<void(int)>& newDay,
                       const std::function<void(int, int, int, int)>& pair);

// Match type of a knock-out tie by the competition's m_NoofLegs: 0 extra
// time and penalties (3), 1 replay (2), 2 first leg 4 and second leg 5,
// anything else 0.
int KnockoutMatchType(int noofLegs, int leg);
