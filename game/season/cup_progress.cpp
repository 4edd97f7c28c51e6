/*
 * Carries a decided knock-out tie forward and arranges a replay for an undecided one.
 * DoCupTeamProgress puts the winner on a random open side of the next round, in the fixtures table
 * and in the loaded fixtures. After a draw it inserts a replay and puts the replay's fixture id on
 * that side instead, with a result code that tells the id from a club's. Once the replay is
 * played, the same method hands over to completeReplay, which finds the waiting rows by that id
 * and code and fills in the winner.
 */
#include "game/season/cup_progress.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/model_codes.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"

#include <string>
#include <vector>

namespace {

// Bounds for the day searches: a competition's two match days lie within a
// week; a clash-free day is looked for over two months at most.
constexpr int kMatchDaySearch = 7;
constexpr int kClashSearch = 60;

// A side below 0 is still open. A result of -1 means that the home side holds the id of a replay,
// -2 that the away side does, and -3 that both do.
struct SlotRow {
    int id, home, away, result;
};

// Copies the rows out first, so that no query is still open on the table while callers update it.
std::vector<SlotRow> roundRows(int compId, int round)
{
    std::vector<SlotRow> rows;
    TStatement st = db.Prepare("SELECT id, hometeam, awayteam, result FROM " + FixturesTableName(compId)
                                   + " WHERE round = ?",
                               round);
    while (st.Ok() && st.Next()) rows.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3)});
    return rows;
}

// A winner that would meet itself in the next round: the tie's loser takes the away side.
void separateSelfMeeting(int compId, int round, int loser)
{
    if (loser <= 0) return;
    for (const auto& r : roundRows(compId, round)) {
        if (r.home <= 0 || r.home != r.away) continue;
        db.Execute("UPDATE " + FixturesTableName(compId) + " SET awayteam = ? WHERE id = ?", loser, r.id);
        if (TFixture::list.Exists())
            for (const auto& f : TFixture::list)
                if (f->m_CompetitionId == compId && f->m_Id == r.id) f->m_AwayTeam = loser;
    }
}

// Returns the new fixture's id, which stands in for the unknown winner in the next round. The
// tie's away team is at home in the replay. The table row and the fixture object must get the same
// values.
int scheduleReplay(int compId, const TFixture& tie)
{
    const TDateTime date = ReplayDate(compId, tie.m_HomeTeam, tie.m_AwayTeam);
    const std::string table = FixturesTableName(compId);
    const int id = GetNextId(table);
    {
        TDbBatch batch;
        db.Execute("INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?, ?, 3, 3, ?, ?, 0, 0, 0, 0, 0, 0, ?, ?, ?)", id,
                   date.Year, date.Month, date.Day, tie.m_Round, tie.m_GroupNo, tie.m_AwayTeam, tie.m_HomeTeam,
                   tie.m_PrevGroup, tie.m_Rank, compId);
    }
    TFixture::Create(id, date.Year, date.Month, date.Day, tie.m_Round, tie.m_GroupNo, 3, 3, tie.m_AwayTeam,
                     tie.m_HomeTeam, 0, 0, 0, 0, 0, 0, tie.m_PrevGroup, tie.m_Rank, compId, compId);
    return id;
}

