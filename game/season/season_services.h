#pragma once
// The season loop's answer to the world port: entrant counts for the data
// model.
#include "game/life/life_services.h"

class TSeasonWorldServices : public TLifeWorldServices {
public:
    int GetNoofTeamsInRound(int competitionId, int keepList) override;
};

// InstallLifeServices (the world's with the life rules), then the program's
// one TSeasonWorldServices.
void InstallSeasonServices();
