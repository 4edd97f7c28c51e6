/*
 * Queries the game database through the global db and reports inconsistencies as lines of text,
 * one for each finding; a query that fails adds no line. Most checks read the current state
 * afresh, and two depend on earlier calls. LeagueSizeProblems compares with sizes held in the
 * caller's map, and TakeBannedAppearances counts rows written by triggers that WatchBannedPlayers
 * must first have set up on the same connection.
 */
#include "tools/sim/sim_checks.h"

#include "app/globals.h"
#include "app/sqliter.h"
#include "game/worldcore/db_names.h"

#include <cstdlib>

namespace {

// sqlite_master lists the main database only, so a temporary table such as simbannedplay isn't
// found here. Callers test a name before building SQL on it, since a competition may have no
// table.
bool tableExists(const std::string& name)
{
    TStatement st = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name);
    return st.Ok() && st.Next();
}

std::vector<int> simulatedCompetitions()
{
    std::vector<int> ids;
    TStatement st = db.Prepare("SELECT id FROM competition WHERE simulate = 1 ORDER BY id");
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    return ids;
}

} // namespace

std::vector<std::string> OverdueFixtureProblems()
{
    std::vector<std::string> out;
    // Packs the date so that integer order is calendar order: 9 March 2031 becomes 20310309. The
    // SQL builds the same number from dateYY, dateMM and dateDD.
    const int today = dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day;
    for (int id : simulatedCompetitions()) {
        const std::string table = FixturesTableName(id);
        if (!tableExists(table)) continue;
        // The table name is joined into the text because SQLite can't bind an identifier; only the
        // date is a parameter. The strict < leaves out fixtures dated today.
        TStatement st = db.Prepare("SELECT count() FROM " + table +
                                       " WHERE result <> 1 AND dateYY * 10000 + dateMM * 100 + dateDD < ?",
                                   today);
        if (st.Ok() && st.Next() && st.Int(0) > 0)
            out.push_back("competition " + std::to_string(id) + ": " + std::to_string(st.Int(0)) +
                          " fixtures unplayed before " + dateGame.mGet_String("YYYY-MM-DD"));
    }
    return out;
}

