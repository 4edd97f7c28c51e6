#pragma once
// The per-competition tables of a career: "fixtures<id>" holds a
// competition's matches, "league<id>" its standings. Their names are built
// from the competition id alone. Every function works on the open career
// database `db`; a table that does not exist reads as empty.
#include "app/datetime.h"
#include "game/worldcore/db_names.h" // FixturesTableName, LeagueTableName

#include <optional>
#include <string>

// Drops and creates the competition's fixture table with its date and round
// indexes (their names carry the id, so every table has both).
int CreateFixturesTable(int compId);
// Drops and creates the competition's standings table.
int CreateLeagueTable(int compId);

// Highest round, 0 for an empty or missing table.
int GetNoofRounds(int compId);
// 1 when the team is home or away in some fixture.
int CheckFixturesForTeamParticipation(int compId, int teamId);
// 1 when some fixture has a round above round.
int CheckFixturesForAnotherRound(int compId, int round);
// Group of the team's home fixtures (the last one in table order), 0 when none.
int GetMyGroupNumber(int teamId, int compId);
// The earliest dated fixture; nothing when there is none.
std::optional<TDateTime> GetFirstFixtureDate(int compId);
// The latest dated fixture; mainLegsOnly 1 leaves replays out, 0 takes them
// in, any other value finds nothing.
std::optional<TDateTime> GetLastFixtureDate(int compId, int mainLegsOnly);
// The winner's name of a played fixture (more goals, then more penalties),
// else "<home> or <away>". Club names for level 0, nation names for level 1;
// shortName 1 the short names, 0 the full ones.
std::string GetStringFixtureWinner(int compId, int fixtureId, int level, int shortName);
// Goals of the first leg of the tie whose second leg is (round, homeTeam,
// awayTeam): the row with leg 1, the same round and the sides swapped.
struct TFirstLegRow {
    int id = 0;
    int result = 0;
    int score1 = 0; // goals of the first leg's home side (the second leg's away team)
    int score2 = 0;
};
std::optional<TFirstLegRow> FindFirstLegRow(int compId, int round, int homeTeam, int awayTeam);

// 1 when the standings or the fixture table has a row.
int CompetitionExists(int compId);
