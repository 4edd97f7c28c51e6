#pragma once
// World data access as the data model reaches it: the model sits below this
// layer and calls through TModelWorldServices. Start-up (and tests) install
// this version with InstallWorldServices. Operations built by other parts of
// the world layer are added here as they arrive; until then the null
// version's answers stand.
#include "game/model/model_services.h"

class TWorldServices : public TModelWorldServices {
public:
    std::string GetStringFixtureWinner(int competitionId, int fixtureId, int level, int shortName) override;
    int GetNextCompetitionId(int competitionId) override;
    int GetPrevCompetitionId(int competitionId) override;
    int GetPrevLeagueContinuationCompetitionId(int competitionId) override;
    int GetTopDivisionByNationId(int nationId) override;
    void SelectCompetitionsAll(int simulatedOnly) override;
    void SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result) override;
    void SelectLeagueTable(int competitionId, int group, int clear) override;
};

// Makes the program's one TWorldServices the model's world services.
void InstallWorldServices();
