#include "game/world/career_people.h"

#include "app/sqliter.h"
#include "game/world/core/db_helpers.h"
#include "game/world/person_queries.h"

bool TWorldCareerPeople::PersonExists(int personId)
{
    TStatement st = db.Prepare("SELECT id FROM person WHERE id = ?", personId);
    return st.Ok() && st.Next();
}

std::string TWorldCareerPeople::FullName(int personId) { return GetPersonName(personId, 0); }

std::string TWorldCareerPeople::FirstName(int personId)
{
    // The known name when there is one, else the first name, else the last.
    TStatement st = db.Prepare("SELECT firstname, lastname, knownname FROM person WHERE id = ?", personId);
    if (!st.Ok() || !st.Next()) return {};
    const std::string first = st.Text(0), last = st.Text(1), known = st.Text(2);
    if (!known.empty() && known != " " && known != "None") return known;
    return first.empty() ? last : first;
}

std::string TWorldCareerPeople::KnownName(int personId) { return GetPersonName(personId, 1); }

int TWorldCareerPeople::Nationality(int personId) { return GetDatabaseInt("nationality", "person", personId); }

std::string TWorldCareerPeople::RandomLastName(int nationId) { return GetRandomName("lastname", nationId); }
