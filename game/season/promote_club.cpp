/*
 * Enters a club into a later competition by replacing a placeholder in its fixtures and, for most
 * types, adding a table row. PromoteClub loads the target's fixtures into the shared
 * TFixture::list, picks a placeholder by draw or by group, puts the club wherever that placeholder
 * stands and saves the list. The group found there also goes into the table row, so the fixtures
 * must be handled first. DoLeagueContinuation is the plainer variant: first open placeholder,
 * whole record carried over.
 */
#include "game/season/promote_club.h"

#include "app/applog.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/fixture.h"
#include "game/model/model_codes.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"

#include <string>

namespace {

int countRows(const std::string& sql, int arg)
{
    TStatement st = db.Prepare(sql, arg);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// Groups are filled in turn: the first group holding fewer clubs than the
// one before it (or none); -1 when the counts rise to the last group.
int chooseGroup(int targetId)
{
    // At least one group is assumed, so a competition with 0 groups still has group 1 examined.
    const int groups = std::max(1, GetDatabaseInt("groups", "competition", targetId));
    AppLog("NoofGroups:" + std::to_string(groups));
    const std::string sql = "SELECT COUNT(*) FROM " + LeagueTableName(targetId) + " WHERE groupno = ?";
    int chosen = -1, previous = 0;
    for (int g = 1; g <= groups; ++g) {
        const int n = countRows(sql, g);
        AppLog("Group:" + std::to_string(g) + "  NoofTeams:" + std::to_string(n));
        if (g == 1 && n == 0) {
            chosen = 1;
            break;
        }
        if (g > 1 && n < previous) {
            chosen = g;
            break;
        }
        // A last group level with the one before it starts a new turn at group 1. Counts of 4, 4,
        // 3 give group 3, 4, 4, 4 give group 1, and 3, 4 give -1, as does a single group that
        // already has clubs.
        if (g > 1 && g == groups && n == previous) chosen = 1;
        previous = n;
    }
    AppLog("Chosen group:" + std::to_string(chosen));
    return chosen;
}

// Negative team ids are placeholders for clubs not yet known; one number can stand in several
// fixtures and is replaced in all of them together.
bool open(const TFixture& f) { return f.m_HomeTeam < 0 || f.m_AwayTeam < 0; }

} // namespace

// Works in three steps: fill the fixtures, write the table row, decide whether the target is full.
// Without fixtures the first step is skipped and full stays 1 unless the count at the end decides
// otherwise.
int PromoteClub(int clubId, int targetId, int targetType, const TLeague* entry, int group, int place,
                int prevCompId, int carry)
{
    AppLog("PromoteClub:" + GetDatabaseString("shortname", "club", clubId) + " to comp:"
           + GetDatabaseString("name", "competition", targetId));
    int groupNo = 0, full = 1, slot = 0;
    SelectFixtures(targetId, 0, 9999, 0, 0, 1, -1);
    if (TFixture::list.Count() > 0) {
        AppLog("FixtureListCount:" + std::to_string(TFixture::list.Count()));
        const int chosenGroup = targetType == CCOMPTYPE_KO ? -1 : chooseGroup(targetId);
        int k = 0;
        // No group to aim for: the draw is sized by the open fixtures in the round of the first
        // open one.
        if (chosenGroup < 0) {
            int round = 0, spaces = 0;
            for (const auto& f : TFixture::list)
                if (open(*f)) {
                    round = f->m_Round;
                    break;
                }
            for (const auto& f : TFixture::list)
                if (f->m_Round == round && open(*f)) ++spaces;
            k = spaces > 0 ? Rand(spaces) : 0;
            AppLog("SpacesAvailable:" + std::to_string(k));
        }
        TFixture::Ptr chosen;
        if (chosenGroup < 0) {
            // The draw counts open fixtures in list order from the first one.
            for (const auto& f : TFixture::list) {
                // With k = 3 the first two open fixtures only lower k to 1 and the third brings it
                // to 0 and is taken.
                if (!open(*f) || k <= 0 || --k > 0) continue;
                // With both sides open the draw decides; with one side open either outcome leads
                // to that side.
                const bool home = Rand(2) == 1 ? f->m_HomeTeam < 0 : f->m_AwayTeam >= 0;
                slot = home ? f->m_HomeTeam : f->m_AwayTeam;
                chosen = f;
                break;
            }
        } else {
            // The first pass avoids fixtures stamped with the same place or the same former group,
            // to keep such clubs apart. The second drops that wish, so a club still gets in when
            // nothing else is open.
            for (int pass = 0; pass < 2 && !chosen; ++pass)
                for (const auto& f : TFixture::list) {
                    if (f->m_GroupNo != chosenGroup) continue;
                    if (pass == 0 && (f->m_Rank == place || f->m_PrevGroup == group)) continue;
                    if (f->m_HomeTeam < 0 || f->m_AwayTeam < 0) {
                        slot = f->m_HomeTeam < 0 ? f->m_HomeTeam : f->m_AwayTeam;
                        chosen = f;
                        break;
                    }
                }
        }
        if (chosen) {
            // For a knockout this holds the round, otherwise the group. A league continuation
            // leaves it 0, which lets the loop below replace the placeholder in all rounds.
            if (targetType == CCOMPTYPE_KO) groupNo = chosen->m_Round;
            else if (targetType != CCOMPTYPE_LEAGUECONTINUATION) groupNo = chosen->m_GroupNo;
            const bool byRound = targetType == CCOMPTYPE_KO || targetType == CCOMPTYPE_LEAGUECONTINUATION;
            for (const auto& f : TFixture::list) {
                if (groupNo != 0 && (byRound ? f->m_Round : f->m_GroupNo) != groupNo) continue;
                bool filled = false;
                if (f->m_HomeTeam == slot) {
                    f->m_HomeTeam = clubId;
                    filled = true;
                    if (byRound && prevCompId > -1) {
                        f->m_PrevCompId = prevCompId;
                        // The result field marks which side is a pending replay: -1 home, -2 away,
                        // -3 both. A fixture already at -2 therefore becomes -3 when its home side
                        // is filled too.
                        f->m_Result = f->m_Result == -2 ? -3 : -1;
                    }
                }
                if (f->m_AwayTeam == slot) {
                    f->m_AwayTeam = clubId;
                    filled = true;
                    if (byRound && prevCompId > -1) {
                        f->m_PrevCompId = prevCompId;
                        f->m_Result = f->m_Result == -1 ? -3 : -2;
                    }
                }
                // In a grouped target the whole group is stamped, not just the club's own
                // fixtures, because the first pass above may look at any of them.
                if (group > -1 && (filled || !byRound)) {
                    f->m_PrevGroup = group;
                    f->m_Rank = place;
                }
            }
        }
        for (const auto& f : TFixture::list)
            if (open(*f)) full = 0;
        TFixture::UpdateAllFixtures(1);
    }

    // The table row needs a group even when no fixture supplied one.
    if (groupNo == 0) groupNo = 1;
    // OR IGNORE leaves an existing row as it is when the new one would break a uniqueness rule of
    // the table.
    const std::string insert = "INSERT OR IGNORE INTO " + LeagueTableName(targetId) + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const TLeague blank;
    const TLeague& e = entry ? *entry : blank;
    {
        TDbBatch batch;
        // Leagues and type 5 start from zero, best-placed tables take over the parent's record,
        // and without an entry that record is a blank one. Knockouts and league continuations get
        // no row here.
        switch (targetType) {
        case CCOMPTYPE_LEAGUE:
        case 5: db.Execute(insert, clubId, groupNo, 0, 0, 0, 0, 0, 0, 0); break;
        case CCOMPTYPE_BESTPLACED:
            db.Execute(insert, clubId, groupNo, e.m_Played, e.m_Won, e.m_Drawn, e.m_Lost, e.m_For, e.m_Against,
                       e.m_Points);
            break;
        case CCOMPTYPE_POOL:
            if (carry == 1) {
                db.Execute(insert, clubId, groupNo, e.m_Played, e.m_Won, e.m_Drawn, e.m_Lost, e.m_For, e.m_Against,
                           e.m_Points);
                AppLog(insert + " CarryPoints");
            } else {
                // Without carry the id is looked up as a nation, whose strength becomes the
                // starting points, with one match counted as played.
                db.Execute(insert, clubId, groupNo, 1, 0, 0, 0, 0, 0, GetDatabaseInt("strength", "nation", clubId));
                AppLog(insert);
            }
            break;
        default: break;
        }
    }
    // These types go by numbers instead of open fixtures: four promotion places and three clubs in
    // the table leave one needed and return 0. The count must follow the insert so that it
    // includes this club.
    if (targetType == CCOMPTYPE_POOL || targetType == 5) {
        TStatement entered = db.Prepare("SELECT COUNT(*) FROM " + LeagueTableName(targetId));
        const int needed = countRows("SELECT COUNT(*) FROM promotionplaces WHERE parentid = ?", targetId)
                           - (entered.Ok() && entered.Next() ? entered.Int(0) : 0);
        full = needed == 0 ? 1 : 0;
        AppLog("Qualifiers Needed:" + std::to_string(needed));
    }
    AppLog("fixturesfull:" + std::to_string(full));
    return full;
}

// The record is copied even when the continuation has no fixtures or no open side; the row then
// goes into group 1.
int DoLeagueContinuation(int clubId, int continuationId, int parentId)
{
    AppLog("DoLeagueContinuation: " + std::to_string(clubId));
    SelectFixtures(continuationId, 0, 9999, 0, 0, 1, -1);
    if (TFixture::list.Count() > 0) {
        int slot = 0;
        for (const auto& f : TFixture::list) {
            if (f->m_HomeTeam < 0) slot = f->m_HomeTeam;
            else if (f->m_AwayTeam < 0) slot = f->m_AwayTeam;
            if (slot) break;
        }
        // The placeholder is replaced in every fixture of the list, so the club takes over its
        // whole programme at once.
        if (slot)
            for (const auto& f : TFixture::list) {
                if (f->m_HomeTeam == slot) f->m_HomeTeam = clubId;
                if (f->m_AwayTeam == slot) f->m_AwayTeam = clubId;
            }
        TFixture::UpdateAllFixtures(1);
    }
    const TLeagueTableData r = GetTableData(parentId, clubId, 0);
    TDbBatch batch;
    db.Execute("INSERT OR IGNORE INTO " + LeagueTableName(continuationId) + " VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)",
               clubId, r.pld, r.won, r.drn, r.lst, r.gf, r.ga, r.pts);
    return 0;
}
