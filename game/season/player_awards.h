#pragma once
// The season's personal awards in the user's part of the world: young
// player and player of the year of his club's nation (the 1st of the month
// after its league season), player of the year of its continent (the 1st
// of the month two months before the continent's club season).

// The day of award 1..3 in the game year as a month (day 1); 0 when the
// award has no day (a continent without a set-up month, no user's league).
int PlayerAwardMonth(int award);
// Runs the awards due today: picks, announces and, for the user's player,
// records the winner. Returns 1 when an award was due today, else 0.
int CheckPlayerAwards();
