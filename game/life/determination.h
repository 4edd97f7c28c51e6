#pragma once
// The user's determination (person column, a whole number 1..100): the gym,
// matches, incident answers and the casino's small slot game change it.

// Adds change to the user's determination, clamped 1..100, and stores it.
// Returns the new value (0 without a user).
int UpdateDetermination(int change);
