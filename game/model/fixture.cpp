/*
 * Moves matches between the fixtures tables, one for each competition, and TFixture objects, and
 * works out winners and sort order. Create, CreateFromRow and SelectFixture also read the
 * competition's level, which setNames needs to tell clubs from nations; the quick makers skip that
 * query and the names. Create, CreateFromRow and CreateQuick append to the shared list, which
 * UpdateAllFixtures writes back in one go. m_CompetitionId picks the table for the updates and for
 * the first-leg lookup, so it must be right before those are called.
 */
#include "game/model/fixture.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/model/model_codes.h"
#include "game/ports.h"
#include "game/model/nation.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_reader.h"

#include <tuple>

namespace {

// The common base of Create and the quick makers. Members not passed in keep their defaults: not
// played, no score, group 0, level 0 and empty names. It does not touch the list or the database.
TFixture::Ptr makeFixture(int id, int year, int month, int day, int round, int matchType, int leg, int homeTeam,
                          int awayTeam, int competitionId)
{
    auto f = std::make_shared<TFixture>();
    f->m_Id = id;
    f->m_FixtureDate.Set_DateTimeSerial(year, month, day, 15, 0, 0);
    f->m_Round = round;
    f->m_MatchType = matchType;
    f->m_Leg = leg;
    f->m_HomeTeam = homeTeam;
    f->m_AwayTeam = awayTeam;
    f->m_CompetitionId = competitionId;
    return f;
}

// The columns of a fixture row that belong to the match itself.
void readRow(TFixture& f, const TRowReader& row, int competitionId)
{
    f.m_Id = row.Int("id");
    f.m_FixtureDate.Set_DateTimeSerial(row.Int("dateYY"), row.Int("dateMM"), row.Int("dateDD"), 15, 0, 0);
    f.m_Round = row.Int("round");
    f.m_GroupNo = row.Int("groupno");
    f.m_MatchType = row.Int("matchtype");
    f.m_Leg = row.Int("leg");
    f.m_HomeTeam = row.Int("hometeam");
    f.m_AwayTeam = row.Int("awayteam");
    f.m_Result = row.Int("result");
    f.m_ResultType = row.Int("resulttype");
    f.m_Score1 = row.Int("score1");
    f.m_Score2 = row.Int("score2");
    f.m_Pens1 = row.Int("pens1");
    f.m_Pens2 = row.Int("pens2");
    f.m_PrevGroup = row.Int("prevgroup");
    f.m_Rank = row.Int("rank");
    f.m_PrevCompId = row.Int("prevcompid");
    f.m_CompetitionId = competitionId;
}

// Level and number of groups of the fixture's competition; false (and both 0)
// when the competition has no row.
bool readCompetition(TFixture& f)
{
    // The brackets quote the column name because GROUPS is a keyword in SQLite.
    TStatement st = db.Prepare("SELECT level, [groups] FROM competition WHERE id=?", f.m_CompetitionId);
    if (!st.Next()) return false;
    f.m_Level = st.Int(0);
    f.m_NoofGroups = st.Int(1);
    return true;
}

// Puts the date into one number, so Compare can use it as a single key in its tuples.
int dayNumber(const TFixture& f)
{
    return TDateTime::Conv_Date2Julian(f.m_FixtureDate);
}

// After the numeric keys: a placeholder home team keeps the order, else by
// home team name.
int compareHomeNames(const TFixture& a, const TFixture& b)
{
    if (a.m_HomeTeam < 0 || b.m_HomeTeam < 0) return -1;
    return CompareKey(a.m_HomeTeamName, b.m_HomeTeamName);
}

} // namespace

TFixture::Ptr TFixture::Create(int id, int year, int month, int day, int round, int groupNo, int matchType, int leg,
                               int homeTeam, int awayTeam, int result, int resultType, int score1, int score2,
                               int pens1, int pens2, int prevGroup, int rank, int competitionId, int prevCompId)
{
    auto f = makeFixture(id, year, month, day, round, matchType, leg, homeTeam, awayTeam, competitionId);
    f->m_GroupNo = groupNo;
    f->m_Result = result;
    f->m_ResultType = resultType;
    f->m_Score1 = score1;
    f->m_Score2 = score2;
    f->m_Pens1 = pens1;
    f->m_Pens2 = pens2;
    f->m_PrevGroup = prevGroup;
    f->m_Rank = rank;
    f->m_PrevCompId = prevCompId;
    // The names depend on m_Level, which readCompetition has just set. Without a competition row
    // both names stay empty, but the fixture is still appended.
    if (readCompetition(*f)) f->setNames();
    return list.Append(std::move(f));
}

