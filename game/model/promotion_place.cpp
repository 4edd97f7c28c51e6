/*
 * Hands out places in continental competitions by writing club.continentalcompetition1, at most
 * one club per place and call. DoContinentalPromotionsAll walks the shared list and calls
 * DoContinentalPromotion, which picks from the parent's league table or fixtures;
 * FakeContinentalPromotion picks from the nation's clubs by strength instead. Both end in give,
 * which writes only to a club whose column still reads 0, so that column is the state the places
 * share and earlier places choose first. Cup entrants are made here too, each with a random number
 * to sort by.
 */
#include "game/model/promotion_place.h"

#include "app/applog.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/model_codes.h"
#include "game/ports.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/row_reader.h"

#include <vector>

namespace {

// A club is free while it holds no continental competition. Ids below 1 (an
// undecided tie, a placeholder) are no club and never free.
bool isFree(int clubId)
{
    // The id test comes first, so an id below 1 costs no database read.
    return clubId > 0 && GetDatabaseInt("continentalcompetition1", "club", clubId) == 0;
}

// Gives the club the target competition when it is free.
bool give(int clubId, int target)
{
    // Once a target other than 0 is written, isFree fails for this club, so a later place passes
    // it over instead of overwriting its competition.
    if (!isFree(clubId)) return false;
    UpdateDatabaseInt("club", "continentalcompetition1", target, clubId);
    return true;
}

// The parent's league table (group 1), copied: the walk may reload the list.
std::vector<TLeague::Ptr> leagueTable(int competitionId)
{
    World().SelectLeagueTable(competitionId, 1, 1);
    return TLeague::list.Items();
}

// Takes the rows in table order: when the first two clubs already hold a competition, the third
// gets the target. An empty table or one without a free club gives false.
bool giveFirstFree(const std::vector<TLeague::Ptr>& table, int target)
{
    for (const auto& row : table)
        if (give(row->m_ClubId, target)) return true;
    return false;
}

// The first free club of the top division of the parent's nation.
bool giveFromTopDivision(const TCompetition& parent, int target, bool reportMissing)
{
    const int top = World().GetTopDivisionByNationId(parent.m_Based);
    // A top division of 0 means none was found. reportMissing changes only the logging; the result
    // is false either way.
    if (top == 0) {
        if (reportMissing) AppLog("ERROR: GetTopDivisionByNationId(" + IntToText(parent.m_Based) + ") Returned 0!");
        return false;
    }
    return giveFirstFree(leagueTable(top), target);
}

// Returned by value, so a caller's loop keeps its own pointers to the fixtures whatever is loaded
// into TFixture::list meanwhile.
std::vector<TFixture::Ptr> allFixtures(int competitionId)
{
    World().SelectFixtures(competitionId, 0, 9999, 99, 99, 1, -1);
    return TFixture::list.Items();
}

} // namespace

// The list and the caller share the one object, so a change made through either is seen by both.
TPromotionPlace::Ptr TPromotionPlace::Create(int id, int parentId, int place, int promotionToId, int addToList)
{
    auto p = std::make_shared<TPromotionPlace>();
    p->m_Id = id;
    p->m_ParentId = parentId;
    p->m_Place = place;
    p->m_PromotionToId = promotionToId;
    if (addToList) list.Append(p);
    return p;
}

// Passes 0 for addToList, so looking up a single place leaves the list that
// DoContinentalPromotionsAll walks unchanged.
TPromotionPlace::Ptr TPromotionPlace::SelectPromotionPlace(int id)
{
    TStatement st = db.Prepare("SELECT * FROM promotionplaces WHERE id = ?", id);
    const TRowReader row(st);
    if (!st.Next()) return nullptr;
    return Create(row.Int("id"), row.Int("parentid"), row.Int("place"), row.Int("promotiontoid"), 0);
}

void TPromotionPlace::DoContinentalPromotionsAll()
{
    AppLog("DoContinentalPromotionsAll");
    const auto places = list.Items(); // copied: a promotion may reload lists
    for (const auto& place : places) {
        const auto target = TCompetition::SelectCompetition(place->m_PromotionToId);
        // The target decides here, not the parent: places leading to a competition of another
        // level or locale are left alone.
        if (target->m_Level == 0 && target->m_Locale == 1) place->DoContinentalPromotion();
    }
}

