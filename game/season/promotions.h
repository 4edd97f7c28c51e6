#pragma once
// What a finished competition passes on: divisions for next season,
// entrants of later stages, and the clubs of best-placed tables and pools
// that became complete.

// Applies every promotion place whose parent is the competition. domestic
// is 1 for a national club league or league continuation. Returns 0.
// A knock-out final still waiting for its replay applies no place of the
// final's winner: call again once the replay is played.
int DoPromotionPlaces(int compId, int domestic);
