/*
 * Plays the simulated competitions one after another and settles what their results decide.
 * PlayMatches first prepares the squads, then for each competition runs the user's match through
 * the installed seams, gives the other due fixtures a result, adds them to the table rows, and
 * writes both. TFixture::list and TLeague::list are shared and refilled for each competition, so a
 * competition's changes must be written before the next one is loaded. Work that spans
 * competitions, such as cup clashes and the end of a nation's season, waits until the loop is
 * over.
 */
#include "game/season/match_day.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/model/league.h"
#include "game/model/null_member.h"
#include "game/season/quick_result.h"
#include "game/ports.h"
#include "game/world/competition_selections.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"
#include "game/world/person_queries.h"
#include "game/world/person_selections.h"

#include <algorithm>
#include <optional>

int noofFixturesToday = 0;

namespace {

TMatchDaySeams nullSeams;
// Starts at the null version and is put back there by a nullptr, so callers of MatchDaySeams need
// no null check.
TMatchDaySeams* current = &nullSeams;

// Compares dates as whole day numbers, so the kick-off time does not matter.
int dayOf(const TDateTime& d)
{
    return TDateTime::Conv_Date2Julian(d);
}

// Books one side of a result in the loaded table. The caller runs it twice with the scores
// swapped: a 2-1 win gives the home row three points and 2 for, 1 against, and the away row a loss
// with 1 for, 2 against. A team without a row changes nothing.
void addToRow(int team, int own, int against)
{
    for (const auto& row : TLeague::list) {
        if (row->m_ClubId != team) continue;
        ++row->m_Played;
        if (own > against) {
            ++row->m_Won;
            row->m_Points += 3;
        } else if (own == against) {
            ++row->m_Drawn;
            row->m_Points += 1;
        } else {
            ++row->m_Lost;
        }
        row->m_For += own;
        row->m_Against += against;
    }
}

// The fixture's level decides which side counts as his: 0 compares with the club, 1 with the
// nation, and other levels match nothing. Open slots (ids below 1) are ruled out first, as is a
// user without a club or nation, whose id is 0.
bool isUsersFixture(const TFixture& f, int userClub, int userNation)
{
    if (gOnlyCheckFixtures == 1 || f.m_HomeTeam < 1 || f.m_AwayTeam < 1 || f.m_HomeTeam == f.m_AwayTeam) return false;
    const int team = f.m_Level == 0 ? userClub : f.m_Level == 1 ? userNation : 0;
    return team > 0 && (f.m_HomeTeam == team || f.m_AwayTeam == team);
}

// Whether a simulated competition has an unplayed fixture of the user's club
// or nation today: his match and the text matches played beside it come only
// on such a day. clubs gets the sides of today's unplayed fixtures of the
// club competitions he plays in: the squads those text matches load.
bool userPlaysToday(int userClub, int userNation, std::vector<int>& clubs)
{
    // Cleared before the early return, so the caller does not keep clubs from an earlier day.
    clubs.clear();
    if (gOnlyCheckFixtures == 1 || (userClub < 1 && userNation < 1)) return false;
    std::vector<std::pair<int, int>> comps; // id, the user's side in it
    std::vector<int> levels;
    {
        TStatement st = db.Prepare("SELECT id, level FROM competition WHERE simulate = 1");
        while (st.Ok() && st.Next()) {
            const int level = st.Int(1);
            const int team = level == 0 ? userClub : level == 1 ? userNation : 0;
            if (team > 0) {
                comps.emplace_back(st.Int(0), team);
                levels.push_back(level);
            }
        }
    }
    bool plays = false;
    std::vector<int> sides;
    // The text of the day's fixture selection of each competition, so the
    // statement compiled here serves that selection too.
    for (std::size_t c = 0; c < comps.size(); ++c) {
        const auto& [id, team] = comps[c];
        TStatement st = db.Prepare("SELECT * FROM " + FixturesTableName(id) +
                                   " WHERE dateYY = ?2 AND dateMM = ?3 AND dateDD = ?4 AND result = ?5");
        // A competition whose statement cannot be prepared, for instance because its fixture table
        // does not exist, is passed over and the rest are still checked.
        if (!st.Ok()) continue;
        st.Bind(2, dateGame.Year);
        st.Bind(3, dateGame.Month);
        st.Bind(4, dateGame.Day);
        st.Bind(5, 0);
        const int home = st.ColumnIndex("hometeam"), away = st.ColumnIndex("awayteam");
        bool here = false;
        sides.clear();
        // The loop reads on after finding the user's fixture, because the sides of the day's other
        // unplayed fixtures are needed as well.
        while (st.Next()) {
            const int h = st.Int(home), a = st.Int(away);
            if (h == team || a == team) here = true;
            for (const int side : {h, a})
                if (side > 0) sides.push_back(side);
        }
        if (!here) continue;
        plays = true;
        // A nation's squad is never loaded quickly.
        if (levels[c] == 0) clubs.insert(clubs.end(), sides.begin(), sides.end());
    }
    // A club can appear in more than one competition. Sorting brings the duplicates together,
    // which std::unique needs, as it drops only adjacent ones.
    std::sort(clubs.begin(), clubs.end());
    clubs.erase(std::unique(clubs.begin(), clubs.end()), clubs.end());
    return plays;
}

} // namespace

