/*
 * Builds the match days of group stages for national teams and continental clubs. Both entry
 * points create the tables, split the field with GroupSizes and walk one schedule per group, whose
 * day callback moves a date that the pair callback stamps on the fixtures. Drawn entrants are
 * first spread by PotPositions into an array that lists the groups one after the other, and table
 * rows and fixtures both rely on that same split. Fixtures collect in the shared TFixture::list,
 * so it has to be started before the walk and written to the database after it.
 */
#include "game/season/group_fixtures.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/ports.h"
#include "game/model/nation.h"
#include "game/season/draw_entrants.h"
#include "game/season/fixture_clashes.h"
#include "game/season/fixture_dates.h"
#include "game/season/generated_fixtures.h"
#include "game/worldcore/competition_links.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_names.h"
#include "game/worldcore/league_rows.h"
#include "game/world/fixture_lists.h"
#include "game/world/league_tables.h"

#include <algorithm>

namespace {

int roundUpEven(int n)
{
    return n % 2 == 0 ? n : n + 1;
}

int groupCount(const TCompetition& comp)
{
    return std::max(comp.m_Groups, 1);
}

// Moves the date on while its month lies in the summer the competition
// avoids (at most a year of steps).
void leaveSummer(TDateTime& date, const TCompetition& comp, int stepDays)
{
    if (!AvoidsSummer(comp)) return;
    for (int i = 0; i < kMaxStepDays && InSummerWindow(date.Month); i += stepDays) date = AddDays(date, stepDays);
}

void drawNationsNow(TCompetition& comp)
{
    TNation::m_SortBy = 0;
    TNation::list.Sort(true);
    const std::vector<TNation::Ptr> sorted = TNation::list.Items();
    const int n = static_cast<int>(sorted.size());
    const int groups = groupCount(comp);
    int per = 0, extra = 0;
    GroupSizes(n, groups, per, extra);
    const std::vector<int> positions = PotPositions(n, per, extra);
    std::vector<TNation::Ptr> drawn(sorted.size());
    for (int i = 0; i < n; ++i) drawn[positions[i]] = sorted[i];
    InsertNationArrayIntoLeagueGroups(comp.m_Id, per, extra, drawn);

    const double weeks = CountedPlayingTime(comp, 4.25);
    const int s = roundUpEven(per + (extra > 0 ? 1 : 0));
    // Match days of the largest group; an odd size is rounded up because the bye takes a slot.
    // With two different weekdays only even match days jump, so the count is halved: 4 teams and 2
    // rounds give 6, then 3, and a gap of weeks / 4.
    int days = (s - 1) * comp.m_Rounds;
    const bool sameDays = PrimaryMatchDay(comp) == comp.m_SecondaryMatchDay;
    if (!sameDays) days /= 2;
    // With no nations s is 0, and a single round on one weekday makes days -1, which would divide
    // by zero.
    const double gap = weeks / (days + 1 != 0 ? days + 1 : 1);

    TClashCalendar calendar(comp);
    int base = 0, fixtureId = 0;
    for (int g = 1; g <= groups; ++g) {
        const int size = per + (g <= extra ? 1 : 0);
        TDateTime date = CompetitionStartDate(comp);
        const std::string what = comp.m_Name + " group " + IntToText(g);
        WalkGroupSchedule(
            size, comp.m_Rounds, fixtureId,
            [&](int j) {
                if (comp.m_Duration > 2 && (j % 2 == 0 || sameDays)) {
                    date = AddDays(date, static_cast<int>(gap * 7));
                    leaveSummer(date, comp, 1);
                    StepToDay(
                        date, [&](const TDateTime& d) { return IsPrimaryDay(d, comp) && !calendar.International(d); },
                        [&](const TDateTime& d) { return IsPrimaryDay(d, comp); }, what);
                } else if (comp.m_Duration > 2) {
                    // Odd match days take no jump and so stay close to the one before: days 2 and
                    // 3 form a window, then 4 and 5, while day 1 stands alone.
                    StepToDay(
                        date, [&](const TDateTime& d) { return IsSecondaryDayOrPrimary(d, comp); }, nullptr, what);
                } else {
                    StepToDay(
                        date, [&](const TDateTime& d) { return IsPrimaryOrSecondaryDay(d, comp); }, nullptr, what);
                }
            },
            [&](int j, int l, int m, int id) {
                AddGeneratedFixture(id, date, j, g, 1, 0, drawn[base + l - 1]->m_Id, drawn[base + m - 1]->m_Id,
                                    comp.m_Id);
            });
        // Groups of 3, 2 and 2 teams start at 0, 3 and 5 in drawn.
        base += size;
    }
}

void placeholderGroups(TCompetition& comp, int q)
{
    const int groups = groupCount(comp);
    int per = 0, extra = 0;
    GroupSizes(q, groups, per, extra);
    const int weeks = static_cast<int>(CountedPlayingTime(comp, 4.0));
    const int s = roundUpEven(per + (extra > 0 ? 1 : 0));
    const int parts = (s - 1) * comp.m_Rounds / 2 + 1;
    const int gap = weeks / (parts > 0 ? parts : 1);

    int fixtureId = 0;
    for (int g = 1; g <= groups; ++g) {
        const int size = per + (g <= extra ? 1 : 0);
        const TDateTime start = CompetitionStartDate(comp);
        TDateTime date = start;
        const std::string what = comp.m_Name + " group " + IntToText(g);
        WalkGroupSchedule(
            size, comp.m_Rounds, fixtureId,
            [&](int j) {
                if (comp.m_Duration > 2 && j % 2 == 0) {
                    date = AddDays(date, gap * 7);
                    // Steps of 7 keep the weekday, as does the jump of whole weeks before it; the
                    // check below is still needed because an odd match day may have left the date
                    // on the secondary weekday.
                    leaveSummer(date, comp, 7);
                    if (!IsPrimaryDay(date, comp))
                        StepToDay(date, [&](const TDateTime& d) { return IsPrimaryDay(d, comp); }, nullptr, what);
                } else if (comp.m_Duration > 2) {
                    if (!IsSecondaryDayOrPrimary(date, comp))
                        StepToDay(
                            date, [&](const TDateTime& d) { return IsSecondaryDayOrPrimary(d, comp); }, nullptr, what);
                } else if (comp.m_SecondaryMatchDay == 99) {
                    // Spreads the groups over consecutive days, counting from start and not from
                    // the last date: with 4 groups, match day 3 of group 2 falls 4 * 2 + 1 = 9
                    // days after the start.
                    date = AddDays(start, groups * (j - 1) + (g - 1));
                } else {
                    StepToDay(
                        date, [&](const TDateTime& d) { return IsPrimaryOrSecondaryDay(d, comp); }, nullptr, what);
                }
            },
            [&](int j, int l, int m, int id) { AddGeneratedFixture(id, date, j, g, 0, 0, -l, -m, comp.m_Id); });
    }
}

} // namespace

