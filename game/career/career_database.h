#pragma once
// Making a career: the copy of the world database, the user's footballer,
// the career's own tables with their first rows, the named save with its
// simulated world, and the footballer's first contract.
#include "game/career/new_career.h"

#include <string>

// The program's pragmas on the open connection: a write-ahead journal with
// synchronous NORMAL (crash-safe), a large cache and an exclusive lock.
// Returns 0 or SQLite's code.
int SetUpPragmas();

// Copies the world database (gAppLoc + "Database/TVL4.db", never written) to
// "Save/QuickMatch.db" (quick != 0) or "Save/NewSaveFile.db", checks the
// copy and opens it with the pragmas and temporary tables; for a career it
// also loads the continents and competitions and builds the message tips.
// Returns 0, or -1 when the world database is missing or the copy is not a
// sound database (logged and reported; nothing is left open).
int CreateNewDatabase(int quick);

// Writes the user's footballer and the career tables (gamedata, racedata,
// finances, relations and the option tables). Returns 0.
int CreateNewPlayerInDatabase(const TNewCareer& career);
// gameoptions, matchoptions and challengescores with their rows. Returns 0.
int CreateOptionTables();

// Copies the new career to "Save/" + career.saveName + ".db", opens it and
// sets up the simulated world. Returns 0, or -1 when the name is refused
// (see CheckSaveName) or the save cannot be made (nothing is overwritten).
int CreateSaveFile(const TNewCareer& career);

// The new footballer's first contract at his club. Returns 0.
int CreateInitialContract();

enum class TNewCareerResult { Ok, BadName, NoWorld, Failed };

// The whole creation from the new-player screens' values: CreateNewDatabase(0),
// CreateNewPlayerInDatabase, the home screen's set-up (Screens()),
// CreateSaveFile, CheckSeasonStart(1), CreateInitialContract, then
// bFixturesToday = 0 and PlayTime(1) (the season start and the day loop only
// with career.playFirstDays). On success the career is open in `db`.
TNewCareerResult StartNewCareer(const TNewCareer& career);
// The same after CreateNewDatabase(0) has run (the wizard makes the file when
// its first screen is set up).
TNewCareerResult FinishNewCareer(const TNewCareer& career);
