#include "game/world/training.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/person.h"
#include "game/world/core/db_batch.h"
#include "game/world/core/db_helpers.h"
#include "game/world/core/player_value.h"
#include "game/world/person_selections.h"

#include <algorithm>
#include <utility>
#include <string>

namespace {

// Coaching value columns; the ability is the same name with "F".
const char* const kGrowthDays1to7[] = {"tackling", "shooting", "passing", "dribbling", "heading", "crossing",
                                       "setpiece"};
const char* const kGrowthDays9to17[] = {"control", "pace",  "acceleration", "strength", "stamina",
                                        "positioning", "vision", "flair", "weakfoot"};
const char* const kAllSixteen[] = {"tackling", "shooting", "passing",      "dribbling", "heading",  "crossing",
                                   "setpiece", "control",  "pace",         "acceleration", "strength", "stamina",
                                   "positioning", "vision", "flair",       "weakfoot"};
// Aged monthly in non-simulated persons (not the physical four).
const char* const kAgedAbilities[] = {"shooting", "tackling", "passing", "heading", "crossing", "dribbling",
                                      "setpiece", "weakfoot", "flair",   "control", "positioning", "vision"};

// The growth and its clamps in one pass; the clamps cover every simulated
// person, grown or not.
void Grow(const std::string& ability)
{
    const std::string f = ability + "F";
    const std::string grown = "(CASE WHEN classification = 0 AND id <> ?1 THEN " + f + " + ((0.00006667 * potentialF)"
                              "+(0.00006667 * determination)+(0.00006667 * " + ability + "))*20 ELSE " + f + " END)";
    // Both clamps with the growth worked out once per row (the column's
    // REAL affinity stores a clamped 1 or 100 as 1.0 or 100.0, as before).
    // Rows the growth and clamps leave as they are (an ability held at 100)
    // are not rewritten.
    const std::string clamped = "MAX(1, MIN(100, " + grown + "))";
    db.Execute("UPDATE person SET " + f + " = " + clamped + " WHERE simulate = 1 AND "
               "((classification = 0 AND id <> ?1) OR " + f + " < 1 OR " + f + " > 100) AND " + f + " IS NOT " +
                   clamped,
               PlayerId);
}

} // namespace

// w = weight - 60, h = (height - 160) * 2; integer divisions cut toward zero.
int GetMaxPace(int weight, int height)
{
    (void)height;
    return 125 - (weight - 60) / 2;
}
int GetMaxAcceleration(int weight, int height) { return 135 - (height - 160) * 2 / 3 - (weight - 60) / 2; }
int GetMaxStrength(int weight, int height) { return 40 + (height - 160) * 2 / 3 + (weight - 60) / 2; }

