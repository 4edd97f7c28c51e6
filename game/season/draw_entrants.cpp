/*
 * Reads clubs from the database into a list of draw teams and puts that list in order. The Add
 * functions append, so several calls can build one field. Each added team takes one number from
 * the game's generator, so the order of calls and rows decides which team gets which number.
 */
#include "game/season/draw_entrants.h"

#include "app/applog.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/model_codes.h"
#include "game/worldcore/db_helpers.h"

#include <algorithm>

namespace {

void addRows(std::vector<TDrawTeam>& teams, TStatement& st)
{
    while (st.Ok() && st.Next()) teams.push_back({st.Int(0), st.Int(1), Rand(1, 1000)});
}

} // namespace

TDrawTeam DummyTeam(int id)
{
    return {id, 0, Rand(1, 1000)};
}

void AddClubsByDivision(std::vector<TDrawTeam>& teams, int compId)
{
    AppLog("SelectClubsByDivision");
    TStatement st = db.Prepare("SELECT id, strength FROM club WHERE division = ?", compId);
    addRows(teams, st);
}

void AddClubsByContinentalComp1(std::vector<TDrawTeam>& teams, int compId)
{
    AppLog("SelectClubsByContinentalComp:" + IntToText(compId));
    TStatement st = db.Prepare(
        "SELECT id, strength FROM club WHERE continentalcompetition1 = ? ORDER BY nation ASC, strength DESC", compId);
    const std::size_t before = teams.size();
    addRows(teams, st);
    AppLog("SelectClubsByContinentalComp Count:" + IntToText(static_cast<long long>(teams.size() - before)));
}

void AddClubsByCondition(std::vector<TDrawTeam>& teams, int compId, int placeCode)
{
    AppLog("SelectClubsByCondition");
    // An unknown code leaves before any random number is drawn, so the generator's sequence does
    // not shift.
    if (placeCode != CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS && placeCode != CQUAL_CLUBS_IN_CONTINENTAL_COMPS) return;
    TStatement st = db.Prepare("SELECT id, strength, continentalcompetition1 FROM club WHERE division = ?", compId);
    while (st.Ok() && st.Next()) {
        const int continental = st.Int(2);
        // A club with no continental competition counts as not running, without a lookup. A club
        // entered for one whose status is 0 is therefore added for code 101 and passed over for
        // 107.
        const bool running = continental > 0 && GetDatabaseInt("status", "competition", continental) > 0;
        if (running == (placeCode == CQUAL_CLUBS_IN_CONTINENTAL_COMPS))
            teams.push_back({st.Int(0), st.Int(1), Rand(1, 1000)});
    }
}

void SortByStrength(std::vector<TDrawTeam>& teams)
{
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TDrawTeam& a, const TDrawTeam& b) { return a.strength > b.strength; });
}

void SortByRandNo(std::vector<TDrawTeam>& teams)
{
    // Numbers from 1 to 1000 can repeat in one field; the stable sort keeps such teams in reading
    // order, so the same numbers give the same draw.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TDrawTeam& a, const TDrawTeam& b) { return a.randNo < b.randNo; });
}