// The played replay's winner takes the side that waits for it.
void completeReplay(int compId, const TFixture& replay, int winner, int loser)
{
    int target = compId;
    // With no further round here, the winner waits in the competition that the promotion place for
    // winning teams leads to.
    if (!CheckFixturesForAnotherRound(compId, replay.m_Round)) {
        target = 0;
        TStatement st = db.Prepare("SELECT promotiontoid FROM promotionplaces WHERE parentid = ? AND place = ?",
                                   compId, CQUAL_ALL_WINNING_TEAMS);
        while (st.Ok() && st.Next()) target = st.Int(0);
        if (target <= 0) return;
        const int type = GetDatabaseInt("competitiontype", "competition", target);
        if ((type == CCOMPTYPE_LEAGUE || type == CCOMPTYPE_LEAGUECONTINUATION)
            && GetDatabaseInt("locale", "competition", target) == 0) {
            // A last-round replay into a domestic league: the winner's division.
            UpdateDatabaseInt("club", "division", target, winner);
            return;
        }
    }
    const std::string table = FixturesTableName(target);
    struct Waiting {
        int id, home, away, result;
    };
    std::vector<Waiting> rows;
    // The code decides which column is compared, because a replay's id can equal the id of a club.
    TStatement st = db.Prepare("SELECT id, hometeam, awayteam, result FROM " + table
                                   + " WHERE (result = -1 AND hometeam = ?1) OR (result = -2 AND awayteam = ?1)"
                                     " OR (result = -3 AND (hometeam = ?1 OR awayteam = ?1))",
                               replay.m_Id);
    while (st.Ok() && st.Next()) rows.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3)});
    // Every waiting row is completed (both legs of a tie may refer to the replay).
    TDbBatch batch;
    for (auto w : rows) {
        if (w.result == -1) {
            w.home = winner;
            w.result = 0;
        } else if (w.result == -2) {
            w.away = winner;
            w.result = 0;
        } else if (w.home == replay.m_Id) {
            // Both sides were waiting: with the home side filled, -2 keeps the row waiting for the
            // away side, which the other replay completes.
            w.home = winner;
            w.result = -2;
        } else {
            w.away = winner;
            w.result = -1;
        }
        if (w.home > 0 && w.home == w.away) w.away = loser;
        db.Execute("UPDATE " + table + " SET hometeam = ?, awayteam = ?, result = ? WHERE id = ?", w.home, w.away,
                   w.result, w.id);
    }
}

} // namespace

TDateTime ReplayDate(int compId, int homeTeam, int awayTeam)
{
    const int primary = GetDatabaseInt("primarymatchday", "competition", compId);
    const int secondary = GetDatabaseInt("secondarymatchday", "competition", compId);
    TDateTime date = TDateTime::Add("D", 1, dateGame);
    for (int i = 0; i < kMatchDaySearch; ++i) {
        const int wd = TDateTime::WeekDay(date);
        if (wd == primary || wd == secondary) break;
        date = TDateTime::Add("D", 1, date);
    }
    // Neither match day is a weekday: the search above ends a week on.
    AppLog("Set cup replay to: " + std::to_string(TDateTime::WeekDay(date)));
    if (ReplayFixtureClashWithCupOrInt(date, homeTeam, awayTeam)) {
        AppLog("But it clashes");
        // From here on the match days no longer count, only the clash. The search runs from 2 to
        // 62 days after the game date, and the last day is taken even if it still clashes.
        date = TDateTime::Add("D", 2, dateGame);
        for (int i = 0; i < kClashSearch && ReplayFixtureClashWithCupOrInt(date, homeTeam, awayTeam); ++i)
            date = TDateTime::Add("D", 1, date);
        AppLog("Moved to: " + std::to_string(TDateTime::WeekDay(date)));
    }
    return date;
}

int ReplayFixtureClashWithCupOrInt(const TDateTime& date, int team1, int team2)
{
    if (!TCompetition::list.Exists()) return 0;
    const int day = TDateTime::Conv_Date2Julian(date);
    int clash = 0;
    for (const auto& comp : TCompetition::list) {
        if (!comp->m_Simulate) continue;
        // Level 0 knock-outs are matched by club id; level 1 fixtures are matched by nation, taken
        // from team1.
        const bool clubCup = comp->m_Level == 0 && comp->m_CompetitionType == CCOMPTYPE_KO;
        if (!clubCup && comp->m_Level != 1) continue;
        const std::string base = "SELECT dateYY, dateMM, dateDD FROM " + FixturesTableName(comp->m_Id)
                                 + " WHERE result = 0 AND (hometeam > 0 OR awayteam > 0) AND ";
        TStatement st = clubCup ? db.Prepare(base + "(hometeam IN (?1, ?2) OR awayteam IN (?1, ?2))", team1, team2)
                                : db.Prepare(base + "(hometeam = ?1 OR awayteam = ?1)",
                                             GetDatabaseInt("nation", "club", team1));
        while (st.Ok() && st.Next()) {
            // Day numbers make the comparison work across month ends: for day 100, matches on 99,
            // 100 and 101 clash.
            const int d = TDateTime::Conv_Date2Julian(TDateTime::FromDate(st.Int(0), st.Int(1), st.Int(2)));
            if (d >= day - 1 && d <= day + 1) clash = 1;
        }
    }
    return clash;
}