int DoTrainingHuman()
{
    AppLog("DoTrainingHuman");
    const int id = PlayerId;
    if (id <= 0) return 0; // no user: nothing of anyone changes
    {
        TDbBatch batch = TDbBatch::Join();
        const std::pair<const char*, float> drains[] = {{"paceF", cDailyPaceDrain},
                                                        {"accelerationF", cDailyAccelerationDrain},
                                                        {"strengthF", cDailyStrengthDrain},
                                                        {"staminaF", cDailyStaminaDrain}};
        for (const auto& [column, drain] : drains) {
            const std::string c = column;
            db.Execute("UPDATE person SET " + c + " = " + c + " - ? WHERE id = ?", DbFloat(drain), id);
            db.Execute("UPDATE person SET " + c + " = 1 WHERE " + c + " < 1 AND id = ?", id);
        }
        if (TDateTime::Conv_Date2Julian(dateGame) % 7 == 0) {
            db.Execute("UPDATE person SET determination = determination - 1 WHERE id = ?", id);
            db.Execute("UPDATE person SET determination = 1 WHERE determination < 1 AND id = ?", id);
        }
    }
    int weight = 0, height = 0, secondPosition = 0, foot = 0, position = 0;
    double side = 0, weakFoot = 0, positioning = 0;
    {
        TStatement st = db.Prepare("SELECT weight, height, side, weakfootF, foot, position, secondposition, "
                                   "positioningF FROM person WHERE id = ?",
                                   id);
        if (!st.Ok() || !st.Next()) return 0;
        weight = static_cast<int>(st.Double(0));
        height = static_cast<int>(st.Double(1));
        side = st.Double(2);
        weakFoot = st.Double(3);
        foot = st.Int(4);
        position = st.Int(5);
        secondPosition = st.Int(6);
        positioning = st.Double(7);
    }
    {
        TDbBatch batch = TDbBatch::Join();
        db.Execute("UPDATE person SET paceF = ? WHERE paceF > ? AND id = ?", GetMaxPace(weight, height),
                   GetMaxPace(weight, height), id);
        db.Execute("UPDATE person SET accelerationF = ? WHERE accelerationF > ? AND id = ?",
                   GetMaxAcceleration(weight, height), GetMaxAcceleration(weight, height), id);
        db.Execute("UPDATE person SET strengthF = ? WHERE strengthF > ? AND id = ?", GetMaxStrength(weight, height),
                   GetMaxStrength(weight, height), id);
    }
    if (side < 3 && weakFoot > 50) {
        const int s = static_cast<int>(side);
        const int wider = s == 2 ? (foot == 0 ? 4 : 5) : 3;
        UpdateDatabaseInt("person", "side", wider, id);
        TAchievement::CheckAchievement(49);
    } else if (side >= 3 && side <= 5 && weakFoot > 90) {
        UpdateDatabaseInt("person", "side", 6, id);
        TAchievement::CheckAchievement(50);
    }
    // An outfield player who reads the game well earns a second position;
    // the user picks it.
    if (secondPosition == 0 && position > 1 && positioning > 90) {
        Screens().SecondPosition();
        TAchievement::CheckAchievement(48);
    } else if (secondPosition != 0) {
        TAchievement::CheckAchievement(48);
    }
    return 0;
}

int DoTrainingAll()
{
    const int d = TDateTime::Conv_Date2Julian(dateGame) % 20;
    AppLog("Day:" + std::to_string(d));
    if (d == 8 || d == 19) return UpdateTopGlobalRank();

    TDbBatch batch = TDbBatch::Join();
    if (d == 0) {
        // The fall and both clamps (over every person) in one pass.
        const std::string falls = "((potentialF > 0 OR dobyear < ?1) AND classification = 0)";
        const std::string fallen = "(CASE WHEN " + falls + " THEN potentialF - 0.468 ELSE potentialF END)";
        db.Execute("UPDATE person SET potentialF = CASE WHEN " + fallen + " < 0 THEN 0 WHEN " + fallen +
                       " > 100 THEN 100 ELSE " + fallen + " END WHERE " + falls +
                       " OR potentialF < 0 OR potentialF > 100",
                   CSTARTYEAR - 26);
    } else if (d >= 1 && d <= 7) {
        Grow(kGrowthDays1to7[d - 1]);
    } else if (d >= 9 && d <= 17) {
        Grow(kGrowthDays9to17[d - 9]);
    } else if (d == 18) {
        // Loyalty grows and determination drifts by -1, 0 or +1 per person,
        // in one pass; the step comes from a hash of the id and one seed
        // drawn from the game's generator, so a seed repeats the day
        // (SQLite's random() cannot be seeded).
        const std::string loyal = "(simulate = 1 AND loyalty < 100)";
        const std::string drifts = "(determination > 0 AND determination < 100 AND id <> ?2)";
        db.Execute("UPDATE person SET loyalty = CASE WHEN " + loyal + " THEN loyalty + 1 ELSE loyalty END, "
                   "determination = CASE WHEN " + drifts + " THEN determination + ((id * 7919 + ?1) % 3) - 1 "
                   "ELSE determination END WHERE " + loyal + " OR " + drifts,
                   Rand(0, 1000000), PlayerId);
    }
    return 0;
}

