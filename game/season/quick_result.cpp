/*
 * Invents results and player statistics for matches that are not played out.
 * SetUpTempPersonTableForQuickResult must first load the day's players into gQuick; GetQuickResult
 * then scores a fixture and calls DoPlayerStats, which picks both sides, shares out the goals and
 * queues the rows. CommitQueries adds the queued rows to the statistics tables, and SetUpStatLists
 * empties the queue before the next round of fixtures. The choices come from the game's generator,
 * so the order and number of Rand calls are part of the outcome. If gQuick belongs to another
 * connection, the sides stay empty.
 */
#include "game/season/quick_result.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/worldcore/chance.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/fixture_lists.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Timings for the log only; they never reach a result.
long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The position in this array is the statistics type, with the career table at 4. banTable and
// CommitQueries both index by it, so the order must not change.
const char* const kStatTables[5] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                    "personstatsinternational", "personstatscareer"};

// Penalties of a shoot-out: 2 to 7 each, one more to a drawn side when level.
void drawPenalties(TFixture& f)
{
    // The extra penalty is added to a drawn side, so a level 7:7 ends 8:7 or 7:8 and a shoot-out
    // cannot stay level.
    f.m_Pens1 = Rand(2, 7);
    f.m_Pens2 = Rand(2, 7);
    if (f.m_Pens1 == f.m_Pens2) {
        if (Rand(1, 2) == 1)
            ++f.m_Pens1;
        else
            ++f.m_Pens2;
    }
}

// One player in the running for a selection group, with the noise of this selection already added
// to his rank.
struct Candidate {
    int id;
    double rank;
};

// A simulated person as the day's quick results choose from: his rank
// carries a term drawn once per match day.
struct TQuickPlayer {
    int id = 0, club = 0, nationality = 0, position = 0;
    double rank = 0;
};

// The match day's players in id order, and per club and per nation the
// places of theirs; kept beside the connection they were read from.
struct TQuickPlayers {
    // Connection the players were read from; 0 means nothing has been loaded.
    unsigned long long connection = 0;
    std::vector<TQuickPlayer> players;
    // The vectors hold positions in players, not person ids, so players must not be sorted or
    // shortened without rebuilding them.
    std::unordered_map<int, std::vector<std::size_t>> byClub, byNation;
};
TQuickPlayers gQuick;

// The statistics table whose ban a match of this kind reads: a cup match
// reads the league ban.
const char* banTable(int stattype)
{
    // The clamp keeps the index between 0 and 3, so the career table is not read for bans.
    return kStatTables[stattype == 1 ? 0 : std::clamp(stattype, 0, 3)];
}

// The players of a side banned from a match of this kind.
std::unordered_set<int> bannedPlayers(int team, int stattype)
{
    std::unordered_set<int> out;
    // Players read through another connection belong to other data, so they give no bans, just as
    // selectGroup then gives no players.
    if (gQuick.connection != db.ConnectionId() || gQuick.connection == 0) return out;
    // National sides look their players up by nationality, the other kinds by club.
    const auto& index = stattype == 3 ? gQuick.byNation : gQuick.byClub;
    const auto it = index.find(team);
    if (it == index.end() || it->second.empty()) return out;
    // One query for the side: its players' ids joined to the ban column.
    std::vector<int> side;
    side.reserve(it->second.size());
    for (std::size_t at : it->second) side.push_back(gQuick.players[at].id);
    const std::string ids = DbIdList(side);
    TStatement st = db.Prepare(std::string("SELECT s.id, s.currentban FROM json_each(?1) AS j JOIN ") +
                                   banTable(stattype) + " AS s ON s.id = j.value",
                               ids);
    if (st.Ok()) {
        while (st.Next())
            if (st.Int(1) > 0) out.insert(st.Int(0));
        return out;
    }
    // A library built without its JSON functions: one player at a time.
    TStatement one = db.Prepare(std::string("SELECT currentban FROM ") + banTable(stattype) + " WHERE id = ?");
    for (std::size_t at : it->second) {
        const int id = gQuick.players[at].id;
        one.Reset(true);
        one.BindAll(id);
        if (one.Ok() && one.Next() && one.Int(0) > 0) out.insert(id);
    }
    return out;
}

