#pragma once
// Whether competitions are finished, the continental entries rebuilt when a
// nation's season ends, and overdue fixtures behind the game date.
#include <string>
#include <vector>

// 1 when the competition counts as finished. Mode 0 (before generating it
// again): its latest-dated fixture is played. Mode 1: not part-played.
// A best-placed table or pool is finished when every feeder is (mode 1).
int CompetitionComplete(int compId, int mode);
// 1 when every competition that moves clubs into or out of this one is
// finished: the parents of the places into it, and the targets of its
// places that have places into a domestic league themselves. One of the
// season gone (begun more than a month before this one's next start) must
// have no fixture left; a newer one must not be half played (mode 1). A
// league drawn before then would miss the clubs still to come or keep
// those still to go.
int FeedersComplete(int compId);
// For each nation whose national club competitions are all finished: the
// clubs' continental entries are cleared and refilled from the places of
// those competitions (leagues first, cups last). Returns 0.
int CheckSeasonComplete(const std::vector<std::string>& nationIds);
// The continental entries of the continent's nations whose leagues are not
// simulated; in the year after the start year the run-once competitions are
// removed first. Returns 0.
int DoContinentalPromotionsForNonSimulatedNations(int continentId);
// Overdue unplayed fixtures (dated before the game date). The match day's
// catch-up (`PlayOverdueFixtures`) plays them first; SettleOverdueFixtures
// then settles what it left. Returns 0.
int DoFixtureFaultCheck();
// What is still overdue is marked played as it stands, and a knock-out tie
// so marked is decided through the cup progress, so no cup is left stuck. A
// fixture whose side is still open is left until that side is known.
// Returns 0.
int SettleOverdueFixtures();
