#pragma once
// Saving and loading the open career, the simulated part of a new career's
// world, and the backup taken when the user quits.
#include <string>
#include <vector>

// Writes the game date, the fixtures flags, the version and the user's
// options into gamedata and gameoptions. Nothing when no career is open
// (dbGame "TVL4.db"). Returns 0.
int SaveGame();

enum class TLoadResult {
    Loaded,
    Missing,   // no such file (after one wait)
    Damaged,   // failed its integrity check; the backup was not restored
    InUse,     // locked by another program (another running game)
};

// Milliseconds LoadGame waits once for a career file that is not there yet
// (3000; tests set 0).
extern int gCareerFileWait;

// Opens the career named by dbGame, checks it and restores its state. When
// the check fails and a sound backup exists, Screens().OfferBackup asks
// whether to restore it. Returns 1 when loaded, 0 otherwise.
int LoadGame();
// The same with the reason.
TLoadResult LoadCareer();

// Replaces the career's file with its backup (the damaged file is kept as
// "Save/<name>.damaged"). Returns 0 or SQLite's code.
int RestoreBackup(const std::string& name);

// Marks the simulated nations, clubs, persons and competitions of a new
// career: the chosen nations with their clubs and competitions (small clubs
// left out when simulateAllClubs is 0), their continents' club
// competitions, every national-team competition and the user. Returns 0.
int DoLeagueElimination(const std::vector<int>& includeNations, int simulateAllClubs);

// Copies the open career to "Save/" + dbGame + ".bak" (a consistent copy
// through SQLite's backup API). Returns 0 or SQLite's code.
int BackupSaveFile();

// The fixed corrections applied to a loaded career: read from the data
// folder's "Database/Corrections.txt". Returns 0.
int DoDatabaseChecks();
