/*
 * Measures the ages of the world's people, and how many came and went since a mark, by SQL on the
 * open career database. MarkPopulation copies the ids and classifications of the persons into a
 * temporary table, PopulationFigures compares the persons of the moment with that copy, and Line
 * puts the figures into one line of text. The mark belongs to the database connection and goes
 * when that is closed.
 */
#include "tools/sim/sim_population.h"

#include "app/globals.h"
#include "app/sqliter.h"

#include <cstdio>

namespace {

// Completed years on the game date.
std::string ageOf(const char* p)
{
    // Builds SQL text, not a number: the caller must bind the game's year, month and day as ?1, ?2
    // and ?3. On 2010-07-01 a person born on 1990-08-15 gets 2010 - 1990 - (701 < 815), which is
    // 19.
    const std::string t = p;
    return "(?1 - " + t + ".dobyear - ((?2 * 100 + ?3) < (" + t + ".dobmonth * 100 + " + t + ".dobday)))";
}

} // namespace

void MarkPopulation()
{
    db.Execute("DROP TABLE IF EXISTS temp.simpopulation");
    db.Execute("CREATE TEMP TABLE simpopulation (id INTEGER PRIMARY KEY, classification INTEGER)");
    db.Execute("INSERT INTO temp.simpopulation SELECT id, classification FROM main.person");
}

TPopulationFigures PopulationFigures()
{
    TPopulationFigures f;
    const int y = dateGame.Year, m = dateGame.Month, d = dateGame.Day;
    {
        // A comparison is 0 or 1 in SQLite, so its average times 100 is a percentage: 2 of 8
        // players under 21 give 25.
        TStatement st = db.Prepare("SELECT count(), avg(a), avg(a < 21) * 100.0, avg(a >= 33) * 100.0 FROM "
                                   "(SELECT " + ageOf("p") + " AS a FROM main.person p "
                                   "WHERE p.club > 0 AND p.classification = 0)",
                                   y, m, d);
        if (st.Ok() && st.Next()) {
            f.clubPlayers = st.Int(0);
            f.meanAge = st.Double(1);
            f.under21 = st.Double(2);
            f.over33 = st.Double(3);
        }
    }
    {
        TStatement st = db.Prepare("SELECT sum(a < 21), sum(a BETWEEN 21 AND 26), sum(a BETWEEN 27 AND 32), "
                                   "sum(a >= 33) FROM (SELECT " + ageOf("p") + " AS a FROM main.person p "
                                   "WHERE p.club = 0 AND p.classification = 0 AND p.simulate = 1)",
                                   y, m, d);
        if (st.Ok() && st.Next())
            for (int i = 0; i < 4; ++i) f.freeAgents[static_cast<std::size_t>(i)] = st.Int(i);
    }
    {
        TStatement st = db.Prepare("SELECT count() FROM main.person");
        if (st.Ok() && st.Next()) f.persons = st.Int(0);
    }
    // Without a mark the temporary table does not exist and the queries below could not be
    // prepared, so generated and retired stay 0.
    TStatement marked = db.Prepare("SELECT 1 FROM sqlite_temp_master WHERE name = 'simpopulation'");
    if (!marked.Ok() || !marked.Next()) return f;
    {
        TStatement st = db.Prepare("SELECT count() FROM main.person p WHERE p.id NOT IN (SELECT id FROM "
                                   "temp.simpopulation)");
        if (st.Ok() && st.Next()) f.generated = st.Int(0);
    }
    {
        // The left join keeps marked persons whose row is gone, with a NULL p.id.
        TStatement st = db.Prepare("SELECT count() FROM temp.simpopulation s LEFT JOIN main.person p ON p.id = s.id "
                                   "WHERE p.id IS NULL OR (s.classification = 0 AND p.classification = 2)");
        if (st.Ok() && st.Next()) f.retired = st.Int(0);
    }
    return f;
}

std::string TPopulationFigures::Line(const std::string& since) const
{
    char text[320];
    std::snprintf(text, sizeof text,
                  "club players %d, mean age %.1f, under 21 %.1f %%, 33 and over %.1f %%; persons %d (generated %d, "
                  "retired %d since %s); free agents by age: under 21 %d, 21-26 %d, 27-32 %d, 33 and over %d",
                  clubPlayers, meanAge, under21, over33, persons, generated, retired, since.c_str(), freeAgents[0],
                  freeAgents[1], freeAgents[2], freeAgents[3]);
    return text;
}
