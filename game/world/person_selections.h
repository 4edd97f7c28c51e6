#pragma once
// Persons loaded into TPerson::list: one person, a club's squad, the best
// players of a nationality, a person of the search, the managers; and the
// id of a new person row.
#include "game/model/person.h"

#include <vector>

// What SelectPerson loads.
namespace PersonSelect {
constexpr int ById = 0;          // the person with that id
constexpr int ClubSquad = 1;     // the club's players not lent out, and those lent to it
constexpr int BestOfNation = 2;  // the best 250 players of a nationality, best first
} // namespace PersonSelect

// Empties TPerson::list (making it when needed) and loads persons in row
// order. quick != 0 reads the match day's quick rows (TakeQuickPersonSnapshot)
// and builds light persons without their health, contract and statistics;
// full persons get them. The quick rows have no nationality, so a nation's
// best load nobody quickly, and a connection whose rows were never taken
// loads nobody. Returns the person in mode ById (nullptr when none), else
// nullptr: the squad is the list.
TPerson::Ptr SelectPerson(int id, int mode, int quick);
// Reads the quick values of every person (one query, in id order) for the
// quick loads of a match day; they stay as read until the next call.
void TakeQuickPersonSnapshot();
// The same for the squads of these clubs only (the quick loads a match day
// expects); a quick load of anything else reads its rows when it comes.
void TakeQuickSquadSnapshot(const std::vector<int>& clubs);
// For a match day that loads nobody quickly: the rows are taken by the
// first quick load, if one comes, instead of now.
void DeferQuickPersonSnapshot();
// Appends the full person of that id (no extra tables). Returns 0.
int SelectSearchPerson(int id);
// Empties TPerson::list and loads every manager and player-manager, only the
// simulated ones and only those without a club when asked. Returns 0.
int SelectCoaches(int simulatedOnly, int unattachedOnly);
// The highest person id plus 1 (1 for none).
int GetNextPersonID();
