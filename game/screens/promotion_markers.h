#pragma once
// Marks on a standings table where its finishing places lead: promotion,
// qualification, play-offs and regional pools (table promotionplaces). Row k
// of the table (from 0) is entry k of TLeague::list, finishing place k + 1.
#include "game/model/class_list.h"
#include "game/model/promotion_place.h"

class vek_TTable;

// Row colour of the first destination; each change of destination from one
// marked row to the next takes kShadeStep off the green.
inline constexpr int kShadeStep = 50;

// Colours the rows of the places that lead somewhere: yellow (255, 255, 0)
// for the first destination, (255, 205, 0) for the next and so on, text
// colour (1, 1, 1); every other row loses its colour. With places null the
// competition's places are loaded into TPromotionPlace::list; the rows are
// always taken from that list. Returns 0.
int CheckForPromotionPlaceIcon(vek_TTable* table, int compId, const TClassList<TPromotionPlace>* places);
// Writes into the tournaments screen's promotion label the competitions
// that the selected standings row leads to (every destination when the
// table is empty), then adds the regional pools. Returns 0.
int UpdatePromPlaceInfo();
// Colours the rows of the clubs that a regional pool of the competition
// takes (place code 108), and adds the pool's destinations of the selected
// row to the promotion label. Writes the clubs' regions. Returns 0.
int CheckForRegionalPromotions(vek_TTable* table, int compId);
