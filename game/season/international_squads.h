#pragma once
// National squads named two weeks before a national-team competition
// begins, and lapsing the day after the last fixture of the competition
// that ends the window. The pairs come from the data folder's
// "Settings/IntComps.ini" (A,B per line: A's first fixture triggers the
// selection, B's last fixture ends it).
#include <string>
#include <utility>
#include <vector>

// The pairs of the file; the file is read once per program run (the first
// call), a missing file is fatal ("Could not open file: IntComps.ini").
const std::vector<std::pair<int, int>>& InternationalCompPairs();
// Forgets the read pairs, so the next call reads path (empty: the data
// folder's file) again. For tests and a change of data folder.
void ResetInternationalCompPairs(const std::string& path = {});
// Parses the file's text: text before the first comma is A, after it B;
// non-numbers read 0, a line without a comma gives A = 0.
std::vector<std::pair<int, int>> ParseInternationalCompPairs(const std::string& text);

// Runs CheckInternationalCompDates for every pair. Returns 0.
int CheckInternationalSquadSelection();
// Selects the squads of A's nations on the day 14 days before A's first
// fixture, else clears the selections that ended before today. Returns 0.
// lapsed (when given) says the lapsed selections were already cleared
// today with nothing selected since, so the clearing need not run again.
int CheckInternationalCompDates(int compA, int compB, bool* lapsed = nullptr);
