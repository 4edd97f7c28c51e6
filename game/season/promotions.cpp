/*
 * Hands the clubs of a finished competition on to the competitions its promotion places name,
 * either by setting a club's division or by entering it through PromoteClub. DoPromotionPlaces
 * treats each place by the parent's type: a knock-out works from its fixtures, other types from
 * their group tables. Both branches report in full whether the target can be processed next, and a
 * best-placed table or pool is then handled by a nested call. The selections fill shared static
 * lists, so places, fixtures and rows are copied into local vectors before work goes on.
 */
#include "game/season/promotions.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/model_codes.h"
#include "game/model/promotion_place.h"
#include "game/season/promote_club.h"
#include "game/season/promotion_places.h"
#include "game/world/club_regions.h"
#include "game/world/club_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Competition type whose rows are ordered by club location instead of by results; it is tested
// both for a parent and for a target.
constexpr int kGeographicPool = 5;

// The columns of one competition row that decide how a place is applied, read once for the parent
// and once per target.
struct Comp {
    int type, locale, region, groups;
};

Comp comp(int id)
{
    return {GetDatabaseInt("competitiontype", "competition", id), GetDatabaseInt("locale", "competition", id),
            GetDatabaseInt("region", "competition", id), GetDatabaseInt("groups", "competition", id)};
}

// Only with locale 0 does a league or continuation count here, which is what lets a club move by
// its division column alone.
bool domesticLeague(const Comp& c)
{
    return (c.type == CCOMPTYPE_LEAGUE || c.type == CCOMPTYPE_LEAGUECONTINUATION) && c.locale == 0;
}

// Writes the division first; a continuation target also needs the competition the club comes from,
// which is why parentId is passed along.
void setDivision(int clubId, int targetId, int targetType, int parentId)
{
    UpdateDatabaseInt("club", "division", targetId, clubId);
    if (targetType == CCOMPTYPE_LEAGUECONTINUATION) DoLeagueContinuation(clubId, targetId, parentId);
}

// Copies the shared pointers, so the fixtures stay alive and in order even if a later selection
// refills TFixture::list.
std::vector<TFixture::Ptr> copyFixtures()
{
    std::vector<TFixture::Ptr> all;
    if (TFixture::list.Exists())
        for (const auto& f : TFixture::list) all.push_back(f);
    return all;
}

// Matches round, leg and both teams in the given home and away order, so callers looking for a
// return match must swap the teams. Gives null when there is none; with duplicates the last one
// wins.
const TFixture* findLeg(const std::vector<TFixture::Ptr>& all, int round, int leg, int home, int away)
{
    const TFixture* found = nullptr;
    for (const auto& f : all)
        if (f->m_Round == round && f->m_Leg == leg && f->m_HomeTeam == home && f->m_AwayTeam == away) found = f.get();
    return found;
}

// The side a tie of the last round sends on (winner or loser); a tie whose
// replay is still to be played sends the replay's id, pending.
int tieSide(const std::vector<TFixture::Ptr>& all, const TFixture& first, bool winners, bool& pending)
{
    pending = false;
    const TFixture* decider = &first;
    // The second leg and the replay are looked up with home and away swapped against the first
    // leg. A later match replaces the earlier one as decider: first leg, then second leg, then a
    // played replay.
    if (const TFixture* second = findLeg(all, first.m_Round, 2, first.m_AwayTeam, first.m_HomeTeam)) decider = second;
    if (const TFixture* replay = findLeg(all, first.m_Round, 3, first.m_AwayTeam, first.m_HomeTeam)) {
        // An unplayed replay has no winner yet, so its fixture id is returned in place of a club
        // id. Callers must test pending before using the value as a club.
        if (replay->m_Result != 1) {
            pending = true;
            return replay->m_Id;
        }
        decider = replay;
    }
    const int w = decider->GetWinningTeam();
    if (w == kNoWinner) return kNoWinner;
    return winners ? w : decider->GetLosingTeam();
}

// The final's winner and loser; 0 / kNoWinner when undecided.
int finalSide(const std::vector<TFixture::Ptr>& all, bool winner)
{
    // The final is found as the highest round among the fixtures; an empty list falls through to
    // the 0 at the end.
    int top = 0;
    for (const auto& f : all) top = std::max(top, f->m_Round);
    for (const auto& f : all) {
        if (f->m_Round != top) continue;
        bool pending = false;
        const int side = tieSide(all, *f, winner, pending);
        if (pending) {
            AppLog("Final waits for its replay");
            return kNoWinner;
        }
        return side;
    }
    return 0;
}

