#pragma once
// Program-wide state of the running career that every game layer reads: the
// user's person and club, his position and side preferences, the game date,
// the program clock and the screen size; and the start date of a new career.
// Start-up and career loading set them; tests set them directly.
#include "app/datetime.h"

inline constexpr int CSTARTYEAR = 2008;
inline constexpr int CSTARTMONTH = 6;
inline constexpr int CSTARTDAY = 1;

extern int PlayerId;       // person id of the user's footballer (0: none)
extern int PlayerClass;    // his classification (0 player)
extern int PlayerClubId;   // his club (0: none)
extern int PlayerPrefPos;  // 1: he plays in his second position
extern int PlayerPrefSide; // 0 as stored, 1 left, 2 right, 3 centre
extern TDateTime dateGame; // the game date; 1 June 2008 12:00 at program start
// Kept in the career's racedata row (saving and loading).
extern int raceno;         // number of today's race on the race day
extern TDateTime dateRace; // the race day
extern long long gMillisecs; // program clock in milliseconds, refreshed every frame
extern int screenW;        // window size in pixels (800 by 600 at least)
extern int screenH;

// Engine.ini tuning: skill growth of the user's footballer in a match.
extern float cSkillProgression;