int UpdateGlobalRank(int ownTransaction)
{
    TDbBatch batch = ownTransaction != 0 ? TDbBatch::Join() : TDbBatch(false);
    // The sum of the abilities, the user's bonus from his league figures and
    // the keepers' discount in one pass; a row whose rank comes out as it was
    // is not rewritten (nor its rank index entry).
    int bonus = 0;
    if (PlayerId > 0) {
        const int goals = GetDatabaseInt("goals", "personstatsleague", PlayerId);
        const int passes = GetDatabaseInt("passes", "personstatsleague", PlayerId);
        const int tackles = GetDatabaseInt("tackles", "personstatsleague", PlayerId);
        bonus = goals * 3 + passes / 20 + tackles;
    }
    const std::string sum = "(tacklingF + shootingF + passingF + headingF + crossingF + dribblingF + setpieceF + "
                            "weakfootF + flairF + controlF + paceF + accelerationF + strengthF + staminaF + "
                            "positioningF + visionF + (potentialF*2) + determination)";
    const std::string own = "(CASE WHEN id = ?1 AND ?1 > 0 THEN " + sum + " + ?2 ELSE " + sum + " END)";
    const std::string rank = "(CASE WHEN classification < 2 THEN (CASE WHEN position = 1 THEN " + own +
                             " * 0.95 ELSE " + own + " END) ELSE globalrankF + ?2 END)";
    db.Execute("UPDATE person SET globalrankF = " + rank +
                   " WHERE (classification < 2 OR (id = ?1 AND ?1 > 0)) AND globalrankF IS NOT " + rank,
               PlayerId, bonus);
    return 0;
}

int UpdateTopGlobalRank()
{
    AppLog("UpdateTopGlobalRank");
    UpdateGlobalRank(1);
    TStatement st = db.Prepare("SELECT globalrankF FROM person ORDER BY globalrankF DESC LIMIT 1");
    if (st.Ok() && st.Next()) gTopGlobalRank = static_cast<float>(st.Double(0));
    return 0;
}

int UpdateNonSimulatedPlayers()
{
    AppLog("UpdateNonSimulatedPlayers");
    const int year = dateGame.Year;
    TDbBatch batch;
    db.Execute("DELETE FROM person WHERE simulate = 0 AND dobyear < ?", year - 34);
    // The ageing of every ability and the potential's fall in one pass over
    // the rows either changes; each ability grows by the potential as it was
    // before its fall.
    std::string set, anyLow;
    for (const char* a : kAgedAbilities) {
        const std::string f = std::string(a) + "F";
        set += f + " = CASE WHEN " + f + " < 90 AND dobyear < ?1 THEN " + f + " + potentialF/10 ELSE " + f + " END, ";
        anyLow += (anyLow.empty() ? "" : " OR ") + f + " < 90";
    }
    db.Execute("UPDATE person SET " + set + "potentialF = CASE WHEN potentialF > 10 THEN potentialF - 10 ELSE "
                   "potentialF END WHERE simulate = 0 AND ((dobyear < ?1 AND (" + anyLow + ")) OR potentialF > 10)",
               year - 30);
    return 0;
}

int ValidateSkillsAll()
{
    AppLog("ValidateSkillsAll");
    TDbBatch batch;
    // Every clamp in one pass over the rows some clamp changes.
    std::string set = "globalrankF = CASE WHEN globalrankF < 0 OR classification > 1 THEN 0 ELSE globalrankF END, "
                      "potentialF = CASE WHEN potentialF < 0 OR classification > 1 THEN 0 WHEN potentialF > 100 "
                      "THEN 100 ELSE potentialF END";
    std::string where = "globalrankF < 0 OR classification > 1 OR potentialF < 0 OR potentialF > 100";
    for (const char* suffix : {"", "F"}) {
        for (const char* a : kAllSixteen) {
            const std::string c = std::string(a) + suffix;
            set += ", " + c + " = CASE WHEN " + c + " < 1 THEN 1 WHEN " + c + " > 100 THEN 100 ELSE " + c + " END";
            where += " OR " + c + " < 1 OR " + c + " > 100";
        }
    }
    db.Execute("UPDATE person SET " + set + " WHERE " + where);
    return 0;
}

