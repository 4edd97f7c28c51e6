#include "game/world/core/stadium_positions.h"

#include "app/random.h"
#include "app/sqliter.h"

#include <vector>

int StadiumHasPosition(int id)
{
    TStatement st = db.Prepare("SELECT id FROM stadium WHERE id = ? AND (longitude <> 0 OR latitude <> 0)", id);
    return st.Ok() && st.Next() ? 1 : 0;
}

int RandomStadiumWithPosition()
{
    // Drawn from the stadiums that qualify, so one draw always does: an empty
    // choice ends at once instead of drawing for ever.
    std::vector<int> ids;
    TStatement st = db.Prepare("SELECT id FROM stadium WHERE longitude <> 0 OR latitude <> 0 ORDER BY id");
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(Rand(1, static_cast<int>(ids.size())) - 1)];
}