// Walks from group head to group head, stepping perGroup + 1 over the larger groups, and past the
// end wraps to the next place within the first group. For 7 teams with perGroup 2 and extra 1 the
// moves give 0, 3, 5, then 1, 4, 6, then 2, so the seventh team takes the third place of the one
// larger group.
std::vector<int> PotPositions(int teams, int perGroup, int extra)
{
    std::vector<int> positions;
    if (teams <= 0) return positions;
    std::vector<bool> taken(static_cast<std::size_t>(teams), false);
    int pos = 0, extraMoves = 0;
    for (int i = 0; i < teams; ++i) {
        // A position that is out of range or already used falls back to the first free one, so the
        // result is a permutation and callers leave no hole in their arrays.
        if (pos < 0 || pos >= teams || taken[pos]) {
            pos = 0;
            while (taken[pos]) ++pos;
        }
        positions.push_back(pos);
        taken[pos] = true;
        if (extraMoves < extra) {
            pos += perGroup + 1;
            ++extraMoves;
        } else {
            pos += perGroup;
        }
        if (pos > teams - 1) {
            pos -= teams - 1;
            extraMoves = 0;
        }
    }
    return positions;
}

void GroupSizes(int teams, int groups, int& perGroup, int& extra)
{
    if (groups > 1) {
        perGroup = teams / groups;
        extra = teams - perGroup * groups;
    } else {
        perGroup = teams;
        extra = 0;
    }
}

