#pragma once
// The score text of a fixture from its numbers.
#include <string>

struct TScoreLineInput {
    int score1 = 0;      // home goals, extra time included
    int score2 = 0;      // away goals
    int pens1 = 0;
    int pens2 = 0;
    int leg = 0;         // 2: second leg
    int resultType = 0;  // 2 extra time, 3 penalties, 4 away goals
    int result = 0;      // 1 or more: played
    // First-leg goals of a second leg: firstLegAway those of this fixture's
    // away team, firstLegHome those of its home team.
    int firstLegAway = 0;
    int firstLegHome = 0;
};

// "H-A" (or "A-H" with awayFirst), a second leg with each side's aggregate in
// brackets, and the winner's marker for extra time, penalties (with the
// shoot-out's score in the same order) or away goals on the outer side; an unplayed fixture shows "vs" (a second leg the
// first-leg goals, "(home) - (away)").
std::string GetStringScorelineOf(const TScoreLineInput& in, int awayFirst);
