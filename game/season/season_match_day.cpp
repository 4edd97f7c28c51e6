#include "game/season/season_match_day.h"

#include "app/globals.h"
#include "app/sqliter.h"
#include "game/season/cup_progress.h"
#include "game/season/fixture_repair.h"
#include "game/season/league_announcements.h"
#include "game/season/promotions.h"
#include "game/season/season_end.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/fixtures_of_day.h"

void TSeasonMatchDay::DoCupTeamProgress(int compId, TFixture& fixture)
{
    ::DoCupTeamProgress(compId, fixture);
}

void TSeasonMatchDay::DoPromotionPlaces(int compId, int domestic)
{
    ::DoPromotionPlaces(compId, domestic);
}

void TSeasonMatchDay::CheckLeagueAnnouncements(TCompetition& comp)
{
    ::CheckLeagueAnnouncements(comp);
}

void TSeasonMatchDay::CheckFullClubCupClashes(const std::vector<int>& compIds)
{
    // The cups that advanced (the repair adds the competitions they feed).
    std::vector<TCompetition::Ptr> comps;
    for (int id : compIds)
        if (auto c = TCompetition::SelectCompetition(id)) comps.push_back(c);
    if (!comps.empty()) ::CheckFullClubCupClashes(&comps);
}

void TSeasonMatchDay::CheckSeasonComplete(const std::vector<std::string>& nations)
{
    ::CheckSeasonComplete(nations);
}

namespace {

// 1 when some simulated competition has an unplayed fixture between real
// sides dated before the day.
int AnyOverdueFixture(const TDateTime& before)
{
    const int day = before.Year * 10000 + before.Month * 100 + before.Day;
    for (int id : FollowedCompetitionIds(1)) {
        TStatement st = db.Prepare("SELECT 1 FROM " + FixturesTableName(id) +
                                       " WHERE result = 0 AND hometeam > 0 AND awayteam > 0"
                                       " AND dateYY * 10000 + dateMM * 100 + dateDD < ? LIMIT 1",
                                   day);
        if (st.Ok() && st.Next()) return 1;
    }
    return 0;
}

} // namespace

void PlayOverdueFixtures(const TDateTime& before)
{
    // Nearly always nothing is overdue: spare the match day's set-up.
    if (!AnyOverdueFixture(before)) return;
    // The match day plays every unplayed fixture up to the game date when
    // given another date. The game date is held back to the day before, so
    // that the fixtures of `before` itself (the user's own match among
    // them) wait for their own match day.
    struct Restore {
        TDateTime saved = dateGame;
        ~Restore() { dateGame = saved; }
    } restore;
    dateGame = TDateTime::Add("D", -1, before);
    PlayMatches(TDateTime::Add("D", -2, before));
}

void InstallSeasonMatchDay()
{
    static TSeasonMatchDay matchDay;
    InstallSeasonServices();
    SetMatchDaySeams(&matchDay);
}
