#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/career/save_game.h"
#include "game/career/temp_tables.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>
#include <vector>

namespace {

// A batch of one statement with one bound id each.
struct TIdUpdate {
    const char* sql;
    int id;
};

void runBatch(std::vector<TIdUpdate>& queue)
{
    db.Query("BEGIN;");
    for (const auto& u : queue) db.Execute(u.sql, u.id);
    db.Query("COMMIT;");
    queue.clear();
}

std::vector<int> idsOf(TStatement st)
{
    std::vector<int> ids;
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    return ids;
}

} // namespace

int DoLeagueElimination(const std::vector<int>& includeNations, int simulateAllClubs)
{
    AppLog("DoLeagueElimination");
    db.Query("BEGIN;");
    db.Query("UPDATE nation SET simulate = 0;");
    db.Query("UPDATE club SET simulate = 0;");
    db.Query("UPDATE competition SET simulate = 0;");
    db.Query("COMMIT;");

    std::vector<TIdUpdate> queue;
    std::vector<int> continents;
    for (int nation : includeNations) {
        queue.push_back({"UPDATE nation SET simulate = 1 WHERE id = ?", nation});
        queue.push_back({"UPDATE club SET simulate = 1 WHERE nation = ?", nation});
        continents.push_back(GetDatabaseInt("continent", "nation", nation));
    }
    runBatch(queue);

    // One pass over the clubs with their league's length and squad size;
    // the persons of the clubs kept are simulated (one pass over person below).
    std::vector<int> kept;
    TStatement clubs = db.Prepare(
        "SELECT c.id, ifnull(CAST(comp.duration AS INTEGER), 0),"
        " (SELECT count() FROM person p WHERE p.club = c.id)"
        " FROM club c LEFT JOIN competition comp ON comp.id = c.division WHERE c.simulate = 1");
    while (clubs.Ok() && clubs.Next()) {
        const int club = clubs.Int(0);
        if (clubs.Int(1) < 1) {
            // The club plays in no league.
            queue.push_back({"UPDATE club SET simulate = 0 WHERE id = ?", club});
        } else if (simulateAllClubs != 0) {
            kept.push_back(club);
        } else {
            const int count = clubs.Int(2);
            if (count > 9 || club == PlayerClubId)
                kept.push_back(club);
            else
                queue.push_back({"UPDATE club SET simulate = 0 WHERE id = ?", club});
        }
    }
    clubs = TStatement();
    runBatch(queue);

    for (int nation : includeNations)
        for (int comp : idsOf(db.Prepare("SELECT id FROM competition WHERE locale = 0 AND level = 0 AND based = ?",
                                         nation)))
            queue.push_back({"UPDATE competition SET simulate = 1 WHERE id = ?", comp});
    // Every national-team competition, and the club competitions of the continents.
    std::sort(continents.begin(), continents.end());
    continents.erase(std::unique(continents.begin(), continents.end()), continents.end());
    for (int continent : continents)
        for (int comp : idsOf(db.Prepare(
                 "SELECT id FROM competition WHERE level = 1 OR (locale = 1 AND level = 0 AND based = ?)", continent)))
            queue.push_back({"UPDATE competition SET simulate = 1 WHERE id = ?", comp});
    runBatch(queue);
    // Every person is written once: simulated at a kept club, and the user.
    std::string clubList;
    for (int club : kept) clubList += (clubList.empty() ? "" : ",") + std::to_string(club);
    db.Execute("UPDATE person SET simulate = CASE WHEN club IN (" + clubList + ") OR id = ? THEN 1 ELSE 0 END",
               PlayerId);

    CreateTempClubTable();
    return 0;
}
