/*
 * Looks up stadiums in the database, with the position test inside each query, so rows without one
 * never reach the code. StadiumHasPosition reuses the full row read and keeps only whether it
 * succeeded.
 */
#include "game/worldcore/stadium_positions.h"

#include "app/random.h"
#include "app/sqliter.h"

#include <vector>

std::optional<TStadiumRow> ReadStadiumWithPosition(int id)
{
    TStatement st = db.Prepare("SELECT id, name, filename, nation, capacity, longitude, latitude FROM stadium"
                               " WHERE id = ? AND (longitude <> 0 OR latitude <> 0)", id);
    if (!st.Ok() || !st.Next()) return std::nullopt;
    TStadiumRow row;
    // The column numbers follow the order of the SELECT list, so the two must change together.
    row.id = st.Int(0);
    row.name = st.Text(1);
    row.filename = st.Text(2);
    row.nation = st.Int(3);
    row.capacity = st.Int(4);
    row.longitude = static_cast<float>(st.Double(5));
    row.latitude = static_cast<float>(st.Double(6));
    return row;
}

int StadiumHasPosition(int id)
{
    return ReadStadiumWithPosition(id) ? 1 : 0;
}

int RandomStadiumWithPosition()
{
    // Drawn from the stadiums that qualify, so one draw always does: an empty
    // choice ends at once instead of drawing for ever.
    std::vector<int> ids;
    // The fixed order makes the same draw pick the same stadium while the table is unchanged.
    TStatement st = db.Prepare("SELECT id FROM stadium WHERE longitude <> 0 OR latitude <> 0 ORDER BY id");
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(Rand(1, static_cast<int>(ids.size())) - 1)];
}
