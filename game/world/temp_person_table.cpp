#include "game/world/temp_person_table.h"

#include "app/sqliter.h"
#include "game/world/core/db_batch.h"

#include <string>

int SetUpTempPersonTable(int simulatedOnly)
{
    TDbBatch batch;
    db.Execute("DROP TABLE IF EXISTS temp.tempperson");
    // nationality is kept beside the usual columns: the national pools are filled from it.
    std::string sql = "CREATE TEMP TABLE tempperson AS SELECT id, classification, club, favouriteclub, "
                      "contractstartyear, position, secondposition, side, ego, intelligence, flamboyance, "
                      "preferredformation, staminaF, globalrankF, simulate, nationality FROM person";
    if (simulatedOnly) sql += " WHERE simulate = 1";
    db.Execute(sql);
    db.Execute("CREATE INDEX temp.temppersonclub ON tempperson (club)");
    db.Execute("CREATE INDEX temp.temppersonrank ON tempperson (globalrankF)");
    batch.Release();
    return 0;
}

bool TempPersonTableExists()
{
    TStatement st = db.Prepare("SELECT 1 FROM sqlite_temp_master WHERE type = 'table' AND name = 'tempperson'");
    return st.Ok() && st.Next();
}
