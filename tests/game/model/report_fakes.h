#pragma once
// A small made-up career for the placeholder, report and incident tests:
// the user (person 10) plays for club 1; person 20 manages the club and
// person 30 coaches the national team. Installed for one test by
// TReportWorld and removed again when it goes.
#include "game/model/career_seams.h"

#include <map>
#include <string>

class TFakeCareerState : public ICareerState {
public:
    bool open = true;
    int playerId = 10;
    int clubId = 1;
    TDateTime date = TDateTime::FromDate(2009, 3, 14);
    long long millis = 0;
    std::string language = "en";
    bool CareerOpen() override { return open; }
    int PlayerId() override { return playerId; }
    int PlayerClubId() override { return clubId; }
    TDateTime GameDate() override { return date; }
    long long Millisecs() override { return millis; }
    std::string Language() override { return language; }
};

class TFakePeople : public ICareerPeople {
public:
    struct Person {
        std::string first, last, known;
        int nationality = 0;
    };
    std::map<int, Person> persons{{10, {"Daniel", "Okafor", "Danny Okafor", 5}},
                                  {20, {"Harold", "Brenn", "Harry Brenn", 5}},
                                  {30, {"Miguel", "Soto", "Soto", 5}},
                                  {1234, {"Leo", "Varga", "", 5}},
                                  {1250, {"Sam", "Ide", "Sammy", 5}}};
    std::map<int, std::string> clubs{{1, "Rovers"}, {2, "Athletic"}};
    std::map<int, std::string> nations{{5, "Freedonia"}, {6, "Sylvania"}};
    std::map<std::string, int> stats{{"goals", 12}, {"yellows", 3}};
    std::map<int, int> owned;
    std::map<std::string, int> values; // person values of the user
    int manager = 20, coach = 30, rival = 0, appearances = 5;
    bool married = false;
    int teammateCalls = 0, lastNameCalls = 0;

    bool PersonExists(int id) override { return persons.count(id) > 0; }
    std::string FullName(int id) override { return get(id).first + " " + get(id).last; }
    std::string FirstName(int id) override { return get(id).first; }
    std::string KnownName(int id) override { return get(id).known.empty() ? get(id).last : get(id).known; }
    std::string PersonName(int id, int) override { return persons.count(id) ? KnownName(id) : ""; }
    int Nationality(int id) override { return get(id).nationality; }
    std::string NationName(int id, int) override { return nations.count(id) ? nations[id] : ""; }
    std::string ClubShortName(int id) override { return clubs.count(id) ? clubs[id] : ""; }
    int ClubNation(int) override { return 5; }
    int RivalClub1(int) override { return rival; }
    int ClubManagerId(int) override { return manager; }
    int NationalCoachId(int) override { return coach; }
    std::string RandomTeammateName(int, int) override { return "Teammate" + std::to_string(++teammateCalls); }
    std::string RandomLastName(int) override { return "Lastname" + std::to_string(++lastNameCalls); }
    int LeagueStat(int, const std::string& column) override { return stats.count(column) ? stats[column] : 0; }
    int PersonValue(int, const std::string& column) override { return values.count(column) ? values[column] : 0; }
    int Appearances(int, int) override { return appearances; }
    int ShopItemOwned(int item) override { return owned.count(item) ? owned[item] : 0; }
    bool Married() override { return married; }

private:
    const Person& get(int id) const
    {
        static const Person none;
        auto it = persons.find(id);
        return it == persons.end() ? none : it->second;
    }
};

// Installs the fakes for the lifetime of the object.
struct TReportWorld {
    TFakeCareerState state;
    TFakePeople people;
    TReportWorld()
    {
        SetCareerState(&state);
        SetCareerPeople(&people);
    }
    ~TReportWorld()
    {
        SetCareerState(nullptr);
        SetCareerPeople(nullptr);
    }
};
