/*
 * Creates and queries the tables that hold a competition's fixtures and standings. The table name
 * is built from the competition id and joined into the SQL text, since SQLite cannot bind a table
 * name as a parameter; ids, rounds and teams are bound. The create functions must run before rows
 * can be stored. The queries need no such order, because a statement that cannot be prepared
 * counts as having no rows.
 */
#include "game/worldcore/competition_tables.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_batch.h"

namespace {

// Column definitions shared by every fixture table.
constexpr const char* kFixtureColumns =
    " (id INTEGER UNIQUE NOT NULL PRIMARY KEY, dateYY INTEGER, dateMM INTEGER, dateDD INTEGER,"
    " round INTEGER, groupno INTEGER, matchtype INTEGER, leg INTEGER, hometeam INTEGER,"
    " awayteam INTEGER, result INTEGER, resulttype INTEGER, score1 INTEGER, score2 INTEGER,"
    " pens1 INTEGER, pens2 INTEGER, prevgroup INTEGER, rank INTEGER, prevcompid INTEGER)";

// "for" is an SQL keyword: quoted wherever it is named.
constexpr const char* kLeagueColumns =
    " (clubid INTEGER UNIQUE NOT NULL PRIMARY KEY, groupno INTEGER, played INTEGER, won INTEGER,"
    " drawn INTEGER, lost INTEGER, \"for\" INTEGER, against INTEGER, points INTEGER)";

// Steps the statement as well as testing it: after true the first row is ready to read, and a
// second call would move on to the next row.
bool hasRow(TStatement& st) { return st.Ok() && st.Next(); }

// A team's name from a fixed list of tables and columns.
std::string teamName(int level, int shortName, int id)
{
    // Ids below 1 stand for no team and give the empty text without a query.
    if (id < 1) return "";
    // Table and column names cannot be bound, so they are chosen from fixed words. Another level
    // or shortName value leaves a null pointer and ends in the empty text.
    const char* table = level == 0 ? "club" : level == 1 ? "nation" : nullptr;
    const char* column = shortName == 0 ? "name" : shortName == 1 ? "shortname" : nullptr;
    if (!table || !column) return "";
    TStatement st = db.Prepare(std::string("SELECT ") + column + " FROM " + table + " WHERE id = ?", id);
    return hasRow(st) ? st.Text(0) : std::string();
}

std::optional<TDateTime> dateOfFirstRow(const std::string& sql)
{
    TStatement st = db.Prepare(sql);
    if (!hasRow(st)) return std::nullopt;
    const int y = st.Int(0), m = st.Int(1), d = st.Int(2);
    // A year, month or day of 0 is no calendar date, so a partly dated row gives nothing instead
    // of reaching Set_DateSerial.
    if (y <= 0 || m <= 0 || d <= 0) return std::nullopt;
    TDateTime date;
    date.Set_DateSerial(y, m, d);
    return date;
}

} // namespace

int CreateFixturesTable(int compId)
{
    AppLog("CreateFixturesTable:" + IntToText(compId));
    const std::string table = FixturesTableName(compId);
    const std::string id = IntToText(compId);
    TDbBatch batch;
    // Discards the fixtures already stored for this competition. SQLite drops a table's indexes
    // with it, which frees the two index names for the CREATE INDEX statements below; they would
    // fail on a name still in use.
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table + kFixtureColumns);
    db.Execute("CREATE INDEX dateindex" + id + " ON " + table + " (dateYY, dateMM, dateDD)");
    db.Execute("CREATE INDEX roundindex" + id + " ON " + table + " (round)");
    batch.Release();
    return 0;
}

int CreateLeagueTable(int compId)
{
    const std::string table = LeagueTableName(compId);
    TDbBatch batch;
    // Removes the old standings first, because CREATE TABLE fails when the table is already there.
    db.Execute("DROP TABLE IF EXISTS " + table);
    db.Execute("CREATE TABLE " + table + kLeagueColumns);
    batch.Release();
    return 0;
}

int GetNoofRounds(int compId)
{
    // MAX over an empty table still delivers one row, holding NULL, which SQLite reads as the
    // integer 0. A missing table takes the other branch and gives 0 as well.
    TStatement st = db.Prepare("SELECT MAX(round) FROM " + FixturesTableName(compId));
    return hasRow(st) ? st.Int(0) : 0;
}

int CheckFixturesForTeamParticipation(int compId, int teamId)
{
    // ?1 appears twice, so the one bound team id serves both the home and the away test.
    TStatement st = db.Prepare("SELECT id FROM " + FixturesTableName(compId) +
                               " WHERE hometeam = ?1 OR awayteam = ?1 LIMIT 1", teamId);
    return hasRow(st) ? 1 : 0;
}