// The players of one selection group of a side, best first after the
// noise term. The noise comes from the game's generator (SQLite's random()
// cannot be seeded), so a seed repeats the selection. Candidates are drawn
// in id order; banned players are left out.
std::vector<int> selectGroup(int team, int stattype, int group, int limit, const std::unordered_set<int>& banned)
{
    // Lowest and highest position code of each group; entry 0 only fills the place so that groups
    // 1 to 4 index directly. Group 3, for instance, takes positions 4 to 6.
    static const int lo[5] = {0, 1, 2, 4, 7};
    static const int hi[5] = {0, 1, 3, 6, 8};
    std::vector<Candidate> c;
    if (gQuick.connection == db.ConnectionId() && gQuick.connection != 0) {
        const auto& index = stattype == 3 ? gQuick.byNation : gQuick.byClub;
        const auto it = index.find(team);
        if (it != index.end())
            for (std::size_t at : it->second) {
                const TQuickPlayer& p = gQuick.players[at];
                // The person PlayerId is not selected. The tests come before the Rand call, so a
                // player who is left out uses no random number.
                if (p.id == PlayerId || p.position < lo[group] || p.position > hi[group]) continue;
                if (banned.count(p.id) != 0) continue;
                // The noise can turn a close order round: ranks 300 and 250 with -30 and +30
                // become 270 and 280, and the second player goes first.
                c.push_back({p.id, p.rank + Rand(-49, 49)});
            }
    }
    // Equal ranks keep their id order, so the same draws give the same selection.
    std::stable_sort(c.begin(), c.end(), [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(c.size()) && i < limit; ++i) ids.push_back(c[i].id);
    return ids;
}

// Fills rating and match figures from the position group and the score. Goals conceded cost
// keepers and defenders two rating points each; midfielders and attackers lose one per goal
// conceded and gain one per goal scored.
void inventNumbers(TPersonMatchStats& r, int own, int against)
{
    switch (r.pos) {
    case 1:
        r.rating = Rand(6, 10) - 2 * against;
        break;
    case 2:
        r.rating = Rand(6, 10) - 2 * against;
        break;
    default:
        r.rating = Rand(5, 9) - against + own;
        break;
    }
    // Heavy defeats push the rating below zero: a keeper who draws 8 and concedes 5 stands at -2
    // and is raised to 1. This comes first because the rating is an upper bound for the figures
    // below.
    if (r.rating < 1) r.rating = 1;
    switch (r.pos) {
    case 1:
        // The negative value lowers the keeper's man-of-the-match score in DoPlayerStats;
        // CommitQueries writes it as 0.
        r.goals = -against;
        if (against == 0) r.hattricks = 1;
        r.tackles = Rand(1, r.rating);
        r.shots = Rand(2, r.rating + 5);
        r.passes = Rand(5, 10);
        break;
    case 2:
        r.tackles = Rand(1, r.rating);
        r.shots = Rand(0, 3);
        r.passes = Rand(4, 2 * r.rating);
        break;
    case 3:
        r.tackles = Rand(1, r.rating);
        r.shots = Rand(0, 6);
        r.passes = Rand(5, 2 * r.rating);
        break;
    default:
        r.tackles = Rand(1, r.rating / 2);
        r.shots = Rand(1, r.rating);
        r.passes = Rand(4, 2 * r.rating);
        break;
    }
    // Capped only after the figures are drawn: a midfielder who draws 9 in a 5:1 win has 13, so
    // his passes can reach 26 before the rating drops to 10.
    if (r.rating > 10) r.rating = 10;
}

// Builds one side's rows, group by group. team is the side number 1 or 2, teamId the club or
// nation; own and against are the score from this side's view.
void selectSide(std::vector<TPersonMatchStats>& list, int team, int teamId, int stattype, int own, int against)
{
    // The limits are one above the starters in groups 2 to 4, which leaves room for one substitute
    // each. A full side has 11 starters and up to 3 substitutes; the keeper has none.
    static const int limits[5] = {0, 1, 5, 5, 3};
    AppLog("DoPlayerStats Team:" + std::to_string(team));
    long long last = nowMs();
    const std::unordered_set<int> banned = bannedPlayers(teamId, stattype);
    for (int group = 1; group <= 4; ++group) {
        const std::vector<int> ids = selectGroup(teamId, stattype, group, limits[group], banned);
        const int starters = group == 1 ? 1 : group == 4 ? 2 : 4;
        for (int k = 1; k <= static_cast<int>(ids.size()); ++k) {
            TPersonMatchStats r;
            r.stattype = stattype;
            r.team = team;
            r.id = ids[k - 1];
            r.pos = group;
            // Drawn before the substitute test, so a substitute who is dropped has still used a
            // random number.
            r.energy = static_cast<float>(Rand(5, 35));
            if (k <= starters) {
                r.started = 1;
            } else if (Rand(1, 3) != 1) {
                break; // the substitute is not kept
            }
            inventNumbers(r, own, against);
            list.push_back(r);
        }
        const long long now = nowMs();
        AppLog("Selected and applied Pos:" + std::to_string(group) + ": " + std::to_string(now - last));
        last = now;
    }
    // They sat this match out: one match of each ban served.
    for (int id : banned)
        db.Execute(std::string("UPDATE ") + banTable(stattype) +
                       " SET currentban = currentban - 1 WHERE currentban > 0 AND id = ?",
                   id);
}

// Hands out the side's goals and assists one at a time. Each pass walks the list from the start
// and ends at the first player who gets something, with attackers far likelier to score than
// defenders (1 in 4 against 1 in 50).
void shareGoals(std::vector<TPersonMatchStats>& list, int own)
{
    int goalsLeft = own;
    // One goal may go without an assist. With own at 0 this can be -1, which does no harm because
    // the loop does not run.
    int assistsLeft = own - Rand(0, 1);
    while (goalsLeft > 0) {
        int visited = 0;
        for (auto& r : list) {
            ++visited;
            if (r.pos == 1) continue;
            const int goalSides = r.pos == 2 ? 50 : r.pos == 3 ? 10 : 4;
            const int assistSides = r.pos == 2 ? 50 : r.pos == 3 ? 10 : 8;
            if (Rand(1, goalSides) == 1) {
                ++r.goals;
                --goalsLeft;
                break;
            }
            if (assistsLeft > 0 && Rand(1, assistSides) == 1) {
                ++r.assists;
                --assistsLeft;
                break;
            }
        }
        // An empty or very short list could otherwise loop forever, as nobody might be there to
        // take a goal. The players' goals can therefore add up to less than the score.
        if (visited < 5) break;
    }
}

} // namespace

