/*
 * Loads nations from the database into one shared list and works on that list. The Select methods
 * clear it first and then pass each row through FromRow and Create, so a new selection replaces
 * the previous one. The season starts are computed in memory from the loaded competitions, while
 * the strength drift is also written back to the database. Sorting depends on a single static key
 * that Compare reads and Create resets.
 */
#include "game/model/nation.h"

#include "app/applog.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/ports.h"
#include "game/model/promotion_place.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/row_reader.h"

#include <algorithm>

namespace {

void createAll(TStatement& st)
{
    const TRowReader row(st);
    while (st.Next()) TNation::Create(TNation::FromRow(row));
}

} // namespace

TNation TNation::FromRow(const TRowReader& row)
{
    // The season start is not a column: it keeps its defaults until UpdateStartMonths sets it.
    TNation n;
    n.m_Id = row.Int("id");
    n.m_Name = row.Text("name");
    n.m_ShortName = row.Text("shortname");
    n.m_TLA = row.Text("tla");
    n.m_Nationality = row.Text("nationality");
    n.m_Continent = row.Int("continent");
    n.m_RivalNation = {row.Int("rivalnation1"), row.Int("rivalnation2"), row.Int("rivalnation3")};
    n.m_Strength = row.Int("strength");
    n.m_Stadium = row.Int("stadium");
    for (int k = 0; k < 4; ++k) n.m_Kit[k] = TKit::FromRow(row, k);
    n.m_Climate = row.Int("climate");
    n.m_PredominantSkinCol = row.Int("skincolour1");
    n.m_SecondarySkinCol = row.Int("skincolour2");
    n.m_Simulate = row.Int("simulate");
    return n;
}

TNation::Ptr TNation::Create(TNation values)
{
    // The key is shared by all nations, so a caller who wants another order has to set it after
    // loading, not before.
    m_SortBy = 1;
    return list.Append(std::make_shared<TNation>(std::move(values)));
}

void TNation::SelectNationsAll()
{
    AppLog("SelectNationsAll");
    list.Clear();
    TStatement st(db, "SELECT * FROM nation");
    createAll(st);
}

void TNation::SelectNationsByContinent(int continentId)
{
    AppLog("SelectNationsByContinent:" + IntToText(continentId));
    list.Clear();
    TStatement st = db.Prepare("SELECT * FROM nation WHERE continent=?", continentId);
    createAll(st);
}

void TNation::SelectNationsByQualification(int competitionId, int)
{
    AppLog("SelectNationsByQualification");
    list.Clear();
    TPromotionPlace::list.Clear();
    const int groups = GetDatabaseInt("groups", "competition", competitionId);
    {
        TStatement st = db.Prepare("SELECT * FROM promotionplaces WHERE parentid = ?", competitionId);
        const TRowReader row(st);
        while (st.Next())
            TPromotionPlace::Create(row.Int("id"), row.Int("parentid"), row.Int("place"), row.Int("promotiontoid"), 1);
    }
    // For a competition with groups the nation list stays empty, though its promotion places are
    // already loaded.
    if (groups != 0) return;
    // A table name cannot be a bound parameter, so it is joined into the text. Equal points are
    // split by goal difference, then goals scored, wins and draws; the brackets are needed because
    // FOR is an SQL keyword.
    const std::string standings = "SELECT clubid FROM " + LeagueTableName(competitionId)
                                  + " ORDER BY points DESC, [for] - against DESC, [for] DESC, won DESC, drawn DESC";
    for (const auto& place : TPromotionPlace::list) {
        TStatement st(db, standings);
        for (int position = 1; st.Next(); ++position) {
            // Position counts the rows from 1: for place 2 the first row is skipped and the second
            // one's clubid is looked up as a nation id.
            if (position != place->m_Place) continue;
            TStatement nation = db.Prepare("SELECT * FROM nation WHERE id=?", st.Int(0));
            createAll(nation);
        }
    }
}

int TNation::GetNationIdFromNationality(const std::string& nationality)
{
    TStatement st = db.Prepare("SELECT id FROM nation WHERE nationality=?", TextTrim(nationality));
    return st.Next() ? st.Int(0) : 0;
}

std::string TNation::GetNationNameFromId(int id, int kind)
{
    // Id -7 gives the number 7; widening before the negation keeps the smallest int from
    // overflowing.
    if (id < 0) return GetLocaleText("Team") + " " + IntToText(-static_cast<long long>(id));
    std::string name;
    if (kind == 0)
        name = GetDatabaseString("name", "nation", id);
    else if (kind == 1)
        name = GetDatabaseString("shortname", "nation", id);
    return name.empty() ? GetLocaleText("None") : name;
}

void TNation::UpdateStartMonths()
{
    // The reload puts the default start back, so the month subtracted below does not add up over
    // repeated calls.
    SelectNationsAll();
    if (!TCompetition::list.Exists()) World().SelectCompetitionsAll(1);
    for (const auto& nation : list) {
        for (const auto& comp : TCompetition::list) {
            // The first active domestic league of the nation in list order decides; without one,
            // the defaults go through the same steps below.
            if (comp->m_Level == 0 && comp->m_Locale == 0 && comp->m_CompetitionType == CCOMPTYPE_LEAGUE
                && comp->m_Based == nation->m_Id && comp->m_Status == 1) {
                nation->m_CompStartMonth = comp->m_StartMonth;
                nation->m_CompStartYear = comp->m_StartYear;
                break;
            }
        }
        nation->m_CompStartMonth -= 1;
        // A league starting in January gives month 0, which becomes December of the year before.
        if (nation->m_CompStartMonth < 1) {
            nation->m_CompStartMonth += 12;
            nation->m_CompStartYear -= 1;
        }
        // A start pushed before the first game year is moved to its January.
        if (nation->m_CompStartYear < CSTARTYEAR) {
            nation->m_CompStartYear = CSTARTYEAR;
            nation->m_CompStartMonth = 1;
        }
        AppLog(nation->m_Name + " StartMonth:" + IntToText(nation->m_CompStartMonth));
    }
}

void TNation::UpdateInternationalStrengths()
{
    if (!list.Exists()) return;
    TDbBatch batch;
    for (const auto& nation : list) {
        // The clamp holds at the edges: 94 plus 2 is stored as 95, and 5 minus 2 stays 5.
        nation->m_Strength = std::clamp(nation->m_Strength + Rand(-2, 2), 5, 95);
        UpdateDatabaseInt("nation", "strength", nation->m_Strength, nation->m_Id);
    }
}

int TNation::Compare(const TNation& other) const
{
    if (this == &other) return 0;
    switch (m_SortBy) {
    // The operands are swapped here so that the stronger nation comes first.
    case 0: return CompareKey(other.m_Strength, m_Strength);
    case 1: return CompareKey(m_Name, other.m_Name);
    case 6: return CompareKey(m_Nationality, other.m_Nationality);
    // An unknown key makes all nations equal.
    default: return 0;
    }
}
