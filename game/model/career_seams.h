#pragma once
// What the text placeholders need of persons before world access can load
// them: a person's names and nationality, a random last name of a nation,
// and whether the user is married (a career-screen rule). The default
// answers "no such person", "" and false; world access and the screens
// install the real one with SetCareerPeople, tests install fakes. Passing
// nullptr restores the default.
#include <string>

class ICareerPeople {
public:
    virtual ~ICareerPeople() = default;
    virtual bool PersonExists(int personId) { return false; }
    // A person's full, first and known name.
    virtual std::string FullName(int personId) { return {}; }
    virtual std::string FirstName(int personId) { return {}; }
    virtual std::string KnownName(int personId) { return {}; }
    virtual int Nationality(int personId) { return 0; }
    // A random last name of the nation.
    virtual std::string RandomLastName(int nationId) { return {}; }
    // True when the user is married.
    virtual bool Married() { return false; }
};

void SetCareerPeople(ICareerPeople* people);
ICareerPeople& CareerPeople();
