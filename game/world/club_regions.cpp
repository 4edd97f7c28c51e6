/*
 * Splits the clubs of a nation in two by stadium latitude or longitude and writes the half into
 * club.region. SetRegion loads bare clubs, puts the coordinate into each, sorts them in memory and
 * updates the rows by their position in that order. CountTeamsByRegion runs the split first, so
 * calling it also rewrites the regions of the whole nation, not just of the division it counts.
 */
#include "game/world/club_regions.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/club.h"
#include "game/model/competition.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"

int SetRegion(int competitionId)
{
    const auto competition = TCompetition::SelectCompetition(competitionId);
    const int kind = competition->m_Region;
    const char* column = (kind == 1 || kind == 3) ? "latitude" : (kind == 2 || kind == 4) ? "longitude" : nullptr;

    // Bare clubs carrying only id, stadium and the sort value (in m_Harmony).
    TClassList<TClub> clubs;
    {
        TStatement st = db.Prepare("SELECT id, stadium FROM club WHERE nation=?", competition->m_Based);
        while (st.Ok() && st.Next()) {
            auto c = std::make_shared<TClub>();
            c->m_Id = st.Int(0);
            c->m_Stadium = st.Int(1);
            clubs.Append(c);
        }
    }
    for (const auto& c : clubs)
        c->m_Harmony = column ? GetDatabaseFloat(column, "stadium", c->m_Stadium) : 0.0f;

    // The sort key is shared by all lists of clubs, so it is put back after this sort.
    const int previousKey = TClub::m_SortBy;
    TClub::m_SortBy = SortKey::Harmony;
    clubs.Sort(true);
    TClub::m_SortBy = previousKey;

    int first = RegionCode::None, second = RegionCode::None;
    if (kind == 1 || kind == 3) {
        first = RegionCode::South;
        second = RegionCode::North;
    } else if (kind == 2 || kind == 4) {
        first = RegionCode::East;
        second = RegionCode::West;
    }
    const int half = static_cast<int>(clubs.Count()) / 2;
    TDbBatch batch;
    for (int i = 0; i < static_cast<int>(clubs.Count()); ++i) {
        // With 5 clubs half is 2: indices 0 to 2 take the first region, 3 and 4 the second. For
        // other kinds both are None.
        const int region = i <= half ? first : second;
        const int id = clubs[i]->m_Id;
        AppLog("UPDATE club SET region = " + IntToText(region) + " WHERE id = " + IntToText(id));
        db.Execute("UPDATE club SET region = ? WHERE id = ?", region, id);
    }
    return 0;
}

int CountTeamsByRegion(int competitionId, int region)
{
    SetRegion(competitionId);
    TStatement st = db.Prepare("SELECT id FROM club WHERE division = ? AND region = ?", competitionId, region);
    int n = 0;
    while (st.Ok() && st.Next()) ++n;
    return n;
}
