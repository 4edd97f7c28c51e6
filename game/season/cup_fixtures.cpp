/*
 * Builds the schedule of a knock-out in the shared TFixture::list and then writes it to the
 * competition's table. Both schedule builders turn the entrant count into ties per round with
 * KnockoutTies and add fixtures whose sides are negative placeholder numbers. The club version
 * then collects the clubs it knows, pads them with teams of id 0 and has
 * PlaceClublistInFixturelist draw them. The draw changes the loaded list alone, so it must come
 * after the fixtures are added and before the list is inserted into the database.
 */
#include "game/season/cup_fixtures.h"

#include "app/applog.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/competition.h"
#include "game/model/fixture.h"
#include "game/ports.h"
#include "game/model/nation.h"
#include "game/model/promotion_place.h"
#include "game/season/fixture_clashes.h"
#include "game/season/fixture_dates.h"
#include "game/season/generated_fixtures.h"
#include "game/worldcore/competition_tables.h"
#include "game/world/fixture_lists.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

// Stand-ins for the teams with id 0 during a draw; far below any placeholder.
constexpr int kMarkerBase = -1000000;

bool isMarker(int v)
{
    return v <= kMarkerBase;
}

bool isOpen(int v)
{
    return v < 0 && !isMarker(v);
}

bool powerOfTwo(int n)
{
    return n > 0 && (n & (n - 1)) == 0;
}

std::vector<TFixture::Ptr> roundFixtures(int round)
{
    std::vector<TFixture::Ptr> out;
    for (const auto& f : TFixture::list)
        if (f->m_Round == round) out.push_back(f);
    return out;
}

// a and b come by value: callers pass fields of fixtures that this loop rewrites, and a reference
// would change its meaning halfway. The else keeps a side just set to b from being turned back
// into a.
void swapValues(int round, int a, int b)
{
    for (const auto& f : roundFixtures(round)) {
        for (int* side : {&f->m_HomeTeam, &f->m_AwayTeam}) {
            if (*side == a)
                *side = b;
            else if (*side == b)
                *side = a;
        }
    }
}

// Gives each tie between two stand-ins one club of a tie between two clubs.
void separateDummies(int round)
{
    const auto fixtures = roundFixtures(round);
    for (const auto& a : fixtures) {
        if (a->m_Leg == 2 || !isMarker(a->m_HomeTeam) || !isMarker(a->m_AwayTeam)) continue;
        TFixture::Ptr donor;
        for (const auto& b : fixtures)
            if (b->m_Leg != 2 && b->m_HomeTeam > 0 && b->m_AwayTeam > 0) {
                donor = b;
                break;
            }
        if (!donor) {
            AppLog("Draw: more open places than clubs, a tie between two open places remains");
            return;
        }
        swapValues(round, a->m_AwayTeam, donor->m_AwayTeam);
    }
}

// Stand-ins become placeholders: per round the lowest numbers not in use,
// taken by home then away side over the first legs, both legs alike.
void numberDummies(int round)
{
    const auto fixtures = roundFixtures(round);
    std::set<int> used;
    for (const auto& f : fixtures)
        for (int v : {f->m_HomeTeam, f->m_AwayTeam})
            if (isOpen(v)) used.insert(-v);
    std::map<int, int> number;
    int next = 1;
    auto assign = [&](int& side) {
        if (!isMarker(side)) return;
        auto it = number.find(side);
        if (it == number.end()) {
            while (used.count(next)) ++next;
            used.insert(next);
            it = number.emplace(side, -next).first;
        }
        side = it->second;
    };
    for (const auto& f : fixtures)
        if (f->m_Leg != 2) {
            assign(f->m_HomeTeam);
            assign(f->m_AwayTeam);
        }
    for (const auto& f : fixtures)
        if (f->m_Leg == 2) {
            assign(f->m_AwayTeam);
            assign(f->m_HomeTeam);
        }
}

} // namespace

int GetNoofRoundsKO(int entrants)
{
    int rounds = 1;
    int bracket = 2;
    while (bracket < entrants) {
        ++rounds;
        bracket *= 2;
        // Reached above 512 entrants, when the bracket becomes 1024: 600 entrants give 24, the
        // whole part of the root of 601.
        if (bracket > 1000) return static_cast<int>(std::sqrt(static_cast<double>(entrants) + 1.0));
    }
    return rounds;
}

