/*
 * Looks up a person by id (existence, names, nationality) and a last name by nation, with
 * PersonExists and FirstName querying the person table here and the rest going through shared
 * helper functions.
 */
#include "game/world/career_people.h"

#include "app/sqliter.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_queries.h"

bool TWorldServices::PersonExists(int personId)
{
    TStatement st = db.Prepare("SELECT id FROM person WHERE id = ?", personId);
    return st.Ok() && st.Next();
}

std::string TWorldServices::FullName(int personId) { return GetPersonName(personId, 0); }

std::string TWorldServices::FirstName(int personId)
{
    // The known name when there is one, else the first name, else the last.
    TStatement st = db.Prepare("SELECT firstname, lastname, knownname FROM person WHERE id = ?", personId);
    if (!st.Ok() || !st.Next()) return {};
    const std::string first = st.Text(0), last = st.Text(1), known = st.Text(2);
    // A single space and the text None count as no known name; an empty first name then gives the
    // last name.
    if (!known.empty() && known != " " && known != "None") return known;
    return first.empty() ? last : first;
}

std::string TWorldServices::KnownName(int personId) { return GetPersonName(personId, 1); }

int TWorldServices::Nationality(int personId) { return GetDatabaseInt("nationality", "person", personId); }

std::string TWorldServices::RandomLastName(int nationId) { return GetRandomName("lastname", nationId); }
