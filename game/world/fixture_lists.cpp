/*
 * Moves fixtures between the shared TFixture::list and one table per competition. The loaders
 * build a query from their arguments and hand each row to TFixture, while the insert walks the
 * list in the other direction. Since the list is shared, a load with clear 0 adds to whatever
 * earlier calls left there. The first-leg lookup reads the table first and turns to the list only
 * for a result that is still open.
 */
#include "game/world/fixture_lists.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/row_reader.h"

#include <vector>

int InsertFixtureListIntoDb(int compId)
{
    AppLog("Inserting fixtures.");
    if (!TFixture::list.Exists()) return 0;
    AppLog("Count:" + IntToText(static_cast<long long>(TFixture::list.Count())));
    // Declared before the statement, so the statement is destroyed first and is gone when the
    // batch ends.
    TDbBatch batch;
    // No columns are named, so the 19 bound values must match the table's column count and order.
    // A column added to the table needs a change here too.
    TStatement st = db.Prepare("INSERT INTO " + FixturesTableName(compId) +
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!st.Ok()) return 0;
    for (const auto& f : TFixture::list) {
        st.Reset(true);
        st.BindAll(f->m_Id, f->m_FixtureDate.Year, f->m_FixtureDate.Month, f->m_FixtureDate.Day, f->m_Round,
                   f->m_GroupNo, f->m_MatchType, f->m_Leg, f->m_HomeTeam, f->m_AwayTeam, f->m_Result,
                   f->m_ResultType, f->m_Score1, f->m_Score2, f->m_Pens1, f->m_Pens2, f->m_PrevGroup, f->m_Rank,
                   f->m_PrevCompId);
        // A failed row is logged and the loop goes on, so one duplicate id does not stop the rest;
        // the return value stays 0 either way.
        if (st.Run() != SQLITE_OK)
            AppLog("Fixture not inserted: " + FixturesTableName(compId) + " id " + IntToText(f->m_Id) + ": " +
                   db.LastError(), LOG_ERROR);
    }
    return 0;
}

int SelectFixtures(int compId, int round, int year, int month, int day, int clear, int result)
{
    if (clear && TFixture::list.Exists()) TFixture::list.Clear();
    std::string where;
    bool byRound = false, byDate = false;
    if (year == 9999) {
        byRound = round > 0;
    } else if (round > 0) {
        byRound = byDate = true;
    } else if (round == 0) {
        byDate = true;
    }
    if (byRound) where = " WHERE round = ?1";
    // The numbered parameters keep their index when an earlier condition is absent. Round 0 with a
    // date gives only ?2 to ?4, and the binds below still use 2, 3 and 4.
    if (byDate) where += std::string(byRound ? " AND" : " WHERE") + " dateYY = ?2 AND dateMM = ?3 AND dateDD = ?4";
    // The result filter only narrows another condition. Round 0 with year 9999 leaves where empty,
    // so result 0 is ignored and the whole table is loaded.
    const bool byResult = !where.empty() && result != -1;
    if (byResult) where += " AND result = ?5";

    TStatement st = db.Prepare("SELECT * FROM " + FixturesTableName(compId) + where);
    if (st.Ok()) {
        if (byRound) st.Bind(1, round);
        if (byDate) {
            st.Bind(2, year);
            st.Bind(3, month);
            st.Bind(4, day);
        }
        if (byResult) st.Bind(5, result);
        const TRowReader row(st);
        while (st.Next()) TFixture::CreateFromRow(row, compId);
    }
    if (TFixture::list.Exists()) {
        // The sort key belongs to the class, not to this call, and stays at 9 afterwards.
        TFixture::m_SortBy = 9;
        TFixture::list.Sort(true);
    }
    return 0;
}

int SelectFixturesQuick(int compId, int clear, int result)
{
    if (clear && TFixture::list.Exists()) TFixture::list.Clear();
    // The column order is a contract with the st.Int(0) to st.Int(8) reads below; moving a column
    // here shifts the arguments of CreateQuick.
    std::string sql = "SELECT id, dateYY, dateMM, dateDD, round, matchtype, leg, hometeam, awayteam FROM " +
                      FixturesTableName(compId);
    if (result != -1) sql += " WHERE result = ?";
    TStatement st = db.Prepare(sql);
    if (result != -1) st.Bind(1, result);
    while (st.Ok() && st.Next())
        TFixture::CreateQuick(st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5), st.Int(6),
                              st.Int(7), st.Int(8), compId);
    return 0;
}

int SelectFixturesByClub(int clubId)
{
    TFixture::list.Clear();
    // A copy: loading fixtures must not be disturbed by changes to the list.
    const std::vector<TCompetition::Ptr> comps = TCompetition::list.Items();
    for (const auto& comp : comps) {
        if (comp->m_Level != 0) continue;
        const std::string table = FixturesTableName(comp->m_Id);
        // A negative team id marks a slot not yet filled. One such row is enough to rule the
        // competition out, hence LIMIT 1.
        TStatement open = db.Prepare("SELECT id FROM " + table +
                                     " WHERE result < 1 AND leg < 2 AND (hometeam < 0 OR awayteam < 0) LIMIT 1");
        if (!open.Ok() || open.Next()) continue; // no table, or the draw is not complete
        TStatement st = db.Prepare("SELECT * FROM " + table + " WHERE hometeam = ?1 OR awayteam = ?1", clubId);
        const TRowReader row(st);
        while (st.Ok() && st.Next()) TFixture::CreateFromRow(row, comp->m_Id);
    }
    return 0;
}

int GetFirstLegScore(const TFixture& fixture, int& score1, int& score2)
{
    if (fixture.m_Leg != 2) return 0;
    // The teams are passed as they stand in the second leg, home side first; the lookup has to
    // find the match with the sides the other way round.
    const auto first = FindFirstLegRow(fixture.m_CompetitionId, fixture.m_Round, fixture.m_HomeTeam,
                                       fixture.m_AwayTeam);
    if (!first) return 0;
    score1 = first->score1;
    score2 = first->score2;
    if (first->result == 0) {
        for (const auto& f : TFixture::list) {
            // Each competition has its own fixture table, so an id alone could match another
            // competition's fixture in the shared list.
            if (f->m_Id == first->id && f->m_CompetitionId == fixture.m_CompetitionId) {
                score1 = f->m_Score1;
                score2 = f->m_Score2;
            }
        }
    }
    return 0;
}
