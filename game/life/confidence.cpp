/*
 * Keeps the user's confidence under a cap taken from his relationships. A change is added to the
 * stored value, limited, stored and then shown, so the bar is drawn from what the database holds.
 */
#include "game/life/confidence.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "game/life/relationships.h"
#include "game/ports.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_adjust.h"

#include <algorithm>

float GetMaxConfidenceLevel()
{
    // Divided by three of the four on purpose: a warm private life lifts the
    // cap to 100 before every relationship is perfect.
    float cap = (GetRelationship(Relation::Fans) + GetRelationship(Relation::Family) +
                 GetRelationship(Relation::Friends) + GetRelationship(Relation::Girlfriend)) /
                3.0f;
    // The floor of 1 keeps the cap above the lower limit UpdateConfidence clamps to.
    ValidateMinMaxFloat(cap, 1.0f, 100.0f);
    return cap;
}

float UpdateConfidence(int change)
{
    float value = GetDatabaseFloat("confidence", "personhealth", PlayerId) + static_cast<float>(change);
    // The cap is worked out afresh, so a cooled relationship can lower confidence even when change
    // is positive: 60 + 5 under a cap of 50 stores 50.
    ValidateMinMaxFloat(value, 0.0f, GetMaxConfidenceLevel());
    UpdateDatabaseFloat("personhealth", "confidence", value, PlayerId);
    UpdateConfidenceProgressBar(PlayerId);
    return value;
}

std::string ConfidenceBarText(int personId)
{
    // The fraction is cut: 49.9 shows as 49%.
    const int c = static_cast<int>(GetDatabaseFloat("confidence", "personhealth", personId));
    std::string text = GetLocaleText("Confidence") + " " + std::to_string(c) + "%";
    if (personId == PlayerId) {
        const int cap = std::min(100, static_cast<int>(GetMaxConfidenceLevel()));
        text += " (" + GetLocaleText("tla_Maximum") + " " + std::to_string(cap) + "%)";
    }
    return text;
}

int UpdateConfidenceProgressBar(int personId)
{
    AppLog("GetConfidence:" + std::to_string(personId));
    const int c = static_cast<int>(GetDatabaseFloat("confidence", "personhealth", personId));
    Screens().ShowConfidence(personId, c, ConfidenceBarText(personId));
    return 0;
}