std::vector<int> KnockoutTies(int entrants, int rounds)
{
    const bool asNeeded = rounds <= 0;
    const int count = asNeeded ? GetNoofRoundsKO(entrants) : rounds;
    std::vector<int> ties(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (entrants < 1 || ties.empty()) return ties;
    // The test below 30 keeps the shifts within an int. The last two conditions check that count
    // is exactly what the entrants need; the square root fails this (600 entrants, 24 rounds), and
    // such a field is halved round by round below.
    if (asNeeded && entrants > 2 && !powerOfTwo(entrants) && count < 30 && (1 << count) >= entrants &&
        (1 << (count - 1)) < entrants) {
        const int bracket = 1 << count;
        // 12 entrants need 4 rounds and a bracket of 16: 12 - 8 = 4 ties in round 1, for 8 of
        // them. The 4 winners and the 4 others fill the 4 ties of round 2, then come 2 and 1.
        ties[0] = entrants - bracket / 2;
        for (int r = 1; r < count; ++r) ties[r] = bracket >> (r + 1);
        return ties;
    }
    int sides = entrants;
    for (int r = 0; r < count; ++r) {
        // Rounds after the final keep 0 ties: 5 entrants over 4 rounds give 3, 2, 1, 0.
        if (r > 0 && sides < 2) {
            AppLog("Knock-out: no sides left for round " + IntToText(r + 1));
            break;
        }
        ties[r] = (sides + 1) / 2;
        sides = ties[r];
    }
    return ties;
}

int CreateFixturesInternationalKO(TCompetition& comp)
{
    TNation::list.Clear();
    const int q = World().GetNoofTeamsInRound(comp.m_Id, 1);
    CreateFixturesTable(comp.m_Id);
    TDateTime date = CompetitionStartDate(comp);
    StartFixtureList();
    const std::vector<int> ties = KnockoutTies(q, comp.m_Rounds);
    const int legs = std::max(comp.m_NoofLegs, 1);
    int id = 0;
    for (std::size_t r = 0; r < ties.size(); ++r) {
        const int round = static_cast<int>(r) + 1;
        for (int leg = 1; leg <= legs; ++leg) {
            const int matchType = KnockoutMatchType(comp.m_NoofLegs, leg);
            for (int t = 0; t < ties[r]; ++t) {
                const int k = 2 * t + 1;
                if (leg == 2) {
                    date = AddDays(date, 7);
                    AddGeneratedFixture(++id, date, round, 0, matchType, leg, -(k + 1), -k, comp.m_Id);
                } else {
                    // k runs 1, 3, 5, 7, 9, so the day moves on at 5 and 9, after each pair of
                    // ties.
                    if (k > 1 && k % 4 == 1) date = AddDays(date, 1);
                    AddGeneratedFixture(++id, date, round, 0, matchType, leg, -k, -(k + 1), comp.m_Id);
                }
            }
        }
        date = AddDays(date, 3);
    }
    InsertFixtureListIntoDb(comp.m_Id);
    return 0;
}

int CreateFixturesClubKO(TCompetition& comp)
{
    AppLog("CreateFixturesClubKO:" + comp.m_Name);
    // The entrant count leaves the places that lead here in the list.
    TPromotionPlace::list.Drop();
    const int q = World().GetNoofTeamsInRound(comp.m_Id, 1);
    CreateFixturesTable(comp.m_Id);
    TDateTime date = CompetitionStartDate(comp);

    const int weeks = static_cast<int>(CountedPlayingTime(comp, 6.0)) - comp.m_MidBreakDuration;
    StartFixtureList();
    const std::vector<int> ties = KnockoutTies(q, comp.m_Rounds);
    const int legs = std::max(comp.m_NoofLegs, 1);
    // Whole weeks only: 40 weeks over 6 rounds leave a gap of 6. Rounds without ties count as
    // well.
    const int gap = ties.empty() ? 0 : weeks / static_cast<int>(ties.size());
    TClashCalendar calendar(comp);
    auto free = [&](const TDateTime& d) { return !calendar.MidBreak(d) && !calendar.International(d) && !calendar.Cup(d); };
    int id = 0;
    for (std::size_t r = 0; r < ties.size(); ++r) {
        const int round = static_cast<int>(r) + 1;
        for (int leg = 1; leg <= legs; ++leg) {
            if (ties[r] == 0) continue;
            const std::string what = comp.m_Name + " round " + IntToText(round);
            if (leg == 2) {
                // A second leg may also use the secondary match day. The second test passed is the
                // same day check without the calendar checks.
                StepToDay(
                    date, [&](const TDateTime& d) { return IsPrimaryOrSecondaryDay(d, comp) && free(d); },
                    [&](const TDateTime& d) { return IsPrimaryOrSecondaryDay(d, comp); }, what);
            } else {
                if (r > 0) date = AddDays(date, gap * 7);
                StepToDay(
                    date, [&](const TDateTime& d) { return IsPrimaryDay(d, comp) && free(d); },
                    [&](const TDateTime& d) { return IsPrimaryDay(d, comp); }, what);
            }
            const int matchType = KnockoutMatchType(comp.m_NoofLegs, leg);
            for (int t = 0; t < ties[r]; ++t) {
                const int k = 2 * t + 1;
                if (leg == 2)
                    AddGeneratedFixture(++id, date, round, 0, matchType, leg, -(k + 1), -k, comp.m_Id);
                else
                    AddGeneratedFixture(++id, date, round, 0, matchType, leg, -k, -(k + 1), comp.m_Id);
            }
        }
        date = AddDays(date, 4);
    }

    std::vector<TDrawTeam> clubs;
    if (comp.m_Locale == 1) {
        TStatement st = db.Prepare("SELECT count() FROM club WHERE continentalcompetition1 = ?", comp.m_Id);
        AppLog("My Count:" + IntToText(st.Ok() && st.Next() ? st.Int(0) : 0));
        AddClubsByContinentalComp1(clubs, comp.m_Id);
    } else if (TPromotionPlace::list.Exists()) {
        const auto places = TPromotionPlace::list.Items();
        for (const auto& place : places) {
            AppLog("PromPlaceId:" + IntToText(place->m_Id));
            if (place->m_Place == CQUAL_ALL_TEAMS)
                AddClubsByDivision(clubs, place->m_ParentId);
            else if (place->m_Place == CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS ||
                     place->m_Place == CQUAL_CLUBS_IN_CONTINENTAL_COMPS)
                AddClubsByCondition(clubs, place->m_ParentId, place->m_Place);
        }
    }
    if (static_cast<int>(clubs.size()) < q) {
        AppLog("Not enough qualifiers. Creating dummy clubs.");
        while (static_cast<int>(clubs.size()) < q) clubs.push_back(DummyTeam(0));
    }
    PlaceClublistInFixturelist(clubs, q);
    InsertFixtureListIntoDb(comp.m_Id);
    return 0;
}

int PlaceClublistInFixturelist(std::vector<TDrawTeam>& teams, int entryPlaces)
{
    SortByRandNo(teams);
    if (TFixture::list.Empty()) return 0;
    int firstRound = TFixture::list.First()->m_Round;
    for (const auto& f : TFixture::list) firstRound = std::min(firstRound, f->m_Round);

    const auto& fixtures = TFixture::list.Items();
    int placed = 0, marker = kMarkerBase;
    for (const auto& team : teams) {
        // Each team with id 0 gets a number of its own (-1000000, -1000001 ...), since
        // separateDummies and numberDummies must tell them apart.
        const int value = team.id == 0 ? marker-- : team.id;
        std::size_t at = fixtures.size();
        int slot = 0;
        if (placed < entryPlaces) {
            for (std::size_t i = 0; i < fixtures.size(); ++i) {
                const auto& f = fixtures[i];
                // Places are taken in list order, so round 1 fills first because its fixtures were
                // added first. The limit of entryPlaces leaves the rest of round 2 to the winners:
                // of 12 entrants, 8 go into round 1 and 4 into the 8 places of round 2.
                if (f->m_Round > firstRound + 1) continue;
                if (isOpen(f->m_HomeTeam))
                    slot = f->m_HomeTeam;
                else if (isOpen(f->m_AwayTeam))
                    slot = f->m_AwayTeam;
                else
                    continue;
                at = i;
                break;
            }
        }
        if (at == fixtures.size()) {
            AppLog("Draw: no place left for club " + IntToText(team.id));
            continue;
        }
        const int round = fixtures[at]->m_Round;
        // Placeholder numbers start again at -1 in each round, so the replacement stays within
        // this one. It runs on to the end of the list because a second leg holds the same number
        // on its other side.
        for (std::size_t i = at; i < fixtures.size(); ++i) {
            const auto& f = fixtures[i];
            if (f->m_Round != round) continue;
            if (f->m_HomeTeam == slot) f->m_HomeTeam = value;
            if (f->m_AwayTeam == slot) f->m_AwayTeam = value;
        }
        ++placed;
    }
    for (int round : {firstRound, firstRound + 1}) separateDummies(round);
    std::set<int> rounds;
    for (const auto& f : fixtures) rounds.insert(f->m_Round);
    for (int round : rounds) numberDummies(round);
    return 0;
}