// Compares points per match, so tables with different numbers of matches can be ranked: 10 points
// from 4 matches (2.5) go before 12 from 6 (2.0). A club without a match counts as 0, which also
// avoids dividing by zero.
void sortBestPlaced(std::vector<TLeague::Ptr>& rows)
{
    auto ppg = [](const TLeague& l) { return l.m_Played > 0 ? double(l.m_Points) / l.m_Played : 0.0; };
    auto gpg = [](const TLeague& l) { return l.m_Played > 0 ? double(l.m_For + l.m_Against) / l.m_Played : 0.0; };
    std::stable_sort(rows.begin(), rows.end(), [&](const TLeague::Ptr& a, const TLeague::Ptr& b) {
        if (ppg(*a) != ppg(*b)) return ppg(*a) > ppg(*b);
        return gpg(*a) > gpg(*b);
    });
}

void sortGeographic(std::vector<TLeague::Ptr>& rows, int region)
{
    // Any other region keeps the standings order.
    if (region < 1 || region > 4) return;
    // The sort is ascending, so the minus sign puts the highest coordinate first for regions 1 and
    // 2. In region 1, longitudes 1.2 and -2.5 give keys -1.2 and 2.5, and the club at 1.2 leads.
    auto key = [region](const TLeague& l) {
        const double v = region == 1 || region == 3 ? GetLongitude(l.m_ClubId) : GetLatitude(l.m_ClubId);
        return region == 1 || region == 2 ? -v : v;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TLeague::Ptr& a, const TLeague::Ptr& b) { return key(*a) < key(*b); });
}

// Applies one place of a knock-out parent: all winners or losers of the last round, or else the
// final's winner, joined by its loser for CQUAL_ALL_TEAMS. Setting stop makes the caller drop the
// remaining places too.
int applyKnockOutPlace(int compId, const TPromotionPlace& p, const Comp& target, int& full, bool& stop)
{
    SelectFixtures(compId, 0, 9999, 0, 0, 1, -1);
    const auto all = copyFixtures();
    const int rounds = GetNoofRounds(compId);
    if (p.m_Place == CQUAL_ALL_WINNING_TEAMS || p.m_Place == CQUAL_ALL_LOSING_TEAMS) {
        const bool winners = p.m_Place == CQUAL_ALL_WINNING_TEAMS;
        AppLog(winners ? "CQUAL_ALL_WINNING_TEAMS" : "CQUAL_ALL_LOSING_TEAMS");
        TCupClub::list.Make();
        TCupClub::list.Clear();
        for (const auto& f : all) {
            // One entry per tie: second legs and replays are skipped here because tieSide finds
            // them from the first leg.
            if (f->m_Round != rounds || f->m_Leg >= 2) continue;
            bool pending = false;
            const int side = tieSide(all, *f, winners, pending);
            if (side == kNoWinner || side == 0) {
                AppLog("Tie undecided, nothing moves: " + std::to_string(f->m_Id));
                continue;
            }
            if (domesticLeague(target)) {
                // A pending replay's winner reaches the division when the replay is played.
                if (!pending) UpdateDatabaseInt("club", "division", p.m_PromotionToId, side);
            } else {
                // For a pending tie, side is the replay's fixture id. The flag set here makes the
                // loop below pass compId to PromoteClub instead of -1.
                TCupClub::Create(side, p.m_PromotionToId, target.type, pending ? 1 : 0);
            }
        }
        for (const auto& c : TCupClub::list)
            full = PromoteClub(c->m_Id, c->m_PromotionToId, c->m_NewCompType, nullptr, -1, -1,
                               c->m_PointToPrevFix ? compId : -1, 0);
        TCupClub::list.Clear();
        return 0;
    }
    AppLog("Default");
    if (all.empty()) return 0;
    const int winner = finalSide(all, true);
    if (winner == 0 || winner == kNoWinner) {
        stop = true;
        return 0;
    }
    const TLeague blank;
    full = PromoteClub(winner, p.m_PromotionToId, target.type, &blank, -1, -1, -1, 0);
    if (p.m_Place == CQUAL_ALL_TEAMS) {
        const int loser = finalSide(all, false);
        if (loser == 0 || loser == kNoWinner) {
            stop = true;
            return 0;
        }
        full = PromoteClub(loser, p.m_PromotionToId, target.type, &blank, -1, -1, -1, 0);
    }
    return 0;
}

