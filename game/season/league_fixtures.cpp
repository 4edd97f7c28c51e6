/*
 * Turns a competition into a dated list of matches. CreateFixtures picks a generator by type,
 * level and locale and moves the start year on afterwards, so CreateFixturesLeague still sees the
 * year of the edition it builds. That generator gathers the clubs, works out how many match days
 * must go midweek, then reads pairings in table order while one running date steps from match day
 * to match day. The pairings collect between StartFixtureList and InsertFixtureListIntoDb, so
 * those calls must keep their order.
 */
#include "game/season/league_fixtures.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/ports.h"
#include "game/model/promotion_place.h"
#include "game/season/cup_fixtures.h"
#include "game/season/draw_entrants.h"
#include "game/season/fixture_clashes.h"
#include "game/season/fixture_dates.h"
#include "game/season/generated_fixtures.h"
#include "game/season/group_fixtures.h"
#include "game/season/schedule_tables.h"
#include "game/season/promotion_places.h"
#include "game/season/run_once.h"
#include "game/worldcore/competition_tables.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/league_rows.h"
#include "game/world/fixture_lists.h"

namespace {

int editionYears(const TCompetition& comp)
{
    switch (comp.m_Duration + comp.m_Break) {
    case 24: return 2;
    case 36: return 3;
    case 48: return 4;
    default: return 1;
    }
}

// A continuation's start: two weeks after the last main fixture of the
// competitions that feed it, and not before the career's first day.
void setContinuationStart(TCompetition& comp)
{
    ::SelectPromotionPlacesByPromotionToId(comp.m_Id);
    TDateTime date;
    date.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 15, 0, 0);
    if (TPromotionPlace::list.Exists()) {
        int previousParent = 0;
        bool first = true;
        for (const auto& place : TPromotionPlace::list) {
            // A parent is skipped when it directly follows itself; one that turns up again later
            // costs another lookup but cannot change the maximum.
            if (first || place->m_ParentId != previousParent) {
                const auto last = GetLastFixtureDate(place->m_ParentId, 1);
                if (last && date < *last) date = *last;
            }
            previousParent = place->m_ParentId;
            first = false;
        }
    }
    date = AddDays(date, 14);
    comp.m_StartYear = date.Year;
    comp.m_StartMonth = date.Month;
    // CreateFixturesLeague turns week w into day (w - 1) * 7 + 1, so the start moves to a nearby
    // day: day 12 gives 13 / 7 + 1 = 2 and thus day 8, day 13 gives week 3 and thus day 15.
    comp.m_StartWeek = (date.Day + 1) / 7 + 1;
}

} // namespace

int CreateFixtures(TCompetition& comp)
{
    AppLog("Creating fixtures: " + comp.m_Name);
    switch (comp.m_CompetitionType) {
    case CCOMPTYPE_LEAGUE:
        if (comp.m_Level == 1)
            CreateFixturesInternational(comp);
        else if (comp.m_Level == 0 && comp.m_Locale == 0)
            CreateFixturesLeague(comp);
        else if (comp.m_Level == 0 && comp.m_Locale == 1)
            CreateFixturesClubContinentalLeague(comp);
        break;
    case CCOMPTYPE_KO:
        if (comp.m_Level == 1)
            CreateFixturesInternationalKO(comp);
        else if (comp.m_Level == 0 && (comp.m_Locale == 0 || comp.m_Locale == 1))
            CreateFixturesClubKO(comp);
        break;
    case CCOMPTYPE_BESTPLACED:
    case CCOMPTYPE_POOL:
    case 5: CreateLeagueTable(comp.m_Id); break;
    case CCOMPTYPE_LEAGUECONTINUATION:
        if (comp.m_Level == 0 && comp.m_Locale == 0) CreateFixturesLeague(comp);
        break;
    default: break;
    }
    // Zeroing comes before the addition, so a run-once competition stores just the edition length,
    // 1 to 4. A type, level or locale without a generator also arrives here and has its year moved
    // on.
    if (::CompInRunOnceList(comp.m_Id)) comp.m_StartYear = 0;
    comp.m_StartYear += editionYears(comp);
    UpdateDatabaseInt("competition", "startyear", comp.m_StartYear, comp.m_Id);
    return 0;
}

