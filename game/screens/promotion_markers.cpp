/*
 * Colours standings rows by where their places lead and writes the destinations' names into the
 * tournaments screen's label. UpdatePromPlaceInfo sets the label for the selected row and then
 * calls CheckForRegionalPromotions, which reads that text back and appends to it, so the order
 * matters. CheckForPromotionPlaceIcon repaints the rows from scratch, so running it after the
 * regional marks would wipe them. Place numbers count from 1 and table rows from 0.
 */
#include "game/screens/promotion_markers.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/league.h"
#include "game/model/model_codes.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/promotion_places.h"
#include "game/world/club_regions.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"

#include <string>
#include <vector>

namespace {

// The code of the places that send each region's clubs to a pool.
constexpr int kRegionalPlace = 108;

std::vector<int> Targets(const std::string& sql, int parentId, int place = -1)
{
    std::vector<int> out;
    // The SQL must have one parameter without a place and two with one. Only a negative place
    // means none: 0 is bound like any other. A statement that fails to prepare gives an empty
    // list, just like one without rows.
    TStatement st = place < 0 ? db.Prepare(sql, parentId) : db.Prepare(sql, parentId, place);
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

void AppendName(std::string& text, const std::string& name)
{
    if (!text.empty()) text += ", ";
    text += name;
}

void MarkRow(vek_TTable* table, int row, int r, int g, int b, int textLevel)
{
    // The colour arrays have ROW_COLOURS entries, so rows further down stay unmarked instead of
    // being written past the end.
    if (row < 0 || row >= vek_TTable::ROW_COLOURS) return;
    table->gRowColour[row] = {r, g, b};
    table->gRowTextColour[row] = {textLevel, textLevel, textLevel};
}

} // namespace

int CheckForPromotionPlaceIcon(vek_TTable* table, int compId, const TClassList<TPromotionPlace>* places)
{
    // The argument only says whether the list is already loaded; its contents are not read.
    // Loading comes before the table check, so it happens without a table too.
    if (!places) SelectPromotionPlacesByParentId(compId, 1);
    if (!table) return 0;
    int lastTarget = 0;
    // Starts one step too high because the first destination already takes a step off, which
    // brings it to 255.
    int green = 255 + kShadeStep;
    const int rows = table->CountItems();
    for (int i = 1; i <= rows; ++i) {
        MarkRow(table, i - 1, 0, 0, 0, 0);
        for (const auto& place : TPromotionPlace::list) {
            if (place->m_Place != i) continue;
            // Compared with the last marked row, not with all earlier ones: destinations 7, 7, 9,
            // 7 give green 255, 255, 205, 155.
            if (place->m_PromotionToId != lastTarget) green -= kShadeStep;
            MarkRow(table, i - 1, 255, green, 0, 1);
            lastTarget = place->m_PromotionToId;
            break;
        }
    }
    return 0;
}

int UpdatePromPlaceInfo()
{
    AppLog("UpdatePromPlaceInfo");
    vek_FlushEvents();
    const int compId = gTournamentsViewCompId;
    const bool noRows = !tbl_Tournaments_LeagueTable || tbl_Tournaments_LeagueTable->CountItems() == 0;
    // With nothing selected, row -1 becomes place 0.
    const int position = tbl_Tournaments_LeagueTable ? tbl_Tournaments_LeagueTable->SelectedItem() + 1 : 0;
    const std::vector<int> targets =
        noRows ? Targets("SELECT promotiontoid FROM promotionplaces WHERE parentid = ?", compId)
               : Targets("SELECT promotiontoid FROM promotionplaces WHERE parentid = ? AND place = ?", compId,
                         position);
    std::string text;
    for (int target : targets) {
        // Types are compared as text. Types 4 and 5 add no name, nor does a type 3 whose place 1
        // leads nowhere.
        const std::string type = GetDatabaseString("competitiontype", "competition", target);
        if (type == "3") {
            // A pool is named by where its winner goes.
            const std::vector<int> onwards =
                Targets("SELECT promotiontoid FROM promotionplaces WHERE parentid = ? AND place = 1", target);
            if (!onwards.empty()) AppendName(text, GetDatabaseString("name", "competition", onwards.front()));
        } else if (type != "4" && type != "5") {
            AppendName(text, GetDatabaseString("name", "competition", target));
        }
    }
    if (lbl_Tournaments_PromPlace) lbl_Tournaments_PromPlace->SetText(text);
    CheckForRegionalPromotions(tbl_Tournaments_LeagueTable, compId);
    return 0;
}

int CheckForRegionalPromotions(vek_TTable* table, int compId)
{
    AppLog("CheckForRegionalPromotions");
    // Starts from the label's present text, so a second call without UpdatePromPlaceInfo in
    // between would add the same names twice.
    std::string text = lbl_Tournaments_PromPlace ? lbl_Tournaments_PromPlace->GetText() : std::string();
    const std::vector<int> pools =
        Targets("SELECT promotiontoid FROM promotionplaces WHERE parentid = ? AND place = ?", compId, kRegionalPlace);
    const int selected = table ? table->SelectedItem() : -1;
    for (int poolId : pools) {
        // Has to come before the loop below, which reads the region column this writes.
        SetRegion(poolId);
        const TCompetition::Ptr pool = TCompetition::SelectCompetition(poolId);
        if (!pool || pool->m_CompetitionType != CCOMPTYPE_POOL || pool->m_Region <= 0) continue;
        // The region's clubs in standings order, with their rows.
        std::vector<std::pair<int, int>> regional; // club id, row
        // The index j is also the table row, so the table must show TLeague::list in its present
        // order.
        for (std::size_t j = 0; j < TLeague::list.Count(); ++j) {
            const int clubId = TLeague::list[j]->m_ClubId;
            if (GetDatabaseInt("region", "club", clubId) == pool->m_Region)
                regional.emplace_back(clubId, static_cast<int>(j));
        }
        const int n = static_cast<int>(regional.size());
        TStatement st = db.Prepare("SELECT place, promotiontoid FROM promotionplaces WHERE parentid = ?", poolId);
        while (st.Ok() && st.Next()) {
            const int p = st.Int(0);
            // 1..89 counted from the top, 90..99 from the bottom (99 the last).
            const int position = p < 90 ? p : p + n - 99;
            // With 8 clubs in the region, 2 stays 2, 98 becomes 7 and 99 becomes 8. Place 9 and
            // code 91 (which becomes 0) name no club and are skipped.
            if (position < 1 || position > n) continue;
            const auto [clubId, row] = regional[position - 1];
            AppLog("Club:" + std::to_string(clubId));
            if (row == selected) AppendName(text, GetDatabaseString("name", "competition", st.Int(1)));
            if (table) MarkRow(table, row, 255, 255, 0, 1);
        }
    }
    if (lbl_Tournaments_PromPlace) lbl_Tournaments_PromPlace->SetText(text);
    return 0;
}