int GetMatchStatType(int competitionId)
{
    AppLog("GetMatchStatType");
    int level = 0, locale = 0, type = 0;
    TStatement st = db.Prepare("SELECT level, locale, competitiontype FROM competition WHERE id = ?", competitionId);
    while (st.Ok() && st.Next()) {
        level = st.Int(0);
        locale = st.Int(1);
        type = st.Int(2);
    }
    // Level decides before locale, and locale before type: level 1 with locale 1 gives 3, not 2.
    // An unknown id leaves all three at 0 and ends as a league.
    if (level != 0) return level == 1 ? 3 : 0;
    if (locale != 0) return locale == 1 ? 2 : 0;
    return type == 1 ? 1 : 0;
}

int IsPlaceholderTie(const TFixture& f)
{
    // Equal ids are excluded because GetResultBye settles a team against itself. So -5 against -6
    // waits, while -5 against -5 is a bye.
    return f.m_HomeTeam <= 0 && f.m_AwayTeam <= 0 && f.m_HomeTeam != f.m_AwayTeam ? 1 : 0;
}

// The real team wins: 0:2 or 0:3 when it is away, 1:0 when it is at home. An id of 0 against a
// real team is not a bye and changes nothing.
int GetResultBye(TFixture& f)
{
    if (f.m_HomeTeam < 0 && f.m_AwayTeam > 0) {
        f.m_Score1 = 0;
        f.m_Score2 = Rand(2, 3);
    } else if ((f.m_HomeTeam > 0 && f.m_AwayTeam < 0) || f.m_HomeTeam == f.m_AwayTeam) {
        f.m_Score1 = 1;
        f.m_Score2 = 0;
    } else {
        return 0;
    }
    f.m_Result = 1;
    f.m_ResultType = 1;
    return 1;
}

