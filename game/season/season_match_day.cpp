#include "game/season/season_match_day.h"

#include "app/globals.h"
#include "game/season/cup_progress.h"
#include "game/season/fixture_repair.h"
#include "game/season/league_announcements.h"
#include "game/season/promotions.h"
#include "game/season/season_end.h"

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

void TSeasonMatchDayLoopSeams::PlayOverdueFixtures(const TDateTime& before)
{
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
    static TSeasonMatchDayLoopSeams seams;
    InstallSeasonServices();
    SetSeasonSeams(&seams);
    SetMatchDaySeams(&matchDay);
}
