/*
 * Appends the user's former clubs to the statistics table, one database row per table row. It
 * doesn't clear the table, so the caller decides what stands above them.
 */
#include "game/screens/club_history.h"

#include "app/sqliter.h"
#include "game/screens/person_panels.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/number_text.h"
#include "gui/toolkit.h"

#include <string>

int ListClubHistory()
{
    if (!tbl_Person_Stats) return 0;
    TStatement st = db.Prepare("SELECT clubid, started, sub, goals, hattricks, tackles, passes, shots, assists, motm, "
                               "yellows, reds, averagerating FROM personstatsclubhistory");
    while (st.Ok() && st.Next()) {
        const int apps = st.Int(1) + st.Int(2);
        // The averagerating column holds a sum over appearances: 102.0 from 10 starts and 5
        // substitutions shows as 6.8. Without appearances the division is skipped.
        const std::string rating =
            apps == 0 ? std::string("0.0") : GetFloatAsString(static_cast<float>(st.Double(12)) / apps, 1);
        std::vector<std::string> row = {GetDatabaseString("name", "club", st.Int(0)), std::to_string(apps)};
        for (int c = 2; c <= 11; ++c) row.push_back(std::to_string(st.Int(c)));
        row.push_back("");
        row.push_back(rating);
        tbl_Person_Stats->AddItem(row, st.Int(0));
    }
    return 0;
}
