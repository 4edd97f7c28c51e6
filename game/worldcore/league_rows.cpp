/*
 * Adds teams to a standings table through one reused statement, inside a batch so that all rows
 * commit together.
 */
#include "game/worldcore/league_rows.h"

#include "app/sqliter.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_names.h"

namespace {

TStatement insertRow(int compId)
{
    // The nine values must match the table's column count.
    return db.Prepare("INSERT OR IGNORE INTO " + LeagueTableName(compId) + " VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0)");
}

void insert(TStatement& st, int teamId, int group)
{
    if (!st.Ok()) return;
    // The statement has to be reset before it can take the next team's values.
    st.Reset(true);
    st.BindAll(teamId, group);
    st.Run();
}

} // namespace

int InsertTeamIdsIntoLeague(int compId, int group, const std::vector<int>& teamIds)
{
    TDbBatch batch;
    TStatement st = insertRow(compId);
    for (int id : teamIds) insert(st, id, group);
    return 0;
}

int InsertTeamIdsIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<int>& teamIds)
{
    TDbBatch batch;
    TStatement st = insertRow(compId);
    int group = 1;
    int inGroup = 0;
    for (int id : teamIds) {
        insert(st, id, group);
        ++inGroup;
        // extra drops by one per full group, so the larger size ends once it reaches 0.
        if (inGroup == (extra > 0 ? perGroup + 1 : perGroup)) {
            inGroup = 0;
            ++group;
            --extra;
        }
    }
    return 0;
}
