#pragma once
// What fixture generation and the clash repair call in parts of the season
// loop that are built elsewhere (the day loop's progress display, the
// run-once list, the promotion-place loaders). The base class is the null
// version; the season loop installs the real one, tests their own. The
// entrant count of a competition comes through the model's world services
// (World().GetNoofTeamsInRound), which with keepList 1 also leaves the
// places that lead to the competition in TPromotionPlace::list.
#include "app/datetime.h"

#include <string>

class TSeasonSeams {
public:
    virtual ~TSeasonSeams() = default;
    // 1 when the competition is played only once (the run-once list).
    virtual int CompInRunOnceList(int compId) { return 0; }
    // Refills TPromotionPlace::list with the places whose target is the
    // competition; the null version leaves the list gone (Drop).
    virtual void SelectPromotionPlacesByPromotionToId(int compId);
    // The one progress display of long jobs.
    virtual void SetProgressBar(int percent, const std::string& text) {}
    // The match day's catch-up: plays the fixtures left unplayed before the
    // date through the normal match-day path (tables, cups, statistics).
    virtual void PlayOverdueFixtures(const TDateTime& before) {}
};

TSeasonSeams& SeasonSeams();
// nullptr puts the null version back.
void SetSeasonSeams(TSeasonSeams* seams);
