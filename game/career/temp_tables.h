#pragma once
// The temporary lookup tables of the open database (gone when it closes).

// tempclub: id, name, strength, nation and simulate of every club, indexed
// by (id, nation). Made again when it exists. Returns 0.
int CreateTempClubTable();
// tempclub and tempperson (simulated persons). Returns 0.
int CreateTempTables();