// A place code from 1 to CQUAL_PLACE_LAST is a table position; other codes choose a rule in the
// switch. Each rule tries candidates through give until one is accepted.
void TPromotionPlace::DoContinentalPromotion()
{
    const auto parent = TCompetition::SelectCompetition(m_ParentId);
    const int target = m_PromotionToId;
    const std::string id = IntToText(m_Id);
    bool given = false;

    if (m_Place >= 1 && m_Place <= CQUAL_PLACE_LAST) {
        AppLog(">>CQUAL_PLACE! " + id);
        int position = 1;
        for (const auto& row : leagueTable(m_ParentId)) {
            // position counts rows from 1 and is raised on every row, matched or not. With m_Place
            // 3, rows 1 and 2 are skipped; if the club in row 3 is taken, m_Place becomes 4 and
            // row 4 matches next. The raised m_Place stays in the object after the loop.
            if (position++ != m_Place) continue;
            if (give(row->m_ClubId, target)) {
                given = true;
                break;
            }
            ++m_Place; // taken: the next row is tried
        }
    } else {
        switch (m_Place) {
        case CQUAL_ALL_TEAMS: AppLog(">>CQUAL_ALL_TEAMS! " + id); return;
        case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: AppLog(">>CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS! " + id); return;
        case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: AppLog(">>CQUAL_CLUBS_IN_CONTINENTAL_COMPS! " + id); return;
        case CQUAL_ALL_TEAMS_BY_REGION: AppLog(">>CQUAL_ALL_TEAMS_BY_REGION! " + id); return;
        case CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP:
            AppLog(">>CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP! " + id);
            given = giveFirstFree(leagueTable(m_ParentId), target);
            break;
        case CQUAL_ALL_WINNING_TEAMS:
        case CQUAL_ALL_LOSING_TEAMS: {
            const bool winners = m_Place == CQUAL_ALL_WINNING_TEAMS;
            AppLog(winners ? ">>CQUAL_ALL_WINNING_TEAMS! " + id : ">>CQUAL_ALL_LOSING_TEAMS! " + id);
            for (const auto& fixture : allFixtures(m_ParentId)) {
                const int team = winners ? fixture->GetWinningTeam() : fixture->GetLosingTeam();
                if (give(team, target) || giveFromTopDivision(*parent, target, false)) {
                    given = true;
                    break;
                }
            }
            break;
        }
        case CQUAL_WINNING_TEAM_ELSE_LOSING: {
            AppLog(">>CQUAL_WINNING_TEAM_ELSE_LOSING! " + id);
            const auto fixtures = allFixtures(m_ParentId);
            AppLog("SelectFixtures:" + IntToText(m_ParentId) + "   Count:" + IntToText(static_cast<long long>(fixtures.size())));
            // For each tie the order is winner, loser, then the first free club of the nation's
            // top division. A winner that already holds a competition therefore passes the place
            // to the loser, and the first success ends the walk.
            for (const auto& fixture : fixtures) {
                const int winner = fixture->GetWinningTeam(), loser = fixture->GetLosingTeam();
                if (give(winner, target)) {
                    AppLog("Winners:" + IntToText(winner));
                    given = true;
                } else if (give(loser, target)) {
                    AppLog("Losers:" + IntToText(loser));
                    given = true;
                } else {
                    AppLog("Next Highest In League:" + IntToText(loser));
                    given = giveFromTopDivision(*parent, target, false);
                }
                if (given) break;
            }
            break;
        }
        case CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE:
            AppLog(">>CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE! " + id);
            for (const auto& fixture : allFixtures(m_ParentId)) {
                // The league is asked only when the winner is not free, which includes an
                // undecided tie, as its id is below 1. A missing top division is logged here,
                // unlike in the other rules.
                if (give(fixture->GetWinningTeam(), target) || giveFromTopDivision(*parent, target, true)) {
                    given = true;
                    break;
                }
            }
            break;
        default: return;
        }
    }
    // Reached through break or the table walk; the codes that return above never log this line.
    if (!given) AppLog(">>NEWFUBAR! " + id);
}