// The local object only carries the row's values over to Create, which builds the one that goes
// into the list. The competition id comes from the caller because it is part of the table's name
// and is not read from the row.
TFixture::Ptr TFixture::CreateFromRow(const TRowReader& row, int competitionId)
{
    TFixture v;
    readRow(v, row, competitionId);
    return Create(v.m_Id, v.m_FixtureDate.Year, v.m_FixtureDate.Month, v.m_FixtureDate.Day, v.m_Round, v.m_GroupNo,
                  v.m_MatchType, v.m_Leg, v.m_HomeTeam, v.m_AwayTeam, v.m_Result, v.m_ResultType, v.m_Score1,
                  v.m_Score2, v.m_Pens1, v.m_Pens2, v.m_PrevGroup, v.m_Rank, competitionId, v.m_PrevCompId);
}

// No query is run, so m_Level stays 0 even for a competition of nations.
TFixture::Ptr TFixture::CreateQuick(int id, int year, int month, int day, int round, int matchType, int leg,
                                    int homeTeam, int awayTeam, int competitionId)
{
    return list.Append(makeFixture(id, year, month, day, round, matchType, leg, homeTeam, awayTeam, competitionId));
}

TFixture::Ptr TFixture::CreateQuickFixture(int id, int year, int month, int day, int round, int matchType, int leg,
                                           int homeTeam, int awayTeam, int competitionId)
{
    return makeFixture(id, year, month, day, round, matchType, leg, homeTeam, awayTeam, competitionId);
}

// Resolves each side by itself. With m_Result -2 and m_AwayTeam 57, the home side gets its own
// name, while the away side gets the text for the winner of tie 57 in competition m_PrevCompId. A
// level other than 0 or 1 leaves both names empty.
void TFixture::setNames()
{
    m_HomeTeamName.clear();
    m_AwayTeamName.clear();
    const bool homeWaits = m_Result == -1 || m_Result == -3;
    const bool awayWaits = m_Result == -2 || m_Result == -3;
    auto& world = World();
    if (m_Level == 0) {
        if (!homeWaits) m_HomeTeamName = world.GetClubNameFromId(m_HomeTeam, 1);
        if (!awayWaits) m_AwayTeamName = world.GetClubNameFromId(m_AwayTeam, 1);
        if (homeWaits) m_HomeTeamName = world.GetStringFixtureWinner(m_PrevCompId, m_HomeTeam, 0, 1);
        if (awayWaits) m_AwayTeamName = world.GetStringFixtureWinner(m_PrevCompId, m_AwayTeam, 0, 1);
    } else if (m_Level == 1) {
        if (!homeWaits) m_HomeTeamName = TNation::GetNationNameFromId(m_HomeTeam, 0);
        if (!awayWaits) m_AwayTeamName = TNation::GetNationNameFromId(m_AwayTeam, 0);
        if (homeWaits) m_HomeTeamName = world.GetStringFixtureWinner(m_PrevCompId, m_HomeTeam, 1, 0);
        if (awayWaits) m_AwayTeamName = world.GetStringFixtureWinner(m_PrevCompId, m_AwayTeam, 1, 0);
    }
}

void TFixture::UpdateAllFixtures(int ownTransaction)
{
    TDbBatch batch(ownTransaction != 0);
    // Passes 0 so that no row asks for a transaction of its own inside the outer batch. A row that
    // fails is logged and the loop goes on with the next.
    for (const auto& f : list) f->UpdateFixtureInDb(0);
}

void TFixture::UpdateFixtureInDb(int ownTransaction) const
{
    TDbBatch batch(ownTransaction != 0);
    // A table name cannot be bound as a parameter, so it is joined into the text, while the values
    // are bound. Date, round, group, match type and leg are not written here; a moved match needs
    // UpdateFixtureDateInDb.
    const int rc = db.Execute("UPDATE " + FixturesTableName(m_CompetitionId)
                                  + " SET hometeam = ?, awayteam = ?, result = ?, resulttype = ?, score1 = ?, "
                                    "score2 = ?, pens1 = ?, pens2 = ?, prevgroup = ?, rank = ?, prevcompid = ? "
                                    "WHERE id = ?",
                              m_HomeTeam, m_AwayTeam, m_Result, m_ResultType, m_Score1, m_Score2, m_Pens1, m_Pens2,
                              m_PrevGroup, m_Rank, m_PrevCompId, m_Id);
    if (rc != SQLITE_OK) AppLog("UpdateFixtureInDb: " + db.LastError(), LOG_ERROR);
}

void TFixture::UpdateFixtureDateInDb(int ownTransaction) const
{
    TDbBatch batch(ownTransaction != 0);
    // Only the day is stored. The time of 15:00 is put back when a row is read.
    const int rc = db.Execute("UPDATE " + FixturesTableName(m_CompetitionId)
                                  + " SET dateYY = ?, dateMM = ?, dateDD = ? WHERE id = ?",
                              m_FixtureDate.Year, m_FixtureDate.Month, m_FixtureDate.Day, m_Id);
    if (rc != SQLITE_OK) AppLog("UpdateFixtureDateInDb: " + db.LastError(), LOG_ERROR);
}

