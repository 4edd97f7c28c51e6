#include "game/life/life_services.h"

#include "game/life/confidence.h"
#include "game/life/relationships.h"

void TLifeWorldServices::UpdateRelationship(int relation, float change)
{
    ::UpdateRelationship(relation, change, 0, 0);
}

bool TLifeWorldServices::Married()
{
    return ::Married() == 1;
}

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
    SetWorld(&world);
    SetIncidentCareer(&incidents);
}
