#pragma once
// The competitions of the world as objects in TCompetition::list. Each
// selection empties the list first and appends the selected rows in table
// order; the links between competitions are in
// game/worldcore/competition_links.h.

// Every competition, or (simulatedOnly) those with simulate = 1.
int SelectCompetitionsAll(int simulatedOnly);
// The competitions in play whose draw is complete: a fixture table with at
// least one row and no unplayed first match between two open slots.
int SelectCompetitionsByCreation();
// The continental club competitions based on the continent.
int SelectClubCompetitionsByContinentId(int continentId, int simulatedOnly);
