#include "game/season/match_day_tables.h"

#include "app/applog.h"
#include "game/world/person_selections.h"

void SetUpTempPersonTableForQuickSelect()
{
    AppLog("SetUpTempPersonTableForQuickSelect");
    // The match day's quick squad loads read the persons as they are now;
    // kept in memory, so nothing is copied into a table each match day.
    TakeQuickPersonSnapshot();
}
