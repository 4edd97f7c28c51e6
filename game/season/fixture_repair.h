#pragma once
// Repair of club fixtures that fall within a day of each other once cup
// rounds are drawn: the fixture of the less important competition (higher
// m_Priority) moves to its competition's next free match day, and a move
// may push still less important fixtures out of its way.
#include "game/model/competition.h"
#include "game/model/fixture.h"

#include <memory>
#include <vector>

// One entry of a clash list: a fixture and the competition whose table holds it.
class TFixclash {
public:
    using Ptr = std::shared_ptr<TFixclash>;
    int fixid = 0;
    TCompetition::Ptr comp;
    static Ptr Create(int fixid, TCompetition::Ptr comp);
};

// 1 when the fixture's (candidate) date lies within two days of an unplayed
// fixture of one of its clubs in a simulated club competition of
// TCompetition::list whose priority is `priority` or more important;
// otherwise moves the less important fixtures found there away
// (ReArrangeClubFixture) and returns 0. Only positive team ids count.
int CheckClubMatchClash(const TFixture& fixture, int priority);

// Moves a fixture of the competition to the competition's next match day
// (primary or secondary weekday) outside its break, with no international
// clash and no clash with a club fixture at least as important, stores the
// new date and returns the fixture (id, teams, new date). The fixture's own
// row counts against the days near its old date, so it moves at least three
// days when a side is a real club. Gives up after a year of days (logged)
// and leaves the fixture where it was; a missing row is logged and left.
// Writes the news item "CNEWS_FIXTURE_RESCHEDULE" for a fixture of the
// user's club, except on the career's first day.
TFixture::Ptr ReArrangeClubFixture(int fixtureId, const TCompetition& comp);

// Finds club fixtures of running knock-outs and continental competitions
// that lie within a day of another unplayed fixture of one of their clubs
// and moves the less important one. comps: the competitions to check (each
// with the competition it feeds), nullptr for all simulated ones. Returns 1
// when it found a clash, else 0. TCompetition::list is reloaded.
int CheckFullClubCupClashes(const std::vector<TCompetition::Ptr>* comps);
// Runs CheckFullClubCupClashes until it finds no clash, at most maxPasses
// times (logged when clashes remain); returns the passes run.
int RepairClubCupClashes(const std::vector<TCompetition::Ptr>* comps, int maxPasses = 10);
