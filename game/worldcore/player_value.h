#pragma once
// A player's market value from his world ranking.

// The best world-ranking value (globalrankF) of all players; set by the
// ranking pass. 0 until the first pass has run.
extern float gTopGlobalRank;

// rank as a whole percentage of gTopGlobalRank; 0 while that is still 0.
int GetWorldRankingPercentage(float rank);
// The money value of a ranking: percentage times its band's multiplier,
// rounded down by PlayerValueRoundOff; 0 at 10 per cent or less.
int GetPlayerValue(float rank);
// The value for a percentage already worked out (the band table alone).
int GetPlayerValueForPercentage(int percentage);
// Rounds value down to two significant figures or so by its size:
// above 1,000,000 to 100,000s, above 100,000 to 10,000s, above 10,000 to
// 1,000s, above 1,000 to 100s, above 100 to 10s; a negative value becomes 0.
int PlayerValueRoundOff(int& value);