int UpdateCoachingStatsForAllPlayers()
{
    AppLog("UpdateCoachingStatsForAllPlayers");
    SelectCoaches(1, 0);
    TDbBatch batch;
    for (const auto& coach : TPerson::list) {
        TPerson& c = *coach;
        AppLog("Coach:" + std::to_string(c.m_Id));
        const int d = c.GetAge() < 52 ? Rand(1, 2) : Rand(-2, -1);
        for (float* ab : {&c.m_AbTacklingF, &c.m_AbShootingF, &c.m_AbPassingF, &c.m_AbHeadingF, &c.m_AbCrossingF,
                          &c.m_AbDribblingF, &c.m_AbSetPieceF, &c.m_AbWeakFootF, &c.m_AbFlairF, &c.m_AbControlF,
                          &c.m_AbPaceF, &c.m_AbAccelerationF, &c.m_AbStrengthF, &c.m_AbStaminaF,
                          &c.m_AbPositioningF, &c.m_AbVisionF})
            *ab += static_cast<float>(d);
        for (int* v : {&c.m_TacticalAbility, &c.m_Motivation, &c.m_KeeperCoaching}) *v = std::clamp(*v + d, 1, 100);
        c.ValidateAbilities(0);
        c.UpdateDatabase(0);

        // The players of his club (the free players for a coach without one)
        // take his abilities as their coaching; the user's physical coaching
        // never comes from his coach.
        const auto v = [](float f) { return static_cast<int>(f); };
        db.Execute("UPDATE person SET tackling = ?, shooting = ?, passing = ?, dribbling = ?, heading = ?, "
                   "crossing = ?, setpiece = ?, control = ?, positioning = ?, vision = ?, flair = ?, weakfoot = ? "
                   "WHERE (classification = 0 OR classification = 1) AND club = ?",
                   v(c.m_AbTacklingF), v(c.m_AbShootingF), v(c.m_AbPassingF), v(c.m_AbDribblingF),
                   v(c.m_AbHeadingF), v(c.m_AbCrossingF), v(c.m_AbSetPieceF), v(c.m_AbControlF),
                   v(c.m_AbPositioningF), v(c.m_AbVisionF), v(c.m_AbFlairF), v(c.m_AbWeakFootF), c.m_Club);
        db.Execute("UPDATE person SET pace = ?, acceleration = ?, strength = ?, stamina = ? "
                   "WHERE (classification = 0 OR classification = 1) AND club = ? AND id <> ?",
                   v(c.m_AbPaceF), v(c.m_AbAccelerationF), v(c.m_AbStrengthF), v(c.m_AbStaminaF), c.m_Club,
                   PlayerId);
    }
    AppLog("Do Commit");
    return 0;
}

int ResetCoachIntelligenceAll()
{
    AppLog("ResetCoachIntelligenceAll");
    SelectCoaches(0, 0);
    for (const auto& coach : TPerson::list) {
        AppLog(coach->GetInitialDotLastName());
        if (coach->m_Club <= 0) continue;
        const double strength = GetDatabaseInt("strength", "club", coach->m_Club);
        coach->m_Intelligence = std::clamp(static_cast<int>(strength + Rnd(-10.0, 10.0)), 10, 100);
        AppLog(std::to_string(coach->m_Intelligence));
    }
    TPerson::UpdateDatabaseAll();
    return 0;
}