// Needs no table or fixtures of the parent, only the clubs' strength. The place code mainly
// decides how many toss passes are made before the fallback at the end.
void TPromotionPlace::FakeContinentalPromotion()
{
    const auto parent = TCompetition::SelectCompetition(m_ParentId);
    // Only parents of level 0 and locale 0 that are not simulated go on; for others nothing is
    // written.
    if (parent->m_Level != 0 || parent->m_Locale != 0 || parent->m_Simulate == 1) return;
    AppLog(parent->m_Name);
    std::vector<int> clubs; // strongest first
    {
        TStatement st = db.Prepare("SELECT id, strength FROM club WHERE nation=? ORDER BY strength DESC", parent->m_Based);
        while (st.Next()) clubs.push_back(st.Int(0));
    }
    const int target = m_PromotionToId;
    const std::string id = IntToText(m_Id);
    // One pass in strength order; each club takes the place on a coin toss when free.
    auto tossPass = [&] {
        // The toss comes before give, so a club that loses it is not looked up or changed. With
        // every club free, the strongest gets the place in about half the passes, the second in a
        // quarter, the third in an eighth.
        for (const int club : clubs)
            if (Rand(1, 2) == 1 && give(club, target)) return true;
        return false;
    };

    bool given = false;
    if (m_Place >= 1 && m_Place <= CQUAL_PLACE_LAST) {
        AppLog(">>QUAL_PLACE:" + parent->m_Name);
        given = tossPass();
    } else {
        switch (m_Place) {
        case CQUAL_ALL_TEAMS: AppLog(">>CQUAL_ALL_TEAMS! " + id); return;
        case CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS: AppLog(">>CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS!!! " + id); return;
        case CQUAL_CLUBS_IN_CONTINENTAL_COMPS: AppLog(">>CQUAL_CLUBS_IN_CONTINENTAL_COMPS!!! " + id); return;
        case CQUAL_ALL_TEAMS_BY_REGION: AppLog(">>CQUAL_ALL_TEAMS_BY_REGION!!! " + id); return;
        case CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP:
            AppLog(">>CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP!!! " + id);
            given = tossPass();
            break;
        case CQUAL_WINNING_TEAM_ELSE_LOSING:
            AppLog(">>CQUAL_WINNING_TEAM_ELSE_LOSING:" + parent->m_Name);
            given = tossPass();
            break;
        case CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE:
            AppLog(">>CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE!!! " + id);
            given = tossPass();
            break;
        case CQUAL_ALL_WINNING_TEAMS:
        case CQUAL_ALL_LOSING_TEAMS: {
            AppLog((m_Place == CQUAL_ALL_WINNING_TEAMS ? ">>CQUAL_ALL_WINNING_TEAMS:" : ">>CQUAL_ALL_LOSING_TEAMS:")
                   + parent->m_Name);
            const int passes = World().GetNoofTeamsInRound(m_ParentId, 0);
            // More passes make it less likely that the tosses leave the place empty; the first
            // success ends them. With 0 teams no pass is made and the fallback below decides.
            for (int pass = 0; pass < passes && !given; ++pass) given = tossPass();
            break;
        }
        default: return;
        }
    }
    if (given) return;
    // The tosses can pass over every free club: the strongest free one takes it.
    for (const int club : clubs) {
        if (give(club, target)) {
            AppLog(">>FakeContinentalPromotion: strongest free club " + IntToText(club) + " Id: " + id);
            return;
        }
    }
    AppLog(">>>>>>>>>>>>>>>>> FUBAR!!! Id: " + id + " Place: " + IntToText(m_Place));
}

TCupClub::Ptr TCupClub::Create(int id, int promotionToId, int newCompType, int pointToPrevFix)
{
    auto c = std::make_shared<TCupClub>();
    c->m_Id = id;
    c->m_PromotionToId = promotionToId;
    c->m_NewCompType = newCompType;
    c->m_PointToPrevFix = pointToPrevFix;
    // Drawn once and stored, so comparisons during a sort see the same number each time and the
    // order stays consistent.
    c->m_RandNo = Rand(1, 1000);
    return list.Append(std::move(c));
}

// Gives an order only while m_SortBy is 5; with another value all entrants compare equal. Two
// entrants can draw the same number.
int TCupClub::Compare(const TCupClub& other) const
{
    if (this == &other || m_SortBy != 5) return 0;
    return CompareKey(m_RandNo, other.m_RandNo);
}
