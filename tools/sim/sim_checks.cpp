#include "tools/sim/sim_checks.h"

#include "app/globals.h"
#include "app/sqliter.h"
#include "game/world/core/db_names.h"

namespace {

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
    const int today = dateGame.Year * 10000 + dateGame.Month * 100 + dateGame.Day;
    for (int id : simulatedCompetitions()) {
        const std::string table = FixturesTableName(id);
        if (!tableExists(table)) continue;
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
        TStatement st = db.Prepare(
            "SELECT c.id, (SELECT count() FROM person p WHERE p.club = c.id AND p.classification = 0) AS players,"
            " (SELECT count() FROM person p WHERE p.club = c.id AND p.classification IN (1, 2)) AS managers"
            " FROM club c WHERE c.simulate = 1 ORDER BY c.id");
        while (st.Ok() && st.Next()) {
            const std::string club = "club " + std::to_string(st.Int(0));
            if (st.Int(1) < minSquad) out.push_back(club + ": " + std::to_string(st.Int(1)) + " players");
            if (st.Int(2) != 1) out.push_back(club + ": " + std::to_string(st.Int(2)) + " managers");
        }
    }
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
    for (const auto& part : {LeagueTableProblems(), SquadProblems(minSquad)})
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