void TMatchDaySeams::MatchLoop(TFixture& fixture)
{
    GetQuickResult(fixture);
}

void TMatchDaySeams::PlayQuickMatch(TFixture& fixture)
{
    NullMemberReached("TMatchDaySeams::PlayQuickMatch");
    GetQuickResult(fixture);
    AppLog("PlayQuickMatch: no 3D match; quick result " + std::to_string(fixture.m_HomeTeam) + " v " +
           std::to_string(fixture.m_AwayTeam) + " " + std::to_string(fixture.m_Score1) + "-" +
           std::to_string(fixture.m_Score2));
}

int TMatchDaySeams::PlayReplay(const std::string& file)
{
    NullMemberReached("TMatchDaySeams::PlayReplay");
    AppLog("PlayReplay: no replay player for " + file);
    return 1;
}

int TMatchDaySeams::PlayTrainingMatch(TFixture& fixture, int challengeType)
{
    NullMemberReached("TMatchDaySeams::PlayTrainingMatch");
    AppLog("PlayTrainingMatch: no 3D match; match type " + std::to_string(fixture.m_MatchType) + ", challenge " +
           std::to_string(challengeType) + " not played");
    return 0;
}

void TMatchDaySeams::CalculateResult(TFixture& fixture, const TDateTime&)
{
    GetQuickResult(fixture);
}

TMatchDaySeams& MatchDaySeams()
{
    return *current;
}

// Keeps the bare pointer and takes no ownership: the object must outlive its use here, or be
// replaced by nullptr before it is destroyed.
void SetMatchDaySeams(TMatchDaySeams* seams)
{
    current = seams ? seams : &nullSeams;
}

