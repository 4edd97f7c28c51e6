/*
 * Judges whether competitions are played out and acts on the answer: continental entries are
 * cleared and refilled, run-once competitions deleted, and overdue fixtures closed. The completion
 * checks read fixtures and promotion places from the database and change nothing there. The
 * functions that act first load a selection into a program-wide list, then walk a copy of it,
 * because later selections reuse those lists. Clearing comes before refilling, and playing overdue
 * fixtures comes before settling them.
 */
#include "game/season/season_end.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/model_codes.h"
#include "game/model/nation.h"
#include "game/model/promotion_place.h"
#include "game/season/cup_progress.h"
#include "game/season/promotion_places.h"
#include "game/season/run_once.h"
#include "game/season/season_match_day.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/fixtures_of_day.h"

#include <algorithm>
#include <tuple>

namespace {

// Copies the program-wide list, so a caller's loop is not disturbed when the list is selected
// again. Without a list the result is empty.
std::vector<TCompetition::Ptr> competitions()
{
    std::vector<TCompetition::Ptr> all;
    if (TCompetition::list.Exists())
        for (const auto& c : TCompetition::list) all.push_back(c);
    return all;
}

// Sort rank of a competition type: leagues, then continuations, then the remaining types such as
// pools and best-placed tables, with knock-outs last.
int kindOrder(int type)
{
    switch (type) {
    case CCOMPTYPE_LEAGUE: return 0;
    case CCOMPTYPE_LEAGUECONTINUATION: return 1;
    case CCOMPTYPE_KO: return 3;
    default: return 2;
    }
}

} // namespace

int CompetitionComplete(int compId, int mode)
{
    AppLog("CompetitionComplete:" + std::to_string(compId));
    const int type = GetDatabaseInt("competitiontype", "competition", compId);
    // Starts as finished, so a competition without feeders, or one whose fixture query yields no
    // row, counts as complete.
    bool done = true;
    if (type == CCOMPTYPE_BESTPLACED || type == CCOMPTYPE_POOL) {
        AppLog(type == CCOMPTYPE_POOL ? "CompType: CCOMPTYPE_POOL" : "CompType: CCOMPTYPE_BESTPLACED");
        std::vector<int> parents;
        TStatement st = db.Prepare("SELECT parentid FROM promotionplaces WHERE promotiontoid = ?", compId);
        while (st.Ok() && st.Next()) parents.push_back(st.Int(0));
        // A place that leads back to its own competition is skipped, since following it would
        // recurse without end.
        for (int parent : parents)
            if (parent != compId && !CompetitionComplete(parent, 1)) done = false;
    } else if (mode == 1) {
        // Each comparison yields 0 or 1, so the sums count played and unplayed fixtures. With 4
        // played and 6 unplayed it is not done; 0 and 10, or 10 and 0, both count as done.
        TStatement st = db.Prepare("SELECT SUM(result = 1), SUM(result <> 1) FROM " + FixturesTableName(compId));
        if (st.Ok() && st.Next()) done = !(st.Int(0) > 0 && st.Int(1) > 0);
    } else {
        TStatement st = db.Prepare("SELECT result FROM " + FixturesTableName(compId)
                                   + " ORDER BY dateYY DESC, dateMM DESC, dateDD DESC LIMIT 1");
        if (st.Ok() && st.Next()) done = st.Int(0) == 1;
    }
    AppLog("CompetitionComplete:" + std::to_string(compId) + (done ? "  True" : "  False"));
    return done ? 1 : 0;
}

int FeedersComplete(int compId)
{
    // Those that bring clubs in, and those that take clubs from it into a
    // domestic league (a play-off of its places, the league above).
    std::vector<int> parents;
    // The id is bound once for every ?1. UNION drops duplicates, so a competition that is both
    // feeder and target is checked once.
    TStatement st = db.Prepare(
        "SELECT parentid FROM promotionplaces WHERE promotiontoid = ?1 AND parentid <> ?1"
        " UNION SELECT p.promotiontoid FROM promotionplaces p WHERE p.parentid = ?1 AND p.promotiontoid <> ?1"
        " AND EXISTS (SELECT 1 FROM promotionplaces q JOIN competition t ON t.id = q.promotiontoid"
        "  WHERE q.parentid = p.promotiontoid AND t.competitiontype IN (0, 4) AND t.locale = 0)"
        " ORDER BY 1",
        compId);
    while (st.Ok() && st.Next()) parents.push_back(st.Int(0));
    // A feeder whose edition began more than a month before this one's next
    // start belongs to the season gone: it must be played out, even when a
    // summer tournament pushed all of it past the set-up day. A newer one
    // (a league drawn today) only must not be half played.
    const auto start = [](int id) {
        return GetDatabaseInt("startyear", "competition", id) * 12 + GetDatabaseInt("startmonth", "competition", id);
    };
    const int next = start(compId);
    bool done = true;
    for (int parent : parents) {
        // Taking 12 months off the stored start gives the edition before it. If this league next
        // starts in August 2025 (month 24308), a parent stored as August 2025 gives 24296, below
        // 24307, and is older. One already moved on to August 2026 gives 24308 and is newer. A
        // parent without a start month is treated as newer.
        const bool older = GetDatabaseInt("startmonth", "competition", parent) > 0 && start(parent) - 12 < next - 1;
        if (older ? !CheckFixturesFinished(parent) : !CompetitionComplete(parent, 1)) done = false;
    }
    return done ? 1 : 0;
}

