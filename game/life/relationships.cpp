/*
 * Carries each change of a relationship from the request to its consequences. UpdateRelationship
 * reads the old value, lets the row's own rule scale or cancel the change, stores the result, and
 * then compares old and new to decide on tips and end events. The personality distances behind the
 * scaling are worked out from the person table on each call. endEvents may call UpdateRelationship
 * again, which works because the new value is already stored by then.
 */
#include "game/life/relationships.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/life/confidence.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/message_tip.h"
#include "game/model/sponsor.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_adjust.h"
#include "game/world/person_queries.h"

#include <cmath>
#include <string>

namespace {

struct TPersonality {
    float ego = 0, intelligence = 0, flamboyance = 0;
};

TPersonality personality(int personId)
{
    return {GetDatabaseFloat("ego", "person", personId), GetDatabaseFloat("intelligence", "person", personId),
            GetDatabaseFloat("flamboyance", "person", personId)};
}

int distance(const TPersonality& a, const TPersonality& b)
{
    // Traits 80, 60, 40 against 50, 70, 90 differ by 30, 10 and 50, which gives 90 / 3 = 30; for
    // the boss that is still below the mild limit.
    return static_cast<int>((std::fabs(a.ego - b.ego) + std::fabs(a.intelligence - b.intelligence) +
                             std::fabs(a.flamboyance - b.flamboyance)) /
                            3.0f);
}

// A clash scales gains down and losses up, once.
float scaleByClash(float change, bool strong, bool mild)
{
    // Strong is tested first because callers pass overlapping conditions: a boss clash of 70 is
    // above both 66 and 33. A change of 4 then becomes 2, and -4 becomes -8.
    if (strong) return change > 0 ? change * 0.5f : change < 0 ? change * 2.0f : change;
    if (mild) return change > 0 ? change * 0.75f : change < 0 ? change * 1.5f : change;
    return change;
}

// lang-keys
const char* lowTip(int id)
{
    switch (id) {
    case Relation::Boss: return "CMESSAGETIP_RELATIONLOW_BOSS";
    case Relation::Team: return "CMESSAGETIP_RELATIONLOW_TEAM";
    case Relation::Fans: return "CMESSAGETIP_RELATIONLOW_FANS";
    case Relation::Sponsors: return "CMESSAGETIP_RELATIONLOW_SPONSORS";
    case Relation::Family: return "CMESSAGETIP_RELATIONLOW_FAMILY";
    case Relation::Friends: return "CMESSAGETIP_RELATIONLOW_FRIENDS";
    case Relation::Girlfriend: return "CMESSAGETIP_RELATIONLOW_GIRLFRIEND";
    case Relation::Media: return "CMESSAGETIP_RELATIONLOW_MEDIA";
    // The national boss, children and lifestyle rows have no tip, so the caller must test for
    // null.
    default: return nullptr;
    }
}

// Runs after the 0 has been stored, so whatever it calls already reads the relationship as over.
// Rows without a case here end silently.
void endEvents(int id)
{
    TScreensPort& ui = Screens();
    switch (id) {
    case Relation::Boss: {
        if (PlayerClass != 0) return;
        // Already listed (1) or retiring (4): the boss has nothing left to do.
        const int listed = GetDatabaseInt("transferlisted", "personcontract", PlayerId);
        if (listed == 0 || listed == 2 || listed == 3) {
            UpdateDatabaseInt("personcontract", "transferlisted", 1, PlayerId);
            ui.DoMessage("CMESSAGE_RELATIONEND_BOSS", "", "", 0);
        }
        return;
    }
    case Relation::Sponsors:
        ui.DoMessage("CMESSAGE_RELATIONEND_SPONSORS", "", "", 0);
        TSponsor::CancelRandomContract();
        TSponsor::SetRelationship(10.0f);
        return;
    case Relation::Girlfriend:
        if (GetNoofChildren() > 0) {
            ui.DoMessage("CMESSAGE_RELATIONEND_GIRLFRIENDWITHCHILDREN", "", "", 0);
            // This re-enters UpdateRelationship, but the children row has no end event of its own,
            // so the nesting stops there.
            UpdateRelationship(Relation::Children, -10.0f, 0, 0);
        } else {
            ui.DoMessage("CMESSAGE_RELATIONEND_GIRLFRIEND", "", "", 0);
        }
        ui.CheckGirlfriendSpendSlider();
        return;
    default: return;
    }
}

} // namespace

float GetRelationship(int id)
{
    return GetDatabaseFloat("relationship", "relations", id);
}