int WinningTeam(int kind, int team1, int team2, int goals1, int goals2, int pens1, int pens2, int homeGoals2,
                int awayGoals2, int homePens2, int awayPens2)
{
    // Kept as the answer for a level single match with level penalties and for any kind other than
    // 1 or 2.
    int w = -9999;
    if (kind == 1) {
        if (goals1 != goals2)
            w = goals1 > goals2 ? team1 : team2;
        else if (pens1 != pens2)
            w = pens1 > pens2 ? team1 : team2;
    } else if (kind == 2) {
        // team1 is away in the second leg, so its total is goals1 + awayGoals2. Away goals count
        // double in the second comparison. After 2:1 and then 1:0 for team2 the totals are 2:2,
        // the weighted sums 2 and 3, and team2 wins.
        const int agg1 = goals1 + awayGoals2, agg2 = goals2 + homeGoals2;
        const int away1 = goals1 + 2 * awayGoals2, away2 = homeGoals2 + 2 * goals2;
        if (agg1 != agg2)
            w = agg1 > agg2 ? team1 : team2;
        else if (away1 != away2)
            w = away1 > away2 ? team1 : team2;
        else
            w = homePens2 > awayPens2 ? team2 : team1;
    }
    AppLog("WinningTeam=" + std::to_string(w));
    return w;
}

int LosingTeam(int kind, int team1, int team2, int goals1, int goals2, int pens1, int pens2, int homeGoals2,
               int awayGoals2, int homePens2, int awayPens2)
{
    const int w = WinningTeam(kind, team1, team2, goals1, goals2, pens1, pens2, homeGoals2, awayGoals2, homePens2,
                              awayPens2);
    // Without this test an undecided tie would name team1 as its loser.
    if (w == -9999) return -9999;
    return w == team1 ? team2 : team1;
}

int GetQuickResult(TFixture& f)
{
    AppLog("GetQuickResult");
    const long long start = nowMs();
    // Byes are settled first and get no player statistics.
    if (GetResultBye(f) == 1) return 0;
    // Leaves m_Result untouched, so the fixture does not count as played.
    if (IsPlaceholderTie(f) || f.m_HomeTeam <= 0 || f.m_AwayTeam <= 0) return 0;
    int a = GetRandomGoal();
    int b = GetRandomGoal();
    // Levels other than 0 and 1 keep both strengths at 0, which makes the home side the stronger
    // one below.
    int s1 = 0, s2 = 0;
    if (f.m_Level == 0 || f.m_Level == 1) {
        const char* table = f.m_Level == 0 ? "club" : "nation";
        s1 = GetDatabaseInt("strength", table, f.m_HomeTeam);
        s2 = GetDatabaseInt("strength", table, f.m_AwayTeam);
    }
    // Sides of similar strength win by four goals at most: 7:1 becomes 5:1.
    if (std::abs(s1 - s2) < 20) {
        while (a > b + 4) --a;
        while (b > a + 4) --b;
    }
    // In one of five matches with a margin of two or less the weaker side gets the higher score.
    // Rand is only called when the margin allows it.
    const bool upset = std::abs(a - b) <= 2 && Rand(1, 5) == 1;
    const int hi = std::max(a, b), lo = std::min(a, b);
    const bool homeStronger = s1 >= s2;
    // True when a stronger home side meets no upset or a weaker one profits from an upset; in both
    // cases the home side takes the higher score.
    if (homeStronger != upset) {
        f.m_Score1 = hi;
        f.m_Score2 = lo;
    } else {
        f.m_Score1 = lo;
        f.m_Score2 = hi;
    }
    f.m_Pens1 = f.m_Pens2 = 0;
    switch (f.m_MatchType) {
    case 0:
    case 1:
    case 2:
    case 4:
        f.m_ResultType = 1;
        break;
    case 3:
        f.m_ResultType = 1;
        // A level match gets up to two more goals per side, kept in the same score fields. If it
        // is still level, penalties decide.
        if (f.m_Score1 == f.m_Score2) {
            f.m_Score1 += Rand(0, 2);
            f.m_Score2 += Rand(0, 2);
            f.m_ResultType = 2;
            if (f.m_Score1 == f.m_Score2) {
                drawPenalties(f);
                f.m_ResultType = 3;
            }
        }
        break;
    case 5: {
        f.m_ResultType = 5;
        int f1 = 0, f2 = 0; // first leg: f1 its home side (our away team), f2 its away side
        GetFirstLegScore(f, f1, f2);
        // Our home side was away in the first leg, so its total is f2 + m_Score1. Extra time
        // follows whenever the totals are level, before away goals are looked at.
        if (f2 + f.m_Score1 == f1 + f.m_Score2) {
            f.m_Score1 += Rand(0, 2);
            f.m_Score2 += Rand(0, 2);
            f.m_ResultType = 2;
            if (f2 + f.m_Score1 == f1 + f.m_Score2) {
                // Doubles each side's away goals, as WinningTeam does for kind 2. After a first
                // leg of 1:0 for today's away side and 2:1 after extra time, the totals are 2:2
                // but the sums 2 and 3 differ, so away goals decide and no penalties are drawn.
                if (f2 * 2 + f.m_Score1 == f1 + f.m_Score2 * 2) {
                    drawPenalties(f);
                    f.m_ResultType = 3;
                } else {
                    f.m_ResultType = 4;
                }
            }
        }
        break;
    }
    default:
        break;
    }
    f.m_Result = 1;
    // Runs last because the ratings and goals are built from the final score, extra time included.
    if (gOnlyCheckFixtures != 1) DoPlayerStats(f);
    AppLog("Fixture time taken:" + std::to_string(nowMs() - start));
    return 0;
}

