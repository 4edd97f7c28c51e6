#pragma once
// The teams a generator draws: id, strength and the random number that
// orders a draw (1..1000, drawn with the game's generator as each team is
// read, in the order read). A placeholder team has id 0 (a club still to
// come) or a negative id (an open place).
#include <vector>

struct TDrawTeam {
    int id = 0;
    int strength = 0;
    int randNo = 0;
};

// A placeholder with a fresh random number.
TDrawTeam DummyTeam(int id);

// The clubs whose division (league) is the competition, in table order.
void AddClubsByDivision(std::vector<TDrawTeam>& teams, int compId);
// The clubs entered for the continental competition (continentalcompetition1),
// by nation, strongest first within a nation.
void AddClubsByContinentalComp1(std::vector<TDrawTeam>& teams, int compId);
// The clubs of the division that meet place code 101 (not in a running
// continental competition) or 107 (in one); other codes add nobody.
void AddClubsByCondition(std::vector<TDrawTeam>& teams, int compId, int placeCode);

// Strongest first, equal strengths kept in their order.
void SortByStrength(std::vector<TDrawTeam>& teams);
// Lowest random number first, equal numbers kept in their order.
void SortByRandNo(std::vector<TDrawTeam>& teams);
