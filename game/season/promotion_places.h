#pragma once
// The links between competitions (table promotionplaces) as the season loop
// reads them, and the entrant count of a competition derived from them.
#include <set>
#include <algorithm>

// Refills TPromotionPlace::list (emptied first when clear is set) with the
// places whose parent is the competition, in table order.
int SelectPromotionPlacesByParentId(int compId, int clear);
// Always empties the list, then the places whose target is the competition.
int SelectPromotionPlacesByPromotionToId(int compId);
// Teams the competition takes in (keepList 1: the places leading to it are
// left in TPromotionPlace::list) or, with keepList 0, the teams leaving its
// last round. A cycle of places in the data counts each parent only once.
int GetNoofTeamsInRound(int compId, int keepList);
