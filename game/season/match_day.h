#pragma once
// A match day: every simulated competition's fixtures of the day get a
// result (the user's own through the match runner, the rest by quick
// result), table rows and fixtures are written in one transaction per
// competition, cup ties advance and finished competitions are settled.
#include "app/datetime.h"

#include <string>
#include <vector>

class TFixture;
class TCompetition;

// What the match day calls in parts built elsewhere (the 3D match, cup
// progress, promotions, announcements). The base class is the null
// version: it decides the user's match by a quick result and advances,
// promotes and announces nothing.
class TMatchDaySeams {
public:
    virtual ~TMatchDaySeams() = default;
    // Plays the user's fixture and leaves the result in it.
    virtual void MatchLoop(TFixture& fixture);
    // The other fixtures of the competition the user played in.
    virtual void CalculateResult(TFixture& fixture, const TDateTime& date);
    virtual void DoCupTeamProgress(int compId, TFixture& fixture) {}
    virtual void DoPromotionPlaces(int compId, int domestic) {}
    virtual void CheckLeagueAnnouncements(TCompetition& comp) {}
    // compIds: the competitions whose cup ties advanced that day.
    virtual void CheckFullClubCupClashes(const std::vector<int>& compIds) {}
    virtual void CheckSeasonComplete(const std::vector<std::string>& nations) {}
    // The start screen's quick match (team mode, no career): the 3D match
    // fills it. Null: logs, and a quick result decides the fixture.
    virtual void PlayQuickMatch(TFixture& fixture);
    // Plays a replay of the save folder's "Replays/" (file name with
    // ".rep"): 0 played, 1 not loaded, 2 the user asked to quit. The 3D
    // match fills it. Null: logs, 1.
    virtual int PlayReplay(const std::string& file);
    // A training match (fixture match type 6 indoor, 7 outdoor; challenge
    // type 0) or a skill challenge (match type 8, challenge type 1..12) in
    // the 3D match; the fixture is never stored. 1 when it was played, 0
    // when not. The 3D match fills it. Null: logs, 0 (the training screen
    // then resolves the training without play).
    virtual int PlayTrainingMatch(TFixture& fixture, int challengeType);
};

TMatchDaySeams& MatchDaySeams();
// nullptr puts the null version back.
void SetMatchDaySeams(TMatchDaySeams* seams);

// The number of the day's fixtures for the progress display (the fixtures
// screen counts them); at least 1 is used.
extern int noofFixturesToday;

// Plays the day's unplayed fixtures when date is the game date, else every
// unplayed fixture up to the game date. 1 when some results were written.
int PlayMatches(const TDateTime& date);
