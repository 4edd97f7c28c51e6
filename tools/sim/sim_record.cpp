/*
 * Records what a finished competition settled by wrapping two steps of the day loop's match day.
 * DoPromotionPlaces reads the table or the knock-out winner, lets the base class move the clubs
 * and appends an entry to settled; CheckLeagueAnnouncements then adds the news the base class
 * wrote to the last entry, if that is of the same competition. Both find changes by comparing the
 * database before and after the base call, so the order of reading around that call matters.
 */
#include "tools/sim/sim_record.h"

#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/league.h"
#include "game/model/nation.h"
#include "game/world/club_selections.h"
#include "game/worldcore/db_names.h"
#include "game/world/league_tables.h"

#include <map>

namespace {

std::map<int, int> divisions()
{
    std::map<int, int> out;
    TStatement st = db.Prepare("SELECT id, division FROM club WHERE simulate = 1");
    while (st.Ok() && st.Next()) out[st.Int(0)] = st.Int(1);
    return out;
}

// Gives 0 for an empty table, so that a later "rowid > ?" takes in every item.
int lastNewsId()
{
    TStatement st = db.Prepare("SELECT ifnull(max(rowid), 0) FROM news");
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// The final's winner: the latest tie of the last round.
int knockoutWinner(int compId)
{
    int id = 0;
    {
        // Played fixtures only; ordering by leg after round picks the last leg of a two-legged
        // final.
        TStatement st = db.Prepare("SELECT id FROM " + FixturesTableName(compId) +
                                   " WHERE result = 1 ORDER BY round DESC, leg DESC, id DESC LIMIT 1");
        if (st.Ok() && st.Next()) id = st.Int(0);
    }
    if (id == 0) return 0;
    const TFixture::Ptr f = TFixture::SelectFixture(id, compId);
    const int winner = f ? f->GetWinningTeam() : 0;
    if (winner < 1) return 0;
    // An undecided final (a replay to come) names no real team.
    TStatement st = db.Prepare(f->m_Level == 1 ? "SELECT 1 FROM nation WHERE id = ?" : "SELECT 1 FROM club WHERE id = ?",
                               winner);
    return st.Ok() && st.Next() ? winner : 0;
}

} // namespace

std::string TeamName(int team, int level)
{
    return level == 1 ? TNation::GetNationNameFromId(team, 0) : GetClubNameFromId(team, 0);
}

void TSimMatchDay::DoPromotionPlaces(int compId, int domestic)
{
    const TCompetition::Ptr comp = TCompetition::SelectCompetition(compId);
    TSettledCompetition s;
    s.id = compId;
    s.date = dateGame;
    if (comp) {
        s.name = comp->m_Name;
        s.level = comp->m_Level;
        s.type = comp->m_CompetitionType;
    }
    SelectLeagueTable(compId, 0, 1);
    if (TLeague::list.Exists())
        for (const auto& row : TLeague::list)
            s.table.push_back({row->m_ClubId, 0, row->m_Played, row->m_Won, row->m_Drawn, row->m_Lost, row->m_For,
                               row->m_Against, row->m_Points});
    // Group numbers from the table itself.
    if (!s.table.empty()) {
        TStatement st = db.Prepare("SELECT groupno FROM " + LeagueTableName(compId) + " WHERE clubid = ?");
        for (auto& row : s.table) {
            st.Reset(true);
            st.BindAll(row.team);
            if (st.Next()) row.group = st.Int(0);
        }
    }
    if (s.type == 1) s.winner = knockoutWinner(compId);

    // Divisions are compared across the base call: a club going from 12 to 15 gives the move
    // {club, 12, 15}. A club that was not simulated before has no earlier division and gives none.
    const auto before = divisions();
    TDayLoopMatchDay::DoPromotionPlaces(compId, domestic);
    for (const auto& [club, division] : divisions()) {
        const auto was = before.find(club);
        if (was != before.end() && was->second != division) s.moves.push_back({club, was->second, division});
    }
    settled.push_back(std::move(s));
}

void TSimMatchDay::CheckLeagueAnnouncements(TCompetition& comp)
{
    const int last = lastNewsId();
    TDayLoopMatchDay::CheckLeagueAnnouncements(comp);
    // The base call has run by now in any case; only the recording is skipped when the last entry
    // is not this competition's.
    if (settled.empty() || settled.back().id != comp.m_Id) return;
    TStatement st = db.Prepare("SELECT content FROM news WHERE rowid > ? ORDER BY rowid", last);
    while (st.Ok() && st.Next()) settled.back().news.push_back(st.Text(0));
}