int CreateFixturesInternational(TCompetition& comp)
{
    AppLog("Creating comp:" + comp.m_Name);
    CreateFixturesTable(comp.m_Id);
    CreateLeagueTable(comp.m_Id);
    TNation::list.Clear();
    // q also picks the path below: it stays 0 when the nations are selected here, while a nonzero
    // count of teams still to qualify leads to placeholders.
    int q = 0;
    if (ParentCompetition(comp.m_Id) == 0 && comp.m_Locale != 2)
        TNation::SelectNationsByContinent(comp.m_Based);
    else
        q = World().GetNoofTeamsInRound(comp.m_Id, 1);
    StartFixtureList();
    if (q == 0)
        drawNationsNow(comp);
    else
        placeholderGroups(comp, q);
    InsertFixtureListIntoDb(comp.m_Id);
    return 0;
}

int CreateFixturesClubContinentalLeague(TCompetition& comp)
{
    AppLog("CreateFixturesClubContinentalLeague");
    const int q = World().GetNoofTeamsInRound(comp.m_Id, 1);
    AppLog("NoofQualifiers:" + IntToText(q));
    CreateFixturesTable(comp.m_Id);
    CreateLeagueTable(comp.m_Id);
    std::vector<TDrawTeam> clubs;
    AddClubsByContinentalComp1(clubs, comp.m_Id);
    for (int open = 1; static_cast<int>(clubs.size()) < q; ++open) clubs.push_back(DummyTeam(-open));

    // Sized by the clubs there are, so that entered clubs beyond the
    // qualifier count still get a group.
    const int n = static_cast<int>(clubs.size());
    const int groups = groupCount(comp);
    int per = 0, extra = 0;
    GroupSizes(n, groups, per, extra);
    AppLog("leftoverTeams:" + IntToText(extra));

    SortByStrength(clubs);
    const std::vector<int> positions = PotPositions(n, per, extra);
    std::vector<TDrawTeam> drawn(clubs.size());
    for (int i = 0; i < n; ++i) drawn[positions[i]] = clubs[i];
    std::vector<int> ids;
    for (const auto& c : drawn) ids.push_back(c.id);
    InsertTeamIdsIntoLeagueGroups(comp.m_Id, per, extra, ids);
    {
        TDbBatch batch;
        // The dummies go into the table first because per and extra describe the full array; their
        // negative ids remain in the fixtures.
        db.Execute("DELETE FROM " + LeagueTableName(comp.m_Id) + " WHERE clubid < 1");
    }

    const int weeks = static_cast<int>(CountedPlayingTime(comp, 4.0));
    const int s = roundUpEven(per + (extra > 0 ? 1 : 0));
    // Kept at 1 or more because it divides the weeks. A group of 4 with 2 rounds gives 6 days, so
    // 17 weeks leave a gap of 2.
    const int days = std::max((s - 1) * comp.m_Rounds, 1);
    const int gap = weeks / days;

    StartFixtureList();
    TClashCalendar calendar(comp);
    int base = 0, fixtureId = 0;
    for (int g = 1; g <= groups; ++g) {
        const int size = per + (g <= extra ? 1 : 0);
        TDateTime date = CompetitionStartDate(comp);
        const std::string what = comp.m_Name + " group " + IntToText(g);
        WalkGroupSchedule(
            size, comp.m_Rounds, fixtureId,
            [&](int) {
                // Every match day jumps here, so the first one is also moved on by gap weeks from
                // the start date.
                date = AddDays(date, gap * 7);
                StepToDay(
                    date,
                    [&](const TDateTime& d) {
                        return IsPrimaryDay(d, comp) && !calendar.MidBreak(d) && !calendar.International(d);
                    },
                    [&](const TDateTime& d) { return IsPrimaryDay(d, comp); }, what);
            },
            [&](int j, int l, int m, int id) {
                AddGeneratedFixture(id, date, j, g, 0, 0, drawn[base + l - 1].id, drawn[base + m - 1].id, comp.m_Id);
            });
        base += size;
    }
    InsertFixtureListIntoDb(comp.m_Id);
    return 0;
}