std::vector<std::string> LeagueTableProblems()
{
    std::vector<std::string> out;
    // A league continuation starts from the points its clubs brought along.
    std::vector<int> ids;
    {
        TStatement st = db.Prepare("SELECT id FROM competition WHERE simulate = 1 AND competitiontype <> 4 ORDER BY id");
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    for (int id : ids) {
        const std::string fixtures = FixturesTableName(id), league = LeagueTableName(id);
        // The query joins both tables, so a competition lacking either is passed over.
        if (!tableExists(fixtures) || !tableExists(league)) continue;
        // Every played league or group match counts once for each side.
        const std::string sql =
            "WITH side(club, own, other) AS ("
            "  SELECT hometeam, score1, score2 FROM " + fixtures + " WHERE result = 1 AND matchtype IN (0, 1)"
            "  UNION ALL SELECT awayteam, score2, score1 FROM " + fixtures + " WHERE result = 1 AND matchtype IN (0, 1)),"
            " sums AS (SELECT club, count() AS p, sum(own > other) AS w, sum(own = other) AS d, sum(own < other) AS l,"
            "  sum(own) AS f, sum(other) AS a FROM side GROUP BY club)"
            " SELECT l.clubid FROM " + league + " l LEFT JOIN sums s ON s.club = l.clubid"
            " WHERE l.played <> ifnull(s.p, 0) OR l.won <> ifnull(s.w, 0) OR l.drawn <> ifnull(s.d, 0)"
            "  OR l.lost <> ifnull(s.l, 0) OR l.\"for\" <> ifnull(s.f, 0) OR l.against <> ifnull(s.a, 0)"
            "  OR l.points <> 3 * l.won + l.drawn";
        // A 2-1 result gives the rows (home, 2, 1) and (away, 1, 2), and the sums count
        // comparisons as 0 or 1. The LEFT JOIN keeps clubs that haven't played, whose missing sums
        // ifnull turns into zeros. Points are tested against the row's own won and drawn.
        TStatement st = db.Prepare(sql);
        while (st.Ok() && st.Next())
            out.push_back("competition " + std::to_string(id) + ": table row of team " + std::to_string(st.Int(0)) +
                          " differs from its fixtures");
    }
    return out;
}

std::vector<std::string> SquadProblems(int minSquad)
{
    std::vector<std::string> out;
    {
        // Classification 0 counts as a player, 1 and 2 as a manager. A sacking is recognised by a
        // person of class 1 or 2 whose dislikedclub is this club.
        TStatement st = db.Prepare(
            "SELECT c.id, (SELECT count() FROM person p WHERE p.club = c.id AND p.classification = 0) AS players,"
            " (SELECT count() FROM person p WHERE p.club = c.id AND p.classification IN (1, 2)) AS managers,"
            " EXISTS (SELECT 1 FROM person p WHERE p.dislikedclub = c.id AND p.classification IN (1, 2)) AS sacked"
            " FROM club c WHERE c.simulate = 1 ORDER BY c.id");
        while (st.Ok() && st.Next()) {
            const std::string club = "club " + std::to_string(st.Int(0));
            if (st.Int(1) < minSquad) out.push_back(club + ": " + std::to_string(st.Int(1)) + " players");
            // A club that sacked its manager looks for the next one for a
            // few days, as the vacancy job means it to.
            const bool searching = st.Int(2) == 0 && st.Int(3) != 0;
            // Exactly one manager is expected. None is accepted only while searching; two are
            // reported even after a sacking.
            if (st.Int(2) != 1 && !searching) out.push_back(club + ": " + std::to_string(st.Int(2)) + " managers");
        }
    }
    // Class 1 is included here although it doesn't count towards minSquad above, so such a person
    // may not share a number with a player. Squad number 0 may repeat. Three holders of number 9
    // give one line, not three.
    TStatement st = db.Prepare("SELECT p.club, p.squadno, count() FROM person p JOIN club c ON c.id = p.club"
                               " WHERE c.simulate = 1 AND p.classification < 2 AND p.squadno > 0"
                               " GROUP BY p.club, p.squadno HAVING count() > 1 ORDER BY p.club, p.squadno");
    while (st.Ok() && st.Next())
        out.push_back("club " + std::to_string(st.Int(0)) + ": squad number " + std::to_string(st.Int(1)) +
                      " held " + std::to_string(st.Int(2)) + " times");
    return out;
}

std::vector<std::string> WorldProblems(int minSquad)
{
    std::vector<std::string> out = OverdueFixtureProblems();
    // The braced list keeps both vectors alive for the whole loop and evaluates them left to
    // right, so the order is fixtures, tables, squads.
    for (const auto& part : {LeagueTableProblems(), SquadProblems(minSquad)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::map<int, int> LeagueSizes()
{
    std::map<int, int> sizes;
    std::vector<int> ids;
    {
        // A nation with league continuations moves clubs into them; where
        // they return is the world's own design, so its sizes are not kept.
        TStatement st = db.Prepare("SELECT id FROM competition c WHERE simulate = 1 AND level = 0 AND locale = 0"
                                   " AND competitiontype = 0 AND NOT EXISTS (SELECT 1 FROM competition k"
                                   "  WHERE k.competitiontype = 4 AND k.locale = 0 AND k.level = 0 AND k.based = c.based)"
                                   " ORDER BY id");
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    for (int id : ids) {
        if (!tableExists(LeagueTableName(id))) continue;
        TStatement st = db.Prepare("SELECT count() FROM " + LeagueTableName(id));
        // An empty table is left out rather than stored as 0, so LeagueSizeProblems never takes 0
        // as a league's expected size.
        if (st.Ok() && st.Next() && st.Int(0) > 0) sizes[id] = st.Int(0);
    }
    return sizes;
}

// The first sight of a league records its size in the caller's map. Later calls compare but don't
// overwrite: a league recorded at 20 and now at 19 is reported on each call until it has 20 again.
std::vector<std::string> LeagueSizeProblems(std::map<int, int>& sizes)
{
    std::vector<std::string> out;
    for (const auto& [id, clubs] : LeagueSizes()) {
        const auto known = sizes.find(id);
        if (known == sizes.end())
            sizes[id] = clubs;
        else if (known->second != clubs)
            out.push_back("league " + std::to_string(id) + ": " + std::to_string(clubs) + " clubs, not " +
                          std::to_string(known->second));
    }
    return out;
}

std::vector<std::string> CutShortProblems()
{
    std::vector<std::string> out;
    const int today = dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day;
    // Gives the number of fixtures with result 0, but only if none of them is dated today or
    // later. With begun set, at least one must also have result 1. Six open fixtures all in the
    // past give 6; if one of them is still ahead, the answer is 0.
    const auto openBehind = [&](const std::string& table, bool begun) {
        TStatement st = db.Prepare("SELECT sum(result = 1), sum(result = 0), "
                                   "sum(result = 0 AND dateYY * 10000 + dateMM * 100 + dateDD >= ?) FROM " + table,
                                   today);
        if (!st.Ok() || !st.Next()) return 0;
        if (begun && st.Int(0) == 0) return 0;
        return st.Int(2) == 0 ? st.Int(1) : 0;
    };
    for (int id : simulatedCompetitions()) {
        const std::string table = FixturesTableName(id);
        if (!tableExists(table)) continue;
        if (const int open = openBehind(table, true); open > 0)
            out.push_back("competition " + std::to_string(id) + ": begun, " + std::to_string(open) +
                          " fixtures unplayed and none ahead");
    }
    // The fixture tables of competitions that no longer exist.
    std::vector<int> gone;
    {
        TStatement st = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB 'fixtures[0-9]*'");
        while (st.Ok() && st.Next()) {
            const std::string name = st.Text(0);
            const int id = std::atoi(name.c_str() + 8);
            // The pattern asks for just one digit after the eight letters, and atoi stops at the
            // first non-digit, so "fixtures12x" reads as 12. Rebuilding the name from the id keeps
            // only true fixture tables.
            if (id > 0 && FixturesTableName(id) == name) gone.push_back(id);
        }
    }
    for (int id : gone) {
        TStatement st = db.Prepare("SELECT 1 FROM competition WHERE id = ?", id);
        // Any row in competition, simulated or not, rules the table out here.
        if (st.Ok() && st.Next()) continue;
        TStatement open = db.Prepare("SELECT count() FROM " + FixturesTableName(id) + " WHERE result = 0");
        if (open.Ok() && open.Next() && open.Int(0) > 0)
            out.push_back("competition " + std::to_string(id) + ": deleted with " + std::to_string(open.Int(0)) +
                          " fixtures unplayed");
    }
    return out;
}

void WatchBannedPlayers()
{
    // Temporary: they live with this connection and never reach the file.
    db.Execute("CREATE TEMP TABLE IF NOT EXISTS simbannedplay(id INTEGER, stattype INTEGER)");
    // A cup match reads the league ban; the others their own.
    const char* const kWatches[][3] = {
        {"simbanleague", "personstatsleague", "OLD.currentban > 0"},
        {"simbancup", "personstatscup", "(SELECT currentban FROM personstatsleague WHERE id = NEW.id) > 0"},
        {"simbancontinent", "personstatscontinent", "OLD.currentban > 0"},
        {"simbaninternational", "personstatsinternational", "OLD.currentban > 0"},
    };
    // The stattype is the row's position in kWatches, 0 to 3. It advances even when a table is
    // absent, so the numbers of the others don't shift.
    int stattype = 0;
    for (const auto& w : kWatches) {
        // A trigger can't be created on a table that doesn't exist. Each one fires when an update
        // raises started + sub, and adds one row per updated record however large the rise.
        // OLD.currentban is the ban as it stood before that update.
        if (tableExists(w[1]))
            db.Execute(std::string("CREATE TEMP TRIGGER IF NOT EXISTS ") + w[0] + " AFTER UPDATE OF started, sub ON main." +
                       w[1] + " WHEN NEW.started + NEW.sub > OLD.started + OLD.sub AND " + w[2] +
                       " BEGIN INSERT INTO simbannedplay VALUES (NEW.id, " + std::to_string(stattype) + "); END");
        ++stattype;
    }
}

// Counts and then clears, so each call returns only the appearances logged since the previous one.
// Without WatchBannedPlayers the table is absent and the answer is 0.
int TakeBannedAppearances()
{
    TStatement st = db.Prepare("SELECT count() FROM temp.simbannedplay");
    if (!st.Ok() || !st.Next()) return 0;
    const int n = st.Int(0);
    db.Execute("DELETE FROM temp.simbannedplay");
    return n;
}

TWorldFigures WorldFigures(int minSquad)
{
    TWorldFigures f;
    // With a minSquad of 16, squads of 15, 16 and 20 give a smallest of 15 and one club below the
    // minimum. The ifnull covers a world with no simulated club, where min is null. Clubs counted
    // after a sacking are also among those without a manager.
    TStatement st = db.Prepare(
        "WITH s AS (SELECT c.id,"
        " (SELECT count() FROM person p WHERE p.club = c.id AND p.classification = 0) AS players,"
        " (SELECT count() FROM person p WHERE p.club = c.id AND p.classification IN (1, 2)) AS managers,"
        " EXISTS (SELECT 1 FROM person p WHERE p.dislikedclub = c.id AND p.classification IN (1, 2)) AS sacked"
        " FROM club c WHERE c.simulate = 1)"
        " SELECT ifnull(min(players), 0), sum(players < ?), sum(managers = 0), sum(managers = 0 AND sacked) FROM s",
        minSquad);
    if (st.Ok() && st.Next()) {
        f.smallestSquad = st.Int(0);
        f.clubsBelowMinimum = st.Int(1);
        f.clubsWithoutManager = st.Int(2);
        f.clubsAfterSacking = st.Int(3);
    }
    TStatement free = db.Prepare("SELECT count() FROM person WHERE club = 0 AND classification = 0 AND simulate = 1");
    if (free.Ok() && free.Next()) f.freeAgents = free.Int(0);
    return f;
}
