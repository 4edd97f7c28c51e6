/*
 * Picks out competitions that decide a title and records the winner as news, with achievements and
 * awards when the user is involved. CheckLeagueAnnouncements sorts them by level, locale and type
 * into AnnounceLeague, which reads the top of the league table, and AnnounceCup, which takes the
 * winner of a single fixture. Both first use promotionplaces to drop stages that merely feed a
 * further one. They work through the shared TLeague::list and TFixture::list, so callers should
 * not count on the earlier contents of those.
 */
#include "game/season/league_announcements.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/model/achievement.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/model/news_item.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"

#include <vector>

namespace {

std::vector<int> Targets(int compId)
{
    std::vector<int> out;
    TStatement st = db.Prepare("SELECT promotiontoid FROM promotionplaces WHERE parentid = ?", compId);
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

void AnnounceLeague(const TCompetition& comp)
{
    if (comp.m_CompetitionType == 0) {
        const std::vector<int> targets = Targets(comp.m_Id);
        // Only the first target counts: if it has type 4, the title is left to that competition,
        // which passes the branch below when the first row leading to it has place 1.
        if (!targets.empty() && GetDatabaseInt("competitiontype", "competition", targets.front()) == 4) return;
    } else {
        TStatement st = db.Prepare("SELECT place FROM promotionplaces WHERE promotiontoid = ?", comp.m_Id);
        if (!st.Ok() || !st.Next() || st.Int(0) != 1) return;
    }
    SelectLeagueTable(comp.m_Id, 1, 1);
    if (!TLeague::list.Exists() || TLeague::list.Count() < 1) return;
    const int champion = TLeague::list[0]->m_ClubId;
    const int runnerUp = TLeague::list.Count() > 1 ? TLeague::list[1]->m_ClubId : 0;
    // Also keeps a PlayerClubId of 0 from matching below.
    if (champion < 1) return;
    if (champion == PlayerClubId) {
        if (comp.m_Status == 1) TAchievement::CheckAchievement(9);
        TAchievement::AddAward(comp.m_Id, GetClubNameFromId(PlayerClubId, 0));
    }
    TNewsItem::Create(4, "CNEWS_LEAGUEWINNERS", 0, champion, runnerUp, comp.m_Id, nullptr, 0, 0, 0, 3, 0.0f, "", 1);
}

void AnnounceCup(const TCompetition& comp)
{
    const bool national = comp.m_Level == 1;
    const std::vector<int> targets = Targets(comp.m_Id);
    bool due = true;
    if (national) {
        due = targets.empty();
        AppLog("CLEVEL_INTERNATIONAL");
        AppLog(std::string("Cup Final = ") + (due ? "1" : "0"));
    } else {
        // A cup is not yet decided while it feeds one of its own kind: locale 0 feeding locale 0
        // is an earlier stage, but locale 0 feeding locale 1 still has a winner to announce. Any
        // other locale is compared with 1.
        const int stopLocale = comp.m_Locale == 0 ? 0 : 1;
        for (int t : targets) {
            const TCompetition::Ptr target = TCompetition::SelectCompetition(t);
            if (target && target->m_Locale == stopLocale) due = false;
        }
    }
    if (!due) return;

    SelectFixtures(comp.m_Id, 0, 9999, 99, 99, 1, 0);
    if (!TFixture::list.Exists() || TFixture::list.Count() < 1) return;
    // m_SortBy is static and outlives this call, so it is put back right after the sort; the first
    // fixture in this order supplies the winner.
    const int oldSort = TFixture::m_SortBy;
    TFixture::m_SortBy = 4;
    TFixture::list.Sort(false);
    TFixture::m_SortBy = oldSort;
    const int winner = TFixture::list[0]->GetWinningTeam();
    if (national) AppLog("Winners:" + std::to_string(winner));
    if (winner < 1) return;

    // winner is a club id here and a nation id in the national case, so only this branch may
    // compare it with PlayerClubId.
    if (!national) {
        if (winner == PlayerClubId && PlayerClubId > 0) {
            if (comp.m_Locale == 0) {
                if (comp.m_Status == 3) TAchievement::CheckAchievement(10);
            } else {
                TAchievement::CheckAchievement(11);
            }
            TAchievement::AddAward(comp.m_Id, GetClubNameFromId(PlayerClubId, 0));
        }
        TNewsItem::Create(4, "CNEWS_CUPWINNERS", 0, winner, 0, comp.m_Id, nullptr, 0, 0, 0, 3, 0.0f, "", 1);
        return;
    }
    const std::string nationName = TNation::GetNationNameFromId(winner, 0);
    // Nationality alone is not enough, the selection must be running too; a PlayerId below 1 skips
    // both lookups.
    if (PlayerId > 0 && winner == GetDatabaseInt("nationality", "person", PlayerId) &&
        GetDatabaseInt("selected", "personstatsinternational", PlayerId) > 0) {
        TAchievement::CheckAchievement(12);
        TAchievement::AddAward(comp.m_Id, nationName);
    }
    TNewsItem::Create(4, "CNEWS_INTCUPWINNERS", 0, 0, 0, comp.m_Id, nullptr, 0, 0, 0, 3, 0.0f, nationName, 1);
}

} // namespace

int CheckLeagueAnnouncements(const TCompetition& comp)
{
    AppLog("CheckLeagueAnnouncements:" + comp.m_Name);
    if (gOnlyCheckFixtures) return 0;
    const bool nationalLeague = comp.m_Level == 0 && comp.m_Locale == 0 &&
                                (comp.m_CompetitionType == 0 || comp.m_CompetitionType == 4);
    if (nationalLeague) {
        AnnounceLeague(comp);
    } else if (comp.m_CompetitionType == 1) {
        // Knock-outs: national club cups, continental club cups, national teams' cups.
        if (comp.m_Level == 1 || comp.m_Locale == 0 || comp.m_Locale == 1) AnnounceCup(comp);
    }
    return 0;
}
