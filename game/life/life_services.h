#pragma once
// The life rules behind the data model's ports: relationship changes asked
// by clubs and squads, incident answers' relationship and confidence
// changes and whether the user is married. Each class adds the
// life rules to the world layer's version, so the layers above derive from
// these.
#include "game/model/incident.h"
#include "game/world/career_people.h"
#include "game/world/world_services.h"

class TLifeSquadServices : public TWorldSquadServices {
public:
    void UpdateRelationship(int relation, float change) override;
};

class TLifeCareerPeople : public TWorldCareerPeople {
public:
    bool Married() override;
};

class TLifeIncidentCareer : public IIncidentCareer {
public:
    void UpdateRelationship(int row, int amount) override;
    void UpdateConfidence(int amount) override;
};

// InstallWorldServices, then the program's one version of each class above.
void InstallLifeServices();
