/*
 * Writes a squad list by selecting each club or national team in turn and letting it print its
 * squad into one text buffer, which is saved at the end. Both public functions run listTeams and
 * differ in the query, the kind of selection and the progress total.
 */
#include "game/devtools/squad_lists.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "game/model/club.h"
#include "game/ports.h"
#include "game/world/club_selections.h"

#include <sstream>
#include <vector>

namespace {

int listTeams(const std::string& fileName, const char* sql, bool national, int total, const std::string& text)
{
    AppLog("List squads: " + fileName);
    DayLoopHost().SetProgressBar(1, "Please Wait");
    std::ostringstream out;
    out << "Selection, Position, Id, Name\r\n";

    // The ids are read to the end first, so this query is finished before the teams are loaded.
    std::vector<int> ids;
    {
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    int count = 0, shown = 0;
    for (const int id : ids) {
        const TClub::Ptr team = national ? SelectNationalTeam(id, SquadMode::Pick, 0)
                                         : SelectClub(id, SquadMode::Pick, 0);
        if (team) team->ListSquad(&out);
        ++count;
        // With a total of 209, two teams give 0.96, cut to 0, and the third gives 1.43, cut to 1:
        // the display is called only when a new whole percent is reached.
        const int p = static_cast<int>(count * (100.0 / total));
        if (p > shown) {
            shown = p;
            DayLoopHost().SetProgressBar(p, text);
        }
    }

    const std::string path = gSaveLoc + fileName;
    if (!WriteTextLines(path, SplitTextLines(out.str()), TextEncoding::Latin1))
        AppLog("List squads: could not write " + path, LOG_ERROR);
    DayLoopHost().SetProgressBar(0, "Please Wait");
    return 0;
}

} // namespace

int ListSquads()
{
    return listTeams("Squads.csv", "SELECT id FROM club", false, GetNextClubID(), "Listing club squads");
}

int ListNationalSquads()
{
    // The progress counts against a fixed number of nations.
    return listTeams("IntSquads.csv", "SELECT id FROM nation", true, 209, "Listing national squads");
}
