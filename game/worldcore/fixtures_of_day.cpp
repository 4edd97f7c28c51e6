/*
 * Answers whether matches are due on a day or still open in a competition, straight from the
 * database. FixturesToday gets the followed ids from FollowedCompetitionIds and probes each one's
 * fixture table with FixturesTodayByComp until one has a match. A probe asks for a single row, so
 * it need not count them.
 */
#include "game/worldcore/fixtures_of_day.h"

#include "app/globals.h"
#include "app/sqliter.h"
#include "game/worldcore/db_names.h"

namespace {

// Gives 0 for a failed statement as well as for no row, so a missing person leads on to
// nationality 0.
int firstInt(TStatement&& st) { return st.Ok() && st.Next() ? st.Int(0) : 0; }

} // namespace

std::vector<int> FollowedCompetitionIds(int allComps)
{
    // Read from the database, not from whatever subset a screen has loaded
    // into the competition list: a day with matches must never look empty.
    std::vector<int> ids;
    TStatement st;
    if (allComps != 0) {
        st = db.Prepare("SELECT id FROM competition WHERE simulate = 1");
    } else {
        const int nationality = firstInt(db.Prepare("SELECT nationality FROM person WHERE id = ?", PlayerId));
        const int continent = firstInt(db.Prepare("SELECT continent FROM nation WHERE id = ?", nationality));
        const int clubNation = firstInt(db.Prepare("SELECT nation FROM club WHERE id = ?", PlayerClubId));
        // The numbered placeholders let the continent, bound once, serve in two places.
        st = db.Prepare("SELECT id FROM competition WHERE simulate = 1 AND ("
                        "(level = 1 AND based = ?1) OR (level = 0 AND locale = 1 AND based = ?1)"
                        " OR (level = 0 AND locale = 0 AND based = ?2))",
                        continent, clubNation);
    }
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    return ids;
}

int FixturesToday(const TDateTime& date, int result, int allComps)
{
    for (int id : FollowedCompetitionIds(allComps))
        if (FixturesTodayByComp(date, result, id)) return 1;
    return 0;
}

int FixturesTodayByComp(const TDateTime& date, int result, int compId)
{
    // A table name cannot be bound, so it is joined in; it is built from an integer only.
    std::string sql = "SELECT id FROM " + FixturesTableName(compId) +
                      " WHERE dateYY = ? AND dateMM = ? AND dateDD = ?";
    if (result != kAnyResult) sql += " AND result = ?";
    sql += " LIMIT 1";
    TStatement st = db.Prepare(sql, date.Year, date.Month, date.Day);
    // Position 4 exists only when the result condition was added above.
    if (result != kAnyResult) st.Bind(4, result);
    return st.Ok() && st.Next() ? 1 : 0;
}

int CheckFixturesFinished(int compId)
{
    TStatement st = db.Prepare("SELECT result FROM " + FixturesTableName(compId) +
                               " WHERE result = 0 AND leg < 3 LIMIT 1");
    // A missing table makes the prepare fail, which counts as finished.
    return st.Ok() && st.Next() ? 0 : 1;
}