int CheckSeasonComplete(const std::vector<std::string>& nationIds)
{
    for (const auto& text : nationIds) {
        const int nation = TextToInt(text);
        SelectCompetitionsAll(1);
        std::vector<TCompetition::Ptr> finished;
        bool all = true;
        for (const auto& c : competitions()) {
            if (c->m_Level != 0 || c->m_Locale != 0 || c->m_Based != nation) continue;
            if (!CheckFixturesFinished(c->m_Id)) {
                all = false;
                break;
            }
            finished.push_back(c);
        }
        // A nation with no matching competition is skipped too; otherwise its entries would be
        // cleared with nothing to refill them.
        if (!all || finished.empty()) continue;
        AppLog("CheckLeagueCompleted:" + std::to_string(nation));
        // Done once, ahead of the loop over competitions, because clearing inside it would wipe
        // the entries given by the earlier ones.
        db.Execute("UPDATE club SET continentalcompetition1 = 0 WHERE nation = ?", nation);
        // The kind is compared first, so a league of any status precedes a cup. Within a kind,
        // status 0 ranks as 5, behind 1 to 4, and then the earlier start wins.
        auto key = [](const TCompetition& c) {
            return std::tuple(kindOrder(c.m_CompetitionType), c.m_Status == 0 ? 5 : c.m_Status, c.m_StartYear,
                              c.m_StartMonth, c.m_StartWeek);
        };
        // The stable sort leaves competitions with equal keys in the order they were selected.
        std::stable_sort(finished.begin(), finished.end(),
                         [&](const TCompetition::Ptr& a, const TCompetition::Ptr& b) { return key(*a) < key(*b); });
        for (const auto& c : finished) {
            // The promotion step takes no arguments and works on the places just selected, so the
            // two calls must stay together.
            SelectPromotionPlacesByParentId(c->m_Id, 1);
            TPromotionPlace::DoContinentalPromotionsAll();
        }
    }
    return 0;
}

int DoContinentalPromotionsForNonSimulatedNations(int continentId)
{
    AppLog("DoContinentalPromotionsForNonSimulatedNations");
    // A run-once competition still being played stays until a later set-up
    // day finds it complete.
    if (dateGame.Year >= CSTARTYEAR + 1) {
        std::vector<int> done;
        for (const auto& entry : listRunOnceComps) {
            const int id = TextToInt(entry);
            // The list keeps its entries after a deletion, so ids without a competition row are
            // passed over.
            TStatement st = db.Prepare("SELECT 1 FROM competition WHERE id = ?", id);
            if (!st.Ok() || !st.Next()) continue;
            // Mode 1 alone would also accept a competition that has not started; the second check
            // requires that no fixture is left.
            if (CompetitionComplete(id, 1) && CheckFixturesFinished(id))
                done.push_back(id);
            else
                AppLog("Run-once competition still running: " + std::to_string(id));
        }
        // The deletes wait until all checks are done, so removing one competition's places cannot
        // change the verdict on another.
        TDbBatch batch;
        for (int id : done) {
            db.Execute("DELETE FROM promotionplaces WHERE parentid = ?", id);
            db.Execute("DELETE FROM competition WHERE id = ?", id);
        }
    }
    TNation::SelectNationsByContinent(continentId);
    if (TNation::list.Exists())
        for (const auto& n : TNation::list)
            if (n->m_Simulate == 0) db.Execute("UPDATE club SET continentalcompetition1 = 0 WHERE nation = ?", n->m_Id);
    // Selected after the deletions, so a removed run-once competition no longer hands out entries.
    SelectClubCompetitionsByContinentId(continentId, 0);
    for (const auto& c : competitions()) {
        SelectPromotionPlacesByPromotionToId(c->m_Id);
        // Copied for the same reason as the competitions: the walk must not depend on the shared
        // list while entries are being made.
        std::vector<TPromotionPlace::Ptr> places;
        for (const auto& p : TPromotionPlace::list) places.push_back(p);
        for (const auto& p : places) p->FakeContinentalPromotion();
    }
    return 0;
}

int DoFixtureFaultCheck()
{
    PlayOverdueFixtures(dateGame);
    return SettleOverdueFixtures();
}

int SettleOverdueFixtures()
{
    SelectCompetitionsAll(1);
    // Day numbers compare correctly across months and years. The test is strict, so today's
    // fixtures are not overdue.
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    for (const auto& c : competitions()) {
        const std::string table = FixturesTableName(c->m_Id);
        std::vector<int> overdue;
        TStatement st = db.Prepare("SELECT id, dateYY, dateMM, dateDD FROM " + table
                                   + " WHERE result = 0 AND hometeam > 0 AND awayteam > 0 ORDER BY id");
        while (st.Ok() && st.Next())
            if (TDateTime::Conv_Date2Julian(TDateTime::FromDate(st.Int(1), st.Int(2), st.Int(3))) < today)
                overdue.push_back(st.Int(0));
        if (overdue.empty()) continue;
        AppLog("DoFixtureFaultCheck: " + std::to_string(overdue.size()) + " overdue in " + std::to_string(c->m_Id));
        {
            // The inner block ends the batch before the fixtures are read back below.
            TDbBatch batch;
            // Only the played flag changes; the stored score is left as it is.
            for (int id : overdue) db.Execute("UPDATE " + table + " SET result = 1 WHERE id = ?", id);
        }
        if (c->m_CompetitionType != CCOMPTYPE_KO) continue;
        for (int id : overdue) {
            const TFixture::Ptr f = TFixture::SelectFixture(id, c->m_Id);
            // The first leg of a two-legged tie settles nothing. Legs 2 and 3 do, as does any
            // fixture of a cup with fewer than two legs.
            const bool decides = f->m_Leg == 2 || f->m_Leg == 3 || c->m_NoofLegs < 2;
            if (decides) DoCupTeamProgress(c->m_Id, *f);
        }
    }
    return 0;
}
