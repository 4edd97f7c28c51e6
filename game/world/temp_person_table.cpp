/*
 * Builds a small snapshot of the person table for searches, in three steps: copy the columns,
 * write the person store's newer stamina and rank over them, then add the indexes. Later changes
 * to person do not reach the copy until it is made again. Being a temp table, it exists only on
 * the connection that made it.
 */
#include "game/world/temp_person_table.h"

#include "app/sqliter.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/person_store.h"

#include <cmath>
#include <string>
#include <unordered_map>

int SetUpTempPersonTable(int simulatedOnly)
{
    TDbBatch batch;
    db.Execute("DROP TABLE IF EXISTS temp.tempperson");
    // nationality is kept beside the usual columns: the national pools are filled from it.
    std::string sql = "CREATE TEMP TABLE tempperson AS SELECT id, classification, club, favouriteclub, "
                      "contractstartyear, position, secondposition, side, ego, intelligence, flamboyance, "
                      "preferredformation, staminaF, globalrankF, simulate, nationality FROM person";
    if (simulatedOnly) sql += " WHERE simulate = 1";
    {
        const TPersonStore::TOverlayRead overlaid;
        db.Execute(sql);
    }
    // The stamina and rank the person store holds over the rows' own (found
    // by rowid: the table has no index on id).
    std::unordered_map<int, long long> rowOf;
    for (const int column : {TPersonStore::StaminaF, TPersonStore::GlobalRankF}) {
        const auto changed = PersonStore().ChangedValues(column);
        if (changed.empty()) continue;
        // Filled once, by the first column that has changes, and reused for the second, since
        // these updates leave rowids alone.
        if (rowOf.empty())
            for (TStatement st = db.Prepare("SELECT rowid, id FROM temp.tempperson"); st.Ok() && st.Next();)
                rowOf.emplace(st.Int(1), st.Int64(0));
        TStatement st = db.Prepare(std::string("UPDATE temp.tempperson SET ") + TPersonStore::Name(column) +
                                   " = ? WHERE rowid = ?");
        for (const auto& [id, value] : changed) {
            const auto row = rowOf.find(id);
            // The store can hold changes for persons the copy left out, such as those not
            // simulated.
            if (row == rowOf.end()) continue;
            st.Reset(true);
            // NaN is the store's form of NULL, so it goes back into the table as NULL.
            if (std::isnan(value))
                st.BindNull(1);
            else
                st.BindDouble(1, value);
            st.BindInt64(2, row->second);
            st.Run();
        }
    }
    // Indexed last, so the rank updates above do not have to maintain an index row by row.
    db.Execute("CREATE INDEX temp.temppersonclub ON tempperson (club)");
    db.Execute("CREATE INDEX temp.temppersonrank ON tempperson (globalrankF)");
    batch.Release();
    return 0;
}

bool TempPersonTableExists()
{
    // Temp tables are listed in sqlite_temp_master, not in sqlite_master.
    TStatement st = db.Prepare("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = 'tempperson'");
    return st.Ok() && st.Next();
}
