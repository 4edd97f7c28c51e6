#pragma once
// Debug mode: the shipped world (nations, their league divisions, clubs,
// kits and squads) written as the plain-text data files of the previous
// edition of the game, one value a line, in its scales and codes. The files
// go to the folder "TVL3" of the save folder: "Nations.dat", "Leagues.dat"
// and one file per nation with a domestic league. Plain files: ISO-8859-1,
// lines ending CR LF, replaced when present.
#include "game/model/kit.h"

#include <string>
#include <vector>

// Reads gAppLoc + "Database/TVL4.db" through a connection of its own, so a
// career open in `db` stays open and untouched, and the program-wide lists
// of nations, clubs and persons are as they were afterwards. The world file
// is opened read-only. Returns 0.
int ExportTVL3Data();

// Accented letters folded to plain ones (a fixed table); the rest unchanged.
std::string ReplaceAnsi(const std::string& text);

// --- The conversions to the old scales --------------------------------------

// Five lines: style, second shirt colour, first shirt colour, shorts, socks.
// A style above 14 and colours above 17 become 0; a plain (style 0) shirt
// has both shirt colours the first one.
std::vector<std::string> Tvl3KitLines(const TKit& kit);
// A skill 1..100 as 1..30: clamped to 3..90 and divided by 3, cut.
int Tvl3Skill(float value);
// 0 slim short, 1 medium, 2 tall; heavy (above 85 kg): 3, tall and heavy 4.
int Tvl3BuildClass(int height, int weight);
// Keeper 3, defenders 0, midfielders 1, attackers 2; -1 for another code
// (the caller draws one).
int Tvl3PositionClass(int position);
// The old hair and skin colour codes; -1 for a code without one.
int Tvl3HairClass(int hairCol);
int Tvl3SkinClass(int skinCol);
// The old climate code; an unknown climate reads as climate 0.
int Tvl3Climate(int climate);
// Years left on a contract ending in that year, counted from the career's
// start year, at least 1.
int Tvl3ContractYears(int endYear);
// The file name (without ".dat") of a nation: its stored name with folder
// separators and control characters replaced by "_", at most 200 bytes, so
// the file always lands inside the export folder.
std::string Tvl3FileName(const std::string& nationName);
