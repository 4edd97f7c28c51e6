/*
 * Fills, loads and saves the standings tables, one per competition, with TLeague::list as the
 * working copy. SelectLeagueTable loads the list and UpdateDbLeagueTable writes it back by club
 * id. The list rows written back carry no competition, so the caller must pass the compId that the
 * list belongs to. In both readers group 0 means no group filter.
 */
#include "game/world/league_tables.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_reader.h"

int InsertNationArrayIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<TNation::Ptr>& nations)
{
    return InsertTeamArrayIntoLeagueGroups(compId, perGroup, extra, nations);
}

int InsertClubArrayIntoLeagueGroups(int compId, int perGroup, int extra, const std::vector<TClub::Ptr>& clubs)
{
    return InsertTeamArrayIntoLeagueGroups(compId, perGroup, extra, clubs);
}

int InsertClubListIntoLeague(int compId, int group)
{
    // No argument carries the team type, so it is named here; the array versions above deduce it
    // from the vector.
    return InsertTeamListIntoLeague<TClub>(compId, group);
}

int UpdateDbLeagueTable(int compId, int ownTransaction)
{
    if (!TLeague::list.Exists()) return 0;
    TDbBatch batch(ownTransaction != 0);
    // FOR is an SQL keyword, so the column name needs its quotes. This only updates: a club
    // without a row in the table is not added.
    TStatement st = db.Prepare("UPDATE " + LeagueTableName(compId) +
                               " SET played = ?, won = ?, drawn = ?, lost = ?, \"for\" = ?, against = ?,"
                               " points = ? WHERE clubid = ?");
    if (!st.Ok()) return 0;
    for (const auto& row : TLeague::list) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so each
        // round starts with a reset.
        st.Reset(true);
        st.BindAll(row->m_Played, row->m_Won, row->m_Drawn, row->m_Lost, row->m_For, row->m_Against,
                   row->m_Points, row->m_ClubId);
        st.Run();
    }
    return 0;
}

int SelectLeagueTable(int compId, int group, int clear)
{
    AppLog("SelectLeagueTable:" + IntToText(compId));
    if (clear && TLeague::list.Exists()) TLeague::list.Clear();
    // clubid last: rows equal in every key keep the table's own order.
    std::string sql = "SELECT * FROM " + LeagueTableName(compId);
    if (group != 0) sql += " WHERE groupno = ?";
    // With equal points, 25-15 and 20-10 both give a difference of 10, so the side with 25 goals
    // comes first.
    sql += " ORDER BY points DESC, (\"for\" - against) DESC, \"for\" DESC, won DESC, drawn DESC, clubid";
    TStatement st = db.Prepare(sql);
    if (group != 0) st.Bind(1, group);
    const TRowReader row(st);
    while (st.Ok() && st.Next())
        TLeague::Create(row.Int("clubid"), row.Int("played"), row.Int("won"), row.Int("drawn"), row.Int("lost"),
                        row.Int("for"), row.Int("against"), row.Int("points"));
    TLeague::m_Level = GetDatabaseInt("level", "competition", compId);
    // Before any match is played every key above is equal and the rows arrive by clubid, so name
    // order takes this extra step once the list is filled.
    TLeague::CheckNameSort();
    return 0;
}

TLeagueTableData GetTableData(int compId, int clubId, int group)
{
    TLeagueTableData data;
    std::string sql = "SELECT * FROM " + LeagueTableName(compId) + " WHERE clubid = ?1";
    if (group != 0) sql += " AND groupno = ?2";
    TStatement st = db.Prepare(sql, clubId);
    // Parameter 2 exists only when the group condition was added, so the bind repeats the same
    // test.
    if (group != 0) st.Bind(2, group);
    if (st.Ok() && st.Next()) {
        const TRowReader row(st);
        data.pld = row.Int("played");
        data.won = row.Int("won");
        data.drn = row.Int("drawn");
        data.lst = row.Int("lost");
        data.gf = row.Int("for");
        data.ga = row.Int("against");
        data.pts = row.Int("points");
    }
    return data;
}
