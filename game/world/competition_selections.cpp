/*
 * Fills TCompetition::list with the competitions a caller wants. Every selection clears the list,
 * picks rows by SQL and passes the statement to appendRows, which creates a competition from each
 * row. SelectCompetitionsByCreation alone looks beyond the competition table: it keeps a
 * competition only when drawComplete accepts its fixture table.
 */
#include "game/world/competition_selections.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_reader.h"

#include <vector>

namespace {

void appendRows(TStatement& st)
{
    if (!st.Ok()) return;
    const TRowReader row(st);
    while (st.Next()) TCompetition::Create(TCompetition::FromRow(row));
}

void clearList()
{
    if (TCompetition::list.Exists()) TCompetition::list.Clear();
}

// A fixture table with rows, none of them an unplayed single match or first
// leg between two open slots.
bool drawComplete(int compId)
{
    // The table name is made from the id, as a name cannot be bound. When the table cannot be
    // read, no row is seen and the draw counts as incomplete.
    TStatement st = db.Prepare("SELECT hometeam, awayteam, result, leg FROM " + FixturesTableName(compId));
    bool anyRow = false;
    while (st.Ok() && st.Next()) {
        anyRow = true;
        // Negative team ids are open slots: -3 against -4 with result 0 and leg 1 makes the draw
        // incomplete, 12 against -4 does not.
        if (st.Int(0) < 0 && st.Int(1) < 0 && st.Int(2) < 1 && st.Int(3) < 2) return false;
    }
    return anyRow;
}

} // namespace

int SelectCompetitionsAll(int simulatedOnly)
{
    AppLog("SelectCompetitionsAll");
    clearList();
    TStatement st = db.Prepare(simulatedOnly ? "SELECT * FROM competition WHERE simulate = 1"
                                             : "SELECT * FROM competition");
    appendRows(st);
    return 0;
}

int SelectCompetitionsByCreation()
{
    AppLog("SelectCompetitionsByCreation");
    clearList();
    std::vector<int> ids;
    {
        TStatement st = db.Prepare("SELECT id FROM competition");
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    for (int id : ids) {
        if (!drawComplete(id)) continue;
        TStatement st = db.Prepare("SELECT * FROM competition WHERE id = ?", id);
        appendRows(st);
    }
    return 0;
}

int SelectClubCompetitionsByContinentId(int continentId, int simulatedOnly)
{
    AppLog("SelectClubCompetitionsByContinentId");
    clearList();
    std::string sql = "SELECT * FROM competition WHERE level = 0 AND locale = 1 AND based = ?";
    if (simulatedOnly) sql += " AND simulate = 1";
    TStatement st = db.Prepare(sql, continentId);
    appendRows(st);
    return 0;
}
