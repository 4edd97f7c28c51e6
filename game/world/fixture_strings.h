#pragma once
// Texts of a fixture: its score line and its leg or group label.
#include "game/model/fixture.h"

#include <string>

// The score with the aggregate of a second leg and the marker of extra time,
// penalties or away goals on the winner's side; "vs" while unplayed (the
// first-leg score for a second leg). awayFirst puts the away side first.
std::string GetStringScoreline(const TFixture& fixture, int awayFirst);
// "Leg 1", "Leg 2", "Replay", "Group n" or "".
std::string GetStringFixInfo(const TFixture& fixture);
