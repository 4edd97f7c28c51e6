#pragma once
// The life rules behind the data model's ports: relationship changes asked
// by clubs and squads, whether the user is married, and incident answers'
// relationship and confidence changes. TLifeWorldServices adds the life rules
// to the world layer's version, so the layers above derive from it.
#include "game/model/incident.h"
#include "game/world/world_services.h"

class TLifeWorldServices : public TWorldServices {
public:
    void UpdateRelationship(int relation, float change) override;
    bool Married() override;
};

class TLifeIncidentCareer : public IIncidentCareer {
public:
    // The user's averages, caps and world ranking value, read from his
    // person in the open career.
    double AverageRatingClub() override;
    double AverageRatingInternational() override;
    int InternationalCaps() override;
    float GlobalRank() override;
    void UpdateRelationship(int row, int amount) override;
    void UpdateConfidence(int amount) override;
};

// InstallWorldServices, then the program's one version of each class above.
void InstallLifeServices();
