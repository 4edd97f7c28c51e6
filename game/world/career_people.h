#pragma once
// Persons' names for the text placeholders of match reports, incidents and
// news, asked of the career database. Whether the user is married is a
// career-screen rule: the screens derive from this class for it.
#include "game/model/career_seams.h"

class TWorldCareerPeople : public ICareerPeople {
public:
    bool PersonExists(int personId) override;
    std::string FullName(int personId) override;
    std::string FirstName(int personId) override;
    std::string KnownName(int personId) override;
    int Nationality(int personId) override;
    std::string RandomLastName(int nationId) override;
};