int DoPlayerStats(const TFixture& f)
{
    const int stattype = GetMatchStatType(f.m_CompetitionId);
    auto& l1 = TPersonMatchStats::plist1;
    auto& l2 = TPersonMatchStats::plist2;
    l1.clear();
    l2.clear();
    // Each call gets the score from its own side's view, so the two goal arguments are swapped for
    // the away side.
    selectSide(l1, 1, f.m_HomeTeam, stattype, f.m_Score1, f.m_Score2);
    selectSide(l2, 2, f.m_AwayTeam, stattype, f.m_Score2, f.m_Score1);
    shareGoals(l1, f.m_Score1);
    shareGoals(l2, f.m_Score2);
    int best = 0;
    TPersonMatchStats* candidate = nullptr;
    for (auto* list : {&l1, &l2}) {
        for (auto& r : *list) {
            // Keepers are left out because their hattricks field already marks a clean sheet.
            if (r.pos > 1 && r.goals > 2) r.hattricks = 1;
            // A midfielder with rating 7, 12 passes and 3 goals gets 7 + 12 + 30 + 10 = 59. On
            // equal scores the earlier row stays, so the home side goes first.
            const int score = r.rating + r.passes + 10 * r.goals + 10 * r.hattricks;
            if (score > best) {
                best = score;
                candidate = &r;
            }
        }
    }
    // Must come before the rows are queued: the queue holds copies, and a later change would not
    // reach them.
    if (candidate) candidate->motm = 1;
    TPersonMatchStats::CreateQueriesAll();
    return 0;
}

// Call this between two commits. CommitQueries leaves qlist filled, so committing again without it
// would add the same figures twice.
void TPersonMatchStats::SetUpStatLists()
{
    plist1.clear();
    plist2.clear();
    qlist.clear();
}

void TPersonMatchStats::CreateQueriesAll()
{
    for (const auto& r : plist1) r.CreateQueries();
    for (const auto& r : plist2) r.CreateQueries();
}

void TPersonMatchStats::CreateQueries() const
{
    qlist.push_back(*this);
}

