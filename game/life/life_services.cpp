/*
 * Connects the data model's ports to the open career's rows and to the free functions that hold
 * the relationship and confidence rules. The service classes keep no state of their own, so each
 * answer is read when it is asked for.
 */
#include "game/life/life_services.h"

#include "app/globals.h"
#include "game/life/confidence.h"
#include "game/life/relationships.h"
#include "game/model/person.h"
#include "game/worldcore/db_helpers.h"

namespace {

// The user's person as far as his averages need it: id and names.
TPerson UserPerson()
{
    // Only the id and names are filled in; the other fields keep their defaults, so this object
    // suits nothing but the averages.
    TPerson p;
    p.m_Id = PlayerId;
    p.m_FirstName = GetDatabaseString("firstname", "person", PlayerId);
    p.m_LastName = GetDatabaseString("lastname", "person", PlayerId);
    p.m_KnownName = GetDatabaseString("knownname", "person", PlayerId);
    return p;
}

} // namespace

void TLifeWorldServices::UpdateRelationship(int relation, float change)
{
    ::UpdateRelationship(relation, change, 0, 0);
}

bool TLifeWorldServices::Married()
{
    // Without the :: this would call the method itself, without end.
    return ::Married() == 1;
}

double TLifeIncidentCareer::AverageRatingClub() { return UserPerson().GetAverageRatingClub(); }

double TLifeIncidentCareer::AverageRatingInternational() { return UserPerson().GetAverageRatingInternational(); }

int TLifeIncidentCareer::InternationalCaps() { return GetDatabaseInt("intcaps", "person", PlayerId); }

float TLifeIncidentCareer::GlobalRank() { return GetDatabaseFloat("globalrankF", "person", PlayerId); }

void TLifeIncidentCareer::UpdateRelationship(int row, int amount)
{
    ::UpdateRelationship(row, static_cast<float>(amount), 0, 0);
}

void TLifeIncidentCareer::UpdateConfidence(int amount)
{
    ::UpdateConfidence(amount);
}

void InstallLifeServices()
{
    static TLifeWorldServices world;
    static TLifeIncidentCareer incidents;
    InstallWorldServices();
    // Comes after InstallWorldServices so that this world is the one that stays set.
    SetWorld(&world);
    SetIncidentCareer(&incidents);
}
