#pragma once
// What the text placeholders, match reports and incidents need from parts of
// the game that sit elsewhere: the career's program-wide values and the
// persons, clubs and nations. Each is a small interface whose
// default answers are harmless (0, empty text, nothing done); the owning
// layer installs the real one with the matching Set... function, and tests
// install fakes. Passing nullptr restores the default.
#include "app/datetime.h"

#include <string>

// The open career's program-wide values.
class ICareerState {
public:
    virtual ~ICareerState() = default;
    // True while a career database is open.
    virtual bool CareerOpen() { return false; }
    virtual int PlayerId() { return 0; }
    virtual int PlayerClubId() { return 0; }
    // The game date.
    virtual TDateTime GameDate() { return TDateTime::FromDate(2008, 6, 1); }
    // The year a new career starts in.
    virtual int StartYear() { return 2008; }
    // The program clock in milliseconds.
    virtual long long Millisecs() { return 0; }
    // The chosen language's folder name below "Languages/".
    virtual std::string Language() { return "en"; }
    // The code of the user's currency option.
    virtual std::string CurrencyCode() { return "GBP"; }
};

// Persons, clubs and nations as the texts name them.
class ICareerPeople {
public:
    virtual ~ICareerPeople() = default;
    virtual bool PersonExists(int personId) { return false; }
    // A person's full, first and known name; "" when there is no such person.
    virtual std::string FullName(int personId) { return {}; }
    virtual std::string FirstName(int personId) { return {}; }
    virtual std::string KnownName(int personId) { return {}; }
    // The known name, else (lastOnly) the last name, else first and last.
    virtual std::string PersonName(int personId, int lastOnly) { return {}; }
    virtual int Nationality(int personId) { return 0; }
    // A nation's name (shortName 1: its short name).
    virtual std::string NationName(int nationId, int shortName) { return {}; }
    // A club's short name, its name when the short name is empty.
    virtual std::string ClubShortName(int clubId) { return {}; }
    virtual int ClubNation(int clubId) { return 0; }
    virtual int RivalClub1(int clubId) { return 0; }
    // The club's manager (classification 1 or 2) and a nation's coach; 0 none.
    virtual int ClubManagerId(int clubId) { return 0; }
    virtual int NationalCoachId(int nationId) { return 0; }
    // A random teammate's name at the person's club (or loan club).
    virtual std::string RandomTeammateName(int personId, int clubId) { return {}; }
    // A random last name of the nation.
    virtual std::string RandomLastName(int nationId) { return {}; }
    // personstatsleague value of the user ("goals", "yellows", ...).
    virtual int LeagueStat(int personId, const std::string& column) { return 0; }
    // Person values the write-up reads: "position", "favouriteclub", "dislikedclub".
    virtual int PersonValue(int personId, const std::string& column) { return 0; }
    // Appearances (started + sub) for the present club (level 0) or the
    // national team (level 1).
    virtual int Appearances(int personId, int level) { return 0; }
    // How many of the shop item the user owns.
    virtual int ShopItemOwned(int itemId) { return 0; }
    // True when the user is married.
    virtual bool Married() { return false; }
};

void SetCareerState(ICareerState* state);
void SetCareerPeople(ICareerPeople* people);
ICareerState& CareerState();
ICareerPeople& CareerPeople();
