/*
 * Moves the user's stored determination by a change, within 1..100; without a user no row is
 * touched.
 */
#include "game/life/determination.h"

#include "app/globals.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>

int UpdateDetermination(int change)
{
    if (PlayerId <= 0) return 0;
    const int value = std::clamp(GetDatabaseInt("determination", "person", PlayerId) + change, 1, 100);
    UpdateDatabaseInt("person", "determination", value, PlayerId);
    return value;
}