int UpdateRelationship(int id, float change, int skipEndEvents, int skipTeamClash)
{
    AppLog("UpdateRelationship:" + std::to_string(id));
    // Kept for the whole call: the tests further down compare it with the new value, so they react
    // to crossing a limit and not to staying beyond it.
    const float old = GetRelationship(id);
    switch (id) {
    case Relation::Boss: {
        const int club = GetCurrentClubId();
        const int clash = GetPersonalityClash(PlayerId, GetManagerId(club, 0));
        AppLog("Player To Boss Personality Clash: " + std::to_string(clash));
        change = scaleByClash(change, clash > 66, clash > 33);
        // A cancelled change does not leave the function: the value is still clamped and stored,
        // and the confidence is still recomputed.
        if (club == 0) change = 0;
        break;
    }
    case Relation::Team:
        if (skipTeamClash == 0) {
            const int clash = GetPlayerToTeamPersonalityClash(PlayerId, GetCurrentClubId());
            AppLog("Player To Team Personality Clash: " + std::to_string(clash));
            change = scaleByClash(change, clash >= 51, clash > 25);
        }
        if (PlayerClubId == 0) change = 0;
        break;
    case Relation::Fans:
        if (PlayerClubId == 0) change = 0;
        break;
    case Relation::Sponsors:
    case Relation::Girlfriend:
        // A relationship at nothing starts again only with a big gesture.
        if (old <= 0 && change < 50) return 0;
        break;
    case Relation::Children:
        if (GetNoofChildren() < 1) change = 0;
        break;
    default: break;
    }
    AppLog("Relationship affect: " + std::to_string(change));

    float value = old + change;
    ValidateMinMaxFloat(value, 0.0f, 100.0f);
    // The cast cuts off the fraction, so 99.9 counts as 99 and earns nothing yet.
    CheckAchievementRelationship(id, static_cast<int>(value));
    // No value between 0 and 1 is ever stored. A fall from 1.5 by 0.9 leaves 0.6, which becomes 0
    // and so ends the relationship.
    if (value < 1) value = 0;
    UpdateDatabaseFloat("relations", "relationship", value, id);
    Screens().UpdateRelationProgressBars();

    // Going from 21 to 19 shows the tip, going on from 19 to 15 does not. The tips for boss, team
    // and fans also need PlayerClass 0.
    if (old >= 20 && value < 20) {
        const bool clubRow = id == Relation::Boss || id == Relation::Team || id == Relation::Fans;
        if (const char* tip = lowTip(id); tip && (!clubRow || PlayerClass == 0)) TMessageTip::DoTip(tip);
    }
    if (id == Relation::Girlfriend && old <= 0 && value > 0) Screens().CheckGirlfriendSpendSlider();
    // Needs an old value above 0, so the end is played once and not again for each later loss.
    if (skipEndEvents == 0 && old > 0 && value <= 0) endEvents(id);

    // A colder private life lowers the cap on confidence.
    UpdateConfidence(0);
    return 0;
}

int GetPersonalityClash(int personA, int personB)
{
    return distance(personality(personA), personality(personB));
}

// The average takes in every matching row of the club, including the person's own when he is one
// of its players.
int GetPlayerToTeamPersonalityClash(int personId, int clubId)
{
    const TPersonality person = personality(personId);
    TPersonality sum;
    int count = 0;
    TStatement st =
        db.Prepare("SELECT ego, intelligence, flamboyance FROM person WHERE club = ? AND classification = 1", clubId);
    while (st.Next()) {
        sum.ego += static_cast<float>(st.Double(0));
        sum.intelligence += static_cast<float>(st.Double(1));
        sum.flamboyance += static_cast<float>(st.Double(2));
        ++count;
    }
    // A total of 0 is raised to 1. With no players at all, the average is therefore 1 for each
    // trait, and a person with 60 in all three gets a distance of 59.
    for (float* s : {&sum.ego, &sum.intelligence, &sum.flamboyance})
        if (!(*s > 0)) *s = 1;
    if (count == 0) count = 1;
    const TPersonality average{sum.ego / count, sum.intelligence / count, sum.flamboyance / count};
    return distance(person, average);
}

int CheckAchievementRelationship(int id, int value)
{
    // UpdateRelationship calls this for each change that leaves the value at 100, so the same
    // achievement can be checked many times.
    if (value < 100) return 0;
    int achievement = 0;
    switch (id) {
    case Relation::Boss: achievement = 37; break;
    case Relation::Team: achievement = 38; break;
    case Relation::Fans: achievement = 39; break;
    case Relation::Sponsors: achievement = 40; break;
    // The numbers do not follow the relation ids from here on: media is 41 and family 42, so they
    // cannot be computed from the id.
    case Relation::Media: achievement = 41; break;
    case Relation::Family: achievement = 42; break;
    case Relation::Friends: achievement = 43; break;
    case Relation::NationalBoss: achievement = 44; break;
    default: return 0;
    }
    TAchievement::CheckAchievement(achievement);
    return 0;
}

int Married()
{
    return GetDatabaseInt("details", "relations", Relation::Girlfriend) == 1 ? 1 : 0;
}

int GetNoofChildren()
{
    return GetDatabaseInt("details", "relations", Relation::Children);
}
