#pragma once
// World data access as the data model reaches it: the model sits below this
// layer and calls through TModelWorldServices. Start-up (and tests) install
// this version with InstallWorldServices. Operations built by other parts of
// the world layer are added here as they arrive; until then the null
// version's answers stand.
#include "game/model/career_services.h"
#include "game/model/model_services.h"
#include "game/model/squad_services.h"

class TWorldServices : public TModelWorldServices {
public:
    std::string GetClubNameFromId(int teamId, int shortName) override;
    float GetLatitude(int clubId) override;
    float GetLongitude(int clubId) override;
    std::string GetStringFixtureWinner(int competitionId, int fixtureId, int level, int shortName) override;
    int GetNextCompetitionId(int competitionId) override;
    int GetPrevCompetitionId(int competitionId) override;
    int GetPrevLeagueContinuationCompetitionId(int competitionId) override;
    int GetTopDivisionByNationId(int nationId) override;
    void SelectCompetitionsAll(int simulatedOnly) override;
    void SelectFixtures(int competitionId, int round, int year, int month, int day, int clear, int result) override;
    void SelectLeagueTable(int competitionId, int group, int clear) override;
};

// What clubs and player generation ask of world access. The rest of
// TSquadServices belongs to the layers above, which derive from this class.
class TWorldSquadServices : public TSquadServices {
public:
    void SelectPerson(int id, int kind, int tableFlag) override;
    // Leaves TFixture::list as it was.
    std::optional<TDateTime> GetClubsNextFixtureDate(int clubId) override;
    std::string GetRandomName(const std::string& kind, int nationality) override;
};

// What the career's records ask of world access; the layers above derive
// from this class for the rest of TCareerServices.
class TWorldCareerServices : public TCareerServices {
public:
    std::string GetPersonName(int personId, int lastOnly) override;
    int ChooseSquadNumber(int personId, int clubId) override;
    void RefreshSquadStatus(int clubId) override;
};

// Makes the program's one TWorldServices, TWorldSquadServices,
// TWorldCareerServices and TWorldCareerPeople the model's world, squad and
// career services and the placeholders' persons. Layers above install their
// derived versions after this.
void InstallWorldServices();