TFixture::Ptr TFixture::SelectFixture(int id, int competitionId)
{
    // The result is never null; a caller can tell a missing row by m_Id still being 0.
    auto f = std::make_shared<TFixture>();
    TStatement st = db.Prepare("SELECT * FROM " + FixturesTableName(competitionId) + " WHERE id = ?", id);
    const TRowReader row(st);
    if (!st.Next()) return f;
    readRow(*f, row, competitionId);
    if (readCompetition(*f)) f->setNames();
    // Only a placeholder paired with a real team loses its name. When both sides are placeholders,
    // the names from setNames stay.
    if (f->m_HomeTeam > 0 && f->m_AwayTeam < 0) f->m_AwayTeamName.clear();
    if (f->m_HomeTeam < 0 && f->m_AwayTeam > 0) f->m_HomeTeamName.clear();
    return f;
}

int TFixture::GetWinningTeam() const
{
    // Covers table matches, single matches, first legs and replays, each judged on its own score.
    // kNoWinner can come only from this branch.
    if (m_Leg != 2) {
        if (m_Score1 != m_Score2) return m_Score1 > m_Score2 ? m_HomeTeam : m_AwayTeam;
        if (m_Pens1 != m_Pens2) return m_Pens1 > m_Pens2 ? m_HomeTeam : m_AwayTeam;
        return kNoWinner;
    }
    // The first leg was played the other way round: f1 are the goals of this
    // match's away side, f2 those of its home side.
    int f1 = 0, f2 = 0;
    // The team ids are bound in swapped order because this match's away side was at home in the
    // first leg. The round keeps out meetings of the same teams in other rounds. If no row
    // matches, f1 and f2 stay 0.
    TStatement st = db.Prepare("SELECT score1, score2 FROM " + FixturesTableName(m_CompetitionId)
                                   + " WHERE leg = 1 and hometeam = ? AND awayteam = ? AND round = ?",
                               m_AwayTeam, m_HomeTeam, m_Round);
    while (st.Next()) { // the last row counts
        f1 = st.Int(0);
        f2 = st.Int(1);
    }
    // The aggregate. If the first leg ended 2-1 for today's away side, f1 is 2 and f2 is 1; a 1-0
    // home win now gives 1 + 1 = 2 against 0 + 2 = 2, which is level.
    const int home = m_Score1 + f2, away = m_Score2 + f1;
    if (home != away) return home > away ? m_HomeTeam : m_AwayTeam;
    // Each side's goals scored away count double. In the same example the home side has 1 + 2 * 1
    // = 3 and the away side 2 + 2 * 0 = 2, so the home side goes through. Penalties are looked at
    // only when this is level too.
    const int homeAway = m_Score1 + 2 * f2, awayAway = f1 + 2 * m_Score2;
    if (homeAway != awayAway) return homeAway > awayAway ? m_HomeTeam : m_AwayTeam;
    return m_Pens1 > m_Pens2 ? m_HomeTeam : m_AwayTeam;
}

int TFixture::GetLosingTeam() const
{
    // Goes through GetWinningTeam, so a second leg queries the first leg again on each call.
    return GetWinningTeam() == m_HomeTeam ? m_AwayTeam : m_HomeTeam;
}

int TFixture::Compare(const TFixture& o) const
{
    // A fixture must equal itself in a sort, but compareHomeNames would answer -1 for a
    // placeholder compared with itself.
    if (this == &o) return 0;
    // m_SortBy is shared by all fixtures, so it has to be set before the list is sorted.
    switch (m_SortBy) {
    case 33: return CompareKey(m_Id, o.m_Id);
    case 9: {
        // Tuples compare from left to right, so a later key counts only when all the earlier ones
        // are equal: round 2 comes after round 1 of the same competition even if it is played on
        // an earlier day.
        const auto mine = std::tuple(m_CompetitionId, m_Round, dayNumber(*this), m_GroupNo, m_Leg);
        const auto theirs = std::tuple(o.m_CompetitionId, o.m_Round, dayNumber(o), o.m_GroupNo, o.m_Leg);
        if (mine != theirs) return mine < theirs ? -1 : 1;
        return compareHomeNames(*this, o);
    }
    case 4: {
        // Competition and round are left out, so matches of different competitions mix by day.
        const auto mine = std::tuple(dayNumber(*this), m_GroupNo, m_Leg);
        const auto theirs = std::tuple(dayNumber(o), o.m_GroupNo, o.m_Leg);
        if (mine != theirs) return mine < theirs ? -1 : 1;
        return compareHomeNames(*this, o);
    }
    // Any other sort key treats all fixtures as equal.
    default: return 0;
    }
}
