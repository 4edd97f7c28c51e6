/*
 * Reads the rules by which clubs move between competitions and works out how many teams they bring
 * into a round. The two Select functions fill the shared TPromotionPlace::list for other code. The
 * count follows the rules backwards through the parent competitions, recursing where the entrants
 * are the winners or losers of an earlier round.
 */
#include "game/season/promotion_places.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/model/model_codes.h"
#include "game/model/promotion_place.h"
#include "game/season/run_once.h"
#include "game/world/club_regions.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"

#include <vector>

namespace {

// The column name goes straight into the SQL, so pass only fixed names. The shared list is
// untouched; callers decide what goes into it.
std::vector<TPromotionPlace::Ptr> loadPlaces(const char* column, int compId)
{
    std::vector<TPromotionPlace::Ptr> places;
    TStatement st = db.Prepare(std::string("SELECT id, parentid, place, promotiontoid FROM promotionplaces WHERE ")
                                   + column + " = ?",
                               compId);
    while (st.Ok() && st.Next())
        places.push_back(TPromotionPlace::Create(st.Int(0), st.Int(1), st.Int(2), st.Int(3), 0));
    return places;
}

int countQuery(const std::string& sql, int id)
{
    TStatement st = db.Prepare(sql, id);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// With keepList the result is the number of entrants and the places are left in the shared list.
// Without it, as in the recursion, it is the number remaining after the competition's rounds.
int countTeams(int compId, int keepList, std::set<int>& visiting)
{
    AppLog("GetNoofTeamsInRound:" + std::to_string(compId));
    int count = 0;
    bool firstYearRunOnce = false;
    if (CompInRunOnceList(compId)) {
        // After the first year a run-once competition supplies nobody, and this return leaves the
        // shared list as it was.
        if (dateGame.Year != CSTARTYEAR) return 0;
        count = countQuery("SELECT COUNT(*) FROM club WHERE continentalcompetition1 = ?", compId);
        firstYearRunOnce = true;
    }
    const auto places = loadPlaces("promotiontoid", compId);
    if (keepList) {
        TPromotionPlace::list.Make();
        TPromotionPlace::list.Clear();
        for (const auto& p : places) TPromotionPlace::list.Append(p);
    }
    std::vector<int> winnersOf;
    for (const auto& p : places) {
        const int parent = p->m_ParentId;
        switch (p->m_Place) {
        case CQUAL_ALL_TEAMS:
            count += CountTeamsInDivision(parent);
            if (GetDatabaseInt("competitiontype", "competition", parent) == CCOMPTYPE_LEAGUECONTINUATION)
                count += countQuery("SELECT COUNT(*) FROM promotionplaces WHERE promotiontoid = ?", parent);
            break;
        case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: count += CountTeamsNotInContinentalComps(parent); break;
        case CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP:
        case CQUAL_WINNING_TEAM_ELSE_LOSING:
        case CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE: count += 1; break;
        case CQUAL_ALL_WINNING_TEAMS:
        // Winners and losers are counted alike, since a tie yields one of each.
        case CQUAL_ALL_LOSING_TEAMS: winnersOf.push_back(parent); break;
        case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: count += CountTeamsInContinentalComps(parent); break;
        case CQUAL_ALL_TEAMS_BY_REGION:
            count += CountTeamsByRegion(parent, GetDatabaseInt("region", "competition", compId));
            break;
        // Any other place code means one club from each group of the parent.
        default: count += std::max(1, GetDatabaseInt("groups", "competition", parent)); break;
        }
    }
    for (int parent : winnersOf) {
        // Run-once parents count only for a competition that is itself run-once, in the first
        // year.
        if (CompInRunOnceList(parent) && !firstYearRunOnce) continue;
        // Holds the current path only, as the id is erased after the call: a parent reached by two
        // branches counts twice, a loop is cut.
        if (visiting.count(parent)) {
            AppLog("GetNoofTeamsInRound: places loop back to " + std::to_string(parent));
            continue;
        }
        visiting.insert(parent);
        count += countTeams(parent, 0, visiting);
        visiting.erase(parent);
    }
    if (!keepList) {
        // Each round halves the field: 32 teams over two rounds leave 8.
        const int rounds = std::max(1, GetDatabaseInt("rounds", "competition", compId));
        for (int r = 0; r < rounds; ++r) count /= 2;
    }
    AppLog("TeamCount " + std::to_string(compId) + ": " + std::to_string(count));
    return count;
}

} // namespace

int SelectPromotionPlacesByParentId(int compId, int clear)
{
    TPromotionPlace::list.Make();
    // With clear 0 the places of several parents can be gathered in one list.
    if (clear) TPromotionPlace::list.Clear();
    for (const auto& p : loadPlaces("parentid", compId)) TPromotionPlace::list.Append(p);
    return 0;
}

int SelectPromotionPlacesByPromotionToId(int compId)
{
    AppLog("SelectPromotionPlacesByPromotionToId:" + std::to_string(compId));
    const bool existed = TPromotionPlace::list.Exists();
    TPromotionPlace::list.Make();
    TPromotionPlace::list.Clear();
    for (const auto& p : loadPlaces("promotiontoid", compId)) TPromotionPlace::list.Append(p);
    AppLog(existed ? "PromotionplacesCreated:" + std::to_string(TPromotionPlace::list.Count())
                   : std::string("No Promotionplaces"));
    return 0;
}

int GetNoofTeamsInRound(int compId, int keepList)
{
    // Starts with the competition itself, so rules leading back to it stop there.
    std::set<int> visiting{compId};
    return countTeams(compId, keepList, visiting);
}