// Applies one place to every group of a league-like parent. A plain position moves one club per
// group, while the two all-teams values are handled first and skip the position arithmetic.
void applyLeaguePlace(int compId, int domestic, const TPromotionPlace& p, const Comp& parent, const Comp& target,
                      int& full)
{
    // A groups value of 0 still means one table, read as group 1.
    const int groups = std::max(1, parent.groups);
    const bool toDomesticLeague = domestic && parent.type == CCOMPTYPE_LEAGUE && domesticLeague(target);
    for (int g = 1; g <= groups; ++g) {
        SelectLeagueTable(compId, g, 1);
        std::vector<TLeague::Ptr> rows;
        if (TLeague::list.Exists())
            for (const auto& l : TLeague::list) rows.push_back(l);
        if (parent.type == CCOMPTYPE_BESTPLACED || parent.type == CCOMPTYPE_POOL) sortBestPlaced(rows);
        if (parent.type == kGeographicPool) sortGeographic(rows, parent.region);

        if (p.m_Place == CQUAL_ALL_TEAMS) {
            if (toDomesticLeague)
                for (const auto& l : rows) setDivision(l->m_ClubId, p.m_PromotionToId, target.type, compId);
            else
                AppLog("DoPromotionPlaces: all teams to a non-league target, chosen at its draw");
            continue;
        }
        if (p.m_Place == CQUAL_ALL_TEAMS_BY_REGION) {
            // Clubs of one region can go straight to a division or into a domestic pool; other
            // combinations move nobody.
            const bool toPool = domestic && parent.type == CCOMPTYPE_LEAGUE && target.type == CCOMPTYPE_POOL
                                && target.locale == 0;
            if (!toDomesticLeague && !toPool) continue;
            SetRegion(p.m_PromotionToId);
            for (const auto& l : rows) {
                if (GetDatabaseInt("region", "club", l->m_ClubId) != target.region) continue;
                if (toDomesticLeague) setDivision(l->m_ClubId, p.m_PromotionToId, target.type, compId);
                else PromoteClub(l->m_ClubId, p.m_PromotionToId, CCOMPTYPE_POOL, l.get(), -1, -1, -1, 1);
            }
            // PromoteClub's answer is ignored for these clubs, so full is set by hand to let the
            // caller process the pool.
            if (toPool) full = 1;
            continue;
        }
        if (p.m_Place > CQUAL_ALL_TEAMS) continue;
        const int n = static_cast<int>(rows.size());
        // Values from 90 up count from the bottom. In a table of 20, CQUAL_PLACE_LAST gives 20 and
        // the value one below it gives 19.
        const int position = p.m_Place >= 90 ? n - (CQUAL_PLACE_LAST - p.m_Place) : p.m_Place;
        AppLog("DoPromotionPlaces Place:" + std::to_string(position) + " To: " + std::to_string(p.m_PromotionToId));
        if (position < 1 || position > n) break;
        const TLeague& club = *rows[position - 1];
        // A nested call passes domestic 0, so there a club gets its division directly only when
        // the parent has a region; otherwise it goes through PromoteClub.
        if (target.locale == 0 && (parent.region > 0 || toDomesticLeague)) {
            setDivision(club.m_ClubId, p.m_PromotionToId, target.type, compId);
        } else {
            // With several groups the target is also told the group and the place the club came
            // from; -1 stands for a single table.
            const bool grouped = groups > 1;
            full = PromoteClub(club.m_ClubId, p.m_PromotionToId, target.type, &club, grouped ? g : -1,
                               grouped ? p.m_Place : -1, -1, 0);
        }
    }
}

} // namespace

int DoPromotionPlaces(int compId, int domestic)
{
    // Pools passing clubs on to pools: a loop in the data ends here.
    static int depth = 0;
    if (depth > 8) {
        AppLog("DoPromotionPlaces: too deep at " + std::to_string(compId));
        return 0;
    }
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;
    AppLog("DoPromotionPlaces:" + std::to_string(compId));
    SelectPromotionPlacesByParentId(compId, 1);
    // The nested call below empties and refills TPromotionPlace::list, so looping over the list
    // itself would break.
    std::vector<TPromotionPlace::Ptr> places;
    for (const auto& p : TPromotionPlace::list) places.push_back(p);
    int full = 1;
    const Comp parent = comp(compId);
    for (const auto& p : places) {
        const Comp target = comp(p->m_PromotionToId);
        if (parent.type == CCOMPTYPE_KO) {
            AppLog("parentcomptype = CCOMPTYPE_KO");
            bool stop = false;
            applyKnockOutPlace(compId, *p, target, full, stop);
            if (stop) return 0;
        } else {
            AppLog("parentcomptype = LEAGUE");
            applyLeaguePlace(compId, domestic, *p, parent, target, full);
        }
        // Pools are resolved at once, while full says they are complete. Nine nested levels can
        // run before the depth check ends a loop.
        if (full == 1
            && (target.type == CCOMPTYPE_BESTPLACED || target.type == CCOMPTYPE_POOL || target.type == kGeographicPool))
            DoPromotionPlaces(p->m_PromotionToId, 0);
    }
    return 0;
}
