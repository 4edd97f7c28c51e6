/*
 * Rebuilds the temporary club and person tables of the open database, dropping and refilling the
 * club table between one BEGIN and COMMIT.
 */
#include "game/career/temp_tables.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/world/temp_person_table.h"

int CreateTempClubTable()
{
    db.Query("BEGIN;");
    db.Query("DROP TABLE IF EXISTS temp.tempclub;");
    db.Query("CREATE TEMPORARY TABLE tempclub(id INTEGER, name STRING, strength INTEGER, nation INTEGER, "
             "simulate INTEGER);");
    db.Query("INSERT INTO tempclub SELECT id, name, strength, nation, simulate FROM club;");
    // Made after the fill, so the index is built once and not updated with each inserted row.
    db.Query("CREATE INDEX temp.idindex ON tempclub(id, nation);");
    db.Query("COMMIT;");
    return 0;
}

int CreateTempTables()
{
    AppLog("CreateTempTables for faster access");
    CreateTempClubTable();
    SetUpTempPersonTable(1);
    return 0;
}
