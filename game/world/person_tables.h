#pragma once
// The career's per-person tables: health, contract and the five statistics
// tables (one row per simulated person each), and the user's own career by
// club. Rows are written the first time the career meets a person; the
// season starts reset the statistics of their nation or continent.

// Statistics kinds, the index of the statistics tables.
namespace StatKind {
constexpr int League = 0;
constexpr int Cup = 1;
constexpr int Continental = 2;
constexpr int International = 3;
constexpr int Career = 4;
} // namespace StatKind

// Creates the seven per-person tables and the club-history table where they
// do not exist yet. Returns 0.
int CreatePersonTables();
// Creates the user's club-history table where it does not exist yet (run on
// every load). Returns 0.
int CreateTableClubHistory();
// Writes the seven rows of every simulated person not yet set up
// (modified = 0) in one transaction and stamps person.modified with the game
// date's day number: confidence 51..100, habits for adults other than the
// user, a contract as his club would offer it, statistics at zero. A second
// call the same day adds nothing. Returns 0.
int CreatePersonDataAll();
// Zeroes the league and cup statistics (not bans or yellow counts) of every
// person of the nation's clubs, at the start of its season. Returns 0.
int ResetMatchStatsLeague(int nationId);
// The same for the continental statistics of the continent's clubs.
int ResetMatchStatsContinent(int continentId);
