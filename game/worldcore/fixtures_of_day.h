#pragma once
// Is a match due? Probes of one day and of completion over the fixture
// tables; they only read.
#include "app/datetime.h"

#include <vector>

// Result code that stands for any result.
inline constexpr int kAnyResult = 99;

// 1 when some followed competition has a fixture on that date (with that
// result unless 99). allComps non-zero follows every simulated competition;
// 0 the user's region: national-team and continental club competitions of
// the continent of his nationality and the club competitions of his club's
// nation.
int FixturesToday(const TDateTime& date, int result, int allComps);
// The same for one competition.
int FixturesTodayByComp(const TDateTime& date, int result, int compId);
// 1 when no unplayed main fixture (result 0, not a replay) is left; a
// competition without a fixture table has finished.
int CheckFixturesFinished(int compId);
// The simulated competitions a scope follows, in table order.
std::vector<int> FollowedCompetitionIds(int allComps);
