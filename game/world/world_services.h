#pragma once
// World access as the data model reaches it through TWorldPort: the model
// sits below this layer. The season loop adds the entrant count
// (TSeasonWorldServices); the composition root installs that one.
#include "game/ports.h"

class TWorldServices : public TWorldPort {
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

    void SelectPerson(int id, int kind, int tableFlag) override;
    // Leaves TFixture::list as it was.
    std::optional<TDateTime> GetClubsNextFixtureDate(int clubId) override;
    std::string GetRandomName(const std::string& kind, int nationality) override;

    std::string GetPersonName(int personId, int lastOnly) override;
    int ChooseSquadNumber(int personId, int clubId) override;
    void RefreshSquadStatus(int clubId) override;

    // Persons' names for the text placeholders of match reports, incidents
    // and news, asked of the career database (career_people.cpp).
    bool PersonExists(int personId) override;
    std::string FullName(int personId) override;
    std::string FirstName(int personId) override;
    std::string KnownName(int personId) override;
    int Nationality(int personId) override;
    std::string RandomLastName(int nationId) override;
};

// Makes the program's one TWorldServices the world port. The composition
// root installs the season's version over it.
void InstallWorldServices();
