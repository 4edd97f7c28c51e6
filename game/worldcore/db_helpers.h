#pragma once
// Typed reads and writes of single values in the open career database `db`.
//
// Table and column names must be on the fixed lists of db_names.h (or be a
// per-competition table); any other name is refused with a log line and
// reads as 0 / 0.0 / "" and writes nothing. Ids and values are bound, never
// pasted into the SQL.
//
// Readers take the column first, writers the table first.
#include <string>
#include <string_view>
#include <vector>

// The column of the row with that id. An id below 1, a missing row, a NULL
// value, a missing column or a failing statement all give 0, 0.0 or "".
// An integer is the whole part of the stored value (3.7 reads as 3).
int GetDatabaseInt(std::string_view column, std::string_view table, int id);
float GetDatabaseFloat(std::string_view column, std::string_view table, int id);
std::string GetDatabaseString(std::string_view column, std::string_view table, int id);

// Writes one value into the row with that id (a negative id matches no row).
// Id 0 writes nothing: writing every row of a table takes the AllRows forms
// below. The write nests inside a transaction the caller has open and
// commits by itself otherwise. Returns 0, or SQLite's code when it failed.
int UpdateDatabaseInt(std::string_view table, std::string_view column, int value, int id);
int UpdateDatabaseFloat(std::string_view table, std::string_view column, float value, int id);
int UpdateDatabaseString(std::string_view table, std::string_view column, std::string_view value, int id);

// The same value into every row of the table.
int UpdateDatabaseIntAllRows(std::string_view table, std::string_view column, int value);
int UpdateDatabaseFloatAllRows(std::string_view table, std::string_view column, float value);
int UpdateDatabaseStringAllRows(std::string_view table, std::string_view column, std::string_view value);

// Whether the open career has a table of that name (bound, never pasted).
bool DatabaseHasTable(std::string_view name);

// The highest id of the table plus 1; 1 for an empty or unknown table.
int GetNextId(std::string_view table);

// Ids as a JSON array ("[1,2,3]"), bound as one value where SQL reads a
// list with json_each.
std::string DbIdList(const std::vector<int>& ids);

// The value a 4-byte float is stored as: the double of its shortest decimal
// text, so 18.288f is stored as 18.288 and reads back as the same float.
double DbFloat(float value);
