#pragma once
// Table and column names that may appear in SQL built by the typed helpers.
// Names come only from these fixed lists (or from integers, for the
// per-competition tables), never from text read at run time, so a name can
// neither break a statement nor smuggle one in. A column added to a career
// table later must be added to the list in db_names.cpp as well.
#include <string>
#include <string_view>

// A table of the world or career database: a listed name, or "fixtures" /
// "league" followed by a competition id (decimal, no leading zero).
bool IsKnownTable(std::string_view table);
// A column of any listed table.
bool IsKnownColumn(std::string_view column);

// The per-competition tables: "fixtures12", "league12".
std::string FixturesTableName(int competitionId);
std::string LeagueTableName(int competitionId);

// A listed name in brackets ("[for]"), so that columns named like SQL words
// can be used. Brackets, unlike double quotes, never turn an unknown column
// into a text literal. Only call it on names that passed the checks above.
std::string QuoteName(std::string_view name);
