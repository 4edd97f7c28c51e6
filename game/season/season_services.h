#pragma once
// The season loop's answers to the seams below it: entrant counts for the
// data model, the run-once list and the place loaders for fixture
// generation. Layers above derive from these classes for the rest (the day
// loop's progress bar, the match day's catch-up).
#include "game/season/season_seams.h"
#include "game/life/life_services.h"

class TSeasonWorldServices : public TLifeWorldServices {
public:
    int GetNoofTeamsInRound(int competitionId, int keepList) override;
};

class TSeasonLoopSeams : public TSeasonSeams {
public:
    int CompInRunOnceList(int compId) override;
    void SelectPromotionPlacesByPromotionToId(int compId) override;
};

// InstallLifeServices (the world's with the life rules), then the program's
// one TSeasonWorldServices and TSeasonLoopSeams.
void InstallSeasonServices();