int CreateFixturesLeague(TCompetition& comp)
{
    const int id = comp.m_Id;
    CreateFixturesTable(id);
    CreateLeagueTable(id);
    std::vector<TDrawTeam> clubs;
    AddClubsByDivision(clubs, id);

    if (comp.m_CompetitionType == CCOMPTYPE_LEAGUECONTINUATION) {
        const int n = World().GetNoofTeamsInRound(id, 1);
        AppLog("CCOMPTYPE_LEAGUECONTINUATION NoofQs=" + IntToText(n));
        // Placeholders join behind the real clubs and are paired like them, so the schedule
        // already has room for the qualifiers. They get no league row here: the insertion below is
        // for plain leagues.
        for (int i = 1; i <= n; ++i) clubs.push_back(DummyTeam(-i));
        if (comp.m_StartMonth == 0) setContinuationStart(comp);
    }
    if (comp.m_CompetitionType == CCOMPTYPE_LEAGUE) {
        std::vector<int> ids;
        for (const auto& c : clubs) ids.push_back(c.id);
        InsertTeamIdsIntoLeague(id, 1, ids);
    }

    StartFixtureList();
    const int b = static_cast<int>(clubs.size());
    if (b < 2) {
        AppLog(comp.m_Name + ": too few clubs for a schedule (" + IntToText(b) + ")");
        return 0;
    }
    TDateTime date;
    date.Set_DateTimeSerial(comp.m_StartYear, comp.m_StartMonth, (comp.m_StartWeek - 1) * 7 + 1, 15, 0, 0);
    // Week 1 means day 1 and week 5 day 29, which a short February lacks, so the date is rebuilt
    // from its day number.
    TDateTime::Conv_Julian2Date(DayNumber(date), date);

    // An odd field gets a bye: 19 clubs make c = 20, and the club paired with index 19 rests that
    // day.
    const int c = b % 2 == 0 ? b : b + 1;
    const int offset = Rand(1, c);
    const long long days = static_cast<long long>(c - 1) * comp.m_Rounds;
    const long long matches = days * c / 2;
    const int weeks = TDateTime::Diff("W", date, TDateTime::Add("M", comp.m_Duration, date)) -
                      comp.m_MidBreakDuration - 2;
    long long extra = 0, spacing = 0, used = 0;
    // With 38 match days and 30 weeks, extra is 8 and spacing 4, so match days 4, 8 up to 32 may
    // go midweek. If extra exceeds days, spacing is 0 and the check in the loop avoids a modulo by
    // zero.
    if (days > weeks) {
        extra = days - weeks;
        spacing = days / extra;
    }

    TScheduleCursor& cursor = FixtureDataCursor();
    cursor.Restore(c);
    TClashCalendar calendar(comp);
    const int secondary = comp.m_SecondaryMatchDay;
    int matchDay = 0, fixtureId = 0;
    for (long long k = 0; k < matches; ++k) {
        const auto [l, m] = cursor.ReadPair();
        int home = l - 1 + offset, away = m - 1 + offset;
        if (home > c - 1) home -= c;
        if (away > c - 1) away -= c;
        // A match day is c / 2 pairs, byes included; the date is moved at the first of them and
        // shared by the rest.
        if (k % (c / 2) == 0) {
            ++matchDay;
            if (spacing > 0 && matchDay % spacing == 0 && used < extra) {
                StepToDay(
                    date,
                    [&](const TDateTime& d) {
                        return IsPrimaryOrSecondaryDay(d, comp) && !calendar.MidBreak(d) &&
                               !calendar.International(d);
                    },
                    [&](const TDateTime& d) { return IsPrimaryOrSecondaryDay(d, comp); },
                    comp.m_Name + " match day " + IntToText(matchDay));
                ++used;
            } else {
                // Once the search has passed an international clash, the secondary weekday is
                // accepted too, so a blocked match day can be made up midweek instead of waiting
                // for the next primary day.
                bool clashMet = false;
                StepToDay(
                    date,
                    [&](const TDateTime& d) {
                        const bool clash = calendar.International(d);
                        if (clash) clashMet = true;
                        return !clash && !calendar.MidBreak(d) &&
                               (IsPrimaryDay(d, comp) || (clashMet && IsWeekday(d, secondary)));
                    },
                    [&](const TDateTime& d) { return IsPrimaryDay(d, comp); },
                    comp.m_Name + " match day " + IntToText(matchDay));
            }
        }
        if (home >= 0 && away >= 0 && home < b && away < b)
            AddGeneratedFixture(++fixtureId, date, matchDay, 0, 1, 0, clubs[home].id, clubs[away].id, id);
    }
    InsertFixtureListIntoDb(id);
    return 0;
}