int PlayMatches(const TDateTime& date)
{
    AppLog("PlayMatches:" + date.mGet_String("DDMMYYYY"));
    // Fetched once, so seams exchanged during the day take effect at the next call.
    TMatchDaySeams& seams = MatchDaySeams();
    const int userClub = PlayerId > 0 ? GetCurrentClubId() : 0;
    // His nation's match is his only when he is in its squad for this date.
    const bool calledUp =
        PlayerId > 0 && GetDatabaseInt("selected", "personstatsinternational", PlayerId) >=
                            TDateTime::Conv_Date2Julian(date);
    // A nation of 0 makes isUsersFixture reject international fixtures, so without a call-up his
    // country's match is decided like the others.
    const int userNation = calledUp ? GetDatabaseInt("nationality", "person", PlayerId) : 0;
    // Only the text matches of a day the user plays load squads quickly.
    std::vector<int> squadClubs;
    if (userPlaysToday(userClub, userNation, squadClubs))
        TakeQuickSquadSnapshot(squadClubs);
    else
        DeferQuickPersonSnapshot();
    SetUpTempPersonTableForQuickResult();
    // What is due is measured against the game date, not the date passed in; the two differ when
    // overdue fixtures are caught up.
    const int today = dayOf(dateGame);
    const bool isToday = dayOf(date) == today;
    // The fixtures screen's count can be stale: never divide by less than 1
    // and never show more than 100.
    const int total = std::max(noofFixturesToday, 1);

    int result = 0;
    int simulated = 0, lastShown = 0;
    int playedFixtureId = 0, playedCompId = 0;
    std::vector<int> advanced;
    std::vector<std::string> finishedNations;

    SelectCompetitionsAll(1);
    // The loop works on its own copy, so calls inside it that refill the shared list cannot
    // disturb it.
    std::vector<TCompetition::Ptr> comps(TCompetition::list.begin(), TCompetition::list.end());
    std::stable_sort(comps.begin(), comps.end(), [](const TCompetition::Ptr& a, const TCompetition::Ptr& b) {
        // Status 0 sorts as 5, behind statuses 1 to 4. The id as last key makes the order the same
        // on each run.
        const int sa = a->m_Status == 0 ? 5 : a->m_Status, sb = b->m_Status == 0 ? 5 : b->m_Status;
        if (a->m_Priority != b->m_Priority) return a->m_Priority < b->m_Priority;
        if (a->m_Based != b->m_Based) return a->m_Based < b->m_Based;
        if (sa != sb) return sa < sb;
        return a->m_Id < b->m_Id;
    });
    if (!comps.empty()) DayLoopHost().SetProgressBar(0, "Please Wait");

    for (const auto& comp : comps) {
        TPersonMatchStats::SetUpStatLists();
        // The user's own match first: the others of its competition follow it.
        SelectFixtures(comp->m_Id, 0, date.Year, date.Month, date.Day, 1, 0);
        for (const auto& f : std::vector<TFixture::Ptr>(TFixture::list.begin(), TFixture::list.end())) {
            // The user's match is started only on the game date. A fixture of his that became
            // overdue is left to the loop below and gets a quick result there.
            if (dayOf(f->m_FixtureDate) != today || f->m_Result != 0) continue;
            if (!isUsersFixture(*f, userClub, userNation)) continue;
            seams.MatchLoop(*f);
            playedFixtureId = f->m_Id;
            playedCompId = comp->m_Id;
            // Stored at once, since the selection below reads the fixtures again from the
            // database. The ids remembered above let it find this match once it counts as played.
            f->UpdateFixtureInDb(1);
            db.Execute("UPDATE gamedata SET resting = 0 WHERE id = 1");
            DayLoopHost().SetProgressBar(lastShown, comp->m_Name);
        }

        const std::optional<TDateTime> lastDate = GetLastFixtureDate(comp->m_Id, 0);
        if (!isToday) {
            AppLog("Select All Fixures");
            // A catch-up loads fixtures beyond a single day, played ones included; the loop below
            // picks the unplayed ones up to the game date.
            SelectFixtures(comp->m_Id, 0, 9999, 0, 0, 1, -1);
        } else {
            AppLog("Select Todays Fixures:" + date.mGet_String("YYYY-MM-DD"));
            SelectFixtures(comp->m_Id, 0, date.Year, date.Month, date.Day, 1, 0);
            // The selection of unplayed fixtures no longer holds the match just played, so it is
            // appended. Without this its result would be missing from the league table.
            if (playedCompId == comp->m_Id) {
                auto f = TFixture::SelectFixture(playedFixtureId, playedCompId);
                if (f && f->m_Id == playedFixtureId) TFixture::list.Append(f);
            }
        }
        // Must come before the results, as addToRow changes these loaded rows. A competition
        // without table rows leaves the list empty, and the additions are skipped.
        SelectLeagueTable(comp->m_Id, 0, 1);
        const bool anyFixture = !TFixture::list.Empty();
        bool played = false, overdue = false, cupAdvanced = false;
        const std::vector<TFixture::Ptr> fixtures(TFixture::list.begin(), TFixture::list.end());
        for (const auto& f : fixtures) {
            const bool isTheUsersMatch = playedCompId == comp->m_Id && f->m_Id == playedFixtureId;
            const int day = dayOf(f->m_FixtureDate);
            if (!((day <= today && f->m_Result == 0) || isTheUsersMatch)) continue;
            // Two open slots wait for earlier ties: nothing to play yet.
            if (IsPlaceholderTie(*f)) continue;
            if (day < today) overdue = true;
            played = true;
            if (!isTheUsersMatch) {
                // In the competition the user has just played in, the other results go through the
                // seams, so an installed version can treat them differently; elsewhere the quick
                // result is used directly.
                if (playedCompId == comp->m_Id)
                    seams.CalculateResult(*f, date);
                else
                    GetQuickResult(*f);
                ++simulated;
                // With 40 fixtures counted, the tenth simulated one shows 25. The user's own match
                // is not counted, and the bar is redrawn only when the figure grows.
                const int progress = std::min(100, static_cast<int>(simulated * 100.0 / total));
                if (progress > lastShown) {
                    lastShown = progress;
                    DayLoopHost().SetProgressBar(progress, comp->m_Name);
                }
            }
            // A fixture still without a result after its call adds nothing to the table.
            if (!TLeague::list.Empty() && f->m_Result == 1) {
                AppLog("This Fix: " + std::to_string(f->m_Id));
                addToRow(f->m_HomeTeam, f->m_Score1, f->m_Score2);
                addToRow(f->m_AwayTeam, f->m_Score2, f->m_Score1);
            }
            // A tie is decided by its last leg: with two legs the first changes nothing and the
            // second moves the winner on, while a competition of one leg advances after each
            // match.
            if (comp->m_CompetitionType == 1 && (f->m_Leg > 1 || comp->m_NoofLegs < 2)) {
                seams.DoCupTeamProgress(comp->m_Id, *f);
                cupAdvanced = true;
            }
        }
        if (played) {
            // Table rows and fixtures belong together, so both are written before the batch is
            // released; the check for a finished competition follows afterwards.
            TDbBatch batch;
            UpdateDbLeagueTable(comp->m_Id, 0);
            TFixture::UpdateAllFixtures(0);
            batch.Release();
            result = 1;
        }
        if (cupAdvanced) advanced.push_back(comp->m_Id);
        // Settled once, by the call that played its last fixtures: a later
        // catch-up that plays nothing of it must not settle it again.
        if (played && anyFixture && CheckFixturesFinished(comp->m_Id) && lastDate &&
            (dayOf(*lastDate) == today || (overdue && dayOf(*lastDate) < today))) {
            // The flag tells the promotion step whether a national league (type 0) or continuation
            // (type 4) has ended; a finished cup passes 0.
            const int domestic =
                comp->m_Level == 0 && comp->m_Locale == 0 && (comp->m_CompetitionType == 0 || comp->m_CompetitionType == 4);
            seams.DoPromotionPlaces(comp->m_Id, domestic ? 1 : 0);
            seams.CheckLeagueAnnouncements(*comp);
            if (comp->m_Level == 0 && comp->m_Locale == 0) {
                const std::string based = std::to_string(comp->m_Based);
                // Several competitions of one nation can finish on the same day, yet the season
                // check should get that nation once.
                if (std::find(finishedNations.begin(), finishedNations.end(), based) == finishedNations.end())
                    finishedNations.push_back(based);
            }
        }
        TPersonMatchStats::CommitQueries();
    }
    // Held back until the loop is done, so the clash check sees the new ties of the day's cups
    // together.
    if (!advanced.empty()) seams.CheckFullClubCupClashes(advanced);
    if (!finishedNations.empty()) seams.CheckSeasonComplete(finishedNations);
    DayLoopHost().SetProgressBar(0, "Please Wait");
    return result;
}
