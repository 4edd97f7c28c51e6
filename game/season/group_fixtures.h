#pragma once
// Group stages: national teams (the continent's nations drawn now, or
// placeholder groups for qualifiers still to come) and continental club
// competitions. Every group reads its schedule from the all-play-all tables
// and starts again from the competition's start date, so all groups play on
// the same days.
#include <vector>

class TCompetition;

// Seeding by pots: where each of n teams (sorted strongest first) stands in
// an array that lists the groups one after the other, the first `extra`
// groups holding perGroup + 1 teams and the rest perGroup. The strongest
// teams head the groups, the next ones take the second places, and so on.
std::vector<int> PotPositions(int teams, int perGroup, int extra);
// perGroup and extra for n teams in g groups (one group: n and 0).
void GroupSizes(int teams, int groups, int& perGroup, int& extra);

// National-team group stage. Without a competition leading to it (and not
// world-wide) the nations of the continent m_Based are drawn now by pots,
// with table rows; long stages play in windows of two match days (a jump
// of the playing time per match day, then a primary-day and a
// secondary-day match), skipping May to August. Otherwise the groups are
// built with placeholders -1, -2, ... in every group for the qualifiers to
// come, and no table rows. Returns 0.
int CreateFixturesInternational(TCompetition& comp);

// Continental club group stage: the clubs entered for it drawn by pots
// (places still open kept as negative placeholders without table rows),
// one match day every playing-time gap on a free primary match day.
// Returns 0.
int CreateFixturesClubContinentalLeague(TCompetition& comp);
