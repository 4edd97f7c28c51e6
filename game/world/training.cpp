#include "game/world/training.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/person.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/player_value.h"
#include "game/world/person_selections.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>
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

double nullable(const TStatement& st, int col)
{
    return st.IsNull(col) ? std::nan("") : st.Double(col);
}

constexpr const char* kGrowthIndex = "persongrowthindex";

bool growthIndexThere()
{
    TStatement st = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", kGrowthIndex);
    return st.Ok() && st.Next() && st.Int(0) > 0;
}

// The growth and its clamps, in the person store; the clamps cover every
// simulated person, grown or not. The arithmetic is the one SQL did (a NULL
// anywhere leaves NULL), so the numbers are the same to the last bit.
void Grow(const std::string& ability)
{
    TPersonStore& store = PersonStore();
    const int f = TPersonStore::ColumnOf(ability + "F");
    // The same rows in the same id order from the growth index, which holds
    // what is read here: no wide person row is decoded.
    const std::string columns = "SELECT id, classification, " + ability + " FROM person ";
    TStatement st = growthIndexThere()
                        ? db.Prepare(columns + "INDEXED BY " + kGrowthIndex + " WHERE +simulate = 1")
                        : db.Prepare(columns + "WHERE simulate = 1");
    while (st.Ok() && st.Next()) {
        const int id = st.Int(0);
        const double held = store.Value(id, f);
        if (std::isnan(held)) continue;
        const bool grows = !st.IsNull(1) && st.Int64(1) == 0 && id != PlayerId;
        if (!grows && held >= 1 && held <= 100) continue;
        double grown = held;
        if (grows) {
            const double potential = store.Value(id, TPersonStore::PotentialF);
            const double determination = store.Value(id, TPersonStore::Determination);
            const double coaching = nullable(st, 2);
            const double gain = 0.00006667 * potential;
            const double gain2 = gain + 0.00006667 * determination;
            const double gain3 = gain2 + 0.00006667 * coaching;
            grown = held + gain3 * 20;
        }
        // MAX(1, MIN(100, grown)); NULL stays NULL.
        const double clamped = std::isnan(grown) ? grown : std::max(1.0, std::min(100.0, grown));
        store.Set(id, f, clamped);
    }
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
    TPersonStore& store = PersonStore();
    TPersonStore::TLogScope log;
    {
        const std::pair<int, float> drains[] = {{TPersonStore::PaceF, cDailyPaceDrain},
                                                {TPersonStore::AccelerationF, cDailyAccelerationDrain},
                                                {TPersonStore::StrengthF, cDailyStrengthDrain},
                                                {TPersonStore::StaminaF, cDailyStaminaDrain}};
        for (const auto& [column, drain] : drains) {
            const double v = store.Value(id, column) - DbFloat(drain);
            store.Set(id, column, v < 1 ? 1.0 : v);
        }
        if (TDateTime::Conv_Date2Julian(dateGame) % 7 == 0) {
            const double v = store.Value(id, TPersonStore::Determination) - 1;
            store.Set(id, TPersonStore::Determination, v < 1 ? 1.0 : v);
        }
    }
    int weight = 0, height = 0, secondPosition = 0, foot = 0, position = 0;
    double side = 0, weakFoot = 0, positioning = 0;
    {
        TStatement st = db.Prepare("SELECT weight, height, side, foot, position, secondposition FROM person "
                                   "WHERE id = ?",
                                   id);
        if (!st.Ok() || !st.Next()) return 0;
        weight = static_cast<int>(st.Double(0));
        height = static_cast<int>(st.Double(1));
        side = st.Double(2);
        foot = st.Int(3);
        position = st.Int(4);
        secondPosition = st.Int(5);
        const auto number = [&](int column) {
            const double v = store.Value(id, column);
            return std::isnan(v) ? 0.0 : v;
        };
        weakFoot = number(TPersonStore::WeakfootF);
        positioning = number(TPersonStore::PositioningF);
    }
    {
        const std::pair<int, int> caps[] = {{TPersonStore::PaceF, GetMaxPace(weight, height)},
                                            {TPersonStore::AccelerationF, GetMaxAcceleration(weight, height)},
                                            {TPersonStore::StrengthF, GetMaxStrength(weight, height)}};
        for (const auto& [column, cap] : caps)
            if (store.Value(id, column) > cap) store.Set(id, column, cap);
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

    TPersonStore& store = PersonStore();
    TPersonStore::TLogScope log;
    if (d == 0) {
        // The fall and both clamps, over every person.
        const int before = CSTARTYEAR - 26;
        TStatement st = db.Prepare("SELECT id, dobyear, classification FROM person");
        while (st.Ok() && st.Next()) {
            const int id = st.Int(0);
            const double potential = store.Value(id, TPersonStore::PotentialF);
            if (std::isnan(potential)) continue; // NULL stays NULL
            const bool young = !st.IsNull(1) && st.Int64(1) < before;
            const bool falls = (potential > 0 || young) && !st.IsNull(2) && st.Int64(2) == 0;
            if (!falls && potential >= 0 && potential <= 100) continue;
            const double fallen = falls ? potential - 0.468 : potential;
            store.Set(id, TPersonStore::PotentialF, fallen < 0 ? 0.0 : fallen > 100 ? 100.0 : fallen);
        }
    } else if (d >= 1 && d <= 7) {
        Grow(kGrowthDays1to7[d - 1]);
    } else if (d >= 9 && d <= 17) {
        Grow(kGrowthDays9to17[d - 9]);
    } else if (d == 18) {
        // Loyalty grows and determination drifts by -1, 0 or +1 per person;
        // the step comes from a hash of the id and one seed drawn from the
        // game's generator, so a seed repeats the day.
        const long long seed = Rand(0, 1000000);
        TStatement st = db.Prepare("SELECT id, simulate FROM person");
        while (st.Ok() && st.Next()) {
            const int id = st.Int(0);
            const double loyalty = store.Value(id, TPersonStore::Loyalty);
            if (!st.IsNull(1) && st.Int64(1) == 1 && loyalty < 100) store.Set(id, TPersonStore::Loyalty, loyalty + 1);
            const double determination = store.Value(id, TPersonStore::Determination);
            if (determination > 0 && determination < 100 && id != PlayerId)
                store.Set(id, TPersonStore::Determination,
                          determination + static_cast<double>((id * 7919LL + seed) % 3) - 1);
        }
    }
    return 0;
}

void CreateGrowthIndex()
{
    // "+simulate = 1" keeps every other query's plan: only a query naming
    // the index or saying these words can use it.
    std::string columns;
    for (const char* a : kAllSixteen) columns += std::string(a) + ", ";
    db.Query(std::string("CREATE INDEX IF NOT EXISTS ") + kGrowthIndex + " ON person (id, classification, " + columns +
             "simulate) WHERE +simulate = 1;");
}

int UpdateGlobalRank(int ownTransaction)
{
    TDbBatch batch = ownTransaction != 0 ? TDbBatch::Join() : TDbBatch(false);
    // The sum of the abilities, the user's bonus from his league figures and
    // the keepers' discount; a row whose rank comes out as it was is not
    // rewritten. The sum is taken from the person store in the order SQL
    // added the columns (a NULL anywhere leaves NULL), and the rank is one
    // of the store's numbers: a rank day rewrites no person row.
    int bonus = 0;
    if (PlayerId > 0) {
        const int goals = GetDatabaseInt("goals", "personstatsleague", PlayerId);
        const int passes = GetDatabaseInt("passes", "personstatsleague", PlayerId);
        const int tackles = GetDatabaseInt("tackles", "personstatsleague", PlayerId);
        bonus = goals * 3 + passes / 20 + tackles;
    }
    using P = TPersonStore;
    static constexpr int kSum[] = {P::TacklingF, P::ShootingF,  P::PassingF,      P::HeadingF,   P::CrossingF,
                                   P::DribblingF, P::SetpieceF, P::WeakfootF,     P::FlairF,     P::ControlF,
                                   P::PaceF,      P::AccelerationF, P::StrengthF, P::StaminaF,   P::PositioningF,
                                   P::VisionF};
    TPersonStore& store = PersonStore();
    // Held for the whole pass (a written-through store would read its rows
    // anew at every value); the ranks stay in the store until its fold.
    const TPersonStore::TLogScope held;
    TStatement st = db.Prepare("SELECT id, classification, position FROM person "
                               "WHERE classification < 2 OR (id = ?1 AND ?1 > 0)",
                               PlayerId);
    while (st.Ok() && st.Next()) {
        const int id = st.Int(0);
        const double old = store.Value(id, P::GlobalRankF);
        double rank = old + bonus;
        if (!st.IsNull(1) && st.Int64(1) < 2) {
            double sum = store.Value(id, kSum[0]);
            for (std::size_t i = 1; i < std::size(kSum); ++i) sum += store.Value(id, kSum[i]);
            sum += store.Value(id, P::PotentialF) * 2;
            sum += store.Value(id, P::Determination);
            if (id == PlayerId && PlayerId > 0) sum += bonus;
            rank = !st.IsNull(2) && st.Int64(2) == 1 ? sum * 0.95 : sum;
        }
        if (rank == old || (std::isnan(rank) && std::isnan(old))) continue;
        store.Set(id, P::GlobalRankF, rank);
    }
    return 0;
}

int UpdateTopGlobalRank()
{
    AppLog("UpdateTopGlobalRank");
    UpdateGlobalRank(1);
    // The best rank, as SQL's ORDER BY globalrankF DESC LIMIT 1 gave it (NULLs
    // last, none at all read as 0), from the store.
    TPersonStore& store = PersonStore();
    const TPersonStore::TLogScope held;
    std::optional<double> best;
    bool any = false;
    for (std::size_t id = 1; id < store.IdRoom(); ++id) {
        const double v = store.Value(static_cast<int>(id), TPersonStore::GlobalRankF);
        if (std::isnan(v)) {
            any = any || store.Has(static_cast<int>(id));
            continue;
        }
        any = true;
        if (!best || v > *best) best = v;
    }
    if (any) gTopGlobalRank = static_cast<float>(best.value_or(0.0));
    return 0;
}

int UpdateNonSimulatedPlayers()
{
    AppLog("UpdateNonSimulatedPlayers");
    const int year = dateGame.Year;
    TDbBatch batch;
    // The removal reads no column of the store; the store's row hook sees
    // the rows go.
    db.Execute("DELETE FROM person WHERE simulate = 0 AND dobyear < ?", year - 34);
    // The ageing of every ability and the potential's fall, in the store,
    // with the arithmetic one SQL UPDATE did (a NULL compares false and
    // leaves NULL); each ability grows by the potential as it was before
    // its fall. No fold of every changed row and no reload for a few rows.
    std::vector<int> aged;
    for (const char* a : kAgedAbilities) aged.push_back(TPersonStore::ColumnOf(std::string(a) + "F"));
    TPersonStore& store = PersonStore();
    const TPersonStore::TLogScope log;
    TStatement st = db.Prepare("SELECT id, dobyear < ?1 FROM person WHERE simulate = 0 ORDER BY id", year - 30);
    while (st.Ok() && st.Next()) {
        const int id = st.Int(0);
        const double potential = store.Value(id, TPersonStore::PotentialF);
        if (!st.IsNull(1) && st.Int(1) != 0)
            for (const int f : aged) {
                const double held = store.Value(id, f);
                if (held < 90) store.Set(id, f, held + potential / 10);
            }
        if (potential > 10) store.Set(id, TPersonStore::PotentialF, potential - 10);
    }
    return 0;
}

int ValidateSkillsAll()
{
    AppLog("ValidateSkillsAll");
    TDbBatch batch;
    const TPersonStore::TSqlScope rows(true);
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