int CheckFixturesForAnotherRound(int compId, int round)
{
    TStatement st = db.Prepare("SELECT id FROM " + FixturesTableName(compId) + " WHERE round > ? LIMIT 1", round);
    return hasRow(st) ? 1 : 0;
}

int GetMyGroupNumber(int teamId, int compId)
{
    // Only home fixtures are looked at, so a team that has just away fixtures gets 0. The loop
    // runs to the end, and a later row overwrites an earlier group.
    TStatement st = db.Prepare("SELECT groupno FROM " + FixturesTableName(compId) + " WHERE hometeam = ?", teamId);
    int group = 0;
    while (st.Ok() && st.Next()) group = st.Int(0);
    return group;
}

std::optional<TDateTime> GetFirstFixtureDate(int compId)
{
    // Undated fixtures, with year 0, would sort to the front and hide the real first date, so they
    // are filtered out. Sorting by year, then month, then day puts 30 December 2003 before 2
    // January 2004.
    return dateOfFirstRow("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compId) +
                          " WHERE dateYY > 0 ORDER BY dateYY, dateMM, dateDD LIMIT 1");
}

std::optional<TDateTime> GetLastFixtureDate(int compId, int mainLegsOnly)
{
    if (mainLegsOnly != 0 && mainLegsOnly != 1) return std::nullopt;
    // Replays carry leg 3, so leg < 3 keeps single matches and both legs of a tie.
    const char* legs = mainLegsOnly == 1 ? " AND leg < 3" : "";
    return dateOfFirstRow("SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(compId) +
                          " WHERE dateYY > 0" + legs +
                          " ORDER BY dateYY DESC, dateMM DESC, dateDD DESC LIMIT 1");
}

// Goals decide first and penalties only when the goals are level: 1-1 with penalties 4-3 names the
// home team. An unplayed match, or one level on both counts, gives both names joined by " or ".
std::string GetStringFixtureWinner(int compId, int fixtureId, int level, int shortName)
{
    int home = 0, away = 0, winner = 0;
    TStatement st = db.Prepare("SELECT hometeam, awayteam, score1, score2, pens1, pens2, result FROM " +
                               FixturesTableName(compId) + " WHERE id = ?", fixtureId);
    if (hasRow(st)) {
        home = st.Int(0);
        away = st.Int(1);
        const int s1 = st.Int(2), s2 = st.Int(3), p1 = st.Int(4), p2 = st.Int(5);
        // Scores count only once result is 1 or more, so an unplayed fixture names no winner
        // whatever its score columns hold.
        if (st.Int(6) >= 1) {
            if (s1 != s2) winner = s1 > s2 ? 1 : 2;
            else if (p1 != p2) winner = p1 > p2 ? 1 : 2;
        }
    }
    if (winner == 1) return teamName(level, shortName, home);
    if (winner == 2) return teamName(level, shortName, away);
    return teamName(level, shortName, home) + " or " + teamName(level, shortName, away);
}

// The two teams are bound in swapped order. For a second leg of 7 at home to 9 it looks for a leg
// 1 row with 9 at home to 7, so score1 holds the goals of 9 and score2 those of 7. Without such a
// row the result is empty.
std::optional<TFirstLegRow> FindFirstLegRow(int compId, int round, int homeTeam, int awayTeam)
{
    TStatement st = db.Prepare("SELECT id, result, score1, score2 FROM " + FixturesTableName(compId) +
                               " WHERE leg = 1 AND round = ? AND hometeam = ? AND awayteam = ?",
                               round, awayTeam, homeTeam);
    std::optional<TFirstLegRow> row;
    // Of several rows the last one counts.
    while (st.Ok() && st.Next()) {
        TFirstLegRow r;
        r.id = st.Int(0);
        r.result = st.Int(1);
        r.score1 = st.Int(2);
        r.score2 = st.Int(3);
        row = r;
    }
    return row;
}

// Either table is enough: a competition with fixtures but no standings counts as existing. Tables
// that were created but hold no rows do not count.
int CompetitionExists(int compId)
{
    TStatement league = db.Prepare("SELECT clubid FROM " + LeagueTableName(compId) + " LIMIT 1");
    TStatement fixtures = db.Prepare("SELECT id FROM " + FixturesTableName(compId) + " LIMIT 1");
    const bool inLeague = hasRow(league);
    const bool inFixtures = hasRow(fixtures);
    return inLeague || inFixtures ? 1 : 0;
}
