#include "game/season/match_day_tables.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/world/core/db_batch.h"

namespace {

const char* const kColumns =
    "id, classification, club, foot, position, secondposition, side, consistency, aggression, determination, ego, "
    "flamboyance, intelligence, squadstatus, onloanto, tacklingF, shootingF, passingF, headingF, crossingF, "
    "dribblingF, setpieceF, weakfootF, flairF, controlF, paceF, accelerationF, strengthF, staminaF, positioningF, "
    "visionF, selectionno, globalrankF, freekickorder, cornerorder, penaltyorder";

} // namespace

void SetUpTempPersonTableForQuickSelect()
{
    AppLog("SetUpTempPersonTableForQuickSelect");
    TDbBatch batch;
    // Made once per connection and refilled each match day: no schema
    // change, so no statement has to be compiled again.
    db.Execute("CREATE TEMPORARY TABLE IF NOT EXISTS tempperson2(id INTEGER PRIMARY KEY, classification INTEGER, "
               "club INTEGER, foot INTEGER, position INTEGER, secondposition INTEGER, side INTEGER, "
               "consistency INTEGER, aggression INTEGER, determination INTEGER, ego INTEGER, flamboyance INTEGER, "
               "intelligence INTEGER, squadstatus INTEGER, onloanto INTEGER, tacklingF FLOAT, shootingF FLOAT, "
               "passingF FLOAT, headingF FLOAT, crossingF FLOAT, dribblingF FLOAT, setpieceF FLOAT, "
               "weakfootF FLOAT, flairF FLOAT, controlF FLOAT, paceF FLOAT, accelerationF FLOAT, "
               "strengthF FLOAT, staminaF FLOAT, positioningF FLOAT, visionF FLOAT, selectionno INTEGER, "
               "globalrankF FLOAT, freekickorder INTEGER, cornerorder INTEGER, penaltyorder INTEGER)");
    db.Execute("CREATE INDEX IF NOT EXISTS tempperson2club ON tempperson2(club)");
    // A squad is its club's players plus those loaned to it.
    db.Execute("CREATE INDEX IF NOT EXISTS tempperson2loan ON tempperson2(onloanto)");
    db.Execute("DELETE FROM tempperson2");
    if (db.Execute(std::string("INSERT INTO tempperson2 SELECT ") + kColumns + " FROM person") != SQLITE_OK)
        AppLog("SetUpTempPersonTableForQuickSelect: " + db.LastError());
    batch.Release();
}
