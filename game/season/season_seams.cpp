/*
 * Keeps one borrowed pointer that is never null; an installed object must outlive its use or be
 * replaced first.
 */
#include "game/season/season_seams.h"

#include "game/model/promotion_place.h"

namespace {
TSeasonSeams gNullSeams;
TSeasonSeams* gSeams = &gNullSeams;
} // namespace

void TSeasonSeams::SelectPromotionPlacesByPromotionToId(int)
{
    TPromotionPlace::list.Drop();
}

TSeasonSeams& SeasonSeams()
{
    return *gSeams;
}

void SetSeasonSeams(TSeasonSeams* seams)
{
    gSeams = seams ? seams : &gNullSeams;
}
