#pragma once
// Read-only questions about one person, asked of the career database
// without loading him: dates, statistics texts, abilities, display name,
// the user's current club, a team's manager, and random names for new
// persons.
#include "app/datetime.h"
#include "app/sqliter.h"

#include <string>
#include <vector>

// Which of a person's dates.
namespace PersonDate {
constexpr int Birth = 1;
constexpr int ContractStart = 2;
constexpr int ContractEnd = 3;
constexpr int JoinedClub = 4;
} // namespace PersonDate

// The date (all fields 0 for another kind, a missing person or a date never
// set, whose stored year is below 2).
TDateTime GetPersonDate(int personId, int kind);
// Fourteen texts of a statistics row (kind 0 league, 1 cup, 2 continental,
// 3 international, 4 club career): label, appearances, substitute
// appearances, goals, hat-tricks, tackles, passes, shots, assists, man of
// the match, yellows, reds, the form line "f0-f1-f2-f3-f4" and the average
// rating cut to one decimal ("0.0" without appearances). Empty without a row.
std::vector<std::string> GetPlayerStats(int personId, int kind);
// An ability for the profile bars, index 1..20 (16 playing abilities,
// potential, consistency, aggression, determination): above 99 gives 100,
// else the whole part; another index gives 0.
int GetPersonAbilityData(int personId, int index);
// A random stored name ("firstname" or "lastname") of the nationality; when
// it has none, of another nationality drawn at random. After a bounded
// number of draws without a name (or for another column) the empty text,
// with a log line.
std::string GetRandomName(const std::string& column, int nationality);
// The known name when there is one (not empty, " " or "None"), else the last
// name when lastOnly and present, else first and last name.
std::string GetPersonName(int personId, int lastOnly);
// The club the user's footballer plays for now: his loan club while on loan.
int GetCurrentClubId();
// The club's manager (classification 1 or 2) or, national, the nation's
// coach; the last row counts; 0 when none.
int GetManagerId(int teamId, int national);
// A person's coaching rating: his sixteen playing abilities and his keeper
// coaching averaged, cut to a whole number.
int GetCoachingRating(int personId);

// Writes the world ranks the person store holds for the persons a query
// lists (their ids in its first column) into their rows, so SQL may sort
// them by rank.
void FoldRanksOf(TStatement ids);
// The same for the persons of a club.
void FoldRanksOfClub(int clubId);