void TPersonMatchStats::CommitQueries()
{
    AppLog("CommitQueries");
    const long long start = nowMs();
    TDbBatch batch;
    TPersonStore& store = PersonStore();
    const TPersonStore::TLogScope log;
    // One prepared statement per table, reused for every row. SQLite reads the old values on the
    // right-hand side, so the form columns move down one place and form4 takes the new rating.
    // averagerating grows by each rating and is thus a running sum.
    TStatement stats[5];
    for (int t = 0; t < 5; ++t)
        stats[t] = db.Prepare(std::string("UPDATE ") + kStatTables[t] +
                              " SET started = started + ?1, sub = sub + ?2, goals = goals + ?3, "
                              "hattricks = hattricks + ?4, tackles = tackles + ?5, passes = passes + ?6, "
                              "shots = shots + ?7, assists = assists + ?8, motm = motm + ?9, "
                              "averagerating = averagerating + ?10, form0 = form1, form1 = form2, "
                              "form2 = form3, form3 = form4, form4 = ?10 WHERE id = ?11");
    for (const auto& r : qlist) {
        store.Set(r.id, TPersonStore::Energy, DbFloat(r.energy));
        // Each row goes to the table of its own type and to the career table; matches of national
        // sides stay out of the career.
        for (int t : {r.stattype, 4}) {
            if (t == 4 && r.stattype == 3) continue;
            if (t < 0 || t > 4) continue;
            TStatement& st = stats[t];
            st.Reset(true);
            // A row counts as a start or as a substitute appearance, not both. The lower bound of
            // 0 keeps a keeper's negative goals out of the tables.
            st.BindAll(r.started != 0 ? 1 : 0, r.started != 0 ? 0 : 1, std::max(r.goals, 0),
                       std::max(r.hattricks, 0), std::max(r.tackles, 0), std::max(r.passes, 0),
                       std::max(r.shots, 0), std::max(r.assists, 0), std::max(r.motm, 0), r.rating, r.id);
            st.Run();
        }
    }
    batch.Release();
    AppLog("Time Taken: " + std::to_string(nowMs() - start));
}

// With id leading, the index delivers the rows already in the order the day's read asks for, and
// it holds all the columns that read selects.
void CreateQuickResultIndex()
{
    // "+simulate = 1" selects the same rows as simulate = 1, but only a query
    // that says it in these words can use the index: every other plan stays.
    db.Query("CREATE INDEX IF NOT EXISTS personquickindex ON person (id, club, nationality, position, simulate) "
             "WHERE +simulate = 1;");
}

void SetUpTempPersonTableForQuickResult()
{
    AppLog("SetUpTempPersonTableForQuickResult");
    // The lists keep their room from one match day to the next: a club or
    // nation without players today keeps an empty list.
    gQuick.players.clear();
    // These positions point into players, so they are emptied together with it; old ones would
    // lead to the wrong persons.
    for (auto* index : {&gQuick.byClub, &gQuick.byNation})
        for (auto& [team, places] : *index) places.clear();
    gQuick.connection = db.ConnectionId();
    // Every person's world rank from the person store, which holds it for
    // every row: no scan of the rank index and no sort. A NULL rank counts
    // as 0.
    TPersonStore& store = PersonStore();
    // Held loaded over the loop (a written-through store reloads between uses).
    const TPersonStore::TLogScope held;
    // The simulated persons in id order, from CreateQuickResultIndex's index.
    TStatement read =
        db.Prepare("SELECT id, club, nationality, position FROM person WHERE +simulate = 1 ORDER BY id");
    while (read.Ok() && read.Next()) {
        const int id = read.Int(0);
        const double rank = store.Value(id, TPersonStore::GlobalRankF);
        const double own = std::isnan(rank) ? 0.0 : rank;
        // The day's term of 0 to 99 is drawn in id order and stays for all fixtures until the next
        // load, while selectGroup adds fresh noise each time.
        TQuickPlayer p{id, read.Int(1), read.Int(2), read.Int(3), own + Rand(0, 99)};
        // The size before the push is the position the player is about to take, so both indexes
        // must be filled before players grows.
        gQuick.byClub[p.club].push_back(gQuick.players.size());
        gQuick.byNation[p.nationality].push_back(gQuick.players.size());
        gQuick.players.push_back(p);
    }
}