int DoCupTeamProgress(int compId, const TFixture& fixture)
{
    AppLog("DoCupTeamProgress:" + std::to_string(compId) + "  " + std::to_string(fixture.m_HomeTeam) + " v "
           + std::to_string(fixture.m_AwayTeam));
    int winner = fixture.GetWinningTeam();
    int loser = fixture.GetLosingTeam();
    // After this block a replay has a winner, so it never leads to another replay.
    if (winner == kNoWinner && fixture.m_Leg == 3) {
        // A replay goes to extra time and penalties; one left level all the
        // same is settled by lot rather than left waiting for ever.
        winner = Rand(2) == 1 ? fixture.m_HomeTeam : fixture.m_AwayTeam;
        loser = winner == fixture.m_HomeTeam ? fixture.m_AwayTeam : fixture.m_HomeTeam;
        AppLog("Replay undecided, drawn by lot: " + std::to_string(winner));
    }
    bool pending = false;
    if (winner == kNoWinner) {
        // From here on winner and loser may hold a fixture id and not a club, which is what
        // pending records.
        winner = loser = scheduleReplay(compId, fixture);
        pending = true;
    }
    if (fixture.m_Leg == 3) {
        completeReplay(compId, fixture, winner, loser);
        return 0;
    }

    const int next = fixture.m_Round + 1;
    const auto rows = roundRows(compId, next);
    int open = 0;
    for (const auto& r : rows)
        if (r.home < 0 || r.away < 0) ++open;
    // Nothing to fill, as after a final; a drawn one already has its replay by now.
    if (open == 0) return 0;
    // k has to lie in 1 to open. With k = 2 and rows A, B and C open, A brings it to 1 and B to 0,
    // so B is chosen; filled rows don't count.
    int k = Rand(open);
    const SlotRow* chosen = nullptr;
    for (const auto& r : rows)
        if ((r.home < 0 || r.away < 0) && --k == 0) {
            chosen = &r;
            break;
        }
    // The coin matters only when both sides are open. On 1 the home side is taken if open, else
    // the away side; otherwise the away side if open, else the home side.
    const bool home = Rand(2) == 1 ? chosen->home < 0 : chosen->away >= 0;
    const int slot = home ? chosen->home : chosen->away;
    int result = chosen->result;
    // The other side may already wait for a replay, so the codes merge: -2 on the row and a new
    // wait at home give -3. A known winner leaves the row's code as it is.
    if (pending) result = home ? (chosen->result == -2 ? -3 : -1) : (chosen->result == -1 ? -3 : -2);

    const std::string table = FixturesTableName(compId);
    {
        TDbBatch batch;
        // The slot number and not the row id selects the rows, as a second leg holds the same
        // number on its other side.
        db.Execute("UPDATE " + table + " SET hometeam = ?, prevcompid = ?, result = ? WHERE round = ? AND hometeam = ?",
                   winner, compId, result, next, slot);
        db.Execute("UPDATE " + table + " SET awayteam = ?, prevcompid = ?, result = ? WHERE round = ? AND awayteam = ?",
                   winner, compId, result, next, slot);
    }
    if (TFixture::list.Exists())
        for (const auto& f : TFixture::list) {
            // The list can hold other competitions and rounds, whose placeholders use the same
            // numbers.
            if (f->m_CompetitionId != compId || f->m_Round != next) continue;
            if (f->m_HomeTeam == slot) {
                f->m_HomeTeam = winner;
                f->m_PrevCompId = compId;
                f->m_Result = result;
            }
            if (f->m_AwayTeam == slot) {
                f->m_AwayTeam = winner;
                f->m_PrevCompId = compId;
                f->m_Result = result;
            }
        }
    // While a replay is pending, loser is a fixture id and must not be written as a club.
    if (!pending) separateSelfMeeting(compId, next, loser);
    return 0;
}
