#pragma once
// How the world's people age and renew: the ages of the club players, the
// free agents by age, and the persons that came and went since a mark.
#include <array>
#include <string>

struct TPopulationFigures {
    int persons = 0;       // every person of the world
    int clubPlayers = 0;   // players (classification 0) with a club
    double meanAge = 0;    // of the club players, in years on the game date
    double under21 = 0;    // share of the club players younger than 21, per cent
    double over33 = 0;     // share of the club players 33 and older, per cent
    // Simulated players without a club: under 21, 21-26, 27-32, 33 and over.
    std::array<int, 4> freeAgents{};
    int generated = 0;     // persons made since the mark
    int retired = 0;       // persons gone since the mark, and players who became managers

    // "club players 8123, mean age 26.4, under 21 12.3 %, 33 and over 9.8 %; persons 10530 (generated 512,
    // retired 498 since ...); free agents by age: ..."
    std::string Line(const std::string& since) const;
};

// Remembers the persons there are now (a temporary table of this
// connection), so that PopulationFigures counts those made and gone since.
void MarkPopulation();
TPopulationFigures PopulationFigures();
