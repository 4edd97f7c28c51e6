#pragma once
// Debug mode: every player of every club and every manager gets attributes
// drawn again by the generation rules of the data model, and every world
// rank is recomputed. The user's own footballer is never touched.

// With a career open (PlayerId set) the career database in `db` is worked
// on and stays open. Without one the shipped world database is not written:
// the tool works on a copy of it, gSaveLoc + "AutoStat/TVL4.db", through a
// connection of its own, and whatever `db` held stays as it was. Returns 0.
int AutoStatAll();

// The copy made when no career is open.
inline constexpr const char* kAutoStatWorldCopy = "AutoStat/TVL4.db";
