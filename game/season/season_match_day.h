#pragma once
// The match day joined to the season's own parts: cup ties advance,
// finished competitions settle their places and titles, cup clashes are
// repaired and finished nations refill their continental entries. The
// fault check's catch-up plays overdue fixtures through the match day.
#include "game/season/match_day.h"
#include "game/season/season_services.h"

class TSeasonMatchDay : public TMatchDaySeams {
public:
    void DoCupTeamProgress(int compId, TFixture& fixture) override;
    void DoPromotionPlaces(int compId, int domestic) override;
    void CheckLeagueAnnouncements(TCompetition& comp) override;
    void CheckFullClubCupClashes(const std::vector<int>& compIds) override;
    void CheckSeasonComplete(const std::vector<std::string>& nations) override;
};

// The fault check's catch-up: plays the fixtures left unplayed before the
// date through the normal match-day path (tables, cups, statistics).
void PlayOverdueFixtures(const TDateTime& before);

// InstallSeasonServices, then the program's one TSeasonMatchDay.
void InstallSeasonMatchDay();
