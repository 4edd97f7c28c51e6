#pragma once
// Making a career: the copy of the world database, the user's footballer,
// the career's own tables with their first rows, the named save with its
// simulated world, and the footballer's first contract.
#include "app/program_constants.h"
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
// A career whose matchoptions lost row 1 gets it again with the defaults
// (logged). Returns 1 when the row was made.
int EnsureMatchOptionsRow();

// Reopens the new career ("Save/NewSaveFile.db") and sets up its simulated
// world. Returns 0, or -1 when the name is refused (see CheckSaveName) or
// the file cannot be opened (it is deleted).
int CreateSaveFile(const TNewCareer& career);
// Saves the whole new career and renames it to "Save/" + name + ".db" (a
// replaced career goes with its backup), then opens it under that name.
// Until then no file carries the name. Returns 0, or -1 (reported; the new
// career is deleted and no career is open).
int CommitNewCareer(const std::string& name);

// The new footballer's first contract at his club. Returns 0.
int CreateInitialContract();

enum class TNewCareerResult { Ok, BadName, NoWorld, Failed };

// The whole creation from the new-player screens' values: CreateNewDatabase(0),
// CreateNewPlayerInDatabase, the home screen's set-up (Screens()),
// CreateSaveFile, CheckSeasonStart(1), CreateInitialContract, CommitNewCareer,
// then bFixturesToday = 0 and PlayTime(1) (the season start and the day loop
// only with career.playFirstDays). On success the career is open in `db`.
TNewCareerResult StartNewCareer(const TNewCareer& career);
// The same after CreateNewDatabase(0) has run (the wizard makes the file when
// its first screen is set up).
TNewCareerResult FinishNewCareer(const TNewCareer& career);
